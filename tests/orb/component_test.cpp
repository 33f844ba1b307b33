/*
 * Calls a store and a depot as a client would, and checks what comes back and what the executors
 * note in the journal. The three aliases give one fixture three suite names, so components, facets
 * and receptacles are reported apart but share a set-up. The depot supplies the far ends: its dock
 * facet fills the store's wholesaler receptacle, and its sales consumer stands for a part of
 * another component.
 */
#include "shop_fixture.hpp"

namespace {

using Component = ShopFixture;
using Facet = ShopFixture;
using Receptacle = ShopFixture;
using CORBA::Object_var;
using CORBA::String_var;

// If the Any holds no Long, the result stays 0, which cannot pass for the 7 that the callers
// expect.
CORBA::Long number_in(const CORBA::Any& any) {
  CORBA::Long number = 0;
  any >>= number;
  return number;
}

TEST_F(Component, ForwardsAttributesAndSupportedOperations) {
  store->staff(3);
  EXPECT_EQ(store->staff(), 3);
  EXPECT_EQ(store->wages(), 300);

  // Both come from abstract interfaces: one a base of a supported interface, one supported itself.
  store->name("kiosk");
  store->announce("closing");
  EXPECT_EQ(take_journal(), Journal{"kiosk: closing"});
}

TEST_F(Component, KnowsItsOwnParts) {
  const Trade::Till_var front = store->provide_front();
  const Shop::SoldConsumer_var sales = depot->get_consumer_sales();

  EXPECT_TRUE(store->same_component(store));
  EXPECT_TRUE(store->same_component(front));
  EXPECT_TRUE(depot->same_component(sales));
  EXPECT_FALSE(store->same_component(sales));
  EXPECT_THROW(store->same_component(CORBA::Object::_nil()), CORBA::BAD_PARAM);
}

TEST_F(Facet, PassesParametersInEveryDirection) {
  const Trade::Till_var till = store->provide_front();
  CORBA::Long cash = 10;
  String_var receipt;

  EXPECT_TRUE(till->pay("coffee", cash, receipt));
  // The first payment takes 6 of the 10 and hands back 4 in the same variable, so the second
  // starts from 4 and is refused.
  EXPECT_EQ(cash, 4);
  EXPECT_STREQ(receipt, "paid for coffee");
  EXPECT_THROW(till->pay("coffee", cash, receipt), Trade::Refused);
}

TEST_F(Facet, ServesEveryBaseOfItsInterface) {
  const Trade::Till_var till = store->provide_front();
  CORBA::Long cash = till->price("tea");
  String_var receipt;
  till->pay("tea", cash, receipt);
  EXPECT_EQ(till->takings(), 3);

  till->reset();
  EXPECT_EQ(till->takings(), 0);
}

TEST_F(Facet, IsOneObjectForEachPortHoweverItIsAskedFor) {
  // The reference is released at once, so the name lasts only if the port keeps its object between
  // calls.
  Trade::Till_var(store->provide_front())->name("first");
  Trade::Till_var(store->provide_back())->name("second");

  for (const auto& [port, name] : {std::pair{"front", "first"}, {"back", "second"}}) {
    const Trade::Till_var till = Trade::Till::_narrow(Object_var(store->provide_facet(port)));
    EXPECT_STREQ(String_var(till->name()), name);
  }
  EXPECT_THROW(store->provide_facet("wholesaler"), Components::InvalidName);
}

// Its executor may ask for the facet while it makes it. Each call makes a servant, and both get the
// one that is kept.
TEST_F(Facet, MayBeAskedForByItsExecutorWhileItIsMade) {
  const std::size_t installed = container.installed();
  Trade::Till_var inner;
  bool asked = false;
  at_step = [&](const std::string& step) {
    // The flag is set before the nested call, which would otherwise ask again on coming to the
    // same step.
    if (step == "front" && !std::exchange(asked, true)) {
      inner = store->provide_front();
    }
  };
  const Trade::Till_var outer = store->provide_front();

  EXPECT_TRUE(outer->_is_equivalent(inner));
  // Two servants were made, but the one that was not kept must not stay installed.
  EXPECT_EQ(container.installed(), installed + 1);
}

TEST_F(Facet, ReturnsResultsOfFixedAndOfVariableSize) {
  const Audit::Ledger_var books = store->provide_books();

  // A struct of fixed size is returned by value. Those of variable size below come as pointers,
  // which the _var temporaries free.
  EXPECT_EQ(books->get_plain().total, 7);
  EXPECT_EQ(number_in(Audit::WithAny_var(books->get_any())->content), 7);
  EXPECT_EQ(number_in(Audit::Choice_var(books->get_choice())->content()), 7);
  EXPECT_EQ(number_in(Audit::Ledger::Nested_var(books->get_nested())->inner.content), 7);
  // _downcast adds no reference, so its result gets no _var. The temporary that owns the event
  // lives until the comparison is done.
  EXPECT_STREQ(Shop::Sold::_downcast(Audit::WithValue_var(books->get_value())->content)->item(),
               "tea");
  EXPECT_TRUE(Audit::WithObject_var(books->get_object())->content->_is_equivalent(store));
  EXPECT_TRUE(Audit::WithComponent_var(books->get_store())->content->_is_equivalent(store));
  EXPECT_TRUE(Audit::WithHome_var(books->get_home())->content->_is_equivalent(store_home));
}

TEST_F(Receptacle, HandsItsOneConnectionToTheExecutor) {
  const Trade::Supplier_var dock = depot->provide_dock();
  EXPECT_THROW(store->connect_wholesaler(Trade::Supplier::_nil()), Components::InvalidConnection);

  store->connect_wholesaler(dock);
  // Even the same reference is refused while a connection stands; it must be disconnected first.
  EXPECT_THROW(store->connect_wholesaler(dock), Components::AlreadyConnected);
  EXPECT_TRUE(Trade::Supplier_var(store->get_connection_wholesaler())->_is_equivalent(dock));
  // The order goes through the connection to the depot's Dock, which notes the delivery and
  // answers 12.
  EXPECT_EQ(store->order("tea"), 12);
  EXPECT_EQ(take_journal(), Journal{"deliver tea"});

  EXPECT_TRUE(Trade::Supplier_var(store->disconnect_wholesaler())->_is_equivalent(dock));
  EXPECT_THROW(store->disconnect_wholesaler(), Components::NoConnection);
  EXPECT_THROW(store->order("tea"), Trade::Refused);
}

TEST_F(Receptacle, IsReachedByName) {
  const Trade::Supplier_var dock = depot->provide_dock();
  // A facet's name is no receptacle's name. In the next line the name is right, but the depot
  // itself is not a Supplier, as its dock is.
  EXPECT_THROW(store->connect("front", dock), Components::InvalidName);
  EXPECT_THROW(store->connect("wholesaler", depot), Components::InvalidConnection);

  // A receptacle for one connection needs no cookie to tell connections apart, so connect returns
  // null and disconnect takes null.
  EXPECT_EQ(store->connect("wholesaler", dock), nullptr);
  EXPECT_EQ(store->order("tea"), 12);

  EXPECT_THROW(store->disconnect("front", nullptr), Components::InvalidName);
  EXPECT_TRUE(Object_var(store->disconnect("wholesaler", nullptr))->_is_equivalent(dock));
}

}  // namespace
