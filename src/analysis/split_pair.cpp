// The split custody pair of Worksheet Form 1: one generator builds both worksheets into one
// document, and the documents' road makes it as Worksheet Form 1.

#include <optional>
#include <string>

#include "analysis/split_custody.h"
#include "app/program.h"
#include "app/results_window.h"
#include "common/rtf_builder.h"
#include "documents/document_road.h"
#include "documents/worksheet1/worksheet1.h"
#include "engine/case_guard.h"
#include "engine/reverse.h"
#include "input/main_screen.h"

namespace brm {

std::optional<std::string> splitPair(DocumentContext& c, const SplitSummary& summary,
                                     SplitRuns& runs) {
  Program& p = c.p;
  Form1& m = p.Form1;
  common::RtfBuilder doc;
  {
    CaseGuard guard(p.caseView, {m.Combo13, m.Combo4, m.Combo5});
    runs.noncustodial = noncustodialRun(p);
    bool reversed = false;
    guard.undoOnExit([&p, &reversed] {
      if (!reversed) return;
      reversed = false;
      reverseCase(p.caseView);
    });
    reversed = true;
    runs.custodial = custodialRun(p);
    try {
      // The custodial parent's worksheet for the children living with the noncustodial
      // parent, built while the parents are reversed. Its calculation runs the engine's split
      // routine, which rewrites sp4 and sp5 with the roles exchanged: the offset takes the
      // two runs above.
      worksheet1Calculation(p);
      worksheet1(c, doc, WorksheetPart::FirstOfPair, nullptr);
      m.sp4 = *runs.noncustodial;
      m.sp5 = *runs.custodial;
      reversed = false;
      reverseCase(p.caseView);
      // The noncustodial parent's worksheet is for the children living with the custodial
      // parent.
      m.Combo13.setText(m.splitx.str());
      p.Form5.calc();
      postOffset(p, m.sp4, m.sp5);
      runs.offsetPosted = true;
      worksheet1Calculation(p);
      worksheet1(c, doc, WorksheetPart::SecondOfPair, &summary);
    } catch (const DocumentFailure&) {
      p.Form5.fhh = doc.str();
      throw;
    }
  }
  p.Form5.fhh = doc.str();
  return doc.str();
}

bool produceSplitPair(Program& p, const SplitSummary& summary, SplitRuns& runs) {
  const Document* worksheet = p.documents.find(DocumentId::Worksheet1);
  if (!worksheet) return false;
  Document pair = *worksheet;
  // Each worksheet of the pair is built on a calculation of its own.
  pair.calculation = nullptr;
  pair.build = [&summary, &runs](DocumentContext& c) { return splitPair(c, summary, runs); };
  std::optional<std::string> text = buildDocument(p, pair);
  if (text) showDocument(p, pair, *text);
  return text.has_value();
}

}  // namespace brm
