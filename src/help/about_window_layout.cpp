// The About window's geometry, in twips, as each load starts it.
#include <algorithm>
#include <string>

#include "app/program.h"
#include "desktop/web_address.h"
#include "forms/layout.h"
#include "help/about_window.h"
#include "help/web_help.h"

namespace brm {

namespace {

constexpr int kMakerLinkLeft = 1170, kProductLinkLeft = 2565, kLinkTop = 3080;
// Room a character of a link's caption takes, so that the product's link never covers the
// maker's, however long the host names are.
constexpr int kLinkCharacter = 95;
constexpr int kLinkGap = 120;

}  // namespace

void Form12::layOut() {
  using forms::rgb;
  const forms::Look link{.fore = forms::colour::kLinkBlue,
                         .back = forms::colour::kFace,
                         .size = 8.25,
                         .oneLine = true};
  caption = "About the Brindlemark 2009";
  width = 9690, height = 6795;
  // A fixed border without minimise and maximise boxes, not listed in the taskbar.
  border = Border::FixedSingle, minButton = false, maxButton = false;
  showInTaskbar = false;
  Command1.cancel = true;  // Esc is "OK"
  backColor = forms::kWhite;
  // clang-format off
  forms::layOut({
      // control  left              top        width  height  caption / look
      {Label1,    180,              135,       5595,  3450,   "", {.back = rgb(0xFE, 0xD0, 0xB1)}},
      {Label7,    5940,             180,       3525,  375,    "July 1st Guideline Revisions",
       {.fore = rgb(0x40, 0x00, 0x00), .back = rgb(0xF3, 0xCB, 0xC0),
        .align = forms::Align::Centre, .size = 12}},
      {Image1,    6750,             720,       1860,  1695,   "\r\n2009",
       {.fore = rgb(0x40, 0x00, 0x00), .back = rgb(0xFE, 0xD0, 0xB1),
        .align = forms::Align::Centre, .bold = true, .size = 24}},
      {Label2,    5940,             2580,      3525,  1000,   "",
       {.back = rgb(0xFE, 0xD0, 0xB1), .align = forms::Align::Centre}},
      {Label4,    kMakerLinkLeft,   kLinkTop,  1395,  195,    "", link},
      {Label5,    kProductLinkLeft, kLinkTop,  1395,  195,    "", link},
      {Text1,     180,              3825,      9345,  2310,   nullptr,
       {.size = 8.25, .font = "Courier New"}},
      {Command1,  8685,             6255,      690,   330,    "OK"},
  });
  // clang-format on
  Text1.multiLine = true;
  Text1.scrollBars = forms::TextBox::Vertical;
  Text1.locked = true;
  Text1.setText("");
  forms::tabOrder({&Command1, &Text1});
  placeLinks();
}

void Form12::placeLinks() {
  Label4.setCaption(hostName(p.siteaddress));
  Label5.setCaption(hostName(p.productsiteaddress));
  Label4.width = kLinkCharacter * static_cast<int>(Label4.caption().size());
  Label5.width = kLinkCharacter * static_cast<int>(Label5.caption().size());
  Label5.left = std::max(kProductLinkLeft, Label4.left + Label4.width + kLinkGap);
}

}  // namespace brm
