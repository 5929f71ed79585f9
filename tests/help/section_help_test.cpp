/*
 * Checks section help from the bottom up: findHelpRecord on small files written by the test, then
 * the help file in the source tree, then Form1.help() as a user meets it. The lookup tests compare
 * outcome, title, text and failure messages. The later fixture fills the navigator and writes its
 * own help file into the program directory, so help() reads that file, and the result is judged by
 * the message boxes the fake dialogs recorded. Both halves expect body lines joined with a bare
 * \r, although the file itself uses \r\n.
 */
#include "help/section_help.h"

#include <gtest/gtest.h>

#include <fstream>

#include "fakes.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm {
namespace {

using Outcome = HelpLookup::Outcome;

// Puts \r\n after every line, the last one included, so crlf({"a", "b"}) gives "a\r\nb\r\n" and a
// closing @ is a complete line of the file.
std::string crlf(std::initializer_list<const char*> lines) {
  std::string out;
  for (const char* l : lines) out += std::string(l) + "\r\n";
  return out;
}

// Tail of each failure message; the tests put the number in front of it, as in "Unexpected Error:
// 530...Attempting to resolve...".
const std::string kRetry = "...Attempting to resolve...";

// The rows share one record layout: a line that starts with the section number, a title line, a
// separator line, then body lines up to one that begins with @. Numbers count only on the first
// line of a record, so a body has to be skipped as a whole up to its @ before the next number is
// looked for.
TEST(FindHelpRecord, ReadsTheRecordOfTheSection) {
  struct Row {
    const char* name;
    std::string file;
    // The number looked up, which is the index of the navigator row; -1 is what an unselected list
    // gives.
    double section;
    Outcome outcome;
    // Compared only when the outcome is Found, so the rows for NotFound leave both out.
    std::string title = {}, text = {};
    // Compared for every row, so a row that leaves it out also claims that the lookup reported no
    // failure.
    std::vector<std::string> failures = {};
  } rows[] = {
      {"number line with a caption after the number matches",
       crlf({"6 - Other Deductions", "Deductions", "----", "first", "", "second", "@"}), 6,
       Outcome::Found, "Deductions", "first\r\rsecond\r"},
      {"a leading zero still matches", crlf({"06", "Six", "-", "body", "@"}), 6, Outcome::Found,
       "Six", "body\r"},
      {"2.5 matches no section", crlf({"2.5 half", "Half", "-", "body", "@"}), 2,
       Outcome::NotFound},
      {"a body line beginning with a number never starts a record",
       crlf({"1 names", "Names", "-", "3 children live here", "@", "3 other", "Other", "-", "right",
             "@"}),
       3, Outcome::Found, "Other", "right\r"},
      {"a body line beginning with the wanted number is not found",
       crlf({"1 names", "Names", "-", "4 dependents", "@"}), 4, Outcome::NotFound},
      {"a separator of just @ gives an empty text and ends the record",
       crlf({"8 overrides", "Overrides", "@", "5 tax", "Tax", "-", "tax text", "@"}), 8,
       Outcome::Found, "Overrides", ""},
      {"a record after an empty one is found",
       crlf({"8 o", "Overrides", "@", "5 tax", "Tax", "-", "tax text", "@"}), 5, Outcome::Found,
       "Tax", "tax text\r"},
      {"a separator beginning with @ does not end the record",
       crlf({"2 income", "Income", "@@@@", "shown", "@ end"}), 2, Outcome::Found, "Income",
       "shown\r"},
      {"the first of two records with the same number counts",
       crlf({"7 a", "First", "-", "one", "@", "7 b", "Second", "-", "two", "@"}), 7, Outcome::Found,
       "First", "one\r"},
      {"lines between records are skipped",
       crlf({"Help texts of the main screen", "1 a", "One", "-", "x", "@", "", "notes", "2 b",
             "Two", "-", "y", "@"}),
       2, Outcome::Found, "Two", "y\r"},
      {"no selection looks for -1", crlf({"1 a", "One", "-", "x", "@"}), -1, Outcome::NotFound},
      {"a record numbered -1 is found for no selection", crlf({"-1 none", "None", "-", "z", "@"}),
       -1, Outcome::Found, "None", "z\r"},
      {"an empty navigator row is looked up like the others",
       crlf({"9 blank", "Blank", "-", "b", "@"}), 9, Outcome::Found, "Blank", "b\r"},
      {"a file ending inside a record fails twice and shows nothing",
       crlf({"5 tax", "Tax", "-", "no end line"}),
       5,
       Outcome::Abandoned,
       "",
       "",
       {"Unexpected Error: 62500" + kRetry, "Unexpected Error: 62500" + kRetry}},
  };
  // One directory serves all rows: opening the ofstream truncates the file, so no row sees the
  // records of the one before it.
  test::TempDir dir;
  for (const Row& row : rows) {
    std::string path = dir.str() + "brmhelp.txt";
    // Binary mode keeps \r\n as written; text mode on Windows would turn it into \r\r\n. The
    // unnamed stream is destroyed at the end of the statement, which flushes and closes the file
    // before the lookup opens it.
    std::ofstream(path, std::ios::binary) << row.file;
    HelpLookup got = findHelpRecord(path, row.section);
    EXPECT_EQ(got.outcome, row.outcome) << row.name;
    if (row.outcome == Outcome::Found) {
      EXPECT_EQ(got.title, row.title) << row.name;
      EXPECT_EQ(got.text, row.text) << row.name;
    }
    EXPECT_EQ(got.failures, row.failures) << row.name;
  }
}

// With no file to open the two attempts report different numbers, 530 and then 520, whereas a file
// that ends inside a record reports 62500 both times. The comparison covers the order too.
TEST(FindHelpRecord, MissingFileFailsTwiceThenGivesUp) {
  test::TempDir dir;
  HelpLookup got = findHelpRecord(dir.str() + "brmhelp.txt", 3);
  EXPECT_EQ(got.outcome, Outcome::Abandoned);
  EXPECT_EQ(got.failures, (std::vector<std::string>{"Unexpected Error: 530" + kRetry,
                                                    "Unexpected Error: 520" + kRetry}));
}

// The shipped help file: every section with help has a record, and no body line could be
// taken for a record's number by a plain line-by-line reader.
TEST(ShippedHelpFile, HasARecordForEverySectionWithHelp) {
  // Starts from BRM_SOURCE_DIR, so the data file of the source tree is read and not one written by
  // a test.
  std::string path = std::string(BRM_SOURCE_DIR) + "/data/brmhelp.txt";
  // Indexed by section number. The empty entry for 0 keeps section 1 at titles[1]; the loop below
  // starts at 1 and never compares it. A new section needs an entry here and a higher loop bound.
  const char* titles[] = {"",
                          "Parent Names",
                          "Income",
                          "Other Income",
                          "Qualified Additional Dependents",
                          "Tax Information",
                          "Other Deductions",
                          "Number of Children for Support",
                          "Calculation Overrides"};
  for (int section = 1; section <= 8; ++section) {
    HelpLookup got = findHelpRecord(path, section);
    EXPECT_EQ(got.outcome, Outcome::Found) << section;
    EXPECT_EQ(got.title, titles[section]) << section;
    EXPECT_FALSE(got.text.empty()) << section;
    // Walks the text one line at a time and relies on its last line ending in \r too: for "a\rb\r"
    // start goes 0, 2, 4 and the loop stops at the size.
    size_t start = 0;
    while (start < got.text.size()) {
      size_t end = got.text.find('\r', start);
      std::string line = got.text.substr(start, end - start);
      // Blanks and signs are skipped first because a number may follow them. "  3 children" leads
      // to the 3 and fails the check, "Form 3" leads to the F and passes, and a line of nothing
      // but dashes gives npos and passes as well.
      size_t k = line.find_first_not_of(" \t-+");
      EXPECT_FALSE(k != std::string::npos && (std::isdigit(line[k]) || line[k] == '.'))
          << "section " << section << ": " << line;
      start = end + 1;
    }
  }
}

}  // namespace
}  // namespace brm

