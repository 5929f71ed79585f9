/*
 * Drives the finance window as a user would, against scripted dialogs, and checks what it asks,
 * shows and leaves behind. Each test starts with the window just opened from the calculator menu
 * on the main screen. A test queues entries and answers through run, which clicks one calculation
 * button, and then reads the recorded prompts and messages, the table rows and the focus. A
 * calculation opens with an explanation box, asks for its figures and, where payments are
 * involved, asks about their timing before it gives the result.
 */
#include "help/finance_window.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/config_window.h"
#include "fakes.h"
#include "input/main_screen.h"

namespace brm::test {
namespace {

using platform::Answer;
using Entries = std::vector<std::optional<std::string>>;

// Holds shortcuts to the program's two windows. The bases are built before the members, so program
// exists when f1 and w bind to it. The test library makes a new fixture object for each test.
struct FinanceTest : ::testing::Test, ProgramFixture {
  Form1& f1 = program.Form1;
  Finance& w = program.Finance;

  void SetUp() override {
    prepareMainScreen();
    f1.show();
    // Row 2 is chosen so that the return to row 0, checked in expectBackOnTheMainScreen, shows as
    // a change.
    f1.List1.setListIndex(2);
    open();
  }
  // The calculator menu opens under the pointer; its second row shows the window.
  void open() {
    f1.Command7.MouseMove(0, 0, 10, 10);
    f1.userPick(f1.List5, 1);
  }
  // Clicks a calculation with the entries typed in its input boxes; message boxes take the
  // queued answers, then OK or Yes.
  void run(forms::CommandButton& button, const Entries& entries,
           const std::vector<Answer>& answers = {}) {
    // The records start empty, so messages[0] and inputPrompts[0] belong to this click.
    dialogs.messages.clear();
    dialogs.inputPrompts.clear();
    // A std::nullopt entry stands for a cancelled box, an empty string for one confirmed empty.
    // assign also drops whatever an earlier run left unused.
    dialogs.inputs.assign(entries.begin(), entries.end());
    // The first answer goes to the explanation, the next to the timing question, and for Command9
    // a third to the offer of a breakdown.
    dialogs.answers.assign(answers.begin(), answers.end());
    w.userClick(button);
  }
  std::vector<std::string> rows() const { return w.List1.rows(); }
  void expectBackOnTheMainScreen(const std::string& why) {
    // The window must be unloaded and not merely hidden, and the main screen must have the focus
    // on its list, back at the first row.
    EXPECT_FALSE(w.loaded()) << why;
    EXPECT_TRUE(f1.visible()) << why;
    EXPECT_EQ(program.desktop.activeForm(), &f1) << why;
    EXPECT_EQ(f1.List1.listIndex(), 0) << why;
    EXPECT_EQ(f1.activeControl(), &f1.List1) << why;
  }
};

TEST_F(FinanceTest, OpensFromTheCalculatorMenuOnTheButtonsFace) {
  EXPECT_FALSE(f1.List5.visible);
  EXPECT_TRUE(w.visible());
  EXPECT_EQ(program.desktop.activeForm(), &w);
  EXPECT_EQ(w.caption, "Finance Calculator  -  Brindlemark 2009");
  EXPECT_EQ(w.activeControl(), &w.Command5);
  EXPECT_EQ(w.Command5.caption, "Exit");
  EXPECT_TRUE(w.Command9.visible);
  EXPECT_FALSE(w.List1.visible || w.Label1.visible);
  EXPECT_EQ(w.Label1.caption(),
            "    Month/Yr        Payment                Principal                Interest");
}

TEST_F(FinanceTest, TheCalculationsExplainAskAndAnswer) {
  struct Row {
    const char* name;
    forms::CommandButton& button;
    Entries entries;
    std::string heading;
    std::vector<std::string> prompts;
    std::string result;  // the last message
  } rows[] = {
      {"months to repay 10,000 at 6% paying 900: 11.46 raised to 12",
       w.Command7,
       {"10000", "6", "900"},
       "MONTHLY PAYMENT KNOWN, FIND THE NUMBER OF MONTHS TO REPAY A DEBT",
       {"How much is the debt or loan?",
        "What is the annual percentage rate of the debt or loan? If 10% then enter 10.",
        "How much will be paid each month?"},
       "It will take 12 months to pay off this debt or loan."},
      {"interest owed on 10,000 at 6% over 12 months",
       w.Command4,
       {"10000", "6", "12"},
       "FIND THE INTEREST OWED ON A DEBT",
       {"How much is the debt or loan?",
        "What is the annual percentage rate?\rIf 10% then enter 10.", "How many monthly payments?"},
       "There is a total of 327.97 in interest for this debt or loan."},
      {"a debt typed with a thousands separator is used whole",
       w.Command4,
       {"10,000", "6", "12"},
       "FIND THE INTEREST OWED ON A DEBT",
       {"How much is the debt or loan?",
        "What is the annual percentage rate?\rIf 10% then enter 10.", "How many monthly payments?"},
       "There is a total of 327.97 in interest for this debt or loan."},
      {"rate behind 860.66 over 12 months",
       w.Command11,
       {"10000", "860.66", "12"},
       "INTEREST ON A DEBT",
       {"How much is the debt?", "What is the monthly payment?",
        "How many monthly payments will be made?"},
       "The interest rate is 6.00 percent."},
      {"rate behind 330 over 36 months is shown to the cent",
       w.Command11,
       {"10000", "330", "36"},
       "INTEREST ON A DEBT",
       {"How much is the debt?", "What is the monthly payment?",
        "How many monthly payments will be made?"},
       "The interest rate is 11.55 percent."},
      {"saving 100 a month at 5% for 120 months on 1,000",
       w.Command1,
       {"100", "5", "120", "1000"},
       "FUTURE VALUE",
       {"How much do you plan to save each month?",
        "Enter the expected interest annual percentage rate.",
        "For how many months do you expect to save?", "How much is in this savings account now?"},
       "This savings will be worth 17,175.24."},
      {"depreciation in year 1 of 60 months",
       w.Command3,
       {"10000", "1000", "60", "1"},
       "ASSET DEPRECIATION (DDB METHOD, STRAIGHT LINE, SUM OF YEARS)",
       {"What's the initial cost of the asset?", "Enter the asset's value at end of its life.",
        "What's the asset's useful life in months?",
        "Enter year for depreciation calculation.\r\rYou must enter at least 1 but not more than "
        "5 years."},
       "Depreciation of Assets\r\rInitial Cost:           10000 \rEnd of life value:    1000 "
       "\rUseful life (months): 60 \r\rDouble declining balance method for year 1 is  "
       "$4,000.00.\r\rStraight line depreciation is $1,800.00 per year.\r\rSum-of-years "
       "depreciation for year 1 is $3,000.00."},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    run(row.button, row.entries);
    // At least the explanation and the result, so front and back are two different messages. A
    // timing question between them gets the default Yes, so payments fall at the end of the month.
    ASSERT_GE(dialogs.messages.size(), 2u);
    const platform::Message& explanation = dialogs.messages.front();
    EXPECT_EQ(explanation.title, "Finance Calculator");
    EXPECT_EQ(explanation.buttons, platform::Buttons::OKCancel);
    // Only the heading and the two carriage returns after it are compared, 14 characters for
    // FUTURE VALUE; the text that follows is free.
    EXPECT_EQ(explanation.prompt.substr(0, row.heading.size() + 2), row.heading + "\r\r");
    // Compares the whole list, so a box asked twice, left out or out of order fails.
    EXPECT_EQ(dialogs.inputPrompts, row.prompts);
    EXPECT_EQ(dialogs.lastPrompt(), row.result);
    EXPECT_EQ(dialogs.messages.back().title, platform::kProgramTitle);
    EXPECT_EQ(w.activeControl(), &w.Command5);
  }
}

TEST_F(FinanceTest, TheTimingQuestionSetsPaymentsAtTheEndOrTheBeginning) {
  run(w.Command11, {"10000", "860.66", "12"});
  ASSERT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(dialogs.messages[1].prompt, "Are payments at the end of the month?");
  EXPECT_EQ(dialogs.messages[1].buttons, platform::Buttons::YesNo);
  // Paid at the beginning, the same 860.66 covers a higher rate.
  run(w.Command11, {"10000", "860.66", "12"}, {Answer::OK, Answer::No});
  EXPECT_EQ(dialogs.lastPrompt(), "The interest rate is 7.11 percent.");
  // The 120 payments of 100 are worth 15,528.23 at the end. Paid a month earlier they gain 1/240
  // of that, 64.70, which lifts 17,175.24 to 17,239.94.
  run(w.Command1, {"100", "5", "120", "1000"}, {Answer::OK, Answer::No});
  EXPECT_EQ(dialogs.messages[1].prompt, "Will payments be made at the end of the month?");
  EXPECT_EQ(dialogs.lastPrompt(), "This savings will be worth 17,239.94.");
}

TEST_F(FinanceTest, PaymentSummary) {
  // The box line by line for the worked example; No keeps the buttons face.
  run(w.Command9, {"10000", "6", "12"}, {Answer::OK, Answer::Yes, Answer::No});
  EXPECT_EQ(dialogs.inputPrompts[1],
            "What is the annual percentage rate? \r\rIf 10% then enter 10.");
  ASSERT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(dialogs.messages[1].prompt, "Will payments be made at the end of month?");
  EXPECT_EQ(dialogs.messages[2].buttons, platform::Buttons::YesNo);
  // The totals come from the unrounded payment: 860.6643 * 12 is 10,327.97, while 12 times the
  // shown 860.66 would give 10,327.92.
  EXPECT_EQ(dialogs.messages[2].prompt,
            "Amount of Debt or Loan\t10,000.00\rAnnual interest rate\t\t6%\rNumber of monthly "
            "payments\t12\rPayment type\t\tEnding Period\r\rRESULTS\r\rThe monthly payment is "
            "\t860.66 \rTotal interest on debt is \t327.97 \rThe total of all payments is "
            "\t10,327.97 \r\rWould you like a breakdown of the principal and interest per period?");
  EXPECT_FALSE(w.List1.visible);
  EXPECT_EQ(w.activeControl(), &w.Command5);

  // These rows pin how the rate is read: 6 and 0.06 both mean 6%, but 1 means 100%, or 8.33% a
  // month, which makes the payment on 1,000 come to 135.00.
  struct Row {
    const char* name;
    Entries entries;
    Answer timing;
    // Parts of the summary box; the closing \r keeps a longer figure from matching.
    std::vector<std::string> lines;
  } rows[] = {
      {"the rate as a fraction means the same",
       {"10000", "0.06", "12"},
       Answer::Yes,
       {"Annual interest rate\t\t6%\r", "The monthly payment is \t860.66 \r"}},
      {"paid at the beginning",
       {"10000", "6", "12"},
       Answer::No,
       {"Payment type\t\tBeginning Period\r", "The monthly payment is \t856.38 \r",
        "Total interest on debt is \t276.59 \r", "The total of all payments is \t10,276.59 \r"}},
      {"a rate of 1 is one hundred per cent; the months as typed",
       {"1,000", "1", " 12"},
       Answer::Yes,
       {"Amount of Debt or Loan\t1,000.00\r", "Annual interest rate\t\t100%\r",
        "Number of monthly payments\t 12\r", "The monthly payment is \t135.00 \r",
        "Total interest on debt is \t619.95 \r"}},
      {"no interest shares the debt out",
       {"10000", "0", "12"},
       Answer::Yes,
       {"Annual interest rate\t\t0%\r", "The monthly payment is \t833.33 \r",
        "Total interest on debt is \t0.00 \r"}},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The final No declines the breakdown, so each row starts again from the buttons face.
    run(w.Command9, row.entries, {Answer::OK, row.timing, Answer::No});
    ASSERT_EQ(dialogs.messages.size(), 3u);
    for (const std::string& line : row.lines)
      EXPECT_NE(dialogs.messages[2].prompt.find(line), std::string::npos) << line;
  }
}

TEST_F(FinanceTest, AmortizationTable) {
  run(w.Command9, {"10000", "6", "12"});
  ASSERT_EQ(rows().size(), 12u);
  EXPECT_EQ(rows()[0], "    1/1    860.66     810.66     50.00");
  // The row adds up in cents: the interest is the shown payment less the shown principal, 860.66 -
  // 814.72 = 45.94, although 0.5% of the remaining 9,189.34 is 45.947 and would round to 45.95.
  EXPECT_EQ(rows()[1], "    2/1    860.66     814.72     45.94");
  EXPECT_EQ(rows()[11], "   12/1    860.66     856.38     4.28");
  EXPECT_TRUE(w.List1.visible && w.Label1.visible);
  EXPECT_FALSE(w.Command9.visible || w.Command7.visible || w.Command2.visible);
  EXPECT_EQ(w.Command5.caption, "Return");
  EXPECT_EQ(w.activeControl(), &w.Command5);

  // Return shows the buttons again and keeps the rows unseen.
  w.userClick(w.Command5);
  EXPECT_TRUE(w.loaded());
  EXPECT_FALSE(w.List1.visible || w.Label1.visible);
  EXPECT_TRUE(w.Command9.visible && w.Command7.visible);
  EXPECT_EQ(w.Command5.caption, "Exit");
  EXPECT_EQ(rows().size(), 12u);

  // The next payment calculation empties the table first, even when it ends early.
  run(w.Command9, {std::nullopt});
  EXPECT_TRUE(rows().empty());

  run(w.Command9, {"10000", "6", "12"}, {Answer::OK, Answer::No, Answer::Yes});
  EXPECT_EQ(rows()[0], "    1/1    856.38     856.38     0.00") << "paid at the beginning";
  w.userClick(w.Command5);

  run(w.Command9, {"10000", "0", "24"});
  // Zero interest must leave no stray cent, though 10,000 / 24 is 416.666... and does not divide
  // evenly.
  for (const std::string& row : rows())
    EXPECT_EQ(row.substr(row.size() - 9), "     0.00") << "no interest: " << row;

  w.userClick(w.Command5);
  // One month above the limit: the message appears and the table stops at 720 rows.
  run(w.Command9, {"100000", "6", "721"});
  EXPECT_EQ(dialogs.lastPrompt(),
            "This program can only display up to 60 years (720 monthly periods).");
  ASSERT_EQ(rows().size(), 720u);
  // The month number runs on while the year goes up after each twelfth month: index 12 is month 13
  // in year 2, index 719 is month 720 in year 60.
  EXPECT_EQ(rows()[12].substr(0, 11), "   13/2    ");
  EXPECT_EQ(rows()[719].substr(0, 11), "  720/60   ");
}

// Each row ends early in its own way. The window stays loaded throughout, so the rows run one
// after another in it, and the focus is part of the outcome: on Command5 or still on the button
// clicked.
TEST_F(FinanceTest, CancelsAndFailures) {
  // Some figures sit just on the failing side: 800 * 12 is 9,600, under the debt of 10,000, and 50
  // is exactly the first month's interest at 6%, so that debt never shrinks.
  struct Row {
    const char* name;
    forms::CommandButton& button;
    Entries entries;
    std::vector<Answer> answers;
    std::vector<std::string> messages;  // after the explanation
    forms::Control* focus;
  } rows[] = {
      {"Cancel on the explanation ends the calculation silently",
       w.Command7,
       {},
       {Answer::Cancel},
       {},
       &w.Command5},
      {"an empty debt cancels the payment",
       w.Command9,
       {""},
       {},
       {"Calculation cancelled"},
       &w.Command5},
      {"a rate with a per-cent sign fails the payment",
       w.Command9,
       {"10000", "6%", "12"},
       {},
       {"Will payments be made at the end of month?", "Calculation Cancelled"},
       &w.Command5},
      {"a payment of 50 never repays 10,000 at 6%",
       w.Command7,
       {"10000", "6", "50"},
       {},
       {"Will payments be made at the end of each month?", "Calculation cancelled"},
       &w.Command5},
      {"a cancelled rate box cancels the months to repay",
       w.Command7,
       {"10000", std::nullopt},
       {},
       {"Calculation cancelled"},
       &w.Command5},
      {"a zero rate cancels the interest owed",
       w.Command4,
       {"10000", "0"},
       {},
       {"Calculation cancelled"},
       &w.Command5},
      {"months that are not a number fail the interest owed and keep the focus",
       w.Command4,
       {"10000", "6", "12 months"},
       {},
       {"Will payments be made at end of the month?", "Calculation cancelled"},
       &w.Command4},
      {"cancelling the debt of the rate says 0 and keeps the focus",
       w.Command11,
       {std::nullopt},
       {},
       {"Calculation cancelled 0"},
       &w.Command11},
      {"payments below the debt stop before the timing question",
       w.Command11,
       {"10000", "800", "12"},
       {},
       {"Payments are less than loan amount"},
       &w.Command5},
      {"a debt that is not a number fails the rate with its number",
       w.Command11,
       {"10000x", "900", "12"},
       {},
       {"Are payments at the end of the month?", "Calculation cancelled 13"},
       &w.Command11},
      {"an empty savings balance fails the future value",
       w.Command1,
       {"100", "5", "120", ""},
       {},
       {"Will payments be made at the end of the month?", "Calculation cancelled"},
       &w.Command5},
      {"the life asked again is not tested: empty fails",
       w.Command3,
       {"10000", "1000", "11", ""},
       {},
       {"Asset life must be a year or more.", "Calculation cancelled"},
       &w.Command5},
      {"a year far out of range overflows",
       w.Command3,
       {"10000", "1000", "60", "40000"},
       {},
       {"Calculation cancelled"},
       &w.Command5},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    run(row.button, row.entries, row.answers);
    std::vector<std::string> shown;
    // Starts after the explanation, so a calculation cancelled there leaves shown empty.
    for (size_t k = 1; k < dialogs.messages.size(); ++k)
      shown.push_back(dialogs.messages[k].prompt);
    EXPECT_EQ(shown, row.messages);
    EXPECT_EQ(w.activeControl(), row.focus);
    EXPECT_TRUE(w.loaded());
  }
}

TEST_F(FinanceTest, DepreciationAsksAgainUntilTheLifeAndTheYearFit) {
  // The entries in order: cost, salvage value, life 11 refused, life 60 taken, year 0 refused,
  // year 6 refused, year 5 taken. So inputPrompts[3] is the life asked again and [6] the last
  // request for the year.
  run(w.Command3, {"10000", "1000", "11", "60", "0", "6", "5"});
  const std::string limit = "You must enter at least 1 but not more than 5 years.";
  std::vector<std::string> shown;
  // Skips the explanation at the front and the result at the back, which leaves the complaints.
  for (size_t k = 1; k < dialogs.messages.size() - 1; ++k)
    shown.push_back(dialogs.messages[k].prompt);
  EXPECT_EQ(shown, (std::vector<std::string>{"Asset life must be a year or more.", limit, limit}));
  EXPECT_EQ(dialogs.inputPrompts[3], "What's the asset's useful life in months?");
  EXPECT_EQ(dialogs.inputPrompts[6], "Enter year for depreciation calculation.\r\r" + limit);
  const std::string& result = dialogs.lastPrompt();
  EXPECT_NE(result.find("Useful life (months): 60 \r"), std::string::npos) << result;
  EXPECT_NE(result.find("for year 5 is  $296.00."), std::string::npos) << result;
  EXPECT_NE(result.find("is $1,800.00 per year."), std::string::npos) << result;
  EXPECT_NE(result.find("for year 5 is $600.00."), std::string::npos) << result;

  // A life with a fraction of a year counts the whole year: 18 months are 2 years.
  run(w.Command3, {"10000", "1000", "18", "2.5"});
  EXPECT_NE(dialogs.lastPrompt().find("for year 2 is  $"), std::string::npos)
      << "2.5 goes to the even neighbour";
  EXPECT_EQ(dialogs.inputPrompts[3],
            "Enter year for depreciation calculation.\r\rYou must enter "
            "at least 1 but not more than 2 years.");
}

TEST_F(FinanceTest, MonthsToRepayRoundUpOnlyARealFraction) {
  // 10,000 at 12% repaid by 12 payments of 888.48788678: the logarithms give
  // 12.000000000049, which is 12 months.
  run(w.Command7, {"10000", "12", "888.48788678"});
  EXPECT_EQ(dialogs.lastPrompt(), "It will take 12 months to pay off this debt or loan.");
  // Less than a cent lower each month, but at 1% a month it adds up to about 0.10 still owed after
  // payment 12, so a thirteenth is needed.
  run(w.Command7, {"10000", "12", "888.48"});
  EXPECT_EQ(dialogs.lastPrompt(), "It will take 13 months to pay off this debt or loan.");
}

TEST_F(FinanceTest, EveryWayOutBringsTheMainScreenBack) {
  struct Row {
    const char* name;
    std::function<void()> leave;
  } ways[] = {
      {"Exit", [&] { w.userClick(w.Command5); }},
      {"the close box", [&] { w.userClose(); }},
      {"Esc on a calculation button",
       [&] {
         // Moves the focus off Command5, so that Esc arrives at a calculation button.
         w.Command9.setFocus();
         w.userPress(forms::key::Escape, 0, "\x1b");
       }},
      {"Esc on the table face",
       [&] {
         // Unlike a click on Return, Esc closes the window straight from the table.
         run(w.Command9, {"10000", "6", "12"});
         w.userPress(forms::key::Escape, 0, "\x1b");
       }},
      {"the main screen becoming active", [&] { program.desktop.activate(f1); }},
      {"another window becoming active", [&] { program.Form17.show(); }},
      {"the main screen hidden by another window meanwhile",
       [&] {
         // Leaving has to show the main screen again, not only activate it.
         f1.hide();
         w.userClick(w.Command5);
       }},
  };
  for (Row& row : ways) {
    // The previous way out closed the window and reset the list to row 0, so both are set up
    // again; otherwise the check would pass on old state.
    f1.List1.setListIndex(2);
    open();
    ASSERT_TRUE(w.visible()) << row.name;
    row.leave();
    expectBackOnTheMainScreen(row.name);
  }
  // Each opening starts afresh.
  open();
  // Closed with the table showing, so that rows, face and caption would all reveal leftovers.
  run(w.Command9, {"10000", "6", "12"});
  w.userClose();
  open();
  EXPECT_TRUE(rows().empty());
  EXPECT_FALSE(w.List1.visible);
  EXPECT_EQ(w.Command5.caption, "Exit");
}

TEST_F(FinanceTest, CalculatorButton) {
  w.userClick(w.Command2);
  EXPECT_EQ(launcher.calculators, 1);
  EXPECT_TRUE(dialogs.messages.empty());
  // When the launch fails the window says so and stays open.
  launcher.succeed = false;
  w.userClick(w.Command2);
  EXPECT_EQ(dialogs.lastPrompt(), "No calculator found");
  EXPECT_TRUE(w.visible());
}

}  // namespace
}  // namespace brm::test
