/*
 * Drives the children table window as a user would, through the menu, the mouse and the dialogs,
 * and checks what it shows and keeps. SetUp() shows the main screen and runs the engine for three
 * children, so a test starts with a built table of two filled rows. From there children() changes
 * the case, openFromTheMenu() opens the window and pickAndEdit() answers the input box. One rule
 * runs through the tests: a table with filled rows outlives runs, closing and reopening until
 * Command2 or Start Over is pressed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "analysis/children_table.h"
#include "app/results_window.h"
#include "casefile/case_commands.h"
#include "fakes.h"
#include "input/main_screen.h"

namespace brm::test {
namespace {

struct ChildrenTableWindowTest : ::testing::Test, ProgramFixture {
  Form1& m = program.Form1;
  Form5& r = program.Form5;
  Form16& t = program.Form16;
  TempDir cases;

  // The position is fixed here because a test compares the table window's corner with it. The run
  // comes last, and it builds the table for three children.
  void SetUp() override {
    prepareMainScreen();
    r.load();
    m.move(1500, 600, 9780, 7230);
    m.show();
    children("3");
  }
  // A new number of support children, as the case's own run after it sees it.
  void children(const char* n) {
    m.Combo13.setText(n);
    r.calc();
  }
  // The document menu's row "  As # of kids changes...", the pointer over "FORMS-PRINT".
  void openFromTheMenu() {
    m.Command5.MouseMove(0, 0, 0, 0);
    m.userPick(m.List4, 14);
  }
  // A column's rows in one line, a blank row as "-": "2 1 - - - - - -".
  static std::string rows(const forms::ListBox& column) {
    std::string out;
    for (const std::string& row : column.rows())
      out += (out.empty() ? "" : " ") + (row == " " ? std::string("-") : row);
    return out;
  }
  // A row of -1 double-clicks with no pick made. The answer is queued before the double click,
  // since the box is answered from dialogs.inputs while the handler runs, and nullopt stands for
  // Cancel.
  void pickAndEdit(forms::ListBox& column, int row, std::optional<std::string> answer) {
    if (row >= 0) t.userPick(column, row);
    dialogs.inputs = {answer};
    column.DblClick();
  }
};

TEST_F(ChildrenTableWindowTest, RowsCountDownFromOneChildFewerThanTheCaseToAtMostEightRows) {
  struct Row {
    const char* children;
    const char* column0;
  } table[] = {
      {"1", "- - - - - - - -"},     {"2", "1 - - - - - - -"},      {"3", "2 1 - - - - - -"},
      {"4", "3 2 1 - - - - -"},     {"5", "4 3 2 1 - - - -"},      {"6", "5 4 3 2 1 - - -"},
      {"7", "6 5 4 3 2 1 - -"},     {"8", "7 6 5 4 3 2 1 -"},      {"9", "8 7 6 5 4 3 2 1"},
      {"10", "9 8 7 6 5 4 3 2"},    {"11", "10 9 8 7 6 5 4 3"},    {"12", "11 10 9 8 7 6 5 4"},
      {"13", "12 11 10 9 8 7 6 5"}, {"14", "13 12 11 10 9 8 7 6"}, {"15", "14 13 12 11 10 9 8 7"},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(std::string(row.children) + " support children");
    children(row.children);
    // children() alone would leave the rows of the table already built.
    t.Command2.press();
    EXPECT_EQ(rows(t.List1[0]), row.column0);
    EXPECT_EQ(rows(t.List2[0]), row.column0);
    // Every column has the eight rows; a blank row is blank in all fourteen.
    const int counted = static_cast<int>(std::count_if(
        t.List1[0].rows().begin(), t.List1[0].rows().end(), [](auto& s) { return s != " "; }));
    // With three children counted is 2, so rows 2 to 7 must be blank; from nine children on it is
    // 8 and the inner loop has nothing to check.
    for (int c = 1; c < 7; ++c) {
      ASSERT_EQ(t.List1[c].listCount(), 8);
      ASSERT_EQ(t.List2[c].listCount(), 8);
      for (int k = counted; k < 8; ++k) {
        EXPECT_EQ(t.List1[c].list(k), " ");
        EXPECT_EQ(t.List2[c].list(k), " ");
      }
    }
  }
}

TEST_F(ChildrenTableWindowTest, OpensBesideTheMainScreenWithItsExplanation) {
  openFromTheMenu();
  EXPECT_TRUE(t.visible());
  EXPECT_TRUE(m.visible());
  EXPECT_EQ(program.desktop.activeForm(), &t);
  EXPECT_EQ(t.caption, "Brindlemark 2009");
  EXPECT_EQ(t.left, 1500);
  EXPECT_EQ(t.top, 600);
  EXPECT_EQ(t.Label2.caption(),
            "As the number of children for support decreases from 3 to 1, below are the values "
            "that will be used in the calculation of child support.  If you require different "
            "assumptions than provided below you will need to calcuate each child separately "
            "and manually enter the values on the worksheet.\r\n\r\nDouble click to change a "
            "value.");
  const char* headings[] = {"Support Children",
                            "Number of kids claimed as tax dependents",
                            "Number of kids age 17 and older",
                            "Number of kids in child care",
                            "Child care expenses (yearly)",
                            "Children's Medical Insurance Premium (yearly)",
                            "Qualified additional dependents"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(t.Label1[c].caption(), headings[c]);

  // Ten children: the explanation still says "to 1".
  t.userClick(t.Command3);
  // No reset here: the explanation takes its number from the case, while the rows are still those
  // built for three children.
  children("10");
  openFromTheMenu();
  EXPECT_NE(t.Label2.caption().find("decreases from 10 to 1, below"), std::string::npos);

  dialogs.messages.clear();
  t.userClick(t.Command4);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastPrompt(),
            "Some people think close is good enough.  Some people want a support calculation to "
            "the penny.\r\n\r\nSome people trust computers.  Some people want proof that the "
            "numbers make sense and add up correctly.\r\n\r\nThe very best way to calculate "
            "support as the number of children change is to produce a Form #1 each time.  You "
            "are in control of every possible variable and you can prove that the numbers add "
            "up.\r\n\r\nThings change - kids leave child care, children reach age 17 and are no "
            "longer eligible for a child tax credit.  Even if income is held constant, all the "
            "other changes can be worth thousands of dollars.");
}

// The refusals come in a fixed order. Column 0 is turned down first, even with no row selected;
// then a missing selection ends the edit silently; then a blank row gets its message. Past those
// the question is asked, and the answer is trimmed and stored as text unless it is blank or
// cancelled.
TEST_F(ChildrenTableWindowTest, EditingACell) {
  struct Row {
    const char* name;
    bool custodialBank;
    int column, row;  // row -1: none selected
    std::optional<std::string> answer;
    std::vector<std::string> messages;
    bool asks;
    std::string cell;  // the cell afterwards; for column 0 the selected row's
  } table[] = {
      {"the number of children is never edited",
       false,
       0,
       0,
       "5",
       {"The number of support children cannot be changed"},
       false,
       "2"},
      {"not even without a selection",
       true,
       0,
       -1,
       "5",
       {"The number of support children cannot be changed"},
       false,
       ""},
      {"no row selected: nothing happens", false, 4, -1, "9", {}, false, ""},
      {"a blank row has no child",
       false,
       3,
       2,
       "9",
       {"Sorry, there is no child on this row."},
       false,
       " "},
      {"blanks around the answer are trimmed", false, 1, 0, " 7 ", {}, true, "7"},
      {"an answer of blanks keeps the cell", true, 5, 1, "   ", {}, true, "0"},
      {"Cancel keeps the cell", false, 6, 1, std::nullopt, {}, true, "0"},
      {"the answer is stored as typed", true, 4, 0, "$1,200", {}, true, "$1,200"},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    // Builds the table afresh so that an edit from an earlier row, such as the 7, is gone.
    t.Command2.press();
    openFromTheMenu();
    dialogs.messages.clear();
    dialogs.inputPrompts.clear();
    // A reference to the whole array of seven columns, not a copy, so the edit reaches the
    // window's own lists.
    forms::ListBox(&bank)[7] = row.custodialBank ? t.List2 : t.List1;
    // A selection left from the row before would spoil the cases where nothing is selected.
    for (int c = 0; c < 7; ++c) t.List1[c].setListIndex(-1), t.List2[c].setListIndex(-1);
    pickAndEdit(bank[row.column], row.row, row.answer);
    std::vector<std::string> prompts;
    for (const auto& message : dialogs.messages) prompts.push_back(message.prompt);
    EXPECT_EQ(prompts, row.messages);
    EXPECT_EQ(dialogs.inputPrompts.size(), row.asks ? 1u : 0u);
    if (row.row >= 0) {
      EXPECT_EQ(bank[row.column].list(row.row), row.cell);
    }
  }
}

// The picks are all in row 0, which is the row for 2 children. Of the columns asked about, the
// warning against $ and commas comes with the two yearly amounts, and just for the noncustodial
// parent.
TEST_F(ChildrenTableWindowTest, TheQuestionNamesTheParentTheRowAndTheColumn) {
  struct Row {
    bool custodialBank;
    int column;
    const char* prompt;
  } table[] = {
      {false, 4,
       "Noncustodial parent with 2 support children\r\n\r\nEnter a new value for child care "
       "expenses (yearly).  DO NOT ENTER $ OR COMMAS."},
      {true, 4,
       "Custodial parent with 2 support children\r\n\r\nEnter a new value for child care "
       "expenses (yearly)"},
      {false, 5,
       "Noncustodial parent with 2 support children\r\n\r\nEnter a new value for medical "
       "insurance premiums (yearly).  DO NOT ENTER $ OR COMMAS."},
      {true, 5,
       "Custodial parent with 2 support children\r\n\r\nEnter a new value for medical "
       "insurance premiums (yearly)"},
      {true, 1,
       "Custodial parent with 2 support children\r\n\r\nEnter a new value for children claimed "
       "as tax exemptions"},
      {false, 2,
       "Noncustodial parent with 2 support children\r\n\r\nEnter a new value for children aged "
       "17 and older"},
      {true, 3,
       "Custodial parent with 2 support children\r\n\r\nEnter a new value for children in "
       "child care"},
      {false, 6,
       "Noncustodial parent with 2 support children\r\n\r\nEnter a new value for qualified "
       "additional dependents"},
  };
  m.Text18.setText("1200.00");
  r.calc();
  t.Command2.press();
  openFromTheMenu();
  for (const Row& row : table) {
    SCOPED_TRACE(row.prompt);
    dialogs.inputPrompts.clear();
    dialogs.inputTitles.clear();
    forms::ListBox& column = (row.custodialBank ? t.List2 : t.List1)[row.column];
    // Cancelling leaves each cell as built, so the default checked at the end is still the amount
    // from the case.
    pickAndEdit(column, 0, std::nullopt);
    ASSERT_EQ(dialogs.inputPrompts.size(), 1u);
    EXPECT_EQ(dialogs.inputPrompts[0], row.prompt);
    EXPECT_EQ(dialogs.inputTitles[0], "Default settings...");
  }
  // The box offers the cell as it stands.
  dialogs.inputDefaults.clear();
  // The amount does not shrink with the number of children, so the second row also offers 1200.
  pickAndEdit(t.List1[4], 1, std::nullopt);
  ASSERT_EQ(dialogs.inputDefaults.size(), 1u);
  EXPECT_EQ(dialogs.inputDefaults[0], "1200");
}

TEST_F(ChildrenTableWindowTest, AClickedColumnKeepsTheOnlySelectionBesideItsTwin) {
  openFromTheMenu();
  // Each pick clears the other columns but spares the same column in the other bank: List2[3]
  // drops the pick in column 0, and List1[3] then leaves row 1 selected in List2[3].
  t.userPick(t.List1[5], 1);
  t.userPick(t.List2[0], 0);
  t.userPick(t.List2[3], 1);
  t.userPick(t.List1[3], 0);
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(t.List1[c].listIndex(), c == 3 ? 0 : -1) << c;
    EXPECT_EQ(t.List2[c].listIndex(), c == 3 ? 1 : -1) << c;
  }
}

TEST_F(ChildrenTableWindowTest, CloseWindowAndTheCloseBoxBothKeepTheEdits) {
  openFromTheMenu();
  pickAndEdit(t.List1[1], 0, "9");
  r.calc();
  t.userClick(t.Command3);
  EXPECT_FALSE(t.visible());
  EXPECT_TRUE(t.loaded());
  EXPECT_EQ(program.desktop.activeForm(), &m);
  r.calc();
  openFromTheMenu();
  EXPECT_EQ(t.List1[1].list(0), "9") << "hidden only: the edit stays through every run";

  pickAndEdit(t.List2[4], 1, "950");
  // The false means the window was not unloaded, just hidden, so the next opening finds the cells
  // as they were.
  EXPECT_FALSE(t.userClose()) << "the close box hides the window";
  EXPECT_FALSE(t.visible());
  EXPECT_TRUE(m.visible());
  EXPECT_EQ(program.desktop.activeForm(), &m);
  r.calc();
  openFromTheMenu();
  EXPECT_EQ(t.List1[1].list(0), "9");
  EXPECT_EQ(t.List2[4].list(1), "950") << "the cells the user edited survive the close box";
  EXPECT_EQ(rows(t.List1[0]), "2 1 - - - - - -");
}

TEST_F(ChildrenTableWindowTest, ABuiltTableStaysUntilResetAllOrFoundEmpty) {
  openFromTheMenu();
  t.userClick(t.Command3);
  // This includes an engine run with five children, and neither it nor the reopening changes the
  // rows.
  children("5");
  openFromTheMenu();
  EXPECT_EQ(rows(t.List1[0]), "2 1 - - - - - -") << "built for three children, it stays";
  t.Command2.press();
  EXPECT_EQ(rows(t.List1[0]), "4 3 2 1 - - - -");

  // Start Over empties the table; the runs leave it empty, opening the window rebuilds it.
  t.userClick(t.Command3);
  // The answer is queued first because Command3 asks before it clears.
  dialogs.answers = {platform::Answer::Yes};
  m.Command3.press();
  r.calc();
  EXPECT_EQ(t.List1[0].listCount(), 0);
  // Two children, so that the rebuilt rows can't be mistaken for the three-child table that was
  // there before.
  children("2");
  openFromTheMenu();
  EXPECT_EQ(rows(t.List1[0]), "1 - - - - - - -");
}

TEST_F(ChildrenTableWindowTest, ATableWithoutAChildIsBuiltFromTheCaseWhenItOpens) {
  // The first run came while the case still had one child, as when the incomes are typed
  // before the children: eight blank rows, which hold nothing the user could have entered.
  children("1");
  t.Command2.press();
  children("3");
  EXPECT_EQ(rows(t.List1[0]), "- - - - - - - -") << "the runs leave the built table alone";
  // Set after the last run, so it reaches the table just because opening builds from the fields as
  // they stand: 2 claimed gives 2 - 1 = 1 and 2 - 2 = 0.
  m.Combo5.setText("2");
  openFromTheMenu();
  EXPECT_EQ(rows(t.List1[0]), "2 1 - - - - - -");
  EXPECT_EQ(rows(t.List2[1]), "1 0 - - - - - -");
}

TEST_F(ChildrenTableWindowTest, ACaseOpenedAfterTheCloseBoxBringsItsOwnCells) {
  openFromTheMenu();
  // The cell is edited before Command11 writes the case, so the file carries 650 for Command10 to
  // bring back.
  pickAndEdit(t.List2[5], 1, "650");
  const std::string file = cases.str() + "table.brm";
  dialogs.files = {file};
  m.Command11.press();
  t.userClose();
  dialogs.files = {file};
  m.Command10.press();
  EXPECT_EQ(t.List2[5].list(1), "650");
  EXPECT_EQ(rows(t.List1[0]), "2 1 - - - - - -");
}

TEST_F(ChildrenTableWindowTest, TheCustodialBankTakesTheCustodialColourWhenThereIsOne) {
  openFromTheMenu();
  EXPECT_TRUE(dialogs.messages.empty());
  // The colour used as long as there is no colour file, whose absence raises no message.
  EXPECT_EQ(t.List2[0].backColor, 0xF3CBC0u);
  EXPECT_EQ(t.Label4.backColor, 0xF3CBC0u);
  EXPECT_EQ(rows(t.List1[0]), "2 1 - - - - - -") << "no colour file builds the table all the same";
  // The temporary stream closes at the end of the statement, so the file is complete before m is
  // shown again. The text gives the colour as blue, green, red, and the check below reads it as
  // red, green, blue: C0C0FF becomes FFC0C0.
  std::ofstream(program.userp + "brm-ccolor.txt") << "&HC0C0FF\r\n";
  m.show();
  openFromTheMenu();
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(t.List2[c].backColor, 0xFFC0C0u) << c;
    EXPECT_EQ(t.List1[c].backColor, forms::kWhite) << c;
  }
  EXPECT_EQ(t.Label4.backColor, 0xFFC0C0u);
}

}  // namespace
}  // namespace brm::test
