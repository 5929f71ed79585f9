/*
 * Turns a child's details into one line of fixed columns and back. Writing relies on the name and
 * date filling their widths exactly, since reading goes by position alone. The number varies in
 * length, so the tail of the line is split from its right end, where the parent's word has a known
 * width.
 */
#include "caseinfo/dependent_line.h"

#include "common/fixed_columns.h"
#include "common/trim.h"

namespace brm {

namespace {

// Columns counted in characters from 1.
constexpr std::size_t kNameWidth = 23;
constexpr std::size_t kBirthDate = 25, kBirthDateEnd = 32;
constexpr std::size_t kAnswers[] = {34, 36, 38, 40};
constexpr std::size_t kNumber = 42;
constexpr std::size_t kWhoseWidth = 10;  // "Petitioner" and "Respondent" alike

// Takes off one blank at most, the one dependentLine adds, so further blanks typed at the end of a
// number survive.
void dropClosingBlank(std::string& text) {
  if (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace

std::string dependentLine(const DependentChild& child) {
  // The name's 23 columns and a blank put the date at column 25; its 8 characters and a blank put
  // the first answer at 34. A date of another length would shift all that follows.
  std::string line = common::leftJustified(child.name, kNameWidth) + " " + child.birthDate + " ";
  for (bool yes : {child.courtOrder, child.consent, child.paternityAffidavit, child.bornInMarriage})
    line += yes ? "Y " : "N ";
  return line + child.ssn + " " + child.whose + " ";
}

DependentChild readDependentLine(const std::string& line) {
  using common::columns;
  DependentChild child;
  child.name = common::trimmed(columns(line, 1, kBirthDate - 1));
  child.birthDate = common::trimmed(columns(line, kBirthDate, kBirthDateEnd));
  bool* answers[] = {&child.courtOrder, &child.consent, &child.paternityAffidavit,
                     &child.bornInMarriage};
  for (int n = 0; n < 4; ++n) *answers[n] = columns(line, kAnswers[n], kAnswers[n]) == "Y";
  // Whose child stands last, before the closing blank; the number fills the columns between.
  std::string rest = common::columnsFrom(line, kNumber);
  dropClosingBlank(rest);
  const auto length = static_cast<std::size_t>(common::utf8Length(rest));
  // Without a number the rest is " Respondent", 11 characters: columns 2 to 11 give the parent,
  // and column 1 is the separating blank, which is dropped to leave an empty number.
  if (length > kWhoseWidth) {
    child.whose = columns(rest, length - kWhoseWidth + 1, length);
    child.ssn = columns(rest, 1, length - kWhoseWidth);
    dropClosingBlank(child.ssn);
  } else {
    child.whose = common::trimmed(rest);
  }
  return child;
}

}  // namespace brm
