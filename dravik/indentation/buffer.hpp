#pragma once

#include <ostream>
#include <streambuf>
#include <string_view>

#include "utility/exception.hpp"

// Emitters write their text flush left, and a filter between their stream and its file breaks the
// lines and indents them.

namespace DRAVIK::Indentation {

// A link in a chain of filters.
class Buffer {
 public:
  using Exception =
      Utility::ExH::Compound<struct Exception_, Utility::ExH::Logic::DescriptiveException>;
  using EndOfStream = Utility::ExH::Compound<struct EndOfStream_, Exception>;

  virtual ~Buffer() = default;

  // False when the end of the chain has refused text.
  virtual bool put(std::string_view text) = 0;

  // Passes on whatever is held back, or throws an Exception.
  virtual void flush() = 0;
};

// The last link: writes to a stream buffer.
class FromStreamBufAdapter final : public Buffer {
 public:
  explicit FromStreamBufAdapter(std::streambuf& target) : target_(target) {}

  bool put(std::string_view text) override {
    return target_.sputn(text.data(), std::ssize(text)) == std::ssize(text);
  }

  void flush() override {
    if (target_.pubsync() != 0) {
      throw Exception("underlying std::streambuf::sync failed");
    }
  }

 private:
  std::streambuf& target_;
};

// The first link: a stream buffer that writes to a filter. Flushing the stream leaves the filter
// alone, since what it holds back depends on text that is yet to come.
class ToStreamBufAdapter final : public std::streambuf {
 public:
  explicit ToStreamBufAdapter(Buffer& filter) : filter_(filter) {}

 protected:
  std::streamsize xsputn(const char* text, std::streamsize size) override {
    return filter_.put({text, static_cast<std::size_t>(size)}) ? size : 0;
  }

  int_type overflow(int_type value) override {
    const char character = traits_type::to_char_type(value);
    return filter_.put({&character, 1}) ? value : traits_type::eof();
  }

 private:
  Buffer& filter_;
};

// Puts a `Filter` under a stream for as long as it lives.
template <typename Filter>
class ScopedIndenter {
 public:
  explicit ScopedIndenter(std::ostream& stream) : stream_(stream) { stream.rdbuf(&head_); }
  ScopedIndenter(const ScopedIndenter&) = delete;
  ScopedIndenter& operator=(const ScopedIndenter&) = delete;

  ~ScopedIndenter() {
    flush();
    stream_.rdbuf(&previous_);
  }

  // Writes whole lines past the filter. A file name may hold braces and quotes that mean nothing.
  void verbatim(std::string_view lines) {
    flush();
    tail_.put(lines);
  }

 private:
  void flush() {
    try {
      filter_.flush();
    } catch (const Buffer::Exception&) {
      // It was the stream's own buffer that refused, and its owner learns of it there.
    }
  }

  std::ostream& stream_;
  std::streambuf& previous_ = *stream_.rdbuf();
  FromStreamBufAdapter tail_{previous_};
  Filter filter_{tail_};
  ToStreamBufAdapter head_{filter_};
};

}  // namespace DRAVIK::Indentation
