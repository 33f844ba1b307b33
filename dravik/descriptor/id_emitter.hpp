#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "dravik/generation/graph.hpp"

namespace DRAVIK::Descriptor {

// The repository identifier of a node as the value of an XML attribute, with its quotes. Throws
// GenerationError for an identifier that XML cannot hold.
std::string quoted_id(SemanticGraph::Nameable& node);

// Writes `<element repid="..."/>` for each type that it is handed.
class IdEmitter final : public Traversal::Type {
 public:
  IdEmitter(std::ostream& os, std::string_view element) : os_(os), element_(element) {}

  void traverse(SemanticGraph::Type& type) override;

 private:
  std::ostream& os_;
  std::string_view element_;
};

}  // namespace DRAVIK::Descriptor
