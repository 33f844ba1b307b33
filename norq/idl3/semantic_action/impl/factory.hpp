/*
 * Owns the action objects of an IDL3 compilation and hands them to the parser by reference, so
 * they must not be used after the factory is gone. They are built on the context of the IDL2
 * factory base, through which one action sees the scope that another has opened. Included sources
 * are parsed with this same factory, and so with the same objects and their state.
 */
#pragma once

#include "norq/idl2/semantic_action/impl/factory.hpp"
#include "norq/idl3/semantic_action/factory.hpp"
#include "norq/idl3/semantic_action/impl/component.hpp"
#include "norq/idl3/semantic_action/impl/event_type.hpp"
#include "norq/idl3/semantic_action/impl/home.hpp"
#include "norq/idl3/semantic_action/impl/home_operation.hpp"
#include "norq/idl3/semantic_action/impl/include.hpp"
#include "norq/idl3/semantic_action/impl/port.hpp"

namespace NORQ::IDL3::SemanticAction::Impl {

class Factory : public virtual SemanticAction::Factory, public IDL2::SemanticAction::Impl::Factory {
 public:
  // include_ receives *this while the members declared after it do not exist yet. Its constructor
  // may keep the reference, as it does, but must not ask the factory for an action.
  Factory(CompilerElements::Context& context, Diagnostic::Stream& dout,
          SemanticGraph::TranslationUnit& tu)
      : IDL2::SemanticAction::Impl::Factory(context, tu),
        include_(context_, context, dout, *this) {}

  // Takes the place of the IDL2 action, so that an included file is read with the IDL3 keywords
  // and grammar.
  IDL2::SemanticAction::Include& include() override { return include_; }

  SemanticAction::Component& component() override { return component_; }
  SemanticAction::Provides& provides() override { return provides_; }
  SemanticAction::Uses& uses() override { return uses_; }
  SemanticAction::Publishes& publishes() override { return publishes_; }
  SemanticAction::Emits& emits() override { return emits_; }
  SemanticAction::Consumes& consumes() override { return consumes_; }
  SemanticAction::EventType& event_type() override { return event_type_; }
  SemanticAction::Home& home() override { return home_; }
  SemanticAction::HomeFactory& home_factory() override { return home_factory_; }
  SemanticAction::HomeFinder& home_finder() override { return home_finder_; }

  void end_of_source() override { awaited_.end_of_source(); }

 private:
  Include include_;
  Component component_{context_};
  // Declared ahead of the ports, which take it as a constructor argument: it is built before them
  // and destroyed after them.
  AwaitedDefinitions awaited_;
  Provides provides_{context_, awaited_};
  Uses uses_{context_, awaited_};
  Publishes publishes_{context_, awaited_};
  Emits emits_{context_, awaited_};
  Consumes consumes_{context_, awaited_};
  EventType event_type_{context_};
  Home home_{context_};
  HomeFactory home_factory_{context_};
  HomeFinder home_finder_{context_};
};

}  // namespace NORQ::IDL3::SemanticAction::Impl
