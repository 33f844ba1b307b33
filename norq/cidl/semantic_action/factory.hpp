#pragma once

#include "norq/cidl/semantic_action/actions.hpp"
#include "norq/idl3/semantic_action/factory.hpp"

namespace NORQ::CIDL::SemanticAction {

class Factory : public virtual IDL3::SemanticAction::Factory {
 public:
  virtual Composition& composition() = 0;
  virtual HomeExecutor& home_executor() = 0;
};

}  // namespace NORQ::CIDL::SemanticAction
