/*
 * Fills the lines of an RTF template with the data of a case and checks the text that comes out.
 * The direct tests collect tags and children from the program's windows, pass them with a fixed
 * date to the filling function and compare the joined result. The menu tests go the whole way from
 * the list on the main screen to the written file and then the preview, the word processor or an
 * error message. The last tests hold the template in the source tree to the rules the filling
 * depends on, so a change to the characters a tag removes must be matched there.
 */
#include "documents/worksheet2/confidential_form.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "app/results_window.h"
#include "common/text_file.h"
#include "documents/document_road.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "preview/preview_window.h"

namespace brm::test {
namespace {

namespace fs = std::filesystem;
using R = common::ResultsRecord;

// A dependent line as the case information window writes it.
std::string childLine(const std::string& name, const std::string& born, const std::string& ssn,
                      const std::string& whose = "Petitioner") {
  DependentChild child;
  child.name = name;
  child.birthDate = born;
  child.ssn = ssn;
  child.whose = whose;
  return dependentLine(child);
}

// A fixed day keeps the expected texts independent of the clock.
const CalendarDate kMay5{2009, 5, 5};

struct ConfidentialFormTest : ::testing::Test, ProgramFixture {
  // The template's lines filled with the case's tags and children.
  std::string fill(const std::vector<std::string>& lines) {
    // Tags and children are collected anew at each call, so a test may change a window between two
    // fills and see the change.
    return fillConfidentialForm(lines, confidentialTags(program), confidentialChildren(program),
                                kMay5);
  }
  std::string filePath() const { return program.userp + "~conf.rtf"; }
  // Setting the list index has to come last, because the selection itself generates the form. The
  // tests look at the messages and the file right after it, with no further call.
  void chooseTheMenuRow() {
    prepareMainScreen();
    program.Form1.show();
    program.Form1.List4.setListIndex(6);
  }
};

TEST_F(ConfidentialFormTest, EachTagTakesItsPartysFieldAndItsCharacters) {
  // With the noncustodial parent petitioning a tag takes `whenNoncustodialPetitions`, with
  // the custodial parent petitioning the other field; `extra` characters after it go too.
  struct Row {
    const char* tag;
    common::Variant R::*whenNoncustodialPetitions;
    common::Variant R::*whenCustodialPetitions;
    std::size_t extra;
  };
  // The respondent's rows mirror the petitioner's: the p fields belong to the noncustodial parent
  // and the r fields to the custodial one, whichever of them petitions. The number of extra
  // characters is a property of each tag and does not always match between the two sides.
  const Row rows[] = {
      {"<petitioneraddress>", &R::pstreet, &R::rstreet, 1},
      {"<petitionercity>", &R::pcity, &R::rcity, 1},
      {"<petitionerstate>", &R::pstate, &R::rstate, 1},
      {"<petitionerzip>", &R::pzip, &R::rzip, 0},
      {"<petitionerssn>", &R::pssn, &R::rssn, 2},
      {"<petitionerdl>", &R::pdln, &R::rdln, 0},
      {"<petitionerdob>", &R::pdob, &R::rdob, 1},
      {"<petitionerphone>", &R::phomephone, &R::rhomephone, 0},
      {"<petitioneremployer1>", &R::pemp1name, &R::remp1name, 0},
      {"<petitioneremployer1address>", &R::pemp1street, &R::remp1street, 0},
      {"<petitioneremployer1city>", &R::pemp1city, &R::remp1city, 1},
      {"<petitioneremployer1state>", &R::pemp1state, &R::remp1state, 1},
      {"<petitioneremployer1zip>", &R::pemp1zip, &R::remp1zip, 0},
      {"<petitioneremployer1phone>", &R::pemp1phone, &R::remp1phone, 0},
      {"<respondentaddress>", &R::rstreet, &R::pstreet, 0},
      {"<respondentcity>", &R::rcity, &R::pcity, 1},
      {"<respondentstate>", &R::rstate, &R::pstate, 0},
      {"<respondentzip>", &R::rzip, &R::pzip, 0},
      {"<respondentssn>", &R::rssn, &R::pssn, 2},
      {"<respondentdl>", &R::rdln, &R::pdln, 0},
      {"<respondentdob>", &R::rdob, &R::pdob, 1},
      {"<respondentphone>", &R::rhomephone, &R::phomephone, 0},
      {"<respondentemployer1>", &R::remp1name, &R::pemp1name, 0},
      {"<respondentemployer1address>", &R::remp1street, &R::pemp1street, 0},
      {"<respondentemployer1city>", &R::remp1city, &R::pemp1city, 1},
      {"<respondentemployer1state>", &R::remp1state, &R::pemp1state, 1},
      {"<respondentemployer1zip>", &R::remp1zip, &R::pemp1zip, 1},
      {"<respondentemployer1phone>", &R::remp1phone, &R::pemp1phone, 1},
  };
  for (const Row& row : rows) {
    // Only "C" selects the custodial parent's fields. An empty petitioner is treated like "NC" by
    // the tags.
    for (const char* petitioner : {"NC", "C", ""}) {
      ProgramFixture f;
      f.program.Form5.petitioner = petitioner;
      f.program.Form5.*row.whenNoncustodialPetitions = "n-value";
      f.program.Form5.*row.whenCustodialPetitions = "c-value";
      // The characters 1, 2, 3 after the tag show how many are lost. A tag that takes two extra
      // characters turns "[<petitionerssn>123]" into "[n-value3]", while the bracket before it
      // stays.
      const std::string filled = fillConfidentialForm({std::string("[") + row.tag + "123]"},
                                                      confidentialTags(f.program), {}, kMay5);
      const std::string value = std::string(petitioner) == "C" ? "c-value" : "n-value";
      EXPECT_EQ(filled, "[" + value + std::string("123]").substr(row.extra))
          << row.tag << " with petitioner \"" << petitioner << "\"";
    }
  }
}

// Capitals are made before the text is turned into RTF: the small letter with two dots becomes its
// capital, which is code cb. Done the other way round, the code of the small letter would remain.
// The names take nothing after the tag, but county and case number each take one character.
TEST_F(ConfidentialFormTest, CourtNamesAndCaseNumberInCapitals) {
  program.Form1.Text1.setText("John Doe");
  program.Form1.Text2.setText("Zoë Doe");
  program.Form5.county = "polk";
  program.Form5.docket = "cdcd 12";
  struct Row {
    const char* petitioner;
    std::string line, filled;
  };
  const Row rows[] = {
      {"C", "<county>  COUNTY", "POLK COUNTY"},   {"C", "No.<docket> \\par", "No. CDCD 12\\par"},
      {"C", "<petitionername>,", "ZO\\'cb DOE,"}, {"C", "<respondentname>.", "JOHN DOE."},
      {"NC", "<petitionername>,", "JOHN DOE,"},   {"NC", "<respondentname>.", "ZO\\'cb DOE."},
  };
  for (const Row& row : rows) {
    program.Form5.petitioner = row.petitioner;
    EXPECT_EQ(fill({row.line}), row.filled) << row.line << " with " << row.petitioner;
  }
}

// Only the first of two equal tags in a line is replaced, so a template must not repeat a tag
// within a line. The character taken with the tag goes whatever it is, as the "y" does here. Lines
// are joined with nothing between them, which is how "Cou" and "nty" become one word.
TEST_F(ConfidentialFormTest, TagsAreReplacedOncePerLineInEveryLineAndLinesJoin) {
  program.Form5.county = "Polk";
  EXPECT_EQ(fill({"<county> <county> x", "<county>y", "\\b Cou", "nty\\b0 "}),
            "POLK<county> xPOLK\\b County\\b0 ");
}

// The street holds a tag and the city's own tag stands later in the same line. Were the filled
// text searched again, the typed tag would be found first and the city would land inside the
// street. The same goes for the marks of the date and of the children.
TEST_F(ConfidentialFormTest, AValueTypedByTheUserIsNeverSearchedForTags) {
  program.Form5.petitioner = "NC";
  program.Form5.pstreet = "<petitionercity> ";
  program.Form5.pcity = "Ames";
  program.Form5.rstreet = "Dated this ";
  program.Form5.rcity = "Child/Children";
  EXPECT_EQ(fill({"<petitioneraddress> <petitionercity> , IA"}), "<petitionercity> Ames, IA");
  EXPECT_EQ(fill({"<respondentaddress> <respondentcity> x"}), "Dated this  Child/Childrenx")
      << "no date and no children after the marks a user typed";
}

// The list goes after the whole line that holds the mark, not right after the mark, so "\b0:"
// stays in front of it. Braces in a name are escaped, since bare ones would open and close an RTF
// group. A missing number leaves its label with only the blanks.
TEST_F(ConfidentialFormTest, TwoChildrenNumberedEachWithNumberAndBirthDate) {
  program.Form1.List2.addItem(childLine("Ann Lee", "03/15/08", "123-45-6789"));
  program.Form1.List2.addItem(childLine("Bo {Lee}", "11/02/05", "", "Respondent"));
  EXPECT_EQ(fill({"\\b Child/Children\\b0:", "\\pard"}),
            "\\b Child/Children\\b0:\\par\\par\r\n"
            "(1) \r\nAnn Lee\\par      SSN: 123-45-6789   DOB: 03/15/08\\par\\par\r\n"
            "(2) \r\nBo \\{Lee\\}\\par      SSN:    DOB: 11/02/05\\par\\par\r\n"
            "\\pard");
}

TEST_F(ConfidentialFormTest, NoChildrenGiveOnlyTheListsOpening) {
  EXPECT_EQ(fill({"Child/Children:"}), "Child/Children:\\par\\par\r\n");
}

// The parts of a dependent line are told apart by position, not by separators. A line too short to
// reach the later columns gives its text as the name and leaves the number empty.
TEST_F(ConfidentialFormTest, AChildsLineIsReadByItsColumns) {
  // A "/" in the name and a short number move nothing.
  program.Form1.List2.addItem(childLine("Jo/Ann Lee-Smith", "01/02/03", "12"));
  program.Form1.List2.addItem("A short line");
  std::vector<DependentChild> children = confidentialChildren(program);
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0].name, "Jo/Ann Lee-Smith");
  EXPECT_EQ(children[0].birthDate, "01/02/03");
  EXPECT_EQ(children[0].ssn, "12");
  EXPECT_EQ(children[1].name, "A short line");
  EXPECT_EQ(children[1].ssn, "");
}

