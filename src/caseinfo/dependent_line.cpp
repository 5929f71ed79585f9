#include "caseinfo/dependent_line.h"

#include "common/trim.h"
#include "common/utf8.h"

namespace brm {

namespace {

// Columns counted in characters, from 0 here.
constexpr size_t kNameWidth = 23;
constexpr size_t kBirthDate = 24, kBirthDateWidth = 8;
constexpr size_t kAnswers[] = {33, 35, 37, 39};
constexpr size_t kNumber = 41;
constexpr size_t kWhoseWidth = 10;  // "Petitioner" and "Respondent" alike

std::string columns(const std::u32string& line, size_t from, size_t count) {
  if (from >= line.size()) return "";
  return common::toUtf8(line.substr(from, count));
}

}  // namespace

std::string dependentLine(const DependentChild& child) {
  std::u32string name = common::fromUtf8(child.name);
  if (name.size() < kNameWidth) name.append(kNameWidth - name.size(), U' ');
  std::string line = common::toUtf8(name) + " " + child.birthDate + " ";
  for (bool yes : {child.courtOrder, child.consent, child.paternityAffidavit, child.bornInMarriage})
    line += yes ? "Y " : "N ";
  return line + child.ssn + " " + child.whose + " ";
}

DependentChild readDependentLine(const std::string& text) {
  std::u32string line = common::fromUtf8(text);
  DependentChild child;
  child.name = common::trimmed(columns(line, 0, kBirthDate));
  child.birthDate = common::trimmed(columns(line, kBirthDate, kBirthDateWidth));
  bool* answers[] = {&child.courtOrder, &child.consent, &child.paternityAffidavit,
                     &child.bornInMarriage};
  for (int n = 0; n < 4; ++n) *answers[n] = kAnswers[n] < line.size() && line[kAnswers[n]] == U'Y';
  // Whose child stands last, before the closing blank; the number fills the columns between.
  std::u32string rest = kNumber < line.size() ? line.substr(kNumber) : U"";
  if (!rest.empty() && rest.back() == U' ') rest.pop_back();
  if (rest.size() > kWhoseWidth) {
    child.whose = common::toUtf8(rest.substr(rest.size() - kWhoseWidth));
    rest.resize(rest.size() - kWhoseWidth);
    if (!rest.empty() && rest.back() == U' ') rest.pop_back();
    child.ssn = common::toUtf8(rest);
  } else {
    child.whose = common::trimmed(common::toUtf8(rest));
  }
  return child;
}

}  // namespace brm
