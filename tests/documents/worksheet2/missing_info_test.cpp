/*
 * Tests the report that lists what a case still lacks, and the menu entry that hands the client
 * questionnaire to the word processor. Report tests start from a new fixture; most fill it with
 * complete(), change one input and look for one whole line in the string that
 * missingInformationReport returns. Menu tests choose a row of List4 on the shown main screen: row
 * 13 shows the report as a message, row 4 starts the word processor through a fake launcher that
 * records each start. The last two tests read the questionnaire from the source tree and check its
 * RTF directly.
 */
#include "documents/worksheet2/missing_info.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "affidavit/affidavit_window.h"
#include "affidavit/item_lines.h"
#include "app/results_window.h"
#include "desktop/word_processor.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "preview/preview_window.h"

namespace brm::test {
namespace {

// Everything the report asks for, entered.
void complete(Program& p) {
  p.Form1.Text1.setText("John Doe");
  p.Form1.Text2.setText("Mary Doe");
  Form5& r = p.Form5;
  r.firmname = "Lee & Park";
  r.form2date = "May 5, 2009";
  // One tick per parent satisfies the income lines: the p fields answer for the noncustodial
  // parent, the r fields for the custodial one. EdgeCases relies on just these two being set,
  // since its rows clear them to leave a parent without a source.
  r.pincsource1check = 1;
  r.rincsource2check = 1;
  r.firmstreet = "100 Court Ave";
  r.firmcity = "Des Moines";
  r.firmstate = "IA";
  r.firmzip = "50309";
  r.firmphone = "515-555-0100";
  r.copyto1 = "Polk County CSRU";
  // EdgeCases empties or replaces index 0 of these arrays to make a case without assets or
  // expenses. An entry added here to another asset or expense list would keep the expected lines
  // out of the report.
  p.Form2.lists.assetlists[0].store({assetline("House", "Joint", "100000.00", "60000.00")});
  p.Form2.lists.expenselists[0].store({expenseline("Rent", "700")});
  // Combo4 and Combo5 feed the date of the financial information, Combo7 and Combo8 the date sworn
  // to the notary.
  p.Form2.Combo4.setText("May");
  p.Form2.Combo5.setText("5th");
  p.Form2.Combo7.setText("May");
  p.Form2.Combo8.setText("6th");
}

// Compared as a whole, so every character counts: the noncustodial income line ends in a space and
// the custodial one does not, and the first affidavit line has no asterisk. An empty line closes
// each section except the last, which ends in a single \r.
const char* const kEverythingMissing =
    "MISSING INFORMATION REPORT\r\r"
    "WORKSHEET FORM 1\rA name of a parent is missing.\r\r"
    "WORKSHEET FORM 2\rDate of worksheet missing\r"
    "Income source for the Noncustodial parent missing. \r"
    "Income source for the Custodial parent missing.\r\r"
    "COVER PAGE\rThe law firm name is missing\rThe law firm's street address is missing\r"
    "The law firm's city is missing\rThe law firm's state is missing\r"
    "The law firm's zip code is missing\rThe law firm's phone number is missing\r"
    "The Cover Page is not being 'copied' to another party (not required)\r\r"
    "FINANCIAL AFFIDAVIT\rYou have not entered any assets\r"
    "* You have not entered any expenses\r"
    "* The date of the financial information is missing\r"
    "* The date sworn to the notary public is missing\r";

TEST(MissingInformation, ANewCaseLacksEverything) {
  ProgramFixture f;
  // No deduction line appears here although nothing is entered, because those lines report a
  // deduction that is present, not one that is lacking.
  EXPECT_EQ(missingInformationReport(f.program), kEverythingMissing);
}

// A section with nothing missing keeps its heading, and comparing the whole text also proves that
// no unexpected line slips in.
TEST(MissingInformation, ACompleteCaseShowsOnlyTheHeadings) {
  ProgramFixture f;
  complete(f.program);
  EXPECT_EQ(missingInformationReport(f.program),
            "MISSING INFORMATION REPORT\r\rWORKSHEET FORM 1\r\rWORKSHEET FORM 2\r\r"
            "COVER PAGE\r\rFINANCIAL AFFIDAVIT\r");
}

// The firm line asks for the case's firm name (the one the worksheets' attorney block
// prints), whatever the user's firm-name setting holds.
TEST(MissingInformation, TheFirmLineTestsTheCasesFirmNameNotTheSetting) {
  struct Row {
    const char* caseFirm;
    const char* setting;
    bool missing;
  } rows[] = {
      {"", "", true},
      {"", "Lee & Park", true},
      {"Lee & Park", "", false},
      {"Lee & Park", "Other Firm LLP", false},
  };
  for (const Row& row : rows) {
    ProgramFixture f;
    complete(f.program);
    // Must follow complete(), which fills in a firm name of its own.
    f.program.Form5.firmname = row.caseFirm;
    f.program.Form1.firmname = row.setting;
    const std::string report = missingInformationReport(f.program);
    EXPECT_EQ(report.find("\rThe law firm name is missing\r") != std::string::npos, row.missing)
        << "case firm \"" << row.caseFirm << "\", setting \"" << row.setting << "\"";
  }
}

TEST(MissingInformation, EdgeCases) {
  struct Row {
    const char* name;
    std::function<void(Program&)> change;
    std::string line;  // the line the change brings, or takes away when `shown` is false
    bool shown;
  };
  const Row rows[] = {
      {"a name of blanks is not empty", [](Program& p) { p.Form1.Text2.setText("  "); },
       "A name of a parent is missing.", false},
      {"one name missing", [](Program& p) { p.Form1.Text1.setText(""); },
       "A name of a parent is missing.", true},
      {"the third income source alone counts",
       [](Program& p) {
         // Moves the noncustodial tick from the first source to the third, so only the third can
         // keep the line away.
         p.Form5.pincsource1check = 0;
         p.Form5.pincsource3check = 1;
       },
       "Income source for the Noncustodial parent missing. ", false},
      {"a tick of 0, empty or 2 is no tick",
       [](Program& p) {
         // None of the three fields holds 1 after this, and only a 1 counts as a tick. The second
         // must be overwritten because complete() ticked it.
         p.Form5.rincsource1check = 2;
         p.Form5.rincsource2check = 0;
         p.Form5.rincsource3check.clear();
       },
       "Income source for the Custodial parent missing.", true},
      {"one copy-to line is enough",
       [](Program& p) {
         p.Form5.copyto1 = "";
         p.Form5.copyto2 = "DHS";
       },
       "The Cover Page is not being 'copied' to another party (not required)", false},
      {"assets come from the case's lists, not from an earlier affidavit",
       [](Program& p) {
         // The total left in the record must not hide the line: the list is empty, so the case has
         // no assets, whatever totalassets says.
         p.Form2.lists.assetlists[0].store({});
         p.Form5.totalassets = 40000;
       },
       "You have not entered any assets", true},
      {"a retainer fee is an asset of the affidavit",
       [](Program& p) {
         p.Form2.lists.assetlists[0].store({});
         p.Form2.Text7.setText("1500.00");
       },
       "You have not entered any assets", false},
      {"other debts are no assets",
       [](Program& p) {
         p.Form2.lists.assetlists[0].store({});
         // Index 8 holds debts. This entry has an amount owed but no value, and it does not make
         // up for the empty asset list.
         p.Form2.lists.assetlists[8].store({assetline("Visa", "Joint", "", "900.00")});
       },
       "You have not entered any assets", true},
      {"expenses of 0.00 only are none, whatever an earlier affidavit left",
       [](Program& p) {
         // The list has entries, but their amounts are all zero, so it counts as empty; the old
         // total of $700.00 does not change that.
         p.Form2.lists.expenselists[0].store(suggestedExpenses(0));
         p.Form5.totalex = "$700.00";
       },
       "* You have not entered any expenses", true},
      {"the notary date without a year is complete", [](Program& p) { p.Form2.Combo9.setText(""); },
       "* The date sworn to the notary public is missing", false},
      {"the blanks of Leave the above blank are not empty",
       [](Program& p) { p.Form2.Combo8.setText(" "); },
       "* The date sworn to the notary public is missing", false},
      {"a day missing", [](Program& p) { p.Form2.Combo5.setText(""); },
       "* The date of the financial information is missing", true},
      {"the noncustodial parent's dependent deduction", [](Program& p) { p.Form5.add1 = 2100; },
       "* Noncustodial Qualified Additional Dependent deduction excluded", true},
      {"a deduction of 0 is none", [](Program& p) { p.Form5.add1 = 0; },
       "* Noncustodial Qualified Additional Dependent deduction excluded", false},
      {"the custodial parent's", [](Program& p) { p.Form5.add2 = 1; },
       "* Custodial Qualified Additional Dependent deduction excluded", true},
  };
  for (const Row& row : rows) {
    ProgramFixture f;
    complete(f.program);
    row.change(f.program);
    const std::string report = missingInformationReport(f.program);
    // The \r on both sides makes this match a whole line only. A row with shown set to false needs
    // the report's exact wording, trailing space included, or it would pass without testing
    // anything.
    EXPECT_EQ(report.find("\r" + row.line + "\r") != std::string::npos, row.shown)
        << row.name << "\n"
        << report;
  }
}

TEST(MissingInformation, TheMenuShowsItAndChangesNothing) {
  ProgramFixture f;
  f.prepareMainScreen();
  f.program.Form1.show();
  f.program.Form1.List4.setListIndex(13);
  // Stops the test unless exactly one message came, so the prompt read next is surely the report.
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.lastPrompt(), kEverythingMissing);
  // Showing the report must leave the case untouched: Form8 is not loaded and no asset total is
  // written to the record.
  EXPECT_FALSE(f.program.Form8.loaded());
  EXPECT_TRUE(f.program.Form5.totalassets.isEmpty());
}

// Registers a word processor but leaves the questionnaire out of the program folder, so a test
// that needs the file writes it first.
struct QuestionnaireTest : ::testing::Test, ProgramFixture {
  void SetUp() override {
    prepareMainScreen();
    program.Form1.show();
    system.programs["lowriter"] = "/usr/bin/lowriter";
  }
  // The name is appended without a separator, so ap has to end with one.
  std::string path() const { return program.ap + "questionaire.rtf"; }
};

TEST_F(QuestionnaireTest, TheShippedFileGoesToTheWordProcessor) {
  writeProgramFile("questionaire.rtf", "{\\rtf1 x}");
  program.Form1.List4.setListIndex(4);
  ASSERT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(launcher.starts[0].program, "/usr/bin/lowriter");
  EXPECT_EQ(launcher.starts[0].arguments, std::vector<std::string>{path()});
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(program.Form8.loaded());
}

TEST_F(QuestionnaireTest, AMissingFileSaysSo) {
  program.Form1.List4.setListIndex(4);
  // The file is looked for before the word processor is started, so nothing is launched.
  EXPECT_TRUE(launcher.starts.empty());
  EXPECT_EQ(dialogs.lastPrompt(), "The client questionnaire could not be found: " + path());
}

TEST_F(QuestionnaireTest, AWordProcessorThatCannotStartSaysSo) {
  writeProgramFile("questionaire.rtf", "{\\rtf1 x}");
  // The fake launcher still records a start that fails, which is why one start is expected below.
  launcher.succeed = false;
  program.Form1.List4.setListIndex(4);
  EXPECT_EQ(launcher.starts.size(), 1u);
  EXPECT_EQ(dialogs.lastPrompt(),
            "The client questionnaire could not be opened in the word processor.");
  // With none installed the message says what to install.
  system.programs.clear();
  // Drops the failed start recorded above, so the emptiness check covers only the second choice of
  // the menu row.
  launcher.starts.clear();
  program.Form1.List4.setListIndex(4);
  EXPECT_TRUE(launcher.starts.empty());
  EXPECT_EQ(dialogs.lastPrompt(), kNoWordProcessor);
}

TEST(ShippedQuestionnaire, IsPlainRtf) {
  std::ifstream in(std::string(BRM_SOURCE_DIR) + "/data/questionaire.rtf", std::ios::binary);
  const std::string rtf(std::istreambuf_iterator<char>(in), {});
  // A search backwards from position 0 can match only at the start, so this tests the opening of
  // the file.
  ASSERT_EQ(rtf.rfind("{\\rtf1\\ansi", 0), 0u);
  int depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    // The cast matters where char is signed: a byte of 0x80 or more would be negative there and
    // pass the comparison.
    ASSERT_LT(static_cast<unsigned char>(rtf[i]), 0x80) << "at " << i;
    // Skips the character after a backslash, so the escaped braces \{ and \} do not count as
    // groups. For a control word this skips only its first letter, which is harmless.
    if (rtf[i] == '\\') {
      ++i;
      continue;
    }
    depth += rtf[i] == '{' ? 1 : rtf[i] == '}' ? -1 : 0;
    ASSERT_GE(depth, 0) << "at " << i;
    // Depth 0 means the outermost group has just closed. The search starts at that closing brace,
    // hence the brace in the allowed set; after it only line ends may follow.
    if (depth == 0) {
      EXPECT_EQ(rtf.find_first_not_of("}\r\n", i), std::string::npos) << "text after the end";
      break;
    }
  }
  EXPECT_EQ(depth, 0);
}

