#pragma once

#include <string>
#include <string_view>

#include "dravik/servant/plan.hpp"
#include "dravik/servant/signatures/home.hpp"
#include "dravik/servant/source/emitter.hpp"
#include "dravik/servant/source/members.hpp"
#include "dravik/servant/walks.hpp"

namespace DRAVIK::Servant::Source {

// The servant of a home, and the function that creates it.
class HomeEmitter final : private Emitter {
 public:
  HomeEmitter(const EmitterContext& outer, const Block& block)
      : Emitter(outer, home_placeholders(*block.home, block.composition->name().str())),
        block_(block) {}

  void emit() const {
    if (block_.has_home_class) {
      open_glue_namespace();
      servant(*block_.home);
      close_block();
    }
    if (block_.has_creator_definition) {
      creator();
    }
  }

 private:
  void servant(SemanticGraph::Home& home) const {
    constructor();
    destructor();

    write("// Home factory and other operations.\n\n");
    walk_definitions(home, FactoryEmitter(context_), OperationEmitter(context_));

    write("// Home attribute operations.\n\n");
    walk_definitions(home, AttributeEmitter(context_));

    write("// Operations for keyless home interface.\n\n");
    define(Home::CREATE_COMPONENT, "return this->create (GUB_ENV_SINGLE_ARG_PARAMETER);");

    write("// Operations for implicit home interface.\n\n");
    create();

    write("// Operations for CCMHome interface.\n\n");
    define(Home::GET_COMPONENT_DEF, NO_INTERFACE_REPOSITORY);
    define(Home::GET_HOME_DEF, NO_INTERFACE_REPOSITORY);
    remove_component();

    write("// Supported operations.\n\n");
    walk_supported(home, OperationEmitter(context_), AttributeEmitter(context_));

    write("// VESK-specific operations.\n\n");
    activate_component();
    passivate_component();
  }

  void constructor() const {
    write(R"(
      ${class}::${class} (
      ${executor}_ptr _vesk_exe,
      ::VESK::Session_Container *_vesk_c)
      : executor_ (${executor}::_duplicate (_vesk_exe)),
      container_ (_vesk_c)
      {
      }

    )");
  }

