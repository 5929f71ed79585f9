#include "desktop/side_programs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/text_file.h"
#include "desktop/word_processor.h"
#include "desktop/word_processor_chooser.h"
#include "fakes.h"

namespace brm {
namespace {

namespace fs = std::filesystem;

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
  std::string entry = desktopEntry("/opt/a b/$x`\"\\50%/brindlemark");
  EXPECT_NE(entry.find("Exec=\"/opt/a b/\\\\$x\\\\`\\\\\"\\\\\\\\50%%/brindlemark\" %f"),
            std::string::npos)
      << entry;
}

TEST_F(SideProgramsTest, TheUpdaterNeverStartsAndSaysWhy) {
  EXPECT_FALSE(program.sidePrograms.onlineUpdate());
  EXPECT_NE(dialogs.lastPrompt().find("installed package"), std::string::npos);
  EXPECT_TRUE(launcher.starts.empty());
}

TEST_F(SideProgramsTest, TheChosenWordProcessorReceivesHandOffs) {
  system.programs = {{"abiword", "/usr/bin/abiword"}, {"lowriter", "/usr/bin/lowriter"}};
  auto& chooser = program.WordProcessorChooser;
  chooser.show();
  ASSERT_TRUE(chooser.visible());
  ASSERT_EQ(chooser.List1.listCount(), 3);
  EXPECT_EQ(chooser.List1.list(0), "LibreOffice Writer");
  chooser.List1.setListIndex(1);
  chooser.Command1.press();
  EXPECT_FALSE(chooser.loaded());
  EXPECT_EQ(common::readLines(program.userp + kWordProcessorFile),
            std::vector<std::string>{"/usr/bin/abiword"});
  ASSERT_TRUE(program.sidePrograms.openInWordProcessor("/tmp/~form1.rtf"));
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(launcher.starts[0].program, "/usr/bin/abiword");
  EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{"/tmp/~form1.rtf"});
  // Opening the chooser again shows the stored choice.
  chooser.show();
  EXPECT_EQ(chooser.List1.listIndex(), 1);
}

TEST_F(SideProgramsTest, WithoutAChoiceTheDesktopOpensTheDocumentItself) {
  ASSERT_TRUE(program.sidePrograms.openInWordProcessor("/home/a b/#1 50%?/~form1 \xC3\xBC.rtf"));
  EXPECT_TRUE(launcher.starts.empty());
  EXPECT_EQ(launcher.urls,
            std::vector<std::string>{"file:///home/a%20b/%231%2050%25%3F/~form1%20%C3%BC.rtf"});
}

TEST_F(SideProgramsTest, TheCopyToolBringsTheEarlierSettings) {
  test::TempDir earlier;
  std::ofstream(earlier.path / "brm-ccolor.txt") << "&H00FFF0F8\r\n";
  std::ofstream(earlier.path / "brmmem.txt") << "Polk\r\n";
  std::ofstream(earlier.path / "brm-firmname.txt") << "Hart & Lee\r\n";
  std::ofstream(earlier.path / "notes.doc") << "x";
  dialogs.files.push_back(earlier.path.string());
  program.sidePrograms.copyEarlierSettings();
  EXPECT_EQ(common::readLines(program.userp + "brm-ccolor.txt"),
            std::vector<std::string>{"&H00FFF0F8"});
  EXPECT_TRUE(fs::exists(program.userp + "brmmem.txt"));
  EXPECT_EQ(common::readLines(program.userp + "brm-firmname.txt"),
            std::vector<std::string>{"Hart & Lee"});
  EXPECT_FALSE(fs::exists(program.userp + "notes.doc"));
  EXPECT_NE(dialogs.lastPrompt().find("3 settings files were copied"), std::string::npos);
}

}  // namespace
}  // namespace brm
