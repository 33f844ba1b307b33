#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <sys/types.h>

namespace DRAVIK {

// A temporary file beside the one that it is to replace, which takes that one's place only when it
// is committed. Until then the file that it replaces stays as it was. If the run ends first, by an
// exception or by a signal, the temporary is removed and nothing else is changed. It holds a file
// descriptor only while it is written, so that a run may have any number of them.
class Replacement {
 public:
  using Identity = std::pair<dev_t, ino_t>;

  // Makes the temporary at once, exclusively, with `number` in its name. `target` names the file
  // itself, not a link to it, and need not exist. The temporary gets `mode` if it is given, and
  // otherwise what a plain create gives. See `error`.
  Replacement(std::string target, std::optional<mode_t> mode, unsigned number);
  ~Replacement();

  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  const std::string& target() const { return target_; }
  const std::string& temporary() const { return temporary_; }

  // Why the temporary could not be made, if it was not; `file_exists` if its name was taken.
  std::error_code error() const { return error_; }

  // What the temporary is, while it is this replacement's.
  Identity identity() const { return identity_; }

  // Writes the temporary with `put`, which is given its descriptor, and tells the first failure.
  // The file written is the one that was made, or none.
  std::error_code write(const std::function<std::error_code(int)>& put) const;

  // Renames the temporary to the target. On failure the temporary stays until it is removed, and
  // the target is left as it was.
  std::error_code commit();

  // Removes the temporary if it is still there, and tells why it could not be.
  std::error_code remove();

 private:
  std::string target_;
  std::string temporary_;
  Identity identity_{};
  std::error_code error_;
  std::optional<std::size_t> pending_;  // Until it is committed or removed.
};

}  // namespace DRAVIK
