#include "input/main_screen.h"

#include <initializer_list>

#include "app/program.h"
#include "app/startup.h"
#include "common/text_value.h"
#include "engine/steps.h"
#include "forms/amount_keys.h"
#include "forms/layout.h"
#include "help/section_help.h"
#include "help/web_help.h"
#include "input/income_limit.h"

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

const std::vector<std::string>& Form1::navigatorRows() {
  static const std::vector<std::string> rows = {"CHILD SUPPORT INFORMATION",
                                                "- Parent Names",
                                                "- Income",
                                                "- Other Income",
                                                "- Qualified Additional Dependents",
                                                "- Tax Information",
                                                "- Other Deductions",
                                                "- Number of Children for Support",
                                                "- Calculation Overrides",
                                                "",
                                                "COMMON INFORMATION",
                                                "",
                                                "AFFIDAVIT OF FINANCIAL STATUS"};
  return rows;
}

const std::vector<std::string>& Form1::visitationBands() {
  static const std::vector<std::string> rows = {"0 to 127", "128 to 147", "148 to 166",
                                                "167 and more"};
  return rows;
}

std::string Form1::welcomeText() {
  return "Welcome to Brindlemark 2009 Revisions\n"
         "\n"
         "\n"
         "These are the 2009 guidelines effective July 1st, 2009.  For more help on these "
         "guidelines click the help button to the lower right.\n"
         "\n"
         "\n"
         "CHILD SUPPORT INFORMATION\n"
         "This section contains all the information necessary for the calculation of child "
         "support.\n"
         "\n"
         "The next sections (to the left) are: \n"
         "\n"
         "COMMON INFORMATION\n"
         "AFFIDAVIT OF FINANCIAL STATUS";
}

Form1::Form1(Program& program)
    : forms::Form(program.desktop, "Form1", "2009 Brindlemark"), p(program) {
  width = 9780;
  height = 7230;
  prepareInputs();
  layOut();
  wireDataControls();
  wireAmountEntry();
  wireNavigator();
  wireLinks();
  wireWindow();
}

// The window's own events.
void Form1::wireWindow() {
  keyPreview = true;
  KeyDown = [this](int& keyCode, int shift) { commands.commandKey(keyCode, shift); };
  Activate = [this] { commands.activated(); };
  Deactivate = [this] { commands.deactivated(); };
  // EXIT, Esc and the close box all end here: the program ends only after the question.
  QueryUnload = [this](int& cancel, int) { cancel = closingquestion(p) ? 0 : 1; };
  MouseMove = [this](int, int, float, float) { commands.hoverBackground(); };
  MouseDown = MouseUp = [this](int, int, float, float) { p.svc.clipboard.clear(); };
  Frame2.MouseMove = [this](int, int, float, float) { commands.hoverSection(2); };
  Frame7.MouseMove = [this](int, int, float, float) { commands.hoverSection(3); };
  Frame4.MouseMove =
      Frame5.MouseMove = [this](int, int, float, float) { commands.hoverSection(-1); };
  Label32.MouseMove = [this](int, int, float, float) { commands.hoverWelcome(); };
}

// ---- Layout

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

// ---- Data controls: key rules and the handlers that recalculate

