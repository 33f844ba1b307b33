#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dravik/generation/graph.hpp"
#include "dravik/generation/name_claims.hpp"

namespace DRAVIK::Servant {

// "${name}" in a text stands for `value`.
struct Placeholder {
  std::string_view name;
  std::string value;
};

using Placeholders = std::vector<Placeholder>;

// Where an emitter writes, and what the placeholders in its texts stand for. Contexts nest as the
// generated code does, from the file to a class to a port, and none changes once it is made.
class EmitterContext {
 public:
  // With `claims`, the names that the texts declare are claimed there.
  EmitterContext(std::ostream& os, Placeholders placeholders, NameClaims* claims = nullptr)
      : os_(os),
        placeholders_(std::move(placeholders)),
        claims_(claims),
        scope_(claims != nullptr ? claims->place("") : NameClaims::Place()) {}

  // Has the placeholders of `outer` too, where its own do not hide them, and declares into the
  // same scope for the same declaration. Must not outlive `outer`.
  EmitterContext(const EmitterContext& outer, Placeholders placeholders)
      : os_(outer.os_),
        outer_(&outer),
        placeholders_(std::move(placeholders)),
        claims_(outer.claims_),
        scope_(outer.scope_),
        declaration_(outer.declaration_) {}

  // For what is declared for `declaration`, in the scope that `scope` names inside that of
  // `outer`, or in the same scope if `scope` is empty. `scope` may hold placeholders.
  EmitterContext(const EmitterContext& outer, Placeholders placeholders,
                 const SemanticGraph::Nameable* declaration, std::string_view scope = {});

  // Claims the name that `name` spells in this context's scope, for its declaration or else for
  // `declaration`. Throws GenerationError where another declaration has it.
  void claim(std::string_view name, const SemanticGraph::Nameable* declaration = nullptr) const;

  // Drops the claims of this context's scope, once the class that it names is written whole.
  void forget_scope() const {
    if (claims_ != nullptr) {
      claims_->forget(scope_);
    }
  }

  // Writes whole lines, which are given as they will stand in the file, blank ones included:
  //
  //     context.write(R"(
  //       if (CORBA::is_nil (c))
  //       {
  //         return ${type}::_nil ();
  //       }
  //
  //     )");
  //
  // What the C++ filter supplies is left out: the indentation, and the line break after a brace or
  // a semicolon. The lines on which the literal opens and closes do not count if they are blank.
  // Beware of apostrophes, even in comments: they keep the filter from ending lines at semicolons.
  void write(std::string_view text) const;

 private:
  void expand(std::string_view line, std::string& result) const;
  std::string expanded(std::string_view text) const;
  const std::string& value(std::string_view name) const;

  std::ostream& os_;
  const EmitterContext* outer_ = nullptr;
  Placeholders placeholders_;

  NameClaims* claims_ = nullptr;
  NameClaims::Place scope_;  // Where its names are claimed, with `claims_`.
  const SemanticGraph::Nameable* declaration_ = nullptr;
};

}  // namespace DRAVIK::Servant
