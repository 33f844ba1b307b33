#include "many_clients.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <barrier>
#include <functional>
#include <iostream>
#include <iterator>
#include <latch>
#include <string_view>
#include <thread>

namespace ManyClients {
namespace {

using Failures = std::vector<std::string>;

// Runs `client` on `clients` threads, which begin at once, each given its number and its own list
// of failures. What a call raised and the client did not expect is a failure too.
Failures at_once(const std::function<void(int client, Failures& failures)>& client,
                 int clients = THREADS) {
  std::vector<Failures> found(clients);
  {
    std::latch all_clients(clients);
    std::vector<std::jthread> threads;
    for (int number = 0; number < clients; ++number) {
      threads.emplace_back([&client, &all_clients, &failures = found[number], number] {
        all_clients.arrive_and_wait();
        try {
          client(number, failures);
        } catch (const CORBA::Exception& raised) {
          failures.push_back(std::string("raised ") + raised._name());
        }
      });
    }
  }
  Failures all;
  for (Failures& failures : found) {
    all.insert(all.end(), std::make_move_iterator(failures.begin()),
               std::make_move_iterator(failures.end()));
  }
  return all;
}

void expect(bool holds, Failures& failures, const std::string& what) {
  if (!holds) {
    failures.push_back(what);
  }
}

// Each client creates and removes depots, and opens, finds and removes stores of its own.
Failures homes(const Targets& targets, const std::string& tag) {
  return at_once([&](int client, Failures& failures) {
    for (int round = 0; round < HOMES_ROUNDS; ++round) {
      targets.depot_home->remove_component(Depot_var(targets.depot_home->create()));

      const std::string name = item(tag, client, round);
      const Shop::Store_var opened = targets.store_home->open(name.c_str(), 1);
      const Shop::Store_var found = targets.store_home->find(name.c_str());
      expect(found->_is_equivalent(opened), failures, "the finder gave another store than " + name);
      targets.store_home->remove_component(found);
    }
  });
}

Failures publishing(const Targets& targets, const std::string& tag) {
  return at_once([&](int client, Failures& failures) {
    const Shop::SoldConsumer_var consumer = targets.depot->get_consumer_sales();
    for (int round = 0; round < PUBLISHING_ROUNDS; ++round) {
      const Components::Cookie_var cookie = targets.store->subscribe_sales(consumer);
      targets.store->sell(item(tag, client, round).c_str());
      const Shop::SoldConsumer_var back = targets.store->unsubscribe_sales(cookie);
      expect(back->_is_equivalent(consumer), failures, "the cookie gave back another consumer");
    }
  });
}

// A simplex port holds one connection, so a client may find it taken or empty; but every
// connection that a client made, one client takes back.
template <typename Connection>
class Tally {
 public:
  Tally(std::function<void(typename Connection::_ptr_type)> connect,
        std::function<typename Connection::_ptr_type()> disconnect)
      : connect_(std::move(connect)), disconnect_(std::move(disconnect)) {}

  void connect(typename Connection::_ptr_type connection) {
    try {
      connect_(connection);
      ++made_;
    } catch (const Components::AlreadyConnected&) {
    }
  }

  void disconnect(typename Connection::_ptr_type expected, Failures& failures) {
    try {
      const typename Connection::_var_type back = disconnect_();
      expect(back->_is_equivalent(expected), failures, "a disconnection gave back another object");
      ++taken_;
    } catch (const Components::NoConnection&) {
    }
  }

  bool balances() const { return made_ == taken_; }

