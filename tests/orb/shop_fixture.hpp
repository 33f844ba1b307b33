#pragma once

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "executors/executors.hpp"
#include "shopS.h"
#include "vesk/Container_Base.h"

// A container finds these by name, so they are declared here and not taken from the servant header.
using Creator = PortableServer::Servant(Components::HomeExecutorBase_ptr, VESK::Session_Container*);
extern "C" Creator createStoreHome_Servant, createDepotHome_Servant;

// A container with both homes, a store named "corner" with a staff of 2, a depot, and an empty
// journal.
class ShopFixture : public testing::Test {
 protected:
  ShopFixture();
  ~ShopFixture() override;

  // Removes the component when the test is over, since a dying home does not release its own.
  template <typename Component>
  Component* remove_later(Component* component) {
    components_.emplace_back(Components::CCMObject::_duplicate(component));
    return component;
  }

  // What was written since the last call.
  static Journal take_journal() { return std::exchange(journal, {}); }

  VESK::Session_Container container;
  Shop::Chain::StoreHome_var store_home;
  DepotHome_var depot_home;
  Shop::Store_var store;
  Depot_var depot;

 private:
  template <typename Home>
  typename Home::_ptr_type install_home(Creator& create, Components::HomeExecutorBase_var executor);

  std::vector<Components::CCMObject_var> components_;
};
