#pragma once
// The steps of the recalculation that live outside calc itself, at their call points.

namespace brm {

class Program;

// Fills the cash medical boxes Form1.Text14/Text22 and Label47/Label49 from pnmi and gross income.
void cashmedicalcalc(Program& p);
// Shared physical care: looks the basic amount up and computes the whole shared-care chain.
void calcshared(Program& p);
// Refills the tax override boxes of the parents in the twenty-percent mode.
void twentycalc(Program& p);

}  // namespace brm