  // The servants of components that were never removed die with the home.
  void destructor() const {
    write(R"(
      ${class}::~${class} (void)
      {
    )");
    for_each_component_alone("_vesk_entry.int_id_->_remove_ref ();");
    close_block();
  }

  void create() const { FactoryEmitter(context_).create(); }

  // A home removes only the components that it created: those of another home stay in its map,
  // for it to remove. Of calls that remove one component at once, the one that claims its entry in
  // the map removes it, and the others find it claimed or gone: no other call reaches the
  // component's remove, the container or the executor for it. The entry leaves the map once the
  // container has let the component go. Where the remove or the uninstall fails, the claim is
  // given back, and the component is the home's as it was. One whose executor then fails to
  // become passive is removed all the same, and the client gets RemoveFailure.
  void remove_component() const {
    open_definition(Home::REMOVE_COMPONENT);
    write(R"(
      ${component}_var _vesk_comp =
      ${component}::_narrow (
      _vesk_component
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK;

      if (::CORBA::is_nil (_vesk_comp.in ()))
      {
        GUB_THROW (::CORBA::INTERNAL ());
      }

    )");
    find_servant();
    claim_servant();
    let_go();
    close_block();
  }

  // Leaves in _vesk_found the servant of _vesk_comp among those that the home held unclaimed when
  // the call began, each kept alive meanwhile, or raises BAD_PARAM. Each servant is asked for its
  // reference itself: the container may have let any of them go by then.
  void find_servant() const {
    write(R"(
      ::GUB_Active_Map_Manager< ${component_servant_var} > _vesk_servants;
      ::GUB_Active_Map_Manager_Key _vesk_key;

    )");
    for_each_component(R"(
      _vesk_entry.int_id_->_add_ref ();
      _vesk_servants.bind (
      ${component_servant_var} (_vesk_entry.int_id_),
      _vesk_key);
    )");
    write(R"(
      ${component_servant} *_vesk_found = 0;

      for (::GUB_Active_Map_Manager< ${component_servant_var} >::iterator _vesk_iter =
      _vesk_servants.begin ();
      _vesk_found == 0 && _vesk_iter != _vesk_servants.end ();
      ++_vesk_iter)
      {
        ::CORBA::Object_var _vesk_obj =
        (*_vesk_iter).int_id_->_get_component (GUB_ENV_SINGLE_ARG_PARAMETER);
        GUB_CHECK;

        ::CORBA::Boolean _vesk_same =
        _vesk_obj->_is_equivalent (
        _vesk_comp.in ()
        GUB_ENV_ARG_PARAMETER);
        GUB_CHECK;

        if (_vesk_same)
        {
          _vesk_found = (*_vesk_iter).int_id_.in ();
        }
      }

      if (_vesk_found == 0)
      {
        GUB_THROW (::CORBA::BAD_PARAM ());
      }

    )");
  }

  // Claims the entry of _vesk_found, or raises OBJECT_NOT_EXIST where another call has claimed it
  // or taken it out: under the lock, one call claims it. A claimed entry names no servant, so that
  // every other call passes it over, and the reference that the map held is the claimer's. The
  // claim keeps the entry's identifier in _vesk_oid, and the entry in _vesk_claimed: the map keeps
  // an entry where it is until it is unbound, and only the claimer unbinds it. The search stops
  // where it finds the servant.
  void claim_servant() const {
    write(R"(
      ${component_map}::ENTRY *_vesk_claimed = 0;
      ::PortableServer::ObjectId _vesk_oid;

    )");
    write(locked(HOME_LOCK, R"(
      for (${component_map}::iterator _vesk_iter =
      this->component_map_.begin ();
      _vesk_claimed == 0 && _vesk_iter != this->component_map_.end ();
      ++_vesk_iter)
      {
        if ((*_vesk_iter).int_id_ == _vesk_found)
        {
          _vesk_oid = (*_vesk_iter).ext_id_;
          (*_vesk_iter).int_id_ = 0;
          _vesk_claimed = &*_vesk_iter;
        }
      }
    )") + "\n");
    write(R"(
      if (_vesk_claimed == 0)
      {
        GUB_THROW (::CORBA::OBJECT_NOT_EXIST ());
      }

    )");
  }

  // With the claim in hand: the component's remove and the container's uninstall; then the entry
  // leaves the map, and the executor becomes passive. Where the remove or the uninstall fails, the
  // claim is given back.
  void let_go() const {
    write("::PortableServer::ServantBase_var _vesk_safe (_vesk_found);\n\n");
    undoing_on_failure(R"(
      _vesk_comp->remove (GUB_ENV_SINGLE_ARG_PARAMETER);
      GUB_TRY_CHECK;

      this->_vesk_passivate_component (
      _vesk_comp.in ()
      GUB_ENV_ARG_PARAMETER);
    )",
                       keep_claimed("_vesk_found"));
    write("GUB_CHECK;\n\n" + unbind_claimed("_vesk_oid"));
    call_raising(Home::REMOVE_COMPONENT,
                 "_vesk_found->_vesk_passivate (GUB_ENV_SINGLE_ARG_PARAMETER);",
                 Component::PASSIVATE.raises, std::string(Home::REMOVE_FAILURE_EXCEPTION) + " ()");
  }

  // Every step that can fail comes before the executor hears of the activation, or undoes all that
  // was done before it. So the component is installed, and its entry bound claimed, naming no
  // servant, which every other call passes over; only once the activation has succeeded does the
  // entry name the servant, and the map hold its reference until the passivation. An executor that
  // the home's executor failed to make, or made of another type, is refused. A component whose
  // reference cannot be narrowed or kept is uninstalled again, with nothing else made. One that
  // fails to become active has undone what its activation made; its entry is unbound, while
  // _vesk_oid still holds its identifier, and then it is uninstalled. What the activation raised is
  // passed on as it was, even where the uninstall fails too.
  void activate_component() const {
    open_definition(Home::ACTIVATE_COMPONENT);
    write(R"(
      if (::CORBA::is_nil (_vesk_exe))
      {
        GUB_THROW_RETURN (
        ::CORBA::INTERNAL (),
        ${component}::_nil ());
      }

      ::CORBA::Object_var _vesk_hobj =
      this->container_->get_objref (
      this
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK_RETURN (${component}::_nil ());

      ::Components::CCMHome_var _vesk_home =
      ::Components::CCMHome::_narrow (
      _vesk_hobj.in ()
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK_RETURN (${component}::_nil ());

      ${component_servant} *_vesk_svt =
      new ${component_servant} (
      _vesk_exe,
      _vesk_home.in (),
      this->container_);

      ::PortableServer::ServantBase_var _vesk_safe (_vesk_svt);
      ::PortableServer::ObjectId_var _vesk_oid;

      ::CORBA::Object_var _vesk_objref =
      this->container_->install_component (
      _vesk_svt,
      _vesk_oid.out ()
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK_RETURN (${component}::_nil ());

      ${component}_var _vesk_ho;

    )");
    undoing_on_failure(R"(
      _vesk_ho =
      ${component}::_narrow (
      _vesk_objref.in ()
      GUB_ENV_ARG_PARAMETER);
    )",
                       UNINSTALL_DROPPING_EXCEPTIONS);
    write(R"(
      GUB_CHECK_RETURN (${component}::_nil ());

      ${component_map}::ENTRY *_vesk_claimed = 0;

      if (::CORBA::is_nil (_vesk_ho.in ())
      || this->component_map_.bind (_vesk_oid.in (), 0, _vesk_claimed) != 0)
      {
    )");
    write(UNINSTALL_COMPONENT);
    write(R"(
        GUB_CHECK_RETURN (${component}::_nil ());

        GUB_THROW_RETURN (
        ::CORBA::INTERNAL (),
        ${component}::_nil ());
      }

    )");
    undoing_on_failure("_vesk_svt->_vesk_activate (GUB_ENV_SINGLE_ARG_PARAMETER);\n",
                       unbind_claimed("_vesk_oid.in ()") + UNINSTALL_DROPPING_EXCEPTIONS);
    write("GUB_CHECK_RETURN (${component}::_nil ());\n\n" + keep_claimed("_vesk_svt") +
          "return _vesk_ho._retn ();\n");
    close_block();
  }

  // Lets the container go of the component. Only the removal that claimed its entry calls it, so
  // the container is asked once for each component.
  void passivate_component() const {
    define(Home::PASSIVATE_COMPONENT, "::PortableServer::ObjectId_var _vesk_oid;\n\n" +
                                          uninstall("_vesk_comp") + "GUB_CHECK;\n");
  }

  void creator() const {
    open_definition(Home::CREATOR, /*qualifier=*/"");
    write(R"(
      if (_vesk_p == 0)
      {
        return 0;
      }

      ${executor}_var _vesk_x =
      ${executor}::_narrow (
      _vesk_p
      GUB_ENV_ARG_PARAMETER);
      GUB_CHECK_RETURN (0);

      if (::CORBA::is_nil (_vesk_x.in ()))
      {
        return 0;
      }

      return new
      ::${composition}::${glue}::${class} (
      _vesk_x.in (),
      _vesk_c);
    )");
    close_block();
  }

  // Lets the claimed entry name `servant`, and the map hold the reference that _vesk_safe holds:
  // an assignment under the lock, which allocates nothing and which nothing can refuse.
  static std::string keep_claimed(std::string_view servant) {
    return locked(HOME_LOCK, "_vesk_claimed->int_id_ = " + std::string(servant) + ";\n") +
           "\n_vesk_safe._retn ();\n";
  }

  // Takes the claimed entry of identifier `oid` out of the map, which allocates nothing. Only its
  // claimer unbinds it, and no other entry has that identifier.
  static std::string unbind_claimed(std::string_view oid) {
    return "${component_servant} *_vesk_unbound = 0;\nthis->component_map_.unbind (" +
           std::string(oid) + ", _vesk_unbound);\n\n";
  }

  // Undoes what install_component did for the component of `objref` and `oid`, and in the second
  // form drops what the container raises.
  inline static const std::string UNINSTALL_COMPONENT = uninstall("_vesk_objref.in ()");
  inline static const std::string UNINSTALL_DROPPING_EXCEPTIONS =
      dropping_exceptions(UNINSTALL_COMPONENT) + "\n";

  const Block& block_;
};

}  // namespace DRAVIK::Servant::Source
