#include "input/command_column.h"

#include <exception>

#include "app/program.h"
#include "app/settings.h"
#include "app/side_programs.h"
#include "casefile/case_commands.h"
#include "casefile/file_browser.h"
#include "common/settings_file.h"
#include "common/text_value.h"
#include "engine/cash_medical.h"
#include "engine/steps.h"
#include "help/section_help.h"
#include "help/web_help.h"
#include "input/reverse_command.h"

namespace brm {

namespace {

constexpr const char* kWeeklyYes = "  Show Weekly Support - Yes";
constexpr const char* kWeeklyNo = "  Show Weekly Support - No";
constexpr int kWeeklyRow = 8;

// The column's geometry on the main screen (twips).
constexpr int kColumnLeft = 8340, kColumnWidth = 1275, kRowHeight = 400, kRowStep = 440;

}  // namespace

CommandColumn::CommandColumn(forms::Form& self, Program& p) : column_(self), program_(p) {
  forms::CommandButton* column[] = {&Command21, &Command14, &Command15, &Command7, &Command4,
                                    &Command24, &Command22, &Command5,  &Command2, &Command6,
                                    &Command17, &Command20, &Command3,  &Command1};
  int top = 120;
  for (forms::CommandButton* button : column) {
    button->left = kColumnLeft, button->top = top, button->width = kColumnWidth;
    // The long caption of the case files button takes two rows.
    button->height = button == &Command4 ? 2 * kRowHeight : kRowHeight;
    top += button->height + kRowStep - kRowHeight;
  }
  Command1.height = 480;
  Command1.fontSize = 9.75;
  Command1.fontBold = Command5.fontBold = Command4.fontBold = true;

  // The menus stand beside their buttons, overlapping the button's left edge, so that the
  // pointer moves from the button into the menu without crossing the background.
  List4.width = 2640, List4.height = 3120;
  List4.left = kColumnLeft - List4.width + 45, List4.top = Command5.top;
  List5.width = 1920, List5.height = 480;
  List5.left = kColumnLeft - List5.width + 45, List5.top = Command7.top;
  for (forms::ListBox* menu : {&List4, &List5}) {
    menu->visible = false;
    menu->tabStop = false;
    menu->backColor = 0xFFFFE0;
  }
  fillMenus();

  struct Hover {
    forms::CommandButton& button;
    int number;
    MenuMove documentMenu, calculatorMenu;
  };
  const MenuMove keep = MenuMove::Keep, close = MenuMove::Close, open = MenuMove::Open;
  Hover hovers[] = {
      {Command21, 21, keep, keep},   {Command14, 14, keep, keep},  {Command17, 17, keep, keep},
      {Command15, 15, keep, close},  {Command6, 6, close, keep},   {Command1, 1, close, keep},
      {Command2, 2, close, keep},    {Command22, 22, close, keep}, {Command20, 20, close, keep},
      {Command3, 3, close, keep},    {Command5, 5, open, keep},    {Command4, 4, close, close},
      {Command24, 24, close, close}, {Command7, 7, keep, open},
  };
  for (const Hover& h : hovers) {
    forms::CommandButton* button = &h.button;
    int number = h.number;
    MenuMove documentMenu = h.documentMenu, calculatorMenu = h.calculatorMenu;
    button->MouseMove = [this, button, number, documentMenu, calculatorMenu](int, int, float,
                                                                             float) {
      hover(*button, number, documentMenu, calculatorMenu);
    };
  }

  List4.Click = [this] {
    if (!pickingMenu_) documentMenu(List4.listIndex());
  };
  List5.Click = [this] {
    if (!pickingMenu_) calculatorMenu(List5.listIndex());
  };

  Form1& f1 = program_.Form1;
  Command21.Click = [this] { chooserWaits(); };
  Command14.Click = [this] {
    if (chooserWaits()) return;
    leaveOuterSection();
  };
  Command15.Click = [this] {
    if (program_.Form5.petitioner.str().empty()) program_.Form5.petitioner = "C";
    if (chooserWaits()) return;
    leaveOuterSection();
    program_.Form5.Command8.press();
  };
  Command24.Click = [this, &f1] {
    if (chooserWaits()) return;
    leaveOuterSection();
    f1.List1.setFocus();
  };
  Command22.Click = [this] {
    if (chooserWaits()) return;
    leaveOuterSection();
  };
  Command2.Click = [this] {
    if (!openWebHelp(program_, "/guidelines/"))
      program_.msgbox("Unable to navigate to '" + program_.siteaddress + "/guidelines/' .");
  };
  Command6.Click = [this] {
    if (!openWebHelp(program_, "/support/"))
      program_.msgbox("Unable to navigate to " + program_.siteaddress + "/support/.");
  };
  Command17.Click = [this] { reverseCommand(program_); };
  Command4.Click = [this] { caseFiles(program_).showPanel(); };
  Command3.Click = [this] { startOver(program_); };
  Command20.Click = [this] { splitButton(); };
  Command8.Click = [this] { cashmedicalinfo(program_); };
  Command1.Click = [this] {
    if (chooserWaits()) return;
    column_.unload(1);
  };

  Command27.Click = [this] { program_.Form9.show(); };
  Command23.Click = [this] {
    if (chooserWaits()) return;
    program_.Form7.show();
  };
  Command18.Click = [this, &f1] {
    f1.List1.setFocus();
    f1.ip = 1;
    ipers();
  };
  Command19.Click = [this, &f1] {
    f1.List1.setFocus();
    f1.ip = 2;
    ipers();
  };
}

void CommandColumn::fillMenus() {
  List4.clear();
  for (const char* row :
       {"  Worksheet Form #1", "  Worksheet Form #2", "  Cover Page", "  Financial Affidavit",
        "  Client Questionnaire", "  Analysis", "  Confidentiality Form", "", kWeeklyNo, "", "",
        "  Select A Word Processor", "", "  Missing information?", "  As # of kids changes..."})
    List4.addItem(row);
  List5.clear();
  List5.addItem("Desktop Calculator");
  List5.addItem("Finance Calculator");
}

void CommandColumn::nofontbold() {
  int hovered = static_cast<int>(common::val(program_.Form1.f));
  struct Numbered {
    forms::CommandButton& button;
    int number;
  };
  Numbered twelve[] = {{Command21, 21}, {Command14, 14}, {Command15, 15}, {Command7, 7},
                       {Command24, 24}, {Command4, 4},   {Command22, 22}, {Command2, 2},
                       {Command6, 6},   {Command17, 17}, {Command20, 20}, {Command3, 3}};
  for (Numbered& n : twelve)
    if (n.number != hovered) n.button.fontBold = false;
}

void CommandColumn::hover(forms::CommandButton& button, int number, MenuMove documentMenu,
                          MenuMove calculatorMenu) {
  program_.Form1.f = std::to_string(number);
  nofontbold();
  button.fontBold = true;
  if (documentMenu != MenuMove::Keep) List4.visible = documentMenu == MenuMove::Open;
  if (calculatorMenu != MenuMove::Keep) List5.visible = calculatorMenu == MenuMove::Open;
}

void CommandColumn::hoverSection(int navigatorRow) {
  program_.Form1.f = "0";
  nofontbold();
  List4.visible = false;
  List5.visible = false;
  if (navigatorRow >= 0) program_.Form1.List1.setListIndex(navigatorRow);
}

void CommandColumn::hoverBackground() {
  hoverSection(-1);
  program_.svc.clipboard.clear();
}

void CommandColumn::hoverWelcome() { List4.visible = false; }

bool CommandColumn::chooserWaits() {
  Form1& f1 = program_.Form1;
  if (!f1.List3.visible) return false;
  f1.List3.setFocus();
  return true;
}

void CommandColumn::leaveOuterSection() {
  Form1& f1 = program_.Form1;
  if (f1.List1.listIndex() >= 10) f1.List1.setListIndex(0);
}

void CommandColumn::documentMenu(int row) {
  if (row < 0) return;
  // The row is given back at once, so that choosing the same row again acts again.
  pickingMenu_ = true;
  List4.setListIndex(-1);
  pickingMenu_ = false;
  if (chooserWaits()) return;
  // Each step on its own: a failing one does not keep the next from running.
  auto step = [](auto&& action) {
    try {
      action();
    } catch (const std::exception&) {
    }
  };
  step([this] { leaveOuterSection(); });
  step([this] {
    if (program_.Form5.petitioner.str().empty()) program_.Form5.petitioner = "C";
  });
  step([this, row] {
    Form1& f1 = program_.Form1;
    switch (row) {
      case 1:
        if (program_.Form19.visible())
          program_.msgbox("Form #2 is not yet configured for split custody.  Please use Form #1");
        break;
      case 5:
        program_.Form5.Command8.press();
        break;
      case kWeeklyRow:
        switchWeekly();
        break;
      case 11:
        startSideProgram(program_, "brmwpselect.exe");
        break;
      case 14:
        if (common::val(f1.Combo13.text()) == 1) {
          f1.List1.setListIndex(7);
          program_.msgbox(
              "There is only one child for support purposes, therefore no changes are "
              "required.");
        }
        break;
      default:
        // The documents and the children table answer their rows once they are built.
        break;
    }
  });
}

void CommandColumn::switchWeekly() {
  forms::CheckBox& weekly = program_.Form5.Check2;
  int now = weekly.value() == 1 ? 0 : 1;
  weekly.setValue(now);
  setWeeklyRow();
  // A file that cannot be written leaves the switch on or off for this run all the same.
  common::writeSettingsNumber(program_.Form1.userp + "brm-weekly.txt", now);
}

void CommandColumn::setWeeklyRow() {
  List4.setList(kWeeklyRow, program_.Form5.Check2.value() == 1 ? kWeeklyYes : kWeeklyNo);
}

void CommandColumn::calculatorMenu(int row) {
  if (row < 0) return;
  pickingMenu_ = true;
  List5.setListIndex(-1);
  pickingMenu_ = false;
  if (chooserWaits()) return;
  List5.visible = false;
  if (row == 0 && !program_.svc.launcher.startCalculator()) program_.msgbox("No calculator found");
}

bool CommandColumn::commandKey(int keyCode, int shift) {
  Form1& f1 = program_.Form1;
  bool alt = shift & forms::key::AltMask;
  switch (keyCode) {
    case forms::key::F9:
      // Alt+F9 ends at once: no question, no clean-up. F9 alone builds Worksheet Form #1,
      // which comes with its document.
      if (alt) program_.svc.system.endProgram();
      return true;
    case forms::key::F2:
      if (alt) program_.Form17.show();
      return alt;
    case forms::key::F10:  // Worksheet Form #2, which comes with its document
      return true;
    case forms::key::Return:
      if (!f1.List3.visible) f1.List1.setFocus();
      return true;
    case forms::key::Escape:
      column_.unload(1);
      return true;
    case forms::key::F1:
      if (f1.Frame13.visible)
        f1.Command13.press();
      else if (f1.ip.num() > 0)
        ipersInformation(program_, &ipersSettings);
      else
        sectionHelpKey();
      return true;
    default:
      return false;
  }
}

void CommandColumn::sectionHelpKey() {
  Form1& f1 = program_.Form1;
  int section = f1.List1.listIndex();
  if (section <= 0) return;
  if (section == 8) program_.Form11.show();
  HelpLookup found = findHelpRecord(f1.ap + "brmhelp.txt", section);
  // A help file that cannot be read, or a record running to its end, shows nothing.
  if (!found.failures.empty() || found.outcome == HelpLookup::Outcome::Abandoned) return;
  if (found.outcome == HelpLookup::Outcome::NotFound) {
    program_.msgbox("No help is available for this subject");
    return;
  }
  std::string text = found.text;
  platform::Buttons buttons = platform::Buttons::OK;
  if (section == 6) {
    text += "\rClick YES for more information about IPERS and Child Care";
    buttons = platform::Buttons::YesNo;
  }
  platform::Answer answer = program_.msgbox(text, buttons, "Help - " + found.title);
  if (section == 8) program_.Form11.show();
  if (section == 6 && answer == platform::Answer::Yes) ipersInformation(program_, &ipersSettings);
}

void CommandColumn::activated() {
  Form1& f1 = program_.Form1;
  try {
    ccolors(program_);
    setWeeklyRow();
    f1.List1.enabled = true;
    f1.List1.setFocus();
    int splitState = static_cast<int>(f1.split.num());
    if (splitState == 1 || splitState == 2) {
      split(program_);
      std::string owe = f1.splitowe.str();
      if (owe == "C")
        f1.Label8.setCaption("Owed by " +
                             (f1.Text2.text().empty() ? "Custodial Parent" : f1.Text2.text()));
      else if (owe == "NC")
        f1.Label8.setCaption("Owed by " +
                             (f1.Text1.text().empty() ? "Noncustodial Parent" : f1.Text1.text()));
    }
  } catch (const std::exception&) {
    // The activation ends at the failing step.
  }
}

void CommandColumn::deactivated() {
  program_.svc.clipboard.clear();
  program_.Form1.Frame13.visible = false;
}

void CommandColumn::splitButton() {
  Form19& window = program_.Form19;
  if (window.visible()) {
    window.splitform1 = 0;
    Command20.caption = "Split";
    window.form19visible = 0;
    window.unload();
  } else {
    window.form19visible = 1;
    Command20.caption = "UNSPLIT";
    window.show();
  }
}

void CommandColumn::ipers() { brm::ipers(program_, ipersSettings); }

}  // namespace brm
