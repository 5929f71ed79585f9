// The split custody window's geometry, in twips, captions and looks.
#include "analysis/split_window.h"
#include "forms/layout.h"

namespace brm {

// Runs once, from the constructor, ahead of the starting values. Label4, Label5 and Label6 share
// left 3645 and width 1215, and Label10, Label11 and Label12 share left 4995, so right-aligned
// amounts line up down each column; move a column's labels together.
void Form19::layOut() {
  // No top is set here: Load works it out as the main screen's top less this height, with 0 as the
  // floor. A main screen at 3000 puts the window at 210; one at 2000 would give -790, so 0.
  left = 6945, width = 6375, height = 2790;
  border = Border::FixedDialog;
  minButton = maxButton = showInTaskbar = false;
  Command4.cancel = true;  // Esc is "Exit"
  backColor = forms::rgb(189, 219, 187);
  // Copied after backColor is set, so the labels below blend into the window; reading it earlier
  // would pick up the colour from before.
  const forms::Color ground = backColor;
  const forms::Look heading{
      .fore = forms::bgr(0x00C00000), .back = ground, .align = forms::Align::Centre};
  // Serves the parents' names and the "owes" label as well as the money, so a change here shows in
  // all of them.
  const forms::Look amount{.back = ground, .align = forms::Align::Right};
  // clang-format off
  forms::layOut({
      // control  left   top    width  height  caption / look
      {Label15,   1485,  135,   1215,  255,    "Parent Names", heading},
      {Label3,    2790,  135,   855,   255,    "Children", heading},
      {Label8,    3735,  135,   1215,  255,    "Child Support", heading},
      {Label9,    5040,  135,   1215,  255,    "Cash Medical", heading},
      {Label1,    90,    405,   2535,  465,    nullptr, amount},
      {Combo1,    2835,  360,   600,   315},
      {Label4,    3645,  405,   1215,  255,    nullptr, amount},
      {Label10,   4995,  405,   1215,  255,    nullptr, amount},
      {Label2,    90,    855,   2490,  510,    nullptr, amount},
      {Combo2,    2835,  810,   600,   315},
      {Label5,    3645,  855,   1215,  255,    nullptr, amount},
      {Label11,   4995,  855,   1215,  255,    nullptr, amount},
      {Line1,     3915,  1125,  2160,  15,     "", {.back = forms::rgb(0, 0, 0)}},
      {Label7,    1170,  1260,  2355,  255,    nullptr, amount},
      {Label6,    3645,  1260,  1215,  255,    nullptr, amount},
      {Label12,   4995,  1260,  1215,  255,    nullptr, amount},
      {Command3,  225,   1575,  1095,  375},
      {Command1,  1440,  1575,  1095,  375},
      {Command2,  2700,  1575,  1455,  375},
      {Command4,  5580,  1575,  615,   375},
      {Label14,   585,   2025,  5370,  375,
       "The program will calculate, print worksheets and save files as split custody only when "
       "this window is visible.",
       {.back = ground, .align = forms::Align::Centre, .bold = true}},
      {Label13,   1080,  2520,  4215,  255,    "** TO EXIT SPLIT CUSTODY, CLOSE THIS WINDOW **",
       {.back = ground, .align = forms::Align::Centre}},
  });
  // clang-format on
  forms::tabOrder({&Combo1, &Combo2, &Command3, &Command1, &Command2, &Command4});
}

}  // namespace brm
