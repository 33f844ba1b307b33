/*
 * Maps the four ways to open a value type, abstract or concrete and defined or forward, onto
 * ScopeBase::declare through one private template. The edge class tells a definition from a
 * forward declaration, and the node class tells abstract from concrete. The keyword given at
 * construction goes into the trace text and the construct name.
 */
#pragma once

#include <string>
#include <string_view>

#include "norq/idl2/semantic_action/impl/scope_base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

// Value types and event types, which differ in their keyword and their node classes alone. Their
// bases and supported interfaces are only traced.
template <typename T, typename Abstract, typename Concrete, typename ActionInterface>
class ValueTypeBase : public ScopeBase<T, ActionInterface> {
 public:
  ValueTypeBase(Context& context, std::string_view keyword)
      : ScopeBase<T, ActionInterface>(context), keyword_(keyword) {}

  void begin_abstract_def(const SimpleIdentifierPtr& id) final {
    begin<SemanticGraph::Defines, Abstract>("abstract ", " def ", id);
  }

  void begin_abstract_fwd(const SimpleIdentifierPtr& id) final {
    begin<SemanticGraph::Mentions, Abstract>("abstract ", " fwd ", id);
  }

  void begin_concrete_def(const SimpleIdentifierPtr& id) final {
    begin<SemanticGraph::Defines, Concrete>("concrete ", " def ", id);
  }

  void begin_concrete_fwd(const SimpleIdentifierPtr& id) final {
    begin<SemanticGraph::Mentions, Concrete>("concrete ", " fwd ", id);
  }

  void inherits(const IdentifierPtr& id) final { this->trace("inherits ", id); }
  void supports(const IdentifierPtr& id) final { this->trace("supports ", id); }

 private:
  template <typename Edge, typename Kind>
  void begin(const char* kind, const char* form, const SimpleIdentifierPtr& id) {
    // With the keyword "valuetype", begin_abstract_def passes "valuetype declaration" and
    // "abstract valuetype def ". Both are temporaries that declare sees as views, valid only until
    // the call returns.
    this->template declare<Edge, Kind>(keyword_ + " declaration", kind + keyword_ + form, id);
  }

  std::string keyword_;
};

class ValueType final
    : public ValueTypeBase<SemanticGraph::ValueType, SemanticGraph::AbstractValueType,
                           SemanticGraph::ConcreteValueType, SemanticAction::ValueType> {
 public:
  explicit ValueType(Context& context) : ValueTypeBase(context, "valuetype") {}
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
