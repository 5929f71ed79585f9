#include "input/credits_window.h"

#include <initializer_list>
#include <string>

#include "app/program.h"

namespace brm {

namespace {

constexpr forms::Color kWindowColour = 0xE2C4A0;

void place(forms::Control& c, int left, int top, int width, int height = 285) {
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
}

}  // namespace

Form7::Form7(Program& program)
    : forms::Form(program.desktop, "Form7", "ADDITIONAL TAX CREDITS & SURCHARGES"), p(program) {
  width = 5100;
  height = 6150;
  backColor = kWindowColour;
  keyPreview = true;

  struct Panel {
    forms::TextBox *fedDesc, *fedAmount, *stateDesc, *stateAmount;
    forms::ComboBox *older, *district;
    int top;
  } panels[] = {{&Text1, &Text2, &Text3, &Text4, &Combo1, &Combo3, 360},
                {&Text5, &Text6, &Text7, &Text8, &Combo2, &Combo4, 2640}};
  int tab = 0;
  for (const Panel& pn : panels) {
    for (forms::TextBox* d : {pn.fedDesc, pn.stateDesc}) {
      d->maxLength = 25;
    }
    for (forms::TextBox* a : {pn.fedAmount, pn.stateAmount}) {
      a->maxLength = 10;
      a->alignment = 1;
      a->multiLine = true;
    }
    place(*pn.fedDesc, 1500, pn.top + 300, 2100);
    place(*pn.fedAmount, 3660, pn.top + 300, 1100);
    place(*pn.stateDesc, 1500, pn.top + 660, 2100);
    place(*pn.stateAmount, 3660, pn.top + 660, 1100);
    place(*pn.older, 3660, pn.top + 1020, 1100, 315);
    place(*pn.district, 240, pn.top + 1620, 4560, 315);
    for (int n = 0; n <= 15; ++n) pn.older->addItem(std::to_string(n));
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             pn.fedDesc, pn.fedAmount, pn.stateDesc, pn.stateAmount, pn.older, pn.district})
      c->tabIndex = tab++;
  }
  place(Check1, 240, 4920, 3600, 285);
  Check1.tabIndex = tab++;

  for (forms::TextBox* b : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8})
    b->setText("");
  Combo1.setText("0");
  Combo2.setText("0");
  Combo3.setText(" (none selected) ");
  Combo4.setText(" (none selected) ");
}

}  // namespace brm
