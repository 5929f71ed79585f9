// The generator of Worksheet Form 1 and its entry in the documents' list: the document's
// header, then the page builders append to it (the split custody pair builds two worksheets
// into one document the same way, analysis/split_pair.cpp).

#include <optional>
#include <string>

#include "app/program.h"
#include "app/results_window.h"
#include "common/rtf_builder.h"
#include "documents/document_road.h"
#include "documents/worksheet1/worksheet1.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "engine/steps.h"
#include "input/main_screen.h"

namespace brm {

namespace {

// The step a failure of the guideline pages is reported with.
constexpr int kPagesStep = 19111;
constexpr const char* kErrorMessage =
    "An error occured generating Worksheet Form #1.  Error code: ";

}  // namespace

Document worksheetForm1() {
  Document d;
  d.id = DocumentId::Worksheet1;
  d.title = "Worksheet Form #1";
  d.menuRow = 0;
  d.key = forms::key::F9;
  d.fileName = "~form1.rtf";
  d.errorMessage = kErrorMessage;
  // A file the preview cannot load is reported; only one it cannot take at all is handed on.
  d.handOffWhenLoadFails = false;
  d.refusal = worksheet1Refusal;
  d.calculation = worksheet1Calculation;
  d.build = doform1;
  return d;
}

std::optional<std::string> worksheet1Refusal(const DocumentContext& c) {
  if (c.twentyPercent.on)
    return std::string("Please use Form #2 while calculating 20% of the gross");
  return std::nullopt;
}

void worksheet1Calculation(Program& p) {
  Form5& r = p.Form5;
  if (r.everyotheryear == 3) r.everyotheryear = 0;
  r.calc();
  const double splitMode = p.Form1.split.num();
  if (splitMode == 1 || splitMode == 2) split(p.caseView);
}

std::optional<std::string> doform1(DocumentContext& c) {
  Form5& r = c.p.Form5;
  common::RtfBuilder doc;
  try {
    worksheet1(c, doc, WorksheetPart::Whole, nullptr);
  } catch (const DocumentFailure&) {
    r.fhh = doc.str();
    throw;
  }
  r.fhh = doc.str();
  return doc.str();
}

void worksheet1(DocumentContext& c, common::RtfBuilder& doc, WorksheetPart part,
                const SplitSummary* summary) {
  Form5& r = c.p.Form5;
  r.v = 1;
  // Font 1 is declared as well: the noncustodial petitioner's title asks for it.
  common::RtfHeader header;
  header.fonts = 2;
  if (part != WorksheetPart::SecondOfPair) doc.header(header).crlf().fs(18).delimit().crlf();
  if (r.petitioner.str().empty()) r.petitioner = "C";
  if (r.petitioner.str() == "C")
    cpetform1(c, doc);
  else if (r.petitioner.str() == "NC")
    ncpetform1(c, doc);
  try {
    doform1page345(c.p, doc, part, summary);
  } catch (const std::exception&) {
    rethrowAtStep(kPagesStep);
  }
}

}  // namespace brm
