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

  // A home removes only the components that it created. Those of another home stay in its map, for
  // it to remove. A component whose executor fails to become passive is removed all the same, as
  // the container lets it go first, and the client gets RemoveFailure. The component is looked for
  // among the servants that the home held when the call began, each kept alive meanwhile; one that
  // the container has let go of by then is on its way out, and passed over.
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

      ::GUB_Active_Map_Manager< ::PortableServer::ServantBase_var> _vesk_servants;
      ::GUB_Active_Map_Manager_Key _vesk_key;

    )");
    for_each_component(R"(
      _vesk_entry.int_id_->_add_ref ();
      _vesk_servants.bind (
      ::PortableServer::ServantBase_var (_vesk_entry.int_id_),
      _vesk_key);
    )");
    write(R"(
      ::CORBA::Boolean _vesk_created = 0;

      ::GUB_Active_Map_Manager< ::PortableServer::ServantBase_var>::iterator _vesk_end =
      _vesk_servants.end ();

      for (::GUB_Active_Map_Manager< ::PortableServer::ServantBase_var>::iterator _vesk_iter =
      _vesk_servants.begin ();
      ! _vesk_created && _vesk_iter != _vesk_end;
      ++_vesk_iter)
      {
        GUB_TRY_NEW_ENV
        {
          ::CORBA::Object_var _vesk_obj =
          this->container_->get_objref (
          (*_vesk_iter).int_id_.in ()
          GUB_ENV_ARG_PARAMETER);
          GUB_TRY_CHECK;

          _vesk_created =
          _vesk_obj->_is_equivalent (
          _vesk_comp.in ()
          GUB_ENV_ARG_PARAMETER);
          GUB_TRY_CHECK;
        }
        GUB_CATCHANY
        {
        }
        GUB_ENDTRY;
      }

      if (! _vesk_created)
      {
        GUB_THROW (::CORBA::BAD_PARAM ());
      }

      _vesk_comp->remove (GUB_ENV_SINGLE_ARG_PARAMETER);
      GUB_CHECK;

    )");
    call_raising(Home::REMOVE_COMPONENT,
                 "this->_vesk_passivate_component (\n"
                 "_vesk_comp.in ()\n"
                 "GUB_ENV_ARG_PARAMETER);",
                 Home::PASSIVATE_COMPONENT.raises,
                 std::string(Home::REMOVE_FAILURE_EXCEPTION) + " ()");
    close_block();
  }

  // From here until its passivation, the map holds a reference to the component's servant. An
  // executor that the home's executor failed to make, or made of another type, is refused. A
  // component that then fails to become active, or to be kept, is uninstalled again before the
  // failure is passed on, and its servant released: nothing of it stays in the container. What
  // the activation raised is passed on as it was, even where the uninstall fails too.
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

      GUB_TRY_NEW_ENV
      {
        _vesk_svt->_vesk_activate (GUB_ENV_SINGLE_ARG_PARAMETER);
        GUB_TRY_CHECK;

        _vesk_ho =
        ${component}::_narrow (
        _vesk_objref.in ()
        GUB_ENV_ARG_PARAMETER);
        GUB_TRY_CHECK;
      }
      GUB_CATCHANY
      {
    )");
    write(dropping_exceptions(UNINSTALL_COMPONENT) + "\n");
    write(R"(
        GUB_RE_THROW;
      }
      GUB_ENDTRY;
      GUB_CHECK_RETURN (${component}::_nil ());

      if (::CORBA::is_nil (_vesk_ho.in ())
      || this->component_map_.bind (_vesk_oid.in (), _vesk_svt) != 0)
      {
    )");
    write(UNINSTALL_COMPONENT);
    write(R"(
        GUB_CHECK_RETURN (${component}::_nil ());

        GUB_THROW_RETURN (
        ::CORBA::INTERNAL (),
        ${component}::_nil ());
      }

      _vesk_safe._retn ();
      return _vesk_ho._retn ();
    )");
    close_block();
  }

  // Where two calls remove one component at once, the container lets it go for one of them, and
  // the other meets the system exception that the container raises.
  void passivate_component() const {
    define(Home::PASSIVATE_COMPONENT,
           "::PortableServer::ObjectId_var _vesk_oid;\n\n" + uninstall("_vesk_comp") + R"(GUB_CHECK;

      ${component_servant} *_vesk_servant = 0;

      if (this->component_map_.unbind (_vesk_oid.in (), _vesk_servant) == 0)
      {
        ::PortableServer::ServantBase_var _vesk_safe (_vesk_servant);

        _vesk_servant->_vesk_passivate (GUB_ENV_SINGLE_ARG_PARAMETER);
        GUB_CHECK;
      }
    )");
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

  // Undoes what install_component did for the component of `objref` and `oid`.
  inline static const std::string UNINSTALL_COMPONENT = uninstall("_vesk_objref.in ()");

  const Block& block_;
};

}  // namespace DRAVIK::Servant::Source
