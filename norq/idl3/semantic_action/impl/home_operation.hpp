/*
 * Enters the factory and finder operations of a home into the graph. name() creates the operation
 * node, to which the parameter() and raises() calls that follow add their parts, so it has to come
 * first. The two final classes differ in their node class and in the message for a parameter whose
 * type name is not a type.
 */
#pragma once

#include <string_view>

#include "norq/idl2/semantic_action/impl/operation.hpp"
#include "norq/idl3/semantic_action/impl/base.hpp"

namespace NORQ::IDL3::SemanticAction::Impl {

// An operation of class `T` that takes `in` parameters and returns its home's component.
template <typename T, typename ActionInterface>
class HomeOperationBase : public ActionInterface, private OperationBase {
 public:
  HomeOperationBase(Context& context, std::string_view misuse)
      : OperationBase(context), parameter_(type_reference("parameter declaration", misuse)) {}

  void name(const SimpleIdentifierPtr& id) final {
    trace(' ', id);
    // The cast to a reference throws std::bad_cast unless the open scope is a home. If the managed
    // component did not resolve there is no Manages edge, and the operation is defined with a null
    // result type.
    const SemanticGraph::Manages* manages = dynamic_cast<SemanticGraph::Home&>(scope()).manages();
    define_operation(tu().template new_node<T>(), manages ? &manages->managee() : nullptr, id);
  }

  void parameter(const IdentifierPtr& type_id, const SimpleIdentifierPtr& name_id) final {
    trace("parameter in ", type_id, ' ', name_id);
    // The direction is fixed, since the grammar accepts no other than "in" here.
    add_parameter(parameter_, IDL2::SemanticAction::Direction::IN, type_id, name_id);
  }

  void raises(const IdentifierPtr& id) final {
    trace("raises ", id);
    add_exception(id);
  }

 private:
  Reference parameter_;
};

class HomeFactory final
    : public HomeOperationBase<SemanticGraph::HomeFactory, SemanticAction::HomeFactory> {
 public:
  explicit HomeFactory(Context& context)
      : HomeOperationBase(context, "using non-type as an factory parameter type is illegal") {}
};

class HomeFinder final
    : public HomeOperationBase<SemanticGraph::HomeFinder, SemanticAction::HomeFinder> {
 public:
  explicit HomeFinder(Context& context)
      : HomeOperationBase(context, "using non-type as an finder parameter type is illegal") {}
};

}  // namespace NORQ::IDL3::SemanticAction::Impl
