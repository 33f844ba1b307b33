#pragma once

#include "storeC.h"

// Completes the class that omniidl writes for the state of an event.
template <typename State>
class Event final : public State, public virtual CORBA::DefaultValueRefCountBase {
 public:
  explicit Event(const char* item) : State(item) {}

  // With this the ORB copies an event on its way to a consumer.
  class Factory final : public CORBA::ValueFactoryBase {
    CORBA::ValueBase* create_for_unmarshal() override { return new Event(""); }
  };
};

using SoldEvent = Event<OBV_Shop::Sold>;
using MissingEvent = Event<OBV_Shop::Missing>;
