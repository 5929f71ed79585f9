/*
 * Checks how the program starts and ends: finding its folders, deleting leftover documents,
 * warning about missing files, asking before it closes, and the whole startup() sequence. Fakes
 * stand in for the system, the dialogs, the browser launcher and the clipboard; they record calls
 * and messages, so ending the program is a count to compare and not an exit. Answers are queued in
 * dialogs before the call that asks. StartupTest calls single steps with folders already set,
 * while StartupCase takes the folders away again so that startup() must find and create them
 * itself.
 */
#include "app/startup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "analysis/children_table.h"
#include "app/config_window.h"
#include "app/results_window.h"
#include "casefile/file_browser.h"
#include "common/text_file.h"
#include "fakes.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "preview/preview_window.h"

namespace brm {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

struct StartupTest : ::testing::Test, test::ProgramFixture {
  // The stream creates the file but no folder, so userp must name a folder that exists by now.
  void touch(const std::string& name) { std::ofstream(program.userp + name) << "{\\rtf1}"; }
};

TEST_F(StartupTest, TheUserDataFolderIsCreatedForTheOwnerOnly) {
  // The folder goes first, so that the mode checked below is the one getprogrampaths gives a
  // folder it creates, not that of a folder made by the fixture.
  fs::remove_all(homeDir.path / "2009BRMConfig");
  ASSERT_TRUE(getprogrampaths(program));
  EXPECT_EQ(program.ap, programDir.str());
  EXPECT_EQ(program.userp, homeDir.str() + "2009BRMConfig/");
  struct stat st {};
  ASSERT_EQ(::stat(program.userp.c_str(), &st), 0);
  // st_mode also carries the file type; the mask 0777 leaves the permission bits, which must be
  // 0700: everything for the owner, nothing for the group and others.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(StartupTest, WithoutAHomeFolderThereIsNoUserDataFolder) {
  system.home = std::nullopt;
  program.userp.clear();
  EXPECT_FALSE(getprogrampaths(program));
  EXPECT_EQ(program.userp, "");
  // The length 5 is given because a string built from the literal alone would stop at the NUL in
  // front and be empty from the start. This one holds five characters, yet the text before its
  // first NUL is empty, which counts as no home folder.
  system.home = std::string("\0junk", 5);
  EXPECT_FALSE(getprogrampaths(program)) << "a buffer that is empty before its NUL";
}

TEST_F(StartupTest, StripTerminatorKeepsTheTextBeforeTheFirstNul) {
  // Nine characters of path and three NULs make the twelve; the length keeps the NULs in the
  // string for StripTerminator to cut.
  EXPECT_EQ(StripTerminator(std::string("/home/ann\0\0\0", 12)), "/home/ann");
  EXPECT_EQ(StripTerminator("/home/bob"), "/home/bob");
}

TEST_F(StartupTest, EveryLeftoverDocumentGoesTheConfidentialFormIncluded) {
  for (const char* name : {"~form1.rtf", "~conf.rtf", "~ANALYSIS.RTF", "~Financial_Affidavit.rtf"})
    touch(name);
  // Same extension but no tilde: it shows that the deletion does not take every RTF file of the
  // folder.
  touch("keep.rtf");
  EXPECT_TRUE(removeoldforms(program));
  std::vector<std::string> left;
  for (auto& e : fs::directory_iterator(program.userp))
    left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"keep.rtf"});
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StartupTest, ALeftoverThatCannotBeDeletedEndsTheProgramWithItsMessage) {
  // A folder that is not empty cannot be removed by a plain delete, whatever rights the user
  // running the tests has, so this name gives a sure failure.
  fs::create_directories(program.userp + "~form2.rtf/inside");
  EXPECT_FALSE(removeoldforms(program));
  EXPECT_EQ(system.ends, 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "2009 Brindlemark");
  EXPECT_NE(dialogs.lastPrompt().find("Please delete any files in the folder " + program.userp +
                                      "\r\nthat begin with a tilde mark"),
            std::string::npos);
}

