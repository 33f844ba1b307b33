#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dravik/servant/emitter_base.hpp"
#include "dravik/servant/signature.hpp"

namespace DRAVIK::Servant::Source {

// The body of an operation that would return a reference into the interface repository.
inline constexpr std::string_view NO_INTERFACE_REPOSITORY = R"(
  GUB_THROW_RETURN (
  ::CORBA::NO_IMPLEMENT (),
  ::CORBA::IRObject::_nil ());
)";

// A text that a raw literal gives, as it stands within another.
inline std::string_view without_opening_lines(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of('\n'), text.size()));
  return text;
}

// What the glue shares between calls is read and written only in a block that holds the lock that
// guards it: `lock` is the context's for what a component holds, and the map's for what a home
// holds. Calls may come at once on any threads, and one may come back into the glue from within
// another, so `statements` call out to nothing (no executor, consumer, container or object
// reference) and take no other lock: they take what the call needs, and the call goes on without
// the lock.
inline std::string locked(std::string_view lock, std::string_view statements) {
  return "{\n::GUB_Guard< ::GUB_SYNCH_MUTEX> _vesk_guard (" + std::string(lock) + ");\n\n" +
         std::string(without_opening_lines(statements)) + "}\n";
}

// Lets the container uninstall the servant of `reference`, which leaves its identifier in
// _vesk_oid.
inline std::string uninstall(std::string_view reference) {
  return "this->container_->uninstall_component (\n" + std::string(reference) +
         ",\n_vesk_oid.out ()\nGUB_ENV_ARG_PARAMETER);\n";
}

// Runs `statements`, and where they raise runs `handler` instead of what is left of them. Both
// texts are whole lines.
inline std::string catching(std::string_view statements, std::string_view handler) {
  return std::string("GUB_TRY_NEW_ENV\n{\n")
      .append(without_opening_lines(statements))
      .append("GUB_TRY_CHECK;\n}\nGUB_CATCHANY\n{\n")
      .append(without_opening_lines(handler))
      .append("}\nGUB_ENDTRY;\n");
}

// Runs `statements`, and drops what they raise.
inline std::string dropping_exceptions(std::string_view statements) {
  return catching(statements, "");
}

// Uninstalls the facet or consumer of `reference`, and drops what the container raises.
inline std::string uninstall_dropping_exceptions(std::string_view reference) {
  return dropping_exceptions("::PortableServer::ObjectId_var _vesk_oid;\n" + uninstall(reference));
}

// Opens the loop of for_each_component, which passes over an entry that a removal or a create has
// claimed: it names no servant.
inline constexpr std::string_view WALK_COMPONENTS = R"(
  ${component_map}::iterator _vesk_end =
  this->component_map_.end ();

  for (${component_map}::iterator _vesk_iter =
  this->component_map_.begin ();
  _vesk_iter != _vesk_end;
  ++_vesk_iter)
  {
    ${component_map}::ENTRY &_vesk_entry = *_vesk_iter;

    if (_vesk_entry.int_id_ == 0)
    {
      continue;
    }

)";

// The lock of a component's context, from its servant.
inline constexpr std::string_view COMPONENT_LOCK = "this->context_->lock_";

// The lock of a home's map, from the home.
inline constexpr std::string_view HOME_LOCK = "this->component_map_.mutex ()";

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

  // Writes `call`, a statement in the body of `caller` that may raise `raised` beside system
  // exceptions. What `caller` does not declare of these is raised as `failure` in its place. Where
  // anything is raised, the body returns `failed`, or nothing if that is empty. The texts may hold
  // placeholders.
  void call_raising(const Signature& caller, std::string_view call,
                    const std::vector<std::string_view>& raised, std::string_view failure,
                    std::string_view failed = {}) const {
    const std::string check = failed.empty() ? std::string("GUB_CHECK;")
                                             : "GUB_CHECK_RETURN (" + std::string(failed) + ");";
    std::string catches;
    for (const std::string_view exception : raised) {
      if (std::ranges::find(caller.raises, exception) == caller.raises.end()) {
        catches += "GUB_CATCH (" + std::string(exception) + ", _vesk_ex)\n{\n";
        catches += failed.empty() ? "GUB_THROW (" + std::string(failure) + ");"
                                  : "GUB_THROW_RETURN (\n" + std::string(failure) + ",\n" +
                                        std::string(failed) + ");";
        catches += "\n}\n";
      }
    }
    if (catches.empty()) {
      write(std::string(call) + '\n' + check + "\n\n");
    } else {
      write("GUB_TRY_NEW_ENV\n{\n" + std::string(call) + "\nGUB_TRY_CHECK;\n}\n" + catches +
            "GUB_ENDTRY;\n" + check + "\n\n");
    }
  }

  // Writes `statements`, which where they raise run `undo` and pass on what they raised. The
  // caller writes the check that follows. Both texts are whole lines.
  void undoing_on_failure(std::string_view statements, std::string_view undo) const {
    write(catching(statements, std::string(undo) + "GUB_RE_THROW;\n"));
  }

  void forward_to_executor(const Signature& signature) const {
    forward(signature, "this->executor_");
  }

  void forward_to_context(const Signature& signature) const {
    forward(signature, "this->context_");
  }

  // For a home: runs `body` on each component servant that it holds, which is
  // `_vesk_entry.int_id_`, with nothing else that is written to the map meanwhile.
  void for_each_component(std::string_view body) const {
    write(locked(HOME_LOCK,
                 std::string(WALK_COMPONENTS) + std::string(without_opening_lines(body)) + "}\n") +
          "\n");
  }

  // The same in the home's destructor, where no other call can come.
  void for_each_component_alone(std::string_view body) const {
    write(WALK_COMPONENTS);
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
