/*
 * Follows events from the store to the consumers of the depot. A call such as sell or
 * report_missing makes the store push an event; the depot's executor notes the port and the item
 * in the journal and then runs while_consuming, through which a test can interfere. The store's
 * sales port is a publisher with many subscribers and its shortages port an emitter with one
 * consumer, and they differ in what becomes of an exception that a consumer raises.
 */
#include <functional>
#include <string>
#include <utility>

#include "shop_fixture.hpp"

namespace {

using Components::Cookie_var;
using Components::EventConsumerBase_var;

class Events : public ShopFixture {
 protected:
  // Initialised as the fixture is constructed, so ShopFixture must have made the depot by the end
  // of its own constructor; SetUp would be too late.
  const Shop::SoldConsumer_var sales = depot->get_consumer_sales();
  const Shop::SoldConsumer_var statistics = depot->get_consumer_statistics();
  const Shop::MissingConsumer_var shortages = depot->get_consumer_shortages();
};

TEST_F(Events, PublisherReachesEverySubscriberUntilItsCookieComesBack) {
  store->sell("bread");
  const Cookie_var first = store->subscribe_sales(sales);
  const Cookie_var second = store->subscribe_sales(statistics);
  store->sell("tea");
  // Bread was sold before anyone subscribed and is not delivered later. The outer parentheses keep
  // the macro from splitting its arguments at the comma in the braces.
  EXPECT_EQ(take_journal(), (Journal{"sales tea", "statistics tea"}));

  EXPECT_TRUE(Shop::SoldConsumer_var(store->unsubscribe_sales(first))->_is_equivalent(sales));
  store->sell("milk");
  EXPECT_EQ(take_journal(), Journal{"statistics milk"});

  // The cookie was used up when it first came back.
  EXPECT_THROW(store->unsubscribe_sales(first), Components::InvalidConnection);
  EXPECT_THROW(store->unsubscribe_sales(nullptr), Components::InvalidConnection);
  EXPECT_THROW(store->subscribe_sales(Shop::SoldConsumer::_nil()), CORBA::BAD_PARAM);
}

// Each row is what the consumer at sales does on its first event. An event goes to those that were
// subscribed when its push began, to each once, and no consumer keeps it from the others.
TEST_F(Events, PublisherReachesItsSubscribersWhateverOneOfThemDoes) {
  using Act = std::function<void(Shop::Store_ptr publisher, Components::Cookie * own,
                                 Components::Cookie * next)>;
  struct Row {
    const char* does;
    Act act;
    // What the second sale, of milk, leaves in the journal. The first leaves the same two lines in
    // each row, since a change made during a push counts from the next push on.
    Journal afterwards;
  };
  const Row rows[] = {
      {"unsubscribes itself",
       [](auto publisher, auto own, auto) {
         Shop::SoldConsumer_var(publisher->unsubscribe_sales(own));
       },
       {"statistics milk"}},
      {"unsubscribes the next",
       [](auto publisher, auto, auto next) {
         Shop::SoldConsumer_var(publisher->unsubscribe_sales(next));
       },
       {"sales milk"}},
      {"subscribes one more",
       [this](auto publisher, auto, auto) { Cookie_var(publisher->subscribe_sales(statistics)); },
       {"sales milk", "statistics milk", "statistics milk"}},
      {"raises",
       [](auto, auto, auto) { throw CORBA::NO_RESOURCES(); },
       {"sales milk", "statistics milk"}},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.does);
    // A store for each row, so that no subscription carries over from the row before.
    const Shop::Store_var publisher = store_home->open(row.does, 1);
    const Cookie_var own = publisher->subscribe_sales(sales);
    const Cookie_var next = publisher->subscribe_sales(statistics);
    bool acted = false;
    while_consuming = [&](const std::string& port) {
      // The port is tested first, so that an event at statistics does not use up the flag. Without
      // the flag the sale of milk would act again, and a consumer that unsubscribed would return a
      // spent cookie.
      if (port == "sales" && !std::exchange(acted, true)) {
        row.act(publisher, own.in(), next.in());
      }
    };
    // Drops what was noted while the store was opened, so that the journal holds the sales alone.
    take_journal();

    EXPECT_NO_THROW(publisher->sell("tea"));
    EXPECT_EQ(take_journal(), (Journal{"sales tea", "statistics tea"}));
    publisher->sell("milk");
    EXPECT_EQ(take_journal(), row.afterwards);
  }
}

TEST_F(Events, PublisherAndConsumerAreReachedByName) {
  const EventConsumerBase_var consumer = depot->get_consumer("statistics");
  EXPECT_THROW(depot->get_consumer("dock"), Components::InvalidName);

  // The store's shortages port is an emitter, which takes no subscriptions. In the next line the
  // port is right, but the consumer is for another event type.
  EXPECT_THROW(store->subscribe("shortages", shortages), Components::InvalidName);
  EXPECT_THROW(store->subscribe("sales", shortages), Components::InvalidConnection);
  const Cookie_var cookie = store->subscribe("sales", consumer);
  store->sell("tea");
  EXPECT_EQ(take_journal(), Journal{"statistics tea"});

  EXPECT_THROW(store->unsubscribe("shortages", cookie), Components::InvalidName);
  const EventConsumerBase_var returned = store->unsubscribe("sales", cookie);
  EXPECT_TRUE(returned->_is_equivalent(statistics));
}

TEST_F(Events, EmitterReachesItsOneConsumer) {
  EXPECT_THROW(store->connect_shortages(Shop::MissingConsumer::_nil()), CORBA::BAD_PARAM);

  store->connect_shortages(shortages);
  EXPECT_THROW(store->connect_shortages(shortages), Components::AlreadyConnected);
  store->report_missing("tea");
  EXPECT_EQ(take_journal(), Journal{"shortages tea"});

  EXPECT_TRUE(Shop::MissingConsumer_var(store->disconnect_shortages())->_is_equivalent(shortages));
  EXPECT_THROW(store->disconnect_shortages(), Components::NoConnection);
}

TEST_F(Events, EmitterPassesOnWhatItsOneConsumerRaises) {
  store->connect_shortages(shortages);
  while_consuming = [](const std::string&) { throw CORBA::NO_RESOURCES(); };
  EXPECT_THROW(store->report_missing("tea"), CORBA::NO_RESOURCES);
  // The depot notes an event before it runs while_consuming, so the line is there although the
  // consumer raised.
  EXPECT_EQ(take_journal(), Journal{"shortages tea"});
}

TEST_F(Events, EmitterWithoutAConsumerDropsTheEvent) {
  EXPECT_NO_THROW(store->report_missing("tea"));
  EXPECT_EQ(take_journal(), Journal{});
}

TEST_F(Events, GenericPushTakesOnlyThePortsTypeAndLeavesTheReferenceCountAlone) {
  const Shop::Sold_var event = new SoldEvent("tea");
  // The event is a Sold, and this port consumes Missing.
  EXPECT_THROW(shortages->push_event(event), Components::BadEventType);

  sales->push_event(event);
  EXPECT_EQ(take_journal(), Journal{"sales tea"});
  // The ORB gave the consumer a copy and has released it. The executor's reference is left.
  EXPECT_EQ(last_event->_refcount_value(), 1U);
}

}  // namespace