void Form1::wireDataControls() {
  // The noncustodial wage holds at most eight digits before the point.
  forms::admitAmounts(Text3, {.beforePoint = 8});
  for (forms::TextBox* b : {&Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10, &Text11,
                            &Text12, &Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21,
                            &Text23, &Text24, &Text25, &Text26, &Text28, &Text30, &Text34, &Text36})
    forms::admitAmounts(*b);
  Text13.KeyPress = [this](int& k) {
    if (k == forms::key::Return) cashmedicalcalc(p);
    k = forms::amountKey(Text13.text(), k);
  };
  for (forms::TextBox* b : {&Text14, &Text22}) b->KeyPress = [](int& k) { k = 0; };
  Text1.KeyPress = [this](int& k) {
    if (k == forms::key::Return) Text2.setFocus();
  };
  Text2.KeyPress = [this](int& k) {
    if (k == forms::key::Return) Text1.setFocus();
  };
  for (forms::TextBox* b : {&Text27, &Text29, &Text33, &Text35})
    b->KeyPress = [b](int& k) {
      if (k == forms::key::Return) b->setFocus();
    };

  forms::ComboBox* choices[] = {&Combo1,  &Combo2,  &Combo3,  &Combo4,  &Combo5,  &Combo6,
                                &Combo7,  &Combo8,  &Combo9,  &Combo10, &Combo11, &Combo12,
                                &Combo13, &Combo14, &Combo15, &Combo17};
  for (forms::ComboBox* b : choices) {
    b->style = forms::ComboBox::DropdownList;
    b->KeyPress = [](int& k) { k = 0; };  // pick-only
    b->LostFocus = [this] { p.Form5.calc(); };
    // A pick commits the choice: the navigator takes the focus and LostFocus recalculates.
    if (b != &Combo14) b->Click = [this] { List1.setFocus(); };
  }

  for (forms::CheckBox* c : {&Check1, &Check2, &Check3, &Check5, &Check6, &Check7, &Check9,
                             &Check10, &Check11, &Check13, &Check14, &Check15})
    c->Click = [this] {
      if (oold.num() != -3) p.Form5.calc();
    };
  for (forms::CheckBox* c : {&Check4, &Check8, &Check12, &Check16}) c->enabled = false;
}

// ---- Amount entry and the period chooser

std::array<forms::TextBox*, 28> Form1::amountBoxes() {
  return {&Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10, &Text28, &Text30,
          &Text34, &Text36, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18,
          &Text19, &Text20, &Text21, &Text22, &Text23, &Text24, &Text25, &Text26};
}

bool Form1::waitsBehindFirstBox() const {
  return m1 && ((m1->container == &Frame2 && m1 != &Text3) ||
                (m1->container == &Frame5 && m1 != &Text11));
}

bool Form1::chooserWaits() {
  if (!List3.visible) return false;
  List3.setFocus();
  return true;
}

void Form1::setInputsEnabled(bool enabled) {
  for (forms::TextBox* b : {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,
                            &Text9,  &Text10, &Text11, &Text12, &Text13, &Text15, &Text16, &Text17,
                            &Text18, &Text19, &Text20, &Text21, &Text23, &Text24, &Text25, &Text26,
                            &Text27, &Text28, &Text29, &Text30, &Text33, &Text34, &Text35, &Text36})
    b->enabled = enabled;
  for (forms::ComboBox* b : {&Combo1, &Combo2, &Combo4, &Combo5, &Combo7, &Combo8, &Combo9,
                             &Combo10, &Combo11, &Combo12, &Combo13, &Combo15, &Combo17})
    b->enabled = enabled;
  // The computed cash medical boxes and the EIC children stay disabled either way.
}

void Form1::amountGotFocus(forms::TextBox& box) {
  bool wageBox = &box == &Text3 || &box == &Text4;
  if (wageBox && p.Form9.visible()) {
    List3.visible = false;
    return;
  }
  if (chooserWaits()) return;
  m = common::val(box.text());
  // After a choice the focus comes back through the section's first box to the box that
  // waited for its period.
  if ((&box == &Text3 || &box == &Text11) && m1 && m1->container == box.container &&
      waitsBehindFirstBox()) {
    forms::TextBox* back = m1;
    m1 = nullptr;
    back->setFocus();
  }
}

void Form1::amountLostFocus(forms::TextBox& box) {
  bool wageBox = &box == &Text3 || &box == &Text4;
  if (wageBox && p.Form9.visible()) {
    List3.visible = false;  // the wage calculator writes the box and recalculates itself
    return;
  }
  // The child care counts follow their expense boxes.
  forms::ComboBox* count = &box == &Text18 ? &Combo15 : &box == &Text26 ? &Combo17 : nullptr;
  if (count) {
    if (box.text().empty() && count->text() != "0") count->setText("0");
    if (!box.text().empty() && count->text() == "0") count->setText("1");
  }
  if (chooserWaits()) return;
  if ((&box == &Text12 || &box == &Text20) && !box.text().empty() &&
      (ip.num() == 1 || ip.num() == 2)) {
    ip = 0;  // the pension calculation has just written a yearly amount
    p.Form5.calc();
    return;
  }
  if (box.text().empty()) {
    p.Form5.calc();
    return;
  }
  box.setText(common::format(common::val(box.text()), "###0.00"));
  if (common::val(box.text()) == m.num()) return;
  List3.visible = true;
  m1 = &box;
}

