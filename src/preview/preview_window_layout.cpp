// The preview window's geometry, in twips: the page area under the menu bar.
#include "forms/layout.h"
#include "preview/preview_window.h"

namespace brm {

void Form8::layOut() {
  width = 12000;
  height = 9000;
  backColor = forms::colour::kPanel;
  constexpr int kPageLeft = 30, kPageTop = 30;
  forms::layOut(
      {{TXTextControl1, kPageLeft, kPageTop, width - kWidthTaken, height - kHeightTaken}});
}

}  // namespace brm
