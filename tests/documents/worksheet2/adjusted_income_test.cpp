// Section I and the heading block: the amounts of each parent by the month, custodial parent
// first, the income-source marks, the joint-care captions and the twenty-percent notes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/results_window.h"
#include "common/text_value.h"
#include "preview/preview_window.h"
#include "worksheet2_fixture.h"

namespace brm::test {
namespace {

// Boxes hold yearly amounts and the lines print a twelfth: wages of 52,000, self-employment of
// 6,000 and interest of 400 make 58,400 a year, or $4,866.67, in the noncustodial column. Net
// income is compared as whole fragments with the tab stops, so a changed stop fails here as well
// as a changed amount.
TEST(AdjustedIncome, LinesOfSectionOne) {
  expectRows(
      {
          {"the case: custodial parent first, yearly amounts by the month",
           [](Worksheet2Fixture&) {},
           {"\\pard \\tqr\\tx6400\\tqr\\tx8800\\plain\\f0\\fs18 \\tab Custodial Parent\\tab "
            "Noncustodial Parent\\par\r\n\\plain\\f0\\fs18 \\tab Mary Jones\\tab Robert Jones "
            "\\par\r\n",
            "\\pard \\tx400\\tx600\\tqr\\tx6400\\tqr\\tx8800 A. \\tab Gross Monthly Income \\tab "
            "$2,583.33 \\tab $4,866.67\\par\r\n",
            "\\pard \\tx400\\tx600\\tx800\\tqr\\tx6400\\tqr\\tx8800\\plain\\f0\\fs18 \\tab E. "
            "\\tab "
            "Mandatory Pension Deductions \\tab $0.00 \\tab $100.00\\par\\par\r\n",
            "\\plain\\f0\\fs18 \\tab F. \\tab \\tab Union Dues \\tab $0.00 \\tab "
            "$40.00\\par\\par\r\n",
            "\\plain\\f0\\fs18 \\tab G. \\tab Actual Medical Support Paid Pursuant to Court Order "
            "or\\par\r\n\\plain\\f0\\fs18 \\tab \\tab \\tab Administrative Order in Another Order "
            "for "
            "Other\\par\r\n\\plain\\f0\\fs18 \\tab \\tab \\tab Children, Not the Pending Matter "
            "\\tab "
            "$0.00 \\tab $0.00\\par\\par\r\n",
            "\\tab \\tab \\tab Actually Paid Pursuant to Court or Administrative Order  \\tab "
            "$0.00 "
            "\\tab $0.00\\par\\par\r\n",
            "\\plain\\fs18\\f0 K. \\tab Preliminary Net Income for Each Parent \\tab $2,098.41 "
            "\\tab "
            "$3,401.16\\par\\par\r\n",
            "\\plain\\fs18\\f0 \\tab L. \\tab If ordered in this Pending Matter, Cash Medical "
            "Support "
            "\\tab $0.00 \\tab $0.00\\par\\par\r\n",
            "\\plain\\fs18\\f0 M. \\tab Adjusted Net Monthly Income \\tab $2,098.41 \\tab "
            "$3,401.16\\par\\par\r\n\\page\r\n"},
           {"In cases of joint physical care"}},
          {"a noncustodial petitioner changes no column",
           [](Worksheet2Fixture& f) { f.r.petitioner = "NC"; },
           {"Gross Monthly Income \\tab $2,583.33 \\tab $4,866.67\\par"},
           {}},
          {"union dues of 1200.00 a year and prior support of both kinds",
           [](Worksheet2Fixture& f) {
             // Dues of 1,200 a year print as $100.00. The two prior support boxes share one line:
             // 600 and 1,800 add up to 2,400, which prints as $200.00 for the noncustodial parent.
             // The 240 of medical support belongs to the custodial parent and prints as $20.00 in
             // the first column.
             f.m.Text11.setText("1200.00");
             f.m.Text15.setText("600.00");
             f.m.Text16.setText("1800.00");
             f.m.Text25.setText("240.00");
           },
           {"Union Dues \\tab $0.00 \\tab $100.00\\par",
            "Administrative Order  \\tab $0.00 \\tab $200.00\\par",
            "Not the Pending Matter \\tab $20.00 \\tab $0.00\\par"},
           {}},
          {"shared physical care: both columns custodial, and the note",
           [](Worksheet2Fixture& f) { f.r.Check3.setValue(1); },
           {"\\tab Custodial Parent\\tab Custodial Parent\\par",
            "$3,401.16\\par\\par\r\n\\pard "
            "\\tx400\\tx600\\tx800\\tqr\\tx6400\\tqr\\tx8800\\plain\\fs18"
            "\\f0 \\tab\\tab *In cases of joint physical care, use names only and designate both "
            "parents as custodial parents \\par\\par\r\n\\page"},
           {"Noncustodial Parent\\par"}},
      },
      "\\b I. ADJUSTED", "(\\i cont");
}

// Each line's two amounts are the results record's (or the boxes') for its parent, by the
// month: the custodial parent's against 6400 twips, the noncustodial parent's against 8800.
TEST(AdjustedIncome, EveryAmountIsItsParentsByTheMonth) {
  // The expected amounts come from two places: the lines that only pass on a typed amount have
  // their twelfth written out, as 240 of custodial dues giving 20, and the computed lines are read
  // from the results record. A new deduction line needs unequal values for both parents here, or
  // the check on the columns below fails.
  Worksheet2Fixture f;
  f.twoParentCase();
  // Every deduction of both parents, each pair unequal.
  f.m.Text19.setText("240.00");
  f.m.Text20.setText("600.00");
  // Prior support is 1,200 for the noncustodial parent, so 100 a month. The custodial parent's two
  // boxes, 360 and 120, are added before the division: 480 a year is 40 a month.
  f.m.Text15.setText("1200.00");
  f.m.Text23.setText("360.00");
  f.m.Text24.setText("120.00");
  f.m.Text17.setText("480.00");
  f.m.Text25.setText("96.00");
  f.m.Text18.setText("2400.00");
  f.m.Combo15.setText("1");
  f.m.Combo1.setText("1");
  f.m.Combo2.setText("2");
  // Both parents owe cash medical support only under joint care; the amounts as overridden.
  f.m.Check17.setValue(1);
  f.overrides.Text9.setText("1200.00");
  f.overrides.Text10.setText("480.00");
  // The document is built before the table below copies its figures out of the results record.
  // Copied earlier, they would be the figures from before the build.
  const std::string text = f.form2();
  const Form5& r = f.r;
  auto money = [](double amount) { return common::format(amount, "$##,##0.00"); };
  // In the results record the suffix 1 is the noncustodial parent and 2 the custodial one, so each
  // row names the 2 field first to follow the printed columns. Taxes and deductions are yearly
  // there and are divided by 12, while the net incomes and the cash medical support are already
  // monthly and are taken as they stand.
  struct Line {
    const char* label;
    double custodial, noncustodial;
  } lines[] = {
      {"Gross Monthly Income", r.ti2 / 12, r.ti1 / 12},
      {"Federal Income Tax", r.ftl2 / 12, r.ftl1 / 12},
      {"State Income Tax:", r.estl2 / 12, r.estl1 / 12},
      {"Social Security Deductions", r.ficatax2 / 12, r.ficatax1 / 12},
      {"Mandatory Pension Deductions", 50, 100},
      {"Union Dues", 20, 40},
      {"Children, Not the Pending Matter", 8, 40},
      {"Actually Paid Pursuant to Court or Administrative Order", 40, 100},
      {"Qualified Additional Dependent Deductions", r.add2 / 12, r.add1 / 12},
      {"Employed, Less the Appropriate Income Tax Credit", r.ncce2 / 12, r.ncce1 / 12},
      {"Preliminary Net Income for Each Parent", r.pnmi2, r.pnmi1},
      {"If ordered in this Pending Matter, Cash Medical Support", r.cmms2, r.cmms1},
      {"Adjusted Net Monthly Income", r.anmi2, r.anmi1},
  };
  for (const Line& line : lines) {
    // Equal amounts would let a line with its columns swapped pass, so every pair has to differ
    // before the printed line is looked at.
    EXPECT_NE(line.custodial, line.noncustodial) << line.label << ": the columns tell apart";
    // The search is confined to the text of this one line, because the same amount may well stand
    // on another line of the section.
    const std::string printed = Worksheet2Fixture::between(text, line.label, "\\par");
    EXPECT_NE(printed.find("\\tab " + money(line.custodial) + " \\tab " + money(line.noncustodial)),
              std::string::npos)
        << printed;
  }
}

// The fields starting with r mark the custodial column, which is printed first, and those starting
// with p the noncustodial one. A case with nothing set must still print all three sources with
// empty brackets.
TEST(AdjustedIncome, TheIncomeSourcesAreMarkedInEachParentsColumn) {
  Worksheet2Fixture none;
  const std::string unmarked = none.form2();
  EXPECT_NE(unmarked.find("\\pard \\tx4800 ( )  Parent's Financial Statement/Verified Income "
                          "\\tab ( )  Parent's Financial Statement/Verified Income\\par \r\n"
                          "\\pard \\tx4800 ( )  Other Sources (Net)\\tab ( )  Other Sources "
                          "(Net)\\par\r\n\\pard \\tx4800 ( )  CSRU Median Income\\tab ( )  CSRU "
                          "Median Income\\par\r\n"),
            std::string::npos);
  // The three lines are marked on the left only, on the right only and on both sides, so neither a
  // swapped column nor a mark copied across the line can pass.
  Worksheet2Fixture some;
  some.r.rincsource1check = 1;
  some.r.pincsource2check = 1;
  some.r.rincsource3check = 1;
  some.r.pincsource3check = 1;
  const std::string marked = some.form2();
  EXPECT_NE(marked.find("(X)  Parent's Financial Statement/Verified Income \\tab ( )"),
            std::string::npos);
  EXPECT_NE(marked.find("( )  Other Sources (Net)\\tab (X)  Other Sources"), std::string::npos);
  EXPECT_NE(marked.find("(X)  CSRU Median Income\\tab (X)  CSRU"), std::string::npos);
}

TEST(AdjustedIncome, TheTwentyPercentNotesNameTheirParentInItsColumn) {
  // Each note carries its own right tab stop, 6400 or 8800, which is the stop of its parent's
  // amounts. That is what puts it in the right column without an empty cell before it.
  const std::string custodialNote =
      "\\pard \\tqr\\tx6400\\tab\\b Custodial: *Federal Tax, State Tax & FICA calculated to 20% of "
      "gross\\b0\\par";
  const std::string noncustodialNote =
      "\\pard \\tqr\\tx8800\\tab\\b Noncustodial: *Federal Tax, State Tax & FICA calculated to 20% "
      "of gross\\b0\\par";
  const std::string lineB =
      "\\pard \\tx400\\tx600\\tx800\\tqr\\tx6400\\tqr\\tx8800\\plain\\f0"
      "\\fs18 \\tab B. \\tab Federal Income Tax\\tab ";
  struct Row {
    const char* name;
    int noncustodial, custodial;
    std::string notes;  // between line A and line B
  } rows[] = {
      {"mode off: an empty line", 0, 0, "\\tab\\par"},
      {"the noncustodial parent", 1, 0, "\\plain\\f0\\fs14 " + noncustodialNote},
      {"the custodial parent", 0, 1, "\\plain\\f0\\fs14 " + custodialNote},
      {"both, custodial first like the columns", 1, 1,
       "\\plain\\f0\\fs14 " + custodialNote + noncustodialNote},
  };
  for (const Row& row : rows) {
    Worksheet2Fixture f;
    f.twoParentCase();
    // The general switch is on as soon as either parent's flag is, so the first row is the one
    // with the mode off altogether.
    f.program.Form8.twentypercent = row.noncustodial || row.custodial ? 1 : 0;
    f.program.Form8.twentypercentnc = row.noncustodial;
    f.program.Form8.twentypercentc = row.custodial;
    const std::string text = f.form2();
    // The fragment runs from the end of line A to the start of line B without a gap. Anything
    // extra between them, such as a second note or another empty line, makes the search fail.
    EXPECT_NE(text.find("$4,866.67\\par\r\n" + row.notes + lineB), std::string::npos)
        << row.name << "\n"
        << Worksheet2Fixture::between(text, "Gross Monthly", "State Income");
    // Federal tax, state tax and FICA are each a third of 20% of the gross taxable income.
    if (row.noncustodial) {
      // A gross of 36,000 would give 7,200 for the three taxes together, 2,400 for each and so
      // $200.00 a month.
      const std::string third = common::format(f.r.fyr1 * 0.2 / 3 / 12, "$##,##0.00");
      const std::string lineOfB = Worksheet2Fixture::between(text, "Federal Income Tax", "\\par");
      // The noncustodial amount is the last one on the line, so whatever follows the last blank is
      // the figure to compare.
      EXPECT_EQ(lineOfB.substr(lineOfB.rfind(' ') + 1), third) << row.name << " " << lineOfB;
    }
  }
}

// The notes follow the mode the document is built in, whatever window set it.
TEST(AdjustedIncome, TheTwentyPercentNotesFollowTheModeOfItsContext) {
  Worksheet2Fixture f;
  f.twoParentCase();
  // This test hands its own context to the generator, so it runs the calculation itself first to
  // have results to print.
  f.r.calc();
  DocumentContext context = documentContext(f.program);
  // The flags are the mode, the custodial parent and the noncustodial parent, in that order. The
  // preview window's flags are not set in this test, so the custodial note can only come from the
  // context.
  context.twentyPercent = {true, true, false};
  const std::string text = doform2(context).value_or("");
  EXPECT_NE(text.find("\\b Custodial: *Federal Tax"), std::string::npos);
  EXPECT_EQ(text.find("\\b Noncustodial: *Federal Tax"), std::string::npos);
}

}  // namespace
}  // namespace brm::test
