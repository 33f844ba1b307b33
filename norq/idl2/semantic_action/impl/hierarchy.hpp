#pragma once

#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "norq/idl2/limits.hpp"
#include "norq/idl2/semantic_graph/scope.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

// Keeps a relation between types, such as inheritance, free of cycles and within a depth, so that
// later passes may follow it by recursion. A second definition can give a type new dependencies
// when others already depend on it, so neither follows from the order of declaration.
class Hierarchy {
 public:
  explicit Hierarchy(const Limit& limit) : limit_(limit) {}

  bool linked(const SemanticGraph::Scope& dependent, const SemanticGraph::Scope& dependency) const {
    return links_.contains({&dependent, &dependency});
  }

  // Returns false, and records nothing, when the link would close a cycle. Throws LimitExceeded.
  bool link(const SemanticGraph::Scope& dependent, const SemanticGraph::Scope& dependency);

 private:
  struct Vertex {
    unsigned depth = 0;  // Greater than that of each of its dependencies.
    std::vector<Vertex*> dependents;
  };

  static bool depends_on(const Vertex& dependent, const Vertex& dependency);
  void deepen(Vertex& vertex, unsigned depth) const;

  Limit limit_;
  std::unordered_map<const SemanticGraph::Scope*, Vertex> vertices_;
  std::set<std::pair<const SemanticGraph::Scope*, const SemanticGraph::Scope*>> links_;
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
