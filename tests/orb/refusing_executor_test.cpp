#include <cstddef>
#include <functional>
#include <latch>
#include <string>
#include <thread>

#include "shop_fixture.hpp"
#include "xov/PortableServer/Key_Adapters.h"

namespace {

struct Homes {
  DepotHome_var depot;
  Shop::Chain::StoreHome_var store;
};

using Call = std::function<void()>;

// An operation of a home: `prepare` makes what its call needs, and gives the call.
struct Operation {
  std::string name;
  Call (*prepare)(Homes& homes);
};

const Operation create{
    "create", [](Homes& homes) -> Call { return [&homes] { Depot_var(homes.depot->create()); }; }};

const Operation create_component{"create_component", [](Homes& homes) -> Call {
                                   return [&homes] {
                                     Components::CCMObject_var(homes.depot->create_component());
                                   };
                                 }};

const Operation factory{"factory", [](Homes& homes) -> Call {
                          return [&homes] { Shop::Store_var(homes.store->open("market", 3)); };
                        }};

// Its executor finds a store that no component serves, so it makes one.
const Operation finder{
    "finder", [](Homes& homes) -> Call {
      homes.store->remove_component(Shop::Store_var(homes.store->open("closed", 1)));
      return [&homes] { Shop::Store_var(homes.store->find("closed")); };
    }};

const Operation remove_component{"remove_component", [](Homes& homes) -> Call {
                                   const Depot_var depot = homes.depot->create();
                                   return [&homes, depot] { homes.depot->remove_component(depot); };
                                 }};

// The depot whose executor was given `context`.
Depot_ptr depot_of(Components::SessionContext_ptr context) {
  return Depot::_narrow(CORBA::Object_var(context->get_CCM_object()));
}

// The name of what `call` raised, or nothing.
std::string outcome(const Call& call) {
  try {
    call();
  } catch (const CORBA::Exception& raised) {
    return raised._name();
  }
  return "";
}

// Each row is a step at which an executor raises, first CCMException, which its interface declares,
// then a system exception; and the operation of a home through which the client reaches that step.
// The client gets what the operation declares: the first in place of CCMException, and the system
// exception as it was. A component that fails to become active or to be removed is gone, and its
// executor is told to go. A component whose executor fails to take its context is made all the
// same, and nothing is raised.
TEST(RefusingExecutor, GivesTheClientWhatTheOperationDeclaresAndLeavesNothingBehind) {
  const Journal made{"context", "activate"};
  const Journal sent_away{"context", "activate", "remove"};
  const struct Row {
    std::string step;
    const Operation& operation;
    std::string in_place_of_ccm_exception;
    Journal journal;
    std::size_t installed;
  } rows[] = {
      {"make", create, "CreateFailure", {}, 2},
      {"make", create_component, "CreateFailure", {}, 2},
      {"make", factory, "INTERNAL", {}, 2},
      {"make", finder, "INTERNAL", {}, 2},
      {"context", create, "", made, 3},
      {"context", factory, "", made, 3},
      {"context", finder, "", made, 3},
      {"activate", create, "CreateFailure", sent_away, 2},
      {"activate", create_component, "CreateFailure", sent_away, 2},
      {"activate", factory, "INTERNAL", sent_away, 2},
      {"activate", finder, "INTERNAL", sent_away, 2},
      {"passivate", remove_component, "RemoveFailure", {"passivate", "remove"}, 2},
  };
  const struct {
    std::function<void()> raise;
    std::string name;
  } exceptions[] = {{[] { throw Components::CCMException(); }, "CCMException"},
                    {[] { throw CORBA::NO_RESOURCES(); }, "NO_RESOURCES"}};

  for (const Row& row : rows) {
    for (const auto& exception : exceptions) {
      SCOPED_TRACE(row.step + " raises " + exception.name + " in " + row.operation.name);
      {
        VESK::Session_Container container(the_orb());
        Homes homes{
            install_home<DepotHome>(container, createDepotHome_Servant, make_depot_home_executor()),
            install_home<Shop::Chain::StoreHome>(container, createStoreHome_Servant,
                                                 make_store_home_executor())};
        const Call call = row.operation.prepare(homes);
        journal.clear();

        at_step = [&](const std::string& step) {
          if (step == row.step) {
            exception.raise();
          }
        };
        const std::string raised = outcome(call);
        at_step = nullptr;

        if (row.in_place_of_ccm_exception.empty()) {
          EXPECT_EQ(raised, "");
        } else {
          EXPECT_EQ(raised, exception.name == "CCMException" ? row.in_place_of_ccm_exception
                                                             : exception.name);
        }
        EXPECT_EQ(journal, row.journal);
        EXPECT_EQ(container.installed(), row.installed);
      }
      // The home's executor keeps a store's executor until the home goes.
      EXPECT_EQ(live_component_executors, 0);
      journal.clear();
    }
  }
}

}  // namespace

