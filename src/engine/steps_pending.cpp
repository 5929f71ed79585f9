// Steps whose rules are not built yet: they change nothing.
#include "engine/steps.h"

namespace brm {

void cashmedicalcalc(Program&) {}
void calcshared(Program&) {}
void twentycalc(Program&) {}

}  // namespace brm
