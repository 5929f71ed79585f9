#include "input/wage_calculator.h"

#include "app/program.h"
#include "app/results_window.h"
#include "app/settings.h"
#include "common/text_value.h"
#include "forms/amount_keys.h"
#include "input/income_limit.h"
#include "input/main_screen.h"

namespace brm {

namespace {

constexpr const char* kAmount = "$##,##0.00";

}  // namespace

Form9::Form9(Program& program) : forms::Form(program.desktop, "Form9", ""), p(program) {
  layOut();
  for (Column* column : {&left_, &right_}) {
    for (forms::TextBox* box :
         {&column->hours, &column->wage, &column->overtimeHours, &column->overtimeWage}) {
      // Eight digits at most before the point; after it the box takes any number of digits.
      forms::admitAmounts(*box, {.beforePoint = 8});
      box->Change = [this, column] { showYearly(*column); };
    }
    column->wage.Change = [this, column] {
      column->timeAndAHalf.setCaption(
          common::format(common::val(column->wage.text()) * 1.5, kAmount));
      showYearly(*column);
    };
  }

  Command1.Click = [this] { useThis(left_, p.Form1.Text3); };
  Command2.Click = [this] { useThis(right_, p.Form1.Text4); };
  Command3.Click = [this] { hide(); };
  Label9.Click = [this] { p.Form1.ident(); };

  // The window sees keys before its boxes: Esc closes it from anywhere.
  KeyPress = [this](int& keyAscii) {
    if (keyAscii == forms::key::Escape) {
      keyAscii = 0;
      hide();
    }
  };
  Activate = [this] {
    top = p.Form1.top + 500;
    left = p.Form1.left + 2900;
    ccolors();
    // A window shown gives the focus to its first box, as the desktop does.
    if (!activeControl()) Text1.setFocus();
  };
  // Losing the focus to another window closes it, as a small tool window does.
  Deactivate = [this] { hide(); };
  // A request to close only hides it, so the entries stay for the run.
  QueryUnload = [this](int& cancel, int) {
    cancel = 1;
    hide();
  };
}

double Form9::showYearly(Column& column) {
  auto v = [](const forms::TextBox& box) { return common::val(box.text()); };
  double yearly =
      (v(column.hours) * v(column.wage) + v(column.overtimeHours) * v(column.overtimeWage)) * 52;
  column.yearlyIncome.setCaption(common::format(yearly, kAmount));
  return yearly;
}

void Form9::useThis(Column& column, forms::TextBox& wageIncome) {
  double yearly = withinIncomeLimit(p, showYearly(column));
  wageIncome.setText(common::plainNumber(yearly));
  p.Form5.calc();
}

void Form9::ccolors() { paintCustodial(p.userp, {&Text5, &Text9, &Text7, &Text8}); }

}  // namespace brm
