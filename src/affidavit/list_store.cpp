/*
 * Keeps each affidavit list as a vector of lines beside a count, and turns all the lists into and
 * out of the lines of a case file. A frame caption picks a list through one lookup for storing and
 * another for loading, and the caller works on the ItemList returned. Count and entries may
 * disagree, because clearing resets the counts alone, so reading goes by the count. Writing and
 * parsing follow the same order, the counts of a group before its entries, so a change to one
 * needs the same change to the other. Parsing fills a separate AffidavitBlock and leaves the lists
 * alone.
 */
#include "affidavit/list_store.h"

#include <algorithm>

#include "common/error.h"
#include "common/text_file.h"
#include "common/text_value.h"

namespace brm {

// Gives exactly `count` lines: a count of 3 over two held entries yields a third, empty line. The
// writer depends on this, since its count line must match the lines that follow.
std::vector<std::string> ItemList::items() const {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int n = 0; n < count; ++n)
    out.push_back(static_cast<std::size_t>(n) < entries.size() ? entries[n] : std::string());
  return out;
}

const std::string& ItemList::entry(int n) const {
  if (n < 1 || n > count || static_cast<std::size_t>(n) > entries.size())
    throw common::Error(common::kSubscriptOutOfRange, "Subscript out of range");
  return entries[static_cast<std::size_t>(n) - 1];
}

// Entries and count are replaced together, which also drops the entries that clearing left behind.
void ItemList::store(const std::vector<std::string>& lines) {
  entries = lines;
  count = static_cast<int>(lines.size());
}

// Changes the list as well as reading it: "a", "b", "", "c" with count 4 returns two lines and
// leaves the count at 2, so "c" is out of reach although it stays in `entries`.
std::vector<std::string> ItemList::load() {
  std::vector<std::string> out;
  for (const std::string& line : items()) {
    if (line.empty()) break;
    out.push_back(line);
  }
  count = static_cast<int>(out.size());
  return out;
}

namespace {

// `prefix` must hold at least `length` characters, because compare() reads that many from it.
bool startsWith(const std::string& text, const char* prefix, std::size_t length) {
  return text.size() >= length && text.compare(0, length, prefix, length) == 0;
}

// The first `length` characters of a caption, as the store and load keys compare them.
bool keyMatches(const std::string& caption, const char* name, std::size_t length) {
  std::string key = caption.substr(0, length);
  return key == std::string(name).substr(0, length);
}

}  // namespace

// The lookups return pointers into this object, so a result is good only while the AffidavitLists
// stays alive and in place.
ItemList* AffidavitLists::assetList(const std::string& caption) {
  for (int i = 0; i < kAssetLists; ++i)
    if (caption == kAssetCaptions[i]) return &assetlists[i];
  return nullptr;
}

ItemList* AffidavitLists::expenseListToStore(const std::string& caption) {
  for (int i = 0; i < kExpenseLists; ++i) {
    // Four characters tell ten categories apart, but both child categories begin with "Chil" and
    // need more. The indices 6 and 7 are positions in kExpenseCaptions, so reordering the captions
    // means changing them too.
    std::size_t length = 4;
    if (i == 6) length = 10;  // "Child Care"
    if (i == 7) length = 9;   // "Child and"
    if (keyMatches(caption, kExpenseCaptions[i], length)) return &expenselists[i];
  }
  return nullptr;
}

// Nine characters separate even the child categories, "Child Car" from "Child and", so one length
// serves them all.
ItemList* AffidavitLists::expenseListToLoad(const std::string& caption) {
  for (int i = 0; i < kExpenseLists; ++i)
    if (keyMatches(caption, kExpenseCaptions[i], 9)) return &expenselists[i];
  return nullptr;
}

ItemList* AffidavitLists::installmentsToStore(const std::string& caption) {
  return startsWith(caption, "Inst", 4) ? &installmentlist : nullptr;
}

ItemList* AffidavitLists::installmentsToLoad(const std::string& caption) {
  return startsWith(caption, "Installme", 9) ? &installmentlist : nullptr;
}

