#include "input/overrides_window.h"

#include <initializer_list>

#include "app/program.h"
#include "common/text_value.h"
#include "engine/steps.h"

namespace brm {

namespace {

constexpr forms::Color kWindowColour = 0xE2C4A0;
constexpr forms::Color kDarkRed = 0x800000;

void place(forms::Control& c, int left, int top, int width = 1215, int height = 285) {
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
}

}  // namespace

Form11::Form11(Program& program)
    : forms::Form(program.desktop, "Form11", "Brindlemark 2009"), p(program) {
  width = 5205;
  height = 6180;
  backColor = kWindowColour;
  keyPreview = true;

  // Rows top to bottom; the two columns are noncustodial (left) and custodial (right).
  struct Row {
    forms::TextBox* nc;
    forms::TextBox* c;
  };
  const Row taxRows[] = {{&Text31, &Text40},
                         {&Text32, &Text41},
                         {&Text37, &Text42},
                         {&Text38, &Text43},
                         {&Text39, &Text44}};
  int top = 900;
  for (const Row& r : taxRows) {
    for (forms::TextBox* b : {r.nc, r.c}) {
      b->multiLine = true;
      b->maxLength = 10;
      b->alignment = 1;
    }
    place(*r.nc, 2400, top);
    place(*r.c, 3720, top);
    top += 360;
  }
  for (forms::TextBox* b : {&Text73, &Text74}) {
    b->visible = false;
    b->multiLine = true;
    b->maxLength = 10;
  }
  place(Text73, 2400, 7000);
  place(Text74, 3720, 7000);

  for (forms::TextBox* b : {&Text9, &Text10}) {
    b->alignment = 1;
    b->foreColor = kDarkRed;
  }
  place(Text9, 2400, top);
  place(Text10, 3720, top);
  top += 600;

  const Row childCareRows[] = {
      {&Text1, &Text5}, {&Text2, &Text6}, {&Text3, &Text7}, {&Text4, &Text8}};
  for (const Row& r : childCareRows) {
    for (forms::TextBox* b : {r.nc, r.c}) {
      b->multiLine = true;
      b->alignment = 1;
    }
    place(*r.nc, 2400, top);
    place(*r.c, 3720, top);
    top += 360;
  }

  place(Check1, 240, top + 120, 3600, 400);
  place(Check2, 240, 7400, 3600, 400);
  place(Check3, 240, 7800, 3600, 400);
  Check4.visible = false;
  place(Check4, 240, 8200, 3600, 400);

  int tab = 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Text31, &Text32, &Text37, &Text38, &Text39, &Text73, &Text40, &Text41, &Text42,
           &Text43, &Text44, &Text74, &Text9,  &Text10, &Text1,  &Text2,  &Text3,  &Text4,
           &Text5,  &Text6,  &Text7,  &Text8,  &Check1, &Check2, &Check3, &Check4})
    c->tabIndex = tab++;

  // Leaving a box shows a typed value as an amount and recalculates, also when it was
  // emptied, so removing an override takes effect at once.
  for (forms::TextBox* b : {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,
                            &Text9,  &Text10, &Text31, &Text32, &Text37, &Text38, &Text39, &Text40,
                            &Text41, &Text42, &Text43, &Text44, &Text73, &Text74}) {
    b->LostFocus = [this, b] {
      if (!b->text().empty()) b->setText(common::format(common::val(b->text()), "###0.00"));
      p.Form5.calc();
      // The cash medical boxes of the main screen take the override only through this step.
      if (b == &Text9 || b == &Text10) cashmedicalcalc(p);
    };
  }
}

}  // namespace brm
