/*
 * Works the main screen's file browser through its own controls, on files in a temporary folder.
 * Tests that need a listing point the browser there with setFolder, then highlight rows and press
 * buttons as a user would. Results are read from the disk, from the settings stored under the
 * program's folder and from the dialogs the fixture records. Answers to questions are queued
 * before the press that asks them. The last test covers startOver, which empties the case after a
 * Yes.
 */
#include "casefile/file_browser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/program.h"
#include "app/results_window.h"
#include "app/settings.h"
#include "casefile/case_commands.h"
#include "common/text_file.h"
#include "fakes.h"
#include "input/main_screen.h"

namespace brm {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using platform::Answer;

struct FileBrowserTest : ::testing::Test, test::ProgramFixture {
  test::TempDir folder;
  Form1& f1 = program.Form1;
  CaseFileBrowser& b = f1.files;
  // The unnamed stream is destroyed at the end of the statement, so the file is closed and on disk
  // before the next line runs.
  void touch(const std::string& name) { std::ofstream(folder.path / name) << "x"; }
};

TEST_F(FileBrowserTest, TheFileListShowsCaseFilesInAnyLetterCase) {
  for (const char* name : {"b.dat", "A.BRM", "c.txt", "D.Dat", "e.brm.bak", "f.brm"}) touch(name);
  // A folder with a case file's ending must stay out of the file list.
  fs::create_directory(folder.path / "sub.brm");
  ASSERT_TRUE(b.setFolder(folder.str()));
  // The order ignores letter case: by bytes, D.Dat would come before b.dat. The last ending
  // decides, which leaves out e.brm.bak.
  EXPECT_EQ(f1.File1.rows(), (Lines{"A.BRM", "b.dat", "D.Dat", "f.brm"}));
  EXPECT_EQ(readLastFolder(program.userp), folder.path.string())
      << "the folder is remembered at once";
  EXPECT_FALSE(b.setFolder(folder.str() + "missing")) << "a missing folder changes nothing";
  EXPECT_EQ(b.dirPath, folder.path.string());
}

TEST_F(FileBrowserTest, TheFolderListLeadsDownAndUp) {
  fs::create_directories(folder.path / "Cases" / "2009");
  ASSERT_TRUE(b.setFolder(folder.str()));
  auto row = std::find(b.dirRows.begin(), b.dirRows.end(), (folder.path / "Cases").string());
  ASSERT_NE(row, b.dirRows.end());
  // Dir1 shows the rows of dirRows in the same order, so a position in one is an index in the
  // other.
  f1.Dir1.setListIndex(static_cast<int>(row - b.dirRows.begin()));
  f1.Dir1.DblClick();
  EXPECT_EQ(b.dirPath, (folder.path / "Cases").string());
  EXPECT_EQ(b.dirRows.front(), "/");
  EXPECT_EQ(b.dirRows.back(), (folder.path / "Cases" / "2009").string());
}

TEST_F(FileBrowserTest, DrivesStartAtTheRoot) {
  auto drives = CaseFileBrowser::drives();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives.front(), "/");
  struct Row {
    const char* folder;
    const char* drive;
  };
  const Lines some = {"/", "/media/usb", "/media/usb2"};
  // The longest drive that holds the folder wins over "/", and it must match whole path parts:
  // /media/usb22/x begins with the letters of /media/usb2 but lies on "/".
  for (const Row& r : {Row{"/home/me", "/"}, Row{"/media/usb/cases", "/media/usb"},
                       Row{"/media/usb2", "/media/usb2"}, Row{"/media/usb22/x", "/"}})
    EXPECT_EQ(CaseFileBrowser::driveOf(some, r.folder), r.drive) << r.folder;
}

TEST_F(FileBrowserTest, DeletingAsksForAHighlightedFileThenForConfirmation) {
  touch("one.brm");
  ASSERT_TRUE(b.setFolder(folder.str()));
  // With no row highlighted, the press shows the list and the instruction and deletes nothing.
  f1.Command12.press();
  EXPECT_TRUE(f1.File1.visible);
  EXPECT_EQ(dialogs.lastPrompt(),
            "Highlight the file you wish to delete and then click delete again to delete that "
            "file.");
  f1.File1.setListIndex(0);
  dialogs.answers = {Answer::No};
  f1.Command12.press();
  EXPECT_EQ(dialogs.messages.back().title, "DELETING FILE!");
  EXPECT_EQ(dialogs.lastPrompt(), "Do you wish to delete the file... \r\none.brm?")
      << "the name as it is: in capitals it would name another file";
  EXPECT_TRUE(fs::exists(folder.path / "one.brm"));
  // The highlight outlives the No, so the same button asks about the same file again.
  dialogs.answers = {Answer::Yes};
  f1.Command12.press();
  EXPECT_FALSE(fs::exists(folder.path / "one.brm"));
  EXPECT_TRUE(f1.File1.rows().empty());
}

TEST_F(FileBrowserTest, ThePasswordOptionIsStoredAtEveryChange) {
  f1.Check21.setValue(1);
  EXPECT_EQ(readPasswordOption(program.userp), 1);
  f1.Check21.setValue(0);
  EXPECT_EQ(readPasswordOption(program.userp), 0);
}

TEST_F(FileBrowserTest, TheDialogsStartInTheBrowsersFolderWithItsFile) {
  touch("pick.brm");
  ASSERT_TRUE(b.setFolder(folder.str()));
  f1.File1.setListIndex(0);
  f1.Command10.press();  // cancelled
  f1.Command11.press();
  ASSERT_EQ(dialogs.fileRequests.size(), 2u);
  for (const auto& r : dialogs.fileRequests) {
    EXPECT_EQ(r.initialFolder, folder.path.string());
    EXPECT_EQ(r.fileName, (folder.path / "pick.brm").string());
    EXPECT_EQ(r.filter, "Brindlemark Files (*.brm)|*.brm|All Files (*.*)|*.*");
  }
  EXPECT_EQ(dialogs.fileRequests[0].title, "Open Client File");
  EXPECT_TRUE(dialogs.fileRequests[0].fileMustExist);
  EXPECT_EQ(dialogs.fileRequests[1].title, "Save File");
}

TEST_F(FileBrowserTest, StartOverAsksAndAnswerNoKeepsTheCase) {
  f1.Text1.setText("Kept");
  dialogs.answers = {Answer::No};
  startOver(program);
  EXPECT_EQ(dialogs.messages.back().title, "CLEARING ALL INFORMATION!");
  EXPECT_EQ(f1.Text1.text(), "Kept");
  // A field of the results window is filled too, since clearing has to reach beyond the main
  // screen's boxes.
  program.Form5.pworkphone = "555";
  dialogs.answers = {Answer::Yes};
  startOver(program);
  EXPECT_EQ(f1.Text1.text(), "");
  EXPECT_EQ(program.Form5.pworkphone.str(), "");
  EXPECT_EQ(f1.Label95.caption(), "$10.00");
}

}  // namespace
}  // namespace brm
