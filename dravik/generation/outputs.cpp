#include "dravik/generation/outputs.hpp"

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dravik/generation/ending_signals.hpp"
#include "dravik/generation/file_descriptor.hpp"
#include "dravik/generation/replacement.hpp"

namespace DRAVIK {
namespace {

constexpr std::string_view STANDARD_OUTPUT = "standard output";
constexpr std::size_t PIECE = 65536;

using Text = std::vector<std::string>;  // Pieces of up to PIECE bytes.

// Written before it is read, so never filled first.
using Piece = std::array<char, PIECE>;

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
  const FileDescriptor from = open_file(name, O_RDONLY);
  if (!from) {
    return last_error();
  }
  const std::unique_ptr<Piece> piece = std::make_unique_for_overwrite<Piece>();
  for (;;) {
    const ssize_t length = ::read(from.get(), piece->data(), piece->size());
    if (length < 0 && errno == EINTR) {
      continue;
    }
    if (length <= 0) {
      return length < 0 ? last_error() : std::error_code();
    }
    if (const std::error_code error = write_all(descriptor, {piece->data(), std::size_t(length)})) {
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
  void reset() { setp(space_->data(), space_->data() + space_->size()); }

  int descriptor_ = -1;
  Text* kept_ = nullptr;
  std::error_code error_;
  std::unique_ptr<Piece> space_ = std::make_unique_for_overwrite<Piece>();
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

std::string write_failure(std::error_code reason) { return "unable to write: " + reason.message(); }

// What the file that a standard stream goes to is, where another output could reach it by a name
// and cut or mix the stream's text: a regular file or a pipe. A device is left to its user.
std::optional<std::pair<dev_t, ino_t>> stream_file(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !(S_ISREG(status.st_mode) || S_ISFIFO(status.st_mode))) {
    return std::nullopt;
  }
  return std::pair(status.st_dev, status.st_ino);
}

// Whether `name` still leads to the file `identity`. A number is compared again before it refuses
// anything, since another process may have freed it and given it to another file meanwhile.
bool still_is(const std::string& name, std::pair<dev_t, ino_t> identity) {
  struct stat status {};
  return ::stat(name.c_str(), &status) == 0 && std::pair(status.st_dev, status.st_ino) == identity;
}

// Whether the directory of `file` keeps every name that it is given (the append-only attribute):
// a temporary made there could never be taken away, nor take the file's place.
bool keeps_every_name(const std::string& file) {
  const std::size_t leaf = file.rfind('/') + 1;  // 0 when there is no directory.
  const std::string directory = leaf == 0 ? "." : file.substr(0, leaf);
  struct statx status {};
  return ::statx(AT_FDCWD, directory.c_str(), 0, 0, &status) == 0 &&
         (status.stx_attributes & STATX_ATTR_APPEND) != 0;
}

// Writes a regular file in place with `put`. A run that writes the same file in place is waited
// for, so that neither cuts the other's text; while it waits the run may be stopped, since the file
// is still as it was. `held`, the ending signals, is held on entry and on return.
std::error_code overwrite(FileDescriptor& file, std::optional<EndingSignalsHeld>& held,
                          const std::function<std::error_code(int)>& put) {
  // A file system that has no locks is written as if none other wrote it.
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    held.reset();
    while (::flock(file.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
    held.emplace();
  }
  std::error_code error = ::ftruncate(file.get(), 0) != 0 ? last_error() : put(file.get());
  if (const std::error_code closed = file.close(); !error) {
    error = closed;
  }
  return error;
}

}  // namespace

// One output, from when it is reserved until it is in place: in a temporary, or in memory.
struct Outputs::Pending {
  // How its text reaches the file at the end.
  enum class Way {
    RENAMED,      // A temporary takes the file's place.
    OVERWRITTEN,  // A regular file that may be written but not replaced, written in place.
    CREATED,      // A new file in a directory that keeps every name, made then and written.
    STREAMED,     // A device or a pipe, written in place; or whatever else the name leads to.
  };

  std::string name;    // Empty for standard output.
  std::string file{};  // The file itself, not a link to it.
  Way way = Way::STREAMED;
  bool exists = false;
  std::optional<mode_t> mode{};
  bool unopenable = false;  // Known when it is reserved, and reported in its turn.
  std::string_view open_failure{};
  Unopened when_unopened = Unopened::DROPPED;
  std::unique_ptr<Replacement> replacement{};
  Text text{};
  std::string failure{};  // Found before the end, reported in its turn.
};

Outputs::Outputs(NORQ::CompilerElements::FileSet sources) : sources_(std::move(sources)) {}

// Whatever is not in place by now belongs to a run that was refused or threw.
Outputs::~Outputs() {
  for (auto& [name, output] : reserved_) {
    remove_temporary(output);
  }
  for (Pending& output : pending_) {
    remove_temporary(output);
  }
}

bool Outputs::reserve(const std::vector<std::string>& names) {
  const std::optional<Identity> standard_output = stream_file(STDOUT_FILENO);
  std::map<Identity, std::string> files;
  std::vector<Pending*> renamed;
  for (const std::string& name : names) {
    const auto [entry, first] = reserved_.try_emplace(name);
    Pending& output = entry->second;
    output.name = name;
    // No file has the empty name, and a text without a name would be taken for standard output's.
    if (name.empty()) {
      std::cerr << "error: the name of an output is empty\n";
      failed_ = true;
    } else if (!first) {
      fail(name, "refusing to overwrite " + name + ", an earlier output of this run");
    } else {
      plan(output, standard_output, files);
      if (output.way == Pending::Way::RENAMED) {
        renamed.push_back(&output);
      }
    }
  }
  make_temporaries(renamed);
  return !failed_;
}

// Decides how the output will reach its file, unless that file is a source, the file of standard
// output or an earlier output's.
void Outputs::plan(Pending& output, std::optional<Identity> standard_output,
                   std::map<Identity, std::string>& files) {
  const std::optional<std::string> file = follow_links(output.name);
  if (!file) {
    return;  // It will not open.
  }
  struct stat status {};
  output.file = *file;
  // The system follows the links itself, also those of /proc that name no path.
  output.exists = ::stat(output.name.c_str(), &status) == 0;
  if (output.exists) {
    const Identity identity(status.st_dev, status.st_ino);
    if (const std::string* source = sources_.find(output.name)) {
      fail(output.name, "refusing to overwrite " + *source + ", a source file");
      return;
    }
    if (identity == standard_output) {
      fail(output.name, "refusing to overwrite the file that standard output goes to");
      return;
    }
    const auto [earlier, first] = files.try_emplace(identity, output.name);
    if (!first) {
      if (still_is(earlier->second, identity)) {
        fail(output.name,
             "refusing to overwrite " + earlier->second + ", an earlier output of this run");
        return;
      }
      earlier->second = output.name;
    }
    if (!S_ISREG(status.st_mode)) {
      return;  // A device or a pipe is not ours to replace or to remove.
    }
    output.mode = status.st_mode;
  }
  output.way = keeps_every_name(*file)
                   ? (output.exists ? Pending::Way::OVERWRITTEN : Pending::Way::CREATED)
                   : Pending::Way::RENAMED;
}

// The temporaries of a run share one number, so that two new names that a directory takes for one
// (as one that folds case does, or one directory reached by two mounts) meet in their temporaries
// too, and the file system itself compares them; the later one is refused. A name that another
// process has taken makes them all start again with the next number.
void Outputs::make_temporaries(const std::vector<Pending*>& outputs) {
  constexpr unsigned MOST_NUMBERS = 100;
  for (unsigned number = 0; number < MOST_NUMBERS; ++number) {
    Temporaries made;
    std::vector<std::pair<const Pending*, const Pending*>> met;
    bool taken = false;
    for (Pending* output : outputs) {
      const std::optional<const Pending*> earlier = make_temporary(*output, number, made);
      taken = !earlier;
      if (taken) {
        break;
      }
      if (*earlier != nullptr) {
        met.emplace_back(output, *earlier);
      }
    }
    if (!taken) {
      for (const auto& [output, earlier] : met) {
        fail(output->name,
             "refusing to overwrite " + earlier->name + ", an earlier output of this run");
      }
      return;
    }
    for (Pending* output : outputs) {
      remove_temporary(*output);
      output->replacement.reset();
    }
  }
  for (Pending* output : outputs) {
    output->unopenable = true;
  }
}

// Makes the temporary of `output`, or decides how the output is written without one. Tells the
// earlier output whose temporary has the name that its own would have, if any; nothing if another
// process has taken that name.
std::optional<const Outputs::Pending*> Outputs::make_temporary(Pending& output, unsigned number,
                                                               Temporaries& made) {
  output.way = Pending::Way::RENAMED;
  output.unopenable = false;
  output.replacement = std::make_unique<Replacement>(output.file, output.mode, number);
  const Replacement& replacement = *output.replacement;
  const std::error_code error = replacement.error();
  if (!error) {
    made.emplace(replacement.identity(), &output);
    return nullptr;
  }
  const Pending* earlier = nullptr;
  if (error == std::errc::file_exists) {
    struct stat status {};
    const auto owner = ::lstat(replacement.temporary().c_str(), &status) == 0
                           ? made.find({status.st_dev, status.st_ino})
                           : made.end();
    if (owner == made.end()) {
      return std::nullopt;
    }
    earlier = owner->second;
  }
  output.replacement.reset();
  // Where no temporary may be made beside a file that may be written, the file is written in place
  // as the only way to write it.
  const bool no_room =
      error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
  if (no_room && output.exists &&
      ::faccessat(AT_FDCWD, output.file.c_str(), W_OK, AT_EACCESS) == 0) {
    output.way = Pending::Way::OVERWRITTEN;
  } else {
    output.unopenable = true;
  }
  return earlier;
}

void Outputs::write_file(const std::string& name, const Writer& writer,
                         std::string_view open_failure, Unopened when_unopened) {
  const auto reserved = reserved_.find(name);
  if (reserved == reserved_.end()) {
    throw std::logic_error("the output " + name + " was never reserved");
  }
  Pending output = std::move(reserved->second);
  reserved_.erase(reserved);
  output.open_failure = open_failure;
  output.when_unopened = when_unopened;
  if (output.unopenable) {
    // Reported in its turn, among the others.
    output.failure = open_failure;
    if (when_unopened == Unopened::TO_STANDARD_OUTPUT) {
      write(output.text, writer);
    }
  } else {
    write_text_of(output, writer);
  }
  pending_.push_back(std::move(output));
}

void Outputs::write_text_of(Pending& output, const Writer& writer) {
  if (!output.replacement) {
    write(output.text, writer);
    return;
  }
  const std::error_code error =
      output.replacement->write([&](int descriptor) { return write(descriptor, writer); });
  if (error) {
    output.failure = write_failure(error);
    output.when_unopened = Unopened::DROPPED;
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
    Pending output = std::move(pending);  // Gone once it is done.
    commit(output);
    remove_temporary(output);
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
  FileDescriptor older = open_file(replacement.target(), O_WRONLY);
  if (!older && errno != ENOENT) {
    unopened(output, [&] {
      put_on_standard_output(
          [&](int descriptor) { return copy_file(replacement.temporary(), descriptor); });
    });
    return;
  }
  std::error_code error = replacement.commit();
  // In a sticky directory, a file of another user may be written but not replaced. A directory
  // that has come to keep every name since its temporary was made refuses in the same words, and
  // there the temporary stays too.
  if (error == std::errc::operation_not_permitted) {
    std::optional<EndingSignalsHeld> held;
    held.emplace();
    FileDescriptor file = older
                              ? std::move(older)
                              : open_file(replacement.target(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    error = !file ? last_error() : overwrite(file, held, [&](int descriptor) {
      return copy_file(replacement.temporary(), descriptor);
    });
  }
  finish_file(output.name, error);
}

void Outputs::write_in_place(Pending& output,
                             const std::function<void()>& text_to_standard_output) {
  const auto put = [&](int descriptor) { return write_text(descriptor, output.text); };
  // A device or a pipe may take its text only as slowly as its reader does, and so is not kept
  // from stopping.
  if (output.way == Pending::Way::STREAMED) {
    FileDescriptor file = open_file(output.name, O_WRONLY);
    if (!file) {
      unopened(output, text_to_standard_output);
      return;
    }
    std::error_code error = put(file.get());
    if (const std::error_code closed = file.close(); !error) {
      error = closed;
    }
    finish_file(output.name, error);
    return;
  }
  // A regular file is whole before a signal ends the run, once the run has begun to open it. A new
  // one is made exclusively, so that it never takes the place of another made meanwhile.
  std::optional<EndingSignalsHeld> held;
  held.emplace();
  FileDescriptor file = output.way == Pending::Way::CREATED
                            ? open_file(output.file, O_WRONLY | O_CREAT | O_EXCL, 0666)
                            : open_file(output.name, O_WRONLY);
  if (!file) {
    unopened(output, text_to_standard_output);
    return;
  }
  finish_file(output.name, overwrite(file, held, put));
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

// A temporary that stays, as in a directory that was made to keep every name after it was made, is
// the run's failure too.
void Outputs::remove_temporary(Pending& output) {
  if (!output.replacement) {
    return;
  }
  if (const std::error_code error = output.replacement->remove()) {
    fail(output.replacement->temporary(), "unable to remove: " + error.message());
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
