#pragma once
// Form14: the start and update window: the manual update, pages of the maker's web site, the
// newsletter and the way to the program configuration window. It loads afresh at each
// opening and asks to turn the update warning back on while it is off.

#include "forms/forms.h"

namespace brm {

class Program;

struct Form14 : forms::Form {
  explicit Form14(Program& program);
  Program& p;

  forms::CommandButton Command1{*this, "Command1", "Check for important FREE program updates"};
  forms::CommandButton Command4{*this, "Command4", "FREE Legal Forms (online)"};
  forms::CommandButton Command2{*this, "Command2"};
  forms::CommandButton Command5{*this, "Command5", "Program Configuration"};
  forms::Label Image2{*this, "Image2"};
  forms::Label Label2{*this, "Label2"};
  forms::Label Label1{*this, "Label1"};
  forms::CheckBox Check2{*this, "Check2",
                         "When checked, automatically go online and look for important free "
                         "program updates."};
  forms::CommandButton Command6{*this, "Command6"};

 private:
  void layOut();
  void newsletter();
};

}  // namespace brm
