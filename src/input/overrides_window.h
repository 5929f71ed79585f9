#pragma once
// Form11: the calculation overrides window. For each parent an optional replacement of ten
// computed items; an empty box keeps the computed value, any text replaces it where calc
// produces that value. Leaving a box recalculates the case.

#include "forms/forms.h"

namespace brm {

class Program;

struct Form11 : forms::Form {
  explicit Form11(Program& program);
  Program& p;

  // Tax rows, noncustodial then custodial (yearly amounts).
  forms::TextBox Text31{*this, "Text31"};  // fedtaxoverride1
  forms::TextBox Text32{*this, "Text32"};  // statetaxoverride1
  forms::TextBox Text37{*this, "Text37"};  // ficaoverride1
  forms::TextBox Text38{*this, "Text38"};  // fedstddedoverride1
  forms::TextBox Text39{*this, "Text39"};  // statestddedoverride1
  forms::TextBox Text73{*this, "Text73"};  // eicoverride1, hidden, never read
  forms::TextBox Text40{*this, "Text40"};  // fedtaxoverride2
  forms::TextBox Text41{*this, "Text41"};  // statetaxoverride2
  forms::TextBox Text42{*this, "Text42"};  // ficaoverride2
  forms::TextBox Text43{*this, "Text43"};  // fedstddedoverride2
  forms::TextBox Text44{*this, "Text44"};  // statestddedoverride2
  forms::TextBox Text74{*this, "Text74"};  // eicoverride2, hidden, never read

  // Cash medical support row.
  forms::TextBox Text9{*this, "Text9"};    // cashmedoverride1
  forms::TextBox Text10{*this, "Text10"};  // cashmedoverride2

  // Child care block.
  forms::TextBox Text1{*this, "Text1"};  // ccfedcreditoverride1
  forms::TextBox Text2{*this, "Text2"};  // ccstatecreditoverride1
  forms::TextBox Text3{*this, "Text3"};  // ccstaterefundoverride1
  forms::TextBox Text4{*this, "Text4"};  // ccnetexpenseoverride1
  forms::TextBox Text5{*this, "Text5"};  // ccfedcreditoverride2
  forms::TextBox Text6{*this, "Text6"};  // ccstatecreditoverride2
  forms::TextBox Text7{*this, "Text7"};  // ccstaterefundoverride2
  forms::TextBox Text8{*this, "Text8"};  // ccnetexpenseoverride2

  // keepspousalsupport: ticked, no parent's spousal support leaves taxable income.
  forms::CheckBox Check1{*this, "Check1",
                         "When checked, prevents the program from removing spousal support from "
                         "taxable income."};
  // spouseexemption1/2: below the visible area, saved and swapped, read by no calculation.
  forms::CheckBox Check2{*this, "Check2"};
  forms::CheckBox Check3{*this, "Check3"};
  // lowincomeinsurance: hidden and never set.
  forms::CheckBox Check4{*this, "Check4",
                         "When checked, allows medical insurance payment by low income parents "
                         "in Section III"};
};

}  // namespace brm
