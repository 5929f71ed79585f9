/*
 * Checks the message built by f.ident(), which tells each parent's role and who is represented,
 * and the clicks that lead to it. The names come from the main screen, the petitioner and the
 * represented party from Form5, where ident() also writes a default in place of an empty value.
 * Headings of the main screen open the message unless the chooser List3 is waiting. Three further
 * labels show fixed explanations.
 */
#include <gtest/gtest.h>

#include "app/results_window.h"
#include "main_screen_fixture.h"

namespace brm {
namespace {

struct PartyRoles : ::testing::Test, test::MainScreen {};

// The represented parent follows from two values together: petitioner says which parent petitions,
// and represent says which party is meant. NC with Respondent gives Ann, the custodial parent,
// while NC with Petitioner gives the noncustodial one.
TEST_F(PartyRoles, MessageNamesEachParentsRole) {
  // splitx belongs to the custodial parent and splity to the noncustodial one. With 2 and 1 the
  // petitioner has 2 children if C petitions, but 1 if NC does. The split custody part appears for
  // split 1 and 2 and is left out for 0.
  struct Row {
    const char* name;
    std::string nc, c, petitioner, represent;
    int split, splitx, splity;
    std::string text;
    std::string petitionerAfter, representAfter;
  } rows[] = {
      {"empty names and party values read as the custodial parent petitioning", "", "", "", "", 0,
       0, 0,
       "Noncustodial Parent:     (Respondent)\r\rCustodial Parent:            (Petitioner)\r\r"
       "You represent:              (Custodial Parent)  (Petitioner)",
       "C", "Petitioner"},
      {"the custodial parent petitions and is represented", "Tom", "Ann", "C", "Petitioner", 0, 0,
       0,
       "Noncustodial Parent:   Tom  (Respondent)\r\rCustodial Parent:          Ann  "
       "(Petitioner)\r\rYou represent:              Ann  (Petitioner)",
       "C", "Petitioner"},
      {"the noncustodial parent petitions, the respondent is represented", "Tom", "Ann", "NC",
       "Respondent", 0, 0, 0,
       "Noncustodial Parent:   Tom  (Petitioner)\r\rCustodial Parent:          Ann  "
       "(Respondent)\r\rYou represent:              Ann  (Respondent)",
       "NC", "Respondent"},
      {"the noncustodial petitioner represented, name missing", "", "Ann", "NC", "Petitioner", 0, 0,
       0,
       "Noncustodial Parent:     (Petitioner)\r\rCustodial Parent:          Ann  (Respondent)"
       "\r\rYou represent:              (Noncustodial Parent)  (Petitioner)",
       "NC", "Petitioner"},
      {"split custody gives each party's children", "Tom", "Ann", "C", "Petitioner", 1, 2, 1,
       "Noncustodial Parent:   Tom  (Respondent)\r\rCustodial Parent:          Ann  "
       "(Petitioner)\r\rYou represent:              Ann  (Petitioner)\r\rSplit Custody\r"
       "Petitioner has 2 children, Respondent has 1 child",
       "C", "Petitioner"},
      {"with the noncustodial parent petitioning the counts change places", "Tom", "Ann", "NC",
       "Petitioner", 2, 2, 1,
       "Noncustodial Parent:   Tom  (Petitioner)\r\rCustodial Parent:          Ann  "
       "(Respondent)\r\rYou represent:              Tom  (Petitioner)\r\rSplit Custody\r"
       "Petitioner has 1 child, Respondent has 2 children",
       "NC", "Petitioner"},
  };
  for (const Row& row : rows) {
    // Each row sets all the inputs, because ident() writes its defaults back and the next row
    // would otherwise read them.
    f.Text1.setText(row.nc);
    f.Text2.setText(row.c);
    program.Form5.petitioner = row.petitioner;
    program.Form5.represent = row.represent;
    f.split = row.split;
    f.splitx = row.splitx;
    f.splity = row.splity;
    dialogs.messages.clear();
    f.ident();
    // Comparing the whole list also proves that exactly one message was shown.
    EXPECT_EQ(prompts(), std::vector<std::string>{row.text}) << row.name;
    EXPECT_EQ(dialogs.messages.back().title, "2009 Brindlemark") << row.name;
    EXPECT_EQ(program.Form5.petitioner.str(), row.petitionerAfter) << row.name;
    EXPECT_EQ(program.Form5.represent.str(), row.representAfter) << row.name;
  }
}

TEST_F(PartyRoles, HeadingsShowTheMessageUnlessTheChooserWaits) {
  struct Row {
    int section;
    forms::Label* heading;
  } rows[] = {{1, &f.Label1},  {2, &f.Label7},  {4, &f.Label10}, {5, &f.Label12},
              {6, &f.Label27}, {3, &f.Label34}, {3, &f.Label35}};
  for (const Row& row : rows) {
    f.List1.setListIndex(row.section);
    dialogs.messages.clear();
    f.userClick(*row.heading);
    ASSERT_EQ(dialogs.messages.size(), 1u) << row.heading->name();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the names behind it are not compared.
    EXPECT_EQ(dialogs.messages[0].prompt.rfind("Noncustodial Parent:", 0), 0u);
  }
  // An amount typed into Text5 and then left makes the chooser wait. The same heading that showed
  // the message above must now stay silent and hand the focus to List3.
  f.List1.setListIndex(2);
  typeOver(f.Text5, "1000");
  leave();
  dialogs.messages.clear();
  f.userClick(f.Label7);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(f.activeControl(), &f.List3);
}

TEST_F(PartyRoles, ResultExplanations) {
  struct Row {
    forms::Label* label;
    std::string text;
  } rows[] = {
      {&f.Label94,
       "The Monthly Child Support Amount is displayed here.  Each time you change information "
       "that could affect the level of support, the program automatically recalculates and "
       "quickly displays the new Monthly Support Amount.  In this way you can see how changes "
       "affect the amount of Child Support"},
      {&f.Label95,
       "The Monthly Child Support Amount and Cash Medical Support is displayed here.  Each time "
       "you change information that could affect the level of support, the program "
       "automatically recalculates and quickly displays the new Monthly Support Amount.\r\r"
       "You can instantly see how any change affects the total monthly obligation."},
      {&f.Label40,
       "For combined net monthly incomes above $20,000, the amount of the basic support "
       "obligation is deemed to be within the sound discretion of the court or the agency "
       "fixing support by administrative order but shall not be less than the basic support "
       "obligation for combined net monthly incomes equal to $20,000."},
  };
  for (const Row& row : rows) {
    dialogs.messages.clear();
    // Calls the handler directly, without choosing a navigator section, so the test covers the
    // text and not whether a user can reach the label.
    row.label->Click();
    EXPECT_EQ(prompts(), std::vector<std::string>{row.text}) << row.label->name();
  }
}

}  // namespace
}  // namespace brm
