/*
 * Builds an operation from the parser's steps, in the order direction, result type, name, then
 * parameters and exceptions. The node is made only at `name`, so `type_` and `one_way_` carry the
 * earlier steps to it. Parameters and exceptions are tied to the operation through `operation_`,
 * which must be set by then. A oneway operation must return void, take only 'in' parameters and
 * raise nothing; a breach is reported and the offending part left out.
 */
#include "norq/idl2/semantic_action/impl/operation.hpp"

#include <array>

namespace NORQ::IDL2::SemanticAction::Impl {
namespace {

constexpr Reference RESULT = type_reference(
    "operation declaration", "using non-type as an operation return type is illegal");
constexpr Reference PARAMETER = type_reference(
    "parameter declaration", "using non-type as an operation parameter type is illegal");

SemanticGraph::Parameter& new_parameter(SemanticGraph::TranslationUnit& tu, Direction direction,
                                        const std::string& name) {
  if (direction == Direction::IN) {
    // The node holds the parameter's name itself; no edge defines that name in a scope.
    return tu.new_node<SemanticGraph::InParameter>(name);
  }
  if (direction == Direction::OUT) {
    return tu.new_node<SemanticGraph::OutParameter>(name);
  }
  return tu.new_node<SemanticGraph::InOutParameter>(name);
}

}  // namespace

void OperationBase::define_operation(SemanticGraph::Operation& operation,
                                     SemanticGraph::Type* result, const SimpleIdentifierPtr& id) {
  // Done even when the result is null, so that later parameters and exceptions have an operation
  // to attach to.
  operation_ = &define(operation, id);
  if (result) {
    tu().new_edge<SemanticGraph::Returns>(operation, *result);
  }
}

void OperationBase::add_parameter(const Reference& reference, Direction direction,
                                  const IdentifierPtr& type_id,
                                  const SimpleIdentifierPtr& name_id) {
  if (auto* type = resolve_type(reference, type_id)) {
    SemanticGraph::Parameter& parameter = new_parameter(tu(), direction, name_id->lexeme());
    tu().new_edge<SemanticGraph::Belongs>(parameter, *type);
    tu().new_edge<SemanticGraph::Receives>(*operation_, parameter);
  }
}

void OperationBase::add_exception(const IdentifierPtr& id) {
  // RAISED_EXCEPTION sets no flag, so the exception need be neither complete nor defined.
  if (auto* exception = resolve<SemanticGraph::Exception>(RAISED_EXCEPTION, id)) {
    tu().new_edge<SemanticGraph::Raises>(*operation_, *exception);
  }
}

void Operation::begin_one_way() {
  // The trace line is left open here and in `type`; `name` ends it, which gives \"oneway operation
  // <type> <name>\".
  trace_unended("oneway ");
  one_way_ = true;
}

void Operation::begin_two_way() {
  trace_unended("twoway ");
  one_way_ = false;
}

void Operation::type(const IdentifierPtr& id) {
  trace_unended("operation ", id);
  type_ = resolve_type(RESULT, id, Void::allowed);
  // Null is tested first because `resolve_type` has already reported that failure. Clearing
  // `type_` below leaves the operation without a Returns edge.
  if (type_ && one_way_ && !dynamic_cast<SemanticGraph::Void*>(type_)) {
    report(RESULT.construct, "oneway operation should have void as a return type");
    type_ = nullptr;
  }
}

void Operation::name(const SimpleIdentifierPtr& id) {
  trace(' ', id);
  if (one_way_) {
    define_operation(tu().new_node<SemanticGraph::OneWayOperation>(), type_, id);
  } else {
    define_operation(tu().new_node<SemanticGraph::TwoWayOperation>(), type_, id);
  }
}

void Operation::parameter(Direction direction, const IdentifierPtr& type_id,
                          const SimpleIdentifierPtr& name_id) {
  // The words must stand in the numeric order of Direction. `at` runs even when tracing is off,
  // and throws std::out_of_range for a value beyond the last word.
  constexpr std::array WORDS{"in", "out", "inout"};
  trace("parameter ", WORDS.at(static_cast<std::size_t>(direction)), ' ', type_id, ' ', name_id);
  // Tested before the type is resolved, so a refused parameter causes one report and not a second
  // about its type.
  if (one_way_ && direction != Direction::IN) {
    report(PARAMETER.construct, "parameter of oneway operation should have 'in' direction");
  } else {
    add_parameter(PARAMETER, direction, type_id, name_id);
  }
}

void Operation::raises(const IdentifierPtr& id) {
  trace("raises ", id);
  if (one_way_) {
    report(RAISED_EXCEPTION.construct, "oneway operation may not raise exceptions");
  } else {
    add_exception(id);
  }
}

}  // namespace NORQ::IDL2::SemanticAction::Impl
