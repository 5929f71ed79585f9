/*
 * Builds the analysis report for prepared cases and compares its RTF text with the figures the
 * calculation left in the form's fields. Most tests set up the two-parent case, change a few
 * boxes, call report() and look for fragments that must or must not be there. While it builds, the
 * report reruns the calculation with other inputs, so several tests also check that the case is
 * put back, even after a failure. The last group goes through the buttons and the menu to the
 * written file, the preview and the word processor. Expected values are read from the fields after
 * report(), because that call computes them.
 */
#include "analysis/analysis_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/children_table.h"
#include "analysis_fixture.h"
#include "common/settings_file.h"
#include "documents/document_road.h"
#include "preview/preview_window.h"

namespace brm::test {
namespace {

namespace fs = std::filesystem;

// The width of 12 is a minimum. 123456789.50 fills it exactly, and 1234567890.50 takes 13
// characters rather than lose a digit, which pushes that value out of the column but keeps it
// correct.
TEST(AnalysisAmount, TwelveCharactersRightAlignedAndAWiderAmountKeptWhole) {
  struct Row {
    const char* name;
    common::Variant value;
    const char* text;
  };
  const Row rows[] = {
      {"an empty box", common::Variant(), "        0.00"},
      {"one decimal gets its second", 12.5, "       12.50"},
      {"a box's text", "1200.00", "     1200.00"},
      {"rounded to the cent", 1234.567, "     1234.57"},
      {"negative", -12, "      -12.00"},
      {"twelve characters exactly", 123456789.5, "123456789.50"},
      {"ten digits before the point are not cut", 1234567890.5, "1234567890.50"},
  };
  for (const Row& r : rows) EXPECT_EQ(analysisamount(r.value), r.text) << r.name;
}

// Adds the test base to the shared case. AnalysisFixture itself has no such base, which lets the
// table-driven tests below create a separate one for every row.
struct AnalysisReportTest : ::testing::Test, AnalysisFixture {};

TEST_F(AnalysisReportTest, OpensWithTheHeaderColumnsNamesAndTotalIncome) {
  twoParentCase();
  // The blanks around the name are there to be trimmed: the column heading must read "Robert
  // Jones" directly followed by the tab.
  m.Text1.setText("  Robert Jones ");
  const std::string text = report();
  EXPECT_EQ(
      text.rfind("{\\rtf1\\ansi \\deflang1033\\deff0{\\fonttbl{\\f0\\fswiss \\fcharset0 \\fprq2 "
                 "Times New Roman;}{\\f1\\fswiss \\fcharset0 \\fprq2 Times New Roman;}}"
                 "\\margl1440\\margr1440\\margt1440\\margb900",
                 0),
      0u);
  expectFragments(
      "opening", text,
      {"{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}\r\n",
       "\\plain\\fs18\\f0\\tab Noncustodial\\tab Custodial\\par",
       "\\pard \\tqr\\tx5000\\tqr\\tx7500\\plain\\fs18\\f0\\tab Robert Jones\\tab Mary "
       "Jones\\par",
       "\\f0\\b TOTAL INCOME\\b0:\\tab " + analysisamount(r.ti1) + "\\tab " + analysisamount(r.ti2),
       "\\pard\\keep\\keepn "
       "__________________________________________________________________________\\par"
       "\r\n\\pard\\keep\\keepn\\b FEDERAL TAX ANALYSIS\\b0\\par"},
      {"Robert Jones \\tab"});
  // These seven characters are the last \par, its line end and the brace that closes the RTF group
  // opened in the first line; without the brace the document would be incomplete.
  EXPECT_EQ(text.substr(text.size() - 7), "\\par\r\n}");
  EXPECT_EQ(r.v, 6);
  EXPECT_EQ(r.fhh.str(), text);
}

TEST_F(AnalysisReportTest, TakesEachIncomeApartThroughTaxesFicaAndDeductions) {
  twoParentCase();
  const std::string text = report();
  // The rows are built from the computed fields, so this checks which figure stands in which row
  // and column, not the tax arithmetic itself. The self-employment row prints twice set1 and set2.
  // Fixed figures such as 480 and 4800 come from the case's own entries. The double star is looked
  // for as absent because it opens the override and credit notes, and none of those belongs in the
  // plain case.
  expectFragments(
      "tax sections", text,
      {row("Federal Income", r.fyr1, r.fyr2), row("Personal Exemptions", "1", "3"),
       row("Filing Status:", "Single", "Head of House"),
       row("Additional Tax Credits", r.temp1f + r.ctc1, r.temp2f + r.ctc2),
       row("Final Federal Tax Liability", r.ftl1, r.ftl2),
       row(" -less federal tax liability", r.ftl1, r.ftl2),
       row("+ plus school surtax", r.ncsts, r.csts),
       row("Ending Iowa Tax Liability", r.estl1, r.estl2),
       row("- less FICA on Self Employment", 2 * r.set1, 2 * r.set2), row("Union Dues", 480, 0),
       row("Child Care Expenses", 0, 4800), row("Children In Child Care:", "0", "2"),
       row("Total Other Annual Liabilities", r.toad1, r.toad2),
       row("Net Annual Income", r.nai1, r.nai2),
       row("Preliminary Net Monthly Income", r.pnmi1, r.pnmi2),
       // Self-employment income of the noncustodial parent.
       "\\par\r\n * Self-employment income is reduced (multiplied by .9235) before the 15.3% is "
       "determined. \\par"},
      {"+ plus child care tax credit refund", "** "});
  // The sections in their order.
  std::size_t last = 0;
  // Each heading is searched from the start of the text, so it is the first occurrences that must
  // rise. The Iowa heading is given with its closing codes and the blank paragraph after it, so
  // that the match is tied to the heading line.
  for (const char* heading :
       {"FEDERAL TAX ANALYSIS", "IOWA TAX ANALYSIS\\b0\\par\r\n\\par", "FICA LIABILITY",
        "OTHER DEDUCTIONS", "SUMMARY", "Adjusted Net Monthly Income", "Guideline amount of",
        "OVERVIEW OF THE PERCENTAGES", "EFFECTS OF CLAIMING", "WARNINGS AND PRECAUTIONS",
        "Analyzing Cash Medical Support"}) {
    std::size_t where = at(text, heading);
    ASSERT_NE(where, std::string::npos) << heading;
    EXPECT_GT(where, last) << heading;
    last = where;
  }
}

// A note belongs directly under the row it explains, which is why many fragments begin with the
// line end of the row before. The rows show that notes on overrides and self-employment follow
// from a box holding text, whatever its value.
TEST_F(AnalysisReportTest, NotesFollowTheirRows) {
  struct Row {
    const char* name;
    std::function<void(AnalysisFixture&)> setUp;
    std::vector<std::string> present, absent;
  };
  const Row rows[] = {
      {"any text in an override box, 0.00 too, brings its note",
       [](AnalysisFixture& t) {
         // Zeros and even a letter are typed on purpose: a box that is not empty counts as an
         // override. The two standard deductions left blank must bring no note, so each parent's
         // box is judged by itself.
         t.overrides.Text38.setText("0.00");
         t.overrides.Text44.setText("x");
         t.overrides.Text5.setText("0");
         t.overrides.Text3.setText("0");
         t.overrides.Text8.setText("1");
       },
       {"Head of House\\par\r\n** Noncustodial Federal Standard Deduction Override\\par",
        "\\par\r\n** Custodial Iowa Standard Deduction Override\\par",
        "\\par\r\n** Custodial child care fed tax override\\par",
        "\\par\r\n** Noncustodial child care state tax refund override\\par",
        "\\par\r\n** Custodial net child care expense override\\par"},
       {"** Custodial Federal Standard Deduction Override",
        "** Noncustodial Iowa Standard Deduction Override"}},
      {"the tax overrides",
       [](AnalysisFixture& t) {
         t.overrides.Text40.setText("100");
         t.overrides.Text32.setText("0.00");
         t.overrides.Text37.setText("5");
       },
       {"\\par\r\n ** Custodial Federal Tax Override\\par",
        "\\par\r\n ** Noncustodial state tax override\\par",
        "\\par\r\n ** Noncustodial FICA override\\par"},
       {}},
      {"a self-employment box holding 0.00 still brings the reduction's note",
       [](AnalysisFixture& t) {
         // The case's own self-employment income is taken out first, so the 0.00 in the other box
         // is the only thing left that can bring the note.
         t.m.Text5.setText("");
         t.m.Text6.setText("0.00");
       },
       {" * Self-employment income is reduced"},
       {}},
      {"no self-employment box filled: no note",
       [](AnalysisFixture& t) { t.m.Text5.setText(""); },
       {},
       {" * Self-employment income is reduced"}},
      {"the child tax credit phased out for a high income, the name as entered",
       [](AnalysisFixture& t) {
         t.m.Text3.setText("150000.00");
         // The leading blank is kept in this note, unlike in the column heading, so the expected
         // text has two blanks after the dash.
         t.m.Text1.setText(" Robert Jones");
         t.m.Combo4.setText("1");
       },
       {"\\par\r\n   ** Child Tax Credit Income Phaseout -  Robert Jones\\par"},
       {}},
  };
  for (const Row& r : rows) {
    AnalysisFixture t;
    t.twoParentCase();
    // The changes go on top of the finished two-parent case; run before it, they could be
    // overwritten by the case's own entries.
    r.setUp(t);
    expectFragments(r.name, t.report(), r.present, r.absent);
  }
}

TEST_F(AnalysisReportTest, ARefundedChildCareCreditShowsAsARefundAtTheEndOfTheIowaSection) {
  twoParentCase();
  m.Text4.setText("12000.00");
  const std::string text = report();
  // These two make sure that the lowered wages really lead to a refund; otherwise the fragments
  // below would be checked against a case that has none. The Iowa section shows the negative
  // liability with its sign turned, so a tax of -100 would read 100.00 there, while the summary
  // row keeps -100.00.
  ASSERT_GT(r.temp2c, 0);
  ASSERT_LT(r.estl2, 0);
  expectFragments("refund", text,
                  {row("+ plus child care tax credit refund", r.temp1c, r.temp2c) +
                       "\r\n** Custodial parent has refundable child care tax credits\\par\r\n"
                       "** Custodial low income tax exemption\\par\r\n" +
                       row("Ending Iowa Tax Liability", r.estl1, -r.estl2),
                   // The summary takes the tax with its sign as computed.
                   row("- less state Tax Liability", r.estl1, r.estl2)},
                  {"** Noncustodial parent has refundable"});
}

// The claims of the dependents divided every way, the case's own put back after.
TEST_F(AnalysisReportTest, TriesEveryWayOfDividingTheDependentsAndPutsTheCaseBack) {
  threeChildCase();
  // Computes the case once before the report, so that the support and the net income saved here
  // are the ones the report has to restore.
  r.calc();
  const std::string support = m.Label95.caption();
  const double nmi1 = r.nmi1;
  std::vector<std::string> seen;
  // The calculation presses this button in each run, so the handler notes the claims in force at
  // that moment. It takes the place of the earlier handler and does not call it.
  program.Form16.Command1.Click = [&] { seen.push_back(m.Combo4.text() + "/" + m.Combo5.text()); };
  const std::string text = report();
  // The opening run, the four trials, the case put back, the cash medical runs.
  ASSERT_GE(seen.size(), 6u);
  // Three claims can be divided in four ways, from 0/3 to 3/0. The opening run with the case's own
  // 2/1 comes before them and a run that restores 2/1 comes after, which makes six. Later runs
  // belong to the cash medical section and are not compared here.
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 6),
            (std::vector<std::string>{"2/1", "0/3", "1/2", "2/1", "3/0", "2/1"}));
  std::size_t last = 0;
  for (const char* trial :
       {"Noncustodial claims 0 and custodial claims 3\\par", "claims 1 and custodial claims 2",
        "claims 2 and custodial claims 1", "claims 3 and custodial claims 0"}) {
    std::size_t where = at(text, trial);
    ASSERT_NE(where, std::string::npos) << trial;
    EXPECT_GT(where, last) << trial;
    last = where;
  }
  // The case's own division is computed as the case itself.
  EXPECT_NE(at(text, "claims 2 and custodial claims 1\\par\r\n" +
                         row("Net Monthly Income", nmi1, r.nmi2) + "\r\n" +
                         row("Monthly Child Support Amount", r.msa) + "\r\n" +
                         row("Actual Monthly Income", common::roundDecimal(nmi1 - r.msa, 2),
                             common::roundDecimal(r.nmi2 + r.msa, 2))),
            std::string::npos);
  // Both the boxes and the results must be back. Restoring the boxes without recalculating would
  // leave the figures of the last trial in the caption and in nmi1.
  EXPECT_EQ(m.Combo4.text(), "2");
  EXPECT_EQ(m.Combo5.text(), "1");
  EXPECT_EQ(m.Label95.caption(), support);
  EXPECT_EQ(r.nmi1, nmi1);
  EXPECT_EQ(r.old1, 0);
  EXPECT_EQ(r.old2, 0);
}

