#include "input/overrides_window.h"

#include <initializer_list>
#include <utility>

#include "app/program.h"
#include "app/results_window.h"
#include "app/settings.h"
#include "common/text_value.h"
#include "engine/steps.h"
#include "forms/amount_keys.h"
#include "help/section_help.h"
#include "help/web_help.h"
#include "input/main_screen.h"

namespace brm {

Form11::Form11(Program& program)
    : forms::Form(program.desktop, "Form11", "Brindlemark 2009"), p(program) {
  layOut();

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
      keyAscii = forms::amountKey(b->text(), keyAscii);
    };
    forms::admitAmountPastes(*b);
    // Leaving a box shows a typed value as an amount and recalculates, also when it was
    // emptied, so removing an override takes effect at once.
    b->LostFocus = [this, b] {
      if (!b->text().empty()) b->setText(common::format(common::val(b->text()), "###0.00"));
      p.Form5.calc();
      // The cash medical boxes of the main screen take the override only through this step.
      if (b == &Text9 || b == &Text10) cashmedicalcalc(p.caseView);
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
  paintCustodial(p.userp, {&Text40, &Text41, &Text42, &Text43, &Text44, &Text74, &Text5, &Text6,
                           &Text7, &Text8});
}

void Form11::clearmod() {
  for (forms::TextBox* b : {&Text31, &Text32, &Text37, &Text38, &Text39, &Text73, &Text40, &Text41,
                            &Text42, &Text43, &Text44, &Text74})
    b->setText("");
}

void Form11::help() {
  int section = p.Form1.List1.listIndex();
  HelpLookup found = findHelpRecord(p.ap + "brmhelp.txt", section);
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
