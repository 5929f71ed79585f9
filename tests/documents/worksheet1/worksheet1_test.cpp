/*
 * Checks that the two-parent case, once typed in, yields a Worksheet Form 1 that is not empty.
 */
#include <gtest/gtest.h>

#include "worksheet1_fixture.h"

namespace brm::test {
namespace {

struct Worksheet1 : WorksheetFixture, ::testing::Test {};

TEST_F(Worksheet1, Builds) {
  twoParentCase();
  EXPECT_FALSE(worksheet().empty());
}

}  // namespace
}  // namespace brm::test
