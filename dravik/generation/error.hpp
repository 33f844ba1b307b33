#pragma once

#include <stdexcept>

namespace DRAVIK {

// Ends the run because the options or the source ask for output that cannot be right. Its text is
// the whole line that the user is shown.
class GenerationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace DRAVIK
