#pragma once

#include <sstream>
#include <string>
#include <utility>

namespace Diagnostic {

// One message about a place in a source, composed like any other stream.
class Record : public std::ostringstream {
 public:
  const std::string& file() const { return file_; }
  unsigned long line() const { return line_; }

 protected:
  Record(std::string file, unsigned long line) : file_(std::move(file)), line_(line) {}

 private:
  std::string file_;
  unsigned long line_;
};

class Error : public Record {
 public:
  Error(std::string file, unsigned long line) : Record(std::move(file), line) {}
};

// Writes errors to standard error as "file:line: text", and counts them.
class Stream {
 public:
  Stream& operator<<(const Error& error);

  unsigned long error_count() const { return error_count_; }

 private:
  unsigned long error_count_ = 0;
};

}  // namespace Diagnostic
