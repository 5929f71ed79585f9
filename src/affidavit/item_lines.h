#pragma once
// The fixed-column lines of the affidavit's item lists: how the editors build them and how
// the editors, the documents and the reports read them back. The store keeps them opaque.
//
//   assetline (58):       description(30) "  " owner(1) "  " market(11) " " encumbrance(11)
//   expenseline (39):     description(30) amount(9)
//   installmentline (54): description(30) "  " payment(10) "  " balance(10)
//
// Columns count characters (common/fixed_columns.h). Descriptions are left-justified, cut to
// their column, and amounts right-justified with blanks. An amount field is
// an amount "###0.00", "Unknown" (assets only) or all blanks; every reader takes its numeric
// value with common::val, so "Unknown" and blanks count 0.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brm {

struct AffidavitLists;

inline constexpr std::size_t kAssetLineWidth = 58;
inline constexpr std::size_t kExpenseLineWidth = 39;
inline constexpr std::size_t kInstallmentLineWidth = 54;

// The widest amount each kind of line holds without growing ("###0.00" text below it).
inline constexpr double kAssetAmountLimit = 100000000;       // 11 characters
inline constexpr double kExpenseAmountLimit = 1000000;       // 9 characters
inline constexpr double kInstallmentAmountLimit = 10000000;  // 10 characters

// An asset's ownership: the choices of the ownership box, in list order, with their letters.
struct Ownership {
  const char* choice;
  char letter;
};
inline constexpr std::array<Ownership, 5> kOwnerships = {{{"Joint", 'J'},
                                                          {"Husband", 'H'},
                                                          {"Wife", 'W'},
                                                          {"With Child", 'C'},
                                                          {"With 3rd Party", 'T'}}};
// "With Child" -> 'C'; a text that is no choice -> ' '.
char ownershipLetter(std::string_view choice);
// 'T' -> "With 3rd Party"; a letter of no choice -> nullptr.
const char* ownershipChoice(char letter);

// An assetline from the entry boxes' texts, each taken without its surrounding blanks.
// assetline("House", "Joint", "125000.00", "") ->
//   "House                           J     125000.00            " (58 characters).
std::string assetline(std::string_view description, std::string_view ownership,
                      std::string_view market, std::string_view encumbrance);
// The columns of an assetline, the fields as stored (amounts with their leading blanks).
struct AssetFields {
  std::string description;  // columns 1-30 without surrounding blanks
  char ownership = ' ';     // column 33
  std::string market;       // columns 36-46
  std::string encumbrance;  // columns 48-58
};
AssetFields readAssetLine(std::string_view line);
// Market value less encumbrance, each by its numeric value ("Unknown" counts 0).
double netValue(const AssetFields& asset);

// An expenseline: the description and the amount formatted "###0.00" (an empty amount
// stays blank). expenseline(" Telephone ", "85") -> "Telephone                        85.00".
std::string expenseline(std::string_view description, std::string_view amount);
struct ExpenseFields {
  std::string description;  // columns 1-30 without surrounding blanks
  std::string amount;       // column 31 to the end without blanks: "85.00", "" when blank
};
ExpenseFields readExpenseLine(std::string_view line);

// An installmentline from the entry boxes' texts, each without its surrounding blanks.
std::string installmentline(std::string_view description, std::string_view payment,
                            std::string_view balance);
struct InstallmentFields {
  std::string description;  // columns 1-30 without surrounding blanks
  std::string payment;      // columns 33-42 as stored
  std::string balance;      // columns 45-54 as stored
};
InstallmentFields readInstallmentLine(std::string_view line);

// A text that holds a number formatted with `pattern` (common::format); any other text ("",
// "    Unknown", ".") unchanged, blanks included. "5" -> "5.00", ".5" -> "0.50",
// "0.125" -> "0.13", "Unknown" -> "Unknown"; ("  2000.5", "#,#0.00") -> "2,000.50".
std::string amountText(std::string_view text, std::string_view pattern = "###0.00");

// The totals of the store that the affidavit and the missing-information report take:
// the net values of the eight asset categories (not the other debts), and the amounts of
// every expense list.
double assetsNetTotal(const AffidavitLists& lists);
double expensesTotal(const AffidavitLists& lists);

// The suggested items of an expense category (0 to 11, store order), each a whole
// expenseline with the amount 0.00, in the order they are offered; the last category has none.
const std::vector<std::string>& suggestedExpenses(int category);

}  // namespace brm
