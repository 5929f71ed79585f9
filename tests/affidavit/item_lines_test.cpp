// The fixed-column lines of the item lists: built from the entry boxes, read back by column.
#include "affidavit/item_lines.h"

#include <gtest/gtest.h>

#include "affidavit/list_store.h"

namespace brm {
namespace {

std::string blanks(std::size_t n) { return std::string(n, ' '); }

TEST(ItemLines, AssetLinesHoldTheirColumns) {
  struct Row {
    const char* name;
    std::string description, ownership, market, encumbrance;
    std::string line;
  };
  // A line is 58 characters: 30 of description, two blanks, the ownership letter, two blanks, 11
  // of market value, one blank and 11 of encumbrance. "125000.00" has nine characters, so two
  // blanks fill its column.
  const Row rows[] = {
      {"description trimmed and filled to 30, amounts right-justified", " House ", "Joint",
       "125000.00", "80000.00", "House" + blanks(25) + "  J    125000.00    80000.00"},
      {"a description of 30 characters leaves no blank before the two", std::string(30, 'x'),
       "Husband", "1.00", "0.00", std::string(30, 'x') + "  H         1.00        0.00"},
      {"Unknown keeps the blanks in front of it", "Boat", "Wife", "Unknown", " Unknown ",
       "Boat" + blanks(26) + "  W      Unknown     Unknown"},
      {"empty amounts are all blanks", "Lot", "With Child", "", "",
       "Lot" + blanks(27) + "  C  " + blanks(11) + " " + blanks(11)},
      {"with a third party", "Cabin", "With 3rd Party", "99999999.99", "",
       "Cabin" + blanks(25) + "  T  99999999.99 " + blanks(11)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::string line = assetline(r.description, r.ownership, r.market, r.encumbrance);
    EXPECT_EQ(line, r.line);
    EXPECT_EQ(line.size(), kAssetLineWidth);
    AssetFields back = readAssetLine(line);
    // The first row is the one whose description has outer blanks, and these are lost when the
    // line is built, so its expected text is given here.
    EXPECT_EQ(back.description, std::string(r.description == " House " ? "House" : r.description));
    EXPECT_EQ(back.ownership, ownershipLetter(r.ownership));
    // The amounts come back as their whole columns, blanks included, and not trimmed.
    EXPECT_EQ(back.market.size(), 11u);
    EXPECT_EQ(back.encumbrance.size(), 11u);
  }
  AssetFields unknown = readAssetLine(rows[2].line);
  EXPECT_EQ(unknown.market, "    Unknown");
  // An amount that is no number counts as 0, so Unknown against Unknown gives 0. A blank market
  // value against 250.00 gives -250 below.
  EXPECT_EQ(netValue(unknown), 0);
  EXPECT_EQ(netValue(readAssetLine(rows[0].line)), 45000);
  EXPECT_EQ(netValue(readAssetLine("Debt" + blanks(26) + "  J  " + blanks(11) + "      250.00")),
            -250);
}

TEST(ItemLines, OwnershipLetters) {
  // Goes through the table in both directions, so a new ownership needs a letter of its own.
  for (const Ownership& o : kOwnerships) {
    EXPECT_EQ(ownershipLetter(o.choice), o.letter);
    EXPECT_STREQ(ownershipChoice(o.letter), o.choice);
  }
  // Choices are matched with their letter case. An unknown choice gives a blank, and an unknown
  // letter gives a null pointer that the caller has to test.
  EXPECT_EQ(ownershipLetter("joint"), ' ');
  EXPECT_EQ(ownershipChoice('X'), nullptr);
}

TEST(ItemLines, ExpenseLinesHoldTheDescriptionAndTheFormattedAmount) {
  struct Row {
    const char* name;
    std::string description, amount;
    std::string line, readAmount;
  };
  // 30 characters of description and 9 of amount make 39. The widest amount, 999999.99, fills its
  // column, so a description of 29 characters leaves the one blank between them.
  const Row rows[] = {
      {"a suggested item", "House Payment or Rent", "0", "House Payment or Rent              0.00",
       "0.00"},
      {"the amount formatted and right-justified", " Telephone ", "85",
       "Telephone" + blanks(21) + "    85.00", "85.00"},
      {"half a cent goes up", "Gas", "1.005", "Gas" + blanks(27) + "     1.01", "1.01"},
      {"an empty amount is blank", "Gifts", "", "Gifts" + blanks(25) + blanks(9), ""},
      {"the widest amount", std::string(29, 'd'), "999999.99", std::string(29, 'd') + " 999999.99",
       "999999.99"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::string line = expenseline(r.description, r.amount);
    EXPECT_EQ(line, r.line);
    EXPECT_EQ(line.size(), kExpenseLineWidth);
    ExpenseFields back = readExpenseLine(line);
    // Unlike the asset amounts, this one is read back without its blanks, and a blank column gives
    // "".
    EXPECT_EQ(back.amount, r.readAmount);
  }
  EXPECT_EQ(readExpenseLine(rows[1].line).description, "Telephone");
  // A longer line of an older file is read whole.
  EXPECT_EQ(readExpenseLine("Rent" + blanks(26) + "1234567.00").amount, "1234567.00");
}

TEST(ItemLines, InstallmentLinesHoldPaymentAndBalance) {
  std::string line = installmentline(" Car loan ", "250.00", "9000.00");
  // After the 30 of the description come two blanks and 10 characters of payment, then two blanks
  // and 10 of balance, 54 in all.
  EXPECT_EQ(line, "Car loan" + blanks(22) + "      250.00     9000.00");
  EXPECT_EQ(line.size(), kInstallmentLineWidth);
  InstallmentFields back = readInstallmentLine(line);
  EXPECT_EQ(back.description, "Car loan");
  EXPECT_EQ(back.payment, "    250.00");
  EXPECT_EQ(back.balance, "   9000.00");
  EXPECT_EQ(installmentline("Visa", "", ""), "Visa" + blanks(26) + blanks(24));
  // A line that ends before the payment column gives an empty payment and does not throw.
  EXPECT_EQ(readInstallmentLine("short").payment, "");
}

TEST(ItemLines, AmountTextFormatsNumbersAndLeavesOtherTexts) {
  struct Row {
    const char* typed;
    const char* shown;
  };
  // A lone point is not a number and stays as typed, like "Unknown", while blanks around a number
  // are dropped.
  const Row rows[] = {{"5", "5.00"},          {".5", "0.50"},      {"0.125", "0.13"},
                      {"1.005", "1.01"},      {"12.346", "12.35"}, {"", ""},
                      {"Unknown", "Unknown"}, {".", "."},          {" 12 ", "12.00"},
                      {"1500", "1500.00"}};
  for (const Row& r : rows) EXPECT_EQ(amountText(r.typed), r.shown) << r.typed;
  // The documents' patterns: a stored field with its blanks, grouped; other texts as stored.
  EXPECT_EQ(amountText("   2000.50", "#,#0.00"), "2,000.50");
  // A text that is no number comes back with its blanks, so the pattern adds no dollar sign to it.
  EXPECT_EQ(amountText("    Unknown", "$##,##0.00"), "    Unknown");
  EXPECT_EQ(amountText("          ", "$##,##0.00"), "          ");
}

TEST(ItemLines, FiftyFiveSuggestedItemsInElevenCategories) {
  // One count for each category in caption order. The twelfth has no suggestions, and the other
  // eleven add up to 55.
  const std::size_t counts[] = {10, 8, 6, 6, 6, 2, 2, 2, 6, 2, 5, 0};
  std::size_t total = 0;
  for (int c = 0; c < kExpenseLists; ++c) {
    EXPECT_EQ(suggestedExpenses(c).size(), counts[c]) << kExpenseCaptions[c];
    for (const std::string& line : suggestedExpenses(c)) {
      EXPECT_EQ(line.size(), kExpenseLineWidth) << line;
      EXPECT_EQ(line.substr(30), "     0.00") << line;
    }
    total += suggestedExpenses(c).size();
  }
  EXPECT_EQ(total, 55u);
  EXPECT_EQ(suggestedExpenses(0).front(), "House Payment or Rent              0.00");
  EXPECT_EQ(suggestedExpenses(10).back().substr(0, 28), "Tax Preparation / Accounting");
  // An index just past the last category gives an empty list.
  EXPECT_TRUE(suggestedExpenses(12).empty());
}

TEST(ItemLines, TotalsOfTheStore) {
  AffidavitLists lists;
  lists.assetlists[0].store({assetline("House", "Joint", "100000.00", "60000.00")});
  lists.assetlists[4].store({assetline("Savings", "Wife", "2500.50", ""),
                             assetline("Boat", "Joint", "Unknown", "100.00")});
  lists.assetlists[8].store({assetline("Visa", "Joint", "", "900.00")});  // not an asset
  lists.expenselists[0].store({expenseline("Rent", "700"), expenseline("Lawn Care", "")});
  lists.expenselists[11].store({expenseline("Storage", "45.5")});
  // The house brings 100000 - 60000, the savings 2500.50 and the boat -100, since Unknown counts
  // as 0: 42400.50 in all. The 900 in list 8 is left out.
  EXPECT_DOUBLE_EQ(assetsNetTotal(lists), 40000 + 2500.5 - 100);
  // 700 for the rent and 45.50 for the storage; the blank lawn care amount adds nothing.
  EXPECT_DOUBLE_EQ(expensesTotal(lists), 745.5);
  lists.clearaffidavitlists();
  EXPECT_EQ(assetsNetTotal(lists), 0);
  EXPECT_EQ(expensesTotal(lists), 0);
}

}  // namespace
}  // namespace brm
