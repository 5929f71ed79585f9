/*
 * Supplies a table of named document cases, each a function that drives the program's windows
 * until the wanted document is in the preview. The fixture sets up the program, its data files and
 * a two-parent case; a case then types its own variations and, as its last step, starts the
 * document from a menu row or a button. Everything passes through the fixture's shared program,
 * and no case restores what it changed, so each needs a fixture of its own. Variations have to
 * come before the step that builds, because later input would not be in the pages.
 */
#pragma once
// Every document the program produces, in the variants that change its pages: each built as
// the user builds it (the document menu, the split custody window, the preview's menu) into a
// program whose preview holds the real rich-text control.

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "affidavit/item_lines.h"
#include "affidavit_case.h"
#include "analysis_fixture.h"
#include "printed_pdf.h"
#include "richtext/text_control.h"

namespace brm::test {

// Base members exist before the members below, so the control can take the clipboard's address and
// the reference can bind to a window of the program. Both tie the object to its place in memory: a
// copy would still refer to the first one's window.
struct PrintedCase : AnalysisFixture {
  richtext::TextControl control{&clipboard};
  Form2& a = program.Form2;

  PrintedCase() {
    // The program keeps this address, so the control has to outlive every document built. It is
    // installed before anything is shown, which makes the preview load its pages into the real
    // control from the start.
    program.svc.richText = &control;
    prepareMainScreen();
    writeProgramFile("brmnoc.txt", scheduleFixture(50, 20000));
    // The form shipped with the program is used instead of a made-up one, so its pages are the
    // real ones. It is opened in binary to carry its bytes over unchanged. If it can't be opened,
    // the iterators yield nothing and the copy written is empty.
    std::ifstream shipped(std::string(BRM_SOURCE_DIR) + "/data/confidentialform.rtf",
                          std::ios::binary);
    writeProgramFile("confidentialform.rtf",
                     std::string(std::istreambuf_iterator<char>(shipped), {}));
    fillVisitationBands();
    twoParentCase();
    m.show();
  }

