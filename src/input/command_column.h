#pragma once
// CommandColumn: what the main screen's column of command buttons does, with its two pop-up
// menus, its function keys and what the screen does each time it is activated. The buttons
// and menus are the main screen's controls; this part of the screen wires them.
//
// Data flow: the pointer over a button -> hover() -> Form1.f, nofontbold, the menus
// List4/List5; a menu row -> documentMenu()/calculatorMenu() -> the document, the weekly
// switch or the calculator; a key on the main screen -> commandKey(); activation ->
// activated().

#include "forms/forms.h"
#include "input/ipers.h"

namespace brm {

class Program;
struct Form1;

class CommandColumn {
 public:
  // Wires the buttons and menus of `f1`, which must hold them already.
  explicit CommandColumn(Form1& f1);
  CommandColumn(const CommandColumn&) = delete;
  CommandColumn& operator=(const CommandColumn&) = delete;

  IpersSettings ipersSettings;

  // Empties and fills both menus; the weekly row reads "  Show Weekly Support - No".
  void fillMenus();
  // Every button of the twelve hover buttons but the one numbered Form1.f loses its bold
  // type.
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

  // The IPERS dialogue for the parent named by Form1.ip.
  void ipers();

  // Choosing a row of either menu (their Click).
  void documentMenu(int row);
  void calculatorMenu(int row);
  // The weekly support lines of the worksheets on or off (document menu row 8).
  void switchWeekly();

 private:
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
  // F9 and F10: the document listed for the key, without the document menu's tests.
  void produceKeyDocument(int keyCode);
  // A document menu row: its listed document (split custody may answer for it), or the
  // row's own action below.
  void menuRow(int row);
  // The shipped client questionnaire to the word processor; says so when the file is
  // missing or the word processor cannot start.
  void questionnaire();
  void analysis();
  void chooseWordProcessor();
  void missingInformation();
  // "As # of kids changes...": the children table, or why none is needed.
  void childrenChange();

  Form1& f1;
  Program& p;
  bool pickingMenu_ = false;
};

}  // namespace brm
