// The affidavit window's geometry: where each control stands (twips, inside its frame when
// it has one), its first caption, colour and limits. The handlers live in affidavit_window.cpp.
#include <string>
#include <vector>

#include "affidavit/affidavit_window.h"
#include "affidavit/item_lines.h"
#include "common/calendar.h"
#include "forms/layout.h"

namespace brm {

namespace {

// Builds the window in one pass from tables: the form's own size first, then the menu, frames and
// bottom buttons, then each frame's contents measured from that frame's corner, then tab order,
// starting visibility, text limits and list rows. Every table row names a control that is already
// a member of Form2, so nothing is created here, only placed and set. Small helpers supply the
// padded column heads and the month and day rows. Captions that change with the menu line, such as
// Label3, Label15 and Label16, get no text here.
constexpr forms::Color kDarkBlue = forms::bgr(0x00C00000);

// The count must not be negative: the cast would turn -1 into a huge size and the string
// constructor would throw.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Day n stands at index n - 1, and all 31 are built whatever month is chosen, so the rows never
// depend on the month box.
std::vector<std::string> days() {
  std::vector<std::string> d;
  for (int n = 1; n <= 31; ++n) d.push_back(common::dayOrdinal(n));
  return d;
}

// Built once, on the first call, in the order of kMonthNames; the returned reference stays valid
// for the rest of the program, so both month boxes fill from the same vector.
const std::vector<std::string>& months() {
  static const std::vector<std::string> m(common::kMonthNames.begin(), common::kMonthNames.end());
  return m;
}

// Adds after whatever the box already holds and clears nothing, so each box should be filled once.
void rows(forms::ComboBox& box, const std::vector<std::string>& texts) {
  for (const std::string& t : texts) box.addItem(t);
}

}  // namespace

void Form2::layOut() {
  // The contents must fit these sizes: Frame1 reaches furthest right, to 3465 + 6000 = 9465, and
  // the bottom buttons end at 6195 + 330 = 6525.
  width = 9690;
  height = 6690;
  keyPreview = true;
  border = Border::FixedSingle;  // without a maximise box
  maxButton = false;

  // The looks below name only the fields they change; the rest keep their defaults. Named fields
  // must follow their order in forms::Look, so .fore comes before .align and .size before .font,
  // or the code does not compile.
  const forms::Look amount{.align = forms::Align::Right};
  const forms::Look heading{.fore = forms::colour::kBlue, .align = forms::Align::Centre};
  const forms::Look blue{.fore = forms::colour::kBlue};
  const forms::Look centred{.align = forms::Align::Centre};
  // Column heads line up by their blanks: they never wrap.
  const forms::Look columnHead{.oneLine = true};
  const forms::Look bold{.bold = true};
  const forms::Look systemFont{.font = "MS Sans Serif"};
  // The item lists line their columns up in a fixed-pitch font.
  const forms::Look fixedPitch{.size = 9, .font = "Fixedsys"};
  // Each head's position depends on all the text before it: Ownership starts at character 11 + 29
  // = 40, Market Value at 40 + 9 + 17 = 66, Encumbrance at 66 + 12 + 5 = 83. Changing one blank
  // count or word shifts every head to its right. These strings live until the method ends, which
  // keeps the c_str() pointers in the tables valid while they are laid out.
  const std::string assetHead = "Description" + blanks(29) + "Ownership" + blanks(17) +
                                "Market Value" + blanks(5) + "Encumbrance";
  // Wider gaps than in the entry heads, because the list spans 7050 twips while the entry boxes
  // end at 4935 + 1095 = 6030. Ownership starts at character 11 + 56 = 67.
  const std::string assetListHead = "Description" + blanks(56) + "Ownership" + blanks(10) +
                                    "Market Value" + blanks(4) + "Encumbrance";
  const std::string expenseHead = "Description" + blanks(37) + "Monthly" + blanks(2) + "Amount";
  const std::string installmentHead =
      "Description" + blanks(26) + "Monthly Payment" + blanks(2) + "Balance Due";
  const std::string installmentListHead =
      "Description" + blanks(67) + "Monthly Payment" + blanks(11) + "Balance Due";
  // Goes into a label 3540 wide and 420 high without the one-line look, so it may wrap; the run of
  // blanks spaces the words around the break.
  const std::string physicalCare = "2  If there are children, which spouse or other" + blanks(10) +
                                   "person has physical care of the children?";
  const std::string reside =
      "3  Do the children reside in the family dwelling" + blanks(9) + "or elsewhere?";

  // clang-format off
  forms::layOut({
      // The menu, the information panel and the frames where the window is designed with
      // them; the menu shows the frames elsewhere.
      {List1,     105,  105,  kMenuNormal, 6150, nullptr, {.back = forms::colour::kLightOrange, .size = kMenuFontSize}},
      {Label18,   3780, 210,  4110, 4005},
      {Frame1,    3465, 3990, 6000, 2010},
      {Frame2,    2100, 0,    7260, 5265},
      {Frame3,    3570, 840,  4740, 1380},
      {Frame4,    3360, 105,  4845, 4005},
      {Frame5,    3255, 1680, 5475, 1695},
      {Frame6,    3150, 0,    5265, 4320},
      {Frame7,    2100, 0,    7260, 5265},
      {Frame8,    3150, 0,    4740, 2850},
      // Along the bottom, and under the menu.
      {Command3,  3570, 6195, 855,  330, nullptr, systemFont},
      {Command4,  4515, 6195, 855,  330, nullptr, systemFont},
      {Command5,  5460, 6195, 855,  330, nullptr, systemFont},
      {Command7,  6405, 6195, 855,  330, nullptr, systemFont},
      {Command6,  7350, 6195, 855,  330, nullptr, systemFont},
      {Command9,  8295, 6195, 1065, 330, nullptr, bold},
      {Command18, 105,  6300, 960,  210},
      {Command19, 1155, 6300, 855,  225},
  });

  // Dates: month, day and year behind each date's label, its blanking button below.
  constexpr forms::Rows dates{180, 960};
  // Rows takes the first top and the step, so dates[0] is 180 and dates[1] is 1140. The second
  // button sits 570 below its row rather than 600: it ends at 1140 + 570 + 285 = 1995, inside
  // Frame1's height of 2010, where 600 would end at 2025.
  forms::layOut(Frame1, {
      {Label1,    240,  dates[0],       4500, 225, "Date Of Financial Status Information"},
      {Combo4,    240,  dates[0] + 240, 1500, 315},
      {Combo5,    1800, dates[0] + 240, 900,  315},
      {Combo6,    2760, dates[0] + 240, 900,  315},
      {Command20, 240,  dates[0] + 600, 2100, 285},
      {Label2,    240,  dates[1],       4500, 225, "Date Sworn To Notary Public"},
      {Combo7,    240,  dates[1] + 240, 1500, 315},
      {Combo8,    1800, dates[1] + 240, 900,  315},
      {Combo9,    2760, dates[1] + 240, 900,  315},
      {Command21, 240,  dates[1] + 570, 2100, 285},
  });

  // Tops 270 and 750; the last box ends at 750 + 315 = 1065, within Frame3's 1380.
  constexpr forms::Rows fees{270, 480};
  forms::layOut(Frame3, {
      {Label6, 120,  fees.caption(0) + 30, 3000, 225, "Noncustodial's Attorney Retainer Fee"},
      {Text6,  3240, fees[0],              1200, 315, nullptr, amount},
      {Label7, 120,  fees.caption(1) + 30, 3000, 225, "Custodial's Attorney Retainer Fee"},
      {Text7,  3240, fees[1],              1200, 315, nullptr, amount},
  });

  // Income deductions: the noncustodial block above the custodial one; under each heading a
  // row caption, the description box and the monthly amount.
  struct Block {
    // References, so a Block places the window's own controls. The initialisers below go by
    // position: swapping two labels or two text boxes still compiles but puts them in each other's
    // place.
    forms::Label &heading, &head, &disability, &first, &second;
    forms::TextBox &disabilityAmount, &firstDesc, &firstAmount, &secondDesc, &secondAmount;
    const char* title;
    int top;
  };
  // The box numbers do not follow the rows: the noncustodial block runs Text8, then Text1 with
  // Text9, then Text2 with Text10.
  const Block blocks[] = {
      {Label8, Label9, Label10, Label11, Label12, Text8, Text1, Text9, Text2, Text10,
       "Monthly Income Deductions For Noncustodial Parent", 180},
      {Label19, Label20, Label21, Label22, Label25, Text20, Text21, Text22, Text23, Text24,
       "Monthly Income Deductions For Custodial Parent", 2070},
  };
  // The columns leave small gaps: descriptions end at 1680 + 1680 = 3360, before the amounts at
  // 3480. The disability row has no description box, so its caption may run to 3420, while the
  // other two stop at 1660.
  constexpr int kCaption = 120, kDesc = 1680, kDescWidth = 1680, kAmount = 3480, kAmountWidth = 1200;
  for (const Block& b : blocks) {
    // For the block at 180 the rows are 660, 1020 and 1380, ending at 1695, clear of the second
    // block at 2070; that one's rows are 2550, 2910 and 3270.
    const forms::Rows row{b.top + 480, 360};
    forms::layOut(Frame4, {
        {b.heading,          kCaption, b.top,          4600,         225, b.title, blue},
        {b.head,             kDesc,    b.top + 270,    kDescWidth,   225, "Description", centred},
        {b.disability,       kCaption, row.caption(0), 3300,         225, "Disability and Unemployment Insurance"},
        {b.disabilityAmount, kAmount,  row[0],         kAmountWidth, 315, nullptr, amount},
        {b.first,            kCaption, row.caption(1), 1540,         225, "Other Deduction #1", columnHead},
        {b.firstDesc,        kDesc,    row[1],         kDescWidth,   315},
        {b.firstAmount,      kAmount,  row[1],         kAmountWidth, 315, nullptr, amount},
        {b.second,           kCaption, row.caption(2), 1540,         225, "Other Deduction #2", columnHead},
        {b.secondDesc,       kDesc,    row[2],         kDescWidth,   315},
        {b.secondAmount,     kAmount,  row[2],         kAmountWidth, 315, nullptr, amount},
    });
  }

  // Residential arrangements: each question with its answer to the right.
  constexpr forms::Rows questions{210, 465};
  // The step of 465 leaves room for captions 420 high, so the tops 210, 675 and 1140 keep two-line
  // questions apart.
  forms::layOut(Frame5, {
      {Label26, 120,  questions.caption(0), 3540, 420, "1  Are both spouses living in the same dwelling?"},
      {Combo2,  3780, questions[0],         1560, 315},
      {Label27, 120,  questions.caption(1), 3540, 420, physicalCare.c_str()},
      {Text11,  3780, questions[1],         1560, 315},
      {Label28, 120,  questions.caption(2), 3540, 420, reside.c_str()},
      {Combo3,  3780, questions[2],         1560, 315},
  });

  constexpr forms::Rows requests{960, 480};
  forms::layOut(Frame8, {
      {Label29, 120,  180,                 4500, 225, "Affiant Requests...", bold},
      {Label32, 120,  480,                 4500, 225},
      {Label30, 120,  requests.caption(0), 2640, 225, "Monthly Child Support"},
      {Text17,  2880, requests[0],         1200, 315, nullptr, amount},
      {Label31, 120,  requests.caption(1), 2640, 225, "Monthly Spousal Support"},
      {Text18,  2880, requests[1],         1200, 315, nullptr, amount},
      {Label34, 120,  requests.caption(2), 2640, 225, "Attorney Fees"},
      {Text19,  2880, requests[2],         1200, 315, nullptr, amount},
  });

  // The three buttons step by 315 but are 330 high, so neighbours share a 15-twip edge. List2 ends
  // at 1995 + 2310 = 4305, exactly where the ownership key Label23 begins; a taller list needs
  // that label and Command10 moved down.
  forms::layOut(Frame2, {
      {Label3,    105,  210,  7050, 225, nullptr, heading},
      {Label4,    105,  735,  6000, 225, assetHead.c_str(), columnHead},
      {Text3,     105,  945,  2010, 330},
      {Combo1,    2205, 945,  1485, 330},
      {Text4,     3780, 945,  1095, 330, nullptr, amount},
      {Text5,     4935, 945,  1095, 330, nullptr, amount},
      {Command17, 6090, 630,  960,  330},
      {Command1,  6090, 945,  960,  330, nullptr, bold},
      {Command2,  6090, 1260, 960,  330},
      {Label33,   3720, 1280, 2295, 255, "(Press 'U' for Unknown)", {.fore = kDarkBlue, .align = forms::Align::Centre}},
      // The list's column heads reach as far as the list.
      {Label5,    105,  1785, 7050, 225, assetListHead.c_str(), columnHead},
      {List2,     105,  1995, 7050, 2310, nullptr, fixedPitch},
      {Label23,   105,  4305, 7050, 225, "J = Joint   H = Husband   W = Wife   C = With Child   T = With 3rd Party",
       {.align = forms::Align::Centre, .oneLine = true}},
      {Command10, 3045, 4725, 1695, 330},
  });

  forms::layOut(Frame6, {
      {Label15,   105,  210,  5055, 225, nullptr, heading},
      {Label14,   210,  525,  3795, 225, expenseHead.c_str(), columnHead},
      {Text12,    105,  735,  2430, 330},
      {Text13,    2730, 735,  1170, 330, nullptr, amount},
      {Command8,  3990, 420,  1170, 330},
      {Command11, 3990, 735,  1170, 330},
      {Command16, 3990, 1050, 1170, 330},
      {List3,     105,  1470, 5055, 2760, nullptr, fixedPitch},
  });

  // Label24 starts 105 further right than List4 but is narrower by the same amount, so both end at
  // 7155.
  forms::layOut(Frame7, {
      {Label16,   105,  210,  7050, 225, nullptr, centred},
      {Label17,   105,  630,  4320, 225, installmentHead.c_str(), columnHead},
      {Text14,    105,  840,  1905, 330},
      {Text15,    2100, 840,  1170, 330, nullptr, amount},
      {Text16,    3360, 840,  1065, 330, nullptr, amount},
      {Command12, 4515, 525,  1065, 330},
      {Command13, 4515, 840,  1065, 330},
      {Command14, 4515, 1155, 1065, 330},
      {Label24,   210,  1575, 6945, 225, installmentListHead.c_str(), columnHead},
      {List4,     105,  1785, 7050, 2760, nullptr, fixedPitch},
      {Command15, 3045, 4725, 1695, 330},
  });
  // clang-format on

  // Down each frame row by row.
  forms::tabOrder({&List1,     &Combo4,    &Combo5,   &Combo6,    &Command20, &Combo7,    &Combo8,
                   &Combo9,    &Command21, &Text6,    &Text7,     &Text8,     &Text1,     &Text9,
                   &Text2,     &Text10,    &Text20,   &Text21,    &Text22,    &Text23,    &Text24,
                   &Combo2,    &Text11,    &Combo3,   &Text17,    &Text18,    &Text19,    &Text3,
                   &Combo1,    &Text4,     &Text5,    &Command17, &Command1,  &Command2,  &List2,
                   &Command10, &Text12,    &Text13,   &Command8,  &Command11, &Command16, &List3,
                   &Text14,    &Text15,    &Text16,   &Command12, &Command13, &Command14, &List4,
                   &Command15, &Command3,  &Command4, &Command5,  &Command7,  &Command6,  &Command9,
                   &Command18, &Command19});

  // Frames and the information panel come into view through the menu, the buttons of the
  // editors through their entries.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame8, &Label18,
           &Command17, &Command2, &Command8, &Command16, &Command12, &Command14, &Command18,
           &Command19})
    c->visible = false;

  // Each box holds what its line or field holds.
  struct Limit {
    forms::TextBox* box;
    int maxLength;
  };
  // Text1, Text2, Text11, Text21 and Text23 are not listed and keep the default limit. The expense
  // description takes 29 characters, one fewer than the asset and installment descriptions.
  const Limit limits[] = {{&Text3, 30},  {&Text4, 11},  {&Text5, 11},  {&Text6, 10},  {&Text7, 10},
                          {&Text8, 10},  {&Text9, 10},  {&Text10, 10}, {&Text12, 29}, {&Text13, 10},
                          {&Text14, 30}, {&Text15, 10}, {&Text16, 10}, {&Text17, 10}, {&Text18, 10},
                          {&Text19, 10}, {&Text20, 10}, {&Text22, 10}, {&Text24, 10}};
  for (const Limit& l : limits) l.box->maxLength = l.maxLength;

  // Lists of the choice boxes.
  for (const Ownership& o : kOwnerships) Combo1.addItem(o.choice);
  // The rows here and in the next call must include the answers a new case starts with, "No" and
  // "Family Dwelling", in the same spelling.
  rows(Combo2, {"No", "Yes"});
  rows(Combo3, {"Family Dwelling", "Elsewhere"});
  for (forms::ComboBox* month : {&Combo4, &Combo7}) rows(*month, months());
  for (forms::ComboBox* day : {&Combo5, &Combo8}) rows(*day, days());
  for (forms::ComboBox* year : {&Combo6, &Combo9}) rows(*year, {"2008", "2009", "2010"});
  // Set while the boxes are still empty. The store is filled by copying these boxes, so this order
  // also becomes the order of the stored lists.
  for (forms::ListBox* box : {&List2, &List3, &List4}) box->sorted = true;
}

}  // namespace brm
