// The overrides window's geometry, in twips, captions and looks.
#include <initializer_list>

#include "forms/layout.h"
#include "input/overrides_window.h"

namespace brm {

namespace {

// Shared by Frame2 and, through childCareCaption, by the labels inside it, so the captions blend
// into the block instead of showing as patches of another colour.
constexpr forms::Color kChildCareColour = forms::rgb(254, 208, 177);
constexpr forms::Color kStripColour = 0x804040;

}  // namespace

// The constructor calls this before it wires any handler. Positions in a call that names a frame
// count from that frame's corner; the calls without one place controls on the window itself.
// Captions given as nullptr or left out belong to controls that get their text elsewhere, such as
// the buttons in the class definition.
void Form11::layOut() {
  width = 5205;
  // Also the limit that keeps the parked controls out of sight. Label16 at 6800 and the switches
  // at 7200 are not hidden, so a window tall enough to reach them would bring them into view.
  height = 6180;
  // A fixed dialog with no box in its title bar: Done, Esc and leaving it are the ways out.
  border = Border::FixedDialog, minButton = false, maxButton = false, controlBox = false;
  showInTaskbar = false;
  backColor = forms::colour::kInputWindow;
  // Lets the form's own KeyPress and KeyDown see keys before the focused box does. Esc to hide the
  // window and F1 for help depend on it while the user is typing in an amount.
  keyPreview = true;

  // Columns inside the frame: captions, then the noncustodial and custodial boxes. The child
  // care block is a frame of its own inside the first, so its columns sit 60 twips further
  // left in its coordinates.
  constexpr int kCaption = 90, kCaptionWidth = 2340, kNc = 2450, kC = 3690, kBox = 1120;
  // First top and row pitch: the cash medical row is tax[5] = 480 + 5 * 330 = 2130 and its boxes
  // end at 2415, just above the child care block at 2520. Another row would run into that block
  // unless kChildCareTop moves too.
  constexpr forms::Rows tax{480, 330};        // five tax rows, then the cash medical row
  // The last row starts at 400 + 3 * 320 = 1360 and ends at 1645, inside the 1700 height of
  // Frame2.
  constexpr forms::Rows childCare{400, 320};  // inside the child care block
  // These follow from the heights around them: the block ends at 2520 + 1700 = 4220, the switch
  // starts at 4280 and ends at 4700, and Frame1 is 4780 high.
  constexpr int kChildCareTop = 2520, kSwitchTop = 4280;
  const forms::Look window{.back = forms::colour::kInputWindow};
  // Right alignment keeps the decimals of the two-place amounts under each other down a column.
  const forms::Look amount{.align = forms::Align::Right};
  const forms::Look cashMedical{.fore = forms::colour::kDarkRed, .align = forms::Align::Right};
  const forms::Look childCareCaption{.back = kChildCareColour};
  const forms::Look small{.back = forms::colour::kInputWindow, .size = 6.75};

  // clang-format off
  forms::layOut({
      // control  left  top   width  height  caption / look
      {Label1,    0,    60,   5115,  300,    "Program Overrides",
       {.back = forms::colour::kInputWindow, .align = forms::Align::Centre, .bold = true,
        .size = 9.75}},
      {Frame1,    60,   360,  4995,  4780,   nullptr, window},
      {Frame3,    0,    5200, 5115,  520,    nullptr, {.back = kStripColour}},
  });
  // Captions end at 90 + 2340 = 2430, just before the noncustodial boxes at 2450; the custodial
  // boxes end at 3690 + 1120 = 4810, within the frame's 4995. Label3 is one label spanning both
  // columns, its two headings set apart by spaces, so moving a column means adjusting that spacing
  // as well.
  forms::layOut(Frame1, {
      {Label2,    kCaption,  200,              1800,          255, "(Yearly Amounts)"},
      {Label3,    kNc - 130, 200,              2675,          255,
       "Noncustodial             Custodial", {.fore = forms::colour::kBlue, .oneLine = true}},
      {Label4,    kCaption,  tax.caption(0),   kCaptionWidth, 255, "Federal Tax Override"},
      {Text31,    kNc,       tax[0],           kBox,          285, nullptr, amount},
      {Text40,    kC,        tax[0],           kBox,          285, nullptr, amount},
      {Label5,    kCaption,  tax.caption(1),   kCaptionWidth, 255, "State Tax Override"},
      {Text32,    kNc,       tax[1],           kBox,          285, nullptr, amount},
      {Text41,    kC,        tax[1],           kBox,          285, nullptr, amount},
      {Label6,    kCaption,  tax.caption(2),   kCaptionWidth, 255, "FICA Override"},
      {Text37,    kNc,       tax[2],           kBox,          285, nullptr, amount},
      {Text42,    kC,        tax[2],           kBox,          285, nullptr, amount},
      {Label7,    kCaption,  tax.caption(3),   kCaptionWidth, 255, "Federal Standard Deduction"},
      {Text38,    kNc,       tax[3],           kBox,          285, nullptr, amount},
      {Text43,    kC,        tax[3],           kBox,          285, nullptr, amount},
      {Label8,    kCaption,  tax.caption(4),   kCaptionWidth, 255, "State Standard Deduction"},
      {Text39,    kNc,       tax[4],           kBox,          285, nullptr, amount},
      {Text44,    kC,        tax[4],           kBox,          285, nullptr, amount},
      {Label9,    kCaption,  tax.caption(5),   kCaptionWidth, 255, "Cash Medical Support",
       {.fore = forms::colour::kDarkRed, .bold = true}},
      {Text9,     kNc,       tax[5],           kBox,          285, nullptr, cashMedical},
      {Text10,    kC,        tax[5],           kBox,          285, nullptr, cashMedical},
      {Frame2,    60,        kChildCareTop,    4875,          1700, nullptr, childCareCaption},
      {Check1,    kCaption,  kSwitchTop,       3400,          420, nullptr, small},
      {Command4,  kC,        kSwitchTop + 40,  kBox,          300, nullptr, {.size = 6.75}},
  });
  // Text1 sits at 2450 - 60 = 2390 here; with Frame2 itself at 60 in Frame1, it lines up under
  // Text31.
  forms::layOut(Frame2, {
      {Label10,   kCaption - 60, 100,                    2400,          255,
       "Child Care Overrides", {.back = kChildCareColour, .bold = true}},
      {Label11,   kCaption - 60, childCare.caption(0),   kCaptionWidth, 255,
       "Federal Tax  Credits", childCareCaption},
      {Text1,     kNc - 60,      childCare[0],           kBox,          285, nullptr, amount},
      {Text5,     kC - 60,       childCare[0],           kBox,          285, nullptr, amount},
      {Label12,   kCaption - 60, childCare.caption(1),   kCaptionWidth, 255,
       "State Tax Credits", childCareCaption},
      {Text2,     kNc - 60,      childCare[1],           kBox,          285, nullptr, amount},
      {Text6,     kC - 60,       childCare[1],           kBox,          285, nullptr, amount},
      {Label13,   kCaption - 60, childCare.caption(2),   kCaptionWidth, 255,
       "State Tax Refund", childCareCaption},
      {Text3,     kNc - 60,      childCare[2],           kBox,          285, nullptr, amount},
      {Text7,     kC - 60,       childCare[2],           kBox,          285, nullptr, amount},
      {Label14,   kCaption - 60, childCare.caption(3),   kCaptionWidth, 255,
       "Child Care - Net Expenses", childCareCaption},
      {Text4,     kNc - 60,      childCare[3],           kBox,          285, nullptr, amount},
      {Text8,     kC - 60,       childCare[3],           kBox,          285, nullptr, amount},
  });
  forms::layOut(Frame3, {
      {Command3,  360,  110,  kBox,  330},
      {Command1,  1955, 110,  kBox,  330},
      {Command2,  3550, 110,  kBox,  330},
  });
  // Out of the user's reach: the earned income credit pair is hidden, the spouse exemption
  // switches lie below the window's visible area.
  forms::layOut({
      {Label15,   kCaption, 6400, kCaptionWidth, 255, "Earned Income Credit Override"},
      {Text73,    kNc,      6400, kBox,          285, nullptr, amount},
      {Text74,    kC,       6400, kBox,          285, nullptr, amount},
      {Label16,   kCaption, 6800, 3600,          255,
       "When checked, include spouse as a personal tax exemption if filing jointly.  "
       "(Unchecked by default)"},
      {Check2,    kNc,      7200, 300,           255},
      {Check3,    kC,       7200, 300,           255},
      {Check4,    kCaption, 7600, 3600,          400},
  });
  // clang-format on
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&Label15, &Text73, &Text74, &Check4})
    c->visible = false;
  // These two stay visible as far as the form knows, so without this Tab would move the focus to a
  // switch the user cannot see.
  Check2.tabStop = Check3.tabStop = false;
  // The tax boxes, the earned income credit pair among them, hold at most 10 characters.
  for (forms::TextBox* b : {&Text31, &Text32, &Text37, &Text38, &Text39, &Text73, &Text40, &Text41,
                            &Text42, &Text43, &Text44, &Text74})
    b->maxLength = 10;
  // Tab goes down the noncustodial taxes, then the custodial ones, before cash medical. Enter
  // follows the separate list in the constructor, which jumps from Text39 straight to Text9, so a
  // new box has to be added to both.
  forms::tabOrder({&Text31, &Text32, &Text37, &Text38,   &Text39,   &Text73,  &Text40, &Text41,
                   &Text42, &Text43, &Text44, &Text74,   &Text9,    &Text10,  &Text1,  &Text2,
                   &Text3,  &Text4,  &Text5,  &Text6,    &Text7,    &Text8,   &Check1, &Command4,
                   &Check2, &Check3, &Check4, &Command3, &Command1, &Command2});
}

}  // namespace brm
