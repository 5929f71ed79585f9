#include "input/wage_calculator.h"

#include "app/program.h"
#include "app/settings.h"
#include "common/text_value.h"
#include "input/income_limit.h"

namespace brm {

namespace {

constexpr const char* kAmount = "$##,##0.00";

}  // namespace

int wageKey(const std::string& text, int keyAscii) {
  if (keyAscii == forms::key::Back) return keyAscii;
  bool point = text.find('.') != std::string::npos;
  if (keyAscii == '.') return point ? 0 : keyAscii;
  if (keyAscii < '0' || keyAscii > '9') return 0;
  // Eight digits at most before the point; after it the box takes any number of digits.
  if (!point && text.size() >= 8) return 0;
  return keyAscii;
}

Form9::Form9(Program& program) : forms::Form(program.desktop, "Form9", ""), p(program) {
  width = 5400;
  height = 4320;
  backColor = 0xE2C4A0;
  keyPreview = true;

  Label1.setCaption("  Determining Wage Income  ");
  Label1.alignment = 2;
  Label1.fontBold = true;
  Label1.fontSize = 12;
  Label1.left = 120, Label1.top = 120, Label1.width = 5160, Label1.height = 360;
  Label9.setCaption("Noncustodial              Custodial");
  Label9.foreColor = 0x0000FF;
  Label9.left = 2640, Label9.top = 600, Label9.width = 2640, Label9.height = 255;

  struct Row {
    forms::Label& label;
    const char* caption;
  };
  Row rows[] = {{Label2, "Regular time hours per week"}, {Label3, "Wage per hour"},
                {Label4, "Overtime hours per week"},     {Label5, "Overtime wage per hour"},
                {Label6, "Time and a half is:"},         {Label12, "Yearly income"}};
  int labelTop = 900;
  for (Row& row : rows) {
    row.label.setCaption(row.caption);
    row.label.alignment = 1;
    row.label.left = 60, row.label.top = labelTop + 30, row.label.width = 2520;
    row.label.height = 255;
    labelTop += 400;
  }

  int tab = 0;
  for (Column* column : {&left_, &right_}) {
    int left = column == &left_ ? 2640 : 3960;
    int rowTop = 900;
    for (forms::TextBox* box :
         {&column->hours, &column->wage, &column->overtimeHours, &column->overtimeWage}) {
      box->left = left, box->top = rowTop, box->width = 1215, box->height = 315;
      box->alignment = 1;
      box->tabIndex = tab++;
      box->KeyPress = [box](int& keyAscii) { keyAscii = wageKey(box->text(), keyAscii); };
      box->Change = [this, column] { showYearly(*column); };
      rowTop += 400;
    }
    column->wage.Change = [this, column] {
      column->timeAndAHalf.setCaption(
          common::format(common::val(column->wage.text()) * 1.5, kAmount));
      showYearly(*column);
    };
    for (forms::Label* display : {&column->timeAndAHalf, &column->yearlyIncome}) {
      display->alignment = 1;
      display->left = left, display->top = rowTop + 30, display->width = 1215;
      display->height = 255;
      rowTop += 400;
    }
  }
  Label7.fontBold = Label8.fontBold = true;

  Command1.left = 2640, Command2.left = 3960;
  for (forms::CommandButton* button : {&Command1, &Command2}) {
    button->top = 3300, button->width = 1215, button->height = 375;
    button->tabIndex = tab++;
  }
  Command3.left = 120, Command3.top = 3300, Command3.width = 1215, Command3.height = 375;
  Command3.tabIndex = tab++;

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

void Form9::ccolors() { paintCustodial(p.Form1.userp, {&Text5, &Text9, &Text7, &Text8}); }

}  // namespace brm
