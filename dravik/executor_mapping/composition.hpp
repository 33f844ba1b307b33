/*
 * Writes a module for each composition in the context, holding a context typedef and an executor
 * interface for each component executor and an interface for each home executor. The names of what
 * the executors implement come from `NameMangler` through `Implements` edges, in the form used for
 * the interfaces of components and homes. Those names are references, so the interfaces behind
 * them have to be declared elsewhere in the mapping or beside the node.
 */
#pragma once

#include <ostream>

#include "dravik/executor_mapping/emitter.hpp"
#include "dravik/executor_mapping/names.hpp"

namespace DRAVIK::ExecutorMapping {

// A short name for the component's context.
class ComponentContextEmitter final : public Traversal::ComponentExecutor {
 public:
  explicit ComponentContextEmitter(std::ostream& os) : os_(os) { edge_traverser(implements_); }

  void pre(SemanticGraph::ComponentExecutor&) override { os_ << "typedef "; }

  void post(SemanticGraph::ComponentExecutor& executor) override {
    os_ << ' ' << executor.name() << EXECUTOR_CONTEXT_SUFFIX << ';';
  }

 private:
  std::ostream& os_;
  NameMangler context_name_{os_, Suffix::CONTEXT};
  Traversal::Implements implements_{context_name_};
};

// The interface of an executor, which derives from that of what it implements.
template <typename T>
class ExecutorEmitter : public Traversal::ExecutorTemplate<T> {
 public:
  explicit ExecutorEmitter(std::ostream& os) : os_(os) { this->edge_traverser(implements_); }

  void name(T& executor) override { os_ << "local interface " << executor.name() << " : "; }
  void post(T&) override { os_ << "{};"; }

 protected:
  std::ostream& os_;

 private:
  // Without a suffix, an executor of component C derives from `CCM_C` in the scope of C. It must
  // follow `os_`, from which it is initialised.
  NameMangler base_name_{os_};
  Traversal::Implements implements_{base_name_};
};

using HomeExecutorEmitter = ExecutorEmitter<SemanticGraph::HomeExecutor>;

class ComponentExecutorEmitter final : public ExecutorEmitter<SemanticGraph::ComponentExecutor> {
 public:
  using ExecutorEmitter::ExecutorEmitter;

  // Whatever the category of the composition.
  void implements_post(SemanticGraph::ComponentExecutor&) override {
    // Runs after the implemented interface is written, so the comma continues a list that already
    // has one base. Home executors use the plain template and do not get this second base.
    os_ << ", " << SESSION_COMPONENT.name;
  }
};

// A module with the executors of the composition.
class CompositionEmitter final
    : public Emitter<SemanticGraph::Composition, Traversal::Composition> {
 public:
  CompositionEmitter(const Context& context, std::ostream& os) : Emitter(context, os) {
    edge_traverser(defines_);
  }

  void name(SemanticGraph::Composition& composition) override {
    os_ << "module " << composition.name();
  }

 private:
  ComponentContextEmitter component_context_{os_};
  ComponentExecutorEmitter component_executor_{os_};
  HomeExecutorEmitter home_executor_{os_};
  // The first two emitters both handle component executors, and the typedef is written before the
  // interface because of their order here.
  Traversal::Defines defines_{component_context_, component_executor_, home_executor_};
};

}  // namespace DRAVIK::ExecutorMapping
