#pragma once

#include <functional>
#include <string>
#include <vector>

#include "executors/events.hpp"
#include "shopEC.h"
#include "xov/LocalObject.h"

// What the executors were told that no client can ask them about, in order.
using Journal = std::vector<std::string>;
inline Journal journal;

// The last event that a depot consumed.
inline Components::EventBase_var last_event;

// Stand-ins for executors that misbehave, while a test sets them: what a depot does with each event
// after it has noted it, given the name of the port; what the depot home makes in place of a depot;
// and what every component executor does when it has noted its activation.
inline std::function<void(const std::string& port)> while_consuming;
inline std::function<Components::EnterpriseComponent_ptr()> instead_of_a_depot;
inline std::function<void()> while_activating;

Components::HomeExecutorBase_ptr make_store_home_executor();
Components::HomeExecutorBase_ptr make_depot_home_executor();
Components::EnterpriseComponent_ptr make_store_executor();
Trade::CCM_Till_ptr make_till_executor();
Audit::CCM_Ledger_ptr make_ledger_executor(Components::SessionContext_ptr context);

// An implementation of a local interface, which dies with its last reference.
template <typename Interface>
class Executor : public virtual Interface, public virtual XOV_Local_RefCounted_Object {};

// An executor of an interface that derives from Trade::Named.
template <typename Interface>
class NamedExecutor : public Executor<Interface> {
 public:
  char* name() override { return CORBA::string_dup(name_.c_str()); }
  void name(const char* value) override { name_ = value; }

 protected:
  std::string name_;
};

// A component's executor, which keeps its context and notes each step of its life in the journal.
template <typename Base, typename Context>
class SessionExecutor : public Base {
 public:
  void set_session_context(Components::SessionContext_ptr context) override {
    context_ = Context::_narrow(context);
    journal.emplace_back("context");
  }
  void ccm_activate() override {
    journal.emplace_back("activate");
    if (while_activating) {
      while_activating();
    }
  }
  void ccm_passivate() override { journal.emplace_back("passivate"); }
  void ccm_remove() override { journal.emplace_back("remove"); }

 protected:
  typename Context::_var_type context_;
};
