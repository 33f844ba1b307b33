/*
 * Implements the depot, its dock facet and its home for the tests. Each event pushed to the depot
 * goes through consume, which records it and then lets the test step in.
 */
#include "executors/executors.hpp"

namespace {

class Dock final : public Executor<Trade::CCM_Supplier> {
 public:
  Dock() { ++live_docks; }
  Dock(const Dock&) = delete;
  ~Dock() override { --live_docks; }

  CORBA::Long deliver(const char* item) override {
    write_journal(std::string("deliver ") + item);
    return 12;
  }
};

class DepotExecutor final
    : public SessionExecutor<Executor<DepotImpl::DepotExec>, DepotImpl::DepotExec_Context> {
 public:
  Trade::CCM_Supplier_ptr get_dock() override {
    take_step("dock");
    return new Dock;
  }

  void push_sales(Shop::Sold* event) override { consume("sales", event); }
  void push_statistics(Shop::Sold* event) override { consume("statistics", event); }
  void push_shortages(Shop::Missing* event) override { consume("shortages", event); }

 private:
  static void consume(const std::string& port, auto* event) {
    {
      const std::lock_guard guard(journal_lock);
      journal.push_back(port + " " + event->item());
      // The _var takes over a reference without adding one, so this one is added for it and the
      // caller keeps its own.
      event->_add_ref();
      last_event = event;
    }
    // Runs after the lock is released, since it may lead to code that writes the journal, and the
    // mutex cannot be locked twice by one thread.
    if (while_consuming) {
      while_consuming(port);
    }
  }
};

class DepotHomeExecutor final : public Executor<DepotImpl::DepotHomeExec> {
 public:
  Components::EnterpriseComponent_ptr create() override {
    take_step("make");
    return instead_of_a_depot ? instead_of_a_depot() : new DepotExecutor;
  }
};

}  // namespace

Components::HomeExecutorBase_ptr make_depot_home_executor() { return new DepotHomeExecutor; }

Components::EnterpriseComponent_ptr make_depot_executor() { return new DepotExecutor; }