// Each row is what a depot's executor makes of its own component as it is activated, before it
// refuses: what it made goes with the component, and no event reaches the executor once it has
// heard ccm_remove.
TEST(RefusingExecutor, TakesWhatItMadeWhileActivatingWithIt) {
  const struct Row {
    std::string made;
    std::function<CORBA::Object_ptr(Depot_ptr self, Shop::Store_ptr store)> make;
  } rows[] = {
      {"a facet", [](Depot_ptr self, Shop::Store_ptr) { return self->provide_dock(); }},
      {"a consumer subscribed to a store",
       [](Depot_ptr self, Shop::Store_ptr store) {
         Shop::SoldConsumer_var consumer = self->get_consumer_sales();
         Components::Cookie_var(store->subscribe_sales(consumer));
         return consumer._retn();
       }},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.made);
    {
      VESK::Session_Container container(the_orb());
      const DepotHome_var depot_home =
          install_home<DepotHome>(container, createDepotHome_Servant, make_depot_home_executor());
      const Shop::Chain::StoreHome_var store_home = install_home<Shop::Chain::StoreHome>(
          container, createStoreHome_Servant, make_store_home_executor());
      const Shop::Store_var store = store_home->open("corner", 1);
      const std::size_t installed = container.installed();
      journal.clear();

      CORBA::Object_var made;
      while_activating = [&](Components::SessionContext_ptr context) {
        const Depot_var self = depot_of(context);
        made = row.make(self, store);
        throw Components::CCMException();
      };
      EXPECT_THROW(depot_home->create(), Components::CreateFailure);
      while_activating = nullptr;

      EXPECT_EQ(container.installed(), installed);
      EXPECT_TRUE(made->_non_existent());
      store->sell("tea");
      EXPECT_EQ(journal, (Journal{"context", "activate", "remove"}));
      EXPECT_EQ(live_component_executors, 1);  // The store's, which its home's executor keeps.
    }
    EXPECT_EQ(live_component_executors, 0);
    journal.clear();
  }
}

// A client that is making the facet of a component on another thread while the component is
// refused gets no facet: the servant that it made goes too.
TEST(RefusingExecutor, LeavesNoFacetToAClientThatAskedForItMeanwhile) {
  {
    VESK::Session_Container container(the_orb());
    const DepotHome_var depot_home =
        install_home<DepotHome>(container, createDepotHome_Servant, make_depot_home_executor());
    const std::size_t installed = container.installed();

    std::latch asking(1);
    std::latch refused(1);
    std::thread client;
    std::string raised;
    at_step = [&](const std::string& step) {
      if (step == "dock") {
        asking.count_down();
        refused.wait();
      }
    };
    while_activating = [&](Components::SessionContext_ptr context) {
      const Depot_var self = depot_of(context);
      client = std::thread([&raised, self] {
        try {
          Trade::Supplier_var(self->provide_dock());
        } catch (const CORBA::Exception& exception) {
          raised = exception._name();
        }
      });
      asking.wait();
      throw Components::CCMException();
    };
    EXPECT_THROW(depot_home->create(), Components::CreateFailure);
    refused.count_down();
    client.join();
    while_activating = nullptr;
    at_step = nullptr;

    EXPECT_EQ(raised, "OBJECT_NOT_EXIST");
    EXPECT_EQ(container.installed(), installed);
  }
  EXPECT_EQ(live_component_executors, 0);
  journal.clear();
}

// A create of a depot whose executor asks its own component for a facet and a consumer as it
// becomes active fails where ccm_activate raises, or where the home's map cannot bind; in each row
// the container may refuse to uninstall the component too. The client hears CreateFailure for the
// first, even where the uninstall fails too, and INTERNAL or what the uninstall raised for the
// second. Nothing of the depot stays, and its executor hears ccm_passivate for each ccm_activate
// that it took, which is none; only a component that the container would not uninstall stays
// installed, unknown to its home, until the container ends.
TEST(RefusedCreate, LeavesNothingOfWhatTheActivationMade) {
  const struct Row {
    std::string refused;
    bool activation_refused;
    bool bind_refused;
    bool uninstall_refused;
    std::string raised;
    Journal journal;
    std::size_t kept;  // Components that stay installed until the container ends.
  } rows[] = {
      {"ccm_activate", true, false, false, "CreateFailure", {"context", "activate", "remove"}, 0},
      {"the bind", false, true, false, "INTERNAL", {"context", "remove"}, 0},
      {"ccm_activate, uninstall", true, false, true, "CreateFailure", {"context", "activate"}, 1},
      {"the bind, uninstall", false, true, true, "NO_RESOURCES", {"context"}, 1},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.refused + " refused");
    {
      VESK::Session_Container container(the_orb());
      const DepotHome_var depot_home =
          install_home<DepotHome>(container, createDepotHome_Servant, make_depot_home_executor());
      const std::size_t installed = container.installed();
      journal.clear();

      while_activating = [&row](Components::SessionContext_ptr context) {
        const Depot_var self = depot_of(context);
        Trade::Supplier_var(self->provide_dock());
        Shop::SoldConsumer_var(self->get_consumer_sales());
        if (row.activation_refused) {
          throw Components::CCMException();
        }
      };
      if (row.uninstall_refused) {
        container.before_uninstalling = [](CORBA::Object_ptr object) {
          if (object->_is_a(Depot::_PD_repoId)) {
            throw CORBA::NO_RESOURCES();
          }
        };
      }
      GUB_Hash_Map_refusing_binds() = row.bind_refused;
      EXPECT_EQ(outcome([&depot_home] { Depot_var(depot_home->create()); }), row.raised);
      GUB_Hash_Map_refusing_binds() = false;
      container.before_uninstalling = nullptr;
      while_activating = nullptr;

      EXPECT_EQ(container.installed(), installed + row.kept);
      EXPECT_EQ(live_docks, 0);
      EXPECT_EQ(live_component_executors, row.kept);
      EXPECT_EQ(take_journal(), row.journal);
    }
    EXPECT_EQ(live_component_executors, 0);
    EXPECT_EQ(take_journal(), row.kept == 0 ? Journal{} : Journal{"remove"});
  }
}
