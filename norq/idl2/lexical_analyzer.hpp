#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "norq/compiler_elements/preprocessor.hpp"
#include "norq/compiler_elements/token_stream.hpp"
#include "norq/idl2/token.hpp"

namespace NORQ::IDL2 {

// Makes tokens of preprocessed characters. What it cannot read it reports on standard error, and
// then drops the input through the next semicolon.
class LexicalAnalyzer : public CompilerElements::TokenStream<TokenPtr> {
 public:
  using Character = CompilerElements::CPP::Token;
  using Input = CompilerElements::TokenStream<Character>;

  explicit LexicalAnalyzer(Input& input);

  // Never null. At the end of the input, an EndOfStream on every call.
  TokenPtr next() override;

 protected:
  void add_keywords(std::initializer_list<std::string_view> words) {
    for (const std::string_view word : words) {
      reserved_.emplace(word, Reserved::keyword);
    }
  }

 private:
  class Format {};
  class Boundary {};

  template <typename T>
  static TokenPtr make_token(auto&&... arguments) {
    return TokenPtr(new T(std::forward<decltype(arguments)>(arguments)...));
  }

  Character get();
  Character peek();
  Character peek_second();
  void putback(Character c) { look_ahead_.push_back(c); }
  Character skip_space(Character c);

  // Each scanner is given the first character, already taken. It returns null when that cannot
  // begin its token, and after it has reported a malformed one.
  TokenPtr scan(Character c);
  TokenPtr identifier(Character c);
  TokenPtr operator_(Character c);
  static TokenPtr punctuation(Character c);
  TokenPtr character_literal(Character c);
  TokenPtr string_literal(Character c);
  TokenPtr integer_literal(Character c);

  void read_word(std::string& word, std::vector<Character>* record = nullptr);
  TokenPtr classify_word(std::string word, std::uint32_t line);
  void match_type_name(std::string& name);

  std::string literal_body(char quote, std::string_view kind);
  static char decode_escape(std::string_view& body);
  static std::string decode_string(std::string_view body);
  static std::uint64_t to_integer(std::string_view digits, int base);

  Input& input_;
  std::vector<Character> look_ahead_;  // The next character is the last.

  // A word that names nothing that the source declares. The name of a predefined type refers to
  // that type, but, like a qualified name, cannot be the name of a declaration.
  enum class Reserved { keyword, type_name };
  std::unordered_map<std::string_view, Reserved> reserved_;
};

// Preprocesses a source and reads its tokens with the `Analyzer` of a language layer.
template <std::derived_from<LexicalAnalyzer> Analyzer>
TokenList read_tokens(std::istream& source) {
  CompilerElements::InputStreamAdapter characters(source);
  CompilerElements::CPP::Preprocessor preprocessor(characters);
  Analyzer analyzer(preprocessor);
  TokenList tokens;
  while (!tokens.emplace_back(analyzer.next())->template is<EndOfStream>()) {
  }
  return tokens;
}

}  // namespace NORQ::IDL2
