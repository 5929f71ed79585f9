// Whole worksheets as a lawyer gets them: built, shown through the documents' road in the
// real rich-text control, printed to PDF by its print job and read back with pdftotext.
// With BRM_DOCUMENT_DIR set, each document's RTF and PDF are kept there for a look.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/split_window.h"
#include "common/text_value.h"
#include "documents/document_road.h"
#include "printed_pdf.h"
#include "richtext/text_control.h"
#include "worksheet1_fixture.h"

namespace brm::test {
namespace {

// A program whose preview holds the real rich-text control.
struct PrintedWorksheet : WorksheetFixture {
  // Declared in the derived struct, so it is built after the base that owns the clipboard it
  // points to and destroyed before it.
  richtext::TextControl control{&clipboard};
  PrintedWorksheet() { program.svc.richText = &control; }

  // Produces the worksheet through the documents' road (or by `produce`) and prints what the
  // preview shows.
  Printed print(const std::string& name, const std::function<void()>& produce = nullptr) {
    // The two ways differ in who shows the document. Without `produce` it is asked for by its id;
    // with it, the caller's action shows it and the print takes what the preview then holds. That
    // action must run first, because the last prompt is read only after it.
    if (!produce)
      return printListedDocument(program, control, DocumentId::Worksheet1, name,
                                 programDir.path.string());
    produce();
    return printJustShown(program, control, name, programDir.path.string(), dialogs.lastPrompt());
  }
};

// Each row starts from the same two-parent case and changes a few inputs. The program computes the
// figures on the way, so the test compares the paper with the engine's results and does not fix
// the amounts itself.
TEST(WorksheetPdf, WholeWorksheetsReadAsTheCourtFormWithTheEnginesFigures) {
  struct Row {
    const char* name;
    std::function<void(WorksheetFixture&)> setUp;
    int pages;
    // Written as the PDF text reads, with single spaces where the RTF has tabs or several blanks:
    // "I.\tab NET MONTHLY INCOME" is looked for as "I. NET MONTHLY INCOME".
    std::vector<std::string> lines;  // each must stand in the printed text
  };
  const Row rows[] = {
      {"custodial-petitioner",
       [](WorksheetFixture& f) { f.twoParentCase(); },
       4,
       {"CHILD SUPPORT GUIDELINES WORKSHEET Petitioner's Exhibit A", "Case No: DRCV012345",
        "I. NET MONTHLY INCOME OF PETITIONER, MARY JONES",
        "II. NET MONTHLY INCOME OF RESPONDENT, ROBERT JONES",
        "Child Support Guidelines Worksheet (cont'd)",
        "III. CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT", "[X] Petitioner [ ] Petitioner",
        "STATE OF IOWA, COUNTY OF POLK: ss:", "I, MARY JONES, do hereby swear",
        "Ann Brindle, PIN# AT0001234", "(Attorney for Petitioner)", "Brindle & Hart, P.C."}},
      {"noncustodial-petitioner-weekly",
       [](WorksheetFixture& f) {
         // The filled case comes first and the changes go on top of it. With the noncustodial
         // parent petitioning and the respondent represented, Robert's page leads while Mary, now
         // the respondent, takes the oath.
         f.twoParentCase();
         f.r.petitioner = "NC";
         f.r.represent = "Respondent";
         f.r.Check2.setValue(1);
       },
       4,
       {"I. NET MONTHLY INCOME OF PETITIONER, ROBERT JONES",
        "II. NET MONTHLY INCOME OF RESPONDENT, MARY JONES", "[ ] Petitioner [X] Petitioner",
        "Weekly Guideline Amount of Child Support For NCP", "I, MARY JONES, do hereby swear",
        "(Attorney for Respondent)"}},
      {"low-income",
       [](WorksheetFixture& f) {
         // A low yearly income with Text5 emptied and one child brings the low-income notes, which
         // stand in several sections; the row asks for each of them.
         f.twoParentCase();
         f.m.Text3.setText("18000.00");
         f.m.Text5.setText("");
         f.m.Combo13.setText("1");
       },
       4,
       {"* Low income exemption *",
        "* Low income exemption variance - Noncustodial parent pays $150.00 monthly medical "
        "insurance. *",
        "* Low income exemption - Total Obligation set to zero *",
        "* Low income exemption - Share of Total Obligation set to zero *"}},
      {"visitation-band-weekly",
       [](WorksheetFixture& f) {
         // The band of overnights chosen here leads to the 20% credit in the section on
         // extraordinary visitation, which must show both.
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
    // A new program and preview for each row, so that nothing typed or shown for one worksheet
    // reaches the next.
    PrintedWorksheet f;
    row.setUp(f);
    // The results used below are read after this call, so they belong to the same run as the
    // printed text.
    Printed printed = f.print(row.name);
    EXPECT_EQ(printed.pages, row.pages);
    for (const std::string& line : row.lines)
      EXPECT_NE(printed.text.find(line), std::string::npos) << line << "\n" << printed.text;
    // The guideline line carries the engine's own amount.
    const std::string guideline = "H. Guideline Amount of Child Support for NCP " +
                                  common::format(f.r.msa.num(), "$##,##0.00");
    // Shows that paper and engine agree, not that the engine's amount is right.
    EXPECT_NE(printed.text.find(guideline), std::string::npos) << guideline;
    EXPECT_EQ(printed.text.find("Amont"), std::string::npos);
  }
}

TEST(WorksheetPdf, JointPhysicalCareAndASplitCustodyPair) {
  {
    // Each part has its own block, so the first program and its preview are gone before the second
    // is built.
    PrintedWorksheet f;
    f.twoParentCase();
    f.m.Combo13.setText("4");
    f.m.Check17.setValue(1);
    Printed printed = f.print("joint-physical-care");
    EXPECT_EQ(printed.pages, 4);
    // The strings are wrapped because a braced list in a range-for needs one element type, and
    // some of its entries are built as std::string. Mary petitions, so the custodial amount,
    // sharedgaocs2, stands before sharedgaocs1.
    for (const std::string& line :
         {std::string("III. CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT (see below)"),
          std::string("IV. CALCULATION OF THE JOINT (EQUALLY SHARED) PHYSICAL CARE GUIDELINE"),
          std::string("[ ] Custodial Parent [ ] Noncustodial Parent [X] Joint Physical Care"),
          "L. Guideline Amount of Child Support " +
              common::format(f.r.sharedgaocs2.num(), "$##,##0.00") + " " +
              common::format(f.r.sharedgaocs1.num(), "$##,##0.00"),
          "Support After Offset " + common::format(f.r.msa.num(), "$##,##0.00"),
          std::string("VI-b. Joint (Equally Shared) Physical Care Obligation")})
      EXPECT_NE(printed.text.find(line), std::string::npos) << line << "\n" << printed.text;
    EXPECT_EQ(printed.text.find("Not applicable"), std::string::npos);
  }
  {
    PrintedWorksheet f;
    f.twoParentCase();
    // The pair is made through the windows as a user would: the schedule file is in place before
    // the main screen shows, the two numbers of children are chosen before Command20 is pressed,
    // and the list entry is picked last.
    f.prepareMainScreen();
    f.writeProgramFile("brmnoc.txt", scheduleFixture(50, 20000));
    f.m.show();
    f.program.Form19.Combo1.setText("1");
    f.program.Form19.Combo2.setText("2");
    f.m.Command20.press();
    // Choosing the list entry is what shows the pair, so it is handed over as the action to run
    // before printing.
    Printed printed = f.print("split-pair", [&] { f.m.List4.setListIndex(0); });
    // Fewer than two whole worksheets of 4 pages, because the first of a pair stops after section
    // III and the closing sections come once.
    EXPECT_EQ(printed.pages, 7);
    Form19& w = f.program.Form19;
    // First Mary paying for the child with Robert, then Robert for the two with Mary; Mary
    // petitions in both.
    const std::string mary = "I. NET MONTHLY INCOME OF PETITIONER, MARY JONES";
    const size_t first = printed.text.find(mary);
    // Has to stop the test: npos + 1 is 0, so the second search would start again from the top.
    ASSERT_NE(first, std::string::npos) << printed.text;
    EXPECT_NE(printed.text.find(mary, first + 1), std::string::npos);
    const size_t oneChild = printed.text.find("C. Number of Children for Whom Support is Sought 1");
    const size_t twoChildren =
        printed.text.find("C. Number of Children for Whom Support is Sought 2");
    // npos is the largest value, so a missing first text fails here, but a missing second one
    // would pass; the next check covers that.
    EXPECT_LT(oneChild, twoChildren);
    EXPECT_NE(twoChildren, std::string::npos);
    for (const std::string& line :
         {std::string("SPLIT CUSTODY SUMMARY AND OFFSET"),
          "Robert Jones " + common::format(w.nccs.num(), "$##,##0.00"),
          "Mary Jones " + common::format(w.ccs.num(), "$##,##0.00"),
          "Robert Jones owes (offset): " + common::format(w.csowed.num(), "$##,##0.00")})
      EXPECT_NE(printed.text.find(line), std::string::npos) << line << "\n" << printed.text;
    EXPECT_EQ(f.m.Combo13.text(), "2") << "the case's own number of children is back";
  }
}

}  // namespace
}  // namespace brm::test
