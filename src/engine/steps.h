#pragma once
// The steps of the recalculation that live outside calc itself, at their call points, and
// the procedures built on whole recalculations.

namespace brm {

class Program;

// Fills the cash medical boxes Form1.Text14/Text22 and Label47/Label49 from pnmi and gross income.
void cashmedicalcalc(Program& p);
// Shared physical care: looks the basic amount up and computes the whole shared-care chain.
void calcshared(Program& p);
// calcshared as the recalculation runs it: a failing step (a schedule line that cannot be
// read) fails the whole calculation, which then shows its major error; no message of its own.
void calcsharedOrFail(Program& p);
// The shared-care chain again from the amounts calcshared looked up, with the table columns
// gaocsp/gaocsr and the net amount naocsfjpsao.
void calcsharedaskidschange(Program& p);
// The shared-care amounts with their health insurance shares, then the case recomputed with
// them: calcshared, calcsharedaskidschange, calc.
void recalcSharedCare(Program& p);
// The rerun of a changed amount under shared physical care: recalcSharedCare, one run without
// the shared-care flag (the flag comes back and the case is recomputed however that run
// ends), then recalcSharedCare again.
void sharedCareRerun(Program& p);
// Refills the tax override boxes of the parents in the twenty-percent mode.
void twentycalc(Program& p);
// Split custody: one run per household, the parents reversed for the second, and the net
// amount with the paying parent posted on the main screen. Only in split mode.
void split(Program& p);

}  // namespace brm
