#pragma once

#include <iostream>
#include <string_view>

#include "norq/idl2/semantic_action/actions.hpp"
#include "norq/idl2/semantic_action/impl/context.hpp"
#include "norq/idl2/semantic_action/impl/resolution.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

// The base of every action. An action reports a mistake on standard error and returns, so that the
// parse goes on; later steps of the declaration pass over what is missing without a second report.
class Base {
 public:
  explicit Base(Context& context) : context_(context) {}

  // What a reference requires, and why it failed.
  using Flags = Impl::Flags;
  using Resolve = Impl::Resolve;
  using NotFound = Impl::NotFound;
  template <typename Tag>
  using ExceptionTemplate = Impl::ExceptionTemplate<Tag>;

 protected:
  Context& context() const { return context_; }
  SemanticGraph::TranslationUnit& tu() const { return context_.tu(); }
  SemanticGraph::Scope& scope() const { return context_.scope(); }

  void trace(const auto&... pieces) const { trace_unended(pieces..., '\n'); }
  void trace_unended(const auto&... pieces) const {
    if (context_.trace()) {
      (std::cerr << ... << pieces);
    }
  }

  // Names `node` in the current scope, whatever else has that name.
  template <typename Edge = SemanticGraph::Defines, typename T>
  T& define(T& node, const SimpleIdentifierPtr& id) const {
    tu().new_edge<Edge>(scope(), node, SemanticGraph::SimpleName(id->lexeme()));
    return node;
  }

  // Defines a new `T` that has a type, unless that type failed to resolve.
  template <typename T>
  void define_instance(SemanticGraph::Type* type, const SimpleIdentifierPtr& id) const {
    if (type) {
      T& instance = tu().new_node<T>();
      tu().new_edge<SemanticGraph::Belongs>(instance, *type);
      define(instance, id);
    }
  }

  // The one `T` that `id` denotes from the current scope, or null after a report. `check` sees it
  // last, and may refuse it by throwing a Resolve.
  template <typename T>
  T* resolve(const Reference& reference, const IdentifierPtr& id, const auto& check) const {
    try {
      SemanticGraph::Nameable& found = resolve_unique(id);
      T* node = dynamic_cast<T*>(&found);
      if (!node) {
        throw WrongType(found);
      }
      if (reference.flags == Flags::defined && !node->defined()) {
        throw NotDefined(found);
      }
      if (reference.flags == Flags::complete && !node->complete()) {
        throw NotComplete(found);
      }
      check(*node);
      return node;
    } catch (const Resolve&) {
      explain_failure(reference, id->lexeme(), scope());
      return nullptr;
    }
  }

  template <typename T>
  T* resolve(const Reference& reference, const IdentifierPtr& id) const {
    return resolve<T>(reference, id, [](T&) {});
  }

  // Where a value's type is due, `void` and exceptions name no type: each is refused as a
  // declaration that is not a type. Only an operation's result may be `void`.
  enum class Void { refused, allowed };
  SemanticGraph::Type* resolve_type(const Reference& reference, const IdentifierPtr& id,
                                    Void void_use = Void::refused) const;

  // The type of a member of the current scope, which must not hold that scope by value.
  SemanticGraph::Type* resolve_member_type(std::string_view construct,
                                           const IdentifierPtr& id) const;

  // What the current scope itself, in any of its openings, has declared under a name that is about
  // to be declared. `taken` is true after a report that the name cannot be used.
  struct Earlier {
    SemanticGraph::Nameable* node = nullptr;
    bool taken = false;
  };
  using SameKind = bool (*)(SemanticGraph::Nameable&);
  Earlier lookup(std::string_view construct, const SimpleIdentifierPtr& id,
                 SameKind same_kind = nullptr) const;

 private:
  SemanticGraph::Nameable& resolve_unique(const IdentifierPtr& id) const;

  Context& context_;
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
