#pragma once

#include "dravik/servant/signatures/ports.hpp"
#include "dravik/servant/source/emitter.hpp"

namespace DRAVIK::Servant::Source {

// The class of the facet's own servant is FacetEmitter's.
class ProvidesEmitter final : public PortEmitter<SemanticGraph::Provider> {
 public:
  using PortEmitterBase::PortEmitterBase;

  // The facet's servant is made when the facet is first asked for.
  void servant_operations() const {
    const SemanticGraph::Type& interface = port_.belongs()->type();
    define(Provides::PROVIDE, R"(
      if (::CORBA::is_nil (this->provide_${port}_.in ()))
      {
        ${facet_executor}_var fexe =
        this->executor_->get_${port} (GUB_ENV_SINGLE_ARG_PARAMETER);
        GUB_CHECK_RETURN (${type}::_nil ());

        if (::CORBA::is_nil (fexe.in ()))
        {
          GUB_THROW_RETURN (
          ::CORBA::INTERNAL (),
          ${type}::_nil ());
        }

        ::${composition}::${facet_servant} *svt =
        new ::${composition}::${facet_servant} (
        fexe.in (),
        this->context_);

        ::PortableServer::ServantBase_var safe_servant (svt);

        ::CORBA::Object_var obj =
        this->container_->install_servant (
        svt
        GUB_ENV_ARG_PARAMETER);
        GUB_CHECK_RETURN (${type}::_nil ());

        ${type}_var fo =
        ${type}::_narrow (
        obj.in ()
        GUB_ENV_ARG_PARAMETER);
        GUB_CHECK_RETURN (${type}::_nil ());

        this->provide_${port}_ = fo;
      }


      return ${type}::_duplicate (this->provide_${port}_.in ());
    )",
           {{"facet_executor", executor_interface(interface)},
            {"facet_servant", glue_servant_class(interface)}});
  }

  void provide_facet_branch() const {
    write("return this->provide_${port} (GUB_ENV_SINGLE_ARG_PARAMETER);");
  }
};

}  // namespace DRAVIK::Servant::Source
