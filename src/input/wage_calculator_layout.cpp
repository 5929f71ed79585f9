// The wage calculator's geometry, in twips, captions and looks.
#include "forms/layout.h"
#include "input/wage_calculator.h"

namespace brm {

// Runs first in the constructor, before the handlers are attached. The custodial wage box is
// Text9, not Text6, so the table rows and the tab order must follow the order of right_: Text5,
// Text9, Text7, Text8. Tab goes down one column, then the other, then to the buttons.
void Form9::layOut() {
  // Must hold the custodial column, which ends at 3960 + 1215 = 5175, and the title, which ends at
  // 120 + 5160 = 5280.
  width = 5400;
  // The buttons end at 3300 + 375 = 3675, which leaves room below them.
  height = 4320;
  // A small fixed dialog without title bar, window menu or taskbar entry.
  border = Border::FixedDialog;
  // Without a control box, the window is left through Return, Esc or by moving to another window.
  minButton = maxButton = controlBox = showInTaskbar = false;
  backColor = forms::colour::kInputWindow;
  // The constructor's KeyPress handler relies on this to see Esc while a box has the focus.
  keyPreview = true;
  // Captions on the left, the noncustodial column, the custodial column.
  constexpr forms::Rows rows{900, 400};
  // These fit together: captions end at 60 + 2520 = 2580, just before kNc, and noncustodial boxes
  // end at 2640 + 1215 = 3855, leaving 105 before kC. Widening one means moving the next.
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

}  // namespace brm
