// The scanners of LexicalAnalyzer for character, string and integer literals.

#include <algorithm>
#include <charconv>
#include <iostream>
#include <utility>

#include "norq/compiler_elements/character.hpp"
#include "norq/idl2/lexical_analyzer.hpp"

namespace NORQ::IDL2 {
namespace {

// Letters count as digits in base 16 alone; in base 8 the digits 8 and 9 are refused.
bool is_digit_of(int base, char c) {
  if (CompilerElements::is_digit(c)) {
    return c - '0' < base;
  }
  return base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// Removes the digits at the front of `text`, at most `most` of them, and returns them.
std::string_view take_digits(std::string_view& text, int base, std::size_t most) {
  std::size_t count = 0;
  while (count < std::min(most, text.size()) && is_digit_of(base, text[count])) {
    ++count;
  }
  // The old view is cut to the digits while `text` moves past them: from "1234" in base 8, with at
  // most 3, the result is "123" and `text` is "4".
  return std::exchange(text, text.substr(count)).substr(0, count);
}

}  // namespace

TokenPtr LexicalAnalyzer::character_literal(Character c) {
  const std::string body = literal_body('\'', "character");
  try {
    std::string_view rest = body;
    const char value = decode_escape(rest);
    // Exactly one character or escape must make up the body: 'ab' leaves a rest, and '' already
    // fails in decode_escape().
    if (!rest.empty()) {
      throw Format();
    }
    return make_token<CharacterLiteral>(value, body, c.line());
  } catch (const Format&) {
    std::cerr << "error: invalid character literal format\n";
    return {};
  }
}

// Literals with nothing but white space between them are one token.
TokenPtr LexicalAnalyzer::string_literal(Character c) {
  // Saved first, because the loop overwrites `c`; the token gets the line of its first literal.
  const std::uint32_t line = c.line();
  std::string value;
  std::string lexeme;
  try {
    for (; c == '"'; c = skip_space(get())) {
      const std::string body = literal_body('"', "string");
      // Each piece is decoded by itself, so that no escape runs into the next: "\x4" "1" is the
      // character 4 followed by '1'.
      value += decode_string(body);
      lexeme.append(lexeme.empty() ? "\"" : " \"").append(body).append("\"");
    }
  } catch (const Format&) {
    std::cerr << "error: invalid string literal format\n";
    return {};
  }
  // This character ended the loop and belongs to the next token, or is the end of the input.
  putback(c);
  return make_token<StringLiteral>(std::move(value), std::move(lexeme), line);
}

TokenPtr LexicalAnalyzer::integer_literal(Character c) {
  std::string prefix;
  std::string digits(1, c.character());
  int base = c == '0' ? 8 : 10;
  if (c == '0' && (peek() == 'x' || peek() == 'X')) {
    // The prefix is kept apart because from_chars does not accept it. For `0x1F` the prefix
    // becomes "0x" and the digits start afresh; a bare `0x` leaves none and is reported as a
    // format error.
    prefix = std::exchange(digits, {}) + get().character();
    base = 16;
  }
  while (peek() != Character::eos && is_digit_of(base, peek().character())) {
    digits += get().character();
  }

  try {
    return make_token<IntegerLiteral>(to_integer(digits, base), prefix + digits, c.line());
  } catch (const Format&) {
    std::cerr << "error: invalid integer literal format\n";
  } catch (const Boundary&) {
    std::cerr << "error: integer literal is too big\n";
  }
  return {};
}

// Takes the closing quote too, and leaves escape sequences as they are.
std::string LexicalAnalyzer::literal_body(char quote, std::string_view kind) {
  std::string body;
  bool escaped = false;
  for (Character c = get(); escaped || c != quote; c = get()) {
    if (c == Character::eos) {
      std::cerr << "error: end of file while reading " << kind << " literal\n";
      break;
    }
    // An escaped backslash escapes nothing itself, so in `'\\'` the last quote closes the literal,
    // while in `'\''` the middle one does not.
    escaped = !escaped && c == '\\';
    body += c.character();
  }
  return body;
}

// Removes one character or escape sequence from the front of `body`.
char LexicalAnalyzer::decode_escape(std::string_view& body) {
  // Both strings must stay in step, since an index found in one is used in the other: 'n' is at 7,
  // and so is the newline.
  constexpr std::string_view NAMES = R"("'?\abfnrtv)";
  constexpr std::string_view VALUES = "\"'?\\\a\b\f\n\r\t\v";

  const auto take = [&] {
    if (body.empty()) {
      throw Format();
    }
    return std::exchange(body, body.substr(1)).front();
  };

  if (const char first = take(); first != '\\') {
    return first;
  }
  if (const std::string_view octal = take_digits(body, 8, 3); !octal.empty()) {
    // Three octal digits reach 511, which cannot overflow here but may exceed a byte: \377 is 255,
    // and \400 is refused.
    const std::uint64_t value = to_integer(octal, 8);
    if (value > 255) {
      throw Format();
    }
    return static_cast<char>(value);
  }
  const char name = take();
  if (name == 'x') {
    // Two hexadecimal digits give at most 255, so no range check is needed. With no digit at all,
    // to_integer() throws Format.
    return static_cast<char>(to_integer(take_digits(body, 16, 2), 16));
  }
  const std::size_t known = NAMES.find(name);
  if (known == std::string_view::npos) {
    throw Format();
  }
  return VALUES[known];
}

std::string LexicalAnalyzer::decode_string(std::string_view body) {
  std::string value;
  while (!body.empty()) {
    value += decode_escape(body);
    // A null character is refused in strings, however it is written, though character_literal()
    // accepts it.
    if (value.back() == '\0') {
      throw Format();
    }
  }
  return value;
}

std::uint64_t LexicalAnalyzer::to_integer(std::string_view digits, int base) {
  std::uint64_t value = 0;
  // from_chars would stop without an error at a foreign character, so callers must pass nothing
  // but digits of `base`. Empty input is an error and becomes Format.
  const std::errc error =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, base).ec;
  if (error == std::errc::result_out_of_range) {
    throw Boundary();
  }
  if (error != std::errc()) {
    throw Format();
  }
  return value;
}

}  // namespace NORQ::IDL2
