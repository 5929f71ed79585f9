/*
 * Tests the tax credits window, Form7, together with the tax results it feeds in Form5. The
 * fixture enters two wages, calculates once and opens the window, so the tests start from real tax
 * amounts. Typed text goes through the window's key handling, and a credit or surtax is then
 * judged by how the tax changed against a value taken beforehand. The district list comes from a
 * text file that exists as a shipped file and as a user's copy; reopening the window is what makes
 * it read that file, so tests that write it show the main screen and then this window again.
 */
#include "input/credits_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/results_window.h"
#include "common/text_value.h"
#include "main_screen_fixture.h"

namespace brm {
namespace {

namespace fs = std::filesystem;

struct Credits : ::testing::Test, test::MainScreen {
  Form7& w = program.Form7;
  Form5& r = program.Form5;

  // The wages are entered before the calculation because without income there would be no tax for
  // a surtax to raise or a credit to lower.
  Credits() {
    f.Text3.setText("50000.00");
    f.Text4.setText("40000.00");
    r.calc();
    w.show();
  }
  // Selects the whole text first, so the first key replaces it. A single backspace therefore
  // empties the box, which the surtax test uses.
  void typeOver(forms::ComboBox& box, const std::string& keys) {
    box.setFocus();
    box.selStart = 0;
    box.selLength = static_cast<int>(box.text().size());
    w.userType(keys);
  }
  void typeOver(forms::TextBox& box, const std::string& keys) {
    box.setFocus();
    box.selStart = 0;
    box.selLength = static_cast<int>(box.text().size());
    w.userType(keys);
  }
  // Puts the caret behind the text with nothing selected, so the key rules see the existing
  // characters as well as the new one.
  void typeAtEnd(forms::TextBox& box, const std::string& keys) {
    box.setFocus();
    box.selStart = static_cast<int>(box.text().size());
    box.selLength = 0;
    w.userType(keys);
  }
  std::string programFile() const { return (programDir.path / "brmsrtx.txt").string(); }
  std::string userCopy() const { return program.userp + "brmsrtx.txt"; }
};

TEST_F(Credits, LeavingTheWindowFinishesTheSurtaxes) {
  struct Row {
    const char* name;
    bool custodial;
    std::string keys;
    std::function<void()> leave;
    std::string shown;
    // A tax of 1000.00 with a 3% surtax has to come out as 1030.00; a factor of 1.0 means the text
    // added nothing.
    double factor;  // of the Iowa tax without surtax
  } rows[] = {
      {"a typed 3 becomes 3% and raises the Iowa tax by 3 per cent", false, "3", [&] { f.show(); },
       "3%", 1.03},
      {"the custodial parent's surtax, leaving by the close box", true, "3", [&] { w.userClose(); },
       "3%", 1.03},
      {"a district line keeps its rate, leaving by RETURN", false, "Polk - Sample 1  5%",
       [&] { w.userClick(w.Command2); }, "Polk - Sample 1  5%", 1.05},
      {"blanks around the text are trimmed, leaving by Esc", false, " 4 ",
       [&] { w.userType("\x1b"); }, "4%", 1.04},
      {"an emptied box becomes a lone % and adds nothing", true, "\b", [&] { f.show(); }, "%", 1.0},
      {"no district loses its blanks and gains no %", false, " (none selected) ", [&] { f.show(); },
       "(none selected)", 1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    forms::ComboBox& box = row.custodial ? w.Combo4 : w.Combo3;
    common::Variant& iowaTax = row.custodial ? r.estl2 : r.estl1;
    // Clears the surtax of the row before in both boxes and recalculates, so the tax taken next is
    // free of surtax.
    w.Combo3.setText(" (none selected) ");
    w.Combo4.setText(" (none selected) ");
    r.calc();
    double untaxed = iowaTax.num();
    // A tax of zero would satisfy any factor, so the row is worthless without this.
    ASSERT_GT(untaxed, 0);
    w.show();
    // This text has to survive leaving, which shows that the window is hidden and not emptied or
    // built anew.
    w.Text1.setText("kept");
    typeOver(box, row.keys);
    row.leave();
    EXPECT_EQ(box.text(), row.shown);
    EXPECT_NEAR(iowaTax.num(), untaxed * row.factor, 1e-9);
    EXPECT_FALSE(w.visible());
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(w.Text1.text(), "kept");
  }
}

TEST_F(Credits, AutomaticUpdatingReplacesATypedAmount) {
  struct Row {
    const char* name;
    int noAutomatic;
    forms::TextBox& box;
    common::Variant& tax;
    // A function and not a text, because the credits it reads are only final after the pick below
    // has recalculated. The cases with the switch ticked have none, as nothing may be written
    // there.
    std::function<std::string()> computed;  // what automatic updating writes
  } rows[] = {
      {"the federal amount becomes child care credit plus child tax credit", 0, w.Text2, r.ftl1,
       [&] { return common::format(r.temp1f.num() + r.ctc1.num(), "##0.00"); }},
      {"the state amount becomes the Iowa child care credit", 0, w.Text8, r.estl2,
       [&] { return common::format(r.temp2s.num(), "##0.00"); }},
      {"with the switch ticked the federal amount stays and lowers the tax", 1, w.Text6, r.ftl2,
       nullptr},
      {"with the switch ticked the state amount stays and lowers the tax", 1, w.Text4, r.estl1,
       nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    w.Check1.setValue(row.noAutomatic);
    // Empties all four amounts and recalculates, so no credit typed in an earlier row is part of
    // the tax used for comparison.
    for (forms::TextBox* b : {&w.Text2, &w.Text4, &w.Text6, &w.Text8}) b->setText("");
    r.calc();
    double untouched = row.tax.num();
    // The tax must be larger than the 500 typed later, or the full amount could not be subtracted
    // from it.
    ASSERT_GT(untouched, 500);
    typeOver(row.box, "500");
    w.Text1.setFocus();
    EXPECT_EQ(row.box.text(), "500.00") << "leaving formats the amount";
    EXPECT_EQ(row.tax.num(), untouched) << "leaving the amount recalculates nothing";
    // Picks a row other than the present one, 2 if 1 is chosen and 1 otherwise, so it is a real
    // change and sets off the recalculation.
    w.userPick(w.Combo1, w.Combo1.listIndex() == 1 ? 2 : 1);
    if (row.computed) {
      EXPECT_EQ(row.box.text(), row.computed());
      // The typed 500 must leave no trace in the tax either, since the computed credit has taken
      // its place.
      EXPECT_EQ(row.tax.num(), untouched);
    } else {
      EXPECT_EQ(row.box.text(), "500.00");
      EXPECT_DOUBLE_EQ(row.tax.num(), untouched - 500);
    }
  }
}

TEST_F(Credits, AmountKeyRules) {
  struct Row {
    const char* name;
    // Two limits work together: eight digits before the point and ten characters in all. In the
    // fourth case the text already has nine characters, so of 1, 2 and 3 only the 1 still fits.
    std::string before, keys, after;
  } rows[] = {
      {"digits and a point are taken", "", "12.5", "12.5"},
      {"the ninth digit before the point is refused", "12345678", "9", "12345678"},
      {"the point is still taken after eight digits", "12345678", ".5", "12345678.5"},
      {"digits after the point run up to ten characters", "12345678.", "123", "12345678.1"},
      {"a second point is dropped", "1.5", ".", "1.5"},
      {"Enter, letters, signs and the slash are dropped", "1", "\ra-/ x", "1"},
      {"backspace is taken", "12345678", "\b", "1234567"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (forms::TextBox* b : {&w.Text2, &w.Text4, &w.Text6, &w.Text8}) {
      b->setText(row.before);
      typeAtEnd(*b, row.keys);
      EXPECT_EQ(b->text(), row.after) << b->name();
      EXPECT_EQ(w.activeControl(), b) << "Enter moves no focus";
    }
  }
}

TEST_F(Credits, ChoicesRecalculate) {
  // The window was already opened by the fixture, so it is reopened after the file is written;
  // otherwise the two districts picked by index below would not be in the lists.
  writeProgramFile("brmsrtx.txt", "Adair - District 1  3%\r\nPolk - District 2  5%\r\n");
  f.show();
  w.show();
  struct Row {
    const char* name;
    std::function<void()> act;
    bool recalculates;
    forms::Control* focusAfter;
  } rows[] = {
      {"picking a count", [&] { w.userPick(w.Combo1, 2); }, true, &w.Combo1},
      {"typing a count waits for the next run", [&] { typeOver(w.Combo2, "3"); }, false, &w.Combo2},
      {"picking a district moves on to the federal description", [&] { w.userPick(w.Combo3, 1); },
       true, &w.Text1},
      {"the custodial district moves on to the custodial description",
       [&] { w.userPick(w.Combo4, 0); }, true, &w.Text5},
      {"typing a surtax", [&] { typeOver(w.Combo4, "2"); }, true, &w.Combo4},
      {"typing a surtax while a case file is read",
       [&] {
         f.f7old = 1;
         typeOver(w.Combo3, "2");
       },
       false, &w.Combo3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The last case sets this to 1 to stand for a case file being read, so it is put back before
    // each row acts.
    f.f7old = 0;
    // No case expects the focus here, so the focus check cannot succeed unless the action moved
    // it.
    w.Text7.setFocus();
    int before = calcs;
    row.act();
    // Only asks whether a calculation ran, not how many, since typing may well cause more than
    // one.
    EXPECT_EQ(calcs > before, row.recalculates);
    EXPECT_EQ(w.activeControl(), row.focusAfter);
  }
}

TEST_F(Credits, ActivationFillsShortDistrictLists) {
  // Deliberately out of order, with one line in lower case and without a rate, so that sorting and
  // counting are tested on uneven input.
  const std::string lines =
      "Polk - District 2  5%\r\nAdair - District 1  3%\r\nclay - District\r\n";
  struct Row {
    const char* name;
    bool shipped, readOnly;
    std::string copy;  // the user's copy, "" for none
    // The number of filler rows put into each list before the window opens, which decides whether
    // the file is read.
    int filled3, filled4;
    int rows3, rows4;
    std::string first;
  } rows[] = {
      {"a short list fills both lists sorted, once however often the window opens", true, false, "",
       0, 0, 3, 3, "Adair - District 1  3%"},
      {"lists above 100 rows are not read again", true, false, "", 101, 101, 101, 101, "filler"},
      {"one short list is enough to read the file", true, false, "", 101, 0, 104, 3, "Adair"},
      {"a missing file leaves the lists without a message", false, false, "", 0, 0, 0, 0, ""},
      {"a read-only shipped list gives way to the user's copy", true, true, "Mine  9%\r\n", 0, 0, 1,
       1, "Mine  9%"},
      {"the writable shipped list wins over a stale copy", true, false, "Mine  9%\r\n", 0, 0, 3, 3,
       "Adair"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Removed first, because a file left read-only by the row before could not be written again.
    fs::remove(programFile());
    fs::remove(userCopy());
    if (row.shipped) writeProgramFile("brmsrtx.txt", lines);
    if (row.readOnly) fs::permissions(programFile(), fs::perms::owner_read | fs::perms::group_read);
    if (!row.copy.empty()) std::ofstream(userCopy(), std::ios::binary) << row.copy;
    w.Combo3.clear();
    w.Combo4.clear();
    for (int k = 0; k < row.filled3; ++k) w.Combo3.addItem("filler " + std::to_string(k));
    for (int k = 0; k < row.filled4; ++k) w.Combo4.addItem("filler " + std::to_string(k));
    dialogs.messages.clear();
    // Showing the main screen in between takes the activation away, so the window is activated
    // twice and lines added a second time would show in the counts.
    for (int opening = 0; opening < 2; ++opening) {
      f.show();
      w.show();
    }
    EXPECT_EQ(w.Combo3.listCount(), row.rows3);
    EXPECT_EQ(w.Combo4.listCount(), row.rows4);
    // Compares just as many characters as the row gives, so Adair is enough to stand for the whole
    // line.
    EXPECT_EQ(w.Combo3.list(0).substr(0, row.first.size()), row.first);
    EXPECT_TRUE(dialogs.messages.empty());
  }
}

TEST_F(Credits, TheDistrictListOpensInTheTextEditor) {
  const std::string shipped = "Adair - District 1  3%\r\n";
  struct Row {
    const char* name;
    std::function<void()> ask;
    platform::Answer answer;
    bool readOnly;
    std::string existingCopy;
    bool asked;
    bool editsCopy;
    std::string copyContent;
  } rows[] = {
      {"a double-click on the noncustodial caption, answered No", [&] { w.Label6.DblClick(); },
       platform::Answer::No, false, "", true, false, ""},
      {"Yes opens the shipped list the user may change", [&] { w.Label6.DblClick(); },
       platform::Answer::Yes, false, "", true, false, ""},
      {"a single click on the noncustodial caption does nothing", [&] { w.userClick(w.Label6); },
       platform::Answer::Yes, false, "", false, false, ""},
      {"the custodial caption answers a single click", [&] { w.userClick(w.Label12); },
       platform::Answer::Yes, false, "", true, false, ""},
      {"a read-only program folder: the user's copy, made first", [&] { w.Label6.DblClick(); },
       platform::Answer::Yes, true, "", true, true, shipped},
      {"an existing copy is opened as the user left it", [&] { w.userClick(w.Label12); },
       platform::Answer::Yes, true, "Edited  4%\r\n", true, true, "Edited  4%\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove(userCopy());
    fs::remove(programFile());
    writeProgramFile("brmsrtx.txt", shipped);
    if (row.readOnly) fs::permissions(programFile(), fs::perms::owner_read);
    if (!row.existingCopy.empty()) std::ofstream(userCopy(), std::ios::binary) << row.existingCopy;
    dialogs.messages.clear();
    launcher.edited.clear();
    dialogs.answers = {row.answer};
    row.ask();
    ASSERT_EQ(dialogs.messages.size(), row.asked ? 1u : 0u);
    if (row.asked) {
      EXPECT_EQ(dialogs.messages[0].prompt,
                "Do you want to VIEW or CHANGE the School Surtax list (sorted by county)?");
      EXPECT_EQ(dialogs.messages[0].title, "Surtax Changes");
      EXPECT_EQ(dialogs.messages[0].buttons, platform::Buttons::YesNo);
    }
    std::vector<std::string> expected;
    // Stays empty after a No or when nothing was asked, so the check below also proves that no
    // editor was started.
    if (row.asked && row.answer == platform::Answer::Yes)
      expected.push_back(row.editsCopy ? userCopy() : programFile());
    EXPECT_EQ(launcher.edited, expected);
    if (row.editsCopy) {
      std::ifstream in(userCopy(), std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), row.copyContent);
      // Copying a file can carry its read-only permission along, and then the user could edit the
      // copy but not save it.
      EXPECT_NE(fs::status(userCopy()).permissions() & fs::perms::owner_write, fs::perms::none)
          << "the user can save the copy";
    }
  }
}

TEST_F(Credits, HelpMessages) {
  const std::string help = paragraphs(
      {"In this area you can enter the description and totals of any additional Federal or "
       "State tax credits.  A tax credit is subtracted from the tax owed. An adjustment to "
       "income reduces the taxable income and should not be entered here.",
       "In these fields you need to put in the total child tax credit(s) such as up to $1,000 "
       "child tax credits that may be available.",
       "The $1,000 Child Tax Credit is now programmed automatically.  The Child Tax Credit will "
       "be applied to any dependents under age 17.   This is why you are asked if any "
       "dependents are aged 17 years or older.",
       "Maximum length of descriptions is 25 characters.",
       "You can now enter the school tax surcharge liability for each parent.",
       "Would you like the Federal IRS English version of the Child Tax Credit?"});
  const std::string roles = rolesFirstLine();
  struct Row {
    const char* name;
    std::function<void()> ask;
    platform::Answer answer;
    // The number of entries counts too: a message beyond those listed fails the size check.
    std::vector<std::string> starts;  // the beginning of each message shown
  } rows[] = {
      {"HELP! answered No", [&] { w.userClick(w.Command1); }, platform::Answer::No, {help}},
      {"HELP! answered Yes adds the IRS text",
       [&] { w.userClick(w.Command1); },
       platform::Answer::Yes,
       {help, "CHILD TAX CREDIT\r"}},
      {"F1", [&] { w.userKey(forms::key::F1); }, platform::Answer::No, {help}},
      {"a row caption", [&] { w.userClick(w.Label10); }, platform::Answer::No, {help}},
      {"the hint under the buttons", [&] { w.userClick(w.Label13); }, platform::Answer::No, {help}},
      {"a panel's border", [&] { w.userClick(w.Frame2); }, platform::Answer::No, {help}},
      {"a double-click in a text box", [&] { w.Text6.DblClick(); }, platform::Answer::No, {help}},
      {"the question mark explains the switch",
       [&] { w.userClick(w.Command3); },
       platform::Answer::Yes,
       {"The Child Tax Credit is automatically calculated by the program."}},
      {"a parent's heading shows the party roles",
       [&] { w.userClick(w.Label7); },
       platform::Answer::Yes,
       {roles}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    w.show();
    dialogs.messages.clear();
    // Yes is queued for the question mark and the parent's heading as well, so a follow-up box
    // opened by mistake there would raise the message count.
    dialogs.answers = {row.answer};
    row.ask();
    // Has to stop the row on a mismatch, because the loop below reads the messages by index.
    ASSERT_EQ(dialogs.messages.size(), row.starts.size());
    for (size_t k = 0; k < row.starts.size(); ++k) {
      EXPECT_EQ(dialogs.messages[k].prompt.substr(0, row.starts[k].size()), row.starts[k]);
      EXPECT_EQ(dialogs.messages[k].title, "2009 Brindlemark");
    }
    // The general help is compared in full, while the other messages are checked only by their
    // beginning.
    if (row.starts[0] == help) {
      EXPECT_EQ(dialogs.messages[0].prompt, help);
      EXPECT_EQ(dialogs.messages[0].buttons, platform::Buttons::YesNo);
      // The buttons are counted from 0, so in a Yes and No box the 1 is the second button.
      EXPECT_EQ(dialogs.messages[0].defaultButton, 1) << "No is preselected";
    }
  }
}

TEST_F(Credits, TheIrsTextAndTheSwitchMessage) {
  dialogs.answers = {platform::Answer::Yes};
  w.userClick(w.Command1);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  const std::string irs = dialogs.messages[1].prompt;
  EXPECT_EQ(dialogs.messages[1].buttons, platform::Buttons::OK);
  const std::string heading =
      "CHILD TAX CREDIT\r(HR 2014, The Taxpayer Relief Act of 1997)\r"
      "(HR 2015, the Balanced Budget Act of 1997)\r\r"
      "The Act provides taxpayers with a child tax credit for each qualifying child under 17 "
      "years of age. ";
  // The long text is pinned down by its beginning, four passages from it and its last words, so a
  // change of wording elsewhere in it goes unnoticed.
  EXPECT_EQ(irs.substr(0, heading.size()), heading);
  for (const char* words :
       {"The credit is first available for the 1999 taxable year, and so may be claimed on tax "
        "returns to be filed in 2003.",
        "a maximum credit of $400 per qualifying child. The maximum credit increases to $600",
        "phased out by $50 for each $1,000 of the taxpayer's modified adjusted gross income (AGI) "
        "in excess of $110,000 for taxpayers filing jointly, $75,000 for single taxpayers, and "
        "$55,000 for married taxpayers filing separately.",
        "limited to tax liability net of credits (other than EIC)."})
    EXPECT_NE(irs.find(words), std::string::npos) << words;
  const std::string end = "may be entitled to a credit in excess of tax liability.";
  EXPECT_EQ(irs.substr(irs.size() - end.size()), end);

  // Drops the two messages of the first half, so the next box is the only one and stands at index
  // 0.
  dialogs.messages.clear();
  w.userClick(w.Command3);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(
      dialogs.messages[0].prompt,
      paragraphs({"The Child Tax Credit is automatically calculated by the program.",
                  "Checking the box prevents the program from overwriting what is entered. This "
                  "will also turn off the part of the 'what if' analysis about the effect of "
                  "claiming the children as tax dependents.",
                  "If there are tax dependent children over age 17 or you entered other tax "
                  "credits besides the Child Tax Credit, you will need to check this box to "
                  "prevent the program from erasing the amount of tax credit you have entered.",
                  "Click the Help! button to see more information about the Child Tax Credit."}));
  EXPECT_EQ(dialogs.messages[0].buttons, platform::Buttons::OK);
  EXPECT_EQ(dialogs.messages[0].title, "2009 Brindlemark");
}

TEST_F(Credits, ActivationColoursTheCustodialControlsAndPlacesTheWindow) {
  // The file holds the colour as a decimal number with red in the lowest byte: 14745599 is
  // hexadecimal E0FFFF, so red and green are FF and blue is E0. The controls hold it with red in
  // the highest byte, which gives the FFFFE0 expected below.
  std::ofstream(program.userp + "brm-ccolor.txt") << " 14745599 \r\n";
  f.left = 120;
  f.top = 600;
  // The colour file and the position are read when the window is activated, so both must be in
  // place before the windows are shown again.
  f.show();
  w.show();
  EXPECT_EQ(w.top, 600);
  // The window opens level with the main screen and 2900 to the right of its left edge: 120 + 2900
  // = 3020.
  EXPECT_EQ(w.left, 3020);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&w.Text5, &w.Text6, &w.Text7,
                                                                  &w.Text8, &w.Combo2, &w.Combo4})
    EXPECT_EQ(c->backColor, 0xFFFFE0u) << c->name();
  // These belong to the noncustodial side, so the colour from the file must not reach them.
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&w.Text1, &w.Text2, &w.Combo1, &w.Combo3})
    EXPECT_EQ(c->backColor, forms::kWhite) << c->name() << " keeps its colour";
}

}  // namespace
}  // namespace brm
