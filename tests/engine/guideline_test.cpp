/*
 * Runs the whole support calculation on typed yearly wages and checks the stages of the result,
 * then tests lookupSchedule on its own with hand-written schedule files. The taxes are overridden
 * with 0, so the combined monthly income follows from the wages and picks the schedule line. From
 * that line's amount come the noncustodial share, the premium, the visitation credit and the
 * figure on the label. Most expected amounts rest on the fixture's schedule and change with it.
 */
#include "engine/guideline.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/error.h"
#include "engine_fixture.h"

namespace brm::test {
namespace {

struct Guideline : EngineFixture, ::testing::Test {
  // Both parents' taxes held at 0, so net income is the wages less the deductions typed.
  Guideline() {
    // The boxes need a typed 0: left empty they would let the computed tax come off the income.
    for (forms::TextBox* b : {&o.Text31, &o.Text32, &o.Text37, &o.Text40, &o.Text41, &o.Text42})
      b->setText("0");
  }
  // Both are yearly wages as typed; the calculation works by the month, so 36000 and 18000 give
  // 4500 combined.
  void incomes(const char* nc, const char* c) {
    m.Text3.setText(nc);
    m.Text4.setText(c);
  }
};

// Traced: 4500 a month with two children gives 900, the yearly premium of 1200 adds 100 a month,
// and two thirds of 1000 is 666.67. Taking off the 100 leaves 566.67. The credit is 20% of two
// thirds of 900, the premium left out, so 120 comes off and 446.67 remains.
TEST_F(Guideline, WorkedExampleWithTheVisitationCredit) {
  incomes("36000", "18000");
  m.Text13.setText("1200");
  m.Combo13.setText("2");
  m.Combo14.setText("148 to 166");
  calc();
  EXPECT_NEAR(r.cnmi, 4500, 1e-9);
  EXPECT_NEAR(r.cs, 900, 1e-9);
  EXPECT_NEAR(r.percinc1, 66.67, 0.005);
  EXPECT_NEAR(r.totalobligation, 1000, 1e-9);
  EXPECT_NEAR(r.ps1, 666.67, 0.005);
  EXPECT_NEAR(r.msa, 566.67, 0.005);
  EXPECT_NEAR(r.psobobhi, 600, 1e-9);
  EXPECT_NEAR(r.evc, 120, 1e-9);
  EXPECT_NEAR(r.emsa, 446.67, 0.005);
  EXPECT_EQ(m.Label95.caption(), "$446.67");
}

TEST_F(Guideline, LookupLowIncomeRuleSharesAndNotice) {
  struct Row {
    const char* name;
    const char* ncWages;
    const char* cWages;
    const char* children;
    const char* premium;
    // Under the low-income rule (lec 1) the schedule is read with the noncustodial income alone
    // and the amount is owed whole: 2000.99 gives 400, with neither the 44.46% share nor the
    // premium applied.
    double cnmi, cs, lec, maxcs, percinc1, msa;
  } rows[] = {
      // monthly 3000 + 1500.99 = 4500.99: the cents are dropped, so the 4500 line matches.
      {"cents are dropped in the lookup", "36000", "18011.88", "2", "", 4500.99, 900, 0, 0,
       100 * 36000 / 54011.88, 900 * 36000 / 54011.88},
      {"an income equal to a line's takes that line", "36000", "18000", "1", "", 4500, 675, 0, 0,
       100.0 * 2 / 3, 450},
      {"one dollar above a line takes the next", "36000", "18012", "1", "", 4501, 750, 0, 0,
       100 * 36000 / 54012.0, 750 * 36000 / 54012.0},
      {"beyond the last line the fixed amount and the notice", "60000", "30000", "2", "", 7500,
       3064, 0, 1, 100.0 * 2 / 3, 3064.0 * 2 / 3},
      {"seven children take the fifth amount", "36000", "18000", "7", "", 4500, 1350, 0, 0,
       100.0 * 2 / 3, 900},
      {"one cent below the two-children threshold uses nmi1 alone", "24011.88", "30000", "2",
       "1200", 2000.99, 400, 1, 0, 100 * 24011.88 / 54011.88, 400},
      {"seven children share the five-children threshold", "28200", "30000", "7", "", 2350, 750, 1,
       0, 100 * 28200 / 58200.0, 750},
      {"both incomes 0: the low-income rule, and all the share is the noncustodial's", "", "", "1",
       "", 0, 75, 1, 0, 100, 75},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    incomes(row.ncWages, row.cWages);
    m.Combo13.setText(row.children);
    m.Text13.setText(row.premium);
    calc();
    EXPECT_NEAR(r.cnmi, row.cnmi, 1e-6);
    EXPECT_NEAR(r.cs, row.cs, 1e-9);
    EXPECT_EQ(r.lec.num(), row.lec);
    EXPECT_EQ(r.maxcs.num(), row.maxcs);
    EXPECT_NEAR(r.percinc1, row.percinc1, 1e-9);
    EXPECT_NEAR(r.msa, row.msa, 1e-9);
    EXPECT_EQ(m.Label40.visible, row.maxcs == 1);
  }
}

TEST_F(Guideline, NoticeAboveTwentyThousandWhateverTheFileHolds) {
  // One line at 30000 covers 21000 a month, so the lookup itself succeeds; the notice must come
  // from the income being above 20000.
  writeProgramFile("brmnoc.txt", "30000,1,2,3,4,5\r\n");
  incomes("180000", "72000");
  calc();
  EXPECT_EQ(r.cs.num(), 1);
  EXPECT_EQ(r.maxcs.num(), 1);
  EXPECT_TRUE(m.Label40.visible);
  EXPECT_EQ(m.Label40.caption(),
            "  Combined Income Is Beyond Guidelines - Minimum Support Is Shown Above - Click "
            "Here  ");
  // The same window is calculated again, so a notice left from the first run would show here.
  incomes("36000", "18000");
  calc();
  EXPECT_FALSE(m.Label40.visible);
  EXPECT_EQ(r.maxcs.num(), 0);
}

TEST_F(Guideline, NegativeSupportWhenThePremiumExceedsTheShare) {
  incomes("36000", "18000");
  m.Text13.setText("24000");
  calc();
  // ps1 = 2/3 x (675 + 2000) = 1783.33, less the premium of 2000 a month.
  EXPECT_NEAR(r.msa, 2.0 / 3 * 2675 - 2000, 1e-9);
  // The support is not cut off at 0, and the minus sign stands before the dollar sign.
  EXPECT_EQ(m.Label95.caption(), "-$216.67");
}

TEST_F(Guideline, VisitationBands) {
  struct Row {
    const char* name;
    const char* band;
    double evperc;
    const char* label;
  } rows[] = {
      {"no credit up to 127 days", "0 to 127", 0, "$450.00"},
      {"15% from 128 days", "128 to 147", 0.15, "$382.50"},
      {"25% from 167 days", "167 and more", 0.25, "$337.50"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    incomes("36000", "18000");
    m.Combo14.setText(row.band);
    calc();
    EXPECT_DOUBLE_EQ(r.evperc.num(), row.evperc);
    // Without a credit emsa stays 0 and the label falls back to the support before the credit,
    // here two thirds of 675.
    if (row.evperc == 0) {
      EXPECT_EQ(r.emsa.num(), 0);
    }
    EXPECT_EQ(m.Label95.caption(), row.label);
  }
}

TEST_F(Guideline, QualifiedAdditionalDependentsShareAndMaximum) {
  struct Row {
    const char* name;
    const char* dependents;
    const char* yearlyWages;
    // A yearly amount: 15% of 12000 a month is 1800, lowered to 1500, which makes 18000 a year;
    // 15% of 9500 is 1425 and stays.
    double add;
  } rows[] = {
      {"none", "0", "144000", 0},
      {"four at 12000 a month are lowered to 1500", "4", "144000", 18000},
      {"four at 9500 a month stay at 15%", "4", "114000", 17100},
      {"one at 8%", "1", "60000", 4800},
      {"six use the five-or-more row", "6", "60000", 9600},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Combo1.setText(row.dependents);
    m.Text3.setText(row.yearlyWages);
    calc();
    EXPECT_NEAR(r.add1, row.add, 1e-9);
  }
}

// The lookup takes the first line, from the top, whose income is not below the one asked for, and
// checks lines only as far as that. Damage before the match therefore throws, while damage after
// it goes unnoticed.
TEST_F(Guideline, ScheduleFileFailures) {
  struct Row {
    const char* name;
    const char* content;
    double cnmi;
    int children;
    bool fails;
    double cs;
  } rows[] = {
      {"a short line before the match fails", "1000,1,2,3,4,5\r\n2000,1,2\r\n3000,1,2,3,4,5\r\n",
       2500, 2, true, 0},
      {"a short line after the match is never read", "1000,1,2,3,4,5\r\n2000,1,2\r\n", 900, 2,
       false, 2},
      {"LF line ends and a last line without an end", "1000,1,2,3,4,5\n2000,6,7,8,9,10", 1500, 2,
       false, 7},
      {"the fifth amount is the rest of the line", "1000,1,2,3,4,55 x", 10, 5, false, 55},
      {"a lower line after a higher one never comes first", "3000,1,2,3,4,5\r\n1000,6,7,8,9,10\r\n",
       900, 1, false, 1},
      {"the higher line before it matches",
       "3000,1,2,3,4,5\r\n1000,6,7,8,9,10\r\n5000,11,12,13,14,15", 2000, 1, false, 1},
      {"past a lower line to the next higher",
       "3000,1,2,3,4,5\r\n1000,6,7,8,9,10\r\n5000,11,12,13,14,15", 4000, 2, false, 12},
      {"of two equal lines the first", "1000,1,2,3,4,5\r\n1000,6,7,8,9,10\r\n", 1000, 1, false, 1},
      {"a damaged line after a line that cannot match still fails",
       "5000,1,2,3,4,5\r\n1000,6,7,8,9,10\r\n7000,1\r\n9000,1,2,3,4,5\r\n", 8000, 1, true, 0},
      {"a damaged line after the match is never reached",
       "5000,1,2,3,4,5\r\n1000,6,7,8,9,10\r\n7000,1\r\n", 4000, 3, false, 3},
      {"an empty line is damaged", "1000,1,2,3,4,5\r\n\r\n2000,1,2,3,4,5\r\n", 1500, 1, true, 0},
      {"an empty file reaches beyond", "", 10, 1, false, 2174},
  };
  TempDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string path = dir.str() + "brmnoc.txt";
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs(row.content, f);
    std::fclose(f);
    if (row.fails) {
      EXPECT_THROW(lookupSchedule(path, row.cnmi, row.children), common::Error);
    } else {
      EXPECT_EQ(lookupSchedule(path, row.cnmi, row.children).cs, row.cs);
    }
  }
  // A missing file is an error, unlike an empty one, which counts as beyond the last line.
  EXPECT_THROW(lookupSchedule(dir.str() + "missing.txt", 100, 1), common::Error);
}

TEST_F(Guideline, LineEndsAnywhereInALongSchedule) {
  // Long enough to be read in several pieces; the padding moves every line end across the
  // places where one piece ends and the next begins.
  TempDir dir;
  std::string path = dir.str() + "brmnoc.txt";
  for (const char* end : {"\r\n", "\n", "\r"}) {
    for (int pad = 0; pad < 40; ++pad) {
      SCOPED_TRACE(std::string(end == std::string("\r") ? "CR"
                               : end[0] == '\r'         ? "CR LF"
                                                        : "LF") +
                   " ends, padding " + std::to_string(pad));
      std::string text;
      const int lines = 2000;
      // The fourth amount is the line's own number, so the value returned tells which line was
      // matched.
      for (int k = 1; k <= lines; ++k)
        text += std::to_string(10 * k) + ",1,2,3," + std::to_string(k) + "," +
                std::string(static_cast<size_t>(pad), ' ') + "5" + end;
      // The temporary stream closes at the end of this statement, so the text is in the file
      // before the lookups open it.
      std::ofstream(path, std::ios::binary) << text;
      ScheduleMatch beyond = lookupSchedule(path, 1e9, 1);
      EXPECT_TRUE(beyond.beyond);
      EXPECT_EQ(lookupSchedule(path, 10.0 * lines, 4).cs, lines);
      EXPECT_EQ(lookupSchedule(path, 10.0 * 1200 - 5, 4).cs, 1200);
    }
  }
}

}  // namespace
}  // namespace brm::test
