// Section VII of Worksheet Form 2, the qualified additional dependent children read from
// their lines, and the verification that closes the worksheet.

#include <string>

#include "app/program.h"
#include "caseinfo/dependent_line.h"
#include "common/rtf_builder.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "documents/worksheet2/worksheet2.h"
#include "input/main_screen.h"

namespace brm {

namespace {

using common::RtfBuilder;
using common::TabStop;

constexpr const char* kSignatureRule = "__________________________________________";

// The stops of the children's rows: the name at 220 twips, whose child, the birth date and
// the four answers centred on 3000 to 8000.
void childColumns(RtfBuilder& doc) {
  doc.pard().tx(220);
  // Seven stops: whose child at 3000, the birth date at 4000, the answers at 5000 to 8000, and
  // 9000 for the tab that ends a child's row.
  for (int twips = 3000; twips <= 9000; twips += 1000) doc.tabStop(TabStop::centre(twips));
}

std::string answer(bool yes) { return yes ? "Y" : "N"; }

}  // namespace

// Only prints: each line of the list becomes one row, in list order and with duplicates kept, and
// nothing in the case is changed.
void additionalDependents(Program& p, RtfBuilder& doc) {
  const forms::ListBox& lines = p.Form1.List2;
  // The heading keeps with its first line.
  doc.pard({TabStop::left(360)}).keepWithNext();
  doc.plainOnly().f(0).fs(18).b().text("VII. ").tab();
  doc.text("Qualified Additional Dependent Deduction: ").b0().par().crlf();
  // An empty list gets the note in place of the table; returning here keeps the column headings
  // from standing over nothing.
  if (lines.listCount() == 0) {
    doc.pard({TabStop::left(720)}).keepWithNext().par().delimit().tab();
    doc.text("(No information about Qualified Dependent children given)").par().crlf();
    return;
  }
  // The second tab reaches 5200, which puts this caption above the answer columns that begin at
  // 5000.
  doc.pard().tx(220).tx(5200).tx(8900).keepWithNext();
  doc.plainOnly().f(0).fs(18).delimit().tab().tab().text("Paternity Establishment Method ");
  doc.par().par().crlf();
  // The headings and the rows take their stops from the same function, so a column moved there
  // moves in both.
  childColumns(doc);
  doc.keepWithNext();
  doc.plainOnly().f(0).fs(16).tab().delimit().tab().text("Whose ").tab().text("Date of ").tab();
  doc.text("Court/Admin. ").tab().text("In Court Stmt. ").tab().text("Paternity ").tab();
  doc.text("Child Born ").par().crlf();
  doc.plainOnly().f(0).fs(16).delimit().tab().ul().text("Child's Name ").tab().text("Child ");
  doc.tab().text("Birth ").tab().text("Order ").tab().text("& Consent ").tab();
  doc.text("Affidavit ").tab().text("During Marriage ").ulnone().par().crlf();
  // The pard in here also ends keepWithNext: the headings stay with the first child, while the
  // rows after it may break across pages.
  childColumns(doc);
  for (const std::string& line : lines.rows()) {
    const DependentChild child = readDependentLine(line);
    // Any other word prints as an empty cell; its tab is still written, so the birth date and the
    // answers stay in their columns.
    const std::string whose =
        child.whose == "Respondent" || child.whose == "Petitioner" ? child.whose : "";
    doc.plainOnly().f(0).fs(16).delimit().tab().delimit().text(child.name).tab().delimit();
    doc.text(whose).tab().delimit().text(child.birthDate).tab();
    doc.text(" " + answer(child.courtOrder) + " ").tab().text(answer(child.consent) + " ");
    doc.tab().text(answer(child.paternityAffidavit) + " ").tab();
    doc.text(answer(child.bornInMarriage) + " ").tab().text(" ").par().crlf();
  }
}

// Three signatures follow one another: the represented party's under the oath, the attorney's
// under the certificate, and the preparer's.
void affirmation(Program& p, RtfBuilder& doc) {
  doc.text(" ").par().par();
  worksheet::countyLine(p, doc);
  doc.pard({TabStop::left(1080)});
  const std::string party = worksheet::representedParty(p);
  worksheet::oath(p, doc);
  doc.pard({TabStop::left(4000), TabStop::left(5200)}).keepWithNext();
  doc.text("Date: __________________ ").tab().text(kSignatureRule).par();
  // The stops set above still hold: one tab took the signature rule to 4000, and two tabs set the
  // party's name in beneath it at 5200.
  doc.plainOnly().f(0).fs(18).tab().tab().text("(" + party + ")").par().crlf();
  doc.par().crlf();
  doc.par().crlf();
  doc.pard({TabStop::left(720), TabStop::left(4000)});
  worksheet::certificate(p, doc);
  doc.text(" Date: __________________ ").tab().text(kSignatureRule).par();
  worksheet::attorneyLines(p, doc, 5200);
  doc.par().par().crlf();
  doc.pard({TabStop::left(720), TabStop::left(4900)}).keepWithNext();
  doc.text("Prepared by: __________________________________ ").tab();
  doc.text("Date: ___________________________ ").par().crlf();
  // This has to stay the last piece written, since doform2 takes the text as it stands afterwards
  // and appends nothing more.
  worksheet::preparedBy(p, doc);
}

}  // namespace brm
