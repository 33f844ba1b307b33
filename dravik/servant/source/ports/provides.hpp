#pragma once

#include <utility>

#include "dravik/servant/signatures/ports.hpp"
#include "dravik/servant/source/emitter.hpp"
#include "dravik/servant/source/ports/first_use.hpp"

namespace DRAVIK::Servant::Source {

// The class of the facet's own servant is FacetEmitter's.
class ProvidesEmitter final : public PortEmitter<SemanticGraph::Provider> {
 public:
  using PortEmitterBase::PortEmitterBase;

  // The facet's servant is made when the facet is first asked for.
  void servant_operations() const {
    const SemanticGraph::Type& interface = port_.belongs()->type();
    Placeholders placeholders = made().placeholders();
    placeholders.push_back({"facet_executor", executor_interface(interface)});
    placeholders.push_back({"facet_servant", glue_servant_class(interface)});
    define(Provides::PROVIDE, made_on_first_use(R"(
      ${facet_executor}_var _vesk_fexe =
      this->executor_->get_${port} (GUB_ENV_SINGLE_ARG_PARAMETER);
      GUB_CHECK_RETURN (${type}::_nil ());

      if (::CORBA::is_nil (_vesk_fexe.in ()))
      {
        GUB_THROW_RETURN (
        ::CORBA::INTERNAL (),
        ${type}::_nil ());
      }

      ::${composition}::${facet_servant} *_vesk_svt =
      new ::${composition}::${facet_servant} (
      _vesk_fexe.in (),
      this->context_);
    )"),
           std::move(placeholders));
  }

  MadeOnFirstUse made() const {
    return {"provide_" + port_.name().str() + "_", port_.belongs()->type().scoped_name().str()};
  }

  void provide_facet_branch() const {
    write("return this->provide_${port} (GUB_ENV_SINGLE_ARG_PARAMETER);");
  }
};

}  // namespace DRAVIK::Servant::Source