// The suffix follows the last digit, as in 1st and 22nd, except in the teens, where 13 takes "th".
TEST(ConfidentialFormDate, TheDayOfTheMonthWithItsSuffixAndTheMonthByName) {
  EXPECT_EQ(datedText({2009, 1, 1}), "1st day of January, 2009.");
  EXPECT_EQ(datedText({2010, 12, 22}), "22nd day of December, 2010.");
  EXPECT_EQ(datedText({2009, 7, 13}), "13th day of July, 2009.");
}

// The place is counted from the start of the line, not from the mark. " Dated this " is exactly 12
// characters with its leading blank, so the date follows directly. Without that blank the mark has
// only 11, and one more character of the line ends up before the date.
TEST_F(ConfidentialFormTest, TheDateGoesAfterTheTwelfthCharacterOfItsLine) {
  EXPECT_EQ(fill({" Dated this \\par"}), " Dated this 5th day of May, 2009.\\par");
  EXPECT_EQ(fill({"xDated this at Des Moines"}), "xDated this 5th day of May, 2009.at Des Moines");
  EXPECT_EQ(fill({"Dated this  "}), "Dated this  5th day of May, 2009.");
}

// A line too short for what is to be removed or skipped raises a failure instead of being filled
// in part. The step tells where it happened: 0 for the county and the case number, 4444 or 3333
// for a party's tag depending on who petitions, and 100 for the date.
TEST_F(ConfidentialFormTest, FailuresNameTheirStep) {
  struct Row {
    const char* name;
    const char* petitioner;
    std::string line;
    int step;
  };
  const Row rows[] = {
      {"a tag at the end of its line without the blank it takes", "C", "x<county>", 0},
      {"the case number likewise", "C", "<docket>", 0},
      {"a party tag, the noncustodial parent petitioning", "NC", "<petitionerssn> ", 4444},
      {"a party tag, the custodial parent petitioning", "C", "<respondentcity>", 3333},
      {"a date line of 11 characters", "C", "Dated this ", 100},
  };
  for (const Row& row : rows) {
    program.Form5.petitioner = row.petitioner;
    try {
      // The first line fills without trouble, so the failure has to come from the second. If
      // nothing is thrown, the next statement reports the row.
      fill({"fine", row.line});
      ADD_FAILURE() << row.name;
    } catch (const DocumentFailure& failure) {
      EXPECT_EQ(failure.number(), 5) << row.name;
      EXPECT_EQ(failure.step(), row.step) << row.name;
    }
  }
}

