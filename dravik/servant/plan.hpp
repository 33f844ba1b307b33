#pragma once

#include <vector>

#include "dravik/generation/graph.hpp"
#include "dravik/generation/name_claims.hpp"
#include "dravik/servant/file_names.hpp"

namespace DRAVIK::Servant {

// What header and source hold for one composition, in a namespace of the composition's simple name.
// A class that this namespace has already, from another port or another block, is not written
// again; nor is a creator function that the file has already, since its linkage is that of C.
struct Block {
  SemanticGraph::Composition* composition = nullptr;
  SemanticGraph::Component* component = nullptr;
  SemanticGraph::Home* home = nullptr;

  std::vector<SemanticGraph::Interface*> facet_classes{};
  bool has_component_classes = false;  // The context and the servant.
  bool has_home_class = false;
  bool has_creator_definition = false;
};

using Plan = std::vector<Block>;

// A block for each composition of each source, in the order of the text, with the names of its
// namespaces, classes and creator functions claimed in `claims`, beside those of the sources and of
// the middleware. Throws GenerationError if two declarations need one name, if a name of the source
// is that of a macro in `names` or of the middleware, or is escaped, or if a component or a home
// has a base that is not empty.
Plan make_plan(SemanticGraph::TranslationUnit& unit, const FileNames& names, NameClaims& claims);

}  // namespace DRAVIK::Servant
