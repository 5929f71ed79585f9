/*
 * Writes one child of a case as a line of fixed columns with dependentLine and reads it back with
 * readDependentLine. The tests fix the layout, send varied children through both functions and
 * compare the fields, and read a line that ends early.
 */
#include "caseinfo/dependent_line.h"

#include <gtest/gtest.h>

#include "common/utf8.h"

namespace brm {
namespace {

bool operator==(const DependentChild& a, const DependentChild& b) {
  return a.name == b.name && a.birthDate == b.birthDate && a.courtOrder == b.courtOrder &&
         a.consent == b.consent && a.paternityAffidavit == b.paternityAffidavit &&
         a.bornInMarriage == b.bornInMarriage && a.ssn == b.ssn && a.whose == b.whose;
}

TEST(DependentLine, TheChildsFieldsStandInFixedColumns) {
  DependentChild child{"Ann Lee", "03/15/08", false, false, true, true, "", "Respondent"};
  std::string line = dependentLine(child);
  // The name is padded to 23 characters and one blank follows, so the date starts at 24. The
  // number is empty, so the blanks around it meet at 40 and 41, and the word starts at 42.
  EXPECT_EQ(line, "Ann Lee" + std::string(16, ' ') + " 03/15/08 N N Y Y  Respondent ");
  EXPECT_EQ(line.size(), 53u);
  EXPECT_EQ(line.substr(24, 8), "03/15/08");
  EXPECT_EQ(line.substr(39, 3), "Y  ") << "two blanks between the last answer and the word";
}

TEST(DependentLine, EveryLineReadsBackAsWritten) {
  struct Row {
    const char* name;
    DependentChild child;
    // 43 plus the lengths of the number and the word, so 43 + 11 + 10 = 64 for the full number.
    // Characters are counted, not bytes, because ë or Å takes two bytes in UTF-8 but one column.
    size_t characters;
  } rows[] = {
      {"no number", {"Ann Lee", "03/15/08", false, false, true, true, "", "Respondent"}, 53},
      {"a full number and name",
       {"Christopher Alexanderso", "12/01/99", true, true, false, false, "123-45-6789",
        "Petitioner"},
       64},
      {"a slash in the name moves nothing",
       {"Mary/Ann O'Neil", "01/02/03", true, false, true, false, "987654321", "Petitioner"},
       62},
      {"the other word in the name is no whose-child",
       {"Respondent Petitioner", "07/04/05", false, true, false, true, "12 34", "Respondent"},
       58},
      {"a name of accented letters as long as its column",
       {"Zoë Núñez-Ålström Peñas", "02/29/04", true, false, false, true, "123456789", "Respondent"},
       62},
      {"blanks inside the number",
       {"Zoë Núñez", "02/29/04", true, true, true, true, "1 2", "Petitioner"},
       56},
  };
  for (const Row& r : rows) {
    std::string line = dependentLine(r.child);
    EXPECT_EQ(common::fromUtf8(line).size(), r.characters) << r.name;
    EXPECT_TRUE(readDependentLine(line) == r.child) << r.name << ": " << line;
  }
}

TEST(DependentLine, AShortLineGivesWhatItsColumnsHold) {
  // The line ends with the first answer, at position 33, so the later answers read as false and
  // the number and the word as empty.
  DependentChild child = readDependentLine("Ann Lee                 03/15/08 Y");
  EXPECT_EQ(child.name, "Ann Lee");
  EXPECT_EQ(child.birthDate, "03/15/08");
  EXPECT_TRUE(child.courtOrder);
  EXPECT_FALSE(child.bornInMarriage);
  EXPECT_EQ(child.ssn, "");
  EXPECT_EQ(child.whose, "");
}

}  // namespace
}  // namespace brm
