#pragma once

#include <string_view>
#include <utility>

#include "dravik/servant/emitter_context.hpp"
#include "dravik/servant/glue_names.hpp"

namespace DRAVIK::Servant {

// An emitter is made for one declaration, whose names are the placeholders of its texts.
class EmitterBase {
 public:
  EmitterBase(const EmitterContext& outer, Placeholders placeholders)
      : context_(outer, std::move(placeholders)) {}

  // For what is declared for `declaration`, in the class that `scope` names, if it names one. The
  // emitter writes that class whole, so its claims end with the emitter.
  EmitterBase(const EmitterContext& outer, Placeholders placeholders,
              const SemanticGraph::Nameable& declaration, std::string_view scope = {})
      : context_(outer, std::move(placeholders), &declaration, scope), is_class_(!scope.empty()) {}

  EmitterBase(const EmitterBase&) = delete;
  EmitterBase& operator=(const EmitterBase&) = delete;

  ~EmitterBase() {
    if (is_class_) {
      context_.forget_scope();
    }
  }

 protected:
  void write(std::string_view text) const { context_.write(text); }

  // With further placeholders for this text alone.
  void write(std::string_view text, Placeholders placeholders) const {
    EmitterContext(context_, std::move(placeholders)).write(text);
  }

  void open_glue_namespace() const { write("namespace ${glue}\n{"); }
  void close_block() const { write("}\n\n"); }

  EmitterContext context_;

 private:
  bool is_class_ = false;
};

// The base of the emitter of one kind of port, with the `Emitter` of the header or of the source.
// Each of its steps writes the port's share of one section of the class that `outer` is for.
template <typename T, typename Emitter>
class PortEmitterBase : public Emitter {
 public:
  using Port = T;

  PortEmitterBase(const EmitterContext& outer, const Port& port)
      : Emitter(outer, port_placeholders(port, port.belongs()->type()), port), port_(port) {}

  const SemanticGraph::SimpleName& name() const { return port_.name(); }

 protected:
  const Port& port_;
};

}  // namespace DRAVIK::Servant