TEST_F(StartupTest, TheWriteFailureMessageNamesTheUserDataFolder) {
  // Two messages are expected in each row: the question first, then a second one that depends on
  // what follows. With No, or with Yes and a browser, the program ends and helpaccesserror returns
  // false. With Yes and no browser it goes on, returns true, and the second title is the one about
  // Internet support.
  struct Row {
    const char* name;
    Answer answer;
    bool browser;
    bool ends;
    std::vector<std::string> titles;
  } rows[] = {
      {"No shuts down",
       Answer::No,
       true,
       true,
       {"Unable to manage critical internal files", "2009 Brindlemark"}},
      {"Yes opens the page and shuts down",
       Answer::Yes,
       true,
       true,
       {"Unable to manage critical internal files", "2009 Brindlemark"}},
      {"Yes without a browser goes on",
       Answer::Yes,
       false,
       false,
       {"Unable to manage critical internal files", "Brindlemark 2009 - Internet Support"}},
  };
  for (const auto& r : rows) {
    // The fakes keep their records from row to row, so messages, the count of endings and the
    // addresses are emptied before each call.
    dialogs.messages.clear();
    system.ends = 0;
    launcher.urls.clear();
    launcher.succeed = r.browser;
    dialogs.answers = {r.answer};
    EXPECT_EQ(helpaccesserror(program), !r.ends) << r.name;
    EXPECT_EQ(system.ends, r.ends ? 1 : 0) << r.name;
    std::vector<std::string> titles;
    for (auto& m : dialogs.messages) titles.push_back(m.title);
    EXPECT_EQ(titles, r.titles) << r.name;
    EXPECT_NE(dialogs.messages[0].prompt.find(homeDir.str()), std::string::npos) << r.name;
    EXPECT_EQ(dialogs.messages[0].defaultButton, 0) << r.name;
    // The address is recorded even when the launch fails, so this holds for both rows that answer
    // Yes.
    if (r.answer == Answer::Yes) {
      EXPECT_EQ(launcher.urls,
                std::vector<std::string>{program.siteaddress + "/help/permissions.htm"});
    }
  }
}

TEST_F(StartupTest, TheRichTextWarningShowsOncePerRun) {
  dialogs.answers = {Answer::Yes};
  helpviewing(program);
  helpviewing(program);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title,
            "2009 Brindlemark - Incomplete Installation - the Confidentiality Form template "
            "could not be loaded");
  EXPECT_EQ(dialogs.messages[0].defaultButton, 1) << "No is preselected";
  EXPECT_EQ(launcher.urls, std::vector<std::string>{program.siteaddress + "/support/"});
}

