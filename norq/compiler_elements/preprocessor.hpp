#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "norq/compiler_elements/token_stream.hpp"

namespace NORQ::CompilerElements::CPP {

// One character of the preprocessed source, with the line on which it stood.
class Token {
 public:
  // Thrown when the end of the stream is asked for its character or its line.
  class EOS {};

  static const Token eos;

  constexpr Token(char character, std::uint32_t line)
      : value_(static_cast<unsigned char>(character)), line_(line) {}

  char character() const { return static_cast<char>(checked().value_); }
  std::uint32_t line() const { return checked().line_; }

  // Lines play no part in comparisons.
  bool operator==(const Token& other) const { return value_ == other.value_; }
  bool operator==(char character) const { return *this == Token(character, 0); }

 private:
  constexpr Token() = default;

  const Token& checked() const {
    if (value_ == TokenStream<char>::END) {
      throw EOS();
    }
    return *this;
  }

  int value_ = TokenStream<char>::END;
  std::uint32_t line_ = 0;
};

inline constexpr Token Token::eos;

// Removes comments and backslash-newline splices, turns an include line into the statement
// `__qinclude "file";` or `__binclude "file";`, and empties every other directive line. There are
// no macros and no conditionals. Mistakes are reported on standard error.
class Preprocessor final : public TokenStream<Token> {
 public:
  explicit Preprocessor(TokenStream<char>& source) : source_(source) {}

  // The last line always ends in a newline. After it, every call returns Token::eos.
  Token next() override;

 private:
  using Position = std::vector<Token>::const_iterator;

  int peek();
  int take();
  bool take_if(char expected);
  void append(char character) { line_.emplace_back(character, line_number_); }

  void read_line();
  void read_character(char character);
  void read_escape();
  void skip_block_comment();
  void skip_line_comment();

  void replace_directive();
  bool replace_include(Position after_keyword);

  TokenStream<char>& source_;
  std::optional<int> look_ahead_;
  std::uint32_t line_number_ = 1;
  char open_quote_ = 0;  // Of the literal being read, which may span lines; 0 outside literals.

  std::vector<Token> line_;
  std::size_t delivered_ = 0;
};

}  // namespace NORQ::CompilerElements::CPP
