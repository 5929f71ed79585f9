// Section V of Worksheet Form 1, the special findings as typed on the case information
// window, and the verification that closes the worksheet: the represented party's oath, the
// attorney's certificate, the firm and the "Prepared by" line, then the closing brace.

#include <string>

#include "app/program.h"
#include "app/results_window.h"
#include "common/rtf_builder.h"
#include "documents/worksheet1/worksheet1.h"
#include "documents/worksheet1/worksheet_pieces.h"

namespace brm {

namespace {

using common::RtfBuilder;
using common::TabStop;

constexpr const char* kDateLine =
    " Date: __________________         __________________________________________";

}  // namespace

void specialFindings(Program& p, RtfBuilder& doc) {
  Form5& r = p.Form5;
  const auto& pet = worksheet::petitionerSide;
  const auto& resp = worksheet::respondentSide;
  // A finding's line: its letter (or none), a tab and the label with the value as typed.
  auto finding = [&doc](const std::string& letter, const std::string& text) {
    doc.pard({TabStop::left(360)});
    doc.plain();
    if (letter.empty()) doc.delimit();
    doc.text(letter).tab().text(text);
  };
  doc.keepWithNext().plainOnly().f(0).fs(18).b().text("V. SPECIAL FINDINGS").b0().par().crlf();
  doc.par().crlf();
  finding("A.", "Income imputed to Respondent:  " + resp(p, r.incimpp, r.incimpr).str());
  doc.par().crlf();
  finding("", "Income imputed to Petitioner:  " + pet(p, r.incimpp, r.incimpr).str());
  doc.par().par().crlf();
  finding("B.", "Estimated income of Respondent:  " + resp(p, r.estincp, r.estincr).str());
  doc.par().crlf();
  finding("", "Estimated income of Petitioner:  " + pet(p, r.estincp, r.estincr).str());
  doc.par().crlf();
  doc.par().crlf();
  finding("C.", "Deviations made from Child Support Guidelines:");
  doc.par();
  if (!r.deviations.str().empty()) {
    doc.pard({TabStop::left(720)});
    doc.plain().delimit().tab().text(r.deviations.str()).par().crlf();
  }
  doc.par().crlf();
  doc.pard({TabStop::left(360), TabStop::right(8800)});
  doc.plain().text("D.").tab().text("Requested amount of child support ").tab();
  doc.text(r.requestedsupportamt.str() + " per month").par();
  doc.par().crlf();
}

void verification(Program& p, RtfBuilder& doc) {
  doc.text(" ").par();
  worksheet::countyLine(p, doc);
  doc.pard({TabStop::left(1080)});
  const std::string party = worksheet::representedParty(p);
  worksheet::oath(p, doc);
  doc.text(kDateLine).par();
  doc.pard({TabStop::left(5000)}).keepLines();  // the oath's block ends with its caption
  doc.plainOnly().f(0).fs(18).tab().text("(" + party + ")").par().crlf();
  doc.par().crlf();
  doc.par().crlf();
  doc.pard({TabStop::left(720)});
  worksheet::certificate(p, doc);
  doc.text(kDateLine).par().crlf();
  worksheet::attorneyLines(p, doc, 4000);
  worksheet::preparedBy(p, doc);
}

}  // namespace brm
