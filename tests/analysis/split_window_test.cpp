/*
 * Exercises the split custody window together with the main screen, the results and the preview,
 * on one fixed case of two parents and three children. The fixture enters and computes that case,
 * then hooks a button the engine presses during a run, so a test can count runs and see who paid
 * for how many children. Tests set the window's two picks, press Refresh (Command1) or View
 * Worksheet (Command2), and read back captions, the main screen's split fields or the RTF file.
 * Activating the main screen also computes, so the run list is cleared right before the step being
 * measured.
 */
#include "analysis/split_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "analysis/children_table.h"
#include "app/results_window.h"
#include "common/text_value.h"
#include "fakes.h"
#include "help/web_help.h"
#include "input/main_screen.h"
#include "preview/preview_window.h"

namespace brm::test {
namespace {

// Two earners with three support children; the noncustodial parent earns more, so each
// household's support differs.
struct SplitWindow : ::testing::Test, ProgramFixture {
  Form1& m = program.Form1;
  Form5& r = program.Form5;
  Form19& w = program.Form19;

  // The hook on Command1 goes in last, so the run that enterCase makes is not recorded and runs
  // starts out empty.
  void SetUp() override {
    prepareMainScreen();
    writeProgramFile("brmnoc.txt", scheduleFixture(50, 20000));
    fillVisitationBands();
    m.move(1200, 3000, 9780, 7230);
    m.show();
    enterCase();
    // Each run of the engine presses the children table's "Initial": note who pays and for
    // how many children.
    program.Form16.Command1.Click = [this] { runs.emplace_back(m.Text1.text(), m.Combo13.text()); };
  }
  std::vector<std::pair<std::string, std::string>> runs;

  // The fixture's case, computed.
  void enterCase() {
    m.Text1.setText("Robert Jones");
    m.Text2.setText("Mary Jones");
    m.Text3.setText("52000.00");
    m.Text4.setText("31000.00");
    m.Combo13.setText("3");
    m.Combo4.setText("1");
    m.Combo5.setText("2");
    r.calc();
  }

