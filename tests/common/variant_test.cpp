/*
 * Checks the loosely typed values of a results record: they start empty, take a number or a text
 * by assignment, and convert when read. An empty value reads as zero or empty text, but prints as
 * nothing in an amount pattern.
 */
#include <gtest/gtest.h>

#include "common/results_record.h"

namespace {

TEST(ResultsRecord, MembersStartEmptyAndReadAsZeroOrEmptyText) {
  common::ResultsRecord r;
  EXPECT_TRUE(r.msa.isEmpty());
  EXPECT_EQ(r.msa.num(), 0);
  EXPECT_TRUE(r.msa == 0);
  EXPECT_FALSE(r.msa == 1);
  EXPECT_EQ(r.pname.str(), "");
  EXPECT_EQ(r.v, 0);
  r.msa = 566.67;
  r.nmi1 = "1,234.50";
  r.petitioner = "NC";
  EXPECT_DOUBLE_EQ(r.msa.num(), 566.67);
  EXPECT_EQ(r.msa.str(), "566.67");
  EXPECT_EQ(r.nmi1.num(), 1) << "a text reads as the number at its start";
  EXPECT_EQ(r.petitioner.str(), "NC");
  // Clearing brings back the empty state, which isEmpty tells apart from a stored zero.
  r.msa.clear();
  EXPECT_TRUE(r.msa.isEmpty());
}

// A text is put into the pattern when the whole of it is a number: " 1200.5" prints as 1,200.50,
// while "12x" is kept unchanged rather than cut to 12.
TEST(ResultsRecord, ValuesPrintInAmountPatterns) {
  struct Row {
    const char* name;
    common::Variant value;
    const char* pattern;
    std::string expected;
  } rows[] = {
      {"a number", 1234.5, "$##,##0.00", "$1,234.50"},
      {"a negative number", -12, "$##,##0.00", "-$12.00"},
      {"zero", 0, "$##,##0.00", "$0.00"},
      {"never computed", common::Variant(), "$##,##0.00", ""},
      {"an empty text", "", "##,##0.00", ""},
      {"a number typed into a box", " 1200.5", "##,##0.00", "1,200.50"},
      {"a text that is no number stays as it is", "12x", "##,##0.00", "12x"},
  };
  for (const Row& r : rows) EXPECT_EQ(common::formatted(r.value, r.pattern), r.expected) << r.name;
}

}  // namespace