void AffidavitLists::clearaffidavitlists() {
  for (ItemList& l : assetlists) l.count = 0;
  for (ItemList& l : expenselists) l.count = 0;
  installmentlist.count = 0;
}

void AffidavitLists::writeaffidavitlists(std::vector<std::string>& out) const {
  for (const ItemList& l : assetlists) out.push_back(common::settingsNumber(l.count));
  for (const ItemList& l : assetlists)
    for (const std::string& line : l.items()) out.push_back(line);
  for (const ItemList& l : expenselists) out.push_back(common::settingsNumber(l.count));
  for (const ItemList& l : expenselists)
    for (const std::string& line : l.items()) out.push_back(line);
  out.push_back(common::settingsNumber(installmentlist.count));
  for (const std::string& line : installmentlist.items()) out.push_back(line);
}

// `why` is written only on failure. The parser tests it for being empty, so every way out with
// nullopt has to fill it.
std::optional<int> readCount(const std::string& line, std::string& why) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return 0;
  const std::string digits = line.substr(first, line.find_last_not_of(" \t") + 1 - first);
  if (digits.find_first_not_of("0123456789") != std::string::npos) {
    why = "is no count";
    return std::nullopt;
  }
  // Leading zeros do not count as length: "00012" has two significant digits, and all zeros have
  // none. Testing the length first keeps std::stoi within range, since five digits reach 99999 at
  // most.
  const std::size_t significant = std::min(digits.find_first_not_of('0'), digits.size());
  if (digits.size() - significant > 5 || std::stoi(digits) > kMaxListLines) {
    why = "is more than the " + common::format(kMaxListLines, "#,##0") + " lines a list holds";
    return std::nullopt;
  }
  return std::stoi(digits);
}

std::optional<AffidavitBlock> parseAffidavitBlock(const std::vector<std::string>& lines,
                                                  std::size_t& pos, std::size_t firstLineNumber,
                                                  std::string& error) {
  auto lineNumber = [&](std::size_t index) { return std::to_string(firstLineNumber + index); };
  auto count = [&](const char* what, int& into) {
    if (pos >= lines.size()) {
      error = std::string("the file ends before the ") + what + " count on line " + lineNumber(pos);
      return false;
    }
    std::string why;
    auto n = readCount(lines[pos], why);
    // Checks this count alone against the lines after it: at pos 4 of 10 lines five remain, so 6
    // is refused. The subtraction cannot wrap, because pos is below the size here.
    if (n && static_cast<std::size_t>(*n) > lines.size() - pos - 1)
      why = "is not a number of lines the file holds";
    if (!why.empty()) {
      error = std::string("the ") + what + " count on line " + lineNumber(pos) + " (" +
              common::quotedLine(lines[pos]) + ") " + why;
      return false;
    }
    into = *n;
    ++pos;
    return true;
  };
  auto take = [&](int n, std::vector<std::string>& into) {
    // Counts that each fit may still be too many together: nine counts of 5 before 20 remaining
    // lines all pass, and the fifth list then fails here.
    if (static_cast<std::size_t>(n) > lines.size() - pos) {
      error = "the file ends inside the affidavit items at line " + lineNumber(lines.size());
      return false;
    }
    into.assign(lines.begin() + static_cast<std::ptrdiff_t>(pos),
                lines.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += static_cast<std::size_t>(n);
    return true;
  };

  AffidavitBlock block;
  // The asset counts must be held until all nine are read, because the entries start only after
  // the last of them. The block does not keep them, as each vector's size says the same.
  std::array<int, kAssetLists> assetCounts{};
  for (int& c : assetCounts)
    if (!count("asset", c)) return std::nullopt;
  for (int i = 0; i < kAssetLists; ++i)
    if (!take(assetCounts[i], block.assets[i])) return std::nullopt;
  for (int& c : block.expenseCounts)
    if (!count("expense", c)) return std::nullopt;
  for (int i = 0; i < kExpenseLists; ++i)
    if (!take(block.expenseCounts[i], block.expenses[i])) return std::nullopt;
  if (!count("installment", block.installmentCount)) return std::nullopt;
  if (!take(block.installmentCount, block.installments)) return std::nullopt;
  return block;
}

}  // namespace brm
