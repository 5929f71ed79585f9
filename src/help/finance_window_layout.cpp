// The finance calculator's geometry, in twips, and the values each opening starts with.
#include <string>

#include "forms/layout.h"
#include "help/finance_window.h"

namespace brm {

void Finance::layOut() {
  caption = "Finance Calculator  -  Brindlemark 2009";
  left = 2250, top = 1200, width = 5925, height = 3210;
  backColor = forms::colour::kInputWindow;
  keyPreview = true;
  border = Border::FixedSingle;
  minButton = maxButton = showInTaskbar = false;
  // The calculation buttons, one every 315 twips; the table takes the area they leave and its
  // heading the place of the first button.
  constexpr forms::Rows rows{105, 315};
  const std::string heading = std::string(4, ' ') + "Month/Yr" + std::string(8, ' ') + "Payment" +
                              std::string(16, ' ') + "Principal" + std::string(16, ' ') +
                              "Interest";
  // clang-format off
  forms::layOut({
      // control   left  top      width  height  caption / look
      {Command9,   330,  rows[0], 2865,  255,    "Find the monthly payment for a debt"},
      {Command7,   330,  rows[1], 5145,  255,
       "Monthly payment known, find the number of months to repay a debt"},
      {Command4,   315,  rows[2], 2640,  255,    "Find the interest owed on a debt"},
      {Command11,  330,  rows[3], 3465,  255,    "Find the interest rate behind a debt payment"},
      {Command1,   315,  rows[4], 1215,  255,    "Future Value"},
      {Command3,   330,  rows[5], 4830,  255,
       "Asset Depreciation (DDB Method, Straight Line, Sum of Years)"},
      {Command2,   315,  rows[6], 1335,  255,    "Calculator"},
      {Command5,   315,  2625,    855,   375,    "Exit"},
      {List1,      105,  315,     5685,  2085,   nullptr, {.size = 9, .font = "Fixedsys"}},
      {Label1,     315,  105,     4740,  210,    heading.c_str(),
       {.fore = forms::kBlack, .back = forms::colour::kInputWindow, .oneLine = true}},
  });
  // clang-format on
  forms::tabOrder({&Command9, &Command7, &Command4, &Command11, &Command1, &Command3, &Command2,
                   &Command5, &List1});
  List1.clear();
  showTable(false);
}

}  // namespace brm
