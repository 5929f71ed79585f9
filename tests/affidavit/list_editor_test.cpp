// The affidavit's three list editors: the live match between adding and replacing, add,
// replace, delete and clear, the suggested expense items with their template flags and
// "Tips", and lines that survive a saved and reopened case byte for byte.
#include <gtest/gtest.h>

#include "affidavit/affidavit_window.h"
#include "affidavit/item_lines.h"
#include "affidavit_fixture.h"
#include "casefile/case_commands.h"

namespace brm {
namespace {

using Lines = std::vector<std::string>;

struct ListEditors : test::AffidavitFixture {
  void addAsset(const std::string& description, const std::string& owner, const std::string& market,
                const std::string& encumbrance) {
    typeOver(a.Text3, description);
    a.Combo1.setText(owner);
    typeOver(a.Text4, market);
    typeOver(a.Text5, encumbrance);
    a.userClick(a.Command1);
  }
  void addExpense(const std::string& description, const std::string& amount) {
    typeOver(a.Text12, description);
    typeOver(a.Text13, amount);
    a.userClick(a.Command11);
  }
  void addInstallment(const std::string& description, const std::string& payment,
                      const std::string& balance) {
    typeOver(a.Text14, description);
    typeOver(a.Text15, payment);
    typeOver(a.Text16, balance);
    a.userClick(a.Command13);
  }
  Lines descriptions(const forms::ListBox& list) const {
    Lines out;
    for (const std::string& line : list.rows()) out.push_back(line.substr(0, line.find("  ")));
    return out;
  }
};

TEST_F(ListEditors, AssetsSortWithoutRegardToCaseAndGoToTheStore) {
  choose(6);
  addAsset("b car", "Husband", "5000", "1200");
  EXPECT_EQ(a.activeControl(), &a.List2);
  EXPECT_EQ(a.Text3.text(), "");
  EXPECT_EQ(a.Combo1.text(), "Joint");
  EXPECT_EQ(a.Command1.caption, "Add");
  addAsset("A boat", "Wife", "U", "");
  addAsset("c van", "With 3rd Party", "700", "");
  EXPECT_EQ(descriptions(a.List2), (Lines{"A boat", "b car", "c van"}));
  EXPECT_EQ(a.lists.assetlists[1].items(), a.List2.rows());
  EXPECT_EQ(a.List2.list(0),
            "A boat" + std::string(24, ' ') + "  W      Unknown " + std::string(11, ' '));
  EXPECT_EQ(a.List2.list(1), "b car" + std::string(25, ' ') + "  H      5000.00     1200.00");
  EXPECT_EQ(a.List1.width, Form2::kMenuNarrow);
}

TEST_F(ListEditors, AssetMatchTurnsAddIntoReplaceAndSkipsOneChange) {
  choose(5);
  addAsset("House", "Joint", "150000", "90000");
  addAsset("Lot", "Husband", "U", "");
  a.Text3.setFocus();
  a.userType("hou");
  EXPECT_EQ(a.Command1.caption, "Add");
  EXPECT_TRUE(a.Command17.visible);
  EXPECT_FALSE(a.Command2.visible);
  a.userType("se");  // "house": the listed line in other letter case
  EXPECT_EQ(a.Text3.text(), "House");
  EXPECT_EQ(a.List2.listIndex(), 0);
  EXPECT_EQ(a.Command1.caption, "Replace");
  EXPECT_TRUE(a.Command2.visible);
  EXPECT_EQ(a.Text4.text(), "150000.00");
  EXPECT_EQ(a.Text5.text(), "90000.00");
  a.userType("s");  // the change after a match is not looked up
  EXPECT_EQ(a.Command1.caption, "Replace");
  a.userType("x");
  EXPECT_EQ(a.Command1.caption, "Add");
  EXPECT_FALSE(a.Command2.visible);

  // Choosing a line shows its values; "Unknown" comes back as typed.
  a.userPick(a.List2, 1);
  EXPECT_EQ(a.Text3.text(), "Lot");
  EXPECT_EQ(a.Combo1.text(), "Husband");
  EXPECT_EQ(a.Text4.text(), "Unknown");
  EXPECT_EQ(a.Text5.text(), "0.00");
  EXPECT_EQ(a.Command1.caption, "Replace");
  a.userPick(a.List2, 0);
  EXPECT_EQ(a.Text3.text(), "House");
  EXPECT_EQ(a.Combo1.text(), "Joint");
}

TEST_F(ListEditors, AssetReplaceKeepsThePlaceDeleteAndClear) {
  choose(9);
  addAsset("Checking", "Joint", "100", "");
  addAsset("Savings", "Wife", "200", "");
  addAsset("Trust", "With Child", "300", "");
  a.userPick(a.List2, 1);
  a.Text3.setText("Zeta savings");  // pasted: one change, which the match lets pass
  EXPECT_EQ(a.Command1.caption, "Replace");
  a.userClick(a.Command1);
  EXPECT_EQ(descriptions(a.List2), (Lines{"Checking", "Zeta savings", "Trust"}));
  EXPECT_EQ(a.lists.assetlists[4].items(), a.List2.rows());
  EXPECT_EQ(a.List2.list(1).substr(32, 1), "W");

  // Clear empties the entry and keeps the selection.
  a.userPick(a.List2, 2);
  a.userClick(a.Command17);
  EXPECT_EQ(a.Text3.text(), "");
  EXPECT_EQ(a.Text4.text(), "");
  EXPECT_EQ(a.Command1.caption, "Add");
  EXPECT_FALSE(a.Command2.visible);
  EXPECT_FALSE(a.Command17.visible);
  EXPECT_EQ(a.List2.listIndex(), 2);

  a.userPick(a.List2, 0);
  a.userClick(a.Command2);
  EXPECT_EQ(descriptions(a.List2), (Lines{"Zeta savings", "Trust"}));
  EXPECT_EQ(a.lists.assetlists[4].count, 2);
  EXPECT_EQ(a.Text3.text(), "");
  EXPECT_EQ(a.Command1.caption, "Add");
  a.List2.setListIndex(-1);
  a.Command2.press();  // nothing selected: nothing happens
  EXPECT_EQ(a.List2.listCount(), 2);
  EXPECT_TRUE(dialogs.messages.empty());
  for (int i = 0; i < 2; ++i) {
    a.userPick(a.List2, 0);
    a.userClick(a.Command2);
  }
  EXPECT_EQ(a.lists.assetlists[4].count, 0);
}

TEST_F(ListEditors, AssetEntryRefusals) {
  choose(5);
  a.userClick(a.Command1);
  EXPECT_EQ(dialogs.lastPrompt(), "Please enter an asset description in the above boxes.");
  EXPECT_EQ(a.List2.listCount(), 0);

  // Amounts whose "###0.00" form would not fit their eleven columns are refused.
  addAsset("Farm", "Joint", "100000000", "");
  EXPECT_EQ(dialogs.lastPrompt(),
            "Please enter a market value and an encumbrance below 100,000,000.");
  EXPECT_EQ(a.List2.listCount(), 0);
  EXPECT_EQ(a.Text3.text(), "Farm");
  typeOver(a.Text4, "99999999.99");
  typeOver(a.Text5, "99999999.99");
  a.userClick(a.Command1);
  ASSERT_EQ(a.List2.listCount(), 1);
  EXPECT_EQ(a.List2.list(0).size(), kAssetLineWidth);

  // A description of blanks only is a description.
  typeOver(a.Text3, "   ");
  a.userClick(a.Command1);
  EXPECT_EQ(a.List2.listCount(), 2);
  EXPECT_EQ(a.List2.list(0).substr(0, 33), std::string(32, ' ') + "J");
}

TEST_F(ListEditors, OwnershipKeys) {
  choose(5);
  a.Combo1.setFocus();
  struct Row {
    const char* typed;
    const char* owner;
  };
  const Row rows[] = {{"h", "Husband"},        {"W", "Wife"},  {"c", "With Child"},
                      {"3", "With 3rd Party"}, {"J", "Joint"}, {"t", "Joint"},
                      {"x", "Joint"}};
  for (const Row& r : rows) {
    a.userType(r.typed);
    EXPECT_EQ(a.Combo1.text(), r.owner) << r.typed;
  }
  a.userPick(a.Combo1, 2);
  EXPECT_EQ(a.Combo1.text(), "Wife");
  EXPECT_EQ(a.activeControl(), &a.Text4);
}

TEST_F(ListEditors, SuggestedExpensesAreOfferedUntilTheCategoryChanges) {
  choose(19);
  ASSERT_EQ(a.List3.listCount(), 10);
  EXPECT_EQ(a.List3.list(0),
            "Association Fees              "
            "     0.00");
  EXPECT_TRUE(a.lists.expenselists[0].items().empty());

  // Leaving without a change and coming back offers them again, once.
  choose(20);
  EXPECT_EQ(a.List3.listCount(), 8);
  choose(19);
  EXPECT_EQ(a.List3.listCount(), 10);

  // Replacing "Telephone" stores all ten and sets the household flag.
  typeOver(a.Text12, "telephone");
  EXPECT_EQ(a.Command11.caption, "Replace Item");
  EXPECT_TRUE(a.Command16.visible);
  EXPECT_EQ(a.Text13.text(), "0.00");
  typeOver(a.Text13, "85");
  a.userPress(forms::key::Return, 0, "\r");  // Enter in the amount box replaces the item
  EXPECT_EQ(a.Command11.caption, "Add Item");
  EXPECT_FALSE(a.Command16.visible);
  EXPECT_FALSE(a.Command8.visible);
  EXPECT_EQ(a.old1.str(), "-1");
  Lines stored = a.lists.expenselists[0].items();
  ASSERT_EQ(stored.size(), 10u);
  EXPECT_EQ(stored[8], "Telephone                         85.00");
  EXPECT_EQ(stored[9], "Water, Garbage, Sewer              0.00");
  choose(18);
  choose(19);
  EXPECT_EQ(a.List3.rows(), stored) << "the stored lines once, no new suggestions";

  // Deleting one suggestion before anything else stores the other nine.
  choose(24);
  a.userPick(a.List3, 0);
  a.userClick(a.Command16);
  EXPECT_EQ(a.lists.expenselists[5].items(), Lines{"Life Insurance                     0.00"});
  EXPECT_EQ(a.old6.str(), "-1");
  choose(25);
  choose(24);
  EXPECT_EQ(a.List3.listCount(), 1);

  choose(30);  // no suggestions for miscellaneous expenses, whatever its flag
  EXPECT_EQ(a.List3.listCount(), 0);
}

TEST_F(ListEditors, TipsTurnsTheSuggestionsOnAndOffForEveryCategory) {
  choose(26);
  addExpense("Child Support", "300");  // replaces the suggestion
  EXPECT_EQ(a.lists.expenselists[7].count, 2);
  EXPECT_EQ(a.Command19.caption, "Tips");
  a.userClick(a.Command19);
  EXPECT_EQ(a.Command19.caption, "No Tips");
  EXPECT_EQ(a.List1.listIndex(), 26);
  EXPECT_EQ(a.activeControl(), &a.List1);
  // Offered again over the stored lines: the two suggestions show twice.
  EXPECT_EQ(descriptions(a.List3),
            (Lines{"Child Support", "Child Support", "Spouse Support", "Spouse Support"}));
  a.userClick(a.Command19);
  EXPECT_EQ(a.Command19.caption, "Tips");
  EXPECT_EQ(a.List3.listCount(), 2);
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(a.templateFlag(n).str(), "-1") << n;
  choose(19);
  EXPECT_EQ(a.List3.listCount(), 0);
}

TEST_F(ListEditors, ExpenseEntry) {
  choose(30);
  a.userClick(a.Command11);
  EXPECT_EQ(dialogs.lastPrompt(), "Please enter a description to add");
  a.Command16.press();
  EXPECT_EQ(dialogs.lastPrompt(), "Please select an item to delete by clicking on that item");

  // The description loses its blanks on leaving; the amount is formatted.
  typeOver(a.Text12, "  Storage unit ");
  a.Text13.setFocus();
  EXPECT_EQ(a.Text12.text(), "Storage unit");
  typeOver(a.Text13, "1000000");
  a.userClick(a.Command11);
  EXPECT_EQ(dialogs.lastPrompt(), "Please enter a monthly amount below 1,000,000.");
  EXPECT_EQ(a.List3.listCount(), 0);
  typeOver(a.Text13, "45");
  a.userClick(a.Command11);
  addExpense("Cell phone", "");
  EXPECT_EQ(a.List3.list(0), "Cell phone" + std::string(29, ' '));
  EXPECT_EQ(a.List3.list(1), "Storage unit                      45.00");

  // Choosing a line, then Clear Entry: nothing selected, adding again.
  a.userPick(a.List3, 1);
  EXPECT_EQ(a.Text12.text(), "Storage unit");
  EXPECT_EQ(a.Text13.text(), "45.00");
  EXPECT_EQ(a.Command11.caption, "Replace Item");
  EXPECT_TRUE(a.Command8.visible);
  a.userClick(a.Command8);
  EXPECT_EQ(a.Text12.text(), "");
  EXPECT_EQ(a.Text13.text(), "");
  EXPECT_EQ(a.List3.listIndex(), -1);
  EXPECT_EQ(a.Command11.caption, "Add Item");
  EXPECT_FALSE(a.Command8.visible || a.Command16.visible);
}

TEST_F(ListEditors, InstallmentEntry) {
  choose(31);
  a.Command18.press();  // the wide menu
  a.userClick(a.Command13);
  EXPECT_EQ(dialogs.lastPrompt(),
            "Please enter an installment description and amounts in the above boxes.");
  EXPECT_EQ(a.List1.width, Form2::kMenuNarrow) << "narrowed before the refusal";

  addInstallment("Visa", "", "2500");
  addInstallment("car loan", "310.5", "9000");
  EXPECT_EQ(a.activeControl(), &a.List4);
  EXPECT_EQ(a.List4.rows(), (Lines{"car loan                            310.50     9000.00",
                                   installmentline("Visa", "", "2500.00")}));
  EXPECT_EQ(a.List4.list(1).size(), kInstallmentLineWidth);
  EXPECT_EQ(a.lists.installmentlist.items(), a.List4.rows());

  // A typed description in other letter case fills the amounts; every keystroke matches.
  typeOver(a.Text14, "VISA");
  EXPECT_EQ(a.Command13.caption, "Replace");
  EXPECT_TRUE(a.Command14.visible);
  EXPECT_EQ(a.Text15.text(), "");
  EXPECT_EQ(a.Text16.text(), "2500.00");
  a.userType("x");
  EXPECT_EQ(a.Command13.caption, "Add");
  // Choosing the line shows a blank payment as 0.00.
  a.userPick(a.List4, 0);
  a.userPick(a.List4, 1);
  EXPECT_EQ(a.Text15.text(), "0.00");

  addInstallment("Loan from parents", "10000000", "");
  EXPECT_EQ(dialogs.lastPrompt(),
            "Please enter a monthly payment and a balance due below 10,000,000.");
  EXPECT_EQ(a.List4.listCount(), 2);

  // Clear keeps the selection; deleting every line leaves the count 0.
  a.userPick(a.List4, 0);
  a.userClick(a.Command12);
  EXPECT_EQ(a.Text14.text(), "");
  EXPECT_EQ(a.List4.listIndex(), 0);
  for (int row : {1, 0}) {
    a.userPick(a.List4, row);
    ASSERT_TRUE(a.Command14.visible);
    a.userClick(a.Command14);
  }
  EXPECT_EQ(a.lists.installmentlist.count, 0);
  choose(32);
  choose(31);
  EXPECT_EQ(a.List4.listCount(), 0);
}

// A description as long as its box, with letters of two bytes, leaves the amounts in their
// columns: choosing the line and matching its description show them whole.
TEST_F(ListEditors, AccentedDescriptionsAsLongAsTheBoxKeepTheAmountsWhole) {
  const std::string thirty = "Dr. Müller, Peña & Café xxxxxx";
  choose(5);
  addAsset(thirty, "Wife", "706.89", "20440.92");
  a.userPick(a.List2, 0);
  EXPECT_EQ(a.Text3.text(), thirty);
  EXPECT_EQ(a.Combo1.text(), "Wife");
  EXPECT_EQ(a.Text4.text(), "706.89");
  EXPECT_EQ(a.Text5.text(), "20440.92");
  choose(19);
  addExpense(thirty.substr(0, thirty.size() - 1), "706.89");  // the box takes 29
  for (const std::string& line : a.List3.rows())
    if (line.rfind("Dr.", 0) == 0) {
      EXPECT_EQ(line.substr(line.size() - 9), "   706.89");
    }
  choose(31);
  addInstallment(thirty, "706.89", "20440.92");
  typeOver(a.Text14, "DR. MÜLLER, PEÑA & CAFÉ XXXXXX");
  EXPECT_EQ(a.Command13.caption, "Replace");
  EXPECT_EQ(a.Text15.text(), "706.89");
  EXPECT_EQ(a.Text16.text(), "20440.92");
}

TEST_F(ListEditors, ACaseSavedAndReopenedKeepsEveryLine) {
  writeProgramFile("brmnoc.txt", test::scheduleFixture());
  choose(5);
  addAsset("House", "Joint", "150000.5", "U");
  addAsset(std::string(30, 'L'), "With 3rd Party", "", "75");
  choose(13);
  addAsset("Visa", "Wife", "", "1200");
  choose(19);
  typeOver(a.Text12, "Telephone");
  typeOver(a.Text13, "85");
  a.userClick(a.Command11);
  choose(30);
  addExpense("Storage", "");
  choose(31);
  addInstallment("Car loan", "310", "");
  const AffidavitLists before = a.lists;

  test::TempDir cases;
  const std::string file = cases.str() + "case.brm";
  dialogs.files.push_back(file);
  f1.show();
  f1.Command11.press();
  ASSERT_TRUE(std::filesystem::exists(file)) << dialogs.lastPrompt();
  dialogs.answers.push_back(platform::Answer::Yes);
  startOver(program);
  EXPECT_EQ(a.lists.installmentlist.count, 0);
  dialogs.files.push_back(file);
  f1.Command10.press();

  for (int i = 0; i < kAssetLists; ++i)
    EXPECT_EQ(a.lists.assetlists[i].items(), before.assetlists[i].items()) << kAssetCaptions[i];
  for (int i = 0; i < kExpenseLists; ++i)
    EXPECT_EQ(a.lists.expenselists[i].items(), before.expenselists[i].items())
        << kExpenseCaptions[i];
  EXPECT_EQ(a.lists.installmentlist.items(), before.installmentlist.items());
  EXPECT_EQ(a.lists.expenselists[0].count, 10);
  // No category offers its suggestions again after the opening.
  a.open(20);
  EXPECT_EQ(a.List3.listCount(), 0);
}

}  // namespace
}  // namespace brm