  // The document of the document menu's row `row`, as the menu produces it.
  void menu(int row) { m.List4.setListIndex(row); }
  // The split custody pair with `withNoncustodial` and `withCustodial` children.
  void splitPair(const char* withNoncustodial, const char* withCustodial) {
    // The window is opened first, then the two counts are chosen in it, and row 0, the same row
    // that gives the single Worksheet Form 1, builds the pair. Since this ends by building,
    // anything else a case wants to set must be set before the call.
    m.Command20.press();
    program.Form19.Combo1.setText(withNoncustodial);
    program.Form19.Combo2.setText(withCustodial);
    menu(0);
  }
  // The affidavit's dates, the residential arrangement and a few items in every part.
  void affidavitData(int itemsPerList = 1) {
    typeAffidavitDates(a);
    AffidavitLists& lists = a.lists;
    // The lists are filled directly in storage, without going through the entry boxes. The same
    // number of items goes into every one of them, so that one argument decides how long the whole
    // affidavit becomes and where its pages break.
    for (int list = 0; list < 9; ++list) {
      std::vector<std::string> items;
      // The items vary by index to print both owners, and lines with and without the last amount.
      // With four items, the first is Husband with 300.00, the second Joint without, the third
      // Husband without and the fourth Joint with 300.00. The default of one item gives only the
      // first kind.
      for (int i = 0; i < itemsPerList; ++i)
        items.push_back(
            assetline("Item " + std::to_string(i + 1) + " of list " + std::to_string(list + 1),
                      i % 2 ? "Joint" : "Husband", "1200.00", i % 3 ? "" : "300.00"));
      lists.assetlists[static_cast<std::size_t>(list)].store(items);
    }
    for (int list = 0; list < 12; ++list) {
      std::vector<std::string> items;
      for (int i = 0; i < itemsPerList; ++i)
        items.push_back(expenseline("Expense " + std::to_string(i + 1), "75"));
      lists.expenselists[static_cast<std::size_t>(list)].store(items);
    }
    // Unlike the groups above, the installments are a single list, so they are collected and
    // stored once.
    std::vector<std::string> installments;
    for (int i = 0; i < itemsPerList; ++i)
      installments.push_back(
          installmentline("Creditor " + std::to_string(i + 1), "40.00", "900.00"));
    lists.installmentlist.store(installments);
    // These boxes hold the same values whatever the item count, so the affidavit cases that differ
    // in their count differ in list length alone.
    a.Text6.setText("1500");
    a.Text7.setText("750");
    a.Text17.setText("650.00");
    a.Text19.setText("2500.00");
  }
};

// One row of the table. The name has to be unique and fit for a file name, and the function has to
// leave the preview showing the document that name stands for.
struct DocumentCase {
  const char* name;  // also the file name of the document kept
  std::function<void(PrintedCase&)> make;
};

// The cases, each producing the document the preview then shows.
inline std::vector<DocumentCase> documentCases() {
  // The rows that use this helper capture it by value with [=]. They outlive this function inside
  // the returned vector, so a capture by reference would point to a local that is gone when a case
  // runs.
  auto children = [](PrintedCase& f, const char* n) { f.m.Combo13.setText(n); };
  // In the one-line rows the comma operator runs the steps from left to right, so the inputs are
  // in place before the menu call builds. The rows of the document menu used are 0 for Worksheet
  // Form 1, 1 for Form 2, 2 for the cover page, 3 for the affidavit, 5 for the analysis and 6 for
  // the confidential form.
  return {
      // Worksheet Form 1
      {"form1-custodial", [](PrintedCase& f) { f.menu(0); }},
      {"form1-one-child", [=](PrintedCase& f) { children(f, "1"), f.menu(0); }},
      {"form1-three-children", [=](PrintedCase& f) { children(f, "3"), f.menu(0); }},
      {"form1-three-children-weekly",
       [=](PrintedCase& f) { children(f, "3"), f.r.Check2.setValue(1), f.menu(0); }},
      {"form1-noncustodial-petitioner",
       [](PrintedCase& f) {
         // Making the noncustodial parent the petitioner swaps the role marks above the two
         // columns, and the party represented is changed with it.
         f.r.petitioner = "NC";
         f.r.represent = "Respondent";
         f.menu(0);
       }},
      {"form1-noncustodial-petitioner-weekly",
       [](PrintedCase& f) {
         f.r.petitioner = "NC";
         // This check box adds the weekly amount lines, which lengthen the page.
         f.r.Check2.setValue(1);
         f.menu(0);
       }},
      {"form1-low-income",
       [=](PrintedCase& f) {
         f.m.Text3.setText("18000.00");
         f.m.Text5.setText("");
         children(f, "1");
         f.menu(0);
       }},
      {"form1-visitation-128",
       [](PrintedCase& f) { f.m.Combo14.setText("128 to 147"), f.menu(0); }},
      {"form1-visitation-148-weekly",
       [](PrintedCase& f) {
         // The band is matched by its text. This one gives a credit of 20 per cent and adds
         // Section III.a, whose weekly line is worked out from the amount after the credit.
         f.m.Combo14.setText("148 to 166");
         f.r.Check2.setValue(1);
         f.menu(0);
       }},
      {"form1-visitation-167",
       [](PrintedCase& f) { f.m.Combo14.setText("167 and more"), f.menu(0); }},
      {"form1-joint-two-children", [](PrintedCase& f) { f.sharedCare(), f.menu(0); }},
      {"form1-joint-three-children",
       [=](PrintedCase& f) { children(f, "3"), f.sharedCare(), f.menu(0); }},
      {"form1-joint-four-children",
       [=](PrintedCase& f) { children(f, "4"), f.sharedCare(), f.menu(0); }},
      {"form1-five-children", [=](PrintedCase& f) { children(f, "5"), f.menu(0); }},
      {"form1-ten-children", [=](PrintedCase& f) { children(f, "10"), f.menu(0); }},
      {"form1-fifteen-children-weekly",
       [=](PrintedCase& f) { children(f, "15"), f.r.Check2.setValue(1), f.menu(0); }},
      {"form1-beyond-the-schedule",
       [](PrintedCase& f) {
         f.m.Text3.setText("252000.00");
         f.m.Text4.setText("131000.00");
         f.menu(0);
       }},
      {"form1-split-pair", [](PrintedCase& f) { f.splitPair("1", "2"); }},
      {"form1-split-pair-noncustodial-petitioner",
       [](PrintedCase& f) {
         f.r.petitioner = "NC";
         // The total agrees with the split that follows, two children with one parent and one with
         // the other. It is set first because splitPair also builds the document.
         f.m.Combo13.setText("3");
         f.splitPair("2", "1");
       }},
      // Worksheet Form 2
      {"form2-standard", [](PrintedCase& f) { f.menu(1); }},
      {"form2-three-children",
       [=](PrintedCase& f) {
         children(f, "3");
         f.r.form2date = "December 1, 2009";
         f.r.form2dependents = "3";
         f.menu(1);
       }},
      {"form2-shared-care-dependents",
       [=](PrintedCase& f) {
         children(f, "3");
         f.sharedCare();
         f.r.petitioner = "NC";
         // The two dependents differ in their flags, in having a number or none, and in the party
         // named last, so one page shows both forms of each.
         f.m.List2.addItem(
             dependentLine({"Ann Lee", "03/15/08", false, false, true, true, "", "Respondent"}));
         f.m.List2.addItem(dependentLine(
             {"Tom Lee", "07/01/05", true, false, true, false, "123-45-6789", "Petitioner"}));
         f.menu(1);
       }},
      {"form2-joint-three-children",
       [=](PrintedCase& f) { children(f, "3"), f.sharedCare(), f.menu(1); }},
      {"form2-ten-children-weekly",
       [=](PrintedCase& f) { children(f, "10"), f.r.Check2.setValue(1), f.menu(1); }},
      {"form2-twenty-percent",
       [](PrintedCase& f) {
         // Form 2 is the worksheet for this mode: Form 1 refuses to build while it is on.
         f.program.Form8.twentypercent = 1;
         f.program.Form8.twentypercentnc = 1;
         f.program.Form8.twentypercentc = 1;
         f.menu(1);
       }},
      // The small documents
      {"cover-page", [](PrintedCase& f) { f.menu(2); }},
      {"cover-page-noncustodial-petitioner",
       [](PrintedCase& f) {
         f.r.petitioner = "NC";
         f.r.represent = "Respondent";
         f.menu(2);
       }},
      {"confidential-form",
       [](PrintedCase& f) {
         f.m.List2.addItem(
             dependentLine({"Ann Lee", "03/15/08", false, false, true, true, "", "Respondent"}));
         f.menu(6);
       }},
      // The affidavit
      {"affidavit-full", [](PrintedCase& f) { f.affidavitData(), f.menu(3); }},
      {"affidavit-long-lists", [](PrintedCase& f) { f.affidavitData(12), f.menu(3); }},
      // Lists whose length puts a heading at a page's foot.
      {"affidavit-2-items", [](PrintedCase& f) { f.affidavitData(2), f.menu(3); }},
      {"affidavit-5-items", [](PrintedCase& f) { f.affidavitData(5), f.menu(3); }},
      {"affidavit-14-items", [](PrintedCase& f) { f.affidavitData(14), f.menu(3); }},
      {"affidavit-17-items", [](PrintedCase& f) { f.affidavitData(17), f.menu(3); }},
      {"affidavit-19-items", [](PrintedCase& f) { f.affidavitData(19), f.menu(3); }},
      {"affidavit-31-items", [](PrintedCase& f) { f.affidavitData(31), f.menu(3); }},
      {"affidavit-six-houses",
       [](PrintedCase& f) {
         // The dates are typed directly because affidavitData would fill the other lists too. Here
         // only the first asset list gets items, six of them, so its growth alone moves what
         // follows.
         typeAffidavitDates(f.a);
         std::vector<std::string> houses;
         for (int i = 1; i <= 6; ++i)
           houses.push_back(assetline("House " + std::to_string(i), "Joint", "100.00", ""));
         f.a.lists.assetlists[0].store(houses);
         f.menu(3);
       }},
      {"affidavit-empty", [](PrintedCase& f) { f.a.Command5.press(); }},
      {"affidavit-income-only",
       [](PrintedCase& f) {
         f.affidavitData();
         f.menu(3);
         // This entry of the preview's own menu works from the affidavit already shown, so the
         // full one is built first and the document kept is the one that takes its place.
         f.program.Form8.userMenu(f.program.Form8.d);
       }},
      {"affidavit-income-only-noncustodial-petitioner",
       [](PrintedCase& f) {
         f.affidavitData();
         f.r.petitioner = "NC";
         f.r.represent = "Respondent";
         f.m.Combo1.setText("1");
         f.menu(3);
         f.program.Form8.userMenu(f.program.Form8.d);
       }},
      // The analysis
      {"analysis-ordinary", [](PrintedCase& f) { f.threeChildCase(), f.menu(5); }},
      {"analysis-two-children", [](PrintedCase& f) { f.menu(5); }},
      {"analysis-shared-care",
       [](PrintedCase& f) {
         f.threeChildCase();
         // These inputs are typed after threeChildCase so that they hold over whatever it sets.
         // Clearing the third box leaves the noncustodial parent without a premium.
         f.m.Text3.setText("70000.00");
         f.m.Text4.setText("45000.00");
         f.m.Text13.setText("");
         f.sharedCare();
         f.menu(5);
       }},
      {"analysis-shared-care-two-children", [](PrintedCase& f) { f.sharedCare(), f.menu(5); }},
      {"analysis-split-custody",
       [](PrintedCase& f) {
         f.splitThreeChildren();
         f.menu(5);
       }},
      {"analysis-visitation", [](PrintedCase& f) { f.m.Combo14.setText("148 to 166"), f.menu(5); }},
      {"analysis-low-income",
       [](PrintedCase& f) {
         // The inputs are those of the low-income Form 1 case, but the number of children is left
         // as the fixture has it.
         f.m.Text3.setText("18000.00");
         f.m.Text5.setText("");
         f.menu(5);
       }},
      {"analysis-beyond-the-schedule",
       [](PrintedCase& f) {
         // The same two incomes as in the Form 1 case beyond the schedule, so the two documents
         // can be compared for one case.
         f.m.Text3.setText("252000.00");
         f.m.Text4.setText("131000.00");
         f.menu(5);
       }},
      {"analysis-six-children", [](PrintedCase& f) { f.m.Combo13.setText("6"), f.menu(5); }},
  };
}

}  // namespace brm::test
