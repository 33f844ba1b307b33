#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/spirit/include/classic_exceptions.hpp>

#include "norq/idl2/parsing/token_parsers.hpp"

// Syntax errors are found where the grammar asserts that something must follow. The failed
// assertion throws its descriptor to the nearest guard, whose handler does what it says.

namespace NORQ::IDL2::Parsing {

// Which token a report names: the one that did not match, or the last one that did.
enum class DiagnosticType { BEFORE, AFTER, NONE };

enum class RecoveryMethod {
  RESUME,    // Go on with the token that did not match.
  SKIP,      // Go on after the end of the declaration.
  BAIL_OUT,  // End the parse of this source.
};

// A call that closes or ends what the broken construct has begun in its semantic action.
using Thunk = std::function<void()>;

template <typename Object, typename Operation>
Thunk make_thunk(Object& object, Operation operation) {
  return std::bind_front(operation, &object);
}

struct RecoveryDescriptor : Utility::ReferenceCounting::DefaultImpl<> {
  RecoveryDescriptor(std::string_view description, DiagnosticType diagnostic,
                     RecoveryMethod recovery, std::vector<Thunk> thunks)
      : description(description),
        diagnostic(diagnostic),
        recovery(recovery),
        thunks(std::move(thunks)) {}

  std::string_view description;
  DiagnosticType diagnostic;
  RecoveryMethod recovery;
  std::vector<Thunk> thunks;
};

using DescriptorPtr = StrictPtr<RecoveryDescriptor>;
using Assertion = spirit::assertion<DescriptorPtr>;
using Guard = spirit::guard<DescriptorPtr>;
using Error = spirit::parser_error<DescriptorPtr, Iterator>;
using ErrorStatus = spirit::error_status<>;

inline Assertion make_assertion(std::string_view description, DiagnosticType diagnostic,
                                RecoveryMethod recovery, std::vector<Thunk> thunks = {}) {
  return {
      DescriptorPtr(new RecoveryDescriptor(description, diagnostic, recovery, std::move(thunks)))};
}

// An assertion without a text of its own. The tokens that follow usually earn a better report.
inline Assertion make_assertion() {
  return make_assertion("", DiagnosticType::NONE, RecoveryMethod::RESUME);
}

}  // namespace NORQ::IDL2::Parsing
