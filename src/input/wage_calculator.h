#pragma once
// Form9: the wage calculator. Hours and hourly wages of either parent become a yearly wage
// income, which "Use This" puts into the parent's wage box on the main screen.
//
// Data flow: the four boxes of a column -> yearly() -> Label7/Label8 ("$##,##0.00");
// "Use This" -> the income limit -> Form1.Text3/Text4 as plain number text -> calc.
// The entries are not part of the case: hiding keeps them for the run, nothing saves them.

#include <string>

#include "forms/forms.h"

namespace brm {

class Program;

struct Form9 : forms::Form {
  explicit Form9(Program& program);
  Program& p;

  forms::Label Label1{*this, "Label1"};  // the title
  forms::Label Label9{*this, "Label9"};  // the column heading, a link to the party roles
  forms::Label Label2{*this, "Label2"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label5{*this, "Label5"};
  forms::Label Label6{*this, "Label6"};
  forms::Label Label12{*this, "Label12"};

  // Noncustodial column.
  forms::TextBox Text1{*this, "Text1"};  // regular hours per week
  forms::TextBox Text2{*this, "Text2"};  // wage per hour
  forms::TextBox Text3{*this, "Text3"};  // overtime hours per week
  forms::TextBox Text4{*this, "Text4"};  // overtime wage per hour
  // Custodial column.
  forms::TextBox Text5{*this, "Text5"};
  forms::TextBox Text9{*this, "Text9"};
  forms::TextBox Text7{*this, "Text7"};
  forms::TextBox Text8{*this, "Text8"};

  forms::Label Label10{*this, "Label10"};  // time and a half, noncustodial
  forms::Label Label11{*this, "Label11"};  // time and a half, custodial
  forms::Label Label7{*this, "Label7"};    // yearly income, noncustodial
  forms::Label Label8{*this, "Label8"};    // yearly income, custodial

  forms::CommandButton Command1{*this, "Command1", "Use This"};
  forms::CommandButton Command2{*this, "Command2", "Use This"};
  forms::CommandButton Command3{*this, "Command3", "Return"};

  // Paints the custodial boxes with the colour of brm-ccolor.txt; a missing or unreadable
  // file leaves them as they are.
  void ccolors();

 private:
  struct Column {
    forms::TextBox& hours;
    forms::TextBox& wage;
    forms::TextBox& overtimeHours;
    forms::TextBox& overtimeWage;
    forms::Label& timeAndAHalf;
    forms::Label& yearlyIncome;
  };
  Column left_{Text1, Text2, Text3, Text4, Label10, Label7};
  Column right_{Text5, Text9, Text7, Text8, Label11, Label8};

  void layOut();
  // (hours x wage + overtime hours x overtime wage) x 52, shown in the column's display.
  double showYearly(Column& column);
  void useThis(Column& column, forms::TextBox& wageIncome);
};

}  // namespace brm
