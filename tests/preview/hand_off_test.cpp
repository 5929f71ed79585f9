// The preview's ways out: the word processor, the clipboard and the printer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/word_processor.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "preview/preview_window.h"

namespace brm::test {
namespace {

namespace fs = std::filesystem;

// Compared whole with the first message, so a change of wording or of line breaks fails the test.
constexpr const char* kSaveQuestion =
    "You may open this document in a word processor however it is important to save your data "
    "in the Brindlemark as a data file.\r\n\r\nWould you like to save your information to a "
    "data file before continuing?\r\n\r\n";

// Each test starts with a document in the preview and a word processor that can be found. A failed
// ASSERT in SetUp keeps the test body from running, so the tests need not check again that the
// preview is shown.
struct HandOffTest : ::testing::Test, ProgramFixture {
  Form8& w = program.Form8;
  std::string folder;

  void SetUp() override {
    prepareMainScreen();
    program.Form1.show();
    // A user data folder with blanks in its path.
    folder = (homeDir.path / "My Documents" / "2009BRMConfig").string() + "/";
    fs::create_directories(folder);
    program.userp = folder;
    // Two page breaks make three pages, the number the printing test expects.
    std::ofstream(folder + "~form2.rtf", std::ios::binary) << "{\\rtf1 one\\page two\\page three}";
    system.programs["lowriter"] = "/usr/bin/lowriter";
    ASSERT_EQ(w.previewfile("~form2.rtf"), Form8::Shown::Yes);
  }
};

TEST_F(HandOffTest, EditInWordProcessorOffersTheSaveAndHandsTheFileOn) {
  for (platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
    // The fakes collect what happens, so the records of the first answer are cleared before the
    // second is tried.
    launcher.starts.clear();
    dialogs.messages.clear();
    dialogs.fileRequests.clear();
    dialogs.answers = {answer};
    w.userMenu(w.print);
    // At least one rather than exactly one, which leaves room for messages from the save that runs
    // on Yes.
    ASSERT_GE(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, kSaveQuestion);
    EXPECT_EQ(dialogs.messages[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(dialogs.messages[0].defaultButton, 0);
    // Yes runs the save (its dialog, cancelled here) before the hand-off.
    EXPECT_EQ(dialogs.fileRequests.size(), answer == platform::Answer::Yes ? 1u : 0u);
    ASSERT_EQ(launcher.starts.size(), 1u);
    EXPECT_EQ(launcher.starts[0].program, "/usr/bin/lowriter");
    // The path is one argument in spite of its blanks; split at them, it would arrive as several.
    EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{folder + "~form2.rtf"});
    EXPECT_TRUE(w.visible());
  }
}

TEST_F(HandOffTest, CtrlAltF9HandsTheFileOnAtOnce) {
  struct Row {
    const char* name;
    int shift;
    bool handsOn;
  };
  const int ctrl = forms::key::CtrlMask, alt = forms::key::AltMask, shift = forms::key::ShiftMask;
  // The keys held must be exactly Ctrl and Alt: with one missing or Shift added, nothing is handed
  // on. Unlike the menu, the key asks no question about saving.
  const Row rows[] = {{"Ctrl+Alt+F9", ctrl | alt, true},
                      {"Ctrl+F9", ctrl, false},
                      {"Alt+F9", alt, false},
                      {"Ctrl+Shift+Alt+F9", ctrl | alt | shift, false},
                      {"F9", 0, false}};
  for (const Row& r : rows) {
    launcher.starts.clear();
    w.userKey(forms::key::F9, r.shift);
    EXPECT_TRUE(dialogs.messages.empty()) << r.name;
    ASSERT_EQ(launcher.starts.size(), r.handsOn ? 1u : 0u) << r.name;
    if (r.handsOn) {
      EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{folder + "~form2.rtf"});
    }
  }
  EXPECT_EQ(system.ends, 0) << "Alt+F9 ends the program on the main screen only";
}

// LibreOffice as a minimal install leaves it: soffice and libreoffice on the search path,
// no lowriter and no desktop entry.
TEST_F(HandOffTest, LibreOfficeWithoutLowriterTakesTheDocument) {
  // Replaces the whole map, so the lowriter entry from SetUp is gone. Of the two entries left
  // soffice is used, with --writer ahead of the path.
  system.programs = {{"soffice", "/usr/bin/soffice"}, {"libreoffice", "/usr/bin/libreoffice"}};
  dialogs.answers = {platform::Answer::No};
  w.userMenu(w.print);
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(launcher.starts[0].program, "/usr/bin/soffice");
  EXPECT_EQ(launcher.starts[0].arguments,
            (std::vector<std::string>{"--writer", folder + "~form2.rtf"}));
  EXPECT_TRUE(launcher.urls.empty());
  EXPECT_EQ(dialogs.messages.size(), 1u) << "only the question to save";
}

TEST_F(HandOffTest, AHandOffThatFailsSaysWhy) {
  struct Row {
    const char* name;
    bool installed, starts;
    std::string message;
  };
  // The row without a word processor has to stay last: it clears the programs, and nothing puts
  // them back for a later row.
  const Row rows[] = {
      {"a word processor that cannot start", true, false,
       "The document could not be opened in the word processor."},
      {"none installed: what to install", false, true, kNoWordProcessor},
  };
  for (const Row& r : rows) {
    if (!r.installed) system.programs.clear();
    launcher.succeed = r.starts;
    // Hidden first, so that its being visible afterwards proves that the failed hand-off brought
    // the main screen up.
    program.Form1.hide();
    w.userKey(forms::key::F9, forms::key::CtrlMask | forms::key::AltMask);
    EXPECT_TRUE(program.Form1.visible()) << r.name;
    EXPECT_EQ(dialogs.lastPrompt(), r.message) << r.name;
    EXPECT_TRUE(w.visible()) << r.name;
  }
}

TEST_F(HandOffTest, CopyToClipboard) {
  // Eleven characters, the length expected to be copied below.
  richText.content = "three pages";
  w.userMenu(w.copytoclipboard);
  EXPECT_EQ(richText.copiedLength, 11) << "the whole text";
  EXPECT_EQ(richText.selLength, 0) << "no selection shows afterwards";
  EXPECT_EQ(dialogs.lastPrompt(),
            "This document has been copied to the 'clipboard'.  You can paste this document "
            "into another application.\r\n\r\nIf the clipboard holds sensitive financial "
            "information, you should clear the clipboard when no longer needed.");
  richText.copyWorks = false;
  w.userMenu(w.copytoclipboard);
  EXPECT_EQ(dialogs.lastPrompt(), "The document could not be copied to the clipboard.");
  // Counted from here, so that clears made earlier in the test do not matter.
  int clears = clipboard.clears;
  w.userMenu(w.clearclipboard);
  EXPECT_EQ(clipboard.clears, clears + 1);
}

TEST_F(HandOffTest, PrintingSendsEachPageOnceInOneJob) {
  w.userMenu(w.menuprint);
  ASSERT_EQ(richText.jobs.size(), 1u);
  EXPECT_EQ(richText.jobs[0].pages, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(richText.jobs[0].finished);
  EXPECT_EQ(richText.jobs[0].printer, "") << "the system's default printer";
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(HandOffTest, PrintingFailuresSayWhy) {
  struct Row {
    const char* name;
    std::vector<std::string> printers;
    bool printerWorks;
    int failPage;
    std::string message;
    std::vector<int> pages;
  };
  // Pages count from 1, so failPage 0 lets the printing through; with failPage 2, page 1 is
  // already out when the job stops. In the first two rows no page is printed.
  const Row rows[] = {
      {"no printer installed: the numbers and what to do",
       {},
       true,
       0,
       "484 100\r\n\r\nNo printer is installed: add one in the system's printer settings (CUPS).",
       {}},
      {"the printer refuses the job", {"Office Laser"}, false, 0, "482 100", {}},
      {"a page that cannot be printed stops the job", {"Office Laser"}, true, 2, "482 100", {1}},
  };
  for (const Row& r : rows) {
    // The first job in the list is read below and would otherwise still be that of the row before.
    // With no job begun, the list of pages is taken as empty.
    richText.jobs.clear();
    printers.names = r.printers;
    richText.printerWorks = r.printerWorks;
    richText.failPage = r.failPage;
    w.userMenu(w.menuprint);
    EXPECT_EQ(dialogs.lastPrompt(), r.message) << r.name;
    std::vector<int> printed = richText.jobs.empty() ? std::vector<int>{} : richText.jobs[0].pages;
    EXPECT_EQ(printed, r.pages) << r.name;
  }
}

}  // namespace
}  // namespace brm::test
