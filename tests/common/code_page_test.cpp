#include "common/code_page.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, EveryDefinedByteReadsBackAsItself) {
  for (int b = 0; b < 256; ++b) {
    char32_t c = common::cp1252Char(static_cast<unsigned char>(b));
    bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
    if (undefined) {
      // Read as Windows reads them, so a text holding one is kept, but never written back.
      EXPECT_EQ(c, static_cast<char32_t>(b)) << b;
      EXPECT_EQ(common::cp1252Byte(c), -1) << b;
    } else {
      EXPECT_EQ(common::cp1252Byte(c), b) << b;
    }
  }
  EXPECT_EQ(common::cp1252Char(0x80), U'\u20AC');
  EXPECT_EQ(common::cp1252Char(0x9F), U'\u0178');
  EXPECT_EQ(common::cp1252Byte(U'\u4E2D'), -1);
}

}  // namespace
