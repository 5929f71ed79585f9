#pragma once
// Form19: the split custody window, where each household's number of children is chosen.
// For now it holds the values the split custody arithmetic and the case file use.

#include "common/variant.h"
#include "forms/forms.h"

namespace brm {

class Program;

struct Form19 : forms::Form {
  explicit Form19(Program& program);
  Program& p;

  // Children living with the noncustodial parent (Combo1) and with the custodial parent
  // (Combo2), "1" to "5".
  forms::ComboBox Combo1{*this, "Combo1", forms::ComboBox::DropdownList};
  forms::ComboBox Combo2{*this, "Combo2", forms::ComboBox::DropdownList};

  // The split custody worksheet being built (0 when none); 1 while the window is open.
  common::Variant splitform1, form19visible;
};

}  // namespace brm
