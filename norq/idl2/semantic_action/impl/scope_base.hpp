#pragma once

#include <string_view>
#include <vector>

#include "norq/idl2/limits.hpp"
#include "norq/idl2/semantic_action/impl/base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

// Implements what all actions of a construct with a body share. `T` is the construct's node class.
template <typename T, typename ActionInterface>
class ScopeBase : public ActionInterface, protected Base {
 public:
  explicit ScopeBase(Context& context) : Base(context) {}

  void open_scope() final {
    trace("scope open");
    enforce(SCOPE_LIMIT, now().index().depth());
    scopes_.push_back(&scope());
    context().set_scope(now());
  }

  void close_scope() final {
    context().set_scope(*scopes_.back());
    scopes_.pop_back();
    trace("scope close");
  }

  void end() final { trace("end"); }

 protected:
  // The node being declared.
  T& now() const { return *now_; }

  // Begins a declaration that is a node of its own each time.
  template <typename Kind = T>
  void begin_new(std::string_view trace_text, const SimpleIdentifierPtr& id) {
    trace(trace_text, id);
    now_ = &define(tu().template new_node<Kind>(), id);
  }

  // Begins a declaration that continues an earlier one of the same name and kind, if there is one
  // and `CONTINUES`; without it, the name must be new to the scope. `Edge` is Defines or Mentions.
  template <typename Edge, typename Kind = T, bool CONTINUES = true>
  void declare(std::string_view construct, std::string_view trace_text,
               const SimpleIdentifierPtr& id) {
    constexpr SameKind SAME_KIND = [](SemanticGraph::Nameable& node) {
      return dynamic_cast<Kind*>(&node) != nullptr;
    };
    trace(trace_text, id);
    const auto [earlier, taken] = lookup(construct, id, CONTINUES ? SAME_KIND : nullptr);
    now_ = earlier ? &dynamic_cast<Kind&>(*earlier) : &tu().template new_node<Kind>();
    if (taken) {
      define<SemanticGraph::Redeclares>(now(), id);
    } else {
      define<Edge>(now(), id);
    }
  }

  // Joins the node being declared to a base by `Edge`, and makes the base's names visible in it.
  // Throws Cyclic.
  template <typename Edge>
  void extend(auto& base) {
    if (!context().inheritance().link(now(), base)) {
      throw Cyclic(base);
    }
    tu().template new_edge<Edge>(now(), base);
    tu().template new_edge<SemanticGraph::Extends>(now(), base);
  }

  bool extends_directly(const SemanticGraph::Scope& base) const {
    return context().inheritance().linked(now(), base);
  }

 private:
  T* now_ = nullptr;
  std::vector<SemanticGraph::Scope*> scopes_;
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
