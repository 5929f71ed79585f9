// Whole affidavits as a lawyer gets them: built from the document menu or the preview's
// menu, shown through the documents' road in the real rich-text control, printed to PDF by
// its print job and read back with pdftotext. With BRM_DOCUMENT_DIR set, each document's RTF
// and PDF are kept there for a look.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "affidavit/affidavit_window.h"
#include "affidavit/item_lines.h"
#include "affidavit_case.h"
#include "app/results_window.h"
#include "input/main_screen.h"
#include "preview/preview_window.h"
#include "printed_pdf.h"

namespace brm::test {
namespace {

// A program whose preview holds the real rich-text control, with a case and its affidavit.
struct PrintedAffidavit : ProgramFixture {
  richtext::TextControl control{&clipboard};
  Form1& m = program.Form1;
  Form2& a = program.Form2;
  Form5& r = program.Form5;

  PrintedAffidavit() {
    // Replaces the rich-text service the fixture came with, so the preview loads documents into
    // this control and printShownDocument can print from the same one.
    program.svc.richText = &control;
    typeAffidavitCase(*this);
    m.Combo5.setText("1");
    r.remp1name = "Acme Tool & Die";
    r.pemp1name = "Des Moines Freight";
    m.firmname = "Smith & Lee, P.C.";
    typeAffidavitDates(a);
  }

