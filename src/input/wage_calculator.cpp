#include "input/wage_calculator.h"

#include "app/program.h"
#include "app/settings.h"
#include "common/text_value.h"
#include "forms/amount_keys.h"
#include "forms/layout.h"
#include "input/income_limit.h"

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

void Form9::layOut() {
  width = 5400;
  height = 4320;
  // A small fixed dialog without title bar, window menu or taskbar entry.
  sizable = minButton = maxButton = controlBox = showInTaskbar = false;
  backColor = forms::colour::kInputWindow;
  keyPreview = true;
  // Captions on the left, the noncustodial column, the custodial column.
  constexpr forms::Rows rows{900, 400};
  constexpr int kNc = 2640, kC = 3960, kBox = 1215, kCaption = 2520;
  const forms::Look right{.align = forms::Align::Right};
  const forms::Look yearly{.align = forms::Align::Right, .bold = true};
  // clang-format off
  forms::layOut({
      // control  left  top              width     height  caption / look
      {Label1,    120,  120,             5160,     360,    "  Determining Wage Income  ",
       {.align = forms::Align::Centre, .bold = true, .size = 12}},
      {Label9,    kNc,  600,             2640,     255,    "Noncustodial              Custodial",
       {.fore = forms::colour::kBlue}},
      {Label2,    60,   rows.caption(0), kCaption, 255,    "Regular time hours per week", right},
      {Text1,     kNc,  rows[0],         kBox,     315,    nullptr, right},
      {Text5,     kC,   rows[0],         kBox,     315,    nullptr, right},
      {Label3,    60,   rows.caption(1), kCaption, 255,    "Wage per hour", right},
      {Text2,     kNc,  rows[1],         kBox,     315,    nullptr, right},
      {Text9,     kC,   rows[1],         kBox,     315,    nullptr, right},
      {Label4,    60,   rows.caption(2), kCaption, 255,    "Overtime hours per week", right},
      {Text3,     kNc,  rows[2],         kBox,     315,    nullptr, right},
      {Text7,     kC,   rows[2],         kBox,     315,    nullptr, right},
      {Label5,    60,   rows.caption(3), kCaption, 255,    "Overtime wage per hour", right},
      {Text4,     kNc,  rows[3],         kBox,     315,    nullptr, right},
      {Text8,     kC,   rows[3],         kBox,     315,    nullptr, right},
      {Label6,    60,   rows.caption(4), kCaption, 255,    "Time and a half is:", right},
      {Label10,   kNc,  rows.caption(4), kBox,     255,    nullptr, right},
      {Label11,   kC,   rows.caption(4), kBox,     255,    nullptr, right},
      {Label12,   60,   rows.caption(5), kCaption, 255,    "Yearly income", right},
      {Label7,    kNc,  rows.caption(5), kBox,     255,    nullptr, yearly},
      {Label8,    kC,   rows.caption(5), kBox,     255,    nullptr, yearly},
      {Command3,  120,  3300,            kBox,     375},
      {Command1,  kNc,  3300,            kBox,     375},
      {Command2,  kC,   3300,            kBox,     375},
  });
  // clang-format on
  forms::tabOrder({&Text1, &Text2, &Text3, &Text4, &Text5, &Text9, &Text7, &Text8, &Command1,
                   &Command2, &Command3});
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
