#pragma once
// Form11: the calculation overrides window. For each parent an optional replacement of ten
// computed items; an empty box keeps the computed value, any text replaces it where calc
// produces that value. Leaving a box recalculates the case.
//
// Data flow: key typed (the amount-key rule: digits and one point; Enter moves along the
// Enter order) -> box LostFocus ("###0.00" unless empty) -> Form5.calc, which reads the boxes
// (engine/parent_fields) -> the results record and the main screen's Label95; for the cash
// medical pair cashmedicalcalc then copies the override into Form1.Text14/Text22.
// The window is only hidden, never unloaded: its boxes are part of the case for the run.

#include <string>

#include "forms/forms.h"

namespace brm {

class Program;

struct Form11 : forms::Form {
  explicit Form11(Program& program);
  Program& p;

  // The frame of the rows and the child care block inside it; the button strip below.
  forms::Frame Frame1{*this, "Frame1"};
  forms::Frame Frame2{*this, "Frame2"};
  forms::Frame Frame3{*this, "Frame3"};

  forms::Label Label1{*this, "Label1"};  // "Program Overrides"
  forms::Label Label2{*this, "Label2"};  // "(Yearly Amounts)"
  forms::Label Label3{*this, "Label3"};  // the column heading; shows the party roles
  // Captions of the tax rows, then "Cash Medical Support".
  forms::Label Label4{*this, "Label4"};
  forms::Label Label5{*this, "Label5"};
  forms::Label Label6{*this, "Label6"};
  forms::Label Label7{*this, "Label7"};
  forms::Label Label8{*this, "Label8"};
  forms::Label Label9{*this, "Label9"};
  // "Child Care Overrides" and the captions of the child care rows.
  forms::Label Label10{*this, "Label10"};
  forms::Label Label11{*this, "Label11"};
  forms::Label Label12{*this, "Label12"};
  forms::Label Label13{*this, "Label13"};
  forms::Label Label14{*this, "Label14"};
  // Captions of the boxes nobody reads: the earned income credit pair (hidden) and the
  // spouse exemption switches (below the visible area).
  forms::Label Label15{*this, "Label15"};
  forms::Label Label16{*this, "Label16"};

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

  forms::CommandButton Command4{*this, "Command4", "Explanation"};
  forms::CommandButton Command3{*this, "Command3", "Clear"};
  forms::CommandButton Command1{*this, "Command1", "Help"};
  forms::CommandButton Command2{*this, "Command2", "Done"};

  void layOut();
  // Paints the custodial boxes (not the cash medical one) with the colour of
  // brm-ccolor.txt; a missing or unreadable file leaves them as they are.
  void ccolors();
  // Empties the twelve tax boxes, the earned income credit pair included; no calc.
  void clearmod();
  // The help record of the main screen's current navigator row (brmhelp.txt) in a box;
  // brings this window back up when that row is the overrides section.
  void help();
};

}  // namespace brm
