#include "common/text_file.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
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
    EXPECT_EQ(common::countLines(bytes), 2u) << bytes;
  }
  EXPECT_EQ(common::splitLines("a\r\r\nb\n\rc"), (std::vector<std::string>{"a", "", "b", "", "c"}));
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

TEST(TextFile, AFailedWriteSaysWhy) {
  brm::test::TempDir dir;
  const std::string folder = dir.str();
  std::filesystem::create_directory(folder + "a folder");
  const std::string readOnly = folder + "read-only.txt";
  common::writeLines(readOnly, {"as the user left it"});
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
  struct Row {
    const char* name;
    std::string path;
    int number;
    std::string why;
  } rows[] = {
      {"no such folder", folder + "missing/x.txt", 76, "the folder does not exist"},
      {"a folder of that name", folder + "a folder", 75, "a folder has that name"},
      {"a read-only file", readOnly, 75, "access is refused"},
  };
  for (const Row& r : rows) {
    try {
      common::writeLines(r.path, {"new"});
      ADD_FAILURE() << r.name << ": written";
    } catch (const common::Error& e) {
      EXPECT_EQ(e.number(), r.number) << r.name;
      EXPECT_EQ(std::string(e.what()).rfind("Cannot write " + r.path + ": " + r.why, 0), 0u)
          << r.name << ": " << e.what();
    }
  }
  EXPECT_EQ(common::readLines(readOnly), std::vector<std::string>{"as the user left it"});
  EXPECT_EQ(std::filesystem::status(readOnly).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                std::filesystem::perms::others_read);

  // Causes a test cannot bring about on its own, by the system's error code.
  struct Code {
    int error, number;
    const char* why;
  } codes[] = {{ENOSPC, 61, "the disk is full"},
               {EDQUOT, 61, "the disk is full"},
               {EACCES, 75, "access is refused"},
               {EROFS, 75, "access is refused: the disk is read-only"},
               {ENOENT, 76, "the folder does not exist"}};
  for (const Code& c : codes) {
    common::Error e = common::writeError("/cases/a.brm", c.error);
    EXPECT_EQ(e.number(), c.number) << c.why;
    EXPECT_EQ(std::string(e.what()), std::string("Cannot write /cases/a.brm: ") + c.why + ".");
  }
}

// A save through a symbolic link replaces the file the link leads to, beside it, and keeps
// the link: a relative link, a link to a link, a link whose file does not exist yet.
TEST(TextFile, WritingThroughALinkReplacesItsFileAndKeepsTheLink) {
  namespace fs = std::filesystem;
  brm::test::TempDir dir;
  const std::string folder = dir.str();
  fs::create_directory(folder + "2009");
  common::writeLines(folder + "2009/Smith.brm", {"old"});
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(folder + "2009/Smith.brm", mode);
  fs::create_symlink("2009/Smith.brm", folder + "relative.brm");
  fs::create_symlink(folder + "relative.brm", folder + "chain.brm");
  fs::create_symlink("2009/Jones.brm", folder + "dangling.brm");
  struct Row {
    const char* name;
    std::string link, file;
  } rows[] = {
      {"a relative link", folder + "relative.brm", folder + "2009/Smith.brm"},
      {"a link to a link", folder + "chain.brm", folder + "2009/Smith.brm"},
      {"a link whose file does not exist yet", folder + "dangling.brm", folder + "2009/Jones.brm"},
  };
  for (const Row& r : rows) {
    const fs::path leadsTo = fs::read_symlink(r.link);
    EXPECT_EQ(common::writeTarget(r.link), r.file) << r.name;
    common::writeLines(r.link, {r.name});
    EXPECT_TRUE(fs::is_symlink(r.link)) << r.name;
    EXPECT_EQ(fs::read_symlink(r.link), leadsTo) << r.name;
    EXPECT_EQ(common::readLines(r.file), std::vector<std::string>{r.name}) << r.name;
  }
  EXPECT_EQ(fs::status(folder + "2009/Smith.brm").permissions() & fs::perms::all, mode)
      << "the file keeps its permissions";
  int entries = 0;
  for (auto& e : fs::directory_iterator(folder + "2009")) entries += e.exists() ? 1 : 0;
  EXPECT_EQ(entries, 2) << "no temporary file is left";

  // Links that lead round in a circle lead to no file.
  fs::create_symlink("loop-b.brm", folder + "loop-a.brm");
  fs::create_symlink("loop-a.brm", folder + "loop-b.brm");
  EXPECT_THROW(common::writeLines(folder + "loop-a.brm", {"x"}), common::Error);
  EXPECT_TRUE(fs::is_symlink(folder + "loop-a.brm"));
}

