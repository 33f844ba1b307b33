#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "norq/idl3/semantic_action/impl/base.hpp"

namespace NORQ::IDL3::SemanticAction::Impl {

// What the servant of a port does with the port's type, and so what that type must be.
struct PortUse {
  bool local = true;     // Whether the type may be a local interface,
  bool abstract = true;  // and whether an abstract one.

  // If the type must be defined, if only after the port: the port's role in the report that it
  // never is ("facet").
  std::string_view role{};
};

// The ports whose types were not yet defined when the ports were declared. Only once the whole
// source has been read can a type be known never to be defined.
class AwaitedDefinitions {
 public:
  void await(std::string_view construct, std::string report, const SemanticGraph::Type& type) {
    awaited_.push_back({construct, std::move(report), &type});
  }

  // Reports, in the order of the source, each port whose type is still not defined.
  void end_of_source();

 private:
  struct Port {
    std::string_view construct;
    std::string report;  // Up to the type's name.
    const SemanticGraph::Type* type;
  };
  std::vector<Port> awaited_;
};

// A port of class `T`, whose type is a `Target`: an interface or an event type.
template <typename T, typename Target, typename ActionInterface>
class PortBase : public ActionInterface, protected Base {
 public:
  PortBase(Context& context, std::string_view keyword, PortUse use, AwaitedDefinitions& awaited)
      : Base(context), keyword_(keyword), use_(use), awaited_(awaited) {}

  void type(const IdentifierPtr& id) final {
    trace_unended(keyword_, ' ', id);
    type_ = resolve<Target>({.construct = construct_,
                             .kind = KIND,
                             .expected = IS_EVENT ? "an eventtype declaration" : "",
                             .misuse = misuse_},
                            id);
    if (type_ && !admits(*type_)) {
      type_ = nullptr;
    }
  }

  void name(const SimpleIdentifierPtr& id) final {
    trace(' ', id);
    define_instance<T>(type_, id);
    if (type_ && !use_.role.empty() && !type_->defined()) {
      const std::string port = scope().scoped_name().str() + "::" + std::string(id->lexeme());
      awaited_.await(construct_,
                     std::string(use_.role) + " '" + port + "' " + keyword_ + ' ' + KIND + " '",
                     *type_);
    }
  }

 private:
  static constexpr bool IS_EVENT = std::is_same_v<Target, SemanticGraph::EventType>;
  static constexpr const char* KIND = IS_EVENT ? "eventtype" : "interface";

  // A kind of interface that the port cannot use is refused, forward-declared or not.
  bool admits(const Target& type) const {
    const char* refused = nullptr;
    if constexpr (!IS_EVENT) {
      if (!use_.local && dynamic_cast<const SemanticGraph::LocalInterface*>(&type)) {
        refused = "local";
      } else if (!use_.abstract && dynamic_cast<const SemanticGraph::AbstractInterface*>(&type)) {
        refused = "abstract";
      }
    }
    if (refused) {
      report(construct_, std::string("using ") + refused + " interface '" +
                             type.scoped_name().str() + "' in " + construct_ + " is illegal");
    }
    return !refused;
  }

  std::string keyword_;
  PortUse use_;
  AwaitedDefinitions& awaited_;
  std::string construct_ = keyword_ + " declaration";
  std::string misuse_ = (IS_EVENT ? "using non-eventtype in " : "using non-interface type in ") +
                        construct_ + " is illegal";
  Target* type_ = nullptr;
};

// A facet is served by a servant of its interface.
struct Provides final
    : PortBase<SemanticGraph::Provider, SemanticGraph::Interface, SemanticAction::Provides> {
  Provides(Context& context, AwaitedDefinitions& awaited)
      : PortBase(context, "provides", {.local = false, .abstract = false, .role = "facet"},
                 awaited) {}
};

// A receptacle narrows each connection to its interface, which no abstract interface allows. A
// local interface is connected within the process.
struct Uses final : PortBase<SemanticGraph::User, SemanticGraph::Interface, SemanticAction::Uses> {
  Uses(Context& context, AwaitedDefinitions& awaited)
      : PortBase(context, "uses", {.abstract = false, .role = "receptacle"}, awaited) {}
};

// An event source only passes its events on, so their type need not be defined.
struct Publishes final
    : PortBase<SemanticGraph::Publisher, SemanticGraph::EventType, SemanticAction::Publishes> {
  Publishes(Context& context, AwaitedDefinitions& awaited)
      : PortBase(context, "publishes", {}, awaited) {}
};

struct Emits final
    : PortBase<SemanticGraph::Emitter, SemanticGraph::EventType, SemanticAction::Emits> {
  Emits(Context& context, AwaitedDefinitions& awaited) : PortBase(context, "emits", {}, awaited) {}
};

// A consumer downcasts each event to its type.
struct Consumes final
    : PortBase<SemanticGraph::Consumer, SemanticGraph::EventType, SemanticAction::Consumes> {
  Consumes(Context& context, AwaitedDefinitions& awaited)
      : PortBase(context, "consumes", {.role = "event sink"}, awaited) {}
};

}  // namespace NORQ::IDL3::SemanticAction::Impl