// Under shared care the parent with the larger amount pays the other: when that is the
// custodial parent, the support leaves the custodial parent's income.
TEST_F(AnalysisReportTest, UnderSharedCareTheSupportLeavesTheIncomeOfTheParentWhoOwesIt) {
  // The custodial parent earns far more here and the other has no self-employment income, so under
  // shared care the custodial parent's amount should be the larger one. The assertions after the
  // report confirm it before the rows are compared: msa must equal the custodial parent's amount,
  // and it is then added to nmi1 and taken from nmi2, the reverse of the usual direction.
  twoParentCase();
  m.Text3.setText("31000.00");
  m.Text5.setText("");
  m.Text4.setText("58000.00");
  sharedCare();
  const std::string text = report();
  ASSERT_GT(r.naocsfjpsao2, 0);
  ASSERT_EQ(r.msa, r.naocsfjpsao2);
  expectFragments("custodial parent pays", text,
                  {"Noncustodial claims 0 and custodial claims 2\\par\r\n" +
                   row("Net Monthly Income", r.nmi1, r.nmi2) + "\r\n" +
                   row("Monthly Child Support Amount", r.msa) + "\r\n" +
                   row("Actual Monthly Income", common::roundDecimal(r.nmi1 + r.msa, 2),
                       common::roundDecimal(r.nmi2 - r.msa, 2))},
                  {});
}

