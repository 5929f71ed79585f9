#pragma once
// Form5: the hidden window that owns the results record and runs the engine for the whole
// program. It is loaded at start-up and never shown.
//
// Data flow: the main screen's boxes (Form1), the overrides (Form11) and credits (Form7)
// windows -> Form5::calc -> the engine on the case view (engine/steps.h) -> the results
// record here -> Form1.Label95 and every document.

#include "common/results_record.h"
#include "forms/forms.h"

namespace brm {

class Program;

struct Form5 : forms::Form, common::ResultsRecord {
  explicit Form5(Program& program);
  Program& p;

  forms::CheckBox Check1{*this, "Check1", "check 1 Form 1 - Show uncovered medical percentage"};
  forms::CheckBox Check2{*this, "Check2", "check2 Form 1 - Show weekly child support amount"};
  forms::CheckBox Check3{*this, "Check3", "Check3 Form1 Shared Custody"};
  forms::CommandButton Command8{*this, "Command8", "ANALYSIS"};

  // Recomputes the whole case from the input windows into this record and Form1.Label95,
  // with what a calculation does to the windows around it: the children table starts
  // afresh, the period chooser goes away, and a failure puts the record back and tells the
  // user. Does nothing while Form1.silentload is 1.
  void calc();
};

}  // namespace brm
