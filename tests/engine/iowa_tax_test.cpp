/*
 * Checks the state tax from its bracket table up to the final figure for a parent. The first two
 * tests call iowatax and schoolSurtaxRate directly; the others type into the windows, run calc()
 * and read the record. The expected figures follow one order: taxable income after the federal
 * tax, bracket tax, credits, surtax on what remains, and last the override, which replaces the
 * result.
 */
#include "engine/iowa_tax.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace brm::test {
namespace {

// The second row starts from a rounded base, so the tax makes a small step at the bound: 1407
// gives 0.0036 x 1407 = 5.0652, but 1408 gives 5.07 + 0.0072 x 1.
TEST(IowaBrackets, RowsApplyAboveTheirLowerBoundUpToTheirUpperBound) {
  struct Row {
    const char* name;
    double taxable, tax;
  } rows[] = {
      {"nothing taxable", 0, 0},
      {"at the first bound", 1407, 5.0652},
      {"one dollar into the second row starts from its base", 1408, 5.0772},
      {"inside the 6.48% row", 25000, 916.81 + 0.0648 * 3895},
      {"open top row", 70000, 4000.96 + 0.0898 * 6685},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(iowatax(row.taxable), row.tax, 1e-9);
  }
}

// Only the end of the text counts. A blank and a 4 before the sign give 4, divided by 100 to 0.04,
// and text that yields no number gives 0 instead of an error.
TEST(SchoolSurtax, RateIsTheTwoCharactersBeforeAFinalPercentSign) {
  struct Row {
    const char* name;
    const char* district;
    double rate;
  } rows[] = {
      {"a blank and one digit", "Adair - Orient-Macksburg  4%", 0.04},
      {"two digits", "Boone - Sample District 10%", 0.10},
      {"a typed rate alone", "3%", 0.03},
      {"an emptied box turned into a lone sign", "%", 0},
      {"no per-cent sign at the end", " (none selected) ", 0},
      {"the characters before the sign are no number", "Clay - Sample x%", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(schoolSurtaxRate(row.district), row.rate, 1e-12);
  }
}

struct IowaTax : EngineFixture, ::testing::Test {};

TEST_F(IowaTax, LowIncomeExemption) {
  struct Row {
    const char* name;
    const char* status;
    const char* over65;
    const char* blind;
    const char* wages;
    // A value of 1 means exempt. The limits are inclusive: 9000 for single and 13500 for the other
    // statuses, rising to 18000 for single and 24000 for head of house at 65.
    double liste;
  } rows[] = {
      {"single exactly 9000 pays nothing", "Single", "No", "No", "9000", 1},
      {"single one cent above pays", "Single", "No", "No", "9000.01", 0},
      {"head up to 13500", "Head of House", "No", "No", "13500", 1},
      {"separate one cent above 13500", "Married-Separated", "No", "No", "13500.01", 0},
      {"single aged 65 up to 18000", "Single", "Yes", "No", "18000", 1},
      {"single aged 65 one cent above 18000", "Single", "Yes", "No", "18000.01", 0},
      {"head aged 65 at 24000", "Head of House", "Yes", "No", "24000", 1},
      {"blindness alone does not raise the limits", "Head of House", "No", "Yes", "24000", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Combo11.setText(row.status);
    m.Combo7.setText(row.over65);
    m.Combo9.setText(row.blind);
    m.Text3.setText(row.wages);
    calc();
    EXPECT_EQ(r.liste1.num(), row.liste);
    // The flag and the tax are checked together, since an exempt parent must owe nothing and the
    // others something.
    if (row.liste == 1) {
      EXPECT_EQ(r.stl1.num(), 0);
    } else {
      EXPECT_GT(r.stl1.num(), 0);
    }
  }
}

TEST_F(IowaTax, EndingTaxCreditsSurtaxAndOverride) {
  // Single, wages 40000: ftl1 4180, ntis1 = 40000 - 4180 - 1780 = 34040,
  // stl1 = 1372.68 + 0.068 x 5900 = 1773.88, less the personal credit 40 = 1733.88.
  struct Row {
    const char* name;
    const char* district;
    const char* dependents;
    const char* stateOverride;
    // A typed federal tax is deducted in place of ftl1: 40000 - 1000 - 1780 = 37220.
    const char* fedOverride;
    double ntis, surtax, estl;
  } rows[] = {
      {"no district, no surtax", " (none selected) ", "0", "", "", 34040, 0, 1733.88},
      {"a 4% district raises the tax by 4% of itself", "Adair - Sample  4%", "0", "", "", 34040,
       69.3552, 1803.2352},
      // Two claimed: ftl1 = 3085 - 2000 child tax credit = 1085, ntis1 = 37135,
      // stl1 = 1372.68 + 0.068 x 8995 = 1984.34, credits 120, surtax 10% of 1864.34.
      {"dependent credits of 40 each come off before the surtax", "Boone - Sample 10%", "2", "", "",
       37135, 186.434, 2050.774},
      {"the override replaces the tax after the surtax", "Adair - Sample  4%", "0", "250", "",
       34040, 69.3552, 250},
      {"an override of 0 makes the tax 0", "Adair - Sample  4%", "0", "0", "", 34040, 69.3552, 0},
      {"a federal override lowers Iowa taxable income by the replaced tax", " (none selected) ",
       "0", "", "1000", 37220, 0, 1372.68 + 0.068 * (37220 - 28140) - 40},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Text3.setText("40000");
    m.Combo4.setText(row.dependents);
    c.Combo3.setText(row.district);
    o.Text32.setText(row.stateOverride);
    o.Text31.setText(row.fedOverride);
    calc();
    EXPECT_NEAR(r.ntis1, row.ntis, 1e-6);
    // The surtax stays in the record even where the override decides estl1.
    EXPECT_NEAR(r.ncsts, row.surtax, 1e-6);
    EXPECT_NEAR(r.estl1, row.estl, 1e-6);
  }
}

TEST_F(IowaTax, RefundableChildCareCreditBecomesANegativeTaxWithoutSurtax) {
  // Single, wages 14000, 8000 of child care for two children: fcc1 = 0.35 x 6000 = 2100,
  // bftl1 = 0.10 x (14000 - 3650 - 5700) = 465, so 465 of it is used and ftl1 is 0.
  // ntis1 = 14000 - 1780 = 12220, stl1 = 83.58 + 0.045 x 6592 = 380.22, estl1 = 340.22.
  // scc1 = 0.65 x 2100 = 1365: 340.22 is used against the tax, 1024.78 is refunded.
  m.Text3.setText("14000");
  m.Text18.setText("8000");
  m.Combo15.setText("2");
  c.Combo3.setText("Adair - Sample  4%");
  calc();
  EXPECT_NEAR(r.ftl1, 0, 1e-9);
  EXPECT_NEAR(r.temp1f, 465, 1e-9);
  EXPECT_NEAR(r.scc1, 1365, 1e-9);
  EXPECT_NEAR(r.temp1s, 340.22, 1e-9);
  EXPECT_EQ(c.Text4.text(), "340.22");
  EXPECT_NEAR(r.temp1c, 1024.78, 1e-9);
  EXPECT_NEAR(r.estl1, -1024.78, 1e-9);
  // The tax before surtax is below 0 here, so the 4% district adds nothing and does not enlarge
  // the refund.
  EXPECT_EQ(r.ncsts.num(), 0);
  // What the child care still costs after the federal part used, the state part used and the
  // refund: 6170 of 8000.
  EXPECT_NEAR(r.ncce1, 8000 - 465 - 340.22 - 1024.78, 1e-9);
}

TEST_F(IowaTax, CustodialParentUsesItsOwnDistrictAndOverride) {
  // Head of house, one dependent (the defaults), wages 20000: ntis2 = 20000 - 4390 = 15610,
  // stl2 = 400.16 + 0.0612 x 2947, credits 40 + 40 + 40 = 120.
  m.Text4.setText("20000");
  c.Combo4.setText("Clay - Sample  5%");
  calc();
  // No federal tax comes off at this income. The sum is 460.52, and the 5% surtax makes it 483.54.
  double beforeSurtax = 400.16 + 0.0612 * 2947 - 120;
  EXPECT_NEAR(r.cstsp, 0.05, 1e-12);
  EXPECT_NEAR(r.estl2, 1.05 * beforeSurtax, 1e-6);
  // The override acts last, so 0 wipes out the surtax as well.
  o.Text41.setText("0");
  calc();
  EXPECT_EQ(r.estl2.num(), 0);
}

}  // namespace
}  // namespace brm::test
