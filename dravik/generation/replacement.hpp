#pragma once

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

#include <sys/types.h>

namespace DRAVIK {

// Why the system call that failed last failed.
inline std::error_code last_error() { return {errno, std::generic_category()}; }

// A temporary file beside the one that it is to replace, which takes that one's place only when it
// is whole. Until then the file that it replaces stays as it was. If the run ends first, by an
// exception or by SIGINT, SIGTERM or SIGHUP, the temporary is removed and nothing else is changed.
// One replacement exists at a time.
class Replacement {
 public:
  // `target` names the file itself, not a link to it, and need not exist. The temporary gets
  // `mode` if it is given, and otherwise what a plain create gives. See `file`.
  Replacement(std::string target, std::optional<mode_t> mode);
  ~Replacement();

  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  // Where to write; null if the temporary could not be made, for the reason that `error` gives.
  std::FILE* file() const { return file_; }
  std::error_code error() const { return error_; }

  // Closes the temporary and renames it to the target. On failure the temporary is removed when
  // the replacement is, and the target is left as it was.
  std::error_code commit();

 private:
  std::string target_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  std::error_code error_;
  bool committed_ = false;
};

}  // namespace DRAVIK
