#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <system_error>

#include <sys/types.h>

#include "dravik/generation/file_descriptor.hpp"

namespace DRAVIK {

// A temporary file beside the one that it is to replace, which takes that one's place only when it
// is committed. Until then the file that it replaces stays as it was. If the run ends first, by an
// exception or by a signal, the temporary is removed and nothing else is changed.
class Replacement {
 public:
  // `target` names the file itself, not a link to it, and need not exist. The temporary gets
  // `mode` if it is given, and otherwise what a plain create gives. See `descriptor`.
  Replacement(std::string target, std::optional<mode_t> mode);
  ~Replacement();

  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  const std::string& target() const { return target_; }
  const std::string& temporary() const { return temporary_; }

  // Where to write until `close`; -1 if the temporary could not be made, for the reason that
  // `error` gives.
  int descriptor() const { return descriptor_.get(); }
  std::error_code error() const { return error_; }

  std::error_code close() { return descriptor_.close(); }

  // Renames the closed temporary to the target. On failure the temporary is removed when the
  // replacement is, and the target is left as it was.
  std::error_code commit();

 private:
  std::string target_;
  std::string temporary_;
  FileDescriptor descriptor_;
  std::error_code error_;
  std::optional<std::size_t> pending_;  // Until it is committed or removed.
};

}  // namespace DRAVIK
