// The list of lawyers' geometry, in twips, captions and looks.
#include "caseinfo/lawyer_list.h"
#include "forms/layout.h"

namespace brm {

namespace {

constexpr forms::Color kWindowColour = forms::colour::kInputWindow;
constexpr forms::Color kTitleColour = forms::rgb(254, 208, 177);

}  // namespace

// The constructor calls this before it sets the handlers, and the list is filled later, at
// activation.
void Form10::layOut() {
  width = 8280;
  height = 3915;
  border = Border::FixedSingle;
  minButton = maxButton = showInTaskbar = false;
  Command3.cancel = true;  // Esc is "RETURN"
  backColor = kWindowColour;

  const forms::Look title{.back = kTitleColour, .align = forms::Align::Centre, .oneLine = true};
  // List1 and Label2 share one rectangle because Activate shows one or the other; move or resize
  // them together.
  forms::layOut({
      {Label3, 3570, 105, 1455, 255, "    List of Lawyers   ", title},
      // Sized to its text in this font.
      {Label1, 105, 525, 1200, 195, "Lawyer Name", {.back = kWindowColour, .oneLine = true}},
      {List1, 105, 735, 7995, 1410, nullptr, {.size = 9, .font = "Fixedsys"}},
      {Label2, 105, 735, 7995, 1410, nullptr, {.back = forms::kWhite}},
      {Command5, 2790, 2250, 2805, 375},
      {Command3, 6210, 2520, 1140, 780, nullptr, {.bold = true, .font = "MS Sans Serif"}},
      {Command1, 270, 2895, 2460, 330},
      {Command4, 3915, 2925, 855, 330},
  });
  // PINs stored by position are matched to the rows in this order, so the sorting decides which
  // lawyer gets which PIN when they are taken over.
  List1.sorted = true;
  forms::tabOrder({&List1, &Command5, &Command3, &Command1, &Command4});
}

}  // namespace brm
