/*
 * Checks how rtfEscape writes each kind of character and that escaped text leaves the groups of a
 * document balanced.
 */
#include "common/rtf.h"

#include <gtest/gtest.h>

namespace {

TEST(RtfEscape, EachKindOfCharacter) {
  struct Row {
    const char* name;
    std::string text, escaped;
  };
  const Row rows[] = {
      {"plain ASCII is kept", "plain text 123", "plain text 123"},
      {"braces and backslash are escaped", "Smith {and} \\", "Smith \\{and\\} \\\\"},
      {"Windows-1252 characters as hex escapes", "Müller €", "M\\'fcller \\'80"},
      {"other characters as a 16-bit unit and one stand-in", "中", "\\u20013?"},
      {"units above 32767 are negative", "\xEF\xBC\x81", "\\u-255?"},
      {"beyond U+FFFF as a surrogate pair", "\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},
      {"tab, line break and no-break space as control words",
       "a\tb\nc\xC2\xA0"
       "d",
       "a\\tab b\\line c\\~d"},
  };
  for (const Row& r : rows) EXPECT_EQ(common::rtfEscape(r.text), r.escaped) << r.name;
}

TEST(RtfEscape, UserTextCannotBreakTheDocument) {
  // Every brace of the escaped text is escaped, so the groups of a document stay balanced.
  std::string escaped = common::rtfEscape("}}}{{\\");
  int depth = 0;
  for (size_t i = 0; i < escaped.size(); ++i) {
    // Skips the character after a backslash, so only bare braces count. Unescaped, this text would
    // end at 2 - 3 = -1.
    if (escaped[i] == '\\') {
      ++i;
      continue;
    }
    depth += escaped[i] == '{' ? 1 : escaped[i] == '}' ? -1 : 0;
  }
  EXPECT_EQ(depth, 0);
}

}  // namespace
