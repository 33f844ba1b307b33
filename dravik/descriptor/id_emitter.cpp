#include "dravik/descriptor/id_emitter.hpp"

#include <ostream>

#include <boost/locale/utf.hpp>

#include "dravik/descriptor/repository_id.hpp"
#include "dravik/generation/error.hpp"

namespace DRAVIK::Descriptor {
namespace {

bool is_utf8(const std::string& text) {
  for (auto position = text.begin(); position != text.end();) {
    // The library's error values lie beyond the last code point; XML leaves out two more.
    const auto code_point = boost::locale::utf::utf_traits<char>::decode(position, text.end());
    if (code_point > 0x10FFFF || code_point == 0xFFFE || code_point == 0xFFFF) {
      return false;
    }
  }
  return true;
}

const char* entity(char character) {
  switch (character) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\t':
      return "&#9;";
    case '\n':
      return "&#10;";
    case '\r':
      return "&#13;";
    default:
      return nullptr;
  }
}

}  // namespace

std::string quoted_id(SemanticGraph::Nameable& node) {
  const std::string& id = repository_id(node);
  const bool latin1 = !is_utf8(id);  // IDL's own character set, where the descriptor's is UTF-8.

  std::string text = "\"";
  for (const char character : id) {
    const auto code = static_cast<unsigned char>(character);
    if (const char* escaped = entity(character)) {
      text += escaped;
    } else if (code < ' ') {
      throw GenerationError("error: repository identifier of '" + node.scoped_name().str() +
                            "' holds a control character, which XML cannot represent");
    } else if (latin1 && code > 127) {
      text.append("&#").append(std::to_string(code)).append(";");
    } else {
      text += character;
    }
  }
  return text + '"';
}

void IdEmitter::traverse(SemanticGraph::Type& type) {
  os_ << '<' << element_ << " repid=" << quoted_id(type) << "/>\n";
}

}  // namespace DRAVIK::Descriptor
