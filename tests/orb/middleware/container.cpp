/*
 * Keeps servants active in a child of the root POA and turns that adapter's refusals into an
 * abort. The constructor makes the adapter and stores it in a file-wide pointer, which both the
 * container's operations and the _get_component of object references go through. So these calls
 * work only while a container exists.
 */
#include <cstdlib>
#include <iostream>

#include "vesk/Container_Base.h"

namespace {

// That of the one container; an object reference has no other way to it.
PortableServer::POA_ptr adapter = nullptr;

// Gives what `call` returns. Where the adapter refuses it, the run ends, as it does on a container
// whose operations list only system exceptions: a servant must never ask for what is not there.
template <typename Call>
auto unless_refused(const char* asked, const Call& call) {
  try {
    return call();
  } catch (const CORBA::UserException& refusal) {
    std::cerr << "The container was asked to " << asked << ", and its adapter raised "
              << refusal._name() << ".\n";
    std::abort();
  }
}

}  // namespace

CORBA::Object_ptr CORBA::Object::_get_component() {
  // The servant comes back with a reference added, which the _var drops. A reference from another
  // adapter raises here, since unless_refused does not wrap this call.
  const PortableServer::ServantBase_var servant = adapter->reference_to_servant(this);
  return dynamic_cast<PortableServer::ComponentPart&>(*servant.in())._get_component();
}

namespace VESK {

Session_Container::Session_Container(CORBA::ORB_ptr orb) {
  const CORBA::Object_var object = orb->resolve_initial_references("RootPOA");
  const PortableServer::POA_var root = PortableServer::POA::_narrow(object);
  const PortableServer::POAManager_var manager = root->the_POAManager();
  // The empty policy list leaves the defaults: UNIQUE_ID makes a second activation of the same
  // servant raise, and NO_IMPLICIT_ACTIVATION makes servant_to_reference raise for one that is not
  // active.
  adapter = root->create_POA("container", manager, {});
  manager->activate();
}

Session_Container::~Session_Container() {
  // Waits for running requests to finish, so a container must not be destroyed from within a
  // request that its adapter serves.
  adapter->destroy(/*etherealize_objects=*/true, /*wait_for_completion=*/true);
  CORBA::release(adapter);
  adapter = nullptr;
}

CORBA::Object_ptr Session_Container::install_servant(PortableServer::Servant servant)
    GUB_THROW_SPEC((CORBA::SystemException)) {
  PortableServer::ObjectId_var id;
  return install_component(servant, id.out());
}

CORBA::Object_ptr Session_Container::install_component(PortableServer::Servant servant,
                                                       PortableServer::ObjectId_out id)
    GUB_THROW_SPEC((CORBA::SystemException)) {
  id = unless_refused("install a servant that is installed",
                      [servant] { return adapter->activate_object(servant); });
  ++installed_;
  return adapter->id_to_reference(*id.ptr());
}

void Session_Container::uninstall_component(CORBA::Object_ptr component,
                                            PortableServer::ObjectId_out id)
    GUB_THROW_SPEC((CORBA::SystemException)) {
  // If this hook raises, the object stays active and counted; if the later one does, the object is
  // already gone and the count lowered.
  if (before_uninstalling) {
    before_uninstalling(component);
  }
  id = unless_refused("uninstall an object that is not installed", [component] {
    PortableServer::ObjectId_var installed = adapter->reference_to_id(component);
    adapter->deactivate_object(installed.in());
    return installed._retn();
  });
  --installed_;
  if (after_uninstalling) {
    after_uninstalling();
  }
}

CORBA::Object_ptr Session_Container::get_objref(PortableServer::Servant servant)
    GUB_THROW_SPEC((CORBA::SystemException)) {
  return unless_refused("give the reference of a servant that is not installed",
                        [servant] { return adapter->servant_to_reference(servant); });
}

}  // namespace VESK
