// The word-processor chooser's geometry, in twips, and captions.
#include "desktop/word_processor_chooser.h"
#include "forms/layout.h"

namespace brm {

void WordProcessorChooser::layOut() {
  width = 5400;
  height = 3900;
  // clang-format off
  forms::layOut({
      // control  left  top   width  height  caption
      {Label1,    240,  180,  4800,  285,    "Documents handed to a word processor open in:"},
      {List1,     240,  500,  4800,  2300},
      {Command1,  2400, 2950, 1300,  400},
      {Command2,  3840, 2950, 1200,  400},
  });
  // clang-format on
}

}  // namespace brm
