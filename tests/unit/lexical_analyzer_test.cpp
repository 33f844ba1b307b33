/*
 * Checks how source text is cut into tokens, which words each language layer reserves, what
 * literals decode to and which line a token reports. The tests go through tokens_of, which uses
 * the CIDL analyzer unless told otherwise, and describe makes a token list comparable as a string.
 */
#include <cstdint>
#include <string>
#include <utility>

#include "compiled.hpp"

namespace NORQ::IDL2 {
namespace {

using DRAVIK::tokens_of;

// Each token as a letter for its class and its lexeme in brackets.
std::string describe(const TokenList& tokens) {
  std::string text;
  for (const TokenPtr& token : tokens) {
    // The letter q remains for an Identifier that is neither simple nor scoped, such as a::b or
    // unsigned long, and l for whatever matches no test, which here means literals.
    const char kind = token->is<Keyword>()            ? 'k'
                      : token->is<Operator>()         ? 'o'
                      : token->is<Punctuation>()      ? 'p'
                      : token->is<SimpleIdentifier>() ? 's'
                      : token->is<ScopedIdentifier>() ? 'a'
                      : token->is<Identifier>()       ? 'q'
                                                      : 'l';
    if (!token->is<EndOfStream>()) {
      // The inner parentheses matter: kind + '[' on its own would add two characters as integers.
      text += kind + ('[' + token->lexeme()) + ']';
    }
  }
  return text;
}

TEST(LexicalAnalyzer, DividesTheSourceIntoTokens) {
  // The words of a type name join across blanks and newlines as far as they form a type: long
  // double, then long long, then a single long. Likewise string is a keyword before < but a type
  // name elsewhere. In 08 the octal literal ends before the 8, which leaves two literals.
  for (const auto& [source, expected] : {
           std::pair{"unsigned long long x", "q[unsigned long long]s[x]"},
           {"unsigned x unsigned longer", "q[unsigned]s[x]q[unsigned]s[longer]"},
           {"long\ndouble long long long", "q[long double]q[long long]q[long]"},
           {"long 5 long ::a", "q[long]l[5]q[long]a[::a]"},
           {"string <10> string s", "k[string]p[<]l[10]p[>]q[string]s[s]"},
           {"TRUE True Module module", "l[TRUE]s[True]s[Module]k[module]"},
           {"a::b ::a::b ::interface a::home x : y",
            "q[a::b]a[::a::b]a[::interface]q[a::home]s[x]p[:]s[y]"},
           {"a<<b>>>=", "s[a]o[<<]s[b]o[>>]p[>]o[=]"},
           {"08 0abc 12ab 0X1fg", "l[0]l[8]l[0]s[abc]l[12]s[ab]l[0X1f]s[g]"},
           {"\"a\"\n\t\"b\\\\\" '\\n'", R"(l["a" "b\\"]l[\n])"},
       }) {
    EXPECT_EQ(describe(tokens_of(source)), expected);
  }
}

TEST(LexicalAnalyzer, HasTheKeywordsOfItsLayerAndThoseBelow) {
  const std::string source = "module home session";
  EXPECT_EQ(describe(tokens_of<LexicalAnalyzer>(source)), "k[module]s[home]s[session]");
  EXPECT_EQ(describe(tokens_of<IDL3::LexicalAnalyzer>(source)), "k[module]k[home]s[session]");
  EXPECT_EQ(describe(tokens_of<CIDL::LexicalAnalyzer>(source)), "k[module]k[home]k[session]");
}

template <typename T>
auto value_of(const std::string& source) {
  // A first token of another class makes strict_cast return null, and the arrow then throws. The
  // value is returned as a copy, since the token list is gone after this statement.
  return strict_cast<T>(tokens_of(source).front())->value();
}

TEST(LexicalAnalyzer, DecodesLiterals) {
  // An octal escape takes at most three digits and a hexadecimal one two: \1234 is S followed by
  // 4, and \x41B is A followed by B. The adjacent strings become one value.
  EXPECT_EQ(value_of<StringLiteral>(R"("\a\b\f\n\r\t\v\?\'\"\\" "\1234\x41B\7")"),
            "\a\b\f\n\r\t\v?'\"\\S4AB\a");
  EXPECT_EQ(value_of<CharacterLiteral>(R"('\0')"), '\0');
  EXPECT_EQ(value_of<CharacterLiteral>(R"('\'')"), '\'');
  // One eight and seven ones make 15.
  EXPECT_EQ(value_of<IntegerLiteral>("017"), 15U);
  for (const char* largest :
       {"18446744073709551615", "0xFFFFffffFFFFffff", "01777777777777777777777"}) {
    EXPECT_EQ(value_of<IntegerLiteral>(largest), UINT64_MAX) << largest;
  }
}

TEST(LexicalAnalyzer, CountsLinesThroughCommentsAndSplices) {
  const TokenList tokens = tokens_of("a/*\n*/b//\nc\\\nd long\nlong e");
  std::string lines;
  for (const TokenPtr& token : tokens) {
    lines += token->lexeme() + '@' + std::to_string(token->line()) + ' ';
  }
  EXPECT_EQ(lines, "a@1 b@2 cd@3 long long@4 e@5 <end-of-stream>@0 ");
}

}  // namespace
}  // namespace NORQ::IDL2
