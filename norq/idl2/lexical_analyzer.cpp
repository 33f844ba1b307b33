/*
 * Groups preprocessed characters into tokens: next() skips white space, scan() chooses a scanner
 * by the first character, and that scanner takes the rest of its token. Characters that were taken
 * too far go back to look_ahead_, a stack that is read before the input, so the last one taken
 * must be put back first. Words are looked up in reserved_, which tells keywords and predefined
 * type names from names that the source declares.
 */
#include "norq/idl2/lexical_analyzer.hpp"

#include <algorithm>
#include <array>
#include <iostream>
#include <utility>

#include "norq/compiler_elements/character.hpp"

namespace NORQ::IDL2 {
namespace {

using namespace CompilerElements;
using Character = LexicalAnalyzer::Character;

// Every beginning of one of these is a type name too, or else "unsigned".
constexpr std::array<std::string_view, 5> MULTI_WORD_TYPE_NAMES{
    "long double", "long long", "unsigned long", "unsigned long long", "unsigned short"};

// The end has to be ruled out first, because asking it for its character throws.
bool satisfies(Character c, bool (*predicate)(char)) {
  return c != Character::eos && predicate(c.character());
}

bool is_one_of(Character c, std::string_view characters) {
  return characters.find(c.character()) != std::string_view::npos;
}

}  // namespace

LexicalAnalyzer::LexicalAnalyzer(Input& input) : input_(input) {
  // The map holds views and no copies, so its words must outlive the analyzer, as string literals
  // do.
  add_keywords({"__binclude", "__qinclude", "abstract",   "attribute", "case",      "const",
                "context",    "custom",     "default",    "enum",      "exception", "factory",
                "fixed",      "in",         "inout",      "interface", "local",     "module",
                "native",     "oneway",     "out",        "private",   "public",    "raises",
                "readonly",   "sequence",   "struct",     "supports",  "switch",    "truncatable",
                "typedef",    "typeid",     "typeprefix", "union",     "valuetype"});
  for (const std::string_view word :
       {"any", "boolean", "char", "double", "float", "long", "Object", "octet", "short", "string",
        "unsigned", "ValueBase", "void", "wchar", "wstring"}) {
    reserved_.emplace(word, Reserved::type_name);
  }
}

TokenPtr LexicalAnalyzer::next() {
  for (Character c = skip_space(get()); c != Character::eos; c = skip_space(get())) {
    if (TokenPtr token = scan(c); token != nullptr) {
      return token;
    }
    std::cerr << c.line() << ": error: unable to derive any token from '" << c.character() << "'\n";
    while (c != ';' && c != Character::eos) {
      c = get();
    }
  }
  return make_token<EndOfStream>();
}

Character LexicalAnalyzer::get() {
  if (look_ahead_.empty()) {
    return input_.next();
  }
  const Character c = look_ahead_.back();
  look_ahead_.pop_back();
  return c;
}

Character LexicalAnalyzer::peek() {
  const Character c = get();
  putback(c);
  return c;
}

Character LexicalAnalyzer::peek_second() {
  const Character first = get();
  // peek() has already put the second character back, so `first` goes on top of it and the order
  // is restored.
  const Character second = peek();
  putback(first);
  return second;
}

Character LexicalAnalyzer::skip_space(Character c) {
  while (satisfies(c, is_space)) {
    c = get();
  }
  return c;
}

TokenPtr LexicalAnalyzer::scan(Character c) {
  // A single ':' is left to punctuation().
  if (starts_identifier(c.character()) || (c == ':' && peek() == ':')) {
    return identifier(c);
  }
  if (c == '\'') {
    return character_literal(c);
  }
  if (c == '"') {
    return string_literal(c);
  }
  if (is_digit(c.character())) {
    return integer_literal(c);
  }
  TokenPtr token = operator_(c);  // First, so that "<<" is not taken for two brackets.
  return token != nullptr ? token : punctuation(c);
}

TokenPtr LexicalAnalyzer::identifier(Character c) {
  const std::uint32_t line = c.line();
  const bool scoped = c == ':';
  std::string name;
  if (scoped) {
    get();
    name = "::";
    c = get();
    if (!satisfies(c, starts_identifier)) {
      std::cerr << "error: invalid identifier\n";
      return make_token<EndOfStream>();
    }
  }
  name += c.character();
  read_word(name);

  bool qualified = false;
  // Two characters are examined before one is taken: in `case A:` the colon must stay behind as
  // punctuation, while in `A::B` both colons belong to the name.
  while (peek() == ':' && peek_second() == ':') {
    get();
    get();
    name += "::";
    read_word(name);
    qualified = true;
  }

  if (scoped) {
    return make_token<ScopedIdentifier>(std::move(name), line);
  }
  // A qualified name skips the lookup of reserved words, which applies to a word standing alone.
  return qualified ? make_token<Identifier>(std::move(name), line)
                   : classify_word(std::move(name), line);
}

TokenPtr LexicalAnalyzer::operator_(Character c) {
  // The comparison with peek() is possible even at the end of the input, since comparing does not
  // throw.
  if (is_one_of(c, "<>") && peek() == c) {
    get();
    return make_token<Operator>(std::string(2, c.character()), c.line());
  }
  return is_one_of(c, "+&~/=*|%-^") ? make_token<Operator>(std::string(1, c.character()), c.line())
                                    : TokenPtr();
}

TokenPtr LexicalAnalyzer::punctuation(Character c) {
  return is_one_of(c, ":,{}()<>;")
             ? make_token<Punctuation>(std::string(1, c.character()), c.line())
             : TokenPtr();
}

// Appends the letters, digits and underscores that come next.
void LexicalAnalyzer::read_word(std::string& word, std::vector<Character>* record) {
  Character c = get();
  for (; satisfies(c, continues_identifier); c = get()) {
    word += c.character();
    if (record) {
      record->push_back(c);
    }
  }
  putback(c);
  if (c == Character::eos && !word.empty()) {
    std::cerr << "warning: no new line at the end of file\n";
  }
}

TokenPtr LexicalAnalyzer::classify_word(std::string word, std::uint32_t line) {
  // This view looks into `word`, so it must not be read after `word` has been moved from or
  // extended.
  const std::string_view text = word;
  const auto reserved = reserved_.find(text);
  if (reserved == reserved_.end()) {
    return text == "TRUE" || text == "FALSE" ? make_token<BooleanLiteral>(std::move(word), line)
                                             : make_token<SimpleIdentifier>(std::move(word), line);
  }
  if (reserved->second == Reserved::keyword) {
    return make_token<Keyword>(std::move(word), line);
  }
  if (text == "string" || text == "wstring") {
    // Blanks before the '<' are dropped, so `string <8>` is treated like `string<8>`. Nothing is
    // lost, as white space merely separates tokens here.
    putback(skip_space(get()));
    if (peek() == '<') {  // With a bound it is no name that could be looked up.
      return make_token<Keyword>(std::move(word), line);
    }
  } else if (text == "long" || text == "unsigned") {
    match_type_name(word);
  }
  return make_token<Identifier>(std::move(word), line);
}

// Extends `name` by the following words for as long as they make a type name.
void LexicalAnalyzer::match_type_name(std::string& name) {
  // One word is added per round. For `unsigned long x` the name grows to "unsigned long", then
  // "unsigned long x" is not in the table and `x` is given back. A three-word name is found only
  // because its first two words are in the table as well.
  for (;;) {
    putback(skip_space(get()));
    std::string word;
    std::vector<Character> taken;
    read_word(word, &taken);

    std::string longer = name + ' ';
    longer += word;
    if (std::ranges::find(MULTI_WORD_TYPE_NAMES, longer) == MULTI_WORD_TYPE_NAMES.end()) {
      // Reversed, so that the first letter of the rejected word is on top and is read next. The
      // character that ended the word was put back by read_word() and lies beneath. If no word
      // followed, `taken` is empty and nothing is inserted.
      look_ahead_.insert(look_ahead_.end(), taken.rbegin(), taken.rend());
      return;
    }
    name = std::move(longer);
  }
}

}  // namespace NORQ::IDL2
