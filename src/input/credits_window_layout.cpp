// The additional tax credits window's geometry, in twips, captions and looks; the two
// parents' panels alike.
#include "forms/layout.h"
#include "input/credits_window.h"

namespace brm {

// Runs first in the constructor, before any handler is attached. Positions stack with a gap of 60:
// Frame1 ends at 60 + 2280 = 2340 and Frame2 starts at 2400, Frame2 ends at 4680 and Check1 starts
// at 4740. A taller panel therefore means moving everything below it and raising the window
// height.
void Form7::layOut() {
  width = 5100;
  height = 6150;
  border = Border::FixedDialog, minButton = false, maxButton = false, showInTaskbar = false;
  backColor = forms::colour::kInputWindow;
  // Lets the window's own KeyPress and KeyDown see Esc and F1 while a box inside it has the focus.
  keyPreview = true;
  const forms::Look window{.back = forms::colour::kInputWindow};
  const forms::Look caption{.back = forms::colour::kPanel};
  const forms::Look amount{.align = forms::Align::Right};

  // clang-format off
  forms::layOut({
      // control  left  top   width  height  caption / look
      {Frame1,    60,   60,   4890,  2280,   nullptr, caption},
      {Frame2,    60,   2400, 4890,  2280,   nullptr, caption},
      {Check1,    120,  4740, 3900,  400,    nullptr, window},
      {Command3,  4080, 4780, 375,   315},
      {Command1,  720,  5200, 1500,  345},
      {Command2,  2760, 5200, 1500,  345},
      {Label13,   120,  5620, 4800,  255,    "For information on the Child Tax Credit, click HELP!",
       {.fore = forms::colour::kTeal, .back = forms::colour::kInputWindow,
        .align = forms::Align::Centre}},
  });
  int tab = 0;
  // Panel holds references, so these settings reach the window's own controls. Coordinates are
  // relative to pn.frame, which is why one table serves both parents.
  for (const Panel& pn : panels()) {
    forms::layOut(pn.frame, {
        {pn.party,        120,  60,   2400, 255, pn.partyText,
         {.back = forms::colour::kPanel, .bold = true}},
        {pn.heading,      700,  340,  4140, 255,
         "Description                                            Amount",
         {.back = forms::colour::kPanel, .oneLine = true}},
        {pn.fedCaption,   120,  630,  1440, 255, "Federal Credits", caption},
        {pn.fedDesc,      1580, 600,  1860, 285},
        {pn.fedAmount,    3500, 600,  1260, 285, nullptr, amount},
        {pn.stateCaption, 120,  960,  1440, 255, "State Credits", caption},
        {pn.stateDesc,    1580, 930,  1860, 285},
        {pn.stateAmount,  3500, 930,  1260, 285, nullptr, amount},
        // Two lines high where the desktop's font runs wider than the design's.
        {pn.olderCaption, 120,  1230, 3760, 420, "Number of Dependents Age Seventeen and Older",
         caption},
        {pn.older,        3940, 1260, 820,  315},
        {pn.surtaxCaption, 120, 1650, 2400, 255, "School District Surtax  ",
         {.fore = forms::colour::kGrey, .back = forms::colour::kPanel}},
        {pn.district,     120,  1890, 4620, 315},
    });
    for (forms::TextBox* d : {&pn.fedDesc, &pn.stateDesc}) d->maxLength = 25;
    // 1234567.89 just fills the ten characters; the eight digits allowed before the point are a
    // separate rule, set in the constructor.
    for (forms::TextBox* a : {&pn.fedAmount, &pn.stateAmount}) a->maxLength = 10;
    // The returned position starts the next call, so Tab runs through the noncustodial panel, the
    // custodial one, then the check box and buttons.
    tab = forms::tabOrder(
        {&pn.fedDesc, &pn.fedAmount, &pn.stateDesc, &pn.stateAmount, &pn.older, &pn.district}, tab);
  }
  // clang-format on
  forms::tabOrder({&Check1, &Command3, &Command1, &Command2}, tab);
}

}  // namespace brm
