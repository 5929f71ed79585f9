#pragma once
// Form1: the main screen, on which a case is entered and the monthly support is shown.

#include <string>

#include "forms/forms.h"
#include "input/case_input.h"

namespace brm {

class Program;

struct Form1 : forms::Form, CaseInput {
  explicit Form1(Program& program);
  Program& p;

  // Start-up state: the rich-text warnings shown this run, the last-case-folder file and
  // the case file named on the command line.
  int showonce = 0;
  std::string f, f2open;
};

}  // namespace brm
