/*
 * Drives the every-other-year window against a whole program: the fixture puts a two-child case on
 * the main screen, a test opens the window, picks or clicks as a user would, then reads the
 * window's captions, the engine's fields and the main screen's boxes. The window shares those
 * boxes with the case: a calculation writes each year's claims and statuses into them, runs the
 * engine and has to put this year back. Expected amounts are not written down but come from
 * running the same engine from the main screen first. The mode field everyotheryear is expected to
 * be 0 again once the window has finished a calculation.
 */
#include "analysis/every_other_year.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "analysis/children_table.h"
#include "app/results_window.h"
#include "common/text_value.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm::test {
namespace {

// A two-child case in which the claims decide the taxes: the custodial parent claims both
// children this year, the noncustodial parent next year.
struct EveryOtherYearTest : ::testing::Test, ProgramFixture {
  // The base classes are constructed before these members, so program already exists when the
  // references are bound to its forms.
  Form1& m = program.Form1;
  Form5& r = program.Form5;
  Form15& w = program.Form15;

  void SetUp() override {
    prepareMainScreen();
    writeProgramFile("brmnoc.txt", scheduleFixture(500, 6000));
    // Cash medical support held at 0, so that the taxes alone move the support.
    program.Form11.Text9.setText("0");
    program.Form11.Text10.setText("0");
    r.load();
    // Left, top, width and height. The opening test works out the centred position of the window
    // from these same four numbers, so they change together.
    m.move(1200, 900, 9780, 7230);
    m.show();
    m.Text3.setText("52000");
    m.Text4.setText("26000");
    m.Combo13.setText("2");
    setYear("0", "2", "Single", "Head of House");
  }
  // Takes noncustodial claims, custodial claims, noncustodial status, custodial status, the order
  // in which inputs() returns them. It sets text and not a list index, so a test can enter a count
  // that the lists do not offer, such as 13.
  void setYear(const char* ncClaims, const char* cClaims, const char* ncStatus,
               const char* cStatus) {
    m.Combo4.setText(ncClaims);
    m.Combo5.setText(cClaims);
    m.Combo11.setText(ncStatus);
    m.Combo12.setText(cStatus);
  }
  std::vector<std::string> inputs() const {
    return {m.Combo4.text(), m.Combo5.text(), m.Combo11.text(), m.Combo12.text()};
  }
  // The main screen's support for one year's claims and statuses, the case's own run; with
  // extraordinary visitation it shows the support after the credit.
  struct Year {
    // The label is the amount as the main screen words it and is compared as text; support is the
    // engine's own number, used for the average.
    std::string label;
    double support;
  };
  // Leaves the main screen on the year it was last asked for. A test that then opens the window
  // must therefore ask for this year last, or the window would take next year's claims as the
  // case.
  Year yearOf(const char* ncClaims, const char* cClaims, const char* ncStatus, const char* cStatus,
              common::Variant Form5::*shown = &Form5::msa) {
    setYear(ncClaims, cClaims, ncStatus, cStatus);
    r.calc();
    return {m.Label95.caption(), (r.*shown).num()};
  }
  // Records, at the start of every engine run, the mode and the four tax inputs it sees.
  struct Run {
    // 1 while this year is calculated for the window, 2 for next year, 0 for an ordinary run of
    // the case.
    int mode;
    std::vector<std::string> inputs;
  };
  std::vector<Run> runs;
  void recordRuns() {
    // The inputs are copied at the moment of the click, because the window changes the boxes again
    // before the test can look. Runs pile up across calls until a test clears them.
    program.Form16.Command1.Click = [this] {
      runs.push_back({static_cast<int>(r.everyotheryear.num()), inputs()});
    };
  }
};

// Only the claims are exchanged: 0 and 2 become 2 and 0. The statuses are not, since an exchange
// would make the noncustodial parent Head of House next year.
TEST_F(EveryOtherYearTest, OpensWithTheCaseAsThisYearAndTheClaimsExchangedNextYear) {
  w.show();
  EXPECT_EQ(program.desktop.activeForm(), &w);
  EXPECT_EQ(w.caption, "BRINDLEMARK 2009");
  EXPECT_EQ(w.Label1.caption(), "CLAIMING THE CHILDREN EVERY OTHER YEAR");
  struct Pick {
    const char* name;
    forms::ComboBox& box;
    const char* text;
  } picks[] = {
      {"this year, noncustodial claims: the case's", w.Combo5, "0"},
      {"this year, noncustodial status: the case's", w.Combo6, "Single"},
      {"this year, custodial claims: the case's", w.Combo7, "2"},
      {"this year, custodial status: the case's", w.Combo8, "Head of House"},
      {"next year, noncustodial claims: the custodial parent's now", w.Combo1, "2"},
      {"next year, noncustodial status: Single whatever the case", w.Combo3, "Single"},
      {"next year, custodial claims: the noncustodial parent's now", w.Combo2, "0"},
      {"next year, custodial status: Head of House whatever the case", w.Combo4, "Head of House"},
  };
  for (const Pick& pick : picks) EXPECT_EQ(pick.box.text(), pick.text) << pick.name;
  for (forms::ComboBox* counts : {&w.Combo1, &w.Combo2, &w.Combo5, &w.Combo7}) {
    // Counts 0 to 12 make 13 entries. The assertion stops the test here if the list is shorter,
    // before entry 12 is read.
    ASSERT_EQ(counts->listCount(), 13) << counts->name();
    EXPECT_EQ(counts->list(0), "0");
    EXPECT_EQ(counts->list(12), "12");
  }
  for (forms::ComboBox* statuses : {&w.Combo3, &w.Combo4, &w.Combo6, &w.Combo8})
    EXPECT_EQ(statuses->rows(),
              (std::vector<std::string>{"Single", "Head of House", "Married-Separated"}));
  EXPECT_EQ(w.Label9.caption(), "Current year, number of children Noncustodial Parent claims");
  EXPECT_EQ(w.Label10.caption(), "Current year, Noncustodial Parent's filing status");
  EXPECT_EQ(w.Label4.caption(), "Next year, how many children will Noncustodial Parent claim?");
  EXPECT_EQ(w.Label6.caption(), "Next year, what will be Noncustodial Parent's filing status?");
  EXPECT_EQ(w.Label11.caption(), "Current year, number of children Custodial Parent claims");
  EXPECT_EQ(w.Label12.caption(), "Current year, Custodial Parent's filing status");
  EXPECT_EQ(w.Label5.caption(), "Next year, how many children will Custodial Parent claim?");
  EXPECT_EQ(w.Label7.caption(), "Next year, what will be Custodial Parent's filing status?");
  EXPECT_EQ(w.Label8.caption(),
            "When you exit this window, the Claiming the Children Every Other Year function is "
            "turned off.\r\rIf you want to use this calculation, you have to create a worksheet "
            "now.");
  EXPECT_EQ(w.activeControl(), &w.Command1);
  // Centred over the main screen.
  EXPECT_EQ(w.left, 1200 + (9780 - w.width) / 2);
  EXPECT_EQ(w.top, 900 + (7230 - w.height) / 2);
  EXPECT_EQ(r.everyotheryear.num(), 0);
}

TEST_F(EveryOtherYearTest, QuestionsNameTheParentsAsTheyAreAtEachActivation) {
  m.Text1.setText("Ann");
  m.Text2.setText("Bob");
  w.show();
  EXPECT_EQ(w.Label9.caption(), "Current year, number of children Ann claims");
  EXPECT_EQ(w.Label7.caption(), "Next year, what will be Bob's filing status?");
  m.Text2.setText("");
  // Going to the main screen first makes the second w.show() a new activation, which has to pick
  // up the emptied name and fall back to the parent's role.
  m.show();
  w.show();
  EXPECT_EQ(w.Label12.caption(), "Current year, Custodial Parent's filing status");
  EXPECT_EQ(w.Label5.caption(), "Next year, how many children will Custodial Parent claim?");
}

TEST_F(EveryOtherYearTest, ShowsBothYearsSupportAsTheMainScreenShowsItAndTheirAverage) {
  struct Row {
    const char* name;
    const char* visitation;
    common::Variant Form5::*shown;
  } rows[] = {
      {"the guideline support", "0 to 127", &Form5::msa},
      {"after the extraordinary visitation credit", "148 to 166", &Form5::emsa},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Combo14.setText(row.visitation);
    // Next year is run before this year so that the main screen holds the real case when the
    // window opens.
    const Year next = yearOf("2", "0", "Single", "Head of House", row.shown);
    const Year now = yearOf("0", "2", "Single", "Head of House", row.shown);
    // With equal amounts a window that mixed up the two years, or ran one of them twice, would
    // still pass.
    ASSERT_NE(now.support, next.support) << "the claims must move the support in this case";
    if (row.shown == &Form5::emsa) {
      // If the credit were nothing, both fields could hold the same amount and a window reading
      // the wrong one would go unnoticed.
      ASSERT_LT(r.emsa.num(), r.msa.num()) << "a credit applies";
    }

    w.show();
    EXPECT_EQ(w.year1, now.support);
    EXPECT_EQ(w.year2, next.support);
    // The two yearly amounts repeat the main screen's own captions, while the average is taken
    // from the numbers and formatted afterwards: 400 and 500 would give $450.00.
    EXPECT_EQ(w.Label2.caption(),
              " This year: " + now.label + "\r\n  Next year: " + next.label + "\r\n  Average:   " +
                  common::format((now.support + next.support) / 2, "$##,##0.00"));
    // The main screen shows this year again.
    EXPECT_EQ(inputs(), (std::vector<std::string>{"0", "2", "Single", "Head of House"}));
    EXPECT_EQ(m.Label95.caption(), now.label);
    EXPECT_EQ(r.everyotheryear.num(), 0);
    // Unloaded so that the next row opens a new window on its own visitation band.
    w.unload();
  }
}

TEST_F(EveryOtherYearTest, EachCalculationRunsThisYearThenNextYearThenThisYearAgain) {
  w.show();
  // Installed after the window has opened, so the runs of the opening itself are not counted.
  recordRuns();
  // Index 1 in the status list is Head of House, which is why the second run below sees that
  // status for both parents.
  w.userPick(w.Combo3, 1);  // next year the noncustodial parent heads the household
  const std::vector<std::string> now{"0", "2", "Single", "Head of House"};
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].mode, 1);
  EXPECT_EQ(runs[0].inputs, now);
  EXPECT_EQ(runs[1].mode, 2);
  EXPECT_EQ(runs[1].inputs, (std::vector<std::string>{"2", "0", "Head of House", "Head of House"}));
  // The closing run has mode 0 and this year's inputs, so what stays on the main screen is an
  // ordinary result of the case.
  EXPECT_EQ(runs[2].mode, 0);
  EXPECT_EQ(runs[2].inputs, now);
  EXPECT_EQ(inputs(), now);
  EXPECT_EQ(w.activeControl(), &w.Command3);
}

