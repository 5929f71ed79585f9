#include "common/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/error.h"
#include "fakes.h"

namespace {

std::string bytesOf(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TextFile, RoundTripIsWindows1252WithCrLf) {
  brm::test::TempDir dir;
  auto path = (dir.path / "a.txt").string();
  common::writeLines(path, {"café €5", "", "end"});
  EXPECT_EQ(bytesOf(path),
            "caf\xE9 \x80"
            "5\r\n\r\nend\r\n");
  EXPECT_EQ(common::readLines(path), (std::vector<std::string>{"café €5", "", "end"}));
}

TEST(TextFile, ReadsEveryLineEndStyle) {
  brm::test::TempDir dir;
  for (const char* bytes : {"a\r\nb\r\n", "a\nb\n", "a\rb\r", "a\r\nb"}) {
    auto path = (dir.path / "b.txt").string();
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_EQ(common::readLines(path), (std::vector<std::string>{"a", "b"})) << bytes;
  }
}

TEST(TextFile, MissingFileIsError53) {
  try {
    common::readLines("/nonexistent/x.txt");
    FAIL();
  } catch (const common::Error& e) {
    EXPECT_EQ(e.number(), 53);
  }
}

TEST(TextFile, AFailedWriteLeavesTheOldFileAlone) {
  brm::test::TempDir dir;
  auto path = (dir.path / "keep.txt").string();
  common::writeLines(path, {"old"});
  EXPECT_THROW(common::writeLines((dir.path / "missing" / "x.txt").string(), {"new"}),
               common::Error);
  EXPECT_EQ(common::readLines(path), std::vector<std::string>{"old"});
  // No temporary file is left behind.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST(TextFile, CharactersOutsideWindows1252BecomeQuestionMarks) {
  EXPECT_EQ(common::cp1252FromUtf8("a\xE2\x82\xAC"
                                   "b\xE4\xB8\xAD"),
            "a\x80"
            "b?");
  EXPECT_EQ(common::utf8FromCp1252("\x93x\x94"), "\xE2\x80\x9Cx\xE2\x80\x9D");
}

}  // namespace
