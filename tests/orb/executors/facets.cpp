/*
 * Makes the executors of two facets, a till that takes payment and a ledger that returns several
 * kinds of CORBA data. The till keeps a running total between calls; the ledger answers from a
 * stored Any, a new event or the session context it was given. The factory functions at the end
 * give the caller a new executor on each call.
 */
#include <cstring>

#include "executors/executors.hpp"

namespace {

// Everything costs one coin a letter.
class Till final : public NamedExecutor<Trade::CCM_Till> {
 public:
  void reset() override { takings_ = 0; }
  CORBA::Long takings() override { return takings_; }
  CORBA::Long price(const char* item) override { return std::strlen(item); }

  CORBA::Boolean pay(const char* item, CORBA::Long& cash, CORBA::String_out receipt) override {
    // Checked before anything changes: 3 coins buy "tea" and leave 0, while 2 raise Refused and
    // leave cash and takings as they were.
    if (cash < price(item)) {
      throw Trade::Refused("too little");
    }
    cash -= price(item);
    takings_ += price(item);
    receipt = (std::string("paid for ") + item).c_str();
    return true;
  }

 private:
  CORBA::Long takings_ = 0;
};

class Ledger final : public Executor<Audit::CCM_Ledger> {
 public:
  // The _var releases what it holds, so it takes a duplicate and leaves the caller's reference
  // alone.
  explicit Ledger(Components::SessionContext_ptr context)
      : context_(Components::SessionContext::_duplicate(context)) {
    seven_ <<= CORBA::Long{7};
  }

  Audit::Plain get_plain() override { return {7}; }
  Audit::WithAny* get_any() override { return new Audit::WithAny{seven_}; }
  Audit::Ledger::Nested* get_nested() override { return new Audit::Ledger::Nested{{seven_}}; }
  Audit::WithValue* get_value() override { return holding<Audit::WithValue>(new SoldEvent("tea")); }

  Audit::Choice* get_choice() override {
    auto* result = new Audit::Choice;
    result->content(seven_);
    return result;
  }

  Audit::WithObject* get_object() override {
    return holding<Audit::WithObject>(context_->get_CCM_object());
  }

  Audit::WithComponent* get_store() override {
    // _narrow gives a reference of its own, so this first one needs a _var to release it.
    const CORBA::Object_var store = context_->get_CCM_object();
    return holding<Audit::WithComponent>(Shop::Store::_narrow(store));
  }

  Audit::WithHome* get_home() override {
    const Components::CCMHome_var home = context_->get_CCM_home();
    return holding<Audit::WithHome>(Shop::Chain::StoreHome::_narrow(home));
  }

 private:
  // The member adopts the content, so a caller hands over what it owns and does not release it.
  template <typename Struct>
  static Struct* holding(auto* content) {
    auto* result = new Struct;
    result->content = content;
    return result;
  }

  Components::SessionContext_var context_;
  CORBA::Any seven_;
};

}  // namespace

Trade::CCM_Till_ptr make_till_executor() { return new Till; }

Audit::CCM_Ledger_ptr make_ledger_executor(Components::SessionContext_ptr context) {
  return new Ledger(context);
}
