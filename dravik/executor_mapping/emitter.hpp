#pragma once

#include <ostream>
#include <string_view>

#include "dravik/executor_mapping/context.hpp"

namespace DRAVIK::ExecutorMapping {

// Writes a type as IDL refers to it.
class TypeNameEmitter final : public Traversal::Node<SemanticGraph::FundamentalType>,
                              public Traversal::Type {
 public:
  explicit TypeNameEmitter(std::ostream& os) : os_(os) {}

  void traverse(SemanticGraph::FundamentalType& type) override { os_ << type.name(); }
  void traverse(SemanticGraph::Type& type) override { os_ << type.scoped_name(); }

 private:
  std::ostream& os_;
};

// Writes the scoped name of one of a node's executor interfaces.
class NameMangler final : public Traversal::Nameable {
 public:
  explicit NameMangler(std::ostream& os, std::string_view suffix = "") : os_(os), suffix_(suffix) {}

  void traverse(SemanticGraph::Nameable& node) override {
    os_ << executor_interface_name(node, suffix_);
  }

 private:
  std::ostream& os_;
  std::string_view suffix_;
};

// Writes a declaration with a body for each `T` that the context holds, by the steps of `Walk`.
template <typename T, typename Walk>
class Emitter : public Walk {
 public:
  Emitter(const Context& context, std::ostream& os) : context_(context), os_(os) {}

  void traverse(T& node) override {
    if (wanted(node)) {
      Walk::traverse(node);
    }
  }

  void names_pre(T&) override { os_ << '{'; }
  void names_post(T&) override { os_ << '}'; }
  void post(T&) override { os_ << ';'; }

 protected:
  virtual bool wanted(T& node) const { return context_.contains(node); }

  const Context& context_;
  std::ostream& os_;
};

// An executor interface of a component or a home. It derives from the like interface of the
// node's base, or else from `default_base`.
template <typename T, typename Walk>
class DerivedInterfaceEmitter : public Emitter<T, Walk> {
 public:
  DerivedInterfaceEmitter(const Context& context, std::ostream& os, std::string_view suffix,
                          std::string_view default_base)
      : Emitter<T, Walk>(context, os), suffix_(suffix), default_base_(default_base) {
    this->edge_traverser(base_);
  }

  void name(T& node) override { this->os_ << "local interface CCM_" << node.name() << suffix_; }
  void inherits_pre(T&) override { this->os_ << " : "; }
  void inherits_none(T&) override { this->os_ << " : " << default_base_; }

  void supports(T& node) override {
    for (const SemanticGraph::Supports* edge : node.supports()) {
      this->os_ << ", " << edge->supportee().scoped_name();
    }
  }

 private:
  std::string_view suffix_;
  std::string_view default_base_;
  NameMangler base_name_{this->os_, suffix_};
  Traversal::Inherits base_{base_name_};
};

}  // namespace DRAVIK::ExecutorMapping
