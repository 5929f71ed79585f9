/*
 * Checks how a one-value settings file is read and written, and how a colour setting turns into an
 * RGB number. The tests put raw bytes into a temporary folder of their own and read them back
 * through settingsFirstValue, which gives no value, rather than zero, when the file is absent,
 * empty or begins with a word.
 */
#include "common/settings_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "common/text_file.h"
#include "fakes.h"

namespace {

TEST(SettingsFile, FirstValueIgnoresBlanksAndRefusesWords) {
  brm::test::TempDir dir;
  std::string path = (dir.path / "s.txt").string();
  struct Row {
    const char* content;
    std::optional<double> expected;
  } rows[] = {{" 1 \r\n", 1},
              {"0\r\n", 0},
              {"1,2\r\n", 1},
              {"  12 , x\r\n", 12},
              {"yes\r\n", std::nullopt},
              {"\r\n", std::nullopt},
              {"", std::nullopt},
              {"-2 \r\n", -2},
              {" .5 \r\n", 0.5}};
  for (const auto& r : rows) {
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // next line reads them. Opening it also empties what the row before wrote.
    std::ofstream(path, std::ios::binary) << r.content;
    EXPECT_EQ(common::settingsFirstValue(path), r.expected) << r.content;
  }
  EXPECT_EQ(common::settingsFirstValue((dir.path / "missing.txt").string()), std::nullopt);
}

TEST(SettingsFile, TheStandardLibrarysWordsForNonFiniteNumbersAreNumbers) {
  brm::test::TempDir dir;
  std::string path = (dir.path / "s.txt").string();
  std::ofstream(path, std::ios::binary) << " inf \r\n";
  EXPECT_EQ(common::settingsFirstValue(path), std::numeric_limits<double>::infinity());
  std::ofstream(path, std::ios::binary) << "nan,1\r\n";
  // NaN is unequal to itself, so it cannot be compared like infinity above; the value is taken out
  // and tested with isnan.
  std::optional<double> value = common::settingsFirstValue(path);
  ASSERT_TRUE(value.has_value());
  EXPECT_TRUE(std::isnan(*value));
}

TEST(SettingsFile, NumbersAreWrittenInTheNumberForm) {
  brm::test::TempDir dir;
  std::string path = (dir.path / "n.txt").string();
  ASSERT_TRUE(common::writeSettingsNumber(path, 14745599));
  EXPECT_EQ(common::readLines(path), std::vector<std::string>{" 14745599 "});
  EXPECT_EQ(common::settingsFirstValue(path), 14745599);
  EXPECT_FALSE(common::writeSettingsNumber((dir.path / "no" / "n.txt").string(), 1));
}

// The hexadecimal digits hold blue, green, red: &H00FFF0F8 has blue FF, green F0 and red F8, and
// gives 0xF8F0FF. A decimal text is turned the same way: 14745599 is 0xE0FFFF and gives 0xFFFFE0.
TEST(SettingsFile, CustodialColours) {
  struct Row {
    const char* text;
    std::optional<std::uint32_t> rgb;
  } rows[] = {{"&H80000005", 0xFFFFFF}, {"&H00FFF0F8", 0xF8F0FF}, {"&H00F0F0FF", 0xFFF0F0},
              {"&H00EEFFF5", 0xF5FFEE}, {" 14745599 ", 0xFFFFE0}, {"abc", std::nullopt},
              {"", std::nullopt},       {"&H", std::nullopt},     {"&H00E0FFFF&", 0xFFFFE0}};
  for (const auto& r : rows) EXPECT_EQ(common::colourFromSetting(r.text), r.rgb) << r.text;
}

}  // namespace
