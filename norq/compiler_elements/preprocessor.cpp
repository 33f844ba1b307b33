/*
 * Collects one logical line at a time in line_, without its comments and splices, rewrites it if
 * it is a directive, and then hands out its characters one by one. Input passes through a
 * look-ahead of one character, which peek() fills and take() empties. The state of an open literal
 * carries over from line to line, so that comment marks inside literals are left alone.
 */
#include "norq/compiler_elements/preprocessor.hpp"

#include <algorithm>
#include <iostream>
#include <string>

#include "norq/compiler_elements/character.hpp"

namespace NORQ::CompilerElements::CPP {
namespace {

constexpr int END = TokenStream<char>::END;

// Scans need no end to compare with: every line ends in a newline, which stops them.
auto skip_blanks(auto position) {
  while (*position == ' ' || *position == '\t') {
    ++position;
  }
  return position;
}

std::string text_between(auto begin, auto end) {
  std::string text;
  std::for_each(begin, end, [&](Token token) { text += token.character(); });
  return text;
}

}  // namespace

Token Preprocessor::next() {
  // This also holds before the first line and after the last, when line_ is empty. At the end,
  // read_line() meets the retained end again, and eos is repeated.
  if (delivered_ == line_.size()) {
    read_line();
    if (line_.empty()) {
      return Token::eos;
    }
    replace_directive();
  }
  return line_[delivered_++];
}

int Preprocessor::peek() {
  if (!look_ahead_) {
    look_ahead_ = source_.next();
  }
  return *look_ahead_;
}

// The end stays in the look-ahead, so that a terminal is not asked for more once it has ended.
int Preprocessor::take() {
  const int character = peek();
  if (character != END) {
    look_ahead_.reset();
  }
  return character;
}

bool Preprocessor::take_if(char expected) { return peek() == expected && take() != END; }

void Preprocessor::read_line() {
  line_.clear();
  delivered_ = 0;
  while (line_.empty() || line_.back() != '\n') {
    const int character = take();
    if (character == END) {
      if (!line_.empty()) {
        line_.emplace_back('\n', line_.back().line());
      }
      return;
    }
    read_character(static_cast<char>(character));
  }
}

void Preprocessor::read_character(char character) {
  // take_if() stands last in the conditions below because it consumes what it matches: a '/'
  // inside a literal must not cost the character after it.
  if (character == '\\') {
    read_escape();
  } else if (character == '/' && !open_quote_ && take_if('*')) {
    skip_block_comment();
  } else if (character == '/' && !open_quote_ && take_if('/')) {
    skip_line_comment();
  } else {
    append(character);
    if (character == '\n') {
      // Counted after the newline is stored, which thus bears the number of the line that it ends.
      ++line_number_;
    } else if (character == open_quote_) {
      open_quote_ = 0;
    } else if (!open_quote_ && (character == '"' || character == '\'')) {
      open_quote_ = character;
    }
  }
}

void Preprocessor::read_escape() {
  if (take_if('\n')) {
    ++line_number_;
    return;
  }
  append('\\');
  // An escaped quote closes nothing, and an escaped backslash escapes nothing.
  if (open_quote_ && (peek() == open_quote_ || peek() == '\\')) {
    append(static_cast<char>(take()));
  }
}

void Preprocessor::skip_block_comment() {
  append(' ');
  for (int character = take(); character != END; character = take()) {
    if (character == '\n') {
      ++line_number_;
    } else if (character == '*' && take_if('/')) {
      return;
    }
  }
  // The blank that replaced the comment is still the last character, so its line is the one where
  // the comment began.
  std::cerr << line_.back().line() << ": unterminated comment\n";
}

void Preprocessor::skip_line_comment() {
  append('\n');
  while (peek() != END && take() != '\n') {
  }
  ++line_number_;
}

void Preprocessor::replace_directive() {
  const auto hash = skip_blanks(line_.cbegin());
  if (*hash != '#') {
    return;
  }
  const auto word = skip_blanks(hash + 1);
  const auto word_end =
      std::find_if_not(word, line_.cend(), [](Token c) { return is_letter(c.character()); });
  if (text_between(word, word_end) != "include" || !replace_include(word_end)) {
    // One newline has to remain, because next() reads the first character of line_ right after
    // this.
    line_ = {Token('\n', line_.front().line())};
  }
}

bool Preprocessor::replace_include(Position after_keyword) {
  const auto opening = skip_blanks(after_keyword);
  const bool quoted = *opening == '"';
  const bool delimited = quoted || *opening == '<';
  // The search stops short of the final newline, so a missing delimiter leaves `closing` on that
  // newline, which the test below detects.
  const auto closing =
      delimited ? std::find(opening + 1, line_.cend() - 1, quoted ? '"' : '>') : opening;
  const std::uint32_t line_number = closing->line();
  if (!delimited || *closing == '\n') {
    std::cerr << line_number << ": invalid include directive\n";
    return false;
  }

  // Built before line_ is cleared, since `opening` and `closing` point into it.
  const std::string statement =
      (quoted ? "__qinclude \"" : "__binclude \"") + text_between(opening + 1, closing) + "\";\n";
  line_.clear();
  for (const char character : statement) {
    line_.emplace_back(character, line_number);
  }
  return true;
}

}  // namespace NORQ::CompilerElements::CPP