TEST_F(StartupTest, TheClosingQuestion) {
  touch("~form1.rtf");
  touch("~conf.rtf");
  common::writeLines(program.userp + "brmupdateflag.txt", {" 1 "});
  clipboard.setText("copied");

  // No leaves the leftover document in place and the program running; the clipboard is emptied all
  // the same. The button index 1 asked for below is the second of Yes and No, so the preselected
  // answer keeps the program open.
  dialogs.answers = {Answer::No};
  EXPECT_FALSE(closingquestion(program));
  EXPECT_EQ(clipboard.clears, 1) << "cleared also when the user stays";
  EXPECT_TRUE(fs::exists(program.userp + "~form1.rtf"));
  EXPECT_EQ(system.ends, 0);
  const auto& asked = dialogs.messages.back();
  EXPECT_EQ(asked.title, "BRINDLEMARK 2009");
  EXPECT_EQ(asked.buttons, platform::Buttons::YesNo);
  EXPECT_EQ(asked.defaultButton, 1);
  EXPECT_EQ(asked.prompt,
            "You are about to exit the program\r\n\r\nAny new information that has not been saved "
            "will be lost!\r\n\r\nAre you sure you want to exit?");

  // Yes goes the whole way: both leftover documents are deleted, the flag file changes from " 1 "
  // to "0", and the program ends once.
  dialogs.answers = {Answer::Yes};
  EXPECT_TRUE(closingquestion(program));
  EXPECT_EQ(system.ends, 1);
  EXPECT_FALSE(fs::exists(program.userp + "~form1.rtf"));
  EXPECT_FALSE(fs::exists(program.userp + "~conf.rtf"));
  EXPECT_EQ(common::readLines(program.userp + "brmupdateflag.txt"), std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace brm

namespace brm {
namespace {

// A program folder with what the start-up reads, and no user data folder yet.
struct StartupCase : test::ProgramFixture {
  StartupCase() {
    // The start reads this schedule and ends with a message when it is missing, as the last row of
    // StartsThatEndEarlyStopBeforeTheLaterSteps shows by removing it.
    writeProgramFile("brmnoc.txt", "1000,100,150,200,250,300\r\n20000,900,1200,1500,1700,1900\r\n");
    writeProgramFile("brmsrtx.txt", "Polk - Des Moines 4%\r\nAdair - Orient 2%\r\nLinn - None\r\n");
    writeProgramFile("confidentialform.rtf", "{\\rtf1 <county>}");
    // The base fixture's user data folder and both paths are taken back, so a test that finds them
    // set knows that startup() did it.
    fs::remove_all(homeDir.path / "2009BRMConfig");
    program.ap.clear();
    program.userp.clear();
  }
  // Builds the expected path from the home folder, because program.userp stays empty until
  // startup() has run.
  std::string userp() { return homeDir.str() + "2009BRMConfig/"; }
};

// Deriving from StartupCase lets a test use the members directly, while the table tests build a
// further StartupCase for each row and leave this one alone.
struct StartupSequenceTest : ::testing::Test, StartupCase {};

TEST_F(StartupSequenceTest, AFirstStartPreparesTheMainScreenAndTheUserFolder) {
  int calcs = 0;
  // A counter takes the place of the handler, so the check further down can tell that the start
  // pressed no calculation.
  program.Form16.Command1.Click = [&] { ++calcs; };
  fs::create_directories(userp());
  std::ofstream(userp() + "~conf.rtf") << "ssn";
  ASSERT_TRUE(startup(program, ""));
  auto& m = program.Form1;
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastPrompt();
  EXPECT_EQ(program.ap, programDir.str());
  EXPECT_EQ(m.List1.listIndex(), 0);
  EXPECT_EQ(m.List1.listCount(), static_cast<int>(Form1::navigatorRows().size()));
  EXPECT_EQ(m.Label95.caption(), "$50.00");
  EXPECT_EQ(m.Label45.caption(), "July 1st Guideline Revisions");
  EXPECT_EQ(m.Combo14.text(), "0 to 127");
  EXPECT_EQ(m.Combo14.listCount(), 4);
  // Centred by its designed 9705 x 6690 on the 19200 x 15360 screen, then given its size.
  EXPECT_EQ((std::vector<int>{m.left, m.top, m.width, m.height}),
            (std::vector<int>{4748, 4335, 9780, 7230}));
  // One entry for each of the three lines the constructor put in brmsrtx.txt, in both boxes.
  EXPECT_EQ(program.Form7.Combo3.listCount(), 3);
  EXPECT_EQ(program.Form7.Combo4.listCount(), 3);
  EXPECT_EQ(program.Form8.caption, "PREVIEW - " + programDir.str() + "confidentialform.rtf");
  EXPECT_EQ(common::readLines(userp() + "brmmem.txt"), std::vector<std::string>(15, "  "));
  EXPECT_EQ(common::readLines(userp() + "brm-passcheck.txt"), std::vector<std::string>{" 0 "});
  EXPECT_FALSE(fs::exists(userp() + "brmtest.txt"));
  EXPECT_FALSE(fs::exists(userp() + "~conf.rtf"));
  EXPECT_EQ(calcs, 0) << "no calculation runs without a case to open";
  EXPECT_EQ(program.Form1.files.dirPath, fs::current_path().lexically_normal().string())
      << "without a remembered folder the browser starts in the current folder";
  // The check for a second copy is the one system call recorded; an "end" here would mean that the
  // start gave up.
  EXPECT_EQ(system.calls, std::vector<std::string>{"single instance"});
}

TEST_F(StartupSequenceTest, StartsThatEndEarlyStopBeforeTheLaterSteps) {
  // The calls show how far a start came. "end" alone means that it stopped before the check for a
  // second copy, as with a program folder under a desktop or no home folder; "single instance"
  // before "end" means that it passed that point, as with the missing schedule.
  struct Row {
    const char* name;
    std::function<void(StartupCase&)> arrange;
    std::vector<std::string> calls;
    std::vector<std::string> prompts;  // beginnings of the messages shown
  } rows[] = {
      {"a program folder under a desktop folder is refused",
       [](StartupCase& t) { t.system.programDir = t.programDir.str() + "My DeskTop/"; },
       {"end"},
       {"This program cannot be installed to the desktop"}},
      {"a second copy ends silently",
       [](StartupCase& t) { t.system.firstCopy = false; },
       {"single instance", "end"},
       {}},
      {"no home folder: no shared fallback",
       [](StartupCase& t) { t.system.home = std::nullopt; },
       {"end"},
       {"The Brindlemark cannot find your home folder"}},
      {"an unreadable schedule ends before any case is entered",
       [](StartupCase& t) { fs::remove(t.programDir.path / "brmnoc.txt"); },
       {"single instance", "end"},
       {"Major error - the Brindlemark is unable to find critical program files."}},
  };
  for (const auto& r : rows) {
    StartupCase t;
    r.arrange(t);
    EXPECT_FALSE(startup(t.program, "")) << r.name;
    EXPECT_EQ(t.system.calls, r.calls) << r.name;
    ASSERT_EQ(t.dialogs.messages.size(), r.prompts.size()) << r.name;
    // rfind with position 0 can match nowhere but at the start, so a result of 0 means that the
    // prompt begins with the expected text. The count was asserted before, which keeps the index k
    // inside messages.
    for (size_t k = 0; k < r.prompts.size(); ++k)
      EXPECT_EQ(t.dialogs.messages[k].prompt.rfind(r.prompts[k], 0), 0u) << r.name;
  }
}

TEST_F(StartupSequenceTest, AMissingTemplateWarnsOnceAndTheStartGoesOn) {
  fs::remove(programDir.path / "confidentialform.rtf");
  dialogs.answers = {platform::Answer::No};
  EXPECT_TRUE(startup(program, ""));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title,
            "2009 Brindlemark - Incomplete Installation - the Confidentiality Form template "
            "could not be loaded");
  // startup() has shown the warning already, so a direct call in the same run must add no second
  // message.
  helpviewing(program);
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(StartupSequenceTest, ThePasswordOptionAndTheRememberedDetailsComeBack) {
  fs::create_directories(userp());
  common::writeLines(userp() + "brm-passcheck.txt", {" 1 "});
  // Three lines fill county, the second field and firmname; the file ends before the fourteenth
  // line, so firmfax keeps its empty value.
  common::writeLines(userp() + "brmmem.txt", {"Polk", "Ann Lawyer", "Lawyer & Co"});
  ASSERT_TRUE(startup(program, ""));
  EXPECT_EQ(program.Form1.Check21.value(), 1);
  EXPECT_EQ(program.Form5.county.str(), "Polk");
  EXPECT_EQ(program.Form5.firmname.str(), "Lawyer & Co");
  EXPECT_EQ(program.Form5.firmfax.str(), "");
}

// The start-up waits for the disk for nothing before the main screen shows: what it writes
// is made again at the next start, or replaces a file that holds nothing worth keeping.
TEST_F(StartupSequenceTest, NothingWaitsForTheDiskBeforeTheMainScreenShows) {
  struct Row {
    const char* name;
    std::function<void(StartupCase&)> arrange;
  } rows[] = {
      {"a first start", [](StartupCase&) {}},
      {"a start after others",
       [](StartupCase& t) {
         fs::create_directories(t.homeDir.path / "Cases");
         fs::create_directories(t.userp());
         common::writeLines(t.userp() + "brmmem.txt", {"Polk", "Ann Lawyer", "Lawyer & Co"});
         common::writeLines(t.userp() + "brm-firmname.txt", {"Lawyer & Co"});
         common::writeLines(t.userp() + "brm-passcheck.txt", {" 1 "});
         common::writeLines(t.userp() + "brm2009f.ini", {(t.homeDir.path / "Cases").string()});
       }},
      {"a start whose remembered folder is gone",
       [](StartupCase& t) {
         fs::create_directories(t.userp());
         common::writeLines(t.userp() + "brm2009f.ini", {(t.homeDir.path / "Gone").string()});
       }},
  };
  for (const auto& r : rows) {
    StartupCase t;
    r.arrange(t);
    // The counter starts after arrange, so files written to set up the row are not counted against
    // the start.
    test::DiskWaits waits;
    ASSERT_TRUE(startup(t.program, "")) << r.name;
    EXPECT_EQ(waits.count(), 0) << r.name;
  }
}

}  // namespace
}  // namespace brm

#include "casefile/case_file.h"

namespace brm {
namespace {

TEST_F(StartupSequenceTest, ACaseNamedOnTheCommandLineOpensAndIsComputedOnce) {
  std::string path;
  {
    // A case saved by an earlier run of the program.
    StartupCase earlier;
    ASSERT_TRUE(startup(earlier.program, ""));
    earlier.program.Form1.Text3.setText("60000.00");
    earlier.program.Form1.Text1.setText("Ann Smith");
    // homeDir is the test's own and not that of earlier, so the file does not depend on the
    // folders of a fixture that is gone after this block. The blank in its name shows that the
    // command line is taken as one path and not split.
    path = (homeDir.path / "smith case.brm").string();
    common::writeLines(path, casefile::writeCase(earlier.program, ""));
  }
  ASSERT_TRUE(startup(program, path));
  EXPECT_EQ(program.Form1.Text1.text(), "Ann Smith");
  EXPECT_EQ(program.Form1.Text3.text(), "60000.00");
  EXPECT_NE(program.Form1.Label95.caption(), "$50.00") << "the opened case is computed";
  // One opening: its closing party-roles message, and the command line is used up.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].prompt.rfind("Noncustodial Parent:", 0), 0u);
  EXPECT_TRUE(dialogs.fileRequests.empty());
  program.Form1.Command10.press();
  EXPECT_EQ(dialogs.fileRequests.size(), 1u) << "a second OPEN asks for the file";
}

TEST_F(StartupSequenceTest, AColourChosenInTheConfigurationPaintsTheCustodialBoxes) {
  ASSERT_TRUE(startup(program, ""));
  // The main screen is shown before the configuration, so that it is the form to come back to when
  // Command1 closes the second one.
  program.Form1.show();
  program.Form17.show();
  program.Form17.userClick(program.Form17.Option4);
  program.Form17.Command1.press();
  EXPECT_EQ(program.desktop.activeForm(), &program.Form1);
  EXPECT_EQ(program.Form1.Text4.backColor, 0xF5FFEEu);
  EXPECT_EQ(program.Form1.Combo12.backColor, 0xF5FFEEu);
  EXPECT_NE(program.Form1.Text3.backColor, 0xF5FFEEu) << "the noncustodial boxes keep theirs";
}

}  // namespace
}  // namespace brm
