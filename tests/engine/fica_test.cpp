/*
 * Checks the tax on wages and self-employment income, first through selfEmploymentHalf alone and
 * then through a whole calculation driven by text boxes. The expected figures use 92.35% of
 * self-employment income as net earnings, a floor of 400 below which nothing is due, and a social
 * security wage base of 106800 that wages fill first. The fixture tests type into the boxes, run
 * calc() and read the record, so inputs must be set before that call.
 */
#include "engine/fica.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace brm::test {
namespace {

TEST(SelfEmploymentTax, HalfOfTheTaxOnNetEarnings) {
  struct Row {
    const char* name;
    // federalGross includes the self-employment income, so the rest of it has already filled part
    // of the base: 120000 - 20000 leaves 6800 of the 106800.
    double selfEmployment, federalGross, half;
  } rows[] = {
      {"no self-employment income", 0, 50000, 0},
      {"400 gives net earnings of 369.40, below the floor", 400, 400, 0},
      {"300 beside wages is still below the floor", 300, 40300, 0},
      {"433.14 is just above the floor", 433.14, 433.14, 0.5 * 0.153 * 0.9235 * 433.14},
      {"at most the wage base the full 15.3%", 1000, 106800, 0.5 * 0.153 * 923.5},
      {"above the base only the rest of the base bears social security", 20000, 120000,
       0.5 * (0.124 * 6800 + 0.029 * 18470)},
      {"other income filling the base leaves only Medicare", 1000, 107800, 0.5 * 0.029 * 923.5},
      {"net earnings beyond the remaining base use the rest of it", 1000, 106900,
       0.5 * (0.124 * 900 + 0.029 * 923.5)},
      {"net earnings within the remaining base", 7000, 107000, 0.5 * 0.153 * 6464.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(selfEmploymentHalf(row.selfEmployment, row.federalGross), row.half, 1e-9);
  }
}

struct Fica : EngineFixture, ::testing::Test {};

TEST_F(Fica, WagesSelfEmploymentFlaggedIncomesAndTheOverride) {
  struct Row {
    const char* name;
    const char* wages;
    const char* selfEmployment;
    const char* other;
    int otherFica;
    const char* override;
    double ficayr, ssmtd, ficatax;
  } rows[] = {
      {"wages only", "40000", "", "", 1, "", 40000, 3060, 3060},
      {"social security stops at the wage base, Medicare does not", "120000", "", "", 1, "", 120000,
       0.062 * 106800 + 0.0145 * 120000, 0.062 * 106800 + 0.0145 * 120000},
      {"self-employment alone is charged in full", "", "1000", "", 1, "", 1000, 0, 0.153 * 923.5},
      {"a flagged other income counts as wages", "10000", "", "500", 1, "", 10500, 803.25, 803.25},
      {"an unflagged other income counts for nothing", "10000", "", "500", 0, "", 10000, 765, 765},
      {"override 0 makes the tax 0", "40000", "", "", 1, "0", 40000, 3060, 0},
      {"a typed override replaces the tax", "40000", "", "", 1, "123.45", 40000, 3060, 123.45},
  };
  // The rows share one fixture, so each writes all five boxes; an override left from the row
  // before would hide the computed tax.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Text3.setText(row.wages);
    m.Text5.setText(row.selfEmployment);
    m.Text28.setText(row.other);
    m.Check3.setValue(row.otherFica);
    o.Text37.setText(row.override);
    calc();
    EXPECT_NEAR(r.ficayr1, row.ficayr, 1e-9);
    EXPECT_NEAR(r.ssmtd1, row.ssmtd, 1e-9);
    EXPECT_NEAR(r.ficatax1, row.ficatax, 1e-9);
  }
}

TEST_F(Fica, CustodialParentReadsItsOwnBoxes) {
  m.Text4.setText("20000");
  m.Text6.setText("2000");
  o.Text42.setText("");
  calc();
  EXPECT_NEAR(r.set2, 0.5 * 0.153 * 1847, 1e-9);
  EXPECT_NEAR(r.ficatax2, 1530 + 0.153 * 1847, 1e-9);
  // A typed 0 replaces the tax, while the empty box above let the computed 1530 + 282.59 stand.
  o.Text42.setText("0");
  calc();
  EXPECT_EQ(r.ficatax2.num(), 0);
}

}  // namespace
}  // namespace brm::test
