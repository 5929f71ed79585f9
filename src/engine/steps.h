#pragma once
// The recalculation's steps on the case view, and the procedures built on whole
// recalculations (CaseView::recalc, the program's Form5::calc).
//
// Data flow: Form5::calc (app/) -> the twenty-percent mode's boxes (twentycalc) ->
// calculate: federal tax -> Iowa tax -> FICA -> gross and net income (cash medical
// support) -> the guideline amount -> shared care -> the results record and the support label.

namespace brm {

struct CaseView;

// Every step of the calculation after the twenty-percent mode, in its fixed order, on the
// guideline schedule as refreshSchedule (engine/guideline.h) last looked at it. A step that
// fails throws; the caller puts the record back and tells the user.
void calculate(CaseView& v);

// The steps of calculate that other steps run on their own.
void exemptincome(CaseView& v);            // personal-exemption phase-out of both parents
void childtaxcreditphaseout(CaseView& v);  // child tax credit of both parents
void secalc1(CaseView& v);                 // half the self-employment tax: set1
void secalc2(CaseView& v);                 // set2
void childcare1(CaseView& v);              // cce1, fcc1, scc1, sfcctc1
void childcare2(CaseView& v);              // the same for the custodial parent
void childcarecalculation(CaseView& v);    // both parents' credits used, refunds and net expenses

// Fills the cash medical boxes (Form1.Text14/Text22) and their labels (Label47/Label49) from
// pnmi and gross income.
void cashmedicalcalc(CaseView& v);
// Shared physical care: looks the basic amount up and computes the whole shared-care chain.
void calcshared(CaseView& v);
// calcshared as the recalculation runs it: a failing step (a schedule line that cannot be
// read) fails the whole calculation, which then shows its major error; no message of its own.
void calcsharedOrFail(CaseView& v);
// The shared-care chain again from the amounts calcshared looked up, with the table columns
// gaocsp/gaocsr and the net amount naocsfjpsao.
void calcsharedaskidschange(CaseView& v);
// The shared-care amounts with their health insurance shares, then the case recomputed with
// them: calcshared, calcsharedaskidschange, recalc.
void recalcSharedCare(CaseView& v);
// The rerun of a changed amount under shared physical care: recalcSharedCare, one run without
// the shared-care flag (the flag comes back and the case is recomputed however that run
// ends), then recalcSharedCare again.
void sharedCareRerun(CaseView& v);
// Refills the tax override boxes of the parents in the twenty-percent mode.
void twentycalc(CaseView& v);
// Split custody: one run per household, the parents reversed for the second, and the net
// amount with the paying parent posted on the main screen. Only in split mode.
void split(CaseView& v);

}  // namespace brm
