/*
 * Checks the mode that takes twenty percent of a parent's income in place of separately entered
 * deductions. twentycalc writes a third of the twenty percent into each of that parent's three
 * override boxes, and calc then reads the boxes as if they had been typed. The two parents have
 * separate switches on Form8, and the boxes of a parent whose switch is off must keep what the
 * user entered.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/text_value.h"
#include "engine/steps.h"
#include "engine_fixture.h"
#include "preview/preview_window.h"

namespace brm::test {
namespace {

struct Twenty : EngineFixture, ::testing::Test {
  // Grouped by parent, because the mode gives the three boxes of one parent the same value.
  forms::TextBox* ncBoxes[3] = {&o.Text31, &o.Text32, &o.Text37};
  forms::TextBox* cBoxes[3] = {&o.Text40, &o.Text41, &o.Text42};
};

// An income of 30000 gives 6000 at twenty percent and so 2000 a box. With 1000 the third is
// 66.666..., of which the box keeps ten characters, point included. Other income of 500 joins the
// base only when Check1 is ticked: (1000 + 500) * 0.2 / 3 = 100.
TEST_F(Twenty, OneThirdOfTwentyPercentOnlyForTheParentsInTheMode) {
  struct Row {
    const char* name;
    int ncMode, cMode;
    const char *wage1, *other1, *wage2;
    int otherFederal;
    const char *ncExpected, *cExpected;  // nullptr: the typed overrides stay
  } rows[] = {
      {"noncustodial mode fills its three boxes, the custodial overrides stay", 1, 0, "30000", "",
       "50000", 0, "2000", nullptr},
      {"a third is cut to the box's ten characters", 1, 0, "1000", "", "", 0, "66.6666666",
       nullptr},
      {"no income gives 0", 1, 0, "", "", "", 0, "0", nullptr},
      {"other income counts when flagged federal", 1, 0, "1000", "500", "", 1, "100", nullptr},
      {"other income without the federal flag does not", 1, 0, "1000", "500", "", 0, "66.6666666",
       nullptr},
      {"custodial mode only leaves the noncustodial overrides", 0, 1, "30000", "", "4500", 0,
       nullptr, "300"},
      {"both modes", 1, 1, "30000", "", "4500", 0, "2000", "300"},
      {"neither mode changes nothing", 0, 0, "30000", "", "4500", 0, nullptr, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Reset for each row, since the row before may have written to the boxes. No row expects 111
    // or 222 as a result, so finding them again means the boxes were left alone.
    for (forms::TextBox* b : ncBoxes) b->setText("111");
    for (forms::TextBox* b : cBoxes) b->setText("222");
    program.Form8.twentypercentnc = row.ncMode;
    program.Form8.twentypercentc = row.cMode;
    m.Text3.setText(row.wage1);
    m.Text28.setText(row.other1);
    m.Check1.setValue(row.otherFederal);
    m.Text4.setText(row.wage2);
    twentycalc(program.caseView);
    for (forms::TextBox* b : ncBoxes) EXPECT_EQ(b->text(), row.ncExpected ? row.ncExpected : "111");
    for (forms::TextBox* b : cBoxes) EXPECT_EQ(b->text(), row.cExpected ? row.cExpected : "222");
  }
}

TEST_F(Twenty, TheRecalculationTakesTwentyPercentAndFollowsTheIncome) {
  program.Form8.twentypercentnc = 1;
  o.Text40.setText("10");
  // The second wage shows that the boxes are filled anew and not taken for typed overrides. Both
  // wages divide evenly, into 2000 and 3000 a box, so the cut to ten characters loses nothing and
  // the three parts add up to the full twenty percent.
  for (const char* wage : {"30000.00", "45000.00"}) {
    SCOPED_TRACE(wage);
    m.Text3.setText(wage);
    calc();
    EXPECT_DOUBLE_EQ(r.ftl1 + r.estl1 + r.ficatax1, 0.2 * common::val(wage));
    // The custodial parent is not in the mode, so the typed 10 is used as entered.
    EXPECT_EQ(r.ftl2.num(), 10);
    EXPECT_EQ(o.Text40.text(), "10");
  }
}

}  // namespace
}  // namespace brm::test
