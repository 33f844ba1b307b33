#include "dravik/generation/outputs.hpp"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <iostream>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dravik/generation/replacement.hpp"

namespace DRAVIK {
namespace {

constexpr std::string_view STANDARD_OUTPUT = "standard output";

// Unlike a file stream, this remembers why its first failed write failed.
class FileBuffer final : public std::streambuf {
 public:
  explicit FileBuffer(std::FILE* file) : file_(file) { setp(space_.begin(), space_.end()); }

  std::error_code error() const { return error_; }

 protected:
  int sync() override {
    const std::size_t size = pptr() - pbase();
    if (!error_ && (std::fwrite(pbase(), 1, size, file_) != size || std::fflush(file_) != 0)) {
      error_ = last_error();
    }
    setp(space_.begin(), space_.end());
    return error_ ? -1 : 0;
  }

  int_type overflow(int_type character) override {
    return sync() == 0 ? sputc(traits_type::to_char_type(character)) : traits_type::eof();
  }

 private:
  std::FILE* file_;
  std::error_code error_;
  std::array<char, 65536> space_;
};

std::error_code write(std::FILE* file, const Outputs::Writer& writer) {
  FileBuffer buffer(file);
  std::ostream stream(&buffer);
  writer(stream);
  buffer.pubsync();
  return buffer.error();
}

// The file that `name` stands for, through every link, or nothing if the links do not end. Only the
// last component is followed: a directory is the same whatever path leads to it.
std::optional<std::string> follow_links(std::string name) {
  constexpr int MOST_LINKS = 40;  // As many as the system follows.
  for (int links = 0; links <= MOST_LINKS; ++links) {
    struct stat status {};
    if (::lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      return name;
    }
    std::array<char, PATH_MAX> target{};
    const ssize_t length = ::readlink(name.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) == target.size()) {
      return std::nullopt;
    }
    const std::string_view text(target.data(), length);
    name = text.starts_with('/') ? std::string(text)
                                 : name.substr(0, name.rfind('/') + 1).append(text);
  }
  return std::nullopt;
}

// An output that the user may not write is refused, as it was when outputs were written in place.
bool may_write(const std::string& file) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
  if (descriptor < 0) {
    return false;
  }
  ::close(descriptor);
  return true;
}

}  // namespace

bool Outputs::write_file(const std::string& name, const Writer& writer,
                         std::string_view open_failure) {
  if (sources_.contains(name)) {
    fail(name, "refusing to overwrite a source file");
    return true;
  }
  if (written_.contains(name)) {
    fail(name, "refusing to overwrite an earlier output of this run");
    return true;
  }

  const std::optional<std::string> file = follow_links(name);
  struct stat status {};
  const bool exists = file && ::stat(file->c_str(), &status) == 0;
  if (!file || (exists && !S_ISREG(status.st_mode))) {
    return write_in_place(name, writer, open_failure);
  }

  Replacement replacement(*file, exists ? std::optional(status.st_mode) : std::nullopt);
  const bool writable = !exists || may_write(*file);
  // Where no temporary may be made beside a file that may be written, the file is written in place
  // as the only way to write it.
  if (!replacement.file() && replacement.error() == std::errc::permission_denied && exists &&
      writable) {
    return write_in_place(name, writer, open_failure);
  }
  if (!replacement.file() || !writable) {
    fail(name, open_failure);
    return false;
  }
  std::error_code error = write(replacement.file(), writer);
  if (!error) {
    error = replacement.commit();
  }
  finish_file(name, error);
  return true;
}

// A device or a pipe is not ours to replace or to remove, nor a file that has no room for a
// temporary beside it.
bool Outputs::write_in_place(const std::string& name, const Writer& writer,
                             std::string_view open_failure) {
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (!file) {
    fail(name, open_failure);
    return false;
  }

  std::error_code error;
  try {
    error = write(file, writer);
  } catch (...) {
    std::fclose(file);
    throw;
  }
  if (std::fclose(file) != 0 && !error) {
    error = last_error();
  }
  finish_file(name, error);
  return true;
}

void Outputs::finish_file(const std::string& name, std::error_code error) {
  if (error) {
    fail_to_write(name, error);
  } else {
    written_.insert(name);
  }
}

void Outputs::write_standard_output(const Writer& writer) {
  if (standard_output_ == Use::FAILED) {
    return;
  }
  const std::error_code error = write(stdout, writer);
  standard_output_ = error ? Use::FAILED : Use::WRITTEN;
  if (error) {
    fail_to_write(STANDARD_OUTPUT, error);
  }
}

bool Outputs::finish() {
  if (standard_output_ == Use::WRITTEN && std::fclose(stdout) != 0) {
    fail_to_write(STANDARD_OUTPUT, last_error());
  }
  return !failed_;
}

void Outputs::fail(std::string_view name, std::string_view reason) {
  std::cerr << name << ": error: " << reason << '\n';
  failed_ = true;
}

void Outputs::fail_to_write(std::string_view name, std::error_code reason) {
  fail(name, "unable to write: " + reason.message());
}

}  // namespace DRAVIK