// No template is written into the program's folder here. The message ends with the failure's
// number and then its step.
TEST_F(ConfidentialFormTest, AMissingTemplateIsReportedAndNothingIsWrittenOrShown) {
  chooseTheMenuRow();
  EXPECT_EQ(dialogs.lastPrompt(), "An error occured generating the Confidentiality Form.  53, 0");
  EXPECT_FALSE(fs::exists(filePath()));
  EXPECT_FALSE(program.Form8.visible());
  EXPECT_TRUE(launcher.starts.empty());
}

TEST_F(ConfidentialFormTest, AFailingTemplateLineWritesNothing) {
  // The tag takes two more characters, but only the closing brace follows it. The failure arises
  // while the text is being filled, before the file is created.
  writeProgramFile("confidentialform.rtf", "{\\rtf1 <petitionerssn>}\r\n");
  chooseTheMenuRow();
  // The menu turned the empty petitioner into "C" first.
  EXPECT_EQ(dialogs.lastPrompt(), "An error occured generating the Confidentiality Form.  5, 3333");
  EXPECT_FALSE(fs::exists(filePath()));
}

TEST_F(ConfidentialFormTest, TheMenuShowsTheFilledFormForItsOwnerOnlyAndSavesItBack) {
  writeProgramFile("confidentialform.rtf",
                   "{\\rtf1\\ansi\r\n\\pard <petitionerssn>  \\par\r\n Dated this \\par\r\n}\r\n");
  program.Form1.List2.addItem(childLine("Ann Lee", "03/15/08", "123-45-6789"));
  program.Form5.rssn = "987-65-4321";
  // An arbitrary code set beforehand, so that the last check can tell whether producing the form
  // changed it.
  program.Form5.v = 2;
  chooseTheMenuRow();
  EXPECT_TRUE(dialogs.messages.empty());
  const std::string text = program.Form5.fhh.str();
  // Searching backwards from position 0 can only match at the very start, so this is a test of the
  // prefix. It stops before the date, which is not fixed when the form is made from the menu.
  EXPECT_EQ(text.rfind("{\\rtf1\\ansi\\pard 987-65-4321\\par Dated this ", 0), 0u) << text;
  EXPECT_EQ(program.Form8.caption, "PREVIEW - ~conf.rtf");
  EXPECT_TRUE(program.Form8.visible());
  EXPECT_EQ(richText.saves, std::vector<std::string>{filePath()});
  // The file holds social security numbers, so its mode must be exactly 0600: reading and writing
  // for the owner, nothing for group and others.
  struct stat st {};
  ASSERT_EQ(::stat(filePath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600);
  EXPECT_EQ(program.Form5.v, 2) << "the form leaves the document code alone";
}

// When the preview's save fails, the user gets the same file in the word processor instead. The
// preview stays hidden and no message appears, so the fallback is silent.
TEST_F(ConfidentialFormTest, AFormThePreviewCannotSaveBackGoesToTheWordProcessor) {
  writeProgramFile("confidentialform.rtf", "{\\rtf1 x}\r\n");
  system.programs["lowriter"] = "/usr/bin/lowriter";
  richText.saveWorks = false;
  chooseTheMenuRow();
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{filePath()});
  EXPECT_FALSE(program.Form8.visible());
  EXPECT_TRUE(dialogs.messages.empty());
}

