#include "preview/preview_window.h"

#include "app/program.h"

namespace brm {

Form8::Form8(Program& program) : forms::Form(program.desktop, "Form8"), p(program) {
  width = 12000;
  height = 9000;
}

}  // namespace brm
