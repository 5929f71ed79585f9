// The start and update window's geometry, in twips, captions and looks.
#include "app/start_window.h"
#include "forms/layout.h"

namespace brm {

void Form14::layOut() {
  width = 5200;
  height = 4300;
  border = Border::FixedDialog, minButton = false, maxButton = false, showInTaskbar = false;
  escapeCloses = true;  // the close box is its only way out
  backColor = forms::colour::kInputWindow;
  constexpr forms::Rows buttons{240, 560};
  constexpr int kNewsletter = 2480;
  // Below the visible area: the setting's holder, and the focus's resting place.
  const int hidden = height + 600;
  // clang-format off
  forms::layOut({
      // control  left  top               width  height  caption / look
      {Command1,  240,  buttons[0],       4600,  450},
      {Command4,  240,  buttons[1],       4600,  450},
      {Command2,  240,  buttons[2],       4600,  450},
      {Command5,  240,  buttons[3],       4600,  450},
      {Image2,    240,  kNewsletter + 60, 500,   500},
      {Label2,    800,  kNewsletter + 60, 600,   285,    "NEW!",
       {.fore = forms::rgb(255, 0, 0), .bold = true}},
      {Label1,    1400, kNewsletter,      3440,  700,
       "Click here to receive our free newsletters and information about child support "
       "calculation."},
      {Check2,    240,  hidden,           4600,  285},
      {Command6,  240,  hidden + 400,     300,   285},
  });
  // clang-format on
}

}  // namespace brm