 private:
  std::function<void(typename Connection::_ptr_type)> connect_;
  std::function<typename Connection::_ptr_type()> disconnect_;
  std::atomic<int> made_ = 0;
  std::atomic<int> taken_ = 0;
};

Failures connections(const Targets& targets) {
  const Shop::Store_ptr store = targets.store.in();
  const Trade::Supplier_var dock = targets.depot->provide_dock();
  const Shop::MissingConsumer_var shortages = targets.depot->get_consumer_shortages();
  Tally<Trade::Supplier> wholesaler([store](auto c) { store->connect_wholesaler(c); },
                                    [store] { return store->disconnect_wholesaler(); });
  Tally<Shop::MissingConsumer> emitter([store](auto c) { store->connect_shortages(c); },
                                       [store] { return store->disconnect_shortages(); });

  Failures failures = at_once([&](int, Failures& failures) {
    for (int round = 0; round < 85; ++round) {
      wholesaler.connect(dock);
      try {
        expect(store->order("tea") == 12, failures, "the wholesaler delivered what it did not");
      } catch (const Trade::Refused&) {
      }
      wholesaler.disconnect(dock, failures);

      emitter.connect(shortages);
      store->report_missing("salt");
      emitter.disconnect(shortages, failures);
    }
  });
  wholesaler.disconnect(dock, failures);
  emitter.disconnect(shortages, failures);
  expect(wholesaler.balances(), failures, "the receptacle lost or made up a connection");
  expect(emitter.balances(), failures, "the emitter lost or made up a consumer");
  return failures;
}

// Every client asks for each port of each new depot at once, by name too, and all of them get
// the same reference for it.
Failures first_use(const Targets& targets) {
  std::vector<Depot_var> depots;
  for (int made = 0; made < DEPOTS; ++made) {
    depots.emplace_back(targets.depot_home->create());
  }
  using Ports = std::array<CORBA::Object_var, PORTS_OF_A_DEPOT + 1>;
  std::vector<std::array<Ports, THREADS>> seen(DEPOTS);
  std::barrier all_clients(THREADS);

  // A client that meets a failure goes on, so that the others do not wait for it.
  Failures failures = at_once([&](int client, Failures& failures) {
    for (int depot = 0; depot < DEPOTS; ++depot) {
      all_clients.arrive_and_wait();
      const Depot_ptr asked = depots[depot].in();
      try {
        seen[depot][client] = {asked->provide_dock(), asked->get_consumer_sales(),
                               asked->get_consumer_statistics(), asked->get_consumer_shortages(),
                               asked->provide_facet("dock")};
      } catch (const CORBA::Exception& raised) {
        failures.push_back(std::string("raised ") + raised._name());
      }
    }
  });
  for (const auto& clients : seen) {
    for (const Ports& ports : clients) {
      for (std::size_t port = 0; port < ports.size(); ++port) {
        const std::size_t same = port == PORTS_OF_A_DEPOT ? 0 : port;
        expect(!CORBA::is_nil(ports[port]) && ports[port]->_is_equivalent(clients[0][same]),
               failures, "two clients got different references for one port");
      }
    }
  }
  return failures;
}

// Whether `home` still holds `component`: if it does, it removes it now.
bool holds(Components::CCMHome_ptr home, Components::CCMObject_ptr component) {
  try {
    home->remove_component(component);
    return true;
  } catch (const CORBA::BAD_PARAM&) {
    return false;
  }
}

// In each round, two clients and then eight remove one new depot at once. One of them removes it,
// and the others find it gone. Then the home holds nothing of it.
Failures removals(const Targets& targets) {
  Failures failures;
  for (const int clients : {2, THREADS}) {
    for (int round = 0; round < REMOVAL_ROUNDS; ++round) {
      const Depot_var depot = targets.depot_home->create();
      std::atomic<int> removed = 0;
      Failures found = at_once(
          [&](int, Failures&) {
            try {
              targets.depot_home->remove_component(depot);
              ++removed;
            } catch (const CORBA::BAD_PARAM&) {
            } catch (const CORBA::OBJECT_NOT_EXIST&) {
            }
          },
          clients);
      expect(removed == 1, found,
             std::to_string(removed) + " of " + std::to_string(clients) +
                 " clients removed one depot");
      expect(!holds(targets.depot_home, depot), found, "a removed depot was removed again");
      failures.insert(failures.end(), found.begin(), found.end());
    }
  }
  return failures;
}

// Whether `store` is gone, as a removed component is: every call of it raises OBJECT_NOT_EXIST.
bool is_gone(Shop::Store_ptr store) {
  try {
    store->staff();
    return false;
  } catch (const CORBA::OBJECT_NOT_EXIST&) {
    return true;
  }
}

// What the finders of a round found of `store`, which has gone by then: each found it, or another
// component of its executor, which must serve and which is removed here; or it raised
// OBJECT_NOT_EXIST, and found nothing. Then the home holds none of them.
void check_found(const Targets& targets, Shop::Store_ptr store,
                 const std::vector<Shop::Store_var>& found, Failures& failures) {
  std::vector<Shop::Store_ptr> others;
  for (const Shop::Store_var& answer : found) {
    if (CORBA::is_nil(answer)) {
      continue;
    }
    if (answer->_is_equivalent(store)) {
      expect(is_gone(answer), failures, "a finder gave a removed store that still serves");
    } else if (std::ranges::none_of(others,
                                    [&](auto other) { return other->_is_equivalent(answer); })) {
      others.push_back(answer.in());
    }
  }
  for (const Shop::Store_ptr other : others) {
    expect(other->staff() == FOUND_STAFF, failures, "a finder gave a store of another executor");
    targets.store_home->remove_component(other);
  }
  others.push_back(store);
  for (const Shop::Store_ptr gone : others) {
    expect(!holds(targets.store_home, gone), failures, "the home holds a store that is gone");
  }
}

// In each round, one client removes a new store while all the others find it.
Failures finders(const Targets& targets, const std::string& tag) {
  Failures failures;
  for (int round = 0; round < FINDER_ROUNDS; ++round) {
    const std::string name = item(tag, 0, round);
    const Shop::Store_var store = targets.store_home->open(name.c_str(), FOUND_STAFF);
    std::vector<Shop::Store_var> found(THREADS);
    Failures found_amiss = at_once([&](int client, Failures& failures) {
      if (client == 0) {
        targets.store_home->remove_component(store);
        return;
      }
      try {
        found[client] = targets.store_home->find(name.c_str());
        expect(!CORBA::is_nil(found[client]), failures, "a finder found no store " + name);
      } catch (const CORBA::OBJECT_NOT_EXIST&) {
      }
    });
    try {
      check_found(targets, store, found, found_amiss);
    } catch (const CORBA::Exception& raised) {
      found_amiss.push_back(std::string("raised ") + raised._name() + " after the finders of " +
                            name);
    }
    failures.insert(failures.end(), found_amiss.begin(), found_amiss.end());
  }
  return failures;
}

}  // namespace

std::string item(const std::string& tag, int client, int round) {
  return tag + "-" + std::to_string(client) + "-" + std::to_string(round);
}

std::vector<std::string> call_at_once(Use use, const Targets& targets, const std::string& tag) {
  switch (use) {
    case Use::HOMES:
      return homes(targets, tag);
    case Use::PUBLISHING:
      return publishing(targets, tag);
    case Use::CONNECTIONS:
      return connections(targets);
    case Use::FIRST_USE:
      return first_use(targets);
    case Use::REMOVALS:
      return removals(targets);
    case Use::FINDERS:
      return finders(targets, tag);
  }
  return {"no such use"};
}

int serve_as_clients(CORBA::ORB_ptr orb, int count, char** arguments) {
  if (count != 6) {
    std::cerr << "usage: --clients USE TAG DEPOT_HOME STORE_HOME STORE DEPOT\n";
    return 2;
  }
  const auto reference = [orb](const char* text) { return orb->string_to_object(text); };
  const Targets targets{DepotHome::_narrow(CORBA::Object_var(reference(arguments[2]))),
                        Shop::Chain::StoreHome::_narrow(CORBA::Object_var(reference(arguments[3]))),
                        Shop::Store::_narrow(CORBA::Object_var(reference(arguments[4]))),
                        Depot::_narrow(CORBA::Object_var(reference(arguments[5])))};
  for (int use = 0; use < static_cast<int>(std::size(USES)); ++use) {
    if (std::string_view(arguments[0]) == USES[use]) {
      const std::vector<std::string> failures =
          call_at_once(static_cast<Use>(use), targets, arguments[1]);
      for (const std::string& failure : failures) {
        std::cerr << USES[use] << " over TCP: " << failure << '\n';
      }
      return failures.empty() ? 0 : 1;
    }
  }
  std::cerr << "no such use: " << arguments[0] << '\n';
  return 2;
}

}  // namespace ManyClients
