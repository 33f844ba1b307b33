#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "utility/strict_ptr.hpp"

namespace NORQ::IDL2 {

using Utility::ReferenceCounting::strict_cast;
using Utility::ReferenceCounting::StrictPtr;

// The class of a token as a bit, which a subclass adds to those of its bases. The grammar tests
// each token many times, and this is much cheaper than a dynamic cast.
using TokenKind = std::uint16_t;

class Token : public Utility::ReferenceCounting::DefaultImpl<> {
 public:
  const std::string& lexeme() const { return lexeme_; }
  std::uint32_t line() const { return line_; }

  // Whether this is a `T`, or of a class derived from it.
  template <typename T>
  bool is() const {
    return (kind_ & T::KIND) == T::KIND;
  }

  void print(std::ostream& os) const { os << lexeme_; }

 protected:
  Token(std::string lexeme, std::uint32_t line, TokenKind kind)
      : line_(line), lexeme_(std::move(lexeme)), kind_(kind) {}

 private:
  std::uint32_t line_;
  std::string lexeme_;
  TokenKind kind_;
};

template <int bit, typename Base = Token>
class TokenClass : public Base {
 public:
  static constexpr TokenKind KIND = 1 << bit;

  TokenClass(std::string lexeme, std::uint32_t line, TokenKind subclasses = 0)
      : Base(std::move(lexeme), line, KIND | subclasses) {}
};

using Keyword = TokenClass<0>;
using Punctuation = TokenClass<1>;
using Operator = TokenClass<2>;

// Any name, such as "a::b". A simple one is a single word, or the words of a fundamental type with
// one blank between them. A scoped one begins with "::".
using Identifier = TokenClass<3>;
using SimpleIdentifier = TokenClass<4, Identifier>;
using ScopedIdentifier = TokenClass<5, Identifier>;

using Literal = TokenClass<6>;
using BooleanLiteral = TokenClass<7, Literal>;

// The lexeme is as it was written; the value is decoded.
template <int bit, typename Value>
class ValueLiteral final : public TokenClass<bit, Literal> {
 public:
  ValueLiteral(Value value, std::string lexeme, std::uint32_t line)
      : TokenClass<bit, Literal>(std::move(lexeme), line), value_(std::move(value)) {}

  const Value& value() const { return value_; }

 private:
  Value value_;
};

using CharacterLiteral = ValueLiteral<8, char>;
using StringLiteral = ValueLiteral<9, std::string>;
using IntegerLiteral = ValueLiteral<10, std::uint64_t>;

class EndOfStream final : public TokenClass<11> {
 public:
  EndOfStream() : TokenClass("<end-of-stream>", 0) {}
};

using TokenPtr = StrictPtr<Token>;
using IdentifierPtr = StrictPtr<Identifier>;
using SimpleIdentifierPtr = StrictPtr<SimpleIdentifier>;
using StringLiteralPtr = StrictPtr<StringLiteral>;

// The tokens of one source. The last, and only the last, is an EndOfStream.
using TokenList = std::vector<TokenPtr>;

template <std::derived_from<Token> T>
std::ostream& operator<<(std::ostream& os, const StrictPtr<T>& token) {
  if (token != nullptr) {
    token->print(os);
  }
  return os;
}

}  // namespace NORQ::IDL2
