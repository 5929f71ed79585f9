// The affidavit window: its menu and what each line shows, the window's keys and buttons,
// the plain fields with their amount entry, and the help of the menu lines.
#include "affidavit/affidavit_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "affidavit_fixture.h"
#include "casefile/case_commands.h"
#include "help/section_help.h"

namespace brm {
namespace {

// Windows virtual-key codes of the Up and Down arrows, given to userKey as plain numbers.
constexpr int kUp = 38, kDown = 40;

struct AffidavitWindow : test::AffidavitFixture {
  void key(int code) { a.userKey(code); }
  // Sends the Return key code together with its "\r" character, so that the box sees a whole key
  // press and not just the key going down.
  void enter() { a.userPress(forms::key::Return, 0, "\r"); }
  std::string lastPrompt() const { return dialogs.lastPrompt(); }
  // With no message box shown the title is "", because back() on an empty vector is undefined. A
  // test that expects a title then fails instead of crashing.
  std::string lastTitle() const {
    return dialogs.messages.empty() ? "" : dialogs.messages.back().title;
  }
  // The frames and the information panel that are showing, by name.
  std::string showing() const {
    // The names are joined by a blank in the order listed here. Comparing the result with a single
    // name therefore also proves that the other eight are hidden, and "" means that none of the
    // nine shows.
    std::string out;
    for (const forms::Control* c : std::initializer_list<const forms::Control*>{
             &a.Frame1, &a.Frame2, &a.Frame3, &a.Frame4, &a.Frame5, &a.Frame6, &a.Frame7, &a.Frame8,
             &a.Label18})
      if (c->visible) out += (out.empty() ? "" : " ") + c->name();
    return out;
  }
};

TEST_F(AffidavitWindow, OpensOnItsIntroductionInPlaceOfTheMainScreen) {
  EXPECT_TRUE(a.visible());
  EXPECT_FALSE(f1.visible());
  EXPECT_EQ(a.List1.listCount(), 33);
  EXPECT_EQ(a.List1.list(31), " - Installments and Other Debts");
  EXPECT_EQ(a.List1.listIndex(), 2);
  EXPECT_EQ(showing(), "Label18");
  // rfind with position 0 can match only at the start, so a result of 0 means that the caption
  // begins with this text. The later panel checks use the same test.
  EXPECT_EQ(a.Label18.caption().rfind("This program allows you to easily prepare an Affidavit", 0),
            0u);
  EXPECT_NE(a.Label18.caption().find("dissolutions.\n\n*  For ease and speed"), std::string::npos);
  EXPECT_EQ(a.left, f1.left);
  EXPECT_EQ(a.top, f1.top);
}

TEST_F(AffidavitWindow, EachMenuLineShowsItsPage) {
  const int normal = Form2::kMenuNormal, narrow = Form2::kMenuNarrow;
  struct Row {
    int line;
    const char* shows;  // the frame or panel showing
    int left;           // where the frame stands (0 for the panel or nothing)
    int menuWidth;
    bool adjust, tips;
    const char* caption;  // Label3, Label15 or Label16, the one the line sets
  };
  const Row rows[] = {
      {1, "", 0, normal, false, false, ""},
      {2, "Label18", 0, normal, false, false, ""},
      {3, "Frame1", 3150, normal, false, false, ""},
      {4, "Label18", 0, normal, false, false, ""},
      {5, "Frame2", 2100, narrow, true, false, "REAL ESTATE"},
      {6, "Frame2", 2100, narrow, true, false, "VEHICLES"},
      {7, "Frame2", 2100, narrow, true, false, "LIFE INSURANCE"},
      {8, "Frame2", 2100, narrow, true, false, "SECURITIES"},
      {9, "Frame2", 2100, narrow, true, false, "CASH AND BANK ACCOUNTS"},
      {10, "Frame2", 2100, narrow, true, false, "HOUSEHOLD CONTENTS"},
      {11, "Frame2", 2100, narrow, true, false, "OTHER ASSETS"},
      {12, "Frame2", 2100, narrow, true, false, "PENSION'S, KEOGH'S, IRA'S"},
      {13, "Frame2", 2100, narrow, true, false, "LESS OTHER DEBTS"},
      {14, "Frame3", 3100, normal, false, false, ""},
      {15, "Label18", 0, normal, false, false, ""},
      {16, "Frame4", 3100, normal, false, false, ""},
      {17, "Frame5", 3100, normal, false, false, ""},
      {18, "Label18", 0, normal, false, false, ""},
      {19, "Frame6", 3100, normal, false, true, "Household Expenses"},
      {20, "Frame6", 3100, normal, false, true, "Personal and Incidental Related Expenses"},
      {21, "Frame6", 3100, normal, false, true, "Transportation Expenses"},
      {22, "Frame6", 3100, normal, false, true, "Medical Expenses"},
      {23, "Frame6", 3100, normal, false, true, "Educational Expenses"},
      {24, "Frame6", 3100, normal, false, true, "Insurance Expenses"},
      {25, "Frame6", 3100, normal, false, true, "Child Care"},
      {26, "Frame6", 3100, normal, false, true, "Child and Spouse Support"},
      {27, "Frame6", 3100, normal, false, true, "Recreation and Hobbies"},
      {28, "Frame6", 3100, normal, false, true, "Donations and Gifts"},
      {29, "Frame6", 3100, normal, false, true, "Monetary, Legal and Banking Expenses"},
      {30, "Frame6", 3100, normal, false, true, "Miscellaneous (Any Other Expenses)"},
      {31, "Frame7", 2100, narrow, true, false, "Installments and Other Debts"},
      {32, "Frame8", 3100, normal, false, false, ""},
  };
  const char* panels[] = {"", "", "This program allows", "", "DIVISION I - NET WORTH"};
  for (const Row& r : rows) {
    choose(r.line == 1 ? 2 : 1);
    choose(r.line);
    SCOPED_TRACE(r.line);
    EXPECT_TRUE(a.visible());
    EXPECT_EQ(showing(), r.shows);
    if (r.left) {
      // The cast holds because the rows with a left position other than 0 name a frame. A Label18
      // row must keep left at 0, or a label would be treated as a frame.
      auto* frame = static_cast<forms::Frame*>(a.control(r.shows));
      EXPECT_EQ(frame->left, r.left);
      EXPECT_EQ(frame->top, 0);
    }
    EXPECT_EQ(a.List1.width, r.menuWidth);
    EXPECT_EQ(a.Command18.visible, r.adjust);
    EXPECT_EQ(a.Command19.visible, r.tips);
    const forms::Label* caption = r.line >= 5 && r.line <= 13    ? &a.Label3
                                  : r.line >= 19 && r.line <= 30 ? &a.Label15
                                  : r.line == 31                 ? &a.Label16
                                                                 : nullptr;
    if (caption) {
      EXPECT_EQ(caption->caption(), r.caption);
    }
    const char* opening = r.line < 5     ? panels[r.line]
                          : r.line == 15 ? "DIVISION II - INCOME and EXPENSES"
                          : r.line == 18 ? "PERSONAL EXPENSES - This section"
                                         : "";
    if (*opening) {
      EXPECT_EQ(a.Label18.caption().rfind(opening, 0), 0u);
    }
  }

  choose(0);
  EXPECT_FALSE(a.visible());
  EXPECT_TRUE(f1.visible());
  EXPECT_EQ(f1.List1.listIndex(), 0);
  EXPECT_EQ(showing(), "");
  EXPECT_EQ(a.List1.width, normal);
}

// The entry boxes of all three list editors are filled, though just the asset frame is showing,
// since a menu choice empties the hidden editors too. Ownership returns to "Joint" and not to an
// empty text.
TEST_F(AffidavitWindow, ChoosingALineDropsHalfTypedEntries) {
  choose(5);
  a.Text3.setText("Boat");
  a.Text4.setText("100");
  a.Text5.setText("50");
  a.Combo1.setText("Wife");
  a.Text12.setText("Rent");
  a.Text13.setText("400");
  a.Text14.setText("Loan");
  a.Text15.setText("20");
  a.Text16.setText("900");
  a.Text8.setText("12.00");  // a plain field stays
  choose(1);
  for (int n : {3, 4, 5, 12, 13, 14, 15, 16}) EXPECT_EQ(a.text(n).text(), "") << "Text" << n;
  EXPECT_EQ(a.Combo1.text(), "Joint");
  EXPECT_EQ(a.Text8.text(), "12.00");
  EXPECT_EQ(showing(), "");
}

TEST_F(AffidavitWindow, RequestsShowTheSupportOfTheMomentTheLineIsChosen) {
  f1.Label95.setCaption("$412.00");
  choose(32);
  EXPECT_EQ(a.Label32.caption(), "Current Child Support Calculation is $412.00");
  f1.Label95.setCaption("$500.00");
  EXPECT_EQ(a.Label32.caption(), "Current Child Support Calculation is $412.00");
}

TEST_F(AffidavitWindow, EscapeAndTheArrowKeys) {
  // Esc goes back like RETURN: the main screen on its first section.
  choose(16);
  // The focus sits in an amount box and not in the menu, so this shows that Esc is taken by the
  // window wherever the user is typing.
  a.Text8.setFocus();
  key(forms::key::Escape);
  EXPECT_FALSE(a.visible());
  EXPECT_TRUE(f1.visible());
  EXPECT_EQ(f1.List1.listIndex(), 0);

  // Up with a line selected only moves the selection, and each move shows its page.
  open();
  choose(5);
  key(kUp);
  EXPECT_EQ(a.List1.listIndex(), 4);
  EXPECT_EQ(showing(), "Label18");
  key(kDown);
  key(kDown);
  EXPECT_EQ(a.List1.listIndex(), 6);
  EXPECT_EQ(a.Label3.caption(), "VEHICLES");

  // Moving onto line 0 leaves the window as choosing it does.
  choose(1);
  key(kUp);
  EXPECT_FALSE(a.visible());
  EXPECT_EQ(f1.List1.listIndex(), 0);

  // With no line selected Up leaves too, and the main screen keeps its section.
  open();
  // No selection is a case of its own. The main screen is put on section 5 because the other ways
  // out set section 0, so a 5 afterwards shows that this way out left the section alone.
  a.List1.setListIndex(-1);
  f1.List1.setListIndex(5);
  f1.show();
  a.show();
  key(kUp);
  EXPECT_FALSE(a.visible());
  EXPECT_TRUE(f1.visible());
  EXPECT_EQ(f1.List1.listIndex(), 5);
}

TEST_F(AffidavitWindow, TypingIntoTheMenuChangesNothing) {
  choose(3);
  // userType sends its characters to the control with the focus. A list box would normally jump to
  // a line that begins with the typed letter, which here would also change the page.
  a.List1.setFocus();
  a.userType("ar");
  EXPECT_EQ(a.List1.listIndex(), 3);
  EXPECT_EQ(showing(), "Frame1");
}

TEST_F(AffidavitWindow, EnterSendsTheFocusWhereEachBoxWantsIt) {
  std::string help;
  // Records are written for the four lines whose rows expect help. A record is the line number, a
  // title, a rule, the text and a closing "@".
  for (int line : {5, 16, 17, 31})
    help += std::to_string(line) + "\r\nTitle\r\n-\r\nhelp " + std::to_string(line) + "\r\n@\r\n";
  writeProgramFile("affhelp.txt", help);
  struct Row {
    int line;
    forms::Control* box;
    forms::Control* focus;
    bool help;
  };
  // A box either passes the focus on, to its list or to the menu, or keeps it and shows the help
  // of the current menu line. In the second case the focus column repeats the box itself.
  const Row rows[] = {
      {5, &a.Text4, &a.List2, false},   {5, &a.Text5, &a.List1, false},
      {5, &a.Text3, &a.Text3, true},    {5, &a.Combo1, &a.List1, false},
      {31, &a.Text15, &a.List4, false}, {31, &a.Text16, &a.List4, false},
      {31, &a.Text14, &a.Text14, true}, {16, &a.Text8, &a.List1, false},
      {16, &a.Text1, &a.Text1, true},   {16, &a.Text23, &a.Text23, true},
      {17, &a.Text11, &a.Text11, true}, {17, &a.Combo3, &a.List1, false},
      {3, &a.Combo4, &a.List1, false},  {14, &a.Text6, &a.List1, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.box->name());
    choose(r.line);
    // Choosing a line and earlier rows may have left messages, so they are dropped here and the
    // count below belongs to this one Enter.
    dialogs.messages.clear();
    // Enter goes to the active control. If the box could not take the focus, the key would reach
    // another control and the checks below would say nothing about this row.
    ASSERT_TRUE(r.box->setFocus());
    enter();
    EXPECT_EQ(a.activeControl(), r.focus);
    EXPECT_EQ(dialogs.messages.size(), r.help ? 1u : 0u);
    if (r.help) {
      // The record's text line comes back ended by a single "\r", without the line feed it has in
      // the file.
      EXPECT_EQ(lastPrompt(), "help " + std::to_string(r.line) + "\r");
    }
  }
}

TEST_F(AffidavitWindow, AmountBoxesTakeDigitsAndOnePointAndAreFormattedOnLeaving) {
  struct Row {
    const char* name;
    int line;
    forms::TextBox* box;
    std::string before;
    std::string typed;
    std::string expected;  // after leaving the box
  };
  // "1-2,a /3.4.5$" keeps 1, 2, 3, the first point, 4 and 5, which gives 123.45. The double
  // nearest to 1.005 lies just below it, so plain rounding would give 1.00 and not 1.01.
  // "12345678" would become "12345678.00", eleven characters, and is cut to ten.
  const Row rows[] = {
      {"whole dollars", 16, &a.Text8, "", "5", "5.00"},
      {"a point first", 16, &a.Text9, "", ".5", "0.50"},
      {"half a cent goes up", 16, &a.Text10, "", "0.125", "0.13"},
      {"half a cent of a binary fraction goes up", 16, &a.Text20, "", "1.005", "1.01"},
      {"rounded to the cent", 16, &a.Text22, "", "12.346", "12.35"},
      {"an empty box stays empty", 16, &a.Text24, "", "", ""},
      {"letters, blanks, signs and a second point refused", 16, &a.Text8, "", "1-2,a /3.4.5$",
       "123.45"},
      {"backspace passes", 32, &a.Text17, "", "129\b5", "125.00"},
      {"at most ten characters, formatted ones too", 32, &a.Text18, "", "123456789012",
       "1234567890"},
      {"formatted within ten characters", 32, &a.Text18, "", "12345678", "12345678.0"},
      {"requested fees formatted", 32, &a.Text19, "", "1500", "1500.00"},
      {"retainer fees keep what was typed", 14, &a.Text6, "", "1500", "1500"},
      {"the other retainer too", 14, &a.Text7, "", "0.5x", "0.5"},
      {"U gives Unknown, kept on leaving", 5, &a.Text4, "125.00", "U", "Unknown"},
      {"lower-case u too", 5, &a.Text5, "", "u", "Unknown"},
      {"market value formatted", 5, &a.Text4, "", "99", "99.00"},
      {"U only in the asset boxes", 31, &a.Text15, "", "2U", "2.00"},
      {"installment balance", 31, &a.Text16, "", "7.1", "7.10"},
      {"expense amount", 19, &a.Text13, "", "85", "85.00"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    choose(r.line);
    // Several boxes appear in more than one row, and the plain fields keep their text when a line
    // is chosen, so the starting text is set anew for each row, with the caret at its end.
    r.box->setText(r.before);
    r.box->selStart = static_cast<int>(r.before.size());
    typeInto(*r.box, r.typed);
    // Formatting happens when the box loses the focus, so the focus moves to the menu before the
    // text is compared.
    a.List1.setFocus();
    EXPECT_EQ(r.box->text(), r.expected);
  }
}

TEST_F(AffidavitWindow, APointIsRefusedWhileTheTextHoldsOneEvenWhenSelected) {
  choose(16);
  a.Text8.setText("1.5");
  a.Text8.setFocus();
  // With the whole text selected, a typed character would replace it. The point is still refused
  // because the old text holds one, while the digit 7 goes in and replaces all of "1.5".
  a.Text8.selStart = 0;
  a.Text8.selLength = 3;
  a.userType(".");
  EXPECT_EQ(a.Text8.text(), "1.5");
  a.userType("7");
  EXPECT_EQ(a.Text8.text(), "7");
}

TEST_F(AffidavitWindow, DatesAndResidentialAnswers) {
  choose(3);
  // The two buttons fill their dates with blanks and not with empty text. The first box gets 10
  // blanks for the one date and 9 for the other; the remaining two get 4 and 5 for both.
  a.userClick(a.Command20);
  EXPECT_EQ(a.Combo4.text(), std::string(10, ' '));
  EXPECT_EQ(a.Combo5.text(), std::string(4, ' '));
  EXPECT_EQ(a.Combo6.text(), std::string(5, ' '));
  a.userClick(a.Command21);
  EXPECT_EQ(a.Combo7.text(), std::string(9, ' '));
  EXPECT_EQ(a.Combo8.text(), std::string(4, ' '));
  EXPECT_EQ(a.Combo9.text(), std::string(5, ' '));

  // A pick sends the focus back to the menu; a date takes any typed text.
  a.userPick(a.Combo5, 21);
  EXPECT_EQ(a.Combo5.text(), "22nd");
  EXPECT_EQ(a.activeControl(), &a.List1);
  a.Combo7.setText("");
  typeInto(a.Combo7, "Sept.");
  EXPECT_EQ(a.Combo7.text(), "Sept.");

  // The residential answers are picked, never typed.
  choose(17);
  // The typed letter is refused and the default answer "No" stays. Picking index 1 in the other
  // box is accepted and returns the focus to the menu.
  typeInto(a.Combo2, "Y");
  EXPECT_EQ(a.Combo2.text(), "No");
  a.userPick(a.Combo3, 1);
  EXPECT_EQ(a.Combo3.text(), "Elsewhere");
  EXPECT_EQ(a.activeControl(), &a.List1);
}

TEST_F(AffidavitWindow, StartOverGivesTheFieldsTheValuesOfANewWindow) {
  // A second program whose affidavit window was not opened supplies the expected values, so the
  // comparison below follows the defaults if they change.
  test::ProgramFixture fresh;
  Form2& first = fresh.program.Form2;
  EXPECT_EQ(first.Combo4.text(), "");
  EXPECT_EQ(first.Combo5.text(), "");
  EXPECT_EQ(first.Combo6.text(), "2009");

  // Every box gets a text other than its default, so one that startOver passed over would show up
  // below.
  for (int n = 1; n <= 9; ++n) a.combo(n).setText("x");
  for (int n = 1; n <= 24; ++n) a.text(n).setText("9");
  // The answer is queued before the call because startOver asks for confirmation while it runs.
  dialogs.answers.push_back(platform::Answer::Yes);
  startOver(program);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(a.combo(n).text(), first.combo(n).text()) << "Combo" << n;
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(a.text(n).text(), "") << "Text" << n;
  EXPECT_FALSE(a.visible());
  // A number the window has no box for is a mistake of the caller, never another box.
  EXPECT_THROW(a.text(25), std::out_of_range);
  // Numbering starts at 1: there are 24 text boxes, 9 combo boxes and 12 template flags, so the
  // tested numbers lie just outside these ranges.
  EXPECT_THROW(a.text(0), std::out_of_range);
  EXPECT_THROW(a.combo(10), std::out_of_range);
  EXPECT_THROW(a.templateFlag(13), std::out_of_range);
}

TEST_F(AffidavitWindow, TheCloseBoxKeepsWhatWasEntered) {
  choose(3);
  a.Combo4.setText("March");
  a.Text6.setText("1500");
  a.Text11.setText("Wife");
  a.Label3.setCaption("VEHICLES");
  a.List2.addItem("Truck");
  a.storeassets();
  EXPECT_TRUE(a.userClose());
  EXPECT_FALSE(a.visible());
  EXPECT_TRUE(f1.visible());

  open();
  EXPECT_TRUE(a.visible());
  EXPECT_EQ(a.Combo4.text(), "March");
  EXPECT_EQ(a.Text6.text(), "1500");
  EXPECT_EQ(a.Text11.text(), "Wife");
  // Opening the window again must not add the menu lines a second time.
  EXPECT_EQ(a.List1.listCount(), 33);
  choose(6);
  EXPECT_EQ(a.List2.rows(), std::vector<std::string>{"Truck"});
}

TEST_F(AffidavitWindow, ButtonsUnderTheMenuAndAlongTheBottom) {
  // "Adjust" switches the narrow and the wide menu; "Return To Menu" widens it.
  choose(3);
  a.Command18.press();
  EXPECT_EQ(a.List1.width, Form2::kMenuNormal);
  choose(5);
  a.userClick(a.Command18);
  EXPECT_EQ(a.List1.width, Form2::kMenuWide);
  EXPECT_EQ(a.activeControl(), &a.List1);
  a.userClick(a.Command18);
  EXPECT_EQ(a.List1.width, Form2::kMenuNarrow);
  // Hides the asset frame and widens the menu. The next click on "Adjust" narrows it again
  // although the frame is still hidden.
  a.userClick(a.Command10);
  EXPECT_FALSE(a.Frame2.visible);
  EXPECT_EQ(a.List1.width, Form2::kMenuWide);
  EXPECT_EQ(a.activeControl(), &a.List1);
  a.userClick(a.Command18);
  EXPECT_EQ(a.List1.width, Form2::kMenuNarrow);
  choose(6);
  a.userClick(a.Command18);
  a.Text4.setFocus();  // the focus arriving in the asset frame narrows the menu
  EXPECT_EQ(a.List1.width, Form2::kMenuNarrow);
  choose(31);
  a.Command18.press();
  a.userClick(a.Command15);
  EXPECT_FALSE(a.Frame7.visible);
  EXPECT_EQ(a.List1.listIndex(), 31);
  EXPECT_EQ(a.List1.width, Form2::kMenuWide);
  a.Text15.setFocus();  // not reachable once the frame is hidden
  EXPECT_EQ(a.List1.width, Form2::kMenuWide);

  // Calculator.
  launcher.succeed = false;
  a.userClick(a.Command7);
  EXPECT_EQ(lastPrompt(), "No calculator found");
  EXPECT_EQ(launcher.calculators, 1);

  // Files: the main screen's case-file panel.
  a.userClick(a.Command4);
  EXPECT_FALSE(a.visible());
  EXPECT_TRUE(f1.visible());
  EXPECT_TRUE(f1.Frame13.visible);

  // RETURN.
  open();
  choose(16);
  a.userClick(a.Command9);
  EXPECT_FALSE(a.visible());
  EXPECT_EQ(f1.List1.listIndex(), 0);
  EXPECT_EQ(a.List1.listIndex(), 16);
}

TEST_F(AffidavitWindow, HelpOfTheSelectedMenuLine) {
  // The first line has no number and must be passed over. A record's number may have blanks around
  // it or text after it, record 16 has no text lines, and record 5 runs to the end of the file
  // without its "@".
  const std::string file =
      "Affidavit help\r\n"
      "3 - Cover\r\nCover Page / Dates\r\n---\r\nFirst line\r\n\r\nSecond line\r\n@\r\n"
      " 16 \r\nIncome Information\r\n@\r\n"
      "5 - Real Estate\r\nReal Estate\r\n---\r\nno end line here\r\nlast words";
  struct Row {
    const char* name;
    bool file;
    int line;
    std::string prompt, title;  // "" prompt and title: no box at all
  };
  const Row rows[] = {
      {"a record", true, 3, "First line\r\rSecond line\r", "Help - Cover Page / Dates"},
      {"a record without text", true, 16, "", "Help - Income Information"},
      {"no record for the line", true, 17, "No help is available for this subject",
       "2009 Brindlemark"},
      {"no help file", false, 3, "No help is available for this subject", "2009 Brindlemark"},
      {"a record running past the end", true, 5, "last words", "2009 Brindlemark"},
      {"the exit line has none", true, 0, "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Remove the file a former row may have written, so that the row without a help file really
    // runs without one.
    std::filesystem::remove(programDir.path / "affhelp.txt");
    if (r.file) writeProgramFile("affhelp.txt", file);
    open();
    a.List1.setListIndex(r.line);
    a.show();
    dialogs.messages.clear();
    key(forms::key::F1);
    // An empty title marks the row that expects no box. The prompt cannot serve for this, because
    // record 16 gives a box with an empty prompt.
    if (r.title.empty()) {
      EXPECT_TRUE(dialogs.messages.empty());
      continue;
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(lastPrompt(), r.prompt);
    EXPECT_EQ(lastTitle(), r.title);
  }
}

TEST_F(AffidavitWindow, HelpComesFromTheMenuLineWhereverTheFocusIs) {
  writeProgramFile("affhelp.txt", "16\r\nIncome Information\r\n-\r\nDeductions.\r\n@\r\n");
  choose(16);
  a.Text9.setFocus();
  key(forms::key::F1);
  EXPECT_EQ(lastTitle(), "Help - Income Information");
  EXPECT_EQ(a.activeControl(), &a.Text9);
  EXPECT_EQ(a.List1.listIndex(), 16);

  // Both ways of asking give the same title, so the F1 box is dropped first; otherwise the double
  // click could pass on the old message.
  dialogs.messages.clear();
  a.List1.DblClick();
  EXPECT_EQ(lastTitle(), "Help - Income Information");

  a.userClick(a.Command6);
  EXPECT_EQ(lastTitle(), "Help - Brindlemark");
  EXPECT_EQ(lastPrompt(),
            "Highlight an item at the far left and press the F1 key for specific help.\r\rWhen "
            "information for both parents is requested, information for the non-custodial "
            "parent is always on the left or above the custodial information.  Information for "
            "the custodial parent will be on the right or immediately below.");
}

// The shipped help file: a record for every menu line, and no text line that a reader
// testing every line could take for a record's number.
TEST(ShippedAffidavitHelp, HasARecordForEveryMenuLine) {
  // Reads the help file in the source tree, not the one a test writes into its own program folder.
  std::string path = std::string(BRM_SOURCE_DIR) + "/data/affhelp.txt";
  for (int line = 0; line <= 32; ++line) {
    SCOPED_TRACE(line);
    HelpLookup got = findHelpRecord(path, line);
    ASSERT_EQ(got.outcome, HelpLookup::Outcome::Found);
    EXPECT_FALSE(got.title.empty());
    EXPECT_GT(got.text.size(), 80u);
    // Walks through the record's text, whose lines are separated by "\r".
    for (std::size_t start = 0; start < got.text.size();) {
      std::size_t end = got.text.find('\r', start);
      std::string text = got.text.substr(start, end - start);
      // Blanks and signs in front are skipped before the first character is judged, since a line
      // such as " - 5 days" could pass for record 5. A text line starting with "@" would end the
      // record early.
      std::size_t k = text.find_first_not_of(" \t-+");
      EXPECT_FALSE(k != std::string::npos && (std::isdigit(text[k]) || text[k] == '.')) << text;
      EXPECT_FALSE(!text.empty() && text[0] == '@') << text;
      start = end + 1;
    }
  }
}

}  // namespace
}  // namespace brm
