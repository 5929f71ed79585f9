// The configuration window's geometry, in twips, captions and looks.
#include "app/config_window.h"
#include "forms/layout.h"

namespace brm {

// Every position is absolute, so a taller or added row means moving each row below it by hand. The
// lawyer list and the boxes beside it share one band: the list ends at 5760 + 1680 = 7440, the
// last button at 7160 + 330 = 7490, and the close button starts at 7800.
void Form17::layOut() {
  // The widest rows end at 6160, for example 1800 + 4360 for Text2, which leaves the same 240 on
  // the right as on the left.
  width = 6400;
  height = 8500;
  border = Border::FixedDialog, minButton = false, maxButton = false, showInTaskbar = false;
  Command1.cancel = true;  // Esc is "Close Window"
  backColor = forms::colour::kInputWindow;
  // The first top and the step between the option rows: Option3 stands at 560 + 2 * 330 = 1220.
  constexpr forms::Rows colours{560, 330};
  // clang-format off
  forms::layOut({
      // control  left  top         width  height  caption
      {Label1,    240,  240,        5800,  285,    "Change color of Custodial Parent areas:"},
      {Option1,   480,  colours[0], 2400,  285},
      {Option2,   480,  colours[1], 2400,  285},
      {Option3,   480,  colours[2], 2400,  285},
      {Option4,   480,  colours[3], 2400,  285},
      {Option5,   480,  colours[4], 2400,  285},
      {Label2,    3300, 700,        2000,  285,    "Color Example"},
      {Text1,     3300, 1000,       2400,  700},
      {Check1,    240,  2350,       5800,  285},
      {Check2,    240,  2700,       5800,  285},
      {Check3,    240,  2700,       5800,  900},
      {Command2,  240,  3780,       330,   300},
      {Label3,    720,  3800,       5200,  285,    "Create a desktop icon to launch this program"},
      {Command3,  240,  4280,       330,   300},
      {Label4,    720,  4300,       5200,  450,
       "Select a different word processor (such as Word or WordPerfect)"},
      {Label5,    240,  4990,       1500,  285,    "Law Firm Name"},
      {Text2,     1800, 4950,       4360,  315},
      {Label6,    240,  5450,       5920,  285,
       "The firm's lawyers, as the List of Lawyers shows them:"},
      {List1,     240,  5760,       3300,  1680},
      {Label7,    3720, 5760,       2440,  285,    "Lawyer Name"},
      {Text3,     3720, 6040,       2440,  315},
      {Command4,  3720, 6440,       2440,  330},
      {Command5,  3720, 6800,       2440,  330},
      {Command6,  3720, 7160,       2440,  330},
      {Command1,  2200, 7800,       2000,  450},
  });
  // clang-format on
  Text1.locked = true;
  // Check2 has the same top as Check3, 2700, so showing both would draw one over the other.
  Check2.visible = false;
  List1.sorted = true;
}

}  // namespace brm
