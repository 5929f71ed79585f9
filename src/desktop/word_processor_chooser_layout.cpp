// The word-processor chooser's geometry, in twips, and captions.
#include "desktop/word_processor_chooser.h"
#include "forms/layout.h"

namespace brm {

void WordProcessorChooser::layOut() {
  width = 5400;
  height = 3900;
  // clang-format off
  forms::layOut({
      // control  left  top   width  height  caption (set at loading)
      {Label1,    240,  180,  4800,  720},
      {List1,     240,  960,  4800,  1840},
      {Command1,  2400, 2950, 1300,  400},
      {Command2,  3840, 2950, 1200,  400},
  });
  // clang-format on
  Command2.cancel = true;
}

}  // namespace brm
