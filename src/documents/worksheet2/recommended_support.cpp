// Sections IV to VI of Worksheet Form 2: the deviations and the recommended support as typed
// on the case information window, then the obligation as the number of support children
// changes, one engine run per row.

#include <string>

#include "app/program.h"
#include "app/results_window.h"
#include "common/rtf_builder.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "documents/worksheet2/worksheet2.h"

namespace brm {

namespace {

using common::RtfBuilder;
using common::TabStop;

}  // namespace

void recommendedSupport(Program& p, RtfBuilder& doc) {
  Form5& r = p.Form5;
  doc.pard({TabStop::left(360)});
  doc.plain().b().text("IV.").tab().text("Deviations: ").b0();
  doc.text("  " + r.deviations.str() + " ").par().par().crlf();
  doc.pard({TabStop::left(360)});
  doc.plain().b().text("V.").tab().delimit().ul().text("RECOMMENDED AMOUNT OF SUPPORT:");
  doc.b0().ulnone().text("   " + r.requestedsupportamt.str() + " per month  ").par().par().crlf();
  doc.pard({TabStop::left(360)});
  doc.plain().b().text("V-a.").tab().text("Recommended Amount of Accrued Support:").b0();
  doc.text(" ").par().par().crlf();
  doc.par().crlf();
}

void changingChildren(Program& p, RtfBuilder& doc) {
  const bool shared = p.Form5.Check3.value() == 1;
  worksheet::changesHeading(doc);
  doc.delimit().par().delimit().b().text("VI-a. Basic Obligation ").b0();
  const int children = worksheet::supportChildren(p);
  if (children == 1 || shared) {
    doc.text("(See Below)").par().crlf();
  } else {
    doc.par().crlf();
    worksheet::basicObligationTable(
        p, doc, children,
        {{200, 1700, 3000, 4500, 6300, 7800}, {200, 2000, 3500, 5000, 6700, 8200}, false});
  }
  if (shared) {
    doc.text(" ").par();
    worksheet::jointCareTable(p, doc, children, true,
                              {{200, 2300, 4600, 7300}, {200, 2700, 5000, 7600}, false});
  }
  doc.par().crlf();
}

}  // namespace brm
