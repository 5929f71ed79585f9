#include "input/main_screen.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "app/program.h"
#include "app/startup.h"
#include "common/letter_case.h"
#include "common/text_value.h"
#include "engine/steps.h"
#include "help/section_help.h"
#include "help/web_help.h"

namespace brm {

namespace {

constexpr forms::Color kLinkBlue = 0x0000C0;
constexpr forms::Color kBannerBlue = 0x003366;
constexpr forms::Color kWarningRed = 0xC00000;

// Window geometry in twips: the navigator on the left, the section frames in the middle,
// the command column on the right, the results under the frames.
constexpr int kFrameLeft = 2880;
constexpr int kFrameTop = 120;
constexpr int kFrameWidth = 5400;

void inFrame(forms::Frame& frame, std::initializer_list<forms::Control*> controls) {
  for (forms::Control* c : controls) c->container = &frame;
}

void label(forms::Label& l, const std::string& text) { l.setCaption(text); }

bool isDigit(int k) { return k >= '0' && k <= '9'; }

// The amount key filter: Backspace, digits and a single point; anything else is dropped.
void amountKey(const forms::TextBox& box, int& key) {
  if (key == forms::key::Back) return;
  if (!isDigit(key) && key != '.') key = 0;
  if (key == '.' && box.text().find('.') != std::string::npos) key = 0;
}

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
  // Navigator with the banner above it and the start-and-update link below it.
  place(Label45, 60, 120, 2760, 330);
  Label45.fontBold = true;
  Label45.foreColor = kBannerBlue;
  Label45.alignment = 2;
  Label45.visible = false;  // the first welcome page shows it
  place(List1, 60, 480, 2760, 3660);
  List1.tabIndex = 0;
  List1.fontSize = 7.5;
  place(Label44, 60, 4260, 2760, 1500);
  Label44.foreColor = kLinkBlue;

  // Every frame shares the frame area; one (or income with other income) shows at a time.
  for (forms::Frame* fr : {&Frame1, &Frame2, &Frame7, &Frame3, &Frame4, &Frame5, &Frame6})
    fr->visible = false;
  place(Frame1, kFrameLeft, kFrameTop, kFrameWidth, 1800);
  place(Frame2, kFrameLeft, kFrameTop, kFrameWidth, 2540);
  place(Frame7, kFrameLeft, kFrameTop + 2580, kFrameWidth, 3100);
  place(Frame3, kFrameLeft, kFrameTop, kFrameWidth, 1260);
  place(Frame4, kFrameLeft, kFrameTop, kFrameWidth, 2760);
  place(Frame5, kFrameLeft, kFrameTop, kFrameWidth, 4920);
  place(Frame6, kFrameLeft, kFrameTop, kFrameWidth, 2400);
  // The case-file panel; it moves beside the navigator when shown.
  place(Frame13, kFrameLeft, kFrameTop, 4635, 5790);
  Frame13.visible = false;
  inFrame(Frame13, {&Command10, &Command11, &Command12, &Command13, &Check21, &Label11, &Drive1,
                    &Dir1, &File1, &Label2});
  place(Command10, 120, 240, 1455, 495);
  place(Command11, 120, 800, 1455, 495);
  place(Command12, 120, 1360, 1455, 495);
  place(Command13, 120, 1920, 1455, 495);
  place(Check21, 1700, 240, 2800, 1100);
  place(Label11, 120, 2460, 4400, 450);
  Label11.foreColor = 0x004000;
  place(Drive1, 120, 3000, 4400, 315);
  place(Dir1, 120, 3360, 4400, 2000);
  Dir1.backColor = 0xFFE0C0;
  place(File1, 120, 4300, 4400, 1060);
  File1.visible = false;
  place(Label2, 120, 5440, 4400, 255);
  Label2.setCaption("Click here to copy previous year files");
  Label2.foreColor = 0x0000FF;
  place(Label13, 3150, 6720, 6400, 255);

  // The welcome page covers the frame area.
  place(Label32, kFrameLeft, kFrameTop, kFrameWidth, 4600);
  Label32.visible = false;
  place(Image4, kFrameLeft + 120, kFrameTop + 4800, 3000, 285);
  Image4.setCaption("Order or download the Brindlemark");
  Image4.foreColor = kLinkBlue;
  Image4.visible = false;
  place(Picture1, kFrameLeft + kFrameWidth - 1500, kFrameTop + 4700, 1380, 500);
  Picture1.setCaption("Iowa 2009");
  Picture1.fontBold = true;
  Picture1.foreColor = kBannerBlue;
  Picture1.alignment = 2;
  Picture1.visible = false;

