// The main screen's amount entry: each amount box's focus handlers, and the period chooser
// List3 that asks whether a changed amount is yearly, monthly, biweekly or weekly, converts it
// to yearly and recalculates (the data flow at the top of main_screen.h).
#include <array>
#include <string>

#include "analysis/split_custody.h"
#include "app/program.h"
#include "app/results_window.h"
#include "common/text_value.h"
#include "engine/steps.h"
#include "input/income_limit.h"
#include "input/main_screen.h"
#include "input/wage_calculator.h"

namespace brm {

std::array<forms::TextBox*, 28> Form1::amountBoxes() {
  return {&Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10, &Text28, &Text30,
          &Text34, &Text36, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18,
          &Text19, &Text20, &Text21, &Text22, &Text23, &Text24, &Text25, &Text26};
}

bool Form1::waitsBehindFirstBox() const {
  return m1 && ((m1->container == &Frame2 && m1 != &Text3) ||
                (m1->container == &Frame5 && m1 != &Text11));
}

bool Form1::chooserWaits() {
  if (!List3.visible) return false;
  List3.setFocus();
  return true;
}

void Form1::setInputsEnabled(bool enabled) {
  for (forms::TextBox* b : {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,
                            &Text9,  &Text10, &Text11, &Text12, &Text13, &Text15, &Text16, &Text17,
                            &Text18, &Text19, &Text20, &Text21, &Text23, &Text24, &Text25, &Text26,
                            &Text27, &Text28, &Text29, &Text30, &Text33, &Text34, &Text35, &Text36})
    b->enabled = enabled;
  for (forms::ComboBox* b : {&Combo1, &Combo2, &Combo4, &Combo5, &Combo7, &Combo8, &Combo9,
                             &Combo10, &Combo11, &Combo12, &Combo13, &Combo15, &Combo17})
    b->enabled = enabled;
  // The computed cash medical boxes and the EIC children stay disabled either way.
}

void Form1::amountGotFocus(forms::TextBox& box) {
  bool wageBox = &box == &Text3 || &box == &Text4;
  if (wageBox && p.Form9.visible()) {
    List3.visible = false;
    return;
  }
  if (chooserWaits()) return;
  m = common::val(box.text());
  // After a choice the focus comes back through the section's first box to the box that
  // waited for its period.
  if ((&box == &Text3 || &box == &Text11) && m1 && m1->container == box.container &&
      waitsBehindFirstBox()) {
    forms::TextBox* back = m1;
    m1 = nullptr;
    back->setFocus();
  }
}

void Form1::amountLostFocus(forms::TextBox& box) {
  bool wageBox = &box == &Text3 || &box == &Text4;
  if (wageBox && p.Form9.visible()) {
    List3.visible = false;  // the wage calculator writes the box and recalculates itself
    return;
  }
  // The child care counts follow their expense boxes.
  forms::ComboBox* count = &box == &Text18 ? &Combo15 : &box == &Text26 ? &Combo17 : nullptr;
  if (count) {
    if (box.text().empty() && count->text() != "0") count->setText("0");
    if (!box.text().empty() && count->text() == "0") count->setText("1");
  }
  if (chooserWaits()) return;
  if ((&box == &Text12 || &box == &Text20) && !box.text().empty() &&
      (ip.num() == 1 || ip.num() == 2)) {
    ip = 0;  // the pension calculation has just written a yearly amount
    p.Form5.calc();
    return;
  }
  if (box.text().empty()) {
    p.Form5.calc();
    return;
  }
  box.setText(common::format(common::val(box.text()), "###0.00"));
  if (common::val(box.text()) == m.num()) return;
  List3.visible = true;
  m1 = &box;
}

void Form1::wireAmountEntry() {
  for (forms::TextBox* b : amountBoxes()) {
    if (b == &Text14 || b == &Text22) continue;  // computed, never typed into
    b->GotFocus = [this, b] { amountGotFocus(*b); };
    b->LostFocus = [this, b] { amountLostFocus(*b); };
  }

  List3.GotFocus = [this] {
    if (!m1) {
      List3.visible = false;
      return;
    }
    if (p.Form9.visible()) return;
    m2 = "";
    if (List3.listIndex() < 0) List3.setListIndex(0);
    const struct Place {
      const forms::TextBox* box;
      int left, top;
    } places[] = {
        {&Text3, 6100, 600},   {&Text4, 7470, 600},   {&Text5, 6100, 1000},  {&Text6, 7470, 1000},
        {&Text7, 6100, 1400},  {&Text8, 7470, 1400},  {&Text9, 6100, 1900},  {&Text10, 7470, 1900},
        {&Text28, 6200, 3600}, {&Text30, 6200, 4000}, {&Text34, 6200, 4900}, {&Text36, 6200, 5350},
    };
    for (const Place& at : places)
      if (m1 == at.box) List3.left = at.left, List3.top = at.top;
    if (m1->container == &Frame5) {
      // Deduction rows: the box's own top inside its frame, beside its column.
      List3.left = m1->left == Text11.left ? 6560 : 8000;
      List3.top = m1->top;
    }
    setInputsEnabled(false);
  };

  List3.LostFocus = [this] {
    if (List3.visible && m2.str().empty()) {
      // No period yet: the chooser insists on an answer.
      if (List3.setFocus()) return;
    }
    List3.visible = false;
    setInputsEnabled(true);
  };

  List3.KeyDown = [this](int& keyCode, int) {
    int row = List3.listIndex();
    if (keyCode == 38 && row > 0) List3.setListIndex(row - 1);
    if (keyCode == 40 && row < List3.listCount() - 1) List3.setListIndex(row + 1);
    keyCode = 0;
  };
  static const char* const letters[] = {"y", "m", "b", "w"};
  List3.KeyPress = [this](int& k) {
    if (k != forms::key::Return) return;
    int row = List3.listIndex();
    choosePeriod(row >= 0 && row < 4 ? letters[row] : "");
  };
  // A press picks the row under the pointer (the list has selected it) and commits it.
  List3.MouseDown = [this](int, int, float, float) {
    m2 = "";
    int row = List3.listIndex();
    choosePeriod(row >= 0 && row < 4 ? letters[row] : "");
  };
}

void Form1::choosePeriod(const std::string& letter) {
  m2 = letter;
  period();
  if (activeControl() != &List3 || List3.visible) return;
  // The hidden chooser hands the focus back to the box that waited, where the section's
  // first box would pass it on: the user carries on from the amount just converted.
  forms::TextBox* box = m1;
  if (waitsBehindFirstBox()) m1 = nullptr;
  if (!box || !box->setFocus()) List1.setFocus();
}

void Form1::period() {
  if (!List3.visible) return;
  setInputsEnabled(true);
  if (forms::TextBox* box = m1) {
    double amount = common::val(box->text());
    std::string letter = m2.str();
    if (letter == "m") amount *= 12;
    if (letter == "b") amount *= 26;
    if (letter == "w") amount *= 52;
    box->setText(common::format(withinIncomeLimit(p, amount), "###0.00"));
    if (box == &Text16 || box == &Text24)
      p.msgbox(
          "The program, by default, automatically lowers the taxable income by the amount of "
          "spousal support entered into the 'Other Deductions' category.\r\rSee calculation "
          "overrides to prevent this from occuring.\r\r");
  }
  List3.visible = false;
  List3.setListIndex(0);
  p.Form5.calc();
  if (p.Form5.Check3.value() == 1) sharedCareRerun(p.caseView);
  splitAmountChanged(p);
}

void Form1::overlimit() { p.msgbox("Exceeds annual gross income limit for this program!"); }

}  // namespace brm