TEST_F(AnalysisReportTest, ClaimingNoDependentsIsOneTrial) {
  twoParentCase();
  // The two claims of the case are the custodial parent's, so this brings the total to 0. The
  // trials run from 0 up to the total, which leaves the single division 0 and 0, and the warnings
  // then say that nobody claims a child.
  m.Combo5.setText("0");
  const std::string text = report();
  expectFragments("no dependents", text,
                  {"Noncustodial claims 0 and custodial claims 0\\par",
                   "Neither parent has claimed a child as a tax dependent\\par"},
                  {"claims 1"});
}

TEST_F(AnalysisReportTest, TheTrialsAreRefusedWhereTheyCannotBeRight) {
  struct Row {
    const char* name;
    std::function<void(AnalysisFixture&)> setUp;
    const char* refusal;  // nullptr: the trials run
  };
  // Each refusing row sets one obstacle, so the refusal can be traced to it. A tax override of 0
  // is enough to refuse, whereas a standard deduction override leaves the trials running.
  const Row rows[] = {
      {"split custody", [](AnalysisFixture& t) { t.m.split = 1; },
       "  This analysis is not provided for split custody.\\par"},
      {"extraordinary visitation", [](AnalysisFixture& t) { t.m.Combo14.setText("148 to 166"); },
       "  This analysis is not provided with extraordinary visitation.\\par"},
      {"credits left as entered", [](AnalysisFixture& t) { t.credits.Check1.setValue(1); },
       "  This analysis is not provided when the tax credits cannot be updated.\\par"},
      {"a tax override", [](AnalysisFixture& t) { t.overrides.Text42.setText("0"); },
       "  This analysis is not provided when tax overrides are used.\\par"},
      {"a standard deduction override refuses nothing",
       [](AnalysisFixture& t) { t.overrides.Text39.setText("1000"); }, nullptr},
  };
  for (const Row& r : rows) {
    AnalysisFixture t;
    t.twoParentCase();
    r.setUp(t);
    const std::string text = t.report();
    if (r.refusal) {
      expectFragments(r.name, text, {r.refusal}, {"Noncustodial claims"});
    } else {
      expectFragments(r.name, text, {"Noncustodial claims 0 and custodial claims 2"},
                      {"This analysis is not provided"});
    }
    // Holds for both outcomes: a refusal must not touch the claims, and finished trials must have
    // put them back.
    EXPECT_EQ(t.m.Combo5.text(), "2") << r.name;
  }
}

