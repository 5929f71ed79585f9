/*
 * Reads the controls of the main input form as the fixture delivers them: list rows, default
 * texts, check marks, enabled states and length limits. Apart from captions set on one label, the
 * tests change nothing, and they neither show the form nor send it keys. The tables name each
 * case, and that name goes into the failure trace.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "input/main_screen.h"

namespace brm::test {
namespace {

struct CaseInputTest : ProgramFixture, ::testing::Test {
  Form1& m = program.Form1;
};

TEST_F(CaseInputTest, SupportLabelShowsEveryCaptionAsAnAmount) {
  struct Row {
    const char* name;
    const char* caption;
    const char* shown;
  } rows[] = {
      {"a plain number gets the dollar form", "12.5", "$12.50"},
      {"0 shows as $0.00", "0", "$0.00"},
      {"a long engine value is rounded to cents", "566.666666666667", "$566.67"},
      {"thousands are grouped", "1234.5", "$1,234.50"},
      {"a negative amount keeps its sign in front", "-216.666666666667", "-$216.67"},
      {"an already formatted caption stays", "$1,234.50", "$1,234.50"},
      {"an empty caption stays empty", "", ""},
      {"a text that is no number stays", "Owed", "Owed"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The placeholder differs from the captions under test, so a label that ignored the new
    // caption would still show x and fail; this matters most for the empty caption.
    m.Label95.setCaption("x");
    m.Label95.setCaption(row.caption);
    EXPECT_EQ(m.Label95.caption(), row.shown);
  }
}

TEST_F(CaseInputTest, ChoiceBoxesHoldTheirRowsAndDefaults) {
  struct Row {
    const char* name;
    forms::ComboBox& box;
    int rows;
    const char* first;
    const char* text;
  } rows[] = {
      {"qualified additional dependents 0 to 15", m.Combo1, 16, "0", "0"},
      {"custodial dependents claimed default to 1", m.Combo5, 16, "0", "1"},
      {"over 65 No or Yes", m.Combo7, 2, "No", "No"},
      {"noncustodial filing status", m.Combo11, 3, "Single", "Single"},
      {"custodial filing status", m.Combo12, 3, "Single", "Head of House"},
      {"support children 1 to 15", m.Combo13, 15, "1", "1"},
      {"children in child care", m.Combo17, 16, "0", "0"},
      // start-up adds the band's rows
      {"visitation band has its text but no rows of its own", m.Combo14, 0, "", "0 to 127"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.box.listCount(), row.rows);
    // For the visitation band this asks for row 0 of an empty list, which has to give an empty
    // text rather than fail.
    EXPECT_EQ(row.box.list(0), row.first);
    EXPECT_EQ(row.box.text(), row.text);
  }
  EXPECT_EQ(m.Combo12.list(2), "Married-Separated");
  EXPECT_FALSE(m.Combo3.visible);
  EXPECT_FALSE(m.Combo6.enabled);
}

TEST_F(CaseInputTest, FlagsAndComputedBoxes) {
  for (forms::CheckBox* c : {&m.Check1, &m.Check2, &m.Check3, &m.Check15}) {
    SCOPED_TRACE(c->name());
    EXPECT_EQ(c->value(), 1);
  }
  // Unlike Check17 below, which is tested for its value alone, these four have to be unticked and
  // disabled.
  for (forms::CheckBox* c : {&m.Check4, &m.Check8, &m.Check12, &m.Check16}) {
    SCOPED_TRACE(c->name());
    EXPECT_EQ(c->value(), 0);
    EXPECT_FALSE(c->enabled);
  }
  EXPECT_EQ(m.Check17.value(), 0);
  EXPECT_FALSE(m.Text14.canFocus());
  EXPECT_EQ(m.Text14.backColor, 0xE0E0E0u);
  EXPECT_EQ(m.Text3.maxLength, 10);
  EXPECT_EQ(m.Text1.maxLength, 30);
  EXPECT_EQ(m.List3.list(3), "Weekly");
  EXPECT_FALSE(m.List3.visible);
}

}  // namespace
}  // namespace brm::test