void Form1::wireAmountEntry() {
  for (forms::TextBox* b : amountBoxes()) {
    if (b == &Text14 || b == &Text22) continue;  // computed, never typed into
    b->GotFocus = [this, b] { amountGotFocus(*b); };
    b->LostFocus = [this, b] { amountLostFocus(*b); };
  }

  List3.GotFocus = [this] {
    if (!m1) {
      List3.visible = false;
      return;
    }
    if (p.Form9.visible()) return;
    m2 = "";
    if (List3.listIndex() < 0) List3.setListIndex(0);
    const struct Place {
      const forms::TextBox* box;
      int left, top;
    } places[] = {
        {&Text3, 6100, 600},   {&Text4, 7470, 600},   {&Text5, 6100, 1000},  {&Text6, 7470, 1000},
        {&Text7, 6100, 1400},  {&Text8, 7470, 1400},  {&Text9, 6100, 1900},  {&Text10, 7470, 1900},
        {&Text28, 6200, 3600}, {&Text30, 6200, 4000}, {&Text34, 6200, 4900}, {&Text36, 6200, 5350},
    };
    for (const Place& at : places)
      if (m1 == at.box) List3.left = at.left, List3.top = at.top;
    if (m1->container == &Frame5) {
      // Deduction rows: the box's own top inside its frame, beside its column.
      List3.left = m1->left == Text11.left ? 6560 : 8000;
      List3.top = m1->top;
    }
    setInputsEnabled(false);
  };

  List3.LostFocus = [this] {
    if (List3.visible && m2.str().empty()) {
      // No period yet: the chooser insists on an answer.
      if (List3.setFocus()) return;
    }
    List3.visible = false;
    setInputsEnabled(true);
  };

  List3.KeyDown = [this](int& keyCode, int) {
    int row = List3.listIndex();
    if (keyCode == 38 && row > 0) List3.setListIndex(row - 1);
    if (keyCode == 40 && row < List3.listCount() - 1) List3.setListIndex(row + 1);
    keyCode = 0;
  };
  static const char* const letters[] = {"y", "m", "b", "w"};
  List3.KeyPress = [this](int& k) {
    if (k != forms::key::Return) return;
    int row = List3.listIndex();
    choosePeriod(row >= 0 && row < 4 ? letters[row] : "");
  };
  // A press picks the row under the pointer (the list has selected it) and commits it.
  List3.MouseDown = [this](int, int, float, float) {
    m2 = "";
    int row = List3.listIndex();
    choosePeriod(row >= 0 && row < 4 ? letters[row] : "");
  };

  Combo13.GotFocus = [this] {
    if (split.num() != 1 && split.num() != 2) return;
    p.msgbox(
        "Unable to change when calculating split custody.\r\rClick on the UNSPLIT button to "
        "your right to end split custody calculations.");
    Frame6.visible = false;
    List1.setFocus();
  };

  Combo14.Click = [this] {
    if (p.Form5.Check3.value() == 1) {
      Check17.setValue(0);
      p.Form5.Check3.setValue(0);
    }
    visitationBandRules();
    List1.setFocus();
  };

  Check17.Click = [this] {
    if (Combo14.text().rfind("0", 0) != 0) Combo14.setListIndex(0);
    p.Form5.Check3.setValue(Check17.value());
    if (silentload.num() == 1) return;
    p.Form5.calc();
    if (Check17.value() == 1) recalcSharedCare(p);
  };
}

void Form1::choosePeriod(const std::string& letter) {
  m2 = letter;
  period();
  if (activeControl() != &List3 || List3.visible) return;
  // The hidden chooser hands the focus back to the box that waited, where the section's
  // first box would pass it on: the user carries on from the amount just converted.
  forms::TextBox* box = m1;
  if (waitsBehindFirstBox()) m1 = nullptr;
  if (!box || !box->setFocus()) List1.setFocus();
}

