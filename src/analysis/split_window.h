#pragma once
// Form19: the split custody window. The user picks how many children live with each parent;
// Refresh computes what each parent owes for the children living with the other, and the
// offset, and View Worksheet has the documents' road make the pair of split custody
// worksheets as one document. The rest of split custody is in split_custody.h.
//
// Data flow: Combo2 (children with the custodial parent) -> Form1.splitx -> noncustodialRun
// -> nccs, nccmo; Combo1 -> Form1.splity -> custodialRun (the parents reversed) -> ccs, ccmo;
// Reverse back, the case's own number of children -> calc -> csowed, cmo, Form1.splitowe and
// the labels. View Worksheet: produceSplitPair with the summary of the last Refresh -> the
// same two runs and both worksheets -> the labels show its runs. Both put the case back
// through the what-if guard, a failing run included.
//
// While it is open Form1.split is 1 (2 once a computation ran); closing it ends split
// custody: split and splitform1 0, the main screen's Split button reads "Split" again, its
// "Owed by" label goes and a calculation shows the case's own support. Clearing or opening
// a case closes it.

#include "common/variant.h"
#include "forms/forms.h"

namespace brm {

class Program;
struct SplitSummary;

struct Form19 : forms::Form {
  explicit Form19(Program& program);
  Program& p;

  // Column headings.
  forms::Label Label15{*this, "Label15"};  // "Parent Names"
  forms::Label Label3{*this, "Label3"};    // "Children"
  forms::Label Label8{*this, "Label8"};    // "Child Support"
  forms::Label Label9{*this, "Label9"};    // "Cash Medical"
  // The noncustodial parent's row: name, children living with that parent ("1" to "5"),
  // support owed, cash medical support.
  forms::Label Label1{*this, "Label1"};
  forms::ComboBox Combo1{*this, "Combo1"};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label10{*this, "Label10"};
  // The custodial parent's row.
  forms::Label Label2{*this, "Label2"};
  forms::ComboBox Combo2{*this, "Combo2"};
  forms::Label Label5{*this, "Label5"};
  forms::Label Label11{*this, "Label11"};
  // The offset row: "Offset Amount" or who owes, the support and the cash medical offsets.
  forms::Label Line1{*this, "Line1"};
  forms::Label Label7{*this, "Label7"};
  forms::Label Label6{*this, "Label6"};
  forms::Label Label12{*this, "Label12"};

  forms::CommandButton Command3{*this, "Command3", "Help"};
  forms::CommandButton Command1{*this, "Command1", "Refresh"};
  forms::CommandButton Command2{*this, "Command2", "View Worksheet"};
  forms::CommandButton Command4{*this, "Command4", "Exit"};
  forms::Label Label14{*this, "Label14"};
  forms::Label Label13{*this, "Label13"};

  // 1 while the pair of split custody worksheets is being made, else 0.
  common::Variant splitform1;
  // Monthly support and cash medical support of the last Refresh: the noncustodial parent's
  // for the children with the custodial parent (nccs, nccmo), the custodial parent's for the
  // children with the noncustodial parent (ccs, ccmo), and their differences without sign.
  common::Variant nccs, ccs, csowed, nccmo, ccmo, cmo;
  // 1 while the window is open; kept in the case file, which reopens it.
  common::Variant form19visible;

  // The last Refresh's amounts, as the pair's summary prints them.
  SplitSummary summary() const;

 private:
  // The geometry, captions and looks (split_window_layout.cpp).
  void layOut();
  // Both computations refuse a visitation band other than "0 to 127"; true when refused.
  bool refused();
  void refresh();
  void viewWorksheet();
  // The offset row for the two households' support: who owes and how much; `cancelsOut` is
  // the amount's caption when nobody owes.
  void showOffset(double noncustodial, double custodial, const char* cancelsOut);
  void help();
  void closing();
};

}  // namespace brm
