#pragma once
// The section help of the main screen (Form1.help): the help record of the navigator's
// current row, read from brmhelp.txt in the program folder at every request.
//
// Data flow: Form1.List1's row -> findHelpRecord(brmhelp.txt) -> a box titled
// "Help - <title>"; row 6 goes on to the pension and child care boxes, row 8 brings the
// overrides window up before and after the box.
//
// Record format (brmhelp.txt, and the affidavit's affhelp.txt):
//   6 - Other Deductions          number line: the row, read from its leading number
//   Other Deductions              title line
//   ------                        separator, never shown; exactly "@" means no body
//   body lines ...                shown one per line
//   @                             end line: the first line beginning with "@"
// Lines between records that do not begin with a number are ignored. A number is read
// only where a record may start, so a body line beginning with a digit never stands for a
// section.

#include <string>
#include <vector>

namespace brm {

class Program;
struct IpersSettings;

struct HelpLookup {
  enum class Outcome {
    Found,     // title and text hold the record
    NotFound,  // the file ended before a record with the number
    Abandoned  // the third failure ended the lookup: nothing more is shown
  };
  Outcome outcome = Outcome::NotFound;
  std::string title;
  std::string text;      // each body line followed by "\r"
  bool matched = false;  // a record with the number was found, whole or not
  std::string lastLine;  // the last line read from the file, "" when none was
  // The failure messages to show, in order:
  // "Unexpected Error: 530...Attempting to resolve..." (error 53 before a record matched).
  std::vector<std::string> failures;
};

// Looks the record numbered `section` up in the help file at `path`.
HelpLookup findHelpRecord(const std::string& path, double section);

// How a help box comes up for the two ways in. The context help of the captions and frames
// (Form1.help) reports each failure and sets the pension offer two lines below the text; the
// F1 key ends silently on any failure, sets the offer one line below, and its pension box
// gives the pension system's telephone line.
struct HelpBoxStyle {
  bool reportFailures;
  const char* beforeIpersOffer;
  const IpersSettings* ipers;
};

// The help record of a section in its box: the overrides window around it on row 8, the
// pension and child care boxes after a Yes on row 6; "No help is available for this subject"
// when the file holds no such record.
void showHelpRecord(Program& p, int section, const HelpBoxStyle& style);

// The whole section help of the main screen for its navigator's current row (Form1.help).
void showSectionHelp(Program& p);

}  // namespace brm
