#pragma once
// Form7: the additional tax credits window. Each parent's additional federal and state
// credit, dependents aged seventeen and older and school district surtax, plus the switch
// that keeps calc from filling the credit amounts itself.
//
// Data flow: a choice picked (Combo1..Combo4) or a surtax typed -> Form5.calc, which reads
// the amounts, counts and surtax texts (engine/parent_fields) and, while Check1 is clear,
// writes the credit amounts Text2/Text6 and Text4/Text8 itself. Typed amounts are only
// formatted on leaving; they count at the next calc. Leaving the window trims the surtax
// texts and appends "%", which recalculates through the surtax's Change.
// Activation fills the surtax lists from the school district list while they are short.

#include <array>
#include <string>

#include "forms/forms.h"

namespace brm {

class Program;

struct Form7 : forms::Form {
  explicit Form7(Program& program);
  Program& p;

  // The two parents' panels.
  forms::Frame Frame1{*this, "Frame1"};
  forms::Frame Frame2{*this, "Frame2"};

  // Noncustodial panel captions.
  forms::Label Label1{*this, "Label1"};  // "Noncustodial Parent"; shows the party roles
  forms::Label Label2{*this, "Label2"};  // column heading
  forms::Label Label3{*this, "Label3"};  // "Federal Credits"
  forms::Label Label4{*this, "Label4"};  // "State Credits"
  forms::Label Label5{*this, "Label5"};  // dependents aged seventeen and older
  forms::Label Label6{*this, "Label6"};  // "School District Surtax  ": double-click edits
  // Custodial panel captions.
  forms::Label Label7{*this, "Label7"};  // "Custodial Parent"; shows the party roles
  forms::Label Label8{*this, "Label8"};
  forms::Label Label9{*this, "Label9"};
  forms::Label Label10{*this, "Label10"};
  forms::Label Label11{*this, "Label11"};
  forms::Label Label12{*this, "Label12"};  // "School District Surtax  ": a click edits
  forms::Label Label13{*this, "Label13"};  // the Child Tax Credit hint under the buttons

  // Noncustodial parent.
  forms::TextBox Text1{*this, "Text1"};     // fedcreditdesc1
  forms::TextBox Text2{*this, "Text2"};     // fedcreditamt1
  forms::TextBox Text3{*this, "Text3"};     // statecreditdesc1
  forms::TextBox Text4{*this, "Text4"};     // statecreditamt1
  forms::ComboBox Combo1{*this, "Combo1"};  // olderdependents1, "0" to "15"
  forms::ComboBox Combo3{*this, "Combo3"};  // schooldistrict1: a district line, " (none selected) "

  // Custodial parent.
  forms::TextBox Text5{*this, "Text5"};     // fedcreditdesc2
  forms::TextBox Text6{*this, "Text6"};     // fedcreditamt2
  forms::TextBox Text7{*this, "Text7"};     // statecreditdesc2
  forms::TextBox Text8{*this, "Text8"};     // statecreditamt2
  forms::ComboBox Combo2{*this, "Combo2"};  // olderdependents2
  forms::ComboBox Combo4{*this, "Combo4"};  // schooldistrict2

  // noautocredits: ticked, calc neither writes the credit amounts nor computes the child
  // tax credit.
  forms::CheckBox Check1{*this, "Check1", "Check this box to prevent automatic updating --->"};
  forms::CommandButton Command3{*this, "Command3", "?"};
  forms::CommandButton Command1{*this, "Command1", "HELP!"};
  forms::CommandButton Command2{*this, "Command2", "RETURN"};

  // Paints the custodial controls with the colour of brm-ccolor.txt; a missing or
  // unreadable file leaves them as they are.
  void ccolors();

 private:
  // A parent's panel: the two panels hold the same controls in the same places.
  struct Panel {
    forms::Frame& frame;
    forms::Label &party, &heading, &fedCaption, &stateCaption, &olderCaption, &surtaxCaption;
    forms::TextBox &fedDesc, &fedAmount, &stateDesc, &stateAmount;
    forms::ComboBox &older, &district;
    const char* partyText;
  };
  std::array<Panel, 2> panels();

  void layOut();
  // Trims both surtax texts and gives "%" to one that lacks it; a changed text recalculates.
  void finishSurtaxes();
  // Every way out of the window: the surtaxes finished, the main screen in view, hidden.
  void leave(bool showMainScreen);
  void loadDistricts();
  void helpMessages();
  void editDistricts();
};

// The school district list the program uses: the program folder's brmsrtx.txt while the
// user can change it there, else the user's own copy in the user data folder once there is
// one. With `makeCopy` a missing copy is made from the shipped list first, writable by the
// user.
std::string schoolDistrictFile(Program& p, bool makeCopy);

}  // namespace brm
