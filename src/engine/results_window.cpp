/*
 * Sets up the results window: its controls are hidden, loading it fills in the preview message,
 * and a click on Command8 runs the analysis for the same program.
 */
#include "engine/results_window.h"

#include "analysis/analysis_report.h"
#include "app/program.h"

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

}  // namespace brm
