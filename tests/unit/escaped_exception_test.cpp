/*
 * Throws one exception after another and compares what report_escaped_exception writes to standard
 * error with the expected line.
 */
#include "dravik/escaped_exception.hpp"

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "norq/idl2/semantic_graph/name.hpp"

namespace {

std::string report_of(const std::function<void()>& fail) {
  testing::internal::CaptureStderr();
  try {
    fail();
  } catch (...) {
    // The function gets no argument, so it has to run inside the handler, while the exception is
    // still the current one.
    DRAVIK::report_escaped_exception();
  }
  return testing::internal::GetCapturedStderr();
}

TEST(EscapedException, IsToldInOneLine) {
  // std::bad_array_new_length derives from std::bad_alloc, hence the same report for both.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[] { throw std::bad_alloc(); }, "out of memory\n"},
      {[] { throw std::bad_array_new_length(); }, "out of memory\n"},
      {[] { throw std::bad_cast(); }, "bad cast exception\n"},
      {[] { throw NORQ::IDL2::SemanticGraph::InvalidName(); }, "invalid name exception\n"},
      {[] { throw std::runtime_error("x"); }, "caught unknown exception\n"},
      {[] { throw 1; }, "caught unknown exception\n"},
  };
  for (const auto& [fail, report] : cases) {
    EXPECT_EQ(report_of(fail), report);
  }
}

}  // namespace
