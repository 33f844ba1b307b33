#include "dravik/generation/outputs.hpp"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dravik/generation/ending_signals.hpp"
#include "dravik/generation/error.hpp"
#include "dravik/generation/replacement.hpp"

namespace DRAVIK {
namespace {

constexpr std::string_view STANDARD_OUTPUT = "standard output";
constexpr std::size_t PIECE = 65536;

using Text = std::vector<std::string>;  // Pieces of up to PIECE bytes.

std::error_code write_all(int descriptor, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(descriptor, data.data(), data.size());
    if (written < 0 && errno != EINTR) {
      return last_error();
    }
    data.remove_prefix(written < 0 ? 0 : written);
  }
  return {};
}

std::error_code write_text(int descriptor, const Text& text) {
  for (const std::string& piece : text) {
    if (const std::error_code error = write_all(descriptor, piece)) {
      return error;
    }
  }
  return {};
}

std::error_code copy_file(const std::string& name, int descriptor) {
  const FileDescriptor from(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (!from) {
    return last_error();
  }
  std::vector<char> piece(PIECE);
  for (;;) {
    const ssize_t length = ::read(from.get(), piece.data(), piece.size());
    if (length < 0 && errno == EINTR) {
      continue;
    }
    if (length <= 0) {
      return length < 0 ? last_error() : std::error_code();
    }
    if (const std::error_code error = write_all(descriptor, {piece.data(), std::size_t(length)})) {
      return error;
    }
  }
}

// Hands its text on in pieces: each full one with one write to a file, or kept in memory. Unlike a
// file stream, it remembers why its first failed write failed.
class Buffer final : public std::streambuf {
 public:
  explicit Buffer(int descriptor) : descriptor_(descriptor) { reset(); }
  explicit Buffer(Text& kept) : kept_(&kept) { reset(); }

  std::error_code error() const { return error_; }

 protected:
  int sync() override {
    const std::string_view piece(pbase(), pptr() - pbase());
    if (!error_ && !piece.empty()) {
      if (kept_) {
        kept_->emplace_back(piece);
      } else {
        error_ = write_all(descriptor_, piece);
      }
    }
    reset();
    return error_ ? -1 : 0;
  }

  int_type overflow(int_type character) override {
    return sync() == 0 ? sputc(traits_type::to_char_type(character)) : traits_type::eof();
  }

 private:
  void reset() { setp(space_.data(), space_.data() + space_.size()); }

  int descriptor_ = -1;
  Text* kept_ = nullptr;
  std::error_code error_;
  std::vector<char> space_ = std::vector<char>(PIECE);
};

template <typename Sink>
std::error_code write(Sink&& sink, const Outputs::Writer& writer) {
  Buffer buffer(sink);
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

// What a rename to `file` would replace, the same text whatever path leads to its directory.
std::string resolved(const std::string& file) {
  const std::size_t leaf = file.rfind('/') + 1;  // 0 when there is no directory.
  const std::string directory = leaf == 0 ? "." : file.substr(0, leaf);
  std::array<char, PATH_MAX> real{};
  if (::realpath(directory.c_str(), real.data()) == nullptr) {
    return file;
  }
  return std::string(real.data()) + '/' + file.substr(leaf);
}

std::string write_failure(std::error_code reason) { return "unable to write: " + reason.message(); }

}  // namespace

// One output, until it is in place: in a temporary, or in memory and maybe already opened.
struct Outputs::Pending {
  std::string name;  // Empty for standard output.
  std::string_view open_failure;
  Unopened when_unopened = Unopened::DROPPED;
  std::unique_ptr<Replacement> replacement{};
  Text text{};
  FileDescriptor opened{};  // A device or a pipe, held open from when it is written.
  FileDescriptor pinned{};  // A regular file written in place, held so that its number stays its.
  std::pair<dev_t, ino_t> file{};  // That file's number, while it is pinned.
  std::string failure{};           // Found before the end, reported in its turn.
};

Outputs::Outputs(NORQ::CompilerElements::FileSet sources) : sources_(std::move(sources)) {}

Outputs::~Outputs() = default;

bool Outputs::reserve(const std::vector<std::string>& names) {
  struct stat standard_output {};
  const bool output_is_file =
      ::fstat(STDOUT_FILENO, &standard_output) == 0 && S_ISREG(standard_output.st_mode);
  std::unordered_set<std::string> files;
  for (const std::string& name : names) {
    reserved_.insert(name);
    // No file has the empty name, and a text without a name would be taken for standard output's.
    if (name.empty()) {
      std::cerr << "error: the name of an output is empty\n";
      failed_ = true;
      continue;
    }
    const std::string file = follow_links(name).value_or(name);
    struct stat status {};
    // Standard output is held open, so its file keeps its number while the run lives.
    const bool is_output = output_is_file && ::stat(file.c_str(), &status) == 0 &&
                           status.st_dev == standard_output.st_dev &&
                           status.st_ino == standard_output.st_ino;
    if (sources_.contains(file)) {
      fail(name, "refusing to overwrite a source file");
    } else if (!files.insert(resolved(file)).second || is_output) {
      fail(name, "refusing to overwrite an earlier output of this run");
    }
  }
  return !failed_;
}

void Outputs::write_file(const std::string& name, const Writer& writer,
                         std::string_view open_failure, Unopened when_unopened) {
  if (!reserved_.contains(name)) {
    throw std::logic_error("the output " + name + " was never reserved");
  }
  Pending output{.name = name, .open_failure = open_failure, .when_unopened = when_unopened};
  if (open(output)) {
    write_text_of(output, writer);
  } else {
    // Reported in its turn, among the others.
    output.failure = open_failure;
    if (when_unopened == Unopened::TO_STANDARD_OUTPUT) {
      write(output.text, writer);
    }
  }
  pending_.push_back(std::move(output));
}

bool Outputs::open(Pending& output) const {
  const std::optional<std::string> file = follow_links(output.name);
  struct stat status {};
  const bool exists = file && ::stat(file->c_str(), &status) == 0;
  if (!file || (exists && !S_ISREG(status.st_mode))) {
    // A device or a pipe is not ours to replace or to remove. It is opened now, as a reader at the
    // other end of a pipe expects, and written at the end.
    output.opened = FileDescriptor(::open(output.name.c_str(), O_WRONLY | O_CLOEXEC));
    return bool(output.opened);
  }
  output.replacement =
      std::make_unique<Replacement>(*file, exists ? std::optional(status.st_mode) : std::nullopt);
  if (output.replacement->descriptor() >= 0) {
    return true;
  }
  const bool no_room = output.replacement->error() == std::errc::permission_denied;
  output.replacement.reset();
  // Where no temporary may be made beside a file that may be written, the file is written in place
  // as the only way to write it.
  if (!no_room || !exists || ::faccessat(AT_FDCWD, file->c_str(), W_OK, AT_EACCESS) != 0) {
    return false;
  }
  pin(output, *file);
  return true;
}

// Two outputs written in place to two hard links of one file would take each other's text. Every
// such file stays open until the run ends, so that no number is freed and given to another file
// while they are compared.
void Outputs::pin(Pending& output, const std::string& file) const {
  output.pinned = FileDescriptor(::open(file.c_str(), O_PATH | O_CLOEXEC));
  struct stat status {};
  if (!output.pinned || ::fstat(output.pinned.get(), &status) != 0) {
    output.pinned.close();
    return;
  }
  output.file = {status.st_dev, status.st_ino};
  for (const Pending& earlier : pending_) {
    if (earlier.pinned && earlier.file == output.file) {
      throw GenerationError(output.name +
                            ": error: refusing to overwrite an earlier output of this run");
    }
  }
}

void Outputs::write_text_of(Pending& output, const Writer& writer) {
  if (!output.replacement) {
    write(output.text, writer);
    return;
  }
  std::error_code error = write(output.replacement->descriptor(), writer);
  if (const std::error_code closed = output.replacement->close(); !error) {
    error = closed;
  }
  if (error) {
    output.failure = write_failure(error);
    output.when_unopened = Unopened::DROPPED;
    output.replacement.reset();
  }
}

void Outputs::write_standard_output(const Writer& writer) {
  Pending output;
  write(output.text, writer);
  pending_.push_back(std::move(output));
}

void Outputs::stream_to_standard_output(const Writer& writer) {
  put_on_standard_output([&](int descriptor) { return write(descriptor, writer); });
}

bool Outputs::finish() {
  for (Pending& pending : pending_) {
    Pending output = std::move(pending);  // Gone, with its temporary, once it is done.
    commit(output);
  }
  pending_.clear();
  if (standard_output_ == Use::WRITTEN && std::fclose(stdout) != 0) {
    fail_to_write(STANDARD_OUTPUT, last_error());
  }
  return !failed_;
}

void Outputs::unopened(const Pending& output, const std::function<void()>& to_standard_output) {
  fail(output.name, output.failure.empty() ? output.open_failure : output.failure);
  if (output.when_unopened == Unopened::TO_STANDARD_OUTPUT) {
    to_standard_output();
  }
}

void Outputs::commit(Pending& output) {
  const auto text_to_standard_output = [&] {
    put_on_standard_output([&](int descriptor) { return write_text(descriptor, output.text); });
  };
  if (output.name.empty()) {
    text_to_standard_output();
  } else if (!output.failure.empty()) {
    unopened(output, text_to_standard_output);
  } else if (output.replacement) {
    replace(output);
  } else {
    write_in_place(output, text_to_standard_output);
  }
}

void Outputs::replace(Pending& output) {
  Replacement& replacement = *output.replacement;
  // Opened first, so that a file that the user may not write is refused as when it was written in
  // place.
  FileDescriptor older(::open(replacement.target().c_str(), O_WRONLY | O_CLOEXEC));
  if (!older && errno != ENOENT) {
    unopened(output, [&] {
      put_on_standard_output(
          [&](int descriptor) { return copy_file(replacement.temporary(), descriptor); });
    });
    return;
  }
  std::error_code error = replacement.commit();
  // In a sticky directory, a file of another user may be written but not replaced.
  if (error == std::errc::operation_not_permitted && older) {
    const EndingSignalsHeld held;
    error = ::ftruncate(older.get(), 0) != 0 ? last_error()
                                             : copy_file(replacement.temporary(), older.get());
    if (const std::error_code closed = older.close(); !error) {
      error = closed;
    }
  }
  finish_file(output.name, error);
}

void Outputs::write_in_place(Pending& output,
                             const std::function<void()>& text_to_standard_output) {
  // A regular file is whole before a signal ends the run. A device or a pipe, opened already, may
  // take its text only as slowly as its reader does, and so is not kept from stopping.
  std::optional<EndingSignalsHeld> held;
  if (!output.opened) {
    held.emplace();
    output.opened = FileDescriptor(::open(output.name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  }
  if (!output.opened) {
    unopened(output, text_to_standard_output);
    return;
  }
  std::error_code error = write_text(output.opened.get(), output.text);
  if (const std::error_code closed = output.opened.close(); !error) {
    error = closed;
  }
  finish_file(output.name, error);
}

void Outputs::put_on_standard_output(const std::function<std::error_code(int)>& put) {
  if (standard_output_ == Use::FAILED) {
    return;
  }
  const std::error_code error = put(STDOUT_FILENO);
  standard_output_ = error ? Use::FAILED : Use::WRITTEN;
  if (error) {
    fail_to_write(STANDARD_OUTPUT, error);
  }
}

void Outputs::finish_file(const std::string& name, std::error_code error) {
  if (error) {
    fail_to_write(name, error);
  }
}

void Outputs::fail(std::string_view name, std::string_view reason) {
  std::cerr << name << ": error: " << reason << '\n';
  failed_ = true;
}

void Outputs::fail_to_write(std::string_view name, std::error_code reason) {
  fail(name, write_failure(reason));
}

}  // namespace DRAVIK
