// The every-other-year calculator's geometry, in twips, captions and looks.
#include "analysis/every_other_year.h"
#include "forms/layout.h"

namespace brm {

void Form15::layOut() {
  left = 1800, top = 1500, width = 8775, height = 5700;
  backColor = forms::bgr(0x00E9E2CD);
  // A fixed dialog frame without minimise and maximise boxes, not listed in the taskbar.
  border = Border::FixedDialog, minButton = false, maxButton = false;
  showInTaskbar = false;
  Command2.cancel = true;  // Esc is "Close Window"

  const forms::Color brown = forms::bgr(0x00004080);
  const forms::Color blue = forms::bgr(0x00C00000);
  const forms::Color darkRed = forms::bgr(0x000000C0);
  const forms::Color ground = backColor;
  // The questions end where the picks begin and their tops sit a little below the picks'.
  // Each takes the whole width before its pick, so that a long name stays on its line.
  constexpr int pick = 4710, pickWidth = 1815, pickHeight = 315;
  constexpr int ask = 120, askWidth = pick - 75 - ask;
  constexpr forms::Rows nc{1005, 360}, c{2925, 360};
  const forms::Look ncQuestion{
      .fore = blue, .back = ground, .align = forms::Align::Right, .oneLine = true};
  const forms::Look cQuestion{
      .fore = brown, .back = ground, .align = forms::Align::Right, .oneLine = true};
  // clang-format off
  forms::layOut({
      // control  left    top             width           height  caption / look
      {Label13,   135,    135,            8505,           5430,   "", {.back = ground}},
      {Label1,    360,    225,            8055,           375,    nullptr,
       {.fore = brown, .back = ground, .align = forms::Align::Centre, .bold = true, .size = 12}},
      {Label9,    ask,    nc.caption(0),  askWidth,       255,    nullptr, ncQuestion},
      {Combo5,    pick,   nc[0],          pickWidth,      pickHeight},
      {Label10,   ask,    nc.caption(1),  askWidth,       255,    nullptr, ncQuestion},
      {Combo6,    pick,   nc[1],          pickWidth,      pickHeight},
      {Label4,    ask,    nc.caption(2),  askWidth,       255,    nullptr, ncQuestion},
      {Combo1,    pick,   nc[2],          pickWidth,      pickHeight},
      {Label6,    ask,    nc.caption(3),  askWidth,       255,    nullptr, ncQuestion},
      {Combo3,    pick,   nc[3],          pickWidth,      pickHeight},
      {Label11,   ask,    c.caption(0),   askWidth,       255,    nullptr, cQuestion},
      {Combo7,    pick,   c[0],           pickWidth,      pickHeight},
      {Label12,   ask,    c.caption(1),   askWidth,       255,    nullptr, cQuestion},
      {Combo8,    pick,   c[1],           pickWidth,      pickHeight},
      {Label5,    ask,    c.caption(2),   askWidth,       255,    nullptr, cQuestion},
      {Combo2,    pick,   c[2],           pickWidth,      pickHeight},
      {Label7,    ask,    c.caption(3),   askWidth,       255,    nullptr, cQuestion},
      {Combo4,    pick,   c[3],           pickWidth,      pickHeight},
      {Label3,    6705,   1665,           1000,           255,    "NOTE:",
       {.fore = darkRed, .back = ground, .bold = true}},
      {Label8,    6750,   1980,           1785,           2490,   nullptr, {.back = ground}},
      {Label2,    3825,   4590,           2535,           735,    nullptr,
       {.back = forms::bgr(0x00C0E0FF), .size = 8.25, .font = "Courier New"}},
      {Command4,  870,    4785,           555,            375},
      {Command1,  1575,   4785,           1935,           375},
      {Command2,  6795,   4815,           1575,           375},
      {Command3,  4230,   7065,           1215,           375},
  });
  // clang-format on
  forms::tabOrder({&Combo5, &Combo6, &Combo1, &Combo3, &Combo7, &Combo8, &Combo2, &Combo4,
                   &Command4, &Command1, &Command2, &Command3});
}

}  // namespace brm
