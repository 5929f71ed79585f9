#pragma once
// Form15: claiming the children every other year. The user sets each parent's children
// claimed and filing status for this year and next; the window computes the case for both
// years and shows the two monthly supports and their average.
//
// Data flow: the current-year picks (Combo5..Combo8) are the main screen's tax inputs
// (Form1.Combo4, Combo5, Combo11, Combo12): choosing one writes it there and recalculates.
// Calculate: calc on the case as it stands -> year1; next year's picks (Combo1..Combo4) into
// the main screen -> calc -> year2; Label2 shows both and their average; then the
// current-year picks go back into the main screen and calc runs once more (the what-if
// guard, so a failing run puts them back too). Form5.everyotheryear is 1 and 2 during the
// two runs and 0 at every other moment.
//
// Opened with show(): its Load presets the picks from the case and calculates; closing it
// (its button or its close box) brings the main screen back and unloads it.

#include <string>

#include "forms/forms.h"

namespace brm {

class Program;

struct Form15 : forms::Form {
  explicit Form15(Program& program);
  Program& p;

  // The framed box around the content; declared first so that it lies behind the rest.
  forms::Label Label13{*this, "Label13"};
  forms::Label Label1{*this, "Label1"};  // the title

  // Noncustodial parent: this year (Combo5, Combo6) and next year (Combo1, Combo3).
  forms::Label Label9{*this, "Label9"};
  forms::ComboBox Combo5{*this, "Combo5", forms::ComboBox::DropdownList};  // "0".."12"
  forms::Label Label10{*this, "Label10"};
  forms::ComboBox Combo6{*this, "Combo6", forms::ComboBox::DropdownList};  // filing status
  forms::Label Label4{*this, "Label4"};
  forms::ComboBox Combo1{*this, "Combo1", forms::ComboBox::DropdownList};
  forms::Label Label6{*this, "Label6"};
  forms::ComboBox Combo3{*this, "Combo3", forms::ComboBox::DropdownList};

  // Custodial parent: this year (Combo7, Combo8) and next year (Combo2, Combo4).
  forms::Label Label11{*this, "Label11"};
  forms::ComboBox Combo7{*this, "Combo7", forms::ComboBox::DropdownList};
  forms::Label Label12{*this, "Label12"};
  forms::ComboBox Combo8{*this, "Combo8", forms::ComboBox::DropdownList};
  forms::Label Label5{*this, "Label5"};
  forms::ComboBox Combo2{*this, "Combo2", forms::ComboBox::DropdownList};
  forms::Label Label7{*this, "Label7"};
  forms::ComboBox Combo4{*this, "Combo4", forms::ComboBox::DropdownList};

  forms::Label Label3{*this, "Label3"};  // "NOTE:"
  forms::Label Label8{*this, "Label8"};  // the note
  // The results: " This year: $1,234.56", "  Next year: ...", "  Average:   ...".
  forms::Label Label2{*this, "Label2"};

  forms::CommandButton Command4{*this, "Command4", "?"};
  forms::CommandButton Command1{*this, "Command1", "Create Worksheet"};
  forms::CommandButton Command2{*this, "Command2", "Close Window"};
  // Calculate: below the window's visible area, pressed in code.
  forms::CommandButton Command3{*this, "Command3", "Calculate"};

  // This year's and next year's monthly support, as the main screen shows it after each run.
  double year1 = 0, year2 = 0;

  // Paints the custodial parent's four picks with the colour of brm-ccolor.txt; a missing
  // or unreadable file leaves them as they are.
  void ccolors();

 private:
  // The geometry, captions and looks (every_other_year_layout.cpp).
  void layOut();
  // The pick lists' rows, the presets from the case and the note, as each opening starts.
  void setUp();
  // The question captions with the parents' names as they are now; the current-year ones
  // only with `currentYear`.
  void writeQuestions(bool currentYear);
  void calculate();
  // The current-year picks back into the main screen, the mode off.
  void putCurrentYearBack();
  // The main screen back; the window itself closes after.
  void backToMainScreen();
  bool closing_ = false;
};

}  // namespace brm
