#pragma once

#include <string_view>

#include <boost/spirit/include/classic_core.hpp>

#include "norq/idl2/limits.hpp"
#include "norq/idl2/token.hpp"

// The grammars run over tokens, of which Spirit knows nothing. These are their leaves.

namespace NORQ::IDL2::Parsing {

namespace spirit = boost::spirit::classic;

using Iterator = TokenList::const_iterator;
using Scanner = spirit::scanner<Iterator>;
using Match = spirit::match<spirit::nil_t>;
using Rule = spirit::rule<Scanner>;

// Matches one token that `Self::accepts`.
template <typename Self>
class TokenParser : public spirit::parser<Self> {
 public:
  Match parse(const Scanner& scanner) const {
    if (scanner.at_end() || !this->derived().accepts(*scanner.first->in())) {
      return scanner.no_match();
    }
    ++scanner.first;
    return Match(1);
  }
};

// Any token of class `T`.
template <typename T>
class TypeParser : public TokenParser<TypeParser<T>> {
 public:
  bool accepts(const Token& token) const { return token.is<T>(); }
};

// The token of class `T` with a given text.
template <typename T>
class IdentityParser : public TokenParser<IdentityParser<T>> {
 public:
  explicit IdentityParser(std::string_view lexeme) : lexeme_(lexeme) {}

  bool accepts(const Token& token) const { return token.is<T>() && token.lexeme() == lexeme_; }

 private:
  std::string_view lexeme_;
};

// Matches a rule that leads back to this parser, and bounds how deep that goes.
class NestedParser : public spirit::parser<NestedParser> {
 public:
  NestedParser(const Rule& rule, const Limit& limit) : rule_(rule), limit_(limit) {}

  Match parse(const Scanner& scanner) const {
    enforce(limit_, ++depth_);
    const Match match = rule_.parse(scanner);
    --depth_;
    return match;
  }

 private:
  const Rule& rule_;
  Limit limit_;
  mutable unsigned depth_ = 0;
};

}  // namespace NORQ::IDL2::Parsing
