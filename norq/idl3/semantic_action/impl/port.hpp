#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "norq/idl3/semantic_action/impl/base.hpp"

namespace NORQ::IDL3::SemanticAction::Impl {

// A port of class `T`, whose type is a `Target`: an interface or an event type.
template <typename T, typename Target, typename ActionInterface>
class PortBase : public ActionInterface, protected Base {
 public:
  PortBase(Context& context, std::string_view keyword) : Base(context), keyword_(keyword) {}

  void type(const IdentifierPtr& id) final {
    trace_unended(keyword_, ' ', id);
    type_ = resolve<Target>({.construct = construct_,
                             .kind = IS_EVENT ? "eventtype" : "interface",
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
    if (type_) {
      declared(*type_, id);
    }
  }

 protected:
  // A kind of port may refuse a type of the right class, after a report of its own.
  virtual bool admits(Target&) { return true; }

  // The port `id` of the type has been defined in the current scope.
  virtual void declared(Target&, const SimpleIdentifierPtr&) {}

  const std::string& construct() const { return construct_; }

 private:
  static constexpr bool IS_EVENT = std::is_same_v<Target, SemanticGraph::EventType>;

  std::string keyword_;
  std::string construct_ = keyword_ + " declaration";
  std::string misuse_ = (IS_EVENT ? "using non-eventtype in " : "using non-interface type in ") +
                        construct_ + " is illegal";
  Target* type_ = nullptr;
};

// A facet is served by a servant of its interface, so the interface is neither local nor abstract,
// and it is defined somewhere in the source, if only after the component.
class Provides final
    : public PortBase<SemanticGraph::Provider, SemanticGraph::Interface, SemanticAction::Provides> {
 public:
  explicit Provides(Context& context) : PortBase(context, "provides") {}

  void end_of_source() override;

 private:
  bool admits(SemanticGraph::Interface& interface) override;
  void declared(SemanticGraph::Interface& interface, const SimpleIdentifierPtr& id) override;

  struct Facet {
    std::string name;
    const SemanticGraph::Interface* interface;
  };
  std::vector<Facet> undefined_;  // Whose interfaces were not yet defined when they were declared.
};

struct Uses final : PortBase<SemanticGraph::User, SemanticGraph::Interface, SemanticAction::Uses> {
  explicit Uses(Context& context) : PortBase(context, "uses") {}
};

struct Publishes final
    : PortBase<SemanticGraph::Publisher, SemanticGraph::EventType, SemanticAction::Publishes> {
  explicit Publishes(Context& context) : PortBase(context, "publishes") {}
};

struct Emits final
    : PortBase<SemanticGraph::Emitter, SemanticGraph::EventType, SemanticAction::Emits> {
  explicit Emits(Context& context) : PortBase(context, "emits") {}
};

struct Consumes final
    : PortBase<SemanticGraph::Consumer, SemanticGraph::EventType, SemanticAction::Consumes> {
  explicit Consumes(Context& context) : PortBase(context, "consumes") {}
};

}  // namespace NORQ::IDL3::SemanticAction::Impl
