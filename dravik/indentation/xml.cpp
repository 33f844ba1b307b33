/*
 * Collects one line at a time and follows its tags as characters arrive, since the indentation of
 * a line depends on what it closes. A newline sends the collected line on and starts the next;
 * flush sends the last, which no newline has ended.
 */
#include "dravik/indentation/xml.hpp"

#include <algorithm>

namespace DRAVIK::Indentation {
namespace {

constexpr std::size_t STEP = 2;

}  // namespace

bool XML::put(std::string_view text) {
  for (const char character : text) {
    if (character != '\n') {
      // Tracking comes before the append, so that line_ still ends with the character before this
      // one.
      track(character);
      line_ += character;
      continue;
    }
    if (!write_line()) {
      return false;
    }
    // These spaces stay behind the newline, and write_line inserts the indentation of the level
    // ahead of them.
    line_.append(1, '\n').append(place_ == Place::TAG ? STEP : 0, ' ');
    line_level_ = level_;
  }
  return true;
}

void XML::flush() {
  if (!write_line()) {
    throw EndOfStream("unable to flush buffer");
  }
}

void XML::track(char character) {
  if (place_ == Place::TAG) {
    track_in_tag(character);
  } else if (place_ == Place::TEXT && character == '<') {
    place_ = Place::TAG;
    ++level_;
  } else if (place_ == Place::ATTRIBUTE_VALUE && character == '"') {
    place_ = Place::TAG;
  }
}

void XML::track_in_tag(char character) {
  const bool begins_tag = line_.ends_with('<');
  if (character == '"') {
    place_ = Place::ATTRIBUTE_VALUE;
  } else if (character == '>') {
    place_ = Place::TEXT;
  } else if (character == '/') {
    // An empty element takes back its own "<"; a closing tag, that of its element as well.
    level_ = std::max(0, level_ - (begins_tag ? 2 : 1));
  } else if (begins_tag && (character == '!' || character == '?')) {
    // Declarations and processing instructions have no closing tag, so they give back the level
    // their "<" took.
    --level_;
  }
}

bool XML::write_line() {
  if (line_.starts_with('\n')) {
    // The lower level wins: "</a>" begun at level 1 ends at 0 and gets no spaces, while "<b>"
    // begun at 1 ends at 2 and gets two.
    line_.insert(1, std::max(0, std::min(line_level_, level_)) * STEP, ' ');
  }
  const bool accepted = next_.put(line_);
  line_.clear();
  return accepted;
}

}  // namespace DRAVIK::Indentation
