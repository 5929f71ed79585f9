#pragma once
// The case-file writer and reader, one entry each. The writer turns the case on screen into
// the file's lines; the reader checks a whole file and gives back its values without
// touching any window, or a message naming the line that failed. Opening then puts the
// values in place (putFixedLines, putStream).
//
// Data flow: save -> writeCase(p) -> lines -> common::writeLines (temporary file, rename);
// open -> common::readLines -> readCase -> CaseImage -> password check -> putFixedLines and
// putStream into the windows -> calc.

#include <optional>
#include <string>
#include <vector>

#include "affidavit/list_store.h"

namespace brm {
class Program;
}

namespace brm::casefile {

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
  // When there is no image: the error number and what failed, naming the line.
  int errorNumber = 0;
  std::string message;
};

// Checks the whole file: the header, the fixed part's 525 lines, every check-box value, the
// line "begin stream" after the fixed part, every count of the stream against the lines that
// follow it, and the closing line.
ReadResult readCase(std::vector<std::string> lines);

// Puts fixed lines `from` to `to` (inclusive) of the image into their fields, in line order,
// with their reading rules; lines not in the table are skipped.
void putFixedLines(Program& p, const CaseImage& image, int from, int to);
// Restores the affidavit lists and appends the dependents to Form1.List2.
void putStream(Program& p, const CaseImage& image);

}  // namespace brm::casefile
