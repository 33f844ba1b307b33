#pragma once

#include <cerrno>
#include <system_error>
#include <utility>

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

}  // namespace DRAVIK
