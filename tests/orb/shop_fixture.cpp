#include "shop_fixture.hpp"

namespace {

CORBA::ORB_ptr orb = nullptr;

template <typename Value, typename Factory>
void register_value() {
  const CORBA::ValueFactoryBase_var factory = new Factory;
  orb->register_value_factory(Value::_PD_repoId, factory);
}

}  // namespace

template <typename Home>
typename Home::_ptr_type ShopFixture::install_home(Creator& create,
                                                   Components::HomeExecutorBase_var executor) {
  const PortableServer::ServantBase_var servant = create(executor, &container);
  const CORBA::Object_var home = container.install_servant(servant.in());
  return Home::_narrow(home);
}

ShopFixture::ShopFixture()
    : container(orb),
      store_home(install_home<Shop::Chain::StoreHome>(createStoreHome_Servant,
                                                      make_store_home_executor())),
      depot_home(install_home<DepotHome>(createDepotHome_Servant, make_depot_home_executor())) {
  store = remove_later(store_home->open("corner", 2));
  depot = remove_later(depot_home->create());
  journal.clear();
}

ShopFixture::~ShopFixture() {
  for (const Components::CCMObject_var& component : components_) {
    const Components::CCMHome_var home = component->get_ccm_home();
    home->remove_component(component);
  }
  last_event = nullptr;
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);

  const char* options[][2] = {
      {"configFile", "/dev/null"}, {"endPoint", "giop:tcp:127.0.0.1:"}, {nullptr, nullptr}};
  orb = CORBA::ORB_init(argc, argv, "omniORB4", options);
  register_value<Components::Cookie, Components::Cookie_init>();
  register_value<Shop::Sold, SoldEvent::Factory>();
  register_value<Shop::Missing, MissingEvent::Factory>();

  const int status = RUN_ALL_TESTS();

  orb->destroy();
  CORBA::release(orb);
  return status;
}
