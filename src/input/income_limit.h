#pragma once
// The largest yearly amount an income box of the main screen takes. Every road that puts an
// amount there (the period chooser, the wage calculator, the IPERS wages) holds it to this.

namespace brm {

class Program;

inline constexpr double kIncomeLimit = 9999999.99;

// The amount itself when it is at most 9,999,999.99; otherwise shows "Income exceeds program
// limits" and gives 0.
double withinIncomeLimit(Program& p, double amount);

}  // namespace brm
