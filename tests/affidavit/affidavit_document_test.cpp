/*
 * Drives the program's forms as a user would, has the financial affidavit built as RTF, and
 * compares exact fragments of the text, the written file, the preview caption and the reported
 * errors. The fixture types a standard case before each test, and a test then overrides only the
 * fields it is about. Text comes from a direct build, or from a menu row or button press, which
 * also leaves it in the results form, writes it to disk and shows the preview. A build stores its
 * totals in the results form as well, so a test must build first and read those fields afterwards.
 * Dialogs are answered from queues that have to be filled before the press that opens them.
 */
#include "affidavit/affidavit_document.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "affidavit/affidavit_window.h"
#include "affidavit/item_lines.h"
#include "affidavit_case.h"
#include "app/results_window.h"
#include "casefile/case_commands.h"
#include "common/rtf.h"
#include "common/text_value.h"
#include "common/utf8.h"
#include "documents/document_road.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "preview/preview_window.h"

namespace brm::test {
namespace {

namespace fs = std::filesystem;

// The character formatting every piece of the affidavit starts with.
const std::string P = "\\plain\\fs18\\f0 ";

// Both take the figure unrounded and leave two decimals to the format, so an expected value such
// as a yearly amount divided by 12 is rounded in one place. They differ only in the dollar sign:
// 1250.5 gives $1,250.50 from dollars and 1,250.50 from amount.
std::string dollars(double amount) { return common::format(amount, "$##,##0.00"); }
std::string amount(double amount) { return common::format(amount, "##,##0.00"); }

// Counts the pieces of `text` equal to `piece`.
int occurrences(const std::string& text, const std::string& piece) {
  // The search resumes one character after each hit, so overlapping matches count too. For the
  // ruled lines this makes the width part of the check: a run of 92 underscores holds two runs of
  // 91 and would count twice.
  int n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++n;
  return n;
}

// The references are short names for the program's own forms, so whatever a test types through
// them is what the build reads. The name lists stands for the same object as a.lists, and
// assigning to it replaces the lists inside the form.
struct AffidavitDocumentTest : ::testing::Test, ProgramFixture {
  Form1& m = program.Form1;
  Form2& a = program.Form2;
  Form5& r = program.Form5;
  AffidavitLists& lists = program.Form2.lists;

  void SetUp() override { typeAffidavitCase(*this); }

