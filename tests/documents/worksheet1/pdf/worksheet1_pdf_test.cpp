// Whole worksheets as a lawyer gets them: built, shown through the documents' road in the
// real rich-text control, printed to PDF by its print job and read back with pdftotext.
// With BRM_DOCUMENT_DIR set, each document's RTF and PDF are kept there for a look.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/text_value.h"
#include "documents/document_road.h"
#include "printed_pdf.h"
#include "richtext/text_control.h"
#include "worksheet1_fixture.h"

namespace brm::test {
namespace {

// A program whose preview holds the real rich-text control.
struct PrintedWorksheet : WorksheetFixture {
  richtext::TextControl control{&clipboard};
  PrintedWorksheet() { program.svc.richText = &control; }

  // Produces the worksheet as the document menu does and prints what the preview shows.
  Printed print(const std::string& name) {
    const Document* d = program.documents.atMenuRow(0);
    EXPECT_NE(d, nullptr);
    if (!d) return {};
    produceDocument(program, *d);
    EXPECT_TRUE(program.Form8.visible()) << dialogs.lastPrompt();
    Printed printed = printShownDocument(program, control, name, programDir.path.string());
    EXPECT_EQ(printed.failure, "");
    return printed;
  }
};

TEST(WorksheetPdf, WholeWorksheetsReadAsTheCourtFormWithTheEnginesFigures) {
  struct Row {
    const char* name;
    std::function<void(WorksheetFixture&)> setUp;
    int pages;
    std::vector<std::string> lines;  // each must stand in the printed text
  };
  const Row rows[] = {
      {"custodial-petitioner",
       [](WorksheetFixture& f) { f.twoParentCase(); },
       3,
       {"CHILD SUPPORT GUIDELINES WORKSHEET Petitioner's Exhibit A", "Case No: DRCV012345",
        "I. NET MONTHLY INCOME OF PETITIONER, MARY JONES",
        "II. NET MONTHLY INCOME OF RESPONDENT, ROBERT JONES",
        "Child Support Guidelines Worksheet (cont'd)",
        "III. CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT", "[X] Petitioner [ ] Petitioner",
        "STATE OF IOWA, COUNTY OF POLK: ss:", "I, MARY JONES, do hereby swear",
        "Ann Brindle, PIN# AT0001234", "(Attorney for Petitioner)", "Brindle & Hart, P.C."}},
      {"noncustodial-petitioner-weekly",
       [](WorksheetFixture& f) {
         f.twoParentCase();
         f.r.petitioner = "NC";
         f.r.represent = "Respondent";
         f.r.Check2.setValue(1);
       },
       3,
       {"I. NET MONTHLY INCOME OF PETITIONER, ROBERT JONES",
        "II. NET MONTHLY INCOME OF RESPONDENT, MARY JONES", "[ ] Petitioner [X] Petitioner",
        "Weekly Guideline Amount of Child Support For NCP", "I, MARY JONES, do hereby swear",
        "(Attorney for Respondent)"}},
      {"low-income",
       [](WorksheetFixture& f) {
         f.twoParentCase();
         f.m.Text3.setText("18000.00");
         f.m.Text5.setText("");
         f.m.Combo13.setText("1");
       },
       3,
       {"* Low income exemption *",
        "* Low income exemption variance - Noncustodial parent pays $150.00 monthly medical "
        "insurance. *",
        "* Low income exemption - Total Obligation set to zero *",
        "* Low income exemption - Share of Total Obligation set to zero *"}},
      {"visitation-band-weekly",
       [](WorksheetFixture& f) {
         f.twoParentCase();
         f.m.Combo14.setText("148 to 166");
         f.r.Check2.setValue(1);
       },
       4,
       {"III.a. EXTRAORDINARY VISITATION CREDIT:",
        "J. Number of court-ordered visitation overnights with the noncustodial parent 148 to 166",
        "K. Extraordinary Visitation Credit Percentage 20%"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PrintedWorksheet f;
    row.setUp(f);
    Printed printed = f.print(row.name);
    EXPECT_EQ(printed.pages, row.pages);
    for (const std::string& line : row.lines)
      EXPECT_NE(printed.text.find(line), std::string::npos) << line << "\n" << printed.text;
    // The guideline line carries the engine's own amount.
    const std::string guideline = "H. Guideline Amount of Child Support for NCP " +
                                  common::format(f.r.msa.num(), "$##,##0.00");
    EXPECT_NE(printed.text.find(guideline), std::string::npos) << guideline;
    EXPECT_EQ(printed.text.find("Amont"), std::string::npos);
  }
}

}  // namespace
}  // namespace brm::test
