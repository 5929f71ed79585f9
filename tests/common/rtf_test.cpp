#include "common/rtf.h"

#include <gtest/gtest.h>

namespace {

TEST(RtfEscape, UserTextCannotBreakTheDocument) {
  EXPECT_EQ(common::rtfEscape("Smith {and} \\ Müller"), "Smith \\{and\\} \\\\ M\\'fcller");
  EXPECT_EQ(common::rtfEscape("€"), "\\'80");
  EXPECT_EQ(common::rtfEscape("中"), "\\u20013?");
  EXPECT_EQ(common::rtfEscape("plain text 123"), "plain text 123");
  // Every brace of the escaped text is escaped, so the groups of a document stay balanced.
  std::string escaped = common::rtfEscape("}}}{{");
  int depth = 0;
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] == '\\') {
      ++i;
      continue;
    }
    depth += escaped[i] == '{' ? 1 : escaped[i] == '}' ? -1 : 0;
  }
  EXPECT_EQ(depth, 0);
}

}  // namespace
