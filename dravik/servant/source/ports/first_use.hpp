#pragma once

#include <string>
#include <string_view>

#include "dravik/servant/source/emitter.hpp"

namespace DRAVIK::Servant::Source {

// A facet or a consumer of a component, whose servant is made when it is first asked for: the
// servant's member that keeps its reference, and the interface of that.
struct MadeOnFirstUse {
  std::string member;
  std::string reference;

  Placeholders placeholders() const { return {{"member", member}, {"reference", reference}}; }
};

// The body of an operation that returns the reference that the servant keeps in ${member}, of the
// interface ${reference}, and that the first call makes: `make` leaves a new servant in _vesk_svt,
// which is installed. Calls that come at once may each make one, and only the first that is kept
// stays installed, so every caller gets the same reference. A servant that is made while the
// component is not active, as after its executor refused the activation, is not kept either, and
// the caller learns that the component is gone.
inline std::string made_on_first_use(std::string_view make) {
  return R"(
    ${reference}_var _vesk_kept;

  )" + locked(COMPONENT_LOCK, "_vesk_kept = this->${member};\n") +
         R"(
    if (! ::CORBA::is_nil (_vesk_kept.in ()))
    {
      return _vesk_kept._retn ();
    }
  )" + std::string(make) +
         R"(
    ::PortableServer::ServantBase_var _vesk_safe_servant (_vesk_svt);

    ::CORBA::Object_var _vesk_obj =
    this->container_->install_servant (
    _vesk_svt
    GUB_ENV_ARG_PARAMETER);
    GUB_CHECK_RETURN (${reference}::_nil ());

    ${reference}_var _vesk_new =
    ${reference}::_narrow (
    _vesk_obj.in ()
    GUB_ENV_ARG_PARAMETER);
    GUB_CHECK_RETURN (${reference}::_nil ());

    ::CORBA::Boolean _vesk_first = 0;

  )" + locked(COMPONENT_LOCK, R"(
    _vesk_first =
    ! ::CORBA::is_nil (this->context_->component_.in ())
    && ::CORBA::is_nil (this->${member}.in ());

    if (_vesk_first)
    {
      this->${member} = _vesk_new;
    }

    _vesk_kept = this->${member};
  )") + "\nif (! _vesk_first)\n{\n" +
         uninstall_dropping_exceptions("_vesk_obj.in ()") + R"(
    }

    if (::CORBA::is_nil (_vesk_kept.in ()))
    {
      GUB_THROW_RETURN (
      ::CORBA::OBJECT_NOT_EXIST (),
      ${reference}::_nil ());
    }

    return _vesk_kept._retn ();
  )";
}

}  // namespace DRAVIK::Servant::Source
