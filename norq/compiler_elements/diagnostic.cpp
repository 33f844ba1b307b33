/*
 * Turns an error into one line on standard error and counts it for error_count().
 */
#include "norq/compiler_elements/diagnostic.hpp"

#include <iostream>

namespace Diagnostic {

Stream& Stream::operator<<(const Error& error) {
  std::cerr << error.file() + ':' + std::to_string(error.line()) + ": " + error.str() + '\n';
  ++error_count_;
  return *this;
}

}  // namespace Diagnostic
