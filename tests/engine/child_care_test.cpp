/*
 * Checks the child care credits, first as bare rate functions and then through whole
 * recalculations. Expenses, children and income are typed into the main screen, and the credits,
 * the part used against tax and the remaining net expense are read from Form5. Further tests cover
 * the corrected child count, the credit box that can be left to the user, and the overrides that
 * replace single results.
 */
#include "engine/child_care.h"

#include <gtest/gtest.h>

#include "app/results_window.h"
#include "engine_fixture.h"
#include "input/overrides_window.h"

namespace brm::test {
namespace {

// The two functions put a boundary on opposite sides. An income of 15000 still gets the federal
// 35% of the band below, whereas 10000 already gets the Iowa share of the band above, 65% instead
// of 75%.
TEST(ChildCareRates, FederalBandsIncludeTheirUpperEndIowaBandsTheirLowerEnd) {
  struct Row {
    const char* name;
    double (*rate)(double);
    double income, expected;
  } rows[] = {
      {"federal up to 15000", federalChildCareRate, 15000, 0.35},
      {"federal one cent above 15000", federalChildCareRate, 15000.01, 0.34},
      {"federal inside a middle band", federalChildCareRate, 30000, 0.27},
      {"federal exactly 43000", federalChildCareRate, 43000, 0.21},
      {"federal above 43000", federalChildCareRate, 43000.01, 0.20},
      {"Iowa below 10000", iowaChildCareShare, 9999.99, 0.75},
      {"Iowa exactly 10000", iowaChildCareShare, 10000, 0.65},
      {"Iowa exactly 25000", iowaChildCareShare, 25000, 0.50},
      {"Iowa just below 45000", iowaChildCareShare, 44999.99, 0.40},
      {"Iowa 45000 and above gives none", iowaChildCareShare, 45000, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_DOUBLE_EQ(row.rate(row.income), row.expected);
  }
}

struct ChildCare : EngineFixture, ::testing::Test {};

TEST_F(ChildCare, CreditsFromExpensesChildrenAndIncome) {
  struct Row {
    const char* name;
    const char* wages;
    const char* alimony;
    const char* expenses;
    const char* children;
    const char* fedCreditOverride;
    // Expenses are kept uncapped in cce. The cap applies to the credit: for one child, 3000 x 0.27
    // = 810 federal, and half of that, 405, for Iowa. tempf is the federal credit left after the
    // tax limit; at wages of 14000 that is 0.10 x (14000 - 9350) = 465 out of 2100, yet the Iowa
    // credit is still 65% of the full 2100.
    double cce, fcc, scc, tempf, ncce;
  } rows[] = {
      // Iowa gross 30000 takes 50%; the federal tax before credits caps nothing here.
      {"one child caps expenses at 3000", "30000", "", "5000", "1", "", 5000, 810, 405, 810,
       5000 - 810 - 405},
      {"two children cap them at 6000", "14000", "", "8000", "2", "", 8000, 2100, 1365, 465,
       8000 - 465 - 340.22 - 1024.78},
      // wages 14350: bftl1 = 0.10 x (14350 - 9350) = 500 caps the credit of 1050.
      {"the federal credit used is capped by the bracket tax", "14350", "", "3000", "1", "", 3000,
       1050, 682.5, 500, 3000 - 500 - 682.5},
      {"no earned income, no credits", "", "20000", "3000", "1", "", 3000, 0, 0, 0, 3000},
      {"an override holds without expenses", "30000", "", "", "0", "200", 0, 200, 0, 200, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Text3.setText(row.wages);
    m.Text7.setText(row.alimony);
    m.Text18.setText(row.expenses);
    m.Combo15.setText(row.children);
    // The override is written on each row, empty or not, so that none carries over. In the last
    // row the federal credit of 200 leaves the net expense at 0, not below it.
    o.Text1.setText(row.fedCreditOverride);
    calc();
    EXPECT_NEAR(r.cce1, row.cce, 1e-9);
    EXPECT_NEAR(r.fcc1, row.fcc, 1e-9);
    EXPECT_NEAR(r.scc1, row.scc, 1e-9);
    EXPECT_NEAR(r.temp1f, row.tempf, 1e-9);
    EXPECT_NEAR(r.ncce1, row.ncce, 1e-9);
  }
}

TEST_F(ChildCare, ExpensesWithNoChildInCareSetOneChildAndSayItOnce) {
  m.Text4.setText("20000");
  m.Text26.setText("1000");
  m.Combo17.setText("0");
  calc();
  EXPECT_EQ(m.Combo17.text(), "1");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.lastPrompt(),
            "Alert - Custodial Parent\r\n\r\nThe number of children in childcare cannot be zero "
            "if you list child care expenses.  This has been changed to one child.  Please "
            "check to make sure the actual number of children in childcare in the OTHER "
            "DEDUCTIONS category is accurate.");
  // The first run wrote 1 into the box, so this run finds a valid count and has nothing to report.
  calc();
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(ChildCare, StateCreditBoxesFollowUnlessUpdatingIsOff) {
  // Single, wages 30000, 5000 for one child: scc1 = 405, all of it used against the tax.
  m.Text3.setText("30000");
  m.Text18.setText("5000");
  m.Combo15.setText("1");
  c.Text4.setText("50.00");
  calc();
  EXPECT_EQ(c.Text4.text(), "405.00");
  // The tax is copied now because the next run overwrites it. With the box left at 50 instead of
  // 405, the tax must come out 355 higher.
  double automatic = r.estl1;
  c.Check1.setValue(1);
  // The amount is typed again because the first run replaced it with 405.00.
  c.Text4.setText("50.00");
  calc();
  EXPECT_EQ(c.Text4.text(), "50.00");
  EXPECT_NEAR(r.estl1, automatic + 405 - 50, 1e-9);
}

TEST_F(ChildCare, OverridesReplaceEachValueWhereItIsProduced) {
  struct Row {
    const char* name;
    // Pointers to members let one row name both the override box and the Form5 result that it must
    // replace.
    forms::TextBox Form11::*box;
    const char* text;
    common::Variant Form5::*member;
    double expected;
  } rows[] = {
      {"state credit override sets the credit used", &Form11::Text2, "100", &Form5::temp1s, 100},
      {"refund override sets the refund", &Form11::Text3, "25", &Form5::temp1c, 25},
      {"net expense override sets the net expense", &Form11::Text4, "75", &Form5::ncce1, 75},
      {"custodial federal credit override", &Form11::Text5, "60", &Form5::temp2f, 60},
      {"custodial state credit override", &Form11::Text6, "61", &Form5::temp2s, 61},
      {"custodial refund override", &Form11::Text7, "62", &Form5::temp2c, 62},
      {"custodial net expense override", &Form11::Text8, "63", &Form5::ncce2, 63},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one fixture, so the boxes are emptied first and a single override is in force
    // at a time. This test types no income or expenses, so the expected value can come from
    // nothing but that override.
    for (forms::TextBox* b :
         {&o.Text1, &o.Text2, &o.Text3, &o.Text4, &o.Text5, &o.Text6, &o.Text7, &o.Text8})
      b->setText("");
    (o.*row.box).setText(row.text);
    calc();
    EXPECT_NEAR((r.*row.member).num(), row.expected, 1e-9);
  }
}

}  // namespace
}  // namespace brm::test
