/*
 * Checks which traversers run for a node and in what order. The fixture compiles one source, the
 * callbacks and hooks append to its log, and dispatch sends one node through a set of traversers
 * and returns what was logged.
 */
#include <string>

#include "compiled.hpp"

namespace DRAVIK {
namespace {

class TraversalTest : public testing::Test {
 protected:
  template <typename T>
  Traversal::Callback<T> recorder(const std::string& label) {
    return Traversal::Callback<T>([this, label](T&) { log_ += label + ' '; });
  }

  std::string dispatch(Traversal::Defines& defines, const char* name) {
    // Dispatch starts from an edge, not from the node: the first edge that names the node is
    // handed to defines.
    defines.dispatch(*graph_.get<SemanticGraph::Nameable>(name).named().front());
    // Emptying the log here lets each dispatch be compared by itself.
    return std::exchange(log_, {});
  }

  const Compiled graph_{
      "eventtype E { }; valuetype V { }; enum N { n };"
      "interface A { attribute long rw; }; interface B { };"
      "component Base { }; component C : Base supports A, B { provides A p; consumes E e; };"
      "home H manages C { };"};
  std::string log_;
};

TEST_F(TraversalTest, OnlyTheNearestClassesRunInTheOrderOfRegistration) {
  auto event = recorder<SemanticGraph::EventType>("event");
  auto value = recorder<SemanticGraph::ValueType>("value");
  auto again = recorder<SemanticGraph::ValueType>("again");
  auto scope = recorder<SemanticGraph::Scope>("scope");
  auto read = recorder<SemanticGraph::ReadAttribute>("read");
  auto instance = recorder<SemanticGraph::Instance>("instance");
  // The general classes are registered first on purpose, to show that order alone does not decide.
  // For E only event runs and value does not; for V both value and again run, in this order; N
  // matches no callback and logs nothing.
  Traversal::Defines defines(instance, scope, value, event, again, read);

  EXPECT_EQ(dispatch(defines, "::E"), "event ");
  EXPECT_EQ(dispatch(defines, "::V"), "value again ");
  EXPECT_EQ(dispatch(defines, "::A"), "scope ");
  EXPECT_EQ(dispatch(defines, "::A::rw"), "read ");
  EXPECT_EQ(dispatch(defines, "::N"), "");
}

TEST_F(TraversalTest, ATraverserCalledWithAnotherClassThrows) {
  Traversal::Module module;
  // Through this base any node is accepted at compile time, so an interface given to a module
  // traverser is noticed only when it runs.
  Traversal::Traverser<SemanticGraph::Node>& any = module;
  EXPECT_THROW(any.traverse(graph_.get<SemanticGraph::Node>("::A")), std::bad_cast);
}

// Logs a mark from each hook of Walk, the traverser for nodes of class T. Every override must
// match a virtual function of Walk, so a hook that is renamed there stops this from compiling. The
// log is the fixture's own, held by reference, so that marks and type names mix in the order in
// which they occur.
template <typename T, typename Walk>
struct ListRecorder : Walk {
  explicit ListRecorder(std::string& log) : log(log) {}

  void pre(T&) override { log += "pre "; }
  void inherits_pre(T&) override { log += "inherits( "; }
  void inherits_post(T&) override { log += ") "; }
  void inherits_none(T&) override { log += "no-base "; }
  void supports_pre(T&) override { log += "supports( "; }
  void supports_post(T&) override { log += ") "; }
  void supports_none(T&) override { log += "no-supports "; }
  void comma(T&) override { log += ", "; }
  void names_pre(T&) override { log += "{ "; }
  void post(T&) override { log += "post"; }

  std::string& log;
};

TEST_F(TraversalTest, HooksFrameEachList) {
  Traversal::Callback<SemanticGraph::Type> name(
      [&](auto& type) { log_ += type.name().str() + ' '; });
  // An edge traverser passes the type at the far end of its edge to name, which logs it.
  const Traversal::Inherits inherits(name);
  Traversal::Supports supports(name);
  const Traversal::Manages manages(name);
  ListRecorder<SemanticGraph::Component, Traversal::Component> component(log_);
  ListRecorder<SemanticGraph::Home, Traversal::Home> home(log_);
  ListRecorder<SemanticGraph::EventType, Traversal::EventTypeTemplate<SemanticGraph::EventType>>
      event(log_);
  component.edge_traverser(inherits, supports);
  home.edge_traverser(manages);
  Traversal::Defines defines(component, home, event);

  // C has ports, but no traverser for names was added, so nothing stands between the brace and
  // post.
  EXPECT_EQ(dispatch(defines, "::C"), "pre inherits( Base ) supports( A , B ) { post");
  // H has no base and supports nothing, so the none hooks run in place of the pre and post pairs.
  // The managed component has no hooks around it here.
  EXPECT_EQ(dispatch(defines, "::H"), "pre no-base no-supports C { post");
  EXPECT_EQ(dispatch(defines, "::E"), "pre { post");

  // Called directly with a traverser, supports walks the edges without any hook, so not even the
  // comma appears.
  component.supports(graph_.get<SemanticGraph::Component>("::C"), supports);
  EXPECT_EQ(log_, "A B ");
}

}  // namespace
}  // namespace DRAVIK
