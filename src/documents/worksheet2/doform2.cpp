// The generator of Worksheet Form 2 and its entry in the documents' list: it recomputes the
// case, writes the title block and has the section builders append to it.

#include <exception>
#include <optional>
#include <string>

#include "app/program.h"
#include "app/results_window.h"
#include "common/rtf_builder.h"
#include "documents/document_road.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "documents/worksheet2/worksheet2.h"
#include "input/main_screen.h"

namespace brm {

namespace {

using common::RtfBuilder;
using common::TabStop;

// The step a failure while the text is built is reported with.
constexpr int kTextStep = 123;
constexpr const char* kErrorMessage =
    "An error occured generating Worksheet Form #2.  Error code: ";

// A rule across the page: an underlined run of two tabs to the stop at 9100 twips.
void rule(RtfBuilder& doc, int halfPoints, bool bold = false) {
  doc.pard({TabStop::left(4800), TabStop::left(9100)}).plain(halfPoints);
  if (bold) doc.b();
  doc.ul().delimit().tab().delimit().tab().delimit();
  if (bold) doc.b0();
  doc.ulnone().par();
}

// The mark of an income source in its parentheses: "X" when marked, else a blank.
std::string mark(const common::Variant& check) { return check.num() == 1 ? "(X)" : "( )"; }

// The title, the date and the case number, then the parents' names over their captions and
// the methods used to determine each parent's income, custodial parent first.
void titleBlock(Program& p, RtfBuilder& doc) {
  Form5& r = p.Form5;
  common::RtfHeader header;
  header.family = common::RtfHeader::Family::Swiss;
  header.oneLine = true;
  header.marginTop = 1440;
  doc.header(header).fs(18).qc().delimit();
  doc.fs(18).f(0).tx(2600).tx(7000).delimit().tab().text("CHILD SUPPORT GUIDELINES WORKSHEET");
  const std::string exhibit = worksheet::exhibit(p);
  if (!exhibit.empty()) doc.tab().text(exhibit);
  doc.par().crlf();
  doc.qc().delimit().text(r.form2date.str()).par().crlf();
  doc.pard({TabStop::left(7000)}).ql().plain().text("Case No: " + r.docket.str()).tab();
  doc.text("Dependents:  " + r.form2dependents.str()).par().crlf();

  rule(doc, 18);
  doc.par().crlf();
  doc.pard({TabStop::left(4800), TabStop::left(9100)}).plain();
  doc.text("Name: " + p.Form1.Text2.text()).tab().text("Name: " + p.Form1.Text1.text() + " ");
  doc.tab().delimit().par().crlf();
  rule(doc, 3);
  doc.crlf();
  doc.plain(2).text(" ").par().crlf();
  doc.plain(16).text("    Custodial Parent ").tab().text("    Noncustodial Parent ").tab().par();
  doc.crlf();
  rule(doc, 3);
  doc.crlf();
  doc.par().par().crlf();

  doc.pard({TabStop::left(4800)}).plain().ul().text("Method(s) Used to Determine Income ");
  doc.ulnone().tab().ul().text("Method(s) Used to Determine Income").ulnone().par().crlf();
  const char* const sources[] = {"  Parent's Financial Statement/Verified Income",
                                 "  Other Sources (Net)", "  CSRU Median Income"};
  const common::Variant* custodial[] = {&r.rincsource1check, &r.rincsource2check,
                                        &r.rincsource3check};
  const common::Variant* noncustodial[] = {&r.pincsource1check, &r.pincsource2check,
                                           &r.pincsource3check};
  for (int k = 0; k < 3; ++k) {
    doc.pard({TabStop::left(4800)}).text(mark(*custodial[k]) + sources[k] + (k == 0 ? " " : ""));
    doc.tab().text(mark(*noncustodial[k]) + sources[k]).par();
    if (k == 0) doc.delimit();
    doc.crlf();
  }
  rule(doc, 3, true);
  doc.par().crlf();
  doc.plain().delimit().par().crlf();
}

}  // namespace

Document worksheetForm2() {
  Document d;
  d.id = DocumentId::Worksheet2;
  d.title = "Worksheet Form #2";
  d.menuRow = 1;
  d.key = forms::key::F10;
  d.fileName = "~form2.rtf";
  d.errorMessage = kErrorMessage;
  // The shared-care amounts depend on who petitions: an empty petitioner is the custodial
  // parent before the case is computed.
  d.calculation = [](Program& p) {
    if (p.Form5.petitioner.str().empty()) p.Form5.petitioner = "C";
    p.Form5.calc();
  };
  d.build = doform2;
  return d;
}

std::optional<std::string> doform2(DocumentContext& c) {
  Program& p = c.p;
  Form5& r = p.Form5;
  r.v = 2;
  RtfBuilder doc;
  titleBlock(p, doc);
  try {
    adjustedIncome(c, doc);
    doform2page234(p, doc);
  } catch (const std::exception&) {
    r.fhh = doc.str();
    rethrowAtStep(kTextStep);
  }
  r.fhh = doc.str();
  return doc.str();
}

void doform2page234(Program& p, RtfBuilder& doc) {
  worksheet::guidelineHeading(doc, "II.");
  if (p.Form5.Check3.value() == 1) {
    doc.text(" (see below) ").b0().par().par();
    jointCareSupport(p, doc);
  } else {
    guidelineSupport(p, doc);
  }
  recommendedSupport(p, doc);
  changingChildren(p, doc);
  additionalDependents(p, doc);
  affirmation(p, doc);
}

}  // namespace brm
