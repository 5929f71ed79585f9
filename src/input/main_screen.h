#pragma once
// Form1: the main screen, on which a case is entered and the monthly support is shown.
//
// Data flow of an amount:
//   amount box GotFocus (m := its value) -> typing (amount key filter) -> LostFocus
//   (formatted "###0.00"; changed? the period chooser List3 shows, m1 := the box) ->
//   List3 takes the focus (inputs disabled) -> Enter or a mouse press (m2 := "y"/"m"/"b"/"w")
//   -> period (to yearly, the income limit, inputs enabled) -> Form5.calc -> the results
//   record -> Label95 ("$##,##0.00").
// Choice and flag boxes recalculate on their own: a pick moves the focus to the navigator
// List1, and the box's LostFocus runs calc; a flag's Click runs calc.
// The navigator List1 picks the section frame shown (Frame1 to Frame7) or the welcome text;
// its current row is also the section whose help `help` shows.

#include <string>
#include <vector>

#include "casefile/file_browser.h"
#include "forms/forms.h"
#include "input/case_input.h"
#include "input/command_column.h"

namespace brm {

class Program;

struct Form1 : forms::Form, CaseInput, CommandColumn, CaseFileBrowser {
  explicit Form1(Program& program);
  Program& p;

  // Start-up state: the rich-text warnings shown this run, the last-case-folder file and
  // the case file named on the command line.
  int showonce = 0;
  std::string f, f2open;

  // The rows of the section navigator, in the order the code tests them; the start-up
  // fills List1 with them.
  static const std::vector<std::string>& navigatorRows();

  // The section navigator, on the left edge.
  forms::ListBox List1{*this, "List1"};

  // Section frames; the data controls of each sit inside it.
  forms::Frame Frame1{*this, "Frame1", "Parent Names"};
  forms::Frame Frame2{*this, "Frame2", "Income"};
  forms::Frame Frame7{*this, "Frame7"};  // other income, shown below the income frame
  forms::Frame Frame3{*this, "Frame3", "Qualified Additional Dependents"};
  forms::Frame Frame4{*this, "Frame4", "Tax Information"};
  forms::Frame Frame5{*this, "Frame5", "Other Deductions"};
  forms::Frame Frame6{*this, "Frame6", "Number of Children for Support"};
  // The case-file browser's frame; the browser's controls sit in it.
  forms::Frame Frame13{*this, "Frame13", "Client Files"};
  forms::CommandButton Command13{*this, "Command13", "HELP!"};

  // Parent names.
  forms::Label Label1{*this, "Label1"};  // heading; shows the party roles
  forms::Label Label50{*this, "Label50"};
  // Income.
  forms::Label Label7{*this, "Label7"};  // heading; shows the party roles
  forms::Label Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label5{*this, "Label5"};
  forms::Label Label6{*this, "Label6"};
  // Other income.
  forms::Label Label33{*this, "Label33"};
  forms::Label Label34{*this, "Label34"};
  forms::Label Label35{*this, "Label35"};
  forms::Label Label36{*this, "Label36"};
  forms::Label Label37{*this, "Label37"};
  forms::Label Label57{*this, "Label57"};
  forms::Label Label56{*this, "Label56"};
  forms::Label Label55{*this, "Label55"};
  // Qualified additional dependents.
  forms::Label Label10{*this, "Label10"};
  forms::Label Label9{*this, "Label9"};
  // Tax information: each row's caption stands between the two parents' boxes.
  forms::Label Label12{*this, "Label12"};
  forms::Label Label14{*this, "Label14"};
  forms::Label Label15{*this, "Label15"};  // children for EIC, hidden with its boxes
  forms::Label Label16{*this, "Label16"};
  forms::Label Label17{*this, "Label17"};
  forms::Label Label18{*this, "Label18"};
  // Other deductions.
  forms::Label Label27{*this, "Label27"};
  forms::Label Label19{*this, "Label19"};
  forms::Label Label20{*this, "Label20"};
  forms::Label Label21{*this, "Label21"};
  forms::Label Label22{*this, "Label22"};
  forms::Label Label23{*this, "Label23"};
  forms::Label Label24{*this, "Label24"};
  forms::Label Label25{*this, "Label25"};
  forms::Label Label26{*this, "Label26"};
  forms::Label Label31{*this, "Label31"};
  // Number of children for support.
  forms::Label Label29{*this, "Label29"};
  forms::Label Label42{*this, "Label42"};
  forms::Label Label46{*this, "Label46"};

  // The welcome page: the text over the frame area, the banner above the navigator, the
  // order-and-download link and a small picture; the start and update link below the
  // navigator.
  forms::Label Label32{*this, "Label32"};
  forms::Label Label45{*this, "Label45"};
  forms::Label Image4{*this, "Image4"};
  forms::Label Picture1{*this, "Picture1"};
  forms::Label Label44{*this, "Label44"};

  // The results panel: captions beside the result labels.
  forms::Label Label94{*this, "Label94"};
  forms::Label Label48{*this, "Label48"};

  // Converts the amount of the box named by m1 from the period in m2 to yearly, writes it
  // back and recalculates. Nothing while the chooser is hidden.
  // Text5 "1000.00" with m2 "m" -> "12000.00".
  void period();
  // "Exceeds annual gross income limit for this program!"
  void overlimit();
  // The help record of the navigator's current row (brmhelp.txt).
  void help();
  // The party roles message: each parent with his or her role and the party represented.
  void ident();
  // The welcome text of the first navigator row, lines ended by "\r\n".
  static std::string welcomeText();

 private:
  void layOut();
  void wireDataControls();
  void wireAmountEntry();
  void wireNavigator();
  void wireLinks();
  void wireCommandColumn();

  // The amount box named by a lower-case name in m1 ("text5"), or nullptr.
  forms::TextBox* amountBox(const std::string& name);
  // While the chooser is shown it takes the focus and the caller stops: true.
  bool chooserWaits();
  void setInputsEnabled(bool enabled);
  void amountGotFocus(forms::TextBox& box);
  void amountLostFocus(forms::TextBox& box);
  // The chooser's answer: the period's letter, then the conversion and the focus moving on.
  void choosePeriod(const std::string& letter);
  void selectSection();
  void openPage(const std::string& path);
};

}  // namespace brm
