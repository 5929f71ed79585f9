/*
 * Follows a document from its generator to the screen. produceDocument calls the document's build
 * function and passes on the text it returns; showDocument takes finished text, writes it to a
 * file under userp and has Form8 show it or the launcher start the word processor. The fakes
 * record what was loaded, prompted and started, so a test can also prove that a step did not
 * happen. Later tests reach the same path from the main screen's list and keys.
 */
#include "documents/document_road.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "analysis/split_window.h"
#include "common/rtf_builder.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "preview/preview_window.h"

namespace brm::test {
namespace {

namespace fs = std::filesystem;

// The test framework makes a new fixture for each test, so the build count, the files and the
// recorded dialogs start afresh. Tests that loop over rows make a further ProgramFixture per row
// and share only the document.
struct DocumentRoadTest : ::testing::Test, ProgramFixture {
  Document document;
  int builds = 0;
  // No value means that the generator stopped without a document, which is different from an empty
  // text.
  std::optional<std::string> text;

  void SetUp() override {
    common::RtfBuilder doc;
    doc.header({}).crlf().plain().text("Robert {Jones}").par().crlf().end().crlf();
    text = doc.str();
    document.title = "Test Form";
    document.fileName = "~test.rtf";
    document.errorMessage = "An error occured generating the Test Form.  Error code: ";
    // The lambda reads text when it is called, not when it is set, so a test can still change or
    // reset text after SetUp and before producing the document.
    document.build = [this](DocumentContext&) {
      ++builds;
      return text;
    };
    system.programs["lowriter"] = "/usr/bin/lowriter";
  }
  std::string path() const { return program.userp + document.fileName; }
  // Reads the raw bytes, so line ends compare exactly. A missing file also gives an empty string;
  // a test for absence has to use fs::exists.
  std::string file() const {
    std::ifstream in(path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The mask drops the file type bits and leaves the rights alone. If stat fails, the zeroed
  // struct makes the result 0.
  int mode() const {
    struct stat st {};
    ::stat(path().c_str(), &st);
    return st.st_mode & 0777;
  }
};

TEST_F(DocumentRoadTest, ABuiltDocumentIsWrittenAndShown) {
  produceDocument(program, document);
  EXPECT_EQ(builds, 1);
  // The file holds one line end more than the built text.
  EXPECT_EQ(file(), *text + "\r\n");
  EXPECT_EQ(richText.loaded, path());
  EXPECT_EQ(program.Form8.caption, "PREVIEW - ~test.rtf");
  EXPECT_TRUE(program.Form8.visible());
  EXPECT_EQ(program.desktop.activeForm(), &program.Form8);
  EXPECT_TRUE(dialogs.messages.empty());
  // A word processor is installed in this fixture, so an empty list shows that the preview was
  // preferred to it.
  EXPECT_TRUE(launcher.starts.empty());
}

TEST_F(DocumentRoadTest, PersonalDataIsForItsOwnerOnly) {
  std::ofstream(path()) << "an older copy";
  // Set explicitly so that the starting rights do not depend on the umask of the test run.
  fs::permissions(path(), fs::perms(0644));
  produceDocument(program, document);
  EXPECT_EQ(mode(), 0644) << "a document without personal data keeps the file's rights";
  document.personal = true;
  // The second run meets the file left at 0644 by the first, so this also covers narrowing the
  // rights of an existing file.
  produceDocument(program, document);
  EXPECT_EQ(mode(), 0600);
  EXPECT_EQ(file(), *text + "\r\n");
}

TEST_F(DocumentRoadTest, AGeneratorThatStoppedLeavesEverythingAlone) {
  text.reset();
  produceDocument(program, document);
  EXPECT_EQ(builds, 1);
  EXPECT_FALSE(fs::exists(path()));
  EXPECT_FALSE(program.Form8.loaded());
  EXPECT_TRUE(launcher.starts.empty());
}

TEST_F(DocumentRoadTest, AFailingStepOfTheGeneratorIsReportedWithItsNumber) {
  std::ofstream(path()) << "{\\rtf1 an older document}";
  document.build = [](DocumentContext&) -> std::optional<std::string> {
    // The two numbers reach the user behind errorMessage as "53, 0"; the failure's own text is not
    // part of the prompt.
    throw DocumentFailure(53, 0, "the template is missing");
  };
  produceDocument(program, document);
  EXPECT_EQ(dialogs.lastPrompt(), "An error occured generating the Test Form.  Error code: 53, 0");
  EXPECT_EQ(file(), "{\\rtf1 an older document}");
  EXPECT_FALSE(program.Form8.loaded());
  EXPECT_TRUE(launcher.starts.empty());
}

TEST_F(DocumentRoadTest, AFileThatCannotBeWrittenIsNeverHandedOn) {
  // An older document of the same name must not be shown as this one. The new file cannot
  // be written because the older one is read-only.
  std::ofstream(path()) << "{\\rtf1 an older document}";
  // Needs an ordinary user: root can write to a file in spite of these rights.
  fs::permissions(path(), fs::perms::owner_read);
  // No fallbackName is set here, so the refused write is reported without a second attempt.
  produceDocument(program, document);
  EXPECT_EQ(dialogs.lastPrompt(),
            "An error occured generating the Test Form.  Error code: 75, 555");
  EXPECT_TRUE(launcher.starts.empty());
  EXPECT_TRUE(launcher.urls.empty());
  EXPECT_FALSE(program.Form8.visible());
  EXPECT_EQ(file(), "{\\rtf1 an older document}");
}

TEST_F(DocumentRoadTest, ARefusedFileIsWrittenOnceUnderItsFallbackName) {
  struct Row {
    const char* name;
    bool readOnly, fallbackReadOnly, missingFolder;
    // An empty shownAs means that no preview may open, and an empty message that no dialog may
    // appear.
    std::string shownAs, message;
    int fallbackAsked;
  };
  const Row rows[] = {
      {"a read-only older copy: the fallback name", true, false, false, "~test_at_2.rtf", "", 1},
      {"the fallback refused as well: reported, no third try", true, true, false, "",
       "An error occured generating the Test Form.  Error code: 75, 555", 1},
      {"a missing folder is no refusal: reported at once", false, false, true, "",
       "An error occured generating the Test Form.  Error code: 76, 555", 0},
  };
  for (const Row& r : rows) {
    ProgramFixture f;
    int asked = 0;
    // Set anew for each row because it refers to that row's own counter.
    document.fallbackName = [&asked] {
      ++asked;
      return std::string("~test_at_2.rtf");
    };
    // Must come before the two paths are put together. The folder is never created, so the write
    // fails with 76 instead of 75 and the fallback name is not asked for.
    if (r.missingFolder) f.program.userp += "gone/";
    const std::string own = f.program.userp + "~test.rtf";
    const std::string fallback = f.program.userp + "~test_at_2.rtf";
    if (r.readOnly) {
      std::ofstream(own) << "{\\rtf1 open elsewhere}";
      fs::permissions(own, fs::perms(0444));
    }
    if (r.fallbackReadOnly) {
      std::ofstream(fallback) << "{\\rtf1 older}";
      fs::permissions(fallback, fs::perms(0444));
    }
    // Called directly with the text, so build plays no part and the count stays with the writing
    // step.
    showDocument(f.program, document, *text);
    EXPECT_EQ(asked, r.fallbackAsked) << r.name;
    EXPECT_EQ(f.dialogs.lastPrompt(), r.message) << r.name;
    EXPECT_TRUE(f.launcher.starts.empty()) << r.name;
    if (r.shownAs.empty()) {
      EXPECT_FALSE(f.program.Form8.visible()) << r.name;
      continue;
    }
    EXPECT_EQ(f.program.Form8.caption, "PREVIEW - " + r.shownAs) << r.name;
    EXPECT_EQ(f.richText.loaded, fallback) << r.name;
    // The refused file must keep its old content even though the document was shown under the
    // other name.
    std::ifstream older(own);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "{\\rtf1 open elsewhere}")
        << r.name;
  }
}

TEST(DocumentRoad, TheTimeOfDayInAFileName) {
  struct Row {
    int hour, minute, second;
    // Hours 0 and 12 both print as 12, and 14 becomes 2. The hour has no leading zero, while
    // minutes and seconds have two digits: 14, 5, 9 gives 2-05-09PM.
    const char* stamp;
  } rows[] = {{14, 5, 9, "2-05-09PM"},  {0, 30, 0, "12-30-00AM"}, {12, 0, 0, "12-00-00PM"},
              {9, 59, 59, "9-59-59AM"}, {23, 1, 2, "11-01-02PM"}, {11, 10, 0, "11-10-00AM"}};
  for (const Row& r : rows)
    EXPECT_EQ(timeOfDayStamp(r.hour, r.minute, r.second), r.stamp) << r.stamp;
  // This one reads the real clock, so only the shape of the stamp can be checked.
  EXPECT_TRUE(std::regex_match(timeOfDayStampNow(), std::regex(R"(\d{1,2}-\d\d-\d\d[AP]M)")));
}

TEST_F(DocumentRoadTest, WhatThePreviewCannotTakeGoesToTheWordProcessor) {
  struct Row {
    const char* name;
    std::string text;  // the fake control refuses what does not start as RTF
    // handOffWhenLoadFails decides only when a control exists and refuses the file. Without a
    // control the document is handed off even if it is false, as the third row shows.
    bool noControl, handOffWhenLoadFails, handOffStarts;
    std::string message;
  };
  const Row rows[] = {
      {"a file the control refuses", "not RTF", false, true, true, ""},
      {"no control to empty", "{\\rtf1 x}", true, true, true, ""},
      {"no control, for a document that reports a failed load", "{\\rtf1 x}", true, false, true,
       ""},
      {"a refused file reported by its document", "not RTF", false, false, true,
       "An error occured generating the Test Form.  Error code: 75, 5566"},
      {"a hand-off that cannot start", "not RTF", false, true, false,
       "An error occured generating the Test Form.  Error code: 53, 557"},
  };
  for (const Row& r : rows) {
    ProgramFixture f;
    f.system.programs["lowriter"] = "/usr/bin/lowriter";
    f.launcher.succeed = r.handOffStarts;
    if (r.noControl) f.program.svc.richText = nullptr;
    document.handOffWhenLoadFails = r.handOffWhenLoadFails;
    showDocument(f.program, document, r.text);
    const std::string written = f.program.userp + "~test.rtf";
    // The file is written before the preview or the word processor is tried, so it exists in the
    // failing rows too.
    EXPECT_TRUE(fs::exists(written)) << r.name;
    // The launcher records an attempt even when it fails. The last row therefore has both a
    // message and one start, while the row with 5566 has a message and none.
    bool handedOn = r.message.empty() || !r.handOffStarts;
    // Stops here on a wrong count, because starts[0] is read next.
    ASSERT_EQ(f.launcher.starts.size(), handedOn ? 1u : 0u) << r.name;
    if (handedOn) {
      EXPECT_EQ(f.launcher.starts[0].program, "/usr/bin/lowriter") << r.name;
      EXPECT_EQ(f.launcher.starts[0].arguments, std::vector<std::string>{written}) << r.name;
    }
    EXPECT_EQ(f.dialogs.lastPrompt(), r.message) << r.name;
    EXPECT_FALSE(f.program.Form8.visible()) << r.name;
  }
}

TEST_F(DocumentRoadTest, TheMenuAndTheKeysStartListedDocuments) {
  prepareMainScreen();
  program.Form1.show();
  document.id = DocumentId::CoverPage;
  document.menuRow = 2;
  document.key = forms::key::F10;
  // The list holds a copy, but its build function still refers to this fixture, so builds and text
  // stay shared with it.
  program.documents.documents = {document};  // the test document alone
  program.Form1.List4.setListIndex(2);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(richText.loaded, path());
  program.Form8.hide();
  program.Form1.show();
  program.Form1.userKey(forms::key::F10);
  EXPECT_EQ(builds, 2);
  // Neither F9 nor row 3 belongs to the one listed document, so the count has to stay at 2.
  program.Form1.userKey(forms::key::F9);
  program.Form1.List4.setListIndex(3);
  EXPECT_EQ(builds, 2) << "a row or key without a listed document builds nothing";
  // find gives the address of the list's own element, not of a copy, and null for an id that is
  // not listed.
  EXPECT_EQ(program.documents.find(document.id), &program.documents.documents.back());
  EXPECT_EQ(program.documents.find(DocumentId::Analysis), nullptr);
}

TEST_F(DocumentRoadTest, TheSplitWindowKeepsWorksheetTwoOffTheMenu) {
  prepareMainScreen();
  program.Form1.show();
  document.id = DocumentId::Worksheet2;
  document.menuRow = 1;
  program.documents.documents = {document};  // the test document alone
  // Form19 has to be open before the row is chosen; the refusal then comes before the generator
  // runs, which leaves builds at 0.
  program.Form19.show();
  program.Form1.List4.setListIndex(1);
  EXPECT_EQ(builds, 0);
  EXPECT_EQ(dialogs.lastPrompt(),
            "Form #2 is not yet configured for split custody.  Please use Form #1");
}

}  // namespace
}  // namespace brm::test