TEST_F(AnalysisReportTest, SplitCustodyHoldsAPlaceForItsAnalysis) {
  twoParentCase();
  m.split = 2;
  // Visitation days are entered as well, yet split custody decides: its placeholder stands in the
  // report, and neither the visitation section nor the income threshold warning appears.
  m.Combo14.setText("148 to 166");
  const std::string text = report();
  expectFragments(
      "split", text,
      {"Split Custody Analysis goes here \\par\r\n\\par",
       "  This analysis is not provided for split custody."},
      {"Adjusted Net Monthly Income", "Extraordinary visitation", "change in noncustodial income"});
}

TEST_F(AnalysisReportTest, ExtraordinaryVisitationRows) {
  twoParentCase();
  // This range of days must be reported with a percentage of 20%. Being text and not a number, it
  // is also printed in the report exactly as chosen.
  m.Combo14.setText("148 to 166");
  const std::string text = report();
  expectFragments(
      "visitation", text,
      {"\\b Extraordinary visitation\\b0\\par\r\n\\par\r\nProportionate Share of Basic "
       "Obligation\\par\r\n    Before Health Insurance \\tab " +
           common::format(r.psobobhi, "$##,##0.00"),
       "\\pard \\tqr\\tx5000 Extraordinary visitation days:\\tab 148 to 166\\par",
       "Extraordinary visitation percentage:\\tab 20%\\par",
       "Child support after adjustment:\\tab " + common::format(r.emsa, "$##,##0.00"),
       "Some functions, such as determining split custody and reversing all information, are "
       "not available with extended visitation.\\par"},
      {});
  // After the percentages overview the share stands in the noncustodial column again.
  ASSERT_NE(at(text, "OVERVIEW OF THE PERCENTAGES"), std::string::npos);
  const std::size_t share = at(text, "    Before Health Insurance \\tab ");
  // The nearest \pard before the share must be one that sets both tab stops. A \pard resets the
  // paragraph's stops, so with the single stop at 7500 that the overview uses, the same tab would
  // put the share in the custodial column.
  EXPECT_EQ(text.rfind("\\pard", share), text.rfind("\\pard \\tqr\\tx5000\\tqr\\tx7500", share));
}

