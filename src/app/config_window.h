#pragma once
// Form17: the program configuration window: the custodial colour, the weekly-support and
// medical-percentage switches, the update warning, the desktop icon, the word processor, the
// user's law firm name and the firm's lawyers. Each choice is stored at once in its settings
// file; the window loads afresh at each opening.
//
// Data flow: Text2 (the firm name) -> left, or the window closing -> brm-firmname.txt,
// Form1.firmname and the case's Form5.firmname -> every document, About, the Law Firm page.
// List1 (the lawyers, sorted) and Text3 -> Add, Rename, Remove -> brm-lawyers.txt and the
// PINs under the names -> the List of Lawyers.

#include <functional>
#include <string>

#include "common/variant.h"
#include "forms/forms.h"

namespace brm {

class Program;

// Where the user enters the firm name and the lawyers, for the windows that show them.
inline constexpr const char* kWhereTheFirmIsEntered =
    "none entered: see Program Configuration (Alt+F2 on the main screen)";
inline constexpr const char* kWhereLawyersAreAdded =
    "The lawyers' names are added, renamed and removed in the Program Configuration window: "
    "press Alt+F2 on the main screen, or click \"CLICK HERE for...\" there and then "
    "\"Program Configuration\".";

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
  forms::Label Label6{*this, "Label6"};
  forms::ListBox List1{*this, "List1"};  // the firm's lawyers, sorted
  forms::Label Label7{*this, "Label7"};
  forms::TextBox Text3{*this, "Text3"};  // a lawyer's name to add, or the new name
  forms::CommandButton Command4{*this, "Command4", "Add Lawyer"};
  forms::CommandButton Command5{*this, "Command5", "Rename Lawyer"};
  forms::CommandButton Command6{*this, "Command6", "Remove Lawyer"};
  forms::CommandButton Command1{*this, "Command1", "Close Window"};

 private:
  void layOut();
  void close();
  // Stores the firm name typed in Text2 when it differs from the setting.
  void storeFirm();
  void fillLawyers(const std::string& highlight = "");
  void addLawyer();
  void renameLawyer();
  void removeLawyer();
  // Runs a change of the list of lawyers; says so when it cannot be stored.
  void changeLawyers(const std::function<void()>& change, const std::string& highlight);
  // Whether another row of the list holds the name, letter case ignored; says so.
  bool listedElsewhere(const std::string& name, int except);
};

}  // namespace brm