  // Parent names.
  inFrame(Frame1, {&Label1, &Text1, &Text2, &Label50});
  place(Label1, 120, 300, 5460, 255);
  label(Label1, "Non Custodial Parent Name           Custodial Parent Name");
  Label1.autoSize = true;
  place(Text1, 120, 560, 2520);
  place(Text2, 2760, 560, 2520);
  place(Label50, 120, 1200, 4000, 255);
  label(Label50, "Configure Petitioner / Respondent settings");
  Label50.foreColor = kLinkBlue;

  // Income: the row label, then the two parents' boxes; the chooser opens right of a box.
  // Boxes end at 6075 and 7445 on the window, where the chooser stands beside them.
  constexpr int kNcAmount = 4860 - kFrameLeft, kCAmount = 6230 - kFrameLeft;
  inFrame(Frame2, {&Label7, &Label3, &Label4, &Label5, &Label6, &Text3, &Text4, &Text5, &Text6,
                   &Text7, &Text8, &Text9, &Text10});
  place(Label7, kNcAmount, 240, 2600, 255);
  label(Label7, "Non Custodial        Custodial");
  const int incomeTops[] = {480, 880, 1280, 1780};
  forms::Label* incomeLabels[] = {&Label3, &Label4, &Label5, &Label6};
  const char* incomeCaptions[] = {"Wage Income", "Self Employment", "Alimony", "Interest"};
  forms::TextBox* income[][2] = {
      {&Text3, &Text4}, {&Text5, &Text6}, {&Text7, &Text8}, {&Text9, &Text10}};
  for (int k = 0; k < 4; ++k) {
    place(*incomeLabels[k], 120, incomeTops[k] + 30, 1800, 255);
    label(*incomeLabels[k], incomeCaptions[k]);
    place(*income[k][0], kNcAmount, incomeTops[k], 1215);
    place(*income[k][1], kCAmount, incomeTops[k], 1215);
  }

  // Other income: two rows per parent, the amounts ending where the chooser opens (6200).
  constexpr int kOtherAmount = 6180 - 1215 - kFrameLeft;
  constexpr int kFed = kOtherAmount + 1230, kState = kFed + 600, kFica = kState + 600;
  inFrame(Frame7, {&Label33, &Label34, &Label35, &Label36, &Label37, &Label57, &Label56, &Label55,
                   &Text27,  &Text28,  &Text29,  &Text30,  &Text33,  &Text34,  &Text35,  &Text36,
                   &Check1,  &Check2,  &Check3,  &Check4,  &Check5,  &Check6,  &Check7,  &Check8,
                   &Check9,  &Check10, &Check11, &Check12, &Check13, &Check14, &Check15, &Check16});
  place(Label33, 120, 120, 2400, 255);
  label(Label33, "OTHER INCOME");
  Label33.fontBold = true;
  place(Label36, 120, 360, 1800, 255);
  label(Label36, "Describe Income");
  place(Label37, kOtherAmount, 360, 1215, 255);
  label(Label37, "Amount");
  Label37.alignment = 1;
  place(Label57, kFed - 140, 120, 580, 450);
  label(Label57, "Federal Tax");
  Label57.alignment = 2;
  place(Label56, kState - 140, 120, 580, 450);
  label(Label56, "State Tax");
  Label56.alignment = 2;
  place(Label55, kFica - 120, 360, 900, 255);
  label(Label55, "FICA   *EIC");
  place(Label34, 120, 620, 3000, 255);
  label(Label34, "NON-CUSTODIAL PARENT");
  Label34.fontBold = true;
  place(Label35, 120, 1880, 3000, 255);
  label(Label35, "CUSTODIAL PARENT");
  Label35.fontBold = true;
  for (auto& r : otherIncomeRows()) {
    int top = r.top - Frame7.top;  // the row's top on the window, less the frame's
    place(*r.desc, 120, top, kOtherAmount - 240);
    place(*r.amount, kOtherAmount, top, 1215);
    const int flagLeft[] = {kFed, kState, kFica, kFica + 420};
    for (int f = 0; f < 4; ++f) place(*r.flags[f], flagLeft[f], top, 300);
  }

