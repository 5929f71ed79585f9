/*
 * Checks split(), which works out support when each parent has some of the children. It calculates
 * the case once for each household, swapping the parents for the second, and sets the two amounts
 * against each other. Because it does this by changing the entered case on the form, it must put
 * the names, the numbers of children and the petitioner back afterwards, also when a run throws.
 * The fixture hooks into the children table's button, which calc presses, to record the runs and
 * to make a chosen one fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/children_table.h"
#include "engine/steps.h"
#include "engine_fixture.h"

namespace brm::test {
namespace {

// Without income the noncustodial parent is under the low-income rule, so each run's
// support is the schedule amount for its children alone: 200 for one child, 500 for two.
constexpr const char* kSchedule = "100000,200,500,700,800,900\r\n";

// The case as entered has three children, with Ann noncustodial and Bob custodial. split does its
// work only while m.split is 2.
struct Split : EngineFixture, ::testing::Test {
  Split() {
    writeProgramFile("brmnoc.txt", kSchedule);
    m.Text1.setText("Ann");
    m.Text2.setText("Bob");
    m.Combo13.setText("3");
    m.Combo4.setText("2");
    m.Combo5.setText("1");
    r.petitioner = "NC";
    m.split = 2;
    // Each run of calc presses the children table's button: note who is noncustodial and
    // for how many children the run computes.
    program.Form16.Command1.Click = [this] {
      runs.emplace_back(m.Text1.text(), m.Combo13.text());
      // The choice is cleared before the throw, so it fails one run only. The runs that put the
      // case back afterwards can then go through, even with the same name and number.
      if (failOn == runs.back()) {
        failOn = {};
        throw 1;  // not a std::exception: calc lets it through
      }
    };
  }
  std::vector<std::pair<std::string, std::string>> runs;
  std::pair<std::string, std::string> failOn;

  // Checks the form and also that the last recorded run was Ann with 3 children, because results
  // calculated for a swapped case would otherwise stay behind. The ASSERT protects runs.back(),
  // which needs at least one run.
  void expectCaseAsEntered() {
    EXPECT_EQ(m.Text1.text(), "Ann");
    EXPECT_EQ(m.Text2.text(), "Bob");
    EXPECT_EQ(m.Combo13.text(), "3");
    EXPECT_EQ(m.Combo4.text(), "2");
    EXPECT_EQ(m.Combo5.text(), "1");
    EXPECT_EQ(r.petitioner.str(), "NC");
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back(), std::make_pair(std::string("Ann"), std::string("3")))
        << "the last run describes the case as entered";
  }
};

// In the first row Ann owes 500 for the two children with Bob, and Bob owes 200 for the one with
// Ann, so Ann owes 300. sp4 and sp5 hold the two amounts and sp6 the difference without a sign;
// splitowe says who pays.
TEST_F(Split, NetAmountAndWhoOwes) {
  struct Row {
    const char* name;
    const char *splitx, *splity, *custodialName;
    double sp4, sp5, sp6;
    const char *owes, *owed, *label95, *label8;
  } rows[] = {
      {"500 against 200: the noncustodial parent owes 300", "2", "1", "Bob", 500, 200, 300, "NC",
       "$300.00", "$300.00", "Owed by Ann"},
      {"200 against 500 with no custodial name", "1", "2", "", 200, 500, 300, "C", "$300.00",
       "$300.00", "Owed by Custodial"},
      {"equal amounts: nobody owes", "1", "1", "Bob", 200, 200, 0, "", "$0.00", "$0.00", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.splitx = row.splitx;
    m.splity = row.splity;
    m.Text2.setText(row.custodialName);
    split(program.caseView);
    EXPECT_EQ(m.sp4.num(), row.sp4);
    EXPECT_EQ(m.sp5.num(), row.sp5);
    EXPECT_EQ(m.sp6.num(), row.sp6);
    // The same three amounts must reach the record as well as the form.
    EXPECT_EQ(r.sp4.num(), row.sp4);
    EXPECT_EQ(r.sp5.num(), row.sp5);
    EXPECT_EQ(r.sp6.num(), row.sp6);
    EXPECT_EQ(m.splitowe.str(), row.owes);
    EXPECT_EQ(m.splitowe1.str(), row.owed);
    EXPECT_EQ(m.Label95.caption(), row.label95);
    // A nullptr in the row means that nobody owes, so the label must be hidden and also empty.
    EXPECT_EQ(m.Label8.visible, row.label8 != nullptr);
    EXPECT_EQ(m.Label8.caption(), row.label8 ? row.label8 : "");
    // Stays 3 even in the row with one child in each household, so it does not come from adding
    // splitx and splity.
    EXPECT_EQ(r.sp1.str(), "3");
    m.Text2.setText("Bob");
  }
}

TEST_F(Split, EachRunHasItsHouseholdAndTheCaseComesBack) {
  m.splitx = 2;
  m.splity = 1;
  split(program.caseView);
  // Looks for a run anywhere in the list, because split makes further runs while it swaps the
  // parents and puts them back.
  auto ran = [this](const char* noncustodial, const char* children) {
    for (const auto& run : runs)
      if (run.first == noncustodial && run.second == children) return true;
    return false;
  };
  EXPECT_TRUE(ran("Ann", "2")) << "the custodial household's children, paid by Ann";
  EXPECT_TRUE(ran("Bob", "1")) << "the other household's children, paid by Bob";
  expectCaseAsEntered();
}

// Modes other than 2 must calculate nothing, so runs and sp4 stay empty and the amount in Label95
// survives. Label8 is still cleared, since a line left from an earlier split would name a payer
// for an amount that is no longer shown.
TEST_F(Split, OutsideSplitModeOnlyTheOwedLabelGoes) {
  for (double mode : {0.0, 3.0}) {
    SCOPED_TRACE(mode);
    m.split = mode;
    m.Label8.setCaption("Owed by Ann");
    m.Label8.visible = true;
    m.Label95.setCaption("$12.00");
    split(program.caseView);
    EXPECT_FALSE(m.Label8.visible);
    EXPECT_EQ(m.Label8.caption(), "");
    EXPECT_EQ(m.Label95.caption(), "$12.00");
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(m.sp4.isEmpty());
  }
}

// The rows fail at three stages: before the parents are swapped, during the swap and after it. A
// name and number that no run used would throw nothing, so the check for a throw also proves that
// the stage was reached.
TEST_F(Split, AFailingRunStillPutsTheCaseBack) {
  struct Row {
    const char* name;
    const char *noncustodial, *children;
  } rows[] = {
      {"the first run", "Ann", "2"},
      {"a run inside Reverse", "Bob", "2"},
      {"the reversed run", "Bob", "1"},
  };
  m.splitx = 2;
  m.splity = 1;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    runs.clear();
    failOn = {row.noncustodial, row.children};
    EXPECT_ANY_THROW(split(program.caseView));
    expectCaseAsEntered();
  }
}

}  // namespace
}  // namespace brm::test
