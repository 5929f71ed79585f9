/*
 * Checks the federal tax from the bare rate schedules to the final tax after credits. The
 * schedules are called directly with a taxable amount. The other tests type wages, filing status,
 * dependents and credits into the windows, run a whole recalculation and read the intermediate
 * results from Form5. Rows within a test share one fixture, so what a row does not set stays as
 * the row before left it.
 */
#include "engine/federal_tax.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine_fixture.h"

namespace brm::test {
namespace {

// Tax does not jump at a bound, so the amounts one dollar above it are what show the next rate:
// 8350 gives 835 at 10%, and 8351 adds 0.15 rather than 0.10. The same dollar adds 0.25 for a head
// of household at 45501.
TEST(FederalRateSchedules, RowsApplyAboveTheirLowerBoundUpToTheirUpperBound) {
  struct Row {
    const char* name;
    double (*table)(double);
    double taxable;
    double tax;
  } rows[] = {
      {"single nothing taxable", fedtaxsingle, 0, 0},
      {"single at the first bound stays at 10%", fedtaxsingle, 8350, 835},
      {"single one dollar above takes 15%", fedtaxsingle, 8351, 835.15},
      {"single open top row", fedtaxsingle, 400000, 117683.5},
      {"head at the first bound", fedtaxhead, 11950, 1195},
      {"head one dollar into the 25% row", fedtaxhead, 45501, 6227.75},
      {"separate at the 28% row's lower bound", fedtaxseparate, 68525, 13318.75},
      {"separate one dollar into the 35% row", fedtaxseparate, 186476, 50447.6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(row.table(row.taxable), row.tax, 1e-9);
  }
}

struct FederalTax : EngineFixture, ::testing::Test {};

// Reaching the threshold already removes one step, and each further full 2500 removes another. A
// step is 2% of the whole amount: 10950 x 0.02 = 219, which leaves 10731 at 166800 and 10512 at
// 169300. The filing status moves the threshold but not the size of the step.
TEST_F(FederalTax, ExemptionPhaseOutRemovesTwoPercentPerStepDownToTheFloor) {
  struct Row {
    const char* name;
    const char* status;
    const char* dependents;
    const char* wages;
    double fpe;
  } rows[] = {
      {"single just below the threshold keeps all", "Single", "2", "166799.99", 10950},
      {"single at the threshold removes one step", "Single", "2", "166800", 10731},
      {"single one cent short of the second step", "Single", "2", "169299.99", 10731},
      {"single at threshold + 2500 removes two steps", "Single", "2", "169300", 10512},
      {"head just below its threshold", "Head of House", "2", "208499.99", 10950},
      {"head at its threshold", "Head of House", "2", "208500", 10731},
      {"separate at its threshold", "Married-Separated", "2", "250200", 10731},
      {"separate steps of 2500 too", "Married-Separated", "2", "252700", 10512},
      {"the whole amount never falls below 2433", "Single", "15", "10000000", 2433},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Combo11.setText(row.status);
    m.Combo4.setText(row.dependents);
    m.Text3.setText(row.wages);
    calc();
    EXPECT_NEAR(r.fpe1, row.fpe, 1e-9);
  }
}

// Age and blindness together add a single amount, so a head of household with both gets 1400 and
// not 2800. The filing status sets that amount, 1400 or 1100, as well as the standard deduction.
TEST_F(FederalTax, AdditionalDeductionAndStandardDeductionByFilingStatus) {
  struct Row {
    const char* name;
    const char* status;
    const char* over65;
    const char* blind;
    double oldblind, fs;
  } rows[] = {
      {"single, neither", "Single", "No", "No", 0, 5700},
      {"single and blind", "Single", "No", "Yes", 1400, 5700},
      {"head, aged and blind counts once", "Head of House", "Yes", "Yes", 1400, 8350},
      {"separate and aged", "Married-Separated", "Yes", "No", 1100, 5700},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Combo11.setText(row.status);
    m.Combo7.setText(row.over65);
    m.Combo9.setText(row.blind);
    calc();
    EXPECT_EQ(r.oldblind1.num(), row.oldblind);
    EXPECT_EQ(r.fs1.num(), row.fs);
  }
}

TEST_F(FederalTax, SpousalSupportAndSelfEmploymentLowerAdjustedAndTaxableIncome) {
  struct Row {
    const char* name;
    const char* spousal;
    int keepSpousal;
    double agi, ntif;
  } rows[] = {
      // wages 30000 + self-employment 1000: set1 = 0.5 x 0.153 x 923.5 = 70.64775
      {"spousal support paid leaves taxable income", "2000", 0, 28929.35225, 19579.35225},
      {"the switch keeps spousal support taxable", "2000", 1, 30929.35225, 21579.35225},
      {"an empty spousal box deducts nothing", "", 0, 30929.35225, 21579.35225},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Text3.setText("30000");
    m.Text5.setText("1000");
    m.Text16.setText(row.spousal);
    o.Check1.setValue(row.keepSpousal);
    calc();
    // Adjusted income is 30000 + 1000 - 70.64775 - 2000 = 28929.35225 when the support is
    // deducted. Taxable income is 9350 lower in each row, so the switch and the empty box move
    // both figures by the same 2000.
    EXPECT_NEAR(r.agi1, row.agi, 1e-6);
    EXPECT_NEAR(r.ntif1, row.ntif, 1e-6);
  }
}

// The credit is 1000 for each claimed dependent who is not among the older ones: 3 claimed with 1
// older gives 2000. Above the threshold the excess is rounded up to whole thousands and each takes
// 50, so one cent over costs as much as 1000 over. More older than claimed gives 0, not a negative
// credit.
TEST_F(FederalTax, ChildTaxCreditPhaseOut) {
  struct Row {
    const char* name;
    const char* status;
    const char* claimed;
    const char* older;
    const char* wages;
    const char* fedStdDed;
    // ctco turns 1 once wages pass the threshold, even where the credit ends at 0, and is 0 at or
    // below it.
    double ctc, ctco;
  } rows[] = {
      {"at the threshold nothing is removed", "Single", "3", "1", "75000", "", 2000, 0},
      {"500 above rounds up to 1000 and removes 50", "Single", "3", "1", "75500", "", 1950, 1},
      {"exactly 2000 above removes 100", "Single", "3", "1", "77000", "", 1900, 1},
      {"one cent above removes a whole 50", "Single", "3", "1", "75000.01", "", 1950, 1},
      {"head shares the 75000 threshold", "Head of House", "2", "0", "76000", "", 1950, 1},
      {"separate starts at 55000", "Married-Separated", "2", "0", "55500", "", 1950, 1},
      {"more older dependents than claimed give none", "Single", "1", "3", "30000", "", 0, 0},
      {"above the threshold the credit is capped by the bracket tax", "Single", "3", "1", "76000",
       "70000", 0, 1},
      {"below the threshold it is not capped", "Single", "3", "1", "20000", "70000", 2000, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Combo11.setText(row.status);
    m.Combo4.setText(row.claimed);
    c.Combo1.setText(row.older);
    m.Text3.setText(row.wages);
    // A deduction of 70000 leaves no taxable income from wages of 76000, so there is no bracket
    // tax and the limited credit falls to 0. At wages of 20000 the limit does not apply and the
    // full 2000 stands.
    o.Text38.setText(row.fedStdDed);
    calc();
    EXPECT_NEAR(r.ctc1, row.ctc, 1e-9);
    EXPECT_EQ(r.ctco1.num(), row.ctco);
  }
}

TEST_F(FederalTax, AdditionalCreditsAreWrittenUnlessUpdatingIsOff) {
  // Single, wages 40000, nobody claimed: bftl1 = 835 + 0.15 x (30650 - 8350) = 4180.
  struct Row {
    const char* name;
    int noAutoCredits;
    const char* typed;
    const char* shown;
    double ftl;
  } rows[] = {
      {"automatic updating replaces a typed amount", 0, "500.00", "0.00", 4180},
      {"with updating off the typed amount is subtracted", 1, "500.00", "500.00", 3680},
      {"a credit above the tax leaves 0", 1, "9999.00", "9999.00", 0},
      {"an empty amount subtracts nothing", 1, "", "", 4180},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Text3.setText("40000");
    c.Check1.setValue(row.noAutoCredits);
    c.Text2.setText(row.typed);
    calc();
    EXPECT_EQ(c.Text2.text(), row.shown);
    EXPECT_NEAR(r.ftl1, row.ftl, 1e-9);
  }
}

TEST_F(FederalTax, WithUpdatingOffTheChildTaxCreditKeepsItsLastValue) {
  m.Combo4.setText("2");
  m.Text3.setText("40000");
  // This run has to come first with updating still on, because it produces the 2000 that must
  // survive. The assertions make sure there is such a value before the switch is turned.
  calc();
  ASSERT_EQ(r.ctc1.num(), 2000);
  ASSERT_EQ(c.Text2.text(), "2000.00");
  c.Check1.setValue(1);
  // Nobody claimed would normally give 0. The credit and its box both staying at 2000 shows that
  // neither was worked out again.
  m.Combo4.setText("0");
  calc();
  EXPECT_EQ(r.ctc1.num(), 2000);
  EXPECT_EQ(c.Text2.text(), "2000.00");
}

}  // namespace
}  // namespace brm::test
