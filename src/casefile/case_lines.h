#pragma once
// The case file's vocabulary: where each value stands. The reader finds values by their
// line numbers, so this table is the format. The parents' fields take their names and boxes
// from the pairs of input/parent_pairs.h; this table gives each pair its two lines.
//
//   1          "TBRM09" (readers test "TBRM")
//   2..525     the fixed part: one value a line (fixedLines below); 294..381 computed results
//              that opening recomputes instead of reading
//   526..782   257 empty reserved lines
//   783        password line: empty, our protected form, or (older files) plain text
//   784        "begin stream"
//   785..      affidavit item-list block, dependents block, "end stream"

#include <functional>
#include <string>
#include <vector>

namespace brm {
class Program;
}

namespace brm::casefile {

inline constexpr const char* kHeader = "TBRM09";
inline constexpr const char* kHeaderTest = "TBRM";
inline constexpr int kFixedLines = 525;
inline constexpr int kReservedLines = 257;
inline constexpr int kNotesLine = 382;
inline constexpr int kPasswordLine = 783;
inline constexpr int kStreamStartLine = 784;
inline constexpr const char* kStreamStart = "begin stream";
inline constexpr const char* kStreamEnd = "end stream";
// Files of exactly this many lines come from the old DOS program.
inline constexpr int kDosFileLines = 235;
// Loading flags: oold holds -3 from this line on, f7old 1 from the next.
inline constexpr int kFirstCheckLine = 97;
inline constexpr int kFirstCreditsLine = 288;
inline constexpr int kFirstResultLine = 294, kLastResultLine = 381;
inline constexpr int kFirstChildrenCell = 409, kLastChildrenCell = 520;

// How a line is read back.
enum class Reading {
  Text,     // the whole line, as text
  Check,    // a check box: the nearest whole number of its value, 0 to 2
  Number,   // the value of the line
  Skipped,  // written, never read (the computed results, the weekly switch)
};

struct LineField {
  int line;
  const char* name;  // the field's name in the case, for messages
  Reading reading;
  std::function<std::string(Program&)> write;
  // Puts the (decoded) line into its field; empty for skipped lines.
  std::function<void(Program&, const std::string&)> read;
  // The most characters its box takes (0 for no limit); empty for a line of no text box.
  std::function<int(Program&)> maxLength = nullptr;
};

// Lines 2 to 525 that hold a value, in line order; a line not listed is empty.
const std::vector<LineField>& fixedLines();

}  // namespace brm::casefile
