/*
 * Starts the ORB and registers the value factories, then either runs the tests or serves as the
 * client process. The ORB pointer is set before either, because the fixtures build their
 * containers on it.
 */
#include "shop_fixture.hpp"

#include <string_view>

#include "many_clients.hpp"

namespace {

CORBA::ORB_ptr orb = nullptr;

template <typename Value, typename Factory>
void register_value() {
  const CORBA::ValueFactoryBase_var factory = new Factory;
  orb->register_value_factory(Value::_PD_repoId, factory);
}

}  // namespace

CORBA::ORB_ptr the_orb() { return orb; }

ShopPremises::ShopPremises()
    : container(orb),
      store_home(install_home<Shop::Chain::StoreHome>(container, createStoreHome_Servant,
                                                      make_store_home_executor())),
      depot_home(
          install_home<DepotHome>(container, createDepotHome_Servant, make_depot_home_executor())),
      store(store_home->open("corner", 2)),
      depot(depot_home->create()) {
  take_journal();
}

// Runs before the premises are torn down, so no hook that a test left set acts while the container
// goes.
ShopFixture::~ShopFixture() {
  while_consuming = nullptr;
  instead_of_a_depot = nullptr;
  instead_of_a_store = nullptr;
  at_step = nullptr;
  while_activating = nullptr;
  last_event = nullptr;
}

// With --clients first, it is the other process of a test of many clients.
int main(int argc, char** argv) {
  const bool as_clients = argc > 1 && std::string_view(argv[1]) == "--clients";
  if (!as_clients) {
    testing::InitGoogleTest(&argc, argv);
  }

  // The empty port lets the system choose a free one, so two processes can run at once.
  const char* options[][2] = {
      {"configFile", "/dev/null"}, {"endPoint", "giop:tcp:127.0.0.1:"}, {nullptr, nullptr}};
  orb = CORBA::ORB_init(argc, argv, "omniORB4", options);
  register_value<Components::Cookie, Components::Cookie_init>();
  register_value<Shop::Sold, SoldEvent::Factory>();
  register_value<Shop::Missing, MissingEvent::Factory>();

  // Skips the program name and the flag: for `test --clients a b`, argc is 4 and the last 2
  // arguments are passed on.
  const int status =
      as_clients ? ManyClients::serve_as_clients(orb, argc - 2, argv + 2) : RUN_ALL_TESTS();

  orb->destroy();
  CORBA::release(orb);
  return status;
}
