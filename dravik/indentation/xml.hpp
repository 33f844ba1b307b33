#pragma once

#include <string>
#include <string_view>

#include "dravik/indentation/buffer.hpp"

namespace DRAVIK::Indentation {

// Indents each line by the depth of its elements: a line that opens one stays outside it, and a
// line that closes one moves out with it. The further lines of a tag are indented one more step.
class XML final : public Buffer {
 public:
  explicit XML(Buffer& next) : next_(next) {}

  bool put(std::string_view text) override;
  void flush() override;

 private:
  enum class Place { TEXT, TAG, ATTRIBUTE_VALUE };

  void track(char character);
  void track_in_tag(char character);
  bool write_line();

  Buffer& next_;
  int level_ = 0;
  int line_level_ = 0;  // The level at which the current line began.
  Place place_ = Place::TEXT;
  std::string line_;  // With the newline that precedes it, after which its indentation goes.
};

}  // namespace DRAVIK::Indentation
