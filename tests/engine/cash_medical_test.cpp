/*
 * Checks cash medical support from the rate lookup up to its effect on net income. The rate is
 * tested alone, by monthly net income and number of children. Most other tests put both parents'
 * incomes straight into Form5 and call a single step, then read the boxes, labels or report text
 * it produces. The last test runs a whole recalculation instead, to see the yearly amount come off
 * the net income.
 */
#include "engine/cash_medical.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text_value.h"
#include "engine/steps.h"
#include "engine_fixture.h"

namespace brm::test {
namespace {

constexpr const char* kWarning = "Warning - Health insurance entered is beyond reasonable cost";

// Net income must exceed 850 before anything is owed, while the later thresholds are inclusive.
// They rise with the number of children: 1551 gives 5% for one child but 3% for two. Six children
// use the thresholds of five, and with no children the rate stays at 1% however high the income.
TEST(CashMedicalRate, BandsByNetIncomeAndChildren) {
  struct Row {
    const char* name;
    double net;
    double children;
    double rate;
  } rows[] = {
      {"at 850 nothing is owed", 850, 1, 0},
      {"a cent above 850 takes 1%", 850.01, 1, 0.01},
      {"a cent below the 2% threshold stays 1%", 1050.99, 1, 0.01},
      {"the 2% threshold is inclusive", 1051, 1, 0.02},
      {"one child 3%", 1251, 1, 0.03},
      {"a cent below 5% is 4%", 1550.99, 1, 0.04},
      {"one child 5% from 1551", 1551, 1, 0.05},
      {"far above the last threshold stays 5%", 9000, 1, 0.05},
      {"two children use their own row", 1151, 2, 0.02},
      {"two children at one child's 5% threshold take 3%", 1551, 2, 0.03},
      {"three children 4%", 1901, 3, 0.04},
      {"four children 5%", 2401, 4, 0.05},
      {"five children 5%", 2551, 5, 0.05},
      {"six children share the fifth row", 2551, 6, 0.05},
      {"six children just below the fifth row's 5%", 2550.99, 6, 0.04},
      {"no children: 1% above 850 whatever the income", 3000, 0, 0.01},
      {"no children at 850: nothing", 850, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_DOUBLE_EQ(cashMedicalRate(row.net, row.children), row.rate);
  }
}

struct CashMedical : EngineFixture, ::testing::Test {
  CashMedical() {
    // The base fixture holds both overrides at "0", which counts as an entered amount. They must
    // be empty here for the computed amounts to appear.
    o.Text9.setText("");
    o.Text10.setText("");
    m.Combo13.setText("1");
  }
  // Net income is monthly and gross income yearly. The net picks the rate, which is applied to a
  // twelfth of the gross: net 2000 with one child gives 5%, and 5% of 36000 / 12 is 150 a month,
  // or 1800 a year. The first pair is the noncustodial parent, the second the custodial parent.
  void parents(double net1, double gross1, double net2, double gross2) {
    r.pnmi1 = net1;
    r.grossincomeyr1 = gross1;
    r.pnmi2 = net2;
    r.grossincomeyr2 = gross2;
  }
};

TEST_F(CashMedical, BoxesLabelsAndWarning) {
  struct Row {
    const char* name;
    double net1, gross1, net2, gross2;
    const char *insurance1, *insurance2;
    bool shared;
    const char *override1, *override2;
    // The two boxes hold yearly amounts, and Label49 shows the noncustodial parent's amount per
    // month. An override of 500.00 therefore shows as 500 / 12 = $41.67, and "12x" is read as 12
    // and shows as $1.00.
    const char *text14, *text22, *label49, *label47;
  } rows[] = {
      {"5% of 3000 a month is 150 a month", 2000, 36000, 0, 0, "", "", false, "", "", "1800.00",
       "0.00", "$150.00", ""},
      {"at 850 the box holds 0.00", 850, 36000, 0, 0, "", "", false, "", "", "0.00", "0.00",
       "$0.00", ""},
      {"a cent above 850 takes 1%", 850.01, 36000, 0, 0, "", "", false, "", "", "360.00", "0.00",
       "$30.00", ""},
      {"without shared care the custodial parent owes nothing", 2000, 36000, 2000, 36000, "", "",
       false, "", "", "1800.00", "0.00", "$150.00", ""},
      {"under shared care the custodial parent owes the computed amount", 2000, 36000, 1300, 24000,
       "", "", true, "", "", "1800.00", "720.00", "$150.00", ""},
      {"the noncustodial parent's insurance removes both amounts", 2000, 36000, 2000, 36000,
       "100.00", "", true, "", "", "", "", "$0.00", ""},
      {"the custodial parent's insurance removes both amounts", 2000, 36000, 2000, 36000, "",
       "100.00", true, "", "", "", "", "$0.00", ""},
      {"insurance above the reasonable cost warns", 2000, 36000, 0, 0, "2000.00", "", false, "", "",
       "", "", "$0.00", kWarning},
      {"insurance at exactly the reasonable cost does not warn", 2000, 36000, 0, 0, "1800.00", "",
       false, "", "", "", "", "$0.00", ""},
      {"custodial insurance above its reasonable cost warns too", 2000, 36000, 2000, 36000, "",
       "2000.00", false, "", "", "", "", "$0.00", kWarning},
      {"an override of 500 applies over insurance", 2000, 36000, 0, 0, "2000.00", "", false,
       "500.00", "", "500.00", "", "$41.67", kWarning},
      {"override text is copied unchanged", 2000, 36000, 0, 0, "", "", false, "12x", "0", "12x",
       "0", "$1.00", ""},
  };
  // The rows share one fixture, so each sets all of its inputs again. The row at exactly the
  // reasonable cost follows one that warns, which also proves that the step clears an old warning.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    parents(row.net1, row.gross1, row.net2, row.gross2);
    m.Text13.setText(row.insurance1);
    m.Text21.setText(row.insurance2);
    r.Check3.setValue(row.shared ? 1 : 0);
    o.Text9.setText(row.override1);
    o.Text10.setText(row.override2);
    // Insurance is compared with the computed yearly amount even when an override is present. That
    // is why the row with insurance of 2000 against 1800 keeps its warning while the box shows
    // 500.00.
    cashmedicalcalc(program.caseView);
    EXPECT_EQ(m.Text14.text(), row.text14);
    EXPECT_EQ(m.Text22.text(), row.text22);
    EXPECT_EQ(m.Label49.caption(), row.label49);
    EXPECT_EQ(m.Label47.caption(), row.label47);
  }
}

TEST_F(CashMedical, ReportExplainsBothParents) {
  // A net income of 800 is below the 850 limit, so the custodial block shrinks to a single line in
  // place of the rate and the amounts.
  parents(2000, 36000, 800, 12000);
  m.Text13.setText("");
  cashmedicalinfo(program.caseView);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].prompt,
            "Health Insurance Reasonable Cost Calculator\r\n"
            "\r\n"
            "NONCUSTODIAL PARENT\r\n"
            "\r\n"
            "     Net income: $2,000.00\r\n"
            "     Percentage Rate: 5%\r\n"
            "     Gross Income: $3,000.00\r\n"
            "     Percent x Monthly Gross Income: $150.00\r\n"
            "     Monthly reasonable cost (cash medical support) is $150.00\r\n"
            "     Yearly reasonable cost (cash medical support) is $1,800.00\r\n"
            "\r\n"
            "\r\n"
            "CUSTODIAL PARENT\r\n"
            "\r\n"
            "     Net income below $850 - reasonable cost is $0.\r\n"
            "\r\n");
  EXPECT_EQ(dialogs.messages[0].title, "2009 Brindlemark");
}

