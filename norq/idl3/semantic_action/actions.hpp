/*
 * Declares the calls through which the parser reports components, ports, event types and homes.
 * Components and homes start with a begin call and finish with end(); ports and home operations
 * have neither, so their first call also marks a new one.
 */
#pragma once

#include "norq/idl2/semantic_action/actions.hpp"

// What the grammar tells of the declarations of the component layer.

namespace NORQ::IDL3::SemanticAction {

using IDL2::IdentifierPtr;
using IDL2::SimpleIdentifierPtr;
using IDL2::StringLiteralPtr;

class Component : public IDL2::SemanticAction::Scope {
 public:
  // Starts a definition; begin_fwd() is for a declaration without a body.
  virtual void begin_def(const SimpleIdentifierPtr& id) = 0;
  virtual void begin_fwd(const SimpleIdentifierPtr& id) = 0;
  virtual void inherits(const IdentifierPtr& id) = 0;
  virtual void supports(const IdentifierPtr& id) = 0;
  virtual void end() = 0;
};

// type() comes before name(), so an implementation has to keep the type until the name arrives.
class Port : public IDL2::SemanticAction::Action {
 public:
  virtual void type(const IdentifierPtr& id) = 0;
  virtual void name(const SimpleIdentifierPtr& id) = 0;
};

// The port classes add no members; their distinct types let the factory hand out a separate action
// for each kind.
class Provides : public Port {};
class Uses : public Port {};
class Publishes : public Port {};
class Emits : public Port {};
class Consumes : public Port {};

class EventType : public IDL2::SemanticAction::ValueType {};

class Home : public IDL2::SemanticAction::Scope {
 public:
  virtual void begin(const SimpleIdentifierPtr& id) = 0;
  virtual void inherits(const IdentifierPtr& id) = 0;
  virtual void supports(const IdentifierPtr& id) = 0;
  virtual void manages(const IdentifierPtr& id) = 0;
  virtual void end() = 0;
};

// name() comes first, then parameter() for each parameter and raises() for each exception.
class HomeOperation : public IDL2::SemanticAction::Action {
 public:
  virtual void name(const SimpleIdentifierPtr& id) = 0;
  virtual void parameter(const IdentifierPtr& type_id, const SimpleIdentifierPtr& name_id) = 0;
  virtual void raises(const IdentifierPtr& id) = 0;
};

class HomeFactory : public HomeOperation {};
class HomeFinder : public HomeOperation {};

}  // namespace NORQ::IDL3::SemanticAction
