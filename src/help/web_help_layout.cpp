// The web help window's geometry, in twips, as each load starts it.
#include "forms/layout.h"
#include "help/web_help.h"

namespace brm {

void Form18::layOut() {
  constexpr forms::Color kGreen = forms::rgb(0xBD, 0xDB, 0xBB);
  constexpr forms::Color kButtonText = forms::rgb(0x80, 0x40, 0x40);
  const forms::Look button{.fore = kButtonText, .back = kGreen, .oneLine = true};
  // The browser keeps its history: these two stay in the bar, greyed.
  const forms::Look browsers{.fore = forms::colour::kGrey, .back = kGreen, .oneLine = true};
  caption = "Brindlemark - Corvantis Rivavezivi";
  width = 9690, height = 6675;
  backColor = kGreen;
  // The bar's upper edge lies above the window; each label is as wide as its caption.
  // clang-format off
  forms::layOut({
      // control     left  top   width         height         caption / look
      {Frame1,       0,    -150, width,        540,           "", {.back = kGreen}},
      {WebBrowser1,  150,  330,  width - 400,  height - 1000},
  });
  forms::layOut(Frame1, {
      {Label5,       360,  240,  615,          195,           " Start ", button},
      {Label1,       1320, 240,  660,          195,           "  Back  ", browsers},
      {Label2,       2280, 240,  900,          195,           "  Forward  ", browsers},
      {Label3,       3360, 240,  900,          195,           "  Refresh  ", button},
      {Label6,       4440, 240,  510,          195,           "  Help", button},
      {Label4,       5400, 240,  330,          195,           "Exit",
       {.fore = forms::rgb(0xFF, 0x00, 0x00), .back = kGreen, .oneLine = true}},
  });
  // clang-format on
  Label1.enabled = false;
  Label2.enabled = false;
  WebBrowser1.multiLine = true;
  WebBrowser1.locked = true;
  WebBrowser1.scrollBars = forms::TextBox::Vertical;
  WebBrowser1.backColor = forms::kWhite;
  WebBrowser1.setText("");
}

}  // namespace brm
