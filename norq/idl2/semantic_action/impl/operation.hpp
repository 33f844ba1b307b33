#pragma once

#include "norq/idl2/semantic_action/impl/base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

// Builds the signature of an operation, or of a home's factory or finder.
class OperationBase : public Base {
 public:
  using Base::Base;

 protected:
  // `result` is null when it failed to resolve.
  void define_operation(SemanticGraph::Operation& operation, SemanticGraph::Type* result,
                        const SimpleIdentifierPtr& id);

  // These add to the operation that was defined last.
  void add_parameter(const Reference& reference, Direction direction, const IdentifierPtr& type_id,
                     const SimpleIdentifierPtr& name_id);
  void add_exception(const IdentifierPtr& id);

 private:
  SemanticGraph::Operation* operation_ = nullptr;
};

class Operation final : public SemanticAction::Operation, public OperationBase {
 public:
  using OperationBase::OperationBase;

  void begin_one_way() override;
  void begin_two_way() override;
  void type(const IdentifierPtr& id) override;
  void name(const SimpleIdentifierPtr& id) override;
  void parameter(Direction direction, const IdentifierPtr& type_id,
                 const SimpleIdentifierPtr& name_id) override;
  void raises(const IdentifierPtr& id) override;

 private:
  bool one_way_ = false;
  SemanticGraph::Type* type_ = nullptr;
};

}  // namespace NORQ::IDL2::SemanticAction::Impl
