#pragma once
// CommandColumn: the main screen's column of command buttons, its two pop-up menus, its
// function keys and what the screen does each time it is activated. Form1 takes it in as a
// base, beside CaseInput.
//
// Data flow: the pointer over a button -> hover() -> f, nofontbold, the menus List4/List5;
// a menu row -> documentMenu()/calculatorMenu() -> the document, the weekly switch or the
// calculator; a key on the main screen -> commandKey(); activation -> activated().

#include <string>

#include "common/variant.h"
#include "forms/forms.h"
#include "input/ipers.h"

namespace brm {

class Program;

struct CommandColumn {
  CommandColumn(forms::Form& self, Program& p);
  CommandColumn(const CommandColumn&) = delete;
  CommandColumn& operator=(const CommandColumn&) = delete;

  forms::Form& column_;
  Program& program_;

  // The column, top to bottom.
  forms::CommandButton Command21{column_, "Command21", "About"};
  forms::CommandButton Command14{column_, "Command14", "Affidavit"};
  forms::CommandButton Command15{column_, "Command15", "Analysis"};
  forms::CommandButton Command7{column_, "Command7", "Calculator"};
  forms::CommandButton Command4{column_, "Command4", "CLIENT FILES Open and Save Files"};
  forms::CommandButton Command24{column_, "Command24", "Client Info"};
  forms::CommandButton Command22{column_, "Command22", "Find"};
  forms::CommandButton Command5{column_, "Command5", "FORMS-PRINT"};
  forms::CommandButton Command2{column_, "Command2", "Guidelines"};
  forms::CommandButton Command6{column_, "Command6", "HELP"};
  forms::CommandButton Command17{column_, "Command17", "Reverse"};
  forms::CommandButton Command20{column_, "Command20", "Split"};
  forms::CommandButton Command3{column_, "Command3", "Start Over"};
  forms::CommandButton Command1{column_, "Command1", "EXIT"};

  // Buttons inside the section frames; the main screen places each in its frame.
  forms::CommandButton Command27{column_, "Command27", "Hourly and Overtime Wage Calculator"};
  forms::CommandButton Command23{column_, "Command23",
                                 "Additional Tax Credits - School Tax - Age of Dependents"};
  forms::CommandButton Command18{column_, "Command18", "IPERS"};
  forms::CommandButton Command19{column_, "Command19", "IPERS"};
  forms::CommandButton Command8{column_, "Command8", "Health/Cash Medical Info"};

  // The document menu beside "FORMS-PRINT" and the calculator menu beside "Calculator".
  forms::ListBox List4{column_, "List4"};
  forms::ListBox List5{column_, "List5"};

  // The number of the button under the pointer (0: none). Other procedures borrow the
  // variable for a file path; every hover writes its number before nofontbold reads it.
  common::Variant f;

  IpersSettings ipersSettings;

  // Empties and fills both menus; the weekly row reads "  Show Weekly Support - No".
  void fillMenus();
  // Every button of the twelve hover buttons but the one numbered f loses its bold type.
  void nofontbold();

  // The pointer over the income (row 2) or other income (row 3) frame, or over the tax or
  // deductions frame (row -1): both menus close, the navigator may move.
  void hoverSection(int navigatorRow);
  // The pointer over the window's background: both menus close, the clipboard is cleared.
  void hoverBackground();
  // The pointer over the welcome panel: only the document menu closes.
  void hoverWelcome();

  // The main screen's keys (it sees every key first). True when the key was one of them.
  // Alt+F9 ends the program, Alt+F2 configuration, F9/F10 the worksheets, Enter the
  // navigator, Esc closing, F1 help.
  bool commandKey(int keyCode, int shift);
  // Each activation of the main screen.
  void activated();
  // The main screen loses the activation to another window of the program.
  void deactivated();

  // The IPERS dialogue for the parent named by ip.
  void ipers();

  // Choosing a row of either menu (their Click).
  void documentMenu(int row);
  void calculatorMenu(int row);
  // The weekly support lines of the worksheets on or off (document menu row 8).
  void switchWeekly();
  // Split custody on or off (the Split button).
  void splitButton();

 private:
  // When the period chooser waits, it takes the focus and the caller stops.
  bool chooserWaits();
  // From the case information and affidavit rows the screen comes back to the first one.
  void leaveOuterSection();
  // What the pointer arriving over a button does to a menu.
  enum class MenuMove { Keep, Close, Open };
  void hover(forms::CommandButton& button, int number, MenuMove documentMenu,
             MenuMove calculatorMenu);
  void setWeeklyRow();
  // F1's section help: the help record of the navigator's row; a help file that cannot be
  // read shows nothing.
  void sectionHelpKey();
  bool pickingMenu_ = false;
};

}  // namespace brm
