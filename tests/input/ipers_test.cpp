/*
 * Drives the pension dialogue behind the two IPERS buttons of the main screen with scripted
 * answers, then checks the boxes it leaves and the messages it showed. Answers to message boxes
 * and typed inputs are queued in the dialogs fake before a button is pressed; the fake records
 * each message for the checks afterwards. The noncustodial parent goes through Command18, Text3
 * and Text12, the custodial parent through Command19, Text4 and Text20. Two further tests call the
 * number check and the information box directly, without a button.
 */
#include "input/ipers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fakes.h"
#include "input/main_screen.h"

namespace brm::test {
namespace {

using platform::Answer;

// ProgramFixture is a base, so its program exists before the f1 reference is bound to it. The
// screen is prepared before it is shown, and googletest builds a new fixture for each test, so
// nothing carries over between tests.
struct IpersTest : ::testing::Test, ProgramFixture {
  Form1& f1 = program.Form1;
  void SetUp() override {
    prepareMainScreen();
    f1.show();
  }
  std::vector<std::string> shortMessages() const {
    // The messages of one line; the long explanations are checked on their own.
    std::vector<std::string> out;
    // A carriage return marks a message of several paragraphs, such as the first box asking
    // whether to proceed. Leaving those out lets a row of the table list just the short notices,
    // and an empty list then means that no notice appeared.
    for (const auto& m : dialogs.messages)
      if (m.prompt.find('\r') == std::string::npos) out.push_back(m.prompt);
    return out;
  }
};

TEST_F(IpersTest, Dialogue) {
  using Inputs = std::vector<std::optional<std::string>>;
  // One run of the dialogue: the state before it, the scripted answers, and what must stand in the
  // boxes afterwards. The pension box starts empty, so an empty pension means that none was
  // written.
  struct Row {
    const char* name;
    int parent;
    const char* wageBefore;
    Answer proceed;
    // The typed answers in the order they are asked for: wages first, then the percentage, with
    // one more entry for each refusal. An entry of nullopt is a press of Cancel, which differs
    // from typing an empty text.
    Inputs inputs;
    const char* wageAfter;
    const char* pension;
    // Stays 0 after No or a cancel, but holds the parent's number when the run ends on wages of 0,
    // on a percentage that is no number or on wages over the limit, although no pension is written
    // then.
    int ip;
    std::vector<std::string> messages;
  };
  const char* raisedNc = "Income for the Noncustodial parent has been updated";
  const char* tooLarge = "Percentage is too large - 15.3% maximum";
  const char* notPositive = "Percentage must be greater than zero";
  const char* noSigns = "Do not enter dollar signs or comma's";
  // The pension is wages times percentage over 100: 40000 at 4.10 gives 1640.00, and 10000 at 15.3
  // gives 1530.00. It is taken from the covered wages, not from the wage income: with 50000.00
  // already in the wage box, 40000 still gives 1640.00 and the box keeps its higher figure.
  const Row rows[] = {
      {"covered wages above the wage income raise it; 4.10% of 40000",
       1,
       "30000.00",
       Answer::Yes,
       {"40000", "4.10"},
       "40000.00",
       "1640.00",
       1,
       {raisedNc}},
      {"covered wages below the wage income leave it",
       1,
       "50000.00",
       Answer::Yes,
       {"40000", "4.10"},
       "50000.00",
       "1640.00",
       1,
       {}},
      {"a first percentage of 20 is refused, 5.63 then taken",
       1,
       "10000.00",
       Answer::Yes,
       {"10000", "20", "5.63"},
       "10000.00",
       "563.00",
       1,
       {tooLarge}},
      {"15.3 is the largest percentage taken",
       1,
       "10000.00",
       Answer::Yes,
       {"10000", "15.3"},
       "10000.00",
       "1530.00",
       1,
       {}},
      {"15.31 is too large",
       1,
       "10000.00",
       Answer::Yes,
       {"10000", "15.31", "4.10"},
       "10000.00",
       "410.00",
       1,
       {tooLarge}},
      {"0 and -2 are refused",
       1,
       "10000.00",
       Answer::Yes,
       {"10000", "0", "-2", "4.10"},
       "10000.00",
       "410.00",
       1,
       {notPositive, notPositive}},
      {"No in the first box changes nothing", 1, "30000.00", Answer::No, {}, "30000.00", "", 0, {}},
      {"cancelling the wages changes nothing",
       1,
       "30000.00",
       Answer::Yes,
       {std::nullopt},
       "30000.00",
       "",
       0,
       {}},
      {"cancelling the percentage keeps the raised wage income",
       1,
       "30000.00",
       Answer::Yes,
       {"40000", std::nullopt},
       "40000.00",
       "",
       0,
       {raisedNc}},
      {"a comma in the wages asks again",
       1,
       "30000.00",
       Answer::Yes,
       {"40,000", "40000", "4.10"},
       "40000.00",
       "1640.00",
       1,
       {noSigns, raisedNc}},
      {"a dollar sign in the wages asks again",
       1,
       "50000.00",
       Answer::Yes,
       {"$40000", "40000", "4.10"},
       "50000.00",
       "1640.00",
       1,
       {noSigns}},
      {"wages of 0 stop with the target kept",
       1,
       "30000.00",
       Answer::Yes,
       {"0"},
       "30000.00",
       "",
       1,
       {}},
      {"a percentage that is no number ends silently",
       1,
       "10000.00",
       Answer::Yes,
       {"10000", "abc"},
       "10000.00",
       "",
       1,
       {}},
      {"covered wages beyond the income limit are refused like a period choice",
       1,
       "30000.00",
       Answer::Yes,
       {"10000000"},
       "30000.00",
       "",
       1,
       {"Income exceeds program limits"}},
      {"the custodial parent's boxes",
       2,
       "",
       Answer::Yes,
       {"20000", "4.10"},
       "20000.00",
       "820.00",
       2,
       {"Income for the Custodial parent has been updated."}},
  };
  // The rows share one program, so the boxes, ip, the messages and both answer queues are set
  // again for each row. Otherwise a pension or message of the row before could satisfy a check
  // here.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    forms::TextBox& wage = row.parent == 1 ? f1.Text3 : f1.Text4;
    forms::TextBox& pension = row.parent == 1 ? f1.Text12 : f1.Text20;
    wage.setText(row.wageBefore);
    pension.setText("");
    f1.ip = 0;
    dialogs.messages.clear();
    // One answer is enough, since the first box is the only one of the dialogue that needs a
    // choice; the rest is typed.
    dialogs.answers = {row.proceed};
    dialogs.inputs.assign(row.inputs.begin(), row.inputs.end());
    (row.parent == 1 ? f1.Command18 : f1.Command19).press();
    EXPECT_EQ(wage.text(), row.wageAfter);
    EXPECT_EQ(pension.text(), row.pension);
    EXPECT_EQ(f1.ip.num(), row.ip);
    EXPECT_EQ(shortMessages(), row.messages);
    // An input left over shows that the dialogue ended early or accepted a value it should have
    // refused, even if the boxes happen to hold the right figures.
    EXPECT_TRUE(dialogs.inputs.empty()) << "every scripted answer was asked for";
  }
}

// Answering No ends the run at the first box, so exactly one message is left to look at for each
// parent.
TEST_F(IpersTest, FirstBoxNamesTheParentAndPreselectsNo) {
  for (int parent : {1, 2}) {
    dialogs.messages.clear();
    dialogs.answers = {Answer::No};
    (parent == 1 ? f1.Command18 : f1.Command19).press();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const auto& box = dialogs.messages[0];
    EXPECT_EQ(box.title, parent == 1 ? "NONCUSTODIAL IPERS - MANDATORY PENSION"
                                     : "CUSTODIAL IPERS - MANDATORY PENSION");
    EXPECT_EQ(box.buttons, platform::Buttons::YesNo);
    // Buttons count from 0 here, so 1 is the second of Yes and No.
    EXPECT_EQ(box.defaultButton, 1);
    EXPECT_NE(box.prompt.find("obtained from " + f1.commands.ipersSettings.ratesPage + ".\r"),
              std::string::npos);
    // The search minds upper and lower case, so "Custodial" can't be found inside "Noncustodial"
    // and a box naming the wrong parent fails.
    EXPECT_NE(
        box.prompt.find(std::string(parent == 1 ? "Noncustodial" : "Custodial") +
                        " wages will be used to determine the mandatory pension.\r\rProceed?"),
        std::string::npos);
  }
}

TEST_F(IpersTest, FinishedCalculationLeavesTheFocusInThePensionBox) {
  // Row 6 is the other deductions section of the navigator. It is chosen first, so that the run
  // starts from that section.
  f1.List1.setListIndex(6);
  dialogs.answers = {Answer::Yes};
  dialogs.inputs = {"40000", "4.10"};
  f1.Command19.press();
  EXPECT_EQ(f1.activeControl(), &f1.Text20);
  EXPECT_EQ(f1.m1, &f1.Text20);
}

// Blanks around the number, a sign, a leading point and an exponent are accepted. A percent sign,
// a second point, a lone point and an empty text are not. Being a number says nothing of the
// range: "-2" passes here and is refused later by the dialogue as not greater than zero.
TEST_F(IpersTest, NumberAnswers) {
  struct Row {
    const char* text;
    bool number;
  };
  const Row rows[] = {{"4.10", true}, {" 15 ", true}, {"-2", true}, {".5", true}, {"1e1", true},
                      {"abc", false}, {"5%", false},  {"", false},  {".", false}, {"4.1.0", false}};
  for (const Row& row : rows) EXPECT_EQ(isNumberText(row.text), row.number) << row.text;
}

// The answer to the first box decides whether a second one follows: No leaves one message, Yes
// leaves two.
TEST_F(IpersTest, InformationBoxAndChildCareNote) {
  struct Row {
    const char* name;
    Answer answer;
    size_t boxes;
  };
  const Row rows[] = {{"No stops after the pension classes", Answer::No, 1},
                      {"Yes adds the child care note", Answer::Yes, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    dialogs.messages.clear();
    dialogs.answers = {row.answer};
    ipersInformation(program, &f1.commands.ipersSettings);
    // Must stop the test on a wrong count, because the lines below index into the messages.
    ASSERT_EQ(dialogs.messages.size(), row.boxes);
    EXPECT_EQ(dialogs.messages[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(dialogs.messages[0].title, "2009 Brindlemark");
    EXPECT_NE(dialogs.messages[0].prompt.find("The IPERS information line is " +
                                              f1.commands.ipersSettings.phone + ".\r\r"),
              std::string::npos);
    if (row.boxes == 2) {
      // Searching backwards from position 0 can match only at the very start, so this asks whether
      // the prompt begins with the heading.
      EXPECT_EQ(dialogs.messages[1].prompt.rfind("CHILD CARE INFORMATION\r\r", 0), 0u);
    }
  }
}

}  // namespace
}  // namespace brm::test