TEST(ShippedQuestionnaire, TheLastSectionAndTheSignatureLinesShareAPage) {
  // Printed from the word processor, the form must not end on a page holding only
  // "Completed by" and "Date": every paragraph from the last heading down to "Completed by"
  // keeps with the next one.
  std::ifstream in(std::string(BRM_SOURCE_DIR) + "/data/questionaire.rtf", std::ios::binary);
  const std::string rtf(std::istreambuf_iterator<char>(in), {});
  // Searches backwards from the heading's text to the \pard that opens its paragraph, so the
  // heading itself is checked too.
  const std::size_t from = rtf.rfind("\\pard", rtf.find("SECTION 10."));
  const std::size_t to = rtf.find("Completed by");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  int paragraphs = 0;
  // When no further \pard exists, find returns npos, the largest value, and the loop ends.
  for (std::size_t at = rtf.find("\\pard", from); at < to; at = rtf.find("\\pard", at + 1)) {
    // Takes only the paragraph's formatting, from \pard up to \plain, where \keepn must stand to
    // hold it on the page of the next paragraph.
    const std::string opening = rtf.substr(at, rtf.find("\\plain", at) - at);
    EXPECT_NE(opening.find("\\keepn"), std::string::npos) << opening;
    ++paragraphs;
  }
  // One heading, seven documents and one closing line make 9. The count also fails if the loop
  // visited too few paragraphs to prove anything.
  EXPECT_EQ(paragraphs, 9) << "the heading, seven documents and Completed by";
}

}  // namespace
}  // namespace brm::test
