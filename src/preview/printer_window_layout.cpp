// The printer choice's geometry, in twips, captions and looks.
#include "forms/layout.h"
#include "preview/printer_window.h"

namespace brm {

void Form13::layOut() {
  move(2895, 2175, 5130, 2970);
  backColor = forms::bgr(0x00C0E0FF);
  border = Border::FixedDialog;
  minButton = maxButton = showInTaskbar = false;
  escapeCloses = true;  // the close box is its only way out
  // clang-format off
  forms::layOut({
      // control  left  top   width  height  caption / look
      {Label2,    180,  90,   3000,  450,    kDesignPrompt},
      {List1,     135,  540,  4845,  1815},
      // To the window's right edge, which the design's width passes.
      {Label1,    135,  2475, 4995,  390,    "", {.bold = true, .size = 8.25, .font = "MS Sans Serif"}},
  });
  // clang-format on
  Label2.autoSize = true;
}

}  // namespace brm
