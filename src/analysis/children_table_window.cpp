// The children table's window: its opening, editing a cell, the selection across columns,
// the explanation and the two ways of closing it.
#include <string>

#include "analysis/children_table.h"
#include "app/program.h"
#include "app/settings.h"
#include "common/text_value.h"
#include "common/trim.h"
#include "input/main_screen.h"

namespace brm {

namespace {

// What the input box asks for, by column; the noncustodial parent is reminded of the form
// amounts take.
struct ColumnWords {
  const char* noncustodial;
  const char* custodial;
};
constexpr ColumnWords kColumnWords[7] = {
    {"", ""},
    {"children claimed as tax exemptions", "children claimed as tax exemptions"},
    {"children aged 17 and older", "children aged 17 and older"},
    {"children in child care", "children in child care"},
    {"child care expenses (yearly).  DO NOT ENTER $ OR COMMAS.", "child care expenses (yearly)"},
    {"medical insurance premiums (yearly).  DO NOT ENTER $ OR COMMAS.",
     "medical insurance premiums (yearly)"},
    {"qualified additional dependents", "qualified additional dependents"},
};

// Whether a row's number of support children names any: a blank row's " ", a row the table
// does not hold and a text that begins with no number name none.
bool namesChildren(const std::string& count) { return common::val(count) != 0; }

}  // namespace

void Form16::connectWindow() {
  Activate = [this] { activate(); };
  for (int c = 0; c < 7; ++c) {
    List1[c].DblClick = [this, c] { edit(List1, c, false); };
    List2[c].DblClick = [this, c] { edit(List2, c, true); };
    List1[c].Click = [this, c] { selectOnly(c); };
    List2[c].Click = [this, c] { selectOnly(c); };
  }
  Command4.Click = [this] {
    p.msgbox(
        "Some people think close is good enough.  Some people want a support calculation to "
        "the penny.\r\n\r\nSome people trust computers.  Some people want proof that the "
        "numbers make sense and add up correctly.\r\n\r\nThe very best way to calculate "
        "support as the number of children change is to produce a Form #1 each time.  You are "
        "in control of every possible variable and you can prove that the numbers add "
        "up.\r\n\r\nThings change - kids leave child care, children reach age 17 and are no "
        "longer eligible for a child tax credit.  Even if income is held constant, all the "
        "other changes can be worth thousands of dollars.");
  };
  // Hidden only: the table keeps its rows and the user's edits.
  Command3.Click = [this] {
    hide();
    p.Form1.show();
  };
  // The close box only hides it too: unloading would rebuild the table at the next use and
  // throw away the cells the user edited.
  QueryUnload = [this](int& cancel, int mode) {
    if (mode != 0) return;
    cancel = 1;
    p.Form1.show();
    hide();
  };
}

void Form16::paintCustodialColumns(bool withLabel) {
  if (!paintCustodial(
          p.userp, {&List2[0], &List2[1], &List2[2], &List2[3], &List2[4], &List2[5], &List2[6]}))
    return;
  if (withLabel) paintCustodial(p.userp, {&Label4});
}

void Form16::activate() {
  const Form1& m = p.Form1;
  Label2.setCaption("As the number of children for support decreases from " + m.Combo13.text() +
                    " to 1, below are the values that will be used in the calculation of child "
                    "support.  If you require different assumptions than provided below you "
                    "will need to calcuate each child separately and manually enter the values "
                    "on the worksheet.\r\n\r\nDouble click to change a value.");
  paintCustodialColumns(true);
  left = m.left;
  top = m.top;
  // Emptied by Start Over, never built, or built while the case had one child: no row holds
  // anything the user could have entered, so it is rebuilt from the case as it stands.
  bool anyChild = false;
  for (int r = 0; r < List1[0].listCount(); ++r)
    anyChild = anyChild || namesChildren(List1[0].list(r));
  if (!anyChild) freeze = 0;
  if (freeze != 1) {
    emptyColumns();
    Command1.press();
  }
}

void Form16::edit(forms::ListBox (&bank)[7], int column, bool custodialBank) {
  if (column == 0) {
    p.msgbox("The number of support children cannot be changed");
    return;
  }
  const int row = bank[column].listIndex();
  if (row < 0) return;
  const std::string children = bank[0].list(row);
  if (!namesChildren(children)) {
    p.msgbox("Sorry, there is no child on this row.");
    return;
  }
  const ColumnWords& words = kColumnWords[column];
  const std::string prompt =
      std::string(custodialBank ? "Custodial parent with " : "Noncustodial parent with ") +
      children + " support children\r\n\r\nEnter a new value for " +
      (custodialBank ? words.custodial : words.noncustodial);
  // Cancel reads as an empty answer: the cell stays as it was.
  const std::string answer = common::trimmed(
      platform::inputBox(p.svc.dialogs, prompt, "Default settings...", bank[column].list(row)));
  if (answer.empty()) return;
  bank[column].setList(row, answer);
}

void Form16::selectOnly(int column) {
  // Clearing a column's selection runs its own Click: the first column clicked decides.
  if (selecting_) return;
  selecting_ = true;
  for (int c = 0; c < 7; ++c) {
    if (c == column) continue;
    List1[c].setListIndex(-1);
    List2[c].setListIndex(-1);
  }
  selecting_ = false;
}

}  // namespace brm
