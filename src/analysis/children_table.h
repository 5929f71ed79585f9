#pragma once
// Form16: the table of assumptions used as the number of support children decreases. For
// each smaller number of children it holds, per parent, the values that change with the
// children; every calculation that steps down through smaller numbers (the worksheets'
// tables, the cash medical analyses) reads it.
//
// Data flow: calc presses "Initial" (Command1) at every run -> while the table is not built
// (freeze 0) it is built from the case: a row for each count from the case's number of
// support children less one down to the larger of 1 and that number less 8, blank rows to 8
// -> freeze 1, so the user's edits survive every later run. "Reset All" (Command2) rebuilds
// it from the case as it now stands. Readers find a count's row with rowFor and take each
// cell as the number its text begins with.

#include <array>
#include <optional>
#include <string>

#include "forms/forms.h"

namespace brm {

class Program;

// The values of one row for one parent, in the table's columns 1 to 6.
struct ChildrenRow {
  std::array<std::string, 6> noncustodial, custodial;
};

// The smallest number of children a row is for, with `supportChildren` support children: the
// rows go from one child fewer down to the larger of 1 and `supportChildren` - 8, so that
// 10 -> 2 and 4 -> 1.
int fewestRowChildren(int supportChildren);

struct Form16 : forms::Form {
  explicit Form16(Program& program);
  Program& p;

  // 1 once the table has been built from the case; 0 after "Reset All" until it is rebuilt.
  int freeze = 0;

  // The window around the table (children_table_layout.cpp, children_table_window.cpp):
  // opened from the document menu beside the main screen; "Close Window" and the close box
  // only hide it, so the table keeps its rows and the user's edits.
  forms::Frame Frame1{*this, "Frame1"};              // behind the explanation
  forms::Frame Frame2{*this, "Frame2"};              // behind "Reset All"
  forms::Frame Frame3{*this, "Frame3"};              // behind "Close Window"
  forms::Label Label2{*this, "Label2"};              // the explanation, written at each activation
  forms::CommandButton Command4{*this, "Command4"};  // "Does this make a difference? ..."
  // The columns' headings, over both banks.
  forms::Label Label1[7]{{*this, "Label1(0)"}, {*this, "Label1(1)"}, {*this, "Label1(2)"},
                         {*this, "Label1(3)"}, {*this, "Label1(4)"}, {*this, "Label1(5)"},
                         {*this, "Label1(6)"}};
  forms::Label Label3{*this, "Label3"};  // "Noncustodial"
  forms::Label Label4{*this, "Label4"};  // "Custodial", in the custodial colour

  // "Initial": below the window's visible area, pressed in code only.
  forms::CommandButton Command1{*this, "Command1", "Initial"};
  forms::CommandButton Command2{*this, "Command2", "Reset All"};
  forms::CommandButton Command3{*this, "Command3", "Close Window"};

  // The noncustodial (List1) and custodial (List2) banks, one list per column: 0 the row's
  // number of support children, then children claimed as tax dependents, children aged 17
  // and older, children in child care, yearly child care expenses, yearly premium of the
  // children's health insurance and qualified additional dependents.
  forms::ListBox List1[7]{{*this, "List1(0)"}, {*this, "List1(1)"}, {*this, "List1(2)"},
                          {*this, "List1(3)"}, {*this, "List1(4)"}, {*this, "List1(5)"},
                          {*this, "List1(6)"}};
  forms::ListBox List2[7]{{*this, "List2(0)"}, {*this, "List2(1)"}, {*this, "List2(2)"},
                          {*this, "List2(3)"}, {*this, "List2(4)"}, {*this, "List2(5)"},
                          {*this, "List2(6)"}};

  // The first row whose number of support children reads as `children` ("2" for 2); none
  // when the table has no such row (built for another number of children, or emptied).
  std::optional<int> rowFor(int children) const;
  // Columns 1 to 6 of row `row`, both banks, as their texts stand.
  ChildrenRow row(int row) const;
  // The row for `children` as "Initial" builds it from the case now, the case having
  // `supportChildren` children: 3 children claimed with 4 support children give 2 for 3.
  ChildrenRow initialRow(int children, int supportChildren) const;

 private:
  // "Initial": builds the table from the case unless it is built.
  void initial();
  void build();
  void resetAll();
  // Empties all 14 columns; freeze stays as it is.
  void emptyColumns();

  void layOut();
  void connectWindow();
  // The custodial colour on the custodial columns and, with `withLabel`, on their label.
  void paintCustodialColumns(bool withLabel);
  void activate();
  // The double click on column `column` of `bank`: asks for the selected row's new value.
  void edit(forms::ListBox (&bank)[7], int column, bool custodialBank);
  // A click on a row of column `column`: the other columns of both banks select nothing.
  void selectOnly(int column);
  bool selecting_ = false;
};

}  // namespace brm
