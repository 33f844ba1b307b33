#pragma once

#include "norq/idl3/semantic_action/actions.hpp"

// What the grammar tells of a composition.

namespace NORQ::CIDL::SemanticAction {

using IDL2::IdentifierPtr;
using IDL2::SimpleIdentifierPtr;

class Composition : public IDL2::SemanticAction::Scope {
 public:
  enum class Category { ENTITY, PROCESS, SERVICE, SESSION };

  virtual void begin(const SimpleIdentifierPtr& id, Category category) = 0;
  virtual void end() = 0;
};

class HomeExecutor : public IDL2::SemanticAction::Action {
 public:
  virtual void begin(const SimpleIdentifierPtr& id) = 0;
  virtual void implements(const IdentifierPtr& home_id) = 0;
  virtual void manages(const SimpleIdentifierPtr& component_executor_id) = 0;
  virtual void end() = 0;
};

}  // namespace NORQ::CIDL::SemanticAction