  // Assets in four categories and other debts, expenses in three, two installments, the
  // retainer fees and two requests.
  void wholeAffidavit() {
    // The figures are chosen so that each total can be checked by hand. Net assets are 45,000 -
    // 1,500 - 2,000 + 2,500 + 32,000, plus the retainers of 1,500 and 750, which gives 78,250. The
    // 2,000 in list 8 is reported as other debts and not within the assets, leaving a net worth of
    // 76,250. A market value of "Unknown" counts as 0 while its encumbrance is still subtracted.
    AffidavitLists& lists = a.lists;
    lists.assetlists[0].store(
        {assetline("House at 12 Elm Street", "Joint", "125000.00", "80000.00")});
    lists.assetlists[1].store({assetline("2004 Ford Taurus", "Husband", "Unknown", "1500.00"),
                               assetline("2007 Honda Civic", "Wife", "9000.00", "11000.00")});
    lists.assetlists[4].store({assetline("Checking, First Bank", "Joint", "2500.00", "")});
    lists.assetlists[7].store({assetline("401(k)", "Husband", "32000.00", "")});
    lists.assetlists[8].store({assetline("Visa card", "Joint", "", "2000.00")});
    // The telephone line has an amount of 0 and must not be printed; the other expenses add up to
    // 950 + 600 + 400 = 1,950.
    lists.expenselists[0].store(
        {expenseline("House Payment or Rent", "950"), expenseline("Telephone", "0")});
    lists.expenselists[1].store({expenseline("Meals and Food", "600")});
    lists.expenselists[6].store({expenseline("Day Care", "400")});
    // The second figure of each installment is the balance, and the balances make the printed
    // total: 6,400 + 850 = 7,250. The name with an umlaut and an apostrophe has to survive the way
    // through RTF and PDF.
    lists.installmentlist.store({installmentline("Ford Credit", "275.00", "6400.00"),
                                 installmentline("Dr. Müller's clinic", "40.00", "850.00")});
    // The retainers come from these boxes and not from an asset list, yet they count in the total
    // assets. Child support and attorney fees are the requests filled in, so the word alimony must
    // not appear anywhere in the full affidavit.
    a.Text6.setText("1500");
    a.Text7.setText("750");
    a.Text17.setText("650.00");
    a.Text19.setText("2500.00");
  }
};

TEST(AffidavitPdf, WholeAffidavitsReadAsTheSwornStatement) {
  struct Row {
    const char* name;
    std::function<void(PrintedAffidavit&)> make;
    int pages;
    // Each string in lines must stand somewhere in the printed text and each one in absent
    // nowhere; their order is not checked. Columns are written with one blank between them, as the
    // text read back has to show them.
    std::vector<std::string> lines, absent;
  };
  const Row rows[] = {
      {"full-affidavit",
       [](PrintedAffidavit& f) {
         f.wholeAffidavit();
         f.m.show();
         f.m.List4.setListIndex(3);
       },
       3,
       {"IN THE IOWA DISTRICT COURT FOR POLK COUNTY",
        "IN RE THE MARRIAGE OF MARY JONES AND ROBERT JONES",
        "MARY JONES,",
        "Petitioner, CDCD 012345",
        "ROBERT JONES,",
        "AFFIDAVIT OF FINANCIAL STATUS",
        "I, Mary Jones, the Petitioner in the above-entitled matter",
        "DIVISION I - NET WORTH STATEMENT",
        "Description (H,W,J,C,T) Market Value Encumbrance Net Value",
        "House at 12 Elm Street J 125,000.00 80,000.00 45,000.00",
        "2004 Ford Taurus H Unknown 1,500.00 -1,500.00",
        "Life Insurance - None",
        "Robert Jones 1500.00 0.00 1500.00",
        "Mary Jones 750.00 0.00 750.00",
        "TOTAL ASSETS: $78,250.00",
        "Visa card J 2,000.00 -2,000.00",
        "TOTAL OTHER DEBTS: $2,000.00",
        "NET WORTH: $76,250.00",
        "*Ownership: H=Husband W=Wife J=Joint C=With Child T=With Third Party",
        "DIVISION II - CURRENT INCOME AND EXPENSES",
        "A. Income sources for Mary Jones",
        "Source: Acme Tool & Die",
        "Federal Tax with self plus 1 dependent exemption",
        "B. Income Sources for Robert Jones",
        "Federal Tax with self plus 0 dependent exemptions",
        "Are both spouses living in the same dwelling? No",
        "The mother, Mary Jones",
        "House Payment or Rent $950.00",
        "Day Care 400.00",
        "TOTAL MONTHLY EXPENSES: $1,950.00",
        "Ford Credit $275.00 $6,400.00",
        "Dr. Müller's clinic 40.00 850.00",
        "PAYMENTS AND OTHER DEBTS: $7,250.00",
        "AFFIANT REQUESTS:",
        "$650.00 per month child support",
        "$2,500.00 per month attorney fees",
        "Subscribed and sworn to before me by the said Mary Jones on this 10th day of March, 2009.",
        "Notary Public in the State of Iowa",
        "Prepared by Smith & Lee, P.C."},
       {"Telephone", "alimony"}},
      {"income-only-affidavit",
       [](PrintedAffidavit& f) {
         // The lists stay filled here, so the missing divisions, expenses and requests come from
         // the kind of affidavit and not from missing data. Making the other parent the petitioner
         // turns the names in the title round, while Mary Jones remains the one who swears, now as
         // the Respondent.
         f.wholeAffidavit();
         f.r.petitioner = "NC";
         f.r.represent = "Respondent";
         f.m.Combo1.setText("1");
         f.m.show();
         f.m.List4.setListIndex(3);
         // The full affidavit is already in the preview at this point; this call replaces it with
         // the income-only one, which takes 2 pages where the full one takes 3.
         f.program.Form8.userMenu(f.program.Form8.d);
       },
       2,
       {"IN RE THE MARRIAGE OF ROBERT JONES AND MARY JONES", "ROBERT JONES,", "MARY JONES,",
        "I, Mary Jones, the Respondent in the above-entitled matter",
        "statement of my present income as of the 3rd day of March, 2009.",
        "A. Income sources for Mary Jones", "B. Income Sources for Robert Jones",
        "Do the children reside in the family dwelling or elsewhere? Family Dwelling",
        "Subscribed and sworn to before me by the said Mary Jones",
        "Notary Public in the State of Iowa"},
       {"DIVISION", "Qualified Additional Dependents", "TOTAL MONTHLY EXPENSES", "AFFIANT REQUESTS",
        "Prepared by"}},
      {"empty-affidavit",
       [](PrintedAffidavit& f) { f.a.Command5.press(); },
       3,
       {"Real Estate - None", "Lawyer Retainer Fee - None", "Other Assets - None",
        "TOTAL ASSETS: $0.00", "TOTAL OTHER DEBTS: $0.00", "NET WORTH: $0.00", "None\n",
        "TOTAL MONTHLY EXPENSES: $0.00", "PAYMENTS AND OTHER DEBTS: $0.00"},
       {"AFFIANT REQUESTS"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PrintedAffidavit f;
    row.make(f);
    // When a document could not be built the preview stays hidden, and the last prompt says why. A
    // failed ASSERT leaves the whole test function, so the rows after it are not tried.
    ASSERT_TRUE(f.program.Form8.visible()) << f.dialogs.lastPrompt();
    const Printed printed =
        printShownDocument(f.program, f.control, row.name, f.programDir.path.string());
    ASSERT_EQ(printed.failure, "");
    EXPECT_EQ(printed.pages, row.pages);
    for (const std::string& line : row.lines)
      EXPECT_NE(printed.text.find(line), std::string::npos) << line << "\n" << printed.text;
    for (const std::string& line : row.absent)
      EXPECT_EQ(printed.text.find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace brm::test
