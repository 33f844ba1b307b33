/*
 * Checks through client references how homes create, find and remove components. The evidence is
 * the journal of steps that executors heard, the exceptions raised and the number of servants
 * installed. Taking the journal also empties it, so each expectation covers only the steps since
 * the last take. The journal and the hooks that swap executors or raise at a step are shared by
 * the tests. The last three tests build their container in an inner block, so that what follows
 * the block sees the state after its destruction.
 */
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "shop_fixture.hpp"
#include "xov/PortableServer/Key_Adapters.h"

namespace {

using Home = ShopFixture;
using CORBA::String_var;

// An executor of another home, or none, yields a null servant instead of an exception.
TEST_F(Home, IsCreatedOnlyFromItsOwnExecutor) {
  const Components::HomeExecutorBase_var other = make_depot_home_executor();
  EXPECT_EQ(createStoreHome_Servant(other, &container), nullptr);
  EXPECT_EQ(createStoreHome_Servant(nullptr, &container), nullptr);
}

TEST_F(Home, CreatesAndActivatesAComponent) {
  // The executor starts with a default of 1, so a staff of 5 below shows that the attribute
  // reached it and that creation used it.
  store_home->default_staff(5);
  EXPECT_EQ(store_home->default_staff(), 5);

  const Components::CCMObject_var created = store_home->create_component();
  EXPECT_EQ(take_journal(), (Journal{"context", "activate"}));
  EXPECT_EQ(Shop::Store_var(Shop::Store::_narrow(created))->staff(), 5);
  EXPECT_TRUE(Components::CCMHome_var(created->get_ccm_home())->_is_equivalent(store_home));
}

TEST_F(Home, FactoryPassesOnArgumentsAndExceptions) {
  const Shop::Store_var market = store_home->open("market", 9);
  EXPECT_STREQ(String_var(market->name()), "market");
  EXPECT_EQ(market->staff(), 9);
  // The executor already holds "market", and its own exception must reach the client unchanged.
  EXPECT_THROW(store_home->open("market", 1), Trade::Refused);
}

TEST_F(Home, RefusesWhatIsNoExecutorOfItsComponentAndGoesOnCreating) {
  // The first gives no executor at all, the second one of the wrong component type.
  const std::function<Components::EnterpriseComponent_ptr()> wrong_executors[] = {
      [] { return Components::EnterpriseComponent::_nil(); }, make_store_executor};
  for (const auto& wrong_executor : wrong_executors) {
    instead_of_a_depot = wrong_executor;
    EXPECT_THROW(depot_home->create(), CORBA::INTERNAL);
  }
  // Neither wrong executor was given a context or activated.
  EXPECT_EQ(take_journal(), Journal{});

  instead_of_a_depot = nullptr;
  const Depot_var created = depot_home->create();
  EXPECT_EQ(Trade::Supplier_var(created->provide_dock())->deliver("tea"), 12);
  depot_home->remove_component(created);
  EXPECT_EQ(take_journal(), (Journal{"context", "activate", "deliver tea", "passivate", "remove"}));
}

TEST_F(Home, FinderGivesTheComponentThatServesWhatItsExecutorFinds) {
  // The store began with a staff of 2, so finding 4 shows that the same executor answers.
  store->staff(4);
  const Shop::Store_var found = store_home->find("corner");
  EXPECT_EQ(found->staff(), 4);
  EXPECT_TRUE(found->_is_equivalent(store));
  EXPECT_TRUE(found->same_component(store));
  EXPECT_EQ(take_journal(), Journal{});

  // Both references name one component, so removing it through one ends the other too.
  store_home->remove_component(found);
  EXPECT_EQ(take_journal(), (Journal{"passivate", "remove"}));
  EXPECT_THROW(store->staff(), CORBA::OBJECT_NOT_EXIST);
}

TEST_F(Home, FinderActivatesWhatItsExecutorFindsWhenNoComponentServesIt) {
  // This removes the component only: the home executor's map still holds the store's executor,
  // which find returns again.
  store_home->remove_component(store);
  take_journal();

  const Shop::Store_var found = store_home->find("corner");
  EXPECT_EQ(take_journal(), (Journal{"context", "activate"}));
  EXPECT_FALSE(found->_is_equivalent(store));
  // The new component has another reference, but the staff of 2 survived in the kept executor.
  EXPECT_EQ(found->staff(), 2);
}

TEST_F(Home, FinderGivesNilAndActivatesNothingWhenItsExecutorFindsNothing) {
  EXPECT_TRUE(CORBA::is_nil(Shop::Store_var(store_home->find("nowhere"))));
  EXPECT_EQ(take_journal(), Journal{});
}

// A client would take a nil answer for a component that is not there.
TEST_F(Home, FinderRefusesWhatIsNoExecutorOfItsComponent) {
  instead_of_a_store = make_depot_executor;
  EXPECT_THROW(store_home->find("corner"), CORBA::INTERNAL);
  EXPECT_EQ(take_journal(), Journal{});
}

TEST_F(Home, ForwardsItsOwnOperationsAndThoseOfAnAbstractInterface) {
  String_var last_name;
  // The fixture's store is the only one open, so it is also the last by name.
  EXPECT_EQ(store_home->count(last_name), 1);
  EXPECT_STREQ(last_name, "corner");

  store_home->name("chain");
  EXPECT_STREQ(String_var(store_home->name()), "chain");
}

TEST_F(Home, RemovesOnlyWhatItCreated) {
  // Both homes have the same type and container, so only the creator tells their depots apart.
  const DepotHome_var other_home =
      install_home<DepotHome>(container, createDepotHome_Servant, make_depot_home_executor());

  EXPECT_THROW(other_home->remove_component(depot), CORBA::BAD_PARAM);
  EXPECT_EQ(take_journal(), Journal{});
  EXPECT_NO_THROW(Trade::Supplier_var(depot->provide_dock())->deliver("tea"));

  depot_home->remove_component(depot);
  // The delivery is listed because it came after the journal was last taken, and it shows that the
  // refused removal had not passivated the depot.
  EXPECT_EQ(take_journal(), (Journal{"deliver tea", "passivate", "remove"}));
}

TEST_F(Home, RemovesAComponentOfItsOwnTypeOnly) {
  const Depot_var spare = depot_home->create();
  take_journal();

  // A component of another type raises INTERNAL, whereas one of the right type from another home
  // raises BAD_PARAM.
  EXPECT_THROW(store_home->remove_component(spare), CORBA::INTERNAL);
  depot_home->remove_component(spare);
  EXPECT_EQ(take_journal(), (Journal{"passivate", "remove"}));
  EXPECT_THROW(spare->configuration_complete(), CORBA::OBJECT_NOT_EXIST);
}

TEST_F(Home, LeavesTheFacetOfARemovedComponentSafeToCall) {
  const Shop::Store_var market = store_home->open("market", 1);
  const Audit::Ledger_var books = market->provide_books();
  store_home->remove_component(market);

  // The plain total needs no context, so the ledger still answers it. The next call asks the
  // context for the component, which is gone.
  EXPECT_EQ(books->get_plain().total, 7);
  EXPECT_THROW(books->get_object(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW(books->_get_component(), CORBA::OBJECT_NOT_EXIST);
}

// A component whose executor fails to become active is uninstalled again, and its executor told to
// go, by `create` and by a factory alike. Its home goes on creating.
TEST(FailingActivation, LeavesTheHomesAloneAndPassesOnTheException) {
  journal.clear();
  {
    VESK::Session_Container container(the_orb());
    const DepotHome_var depot_home =
        install_home<DepotHome>(container, createDepotHome_Servant, make_depot_home_executor());
    const Shop::Chain::StoreHome_var store_home = install_home<Shop::Chain::StoreHome>(
        container, createStoreHome_Servant, make_store_home_executor());

    // Only activation fails, so the executor still hears the steps before and after it.
    at_step = [](const std::string& step) {
      if (step == "activate") {
        throw CORBA::NO_RESOURCES();
      }
    };
    EXPECT_THROW(depot_home->create(), CORBA::NO_RESOURCES);
    EXPECT_THROW(store_home->open("market", 3), CORBA::NO_RESOURCES);
    // What the activation raised is passed on, and not what the uninstall raises after it.
    container.after_uninstalling = [] { throw CORBA::TRANSIENT(); };
    EXPECT_THROW(depot_home->create(), CORBA::NO_RESOURCES);
    container.after_uninstalling = nullptr;
    at_step = nullptr;
    // Just the two homes are left.
    EXPECT_EQ(container.installed(), 2);
    // Three failed creations leave three steps each. None has "passivate", as no component became
    // active.
    EXPECT_EQ(journal, (Journal{"context", "activate", "remove", "context", "activate", "remove",
                                "context", "activate", "remove"}));
    journal.clear();

    const Depot_var depot = depot_home->create();
    EXPECT_EQ(Trade::Supplier_var(depot->provide_dock())->deliver("tea"), 12);
    // Another name is needed here: the executor stored "market" before its activation failed, and
    // keeps it.
    EXPECT_EQ(Shop::Store_var(store_home->open("corner", 4))->staff(), 4);
    EXPECT_EQ(journal, (Journal{"context", "activate", "deliver tea", "context", "activate"}));
  }
  journal.clear();
}

// A removal that the container refuses leaves the component as it was: serving, found, and the
// home's to remove, which it then does once. So it does too where the home's map cannot bind
// meanwhile, as where it cannot allocate an entry. Nothing of the component stays.
TEST(RefusedRemoval, LeavesTheComponentTheHomesToRemoveLater) {
  for (const bool map_binds : {true, false}) {
    SCOPED_TRACE(map_binds ? "the map binds" : "the map binds nothing");
    {
      ShopPremises premises;
      const std::size_t installed = premises.container.installed();
      // Refuses the first removal only: exchange returns false once and true from then on, so the
      // later attempt goes through. The lambda is mutable because it changes its own flag.
      premises.container.before_uninstalling = [refused = false](CORBA::Object_ptr) mutable {
        if (!std::exchange(refused, true)) {
          throw CORBA::NO_RESOURCES();
        }
      };

      // The map refuses binds during this one call only, so the checks after it run with a working
      // map.
      GUB_Hash_Map_refusing_binds() = !map_binds;
      EXPECT_THROW(premises.store_home->remove_component(premises.store), CORBA::NO_RESOURCES);
      GUB_Hash_Map_refusing_binds() = false;
      EXPECT_EQ(premises.container.installed(), installed);
      EXPECT_EQ(premises.store->staff(), 2);
      EXPECT_TRUE(
          Shop::Store_var(premises.store_home->find("corner"))->_is_equivalent(premises.store));
      // The count is unchanged, so the finder used the existing component and installed no second
      // one.
      EXPECT_EQ(premises.container.installed(), installed);
      EXPECT_EQ(take_journal(), Journal{});

      premises.store_home->remove_component(premises.store);
      EXPECT_EQ(take_journal(), (Journal{"passivate", "remove"}));
      EXPECT_EQ(premises.container.installed(), installed - 1);
      // The home has let go of the component, so a repeated removal is a bad parameter.
      EXPECT_THROW(premises.store_home->remove_component(premises.store), CORBA::BAD_PARAM);
    }
    // The home executor's map keeps the removed store's executor, so the count reaches zero only
    // once the premises are gone.
    EXPECT_EQ(live_component_executors, 0);
  }
  journal.clear();
}

// The components of a home that were never removed die with it, and their executors with them.
TEST(DyingHome, TakesTheComponentsThatItHoldsWithIt) {
  journal.clear();
  {
    // Declared first and so destroyed last, after the references below have been released.
    VESK::Session_Container container(the_orb());
    const DepotHome_var home =
        install_home<DepotHome>(container, createDepotHome_Servant, make_depot_home_executor());
    const Depot_var depot = home->create();
    // Asking for a consumer makes the component hold a port as well when the home dies.
    const Shop::SoldConsumer_var sales = depot->get_consumer_sales();
  }
  // Unlike remove_component, the death of the home sends "remove" without "passivate".
  EXPECT_EQ(journal, (Journal{"context", "activate", "remove"}));
  journal.clear();
}

}  // namespace
