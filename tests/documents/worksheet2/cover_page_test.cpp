/*
 * Checks the RTF cover page that buildDocument makes from a filled case by searching the returned
 * text for exact fragments. A shared fixture fills the forms the page reads. The table test builds
 * a new fixture for each row, changes a few fields, builds the page and looks for text that must
 * and must not be in it. The last test goes through the main screen's list instead, and checks the
 * file written, the preview and the petitioner stored. The fragments hold control words and line
 * breaks, so a change in spacing or paragraph order fails as well.
 */
#include "documents/worksheet2/cover_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/results_window.h"
#include "documents/document_road.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "preview/preview_window.h"

namespace brm::test {
namespace {

// A case whose every field the cover page prints is filled.
struct CoverCase : ProgramFixture {
  CoverCase() {
    program.Form1.Text1.setText("John Doe");  // noncustodial
    program.Form1.Text2.setText("Mary Doe");  // custodial
    // The firm name stands on both forms with different text, so the tests can tell which one is
    // printed. The page must show this one in the signature block and after "Prepared by"; the
    // text in Form5.firmname below must not appear in the signature row's page.
    program.Form1.firmname = "Lee & Park";
    Form5& r = program.Form5;
    // "C" makes the custodial parent the petitioner, so the name in Text2 leads the caption; "NC"
    // turns the order round. The represented party is a separate field and decides the title, the
    // "COMES NOW" sentence and the attorney line.
    r.petitioner = "C";
    r.represent = "Petitioner";
    r.county = "Polk";
    r.docket = "CDCD012345";
    r.lawyername = "Ann Lee";
    r.lawyerpin = "AT0001234";
    r.firmname = "a name read from a case file";
    r.firmstreet = "100 Court Ave";
    r.firmcity = "Des Moines";
    r.firmstate = "IA";
    r.firmzip = "50309";
    r.firmphone = "515-555-0100";
    r.firmfax = "515-555-0101";
    r.copyto1 = "Polk County CSRU";
    r.copyto2 = "John Doe";
  }
};

// Each TEST_F gets its own filled case, so a test may change fields without restoring them.
struct CoverPageTest : ::testing::Test, CoverCase {};

TEST_F(CoverPageTest, OpensWithItsOwnHeaderAndTheCourt) {
  // A build that gives no document becomes an empty page, which cannot match the text expected
  // below.
  const std::string page = buildDocument(program, DocumentId::CoverPage).value_or("");
  // The comparison stops before \hyphhotz936, so it covers the opening group, the font table and
  // the margins. The line breaks inside the font table matter: Worksheet Form 2 writes the same
  // table without them.
  EXPECT_EQ(page.substr(0, page.find("\\hyphhotz936")),
            "{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n"
            "{\\f0\\fswiss \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n"
            "\\margl1440\\margr1440\\margt1440\\margb900");
  EXPECT_NE(page.find("\\endnhere\\endnhere\r\n \\fs18 \r\n\\pard \\qc IN THE IOWA DISTRICT "
                      "COURT FOR POLK COUNTY\\par\r\n\\par\r\n\\pard In Re:"),
            std::string::npos);
  // The last three characters are CR, LF and the brace that closes the RTF group, so nothing may
  // be written after it.
  EXPECT_EQ(page.substr(page.size() - 3), "\r\n}");
  // Building also leaves a trace in Form5: v becomes 3 for this document (2 for Worksheet Form 2),
  // and fhh keeps the same text that is returned.
  EXPECT_EQ(program.Form5.v, 3);
  EXPECT_EQ(program.Form5.fhh.str(), page);
}

TEST_F(CoverPageTest, Cases) {
  struct Row {
    const char* name;
    // Runs on a newly filled case before the page is built. An empty function tests the case as
    // the fixture fills it.
    std::function<void(Program&)> change;
    // Each fragment is searched for by itself from the start of the page, so order is checked only
    // inside a fragment. That is why some fragments run over several paragraphs: they pin what
    // follows what.
    std::vector<std::string> shows, leavesOut;
  };
  const Row rows[] = {
      {"custodial parent petitions: named first, one empty paragraph after the caption",
       [](Program&) {},
       {"\\pard In Re:  the Marriage of Mary Doe and John Doe\\par\\par\r\nUpon the Petition "
        "of\\par\\par\r\nMARY DOE,\\par\\par\r\n",
        "\\pard JOHN DOE,\\par\\par\r\n"},
       {}},
      {"noncustodial parent petitions: named first, two empty paragraphs after the caption",
       [](Program& p) { p.Form5.petitioner = "NC"; },
       {"\\pard In Re:  the Marriage of John Doe and Mary Doe\\par\r\n\\par\\par\r\nUpon the "
        "Petition of\\par\\par\r\nJOHN DOE,\\par\\par\r\n",
        "\\pard MARY DOE,\\par\\par\r\n"},
       {}},
      {"an empty petitioner is laid out as the noncustodial parent petitioning",
       [](Program& p) { p.Form5.petitioner = ""; },
       {"of John Doe and Mary Doe\\par\r\n\\par\\par\r\n"},
       {}},
      {"representing the petitioner",
       [](Program&) {},
       {"\\qc PETITIONER'S CHILD SUPPORT WORKSHEET\\par\\par\\par\r\n",
        "\\pard \\fs18\\f0 \\tx720\\plain\\fs18\\f0 \\tab COMES NOW the Petitioner and does submit "
        "to the court the attached Child Support Worksheet as required by the Child Support "
        "Guidelines.\\par\\par\\par\\par\r\n",
        "\\tab ATTORNEY FOR PETITIONER\\par\r\n"},
       {"RESPONDENT'S"}},
      {"an empty represented party is the respondent",
       [](Program& p) { p.Form5.represent = ""; },
       {"\\qc RESPONDENT'S CHILD SUPPORT WORKSHEET", "COMES NOW the Respondent and",
        "\\tab ATTORNEY FOR RESPONDENT\\par\r\n"},
       {"PETITIONER'S", "FOR PETITIONER"}},
      {"the case number three tabs after Petitioner, then one empty paragraph",
       [](Program&) {},
       {"\\pard \\tx2000\\plain\\fs18\\f0\\tab Petitioner,\\tab\\tab\\tab CDCD012345\\par\\par\r\n"
        "\\pard \\plain\\fs18\\f0 and Concerning,\\par\\par\\pard JOHN DOE,\\par\\par\r\n"
        "\\pard \\tx2000\\plain\\fs18\\f0\\tab Respondent.\\par\\par\\par"},
       {}},
      {"no case number: and Concerning follows at once",
       [](Program& p) { p.Form5.docket = ""; },
       {"\\tab Petitioner,\\par\r\n\r\n\\pard \\plain\\fs18\\f0 and Concerning,"},
       {"\\tab\\tab\\tab"}},
      {"the signature block at 6000 twips",
       [](Program&) {},
       {"\\pard \\tx6000\\plain\\fs18\\f0 \\tab ___________________________\\par\r\n\r\n"
        "\\pard \\tx6000\\plain\\fs18\\f0 \\tab Ann Lee, AT0001234\\par\r\n"
        "\\pard \\tx6000\\plain\\fs18\\f0 \\tab Lee & Park\\par\r\n\r\n"
        "\\pard \\tx6000\\plain\\fs18\\f0\\tab 100 Court Ave\\par\r\n\r\n"
        "\\pard \\tx6000\\plain\\fs18\\f0\\tab Des Moines, IA   50309\\par\r\n"
        "\\pard \\tx6000\\plain\\fs18\\f0\\tab 515-555-0100\\par\r\n\r\n"
        "\\pard \\tx6000\\plain\\fs18\\f0\\tab Fax: 515-555-0101\\par\r\n"
        "\\pard \\tx6000\\plain\\fs18\\f0\\tab ATTORNEY FOR PETITIONER\\par\r\n"},
       {"a name read from a case file"}},
      {"without a PIN the lawyer's name stands alone",
       [](Program& p) { p.Form5.lawyerpin = ""; },
       {"\\tab Ann Lee\\par\r\n"},
       {"Ann Lee,"}},
      {"no fax: the phone is the last address line",
       [](Program& p) { p.Form5.firmfax = ""; },
       {"\\tab 515-555-0100\\par\r\n\r\n\\pard \\tx6000\\plain\\fs18\\f0\\tab ATTORNEY FOR"},
       {"Fax:"}},
      {"empty firm fields still give their lines",
       [](Program& p) { p.Form5.firmcity = p.Form5.firmstate = p.Form5.firmzip = ""; },
       {"\\tab,    \\par\r\n"},
       {}},
      {"Prepared by the firm-name setting in 5-point type, then the copy-to lines in 9 points",
       [](Program&) {},
       {"\\plain\\f0\\fs10\\par\\par\\par\\par\\par Prepared by Lee & Park\\par\\par\r\n\r\n"
        "\\plain\\fs18\\f0 Copy to:\\par\r\nPolk County CSRU\\par\r\nJohn Doe\\par\r\n}"},
       {}},
      {"no copy-to lines: the page ends with Prepared by",
       [](Program& p) { p.Form5.copyto1 = p.Form5.copyto2 = ""; },
       {"Prepared by Lee & Park\\par\\par\r\n\r\n}"},
       {"Copy to:"}},
      {"one copy-to line still gives the other's empty paragraph",
       [](Program& p) { p.Form5.copyto2 = ""; },
       {"Copy to:\\par\r\nPolk County CSRU\\par\r\n\\par\r\n}"},
       {}},
      {"empty names leave the words around them",
       [](Program& p) {
         // With both names empty the fixed words and commas stay: the caption reads "of  and "
         // with two spaces in the middle, and each party's line is a bare comma.
         p.Form1.Text1.setText("");
         p.Form1.Text2.setText("");
       },
       {"\\pard In Re:  the Marriage of  and \\par\\par\r\n", "of\\par\\par\r\n,\\par\\par\r\n",
        "\\pard ,\\par\\par\r\n"},
       {}},
      {"typed text is escaped and upper-cased where the page says",
       [](Program& p) {
         // The caption keeps the typed case, so ë is written as \'eb; the party line is in
         // capitals, so it needs Ë, \'cb. Upper-casing must therefore come before escaping: done
         // afterwards it would give \'EB, which is still the small letter. The braces get a
         // backslash because a bare brace would open or close an RTF group.
         p.Form1.Text2.setText("Zoë {Smith}");
         // Typed in small letters to show that the court line raises the county to capitals; the
         // apostrophe passes through unescaped.
         p.Form5.county = "o'brien";
       },
       {"FOR O'BRIEN COUNTY", "Marriage of Zo\\'eb \\{Smith\\} and",
        "\\par\r\nZO\\'cb \\{SMITH\\},"},
       {}},
  };
  for (const Row& row : rows) {
    // A new case for each row, so that an emptied field in one row cannot reach the next. The
    // test's own program is not used here.
    CoverCase fixture;
    row.change(fixture.program);
    const std::string page = buildDocument(fixture.program, DocumentId::CoverPage).value_or("");
    // A missing fragment prints the whole page with it, since the cause is usually a near match
    // elsewhere in the text.
    for (const std::string& s : row.shows)
      EXPECT_NE(page.find(s), std::string::npos) << row.name << "\nwants: " << s << "\n" << page;
    for (const std::string& s : row.leavesOut)
      EXPECT_EQ(page.find(s), std::string::npos) << row.name << "\nleaves out: " << s;
  }
}

TEST_F(CoverPageTest, TheMenuShowsItAsTheCustodialParentsPetition) {
  prepareMainScreen();
  program.Form1.show();
  // Emptied so that the "C" expected below can only come from the menu's run. Built directly, an
  // empty petitioner is laid out as the noncustodial parent petitioning; through the menu it
  // becomes the custodial parent.
  program.Form5.petitioner = "";
  // Choosing the list entry is itself the command: it builds the page, writes the file and opens
  // the preview before it returns.
  program.Form1.List4.setListIndex(2);
  const std::string path = program.userp + "~Cover_Page.rtf";
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(richText.loaded, path);
  // The caption carries the file name without its folder, while the rich text control was given
  // the full path.
  EXPECT_EQ(program.Form8.caption, "PREVIEW - ~Cover_Page.rtf");
  EXPECT_EQ(program.Form5.petitioner.str(), "C");
  EXPECT_NE(richText.content.find("Marriage of Mary Doe and John Doe"), std::string::npos);
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace brm::test
