/*
 * Passes amounts up to and including the limit, and answers larger ones with a message and 0.
 */
#include "input/income_limit.h"

#include "app/program.h"

namespace brm {

double withinIncomeLimit(Program& p, double amount) {
  if (amount <= kIncomeLimit) return amount;
  p.msgbox("Income exceeds program limits");
  return 0;
}

}  // namespace brm
