#include "dravik/generation/replacement.hpp"

#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dravik/generation/ending_signals.hpp"

namespace DRAVIK {
namespace {

// A hidden name in the target's directory. O_EXCL, not the name, makes it ours: a name that is
// taken is passed over.
std::string temporary_name(const std::string& target, unsigned attempt) {
  constexpr std::size_t KEPT_OF_NAME = 200;  // The rest must fit within a file name's 255 bytes.
  const std::size_t leaf = target.rfind('/') + 1;  // 0 when there is no directory.
  return target.substr(0, leaf) + '.' + target.substr(leaf, KEPT_OF_NAME) + '.' +
         std::to_string(::getpid()) + '-' + std::to_string(attempt) + ".tmp";
}

}  // namespace

Replacement::Replacement(std::string target, std::optional<mode_t> mode)
    : target_(std::move(target)) {
  static unsigned attempts = 0;
  for (unsigned tries = 0; tries < 100; ++tries) {
    temporary_ = temporary_name(target_, attempts++);
    // A signal between the two would leave the file behind.
    const EndingSignalsHeld held;
    descriptor_ =
        FileDescriptor(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (descriptor_) {
      pending_ = RemovedOnSignal::add(temporary_);
      break;
    }
    error_ = last_error();
    if (error_ != std::errc::file_exists) {
      break;
    }
  }
  if (!descriptor_) {
    temporary_.clear();
    return;
  }
  error_.clear();
  if (mode && ::fchmod(descriptor_.get(), *mode & 07777) != 0) {
    error_ = last_error();
    close();
  }
}

Replacement::~Replacement() {
  close();
  if (pending_) {
    const EndingSignalsHeld held;
    ::unlink(temporary_.c_str());
    RemovedOnSignal::forget(*pending_);
  }
}

std::error_code Replacement::commit() {
  const EndingSignalsHeld held;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    return last_error();
  }
  RemovedOnSignal::forget(*std::exchange(pending_, std::nullopt));
  return {};
}

}  // namespace DRAVIK
