#pragma once
// Form16: the table of assumptions used as the number of children changes. calc presses
// its "Initial" button at every run; the table fills itself once after each reset.

#include "forms/forms.h"

namespace brm {

class Program;

struct Form16 : forms::Form {
  explicit Form16(Program& program);
  Program& p;

  // 1 once the table has been filled from the case; 0 after a reset.
  int freeze = 0;

  forms::CommandButton Command1{*this, "Command1", "Initial"};

  // The noncustodial (List1) and custodial (List2) columns, one list per number of children.
  forms::ListBox List1[7]{{*this, "List1(0)"}, {*this, "List1(1)"}, {*this, "List1(2)"},
                          {*this, "List1(3)"}, {*this, "List1(4)"}, {*this, "List1(5)"},
                          {*this, "List1(6)"}};
  forms::ListBox List2[7]{{*this, "List2(0)"}, {*this, "List2(1)"}, {*this, "List2(2)"},
                          {*this, "List2(3)"}, {*this, "List2(4)"}, {*this, "List2(5)"},
                          {*this, "List2(6)"}};
};

}  // namespace brm
