/*
 * Turns the case's current inputs into rows of text, one per smaller number of support children,
 * and hands them back by count. The two banks are filled in step, so one row index addresses the
 * same count in all 14 columns. The freeze flag decides whether a request to build does anything,
 * and rows are only appended, so the columns must be empty before a build.
 */
#include "analysis/children_table.h"

#include <algorithm>

#include "app/program.h"
#include "common/text_value.h"
#include "input/credits_window.h"
#include "input/main_screen.h"

namespace brm {

namespace {

constexpr int kRows = 8;
constexpr const char* kBlank = " ";

// Claimed dependents less the children beyond this row, never below 0.
std::string claimed(const forms::ComboBox& box, int fewer) {
  return common::plainNumber(std::max(0.0, common::val(box.text()) - fewer));
}

std::string amount(const forms::TextBox& box) {
  return common::plainNumber(common::val(box.text()));
}

}  // namespace

int fewestRowChildren(int supportChildren) {
  // 9 gives 1 and 10 gives 2, so there are never more than 8 rows; 0 or 1 also gives 1, which
  // leaves build no row to make.
  return supportChildren - 1 > 8 ? supportChildren - 8 : 1;
}

Form16::Form16(Program& program)
    : forms::Form(program.desktop, "Form16", "Brindlemark 2009"), p(program) {
  layOut();
  connectWindow();
  // Its first use loads it, and loading builds the table from the case. A missing colour
  // file only leaves the default colours: the table is built all the same.
  Load = [this] {
    paintCustodialColumns(false);
    Command2.press();
  };
  Command1.Click = [this] { initial(); };
  Command2.Click = [this] { resetAll(); };
}

void Form16::resetAll() {
  // Cleared first, or initial would skip the build and leave the table empty.
  freeze = 0;
  emptyColumns();
  initial();
}

void Form16::emptyColumns() {
  for (int k = 0; k < 7; ++k) {
    List1[k].clear();
    List2[k].clear();
  }
}

void Form16::initial() {
  // Must precede the test: a first load runs Reset All, which builds and sets freeze, so the rows
  // aren't appended twice.
  load();
  if (freeze != 1) build();
}

void Form16::build() {
  const double n = common::val(p.Form1.Combo13.text());
  const int cases = common::toInt(n).value_or(0);
  const int last = fewestRowChildren(cases);
  for (int k = cases - 1; k >= last; --k) {
    const ChildrenRow values = initialRow(k, cases);
    List1[0].addItem(common::plainNumber(k));
    List2[0].addItem(common::plainNumber(k));
    for (int c = 1; c <= 6; ++c) {
      List1[c].addItem(values.noncustodial[c - 1]);
      List2[c].addItem(values.custodial[c - 1]);
    }
  }
  // With 4 children, rows 3, 2 and 1 are followed by five blank ones.
  while (List1[0].listCount() < kRows) {
    for (int c = 0; c < 7; ++c) {
      List1[c].addItem(kBlank);
      List2[c].addItem(kBlank);
    }
  }
  freeze = 1;
}

ChildrenRow Form16::initialRow(int children, int supportChildren) const {
  const Form1& m = p.Form1;
  const Form7& c = p.Form7;
  // Only the dependents claimed shrink with the row: 1 claimed of 4 children gives 1 - 2, held at
  // 0, in the row for 2.
  const int fewer = supportChildren - children;
  return {{claimed(m.Combo4, fewer), c.Combo1.text(), m.Combo15.text(), amount(m.Text18),
           amount(m.Text13), m.Combo1.text()},
          {claimed(m.Combo5, fewer), c.Combo2.text(), m.Combo17.text(), amount(m.Text26),
           amount(m.Text21), m.Combo2.text()}};
}

std::optional<int> Form16::rowFor(int children) const {
  const std::string wanted = common::plainNumber(children);
  for (int r = 0; r < List1[0].listCount(); ++r)
    if (List1[0].list(r) == wanted) return r;
  return std::nullopt;
}

ChildrenRow Form16::row(int row) const {
  ChildrenRow values;
  for (int c = 1; c <= 6; ++c) {
    values.noncustodial[c - 1] = List1[c].list(row);
    values.custodial[c - 1] = List2[c].list(row);
  }
  return values;
}

}  // namespace brm
