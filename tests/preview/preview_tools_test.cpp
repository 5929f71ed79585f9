/*
 * Checks two tools in the preview's menu that work on the current case. The 20% tool puts a fifth
 * of gross income, split over three tax boxes, in place of a parent's overrides; it recomputes the
 * case, builds Worksheet Form 2 and, on the next click, puts the typed overrides back. The
 * percentage tool explains what support would be if the guideline percentage were applied to the
 * whole combined income. Answers are queued before a menu click, and the tests then compare the
 * messages, the boxes and the results record.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "app/results_window.h"
#include "common/text_value.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"
#include "preview/preview_window.h"

namespace brm::test {
namespace {

using platform::Answer;

struct PreviewToolsTest : ::testing::Test, ProgramFixture {
  Form8& w = program.Form8;
  Form1& m = program.Form1;
  Form5& r = program.Form5;
  Form11& o = program.Form11;
  int worksheets = 0;  // Worksheet Form 2 built through the document menu's row

  void SetUp() override {
    prepareMainScreen();
    writeProgramFile("brmnoc.txt", scheduleFixture(500, 6000));
    o.Text9.setText("0");
    o.Text10.setText("0");
    Document worksheet2;
    worksheet2.id = DocumentId::Worksheet2;
    worksheet2.title = "Worksheet Form #2";
    worksheet2.menuRow = 1;
    worksheet2.fileName = "~form2.rtf";
    // Building only counts and returns a short text, so the tests can tell how often the worksheet
    // was made. The lambda captures the fixture, whose counter the tests read.
    worksheet2.build = [this](DocumentContext&) -> std::optional<std::string> {
      ++worksheets;
      return "{\\rtf1 Worksheet Form 2}";
    };
    // In place of the listed one, ahead of it in the list.
    auto& listed = program.documents.documents;
    listed.insert(listed.begin(), worksheet2);
    m.show();
    std::ofstream(program.userp + "~form1.rtf") << "{\\rtf1 x}";
    w.previewfile("~form1.rtf");
  }
  // The six tax override boxes: noncustodial federal, state, FICA, then custodial.
  std::array<std::string, 6> overrides() const {
    return {o.Text31.text(), o.Text32.text(), o.Text37.text(),
            o.Text40.text(), o.Text41.text(), o.Text42.text()};
  }
  void typeOverrides(const std::array<std::string, 6>& texts) {
    forms::TextBox* boxes[] = {&o.Text31, &o.Text32, &o.Text37, &o.Text40, &o.Text41, &o.Text42};
    for (int k = 0; k < 6; ++k) boxes[k]->setText(texts[k]);
  }
  void clickTwenty(std::initializer_list<Answer> answers) {
    // Replaces what is left of earlier answers; clearing the messages makes index 0 the first one
    // of this click. An empty list is for a click that should ask nothing.
    dialogs.answers.assign(answers);
    dialogs.messages.clear();
    w.userMenu(w.twenty);
  }
};

// Empty and filled boxes are mixed, so the return of an empty box is tested as well as that of a
// number.
const std::array<std::string, 6> kTyped = {"500", "", "", "111", "222", "333"};

TEST_F(PreviewToolsTest, TwentyPercentForTheNoncustodialParentThenOffAgain) {
  m.Text3.setText("30000.00");
  m.Text4.setText("20000.00");
  typeOverrides(kTyped);
  r.calc();
  const double before = r.msa.num();
  EXPECT_FALSE(w.twenty.checked);

  // The answers are for Continue, the noncustodial parent and the custodial parent. 20% of 30,000
  // is 6,000, a third of which is 2,000 a box.
  clickTwenty({Answer::Yes, Answer::Yes, Answer::No});
  EXPECT_EQ(overrides(), (std::array<std::string, 6>{"2000", "2000", "2000", "111", "222", "333"}))
      << "the custodial parent keeps the overrides typed for them";
  EXPECT_EQ(w.twentypercent.num(), 1);
  EXPECT_EQ(w.twentypercentnc.num(), 1);
  EXPECT_EQ(w.twentypercentc.num(), 0);
  EXPECT_TRUE(w.twenty.checked);
  EXPECT_EQ(worksheets, 1);
  ASSERT_EQ(dialogs.messages.size(), 4u);
  EXPECT_EQ(dialogs.messages[0].prompt,
            "This will set the overrides to 20% of gross income evenly divided over federal, "
            "state and FICA.\r\rContinue?");
  EXPECT_EQ(dialogs.messages[1].prompt, "Do you want to set NONCUSTODIAL income to 20% of gross?");
  EXPECT_EQ(dialogs.messages[2].prompt, "Do you want to set CUSTODIAL income to 20% of gross?");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(dialogs.messages[k].title, "20% of Gross Calculation");
  EXPECT_EQ(dialogs.messages[3].prompt,
            "Form #2 now displayed. Overrides set to 20% of gross evenly divided over federal, "
            "state and FICA.\r\rMonthly child support changed from " +
                common::format(before, "$##,##0.00") + " to " +
                common::format(r.msa.num(), "$##,##0.00") +
                "\r\n\r\nIF YOU MAKE ANY FURTHER CHANGES YOU MUST REDO THIS 20% CALCULATION (see "
                "overrides).");
  EXPECT_EQ(dialogs.messages[3].title, "2009 Brindlemark");
  // The overrides really reached the tax figures: 3 x 2,000 = 6,000.
  EXPECT_DOUBLE_EQ(r.ftl1 + r.estl1 + r.ficatax1, 6000);
  EXPECT_EQ(w.activeControl(), &w.TXTextControl1);

  // A later income follows into the boxes while the mode is on.
  m.Text3.setText("100000.00");
  r.calc();
  // 100,000 x 20% / 3 is 6,666.66 and so on; four digits, the point and five decimals make the ten
  // characters.
  EXPECT_EQ(o.Text31.text(), "6666.66666") << "cut to the box's ten characters";

  // The second click has to bring back the noncustodial entries, two of them empty, although calc
  // has rewritten those boxes in between.
  clickTwenty({});
  EXPECT_EQ(overrides(), kTyped) << "the typed overrides come back";
  EXPECT_EQ(w.twentypercent.num(), 0);
  EXPECT_EQ(w.twentypercentnc.num(), 0);
  EXPECT_FALSE(w.twenty.checked);
  EXPECT_EQ(worksheets, 2);
  ASSERT_EQ(dialogs.messages.size(), 1u) << "switching off asks nothing";
  EXPECT_EQ(dialogs.lastPrompt(), "20 percent removed - click again to reactivate 20%");
  EXPECT_EQ(r.ftl1.num(), 500) << "recomputed with the typed override";
}

// After No to Continue the tool stops before any calculation. After No to both parents it has gone
// further: the case is recomputed and the worksheet built once, yet the mode ends switched off.
TEST_F(PreviewToolsTest, TwentyPercentAnswersThatLeaveTheModeOff) {
  struct Row {
    const char* name;
    std::initializer_list<Answer> answers;
    int worksheets;
    const char* last;
  } rows[] = {
      {"No to Continue: nothing recomputed",
       {Answer::No},
       0,
       "This will set the overrides to 20% of gross income evenly divided over federal, state "
       "and FICA.\r\rContinue?"},
      {"No to both parents: switched off again",
       {Answer::Yes, Answer::No, Answer::No},
       1,
       "20 percent removed - click again to reactivate 20%"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    worksheets = 0;
    typeOverrides(kTyped);
    // A marker that a recalculation overwrites. The last check ties it to the worksheet count, so
    // it may survive only where none was built.
    m.Label95.setCaption("untouched");
    clickTwenty(row.answers);
    EXPECT_EQ(overrides(), kTyped);
    EXPECT_EQ(w.twentypercent.num(), 0);
    EXPECT_EQ(w.twentypercentnc.num(), 0);
    EXPECT_EQ(w.twentypercentc.num(), 0);
    EXPECT_FALSE(w.twenty.checked);
    EXPECT_EQ(worksheets, row.worksheets);
    EXPECT_EQ(dialogs.lastPrompt(), row.last);
    EXPECT_EQ(m.Label95.caption() == "untouched", row.worksheets == 0);
  }
}

TEST_F(PreviewToolsTest, TwentyPercentForBothParents) {
  m.Text3.setText("30000.00");
  m.Text4.setText("4500.00");
  typeOverrides(kTyped);
  clickTwenty({Answer::Yes, Answer::Yes, Answer::Yes});
  // The custodial boxes get 4,500 x 20% / 3 = 300.
  EXPECT_EQ(overrides(), (std::array<std::string, 6>{"2000", "2000", "2000", "300", "300", "300"}));
  clickTwenty({});
  EXPECT_EQ(overrides(), kTyped);
}

// Writes the results straight into the record instead of calling calc, so the expected figures
// rest on these numbers alone. The base SetUp runs first, as it opens the preview.
struct IncomeBeyondTest : PreviewToolsTest {
  void SetUp() override {
    PreviewToolsTest::SetUp();
    m.Combo13.setText("2");
    r.maxcs = 1;
    r.ti1 = 360000;
    r.cnmi = 25000;
    r.percinc1 = 60;
    r.bsobhi = 3064;
    r.msa = 2000;
  }
};

// The figures in the note follow from SetUp: 3,064 / 20,000 is 15.32%, 25,000 x 15.32% is 3,830,
// 60% of that is 2,298, and 2,298 less 2,000 is 298.
TEST_F(IncomeBeyondTest, ThePercentageOnTheWholeIncome) {
  dialogs.answers = {Answer::Yes};
  w.userMenu(w.percentagefacts);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const platform::Message& note = dialogs.messages[0];
  EXPECT_EQ(note.prompt,
            "WARNING - THIS INFORMATION HAS BEEN PROVIDED AT THE REQUEST OF SUBSCRIBERS.  It is "
            "not official and not part of the guidelines.\r\n\r\n"
            " At $20,000 combined adjusted net income (maximum under the guidelines) the basic "
            "support amount is $3,064.\r\n\r\n"
            " The percentage required to arrive at this guideline basic support is 15.32% "
            "\r\n\r\n"
            " The combined adjusted net income in this calculation is $25,000.00.\r\n\r\n"
            " By applying 15.32% to the entire combined income of $25,000.00 (instead of only "
            "$20,000) creates an alternative basic support obligation of $3,830.00.\r\n\r\n"
            " Applying this higher level of basic support to the NCP's proportional share of "
            "combined income (60.00%) the NCP's child support would have been $2,298.00.     "
            "\r\n\r\n"
            " That is $298.00 more than the current guideline monthly child support of "
            "$2,000.00.\r\n\r\n"
            " Would you like to see more information about this on our website?");
  EXPECT_EQ(note.buttons, platform::Buttons::YesNo);
  EXPECT_EQ(note.defaultButton, 1) << "No preselected";
  EXPECT_EQ(note.title, "2009 Brindlemark");
  EXPECT_EQ(launcher.urls,
            std::vector<std::string>{program.siteaddress + "/discretionary/discretionary.htm"});
}

TEST_F(IncomeBeyondTest, ASmallerShareIsSoMuchLess) {
  // 2,298 is now 202 below the current support; the word "less" carries the sign and the amount
  // stays positive. With lec at 1 the low income line is added.
  r.msa = 2500;
  r.lec = 1;
  dialogs.answers = {Answer::No};
  w.userMenu(w.percentagefacts);
  const std::string note = dialogs.lastPrompt();
  EXPECT_NE(note.find(" That is $202.00 less than the current guideline monthly child support of "
                      "$2,500.00.\r\n\r\n"),
            std::string::npos)
      << note;
  EXPECT_NE(note.find("guidelines.\r\n\r\nNCP low income\r\n At $20,000"), std::string::npos);
  EXPECT_TRUE(launcher.urls.empty());
}

TEST_F(IncomeBeyondTest, ThePercentageByTheNumberOfChildren) {
  // The basic support stays 3,064 in the record for the whole loop, so the percentage must follow
  // the number of children and not a division. Nine children get the figure for five, and 21.6 is
  // shown without a trailing zero.
  const char* rows[][2] = {{"1", "10.87"}, {"2", "15.32"}, {"3", "17.58"},
                           {"4", "19.64"}, {"5", "21.6"},  {"9", "21.6"}};
  for (const auto& row : rows) {
    m.Combo13.setText(row[0]);
    w.userMenu(w.percentagefacts);
    EXPECT_NE(dialogs.lastPrompt().find(" is " + std::string(row[1]) + "% \r\n"), std::string::npos)
        << row[0];
  }
}

TEST_F(IncomeBeyondTest, RefusalsInTheirOrder) {
  // The rows show which test comes first: the first row meets all three reasons for refusal, the
  // second the last two, the third only the missing income. A refusal has just an OK button and
  // ends there, without the note.
  struct Row {
    const char* name;
    int shared;
    double maxcs, ti1;
    const char* message;
  } rows[] = {
      {"shared physical care first", 1, 0, 0,
       "These statistics are not supplied for shared custody."},
      {"within the schedule", 0, 0, 0,
       "This function is provided only when income exceeds the guidelines"},
      {"no noncustodial income", 0, 1, 0, "Please enter income to use this function"},
  };
  for (const Row& row : rows) {
    r.Check3.setValue(row.shared);
    r.maxcs = row.maxcs;
    r.ti1 = row.ti1;
    dialogs.messages.clear();
    w.userMenu(w.percentagefacts);
    ASSERT_EQ(dialogs.messages.size(), 1u) << row.name;
    EXPECT_EQ(dialogs.messages[0].prompt, row.message) << row.name;
    EXPECT_EQ(dialogs.messages[0].buttons, platform::Buttons::OK) << row.name;
  }
}

}  // namespace
}  // namespace brm::test
