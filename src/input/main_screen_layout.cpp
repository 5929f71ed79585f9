// The main screen's geometry, in twips, captions and looks: the window, the case-file panel
// and each section frame. The handlers live in main_screen.cpp and amount_entry.cpp.
#include <initializer_list>

#include "forms/layout.h"
#include "input/main_screen.h"

namespace brm {

namespace {

constexpr forms::Color kBannerBlue = 0x003366;
constexpr forms::Color kWarningRed = 0xC00000;
constexpr forms::Color kFolderGreen = 0x004000;
constexpr forms::Color kMenuYellow = 0xFFFFE0;

// Window geometry in twips: the navigator on the left, the section frames in the middle,
// the command column on the right, the results under the frames.
constexpr int kFrameLeft = 2880;
constexpr int kFrameTop = 120;
constexpr int kFrameWidth = 5400;

}  // namespace

void Form1::layOut() {
  // Income boxes end at 6075 and 7445 on the window, the other-income amounts at 6180 and the
  // deduction boxes at 6540 and 7980: there the period chooser stands beside them.
  constexpr int kNcAmount = 4860 - kFrameLeft, kCAmount = 6230 - kFrameLeft;
  constexpr int kOtherAmount = 6180 - 1215 - kFrameLeft;
  constexpr int kFed = kOtherAmount + 1230, kState = kFed + 600, kFica = kState + 600;
  constexpr int kNcDeduction = 6540 - 1215 - kFrameLeft, kCDeduction = 7980 - 1215 - kFrameLeft;
  constexpr int kColumnLeft = 8340, kColumnWidth = 1275;  // the command column
  constexpr int kResultLeft = kFrameLeft + 2300;          // the support amounts
  constexpr forms::Rows income{480, 400};
  // A tax row: its caption, then the two parents' boxes under it.
  constexpr forms::Rows tax{560, 640};
  constexpr int kTaxBoxDrop = 240, kTaxBox = 1800, kCTax = 5280 - kTaxBox;
  constexpr forms::Rows deduction{520, 390};
  constexpr int kDeductionCaptionRise = 10;
  const forms::Look link{.fore = forms::colour::kLinkBlue};
  const forms::Look banner{.fore = kBannerBlue, .align = forms::Align::Centre, .bold = true};
  const forms::Look heading{.bold = true};
  const forms::Look right{.align = forms::Align::Right};
  const forms::Look centred{.align = forms::Align::Centre};
  const forms::Look warning{.fore = kWarningRed};
  // A tax row's caption stands over the space between its two boxes, its arrows pointing at
  // them: with its long arrows it would not fit between boxes wide enough for their rows.
  const forms::Look arrows{.align = forms::Align::Centre, .size = 7, .oneLine = true};
  const forms::Look deductionCaption{.size = 7.5};
  const forms::Look deductionLink{.fore = forms::colour::kLinkBlue, .size = 7.5};
  const forms::Look menu{.back = kMenuYellow};

  // clang-format off
  forms::layOut({
      // control  left             top          width   height  caption / look
      // The navigator, with the banner above it and the start-and-update link below it.
      {Label45,   60,              120,         2760,   330,  nullptr, banner},
      {List1,     60,              480,         2760,   3660, nullptr, {.size = 7.5}},
      {Label44,   60,              4260,        2760,   1500, nullptr, link},
      // The section frames share the frame area.
      {Frame1,    kFrameLeft,      kFrameTop,   kFrameWidth, 1800},
      {Frame2,    kFrameLeft,      kFrameTop,   kFrameWidth, 2540},
      {Frame7,    kFrameLeft,      kFrameTop + 2580, kFrameWidth, 3100},
      {Frame3,    kFrameLeft,      kFrameTop,   kFrameWidth, 1260},
      {Frame4,    kFrameLeft,      kFrameTop,   kFrameWidth, 3660},
      {Frame5,    kFrameLeft,      kFrameTop,   kFrameWidth, 4920},
      {Frame6,    kFrameLeft,      kFrameTop,   kFrameWidth, 2400},
      // The case-file panel; it moves beside the navigator when shown.
      {Frame13,   kFrameLeft,      kFrameTop,   4635,   5790},
      // The welcome page covers the frame area.
      {Label32,   kFrameLeft,      kFrameTop,   kFrameWidth, 4600},
      // Its pictures lie where the case-file panel, opening over them, hides them whole.
      {Image4,    kFrameLeft + 300, kFrameTop + 4800, 3000, 285,
       "Order or download the Brindlemark", link},
      {Picture1,  kFrameLeft + kFrameWidth - 2000, kFrameTop + 4700, 1380, 500, "Iowa 2009",
       banner},
      // The results under the frame area, a row each: the support, the cash medical support,
      // who owes in split custody, the notice of income beyond the guidelines (on the whole
      // width left of the command column) and the case file opened (under everything).
      {Label94,   kFrameLeft,      5860,        2200,   285,  "Child Support Amount", heading},
      {Label95,   kResultLeft,     5860,        1800,   285,  nullptr,
       {.align = forms::Align::Right, .bold = true, .size = 10}},
      {Label48,   kFrameLeft,      6150,        2200,   285,  "Cash Medical Support"},
      {Label49,   kResultLeft,     6150,        1800,   285,  nullptr,
       {.fore = forms::colour::kLinkBlue, .align = forms::Align::Right}},
      {Label8,    kFrameLeft,      6440,        kFrameWidth, 255, nullptr, heading},
      {Label40,   60,              6700,        kColumnLeft - 120, 255, nullptr,
       {.fore = kWarningRed, .size = 7.5}},
      {Label13,   60,              6960,        9600,   255},
      // The period chooser floats above the frames; its place is set when it opens. A little
      // wider than its design and in a smaller type, so the four periods show without
      // scrolling.
      {List3,     6100,            600,         900,    870,  nullptr, {.size = 7}},
      // The dependent lines are never in view.
      {List2,     20000,           20000,       1215,   600},
      // The command column, top to bottom: a row every 440 twips, two for the long caption
      // of the case files button.
      {Command21, kColumnLeft,     120,         kColumnWidth, 400},
      {Command14, kColumnLeft,     560,         kColumnWidth, 400},
      {Command15, kColumnLeft,     1000,        kColumnWidth, 400},
      {Command7,  kColumnLeft,     1440,        kColumnWidth, 400},
      {Command4,  kColumnLeft,     1880,        kColumnWidth, 800, nullptr, heading},
      {Command24, kColumnLeft,     2720,        kColumnWidth, 400},
      {Command22, kColumnLeft,     3160,        kColumnWidth, 400},
      {Command5,  kColumnLeft,     3600,        kColumnWidth, 400, nullptr, heading},
      {Command2,  kColumnLeft,     4040,        kColumnWidth, 400},
      {Command6,  kColumnLeft,     4480,        kColumnWidth, 400},
      {Command17, kColumnLeft,     4920,        kColumnWidth, 400},
      {Command20, kColumnLeft,     5360,        kColumnWidth, 400},
      {Command3,  kColumnLeft,     5800,        kColumnWidth, 400},
      {Command1,  kColumnLeft,     6240,        kColumnWidth, 480, nullptr,
       {.bold = true, .size = 9.75}},
      // The menus stand beside their buttons, overlapping the button's left edge, so that
      // the pointer moves from the button into the menu without crossing the background.
      {List4,     kColumnLeft - 2640 + 45, 3600, 2640,  3120, nullptr, menu},
      {List5,     kColumnLeft - 1920 + 45, 1440, 1920,  480,  nullptr, menu},
  });

  forms::layOut(Frame13, {
      {Command10, 120,  240,  1455, 495},
      {Command11, 120,  800,  1455, 495},
      {Command12, 120,  1360, 1455, 495},
      {Command13, 120,  1920, 1455, 495},
      {Check21,   1700, 240,  2800, 1100},
      {Label11,   120,  2460, 4400, 450, nullptr, {.fore = kFolderGreen}},
      {Drive1,    120,  3000, 4400, 315},
      {Dir1,      120,  3360, 4400, 2000, nullptr, {.back = forms::colour::kLightOrange}},
      {File1,     120,  4300, 4400, 1060},
      {Label2,    120,  5440, 4400, 255, "Click here to copy previous year files",
       {.fore = forms::colour::kBlue}},
  });

  // Parent names.
  forms::layOut(Frame1, {
      {Label1,    120,  300,  5160, 255,
       "Non Custodial Parent Name           Custodial Parent Name", {.oneLine = true}},
      {Text1,     120,  560,  2520, 285},
      {Text2,     2760, 560,  2520, 285},
      {Label50,   120,  1200, 4000, 255, "Configure Petitioner / Respondent settings", link},
  });

  // Income: the row's caption, then the two parents' boxes; Interest stands a little apart.
  forms::layOut(Frame2, {
      {Label7,    kNcAmount, 220,                    2600, 255, "Non Custodial        Custodial"},
      {Label3,    120,       income.caption(0),      1800, 255, "Wage Income"},
      {Text3,     kNcAmount, income[0],              1215, 285},
      {Text4,     kCAmount,  income[0],              1215, 285},
      {Label4,    120,       income.caption(1),      1800, 255, "Self Employment"},
      {Text5,     kNcAmount, income[1],              1215, 285},
      {Text6,     kCAmount,  income[1],              1215, 285},
      {Label5,    120,       income.caption(2),      1800, 255, "Alimony"},
      {Text7,     kNcAmount, income[2],              1215, 285},
      {Text8,     kCAmount,  income[2],              1215, 285},
      {Label6,    120,       income.caption(3) + 100, 1800, 255, "Interest"},
      {Text9,     kNcAmount, income[3] + 100,        1215, 285},
      {Text10,    kCAmount,  income[3] + 100,        1215, 285},
      {Command27, 120,       2180,                   3600, 315},
  });

  // Other income: the headings; the rows follow from the other-income table below.
  forms::layOut(Frame7, {
      {Label33,   120,          100,  2400, 255, "OTHER INCOME", heading},
      {Label36,   120,          360,  1800, 255, "Describe Income"},
      {Label37,   kOtherAmount, 360,  1080, 255, "Amount", right},
      {Label57,   kFed - 140,   120,  580,  450, "Federal Tax", centred},
      {Label56,   kState - 140, 120,  580,  450, "State Tax", centred},
      {Label55,   kFica - 120,  360,  900,  255, "FICA   *EIC"},
      {Label34,   120,          620,  3000, 255, "NON-CUSTODIAL PARENT", heading},
      {Label35,   120,          1880, 3000, 255, "CUSTODIAL PARENT", heading},
  });
  for (const OtherIncomeRow& r : otherIncomeRows()) {
    const int top = r.top - Frame7.top;  // the row's top on the window, less the frame's
    forms::layOut(Frame7, {
        {*r.desc,     120,          top, kOtherAmount - 240, 285},
        {*r.amount,   kOtherAmount, top, 1215,               285},
        {*r.flags[0], kFed,         top, 300,                285},
        {*r.flags[1], kState,       top, 300,                285},
        {*r.flags[2], kFica,        top, 300,                285},
        {*r.flags[3], kFica + 420,  top, 300,                285},
    });
  }

  // Qualified additional dependents.
  forms::layOut(Frame3, {
      {Label10,   kNcAmount, 300, 2600, 255, "Non Custodial        Custodial"},
      {Label9,    120,       560, 1800, 420, "Qualified Additional Dependents", link},
      {Combo1,    kNcAmount, 580, 900,  315},
      {Combo2,    kCAmount,  580, 900,  315},
  });

  // Tax information: each row's caption, then the noncustodial and the custodial box; the
  // hidden EIC row shares the filing status row's place.
  const auto box = [&](int k) { return tax[k] + kTaxBoxDrop; };
  forms::layOut(Frame4, {
      {Label12,   120,    300,     5160,    255,
       "Non Custodial                                                   Custodial"},
      {Label14,   120,    tax[0],  5160,    240,
       "<-------- Number of Dependent Children -------->", arrows},
      {Combo4,    120,    box(0),  kTaxBox, 315},
      {Combo5,    kCTax,  box(0),  kTaxBox, 315},
      {Label16,   120,    tax[1],  5160,    240,
       "<------------------  Over age 65?  --------------------->", arrows},
      {Combo7,    120,    box(1),  kTaxBox, 315},
      {Combo8,    kCTax,  box(1),  kTaxBox, 315},
      {Label17,   120,    tax[2],  5160,    240,
       "<-------------------------  Blind?  -------------------------->", arrows},
      {Combo9,    120,    box(2),  kTaxBox, 315},
      {Combo10,   kCTax,  box(2),  kTaxBox, 315},
      {Label18,   120,    tax[3],  5160,    240,
       "<---- Tax Filing Status ---->", arrows},
      {Combo11,   120,    box(3),  kTaxBox, 315},
      {Combo12,   kCTax,  box(3),  kTaxBox, 315},
      {Label15,   120,    tax[3],  5160,    240,
       "<---------  Number of Children for EIC  ----------->", arrows},
      {Combo3,    120,    box(3),  kTaxBox, 315},
      {Combo6,    kCTax,  box(3),  kTaxBox, 315},
      {Command23, 120,    3180,    5160,    330},
  });

  // Other deductions: each row's caption, then the two parents' boxes; under the rows the
  // cash medical report with its warning, and IPERS below each parent's column.
  const auto captionTop = [&](int k) { return deduction[k] - kDeductionCaptionRise; };
  forms::layOut(Frame5, {
      {Label27,   kNcDeduction, 260,           2700, 255, "Non Custodial          Custodial"},
      {Label19,   120,          captionTop(0), 2280, 390, "Union Dues", deductionCaption},
      {Text11,    kNcDeduction, deduction[0],  1215, 285},
      {Text19,    kCDeduction,  deduction[0],  1215, 285},
      {Label20,   120,          captionTop(1), 2280, 390, "Mandatory Pension", deductionCaption},
      {Text12,    kNcDeduction, deduction[1],  1215, 285},
      {Text20,    kCDeduction,  deduction[1],  1215, 285},
      {Label21,   120,          captionTop(2), 2280, 390, "Cost of Child's Health Insurance",
       deductionLink},
      {Text13,    kNcDeduction, deduction[2],  1215, 285},
      {Text21,    kCDeduction,  deduction[2],  1215, 285},
      {Label22,   120,          captionTop(3), 2280, 390, "Cash Medical Support", deductionLink},
      {Text14,    kNcDeduction, deduction[3],  1215, 285},
      {Text22,    kCDeduction,  deduction[3],  1215, 285},
      {Label23,   120,          captionTop(4), 2280, 390, "Child Support, Prior Order",
       deductionCaption},
      {Text15,    kNcDeduction, deduction[4],  1215, 285},
      {Text23,    kCDeduction,  deduction[4],  1215, 285},
      {Label24,   120,          captionTop(5), 2280, 390, "Spousal Support, Prior Order",
       deductionCaption},
      {Text16,    kNcDeduction, deduction[5],  1215, 285},
      {Text24,    kCDeduction,  deduction[5],  1215, 285},
      {Label25,   120,          captionTop(6), 2280, 390, "Medical Support, Prior Order",
       deductionCaption},
      {Text17,    kNcDeduction, deduction[6],  1215, 285},
      {Text25,    kCDeduction,  deduction[6],  1215, 285},
      {Label26,   120,          captionTop(7), 2280, 390, "Child Care Expenses", deductionCaption},
      {Text18,    kNcDeduction, deduction[7],  1215, 285},
      {Text26,    kCDeduction,  deduction[7],  1215, 285},
      {Label31,   120,          captionTop(8), 2280, 390, "Number of Children in Childcare",
       deductionCaption},
      {Combo15,   kNcDeduction, deduction[8],  900,  315},
      {Combo17,   kCDeduction,  deduction[8],  900,  315},
      {Command8,  120,          4060,          2200, 330},
      {Command18, kNcDeduction, 4060,          1215, 315},
      {Command19, kCDeduction,  4060,          1215, 315},
      {Label47,   120,          4500,          5160, 255, nullptr, warning},
  });

  // Number of children for support.
  forms::layOut(Frame6, {
      {Label29,   120,  440,  2700, 255, "Number of Support Children"},
      {Combo13,   3000, 400,  900,  315},
      {Label42,   120,  900,  2800, 480,
       "Non-custodial court ordered visitation days per year will be:", link},
      {Combo14,   3000, 920,  1650, 315},
      {Check17,   120,  1520, 2700, 285},
      {Label46,   120,  1920, 3000, 255, "Shared Physical Care Questionaire", link},
  });
  // clang-format on

  // What the window starts without: one section frame (or income with other income) shows
  // at a time, the welcome page and the banner when the navigator shows them, the menus
  // while the pointer is over their buttons.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Frame1, &Frame2, &Frame7, &Frame3, &Frame4, &Frame5, &Frame6, &Frame13, &File1,
           &Label45, &Label32, &Image4, &Picture1, &Label15, &List4, &List5})
    c->visible = false;
  List4.tabStop = List5.tabStop = false;
  List1.tabIndex = 0;
  Command18.toolTipText = "IPERS - Noncustodial";
  Command19.toolTipText = "IPERS - Custodial";
}

}  // namespace brm
