// Sections IV to VI of Worksheet Form 2: the deviations and the recommended support as typed
// on the case information window, then the obligation as the number of support children
// changes, one engine run per row.

#include <optional>
#include <string>

#include "app/program.h"
#include "common/error.h"
#include "common/rtf_builder.h"
#include "common/text_value.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "documents/worksheet2/worksheet2.h"

namespace brm {

namespace {

using common::RtfBuilder;
using common::TabStop;

// The number of support children as a whole number; a text that is no number fails.
int supportChildren(const Program& p) {
  const std::string& text = p.Form1.Combo13.text();
  std::optional<double> n = common::numberText(text);
  std::optional<int> whole = n ? common::toInt(*n) : std::nullopt;
  if (!whole)
    throw common::Error(common::kTypeMismatch,
                        "The number of support children \"" + text + "\" is no number");
  return *whole;
}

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
  doc.text(" ").b().text("VI.  CHANGES IN CHILD SUPPORT OBLIGATION AS NUMBER OF CHILDREN ");
  doc.text("ENTITLED TO").par();
  doc.text("      SUPPORT CHANGES ").b0();
  doc.text("(For cases with multiple children based on present income and applicable guidelines");
  doc.par();
  doc.text("      calculation method):").par();
  doc.delimit().par().delimit().b().text("VI-a. Basic Obligation ").b0();
  const int children = supportChildren(p);
  if (children == 1 || shared) {
    doc.text("(See Below)").par().crlf();
  } else {
    doc.par().crlf();
  }
  if (shared) {
    doc.text(" ").par().b().text("VI-b. Joint (Equally Shared) Physical Care Obligation ").b0();
    doc.par();
    if (children == 1) doc.text("         Not applicable").par();
  }
  doc.par().crlf();
}

}  // namespace brm
