#pragma once
// The affidavit's item lists: nine asset lists, twelve expense lists and the installment
// list, each a list of opaque fixed-column lines with its count. The affidavit window's list
// boxes are only views of one list at a time; this store holds them all for the whole run.
//
// Data flow: an editor changes Form2.List2/3/4 -> store* copies the box into the list named
// by the frame caption (Label3/Label15/Label16) -> the documents and the case-file writer
// read entries 1..count -> the case-file reader parses the block (parseAffidavitBlock) and
// puts it back through the list boxes and store*.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace brm {

inline constexpr int kAssetLists = 9;
inline constexpr int kExpenseLists = 12;
// List-box line numbers are 16-bit.
inline constexpr int kMaxListLines = 32767;

// Captions naming the asset lists, in store order (exact match).
inline constexpr std::array<const char*, kAssetLists> kAssetCaptions = {"REAL ESTATE",
                                                                        "VEHICLES",
                                                                        "LIFE INSURANCE",
                                                                        "SECURITIES",
                                                                        "CASH AND BANK ACCOUNTS",
                                                                        "HOUSEHOLD CONTENTS",
                                                                        "OTHER ASSETS",
                                                                        "PENSION'S, KEOGH'S, IRA'S",
                                                                        "LESS OTHER DEBTS"};

// Captions of the expense categories, in store order.
inline constexpr std::array<const char*, kExpenseLists> kExpenseCaptions = {
    "Household Expenses",
    "Personal and Incidental Related Expenses",
    "Transportation Expenses",
    "Medical Expenses",
    "Educational Expenses",
    "Insurance Expenses",
    "Child Care",
    "Child and Spouse Support",
    "Recreation and Hobbies",
    "Donations and Gifts",
    "Monetary, Legal and Banking Expenses",
    "Miscellaneous (Any Other Expenses)"};

// One list: the count is the authority over which entries belong to it.
struct ItemList {
  std::vector<std::string> entries;  // entry n is entries[n - 1]
  int count = 0;

  // Entries 1 to the count; an entry the list never held reads as "".
  std::vector<std::string> items() const;
  // Entry n of 1 to the count, as the documents read it: an entry the list never held is a
  // fault of the store and throws common::Error 9.
  const std::string& entry(int n) const;
  // The list becomes `lines`, its count their number.
  void store(const std::vector<std::string>& lines);
  // Entries 1 to the count up to the first empty one, which ends the list for good (the
  // count becomes the number of entries before it).
  std::vector<std::string> load();
};

struct AffidavitLists {
  std::array<ItemList, kAssetLists> assetlists;
  std::array<ItemList, kExpenseLists> expenselists;
  ItemList installmentlist;

  // The lists named by a frame caption; nullptr when the caption names none.
  // Assets: the exact caption. Expenses: the first 4 characters ("Hous"), the two child
  // categories the first 10 ("Child Care") and 9 ("Child and") when storing; the first 9
  // when loading ("Personal " with its blank). Installments: "Inst" to store, "Installme"
  // to load.
  ItemList* assetList(const std::string& caption);
  ItemList* expenseListToStore(const std::string& caption);
  ItemList* expenseListToLoad(const std::string& caption);
  ItemList* installmentsToStore(const std::string& caption);
  ItemList* installmentsToLoad(const std::string& caption);

  // Every count becomes 0; the entries stay where they are and count no longer.
  void clearaffidavitlists();

  // The affidavitlistblock of the case file: 9 asset counts, the asset entries, 12 expense
  // counts, the expense entries, the installment count, the installment entries. Counts in
  // the number form (" 0 "); an empty store gives 22 lines " 0 ".
  void writeaffidavitlists(std::vector<std::string>& out) const;
};

// The affidavitlistblock as read from a case file, before it reaches the window.
struct AffidavitBlock {
  std::array<std::vector<std::string>, kAssetLists> assets;
  std::array<int, kExpenseLists> expenseCounts{};
  std::array<std::vector<std::string>, kExpenseLists> expenses;
  int installmentCount = 0;
  std::vector<std::string> installments;
};

// Reads the block from `lines` starting at `pos`, which is left on the first line after it.
// A count is read by readCount; a line that holds none, or a count larger than the lines
// left, gives nullopt and `error` saying which count (1-based line number from
// `firstLineNumber`) and why.
std::optional<AffidavitBlock> parseAffidavitBlock(const std::vector<std::string>& lines,
                                                  std::size_t& pos, std::size_t firstLineNumber,
                                                  std::string& error);

// A count line of a case file read as a list count, as the writer gives one: digits alone,
// blanks around them allowed, an empty line 0, at most kMaxListLines. Otherwise nullopt and
// `why` says why, after the quoted line: " 3 " -> 3, "" -> 0; "+1", "2.5", "-1" -> "is no
// count"; " 32768 " -> "is more than the 32,767 lines a list holds".
std::optional<int> readCount(const std::string& line, std::string& why);

}  // namespace brm
