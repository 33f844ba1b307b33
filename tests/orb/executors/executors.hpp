#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "executors/events.hpp"
#include "shopEC.h"
#include "xov/LocalObject.h"

// What the executors were told that no client can ask them about, in order. The executors write it
// on whichever threads the ORB calls them, and guard it, as they guard all that they share.
using Journal = std::vector<std::string>;
inline Journal journal;
inline std::mutex journal_lock;

inline void write_journal(std::string line) {
  const std::lock_guard guard(journal_lock);
  journal.push_back(std::move(line));
}

// The last event that a depot consumed, which journal_lock guards too.
inline Components::EventBase_var last_event;

// Stand-ins for executors that misbehave, while a test sets them: what a depot does with each event
// after it has noted it, given the name of the port; what the depot home makes in place of a depot,
// and the store home finds in place of a store; and what an executor does at each step of its life,
// given the step: that which a component executor notes in the journal, or "make" for a home
// executor that is asked for a component.
inline std::function<void(const std::string& port)> while_consuming;
inline std::function<Components::EnterpriseComponent_ptr()> instead_of_a_depot;
inline std::function<Components::EnterpriseComponent_ptr()> instead_of_a_store;
inline std::function<void(const std::string& step)> at_step;

// What a component executor does with its context once it has noted its activation, while a test
// sets it.
inline std::function<void(Components::SessionContext_ptr context)> while_activating;

// How many component executors there are, and how many executors of a depot's facet.
inline std::atomic<int> live_component_executors = 0;
inline std::atomic<int> live_docks = 0;

inline void take_step(const std::string& step) {
  if (at_step) {
    at_step(step);
  }
}

Components::HomeExecutorBase_ptr make_store_home_executor();
Components::HomeExecutorBase_ptr make_depot_home_executor();
Components::EnterpriseComponent_ptr make_store_executor();
Components::EnterpriseComponent_ptr make_depot_executor();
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
// A finder may make several components of one executor at once, each of which gives it a context:
// it keeps the last one given.
template <typename Base, typename Context>
class SessionExecutor : public Base {
 public:
  SessionExecutor() { ++live_component_executors; }
  SessionExecutor(const SessionExecutor&) = delete;
  ~SessionExecutor() override { --live_component_executors; }

  void set_session_context(Components::SessionContext_ptr context) override {
    {
      const std::lock_guard guard(context_lock_);
      context_ = Context::_narrow(context);
    }
    note("context");
  }
  void ccm_activate() override {
    note("activate");
    if (while_activating) {
      while_activating(context().in());
    }
  }
  void ccm_passivate() override { note("passivate"); }
  void ccm_remove() override { write_journal("remove"); }

 protected:
  typename Context::_var_type context() {
    const std::lock_guard guard(context_lock_);
    return Context::_duplicate(context_.in());
  }

 private:
  typename Context::_var_type context_;
  std::mutex context_lock_;

  static void note(const std::string& step) {
    write_journal(step);
    take_step(step);
  }
};
