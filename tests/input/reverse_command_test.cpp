/*
 * Presses the command that exchanges the noncustodial and custodial parents' data and compares
 * snapshots of the case. The normal path asks, exchanges, reports and shows the party roles; a
 * waiting chooser, shared care or the answer No ends it with nothing changed. With f1.split set
 * the exchange runs without messages. Two exchanges in a row must give back the starting case.
 */
#include <gtest/gtest.h>

#include "app/results_window.h"
#include "fakes.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm::test {
namespace {

using platform::Answer;

// The two sides get different values, some on one side only, such as 900 in Text31, because equal
// values would hide a pair that was not exchanged. List1 starts on row 5 so that its return there
// can be checked.
struct ReverseCommandTest : ::testing::Test, ProgramFixture {
  Form1& f1 = program.Form1;
  void SetUp() override {
    prepareMainScreen();
    f1.show();
    f1.Text1.setText("Pat");
    f1.Text2.setText("Sam");
    f1.Text3.setText("30000.00");
    f1.Text4.setText("20000.00");
    f1.Combo11.setText("Married-Separated");
    f1.Combo12.setText("Head of House");
    f1.Text26.setText("1200.00");
    f1.Combo17.setText("1");
    program.Form11.Text31.setText("900");
    program.Form7.Text1.setText("Solar credit");
    program.Form5.pstreet = "1 Elm";
    program.Form5.petitioner = "NC";
    program.Form5.represent = "Respondent";
    f1.List1.setListIndex(5);
  }
  // The field order must match the list in snapshot(). The fields are all strings, so a wrong
  // order would still compile and put values under the wrong names.
  struct Case {
    std::string text1, text2, text3, text4, combo11, combo12, text18, text26, override31,
        override40, credit1, credit5, pstreet, rstreet, petitioner, represent;
    bool operator==(const Case&) const = default;
  };
  Case snapshot() {
    auto& r = program.Form5;
    return {f1.Text1.text(),
            f1.Text2.text(),
            f1.Text3.text(),
            f1.Text4.text(),
            f1.Combo11.text(),
            f1.Combo12.text(),
            f1.Text18.text(),
            f1.Text26.text(),
            program.Form11.Text31.text(),
            program.Form11.Text40.text(),
            program.Form7.Text1.text(),
            program.Form7.Text5.text(),
            r.pstreet.str(),
            r.rstreet.str(),
            r.petitioner.str(),
            r.represent.str()};
  }
  std::vector<std::string> prompts() const {
    std::vector<std::string> out;
    for (const auto& m : dialogs.messages) out.push_back(m.prompt);
    return out;
  }
};

TEST_F(ReverseCommandTest, RefusalsChangeNothing) {
  struct Row {
    const char* name;
    bool chooser;
    int shared;
    Answer answer;
    std::vector<std::string> messages;
  };
  const std::string question =
      "This option will reverse the Noncustodial and Custodial information.\r\r"
      "This is useful to create Child Support Worksheets for either scenario when it is unknown "
      "who will be the Noncustodial or Custodial parent.\r\r"
      "The Petitioner and Respondent will remain as Petitioner and Respondent\r\r"
      "Do you want to reverse this information?";
  const Row rows[] = {
      {"the waiting period chooser only takes the focus", true, 0, Answer::Yes, {}},
      {"shared physical care needs no reversing",
       false,
       1,
       Answer::Yes,
       {"There is no need to reverse this information for shared custody.  Each parent is "
        "considered a 'custodial parent' in the calculation."}},
      {"No in the question", false, 0, Answer::No, {question}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Case before = snapshot();
    f1.List3.visible = row.chooser;
    program.Form5.Check3.setValue(row.shared);
    dialogs.messages.clear();
    // Yes is queued even where no question is expected, so a question asked by mistake would let
    // the exchange through and alter the snapshot.
    dialogs.answers = {row.answer};
    f1.Command17.press();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(prompts(), row.messages);
    EXPECT_EQ(f1.List1.listIndex(), 5);
    if (row.chooser) {
      EXPECT_EQ(f1.activeControl(), &f1.List3);
    }
    // A chooser left visible would stop the next row before its own reason is reached.
    f1.List3.visible = false;
  }
}

TEST_F(ReverseCommandTest, TheQuestionIsTitledAndPreselectsNo) {
  dialogs.answers = {Answer::No};
  f1.Command17.press();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Reversing Information");
  EXPECT_EQ(dialogs.messages[0].buttons, platform::Buttons::YesNo);
  // Buttons count from 0, so 1 is the No of Yes and No.
  EXPECT_EQ(dialogs.messages[0].defaultButton, 1);
}

TEST_F(ReverseCommandTest, YesExchangesTheParentsAndTwiceRestoresTheCase) {
  Case before = snapshot();
  dialogs.answers = {Answer::Yes};
  f1.Command17.press();
  Case after = snapshot();
  EXPECT_EQ(after.text1, "Sam");
  EXPECT_EQ(after.text2, "Pat");
  EXPECT_EQ(after.text3, before.text4);
  EXPECT_EQ(after.combo11, "Head of House");
  EXPECT_EQ(after.override40, "900");
  EXPECT_EQ(after.credit5, "Solar credit");
  EXPECT_EQ(after.rstreet, "1 Elm");
  // Pat petitioned as the noncustodial parent and is now the custodial one, so NC must become C
  // for Pat to remain the petitioner. represent names a party and not a side, so it stays
  // Respondent and still means Sam.
  EXPECT_EQ(after.petitioner, "C");
  EXPECT_EQ(after.represent, "Respondent");
  EXPECT_EQ(f1.List1.listIndex(), 5) << "the navigator is back on its row";
  EXPECT_EQ(prompts().size(), 3u) << "question, reversed message, party roles";
  EXPECT_EQ(prompts().at(1),
            "The information has been reversed!\r"
            "Warning!  The noncustodial parent is now claiming child care expenses!");
  EXPECT_EQ(prompts().at(2).rfind("Noncustodial Parent:   Sam", 0), 0u);

  // The second question needs its own answer. Comparing the full snapshot afterwards catches a
  // value that was copied over its counterpart instead of exchanged.
  dialogs.messages.clear();
  dialogs.answers = {Answer::Yes};
  f1.Command17.press();
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(prompts().at(1), "The information has been reversed!\r")
      << "no child care entry on the noncustodial side now";
}

// No answer is queued because no question may come. Split custody takes precedence over the shared
// care mark, which refuses the command in the normal form.
TEST_F(ReverseCommandTest, SplitCustodyExchangesSilently) {
  Case before = snapshot();
  f1.split = 2;
  program.Form5.Check3.setValue(1);
  f1.Command17.press();
  EXPECT_EQ(snapshot().text1, "Sam") << "shared care does not stop the silent form";
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(f1.List1.listIndex(), 5);
  f1.Command17.press();
  EXPECT_EQ(snapshot(), before);
  EXPECT_TRUE(dialogs.messages.empty());
}

// ident() would fill an empty petitioner with C, but the silent exchange does not show the party
// roles. The value must come through empty instead of turning into C or NC.
TEST_F(ReverseCommandTest, AnEmptyPetitionerStaysEmptyThroughTheExchange) {
  program.Form5.petitioner = "";
  f1.split = 1;
  f1.Command17.press();
  EXPECT_EQ(program.Form5.petitioner.str(), "");
}

}  // namespace
}  // namespace brm::test
