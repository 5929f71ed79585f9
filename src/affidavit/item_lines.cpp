/*
 * Packs the texts of an entry form into fixed-column lines and unpacks them again, so that one
 * string can stand for a whole list item. Each builder has a reader that cuts at the same columns;
 * changing a width or a gap in one without the other shifts the fields behind it. The readers hand
 * back text, and common::val turns it into a number only where a net value or a total needs one.
 * The suggested expenses go through expenseline() too, so they read back like other expense lines.
 */
#include "affidavit/item_lines.h"

#include <cctype>

#include "affidavit/list_store.h"
#include "common/fixed_columns.h"
#include "common/text_value.h"
#include "common/trim.h"

namespace brm {

namespace {

using common::columns;
using common::leftJustified;
using common::rightJustified;

// Blanks, an optional sign, digits with at most one point (one digit at least), blanks.
bool holdsNumber(std::string_view text) {
  std::string t = common::trimmed(text);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  bool digit = false, point = false;
  for (; i < t.size(); ++i) {
    if (std::isdigit(static_cast<unsigned char>(t[i]))) {
      digit = true;
    } else if (t[i] == '.' && !point) {
      // A second point falls to the rejection below, so "1.2.3" is no number, and neither is
      // "1,000".
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

}  // namespace

// The match is exact, case included: "Joint" gives 'J' but "joint" gives a blank, which still
// fills column 33 and keeps the amounts behind it in place.
char ownershipLetter(std::string_view choice) {
  for (const Ownership& o : kOwnerships)
    if (choice == o.choice) return o.letter;
  return ' ';
}

const char* ownershipChoice(char letter) {
  // A blank letter, as stored for an item without ownership, ends in the null pointer, so a caller
  // has to test the result before making a string of it.
  for (const Ownership& o : kOwnerships)
    if (letter == o.letter) return o.choice;
  return nullptr;
}

std::string assetline(std::string_view description, std::string_view ownership,
                      std::string_view market, std::string_view encumbrance) {
  // The widths add up as 30 + 2 + 1 + 2 + 11 + 1 + 11 = 58.
  return leftJustified(common::trimmed(description), 30) + "  " +
         ownershipLetter(common::trimmed(ownership)) + "  " +
         rightJustified(common::trimmed(market), 11) + " " +
         rightJustified(common::trimmed(encumbrance), 11);
}

AssetFields readAssetLine(std::string_view line) {
  AssetFields a;
  a.description = common::trimmed(columns(line, 1, 30));
  std::string letter = columns(line, 33, 33);
  a.ownership = letter.size() == 1 ? letter[0] : ' ';  // a letter of the choices, or none
  a.market = columns(line, 36, 46);
  a.encumbrance = columns(line, 48, 58);
  return a;
}

double netValue(const AssetFields& asset) {
  return common::val(asset.market) - common::val(asset.encumbrance);
}

std::string expenseline(std::string_view description, std::string_view amount) {
  // Formatting comes before justifying: "85" becomes "85.00" and then gets four blanks in front to
  // fill nine columns.
  return leftJustified(common::trimmed(description), 30) +
         rightJustified(common::trimmed(amountText(amount)), 9);
}

ExpenseFields readExpenseLine(std::string_view line) {
  ExpenseFields e;
  e.description = common::trimmed(columns(line, 1, 30));
  e.amount = common::trimmed(common::columnsFrom(line, 31));
  return e;
}

std::string installmentline(std::string_view description, std::string_view payment,
                            std::string_view balance) {
  return leftJustified(common::trimmed(description), 30) + "  " +
         rightJustified(common::trimmed(payment), 10) + "  " +
         rightJustified(common::trimmed(balance), 10);
}

InstallmentFields readInstallmentLine(std::string_view line) {
  InstallmentFields i;
  i.description = common::trimmed(columns(line, 1, 30));
  i.payment = columns(line, 33, 42);
  i.balance = columns(line, 45, 54);
  return i;
}

std::string amountText(std::string_view text, std::string_view pattern) {
  if (!holdsNumber(text)) return std::string(text);
  // The stored padding is dropped here, so a builder has to justify the result again, while the
  // documents align it by tab stops.
  return common::format(common::val(common::trimmed(text)), pattern);
}

double assetsNetTotal(const AffidavitLists& lists) {
  double total = 0;
  // The bound leaves out the last list, the other debts, so that list has to stay last. A house at
  // 125000.00 with 80000.00 owed adds 45000. The retainer fees that divisionOne() counts among the
  // assets are in no list and not in this sum.
  for (int i = 0; i < kAssetLists - 1; ++i)
    for (const std::string& line : lists.assetlists[i].items())
      total += netValue(readAssetLine(line));
  return total;
}

double expensesTotal(const AffidavitLists& lists) {
  double total = 0;
  // Zero and negative amounts are summed too, as in the affidavit's part D, which skips them only
  // when printing.
  for (const ItemList& list : lists.expenselists)
    for (const std::string& line : list.items()) total += common::val(readExpenseLine(line).amount);
  return total;
}

const std::vector<std::string>& suggestedExpenses(int category) {
  static const std::array<std::vector<std::string>, kExpenseLists> items = [] {
    // The rows are indexed up to kExpenseLists below, so even a category without suggestions needs
    // its empty row.
    const std::vector<std::vector<const char*>> descriptions = {
        {"House Payment or Rent", "Household Insurance", "Real Estate Taxes",
         "Repairs and Maintenance", "Lawn Care", "Snow Removal", "Association Fees",
         "Electricity, Oil, Gas", "Water, Garbage, Sewer", "Telephone"},
        {"Meals and Food", "Clothing (include children)", "Laundry and Dry Cleaning",
         "Cosmetics/Personal Grooming", "Incidentals", "Vacation", "Club and Membership Dues",
         "Pet Care and Maintenance"},
        {"Car Payments", "Gas and Oil for Cars", "Car Insurance", "Car Registration",
         "Car Maintenance/Repairs", "Parking Fees"},
        {"Medical and Chiropractic", "Dental and Orthodontia", "Optical and Optometrist",
         "Health Insurance", "Drugs, Prescription, Medicine", "Unreimbursed medical"},
        {"School Activities/Supplies", "Classes, Lessons, Tutors", "YMCA, Campfire, Preschool",
         "Allowances, Books, Games", "School lunches", "Special Events/Circumstances"},
        {"Life Insurance", "Disability Insurance"},
        {"Day Care", "Babysitting"},
        {"Child Support", "Spouse Support"},
        {"Recreation and Entertainment", "Cable-Satellite TV", "Newspapers", "Magazines",
         "Books and Novels", "Hobbies (Sports and Crafts)"},
        {"Donations", "Gifts"},
        {"Attorney and Broker Fees", "Bank and Investment Fees", "Savings Plans", "IRA's",
         "Tax Preparation / Accounting"},
        {}};
    std::array<std::vector<std::string>, kExpenseLists> lines;
    for (int c = 0; c < kExpenseLists; ++c)
      for (const char* d : descriptions[c]) lines[c].push_back(expenseline(d, "0"));
    return lines;
  }();
  static const std::vector<std::string> none;
  // Both results are statics, so the reference outlives the call; an index outside the lists gets
  // the shared empty vector.
  return category >= 0 && category < kExpenseLists ? items[category] : none;
}

}  // namespace brm
