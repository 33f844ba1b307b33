#include "dravik/generation/replacement.hpp"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DRAVIK {
namespace {

constexpr std::array STOPPING_SIGNALS{SIGINT, SIGTERM, SIGHUP};

// The temporary that a stopping signal is to remove, or an empty text. It is changed only while
// those signals are blocked, so the handler never sees half a name, nor a name that is no longer
// that of our temporary.
std::array<char, PATH_MAX> pending{};

extern "C" void remove_pending_and_stop(int signal) {
  if (pending[0] != '\0') {
    ::unlink(pending.data());
  }
  // The signal is blocked until this returns; then it ends the process, which its parent sees.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// A signal that the user has us ignore, as `nohup` does, stays ignored.
void handle_stopping_signals() {
  static const bool handled = [] {
    struct sigaction action {};
    action.sa_handler = remove_pending_and_stop;
    sigemptyset(&action.sa_mask);
    for (const int signal : STOPPING_SIGNALS) {
      sigaddset(&action.sa_mask, signal);
    }
    for (const int signal : STOPPING_SIGNALS) {
      struct sigaction current {};
      if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        sigaction(signal, &action, nullptr);
      }
    }
    return true;
  }();
  static_cast<void>(handled);
}

class StoppingSignalsBlocked {
 public:
  StoppingSignalsBlocked() {
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int signal : STOPPING_SIGNALS) {
      sigaddset(&blocked, signal);
    }
    sigprocmask(SIG_BLOCK, &blocked, &previous_);
  }
  ~StoppingSignalsBlocked() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

  StoppingSignalsBlocked(const StoppingSignalsBlocked&) = delete;
  StoppingSignalsBlocked& operator=(const StoppingSignalsBlocked&) = delete;

 private:
  sigset_t previous_;
};

// A hidden name in the target's directory. O_EXCL, not the name, makes it ours: a name that is
// taken is passed over.
std::string temporary_name(const std::string& target, unsigned attempt) {
  constexpr std::size_t KEPT_OF_NAME = 200;  // The rest must fit within a file name's 255 bytes.
  const std::size_t leaf = target.rfind('/') + 1;  // 0 when there is no directory.
  return target.substr(0, leaf) + '.' + target.substr(leaf, KEPT_OF_NAME) + '.' +
         std::to_string(::getpid()) + '-' + std::to_string(attempt) + ".tmp";
}

int create(std::string& temporary, const std::string& target) {
  static unsigned attempts = 0;
  for (unsigned tries = 0; tries < 100; ++tries) {
    temporary = temporary_name(target, attempts++);
    if (temporary.size() >= pending.size()) {
      errno = ENAMETOOLONG;
      return -1;
    }
    const StoppingSignalsBlocked blocked;
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
      std::memcpy(pending.data(), temporary.c_str(), temporary.size() + 1);
      return descriptor;
    }
    if (errno != EEXIST) {
      return -1;
    }
  }
  return -1;
}

}  // namespace

Replacement::Replacement(std::string target, std::optional<mode_t> mode)
    : target_(std::move(target)) {
  handle_stopping_signals();
  const int descriptor = create(temporary_, target_);
  if (descriptor < 0) {
    error_ = last_error();
    temporary_.clear();
    return;
  }
  if (mode && ::fchmod(descriptor, *mode & 07777) != 0) {
    error_ = last_error();
    ::close(descriptor);
    return;
  }
  file_ = ::fdopen(descriptor, "wb");
  if (!file_) {
    error_ = last_error();
    ::close(descriptor);
  }
}

Replacement::~Replacement() {
  if (file_) {
    std::fclose(file_);
  }
  if (!temporary_.empty() && !committed_) {
    const StoppingSignalsBlocked blocked;
    ::unlink(temporary_.c_str());
    pending[0] = '\0';
  }
}

std::error_code Replacement::commit() {
  std::FILE* const file = std::exchange(file_, nullptr);
  if (std::fclose(file) != 0) {
    return last_error();
  }
  const StoppingSignalsBlocked blocked;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    return last_error();
  }
  committed_ = true;
  pending[0] = '\0';
  return {};
}

}  // namespace DRAVIK
