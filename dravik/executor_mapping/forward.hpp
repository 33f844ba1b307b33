#pragma once

#include <iosfwd>
#include <unordered_map>
#include <vector>

#include "dravik/executor_mapping/context.hpp"

namespace DRAVIK::ExecutorMapping {

// Forward-declares the executor interface of a facet whose interface is defined only after its
// component. Must run before the emitters of modules and components.
class ForwardEmitter final : public Traversal::Node<SemanticGraph::Module>,
                             public Traversal::Node<SemanticGraph::Component> {
 public:
  // By the component, or the outermost module around it that does not hold the interface too: the
  // last place before the use from which the interface's own modules can be opened.
  using Plan = std::unordered_map<const SemanticGraph::Nameable*,
                                  std::vector<const SemanticGraph::Nameable*>>;

  ForwardEmitter(const Context& context, std::ostream& os, SemanticGraph::TranslationUnit& unit);

  void traverse(SemanticGraph::Module& module) override { declare_before(module); }
  void traverse(SemanticGraph::Component& component) override { declare_before(component); }

 private:
  void declare_before(const SemanticGraph::Nameable& place);

  std::ostream& os_;
  Plan plan_;
};

}  // namespace DRAVIK::ExecutorMapping
