#pragma once

#include <string>
#include <vector>

#include "storeC.h"

// Clients that call one container at once, each on a thread of its own. They hold nothing but
// object references, so they run in the container's process and in another one alike.
namespace ManyClients {

inline constexpr int THREADS = 8;

// How many new depots the clients of FIRST_USE ask for their facets and consumers; each one stays.
inline constexpr int DEPOTS = 100;
inline constexpr int PORTS_OF_A_DEPOT = 4;

// What the clients call.
struct Targets {
  DepotHome_var depot_home;
  Shop::Chain::StoreHome_var store_home;
  Shop::Store_var store;
  Depot_var depot;
};

// Each kind of use, which THREADS clients make at once with at least 500 calls each. Those of
// REMOVALS, two and then THREADS, and those of FINDERS make one call each in each of their rounds.
enum class Use {
  HOMES,        // create, find and remove components, each client its own
  PUBLISHING,   // subscribe the depot's consumer to the store, publish, and unsubscribe it
  CONNECTIONS,  // connect, use and disconnect the store's receptacle and its emitter
  FIRST_USE,    // ask for the facets and consumers of a new depot, all clients at once
  REMOVALS,     // remove one new depot, all clients at once
  FINDERS,      // find one new store, all clients but one at once, while that one removes it
};

inline const char* const USES[] = {"homes",     "publishing", "connections",
                                   "first-use", "removals",   "finders"};

// What some call raised or returned that its interface does not allow: nothing if all went well.
// The items that PUBLISHING publishes begin with `tag`, and so do the names of the stores that
// HOMES opens.
std::vector<std::string> call_at_once(Use use, const Targets& targets, const std::string& tag);

// The item that a client of PUBLISHING sells in a round.
std::string item(const std::string& tag, int client, int round);
inline constexpr int PUBLISHING_ROUNDS = 170;

// How many stores the clients of HOMES open, which their home's executor keeps.
inline constexpr int HOMES_ROUNDS = 100;

// How many depots REMOVALS removes with two clients, and then with THREADS.
inline constexpr int REMOVAL_ROUNDS = 300;

// How many stores the clients of FINDERS open, find and remove, and the staff of each.
inline constexpr int FINDER_ROUNDS = 300;
inline constexpr int FOUND_STAFF = 3;

// As the process of the clients: calls the targets that `arguments` give, the use, the tag and the
// four references, and reports on standard error. Returns the exit status.
int serve_as_clients(CORBA::ORB_ptr orb, int count, char** arguments);

}  // namespace ManyClients