  // The window's picks and figures as the user reads them.
  std::vector<std::string> shown() const {
    // Callers rely on this order: 0 is the first pick, 2 and 3 are the parents' names, and the six
    // from index 4 on are amounts. Label7 is left out because activating the window rewrites it,
    // which would spoil a comparison before and after reopening.
    return {w.Combo1.text(),     w.Combo2.text(),    w.Label1.caption(), w.Label2.caption(),
            w.Label4.caption(),  w.Label5.caption(), w.Label6.caption(), w.Label10.caption(),
            w.Label11.caption(), w.Label12.caption()};
  }
  // Checks more than the entries: the last recorded run must be for Robert and 3 children, so the
  // results on hand belong to the case and not to one half of the split. Needs a run recorded
  // since runs was last cleared.
  void expectCaseAsEntered() {
    EXPECT_EQ(m.Text1.text(), "Robert Jones");
    EXPECT_EQ(m.Text2.text(), "Mary Jones");
    EXPECT_EQ(m.Combo13.text(), "3");
    EXPECT_EQ(m.Combo4.text(), "1");
    EXPECT_EQ(m.Combo5.text(), "2");
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back(), std::make_pair(std::string("Robert Jones"), std::string("3")))
        << "the last run is the case's own";
  }
  // Binary mode keeps the \r\n pairs that the checks on the document's end count. A file that
  // cannot be opened reads as an empty string.
  std::string file() const {
    std::ifstream in(program.userp + "~form1.rtf", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(SplitWindow, RefreshIsNineRunsForBothHouseholdsWithTheCaseBackAfterwards) {
  w.show();
  w.Combo1.setText("2");
  w.Combo2.setText("1");
  // Pressed while the main screen is active: its activation recomputes split custody on
  // its own, with runs of its own.
  m.show();
  runs.clear();
  w.Command1.press();
  ASSERT_EQ(runs.size(), 9u);
  // The counts cross over, since a parent pays for the children living with the other: with 2
  // picked for Robert and 1 for Mary, Robert's run has 1 child and Mary's has 2. Index 3 is the
  // first split run with the parents exchanged, after two runs made by Reverse itself.
  EXPECT_EQ(runs[0], std::make_pair(std::string("Robert Jones"), std::string("1")))
      << "Robert pays for the child with Mary";
  EXPECT_EQ(runs[3], std::make_pair(std::string("Mary Jones"), std::string("2")))
      << "Mary pays for the two with Robert";
  expectCaseAsEntered();
  // Refresh leaves 2 in split, while activating the split window sets it to 1. splitx holds the
  // count Robert pays for and splity the count Mary pays for.
  EXPECT_EQ(m.split.num(), 2);
  EXPECT_EQ(m.splitx.num(), 1);
  EXPECT_EQ(m.splity.num(), 2);
  EXPECT_EQ(w.Label4.caption(), common::format(w.nccs.num(), "$##,##0.00"));
  EXPECT_EQ(w.Label5.caption(), common::format(w.ccs.num(), "$##,##0.00"));
  EXPECT_GT(w.nccs.num(), 0);
  EXPECT_GT(w.ccs.num(), 0);
  // The offset carries no sign, so who owes has to come from splitowe: amounts of 500 and 300 give
  // 200, as do 300 and 500.
  EXPECT_DOUBLE_EQ(w.csowed.num(), std::fabs(w.nccs.num() - w.ccs.num()));
  EXPECT_DOUBLE_EQ(w.cmo.num(), std::fabs(w.nccmo.num() - w.ccmo.num()));
  EXPECT_EQ(w.Label12.caption(), common::format(w.cmo.num(), "$##,##0.00"));
  const bool robertOwes = w.nccs.num() > w.ccs.num();
  EXPECT_EQ(m.splitowe.str(), robertOwes ? "NC" : "C");
  EXPECT_EQ(w.Label7.caption(), robertOwes ? "Robert Jones owes:" : "Mary Jones owes:");
  EXPECT_EQ(w.Label6.caption(), common::format(w.csowed.num(), "$##,##0.00"));
  EXPECT_EQ(program.desktop.activeForm(), &m);
  EXPECT_EQ(m.activeControl(), &m.List1);
}

TEST_F(SplitWindow, AFailingRunStillPutsTheCaseBack) {
  w.show();
  m.show();
  // The first failure comes before any exchange of the parents. In the fourth run they stand
  // exchanged on the main screen, so putting the case back means undoing that as well as the
  // number of children.
  for (size_t failAt : {1u, 4u}) {  // the first run; the reversed run, after Reverse's two
    runs.clear();
    program.Form16.Command1.Click = [this, failAt] {
      runs.emplace_back(m.Text1.text(), m.Combo13.text());
      // Equality makes just one run fail: the run that restores the case comes later, with a
      // higher count, and goes through. expectCaseAsEntered looks for it at the end of runs.
      if (runs.size() == failAt) throw 1;  // no std::exception: calc lets it through
    };
    EXPECT_ANY_THROW(w.Command1.press()) << failAt;
    expectCaseAsEntered();
  }
}

TEST_F(SplitWindow, AVisitationBandIsRefusedAndNothingIsComputed) {
  m.Combo14.setText("128 to 147");
  // The window is not shown in this test, since its activation would set split to 1 and hide
  // whether a refused press had touched it.
  m.split = 0;
  runs.clear();
  for (forms::CommandButton* button : {&w.Command1, &w.Command2}) {
    dialogs.messages.clear();
    button->press();
    EXPECT_EQ(dialogs.lastPrompt(),
              "Sorry.  We are currently unable to perform the split custoday calculation when a "
              "parent has extraordinary visitation days.");
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(m.split.num(), 0);
    EXPECT_EQ(w.Label4.caption(), "");
    EXPECT_TRUE(w.nccs.isEmpty());
    EXPECT_FALSE(std::filesystem::exists(program.userp + "~form1.rtf"));
  }
}

TEST_F(SplitWindow, EqualAmountsCancelOut) {
  m.Text4.setText("52000.00");
  m.Combo5.setText("1");
  m.Combo12.setText("Single");
  w.show();
  // A marker text: on a tie Refresh names nobody and leaves Label7 as it was, which shows only
  // with a caption it would not write itself.
  w.Label7.setCaption("Earlier caption");
  w.Command1.press();
  EXPECT_EQ(w.nccs.num(), w.ccs.num());
  EXPECT_EQ(m.splitowe.str(), "");
  EXPECT_EQ(w.Label6.caption(), "$0.00");
  EXPECT_EQ(w.Label7.caption(), "Earlier caption");
  // View Worksheet words the same zero offset differently, so the window's $0.00 gives way to
  // Cancels Out.
  w.Command2.press();
  EXPECT_EQ(w.Label6.caption(), "Cancels Out");
  EXPECT_NE(file().find("\\tab Child Support offsets. \\par\\par"), std::string::npos);
}

TEST_F(SplitWindow, WithoutNamesTheRowsNameTheParentsRoles) {
  m.Text1.setText("");
  m.Text2.setText("");
  w.show();
  EXPECT_EQ(w.Label1.caption(), "Noncustodial Parent");
  EXPECT_EQ(w.Label2.caption(), "Custodial Parent");
  // The noncustodial parent has 1 child and pays for the other's 3, so that side owes. The picks
  // add up to 4 while the case has 3 children, and the window computes them all the same.
  w.Combo1.setText("1");
  w.Combo2.setText("3");
  w.Command1.press();
  ASSERT_EQ(m.splitowe.str(), "NC");
  EXPECT_EQ(w.Label7.caption(), "Noncustodial Parent owes:");
}

TEST_F(SplitWindow, ItOpensAboveTheMainScreenAndNeverAboveTheScreen) {
  w.show();
  // 3000 - 2790 is 210. With the main screen at 100 the same sum gives -2690, which is held at 0.
  EXPECT_EQ(w.top, 3000 - 2790);
  EXPECT_EQ(w.left, 6945);
  w.unload();
  m.move(1200, 100, 9780, 7230);
  w.show();
  EXPECT_EQ(w.top, 0);
}

TEST_F(SplitWindow, TheSplitButtonRefreshesShowsAndClosesTheWindow) {
  runs.clear();
  m.userClick(m.Command20);
  EXPECT_TRUE(w.visible());
  EXPECT_EQ(runs.size(), 9u) << "Refresh ran before the window showed";
  EXPECT_NE(w.Label4.caption(), "");
  EXPECT_EQ(m.Command20.caption, "UNSPLIT");
  // Refresh left 2 here, so the 1 shows that the activation came after it.
  EXPECT_EQ(m.split.num(), 1) << "the window's activation";
  EXPECT_EQ(w.form19visible.num(), 1);
  // The close box ends split custody.
  w.userClose();
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(m.split.num(), 0);
  EXPECT_EQ(w.splitform1.num(), 0);
  EXPECT_EQ(w.form19visible.num(), 0);
  EXPECT_EQ(m.Command20.caption, "Split");
}

TEST_F(SplitWindow, ExitEndsSplitCustodyAndBringsTheMainScreen) {
  w.show();
  w.Command4.press();
  EXPECT_FALSE(w.loaded());
  EXPECT_EQ(m.split.num(), 0);
  EXPECT_EQ(m.Command20.caption, "Split");
  EXPECT_EQ(program.desktop.activeForm(), &m);
}

TEST_F(SplitWindow, HelpOpensItsPageAcrossTheScreen) {
  w.Command3.press();
  ASSERT_EQ(launcher.urls.size(), 1u);
  EXPECT_EQ(launcher.urls[0], program.siteaddress + "/support/common/common.html#splitcustody");
  EXPECT_EQ(program.Form18.left, 0);
  EXPECT_EQ(program.Form18.top, 0);
  EXPECT_EQ(program.Form18.width, screen.widthTwips);
  EXPECT_EQ(program.Form18.height, screen.heightTwips - 500);
}

TEST_F(SplitWindow, ViewWorksheetMakesOnePairOfWorksheetsInOneDocument) {
  w.show();
  w.Combo1.setText("2");
  w.Combo2.setText("1");
  w.Command1.press();
  w.Command2.press();
  const std::string text = file();
  // An RTF document is one brace group, and its closing brace ends it. A second header, or a brace
  // closing the first worksheet, would cut the pair in two, so both worksheets share one header
  // and one final brace.
  EXPECT_EQ(count(text, "{\\rtf1"), 1) << "one header";
  // The tail is six characters, the brace, a space and two \r\n pairs, so the last brace stands at
  // size - 6.
  EXPECT_EQ(text.rfind('}'), text.size() - 6) << "one closing brace, at the end";
  EXPECT_EQ(text.substr(text.size() - 6), "} \r\n\r\n");
  EXPECT_EQ(count(text, "CHILD SUPPORT GUIDELINES WORKSHEET"), 2);
  EXPECT_EQ(count(text, "SPLIT CUSTODY SUMMARY AND OFFSET"), 1);
  EXPECT_EQ(count(text, "V. SPECIAL FINDINGS"), 1);
  // The first worksheet (Mary paying for the two children with Robert) ends after section
  // III with a page break; the second (Robert for the child with Mary) carries the summary.
  const size_t second = text.find("CHILD SUPPORT GUIDELINES WORKSHEET", text.find("WORKSHEET") + 1);
  const size_t firstEnd = text.rfind("\\page", second);
  EXPECT_NE(text.find("Sought \\tab\\tab\\tab\\tab\\tab 2\\par"), std::string::npos);
  EXPECT_LT(text.find("Sought \\tab\\tab\\tab\\tab\\tab 2\\par"), firstEnd);
  EXPECT_GT(text.find("Sought \\tab\\tab\\tab\\tab\\tab 1\\par"), second);
  EXPECT_GT(text.find("SPLIT CUSTODY SUMMARY"), second);
  EXPECT_NE(
      text.find("\\tab Robert Jones\\tab\\tab\\tab " + common::format(w.nccs.num(), "$##,##0.00")),
      std::string::npos);
  EXPECT_EQ(program.Form8.caption, "PREVIEW - ~form1.rtf");
  EXPECT_TRUE(program.Form8.visible());
  // The window's offset is the one the summary prints, whoever the worksheets' runs made pay.
  const bool robertOwes = w.nccs.num() > w.ccs.num();
  EXPECT_EQ(w.Label7.caption(), robertOwes ? "Robert Jones owes:" : "Mary Jones owes:");
  EXPECT_EQ(w.Label6.caption(), common::format(w.csowed.num(), "$##,##0.00"));
  EXPECT_NE(text.find(std::string(robertOwes ? "Robert Jones" : "Mary Jones") + " owes (offset): "),
            std::string::npos);
  // The pair is over and the case is back.
  EXPECT_EQ(w.splitform1.num(), 0);
  expectCaseAsEntered();
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastPrompt();

  // F9 afterwards makes one worksheet of its own.
  program.Form8.hide();
  m.show();
  m.userKey(forms::key::F9);
  // The file name is the same as the pair's: the single worksheet replaces that document and is
  // not added to it.
  const std::string alone = file();
  EXPECT_EQ(count(alone, "{\\rtf1"), 1);
  EXPECT_EQ(count(alone, "CHILD SUPPORT GUIDELINES WORKSHEET"), 1);
  EXPECT_EQ(count(alone, "SPLIT CUSTODY SUMMARY"), 0);
  EXPECT_EQ(alone.rfind('}'), alone.size() - 6);
}

TEST_F(SplitWindow, TheTwentyPercentModeRefusesThePairBeforeAnyRun) {
  w.show();
  w.Combo1.setText("2");
  w.Combo2.setText("1");
  w.Command1.press();
  const std::vector<std::string> before = shown();
  program.Form8.twentypercent = 1;
  runs.clear();
  dialogs.messages.clear();
  w.Command2.press();
  EXPECT_EQ(dialogs.lastPrompt(), "Please use Form #2 while calculating 20% of the gross");
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(runs.empty()) << "a refused pair computes nothing";
  EXPECT_EQ(shown(), before) << "the window keeps the amounts of its last Refresh";
  // Refresh alone writes no document, so a file found here could come only from the refused pair.
  EXPECT_FALSE(std::filesystem::exists(program.userp + "~form1.rtf"));
  EXPECT_EQ(w.splitform1.num(), 0);
}

TEST_F(SplitWindow, TheDocumentMenuRefreshesAndBuildsThePairWhileTheWindowIsShown) {
  w.show();
  m.show();
  runs.clear();
  m.List4.setListIndex(0);
  // At least nine, not exactly: Refresh accounts for nine, and the worksheets built after it may
  // compute again.
  EXPECT_GE(runs.size(), 9u);
  EXPECT_NE(w.Label4.caption(), "");
  EXPECT_EQ(count(file(), "SPLIT CUSTODY SUMMARY AND OFFSET"), 1);
}

TEST_F(SplitWindow, AConvertedAmountRefreshesTheShownWindow) {
  w.show();
  m.show();
  m.m1 = &m.Text3;
  m.m2 = "y";
  m.Text3.setText("60000");
  m.List3.visible = true;
  runs.clear();
  m.period();
  EXPECT_EQ(runs.size(), 10u) << "the conversion's run and Refresh's nine";
}

TEST_F(SplitWindow, ASplitCaseSavedAndReopenedShowsTheSameWindow) {
  TempDir cases;
  const std::string path = cases.str() + "split.brm";
  m.userClick(m.Command20);
  w.Combo1.setText("2");
  w.Combo2.setText("1");
  w.Command1.press();
  const std::vector<std::string> before = shown();
  dialogs.files.push_back(path);
  m.Command11.press();
  ASSERT_TRUE(std::filesystem::exists(path)) << dialogs.lastPrompt();
  // Closing first empties the window, so the picks and amounts found after reopening must have
  // come through the saved case.
  w.userClose();
  EXPECT_EQ(shown()[0], "1") << "closing discards the window's picks";
  dialogs.files.push_back(path);
  m.Command10.press();
  EXPECT_TRUE(w.visible());
  EXPECT_EQ(m.Command20.caption, "UNSPLIT");
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(w.Label7.caption(), "Offset Amount") << "as each activation leaves it";
}

TEST_F(SplitWindow, WhatSplitCustodyShowedGoesWhenItEndsOrTheCaseIsClearedOrReplaced) {
  // The case's own monthly support, as the main screen shows it outside split custody.
  const std::string ownSupport = m.Label95.caption();
  TempDir cases;
  const std::string plain = cases.str() + "plain.brm", damaged = cases.str() + "damaged.brm";
  dialogs.files.push_back(plain);
  m.Command11.press();
  ASSERT_TRUE(std::filesystem::exists(plain)) << dialogs.lastPrompt();
  std::ofstream(damaged, std::ios::binary) << "TBRM09\r\nRobert Jones\r\n";

  struct Row {
    const char* name;
    std::function<void()> end;
    std::string support;  // the main screen's support afterwards; "" for a cleared case
  };
  // The actions are only stored here. A file or an answer is queued when its row's turn comes, so
  // one row cannot use up another's.
  const Row rows[] = {
      {"UNSPLIT", [&] { m.userClick(m.Command20); }, ownSupport},
      {"UNSPLIT, then Reverse",
       [&] {
         m.userClick(m.Command20);
         dialogs.answers = {platform::Answer::Yes};
         m.Command17.press();
         m.Command17.press();  // the parents back in place
       },
       ownSupport},
      {"opening a case without split custody",
       [&] {
         dialogs.files.push_back(plain);
         m.Command10.press();
       },
       ownSupport},
      {"a damaged file that cleared the case",
       [&] {
         dialogs.files.push_back(damaged);
         m.Command10.press();
       },
       ""},
      {"Start Over",
       [&] {
         dialogs.answers = {platform::Answer::Yes};
         m.Command3.press();
       },
       "$10.00"},
  };
  for (const Row& row : rows) {
    m.userClick(m.Command20);
    w.Combo1.setText("2");
    w.Combo2.setText("1");
    w.Command1.press();
    m.show();
    // Fatal checks of the starting point: if the main screen showed nothing of split custody here,
    // its absence after row.end() would prove nothing.
    ASSERT_TRUE(m.Label8.visible) << row.name << ": the main screen names who owes";
    ASSERT_NE(m.Label95.caption(), ownSupport) << row.name << ": and shows the offset";

    row.end();
    EXPECT_FALSE(m.Label8.visible) << row.name;
    EXPECT_EQ(m.Label8.caption(), "") << row.name;
    if (!row.support.empty()) {
      EXPECT_EQ(m.Label95.caption(), row.support) << row.name;
    }
    EXPECT_EQ(m.split.num(), 0) << row.name;
    EXPECT_EQ(m.Command20.caption, "Split") << row.name;
    EXPECT_FALSE(w.visible()) << row.name << ": split custody ended with its window";
    // Activating the main screen recomputes split custody that is still on, so a flag left set
    // would bring Label8 back at this point.
    m.show();
    EXPECT_FALSE(m.Label8.visible) << row.name << ": and stays ended";

    // The next split custody starts from this case: nothing of the last one shows.
    w.show();
    const std::vector<std::string> now = shown();
    EXPECT_EQ(std::vector<std::string>(now.begin() + 4, now.end()), std::vector<std::string>(6, ""))
        << row.name << ": no amounts before a Refresh";
    // A row that cleared the case leaves no name to show, and the window then falls back on the
    // parent's role.
    const std::string noncustodial =
        m.Text1.text().empty() ? "Noncustodial Parent" : m.Text1.text();
    EXPECT_EQ(w.Label1.caption(), noncustodial) << row.name;
    // Showing the window began split custody again, so it is closed before the case is entered for
    // the next row.
    w.userClose();

    // Back to the case of the fixture for the next row.
    enterCase();
    m.show();
  }
}

}  // namespace
}  // namespace brm::test
