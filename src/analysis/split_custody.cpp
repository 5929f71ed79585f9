/*
 * Computes support for each household by steering the main screen's child count and the order of
 * the parents, then nets the two amounts. The two run functions leave their changes in the case,
 * so the caller must restore it, and their results feed postOffset. The remaining functions tie
 * the split window's life to the main screen, mostly by pressing its Command1 to refresh the
 * amounts.
 */
#include "analysis/split_custody.h"

#include <cmath>
#include <optional>

#include "analysis/split_window.h"
#include "app/program.h"
#include "app/results_window.h"
#include "common/text_value.h"
#include "documents/document_list.h"
#include "documents/worksheet1/worksheet1.h"
#include "engine/reverse.h"
#include "engine/steps.h"
#include "input/main_screen.h"

namespace brm {

// Combo13 keeps the splitx count afterwards; putting the earlier count back is the caller's task.
double noncustodialRun(Program& p) {
  Form1& m = p.Form1;
  m.Combo13.setText(m.splitx.str());
  p.Form5.calc();
  m.sp4 = p.Form5.msa.num();
  return m.sp4.num();
}

double custodialRun(Program& p) {
  Form1& m = p.Form1;
  // Must precede the calculations: with the parents exchanged, msa gives the custodial parent's
  // obligation. The case is still reversed on return.
  reverseCase(p.caseView);
  m.Combo13.setText(m.splity.str());
  for (int run = 0; run < 3; ++run) p.Form5.calc();
  m.sp5 = p.Form5.msa.num();
  return m.sp5.num();
}

void postOffset(Program& p, double noncustodial, double custodial) {
  Form1& m = p.Form1;
  // Runs of 800 and 500 give sp6 300, "$300.00" and "NC"; equal runs give 0 and an empty splitowe.
  m.sp6 = std::fabs(noncustodial - custodial);
  m.splitowe1 = common::format(m.sp6, "$##,##0.00");
  m.splitowe = noncustodial > custodial ? "NC" : custodial > noncustodial ? "C" : "";
}

void splitCommand(Program& p) {
  Form19& window = p.Form19;
  if (window.visible()) {
    window.splitform1 = 0;
    p.Form1.Command20.caption = "Split";
    // Cleared so that splitReopened, which tests for 1, does not open the window again.
    window.form19visible = 0;
    window.unload();
  } else {
    openSplitWindow(p);
  }
}

void openSplitWindow(Program& p) {
  Form19& window = p.Form19;
  window.form19visible = 1;
  p.Form1.Command20.caption = "UNSPLIT";
  window.Command1.press();
  window.show();
}

void splitReopened(Program& p) {
  if (p.Form19.form19visible.num() == 1) openSplitWindow(p);
}

void splitCleared(Program& p) {
  if (p.Form19.loaded()) p.Form19.unload();
  p.Form1.Label8.setCaption("");
  p.Form1.Label8.visible = false;
}

void splitAmountChanged(Program& p) {
  if (p.Form19.visible()) p.Form19.Command1.press();
}

void splitActivation(Program& p) {
  Form1& f1 = p.Form1;
  std::optional<int> splitState = common::toInt(f1.split.num());
  // An empty result from toInt equals neither 1 nor 2, so it also returns here.
  if (splitState != 1 && splitState != 2) return;
  split(p.caseView);
  // When the runs cancel out, splitowe is empty and the label keeps its earlier caption.
  std::string owe = f1.splitowe.str();
  if (owe == "C")
    f1.Label8.setCaption("Owed by " +
                         (f1.Text2.text().empty() ? "Custodial Parent" : f1.Text2.text()));
  else if (owe == "NC")
    f1.Label8.setCaption("Owed by " +
                         (f1.Text1.text().empty() ? "Noncustodial Parent" : f1.Text1.text()));
}

bool splitMenuRequest(Program& p, DocumentId id) {
  if (!p.Form19.visible()) return false;
  if (id == DocumentId::Worksheet1) {
    // Command1 goes first so that Command2 works on refreshed amounts.
    p.Form19.Command1.press();
    p.Form19.Command2.press();
    return true;
  }
  if (id == DocumentId::Worksheet2) {
    p.msgbox("Form #2 is not yet configured for split custody.  Please use Form #1");
    return true;
  }
  return false;
}

}  // namespace brm
