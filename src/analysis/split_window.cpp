#include "analysis/split_window.h"

#include <string>

#include "app/program.h"

namespace brm {

Form19::Form19(Program& program)
    : forms::Form(program.desktop, "Form19", "Split Custody"), p(program) {
  width = 6000;
  height = 3600;
  Combo1.left = 600;
  Combo2.left = 3600;
  for (forms::ComboBox* c : {&Combo1, &Combo2}) {
    c->top = 1200;
    c->width = 1500;
    c->height = 315;
    for (int n = 1; n <= 5; ++n) c->addItem(std::to_string(n));
  }
  Combo1.tabIndex = 0;
  Combo2.tabIndex = 1;
}

}  // namespace brm
