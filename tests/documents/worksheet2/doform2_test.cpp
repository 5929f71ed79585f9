// The generator as a whole: its framing bytes, the menu row and the key that start it, what
// it leaves in the results record, and its failure.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "preview/preview_window.h"
#include "worksheet2_fixture.h"

namespace brm::test {
namespace {

namespace fs = std::filesystem;

struct Doform2 : Worksheet2Fixture, ::testing::Test {
  // Reads the document back from disk, in binary so that each CR LF is compared as it was written.
  // If the file was not made the stream fails to open and the result is an empty string.
  std::string file() const {
    std::ifstream in(program.userp + "~form2.rtf", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// The header, the title and the first paragraph's end make the file's first line.
constexpr const char* kFirstLine =
    "{\\rtf1\\ansi \\deflang1033\\deff0{\\fonttbl{\\f0\\fswiss \\fcharset0 \\fprq2 Times New "
    "Roman;}}\\margl1440\\margr1440\\margt1440\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar"
    "\\viewkind1\\subfontbysize \\sectd \\sbknone\\headery1440\\footery1440\\endnhere\\endnhere"
    "\\fs18\\qc \\fs18\\f0\\tx2600\\tx7000 \\tab CHILD SUPPORT GUIDELINES WORKSHEET";

// Follows one build from the list entry to its results: the bytes on disk, the preview, and the
// fields left in the results record.
TEST_F(Doform2, TheDocumentMenuBuildsAWholeDocumentShownInThePreview) {
  twoParentCase();
  prepareMainScreen();
  writeProgramFile("brmnoc.txt", scheduleFixture(50, 20000));
  m.show();
  // Emptied after the main screen is shown, so the "C" checked at the end was set by this run.
  r.petitioner = "";
  m.List4.setListIndex(1);
  const std::string text = file();
  const std::string first = std::string(kFirstLine) + "\\tab Petitioner's Exhibit A\\par\r\n";
  ASSERT_GT(text.size(), first.size());
  EXPECT_EQ(text.substr(0, first.size()), first);
  // The ending is six characters: the closing brace, a space and two CR LF pairs. The next check
  // uses the same six to show that this brace is the last one in the file.
  EXPECT_EQ(text.substr(text.size() - 6), "} \r\n\r\n");
  EXPECT_EQ(text.rfind('}'), text.size() - 6) << "nothing follows the closing brace";
  // The record keeps the text without the final line break, so the file is exactly one CR LF
  // longer than fhh.
  EXPECT_EQ(r.fhh.str() + "\r\n", text);
  EXPECT_EQ(richText.loaded, program.userp + "~form2.rtf");
  EXPECT_EQ(program.Form8.caption, "PREVIEW - ~form2.rtf");
  EXPECT_TRUE(program.Form8.visible());
  // The worksheet leaves 2 here, where the cover page leaves 3.
  EXPECT_EQ(r.v, 2);
  EXPECT_EQ(r.petitioner.str(), "C") << "an empty petitioner is the custodial parent";
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastPrompt();
}

TEST_F(Doform2, FTenBuildsItRightAfterStartUpWithNoCaseInformation) {
  // F10 goes straight to the build, with no case typed in and the main screen never shown by this
  // test. It must work from defaults alone.
  m.userKey(forms::key::F10);
  const std::string text = file();
  // The six extra characters are \par, CR and LF. They must follow the title directly, which
  // leaves no room for the tab and the exhibit's text.
  EXPECT_EQ(text.substr(0, std::string(kFirstLine).size() + 6),
            std::string(kFirstLine) + "\\par\r\n")
      << "no exhibit";
  // Empty case fields keep their labels, so the line for the case number and the dependents is
  // still printed.
  EXPECT_NE(text.find("\r\n\\qc \\par\r\n\\pard \\tx7000\\ql\\plain\\fs18\\f0 Case No: \\tab "
                      "Dependents:  \\par\r\n"),
            std::string::npos);
  EXPECT_EQ(r.petitioner.str(), "C");
  EXPECT_EQ(r.represent.str(), "Petitioner") << "the verification's default";
  EXPECT_EQ(r.ti1.num(), 0);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastPrompt();
}

// The exhibit needs both a represented party and an exhibit mark. If either is empty the title
// ends at WORKSHEET, with no tab and no half-filled "Exhibit".
TEST_F(Doform2, TheExhibitNamesTheRepresentedParty) {
  struct Row {
    const char *represent, *exhibit, *title;
  } rows[] = {
      {"Respondent", "3", "WORKSHEET\\tab Respondent's Exhibit 3\\par\r\n"},
      {"Petitioner", "A", "WORKSHEET\\tab Petitioner's Exhibit A\\par\r\n"},
      {"", "A", "WORKSHEET\\par\r\n"},
      {"Respondent", "", "WORKSHEET\\par\r\n"},
  };
  for (const Row& row : rows) {
    // The represented party and the mark are set on a new fixture for each row, so neither is
    // inherited from the row before.
    Worksheet2Fixture f;
    f.r.represent = row.represent;
    f.r.exhibit = row.exhibit;
    const std::string text = f.form2();
    // WORKSHEET is nine letters long and ends kFirstLine, so the match must begin nine characters
    // before that line's end. This also fails when the title is not found, or stands later in the
    // document.
    EXPECT_EQ(text.find(row.title), std::string(kFirstLine).size() - 9)
        << row.represent << row.exhibit;
  }
}

TEST_F(Doform2, ANumberOfChildrenThatIsNoNumberFailsWithoutAFile) {
  twoParentCase();
  m.Combo13.setText("two");
  m.userKey(forms::key::F10);
  // The message is compared whole, including the two codes at its end. A failed run must then
  // leave no file, no visible preview and the typed text as it was.
  EXPECT_EQ(dialogs.lastPrompt(),
            "An error occured generating Worksheet Form #2.  Error code: 13, 123");
  EXPECT_FALSE(fs::exists(program.userp + "~form2.rtf"));
  EXPECT_FALSE(program.Form8.visible());
  EXPECT_EQ(m.Combo13.text(), "two") << "no input changed";
}

TEST_F(Doform2, ThePreviewsTwentyPercentBuildsItWithTheNoteOfTheParentChosen) {
  twoParentCase();
  prepareMainScreen();
  writeProgramFile("brmnoc.txt", scheduleFixture(50, 20000));
  m.show();
  // Builds an ordinary worksheet first, so the preview has a document to build again with the
  // twenty-percent figures.
  m.userKey(forms::key::F10);
  // The answers are queued before the command because its questions are asked while it runs. The
  // sequence test below answers Yes three times to cover both parents; with No in second place
  // only the custodial parent gets the note.
  dialogs.answers.assign({platform::Answer::Yes, platform::Answer::No, platform::Answer::Yes});
  program.Form8.userMenu(program.Form8.twenty);
  const std::string text = file();
  EXPECT_NE(text.find("\\b Custodial: *Federal Tax, State Tax & FICA calculated to 20% of gross"),
            std::string::npos);
  EXPECT_EQ(text.find("Noncustodial: *Federal"), std::string::npos);
  EXPECT_EQ(program.Form8.caption, "PREVIEW - ~form2.rtf");
}

// Whatever was built before, a worksheet holds its own case alone, and no document changes
// what the main screen shows.
TEST(Doform2Sequence, AWorksheetBuiltAfterOtherDocumentsIsTheOneBuiltFresh) {
  using Step = std::function<void(Worksheet2Fixture&)>;
  struct Row {
    const char* name;
    Step first;      // the case as it was
    Step documents;  // what was built for it
    Step then;       // how the case was changed before the worksheet
  };
  // Recalculates before copying the screen, so the comparison covers what form2 does and not the
  // changes that calc itself makes.
  auto worksheet2 = [](Worksheet2Fixture& f) {
    f.r.calc();
    const std::string shown = f.screen();
    f.form2();
    EXPECT_EQ(f.screen(), shown) << "the main screen after the worksheet";
  };
  const Row rows[] = {
      {"after joint care with its table for four children",
       [](Worksheet2Fixture& f) {
         // With four children under joint care the table has rows for 3, 2 and 1, so the worksheet
         // works through other counts than the case's own. Values left from those runs would show
         // in the next document.
         f.m.Combo13.setText("4");
         f.m.Check17.setValue(1);
       },
       worksheet2,
       [](Worksheet2Fixture& f) {
         // Joint care is switched off and a visitation band chosen, while the number of children
         // stays at four.
         f.m.Check17.setValue(0);
         f.m.Combo14.setText("148 to 166");
         f.r.Check2.setValue(1);
       }},
      {"after the noncustodial parent's low income and the visitation credit",
       [](Worksheet2Fixture& f) {
         f.m.Text3.setText("15000.00");
         f.m.Combo14.setText("167 and more");
       },
       worksheet2,
       [](Worksheet2Fixture& f) {
         // Raises the income again and leaves the credit's band, so that a zero or a credit kept
         // from the first worksheet would stand out in the second.
         f.m.Text3.setText("52000.00");
         f.m.Combo14.setText("0 to 127");
         f.m.Check17.setValue(1);
         f.r.petitioner = "NC";
       }},
      {"after Worksheet Form 1 under joint care",
       [](Worksheet2Fixture& f) {
         // The case does not change afterwards, so a difference can come only from Worksheet Form
         // 1 having been built in between.
         f.m.Combo13.setText("3");
         f.m.Check17.setValue(1);
       },
       [](Worksheet2Fixture& f) { f.worksheet(); }, [](Worksheet2Fixture&) {}},
      {"after the twenty-percent mode for both parents, switched off again",
       [](Worksheet2Fixture&) {},
       [](Worksheet2Fixture& f) {
         f.form2();
         f.dialogs.answers.assign(
             {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::Yes});
         // Called twice: the first call takes the mode on with the three answers, the second takes
         // it off again.
         f.program.Form8.userMenu(f.program.Form8.twenty);
         f.program.Form8.userMenu(f.program.Form8.twenty);
       },
       [](Worksheet2Fixture&) {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Worksheet2Fixture built, fresh;
    // Both fixtures go through the same case, the same change and the same final calc. Only the
    // first builds documents in between, so a difference in the final text is state those
    // documents left behind.
    for (Worksheet2Fixture* f : {&built, &fresh}) {
      f->twoParentCase();
      row.first(*f);
      if (f == &built) row.documents(*f);
      row.then(*f);
      f->r.calc();
    }
    const std::string shown = built.screen();
    const std::string text = built.form2();
    EXPECT_EQ(built.screen(), shown) << "the main screen after the worksheet";
    // Compares the two documents whole, so a single stale amount or line fails.
    EXPECT_EQ(text, fresh.form2());
  }
}

}  // namespace
}  // namespace brm::test
