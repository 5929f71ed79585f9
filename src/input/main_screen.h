#pragma once
// Form1: the main screen, on which a case is entered and the monthly support is shown.

#include <string>

#include "forms/forms.h"

namespace brm {

class Program;

struct Form1 : forms::Form {
  explicit Form1(Program& program);
  Program& p;

  // The program folder and the user data folder, each with a trailing "/".
  std::string ap, userp;
};

}  // namespace brm
