#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

#include "gub/pre.h"
#include "xov/corba.h"

namespace VESK {

// Keeps servants active in an object adapter of its own, and uninstalls any of them, component or
// not. Only one may exist at a time. Servants may call it on any thread, and rely on it to raise
// nothing but system exceptions. It forgives nothing: asked to install a servant twice, to
// uninstall what is not installed, or for the reference of a servant that is not, it ends the run.
class Session_Container {
 public:
  explicit Session_Container(CORBA::ORB_ptr orb);
  Session_Container(const Session_Container&) = delete;
  // Releases every servant that is still installed.
  ~Session_Container();

  CORBA::Object_ptr install_servant(PortableServer::Servant servant)
      GUB_THROW_SPEC((CORBA::SystemException));
  CORBA::Object_ptr install_component(PortableServer::Servant servant,
                                      PortableServer::ObjectId_out id)
      GUB_THROW_SPEC((CORBA::SystemException));
  void uninstall_component(CORBA::Object_ptr component, PortableServer::ObjectId_out id)
      GUB_THROW_SPEC((CORBA::SystemException));
  CORBA::Object_ptr get_objref(PortableServer::Servant servant)
      GUB_THROW_SPEC((CORBA::SystemException));

  // For tests: how many servants are installed now.
  std::size_t installed() const { return installed_; }

  // For tests: called with the object before it is uninstalled, to refuse it by raising, and once
  // it is, to fail after all.
  std::function<void(CORBA::Object_ptr object)> before_uninstalling;
  std::function<void()> after_uninstalling;

 private:
  std::atomic<std::size_t> installed_{0};
};

}  // namespace VESK