TEST(ThresholdBand, TheNarrowestBandAroundEachThreshold) {
  struct Row {
    double children, nmi1;
    int band;
  };
  // The band is the percentage, 1 to 3, within which the income lies from its threshold, and 0
  // means outside. For one child the threshold is 1551. One percent is 15.51, and the edges 1535
  // and 1567 lie 16 away; three percent is 46.53, with edges 1504 and 1598, 47 away. A cent
  // further out falls into the next band. Above five children the threshold for five applies, and
  // counts of 0 or less have no band.
  const Row rows[] = {
      {1, 1551, 1}, {1, 1535, 1}, {1, 1567, 1},    {1, 1534.99, 2}, {1, 1520, 2},  {1, 1582, 2},
      {1, 1504, 3}, {1, 1598, 3}, {1, 1503.99, 0}, {1, 1598.01, 0}, {1, 1500, 0},  {2, 2050, 3},
      {2, 2001, 1}, {2, 1961, 2}, {3, 2250, 1},    {3, 2319, 3},    {4, 2370, 3},  {4, 2371, 0},
      {5, 2421, 3}, {7, 2300, 3}, {15, 2351, 1},   {0, 1551, 0},    {-1, 1551, 0},
  };
  for (const Row& r : rows)
    EXPECT_EQ(thresholdBand(r.children, r.nmi1), r.band) << r.children << " " << r.nmi1;
}

// The low-income rule and the threshold warning on exact net incomes.
TEST_F(AnalysisReportTest, TheLowIncomeRuleAndTheThresholdWarning) {
  // The rule and the warning are independent. An income below the threshold brings the low-income
  // note, one at or above it does not, and being near on either side brings the warning. So 1500
  // for one child has the note alone, while 2250 for three children has both.
  struct Row {
    const char* name;
    double nmi1;
    const char* children;
    bool lowIncome;
    std::string warning;  // "" for none
  };
  const Row rows[] = {
      {"one child at the threshold", 1551, "1", false,
       "A 1% change in noncustodial income could significantly change child support\\par\r\n"
       "Noncustodial income near low income exemption threshold of $1,551 net monthly "
       "income\\par"},
      {"one child below every band", 1500, "1", true, ""},
      {"two children in the widest band only", 2050, "2", false,
       "A 3% change in noncustodial income could significantly change child support\\par\r\n"
       "Noncustodial income near low income exemption threshold of $2,001 net monthly "
       "income\\par"},
      {"three children a dollar below the threshold", 2250, "3", true,
       "A 1% change in noncustodial income"},
      {"six children count as five", 2300, "6", true,
       "A 3% change in noncustodial income could significantly change child support\\par\r\n"
       "Noncustodial income near low income exemption threshold of $2,351 net monthly "
       "income\\par"},
      {"four children above every band", 2371, "4", false, ""},
  };
  for (const Row& row : rows) {
    AnalysisFixture t;
    t.twoParentCase();
    // Wages of twelve times the wanted figure with all taxes held at 0 give exactly that net
    // income. The assertion after the report guards this, since a difference of a dollar could
    // move a row into another band.
    t.netIncomes(row.nmi1, 3000, row.children);
    const std::string text = t.report();
    ASSERT_EQ(t.r.nmi1, row.nmi1) << row.name;
    const std::string note = "   ** Low income exemption - using noncustodial net income only\\par";
    const std::string share = "Each parent's share of the total obligation:";
    // The note and the shares exclude each other: under the low-income rule only the noncustodial
    // income is used, so there is no total obligation to divide.
    if (row.lowIncome)
      expectFragments(row.name, text, {note + "\r\n\\par"}, {share});
    else
      expectFragments(row.name, text, {share}, {note});
    if (row.warning.empty())
      expectFragments(row.name, text, {}, {"change in noncustodial income"});
    else
      expectFragments(row.name, text, {row.warning}, {});
  }
}

