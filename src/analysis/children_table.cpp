#include "analysis/children_table.h"

#include "app/program.h"

namespace brm {

Form16::Form16(Program& program) : forms::Form(program.desktop, "Form16"), p(program) {
  for (int k = 0; k < 7; ++k) {
    List1[k].left = 240 + 1300 * k;
    List1[k].top = 600;
    List1[k].height = 2000;
    List2[k].left = 240 + 1300 * k;
    List2[k].top = 2800;
    List2[k].height = 2000;
  }
  Command1.visible = false;
  // Filling the table from the case comes with the table itself; until then the button
  // only marks the table as filled.
  Command1.Click = [this] {
    if (freeze == 1) return;
    freeze = 1;
  };
}

}  // namespace brm
