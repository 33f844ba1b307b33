/*
 * Turns the name of an input file into the name of an output, by swapping its extension for a
 * suffix or by running a regular expression over it. `derive` chooses between the two from the
 * command line, and `regex_substitute` cuts its expression into a pattern and a format for
 * `replace_matches`. A malformed expression, or a name that cannot stand in an include line, ends
 * in a GenerationError that quotes it.
 */
#include "dravik/generation/substitution.hpp"

#include <stdexcept>

#include <boost/regex.hpp>

#include "dravik/generation/error.hpp"

namespace DRAVIK {
namespace {

// Not regex_replace: after a match at the end of the source that tries once more, so that an
// optional extension would be replaced twice.
std::string replace_matches(const std::string& source, const boost::regex& pattern,
                            const std::string& format) {
  std::string result;
  auto copied = source.begin();
  for (auto match = boost::make_regex_iterator(source, pattern); match != decltype(match)();
       ++match) {
    // With \K in a look-around, a match can lie behind the search, which then starts over.
    if ((*match)[0].first < copied || (*match)[0].second < (*match)[0].first) {
      throw std::runtime_error("the matches do not advance");
    }
    result.append(match->prefix().first, match->prefix().second).append(match->format(format));
    copied = (*match)[0].second;
    // For "a.idl", the pattern "(\.idl)?$" and the format ".h", the first match reaches the end
    // and gives "a.h". Another round would match the empty end and give "a.h.h".
    if (copied == source.end()) {
      break;
    }
  }
  return result.append(copied, source.end());
}

GenerationError invalid(const std::string& expression, const std::string& reason) {
  return GenerationError("error: invalid substitution expression '" + expression + "': " + reason);
}

}  // namespace

std::string regex_substitute(const std::string& source, const std::string& expression,
                             char delimiter) {
  std::size_t position = 0;
  const auto up_to_delimiter = [&] {
    const std::size_t begin = position;
    const std::size_t end = expression.find(delimiter, begin);
    if (end == std::string::npos) {
      throw invalid(expression, std::string("expected the form ") + delimiter + "pattern" +
                                    delimiter + "replacement" + delimiter);
    }
    position = end + 1;
    return expression.substr(begin, end - begin);
  };
  // Skips to just past the first delimiter. In "/a/b/" the next two calls then yield "a" and "b".
  up_to_delimiter();
  const std::string pattern = up_to_delimiter();
  const std::string format = up_to_delimiter();

  try {
    return replace_matches(source, boost::regex(pattern), format);
  } catch (const boost::regex_error& error) {
    // regex_error is itself a runtime_error, so it has to be caught first. A new one made from the
    // code alone carries just the general message for that code.
    throw invalid(expression, boost::regex_error(error.code()).what());
  } catch (const std::runtime_error& error) {
    throw invalid(expression, error.what());  // The search would not come to an end.
  }
}

std::string replace_extension(std::string_view file_name, std::string_view suffix,
                              std::span<const std::string_view> extensions) {
  for (const std::string_view extension : extensions) {
    // At most one extension goes: "a.idl.idl" with the suffix ".h" becomes "a.idl.h".
    if (file_name.ends_with(extension)) {
      file_name.remove_suffix(extension.size());
      break;
    }
  }
  return std::string(file_name).append(suffix);
}

std::string includable(std::string file_name) {
  if (file_name.find_first_of("\"\n\r") == std::string::npos) {
    return file_name;
  }
  // Line breaks are spelled out so that the message stays on one line.
  std::string shown;
  for (const char c : file_name) {
    shown += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
  }
  throw GenerationError("error: the name '" + shown + "' cannot stand in an include line");
}

std::string OutputName::suffix(const CommandLine& command_line) const {
  return command_line.get_value(suffix_option, default_suffix);
}

std::string OutputName::derive(const CommandLine& command_line,
                               const std::string& file_name) const {
  const std::string expression = command_line.get_value(regex_option, "");
  // A pattern that matches nothing gives `file_name` back unchanged, with no suffix added.
  return expression.empty() ? replace_extension(file_name, suffix(command_line))
                            : regex_substitute(file_name, expression);
}

}  // namespace DRAVIK
