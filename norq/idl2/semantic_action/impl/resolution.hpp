#pragma once

#include <string_view>

#include "norq/idl2/semantic_graph.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

// What a declaration must be, beyond being of the right class, for a reference to accept it.
enum class Flags { none, complete, defined };

// A place in the language where a declaration is referred to by name: what it requires, and the
// words in which it reports a failure.
struct Reference {
  std::string_view construct;  // "error: invalid <construct>" begins every report.
  std::string_view kind;       // "no <kind> with name ..."
  Flags flags = Flags::none;

  // Each of the following lines is left out when its text is empty.

  // For a declaration of the wrong kind: "declaration with name ... is not <expected>", <misuse>.
  std::string_view expected{};
  std::string_view misuse{};

  // For one that is only forward-declared: "attempt to <attempt> forward-declared <kind> ...",
  // "<use> forward-declared <kind> is illegal".
  std::string_view attempt{};
  std::string_view use{};
};

// The references that several constructs share.

constexpr Reference type_reference(std::string_view construct, std::string_view misuse,
                                   Flags flags = Flags::complete) {
  return {construct, "type", flags, "a type declaration", misuse};
}

constexpr Reference base_reference(std::string_view kind) {
  return {.construct = "inheritance specification",
          .kind = kind,
          .flags = Flags::defined,
          .misuse = "incompatible type in inheritance specification",
          .attempt = "inherit from",
          .use = "inheritance from"};
}

inline constexpr Reference RAISED_EXCEPTION{
    .construct = "raises declaration",
    .kind = "exception",
    .expected = "an exception declaration",
    .misuse = "using non-exception type in raises declaration is illegal"};

// Why a reference failed. These never leave the action in which they are thrown.
class Resolve {};
class NotFound : public Resolve {};
class NotUnique : public Resolve {};

template <typename Tag>
class ExceptionTemplate : public Resolve {
 public:
  explicit ExceptionTemplate(const SemanticGraph::Nameable& found) : found_(&found) {}

  const SemanticGraph::ScopedName& name() const { return found_->scoped_name(); }

 private:
  const SemanticGraph::Nameable* found_;
};

using WrongType = ExceptionTemplate<struct WrongType_>;
using NotDefined = ExceptionTemplate<struct NotDefined_>;
using NotComplete = ExceptionTemplate<struct NotComplete_>;
using AlreadyInherited = ExceptionTemplate<struct AlreadyInherited_>;
using AlreadySupported = ExceptionTemplate<struct AlreadySupported_>;
using Cyclic = ExceptionTemplate<struct Cyclic_>;

// What a name that is written in `from` denotes. A relative name is sought outwards, and the first
// scope that knows it decides. Throws NotFound.
SemanticGraph::Declarations resolve(const SemanticGraph::Scope& from,
                                    const SemanticGraph::Name& name);

// Both write to standard error. `explain_failure` must be called while a Resolve is being handled.
void report(std::string_view construct, std::string_view detail);
void explain_failure(const Reference& reference, std::string_view name,
                     const SemanticGraph::Scope& from);

}  // namespace NORQ::IDL2::SemanticAction::Impl
