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
  r.msa.clear();
  EXPECT_TRUE(r.msa.isEmpty());
}

}  // namespace