TEST_F(AnalysisReportTest, WarningsAndPrecautions) {
  struct Row {
    const char* name;
    std::function<void(AnalysisFixture&)> setUp;
    std::vector<std::string> present, absent;
  };
  const Row rows[] = {
      {"nothing unusual",
       [](AnalysisFixture&) {},
       {"No unusual information was found.\\par"},
       {"Neither parent", "Child Care Expense"}},
      // An expense above 0 puts the count at 1 in every run; an expense of 0 does not.
      {"child care of the noncustodial parent for no children",
       [](AnalysisFixture& t) {
         // The box has to hold text for the expense to count as claimed, but an amount above 0
         // would set the number of children back to 1; 0.00 meets both conditions.
         t.m.Text18.setText("0.00");
         t.m.Combo15.setText("0");
       },
       {"\\par\r\n - Noncustodial parent has claimed Child Care Expenses\\par\r\n"
        "- Noncustodial claimed Child Care Expense for no children\\par"},
       {"No unusual information"}},
      {"the custodial parent's child care for no children, without earned income",
       [](AnalysisFixture& t) {
         t.m.Text26.setText("0.00");
         t.m.Combo17.setText("0");
         // Wages are removed and other income is put in their place, so the custodial parent still
         // has income but none of it earned, which is what the second note depends on.
         t.m.Text4.setText("");
         t.m.Text10.setText("5000.00");
       },
       {"- Custodial parent shows Child Care Expense for no children.\\par",
        "- Note that only earned income is used to calculate child care tax credits\\par"},
       {"- Noncustodial parent has claimed"}},
      {"dependents without the additional credit, credits left as entered",
       [](AnalysisFixture& t) {
         t.m.Combo4.setText("1");
         // Without this tick the calculation would work out the credits again and fill the boxes
         // emptied below. One box is left blank and the other holds 0 to show that both count as
         // no credit.
         t.credits.Check1.setValue(1);
         t.credits.Text2.setText("");
         t.credits.Text6.setText("0");
       },
       {"- Noncustodial tax dependent but no additional child tax credit\\par",
        "- Custodial tax dependent but no additional child tax credit\\par"},
       {}},
      {"low income with the custodial parent insuring the children",
       [](AnalysisFixture& t) {
         t.netIncomes(1000, 3000, "2");
         t.m.Text21.setText("600.00");
       },
       {"Noncustodial parent low income exemption yet custodial paying medical insurance!  "
        "This cancels cash medical support but does NOT affect child support.  Total "
        "obligation by the NCP is less.\\par\r\n\\par"},
       {"yet noncustodial parent paying"}},
      {"low income with the noncustodial parent insuring the children",
       [](AnalysisFixture& t) {
         t.netIncomes(1000, 3000, "2");
         // Has to follow netIncomes, which empties this box; set earlier, the insurance would be
         // gone before the report is built.
         t.m.Text13.setText("600.00");
       },
       {"Noncustodial parent low income exemption yet noncustodial parent paying medical "
        "insurance!"},
       {"yet custodial paying"}},
      {"no low-income warning at 850 or less",
       [](AnalysisFixture& t) {
         // 850 lies on the edge, where this warning is still left out. The two rows before it use
         // 1000, which is above the edge and below the threshold for two children, so there it
         // appears.
         t.netIncomes(850, 3000, "2");
         t.m.Text13.setText("600.00");
       },
       {},
       {"low income exemption yet"}},
      {"income beyond the guidelines",
       [](AnalysisFixture& t) { t.m.Text3.setText("400000.00"); },
       {"\\cf2  ** See warnings below **\\cf0\\par",
        "\\cf2  ** Warning - the income levels in this calculation are beyond the scope of the "
        "guidelines.\\cf0\\par\r\n\\cf2 ** Minimum Child Support under guidelines displayed "
        "above\\cf0\\par"},
       {}},
  };
  for (const Row& r : rows) {
    AnalysisFixture t;
    t.twoParentCase();
    r.setUp(t);
    std::string text = t.report();
    const std::size_t from = at(text, "WARNINGS AND PRECAUTIONS");
    // A missing heading must stop the test here, because substr with npos as its start would
    // throw. Searching only from the heading keeps text in earlier sections from satisfying or
    // spoiling a fragment.
    ASSERT_NE(from, std::string::npos) << r.name;
    // The mark after the guideline amount stands before the warnings.
    expectFragments(
        r.name, r.name == std::string("income beyond the guidelines") ? text : text.substr(from),
        r.present, r.absent);
  }
}

