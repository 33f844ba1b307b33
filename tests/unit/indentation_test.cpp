/*
 * Sends text through the IDL, C++ and XML indenters and compares the layout that reaches the
 * underlying stream. Each row is written once whole and once by single characters, and both
 * results must agree.
 */
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "dravik/indentation/code.hpp"
#include "dravik/indentation/xml.hpp"

namespace DRAVIK::Indentation {
namespace {

// The result must not depend on the pieces in which the text arrives.
template <typename Filter>
void expect_layouts(std::initializer_list<std::pair<std::string, std::string>> rows) {
  for (const auto& [text, expected] : rows) {
    std::ostringstream whole;
    std::ostringstream piecemeal;
    {
      // The indenters end with this block, so the streams are read only after everything held back
      // has come out.
      const ScopedIndenter<Filter> first(whole);
      const ScopedIndenter<Filter> second(piecemeal);
      whole << text;
      for (const char character : text) {
        // The flush after each character cuts even pairs such as }; or an escaped quote in two.
        piecemeal.put(character).flush();
      }
    }
    EXPECT_EQ(whole.str(), expected);
    EXPECT_EQ(piecemeal.str(), expected);
  }
}

TEST(Indentation, IDL) {
  // Surplus closing braces leave the depth at zero, and a semicolon within quotes breaks no line.
  expect_layouts<IDL>({
      {"a{b{c;};};", "a\n{\n  b\n  {\n    c;\n  };\n};\n"},
      {"a{b;\nc;\n\n\n}d", "a\n{\n  b;\n\n  c;\n}d"},
      {"}}a{b}", "\n}\n}a\n{\n  b\n}"},
      {R"("a;\";b";';';c)", "\"a;\\\";b\";\n';';\nc"},
  });
}

TEST(Indentation, Cxx) {
  // Newlines between a closing brace and its semicolon vanish, so {}\n\n; still ends in }; on one
  // line.
  expect_layouts<Cxx>({
      {"a{b{}\n\n;}c", "a\n{\n  b\n  {\n  };\n}\nc"},
      {"a{b{}}\n", "a\n{\n  b\n  {\n  }\n}\n\n"},
      {"// it's;a\n';b", "// it's;a\n';\nb"},
  });
}

TEST(Indentation, XML) {
  // In the second row the quoted /> does not close the tag, so x is laid out as a continuation of
  // b.
  expect_layouts<XML>({
      {"<?x?>\n<!y>\n<a>\n<b/>\n\n<c>t</c>\n</a>\n",
       "<?x?>\n<!y>\n<a>\n  <b/>\n  \n  <c>t</c>\n</a>\n"},
      {"<a>\n<b\nx=\"/>\">\n</b>\n</a>", "<a>\n  <b\n      x=\"/>\">\n  </b>\n</a>"},
      {"</a>\n<b>\n<c/>", "</a>\n<b>\n  <c/>"},
  });
}

TEST(Indentation, ARefusalSpoilsTheStreamAndNothingElse) {
  // A plain std::streambuf has no room and its overflow reports failure, so it refuses every
  // character.
  struct : std::streambuf {
  } full;
  std::ostream stream(&full);
  {
    const ScopedIndenter<Cxx> indenter(stream);
    EXPECT_TRUE((stream << "a;").bad());
  }
  // The indenter has put the stream's own buffer back, in spite of the failed write.
  EXPECT_EQ(stream.rdbuf(), &full);
}

}  // namespace
}  // namespace DRAVIK::Indentation
