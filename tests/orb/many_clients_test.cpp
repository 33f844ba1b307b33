#include "many_clients.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include "shop_fixture.hpp"

extern char** environ;

namespace {

using ManyClients::Use;
using Failures = std::vector<std::string>;

// The clients of one use run in this process, and then in a second one that reaches the container
// over TCP on the loopback interface.
enum class Where { HERE, OVER_TCP };

// Premises of their own, which the clients of one use call.
class Stage : public ShopPremises {
 public:
  // Runs the clients of `use`, and gives what they found amiss.
  Failures call_at_once(Use use, Where where, const std::string& tag) {
    return where == Where::HERE ? ManyClients::call_at_once(use, targets(), tag)
                                : from_another_process(use, tag);
  }

 private:
  // The clients' process reports each failure on standard error, and exits with 0 if there is none.
  Failures from_another_process(Use use, const std::string& tag) {
    std::vector<std::string> words{"/proc/self/exe", "--clients",
                                   ManyClients::USES[static_cast<int>(use)], tag};
    for (CORBA::Object_ptr target :
         {CORBA::Object_ptr(depot_home.in()), CORBA::Object_ptr(store_home.in()),
          CORBA::Object_ptr(store.in()), CORBA::Object_ptr(depot.in())}) {
      words.emplace_back(CORBA::String_var(the_orb()->object_to_string(target)).in());
    }
    std::vector<char*> arguments;
    for (std::string& word : words) {
      arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    pid_t clients = 0;
    if (posix_spawn(&clients, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
      return {"the clients' process could not start"};
    }
    // The clients get two minutes: a container that keeps them waiting longer has hung.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int status = 0;
    while (waitpid(clients, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(clients, SIGKILL);
        waitpid(clients, &status, 0);
        return {"the clients were kept waiting"};
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      return {"the clients' process failed: see its report above"};
    }
    return {};
  }

  ManyClients::Targets targets() const { return {depot_home, store_home, store, depot}; }
};

std::string tag_of(Where where) { return where == Where::HERE ? "here" : "there"; }

// Runs the clients of `use` in this process and then over TCP, each time on a stage of its own, and
// expects that every call went well. `check` then looks at what they left on the stage, given how
// many servants were installed before they began. No executor outlives its stage.
void everywhere(
    Use use, const std::function<void(Stage& stage, std::size_t installed, Where where)>& check) {
  for (const Where where : {Where::HERE, Where::OVER_TCP}) {
    SCOPED_TRACE(tag_of(where));
    {
      Stage stage;
      const std::size_t installed = stage.container.installed();
      EXPECT_EQ(stage.call_at_once(use, where, tag_of(where)), Failures{});
      check(stage, installed, where);
    }
    EXPECT_EQ(live_component_executors, 0);
  }
}

// The home holds what it held before: the components that the clients removed are gone, and those
// that they did not are still found. Its executor keeps the executor of every store.
TEST(ManyClients, CreateFindAndRemoveComponentsOfOneHome) {
  everywhere(Use::HOMES, [](Stage& stage, std::size_t installed, Where) {
    EXPECT_EQ(stage.container.installed(), installed);
    // Those of the store and the depot of the stage, and of every store that the clients opened.
    EXPECT_EQ(live_component_executors, 2 + ManyClients::THREADS * ManyClients::HOMES_ROUNDS);
    // The finder finds the store that was there before, and makes no other.
    EXPECT_TRUE(Shop::Store_var(stage.store_home->find("corner"))->_is_equivalent(stage.store));
    EXPECT_EQ(stage.container.installed(), installed);
  });
}

// Where clients remove one component at once, one of them removes it: the container lets it go
// once, and its executor hears once that it goes.
TEST(ManyClients, RemoveOneComponentAtOnce) {
  everywhere(Use::REMOVALS, [](Stage& stage, std::size_t installed, Where) {
    Journal each_depot;
    for (int round = 0; round < 2 * ManyClients::REMOVAL_ROUNDS; ++round) {
      each_depot.insert(each_depot.end(), {"context", "activate", "passivate", "remove"});
    }
    EXPECT_EQ(take_journal(), each_depot);
    EXPECT_EQ(stage.container.installed(), installed);
  });
}

// Where a client removes a component while others find it, the finders ask the container about no
// servant that the removal let go. Each component that the finders made of the removed one's
// executor is removed too, and its executor heard each step of its life once.
TEST(ManyClients, FindAComponentThatAnotherClientRemoves) {
  everywhere(Use::FINDERS, [](Stage& stage, std::size_t installed, Where) {
    const Journal steps = take_journal();
    const auto heard = [&steps](const char* step) { return std::ranges::count(steps, step); };
    EXPECT_GE(heard("context"), ManyClients::FINDER_ROUNDS);
    for (const char* step : {"activate", "passivate", "remove"}) {
      EXPECT_EQ(heard(step), heard("context"))
          << "executors heard " << step << " once for each context";
    }
    EXPECT_EQ(stage.container.installed(), installed);
  });
}

// Every event reaches the consumer at least once, through the subscription of the client that
// published it, and no subscription is left.
TEST(ManyClients, SubscribePublishAndUnsubscribeOnOnePort) {
  everywhere(Use::PUBLISHING, [](Stage& stage, std::size_t installed, Where where) {
    const Journal consumed = take_journal();
    const std::set<std::string> heard(consumed.begin(), consumed.end());
    for (int client = 0; client < ManyClients::THREADS; ++client) {
      for (int round = 0; round < ManyClients::PUBLISHING_ROUNDS; ++round) {
        const std::string event = "sales " + ManyClients::item(tag_of(where), client, round);
        EXPECT_TRUE(heard.contains(event)) << event;
      }
    }
    stage.store->sell("bread");
    EXPECT_EQ(take_journal(), Journal{});
    EXPECT_EQ(stage.container.installed(), installed + 1);  // The consumer.
  });
}

// Each connection that a client made, one client took back, so none is left.
TEST(ManyClients, ConnectUseAndDisconnectSimplexPorts) {
  everywhere(Use::CONNECTIONS, [](Stage& stage, std::size_t installed, Where) {
    EXPECT_THROW(stage.store->order("tea"), Trade::Refused);
    take_journal();
    stage.store->report_missing("salt");
    EXPECT_EQ(take_journal(), Journal{});
    EXPECT_EQ(stage.container.installed(), installed + 2);  // The dock and a consumer.
  });
}

// However many clients ask at once, each port of a component has one servant.
TEST(ManyClients, AskForTheFacetsAndConsumersOfNewComponents) {
  everywhere(Use::FIRST_USE, [](Stage& stage, std::size_t installed, Where) {
    EXPECT_EQ(stage.container.installed(),
              installed + ManyClients::DEPOTS * (1 + ManyClients::PORTS_OF_A_DEPOT));
  });
}

}  // namespace
