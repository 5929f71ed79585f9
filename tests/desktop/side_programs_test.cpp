/*
 * Exercises the program's dealings with the desktop around it: launcher entries, the refused
 * online update and the copying of settings from an earlier folder. The tests run on the fixture's
 * temporary folders with fake dialogs and a fake launcher, so outcomes are read from files, the
 * last prompt and the list of started programs.
 */
#include "desktop/side_programs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/text_file.h"
#include "desktop/desktop_entries.h"
#include "fakes.h"

namespace brm {
namespace {

namespace fs = std::filesystem;

// As a struct it inherits both bases publicly, so the test bodies reach the fixture's members
// directly. The test framework builds a new object for each test.
struct SideProgramsTest : ::testing::Test, test::ProgramFixture {};

TEST_F(SideProgramsTest, TheDesktopIconIsALauncherOfTheProgram) {
  fs::create_directories(homeDir.path / "Desktop");
  ASSERT_TRUE(program.sidePrograms.createDesktopIcon());
  for (const char* place : {".local/share/applications", "Desktop"}) {
    auto file = homeDir.path / place / "brindlemark-2009.desktop";
    ASSERT_TRUE(fs::exists(file)) << place;
    auto lines = common::readLines(file.string());
    EXPECT_EQ(lines[0], "[Desktop Entry]");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Exec=\"" + program.ap + "brindlemark\" %f"),
              lines.end());
  }
}

TEST_F(SideProgramsTest, ExecQuotesWhatTheLauncherWouldReadAsCode) {
  // Two layers of escaping meet here. Quoting puts a backslash before a dollar sign, backquote,
  // quote or backslash; the entry's string form then doubles each backslash. A dollar sign so gets
  // two backslashes before it, and one backslash in the path becomes four. A percent sign is
  // doubled because a single one begins a field code.
  std::string entry = desktopEntry("/opt/a b/$x`\"\\50%/brindlemark");
  EXPECT_NE(entry.find("Exec=\"/opt/a b/\\\\$x\\\\`\\\\\"\\\\\\\\50%%/brindlemark\" %f"),
            std::string::npos)
      << entry;
  // A desktop reads the program back from it as it is.
  fs::path folder = programDir.path / "50% a$b \"c\"";
  fs::create_directories(folder);
  std::ofstream(folder / "brindlemark") << "#!/bin/sh\n";
  fs::permissions(folder / "brindlemark", fs::perms::owner_all);
  std::ofstream(programDir.path / "brm.desktop") << desktopEntry((folder / "brindlemark").string());
  auto read = readDesktopEntry(system, (programDir.path / "brm.desktop").string(), "brm.desktop");
  ASSERT_TRUE(read);
  // The field code is still in the list at this stage; it stands for a document that is not known
  // when the entry is read.
  EXPECT_EQ(read->exec, (std::vector<std::string>{(folder / "brindlemark").string(), "%f"}));
}

TEST_F(SideProgramsTest, TheUpdaterNeverStartsAndSaysWhy) {
  EXPECT_FALSE(program.sidePrograms.onlineUpdate());
  EXPECT_NE(dialogs.lastPrompt().find("installed package"), std::string::npos);
  EXPECT_TRUE(launcher.starts.empty());
}

TEST_F(SideProgramsTest, TheCopyToolBringsTheEarlierSettings) {
  test::TempDir earlier;
  std::ofstream(earlier.path / "brm-ccolor.txt") << "&H00FFF0F8\r\n";
  std::ofstream(earlier.path / "brmmem.txt") << "Polk\r\n";
  std::ofstream(earlier.path / "brm-firmname.txt") << "Hart & Lee\r\n";
  std::ofstream(earlier.path / "notes.doc") << "x";
  // The folder is queued as the answer to the file dialog, so it must be there before the copying
  // starts.
  dialogs.files.push_back(earlier.path.string());
  program.sidePrograms.copyEarlierSettings();
  EXPECT_EQ(common::readLines(program.userp + "brm-ccolor.txt"),
            std::vector<std::string>{"&H00FFF0F8"});
  EXPECT_TRUE(fs::exists(program.userp + "brmmem.txt"));
  EXPECT_EQ(common::readLines(program.userp + "brm-firmname.txt"),
            std::vector<std::string>{"Hart & Lee"});
  // Of the four files in the earlier folder this one is no settings file, which is why the message
  // counts three.
  EXPECT_FALSE(fs::exists(program.userp + "notes.doc"));
  EXPECT_NE(dialogs.lastPrompt().find("3 settings files were copied"), std::string::npos);
}

}  // namespace
}  // namespace brm
