/*
 * Finds what a name denotes and puts failed references into words. `resolve` walks from the index
 * of a scope through the enclosing ones, and throws when none knows the name. `explain_failure`
 * turns the exception being handled into text, filled in from the reference, and passes it to
 * `report`.
 */
#include "norq/idl2/semantic_action/impl/resolution.hpp"

#include <iostream>
#include <span>
#include <sstream>
#include <string>

namespace NORQ::IDL2::SemanticAction::Impl {

SemanticGraph::Declarations resolve(const SemanticGraph::Scope& from,
                                    const SemanticGraph::Name& name) {
  // A scoped name leaves out its first component: of three, the last two are looked up.
  const std::span components(name.begin() + (name.scoped() ? 1 : 0), name.end());
  for (const auto* index = &from.index(); index; index = index->enclosing()) {
    // Skips every index but the outermost, so a scoped name is looked up there alone.
    if (name.scoped() && index->enclosing()) {
      continue;
    }
    if (auto found = index->lookup(components); !found.empty()) {
      return found;
    }
  }
  throw NotFound();
}

void report(std::string_view construct, std::string_view detail) {
  std::cerr << "error: invalid " << construct << '\n' << detail << '\n';
}

void explain_failure(const Reference& reference, std::string_view name,
                     const SemanticGraph::Scope& from) {
  const std::string as_written =
      "name '" + std::string(name) + "' visible from scope '" + from.scoped_name().str() + "'";

  std::ostringstream detail;
  try {
    // Rethrows the exception that the caller is handling, so that the clauses below can sort it by
    // class; with none in flight this would end the program. A new kind of Resolve needs a clause
    // of its own here, or it escapes to the caller.
    throw;
  } catch (const NotFound&) {
    detail << "no " << reference.kind << " with " << as_written;
  } catch (const NotUnique&) {
    detail << as_written << " is ambiguous";
  } catch (const WrongType&) {
    // `base_reference` has no `expected` text, so its report is the `misuse` line alone.
    // RAISED_EXCEPTION has both and gives two lines.
    if (!reference.expected.empty()) {
      detail << "declaration with " << as_written << " is not " << reference.expected
             << (reference.misuse.empty() ? "" : "\n");
    }
    detail << reference.misuse;
  } catch (const NotDefined& failure) {
    // For an interface base this yields \"attempt to inherit from forward-declared interface\"
    // with the name, then \"inheritance from forward-declared interface is illegal\".
    if (!reference.attempt.empty()) {
      detail << "attempt to " << reference.attempt << " forward-declared " << reference.kind << ' '
             << failure.name() << '\n';
    }
    detail << reference.use << " forward-declared " << reference.kind << " is illegal";
  } catch (const NotComplete& failure) {
    detail << "type '" << failure.name() << "' is not complete";
  } catch (const AlreadyInherited& failure) {
    detail << "directly inheriting from interface '" << failure.name()
           << "' more than once is illegal";
  } catch (const AlreadySupported& failure) {
    detail << "directly supporting interface '" << failure.name() << "' more than once is illegal";
  } catch (const Cyclic& failure) {
    detail << "cyclic inheritance from '" << failure.name() << "' is illegal";
  }
  report(reference.construct, detail.str());
}

}  // namespace NORQ::IDL2::SemanticAction::Impl
