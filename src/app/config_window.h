#pragma once
// Form17: the program configuration window: the custodial colour, the weekly-support and
// medical-percentage switches, the update warning, the desktop icon, the word processor and
// the user's law firm name. Each choice is stored at once in its settings file; the window
// loads afresh at each opening.
//
// Data flow: Text2 (the firm name) -> left, or the window closing -> brm-firmname.txt,
// Form1.firmname and the case's Form5.firmname -> every document, About, the Law Firm page.

#include <string>

#include "common/variant.h"
#include "forms/forms.h"

namespace brm {

class Program;

// Where the user enters the firm name, for the windows that show it.
inline constexpr const char* kWhereTheFirmIsEntered =
    "none entered: see Program Configuration (Alt+F2 on the main screen)";

struct Form17 : forms::Form {
  explicit Form17(Program& program);
  Program& p;

  // Paints the sample with the colour `cc` and stores `cc` in brm-ccolor.txt.
  void cselect();
  common::Variant cc;

  forms::Label Label1{*this, "Label1"};
  forms::OptionButton Option1{*this, "Option1", "Alabaster"};
  forms::OptionButton Option2{*this, "Option2", "Lilac"};
  forms::OptionButton Option3{*this, "Option3", "Petal"};
  forms::OptionButton Option4{*this, "Option4", "Mint"};
  forms::OptionButton Option5{*this, "Option5", "Lemon Chiffon"};
  forms::Label Label2{*this, "Label2"};
  forms::TextBox Text1{*this, "Text1"};
  forms::CheckBox Check1{*this, "Check1", "Show Weekly Child Support -- when checked"};
  forms::CheckBox Check2{*this, "Check2", "Show Medical Percentage on Form #1 -- when checked"};
  forms::CheckBox Check3{*this, "Check3",
                         "When not checked, program ignores warnings that the program was unable "
                         "to check for free - sometimes critical - updates when the program "
                         "starts.    WE STRONGLY RECOMMEND THIS BE CHECKED."};
  forms::Label Label3{*this, "Label3"};
  forms::CommandButton Command2{*this, "Command2"};
  forms::Label Label4{*this, "Label4"};
  forms::CommandButton Command3{*this, "Command3"};
  forms::Label Label5{*this, "Label5"};
  forms::TextBox Text2{*this, "Text2"};  // the user's law firm name
  forms::CommandButton Command1{*this, "Command1", "Close Window"};

 private:
  void close();
  // Stores the firm name typed in Text2 when it differs from the setting.
  void storeFirm();
};

}  // namespace brm
