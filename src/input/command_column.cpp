/*
 * Connects the main screen's command buttons, its two pop-up menus and its function keys to the
 * program's windows, documents and commands. The constructor fills the menus, then installs the
 * hover and click handlers on Form1's controls. A picked menu row passes through documentMenu or
 * calculatorMenu, which clear the selection before acting, and a document row goes on to menuRow.
 * The hovered button's number is kept in f1.f, from which nofontbold decides which button may stay
 * bold. Many commands first ask chooserWaits, so an amount still waiting for its period holds them
 * back.
 */
#include "input/command_column.h"

#include <exception>
#include <filesystem>

#include "affidavit/affidavit_window.h"
#include "analysis/children_table.h"
#include "analysis/split_custody.h"
#include "app/config_window.h"
#include "app/program.h"
#include "app/results_window.h"
#include "app/settings.h"
#include "casefile/case_commands.h"
#include "caseinfo/case_info_window.h"
#include "common/settings_file.h"
#include "common/text_value.h"
#include "desktop/word_processor.h"
#include "desktop/word_processor_chooser.h"
#include "documents/document_road.h"
#include "documents/worksheet2/missing_info.h"
#include "engine/cash_medical.h"
#include "engine/steps.h"
#include "help/about_window.h"
#include "help/content_list.h"
#include "help/finance_window.h"
#include "help/section_help.h"
#include "help/web_help.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/reverse_command.h"
#include "input/wage_calculator.h"

