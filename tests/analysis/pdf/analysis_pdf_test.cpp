// Whole analysis reports as a lawyer gets them: pressed as the main screen's Analysis button
// presses it, shown through the documents' road in the real rich-text control, printed to
// PDF by its print job and read back with pdftotext. With BRM_DOCUMENT_DIR set, each
// report's RTF and PDF are kept there for a look.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/split_window.h"
#include "analysis_fixture.h"
#include "common/text_value.h"
#include "common/trim.h"
#include "printed_pdf.h"
#include "richtext/text_control.h"

namespace brm::test {
namespace {

struct PrintedAnalysis : AnalysisFixture {
  // Built on the base fixture's clipboard, which exists before this member does; the constructor
  // then hands the control to the program's services, ahead of any report being shown.
  richtext::TextControl control{&clipboard};
  PrintedAnalysis() {
    program.svc.richText = &control;
    prepareMainScreen();
    writeProgramFile("brmnoc.txt", scheduleFixture(50, 20000));
    fillVisitationBands();
    m.show();
  }
  // Presses the button first, since printJustShown works on the document that the press has put
  // into the control. The latest dialog text goes along with it.
  Printed print(const std::string& name) {
    m.Command15.press();
    return printJustShown(program, control, name, programDir.path.string(), dialogs.lastPrompt());
  }
};

std::string dollars(double value) { return common::format(value, "$##,##0.00"); }

TEST(AnalysisPdf, OrdinarySharedCareAndSplitCustodyReportsReadWhole) {
  struct Row {
    const char* name;
    std::function<void(PrintedAnalysis&)> setUp;
    int pages;
    // A function and not a list, because the amounts are read from the engine's fields only after
    // the report has been printed. The rows thus check that the PDF carries the engine's figures,
    // not that the figures themselves are right.
    std::function<std::vector<std::string>(PrintedAnalysis&)> lines;
  };
  const Row rows[] = {
      {"ordinary",
       [](PrintedAnalysis& f) {
         f.threeChildCase();
         f.overrides.Text10.setText("");
         // Text13 and Text21 are the two parents' yearly health insurance premiums; this row runs
         // without either.
         f.m.Text13.setText("");
         f.m.Text21.setText("");
       },
       3,
       [](PrintedAnalysis& f) {
         // Columns that stand apart on the page are expected with one space between them in the
         // extracted text. The last two lines cover both the plural and the singular wording of
         // the count.
         return std::vector<std::string>{
             "Noncustodial Custodial",
             "Robert Jones Mary Jones",
             "FEDERAL TAX ANALYSIS",
             "Filing Status: Single Head of House",
             "IOWA TAX ANALYSIS",
             "FICA LIABILITY",
             "OTHER DEDUCTIONS",
             "SUMMARY",
             "Guideline amount of child support for NCP: " +
                 common::trimmed(analysisamount(f.r.msa)),
             "Cash Monthly Medical Support for NCP " + dollars(f.r.cmms1),
             "OVERVIEW OF THE PERCENTAGES INVOLVED IN THIS CALCULATION",
             "EFFECTS OF CLAIMING THE CHILDREN AS TAX DEPENDENTS",
             "Noncustodial claims 0 and custodial claims 3",
             "Noncustodial claims 3 and custodial claims 0",
             "WARNINGS AND PRECAUTIONS",
             "Analyzing Cash Medical Support and NCP Income as number of children entitled to "
             "support changes",
             "Cash medical support for 3 children",
             "Cash medical support for 1 child"};
       }},
      {"shared-care",
       [](PrintedAnalysis& f) {
         f.threeChildCase();
         f.m.Text3.setText("70000.00");
         f.m.Text4.setText("45000.00");
         f.m.Text13.setText("");
         f.sharedCare();
       },
       3,
       [](PrintedAnalysis& f) {
         // The offset lines hold only while the noncustodial parent owes more on both counts: the
         // net is read from naocsfjpsao1, and cmms1 less cmms2 has to be positive to match the
         // printed amount. The higher noncustodial income, 70000 against 45000, sets the case up
         // for that.
         return std::vector<std::string>{
             "SHARED CUSTODY ANALYSIS",
             "A. Adjusted Net Monthly Income " + dollars(f.r.anmi1) + " " + dollars(f.r.anmi2),
             "L. Guideline Amount of Child Support " + dollars(f.r.sharedgaocs1) + " " +
                 dollars(f.r.sharedgaocs2),
             "Support After Offset " + dollars(f.r.naocsfjpsao1),
             "N. Cash Monthly Medical Support " + dollars(f.r.cmms1) + " " + dollars(f.r.cmms2),
             "Cash Medical Support After Offset: " + dollars(f.r.cmms1 - f.r.cmms2),
             "EFFECTS OF CLAIMING THE CHILDREN AS TAX DEPENDENTS",
             "Cash medical support for 3 children"};
       }},
      {"split-custody", [](PrintedAnalysis& f) { f.splitThreeChildren(); }, 2,
       [](PrintedAnalysis&) {
         // Split custody has no analysis of its own, so a fixed notice stands in its place, yet
         // the warnings still follow.
         return std::vector<std::string>{"Split Custody Analysis goes here",
                                         "This analysis is not provided for split custody.",
                                         "WARNINGS AND PRECAUTIONS"};
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new program for each row, so that no income, custody choice or result carries over from
    // the row before.
    PrintedAnalysis f;
    row.setUp(f);
    Printed printed = f.print(row.name);
    EXPECT_EQ(printed.pages, row.pages);
    // Each line is looked for anywhere in the text, so the order of the lines is not checked. On
    // failure the whole extracted text is printed.
    for (const std::string& line : row.lines(f))
      EXPECT_NE(printed.text.find(line), std::string::npos) << line << "\n" << printed.text;
    // A misspelling of "visitation" that no printed report may contain.
    EXPECT_EQ(printed.text.find("visition"), std::string::npos);
  }
}

}  // namespace
}  // namespace brm::test