  // Qualified additional dependents.
  inFrame(Frame3, {&Label10, &Label9, &Combo1, &Combo2});
  place(Label10, kNcAmount, 300, 2600, 255);
  label(Label10, "Non Custodial        Custodial");
  place(Label9, 120, 560, 1800, 420);
  label(Label9, "Qualified Additional Dependents");
  Label9.foreColor = kLinkBlue;
  place(Combo1, kNcAmount, 580, 900, 315);
  place(Combo2, kCAmount, 580, 900, 315);

  // Tax information: noncustodial box, the row's caption between arrows, custodial box.
  inFrame(Frame4, {&Label12, &Label14, &Label15, &Label16, &Label17, &Label18, &Combo4, &Combo5,
                   &Combo3, &Combo6, &Combo7, &Combo8, &Combo9, &Combo10, &Combo11, &Combo12});
  place(Label12, 120, 300, 5460, 255);
  label(Label12, "Non Custodial                                                   Custodial");
  struct TaxRow {
    forms::ComboBox* nc;
    forms::Label* label;
    forms::ComboBox* c;
    const char* text;
    int top;
  } tax[] = {
      {&Combo4, &Label14, &Combo5, "<-------- Number of Dependent Children -------->", 580},
      {&Combo7, &Label16, &Combo8, "<------------------  Over age 65?  --------------------->",
       980},
      {&Combo9, &Label17, &Combo10,
       "<-------------------------  Blind?  -------------------------->", 1380},
      {&Combo11, &Label18, &Combo12, "<---- Tax Filing Status ---->", 1780},
      {&Combo3, &Label15, &Combo6, "<---------  Number of Children for EIC  ----------->", 1780},
  };
  for (auto& r : tax) {
    place(*r.nc, 120, r.top, 1680, 315);
    place(*r.label, 1860, r.top + 40, 1680, 255);
    // One line, centred: the arrows point at the two boxes.
    r.label->autoSize = r.label != &Label14;
    r.label->alignment = 2;
    // Small enough that the arrows fit between the boxes.
    r.label->fontSize = r.label == &Label14 ? 7 : 6;
    label(*r.label, r.text);
    place(*r.c, 3600, r.top, 1680, 315);
  }
  Label14.top -= 130;
  Label14.height = 470;
  Label15.visible = false;

  // Other deductions: boxes end at 6540 and 7980 on the window, where the chooser opens.
  constexpr int kNcDeduction = 6540 - 1215 - kFrameLeft, kCDeduction = 7980 - 1215 - kFrameLeft;
  inFrame(Frame5, {&Label27, &Label19, &Label20, &Label21, &Label22, &Label23, &Label24, &Label25,
                   &Label26, &Label31, &Label47, &Text11,  &Text12,  &Text13,  &Text14,  &Text15,
                   &Text16,  &Text17,  &Text18,  &Combo15, &Text19,  &Text20,  &Text21,  &Text22,
                   &Text23,  &Text24,  &Text25,  &Text26,  &Combo17});
  place(Label27, kNcDeduction, 260, 2700, 255);
  label(Label27, "Non Custodial          Custodial");
  forms::Label* deductionLabels[] = {&Label19, &Label20, &Label21, &Label22, &Label23,
                                     &Label24, &Label25, &Label26, &Label31};
  const char* deductionCaptions[] = {"Union Dues",
                                     "Mandatory Pension",
                                     "Cost of Child's Health Insurance",
                                     "Cash Medical Support",
                                     "Child Support, Prior Order",
                                     "Spousal Support, Prior Order",
                                     "Medical Support, Prior Order",
                                     "Child Care Expenses",
                                     "Number of Children in Childcare"};
  forms::Control* deductions[][2] = {{&Text11, &Text19}, {&Text12, &Text20}, {&Text13, &Text21},
                                     {&Text14, &Text22}, {&Text15, &Text23}, {&Text16, &Text24},
                                     {&Text17, &Text25}, {&Text18, &Text26}, {&Combo15, &Combo17}};
  for (int k = 0; k < 9; ++k) {
    int top = 520 + 390 * k;
    place(*deductionLabels[k], 120, top - 10, 2280, 390);
    deductionLabels[k]->fontSize = 7.5;
    label(*deductionLabels[k], deductionCaptions[k]);
    bool count = k == 8;
    place(*deductions[k][0], kNcDeduction, top, count ? 900 : 1215, count ? 315 : 285);
    place(*deductions[k][1], kCDeduction, top, count ? 900 : 1215, count ? 315 : 285);
  }
  Label22.foreColor = kLinkBlue;
  Label21.foreColor = kLinkBlue;
  place(Label47, 120, 4500, 5160, 255);
  Label47.foreColor = kWarningRed;