namespace brm {

namespace {

constexpr const char* kWeeklyYes = "  Show Weekly Support - Yes";
constexpr const char* kWeeklyNo = "  Show Weekly Support - No";
// Zero-based position of the weekly row in List4. fillMenus must keep kWeeklyNo at this position,
// because setWeeklyRow overwrites the row by index and menuRow dispatches on it.
constexpr int kWeeklyRow = 8;

}  // namespace

CommandColumn::CommandColumn(Form1& window) : f1(window), p(window.p) {
  fillMenus();

  // What hovering over one button does: the number goes into f1.f, and the two moves open, close
  // or leave alone List4 and List5 respectively.
  struct Hover {
    forms::CommandButton& button;
    int number;
    MenuMove documentMenu, calculatorMenu;
  };
  const MenuMove keep = MenuMove::Keep, close = MenuMove::Close, open = MenuMove::Open;
  Hover hovers[] = {
      {f1.Command21, 21, keep, keep},   {f1.Command14, 14, keep, keep},
      {f1.Command17, 17, keep, keep},   {f1.Command15, 15, keep, close},
      {f1.Command6, 6, close, keep},    {f1.Command1, 1, close, keep},
      {f1.Command2, 2, close, keep},    {f1.Command22, 22, close, keep},
      {f1.Command20, 20, close, keep},  {f1.Command3, 3, close, keep},
      {f1.Command5, 5, open, keep},     {f1.Command4, 4, close, close},
      {f1.Command24, 24, close, close}, {f1.Command7, 7, keep, open},
  };
  for (const Hover& h : hovers) {
    // The handlers outlive this local table, so each captures the button's address and copies of
    // the values, not a reference to the table row.
    forms::CommandButton* button = &h.button;
    int number = h.number;
    MenuMove documentMenu = h.documentMenu, calculatorMenu = h.calculatorMenu;
    button->MouseMove = [this, button, number, documentMenu, calculatorMenu](int, int, float,
                                                                             float) {
      hover(*button, number, documentMenu, calculatorMenu);
    };
  }

  f1.List4.Click = [this] {
    // documentMenu resets the list index itself; the flag keeps a Click raised by that reset from
    // being taken as a new choice.
    if (!pickingMenu_) documentMenu(f1.List4.listIndex());
  };
  f1.List5.Click = [this] {
    if (!pickingMenu_) calculatorMenu(f1.List5.listIndex());
  };

  f1.Command21.Click = [this] {
    // When the period chooser is open, chooserWaits also puts the focus back on it, so the click
    // does nothing but return the user to the open question.
    if (f1.chooserWaits()) return;
    p.Form12.load();
    p.Form12.top = f1.top;
    p.Form12.left = f1.left + 3360;
    p.Form12.show();
  };
  f1.Command14.Click = [this] {
    if (f1.chooserWaits()) return;
    leaveOuterSection();
    p.Form2.open(2);
    f1.hide();
  };
  f1.Command15.Click = [this] {
    // This default is set ahead of the chooser check, so it stays in place even when the click
    // goes no further.
    if (p.Form5.petitioner.str().empty()) p.Form5.petitioner = "C";
    if (f1.chooserWaits()) return;
    leaveOuterSection();
    p.Form5.Command8.press();
  };
  f1.Command24.Click = [this] {
    if (f1.chooserWaits()) return;
    leaveOuterSection();
    f1.List1.setFocus();
    p.Form4.show();
    f1.hide();
  };
  f1.Command22.Click = [this] {
    if (f1.chooserWaits()) return;
    leaveOuterSection();
    p.Form6.show();
  };
  f1.Command2.Click = [this] {
    if (!openWebHelp(p, "/guidelines/"))
      p.msgbox("Unable to navigate to '" + p.siteaddress + "/guidelines/' .");
  };
  f1.Command6.Click = [this] {
    if (!openWebHelp(p, "/support/"))
      p.msgbox("Unable to navigate to " + p.siteaddress + "/support/.");
  };
  f1.Command17.Click = [this] { reverseCommand(p); };
  f1.Command4.Click = [this] { f1.files.showPanel(); };
  f1.Command3.Click = [this] { startOver(p); };
  f1.Command20.Click = [this] { splitCommand(p); };
  f1.Command8.Click = [this] { cashmedicalinfo(p.caseView); };
  f1.Command1.Click = [this] {
    if (f1.chooserWaits()) return;
    f1.unload(1);
  };

  f1.Command27.Click = [this] { p.Form9.show(); };
  f1.Command23.Click = [this] {
    if (f1.chooserWaits()) return;
    p.Form7.show();
  };
  f1.Command18.Click = [this] {
    // The focus moves before ip is set. Leaving a filled Text12 or Text20 with ip at 1 or 2 makes
    // amountLostFocus treat the amount as a finished pension result and reset ip to 0.
    f1.List1.setFocus();
    f1.ip = 1;
    ipers();
  };
  f1.Command19.Click = [this] {
    f1.List1.setFocus();
    f1.ip = 2;
    ipers();
  };
}

// Row positions act as command codes for menuRow and calculatorMenu, so the blank rows must stay:
// removing the one at index 7 would shift the weekly switch from 8 to 7. The weekly row starts as
// "No" until setWeeklyRow reads the real setting.
void CommandColumn::fillMenus() {
  f1.List4.clear();
  for (const char* row :
       {"  Worksheet Form #1", "  Worksheet Form #2", "  Cover Page", "  Financial Affidavit",
        "  Client Questionnaire", "  Analysis", "  Confidentiality Form", "", kWeeklyNo, "", "",
        "  Select A Word Processor", "", "  Missing information?", "  As # of kids changes..."})
    f1.List4.addItem(row);
  f1.List5.clear();
  f1.List5.addItem("Desktop Calculator");
  f1.List5.addItem("Finance Calculator");
}

void CommandColumn::nofontbold() {
  // With f at "0", or with no number to be had from it, nothing in the table matches and all
  // twelve buttons lose their bold face.
  std::optional<int> hovered = common::toInt(common::val(f1.f));
  struct Numbered {
    forms::CommandButton& button;
    int number;
  };
  Numbered twelve[] = {{f1.Command21, 21}, {f1.Command14, 14}, {f1.Command15, 15},
                       {f1.Command7, 7},   {f1.Command24, 24}, {f1.Command4, 4},
                       {f1.Command22, 22}, {f1.Command2, 2},   {f1.Command6, 6},
                       {f1.Command17, 17}, {f1.Command20, 20}, {f1.Command3, 3}};
  for (Numbered& n : twelve)
    if (n.number != hovered) n.button.fontBold = false;
}

void CommandColumn::hover(forms::CommandButton& button, int number, MenuMove documentMenu,
                          MenuMove calculatorMenu) {
  // f must be set before nofontbold reads it. Moving from Command21 to Command14 stores "14",
  // which clears 21 and spares 14.
  f1.f = std::to_string(number);
  nofontbold();
  button.fontBold = true;
  if (documentMenu != MenuMove::Keep) f1.List4.visible = documentMenu == MenuMove::Open;
  if (calculatorMenu != MenuMove::Keep) f1.List5.visible = calculatorMenu == MenuMove::Open;
}

void CommandColumn::hoverSection(int navigatorRow) {
  f1.f = "0";
  nofontbold();
  f1.List4.visible = false;
  f1.List5.visible = false;
  // A negative row, as hoverBackground passes, leaves the navigator's selection alone.
  if (navigatorRow >= 0) f1.List1.setListIndex(navigatorRow);
}

void CommandColumn::hoverBackground() {
  hoverSection(-1);
  p.svc.clipboard.clear();
}

void CommandColumn::hoverWelcome() { f1.List4.visible = false; }

void CommandColumn::leaveOuterSection() {
  // Navigator rows from 10 up fall back to row 0, while lower ones stay: 12 becomes 0, 7 remains
  // 7.
  if (f1.List1.listIndex() >= 10) f1.List1.setListIndex(0);
}

void CommandColumn::documentMenu(int row) {
  if (row < 0) return;
  // The row is given back at once, so that choosing the same row again acts again.
  pickingMenu_ = true;
  f1.List4.setListIndex(-1);
  pickingMenu_ = false;
  // Asked only after the selection is cleared, so the same row can be picked again once the period
  // is answered.
  if (f1.chooserWaits()) return;
  // Each step on its own: a failing one does not keep the next from running.
  auto step = [](auto&& action) {
    try {
      action();
    } catch (const std::exception&) {
    }
  };
  step([this] { leaveOuterSection(); });
  step([this] {
    if (p.Form5.petitioner.str().empty()) p.Form5.petitioner = "C";
  });
  step([this, row] { menuRow(row); });
}

void CommandColumn::menuRow(int row) {
  if (const Document* document = p.documents.atMenuRow(row)) {
    // A true result from splitMenuRequest means that the request has been dealt with there, and
    // the document is not produced here as well.
    if (!splitMenuRequest(p, document->id)) produceDocument(p, *document);
    return;
  }
  // The rows that start no listed document; the others (empty rows, documents not built)
  // do nothing.
  struct Action {
    int row;
    void (CommandColumn::*run)();
  };
  static constexpr Action actions[] = {
      {4, &CommandColumn::questionnaire},         {5, &CommandColumn::analysis},
      {kWeeklyRow, &CommandColumn::switchWeekly}, {11, &CommandColumn::chooseWordProcessor},
      {13, &CommandColumn::missingInformation},   {14, &CommandColumn::childrenChange},
  };
  for (const Action& a : actions)
    if (a.row == row) (this->*a.run)();
}

void CommandColumn::questionnaire() {
  const std::string questionnaire = p.ap + "questionaire.rtf";
  std::error_code ec;
  // The error_code overload reports a failed lookup as false instead of throwing. An exception
  // would be swallowed by documentMenu's step and the user would see no message.
  if (!std::filesystem::is_regular_file(questionnaire, ec)) {
    p.msgbox("The client questionnaire could not be found: " + questionnaire);
    return;
  }
  using HandOff = SidePrograms::HandOff;
  HandOff done = p.sidePrograms.openInWordProcessor(questionnaire);
  if (done == HandOff::NoWordProcessor) p.msgbox(kNoWordProcessor);
  if (done == HandOff::NotStarted)
    p.msgbox("The client questionnaire could not be opened in the word processor.");
}

void CommandColumn::analysis() { p.Form5.Command8.press(); }

void CommandColumn::chooseWordProcessor() { p.WordProcessorChooser.open(p.Form1); }

void CommandColumn::missingInformation() { p.msgbox(missingInformationReport(p)); }

void CommandColumn::childrenChange() {
  double children = common::val(f1.Combo13.text());
  // One child moves the navigator to row 7 and explains; two or more open Form16; a count below
  // one does nothing.
  if (children == 1) {
    f1.List1.setListIndex(7);
    p.msgbox("There is only one child for support purposes, therefore no changes are required.");
  } else if (children > 1) {
    p.Form16.show();
  }
}

void CommandColumn::switchWeekly() {
  forms::CheckBox& weekly = p.Form5.Check2;
  int now = weekly.value() == 1 ? 0 : 1;
  // The check box changes first because setWeeklyRow takes the row's wording from it.
  weekly.setValue(now);
  setWeeklyRow();
  // A file that cannot be written leaves the switch on or off for this run all the same.
  common::writeSettingsNumber(p.userp + "brm-weekly.txt", now);
}

void CommandColumn::setWeeklyRow() {
  f1.List4.setList(kWeeklyRow, p.Form5.Check2.value() == 1 ? kWeeklyYes : kWeeklyNo);
}

void CommandColumn::calculatorMenu(int row) {
  if (row < 0) return;
  pickingMenu_ = true;
  f1.List5.setListIndex(-1);
  pickingMenu_ = false;
  if (f1.chooserWaits()) return;
  f1.List5.visible = false;
  if (row == 0 && !p.svc.launcher.startCalculator()) p.msgbox("No calculator found");
  if (row == 1) p.Finance.show();
}

// Returns whether the key was used here. F2 counts only together with Alt; the other listed keys
// count even when they find nothing to do.
bool CommandColumn::commandKey(int keyCode, int shift) {
  bool alt = shift & forms::key::AltMask;
  switch (keyCode) {
    case forms::key::F9:
      // Alt+F9 ends at once: no question, no clean-up.
      if (alt)
        p.svc.system.endProgram();
      else
        produceKeyDocument(keyCode);
      return true;
    case forms::key::F2:
      if (alt) p.Form17.show();
      return alt;
    case forms::key::F10:
      produceKeyDocument(keyCode);
      return true;
    case forms::key::Return:
      // While the period chooser is open the focus must stay there, since its own KeyPress commits
      // the selected period on Return.
      if (!f1.List3.visible) f1.List1.setFocus();
      return true;
    case forms::key::Escape:
      f1.unload(1);
      return true;
    case forms::key::F1:
      // F1 goes by what is going on: a visible Frame13 comes first, then a pension calculation
      // marked by ip above 0, and only then the help for the navigator's section.
      if (f1.Frame13.visible)
        f1.Command13.press();
      else if (f1.ip.num() > 0)
        ipersInformation(p, &ipersSettings);
      else
        sectionHelpKey();
      return true;
    default:
      return false;
  }
}

void CommandColumn::produceKeyDocument(int keyCode) {
  if (const Document* document = p.documents.forKey(keyCode)) produceDocument(p, *document);
}

void CommandColumn::sectionHelpKey() {
  int section = f1.List1.listIndex();
  // Row 0 and an empty selection have no section help; from 1 up, the row index itself serves as
  // the help record's number.
  if (section <= 0) return;
  showHelpRecord(p, section, {false, "\r", &ipersSettings});
}

void CommandColumn::activated() {
  try {
    ccolors(p);
    setWeeklyRow();
    f1.List1.enabled = true;
    f1.List1.setFocus();
    splitActivation(p);
  } catch (const std::exception&) {
    // The activation ends at the failing step.
  }
}

// The clipboard is cleared on every deactivation, but the section is shown again only if Frame13
// was covering the screen.
void CommandColumn::deactivated() {
  p.svc.clipboard.clear();
  if (!f1.Frame13.visible) return;
  f1.Frame13.visible = false;
  f1.showSectionAgain();
}

// The qualifier is required: inside the class, plain ipers finds this member, which takes no
// arguments, and hides the free function.
void CommandColumn::ipers() { brm::ipers(p, ipersSettings); }

}  // namespace brm
