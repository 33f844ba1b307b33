#include "dravik/generation/outputs.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <iostream>

#include <boost/filesystem/operations.hpp>

namespace DRAVIK {
namespace {

constexpr std::string_view STANDARD_OUTPUT = "standard output";

std::error_code last_error() { return {errno, std::generic_category()}; }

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

// A build tool would take a cut-off file for a fresh one. A device is not ours to remove.
void discard(const std::string& name) {
  boost::system::error_code ignored;
  if (boost::filesystem::is_regular_file(name, ignored)) {
    boost::filesystem::remove(boost::filesystem::canonical(name, ignored), ignored);
  }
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
    discard(name);
    throw;
  }
  if (std::fclose(file) != 0 && !error) {
    error = last_error();
  }

  if (error) {
    discard(name);
    fail_to_write(name, error);
  } else {
    written_.insert(name);
  }
  return true;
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