// Insurance is measured against 1800 a year here. From 1800 upwards the override line appears, and
// strictly above it the line about the cost being beyond reasonable as well. The closing notice
// needs just some insurance from either parent.
TEST_F(CashMedical, ReportLinesOnInsuranceAgainstTheReasonableCost) {
  const std::string overrides = "     Health insurance entered overrides cash medical support.";
  const std::string beyond = "     ** Health insurance is beyond reasonable cost **";
  const std::string removed = "*** OVERRIDE ***";
  struct Row {
    const char* name;
    const char* insurance1;
    const char* insurance2;
    bool overrideLine, beyondLine, removedLine;
  } rows[] = {
      {"above the reasonable cost: both lines", "2000.00", "", true, true, true},
      {"exactly the reasonable cost: only the override line", "1800.00", "", true, false, true},
      {"below the reasonable cost: neither line", "1000.00", "", false, false, true},
      {"no insurance at all: no override notice", "", "", false, false, false},
      {"the other parent's insurance alone shows the notice", "", "50.00", false, false, true},
  };
  parents(2000, 36000, 800, 12000);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Text13.setText(row.insurance1);
    m.Text21.setText(row.insurance2);
    const std::string report = cashMedicalReport(program.caseView);
    // The search covers both parents' blocks. In the last row it also shows that the custodial
    // block, with a net income of 800, prints neither line for insurance of 50.
    EXPECT_EQ(report.find(overrides + "\r\n") != std::string::npos, row.overrideLine);
    EXPECT_EQ(report.find(beyond + "\r\n") != std::string::npos, row.beyondLine);
    EXPECT_EQ(report.find(removed + "\r\n") != std::string::npos, row.removedLine);
  }
}

TEST_F(CashMedical, CustodialBlockHasItsOwnLabelsAndIgnoresSharedCare) {
  // The noncustodial parent is kept under 850 so that his block has no figures. "CUSTODIAL PARENT"
  // is also the end of "NONCUSTODIAL PARENT", and this way the text can match in the custodial
  // block alone. There 3% of 24000 / 12 gives 60.
  parents(800, 12000, 1300, 24000);
  r.Check3.setValue(0);
  const std::string report = cashMedicalReport(program.caseView);
  EXPECT_NE(report.find("CUSTODIAL PARENT\r\n\r\n     Net Income: $1,300.00\r\n"
                        "     Percentage Rate: 3%\r\n     Gross income: $2,000.00\r\n"
                        "     Percent x Monthly Gross Income: $60.00\r\n"),
            std::string::npos)
      << report;
}

TEST_F(CashMedical, TheRecalculationTakesTheBoxOffTheNetIncome) {
  writeProgramFile("brmnoc.txt", smallSchedule());
  m.Text3.setText("36000.00");
  calc();
  // The amount is read back from the box, because the net income has to fall by exactly what is
  // shown there. Checking that it is above 0 keeps the subtraction below from passing trivially.
  const double yearly = common::val(m.Text14.text());
  EXPECT_GT(yearly, 0);
  EXPECT_DOUBLE_EQ(r.nai1, r.pnai1 - yearly);
  EXPECT_EQ(m.Label49.caption(), common::format(yearly / 12, "$##,##0.00"));
}

}  // namespace
}  // namespace brm::test
