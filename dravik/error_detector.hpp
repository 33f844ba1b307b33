#pragma once

#include <ostream>
#include <streambuf>

namespace DRAVIK {

// Notices whether anything is written to a stream while it lives. Much of the front end reports
// straight to standard error, so that is how a run is known to have failed.
class ErrorDetector final : public std::streambuf {
 public:
  explicit ErrorDetector(std::ostream& stream) : stream_(stream), wrapped_(*stream.rdbuf(this)) {}
  ErrorDetector(const ErrorDetector&) = delete;
  ErrorDetector& operator=(const ErrorDetector&) = delete;
  ~ErrorDetector() override { stream_.rdbuf(&wrapped_); }

  bool error() const { return error_; }

 protected:
  int_type overflow(int_type character) override {
    error_ = true;
    return wrapped_.sputc(traits_type::to_char_type(character));
  }

  int sync() override { return wrapped_.pubsync(); }

 private:
  std::ostream& stream_;
  std::streambuf& wrapped_;
  bool error_ = false;
};

}  // namespace DRAVIK
