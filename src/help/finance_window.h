#pragma once
// Finance: the finance calculator, a small side window with six loan, savings and
// depreciation calculations and a button for the desktop's calculator. It neither reads nor
// changes the case; apart from the rows of its table it keeps nothing between calculations.
//
// Data flow: a calculation button -> explanation box (Cancel ends it) -> input boxes (an
// entry whose leading number is 0 cancels) -> the timing question -> the financial functions
// (help/finance_functions.h) on the entries read as whole numbers -> a result box. The payment
// calculation may fill List1 with its amortization table, which then shows in place of the
// buttons until "Return".
// However the window is left (Exit, Esc, its close box, another of the program's windows
// becoming active), the main screen comes back on its opening page and the window unloads.

#include "forms/forms.h"

namespace brm {

class Program;

struct Finance : forms::Form {
  explicit Finance(Program& program);
  Program& p;

  forms::CommandButton Command9{*this, "Command9"};
  forms::CommandButton Command7{*this, "Command7"};
  forms::CommandButton Command4{*this, "Command4"};
  forms::CommandButton Command11{*this, "Command11"};
  forms::CommandButton Command1{*this, "Command1"};
  forms::CommandButton Command3{*this, "Command3"};
  forms::CommandButton Command2{*this, "Command2"};  // the desktop's calculator
  forms::CommandButton Command5{*this, "Command5"};  // "Exit", or "Return" on the table face
  forms::ListBox List1{*this, "List1"};              // the amortization table
  forms::Label Label1{*this, "Label1"};              // the table's column heading

 private:
  // The geometry, captions and design values, as every opening starts (finance_window_layout.cpp).
  void layOut();
  // The table face (the table in place of the calculation buttons) or the buttons face.
  void showTable(bool shown);

  // The six calculations.
  void payment();
  void monthsToRepay();
  void interestOwed();
  void interestRate();
  void futureValue();
  void depreciation();

  // The main screen back on its opening page, with the focus on its navigator.
  void backToMainScreen();
  // The main screen back, then the window unloaded.
  void close();
  bool closing_ = false;
};

}  // namespace brm
