#pragma once

#include "norq/idl2/semantic_action/actions.hpp"

namespace NORQ::IDL2::SemanticAction {

// Each accessor returns the same object on every call, which lives as long as the factory.
class Factory {
 public:
  virtual ~Factory() = default;

  virtual Attribute& attribute() = 0;
  virtual Enum& enum_() = 0;
  virtual Exception& exception() = 0;
  virtual Include& include() = 0;
  virtual Interface& interface() = 0;
  virtual Member& member() = 0;
  virtual Module& module() = 0;
  virtual Native& native() = 0;
  virtual Operation& operation() = 0;
  virtual Struct& struct_() = 0;
  virtual Typedef& typedef_() = 0;
  virtual TypeId& type_id() = 0;
  virtual TypePrefix& type_prefix() = 0;
  virtual Union& union_() = 0;
  virtual Unrecorded& unrecorded() = 0;
  virtual ValueType& value_type() = 0;
};

}  // namespace NORQ::IDL2::SemanticAction