void Form1::period() {
  if (!List3.visible) return;
  setInputsEnabled(true);
  if (forms::TextBox* box = m1) {
    double amount = common::val(box->text());
    std::string letter = m2.str();
    if (letter == "m") amount *= 12;
    if (letter == "b") amount *= 26;
    if (letter == "w") amount *= 52;
    box->setText(common::format(withinIncomeLimit(p, amount), "###0.00"));
    if (box == &Text16 || box == &Text24)
      p.msgbox(
          "The program, by default, automatically lowers the taxable income by the amount of "
          "spousal support entered into the 'Other Deductions' category.\r\rSee calculation "
          "overrides to prevent this from occuring.\r\r");
  }
  List3.visible = false;
  List3.setListIndex(0);
  p.Form5.calc();
  if (p.Form5.Check3.value() == 1) sharedCareRerun(p);
  // The split custody amounts follow the new amount.
  if (p.Form19.visible()) p.Form19.Command1.press();
}

void Form1::visitationBandRules() {
  bool ordinary = Combo14.text().rfind("0", 0) == 0;
  Command20.enabled = ordinary;
  Command17.enabled = ordinary;
}

void Form1::overlimit() { p.msgbox("Exceeds annual gross income limit for this program!"); }

// ---- Section navigator

void Form1::wireNavigator() {
  List1.GotFocus = [this] {
    List4.visible = false;
    chooserWaits();
  };
  List1.KeyPress = [](int& k) { k = 0; };
  // A press on the navigator while the chooser waits takes the amount as yearly; the
  // section of the row pressed shows after it.
  List1.MouseDown = [this](int, int, float, float) {
    if (!List3.visible) return;
    m2 = "y";
    period();
    List1.setFocus();
    selectSection();
  };
  List1.Click = [this] { selectSection(); };
}

void Form1::selectSection() {
  if (chooserWaits()) return;
  for (forms::Frame* fr : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame13})
    fr->visible = false;
  Label32.visible = false;
  Label32.setCaption("");
  Image4.visible = false;
  Picture1.visible = false;
  std::string welcome = welcomeText();
  switch (List1.listIndex()) {
    case 0:
    case 9:
    case 11:
      for (forms::Label* l : {&Label45, &Label32, &Image4, &Picture1}) l->visible = true;
      Label32.setCaption(welcome);
      break;
    case 1:
      Frame1.visible = true;
      break;
    case 2:
    case 3:
      Frame2.visible = true;
      Frame7.visible = true;
      break;
    case 4:
      Frame3.visible = true;
      break;
    case 5:
      Frame4.visible = true;
      break;
    case 6:
      Frame5.visible = true;
      break;
    case 7:
      Frame6.visible = true;
      break;
    case 8:
      p.Form11.show();
      Label32.visible = true;
      break;
    case 10:
      p.Form4.show();
      hide();
      break;
    case 12:
      p.Form2.open(2);
      hide();
      break;
    default:
      break;
  }
}

// ---- Links: section help, web pages, other windows, explanations

void Form1::help() { showSectionHelp(p); }

void Form1::openPage(const std::string& path) { openWebHelp(p, path); }

