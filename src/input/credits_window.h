#pragma once
// Form7: the additional tax credits window. Each parent's additional federal and state
// credit, dependents aged seventeen and older and school district surtax, plus the switch
// that keeps calc from filling the credit amounts itself.

#include "forms/forms.h"

namespace brm {

class Program;

struct Form7 : forms::Form {
  explicit Form7(Program& program);
  Program& p;

  // Noncustodial parent.
  forms::TextBox Text1{*this, "Text1"};     // fedcreditdesc1
  forms::TextBox Text2{*this, "Text2"};     // fedcreditamt1
  forms::TextBox Text3{*this, "Text3"};     // statecreditdesc1
  forms::TextBox Text4{*this, "Text4"};     // statecreditamt1
  forms::ComboBox Combo1{*this, "Combo1"};  // olderdependents1, "0" to "15"
  forms::ComboBox Combo3{*this, "Combo3"};  // schooldistrict1: a district line, " (none selected) "

  // Custodial parent.
  forms::TextBox Text5{*this, "Text5"};     // fedcreditdesc2
  forms::TextBox Text6{*this, "Text6"};     // fedcreditamt2
  forms::TextBox Text7{*this, "Text7"};     // statecreditdesc2
  forms::TextBox Text8{*this, "Text8"};     // statecreditamt2
  forms::ComboBox Combo2{*this, "Combo2"};  // olderdependents2
  forms::ComboBox Combo4{*this, "Combo4"};  // schooldistrict2

  // noautocredits: ticked, calc neither writes the credit amounts nor computes the child
  // tax credit.
  forms::CheckBox Check1{*this, "Check1", "Check this box to prevent automatic updating --->"};
};

}  // namespace brm