// The temporary file of a write stands hidden beside the file it replaces, with a short
// name of its own: a file whose name is as long as a folder allows is saved, nothing that
// stands at another temporary name stops a save, and what an interrupted write of the same
// file left behind is removed.
TEST(TextFile, TheTemporaryFileIsShortUniqueAndNeverLeftBehind) {
  namespace fs = std::filesystem;
  brm::test::TempDir dir;
  const std::string folder = dir.str();
  const std::string longest = folder + std::string(251, 'n') + ".brm";  // 255 bytes
  common::writeLines(longest, {"whole"});
  EXPECT_EQ(common::readLines(longest), std::vector<std::string>{"whole"});

  // A folder where earlier versions put the temporary file, and one named like ours.
  const std::string path = folder + "Smith.brm", prefix = common::temporaryPrefixFor(path);
  EXPECT_EQ(prefix.rfind(folder + ".~brm-", 0), 0u) << prefix;
  EXPECT_EQ(prefix.size(), folder.size() + 15) << prefix;
  fs::create_directory(folder + ".Smith.brm.brindlemark-temp");
  fs::create_directory(prefix + "folder");
  // What interrupted writes of this file and of another left behind.
  std::ofstream(prefix + "a1B2c3") << "half a case";
  const std::string other = common::temporaryPrefixFor(folder + "Jones.brm") + "x9Y8z7";
  std::ofstream(other) << "half another";
  common::writeLines(path, {"whole"});
  EXPECT_EQ(common::readLines(path), std::vector<std::string>{"whole"});
  EXPECT_FALSE(fs::exists(prefix + "a1B2c3"));
  EXPECT_TRUE(fs::exists(other)) << "another file's leftover is not ours to remove";
  EXPECT_TRUE(fs::is_directory(prefix + "folder")) << "a folder is no leftover";
  int entries = 0;
  for (auto& e : fs::directory_iterator(folder)) entries += e.exists() ? 1 : 0;
  EXPECT_EQ(entries, 5) << "two cases, two folders and the other file's leftover";
}

// A case file on a read-only disk is refused for the disk, not as a file made read-only.
TEST(TextFile, AFileOnAReadOnlyDiskIsRefusedForTheDisk) {
  brm::test::TempDir dir;
  // A disk of the test's own, in a mount namespace of its own process (which needs root).
  if (::unshare(CLONE_NEWNS) != 0 ||
      ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("tmpfs", dir.path.c_str(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "no disk of the test's own: " << std::strerror(errno);
  const std::string path = dir.str() + "case.brm";
  common::writeLines(path, {"old"});
  ASSERT_EQ(::mount(nullptr, dir.path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  try {
    common::writeLines(path, {"new"});
    ADD_FAILURE() << "written";
  } catch (const common::Error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot write " + path + ": access is refused: the disk is read-only.");
  }
  EXPECT_EQ(common::readLines(path), std::vector<std::string>{"old"});
  ::umount(dir.path.c_str());
}

// A line quoted in a message shows every character it holds and wraps in the message box:
// a control character shows as its picture, and a run of characters without a blank is
// broken every 50 characters.
TEST(TextFile, AQuotedLineShowsEveryCharacterAndWraps) {
  const std::string fifty7(50, '7'), fiftyX(50, 'x');
  const std::string words = "Call the client about the visitation days of the summer months";
  struct Row {
    const char* name;
    std::string line, quoted;
  } rows[] = {
      {"a plain line", "Polk", "\"Polk\""},
      {"a NUL", std::string("Ana\0Smith", 9), "\"Ana\u2400Smith\""},
      {"other control characters", "a\x01\t\x1f\x7f", "\"a\u2401\u2409\u241f\u2421\""},
      {"a run of 120 characters without a blank", std::string(120, '7'),
       "\"" + fifty7 + "\r\n" + fifty7 + "\r\n" + std::string(20, '7') + "\""},
      {"words wrap in the box by themselves", words, "\"" + words + "\""},
      {"a run starts again after a blank", "ab " + fifty7 + "7", "\"ab " + fifty7 + "\r\n7\""},
      {"at most 200 characters", std::string(300, 'x'),
       "\"" + fiftyX + "\r\n" + fiftyX + "\r\n" + fiftyX + "\r\n" + fiftyX + "...\""},
      {"characters, not bytes", std::string(60, 'x') + "é",
       "\"" + fiftyX + "\r\n" + std::string(10, 'x') + "é\""},
  };
  for (const Row& r : rows) EXPECT_EQ(common::quotedLine(r.line), r.quoted) << r.name;
}

TEST(TextFile, CharactersOutsideWindows1252BecomeQuestionMarks) {
  EXPECT_EQ(common::cp1252FromUtf8("a\xE2\x82\xAC"
                                   "b\xE4\xB8\xAD"),
            "a\x80"
            "b?");
  EXPECT_EQ(common::utf8FromCp1252("\x93x\x94"), "\xE2\x80\x9Cx\xE2\x80\x9D");
}

}  // namespace
