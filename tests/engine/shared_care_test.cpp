/*
 * Runs the shared-care steps, first calcshared and calcsharedaskidschange by themselves and then
 * as part of a whole calc(). A test fills the form m and the record r, runs a step and reads the
 * amounts back from r; messages to the user are collected in dialogs. calcshared looks up the
 * basic amount for the combined income in brmnoc.txt and leaves it in csshared1 and csshared2.
 * calcsharedaskidschange starts from those two fields without a lookup, so they must be filled
 * before it runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/steps.h"
#include "engine_fixture.h"

namespace brm::test {
namespace {

// Every combined income up to 5000 gives a basic amount of 1000, whatever the children.
constexpr const char* kFlatSchedule = "5000,1000,1000,1000,1000,1000\r\n";

// GoogleTest builds a new fixture for each test, but the rows looped over inside one test share
// it. What one row leaves in r or m is still there for the next, and some tests depend on that.
struct SharedCare : EngineFixture, ::testing::Test {
  SharedCare() {
    writeProgramFile("brmnoc.txt", kFlatSchedule);
    r.Check3.setValue(1);
    m.Combo13.setText("1");
    // 3000 + 2000 = 5000 falls exactly on the schedule's only line, which still matches; one
    // dollar more is past the schedule.
    r.nmi1 = 3000;
    r.nmi2 = 2000;
  }
  // Sets the percentage shares, which add up to 100, and the incomes held against the low-income
  // line. nmi1 and nmi2 stay as they are, so the lookup still uses 5000 whatever a row passes
  // here.
  void incomes(double percinc1, double anmi1, double anmi2) {
    r.percinc1 = percinc1;
    r.percinc2 = 100 - percinc1;
    r.anmi1 = anmi1;
    r.anmi2 = anmi2;
  }
};

// For the first row, the basic amount of 1000 splits 60/40 into 600 and 400. Each share is raised
// by half to 900 and 600, then halved to 450 and 300, and the larger less the smaller leaves 150
// owed. A yearly premium of 1200 counts as 100 a month; the parent who does not pay it owes a
// share of it on top, so a noncustodial premium gives 300 + 40 = 340 and a net of 110.
TEST_F(SharedCare, ChainFromScheduleToOffset) {
  struct Row {
    const char* name;
    double percinc1, anmi1, anmi2;
    const char *children, *insurance1, *insurance2;
    double leftoverPremium;  // what an earlier document left in f1t13
    double f1t13, f1t21, epsohic1, epsohic2, aofpsohi1, aofpsohi2, gaocs1, gaocs2, owed1, owed2;
  } rows[] = {
      {"no insurance: 450 against 300", 60, 3000, 2000, "1", "", "", 0,  //
       0, 0, 0, 0, 0, 0, 450, 300, 150, 0},
      {"a noncustodial premium of 100 above the line: 110 owed", 60, 3000, 2000, "1", "1200", "",
       0,  //
       100, 0, 60, 40, 0, 40, 450, 340, 110, 0},
      {"a custodial premium of 100 is owed for by the noncustodial parent", 60, 3000, 2000, "1", "",
       "1200", 0,  //
       0, 100, 60, 40, 60, 0, 510, 300, 210, 0},
      {"custodial parent one dollar below the line: no premiums", 60, 3000, 1550, "1", "1200", "",
       0,  //
       0, 0, 0, 0, 0, 0, 450, 300, 150, 0},
      {"noncustodial parent below the line: no premiums", 60, 1550, 3000, "1", "1200", "", 0,  //
       0, 0, 0, 0, 0, 0, 450, 300, 150, 0},
      {"both at the line for two children count their premiums", 60, 2001, 2001, "2", "1200", "",
       0,  //
       100, 0, 60, 40, 0, 40, 450, 340, 110, 0},
      {"no children entered: the low-income rule holds", 60, 9000, 9000, "0", "1200", "", 0,  //
       0, 0, 0, 0, 0, 0, 450, 300, 150, 0},
      {"a premium left by an earlier document is not used", 60, 3000, 2000, "1", "", "", 500,  //
       0, 0, 0, 0, 0, 0, 450, 300, 150, 0},
      {"the custodial parent's larger share makes the custodial parent pay", 30, 3000, 2000, "1",
       "", "", 0,  //
       0, 0, 0, 0, 0, 0, 225, 525, 0, 300},
      {"equal amounts: nobody owes", 50, 3000, 3000, "1", "", "", 0,  //
       0, 0, 0, 0, 0, 0, 375, 375, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    incomes(row.percinc1, row.anmi1, row.anmi2);
    m.Combo13.setText(row.children);
    m.Text13.setText(row.insurance1);
    m.Text21.setText(row.insurance2);
    // Put in both premium fields before the run, so a row without insurance shows that calcshared
    // overwrites them with 0 and does not add an old 500.
    r.f1t13 = row.leftoverPremium;
    r.f1t21 = row.leftoverPremium;
    calcshared(program.caseView);
    EXPECT_EQ(r.cs.num(), 1000);
    // Both fields hold the whole basic amount; the split by percentage comes in the next step.
    EXPECT_EQ(r.csshared1.num(), 1000);
    EXPECT_EQ(r.csshared2.num(), 1000);
    EXPECT_EQ(r.cnmi.num(), 5000);
    // The two shares must use up the basic amount: 600 + 400 at 60 percent.
    EXPECT_DOUBLE_EQ(r.epbpcabhi1 + r.epbpcabhi2, 1000);
    EXPECT_DOUBLE_EQ(r.epsojps1, 1.5 * r.epbpcabhi1);
    // 0.75 is the increase by half and the halving in one factor: 400 * 1.5 * 0.5 = 300.
    EXPECT_DOUBLE_EQ(r.epjpcsobhi2, 0.75 * r.epbpcabhi2);
    EXPECT_DOUBLE_EQ(r.f1t13, row.f1t13);
    EXPECT_DOUBLE_EQ(r.f1t21, row.f1t21);
    EXPECT_DOUBLE_EQ(r.epsohic1, row.epsohic1);
    EXPECT_DOUBLE_EQ(r.epsohic2, row.epsohic2);
    EXPECT_DOUBLE_EQ(r.aofpsohi1, row.aofpsohi1);
    EXPECT_DOUBLE_EQ(r.aofpsohi2, row.aofpsohi2);
    EXPECT_DOUBLE_EQ(r.sharedgaocs1, row.gaocs1);
    EXPECT_DOUBLE_EQ(r.sharedgaocs2, row.gaocs2);
    EXPECT_DOUBLE_EQ(r.naocsfjpsao1, row.owed1);
    EXPECT_DOUBLE_EQ(r.naocsfjpsao2, row.owed2);
  }
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastPrompt();
}

// With 375 against 375, msa must be written as 0. The 777 stands for an earlier result that would
// show through if the step skipped the field when nobody owes.
TEST_F(SharedCare, NobodyOwingMeansNoSupport) {
  incomes(50, 3000, 3000);
  r.msa = 777;
  calcshared(program.caseView);
  EXPECT_EQ(r.msa.num(), 0);
}

// 3001 + 2000 = 5001 is past the last line. The file holds only amounts of 1000, so 2174 and 4319
// do not come from it. calcshared sets maxcs to 1 there but does not clear it on a later match, as
// the third row shows, so clearing it is left to the caller.
TEST_F(SharedCare, BeyondTheScheduleTakesTheTopAmountAndKeepsTheFlag) {
  struct Row {
    const char* name;
    const char* children;
    double nmi1;
    double cs;
    double maxcsBefore, maxcsAfter;
  } rows[] = {
      {"one dollar past the last line, one child", "1", 3001, 2174, 0, 1},
      {"past the last line, seven children", "7", 9000, 4319, 0, 1},
      {"on the schedule the flag is not reset", "2", 100, 1000, 1, 1},
      {"on the schedule the flag stays clear", "2", 100, 1000, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Combo13.setText(row.children);
    r.nmi1 = row.nmi1;
    r.maxcs = row.maxcsBefore;
    calcshared(program.caseView);
    EXPECT_EQ(r.cs.num(), row.cs);
    EXPECT_EQ(r.maxcs.num(), row.maxcsAfter);
  }
}

// The petitioner decides which parent's amount goes into gaocsp and which into gaocsr; anything
// but "C" in these rows counts as noncustodial. The net amount carries no sign: 225 against 525
// gives 300.
TEST_F(SharedCare, AsKidsChangeUsesTheLookedUpAmountAndFillsTheTableColumns) {
  struct Row {
    const char* name;
    const char* petitioner;
    double percinc1;
    double gaocsp, gaocsr, net;
  } rows[] = {
      {"custodial petitioner: the noncustodial amount in its column", "C", 60, 450, 300, 150},
      {"noncustodial petitioner: the custodial amount in its column", "NC", 60, 300, 450, 150},
      {"no petitioner counts as noncustodial", "", 60, 300, 450, 150},
      {"the custodial parent paying gives the same net amount", "C", 30, 225, 525, 300},
      {"equal amounts net to 0", "C", 50, 375, 375, 0},
  };
  // No schedule: this step looks nothing up.
  std::filesystem::remove(program.ap + "brmnoc.txt");
  // Filled by hand in place of a lookup. With the file gone, a step that tried to read the
  // schedule would leave a message, which the last check of this test would catch.
  r.csshared1 = 1000;
  r.csshared2 = 1000;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    incomes(row.percinc1, 3000, 3000);
    r.petitioner = row.petitioner;
    calcsharedaskidschange(program.caseView);
    EXPECT_DOUBLE_EQ(r.gaocsp, row.gaocsp);
    EXPECT_DOUBLE_EQ(r.gaocsr, row.gaocsr);
    EXPECT_DOUBLE_EQ(r.naocsfjpsao, row.net);
  }
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastPrompt();
}

// While silentload is 1 both steps must leave the record alone. 5 and 7 are values the steps would
// not compute from these incomes, and gaocsp must still be empty, which is not the same as holding
// 0.
TEST_F(SharedCare, NothingChangesWhileACaseFileIsRead) {
  m.silentload = 1;
  incomes(60, 3000, 3000);
  r.naocsfjpsao1 = 5;
  r.csshared1 = 7;
  calcshared(program.caseView);
  calcsharedaskidschange(program.caseView);
  EXPECT_EQ(r.naocsfjpsao1.num(), 5);
  EXPECT_EQ(r.csshared1.num(), 7);
  EXPECT_TRUE(r.gaocsp.isEmpty());
}

// The failed lookup ends the step before it writes its results, so csshared1 keeps its 7.
TEST_F(SharedCare, AMissingScheduleNamesTheErrorAndTheStep) {
  std::filesystem::remove(program.ap + "brmnoc.txt");
  incomes(60, 3000, 3000);
  r.csshared1 = 7;
  calcshared(program.caseView);
  EXPECT_EQ(dialogs.lastPrompt(), "53--3");
  EXPECT_EQ(r.csshared1.num(), 7);
}

TEST_F(SharedCare, TheRecalculationShowsTheNetAmount) {
  // Equal parents share equally: nobody owes, whatever the sole-care amount would be.
  struct Row {
    const char* name;
    const char *wage1, *wage2;
    bool owes;
  } rows[] = {
      {"equal incomes owe nothing", "30000.00", "30000.00", false},
      {"the larger income owes", "40000.00", "20000.00", true},
  };
  // Replaces the fixture's flat schedule. The file is read during calc(), so it must be in place
  // before the first row runs.
  writeProgramFile("brmnoc.txt", smallSchedule());
  // The same tax situation on both sides, so equal incomes give equal net incomes.
  m.Combo5.setText("0");
  m.Combo12.setText("Single");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Text3.setText(row.wage1);
    m.Text4.setText(row.wage2);
    calc();
    if (row.owes) {
      EXPECT_GT(r.msa.num(), 0);
      // The amount shown is the net that the noncustodial parent owes, not the sole-care amount.
      EXPECT_DOUBLE_EQ(r.msa, r.naocsfjpsao1);
    } else {
      EXPECT_EQ(r.msa.num(), 0);
      EXPECT_EQ(m.Label95.caption(), "$0.00");
    }
  }
}

// The order of the rows matters: the first leaves a ps2 above 0 in the record, and the second,
// with no wage for the noncustodial parent, must bring it back to 0. lec tells which rule applied,
// 1 for the low-income rule.
TEST_F(SharedCare, NoCustodialShareIsLeftOverUnderTheLowIncomeRule) {
  struct Row {
    const char* name;
    const char* wage1;
    bool share;
  } rows[] = {
      {"above the line both shares are computed", "60000.00", true},
      {"below the line the custodial share is 0, not the last case's", "", false},
  };
  // The fixture turns shared care on; this test needs the sole-care shares.
  r.Check3.setValue(0);
  writeProgramFile("brmnoc.txt", smallSchedule());
  m.Text4.setText("30000.00");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Text3.setText(row.wage1);
    calc();
    EXPECT_EQ(r.lec.num(), row.share ? 0 : 1);
    if (row.share)
      EXPECT_GT(r.ps2.num(), 0);
    else
      EXPECT_EQ(r.ps2.num(), 0);
  }
}

// The sole-care lookup stops at its line; the shared-care lookup reads on to a damaged line.
// That is a failed calculation, not a sole-care result with a message beside it.
TEST_F(SharedCare, ADamagedLineBeyondTheSoleCareMatchFailsTheWholeCalculation) {
  r.nmi1 = 0;
  r.nmi2 = 0;
  m.Text4.setText("40000.00");  // the noncustodial parent earns nothing: the low-income rule
  writeProgramFile("brmnoc.txt", smallSchedule());
  calc();
  // Copies of the first run's results, to compare with the record after the failed run.
  const double msa = r.msa, cnmi = r.cnmi;
  // Without a real first result, the later checks for an unchanged amount and an emptied label
  // would pass without showing anything.
  ASSERT_GT(r.msa.num(), 0);
  ASSERT_NE(m.Label95.caption(), "");
  // The noncustodial parent has no income, so the sole-care lookup ends at the 500 line. The
  // combined income, from 40000 a year, is above 500, so the shared lookup goes on to the line
  // that is not a number.
  writeProgramFile("brmnoc.txt",
                   "500,75,100,120,135,150\r\nbroken\r\n6000,900,1200,1440,1620,1800\r\n");
  // Dropped so that the count below covers the second run only.
  dialogs.messages.clear();
  calc();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // rfind with position 0 can match only at the start, so this compares the beginning of the
  // message and leaves its ending open.
  EXPECT_EQ(dialogs.lastPrompt().rfind("Major error - the Brindlemark is unable", 0), 0u);
  // The window and the record part ways after a failure: the label is emptied, while r keeps the
  // amounts of the last good run.
  EXPECT_EQ(m.Label95.caption(), "");
  EXPECT_EQ(r.msa.num(), msa) << "the results record as the last good run left it";
  EXPECT_EQ(r.cnmi.num(), cnmi);
}

}  // namespace
}  // namespace brm::test
