// The finance calculator's geometry, in twips, and the values each opening starts with.
#include <string>

#include "help/finance_window.h"

namespace brm {

namespace {

constexpr forms::Color kBackground = 0xE2C4A0;

}  // namespace

void Finance::layout() {
  caption = "Finance Calculator  -  Brindlemark 2009";
  left = 2250, top = 1200, width = 5925, height = 3210;
  backColor = kBackground;

  struct Place {
    forms::Control& control;
    int left, top, width, height;
  };
  // The calculation buttons top to bottom, then the table in the area they leave.
  const Place places[] = {
      {Command9, 330, 105, 2865, 255},  {Command7, 330, 420, 5145, 255},
      {Command4, 315, 735, 2640, 255},  {Command11, 330, 1050, 3465, 255},
      {Command1, 315, 1365, 1215, 255}, {Command3, 330, 1680, 4830, 255},
      {Command2, 315, 1995, 1335, 255}, {Command5, 315, 2625, 855, 375},
      {List1, 105, 315, 5685, 2085},    {Label1, 315, 105, 4740, 210},
  };
  int tab = 0;
  for (const Place& p : places) {
    forms::place(p.control, p.left, p.top, p.width, p.height);
    p.control.tabIndex = tab++;
  }
  List1.fontName = "Fixedsys";
  List1.fontSize = 9;
  Label1.autoSize = true;
  Label1.backColor = kBackground;
  Label1.foreColor = forms::kBlack;
  Label1.setCaption(std::string(4, ' ') + "Month/Yr" + std::string(8, ' ') + "Payment" +
                    std::string(16, ' ') + "Principal" + std::string(16, ' ') + "Interest");
  List1.clear();
  showTable(false);
}

}  // namespace brm
