#pragma once

// omniORB with the _get_component that it lacks. Must come before any other ORB header, so the
// build includes it ahead of every source.

// Declares one more member of CORBA::Object. It is not virtual, so the library's layout holds.
#define _get_implementation() \
  _get_implementation();      \
  Object_ptr _get_component()
#include <omniORB4/CORBA.h>
#undef _get_implementation

// Gives every generated servant a base through which that member reaches it.
namespace PortableServer {
struct ComponentPart {
  virtual ~ComponentPart() = default;
  virtual CORBA::Object_ptr _get_component() { return CORBA::Object::_nil(); }
};
}  // namespace PortableServer
#define RefCountServantBase ComponentPart

// How omniidl spells the type of a ValueBase member.
namespace CORBA {
using ValueBase_member = ValueBase_Member;
}
