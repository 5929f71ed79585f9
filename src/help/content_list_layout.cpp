// The content list's geometry, in twips, and the topics each load starts it with.
#include "forms/layout.h"
#include "help/content_list.h"

namespace brm {

void Form6::layOut() {
  caption = "Alphabetical Content List";
  width = 3975, height = 6765;
  // A fixed border without minimise and maximise boxes, not listed in the taskbar.
  border = Border::FixedSingle, minButton = false, maxButton = false;
  showInTaskbar = false;
  keyPreview = true;
  // clang-format off
  forms::layOut({
      // control  left  top   width  height  caption / look
      {List1,     45,   45,   3900,  6105},
      {Frame1,    45,   6210, 3885,  510,    "", {.back = forms::colour::kPanel}},
  });
  forms::layOut(Frame1, {
      {Command1,  360,  90,   1485,  330,    "Go To Location"},
      {Command2,  2430, 90,   750,   330,    "Help!"},
  });
  // clang-format on
  forms::tabOrder({&List1, &Command1, &Command2});
  List1.sorted = true;
  List1.clear();
  List1.addItems(topics());
}

}  // namespace brm
