#pragma once
// A qualified additional dependent child as the case keeps it: one line of fixed columns in
// the main screen's hidden list Form1.List2, written by the case information window and read
// by Worksheet Form 2 and the confidential information form. Columns count characters from 1:
//
//   1-23  the name, padded with blanks      34, 36, 38, 40  "Y" or "N": court or administrative
//   25-32 the birth date "mm/dd/yy"                         order, in-court statement and
//   42-   the social security number as typed (0 to 11)     consent, paternity affidavit, born
//         then a blank, "Petitioner" or "Respondent" and    during the marriage
//         a blank
//
// The other columns hold one blank each, so a line is 53 characters plus the number's length.

#include <string>

namespace brm {

struct DependentChild {
  std::string name;       // as typed, at most 23 characters
  std::string birthDate;  // "mm/dd/yy"
  bool courtOrder = false;
  bool consent = false;  // in-court statement and consent
  bool paternityAffidavit = false;
  bool bornInMarriage = false;
  std::string ssn;    // as typed, at most 11 characters
  std::string whose;  // "Petitioner" or "Respondent"
};

// The line of a child. A child "Ann Lee" born "03/15/08", answers No, No, Yes, Yes, no number,
// "Respondent" -> "Ann Lee" + 16 blanks + " 03/15/08 N N Y Y  Respondent ".
std::string dependentLine(const DependentChild& child);

// The child of a line, read by its columns, so that a "/" or a word in the name moves
// nothing. The name and the birth date come without blanks around them; a short line gives
// what its columns hold.
DependentChild readDependentLine(const std::string& line);

}  // namespace brm
