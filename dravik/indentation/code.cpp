/*
 * Splits text into ordinary runs, which go straight on, and special characters, which steer the
 * layout. Newlines and their indentation wait in held_ until the next text shows what they should
 * be, and write passes them on ahead of that text. Cxx holds its closing brace there too.
 */
#include "dravik/indentation/code.hpp"

#include <algorithm>

namespace DRAVIK::Indentation {
namespace {

constexpr std::size_t STEP = 2;

constexpr auto is_special = [](char c) {
  return c == '\n' || c == '\\' || c == '{' || c == '}' || c == ';' || c == '"' || c == '\'';
};

}  // namespace

bool Code::put(std::string_view text) {
  while (!text.empty()) {
    const std::string_view ordinary(text.begin(), std::ranges::find_if(text, is_special));
    if (ordinary.empty()) {
      put_special(text.front());
      text.remove_prefix(1);
    } else {
      write(ordinary);
      text.remove_prefix(ordinary.size());
    }
  }
  // A refusal is remembered, so after one failed write each later call returns false as well.
  return !refused_;
}

void Code::flush() {
  if (!next_.put(held_)) {
    throw EndOfStream("unable to flush buffer");
  }
  held_.clear();
}

void Code::put_special(char character) {
  switch (character) {
    case '{':
      end_line();
      write("{");
      end_line();
      ++level_;
      break;
    case '}':
      close_brace();
      break;
    case ';':
      semicolon();
      break;
    case '"':
    case '\'':
      if (!held_.ends_with('\\')) {
        open_quote_ = open_quote_ == character ? '\0' : character;
      }
      write({&character, 1});
      break;
    default:
      // A held backslash lets a quote that comes right after it be seen as escaped.
      held_ += character;
  }
}

void Code::close_brace() {
  leave_block();
  write("}");
}

void Code::semicolon() {
  write(";");
  if (!open_quote_) {
    end_line();
  }
}

// The level drops first, so the indentation added at the end is that of the brace. With "\n\n\n"
// held, two newlines go and one stays.
void Code::leave_block() {
  if (level_ > 0) {
    --level_;
  }
  while (held_.ends_with("\n\n")) {
    held_.pop_back();
  }
  end_line();
  indent();
}

void Code::end_line() {
  if (!held_.ends_with('\n')) {
    held_ += '\n';
  }
}

void Code::indent() {
  if (held_.ends_with('\n')) {
    held_.append(level_ * STEP, ' ');
  }
}

// Indentation is settled here, at the level of the text about to be written; blank lines therefore
// carry no spaces.
void Code::write(std::string_view text) {
  if (!held_.empty()) {
    indent();
    refused_ |= !next_.put(held_);
    held_.clear();
  }
  refused_ |= !next_.put(text);
}

void Cxx::close_brace() {
  leave_block();
  held_ += "}\n";
}

// After "}" the held text ends in "}\n"; cutting it back to "}" puts the semicolon on the same
// line, as "};".
void Cxx::semicolon() {
  const std::size_t last = held_.find_last_not_of('\n');
  if (last != std::string::npos && held_[last] == '}') {
    held_.resize(last + 1);
  }
  Code::semicolon();
}

}  // namespace DRAVIK::Indentation
