// Sections II and II.a of Worksheet Form 2, the guideline amount with the noncustodial
// parent's low-income rule and the extraordinary visitation credit, and section III in their
// place under shared physical care.

#include "app/program.h"
#include "app/results_window.h"
#include "common/rtf_builder.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "documents/worksheet2/worksheet2.h"

namespace brm {

void guidelineSupport(Program& p, common::RtfBuilder& doc) {
  worksheet::guidelineLines(p, doc, {"II.a.", false, false});
  // The share as the engine computed it, also where the low-income rule prints none.
  p.Form5.ncpsharetotalobligation = p.Form5.ps1;
}

void jointCareSupport(Program& p, common::RtfBuilder& doc) {
  worksheet::jointCareLines(p, doc, {"III.", "M.   ", false});
  doc.par();
}

}  // namespace brm
