// Whole Worksheet Form 2 documents as a lawyer gets them: built from the document menu,
// shown through the documents' road in the real rich-text control, printed to PDF by its
// print job and read back with pdftotext. With BRM_DOCUMENT_DIR set, each document's RTF and
// PDF are kept there for a look.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/config_window.h"
#include "caseinfo/dependent_line.h"
#include "common/text_value.h"
#include "preview/preview_window.h"
#include "printed_pdf.h"
#include "richtext/text_control.h"
#include "worksheet2_fixture.h"

namespace brm::test {
namespace {

// A program whose preview holds the real rich-text control.
struct PrintedWorksheet : Worksheet2Fixture {
  richtext::TextControl control{&clipboard};
  // The program receives only a pointer, so the control is a member here and stays alive as long
  // as the test prints through it.
  PrintedWorksheet() { program.svc.richText = &control; }
};

// Each row starts a new program, changes the two-parent case, prints the worksheet and searches
// the extracted text. The two parents' columns come out side by side on one text line, so many
// expected fragments hold the custodial entry followed by the noncustodial one.
TEST(Worksheet2Pdf, WholeWorksheetsReadAsTheCourtFormWithTheEnginesFigures) {
  struct Row {
    const char* name;
    std::function<void(Worksheet2Fixture&)> setUp;
    int pages;
    std::vector<std::string> lines;  // each must stand in the printed text
  };
  const Row rows[] = {
      {"standard",
       [](Worksheet2Fixture& f) {
         f.twoParentCase();
         f.m.Combo13.setText("3");
         f.r.form2date = "December 1, 2009";
         f.r.form2dependents = "3";
         // The r field ticks the first source in the left, custodial column and the p field the
         // third source in the right one. This explains the crossed positions of (X) in the two
         // expected source lines.
         f.r.rincsource1check = 1;
         f.r.pincsource3check = 1;
       },
       3,
       {"CHILD SUPPORT GUIDELINES WORKSHEET Petitioner's Exhibit A",
        "December 1, 2009",
        "Case No: DRCV012345 Dependents: 3",
        "Name: Mary Jones Name: Robert Jones",
        "(X) Parent's Financial Statement/Verified Income ( ) Parent's Financial",
        "( ) CSRU Median Income (X) CSRU Median Income",
        "I. ADJUSTED NET MONTHLY INCOME COMPUTATION",
        "Custodial Parent Noncustodial Parent",
        "Mary Jones Robert Jones",
        "A. Gross Monthly Income $2,583.33 $4,866.67",
        "Child Support Guidelines Worksheet (cont'd)",
        "II. CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT",
        "[X] Petitioner [ ] Petitioner",
        "C. Number of Children for Whom Support is Sought 3",
        "IV. Deviations: None",
        "V. RECOMMENDED AMOUNT OF SUPPORT: $600.00 per month",
        "VI-a. Basic Obligation\n",
        "Number of Total NCP's Share of Children's Health Visitation Credit Amount of",
        "VII. Qualified Additional Dependent Deduction:",
        "(No information about Qualified Dependent children given)",
        "STATE OF IOWA, COUNTY OF POLK: ss:",
        "I, MARY JONES, do hereby swear",
        "Ann Brindle, PIN# AT0001234",
        "(Attorney for Petitioner)",
        "Prepared by: ",
        "Prepared by Brindle & Hart, P.C."}},
      {"shared-care",
       [](Worksheet2Fixture& f) {
         f.twoParentCase();
         f.m.Combo13.setText("3");
         f.m.Check17.setValue(1);
         // With the noncustodial parent as petitioner, the oath is expected from Robert Jones,
         // where the standard row expects Mary Jones.
         f.r.petitioner = "NC";
         // The four flags false, false, true, true must print as N N Y Y.
         f.m.List2.addItem(
             dependentLine({"Ann Lee", "03/15/08", false, false, true, true, "", "Respondent"}));
       },
       3,
       {"Custodial Parent Custodial Parent",
        "*In cases of joint physical care, use names only and designate both parents as "
        "custodial parents",
        "II. CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT (see below)",
        "III. CALCULATION OF THE JOINT (EQUALLY SHARED) PHYSICAL CARE GUIDELINE",
        "AMOUNT OF CHILD SUPPORT", "Petitioner Respondent Combined",
        "A. Adjusted Net Monthly Income $3,401.16 + $2,098.41 = $5,499.57",
        "M. Net Amount of Child Support for Joint Physical", "VI-a. Basic Obligation (See Below)",
        "VI-b. Joint (Equally Shared) Physical Care Obligation",
        "Children Petitioner Respondent Support After Offset", "Paternity Establishment Method",
        "Ann Lee Respondent 03/15/08 N N Y Y", "I, ROBERT JONES, do hereby swear"}},
      {"twenty-percent-noncustodial",
       [](Worksheet2Fixture& f) {
         f.twoParentCase();
         // The noncustodial gross is $4,866.67 a month; 20% of it is $973.33, and a third of that,
         // $324.44, stands on each of the three tax lines. The custodial figures keep their
         // computed amounts.
         f.program.Form8.twentypercent = 1;
         f.program.Form8.twentypercentnc = 1;
       },
       3,
       {"Noncustodial: *Federal Tax, State Tax & FICA calculated to 20% of gross",
        "B. Federal Income Tax $0.00 $324.44", "C. State Income Tax: $38.79 $324.44",
        "D. Social Security Deductions $197.63 $324.44"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PrintedWorksheet f;
    row.setUp(f);
    Printed printed = printListedDocument(f.program, f.control, DocumentId::Worksheet2, row.name,
                                          f.programDir.path);
    EXPECT_EQ(printed.pages, row.pages);
    for (const std::string& line : row.lines)
      EXPECT_NE(printed.text.find(line), std::string::npos) << line << "\n" << printed.text;
    // The guideline amount the engine computed, and no misspelt word of the form.
    if (f.r.Check3.value() == 0) {
      // The figure is read from the record after the document was built, so the print is compared
      // with what the engine left there, not with a fixed number.
      const std::string guideline = "H. Guideline Amount of Child Support for NCP " +
                                    common::format(f.r.msa.num(), "$##,##0.00");
      EXPECT_NE(printed.text.find(guideline), std::string::npos) << guideline;
    }
    EXPECT_EQ(printed.text.find("Amont"), std::string::npos);
    // The capital C keeps this from matching inside "Noncustodial: *Federal". The note must appear
    // exactly when twentypercentc is 1, so the last row also proves that the noncustodial setting
    // does not bring the custodial note.
    EXPECT_EQ(printed.text.find("Custodial: *Federal") != std::string::npos,
              f.program.Form8.twentypercentc.num() == 1);
  }
}

// The cover page as printed, with the firm name the user typed in the configuration window:
// in the attorney's block and after "Prepared by ".
TEST(Worksheet2Pdf, TheCoverPageNamesTheFirmEnteredInTheConfiguration) {
  PrintedWorksheet f;
  f.twoParentCase();
  // Empties the setting first, so a firm name on the page can come only from the text typed below.
  f.m.firmname = "";
  f.r.firmstreet = "100 Court Avenue";
  f.r.firmcity = "Des Moines";
  f.r.firmstate = "IA";
  f.r.firmzip = "50309";
  f.r.firmphone = "515-555-0100";
  Form17& c = f.program.Form17;
  c.show();
  // Typed text goes to the box that has the focus, so the focus must be set before userType, and
  // the click on Command1 must come last to take the name over.
  c.Text2.setFocus();
  c.userType("Brindle, Hart & Lee, P.C.");
  c.userClick(c.Command1);
  Printed printed = printListedDocument(f.program, f.control, DocumentId::CoverPage, "cover-page",
                                        f.programDir.path);
  EXPECT_EQ(printed.pages, 1);
  // The line breaks in the first fragment tie the firm name to its own line directly under the
  // attorney's. The comma and ampersand in the name must survive the way through RTF and PDF.
  for (const char* line :
       {"Ann Brindle, AT0001234\n Brindle, Hart & Lee, P.C.\n", "100 Court Avenue",
        "Des Moines, IA 50309", "ATTORNEY FOR PETITIONER", "Prepared by Brindle, Hart & Lee, P.C."})
    EXPECT_NE(printed.text.find(line), std::string::npos) << line << "\n" << printed.text;
}

}  // namespace
}  // namespace brm::test
