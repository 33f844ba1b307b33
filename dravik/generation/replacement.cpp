#include "dravik/generation/replacement.hpp"

#include <array>
#include <climits>
#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dravik/generation/ending_signals.hpp"
#include "dravik/generation/file_descriptor.hpp"

namespace DRAVIK {
namespace {

// A hidden name in the target's directory. It holds the target's whole name where that fits, so
// that where a directory takes two names for one (as one that folds case does), the temporaries of
// one number meet as well. O_EXCL, not the name, makes it ours.
std::string temporary_name(const std::string& target, unsigned number) {
  const std::size_t leaf = target.rfind('/') + 1;  // 0 when there is no directory.
  const std::string_view name = std::string_view(target).substr(leaf);
  const std::string ending =
      '.' + std::to_string(::getpid()) + '-' + std::to_string(number) + ".tmp";
  const std::size_t room = NAME_MAX - 1 - ending.size();
  std::string kept(name);
  if (name.size() > room) {
    // A name too long to be kept whole is kept apart from others by its bytes alone.
    std::array<char, 17> digest{};
    std::snprintf(digest.data(), digest.size(), "%016zx", std::hash<std::string_view>()(name));
    kept = std::string(name.substr(0, room - 16)).append(digest.data());
  }
  return target.substr(0, leaf) + '.' + kept + ending;
}

}  // namespace

Replacement::Replacement(std::string target, std::optional<mode_t> mode, unsigned number)
    : target_(std::move(target)), temporary_(temporary_name(target_, number)) {
  FileDescriptor made;
  {
    // A signal between the two would leave the file behind.
    const EndingSignalsHeld held;
    made = open_file(temporary_, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (!made) {
      error_ = last_error();
      return;
    }
    pending_ = RemovedOnSignal::add(temporary_);
  }
  struct stat status {};
  if ((mode && ::fchmod(made.get(), *mode & 07777) != 0) || ::fstat(made.get(), &status) != 0) {
    error_ = last_error();
    return;
  }
  identity_ = {status.st_dev, status.st_ino};
  error_ = made.close();
}

Replacement::~Replacement() { remove(); }

std::error_code Replacement::write(const std::function<std::error_code(int)>& put) const {
  FileDescriptor file = open_file(temporary_, O_WRONLY | O_NOFOLLOW);
  struct stat status {};
  if (!file || ::fstat(file.get(), &status) != 0) {
    return last_error();
  }
  // Another file put in its place is not written.
  if (Identity(status.st_dev, status.st_ino) != identity_) {
    return std::make_error_code(std::errc::no_such_file_or_directory);
  }
  const std::error_code error = put(file.get());
  const std::error_code closed = file.close();
  return error ? error : closed;
}

std::error_code Replacement::commit() {
  const EndingSignalsHeld held;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    return last_error();
  }
  RemovedOnSignal::forget(*std::exchange(pending_, std::nullopt));
  return {};
}

std::error_code Replacement::remove() {
  if (!pending_) {
    return {};
  }
  const EndingSignalsHeld held;
  const std::error_code error =
      ::unlink(temporary_.c_str()) == 0 || errno == ENOENT ? std::error_code() : last_error();
  RemovedOnSignal::forget(*std::exchange(pending_, std::nullopt));
  return error;
}

}  // namespace DRAVIK
