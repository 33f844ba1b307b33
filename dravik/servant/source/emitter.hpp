#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "dravik/servant/emitter_base.hpp"
#include "dravik/servant/signature.hpp"

namespace DRAVIK::Servant::Source {

// The body of an operation that would return a reference into the interface repository.
inline constexpr std::string_view NO_INTERFACE_REPOSITORY = R"(
  GUB_THROW_RETURN (
  ::CORBA::NO_IMPLEMENT (),
  ::CORBA::IRObject::_nil ());
)";

class Emitter : public EmitterBase {
 public:
  using EmitterBase::EmitterBase;

 protected:
  // The body follows, and then close_block().
  void open_definition(const Signature& signature,
                       std::string_view qualifier = "${class}::") const {
    write(definition_head(signature, qualifier) + "\n{");
  }

  void define(const Signature& signature, std::string_view body,
              Placeholders placeholders = {}) const {
    open_definition(signature);
    write(body, std::move(placeholders));
    close_block();
  }

  // Defines the operation as a call of the like-named one of `target`.
  void forward(const Signature& signature, const std::string& target) const {
    const std::string call = target + "->" + forwarding_call(signature);
    define(signature, signature.result == "void" ? call : "return " + call);
  }

  void forward_to_executor(const Signature& signature) const {
    forward(signature, "this->executor_");
  }

  void forward_to_context(const Signature& signature) const {
    forward(signature, "this->context_");
  }

  // For a home: runs `body` on each component servant that it holds, which is
  // `_vesk_entry.int_id_`.
  void for_each_component(std::string_view body) const {
    write(R"(
      ${component_map}::iterator _vesk_end =
      this->component_map_.end ();

      for (${component_map}::iterator _vesk_iter =
      this->component_map_.begin ();
      _vesk_iter != _vesk_end;
      ++_vesk_iter)
      {
        ${component_map}::ENTRY &_vesk_entry = *_vesk_iter;

    )");
    write(body);
    write("}\n\n");
  }

  void define_empty_destructor() const {
    write(R"(
      ${class}::~${class} (void)
      {
      }

    )");
  }
};

template <typename Port>
using PortEmitter = PortEmitterBase<Port, Emitter>;

}  // namespace DRAVIK::Servant::Source
