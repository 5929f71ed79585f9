/*
 * Table-driven checks of three small helpers behind the worksheets: amount formats, the low-income
 * limit and the name of the represented party. Only the last one needs a program, and it also
 * writes to the case information.
 */
#include "documents/worksheet1/worksheet_pieces.h"

#include <gtest/gtest.h>

#include <string>

#include "worksheet1_fixture.h"

namespace brm::test {
namespace {

// The weekly figure is the monthly one times 12 over 52: 1,234.50 gives 284.88. A value never
// computed prints as nothing, but its weekly form is still $0.00.
TEST(WorksheetPieces, AmountForms) {
  struct Row {
    const char* name;
    common::Variant value;
    std::string dollars, subtracted, weekly;
  } rows[] = {
      {"thousands and a half", 1234.5, "$1,234.50", "<1,234.50>", "$284.88"},
      {"a negative amount", -12, "-$12.00", "<-12.00>", "-$2.77"},
      {"zero", 0, "$0.00", "<0.00>", "$0.00"},
      {"never computed", common::Variant(), "", "<>", "$0.00"},
      {"the weekly line of the month as printed", 433.333, "$433.33", "<433.33>", "$100.00"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(worksheet::dollars(r.value), r.dollars) << r.name;
    EXPECT_EQ(worksheet::subtracted(r.value), r.subtracted) << r.name;
    EXPECT_EQ(worksheet::weekly(r.value), r.weekly) << r.name;
  }
}

// The limit itself is not low: one child at 1,550.99 is, at 1,551 is not. From five children on
// the limit stays at 2,351, and with no children even 99,999 counts as low.
TEST(WorksheetPieces, LowIncomeThresholds) {
  struct Row {
    double children, income;
    bool low;
  } rows[] = {
      {1, 1550.99, true}, {1, 1551, false},   {2, 2000.99, true}, {2, 2001, false},
      {3, 2250.99, true}, {3, 2251, false},   {4, 2300.99, true}, {4, 2301, false},
      {5, 2350.99, true}, {7, 2350.99, true}, {7, 2351, false},   {0, 99999, true},
  };
  for (const Row& r : rows)
    EXPECT_EQ(worksheet::belowLowIncome(r.children, r.income), r.low)
        << r.children << " children, " << r.income;
}

TEST(WorksheetPieces, TheRepresentedPartysName) {
  struct Row {
    const char *petitioner, *represent, *name, *representAfter;
  } rows[] = {
      {"C", "Petitioner", "Mary", "Petitioner"},    {"C", "Respondent", "Robert", "Respondent"},
      {"NC", "Petitioner", "Robert", "Petitioner"}, {"NC", "Respondent", "Mary", "Respondent"},
      {"NC", "", "Robert", "Petitioner"},
  };
  // Robert is the noncustodial parent, Mary the custodial one. An empty represented side is taken
  // as the petitioner and stored back.
  for (const Row& r : rows) {
    WorksheetFixture f;
    f.m.Text1.setText("Robert");
    f.m.Text2.setText("Mary");
    f.r.petitioner = r.petitioner;
    f.r.represent = r.represent;
    EXPECT_EQ(worksheet::representedName(f.program), r.name) << r.petitioner << r.represent;
    EXPECT_EQ(f.r.represent.str(), r.representAfter);
  }
}

}  // namespace
}  // namespace brm::test