  // Number of children for support.
  inFrame(Frame6, {&Label29, &Combo13, &Label42, &Combo14, &Check17, &Label46});
  place(Label29, 120, 440, 2700, 255);
  label(Label29, "Number of Support Children");
  place(Combo13, 3000, 400, 900, 315);
  place(Label42, 120, 900, 2800, 480);
  label(Label42, "Non-custodial court ordered visitation days per year will be:");
  Label42.foreColor = kLinkBlue;
  place(Combo14, 3000, 920, 1650, 315);
  place(Check17, 120, 1520, 2700, 285);
  place(Label46, 120, 1920, 3000, 255);
  label(Label46, "Shared Physical Care Questionaire");
  Label46.foreColor = kLinkBlue;

  // The results, always in view under the frame area.
  place(Label94, kFrameLeft, 6000, 2200, 285);
  label(Label94, "Child Support Amount");
  Label94.fontBold = true;
  place(Label95, kFrameLeft + 2300, 6000, 1800, 285);
  Label95.fontBold = true;
  Label95.alignment = 1;
  Label95.fontSize = 10;
  place(Label48, kFrameLeft, 6330, 2200, 285);
  label(Label48, "Cash Medical Support");
  place(Label49, kFrameLeft + 2300, 6330, 1800, 285);
  Label49.alignment = 1;
  Label49.foreColor = kLinkBlue;
  place(Label40, kFrameLeft, 6660, kFrameWidth, 255);
  Label40.fontSize = 7.5;
  Label40.foreColor = kWarningRed;
  place(Label8, kFrameLeft + 4200, 6000, 1500, 285);
  Label8.fontBold = true;

  // The period chooser floats above the frames; its place is set when it opens. A little
  // wider than its design and in a smaller type, so the four periods show without scrolling.
  place(List3, 6100, 600, 900, 870);
  List3.fontSize = 7;
  // The dependent lines are never in view.
  place(List2, 20000, 20000, 1215, 600);

  // The command column, top to bottom, on the right edge.
  constexpr int kColumnLeft = 8340, kColumnWidth = 1275, kRowHeight = 400, kRowStep = 440;
  int top = 120;
  for (forms::CommandButton* button :
       {&Command21, &Command14, &Command15, &Command7, &Command4, &Command24, &Command22, &Command5,
        &Command2, &Command6, &Command17, &Command20, &Command3, &Command1}) {
    // The long caption of the case files button takes two rows.
    place(*button, kColumnLeft, top, kColumnWidth,
          button == &Command4 ? 2 * kRowHeight : kRowHeight);
    top += button->height + kRowStep - kRowHeight;
  }
  Command1.height = 480;
  Command1.fontSize = 9.75;
  Command1.fontBold = Command5.fontBold = Command4.fontBold = true;
  // The menus stand beside their buttons, overlapping the button's left edge, so that the
  // pointer moves from the button into the menu without crossing the background.
  place(List4, kColumnLeft - 2640 + 45, Command5.top, 2640, 3120);
  place(List5, kColumnLeft - 1920 + 45, Command7.top, 1920, 480);
  for (forms::ListBox* menu : {&List4, &List5}) {
    menu->visible = false;
    menu->tabStop = false;
    menu->backColor = 0xFFFFE0;
  }

