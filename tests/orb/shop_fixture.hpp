#pragma once

#include <mutex>
#include <utility>

#include <gtest/gtest.h>

#include "executors/executors.hpp"
#include "shopS.h"
#include "vesk/Container_Base.h"

// A container finds these by name, so they are declared here and not taken from the servant header.
using Creator = PortableServer::Servant(Components::HomeExecutorBase_ptr, VESK::Session_Container*);
extern "C" Creator createStoreHome_Servant, createDepotHome_Servant;

// The ORB of the whole test program.
CORBA::ORB_ptr the_orb();

// Installs in `container` the servant that `create` makes from `executor`.
template <typename Home>
typename Home::_ptr_type install_home(VESK::Session_Container& container, Creator& create,
                                      Components::HomeExecutorBase_var executor) {
  const PortableServer::ServantBase_var servant = create(executor, &container);
  const CORBA::Object_var home = container.install_servant(servant.in());
  return Home::_narrow(home);
}

// What was written in the journal since the last call.
inline Journal take_journal() {
  const std::lock_guard guard(journal_lock);
  return std::exchange(journal, {});
}

// A container with both homes, a store named "corner" with a staff of 2, a depot, and an empty
// journal. The components are left to die with their homes.
class ShopPremises {
 public:
  ShopPremises();

  VESK::Session_Container container;
  Shop::Chain::StoreHome_var store_home;
  DepotHome_var depot_home;
  Shop::Store_var store;
  Depot_var depot;
};

// The premises of each test of a suite, which stops the executors' misbehaviour as it ends.
class ShopFixture : public testing::Test, protected ShopPremises {
 protected:
  ~ShopFixture() override;
};