TEST_F(EveryOtherYearTest, ThisYearsPicksChangeTheCaseAndNextYearsOnlyTheCalculation) {
  struct Row {
    const char* name;
    forms::ComboBox Form15::*pick;
    // Position in the box's list. For claims, 3 is the text "3"; for statuses, 2 is
    // Married-Separated and 0 is Single.
    int index;
    std::vector<std::string> afterClosing;  // the main screen's four tax inputs
  } rows[] = {
      {"noncustodial claims this year", &Form15::Combo5, 3, {"3", "2", "Single", "Head of House"}},
      {"custodial status this year", &Form15::Combo8, 2, {"0", "2", "Single", "Married-Separated"}},
      {"noncustodial claims next year", &Form15::Combo1, 3, {"0", "2", "Single", "Head of House"}},
      {"custodial status next year", &Form15::Combo4, 0, {"0", "2", "Single", "Head of House"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // An earlier row's current-year pick has changed the case for good, so each row has to start
    // by restoring it.
    setYear("0", "2", "Single", "Head of House");
    w.show();
    recordRuns();
    // From the second row on the recorder is already in place when the window opens; clearing
    // drops those runs and leaves the ones the pick causes.
    runs.clear();
    w.userPick(w.*row.pick, row.index);
    // A current-year pick recalculates the case first, then the two years.
    EXPECT_EQ(runs.size(), row.pick == &Form15::Combo5 || row.pick == &Form15::Combo8 ? 4u : 3u);
    // Checked before and after closing: a current-year pick reaches the case at once, and leaving
    // the window must not undo it.
    EXPECT_EQ(inputs(), row.afterClosing);
    w.userClick(w.Command2);
    EXPECT_EQ(inputs(), row.afterClosing);
  }
}

TEST_F(EveryOtherYearTest, ClaimsAboveTwelveComeBackAsTheyWere) {
  // The lists end at 12, so these counts have no list entry and a restore by index would lose
  // them. The later pick in Combo2 concerns next year, so it makes the window overwrite the boxes
  // and put 13 and 15 back.
  setYear("13", "15", "Single", "Head of House");
  w.show();
  EXPECT_EQ(w.Combo5.text(), "13");
  EXPECT_EQ(w.Combo7.text(), "15");
  EXPECT_EQ(w.Combo1.text(), "15");
  w.userPick(w.Combo2, 1);
  EXPECT_EQ(inputs(), (std::vector<std::string>{"13", "15", "Single", "Head of House"}));
}

TEST_F(EveryOtherYearTest, QuestionMarkExplainsAndCreateWorksheetOnlyShowsThePreviewNotice) {
  w.show();
  dialogs.messages.clear();
  w.userClick(w.Command4);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastPrompt(),
            "Sometimes you have the choice for each parent to claim the children as dependents "
            "on their tax returns every other year.\r\n\r\nTo calculate this child support you "
            "create a worksheet for the first year as if one parent claimed the kids.  Then you "
            "create another worksheet for the second year as if the other parent claimed the "
            "kids.\r\n\r\nThere will be two child support amounts calculated.  Find the "
            "difference between the higher amount and the lower amount and add that difference "
            "to the lower amount.  This is called 'splitting the difference'.\r\n\r\n");
  EXPECT_EQ(dialogs.messages.back().title, "2009 Brindlemark");

  recordRuns();
  // The button must neither run the engine nor touch the results, so the caption is kept for
  // comparison and the recorder is expected to stay empty.
  const std::string results = w.Label2.caption();
  w.userClick(w.Command1);
  EXPECT_EQ(dialogs.lastPrompt(),
            "The information in this preview is subject to change. The viewing and printing of "
            "forms is unavailable until these guideline revisions have been made official.");
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(w.Label2.caption(), results);
  EXPECT_EQ(r.everyotheryear.num(), 0);
}

TEST_F(EveryOtherYearTest, EveryWayOutBringsTheMainScreenBackAndEndsTheMode) {
  struct Row {
    const char* name;
    void (*leave)(Form15&);
    // False for the third way out: losing the activation ends the mode but leaves the window
    // loaded.
    bool unloaded;
  } rows[] = {
      {"Close Window", [](Form15& w) { w.userClick(w.Command2); }, true},
      {"the close box", [](Form15& w) { w.userClose(); }, true},
      {"another window becoming active", [](Form15& w) { w.p.Form1.show(); }, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    w.show();
    // Picks 4 in place of the exchanged 2, so that the reopened window shows whether the old pick
    // was forgotten.
    w.userPick(w.Combo1, 4);
    r.everyotheryear = 2;  // as if a run were under way
    row.leave(w);
    EXPECT_EQ(r.everyotheryear.num(), 0);
    EXPECT_EQ(w.loaded(), !row.unloaded);
    EXPECT_TRUE(m.visible());
    EXPECT_EQ(program.desktop.activeForm(), &m);
    // Matters for the third row, where the window is still loaded and would otherwise keep its
    // picks.
    w.unload();
    // The next opening starts from the case again.
    w.show();
    EXPECT_EQ(w.Combo1.text(), "2");
    w.unload();
  }
}

TEST_F(EveryOtherYearTest, CustodialPicksTakeTheCustodialColourWhenThereIsOne) {
  w.show();
  // Until the test writes the colour file, opening raises no message and the custodial boxes stay
  // white.
  EXPECT_TRUE(dialogs.messages.empty());
  for (forms::ComboBox* pick : {&w.Combo7, &w.Combo8, &w.Combo2, &w.Combo4})
    EXPECT_EQ(pick->backColor, forms::kWhite) << pick->name();
  w.unload();
  // The file's number has blue first and red last, as Visual Basic writes colours, so &HC0C0FF is
  // expected as 0xFFC0C0 with the outer bytes exchanged. The window was unloaded before this, so
  // the next opening meets the new file.
  std::ofstream(program.userp + "brm-ccolor.txt") << "&HC0C0FF\r\n";
  w.show();
  for (forms::ComboBox* pick : {&w.Combo7, &w.Combo8, &w.Combo2, &w.Combo4})
    EXPECT_EQ(pick->backColor, 0xFFC0C0u) << pick->name();
  for (forms::ComboBox* pick : {&w.Combo5, &w.Combo6, &w.Combo1, &w.Combo3})
    EXPECT_EQ(pick->backColor, forms::kWhite) << pick->name();
}

}  // namespace
}  // namespace brm::test
