#pragma once
// The case-file writer and reader, one entry each. The writer turns the case on screen into
// the file's lines; the reader checks a whole file and gives back its values without
// touching any window, or a message naming the line that failed. Opening then puts the
// values in place (putFixedLines, putStream).
//
// Data flow: save -> writeCase(p) -> lines -> common::writeLines (temporary file, rename);
// open -> common::readLines -> readCase -> CaseImage -> password check -> putFixedLines and
// putStream into the windows -> calc.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "affidavit/list_store.h"
#include "casefile/case_lines.h"

namespace brm {
class Program;
}

namespace brm::casefile {

// The largest file the writer gives a case: each line of the fixed part, the reserved lines,
// the password line and the stream's frame and counts at most the whole text of a box
// (32,767 characters, each escaped at its longest), and each list at its most lines of the
// longest item line (64 characters, escaped at their longest): about 750 MB. Opening
// reads no larger file.
inline constexpr std::uintmax_t kLongestTextBytes = 5 + 10 * 32767 + 2;
inline constexpr std::uintmax_t kLongestItemBytes = 5 + 10 * 64 + 2;
inline constexpr std::uintmax_t kMaxCaseFileBytes =
    (kStreamStartLine + kAssetLists + kExpenseLists + 4) * kLongestTextBytes +
    std::uintmax_t{kAssetLists + kExpenseLists + 2} * kMaxListLines * kLongestItemBytes;

// Every line of the case on screen, ready for common::writeLines; `passwordLine` is "" or
// the protected form of the password. An empty case gives 808 lines.
std::vector<std::string> writeCase(Program& p, const std::string& passwordLine);

// A checked case file, nothing of it on screen yet.
struct CaseImage {
  std::vector<std::string> lines;  // the whole file; line n is lines[n - 1]
  std::string passwordLine;        // the line before "begin stream"
  AffidavitBlock affidavit;
  std::vector<std::string> dependents;
};

struct ReadResult {
  std::optional<CaseImage> image;
  // The first line does not begin with "TBRM": not a case file at all.
  bool notCaseFile = false;
  // When there is no image: the error number, the first line out of place and what failed,
  // naming that line.
  int errorNumber = 0;
  int line = 0;
  std::string message;
};

// Checks the whole file before anything of it is used: the header; every line of the fixed
// part holding a value that typing could have given: of its kind (amounts, counts, check
// boxes, numbers, dates), no longer than its box takes, as a text with no NUL and only the
// escapes this program writes; the reserved lines empty; "begin stream" on its own line; the
// password line; every count of the stream against the lines that follow it; the texts of
// the stream; the empty line after the dependents and "end stream". A file whose notes were
// written with their line breaks as they stand (older versions) is read with the notes
// rejoined. The boxes' limits are read from `p`, which it leaves as it is.
ReadResult readCase(Program& p, std::vector<std::string> lines);

// Why `text` cannot stand on line `line` of the fixed part, "" when it can: the check that
// readCase makes of that line. fixedLineDamage(4, "Ana") -> "which is not an amount".
std::string fixedLineDamage(int line, const std::string& text);

// Puts fixed lines `from` to `to` (inclusive) of the image into their fields, in line order,
// with their reading rules; lines not in the table are skipped.
void putFixedLines(Program& p, const CaseImage& image, int from, int to);
// Restores the affidavit lists and appends the dependents to Form1.List2.
void putStream(Program& p, const CaseImage& image);

}  // namespace brm::casefile