  // A build that yields no value becomes an empty string. Searches for expected text then fail
  // plainly, but a check that something is absent would still pass, so such a check needs a search
  // for present text beside it.
  std::string full() { return buildDocument(program, DocumentId::FinancialAffidavit).value_or(""); }
  std::string incomeOnly() {
    return buildDocument(program, DocumentId::IncomeAffidavit).value_or("");
  }
  std::string path(const std::string& name = kAffidavitFile) const { return program.userp + name; }
  // Binary mode keeps the carriage returns, which the comparisons with the \r\n after the document
  // depend on. A file that does not exist reads as an empty string, not as an error.
  std::string file(const std::string& name = kAffidavitFile) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(AffidavitDocumentTest, TheMenuRowAndViewPrintWriteAndShowTheAffidavit) {
  // Both ways in must end in the same state. Removing the file and zeroing r.v at the start of
  // each turn keeps the second turn from passing on what the first left behind.
  for (bool fromMenu : {true, false}) {
    SCOPED_TRACE(fromMenu ? "document menu" : "View-Print");
    fs::remove(path());
    r.v = 0;
    if (fromMenu) {
      m.show();
      m.List4.setListIndex(3);
    } else {
      a.Command5.press();
    }
    // The results form holds the text without a final line end and the file holds it with one,
    // hence the added \r\n in the comparison further down.
    const std::string text = r.fhh.str();
    EXPECT_EQ(r.v, 5);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix: the result is 0 if the header opens the document and npos otherwise.
    EXPECT_EQ(text.rfind("{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n"
                         "{\\f0\\fswiss \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n"
                         "\\margl1440\\margr1440\\margt1440\\margb900",
                         0),
              0u);
    EXPECT_EQ(text.back(), '}');
    EXPECT_EQ(file(), text + "\r\n");
    struct stat st {};
    ::stat(path().c_str(), &st);
    // The mask drops the file type bits that stat returns with the permissions. As the file was
    // removed at the start of the turn, the mode seen is the one it was created with, not one
    // inherited from an earlier file.
    EXPECT_EQ(st.st_mode & 0777, 0600) << "the affiant's finances are the owner's alone";
    EXPECT_EQ(program.Form8.caption, "PREVIEW - ~Financial_Affidavit.rtf");
    EXPECT_TRUE(program.Form8.visible());
    EXPECT_TRUE(dialogs.messages.empty());
  }
}

// Two fields decide the names. The petitioner code puts the custodial (C) or noncustodial (NC)
// parent first in the title, and the represented role then picks the affiant from that pair. With
// NC and Respondent, Robert Jones petitions, so the respondent and affiant is Mary Jones. If
// either field is empty the affiant has no name, but the document is still built.
TEST_F(AffidavitDocumentTest, TheCaptionAndTheAffiantFollowThePartyRoles) {
  struct Row {
    const char *name, *petitioner, *represent, *docket;
    std::string title, petitionerLine, respondentLine, affiant;
  } rows[] = {
      {"the custodial parent petitions, the lawyer for the petitioner", "C", "Petitioner",
       "CDCD 012345", "IN RE THE MARRIAGE OF MARY JONES AND ROBERT JONES", "MARY JONES,",
       " ROBERT JONES,", "Mary Jones"},
      {"the custodial parent petitions, the lawyer for the respondent", "C", "Respondent", "",
       "IN RE THE MARRIAGE OF MARY JONES AND ROBERT JONES", "MARY JONES,", " ROBERT JONES,",
       "Robert Jones"},
      {"the noncustodial parent petitions, the lawyer for the petitioner", "NC", "Petitioner", "",
       "IN RE THE MARRIAGE OF ROBERT JONES AND MARY JONES", "ROBERT JONES,", " MARY JONES,",
       "Robert Jones"},
      {"the noncustodial parent petitions, the lawyer for the respondent", "NC", "Respondent", "",
       "IN RE THE MARRIAGE OF ROBERT JONES AND MARY JONES", "ROBERT JONES,", " MARY JONES,",
       "Mary Jones"},
      {"no petitioner: no names in the title, the affiant unnamed", "", "Petitioner", "",
       "IN RE THE MARRIAGE OF ", ",", " ROBERT JONES,", ""},
      {"no one represented: the affiant unnamed", "C", "", "",
       "IN RE THE MARRIAGE OF MARY JONES AND ROBERT JONES", "MARY JONES,", " ROBERT JONES,", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    r.petitioner = row.petitioner;
    r.represent = row.represent;
    r.docket = row.docket;
    const std::string text = full();
    EXPECT_NE(
        text.find("\\qc\\plain\\fs18\\f0\\qc IN THE IOWA DISTRICT COURT FOR POLK COUNTY \\par"),
        std::string::npos);
    EXPECT_NE(text.find("\\ql\\qc " + row.title + "\\par\\par\\pard\r\n" + row.petitionerLine +
                        "\\par\\par"),
              std::string::npos);
    const std::string petitionerRole = "\\pard \\tx2000\\tx5000\\plain\\fs18\\f0\\tab Petitioner,";
    // Tests the first character of the docket. Without a docket number the paragraph ends right
    // after the role, with no tab left over; with one, a tab and the number come first.
    EXPECT_NE(text.find(petitionerRole + (*row.docket ? "\\tab CDCD 012345\\par" : "\\par")),
              std::string::npos);
    EXPECT_NE(text.find("\r\n" + row.respondentLine + "\\par\r\n"), std::string::npos);
    // The sentence is put together even when the names are missing. In the last row both the
    // affiant and the role are empty, so the text expected is "I, , the  in the above-entitled
    // matter", with two spaces after "the".
    EXPECT_NE(text.find("\\tab I, " + row.affiant + ", the " + row.represent +
                        " in the above-entitled matter, being first duly sworn"),
              std::string::npos);
    // The space that separates the tab from the name belongs to the name and goes when there is
    // none. P is used without its last character for a similar reason: that space only ends the
    // control word \f0, and a following backslash ends it just as well.
    const std::string signed_ = row.affiant.empty() ? "" : " " + row.affiant;
    // The signature and notary block is kept whole on its page.
    EXPECT_NE(text.find("\\pard \\tx5000\\keep\\keepn" + P.substr(0, P.size() - 1) + "\\tab" +
                        signed_ + "\\par\\par\\par"),
              std::string::npos);
    EXPECT_NE(text.find("sworn to before me by the said " + row.affiant + " on this "),
              std::string::npos);
  }
}

// Capitals have to be made before the text is escaped. The letter é is written \'e9 and É is \'c9,
// so raising the escaped text would change only the hex digits and leave the letter small. The
// sworn statement keeps the name as typed, and in both places the braces get a backslash so that
// RTF does not read them as a group.
TEST_F(AffidavitDocumentTest, NamesInCapitalsAndTypedTextEscaped) {
  m.Text1.setText("José {Núñez}");
  r.petitioner = "NC";
  const std::string text = full();
  EXPECT_NE(text.find("OF JOS\\'c9 \\{N\\'da\\'d1EZ\\} AND MARY JONES"), std::string::npos);
  EXPECT_NE(text.find("\\tab I, Jos\\'e9 \\{N\\'fa\\'f1ez\\}, the Petitioner"), std::string::npos);
}

TEST_F(AffidavitDocumentTest, TheStatementAndTheOathCarryTheirDates) {
  a.Combo4.setText("March");
  a.Combo5.setText("3rd");
  a.Combo6.setText("2009");
  // The oath's dates are spaces, not empty strings, and must reach the page untrimmed as room for
  // handwriting. Four spaces for the day between the two that belong to the sentence make six
  // between "this" and "day"; the nine for the month make ten after "of".
  a.Combo7.setText("         ");  // "Leave the above blank"
  a.Combo8.setText("    ");
  a.Combo9.setText("    ");
  const std::string text = full();
  EXPECT_NE(text.find("Division II, if applicable) as of the 3rd day of March, 2009.\\par\\par"),
            std::string::npos);
  EXPECT_NE(text.find("by the said Mary Jones on this      day of          ,     .\\par"),
            std::string::npos);
}

TEST_F(AffidavitDocumentTest, DivisionOneListsEachCategoryWithItsTotals) {
  // The position in assetlists is the category: 0 is real estate, 1 the vehicles and 8 the other
  // debts, which are left out of the assets and taken off afterwards. The words for ownership are
  // typed in full here and come out as one letter.
  lists.assetlists[0].store({assetline("House", "Joint", "125000.00", "80000.00")});
  lists.assetlists[1].store({assetline("Car", "Husband", "Unknown", "1500.00"),
                             assetline("Truck", "Wife", "2000.50", "Unknown")});
  lists.assetlists[8].store({assetline("Visa", "Joint", "", "2000.00"),
                             assetline("Loan owed to us", "With 3rd Party", "500.00", "")});
  a.Text6.setText("1500");
  const std::string text = full();
  // In RTF \tqr applies to the tab stop that follows it. The ownership letter therefore starts at
  // 4000, while the three amounts end at 5800, 7500 and 9200, which lines up their decimals.
  const std::string rows = "\\pard \\tx4000\\tqr\\tx5800\\tqr\\tx7500\\tqr\\tx9200" + P;
  EXPECT_NE(text.find(P + "Real Estate \\par\r\n" + rows +
                      "House\\tab J\\tab 125,000.00\\tab 80,000.00\\tab 45,000.00\\par"),
            std::string::npos);
  EXPECT_NE(text.find(rows + "Car\\tab H\\tab     Unknown\\tab 1,500.00\\tab -1,500.00\\par"),
            std::string::npos)
      << "Unknown counts 0 and a negative net value is printed";
  EXPECT_NE(text.find(rows + "Truck\\tab W\\tab 2,000.50\\tab     Unknown\\tab 2,000.50\\par"),
            std::string::npos);
  for (const char* empty : {"Life Insurance ", "Securities ", "Cash and Bank Accounts ",
                            "Household Contents ", "Pensions ", "Other Assets "})
    EXPECT_NE(text.find(P + empty + "\\tx3440\\tab - None\\par"), std::string::npos) << empty;
  // A retainer fee is an asset with no encumbrance, so its net value equals the fee. Its figures
  // have two decimals but no thousands separator, 1500.00 and not 1,500.00, unlike the rows of the
  // other categories, so the amount helper would not give the expected text.
  EXPECT_NE(text.find(P +
                      "Lawyer Retainer Fee \\par\r\n"
                      "\\pard \\tx1500\\tqr\\tx5800\\tqr\\tx7500\\tqr\\tx9200" +
                      P.substr(0, P.size() - 1) + "\\tab Robert Jones\\tab 1500.00\\tab 0.00" +
                      "\\tab 1500.00\\par"),
            std::string::npos);
  EXPECT_EQ(occurrences(text, "Mary Jones\\tab "), 0) << "no row for a fee not typed";
  // 45,000 - 1,500 + 2,000.50 + 1,500 of assets; debts of 2,000 less the 500 owed to us.
  EXPECT_DOUBLE_EQ(r.totalassets.num(), 47000.5);
  EXPECT_NE(text.find("TOTAL ASSETS:\\tab $47,000.50\\par\\par"), std::string::npos);
  EXPECT_NE(text.find(rows + "Visa\\tab J\\tab            \\tab 2,000.00\\tab -2,000.00\\par"),
            std::string::npos);
  // Debts are totalled with the opposite sign to a net value: 2,000 owed less 500 receivable
  // prints as a positive 1,500. Net worth then takes that total from the assets, 47,000.50 - 1,500
  // = 45,500.50.
  EXPECT_NE(text.find("TOTAL OTHER DEBTS:\\tab $1,500.00\\par\\par"), std::string::npos);
  EXPECT_NE(text.find("NET WORTH:\\tab $45,500.50\\par\\par"), std::string::npos);
  EXPECT_NE(text.find("\\qc *Ownership: H=Husband  W=Wife  J=Joint  C=With Child  T=With Third "
                      "Party\\par"),
            std::string::npos);
  EXPECT_EQ(occurrences(text, std::string(91, '_')), 12) << "nine entries, other debts, closing";
}

// No total stops at zero. The car gives 9,000 - 11,000 = -2,000, and the other debts of 2,000
// bring the net worth to -4,000. In print the minus sign stands before the dollar sign.
TEST_F(AffidavitDocumentTest, DebtsBeyondTheAssetsGiveANegativeNetWorth) {
  lists.assetlists[1].store({assetline("Car", "Joint", "9000.00", "11000.00")});
  lists.assetlists[8].store({assetline("Visa", "Joint", "0.00", "2000.00")});
  const std::string text = full();
  EXPECT_NE(text.find("TOTAL ASSETS:\\tab -$2,000.00\\par"), std::string::npos);
  EXPECT_NE(text.find("TOTAL OTHER DEBTS:\\tab $2,000.00\\par"), std::string::npos);
  EXPECT_NE(text.find("NET WORTH:\\tab -$4,000.00\\par"), std::string::npos);
  EXPECT_DOUBLE_EQ(r.totalassets.num(), -2000);
}

// Whether a fee gets a row depends on its text being typed, not on its value: "0" prints a row of
// 0.00, while an empty field prints none. The None line must appear exactly when neither fee has a
// row.
TEST_F(AffidavitDocumentTest, EmptyDivisionOneAndTheRetainerFees) {
  struct Row {
    const char *name, *fee1, *fee2;
    std::vector<std::string> rows;
    double total;
  } rows[] = {
      {"both fees empty", "", "", {}, 0},
      {"a fee typed as 0 still prints", "0", "", {"Robert Jones\\tab 0.00"}, 0},
      {"only the custodial fee", "", "250.5", {"Mary Jones\\tab 250.50"}, 250.5},
      {"both fees",
       "1000",
       "250.5",
       {"Robert Jones\\tab 1000.00", "Mary Jones\\tab 250.50"},
       1250.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    a.Text6.setText(row.fee1);
    a.Text7.setText(row.fee2);
    const std::string text = full();
    const bool none = row.rows.empty();
    EXPECT_EQ(text.find(P + "Lawyer Retainer Fee \\tx3440\\tab - None\\par") != std::string::npos,
              none);
    for (const std::string& fee : row.rows)
      EXPECT_NE(text.find("\\tab " + fee + "\\tab 0.00\\tab "), std::string::npos) << fee;
    EXPECT_DOUBLE_EQ(r.totalassets.num(), row.total);
    EXPECT_NE(text.find("TOTAL ASSETS:\\tab " + dollars(row.total)), std::string::npos);
    EXPECT_NE(text.find(P + "Less Other Debts\\par\r\n\\par\r\n" + P + std::string(91, '_') +
                        "\\par\r\n\\pard \\tqr\\tx4000" + P + "TOTAL OTHER DEBTS:\\tab $0.00"),
              std::string::npos)
        << "no other debts: an empty paragraph, the rule and $0.00";
    EXPECT_NE(text.find("NET WORTH:\\tab " + dollars(row.total)), std::string::npos);
  }
}

TEST_F(AffidavitDocumentTest, DivisionTwoShowsBothParentsIncomeAndDeductions) {
  m.Combo5.setText("1");  // the custodial parent claims one child, the noncustodial none
  // Main screen figures such as these dues are for a year and are divided by 12 in the affidavit,
  // so 240.00 shows as 20.00. The deductions typed on the affidavit form below are already
  // monthly: 25.00 is printed as it stands and comes off the monthly net.
  m.Text19.setText("240.00");
  m.Text33.setText("Interest");
  m.Text34.setText("100");
  m.Text29.setText("Rent");
  m.Text30.setText("1200");
  a.Text20.setText("25.00");
  a.Text21.setText("Parking");
  a.Text22.setText("0");
  a.Text1.setText("Tools");
  a.Text9.setText("12.50");
  r.remp1name = "Acme";
  r.pemp2name = "Night Shift";
  const std::string text = full();
  // Each part stays whole on a page: its deductions keep with the next, the last only together.
  const std::string deduction =
      "\\pard \\tqr\\tx2300\\tx2450\\keep\\keepn" + P.substr(0, P.size() - 1);
  const std::string lastDeduction =
      "\\pard \\tqr\\tx2300\\tx2450\\keep" + P.substr(0, P.size() - 1);
  // Part A: the custodial parent.
  EXPECT_NE(text.find(P + "A.\\tab Income sources for Mary Jones\\par"), std::string::npos);
  EXPECT_NE(
      text.find("\\tab Source:\\tab Acme\\par\r\n" + P.substr(0, P.size() - 1) + "\\tab\\tab\\par"),
      std::string::npos)
      << "an empty second employer is an empty line";
  EXPECT_NE(text.find("\\tab\\tab including Interest of $100\\par\r\n\\par"), std::string::npos);
  // The expected figures are taken from the results form after the build has filled it. Gross
  // income is held there by the year and net income by the month, so only the gross is divided by
  // 12.
  EXPECT_NE(text.find("\\tab Gross:\\tab " + dollars(r.ti2.num() / 12) + "\\tab per month\\par"),
            std::string::npos);
  EXPECT_NE(text.find("\\tab Net:\\tab " + dollars(r.nmi2.num() - 25) + "\\tab per month\\par"),
            std::string::npos);
  EXPECT_NE(text.find(deduction + "\\tab " + amount(r.ftl2.num() / 12) +
                      "\\tab Federal Tax with self plus 1 dependent exemption\\par"),
            std::string::npos);
  EXPECT_NE(text.find(deduction + "\\tab 20.00\\tab Union Dues\\par"), std::string::npos);
  EXPECT_NE(text.find(lastDeduction + "\\tab 25.00\\tab Disability and Unemployment Insurance"),
            std::string::npos);
  EXPECT_EQ(text.find("Parking"), std::string::npos) << "an other deduction of 0 has no line";
  // Part B: the noncustodial parent.
  EXPECT_NE(text.find(P + "B.\\tab Income Sources for Robert Jones\\par"), std::string::npos);
  // The extra income amount is printed as typed, with a dollar sign but without separator or
  // decimals. The spacing is part of the match: two spaces stand before this amount, but one
  // before the custodial parent's interest.
  EXPECT_NE(text.find("\\tab\\tab Night Shift\\par\r\n\\par\r\n" + P.substr(0, P.size() - 1) +
                      "\\tab\\tab including Rent of  $1200\\par\r\n\\par"),
            std::string::npos)
      << "only the second other income: one line, then an empty paragraph";
  // The wording follows the count: one dependent takes the singular "exemption" in part A, and
  // none takes the plural here.
  EXPECT_NE(text.find("\\tab Federal Tax with self plus 0 dependent exemptions\\par"),
            std::string::npos);
  EXPECT_NE(text.find(lastDeduction + "\\tab 12.50\\tab Tools\\par"), std::string::npos);
  EXPECT_NE(text.find("\\tab Net:\\tab " + dollars(r.nmi1.num() - 12.5)), std::string::npos);
  EXPECT_EQ(occurrences(text, "\\tab Dependent Health Insurance\\par"), 2);
  EXPECT_EQ(occurrences(text, "Qualified Additional Dependents"), 0);
  // Part C.
  EXPECT_NE(text.find("\\tab Are both spouses living in the same dwelling? No\\par\\par"),
            std::string::npos);
  EXPECT_NE(text.find("\\tab Do the children reside in the family dwelling or elsewhere? Family "
                      "Dwelling\\par\\par"),
            std::string::npos);
}

TEST_F(AffidavitDocumentTest, TheQualifiedAdditionalDependentsDeduction) {
  m.Combo1.setText("2");
  const std::string full = this->full();
  // Guards the comparison that follows. With a deduction of 0 the net of the two forms would be
  // the same, and the test could not tell whether the income-only form leaves the deduction in.
  ASSERT_GT(r.add1.num(), 0);
  // Copied before the income-only build, so both forms are measured against the figures of the
  // full one. The deduction is yearly and needs the division; the net is monthly already.
  const double add = r.add1.num() / 12, nmi = r.nmi1.num();
  EXPECT_NE(full.find("\\tab " + amount(add) + "\\tab Qualified Additional Dependents\\par"),
            std::string::npos);
  EXPECT_NE(full.find("\\tab Net:\\tab " + dollars(nmi)), std::string::npos);
  const std::string income = incomeOnly();
  EXPECT_EQ(income.find("Qualified Additional Dependents"), std::string::npos);
  EXPECT_NE(income.find("\\tab Net:\\tab " + dollars(nmi + add)), std::string::npos)
      << "the income-only form leaves the deduction in the net";
}

TEST_F(AffidavitDocumentTest, ExpensesAndTheirTotal) {
  struct Row {
    const char* name;
    std::vector<std::string> household, misc;
    std::vector<std::string> shown;
    bool none;
    const char* total;
  } rows[] = {
      {"no expenses", {}, {}, {}, true, "$0.00"},
      {"only lines of 0",
       {expenseline("Rent", "0")},
       {expenseline("Lunch", "0")},
       {},
       true,
       "$0.00"},
      {"the first household line carries the dollar sign",
       {expenseline("Electricity", "85"), expenseline("Rent", "1250")},
       {expenseline("Lunch", "40.5")},
       {"Electricity\\tab $85.00", "Rent\\tab 1,250.00", "Lunch\\tab 40.50"},
       false,
       "$1,375.50"},
      {"a first household line of 0: no dollar sign at all",
       {expenseline("Association Fees", "0"), expenseline("Rent", "1250")},
       {},
       {"Rent\\tab 1,250.00"},
       false,
       "$1,250.00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Storing replaces what the list held, which the last row relies on: its empty miscellaneous
    // list drops the 40.50 lunch of the row before, and the total is 1,250.00. The dollar sign
    // belongs to the first household entry rather than the first one printed, so a leading entry
    // of 0 takes the sign away with it.
    lists.expenselists[0].store(row.household);
    lists.expenselists[11].store(row.misc);
    const std::string text = full();
    for (const std::string& line : row.shown)
      EXPECT_NE(text.find("\\pard \\tx360\\tqr\\tx6000" + P.substr(0, P.size() - 1) + "\\tab " +
                          line + "\\par"),
                std::string::npos)
          << line;
    EXPECT_EQ(text.find("Association"), std::string::npos);
    EXPECT_EQ(text.find("             None\\par\\par") != std::string::npos, row.none);
    EXPECT_NE(text.find("\\tab TOTAL MONTHLY EXPENSES:\\tab " + std::string(row.total) + "\\par"),
              std::string::npos);
    EXPECT_EQ(r.totalex.str(), row.total);
  }
}

// The word None depends on the sum of the balances, not on the number of lines, which is why a
// loan with nothing left to pay is printed and still followed by None. Only balances are added up:
// 8,000.00 + 1,250.25 = 9,250.25, with the monthly payment of 350.00 left out.
TEST_F(AffidavitDocumentTest, InstallmentsAndTheirBalanceDue) {
  struct Row {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> shown;
    bool none;
    const char* total;
  } rows[] = {
      {"no installments", {}, {}, true, "$0.00"},
      {"balances all 0 are printed, and None follows",
       {installmentline("Dentist", "20.00", "0.00")},
       {"Dentist\\tab $20.00\\tab $0.00"},
       true,
       "$0.00"},
      {"the first line in dollars, the balances totalled",
       {installmentline("Car loan", "350.00", "8000.00"), installmentline("Sears", "", "1250.25")},
       {"Car loan\\tab $350.00\\tab $8,000.00", "Sears\\tab           \\tab 1,250.25"},
       false,
       "$9,250.25"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    lists.installmentlist.store(row.lines);
    const std::string text = full();
    const std::string heading = "\\tab\\tab Monthly Payment\\tab Balance Due\\par\r\n";
    EXPECT_NE(text.find(heading), std::string::npos);
    for (const std::string& line : row.shown)
      EXPECT_NE(text.find(P.substr(0, P.size() - 1) + "\\tab " + line + "\\par"), std::string::npos)
          << line;
    // The expenses are empty in this test as well and print a None of their own. The tab stops of
    // the next paragraph are included in the search so that only the one after the installments
    // matches.
    EXPECT_EQ(text.find("None\\par\\par\r\n\\pard \\tx360\\tqr\\tx6000") != std::string::npos,
              row.none);
    EXPECT_NE(text.find("\\tab PAYMENTS AND OTHER DEBTS:\\tab " + std::string(row.total)),
              std::string::npos);
  }
}

// Letters outside ASCII take one column each, as in a case file, where each is one byte: the
// amounts after a description holding them stay in their columns through every road a line
// takes, and a description longer than its column is cut to it.
TEST_F(AffidavitDocumentTest, DescriptionsWithAccentedLettersKeepTheAmountsInTheirColumns) {
  // Pads to a number of characters, not bytes. The text starts with 23 characters in 26 bytes, as
  // three letters take two bytes each in UTF-8, so a length of 29 adds six x. Counting bytes would
  // make every description three characters too short.
  auto described = [](std::size_t characters) {
    std::string text = "Dr. Müller, Peña & Café";
    for (std::size_t n = common::fromUtf8(text).size(); n < characters; ++n) text += 'x';
    return text;
  };
  // Cuts by characters, as the description column does. Taking the first 30 bytes of the UTF-8
  // text would keep only 27 characters, and with other text could split a letter.
  auto firstThirty = [](const std::string& text) {
    return common::toUtf8(common::fromUtf8(text).substr(0, 30));
  };
  std::vector<std::string> assets, expenses, installments;
  // One below, exactly at and one above the column's 30 characters; only the last description
  // loses a letter.
  for (std::size_t characters : {29u, 30u, 31u}) {
    SCOPED_TRACE(characters);
    const std::string description = described(characters);
    const std::string kept = firstThirty(description);
    assets.push_back(assetline(description, "Wife", "706.89", "20440.92"));
    expenses.push_back(expenseline(description, "706.89"));
    installments.push_back(installmentline(description, "706.89", "20440.92"));
    EXPECT_EQ(common::utf8Length(assets.back()), int(kAssetLineWidth));
    EXPECT_EQ(common::utf8Length(expenses.back()), int(kExpenseLineWidth));
    EXPECT_EQ(common::utf8Length(installments.back()), int(kInstallmentLineWidth));
    const AssetFields asset = readAssetLine(assets.back());
    EXPECT_EQ(asset.description, kept);
    EXPECT_EQ(asset.ownership, 'W');
    // Asset amounts come back with their padding, 11 characters wide, and installment amounts 10
    // wide, while an expense amount is returned without padding. A shift of even one column would
    // show up here.
    EXPECT_EQ(asset.market, "     706.89");
    EXPECT_EQ(asset.encumbrance, "   20440.92");
    EXPECT_EQ(readExpenseLine(expenses.back()).description, kept);
    EXPECT_EQ(readExpenseLine(expenses.back()).amount, "706.89");
    EXPECT_EQ(readInstallmentLine(installments.back()).payment, "    706.89");
    EXPECT_EQ(readInstallmentLine(installments.back()).balance, "  20440.92");
  }
  lists.assetlists[0].store(assets);
  lists.expenselists[0].store(expenses);
  lists.installmentlist.store(installments);

  // The case file holds each line in its own width, one byte a character, and opens whole.
  test::TempDir cases;
  const std::string file = cases.str() + "accents.brm";
  dialogs.files.push_back(file);
  m.show();
  m.Command11.press();
  std::ifstream in(file, std::ios::binary);
  int written = 0;
  for (std::string line; std::getline(in, line);) {
    // The saved file has ü as the single byte fc, so this prefix would not match a line written in
    // UTF-8. Such a line would be skipped and missed by the count of nine below, three lines of
    // each kind.
    if (line.rfind("Dr. M\xfc"
                   "ller",
                   0) != 0)
      continue;
    ++written;
    // Reading by line removes only the newline; in binary mode the carriage return stays and would
    // make the line one longer than its width.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    EXPECT_TRUE(line.size() == kAssetLineWidth || line.size() == kExpenseLineWidth ||
                line.size() == kInstallmentLineWidth)
        << line.size() << ": " << line;
  }
  EXPECT_EQ(written, 9);
  dialogs.answers.push_back(platform::Answer::Yes);
  startOver(program);
  // Proves that starting over emptied the lists. Without it, the comparisons after reopening could
  // pass on lines that never left memory.
  ASSERT_EQ(lists.installmentlist.count, 0);
  dialogs.files.push_back(file);
  m.Command10.press();
  EXPECT_EQ(lists.assetlists[0].items(), assets);
  EXPECT_EQ(lists.expenselists[0].items(), expenses);
  EXPECT_EQ(lists.installmentlist.items(), installments);

  // The affidavit prints every amount whole and totals them.
  const std::string text = full();
  // The 30 and 31 character descriptions give this same text once cut, so it stands for both. The
  // first line of a list needs its own check where it carries dollar signs, as with the 29
  // character installment.
  const std::string cut = common::rtfEscape(firstThirty(described(31)));
  EXPECT_NE(text.find(cut + "\\tab W\\tab 706.89\\tab 20,440.92\\tab -19,734.03\\par"),
            std::string::npos);
  EXPECT_NE(text.find(cut + "\\tab 706.89\\par"), std::string::npos);
  EXPECT_NE(text.find(cut + "\\tab 706.89\\tab 20,440.92\\par"), std::string::npos);
  EXPECT_NE(text.find(common::rtfEscape(described(29)) + "\\tab $706.89\\tab $20,440.92\\par"),
            std::string::npos)
      << "the first installment in dollars";
  // Each total is three times one line: 706.89 gives 2,120.67 of expenses, 20,440.92 gives
  // 61,322.76 of balances, and the net value of -19,734.03 gives -59,202.09.
  EXPECT_EQ(r.totalex.str(), "$2,120.67");
  EXPECT_NE(text.find("TOTAL MONTHLY EXPENSES:\\tab $2,120.67\\par"), std::string::npos);
  EXPECT_NE(text.find("PAYMENTS AND OTHER DEBTS:\\tab $61,322.76\\par"), std::string::npos);
  EXPECT_DOUBLE_EQ(r.totalassets.num(), -59202.09);
}

TEST_F(AffidavitDocumentTest, TheAffiantsRequests) {
  struct Row {
    const char *name, *support, *alimony, *fees;
    std::vector<std::string> lines;
  } rows[] = {
      {"none typed", "", "", "", {}},
      {"all 0", "0.00", "0", "", {}},
      {"only the attorney fees", "", "", "2500.00", {"$2,500.00\\tab per month attorney fees"}},
      {"all three",
       "650.00",
       "300",
       "1000",
       {"$650.00\\tab per month child support", "$300.00\\tab per month alimony",
        "$1,000.00\\tab per month attorney fees"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    a.Text17.setText(row.support);
    a.Text18.setText(row.alimony);
    a.Text19.setText(row.fees);
    const std::string text = full();
    EXPECT_EQ(text.find("AFFIANT REQUESTS:") != std::string::npos, !row.lines.empty());
    // The space after "month" keeps the income lines out of the count, since those end in "per
    // month" followed directly by \par. A request of 0 counts as not made, and with none left the
    // heading goes too.
    EXPECT_EQ(occurrences(text, "\\tab per month "), static_cast<int>(row.lines.size()));
    for (const std::string& line : row.lines)
      EXPECT_NE(text.find("\\tab\\tab " + line + "\\par"), std::string::npos) << line;
  }
}

TEST_F(AffidavitDocumentTest, TheFullFormEndsWithTheFirm) {
  m.firmname = "Smith & Lee, P.C.";
  const std::string text = full();
  const std::string ending = "\\pard\\keep\\keepn\\plain\\fs18\\f0\\qc " + std::string(91, '_') +
                             "\\par\r\n" + P + "Prepared by Smith & Lee, P.C.\\par\r\n}";
  // Compares the end of the text, so nothing may follow the firm's line but the closing brace.
  // Were the build to give an empty text, the start position would wrap round and substr would
  // throw, which also fails the test.
  EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

TEST_F(AffidavitDocumentTest, TheIncomeOnlyFormStatesTheIncomeAlone) {
  m.Text27.setText("Bonus");
  m.Text28.setText("500");
  lists.assetlists[0].store({assetline("House", "Joint", "125000.00", "")});
  lists.expenselists[0].store({expenseline("Rent", "900")});
  lists.installmentlist.store({installmentline("Car loan", "350.00", "8000.00")});
  a.Text19.setText("2500");
  m.firmname = "Smith & Lee";
  // The full form is built first to leave totals behind. The checks after the click can then show
  // which are reset by the income-only form and which stay: the assets go to 0, the expenses
  // remain at $900.00.
  full();
  EXPECT_EQ(r.totalex.str(), "$900.00");
  ASSERT_GT(r.totalassets.num(), 0);

  program.Form8.d.Click();
  const std::string text = r.fhh.str();
  EXPECT_EQ(file(), text + "\r\n") << "the same file as the full affidavit";
  EXPECT_EQ(program.Form8.caption, "PREVIEW - ~Financial_Affidavit.rtf");
  EXPECT_EQ(r.v, 5);
  EXPECT_EQ(r.totalassets.num(), 0);
  EXPECT_EQ(r.totalex.str(), "$900.00") << "the expenses of the last full affidavit stay";
  EXPECT_NE(text.find("\\plain\\fs20\\f0 and Concerning,\\par\\par"), std::string::npos);
  EXPECT_NE(text.find("state that the following is a true and complete statement of my present "
                      "income as of the "),
            std::string::npos);
  // The bonus, house, rent, car loan, attorney fees and firm name were filled in above so that
  // these absences mean something: the data is there and this form leaves it out.
  for (const char* absent : {"DIVISION I", "DIVISION II", "ASSETS", "including", "D.\\tab ",
                             "E.\\tab ", "AFFIANT REQUESTS", "Prepared by"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  // Each part's heading is kept with its first source.
  EXPECT_NE(text.find("\\pard \\ql\r\n\\pard \\tx360\\keep\\keepn" + P +
                      "A.\\tab Income sources for Mary"),
            std::string::npos);
  EXPECT_NE(text.find("\\tab Disability and Unemployment Insurance\\par\r\n\\par\r\n\\pard "
                      "\\tx360\\keep\\keepn" +
                      P + "B."),
            std::string::npos)
      << "part A ends with one empty paragraph";
  EXPECT_NE(text.find("Notary Public in the State of Iowa"), std::string::npos);
  const std::string ending = "\\qc " + std::string(91, '_') + "\\par\r\n}";
  EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

TEST_F(AffidavitDocumentTest, ARefusedFileGoesUnderATimeStampedName) {
  std::ofstream(path()) << "{\\rtf1 open in the word processor}";
  // Read-only permissions make the write fail for an ordinary user; they do not hold back root.
  // The temporary stream in the line before has closed by then, so the old text is already on
  // disk.
  fs::permissions(path(), fs::perms(0444));
  m.show();
  m.List4.setListIndex(3);
  ASSERT_TRUE(program.Form8.visible());
  // Skips the ten characters of "PREVIEW - " to get the file name. The assertion that the preview
  // is visible comes first, because a caption shorter than that would make substr throw.
  const std::string shown = program.Form8.caption.substr(10);
  EXPECT_TRUE(
      std::regex_match(shown, std::regex(R"(~Financial_Affidavit_at_\d{1,2}-\d\d-\d\d[AP]M\.rtf)")))
      << shown;
  EXPECT_EQ(file(shown), r.fhh.str() + "\r\n");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AffidavitDocumentTest, TheIncomeOnlyFormNeverHandsOnAnOlderFile) {
  std::ofstream(path()) << "{\\rtf1 an older affidavit}";
  fs::permissions(path(), fs::perms(0444));
  // A word processor is made available on purpose. Otherwise the empty list of starts below could
  // simply mean that there was nothing to launch, not that the older file was held back.
  system.programs["lowriter"] = "/usr/bin/lowriter";
  program.Form8.d.Click();
  EXPECT_EQ(dialogs.lastPrompt(),
            "An error occured generating the Financial Affidavit.  Error code: 75, 555");
  EXPECT_TRUE(launcher.starts.empty());
  EXPECT_FALSE(program.Form8.visible());
  EXPECT_EQ(file(), "{\\rtf1 an older affidavit}");
  for (const auto& entry : fs::directory_iterator(program.userp))
    EXPECT_EQ(entry.path().filename().string().find("_at_"), std::string::npos)
        << "no second name for the income-only form";
}

TEST_F(AffidavitDocumentTest, AFailingStepIsReportedWithItsNumberAndNothingIsWritten) {
  struct Row {
    const char* name;
    // Selects the list to break: the member pointer if set, else the asset index if not negative,
    // else the expense index. An unused index is -1, so a new row must fill in exactly one of the
    // three.
    ItemList AffidavitLists::*list;
    int asset, expense;
    const char* step;
  } rows[] = {
      {"vehicles", nullptr, 1, -1, "220"},
      {"the other debts", nullptr, 8, -1, "228"},
      {"the household expenses", nullptr, -1, 0, "229"},
      {"the miscellaneous expenses", nullptr, -1, 11, "294"},
      {"the installments, with the expense total", &AffidavitLists::installmentlist, -1, -1, "295"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Starts from empty lists on each turn and is assigned over the form's own, which also clears
    // the fault of the previous row. Only one list is ever broken, so the step number can come
    // from no other.
    AffidavitLists broken;
    ItemList& list = row.list         ? broken.*row.list
                     : row.asset >= 0 ? broken.assetlists[row.asset]
                                      : broken.expenselists[row.expense];
    // A count beyond the lines held: a fault of the store.
    list.store({std::string(39, ' ')});
    // One line is stored but two are claimed, so reading the second goes past the end and is
    // reported as error 9. The number after it names the step that was reading the list.
    list.count = 2;
    lists = broken;
    fs::remove(path());
    dialogs.messages.clear();
    m.show();
    m.List4.setListIndex(3);
    EXPECT_EQ(dialogs.lastPrompt(),
              std::string("An error occured generating the Financial Affidavit.  Error code: 9, ") +
                  row.step);
    EXPECT_FALSE(fs::exists(path()));
  }
}

}  // namespace
}  // namespace brm::test
