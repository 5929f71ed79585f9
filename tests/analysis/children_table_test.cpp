/*
 * Checks how Form16 builds its two banks of seven columns and eight rows from the case fields, and
 * when it leaves them alone. Command1, pressed directly or through an engine run, fills the table
 * once and later presses change nothing, so edits last until Command2 builds it anew. rowFor()
 * finds a row by the number of children it holds.
 */
#include "analysis/children_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/results_window.h"
#include "fakes.h"
#include "input/credits_window.h"
#include "input/main_screen.h"

namespace brm::test {
namespace {

struct ChildrenTableTest : ::testing::Test, ProgramFixture {
  Form1& m = program.Form1;
  Form16& t = program.Form16;
  std::vector<std::string> column(forms::ListBox& list) const { return list.rows(); }
};

TEST_F(ChildrenTableTest, InitialBuildsARowForEachSmallerNumberOfChildren) {
  struct Row {
    const char* name;
    const char* children;
    std::vector<std::string> counts;  // column 0 of both banks, blank rows included
  } rows[] = {
      {"one child: eight blank rows", "1", {" ", " ", " ", " ", " ", " ", " ", " "}},
      {"two children: one row", "2", {"1", " ", " ", " ", " ", " ", " ", " "}},
      {"nine children: 8 down to 1", "9", {"8", "7", "6", "5", "4", "3", "2", "1"}},
      {"ten children: 9 down to 2", "10", {"9", "8", "7", "6", "5", "4", "3", "2"}},
      {"fifteen children: 14 down to 7", "15", {"14", "13", "12", "11", "10", "9", "8", "7"}},
  };
  // Row k holds the case's number less k + 1, blank once that falls below 1: for 15 children the
  // last row, k = 7, holds 15 - 8 = 7. Each case needs its own program, because a built table
  // ignores a second press.
  for (const Row& row : rows) {
    ProgramFixture f;
    f.program.Form1.Combo13.setText(row.children);
    f.program.Form16.Command1.press();
    EXPECT_EQ(f.program.Form16.List1[0].rows(), row.counts) << row.name;
    EXPECT_EQ(f.program.Form16.List2[0].rows(), row.counts) << row.name;
    for (int c = 1; c < 7; ++c) EXPECT_EQ(f.program.Form16.List2[c].listCount(), 8) << row.name;
    EXPECT_EQ(f.program.Form16.freeze, 1) << row.name;
  }
}

TEST_F(ChildrenTableTest, TheInitialValuesOfARow) {
  m.Combo13.setText("4");
  m.Combo4.setText("3");
  m.Combo5.setText("1");
  m.Text18.setText("1200.00");
  m.Text26.setText("");
  m.Text13.setText("2400.50");
  m.Combo15.setText("2");
  program.Form7.Combo2.setText("1");
  m.Combo2.setText("3");
  t.Command1.press();
  EXPECT_EQ(column(t.List1[1]).size(), 8u);
  // Each row gives up one claimed child and stops at 0: 3 becomes 2, 1, 0 and 1 becomes 0, 0, 0.
  EXPECT_EQ(std::vector<std::string>(t.List1[1].rows().begin(), t.List1[1].rows().begin() + 3),
            (std::vector<std::string>{"2", "1", "0"}));
  EXPECT_EQ(std::vector<std::string>(t.List2[1].rows().begin(), t.List2[1].rows().begin() + 3),
            (std::vector<std::string>{"0", "0", "0"}));
  // Amounts are rewritten as plain numbers, so 1200.00 loses its decimals and an empty field gives
  // 0.
  EXPECT_EQ(t.List1[4].list(0), "1200");
  EXPECT_EQ(t.List2[4].list(2), "0");
  EXPECT_EQ(t.List1[5].list(1), "2400.5");
  EXPECT_EQ(t.List1[3].list(0), "2");
  EXPECT_EQ(t.List2[2].list(0), "1");
  EXPECT_EQ(t.List2[6].list(2), "3");
  EXPECT_EQ(t.List1[6].list(3), " ") << "a blank row";
}

TEST_F(ChildrenTableTest, EditsSurviveTheEngineUntilResetAll) {
  writeProgramFile("brmnoc.txt", scheduleFixture());
  m.Combo13.setText("3");
  program.Form5.calc();
  ASSERT_EQ(t.rowFor(2), 0);
  t.List1[1].setList(0, "0");
  m.Combo13.setText("5");
  program.Form5.calc();
  EXPECT_EQ(t.List1[1].list(0), "0") << "the user's edit stays";
  // rowFor() searches the rows there are, 2 and 1, and does not work from the case's five
  // children.
  EXPECT_EQ(t.rowFor(4), std::nullopt) << "the table is still the one for three children";
  EXPECT_EQ(t.rowFor(1), 1);
  t.Command2.press();
  EXPECT_EQ(t.rowFor(4), 0);
  EXPECT_EQ(t.List1[0].list(3), "1");
  EXPECT_EQ(t.freeze, 1);
}

TEST_F(ChildrenTableTest, AnEmptiedTableHasNoRowForAnyCount) {
  m.Combo13.setText("3");
  t.Command1.press();
  for (int k = 0; k < 7; ++k) {
    t.List1[k].clear();
    t.List2[k].clear();
  }
  t.Command1.press();
  EXPECT_EQ(t.List1[0].listCount(), 0) << "still built as far as Initial knows";
  // With no rows to search the result is no match, rather than an index into an empty list.
  EXPECT_EQ(t.rowFor(2), std::nullopt);
}

}  // namespace
}  // namespace brm::test
