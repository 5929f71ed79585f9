#pragma once
// The twenty-percent mode's boxes: each parent's federal tax, state tax and FICA overrides of
// the overrides window (Form11.Text31/32/37 for the noncustodial parent, Text40/41/42 for
// the custodial parent). The mode fills them (twentycalc at every recalculation); the
// preview's "20%" keeps what the user typed there while the mode is on.

#include <array>
#include <string>

namespace brm {

struct CaseView;

// Federal tax, state tax and FICA override, as their boxes hold them.
using TaxOverrides = std::array<std::string, 3>;

// The tax overrides of the parent `which` (1 noncustodial, 2 custodial).
TaxOverrides taxOverrides(CaseView& v, int which);
void putTaxOverrides(CaseView& v, int which, const TaxOverrides& texts);

// Each of the parent's three boxes gets one third of 20% of the parent's federal gross
// income, all its digits as far as the box's ten characters go: 30000 gives "2000",
// 100000 gives "6666.66666".
void fillTwentyPercent(CaseView& v, int which);

}  // namespace brm
