#pragma once
// The engine's case view of the program's windows: built once with Program
// (Program::caseView), so the engine reaches every control through it and no window.

#include "engine/case_view.h"

namespace brm {

class Program;

// Binds both parents' fields, the pairs Reverse exchanges, the other controls the engine
// reads and writes, and what the engine tells the user, to the program's windows.
CaseView makeCaseView(Program& p);

}  // namespace brm
