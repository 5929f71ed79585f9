/*
 * Drives the overrides window as a user would, by typing, leaving boxes, clicking and closing,
 * then compares the results, the main screen and the recorded messages. An amount in a box of
 * Form11 takes the place of the computed one when Form5 calculates, and an empty box gives the
 * computed one back. Leaving a box starts that calculation, while text put in with setText is
 * brought in by an explicit r.calc(). Most tests run table rows on one shared fixture, so the
 * loops must undo what an earlier row changed.
 */
#include "input/overrides_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "app/results_window.h"
#include "common/text_value.h"
#include "main_screen_fixture.h"

namespace brm {
namespace {

struct Overrides : ::testing::Test, test::MainScreen {
  Form11& o = program.Form11;
  Form5& r = program.Form5;

  // Both amounts go in before the first calculation so that the computed taxes are above 0. A row
  // that types 0 could otherwise not tell an override from the computed value.
  Overrides() {
    f.Text3.setText("50000.00");
    f.Text4.setText("30000.00");
    r.calc();
    o.show();
  }
  // Types over the whole text of a box, as the user does after selecting it.
  void typeOver(forms::TextBox& box, const std::string& keys) {
    // The focus comes first because o.userType() sends keys to the window, not to a given box. The
    // selection then spans the whole text, so the first key replaces it: a backspace empties a box
    // holding 0.00, while an empty key string changes nothing.
    box.setFocus();
    box.selStart = 0;
    box.selLength = static_cast<int>(box.text().size());
    o.userType(keys);
  }
  // Leaves the focused box for a control with no handlers of its own.
  void leave() { o.Command4.setFocus(); }
  // Lists 22 boxes, the cash medical pair Text9 and Text10 included. A box missing here would keep
  // its override through emptyAll() and be passed over by the key and clearing tests.
  std::vector<forms::TextBox*> allBoxes() {
    return {&o.Text1,  &o.Text2,  &o.Text3,  &o.Text4,  &o.Text5,  &o.Text6,  &o.Text7,  &o.Text8,
            &o.Text9,  &o.Text10, &o.Text31, &o.Text32, &o.Text37, &o.Text38, &o.Text39, &o.Text40,
            &o.Text41, &o.Text42, &o.Text43, &o.Text44, &o.Text73, &o.Text74};
  }
  void emptyAll() {
    for (forms::TextBox* b : allBoxes()) b->setText("");
  }
};

TEST_F(Overrides, LeavingABoxPutsItsValueInPlaceOfTheComputedOne) {
  // Turns a pointer to a results member into a reader that fetches the number when called, so one
  // reader serves for the computed value and later for the overridden one. m is captured by value
  // because the parameter is gone once the outer lambda returns.
  auto member = [this](common::Variant common::ResultsRecord::*m) {
    return [this, m] { return (r.*m).num(); };
  };
  struct Row {
    const char* name;
    forms::TextBox& box;
    std::string before, typed, shown;
    std::function<double()> read;
    std::optional<double> expected;  // nullopt: the computed value
  } rows[] = {
      {"0 makes the federal tax 0", o.Text31, "", "0", "0.00", member(&common::ResultsRecord::ftl1),
       0},
      {"an amount replaces the federal tax", o.Text31, "", "1234.5", "1234.50",
       member(&common::ResultsRecord::ftl1), 1234.5},
      {"emptying the box brings the computed federal tax back", o.Text31, "0.00", "\b", "",
       member(&common::ResultsRecord::ftl1), std::nullopt},
      {"the custodial column replaces the custodial parent's tax", o.Text40, "", "0", "0.00",
       member(&common::ResultsRecord::ftl2), 0},
      {"a lone point counts as 0", o.Text32, "", ".", "0.00", member(&common::ResultsRecord::estl1),
       0},
      {"a trailing point shows two decimals and replaces the Iowa tax", o.Text41, "", "12.",
       "12.00", member(&common::ResultsRecord::estl2), 12},
      {"FICA with self-employment tax", o.Text37, "", ".5", "0.50",
       member(&common::ResultsRecord::ficatax1), 0.5},
      {"federal standard deduction", o.Text38, "", "100", "100.00",
       member(&common::ResultsRecord::fs1), 100},
      {"Iowa standard deduction", o.Text44, "", "0", "0.00",
       member(&common::ResultsRecord::iowasd2), 0},
      {"a child care credit holds for a parent without child care expense", o.Text1, "", "250",
       "250.00", member(&common::ResultsRecord::temp1f), 250},
      {"net child care expense", o.Text8, "", "75", "75.00", member(&common::ResultsRecord::ncce2),
       75},
      {"the cash medical override reaches the main screen's box", o.Text9, "", "40", "40.00",
       [this] { return common::val(f.Text14.text()); }, 40},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    emptyAll();
    r.calc();
    double computed = row.read();
    // Brings the starting text into the results before typing. In the row with 0.00 the federal
    // tax is 0 at this point, so its return to the computed amount can come only from emptying the
    // box.
    row.box.setText(row.before);
    r.calc();
    typeOver(row.box, row.typed);
    leave();
    // Leaving formats to two decimals: 1234.5 becomes 1234.50 and a lone point 0.00. An emptied
    // box must stay empty, since 0.00 would be an override of 0.
    EXPECT_EQ(row.box.text(), row.shown);
    if (row.expected) {
      // Without this check a row could pass with a box that has no effect, if the calculation
      // happened to give the typed amount.
      EXPECT_NE(computed, *row.expected) << "the case must compute something else";
      EXPECT_DOUBLE_EQ(row.read(), *row.expected);
    } else {
      EXPECT_DOUBLE_EQ(row.read(), computed);
    }
  }
}

// Types into the federal box and watches the Iowa tax estl1, whose own box Text32 stays empty. The
// comparison is strict, so an Iowa tax that did not move fails either row.
TEST_F(Overrides, AFederalTaxOverrideChangesTheIowaTax) {
  struct Row {
    const char* name;
    std::string typed;
    bool iowaHigher;
  } rows[] = {
      {"no federal tax leaves more Iowa taxable income", "0", true},
      {"a larger federal tax leaves less", "20000", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    emptyAll();
    r.calc();
    double computed = r.estl1.num();
    typeOver(o.Text31, row.typed);
    leave();
    if (row.iowaHigher)
      EXPECT_GT(r.estl1.num(), computed);
    else
      EXPECT_LT(r.estl1.num(), computed);
  }
}

TEST_F(Overrides, WhatRecalculatesAndWhatWaits) {
  struct Row {
    const char* name;
    std::function<void()> act;
    bool recalculates;
  } rows[] = {
      {"leaving an empty box", [&] { typeOver(o.Text32, ""), leave(); }, true},
      {"leaving a box holding an override", [&] { typeOver(o.Text38, "5"), leave(); }, true},
      {"Clear", [&] { o.userClick(o.Command3); }, false},
      {"the spousal support switch takes effect at the next run", [&] { o.userClick(o.Check1); },
       false},
      {"a spouse exemption changed outside a case load", [&] { o.Check2.setValue(1); }, true},
      {"a spouse exemption changed while a case is read",
       [&] {
         f.f7old = 1;
         o.Check3.setValue(1);
       },
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The reset comes before the count is read because it can recalculate by itself: switching a
    // spouse exemption off is a change like those in the rows, and moving the focus to Command4
    // may leave a box. Those runs must not be credited to the next action.
    f.f7old = 0;
    o.Check1.setValue(0);
    o.Check2.setValue(0);
    o.Check3.setValue(0);
    o.Command4.setFocus();
    int before = calcs;
    row.act();
    EXPECT_EQ(calcs > before, row.recalculates);
  }
}

// Fills the boxes with 0.00, which is an override of 0 and not an empty box, so one that is not
// cleared shows both in its text and in the tax. Of the 22 boxes Clear empties 20 and clearmod()
// 12.
TEST_F(Overrides, ClearingEmptiesItsBoxesOnly) {
  struct Row {
    const char* name;
    std::function<void()> clear;
    std::vector<forms::TextBox*> kept;
  } rows[] = {
      {"Clear keeps the cash medical pair",
       [&] { o.userClick(o.Command3); },
       {&o.Text9, &o.Text10}},
      {"clearmod empties the twelve tax boxes only",
       [&] { o.clearmod(); },
       {&o.Text1, &o.Text2, &o.Text3, &o.Text4, &o.Text5, &o.Text6, &o.Text7, &o.Text8, &o.Text9,
        &o.Text10}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (forms::TextBox* b : allBoxes()) b->setText("0.00");
    o.Check1.setValue(1);
    o.Check2.setValue(1);
    r.calc();
    // Stops unless the zeros are in force; the later checks for a waiting and then a recalculated
    // tax mean nothing otherwise.
    ASSERT_EQ(r.ftl1.num(), 0);
    row.clear();
    for (forms::TextBox* b : allBoxes()) {
      bool kept = std::find(row.kept.begin(), row.kept.end(), b) != row.kept.end();
      EXPECT_EQ(b->text(), kept ? "0.00" : "") << b->name();
    }
    EXPECT_EQ(o.Check1.value(), 1);
    EXPECT_EQ(o.Check2.value(), 1);
    EXPECT_EQ(r.ftl1.num(), 0) << "the results wait for the next recalculation";
    r.calc();
    EXPECT_GT(r.ftl1.num(), 0);
  }
}

TEST_F(Overrides, KeyRules) {
  struct Row {
    const char* name;
    std::string before, keys, after;
  } rows[] = {
      {"digits and a point are taken", "", "12.5", "12.5"},
      {"letters, signs, blanks and the slash are dropped", "1", "a-+ /,x$", "1"},
      {"a second point is dropped", "1.5", ".", "1.5"},
      {"the paste and copy shortcuts are dropped", "1", "\x16\x03\x18", "1"},
      {"backspace is taken", "12", "\b", "1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (forms::TextBox* b : allBoxes()) {
      if (!b->visible) continue;
      b->setText(row.before);
      b->setFocus();
      // With the caret at the end and nothing selected, keys add to the text and backspace takes
      // the last character, so 12 becomes 1. A selection would be replaced instead.
      b->selStart = static_cast<int>(b->text().size());
      b->selLength = 0;
      o.userType(row.keys);
      EXPECT_EQ(b->text(), row.after) << b->name();
    }
  }
  // A paste goes through the same rule: a number is taken without its grouping commas, and
  // anything else leaves the box as it was.
  for (forms::TextBox* b : allBoxes()) {
    if (!b->visible) continue;
    b->setText("");
    b->setFocus();
    // The refused paste comes first, so the accepted one also starts from an empty box. 1.234,50
    // is refused whole, not cut down to its digits.
    EXPECT_FALSE(o.userPaste("1.234,50")) << b->name();
    EXPECT_EQ(b->text(), "") << b->name();
    EXPECT_TRUE(o.userPaste("1,234.50")) << b->name();
    EXPECT_EQ(b->text(), "1234.50") << b->name();
  }
  // Only the tax boxes have a length limit.
  for (auto [box, kept] : {std::pair{&o.Text31, "1234567890"},
                           {&o.Text44, "1234567890"},
                           {&o.Text9, "123456789012"},
                           {&o.Text4, "123456789012"}}) {
    // Twelve digits are typed; Text31 and Text44 keep the first ten, Text9 and Text4 keep all
    // twelve.
    box->setText("");
    typeOver(*box, "123456789012");
    EXPECT_EQ(box->text(), kept) << box->name();
  }
}

// Fifteen boxes form a ring: Text31, 32, 37, 38 and 39, then Text9 and Text10, then Text1 to Text8
// and back to Text31. Text40 to Text44 are a side chain that joins the ring at Text1, and no row
// leads from the ring back into it.
TEST_F(Overrides, EnterMovesAlongTheEnterOrder) {
  struct Row {
    forms::TextBox& from;
    forms::TextBox& to;
  } rows[] = {
      {o.Text31, o.Text32}, {o.Text32, o.Text37}, {o.Text37, o.Text38}, {o.Text38, o.Text39},
      {o.Text39, o.Text9},  {o.Text9, o.Text10},  {o.Text10, o.Text1},  {o.Text1, o.Text2},
      {o.Text2, o.Text3},   {o.Text3, o.Text4},   {o.Text4, o.Text5},   {o.Text5, o.Text6},
      {o.Text6, o.Text7},   {o.Text7, o.Text8},   {o.Text8, o.Text31},  {o.Text40, o.Text41},
      {o.Text41, o.Text42}, {o.Text42, o.Text43}, {o.Text43, o.Text44}, {o.Text44, o.Text1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("Enter in " + row.from.name() + " moves to " + row.to.name());
    row.from.setText("7");
    row.from.setFocus();
    row.from.selStart = 1;
    o.userType("\r");
    EXPECT_EQ(o.activeControl(), &row.to);
    EXPECT_EQ(row.from.text(), "7.00") << "leaving formats the box, no line break is added";
    row.from.setText("");
  }
}

TEST_F(Overrides, HelpShowsTheRecordOfTheNavigatorRow) {
  // A record is a line starting with the section number, a title line, a dash, the body lines and
  // a closing @. The title follows "Help - " in the message title, and each body line ends in a
  // bare carriage return instead of the file's CR LF pair, the last line included.
  const std::string records =
      "3 - Other Income\r\nOther Income\r\n-\r\nOther income help.\r\n@\r\n"
      "8 - Overrides\r\nCalculation Overrides\r\n-\r\nFirst line.\r\nSecond line.\r\n@\r\n";
  // An empty messages list demands complete silence, without even an error. visibleAfter matters
  // most where the window is hidden first: section 8 brings it back, section 3 does not.
  struct Row {
    const char* name;
    std::optional<std::string> file;  // nullopt: no help file
    int section;
    std::function<void()> ask;
    std::vector<std::pair<std::string, std::string>> messages;  // prompt, title
    bool visibleAfter;
  } rows[] = {
      {"the Help button shows the overrides record and brings the window back",
       records,
       8,
       [&] { o.userClick(o.Command1); },
       {{"First line.\rSecond line.\r", "Help - Calculation Overrides"}},
       true},
      {"F1 anywhere in the window",
       records,
       8,
       [&] { o.userKey(forms::key::F1); },
       {{"First line.\rSecond line.\r", "Help - Calculation Overrides"}},
       true},
      {"a row caption asks for the same help",
       records,
       8,
       [&] { o.userClick(o.Label7); },
       {{"First line.\rSecond line.\r", "Help - Calculation Overrides"}},
       true},
      {"the child care block's border too",
       records,
       8,
       [&] { o.userClick(o.Frame2); },
       {{"First line.\rSecond line.\r", "Help - Calculation Overrides"}},
       true},
      {"help asked elsewhere brings the hidden window up on the overrides section",
       records,
       8,
       [&] {
         o.hide();
         o.help();
       },
       {{"First line.\rSecond line.\r", "Help - Calculation Overrides"}},
       true},
      {"on another section it stays hidden",
       records,
       3,
       [&] {
         o.hide();
         o.help();
       },
       {{"Other income help.\r", "Help - Other Income"}},
       false},
      {"a section without a record",
       records,
       5,
       [&] { o.userClick(o.Command1); },
       {{"No help is available for this subject", "2009 Brindlemark"}},
       true},
      {"a missing help file ends the help quietly",
       std::nullopt,
       8,
       [&] { o.userClick(o.Command1); },
       {},
       true},
      {"a record without its end line ends quietly",
       "8 - Overrides\r\nCalculation Overrides\r\n-\r\nFirst line.\r\n",
       8,
       [&] { o.userClick(o.Command1); },
       {},
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Removed for each row, so that the one without a file does not find the previous row's
    // records.
    std::filesystem::remove(programDir.path / "brmhelp.txt");
    if (row.file) writeProgramFile("brmhelp.txt", *row.file);
    f.List1.setListIndex(row.section);
    // An earlier row may have left the window hidden. The messages are cleared after this, so the
    // list holds those of the action alone.
    o.show();
    dialogs.messages.clear();
    row.ask();
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& m : dialogs.messages) shown.emplace_back(m.prompt, m.title);
    EXPECT_EQ(shown, row.messages);
    EXPECT_EQ(o.visible(), row.visibleAfter);
  }
}

TEST_F(Overrides, CaptionsAndExplanation) {
  const std::string roles = rolesFirstLine();
  struct Row {
    const char* name;
    forms::Control& clicked;
    std::vector<std::string> prompts;  // the party roles message by its first line
    std::vector<std::string> urls;
  } rows[] = {
      {"the column heading shows the party roles", o.Label3, {roles}, {}},
      {"cash medical support opens its web page, a failure ignored",
       o.Label9,
       {},
       {program.siteaddress + "/support/healthcashmed/healthcashmed.html#cashmed"}},
      {"Explanation tells what the spousal support switch does",
       o.Command4,
       {paragraphs({"This allows you to decide whether or not spousal support payments are "
                    "automatically deducted when determining state and federal taxes.",
                    "The program, by default, automatically lowers the taxable income by the "
                    "amount of spousal support entered into the 'Other Deductions' category.",
                    "If you check this box, any spousal support enterd into 'Other Deductions' "
                    "will not be removed from taxable income.",
                    "Note that this pertains only to those who pay spousal support and not to "
                    "those who receive spousal support income."})},
       {}},
  };
  // Makes the launch fail, so the cash medical row also proves that no message follows a failure.
  launcher.succeed = false;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    dialogs.messages.clear();
    launcher.urls.clear();
    o.Text40.setFocus();
    o.userClick(row.clicked);
    std::vector<std::string> shown = prompts();
    ASSERT_EQ(shown.size(), row.prompts.size());
    // The party roles message is matched by its beginning only, because its later lines are not
    // part of roles; other messages must match in full.
    for (size_t k = 0; k < shown.size(); ++k)
      EXPECT_EQ(row.prompts[k] == roles ? shown[k].substr(0, roles.size()) : shown[k],
                row.prompts[k]);
    EXPECT_EQ(launcher.urls, row.urls);
  }
  // Depends on Explanation being the last row. Each click starts from Text40, so the focus cannot
  // be on Text31 by chance.
  EXPECT_EQ(o.activeControl(), &o.Text31) << "the explanation hands the focus to Text31";
}

// The window is hidden but stays loaded, which is how Text31 still reads 0.00 after each exit.
TEST_F(Overrides, EveryWayOutHidesAndKeepsTheOverrides) {
  struct Row {
    const char* name;
    std::function<void()> close;
  } rows[] = {
      {"Done brings the main screen up", [&] { o.userClick(o.Command2); }},
      {"Esc", [&] { o.userType("\x1b"); }},
      {"the main screen taking the activation", [&] { f.show(); }},
      {"a close request from the desktop", [&] { o.userClose(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    o.show();
    o.Text31.setText("0.00");
    o.Text1.setFocus();
    row.close();
    EXPECT_FALSE(o.visible());
    EXPECT_TRUE(o.loaded());
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(o.Text31.text(), "0.00");
  }
  o.show();
  o.userClick(o.Command2);
  EXPECT_EQ(program.desktop.activeForm(), &f);
}

TEST_F(Overrides, ActivationColoursTheCustodialBoxesAndPlacesTheWindow) {
  // The file gives the colour bytes as F0 F0 FF and backColor must read FF F0 F0, the same three
  // in reverse order. The unnamed stream closes at the end of the statement, so the text is
  // written out before the window is activated.
  std::ofstream(program.userp + "brm-ccolor.txt") << "&H00F0F0FF\r\n";
  f.left = 300;
  f.top = 450;
  // The fixture has already shown the overrides window. Bringing up the main screen hides it,
  // which makes the next o.show() a new activation.
  f.show();
  o.show();
  // The top is taken over from the main screen, and the left edge lies 2600 further right: 300 +
  // 2600 = 2900.
  EXPECT_EQ(o.top, 450);
  EXPECT_EQ(o.left, 2900);
  for (forms::TextBox* b : {&o.Text40, &o.Text41, &o.Text42, &o.Text43, &o.Text44, &o.Text74,
                            &o.Text5, &o.Text6, &o.Text7, &o.Text8})
    EXPECT_EQ(b->backColor, 0xFFF0F0u) << b->name();
  for (forms::TextBox* b : {&o.Text31, &o.Text1, &o.Text9, &o.Text10})
    EXPECT_EQ(b->backColor, forms::kWhite) << b->name() << " keeps its colour";
}

}  // namespace
}  // namespace brm
