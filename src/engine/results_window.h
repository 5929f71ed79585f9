#pragma once
// Form5: the hidden window that owns the results record, the engine and the document
// generators. It is loaded at start-up and never shown.
//
// Data flow: the main screen's boxes (Form1), the overrides (Form11) and credits (Form7)
// windows -> calc -> the results record here -> Form1.Label95 and every document.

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

  // Recomputes the whole case from the input windows into this record and Form1.Label95.
  // Does nothing while Form1.silentload is 1.
  void calc();
  // The steps of calc that other procedures may run on their own.
  void exemptincome();            // personal-exemption phase-out of both parents
  void childtaxcreditphaseout();  // child tax credit of both parents
  void secalc1();                 // half the self-employment tax: set1
  void secalc2();                 // set2
  void childcare1();              // cce1, fcc1, scc1, sfcctc1
  void childcare2();              // the same for the custodial parent
  void childcarecalculation();    // both parents' credits used, refunds and net expenses
};

}  // namespace brm