  // The column's buttons that sit in the section frames.
  inFrame(Frame2, {&Command27});
  place(Command27, 120, 2180, 3600, 315);
  inFrame(Frame4, {&Command23});
  place(Command23, 120, 2250, 5160, 330);
  inFrame(Frame5, {&Command18, &Command19, &Command8});
  // Under the deduction rows: IPERS below each parent's column, the cash medical report
  // with its warning to the left.
  place(Command18, 6540 - 1215 - kFrameLeft, 4060, 1215, 315);
  Command18.toolTipText = "IPERS - Noncustodial";
  place(Command19, 7980 - 1215 - kFrameLeft, 4060, 1215, 315);
  Command19.toolTipText = "IPERS - Custodial";
  place(Command8, 120, 4060, 2200, 330);
}

// ---- Data controls: key rules and the handlers that recalculate

void Form1::wireDataControls() {
  Text3.KeyPress = [this](int& k) {
    amountKey(Text3, k);
    // At most eight digits before the point.
    if (k != 0 && k != forms::key::Back && k != '.' &&
        Text3.text().find('.') == std::string::npos && Text3.text().size() >= 8)
      k = 0;
  };
  for (forms::TextBox* b : {&Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10, &Text11,
                            &Text12, &Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21,
                            &Text23, &Text24, &Text25, &Text26, &Text28, &Text30, &Text34, &Text36})
    b->KeyPress = [b](int& k) { amountKey(*b, k); };
  Text13.KeyPress = [this](int& k) {
    if (k == forms::key::Return) cashmedicalcalc(p);
    amountKey(Text13, k);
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

forms::TextBox* Form1::amountBox(const std::string& name) {
  for (forms::TextBox* b :
       {&Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10, &Text28, &Text30,
        &Text34, &Text36, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18,
        &Text19, &Text20, &Text21, &Text22, &Text23, &Text24, &Text25, &Text26})
    if (common::lower(b->name()) == name) return b;
  return nullptr;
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
  std::string waiting = m1.str();
  forms::TextBox* back = nullptr;
  if (&box == &Text3) {
    for (const char* n : {"text4", "text5", "text6", "text7", "text8", "text9", "text10"})
      if (waiting == n) back = amountBox(waiting);
  } else if (&box == &Text11) {
    for (int n = 12; n <= 26; ++n)
      if (waiting == "text" + std::to_string(n)) back = amountBox(waiting);
  }
  if (back) {
    m1 = "";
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
  m1 = common::lower(box.name());
}

void Form1::wireAmountEntry() {
  for (forms::TextBox* b :
       {&Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10, &Text11,
        &Text12, &Text13, &Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21,
        &Text23, &Text24, &Text25, &Text26, &Text28, &Text30, &Text34, &Text36}) {
    b->GotFocus = [this, b] { amountGotFocus(*b); };
    b->LostFocus = [this, b] { amountLostFocus(*b); };
  }

  List3.GotFocus = [this] {
    if (m1.str().empty()) {
      List3.visible = false;
      return;
    }
    if (p.Form9.visible()) return;
    m2 = "";
    if (List3.listIndex() < 0) List3.setListIndex(0);
    struct Place {
      const char* box;
      int left, top;
    } static const places[] = {
        {"text3", 6100, 600},   {"text4", 7470, 600},   {"text5", 6100, 1000},
        {"text6", 7470, 1000},  {"text7", 6100, 1400},  {"text8", 7470, 1400},
        {"text9", 6100, 1900},  {"text10", 7470, 1900}, {"text28", 6200, 3600},
        {"text30", 6200, 4000}, {"text34", 6200, 4900}, {"text36", 6200, 5350},
    };
    std::string waiting = m1.str();
    for (const Place& at : places)
      if (waiting == at.box) List3.left = at.left, List3.top = at.top;
    if (forms::TextBox* b = amountBox(waiting); b && b->container == &Frame5) {
      // Deduction rows: the box's own top inside its frame, beside its column.
      int n = std::stoi(waiting.substr(4));
      List3.left = n <= 18 ? 6560 : 8000;
      List3.top = b->top;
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
    // Extraordinary visitation rules out split custody and Reverse.
    bool none = Combo14.text().rfind("0", 0) == 0;
    Command20.enabled = none;
    Command17.enabled = none;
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
  std::string waiting = m1.str();
  forms::TextBox* box = amountBox(waiting);
  bool handedBack = false;
  for (int n = 4; n <= 26; ++n)
    if (n != 11 && waiting == "text" + std::to_string(n)) handedBack = true;
  if (handedBack) m1 = "";
  if (!box || !box->setFocus()) List1.setFocus();
}

void Form1::period() {
  if (!List3.visible) return;
  setInputsEnabled(true);
  std::string waiting = m1.str();
  forms::TextBox* box = nullptr;
  for (int n : {3, 4, 5, 6, 7, 8, 9, 10, 28, 30, 34, 36})
    if (waiting == "text" + std::to_string(n)) box = amountBox(waiting);
  for (int n = 11; n <= 26; ++n)
    if (waiting == "text" + std::to_string(n)) box = amountBox(waiting);
  if (box) {
    double amount = common::val(box->text());
    std::string letter = m2.str();
    if (letter == "m") amount *= 12;
    if (letter == "b") amount *= 26;
    if (letter == "w") amount *= 52;
    if (amount > 9999999.99) {
      p.msgbox("Income exceeds program limits");
      amount = 0;
    }
    box->setText(common::format(amount, "###0.00"));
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
