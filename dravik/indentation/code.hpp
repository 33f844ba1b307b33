#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "dravik/indentation/buffer.hpp"

namespace DRAVIK::Indentation {

// The layout that IDL and C++ share. A brace stands on a line of its own, and what lies between
// two is indented; a semicolon outside literals ends its line; blank lines before a closing brace
// are dropped. As the filter ends such lines itself, a newline written after one is a blank line.
//
// Comments are not recognised, so an apostrophe in one is taken to open a literal.
class Code : public Buffer {
 public:
  bool put(std::string_view text) final;
  void flush() final;

 protected:
  explicit Code(Buffer& next) : next_(next) {}

  virtual void close_brace();
  virtual void semicolon();

  // Leaves the block, up to the place where its closing brace belongs.
  void leave_block();
  void end_line();

  // Text whose layout the next characters may still change.
  std::string held_;

 private:
  void put_special(char character);
  void indent();
  void write(std::string_view text);

  Buffer& next_;
  std::size_t level_ = 0;
  char open_quote_ = 0;
  bool refused_ = false;
};

class IDL final : public Code {
 public:
  explicit IDL(Buffer& next) : Code(next) {}
};

// A closing brace ends its line too, unless a semicolon follows.
class Cxx final : public Code {
 public:
  explicit Cxx(Buffer& next) : Code(next) {}

 private:
  void close_brace() override;
  void semicolon() override;
};

}  // namespace DRAVIK::Indentation