// The shipped template: every tag and mark where the form needs it, room for what each tag
// takes, a date line that puts the date after "Dated this ", and lines that stay RTF when
// they are joined.
TEST(ShippedConfidentialForm, CarriesEveryTagWithTheRoomItTakes) {
  std::vector<std::string> lines =
      common::readLines(std::string(BRM_SOURCE_DIR) + "/data/confidentialform.rtf");
  ProgramFixture f;
  std::string all;
  // The line ends are put back as newlines so that they count as characters. A tag at the end of a
  // line then takes a newline instead of a blank, which the loop below reports.
  for (const std::string& line : lines) all += line + "\n";
  for (const TemplateTag& t : confidentialTags(f.program)) {
    std::size_t at = all.find(t.tag);
    ASSERT_NE(at, std::string::npos) << t.tag;
    // The count of removed characters includes the tag. A tag of 15 characters that removes 17
    // takes two more, and both must be blanks, or the form would lose visible text.
    std::string taken = all.substr(at + t.tag.size(), t.removed - t.tag.size());
    EXPECT_EQ(taken, std::string(taken.size(), ' ')) << "what " << t.tag << " takes is blanks";
  }
  for (const char* mark : {"Child/Children", "Dated this "})
    EXPECT_NE(all.find(mark), std::string::npos) << mark;
  for (const std::string& line : lines) {
    std::size_t dated = line.find("Dated this ");
    if (dated != std::string::npos) {
      // The mark is 11 characters long, so starting at index 1 it ends at 12, just where the date
      // is put in.
      EXPECT_EQ(dated, 1u) << "the date follows \"Dated this \"";
    }
  }

  // A control word at the end of a line must not run into what the next line starts with,
  // a tag's value included: that line starts with a control word, a brace or the blank that
  // ends the word.
  const std::regex wordAtEnd(R"(\\[A-Za-z]+-?[0-9]*$)");
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    // A line ending in "\par" followed by one starting with "Next" would join into the unknown
    // word "\parNext". The last line has no successor, and an empty next line is passed over.
    if (!std::regex_search(lines[k], wordAtEnd) || lines[k + 1].empty()) continue;
    EXPECT_NE(std::string("\\{} ").find(lines[k + 1][0]), std::string::npos)
        << "line " << k + 1 << " runs into line " << k + 2;
  }
  int depth = 0;
  // Counts the groups over the whole template. A backslash skips the character after it, so
  // escaped braces do not count. The depth may not drop below zero on the way and has to be back
  // at zero at the end.
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == '\\') {
      ++i;
      continue;
    }
    depth += all[i] == '{' ? 1 : all[i] == '}' ? -1 : 0;
    ASSERT_GE(depth, 0);
  }
  EXPECT_EQ(depth, 0);
}

TEST(ShippedConfidentialForm, FillsWithoutALeftoverTag) {
  ProgramFixture f;
  // The template is copied in binary mode, so its bytes and line ends reach the program's folder
  // unchanged.
  f.writeProgramFile("confidentialform.rtf", [] {
    std::ifstream in(std::string(BRM_SOURCE_DIR) + "/data/confidentialform.rtf", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }());
  f.program.Form1.List2.addItem(childLine("Ann Lee", "03/15/08", "123-45-6789"));
  std::optional<std::string> form = buildDocument(f.program, DocumentId::ConfidentialityForm);
  ASSERT_TRUE(form);
  // No value in this case contains "<", so a single one left in the text means a tag that was not
  // replaced.
  EXPECT_EQ(form->find('<'), std::string::npos) << *form;
  EXPECT_NE(form->find("(1) "), std::string::npos);
  EXPECT_NE(form->find(" day of "), std::string::npos);
}

}  // namespace
}  // namespace brm::test
