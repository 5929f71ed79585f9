#include "input/main_screen.h"

#include "app/program.h"

namespace brm {

Form1::Form1(Program& program)
    : forms::Form(program.desktop, "Form1", "2009 Brindlemark"),
      CaseInput(static_cast<forms::Form&>(*this)),
      p(program) {
  width = 9780;
  height = 7230;
}

}  // namespace brm
