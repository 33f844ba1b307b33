#pragma once

#include <istream>
#include <string>

namespace NORQ::CompilerElements {

template <typename T>
class TokenStream {
 public:
  virtual ~TokenStream() = default;
  virtual T next() = 0;
};

// Characters come as integers, so that the end of the input differs from every byte.
template <>
class TokenStream<char> {
 public:
  static constexpr int END = std::char_traits<char>::eof();

  virtual ~TokenStream() = default;
  virtual int next() = 0;
};

// The characters of a stream. A file that fails to read throws std::ios_base::failure; it is
// never taken to have ended.
class InputStreamAdapter final : public TokenStream<char> {
 public:
  explicit InputStreamAdapter(std::istream& stream) : buffer_(*stream.rdbuf()) {}

  int next() override { return buffer_.sbumpc(); }

 private:
  std::streambuf& buffer_;
};

}  // namespace NORQ::CompilerElements
