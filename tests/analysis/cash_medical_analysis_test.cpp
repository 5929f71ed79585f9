/*
 * Checks the text that the two cash medical functions write for a falling number of support
 * children, and the engine runs they cause. A test sets up a case, then calls notShared() or
 * shared(), which runs the engine first and hands back the text. Because a run goes through
 * Form16's Command1, recordRuns() hooks in there to follow the inputs from run to run. The text is
 * then matched against exact fragments, and the case must come out as it was entered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_report.h"
#include "analysis/children_table.h"
#include "analysis_fixture.h"

namespace brm::test {
namespace {

// Kept apart from ::testing::Test so that the table-driven tests can make a new one for each row
// and no input carries over to the next.
struct CashMedical : AnalysisFixture {
  // Each engine run as it starts: the number of support children and both claims.
  std::vector<std::string> runs;
  // Wraps the click handler, noting the inputs before the old handler runs. A second call would
  // wrap the wrapper and note each run twice.
  void recordRuns() {
    std::function<void()> initial = program.Form16.Command1.Click;
    program.Form16.Command1.Click = [this, initial] {
      runs.push_back(m.Combo13.text() + ":" + m.Combo4.text() + "/" + m.Combo5.text());
      initial();
    };
  }
  // The run made first counts as one entry in runs when recording is on. The returned text and the
  // field on r must agree.
  std::string notShared() {
    r.calc();
    std::string text = cashmedaskidschangeanalysisnotshared(program).str();
    EXPECT_EQ(r.cashmedaskidschange.str(), text);
    return text;
  }
  std::string shared() {
    r.calc();
    std::string text = cashmedaskidschangeanalysisshared(program).str();
    EXPECT_EQ(r.cashmedaskidschange.str(), text);
    return text;
  }
};
struct CashMedicalTest : ::testing::Test, CashMedical {};

std::string warning(const std::string& what) {
  return " \\tab\\tab\\cf2\\f1 - NCP " + what + " \\cf0\\f0\\par";
}

TEST_F(CashMedicalTest, OneChildIsOneLineAndTheCaseRecomputedOnceMore) {
  twoParentCase();
  m.Combo13.setText("1");
  recordRuns();
  const std::string text = notShared();
  EXPECT_EQ(
      text,
      " \\par\\par\\par\\keep\\keepn\\b Analyzing Cash Medical Support and NCP Income \\b0 as "
      "number of children entitled to support changes \\par\\par\r\n\\pard "
      "\\tql\\tx1200\\tql\\tx3300\\keep\\keepn  Cash medical support for 1 child \\tab " +
          common::format(r.cmms1, "$##,##0.00") + " \\par\r\n\\par");
  // The first run is the one notShared() makes; the second comes from the analysis, which
  // recomputes the case even though there is no smaller number to step to.
  EXPECT_EQ(runs, (std::vector<std::string>{"1:0/2", "1:0/2"}));
}

TEST_F(CashMedicalTest, WarningsNearTheLowIncomeThresholds) {
  struct Row {
    const char* name;
    double nmi1;
    const char* children;
    std::vector<std::string> warnings;
  };
  // For one child the notch takes in 1504 and stops short of 1567, and the exemption ends
  // somewhere above 1540 and no later than 1560. For three children both end at 2251.
  const Row rows[] = {
      {"one child, inside the notch and below the exemption",
       1540,
       "1",
       {"near low income notch effect for one child", "low income exemption for one child"}},
      {"one child, inside the notch only",
       1560,
       "1",
       {"near low income notch effect for one child"}},
      {"one child, the notch's end excluded", 1567, "1", {}},
      {"one child, the notch's start included",
       1504,
       "1",
       {"near low income notch effect for one child", "low income exemption for one child"}},
      {"three children a dollar below the threshold",
       2250,
       "3",
       {"near low income notch effect for three children",
        "low income exemption for three children"}},
      {"three children at the threshold", 2251, "3", {}},
      {"six children count as five or more",
       2300,
       "6",
       {"near low income notch effect for five or more children",
        "low income exemption for five or more children"}},
  };
  for (const Row& row : rows) {
    CashMedical t;
    t.twoParentCase();
    t.netIncomes(row.nmi1, 3000, row.children);
    const std::string text = t.notShared();
    const std::string own = std::string(" Cash medical support for ") + row.children +
                            (row.children == std::string("1") ? " child" : " children") +
                            " \\tab $0.00 \\par\r\n";
    std::string expected = own;
    for (const std::string& w : row.warnings) expected += warning(w) + "\r\n";
    // This closes the block, so a surplus warning, or one out of order, breaks the match.
    expected += "\\par";
    expectFragments(row.name, text, {expected}, {});
    // Looks through the whole text, so the lines for smaller numbers of children must be free of
    // warnings too.
    if (row.warnings.empty()) expectFragments(row.name, text, {}, {"- NCP"});
  }
}

// Each smaller number of children from its row of the children table, the case as entered
// afterwards.
TEST_F(CashMedicalTest, StepsDownThroughTheChildrenTableAndPutsTheCaseBack) {
  threeChildCase();
  r.calc();
  // The row for 2 children claims no dependents.
  const int two = program.Form16.rowFor(2).value();
  program.Form16.List1[1].setList(two, "0");
  program.Form16.List2[1].setList(two, "0");
  const std::vector<std::string> before = inputs();
  const std::string support = m.Label95.caption();
  recordRuns();
  const std::string text = notShared();
  // The helper's own run, the edited row for 2, the row for 1, then the case as entered.
  EXPECT_EQ(runs, (std::vector<std::string>{"3:2/1", "2:0/0", "1:0/0", "3:2/1"}));
  std::size_t last = 0;
  for (const char* line : {" Cash medical support for 3 children \\tab ",
                           "\\par Cash medical support for 2 children \\tab ",
                           "\\par Cash medical support for 1 child \\tab "}) {
    std::size_t where = at(text, line);
    // Must stop here when the line is missing, since npos is greater than any position and would
    // pass the order check.
    ASSERT_NE(where, std::string::npos) << line;
    EXPECT_GT(where, last) << line;
    last = where;
  }
  EXPECT_EQ(inputs(), before);
  EXPECT_EQ(m.Label95.caption(), support);
}

TEST_F(CashMedicalTest, UnderSharedCareEachLineShowsBothParentsAndTheOffset) {
  struct Row {
    const char* noncustodial;
    const char* custodial;
    const char* amounts;
  };
  // 360 / 12 = 30.00 and 150 / 12 = 12.50, and the offset is 30.00 - 12.50 = 17.50 whichever
  // parent has the larger amount.
  const Row rows[] = {
      {"360", "150", "$30.00 / $12.50      Offset: $17.50 \\par"},
      {"150", "360", "$12.50 / $30.00      Offset: $17.50 \\par"},
  };
  for (const Row& row : rows) {
    CashMedical t;
    t.twoParentCase();
    t.sharedCare();
    t.overrides.Text9.setText(row.noncustodial);
    t.overrides.Text10.setText(row.custodial);
    const std::string text = t.shared();
    expectFragments(row.amounts, text,
                    {"\\pard \\tql\\tx1200\\tql\\tx3300\\keep\\keepn Cash medical support for 2 "
                     "children \\tab " +
                         std::string(row.amounts),
                     "\\par Cash medical support for 1 child \\tab " + std::string(row.amounts)},
                    {});
  }
}

TEST_F(CashMedicalTest, EachVariantOnlyForItsKindOfCare) {
  twoParentCase();
  const std::vector<std::string> before = inputs();
  recordRuns();
  EXPECT_EQ(shared(), "");
  // The one run is the helper's own: the variant that does not apply returns without stepping
  // through any children.
  EXPECT_EQ(runs.size(), 1u);
  sharedCare();
  runs.clear();
  EXPECT_EQ(notShared(), "");
  EXPECT_EQ(runs.size(), 1u);
  EXPECT_EQ(inputs(), before);
}

// A slash between two amounts marks the shared-care lines, so it must not turn up under sole care.
TEST_F(CashMedicalTest, TheReportCarriesTheSectionOfItsKindOfCare) {
  threeChildCase();
  std::string text = report();
  expectFragments("sole care", text,
                  {"\\b WARNINGS AND PRECAUTIONS", r.cashmedaskidschange.str() + "\\par\r\n\\par"},
                  {" / $"});
  sharedCare();
  text = report();
  expectFragments(
      "shared care", text,
      {"\\par\r\n\\par\r\n \\par\\par\\par\\keep\\keepn\\b Analyzing Cash Medical Support",
       "Cash medical support for 3 children \\tab $0.00 / $0.00"},
      {"\\tx3300  Cash"});
}

}  // namespace
}  // namespace brm::test