TEST_F(AnalysisReportTest, TheNoteOnAutomaticUpdatesReadsTheSettingEachTime) {
  twoParentCase();
  const std::string note =
      "Note: The automatic update feature in this program has been turned off.";
  // The setting is read from a file in the user's folder for each report. A missing file, a 1 and
  // text that is not a number all leave the note out; only the 0 brings it.
  const std::string setting = program.userp + "brm-autoupdateconfig.txt";
  EXPECT_EQ(at(report(), note), std::string::npos) << "no setting";
  common::writeSettingsNumber(setting, 0);
  EXPECT_NE(at(report(), note + "\\par"), std::string::npos);
  common::writeSettingsNumber(setting, 1);
  EXPECT_EQ(at(report(), note), std::string::npos);
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // next report reads it.
  std::ofstream(setting) << "no";
  EXPECT_EQ(at(report(), note), std::string::npos);
}

TEST_F(AnalysisReportTest, ThePercentagesOverview) {
  twoParentCase();
  std::string text = report();
  // Total income is a yearly figure and the support a monthly one, so the income is divided by 12
  // before the two are compared. It can be read only after report() has run the calculation.
  const double gross = r.ti1 / 12;
  auto ratio = [](double part, double whole) {
    return common::format(part / whole * 100, "#0.00") + "%";
  };
  expectFragments(
      "overview", text,
      {"\\b OVERVIEW OF THE PERCENTAGES INVOLVED IN THIS CALCULATION\\b0\\par\r\n\\par\r\n"
       "\\pard \\tqr\\tx7500 Basic support obligation as a percentage of combined net "
       "income:\\tab " +
           ratio(r.bsobhi, r.cnmi) + "\\par\r\n\\par",
       "Child support as a percentage of NCP gross income:\\tab " + ratio(r.msa, gross),
       "Total support as a percentage of NCP net income:\\tab " + ratio(r.msa + r.cmms1, r.anmi1) +
           "\\par\r\n\\par\r\n\\par"},
      {"n/a"});

  // No income: no overview.
  AnalysisFixture none;
  none.twoParentCase();
  // Empties the noncustodial parent's income boxes. The overview is skipped as a whole when that
  // parent's total income is 0, while the guideline amount is still reported.
  for (forms::TextBox* box : {&none.m.Text3, &none.m.Text5, &none.m.Text9}) box->setText("");
  text = none.report();
  ASSERT_EQ(none.r.ti1, 0);
  expectFragments("no income", text, {"Guideline amount of"}, {"OVERVIEW"});
}

// A ratio whose divisor is 0 has no value; the report goes on.
TEST_F(AnalysisReportTest, ARatioWithoutADivisorReadsNotApplicable) {
  twoParentCase();
  // A deduction larger than the income brings the adjusted net income to 0 while the total income
  // stays above it. The overview is therefore still printed, and only the ratios that divide by
  // net income read n/a.
  m.Text15.setText("100000.00");
  const std::string text = report();
  ASSERT_EQ(r.anmi1, 0);
  ASSERT_NE(r.ti1, 0);
  expectFragments("no net income", text,
                  {"Child support as a percentage of NCP adjusted net income:\\tab n/a\\par",
                   "Cash medical as a percentage of NCP adjusted net income:\\tab n/a\\par",
                   "Total support as a percentage of NCP net income:\\tab n/a\\par",
                   "WARNINGS AND PRECAUTIONS"},
                  {});
}

