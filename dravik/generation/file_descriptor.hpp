#pragma once

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace DRAVIK {

// Why the system call that failed last failed.
inline std::error_code last_error() { return {errno, std::generic_category()}; }

// An open file descriptor, closed when it goes unless it was closed before.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept
      : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { close(); }

  explicit operator bool() const { return descriptor_ >= 0; }
  int get() const { return descriptor_; }

  std::error_code close() {
    if (descriptor_ >= 0 && ::close(std::exchange(descriptor_, -1)) != 0) {
      return last_error();
    }
    return {};
  }

 private:
  int descriptor_ = -1;
};

// Opens a file as open(2) does, closed on exec, but never as standard input, output or error: a run
// that began with one of those closed would otherwise write its messages or its standard output
// into the file, or the file's text into them. On failure, errno tells why.
inline FileDescriptor open_file(const std::string& name, int flags, mode_t mode = 0) {
  FileDescriptor opened(::open(name.c_str(), flags | O_CLOEXEC, mode));
  if (!opened || opened.get() > STDERR_FILENO) {
    return opened;
  }
  FileDescriptor raised(::fcntl(opened.get(), F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
  const int reason = errno;
  opened.close();
  errno = reason;
  return raised;
}

}  // namespace DRAVIK
