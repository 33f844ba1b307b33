/*
 * Gives the parser an action object for each kind of IDL3 declaration, in addition to those of
 * IDL2.
 */
#pragma once

#include "norq/idl2/semantic_action/factory.hpp"
#include "norq/idl3/semantic_action/actions.hpp"

namespace NORQ::IDL3::SemanticAction {

// The virtual base lets an implementation combine this interface with an IDL2 implementation class
// over one shared IDL2 interface.
class Factory : public virtual IDL2::SemanticAction::Factory {
 public:
  virtual Component& component() = 0;
  virtual Provides& provides() = 0;
  virtual Uses& uses() = 0;
  virtual Publishes& publishes() = 0;
  virtual Emits& emits() = 0;
  virtual Consumes& consumes() = 0;
  virtual EventType& event_type() = 0;
  virtual Home& home() = 0;
  virtual HomeFactory& home_factory() = 0;
  virtual HomeFinder& home_finder() = 0;

  // The principal source, and everything that it includes, has been read.
  virtual void end_of_source() = 0;
};

}  // namespace NORQ::IDL3::SemanticAction
