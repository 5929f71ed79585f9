/*
 * Drives the wage calculator as a user does and checks what reaches the main screen. Keys pass the
 * boxes' filter, a click turns hours and wages into a yearly income, and that income lands as
 * plain text in the wage box of the matching parent, after which the case is recalculated. Closing
 * only hides the window, so entries survive; its position and the custodial colour are taken anew
 * when it is shown. The main screen has to be shown before the calculator, which hides when
 * another window becomes active.
 */
#include "input/wage_calculator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fakes.h"
#include "input/main_screen.h"

namespace brm::test {
namespace {

struct WageCalculatorTest : ::testing::Test, ProgramFixture {
  Form9& w = program.Form9;
  Form1& f1 = program.Form1;

  void SetUp() override {
    prepareMainScreen();
    f1.show();
    w.show();
  }
  // Types into a box as the user does: focus, caret at the end, one key at a time.
  void type(forms::TextBox& box, const std::string& keys) {
    // userType sends keys to the window without naming a box, so the box needs the focus first.
    // With the caret at the end the keys follow the text already there, and a backspace takes its
    // last character.
    box.setFocus();
    box.selStart = static_cast<int>(box.text().size());
    w.userType(keys);
  }
  std::vector<std::string> prompts() const {
    std::vector<std::string> out;
    for (const auto& m : dialogs.messages) out.push_back(m.prompt);
    return out;
  }
};

TEST_F(WageCalculatorTest, UseThisWritesTheYearlyIncomeAsPlainText) {
  struct Row {
    const char* name;
    bool custodial;
    const char *hours, *wage, *overtimeHours, *overtimeWage;
    const char* display;
    const char* written;
    std::vector<std::string> messages;
  };
  // Yearly income is (hours x wage + overtime hours x overtime wage) x 52: 40 x 20 + 5 x 30 = 950
  // a week gives 49,400, and 40 x 12.33 = 493.20 gives 25,646.40. 192,307.69 x 52 is 9,999,999.88
  // and still taken. A refused income still shows in the label, but "0" is written to the wage
  // box.
  const Row rows[] = {
      {"regular time alone is a whole number without dollar sign or separators",
       false,
       "40",
       "20",
       "",
       "",
       "$41,600.00",
       "41600",
       {}},
      {"overtime hours count at their own wage",
       false,
       "40",
       "20",
       "5",
       "30",
       "$49,400.00",
       "49400",
       {}},
      {"empty boxes count as 0", false, "", "", "", "", "$0.00", "0", {}},
      {"cents stay in the plain text", false, "40", "12.33", "", "", "$25,646.40", "25646.4", {}},
      {"the custodial column fills the custodial wage box",
       true,
       "40",
       "20",
       "5",
       "30",
       "$49,400.00",
       "49400",
       {}},
      {"an income just under the limit is taken",
       false,
       "1",
       "192307.69",
       "",
       "",
       "$9,999,999.88",
       "9999999.88",
       {}},
      {"an income beyond the limit is refused as the period chooser refuses it",
       false,
       "99999999",
       "99999999",
       "",
       "",
       "$519,999,989,600,000,000.00",
       "0",
       {"Income exceeds program limits"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Listed in the order of the keys below: hours, wage, overtime hours, overtime wage. On the
    // custodial side that is not the order of the box numbers.
    forms::TextBox* boxes[] = {
        row.custodial ? &w.Text5 : &w.Text1, row.custodial ? &w.Text9 : &w.Text2,
        row.custodial ? &w.Text7 : &w.Text3, row.custodial ? &w.Text8 : &w.Text4};
    const char* keys[] = {row.hours, row.wage, row.overtimeHours, row.overtimeWage};
    for (int k = 0; k < 4; ++k) {
      boxes[k]->setText("");
      type(*boxes[k], keys[k]);
    }
    forms::TextBox& wageIncome = row.custodial ? f1.Text4 : f1.Text3;
    // No row expects this value, so a click that wrote nothing would be noticed.
    wageIncome.setText("123.00");
    dialogs.messages.clear();
    w.userClick(row.custodial ? w.Command2 : w.Command1);
    EXPECT_EQ((row.custodial ? w.Label8 : w.Label7).caption(), row.display);
    EXPECT_EQ(wageIncome.text(), row.written);
    EXPECT_EQ(prompts(), row.messages);
    EXPECT_TRUE(w.visible()) << "the window stays open";
  }
}

TEST_F(WageCalculatorTest, UseThisRecalculatesTheCase) {
  type(w.Text1, "40");
  type(w.Text2, "20");
  f1.Label95.setCaption("");
  w.userClick(w.Command1);
  EXPECT_NE(f1.Label95.caption(), "") << "calc wrote the monthly support";
}

TEST_F(WageCalculatorTest, KeyFilter) {
  struct Row {
    const char* name;
    const char* before;
    const char* keys;
    const char* after;
  };
  // Eight digits are the limit before the point only: after "12345678" a "9" is dropped, while
  // ".5" still goes in.
  const Row rows[] = {
      {"digits are taken", "", "1234", "1234"},
      {"letters and signs are dropped", "12", "a-$,x", "12"},
      {"a second point is dropped", "1.5", ".", "1.5"},
      {"a ninth digit before the point is dropped", "12345678", "9", "12345678"},
      {"the point is still taken after eight digits", "12345678", ".5", "12345678.5"},
      {"digits after the point are not limited", "12345678.1", "2345", "12345678.12345"},
      {"backspace is always taken", "12345678", "\b", "1234567"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (forms::TextBox* box :
         {&w.Text1, &w.Text2, &w.Text3, &w.Text4, &w.Text5, &w.Text9, &w.Text7, &w.Text8}) {
      box->setText(row.before);
      type(*box, row.keys);
      EXPECT_EQ(box->text(), row.after) << box->name();
    }
  }
}

TEST_F(WageCalculatorTest, TimeAndAHalfFollowsTheWageOnly) {
  // The hint is one and a half times the regular wage: 12.5 gives 18.75 and 10 gives 15.
  type(w.Text2, "12.5");
  EXPECT_EQ(w.Label10.caption(), "$18.75");
  type(w.Text1, "40");
  type(w.Text4, "30");
  EXPECT_EQ(w.Label10.caption(), "$18.75") << "hours and the overtime wage leave the hint";
  EXPECT_EQ(w.Text4.text(), "30") << "the hint never fills the overtime wage";
  type(w.Text9, "10");
  EXPECT_EQ(w.Label11.caption(), "$15.00");
}

TEST_F(WageCalculatorTest, EveryWayOfClosingHidesAndKeepsTheEntries) {
  struct Row {
    const char* name;
    std::function<void()> close;
  };
  const Row rows[] = {
      {"Return", [&] { w.userClick(w.Command3); }},
      {"Esc anywhere in the window",
       [&] {
         // Focus in a text box shows that Esc works without the Return button having the focus.
         w.Text2.setFocus();
         w.userType("\x1b");
       }},
      {"the close box", [&] { w.userClose(); }},
      {"another window taking the activation", [&] { f1.show(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The previous row left the window hidden. The wage box is emptied below so that a write made
    // on closing would show.
    w.show();
    w.Text1.setText("40");
    f1.Text3.setText("");
    row.close();
    EXPECT_FALSE(w.visible());
    EXPECT_TRUE(w.loaded());
    EXPECT_EQ(f1.Text3.text(), "") << "closing recalculates and writes nothing";
    w.show();
    EXPECT_EQ(w.Text1.text(), "40");
  }
}

TEST_F(WageCalculatorTest, OpensAtTheSameOffsetFromTheMainScreen) {
  // Two different places, so a fixed position cannot pass: 1000, 2000 must give 3900, 2500.
  for (auto [left, top] : {std::pair{1000, 2000}, std::pair{3000, 500}}) {
    w.hide();
    f1.left = left, f1.top = top;
    f1.show();
    w.show();
    EXPECT_EQ(w.left, left + 2900);
    EXPECT_EQ(w.top, top + 500);
  }
}

TEST_F(WageCalculatorTest, CustodialBoxesTakeTheCustodialColour) {
  struct Row {
    const char* name;
    std::optional<std::string> file;
    forms::Color custodial;
  };
  // The file's number holds blue in the high byte and red in the low one, the boxes' colour the
  // reverse: &H00F0F0FF has red FF and becomes 0xFFF0F0; 14745599 is hexadecimal E0FFFF and
  // becomes 0xFFFFE0.
  const Row rows[] = {
      {"hexadecimal in blue-green-red order", "&H00F0F0FF", 0xFFF0F0},
      {"decimal with blanks around it", " 14745599 ", 0xFFFFE0},
      {"a system colour is the window background", "&H80000005", 0xFFFFFF},
      {"letters leave the colour", "abc", 0x123456},
      {"no file leaves the colour", std::nullopt, 0x123456},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Without this the row with no file would still find the file of the row before.
    std::filesystem::remove(program.userp + "brm-ccolor.txt");
    if (row.file) std::ofstream(program.userp + "brm-ccolor.txt") << *row.file << "\r\n";
    for (forms::TextBox* box : {&w.Text5, &w.Text9, &w.Text7, &w.Text8, &w.Text1})
      box->backColor = 0x123456;
    dialogs.messages.clear();
    w.hide();
    w.show();
    for (forms::TextBox* box : {&w.Text5, &w.Text9, &w.Text7, &w.Text8})
      EXPECT_EQ(box->backColor, row.custodial) << box->name();
    EXPECT_EQ(w.Text1.backColor, 0x123456u) << "the noncustodial boxes keep theirs";
    EXPECT_TRUE(dialogs.messages.empty());
  }
}

TEST_F(WageCalculatorTest, HeadingShowsThePartyRoles) {
  f1.Text1.setText("Pat");
  w.userClick(w.Label9);
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_NE(dialogs.lastPrompt().find("Noncustodial Parent:   Pat"), std::string::npos);
}

}  // namespace
}  // namespace brm::test