void Form1::wireLinks() {
  auto helpOnly = [this] { help(); };
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Frame1,  &Frame3,  &Frame5,  &Frame6,  &Frame7,  &Label4,  &Label15, &Label16,
           &Label17, &Label19, &Label20, &Label23, &Label24, &Label25, &Label26, &Label29,
           &Label31, &Label33, &Label36, &Label37, &Label56, &Label57, &List2})
    c->Click = helpOnly;
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&Frame2, &Text10, &Combo15, &Combo17, &List2})
    c->DblClick = helpOnly;
  Label3.Click = [this] {
    p.Form9.show();
    help();
  };
  Label55.Click = [this] {
    List1.setListIndex(3);
    help();
  };

  struct Page {
    forms::Label* label;
    const char* path;
  } pages[] = {
      {&Label9, "/support/july1/july1.html#qad"},
      {&Label42, "/support/july1/july1.html#extravisits"},
      {&Label14, "/support/july1/july1.html#claimingthekids"},
      {&Label5, "/support/july1/july1.html#spousalsupport"},
      {&Label18, "/support/july1/july1.html#guidelinemethodofcomputingtaxes"},
      {&Label21, "/support/healthcashmed/healthcashmed.html#explained"},
      {&Label22, "/support/healthcashmed/healthcashmed.html#cashmedicalsupport"},
      {&Label49, "/support/healthcashmed/healthcashmed.html#cashmedicalsupport"},
  };
  for (const Page& page : pages) {
    std::string path = page.path;
    page.label->Click = [this, path] { openPage(path); };  // failures are ignored
  }
  Image4.Click = [this] {
    if (!openWebHelp(p, "/orderdownload.htm"))
      p.msgbox("Unable to navigate to " + p.siteaddress + "/orderdownload.htm");
  };
  Label46.Click = [this] { Command2.press(); };
  // Opens the case information window on the party roles; the main screen stays in view.
  Label50.Click = [this] {
    p.Form4.show();
    p.Form4.List1.setListIndex(2);
  };

  Label44.Click = [this] {
    if (chooserWaits()) return;
    if (List1.listIndex() >= 10) List1.setListIndex(0);
    for (forms::Frame* fr :
         {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame13})
      fr->visible = false;
    p.Form14.show();
  };

  for (forms::Label* l : {&Label1, &Label7, &Label10, &Label12, &Label27, &Label34, &Label35})
    l->Click = [this] { ident(); };

  Label94.Click = [this] {
    p.msgbox(
        "The Monthly Child Support Amount is displayed here.  Each time you change information "
        "that could affect the level of support, the program automatically recalculates and "
        "quickly displays the new Monthly Support Amount.  In this way you can see how changes "
        "affect the amount of Child Support");
  };
  Label95.Click = [this] {
    p.msgbox(
        "The Monthly Child Support Amount and Cash Medical Support is displayed here.  Each time "
        "you change information that could affect the level of support, the program "
        "automatically recalculates and quickly displays the new Monthly Support Amount.\r\r"
        "You can instantly see how any change affects the total monthly obligation.");
  };
  Label40.Click = [this] {
    p.msgbox(
        "For combined net monthly incomes above $20,000, the amount of the basic support "
        "obligation is deemed to be within the sound discretion of the court or the agency "
        "fixing support by administrative order but shall not be less than the basic support "
        "obligation for combined net monthly incomes equal to $20,000.");
  };
}

// ---- Party roles

void Form1::ident() {
  if (chooserWaits()) return;
  common::Variant& petitioner = p.Form5.petitioner;
  common::Variant& represent = p.Form5.represent;
  bool ncPetitions = petitioner.str() == "NC";
  std::string ncRole = ncPetitions ? "Petitioner" : "Respondent";
  std::string cRole = ncPetitions ? "Respondent" : "Petitioner";
  std::string text = "Noncustodial Parent:   " + Text1.text() + "  (" + ncRole + ")\r\r";
  text += "Custodial Parent:          " + Text2.text() + "  (" + cRole + ")\r\r";
  if (represent.str().empty()) represent = "Petitioner";
  if (petitioner.str().empty()) petitioner = "C";
  std::string rep = represent.str(), pet = petitioner.str();
  std::string name;
  if ((rep == "Petitioner" && pet == "NC") || (rep == "Respondent" && pet == "C"))
    name = Text1.text().empty() ? "(Noncustodial Parent)" : Text1.text();
  else if ((rep == "Petitioner" && pet == "C") || (rep == "Respondent" && pet == "NC"))
    name = Text2.text().empty() ? "(Custodial Parent)" : Text2.text();
  text += "You represent:              " + name + "  (" + rep + ")";
  if (split.num() >= 1) {
    double petitionerChildren = pet == "C" ? splitx.num() : splity.num();
    double respondentChildren = pet == "C" ? splity.num() : splitx.num();
    auto children = [](double n) {
      return common::plainNumber(n) + " child" + (n > 1 ? "ren" : "");
    };
    text += "\r\rSplit Custody\rPetitioner has " + children(petitionerChildren) +
            ", Respondent has " + children(respondentChildren);
  }
  p.msgbox(text);
}

}  // namespace brm
