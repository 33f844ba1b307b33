/*
 * Keeps stores by name for a home and gives each store its facets, events and supplier calls. The
 * home executor's map holds a reference to every store it opens and never drops one, so a store
 * outlives the component that serves it and can be found again. A store reaches its ports through
 * the session context, so it needs one before it sells, reports or orders.
 */
#include <map>
#include <mutex>

#include "executors/executors.hpp"

namespace {

class StoreExecutor final
    : public SessionExecutor<NamedExecutor<StoreImpl::StoreExec>, StoreImpl::StoreExec_Context> {
 public:
  Trade::CCM_Till_ptr get_front() override {
    take_step("front");
    return make_till_executor();
  }
  Trade::CCM_Till_ptr get_back() override { return make_till_executor(); }
  Audit::CCM_Ledger_ptr get_books() override { return make_ledger_executor(context()); }

  CORBA::Long staff() override { return staff_; }
  void staff(CORBA::Long value) override { staff_ = value; }
  CORBA::Long wages() override { return 100 * staff_; }

  void announce(const char* text) override { write_journal(name_ + ": " + text); }

  void sell(const char* item) override {
    // The _var owns the new event and releases it even if the push raises.
    const Shop::Sold_var event = new SoldEvent(item);
    context()->push_sales(event);
  }

  void report_missing(const char* item) override {
    const Shop::Missing_var event = new MissingEvent(item);
    context()->push_shortages(event);
  }

  CORBA::Long order(const char* item) override {
    const Trade::Supplier_var supplier = context()->get_connection_wholesaler();
    // With nothing connected the reference is nil, and no call may go through it.
    if (CORBA::is_nil(supplier)) {
      throw Trade::Refused("no wholesaler");
    }
    return supplier->deliver(item);
  }

 private:
  CORBA::Long staff_ = 0;
};

class StoreHomeExecutor final : public NamedExecutor<StoreImpl::StoreHomeExec> {
 public:
  // The name is fixed, so a second call on the same home raises Refused.
  Components::EnterpriseComponent_ptr create() override { return open("unnamed", default_staff_); }

  Components::EnterpriseComponent_ptr open(const char* name, CORBA::Long staff) override {
    take_step("make");
    // One lock spans the check and the insertion, so two callers cannot both take a name.
    const std::lock_guard guard(stores_lock_);
    if (stores_.contains(name)) {
      throw Trade::Refused("name taken");
    }
    stores_[name] = new StoreExecutor;
    stores_[name]->name(name);
    stores_[name]->staff(staff);
    // The map keeps its own reference, and the caller gets another.
    return Components::EnterpriseComponent::_duplicate(stores_[name]);
  }

  Components::EnterpriseComponent_ptr find(const char* name) override {
    take_step("make");
    if (instead_of_a_store) {
      return instead_of_a_store();
    }
    const std::lock_guard guard(stores_lock_);
    // Asking first keeps operator[] from adding an empty entry, which count would include.
    return stores_.contains(name) ? Components::EnterpriseComponent::_duplicate(stores_[name])
                                  : Components::EnterpriseComponent::_nil();
  }

  CORBA::Long count(CORBA::String_out last_name) override {
    const std::lock_guard guard(stores_lock_);
    // The last name is the greatest in map order, not the newest: after "market" and then "corner"
    // it is "market".
    last_name = stores_.empty() ? "" : stores_.rbegin()->first.c_str();
    return static_cast<CORBA::Long>(stores_.size());
  }

  CORBA::Long default_staff() override { return default_staff_; }
  void default_staff(CORBA::Long value) override { default_staff_ = value; }

 private:
  std::map<std::string, StoreImpl::StoreExec_var> stores_;
  std::mutex stores_lock_;
  CORBA::Long default_staff_ = 1;
};

}  // namespace

Components::HomeExecutorBase_ptr make_store_home_executor() { return new StoreHomeExecutor; }

Components::EnterpriseComponent_ptr make_store_executor() { return new StoreExecutor; }