struct AnalysisRoad : AnalysisFixture {
  std::string path() const { return program.userp + "~analysis.rtf"; }
  // Binary mode keeps the carriage returns, so the result can be compared byte for byte. A file
  // that does not exist reads as an empty string.
  std::string written() const {
    std::ifstream in(path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};
struct AnalysisRoadTest : ::testing::Test, AnalysisRoad {};

TEST_F(AnalysisRoadTest, EveryWayInShowsTheReportInThePreview) {
  struct Row {
    const char* name;
    std::function<void(AnalysisRoad&)> press;
  };
  const Row rows[] = {
      {"the Analysis button", [](AnalysisRoad& t) { t.m.Command15.press(); }},
      {"the document menu's row", [](AnalysisRoad& t) { t.m.List4.setListIndex(5); }},
      {"the hidden button itself", [](AnalysisRoad& t) { t.r.Command8.press(); }},
  };
  for (const Row& row : rows) {
    AnalysisRoad t;
    t.prepareMainScreen();
    t.writeProgramFile("brmnoc.txt", scheduleFixture(50, 20000));
    t.twoParentCase();
    // Emptied so that the row shows who fills it: the main screen's button and menu both set it to
    // "C", while pressing the hidden button directly leaves it empty.
    t.r.petitioner = "";
    t.m.show();
    row.press(t);
    EXPECT_TRUE(t.dialogs.messages.empty()) << row.name << ": " << t.dialogs.lastPrompt();
    EXPECT_EQ(t.richText.loaded, t.path()) << row.name;
    EXPECT_EQ(t.program.Form8.caption, "PREVIEW - ~analysis.rtf") << row.name;
    EXPECT_TRUE(t.program.Form8.visible()) << row.name;
    // The file holds the report's text with one more line end after the closing brace.
    EXPECT_EQ(t.written(), t.r.fhh.str() + "\r\n") << row.name;
    EXPECT_EQ(t.r.v, 6) << row.name;
    EXPECT_EQ(t.r.petitioner.str(), row.name == std::string("the hidden button itself") ? "" : "C")
        << row.name;
  }
}

TEST_F(AnalysisRoadTest, WhatThePreviewCannotTakeGoesToTheWordProcessor) {
  twoParentCase();
  system.programs["lowriter"] = "/usr/bin/lowriter";
  // Without a rich-text control the preview cannot show the report, so the file must go to the
  // installed word processor: one start with the path as its only argument, and no message to the
  // user.
  program.svc.richText = nullptr;
  r.Command8.press();
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{path()});
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastPrompt();
}

// However a what-if run fails, the inputs come back and the case is recomputed before the
// message, and nothing is written.
TEST_F(AnalysisRoadTest, AFailingRunPutsTheCaseBackAndSaysWhere) {
  struct Row {
    const char* name;
    int failingRun;  // counted from the report's opening run
    const char* message;
  };
  // The runs are counted from 1. The third is the second trial, after the opening run and the
  // first trial; six runs have passed before the cash medical section begins, and the eighth is
  // its second. The last number in the message tells the two places apart.
  const Row rows[] = {
      {"the second trial", 3, "An error occured generating the analysis. Error code: 5, 1000"},
      // After the opening run, four trials and the run that puts the claims back.
      {"the step down to one child", 8,
       "An error occured generating the analysis. Error code: 5, 781"},
  };
  for (const Row& row : rows) {
    AnalysisRoad t;
    t.threeChildCase();
    t.r.calc();
    const std::vector<std::string> before = t.inputs();
    const std::string support = t.m.Label95.caption();
    int runs = 0;
    // The original handler is copied before it is replaced, so every run except the failing one
    // still does its usual work, including the run that restores the case.
    std::function<void()> initial = t.program.Form16.Command1.Click;
    t.program.Form16.Command1.Click = [&] {
      if (++runs == row.failingRun) throw std::runtime_error(row.name);
      initial();
    };
    // The engine's own message fails too, so that the failure reaches the report.
    bool failed = false;
    t.dialogs.onMessage = [&](const platform::Message& message) {
      // Only the first such message throws. If later ones threw too, a message during the recovery
      // could break the very restoring this test checks.
      if (!failed && message.prompt.rfind("Major error", 0) == 0) {
        failed = true;
        throw std::runtime_error("the calculation failed");
      }
    };
    t.r.Command8.press();
    // Proves that the failure took the intended way, out of the calculation and into the report;
    // otherwise the checks below could pass without any recovery.
    ASSERT_TRUE(failed) << row.name;
    EXPECT_EQ(t.dialogs.lastPrompt(), row.message) << row.name;
    EXPECT_EQ(t.inputs(), before) << row.name;
    EXPECT_EQ(t.m.Label95.caption(), support) << row.name;
    // At least one more run after the failing one shows that the case was recalculated and not
    // merely had its boxes reset.
    EXPECT_GT(runs, row.failingRun) << row.name;
    EXPECT_FALSE(fs::exists(t.path())) << row.name;
    EXPECT_FALSE(t.program.Form8.visible()) << row.name;
  }
}

}  // namespace
}  // namespace brm::test
