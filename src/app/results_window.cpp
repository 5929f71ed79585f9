#include "app/results_window.h"

#include <exception>
#include <memory>

#include "analysis/analysis_report.h"
#include "analysis/children_table.h"
#include "app/program.h"
#include "engine/guideline.h"
#include "engine/steps.h"
#include "input/main_screen.h"

namespace brm {

Form5::Form5(Program& program)
    : forms::Form(program.desktop, "Form5", "VIEWING AND PRINTING"), p(program) {
  for (forms::Control* c : controls()) c->visible = false;
  Load = [this] {
    previewmsg =
        "The information in this preview is subject to change. The viewing and printing of "
        "forms is unavailable until these guideline revisions have been made official.";
  };
  Command8.Click = [this] { analysisCommand(p); };
}

void Form5::calc() {
  Form1& m = p.Form1;
  if (m.silentload.num() == 1) return;
  // A failed run leaves the record as the last good run left it. Beyond running out of
  // memory only the schedule fails a run, so the record is kept aside only when it can.
  std::unique_ptr<common::ResultsRecord> before;
  if (refreshSchedule(p.caseView)) before = std::make_unique<common::ResultsRecord>(*this);
  try {
    m.Label95.setCaption("");
    p.Form16.Command1.press();
    twentycalc(p.caseView);
    m.List3.visible = false;
    m.m2 = "";
    calculate(p.caseView);
  } catch (const std::exception&) {
    // Ending here would lose the unsaved case: the message, then the calculation is
    // abandoned and the program goes on.
    if (before) static_cast<common::ResultsRecord&>(*this) = *before;
    m.Label95.setCaption("");
    p.msgbox(majorErrorMessage(p.ap));
  }
}

}  // namespace brm