namespace brm {
namespace {

// Section 2 has a plain text, section 6 a text that the program extends with a question, and
// section 8 an empty one, since its @ stands where the separator would be. Section 5 has no
// record, which the test of the "No help is available" box depends on.
const std::string kHelpFile =
    crlf({"2 - Income", "Income", "----", "Wages go here.", "@", "6 - Other Deductions",
          "Other Deductions", "----", "Dues and pension.", "@", "8 - Calculation Overrides",
          "Calculation Overrides", "@"});

struct SectionHelp : ::testing::Test, test::ProgramFixture {
  SectionHelp() {
    // The navigator needs its rows before setListIndex can select one, and their order matters:
    // selecting row 6 makes help() look for record 6.
    for (const std::string& row : Form1::navigatorRows()) program.Form1.List1.addItem(row);
    writeProgramFile("brmhelp.txt", kHelpFile);
  }
  // The prompts alone, in the order the boxes came up; titles and buttons are read from
  // dialogs.messages where a test needs them.
  std::vector<std::string> prompts() const {
    std::vector<std::string> out;
    for (const auto& m : dialogs.messages) out.push_back(m.prompt);
    return out;
  }
};

// Prompt of the first follow-up box of section 6. It is compared character for character, so the
// two spaces in "Sheriffs,  Deputy" count.
const std::string kPension =
    "IPERS - MANDATORY PENSION Information\r\rGeneral Class (Teachers, Clerk's of Court, "
    "etc.)\r    Employee pays in 3.70% of their GROSS income.\rProtection Class (Most police "
    "and firefighters)\r    Employee pays in 5.64% of their GROSS income.\rSheriffs,  Deputy "
    "Sheriffs and Airport Firefighters.\r    Employee pays in 5.91% of their GROSS income.\r\r"
    "Click YES for more information about Child Care Expenses";
const std::string kChildCare =
    "CHILD CARE INFORMATION\r\rThe noncustodial parent cannot enter child care expenses under "
    "the Child Support Guidelines.  Any amount entered would be discretionary.\r\rBe sure to "
    "enter the number of applicable children in child care as this is used to determine tax "
    "credits.";
// The record's text with the question added: "Dues and pension.\r" is what the lookup returns, and
// the other two \r and the sentence come from the program.
const std::string kDeductions =
    "Dues and pension.\r\r\rClick YES for more information about IPERS and Child Care";

TEST_F(SectionHelp, ShowsTheBoxesOfTheCurrentSection) {
  using platform::Answer;
  struct Row {
    const char* name;
    int section;
    // One answer for each Yes/No question, in the order the questions are asked; sections without
    // a question need none.
    std::vector<Answer> answers;
    std::vector<std::string> prompts;
    // Title of the first box only. The welcome row shows no box, so its empty title is not
    // compared.
    std::string firstTitle;
  } rows[] = {
      {"the welcome row shows nothing", 0, {}, {}, ""},
      {"a section's record in a box titled after it", 2, {}, {"Wages go here.\r"}, "Help - Income"},
      {"a section without a record",
       5,
       {},
       {"No help is available for this subject"},
       "2009 Brindlemark"},
      {"other deductions answered No stops",
       6,
       {Answer::No},
       {kDeductions},
       "Help - Other Deductions"},
      {"other deductions Yes then No shows only the pension box",
       6,
       {Answer::Yes, Answer::No},
       {kDeductions, kPension},
       "Help - Other Deductions"},
      {"other deductions Yes then Yes shows both boxes",
       6,
       {Answer::Yes, Answer::Yes},
       {kDeductions, kPension, kChildCare},
       "Help - Other Deductions"},
      {"an empty record gives an empty box", 8, {}, {""}, "Help - Calculation Overrides"},
  };
  for (const Row& row : rows) {
    // All rows run on the same program, so the boxes of the previous row have to go before the
    // prompts are compared.
    dialogs.messages.clear();
    dialogs.answers.assign(row.answers.begin(), row.answers.end());
    program.Form1.List1.setListIndex(row.section);
    program.Form1.help();
    EXPECT_EQ(prompts(), row.prompts) << row.name;
    if (!dialogs.messages.empty()) {
      EXPECT_EQ(dialogs.messages[0].title, row.firstTitle) << row.name;
      bool yesNo = dialogs.messages[0].buttons == platform::Buttons::YesNo;
      // Section 6 must offer Yes and No because it leads on to further boxes; the other sections
      // must not.
      EXPECT_EQ(yesNo, row.section == 6) << row.name;
    }
  }
}

TEST_F(SectionHelp, OverridesWindowComesUpBeforeAndAfterItsHelp) {
  program.Form1.show();
  program.Form1.List1.setListIndex(8);
  // Hiding Form11 and bringing Form1 forward undoes what selecting row 8 may have opened, so
  // Form11 being visible and active at the end is the work of help().
  program.Form11.hide();
  program.Form1.show();
  program.Form1.help();
  EXPECT_TRUE(program.Form11.visible());
  EXPECT_EQ(program.desktop.activeForm(), &program.Form11);
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

// Goes through two states in which help() must not show the text of section 2, although that
// section is selected and has a record.
TEST_F(SectionHelp, WaitingChooserOrFileBrowserComeFirst) {
  Form1& f = program.Form1;
  f.show();
  f.List1.setListIndex(2);
  int fileHelp = 0;
  // Replaces the button's handler with a counter, which shows whether help() passed the request on
  // to Command13.
  f.Command13.Click = [&] { ++fileHelp; };

  f.Frame13.visible = true;
  f.help();
  EXPECT_EQ(fileHelp, 1) << "the case-file browser shows its own help";
  EXPECT_TRUE(dialogs.messages.empty());

  // Frame13 is still visible here, so this half also settles the order of the two: the waiting
  // chooser goes before the browser, and the count stays at 1.
  f.m1 = &f.Text5;
  f.List3.visible = true;
  f.help();
  EXPECT_EQ(f.activeControl(), &f.List3) << "the waiting chooser takes the focus";
  EXPECT_EQ(fileHelp, 1);
  EXPECT_TRUE(dialogs.messages.empty());
}

// The comparison is exact, so after the two failures no "No help is available" box may follow: a
// file that can't be read is not treated like a section without a record.
TEST_F(SectionHelp, MissingHelpFileShowsTwoFailures) {
  std::filesystem::remove(programDir.path / "brmhelp.txt");
  program.Form1.List1.setListIndex(3);
  program.Form1.help();
  EXPECT_EQ(prompts(), (std::vector<std::string>{"Unexpected Error: 530" + kRetry,
                                                 "Unexpected Error: 520" + kRetry}));
}

}  // namespace
}  // namespace brm
