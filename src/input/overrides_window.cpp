#include "input/overrides_window.h"

#include <initializer_list>
#include <utility>

#include "app/program.h"
#include "app/settings.h"
#include "common/text_value.h"
#include "engine/steps.h"
#include "help/section_help.h"
#include "help/web_help.h"

namespace brm {

namespace {

constexpr forms::Color kWindowColour = 0xE2C4A0;
constexpr forms::Color kChildCareColour = 0xFED0B1;
constexpr forms::Color kStripColour = 0x804040;
constexpr forms::Color kDarkRed = 0x800000;
constexpr forms::Color kBlue = 0x0000FF;

void putCaption(forms::Label& label, const char* text, forms::Control* container, int left, int y,
                int width) {
  label.setCaption(text);
  label.container = container;
  place(label, left, y, width, 255);
}

}  // namespace

int overrideKey(const std::string& text, int keyAscii) {
  if (keyAscii == forms::key::Back) return keyAscii;
  if (keyAscii < '.' || keyAscii > '9' || keyAscii == '/') return 0;
  if (keyAscii == '.' && text.find('.') != std::string::npos) return 0;
  return keyAscii;
}

Form11::Form11(Program& program)
    : forms::Form(program.desktop, "Form11", "Brindlemark 2009"), p(program) {
  width = 5205;
  height = 6180;
  backColor = kWindowColour;
  keyPreview = true;

  // Columns inside the frame: captions, then noncustodial and custodial boxes.
  constexpr int kCaptionLeft = 90, kCaptionWidth = 2340;
  constexpr int kLeftColumn = 2450, kRightColumn = 3690, kBoxWidth = 1120, kBoxHeight = 285;

  Label1.setCaption("Program Overrides");
  Label1.alignment = 2;
  Label1.fontBold = true;
  Label1.fontSize = 9.75;
  Label1.backColor = kWindowColour;
  place(Label1, 0, 60, 5115, 300);

  Frame1.backColor = kWindowColour;
  place(Frame1, 60, 360, 4995, 4780);
  putCaption(Label2, "(Yearly Amounts)", &Frame1, kCaptionLeft, 200, 1800);
  putCaption(Label3, "Noncustodial             Custodial", &Frame1, kLeftColumn - 130, 200, 2680);
  Label3.foreColor = kBlue;
  Label3.autoSize = true;  // the spaced heading must not wrap

  // Tax rows: boxes of at most 10 characters. Every box here is one line high: the key
  // rules keep line breaks out, so none needs to be a multi-line box.
  struct Row {
    forms::Label* label;
    const char* text;
    forms::TextBox* nc;
    forms::TextBox* c;
  };
  const Row taxRows[] = {{&Label4, "Federal Tax Override", &Text31, &Text40},
                         {&Label5, "State Tax Override", &Text32, &Text41},
                         {&Label6, "FICA Override", &Text37, &Text42},
                         {&Label7, "Federal Standard Deduction", &Text38, &Text43},
                         {&Label8, "State Standard Deduction", &Text39, &Text44}};
  int y = 480;
  for (const Row& r : taxRows) {
    putCaption(*r.label, r.text, &Frame1, kCaptionLeft, y + 30, kCaptionWidth);
    for (forms::TextBox* b : {r.nc, r.c}) {
      b->maxLength = 10;
      b->alignment = 1;
      b->container = &Frame1;
    }
    place(*r.nc, kLeftColumn, y, kBoxWidth, kBoxHeight);
    place(*r.c, kRightColumn, y, kBoxWidth, kBoxHeight);
    y += 330;
  }

  // Cash medical support: single-line boxes in dark red, no length limit.
  putCaption(Label9, "Cash Medical Support", &Frame1, kCaptionLeft, y + 30, kCaptionWidth);
  Label9.fontBold = true;
  Label9.foreColor = kDarkRed;
  for (forms::TextBox* b : {&Text9, &Text10}) {
    b->alignment = 1;
    b->foreColor = kDarkRed;
    b->container = &Frame1;
  }
  place(Text9, kLeftColumn, y, kBoxWidth, kBoxHeight);
  place(Text10, kRightColumn, y, kBoxWidth, kBoxHeight);
  y += 390;

  // The child care block: its own frame inside the first, so its columns sit 60 twips
  // further left in its own coordinates.
  Frame2.container = &Frame1;
  Frame2.backColor = kChildCareColour;
  place(Frame2, 60, y, 4875, 1700);
  putCaption(Label10, "Child Care Overrides", &Frame2, kCaptionLeft - 60, 100, 2400);
  Label10.fontBold = true;
  const Row childCareRows[] = {{&Label11, "Federal Tax  Credits", &Text1, &Text5},
                               {&Label12, "State Tax Credits", &Text2, &Text6},
                               {&Label13, "State Tax Refund", &Text3, &Text7},
                               {&Label14, "Child Care - Net Expenses", &Text4, &Text8}};
  int rowTop = 400;
  for (const Row& r : childCareRows) {
    putCaption(*r.label, r.text, &Frame2, kCaptionLeft - 60, rowTop + 30, kCaptionWidth);
    for (forms::TextBox* b : {r.nc, r.c}) {
      b->alignment = 1;
      b->container = &Frame2;
    }
    place(*r.nc, kLeftColumn - 60, rowTop, kBoxWidth, kBoxHeight);
    place(*r.c, kRightColumn - 60, rowTop, kBoxWidth, kBoxHeight);
    rowTop += 320;
  }
  for (forms::Label* l : {&Label10, &Label11, &Label12, &Label13, &Label14})
    l->backColor = kChildCareColour;
  y += 1700 + 60;

  Check1.container = &Frame1;
  Check1.fontSize = 6.75;
  Check1.backColor = kWindowColour;
  place(Check1, kCaptionLeft, y, 3400, 420);
  Command4.container = &Frame1;
  Command4.fontSize = 6.75;
  place(Command4, kRightColumn, y + 40, kBoxWidth, 300);

  // The button strip below the frame.
  Frame3.backColor = kStripColour;
  place(Frame3, 0, 5200, 5115, 520);
  for (auto [button, left] : {std::pair{&Command3, 360}, {&Command1, 1955}, {&Command2, 3550}}) {
    button->container = &Frame3;
    place(*button, left, 110, kBoxWidth, 330);
  }

  // Out of the user's reach: the earned income credit pair is hidden, the spouse exemption
  // switches lie below the window's visible area.
  putCaption(Label15, "Earned Income Credit Override", nullptr, kCaptionLeft, 6400, kCaptionWidth);
  Label15.visible = false;
  for (forms::TextBox* b : {&Text73, &Text74}) {
    b->visible = false;
    b->maxLength = 10;
    b->alignment = 1;
  }
  place(Text73, kLeftColumn, 6400, kBoxWidth, kBoxHeight);
  place(Text74, kRightColumn, 6400, kBoxWidth, kBoxHeight);
  putCaption(Label16,
             "When checked, include spouse as a personal tax exemption if filing jointly.  "
             "(Unchecked by default)",
             nullptr, kCaptionLeft, 6800, 3600);
  place(Check2, kLeftColumn, 7200, 300, 255);
  place(Check3, kRightColumn, 7200, 300, 255);
  Check2.tabStop = Check3.tabStop = false;
  Check4.visible = false;
  place(Check4, kCaptionLeft, 7600, 3600, 400);

  int tab = 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Text31, &Text32, &Text37, &Text38,   &Text39,   &Text73,  &Text40, &Text41,
           &Text42, &Text43, &Text44, &Text74,   &Text9,    &Text10,  &Text1,  &Text2,
           &Text3,  &Text4,  &Text5,  &Text6,    &Text7,    &Text8,   &Check1, &Command4,
           &Check2, &Check3, &Check4, &Command3, &Command1, &Command2})
    c->tabIndex = tab++;

  // Enter walks down the noncustodial tax column, across the cash medical row and through
  // the child care block; the custodial tax column leads into the child care block.
  const std::pair<forms::TextBox*, forms::TextBox*> enterOrder[] = {
      {&Text31, &Text32}, {&Text32, &Text37}, {&Text37, &Text38}, {&Text38, &Text39},
      {&Text39, &Text9},  {&Text9, &Text10},  {&Text10, &Text1},  {&Text1, &Text2},
      {&Text2, &Text3},   {&Text3, &Text4},   {&Text4, &Text5},   {&Text5, &Text6},
      {&Text6, &Text7},   {&Text7, &Text8},   {&Text8, &Text31},  {&Text40, &Text41},
      {&Text41, &Text42}, {&Text42, &Text43}, {&Text43, &Text44}, {&Text44, &Text1},
      {&Text73, &Text40}, {&Text74, &Text1}};
  for (auto [box, next] : enterOrder) {
    forms::TextBox* b = box;
    forms::TextBox* n = next;
    b->KeyPress = [b, n](int& keyAscii) {
      if (keyAscii == forms::key::Return) {
        keyAscii = 0;  // never a line break
        n->setFocus();
        return;
      }
      keyAscii = overrideKey(b->text(), keyAscii);
    };
    // Leaving a box shows a typed value as an amount and recalculates, also when it was
    // emptied, so removing an override takes effect at once.
    b->LostFocus = [this, b] {
      if (!b->text().empty()) b->setText(common::format(common::val(b->text()), "###0.00"));
      p.Form5.calc();
      // The cash medical boxes of the main screen take the override only through this step.
      if (b == &Text9 || b == &Text10) cashmedicalcalc(p);
    };
  }

  // Read by no calculation, but a change made by Reverse or the case file counts at once.
  for (forms::CheckBox* c : {&Check2, &Check3})
    c->Click = [this] {
      if (p.Form1.f7old.num() != 1) p.Form5.calc();
    };

  Command3.Click = [this] {
    for (forms::TextBox* b :
         {&Text31, &Text32, &Text37, &Text38, &Text39, &Text73, &Text1,  &Text2,  &Text3,  &Text4,
          &Text5,  &Text6,  &Text7,  &Text8,  &Text40, &Text41, &Text42, &Text43, &Text44, &Text74})
      b->setText("");
  };
  Command1.Click = [this] {
    Text31.setFocus();
    help();
  };
  Command2.Click = [this] {
    p.Form1.show();
    hide();
  };
  Command4.Click = [this] {
    p.msgbox(
        "This allows you to decide whether or not spousal support payments are automatically "
        "deducted when determining state and federal taxes.\r\r"
        "The program, by default, automatically lowers the taxable income by the amount of "
        "spousal support entered into the 'Other Deductions' category.\r\r"
        "If you check this box, any spousal support enterd into 'Other Deductions' will not be "
        "removed from taxable income.\r\r"
        "Note that this pertains only to those who pay spousal support and not to those who "
        "receive spousal support income.");
    Text31.setFocus();
  };

  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Label1, &Label4, &Label5, &Label6, &Label7, &Label8, &Label10, &Label11, &Label12,
           &Label13, &Label14, &Frame2})
    c->Click = [this] { help(); };
  Label3.Click = [this] { p.Form1.ident(); };
  Label9.Click = [this] {
    // The page is a convenience: a browser that cannot start is not worth a message.
    openWebHelp(p, "/support/healthcashmed/healthcashmed.html#cashmed");
  };

  KeyPress = [this](int& keyAscii) {
    if (keyAscii == forms::key::Escape) {
      keyAscii = 0;
      hide();
    }
  };
  KeyDown = [this](int& keyCode, int) {
    if (keyCode == forms::key::F1) {
      keyCode = 0;
      help();
    }
  };
  Activate = [this] {
    ccolors();
    top = p.Form1.top;
    left = p.Form1.left + 2600;
    // A window shown gives the focus to its first box, as the desktop does.
    if (!activeControl()) Text31.setFocus();
  };
  // Another window of the program taking over closes this one; the main screen stays in
  // view without taking the activation from the window the user went to.
  Deactivate = [this] {
    if (!p.Form1.visible()) p.Form1.show();
    hide();
  };
  // There is no close box; a close request from the desktop (Alt+F4) only hides it, so the
  // overrides stay for the run.
  QueryUnload = [this](int& cancel, int mode) {
    if (mode != 0) return;
    cancel = 1;
    p.Form1.show();
    hide();
  };
}

void Form11::ccolors() {
  paintCustodial(p.Form1.userp, {&Text40, &Text41, &Text42, &Text43, &Text44, &Text74, &Text5,
                                 &Text6, &Text7, &Text8});
}

void Form11::clearmod() {
  for (forms::TextBox* b : {&Text31, &Text32, &Text37, &Text38, &Text39, &Text73, &Text40, &Text41,
                            &Text42, &Text43, &Text44, &Text74})
    b->setText("");
}

void Form11::help() {
  int section = p.Form1.List1.listIndex();
  HelpLookup found = findHelpRecord(p.Form1.ap + "brmhelp.txt", section);
  if (found.outcome == HelpLookup::Outcome::NotFound) {
    p.msgbox("No help is available for this subject");
    return;
  }
  // A missing or broken help file ends the help quietly.
  if (found.outcome != HelpLookup::Outcome::Found) return;
  p.msgbox(found.text, platform::Buttons::OK, "Help - " + found.title);
  if (section == 8) show();
}

}  // namespace brm
