// The children table's geometry, in twips, captions and looks.
#include "analysis/children_table.h"
#include "forms/layout.h"

namespace brm {

namespace {

// The columns' headings, and where each begins so that its last line ends above its column:
// the longer a heading, the higher it starts.
struct Heading {
  const char* text;
  int top;
};
constexpr Heading kHeadings[7] = {
    {"Support Children", 2520},
    {"Number of kids claimed as tax dependents", 1935},
    {"Number of kids age 17 and older", 2130},
    {"Number of kids in child care", 2130},
    {"Child care expenses (yearly)", 2325},
    {"Children's Medical Insurance Premium (yearly)", 1935},
    {"Qualified additional dependents", 2325},
};

}  // namespace

void Form16::layOut() {
  left = 0, top = 0, width = 9720, height = 6645;
  backColor = forms::rgb(224, 224, 224);
  // A fixed dialog frame without minimise and maximise boxes, not listed in the taskbar.
  border = Border::FixedDialog, minButton = false, maxButton = false;
  showInTaskbar = false;
  Command3.cancel = true;  // Esc is "Close Window"

  const forms::Color orange = forms::rgb(255, 224, 192);
  const forms::Color custodial = forms::rgb(243, 203, 192);
  // clang-format off
  forms::layOut({
      // control  left   top    width  height  caption / look
      {Frame1,    135,   90,    9105,  1545,   "", {.back = orange}},
      {Label2,    225,   180,   8925,  1320,   nullptr,
       {.back = orange, .size = 9.75, .font = "MS Sans Serif"}},
      {Command4,  5900,  1200,  3255,  375,    "Does this make a difference? Click here..."},
      {Label3,    270,   3555,  1065,  330,    "Noncustodial",
       {.back = forms::kWhite, .align = forms::Align::Centre}},
      {Label4,    405,   5355,  840,   300,    "Custodial",
       {.back = custodial, .align = forms::Align::Centre}},
      {Frame2,    8145,  4005,  1325,  465,    "", {.back = forms::rgb(0, 128, 0)}},
      {Command2,  8190,  4050,  1230,  375,    "Reset All"},
      {Frame3,    8145,  5895,  1425,  465,    "", {.back = forms::rgb(128, 0, 0)}},
      {Command3,  8190,  5940,  1335,  375,    "Close Window"},
      {Command1,  4185,  6750,  1365,  330,    "Initial"},
  });
  // clang-format on

  // The columns: the noncustodial bank above the custodial one, each column under its
  // heading; the lefts of the two banks differ a little from column 3 on.
  constexpr int ncLefts[7] = {1575, 2520, 3510, 4455, 5355, 6255, 7245};
  constexpr int cLefts[7] = {1575, 2520, 3510, 4500, 5400, 6300, 7245};
  constexpr int columnWidth = 705, columnHeight = 1620, headingWidth = 930;
  constexpr int headingsEnd = 2955;
  for (int c = 0; c < 7; ++c) {
    forms::place(List1[c], ncLefts[c], c == 1 ? 3030 : 3015, columnWidth, columnHeight);
    forms::place(List2[c], cLefts[c], 4770, columnWidth, columnHeight);
    List2[c].backColor = custodial;
    // Headings stand centred over their columns, but for the first, which begins with it.
    const bool first = c == 0;
    const int headingLeft = first ? ncLefts[c] : ncLefts[c] + (columnWidth - headingWidth) / 2;
    forms::place(Label1[c], headingLeft, kHeadings[c].top, first ? columnWidth : headingWidth,
                 headingsEnd - kHeadings[c].top);
    Label1[c].setCaption(kHeadings[c].text);
    Label1[c].alignment = static_cast<int>(first ? forms::Align::Left : forms::Align::Centre);
  }

  int tab = forms::tabOrder({&Command4});
  for (int c = 0; c < 7; ++c) tab = forms::tabOrder({&List1[c]}, tab);
  for (int c = 0; c < 7; ++c) tab = forms::tabOrder({&List2[c]}, tab);
  forms::tabOrder({&Command2, &Command3, &Command1}, tab);
}

}  // namespace brm
