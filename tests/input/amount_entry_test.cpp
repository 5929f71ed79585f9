/*
 * Plays typing, pasting, picking and clicking on the main screen and checks the texts, the focus
 * and how often the program recalculates. The central path is that of an amount: it is typed, its
 * box is left, List3 opens to ask for the period, and the answer turns the amount into a yearly
 * one and recalculates. While List3 waits, the input boxes are disabled, and another action either
 * gives the focus back to it or settles the amount as yearly. The count in calcs keeps adding up
 * within a test, so steps and table rows that compare it anew set it to 0 first.
 */
#include <gtest/gtest.h>

#include "app/results_window.h"
#include "input/wage_calculator.h"
#include "main_screen_fixture.h"

namespace brm {
namespace {

using test::MainScreen;

// Each row types into a fresh main screen, without leaving the box.
TEST(KeyRules, WhatEachBoxTakes) {
  // start, selStart and selLength describe the box before the typing: "12345678" with selStart 8
  // has the caret at the end, and "1.5" with 0 and 3 is fully selected.
  struct Row {
    const char* name;
    int section;
    const char* box;
    std::string start;
    int selStart, selLength;
    std::string typed;
    std::string expected;
  } rows[] = {
      {"Text3 takes eight digits before the point", 2, "Text3", "", 0, 0, "123456789", "12345678"},
      {"Text3 takes a point and decimals after eight digits", 2, "Text3", "12345678", 8, 0, ".5",
       "12345678.5"},
      {"Text3 still takes Backspace at eight digits", 2, "Text3", "12345678", 8, 0, "\b",
       "1234567"},
      {"other amount boxes stop only at ten characters", 2, "Text5", "", 0, 0, "12345678901",
       "1234567890"},
      {"a second point is refused", 2, "Text5", "1.5", 3, 0, ".", "1.5"},
      {"a point inside the selection still counts", 2, "Text6", "1.5", 0, 3, ".", "1.5"},
      {"a digit replaces the selection", 2, "Text6", "1.5", 0, 3, "7", "7"},
      {"letters, signs, separators and Enter are dropped", 2, "Text9", "", 0, 0, "a-$,1\r2", "12"},
      {"Backspace works in an amount box", 6, "Text19", "250", 3, 0, "\b", "25"},
      {"the health insurance box filters like the others", 6, "Text13", "", 0, 0, "1x2.3.4",
       "12.34"},
      {"a name box takes any text and Backspace", 1, "Text1", "Ann", 3, 0, "-Marie 2\b",
       "Ann-Marie "},
      {"a description box takes any text", 3, "Text27", "", 0, 0, "Rent $50", "Rent $50"},
  };
  for (const Row& row : rows) {
    MainScreen s;
    s.f.List1.setListIndex(row.section);
    // The box is looked up by name because each row's screen is created only inside the loop. The
    // cast is not checked at run time, so a row has to name a text box.
    auto& box = static_cast<forms::TextBox&>(s.f.named(row.box));
    box.setText(row.start);
    ASSERT_TRUE(box.setFocus()) << row.name;
    // Set after the text and the focus, so that neither of those steps can move the caret or the
    // selection again.
    box.selStart = row.selStart;
    box.selLength = row.selLength;
    // The rules work key by key: of "1x2.3.4" the x and the second point are dropped and the rest
    // is kept, which gives 12.34. A point is judged by the whole text, selection included, so it
    // is refused over a selected "1.5", while the digit 7 replaces that selection.
    s.f.userType(row.typed);
    EXPECT_EQ(box.text(), row.expected) << row.name;
  }
}

// Googletest builds a new fixture for each test, so the texts, the focus and calcs start afresh
// there. Rows looped over inside a test share one screen and have to reset what they compare.
struct AmountEntry : ::testing::Test, MainScreen {};

// A paste is typing by other means: an amount box takes a pasted number typing could have
// given (its grouping commas dropped) and asks for its period as for a typed one; it refuses
// anything else, so nothing pasted is read as another amount. The name and description
// boxes take the text as it is.
TEST_F(AmountEntry, PastingGoesThroughTheAmountRule) {
  // Pasting is stricter than typing: typed letters are dropped one by one and the digits stay, but
  // "ab-12,345.67xyz" is refused as a whole and leaves the box empty. Only the grouping commas of
  // a proper number are removed.
  struct Row {
    const char* name;
    int section;
    forms::TextBox* box;
    const char* pasted;
    const char* expected;
    // False for a refused paste as well as for name and description boxes; the expected text tells
    // the two apart.
    bool periodAsked;
  } rows[] = {
      {"an amount with a thousands separator", 2, &f.Text10, "12,345.67", "12345.67", true},
      {"an amount as digits", 2, &f.Text3, "12345.67", "12345.67", true},
      {"an amount among letters and a sign", 2, &f.Text10, "ab-12,345.67xyz", "", false},
      {"more than eight digits of wage income", 2, &f.Text3, "123456789", "", false},
      {"the health insurance box and its own Enter step", 6, &f.Text13, "1,200", "1200", true},
      {"a name", 1, &f.Text1, "Pat Doe", "Pat Doe", false},
      {"a description", 3, &f.Text27, "Rent, $50", "Rent, $50", false},
  };
  for (const Row& row : rows) {
    f.List1.setListIndex(row.section);
    row.box->setText("");
    ASSERT_TRUE(row.box->setFocus()) << row.name;
    // userPaste reports whether the box took the text, so an empty expected text stands for a
    // refusal.
    EXPECT_EQ(f.userPaste(row.pasted), std::string(row.expected) != "") << row.name;
    EXPECT_EQ(row.box->text(), row.expected) << row.name;
    leave();
    EXPECT_EQ(f.List3.visible, row.periodAsked) << row.name;
    // An open chooser has to be answered before the next row, because while it waits, selecting
    // another section does not change what is shown.
    if (f.List3.visible) press(f.List3, 0);  // yearly
  }
  EXPECT_TRUE(prompts().empty());
}

// Space ticks a flag box and presses a button as a click does, so the keyboard alone
// reaches every flag and command.
TEST_F(AmountEntry, SpaceTicksFlagsAndPressesButtons) {
  f.List1.setListIndex(7);
  ASSERT_TRUE(f.Check17.setFocus());
  calcs = 0;
  f.userPress(forms::key::Space, 0, " ");
  EXPECT_EQ(f.Check17.value(), 1) << "Shared Physical Care";
  EXPECT_EQ(program.Form5.Check3.value(), 1);
  // A lower bound, since shared care recalculates more than once for a single click; the ordinary
  // flag below must give exactly 1.
  EXPECT_GE(calcs, 2);

  f.List1.setListIndex(3);
  ASSERT_TRUE(f.Check1.setFocus());
  calcs = 0;
  f.userPress(forms::key::Space, 0, " ");
  // Check1 starts out ticked, so the first Space clears it.
  EXPECT_EQ(f.Check1.value(), 0) << "an other-income flag";
  EXPECT_EQ(calcs, 1);

  ASSERT_TRUE(f.Command27.setFocus());
  f.userPress(forms::key::Space, 0, " ");
  EXPECT_TRUE(program.Form9.visible()) << "the wage calculator's button";
}

TEST_F(AmountEntry, ComputedCashMedicalBoxesTakeNoFocusAndNoKeys) {
  f.List1.setListIndex(6);
  EXPECT_FALSE(f.Text14.setFocus());
  EXPECT_FALSE(f.Text22.setFocus());
  // The handler is called directly because the box can't be given the focus. It receives the key
  // by reference, and setting it to 0 is how it swallows the key.
  int key = '5';
  f.Text14.KeyPress(key);
  EXPECT_EQ(key, 0);
}

TEST_F(AmountEntry, ChoiceBoxCommitsOnAPick) {
  f.List1.setListIndex(5);
  f.Combo9.setFocus();
  f.userType("Y");
  EXPECT_EQ(f.Combo9.text(), "No") << "typing into a choice box changes nothing";
  EXPECT_EQ(calcs, 0);
  // A pick does three things in a row: it sets the text, moves the focus to the navigator and,
  // because the box is thereby left, recalculates.
  f.userPick(f.Combo9, 1);
  EXPECT_EQ(f.Combo9.text(), "Yes");
  EXPECT_EQ(f.activeControl(), &f.List1) << "a pick moves the focus to the navigator";
  EXPECT_EQ(calcs, 1) << "leaving the choice box recalculates";
  // No pick is made this time. An amount box compares the number first and computes nothing for
  // 500 typed over 500.00; a choice box makes no such comparison.
  f.Combo9.setFocus();
  leave();
  EXPECT_EQ(calcs, 2) << "leaving a choice box unchanged recalculates too";
}

TEST_F(AmountEntry, FlagBoxesRecalculateUnlessACaseIsBeingRead) {
  f.List1.setListIndex(3);
  // Check2 is ticked at the start as well, so the click clears it.
  f.userClick(f.Check2);
  EXPECT_EQ(f.Check2.value(), 0);
  EXPECT_EQ(calcs, 1);
  // With oold at -3 a change of the flag must not recalculate, so the count stays at the 1 left by
  // the click.
  f.oold = -3;
  f.Check2.setValue(1);
  EXPECT_EQ(calcs, 1);
}

TEST_F(AmountEntry, EnterInNameAndDescriptionBoxes) {
  struct Row {
    const char* name;
    int section;
    forms::TextBox* from;
    forms::TextBox* to;
  } rows[] = {
      {"Enter in the first name goes to the second", 1, &f.Text1, &f.Text2},
      {"Enter in the second name goes back to the first", 1, &f.Text2, &f.Text1},
      {"Enter in a description stays there", 3, &f.Text29, &f.Text29},
  };
  for (const Row& row : rows) {
    f.List1.setListIndex(row.section);
    row.from->setFocus();
    f.userType("\r");
    EXPECT_EQ(f.activeControl(), row.to) << row.name;
  }
}

// An amount typed over a box's text, the box left, and the chooser answered with keys.
TEST_F(AmountEntry, PeriodChooserSessions) {
  // The chooser opens on Yearly, and each 40 moves one row down: monthly times 12, biweekly times
  // 26, weekly times 52. 38 moves up and 13 confirms. Moving past an end stays on the last row
  // there, so 10 with four steps down gives 10 * 52 = 520.00. At the limit, 833333.33 * 12 =
  // 9999999.96 is accepted, while 200000 * 52 = 10400000 brings the message and sets the box to
  // 0.00.
  struct Row {
    const char* name;
    int section;
    forms::TextBox* box;
    std::string start;
    std::string typed;
    // False in two cases: the number is the same as before, or the box was emptied, which has no
    // period to ask for.
    bool asked;             // the chooser opens
    std::vector<int> keys;  // on the chooser, Enter last
    std::string expected;
    // Counted over the whole row. It is 0 only where the number did not change; emptying a box and
    // exceeding the limit both recalculate once.
    int recalculations;
    std::vector<std::string> messages = {};
  } rows[] = {
      {"1000 entered as monthly gives 12000.00",
       2,
       &f.Text5,
       "",
       "1000",
       true,
       {40, 13},
       "12000.00",
       1},
      {"yearly keeps the amount", 2, &f.Text7, "", "1500.5", true, {13}, "1500.50", 1},
      {"biweekly multiplies by 26", 2, &f.Text8, "", "100", true, {40, 40, 13}, "2600.00", 1},
      {"the chooser stops at its last row",
       2,
       &f.Text9,
       "",
       "10",
       true,
       {40, 40, 40, 40, 13},
       "520.00",
       1},
      {"the chooser stops at its first row", 2, &f.Text10, "", "10", true, {38, 13}, "10.00", 1},
      {"500 typed over 500.00 opens nothing", 2, &f.Text7, "500.00", "500", false, {}, "500.00", 0},
      {"emptying a box recalculates with 0", 2, &f.Text9, "250.00", "\b", false, {}, "", 1},
      {"200,000 weekly is over the limit",
       2,
       &f.Text6,
       "",
       "200000",
       true,
       {40, 40, 40, 13},
       "0.00",
       1,
       {"Income exceeds program limits"}},
      {"833,333.33 monthly is within the limit",
       2,
       &f.Text3,
       "",
       "833333.33",
       true,
       {40, 13},
       "9999999.96",
       1},
      {"the custodial wage box converts like the others",
       2,
       &f.Text4,
       "",
       "1000",
       true,
       {40, 13},
       "12000.00",
       1},
      {"an other income amount", 3, &f.Text34, "", "50", true, {40, 40, 40, 13}, "2600.00", 1},
      {"spousal support shows the note, yearly too",
       6,
       &f.Text16,
       "",
       "1200",
       true,
       {13},
       "1200.00",
       1,
       {"The program, by default, automatically lowers the taxable income by the amount of "
        "spousal support entered into the 'Other Deductions' category.\r\rSee calculation "
        "overrides to prevent this from occuring.\r\r"}},
  };
  for (const Row& row : rows) {
    f.List1.setListIndex(row.section);
    row.box->setText(row.start);
    dialogs.messages.clear();
    calcs = 0;
    // The typed text replaces all that the box held, so a lone "\b" empties "250.00" instead of
    // taking off its last character.
    typeOver(*row.box, row.typed);
    leave();
    EXPECT_EQ(f.List3.visible, row.asked) << row.name;
    if (row.asked) {
      EXPECT_EQ(f.activeControl(), &f.List3) << row.name;
      EXPECT_EQ(f.List3.listIndex(), 0) << row.name << ": Yearly selected";
      EXPECT_FALSE(row.box->enabled) << row.name << ": inputs disabled";
      EXPECT_FALSE(f.Combo13.enabled) << row.name;
      // The visitation band and the flag boxes are not among the disabled inputs, so they can
      // still be reached while the chooser waits; later tests do so.
      EXPECT_TRUE(f.Combo14.enabled) << row.name;
      EXPECT_TRUE(f.Check1.enabled) << row.name;
      EXPECT_EQ(calcs, 0) << row.name << ": nothing is computed before the answer";
    }
    for (int key : row.keys) {
      if (key == 13)
        f.userType("\r");
      else
        f.userKey(key);
    }
    EXPECT_EQ(row.box->text(), row.expected) << row.name;
    EXPECT_EQ(calcs, row.recalculations) << row.name;
    EXPECT_EQ(prompts(), row.messages) << row.name;
    EXPECT_FALSE(f.List3.visible) << row.name;
    EXPECT_TRUE(row.box->enabled) << row.name << ": inputs enabled again";
    // Closing the chooser must not simply enable everything: Text14 and Combo3 have to come out
    // disabled.
    EXPECT_FALSE(f.Text14.enabled) << row.name << ": the computed boxes stay disabled";
    EXPECT_FALSE(f.Combo3.enabled) << row.name;
  }
}

// Two leavings give two recalculations although nothing was typed: an empty box is not checked for
// a change, and it asks for no period.
TEST_F(AmountEntry, LeavingAnEmptyBoxAgainRecalculatesAgain) {
  f.Text5.setFocus();
  leave();
  f.Text5.setFocus();
  leave();
  EXPECT_EQ(calcs, 2);
  EXPECT_EQ(f.Text5.text(), "");
  EXPECT_FALSE(f.List3.visible);
}

// Enter on the preselected Yearly row leaves 100 at 100. Coming back to the box must not start the
// question again when it is left a second time.
TEST_F(AmountEntry, AfterAChoiceTheFocusReturnsToTheBox) {
  typeOver(f.Text8, "100");
  leave();
  f.userType("\r");
  EXPECT_EQ(f.activeControl(), &f.Text8);
  EXPECT_EQ(f.m1, nullptr);
  EXPECT_EQ(f.m.num(), 100);
  leave();
  EXPECT_FALSE(f.List3.visible) << "the converted amount is the box's value now";
}

// The chooser opens beside the box that waits, and the answer hands the focus back to it;
// a box behind its section's first box (Text3, Text11) is waited for no more.
TEST_F(AmountEntry, TheChooserStandsBesideTheBoxAndHandsTheFocusBack) {
  // Deductions share two left edges, 6560 for the noncustodial boxes and 8000 for the custodial
  // ones, and the chooser lines up with the box that asks. In the sections 2 and 3 the rows give
  // fixed positions.
  struct Row {
    const char* name;
    int section;
    forms::TextBox* box;
    int left, top;  // top -1: the box's own top inside its frame
    bool stillWaiting;
  } rows[] = {
      {"the income section's first box", 2, &f.Text3, 6100, 600, true},
      {"an income box behind it", 2, &f.Text10, 7470, 1900, false},
      {"an other income amount", 3, &f.Text30, 6200, 4000, true},
      {"the deductions' first box", 6, &f.Text11, 6560, -1, true},
      {"the last noncustodial deduction", 6, &f.Text18, 6560, -1, false},
      {"the first custodial deduction", 6, &f.Text19, 8000, -1, false},
      {"a custodial deduction", 6, &f.Text21, 8000, -1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    f.List1.setListIndex(row.section);
    typeOver(*row.box, "10");
    leave();
    ASSERT_EQ(f.activeControl(), &f.List3);
    EXPECT_EQ(f.m1, row.box);
    EXPECT_EQ(f.List3.left, row.left);
    EXPECT_EQ(f.List3.top, row.top < 0 ? row.box->top : row.top);
    f.userType("\r");
    EXPECT_EQ(f.activeControl(), row.box);
    EXPECT_EQ(f.m1, row.stillWaiting ? row.box : nullptr);
    // Leaves the box again with its number unchanged, which must open nothing, and so frees the
    // screen for the next row.
    leave();
    EXPECT_FALSE(f.List3.visible);
  }
}

TEST_F(AmountEntry, TheChooserInsistsOnAnAnswer) {
  for (forms::TextBox* box : {&f.Text5, &f.Text4}) {
    typeOver(*box, "1000");
    leave();
    ASSERT_EQ(f.activeControl(), &f.List3);
    // Combo14 stays enabled while the chooser waits, so it is a control that could really take the
    // focus away.
    f.Combo14.setFocus();
    EXPECT_EQ(f.activeControl(), &f.List3) << box->name() << ": the focus comes back";
    EXPECT_TRUE(f.List3.visible) << box->name();
    // The amount is already formatted with two decimals when the box is left, before the period is
    // known.
    EXPECT_EQ(box->text(), "1000.00") << box->name();
    f.userType("\r");
    EXPECT_EQ(calcs, 1) << box->name();
    // Both boxes run on the same screen, so the count goes back to 0 for the second one.
    calcs = 0;
  }
}

TEST_F(AmountEntry, APressOnTheNavigatorTakesTheAmountAsYearly) {
  typeOver(f.Text5, "1000");
  leave();
  // A press on the navigator settles the waiting amount first, with no factor applied, so 1000
  // becomes 1000.00, and then shows the section of row 5.
  press(f.List1, 5);
  EXPECT_EQ(f.Text5.text(), "1000.00");
  EXPECT_EQ(calcs, 1);
  EXPECT_FALSE(f.List3.visible);
  EXPECT_TRUE(f.Frame4.visible) << "the pressed row's section shows";
  EXPECT_FALSE(f.Frame2.visible);
  EXPECT_EQ(f.activeControl(), &f.List1);
  EXPECT_TRUE(f.Text5.enabled);
}

TEST_F(AmountEntry, APressOnAChooserRowCommitsIt) {
  typeOver(f.Text6, "100");
  leave();
  // Rows count from 0, so row 3 is weekly: 100 * 52 = 5200.00. The press selects and confirms at
  // once, with no Enter needed.
  press(f.List3, 3);
  EXPECT_EQ(f.Text6.text(), "5200.00");
  EXPECT_EQ(calcs, 1);
}

TEST_F(AmountEntry, ARecalculationWhileTheChooserWaitsEndsTheEdit) {
  typeOver(f.Text5, "1000");
  leave();
  f.userClick(f.Check1);  // a flag box recalculates: the amount counts as typed, yearly
  EXPECT_EQ(calcs, 1);
  EXPECT_FALSE(f.List3.visible);
  EXPECT_EQ(f.Text5.text(), "1000.00");
  // The click has already hidden the chooser, but the inputs wait until the focus moves on, which
  // this step brings about.
  leave();
  EXPECT_TRUE(f.Text5.enabled) << "the inputs come back when the chooser loses the focus";
  EXPECT_EQ(f.activeControl(), &f.List1);
}

TEST_F(AmountEntry, KeyboardFocusOnTheNavigatorGoesBackToTheChooser) {
  typeOver(f.Text5, "1000");
  leave();
  // Text3 is one of the inputs disabled while the chooser waits, so the attempt to go there ends
  // with the focus on List3.
  f.Text3.setFocus();
  EXPECT_EQ(f.activeControl(), &f.List3);
  // Sets the selection without a press. A press would settle the amount as yearly and switch
  // sections; this must do neither.
  f.List1.setListIndex(6);
  EXPECT_TRUE(f.Frame2.visible) << "a selection while the chooser waits shows nothing new";
  EXPECT_EQ(f.activeControl(), &f.List3);
}

TEST_F(AmountEntry, ChildCareCountsFollowTheirBoxes) {
  f.List1.setListIndex(6);
  f.Text18.setText("100.00");
  // Combo15 holds the count that belongs to Text18, and Combo17 the one that belongs to Text26.
  f.Combo15.setText("2");
  typeOver(f.Text18, "\b");
  leave();
  EXPECT_EQ(f.Combo15.text(), "0") << "an emptied expense box sets its count to 0";
  EXPECT_EQ(calcs, 1);

  calcs = 0;
  // An empty box and 0 are the same number, so no period is asked and nothing is recalculated, yet
  // the typed 0 is enough to raise the count.
  typeOver(f.Text26, "0");
  leave();
  EXPECT_EQ(f.Text26.text(), "0.00");
  EXPECT_EQ(f.Combo17.text(), "1") << "an amount, 0.00 too, sets a count of 0 to 1";
  EXPECT_FALSE(f.List3.visible) << "the number did not change";
  EXPECT_EQ(calcs, 0);

  f.Combo17.setText("3");
  typeOver(f.Text26, "40");
  leave();
  // The chooser is open at this point: the count is settled on leaving the box, before the period
  // is answered.
  EXPECT_EQ(f.Combo17.text(), "3") << "a count above 0 stays";
}

TEST_F(AmountEntry, PensionAfterIpersRecalculatesWithoutAsking) {
  f.List1.setListIndex(6);
  f.Text12.setFocus();
  // The text changes after the box got the focus. On the usual path that would open the chooser
  // and format the amount as 1640.50; here leaving must do neither and still recalculate once.
  f.Text12.setText("1640.5");
  f.ip = 1;
  leave();
  EXPECT_FALSE(f.List3.visible);
  EXPECT_EQ(f.ip.num(), 0);
  EXPECT_EQ(calcs, 1);
  EXPECT_EQ(f.Text12.text(), "1640.5") << "no formatting";
}

TEST_F(AmountEntry, SupportChildrenRefusedDuringSplitCustody) {
  f.List1.setListIndex(7);
  f.split = 1;
  // The refusal comes as soon as the box gets the focus, before any pick: one message, and the
  // focus goes to the navigator.
  f.Combo13.setFocus();
  EXPECT_EQ(prompts(), (std::vector<std::string>{
                           "Unable to change when calculating split custody.\r\rClick on the "
                           "UNSPLIT button to your right to end split custody calculations."}));
  EXPECT_FALSE(f.Frame6.visible);
  EXPECT_EQ(f.activeControl(), &f.List1);
}

// Shared care and the visitation band exclude each other: ticking Check17 puts the band back to
// its first row, and picking another band clears Check17. Form5.Check3 has to follow Check17 in
// both directions.
TEST_F(AmountEntry, SharedCareAndTheVisitationBand) {
  f.List1.setListIndex(7);
  f.userPick(f.Combo14, 3);
  EXPECT_EQ(f.Combo14.text(), "167 and more");
  EXPECT_EQ(f.activeControl(), &f.List1);
  EXPECT_EQ(calcs, 1);

  calcs = 0;
  f.userClick(f.Check17);
  EXPECT_EQ(f.Combo14.text(), "0 to 127") << "shared care puts the band back";
  EXPECT_EQ(program.Form5.Check3.value(), 1);
  EXPECT_GE(calcs, 2) << "calc, then the shared-care chain and calc again";

  f.List1.setListIndex(2);
  calcs = 0;
  typeOver(f.Text5, "1000");
  leave();
  f.userType("\r");
  // The same entry without shared care recalculates once. The flag on Form5 must still be set when
  // the five runs are over.
  EXPECT_EQ(calcs, 5) << "every period choice under shared care runs the engine five times";
  EXPECT_EQ(program.Form5.Check3.value(), 1);

  f.List1.setListIndex(7);
  f.userPick(f.Combo14, 1);
  EXPECT_EQ(f.Check17.value(), 0) << "a band clears shared care";
  EXPECT_EQ(program.Form5.Check3.value(), 0);
}

// While a case is being read only the recalculation is held back. The flag on Form5 still has to
// follow, or it would disagree with Check17 afterwards.
TEST_F(AmountEntry, SharedCareWhileACaseIsBeingRead) {
  f.silentload = 1;
  f.Check17.setValue(1);
  EXPECT_EQ(program.Form5.Check3.value(), 1);
  EXPECT_EQ(calcs, 0);
}

// This text differs from "Income exceeds program limits", which appears when the chosen period
// takes an amount over the limit.
TEST_F(AmountEntry, OverLimitMessage) {
  f.overlimit();
  EXPECT_EQ(prompts(),
            (std::vector<std::string>{"Exceeds annual gross income limit for this program!"}));
}

}  // namespace
}  // namespace brm

namespace brm {
namespace {

TEST_F(AmountEntry, VisitationBandsRuleOutSplitAndReverse) {
  f.List1.setListIndex(7);
  // Band 0 is the only one that leaves both buttons enabled. It comes up again after other bands,
  // so the rows also show that the buttons are enabled again and do not stay off.
  struct Row {
    int band;
    bool enabled;
  } rows[] = {{2, false}, {0, true}, {3, false}, {1, false}, {0, true}};
  for (const Row& row : rows) {
    f.userPick(f.Combo14, row.band);
    EXPECT_EQ(f.Command20.enabled, row.enabled) << f.Combo14.text();
    EXPECT_EQ(f.Command17.enabled, row.enabled) << f.Combo14.text();
  }
}

// One click has two effects: the calculator opens and the section's help is asked for, which here
// ends in the no-help box as the only prompt.
TEST_F(AmountEntry, WageCaptionOpensTheWageCalculatorWithTheHelp) {
  f.userClick(f.Label3);
  EXPECT_TRUE(program.Form9.visible());
  EXPECT_EQ(prompts(), std::vector<std::string>{"No help is available for this subject"});
}

}  // namespace
}  // namespace brm
