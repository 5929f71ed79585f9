/*
 * Checks the rich text of the shared custody section, which is built from the result fields that
 * an engine run leaves behind. A test sets up a case, runs r.calc(), in places overwrites single
 * results, and only then calls section(), so the text follows the overwritten values. The section
 * is gathered in tfhh, apart from the report's own buffer fhh, and the last test checks that the
 * full report takes it in. Fragments are compared with their tabs, because the number of tabs
 * decides which parent's column an amount falls into.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_report.h"
#include "analysis_fixture.h"

namespace brm::test {
namespace {

struct SharedCustody : AnalysisFixture {
  // The section for the case as the last run left it, with the document begun elsewhere
  // in the buffer.
  std::string section() {
    // A recognisable beginning, so that anything the section wrote into the report's buffer would
    // show. The text must come back both as the return value and in tfhh.
    r.fhh = "{\\rtf1 begun";
    std::string text = analysissharedcare(program).str();
    EXPECT_EQ(r.fhh.str(), "{\\rtf1 begun");
    EXPECT_EQ(r.tfhh.str(), text);
    return text;
  }
};
// SharedCustody itself knows nothing of the test framework's base class, so the table tests can
// build a fresh one for every row.
struct SharedCustodyTest : ::testing::Test, SharedCustody {};

TEST_F(SharedCustodyTest, NothingWithoutSharedCare) {
  twoParentCase();
  r.calc();
  // Leftover text from an earlier report: section() compares tfhh with the empty result, so the
  // buffer has to be cleared even when there is nothing to write.
  r.tfhh = "old";
  EXPECT_EQ(section(), "");
}

TEST_F(SharedCustodyTest, TheJointCareLinesForBothParentsInTheirOwnBuffer) {
  threeChildCase();
  sharedCare();
  // Line A adds these up, 4,000 + 2,500 = 6,500, and line C shows the 2 passed here.
  netIncomes(4000, 2500, "2");
  // A yearly premium: 1,200 / 12 gives the $100.00 on lines H and J, and the 100 left in f1t13.
  m.Text13.setText("1200.00");
  r.calc();
  const std::string text = section();
  auto dollars = [](double v) { return common::format(v, "$##,##0.00"); };
  // The first list must occur in the text and the second must not. Line N is absent because it
  // appears only when a parent owes cash medical support.
  expectFragments(
      "section", text,
      {std::string(71, '_') + "\\par\r\n \\b SHARED CUSTODY ANALYSIS \\b0\\par\\par\r\n"
                              "\\pard \\tql\\tx300\\tqr\\tx5000\\tqr\\tx7500  A. \\tab Adjusted "
                              "Net Monthly Income   \\tab $4,000.00\\tab $2,500.00\\tab =  "
                              "$6,500.00\\par",
       " B.\\tab Proportional Share of Income  \\tab " + common::format(r.percinc1, "##,##0.00") +
           "% \\tab " + common::format(r.percinc2, "##,##0.00") + "% \\tab = 100%\\par",
       " C. \\tab Number of Children for Whom Support is Sought \\tab 2\\par",
       " D. \\tab Basic Support Obligation Before Health Insurance \\tab " + dollars(r.csshared1) +
           "\\tab " + dollars(r.csshared2) + "\\par",
       " E. \\tab Each Parent's Basic Primary Care Amount\\par\\tab Before Health Insurance "
       "\\tab " +
           dollars(r.epbpcabhi1),
       " G. \\tab Each Parent's Joint Physical Care Support Obligation\\par\r\n \\tab Before "
       "Health Insurance \\tab " +
           dollars(r.epjpcsobhi1),
       " H. \\tab Cost of Child(ren)'s Health Insurance Premium \\tab $100.00\\tab $0.00\\tab = "
       "$100.00\\par",
       " J. \\tab Cost of Child's Health Insurance Premium \\tab $100.00\\tab $0.00\\par",
       " L. \\tab Guideline Amount of Child Support \\tab " + dollars(r.sharedgaocs1) + "\\tab " +
           dollars(r.sharedgaocs2) + "\\par",
       // The noncustodial parent owes the difference: it stands in that parent's column.
       " M. \\tab\\cf2\\f1\\b Net Amount of Child Support for Joint Physical\\par\\tab Support "
       "After Offset \\tab " +
           dollars(r.sharedgaocs1 - r.sharedgaocs2) + "\\tab\\b0\\cf0\\f0\\par"},
      {"low income", " N. "});
  // Confirms the premise of line M above, where the difference is written as the first amount
  // minus the second.
  EXPECT_GT(r.sharedgaocs1, r.sharedgaocs2);
  EXPECT_EQ(r.f1t13, 100);
}

TEST_F(SharedCustodyTest, ThePremiumsCountOnlyWhenBothParentsReachTheThreshold) {
  struct Row {
    const char* name;
    const char* children;
    double anmi1, anmi2;
    bool lowIncome;
  };
  // Reaching the threshold is enough: with one child 1551 passes and 1550.99 does not, and one
  // parent below it is enough to drop the premiums of both. With six children the threshold is
  // 2351, the one for five.
  const Row rows[] = {
      {"one child, both at the threshold", "1", 1551, 1551, false},
      {"one child, the custodial parent a cent below", "1", 1551, 1550.99, true},
      {"one child, the noncustodial parent a cent below", "1", 1550.99, 3000, true},
      {"six children count as five", "6", 2351, 2351, false},
      {"six children, a cent below five's threshold", "6", 2351, 2350.99, true},
  };
  for (const Row& row : rows) {
    SharedCustody t;
    t.twoParentCase();
    t.sharedCare();
    t.m.Combo13.setText(row.children);
    // 600 a year is $50.00 a month; with the $150.00 the case already has for the noncustodial
    // parent, line H totals $200.00.
    t.m.Text21.setText("600.00");
    t.r.calc();
    // Set after the run, which would otherwise replace them, so that the incomes meet the
    // threshold to the cent.
    t.r.anmi1 = row.anmi1;
    t.r.anmi2 = row.anmi2;
    const std::string text = t.section();
    const std::string note =
        " \\tab * Health insurance premium adjustment (lines H,I,J,K) \\par\\tab   below set to "
        "$0 due to low income *\\par";
    if (row.lowIncome) {
      expectFragments(row.name, text,
                      {note,
                       " H. \\tab Cost of Child(ren)'s Health Insurance Premium \\tab "
                       "$0.00\\tab $0.00\\tab = $0.00\\par",
                       "Share of Health Insurance Costs \\tab $0.00\\tab $0.00\\par",
                       "Premium \\tab $0.00\\tab $0.00\\par",
                       "Share of Health Insurance \\tab $0.00\\tab $0.00\\par"},
                      {});
      // The premium is zeroed in the engine's field as well as in the text, so code that reads
      // f1t21 after the section sees 0.
      EXPECT_EQ(t.r.f1t21, 0) << row.name;
    } else {
      expectFragments(row.name, text, {"Premium \\tab $150.00\\tab $50.00\\tab = $200.00"}, {note});
      EXPECT_EQ(t.r.f1t21, 50) << row.name;
    }
  }
}

// The net cash medical amount stands in the column of the parent who owes the smaller amount:
// $40.00 and $25.00 give $15.00 after two tabs, in the custodial column.
TEST_F(SharedCustodyTest, TheNetCashMedicalSupportStandsInTheOtherParentsColumn) {
  struct Row {
    const char* name;
    double noncustodial, custodial;
    std::string net;  // "" for no line N
  };
  // One tab before the amount reaches the noncustodial column and two the custodial. The amount is
  // the difference without its sign, so 25 and 40 also give $15.00. Equal amounts print $0.00
  // straight after the label, and two zeros drop line N altogether.
  const Row rows[] = {
      {"the noncustodial parent owes more: the custodial column", 40, 25,
       " \\tab Cash Medical Support After Offset:\\tab\\tab $15.00\\b0\\cf0\\f0\\par\\par"},
      {"the custodial parent owes more: the noncustodial column", 25, 40,
       " \\tab Cash Medical Support After Offset:\\tab $15.00\\b0\\cf0\\f0\\par\\par"},
      {"equal amounts", 30, 30,
       " \\tab Cash Medical Support After Offset:$0.00\\b0\\cf0\\f0\\par\\par"},
      {"neither owes", 0, 0, ""},
  };
  for (const Row& row : rows) {
    SharedCustody t;
    t.twoParentCase();
    t.sharedCare();
    t.r.calc();
    t.r.cmms1 = row.noncustodial;
    t.r.cmms2 = row.custodial;
    const std::string text = t.section();
    if (row.net.empty()) {
      expectFragments(row.name, text, {}, {" N. ", "Cash Medical Support After Offset"});
      // Sixteen is the length of this ending, 14 characters of control words and the line break's
      // two. It shows that the section stops after line M, with bold, colour and font reset.
      EXPECT_EQ(text.substr(text.size() - 16), "\\b0\\cf0\\f0\\par\r\n") << row.name;
      continue;
    }
    expectFragments(row.name, text,
                    {" N. \\tab Cash Monthly Medical Support  \\tab " +
                     common::format(row.noncustodial, "$##,##0.00") + "\\tab " +
                     common::format(row.custodial, "$##,##0.00") +
                     "\\par\r\n \\cf2\\f1\\tab\\b Net Amount of Obligation for\\par\r\n" + row.net},
                    {});
  }
}

TEST_F(SharedCustodyTest, EqualGuidelineAmountsLeaveBothColumnsOfTheNetEmpty) {
  twoParentCase();
  sharedCare();
  netIncomes(3000, 3000, "2");
  r.calc();
  const std::string text = section();
  // The premise of the test: only equal amounts leave line M with its two tabs and no figure
  // between or after them.
  ASSERT_EQ(r.sharedgaocs1, r.sharedgaocs2);
  expectFragments("equal", text, {"Support After Offset \\tab\\tab\\b0\\cf0\\f0\\par"}, {});
  EXPECT_EQ(r.naocsfjpsao1, 0);
  EXPECT_EQ(r.naocsfjpsao2, 0);
}

TEST_F(SharedCustodyTest, TheNoncustodialParentComesFirstWhoeverPetitions) {
  twoParentCase();
  sharedCare();
  r.petitioner = "NC";
  r.calc();
  // The engine runs again after the petitioner changes, and the two sections must agree character
  // for character.
  const std::string byNoncustodial = section();
  r.petitioner = "C";
  r.calc();
  EXPECT_EQ(section(), byNoncustodial);
}

// In the report the section stands where the guideline rows would, and the report around it
// is whole.
TEST_F(SharedCustodyTest, TheReportCarriesTheSectionInPlaceOfTheGuidelineRows) {
  threeChildCase();
  sharedCare();
  const std::string text = report();
  // tfhh is read after report() has returned, so this looks for the complete section, unaltered,
  // inside the finished document.
  expectFragments("report", text,
                  {"Combined Net Monthly Income", r.tfhh.str(),
                   "\\b EFFECTS OF CLAIMING THE CHILDREN AS TAX DEPENDENTS"},
                  {"Guideline amount of child support", "OVERVIEW OF THE PERCENTAGES"});
  EXPECT_EQ(r.fhh.str(), text);
  // Searching backwards from position 0 can match only at the very start, so the report has to
  // open with the rich text header.
  EXPECT_EQ(text.rfind("{\\rtf1", 0), 0u);
}

}  // namespace
}  // namespace brm::test
