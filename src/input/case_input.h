#pragma once
// CaseInput: the main screen's share of the case, as controls. Every field is the value of
// one control (the text of a box, the value of a check box), read directly by the engine,
// the documents, Reverse and the case file; there are no accessors.
//
// Data flow: the user types into an amount box -> the period chooser List3 converts the
// amount to yearly -> calc reads these controls (with Form11 and Form7) -> the results
// record (Form5) -> Label95 shows the monthly support, formatted "$##,##0.00" by its own
// Change handler.
//
// Field names end in 1 for the noncustodial parent, in 2 for the custodial parent. The
// geometry of each control is given inside its section frame (the main screen places the
// frames and sets each control's container).

#include <array>
#include <string>

#include "common/variant.h"
#include "forms/forms.h"

namespace brm {

struct CaseInput {
  explicit CaseInput(forms::Form& self);
  CaseInput(const CaseInput&) = delete;
  CaseInput& operator=(const CaseInput&) = delete;

  // Puts every field back to its default (start-up and Start Over do it too, with their
  // own additions such as the visitation band's rows).
  void setInputDefaults();

  // The four other-income rows (noncustodial a and b, custodial a and b): description,
  // amount, the federal, state, FICA and EIC flags, and the row's top on the main screen.
  struct OtherIncomeRow {
    forms::TextBox* desc;
    forms::TextBox* amount;
    forms::CheckBox* flags[4];
    int top;
  };
  std::array<OtherIncomeRow, 4> otherIncomeRows();

  forms::Form& self_;

  // Parent names (frame Frame1).
  forms::TextBox Text1{self_, "Text1"};  // parentname1
  forms::TextBox Text2{self_, "Text2"};  // parentname2

  // Income (frame Frame2), yearly amounts.
  forms::TextBox Text3{self_, "Text3"};    // wageincome1
  forms::TextBox Text4{self_, "Text4"};    // wageincome2
  forms::TextBox Text5{self_, "Text5"};    // selfemployincome1
  forms::TextBox Text6{self_, "Text6"};    // selfemployincome2
  forms::TextBox Text7{self_, "Text7"};    // alimony1
  forms::TextBox Text8{self_, "Text8"};    // alimony2
  forms::TextBox Text9{self_, "Text9"};    // interestincome1
  forms::TextBox Text10{self_, "Text10"};  // interestincome2

  // Other income (frame Frame7): two rows per parent of a description, an amount and the
  // flags saying which taxes the amount counts for (the EIC flags are never read).
  forms::TextBox Text27{self_, "Text27"};     // otherdesca1
  forms::TextBox Text28{self_, "Text28"};     // otheramounta1
  forms::TextBox Text29{self_, "Text29"};     // otherdescb1
  forms::TextBox Text30{self_, "Text30"};     // otheramountb1
  forms::TextBox Text33{self_, "Text33"};     // otherdesca2
  forms::TextBox Text34{self_, "Text34"};     // otheramounta2
  forms::TextBox Text35{self_, "Text35"};     // otherdescb2
  forms::TextBox Text36{self_, "Text36"};     // otheramountb2
  forms::CheckBox Check1{self_, "Check1"};    // otherfedtaxa1
  forms::CheckBox Check2{self_, "Check2"};    // otherstatetaxa1
  forms::CheckBox Check3{self_, "Check3"};    // otherficaa1
  forms::CheckBox Check4{self_, "Check4"};    // othereica1
  forms::CheckBox Check5{self_, "Check5"};    // otherfedtaxb1
  forms::CheckBox Check6{self_, "Check6"};    // otherstatetaxb1
  forms::CheckBox Check7{self_, "Check7"};    // otherficab1
  forms::CheckBox Check8{self_, "Check8"};    // othereicb1
  forms::CheckBox Check9{self_, "Check9"};    // otherfedtaxa2
  forms::CheckBox Check10{self_, "Check10"};  // otherstatetaxa2
  forms::CheckBox Check11{self_, "Check11"};  // otherficaa2
  forms::CheckBox Check12{self_, "Check12"};  // othereica2
  forms::CheckBox Check13{self_, "Check13"};  // otherfedtaxb2
  forms::CheckBox Check14{self_, "Check14"};  // otherstatetaxb2
  forms::CheckBox Check15{self_, "Check15"};  // otherficab2
  forms::CheckBox Check16{self_, "Check16"};  // othereicb2

  // Qualified additional dependents (frame Frame3), "0" to "15".
  forms::ComboBox Combo1{self_, "Combo1"};  // qadcount1
  forms::ComboBox Combo2{self_, "Combo2"};  // qadcount2

  // Tax information (frame Frame4).
  forms::ComboBox Combo4{self_, "Combo4"};    // taxdependents1
  forms::ComboBox Combo5{self_, "Combo5"};    // taxdependents2
  forms::ComboBox Combo3{self_, "Combo3"};    // eicchildren1, hidden, never read
  forms::ComboBox Combo6{self_, "Combo6"};    // eicchildren2, hidden, never read
  forms::ComboBox Combo7{self_, "Combo7"};    // overagesixtyfive1
  forms::ComboBox Combo8{self_, "Combo8"};    // overagesixtyfive2
  forms::ComboBox Combo9{self_, "Combo9"};    // blind1
  forms::ComboBox Combo10{self_, "Combo10"};  // blind2
  forms::ComboBox Combo11{self_, "Combo11"};  // filingstatus1
  forms::ComboBox Combo12{self_, "Combo12"};  // filingstatus2

  // Other deductions (frame Frame5), yearly amounts.
  forms::TextBox Text11{self_, "Text11"};     // uniondues1
  forms::TextBox Text12{self_, "Text12"};     // mandatorypension1
  forms::TextBox Text13{self_, "Text13"};     // childhealthins1
  forms::TextBox Text14{self_, "Text14"};     // cashmedical1, computed
  forms::TextBox Text15{self_, "Text15"};     // priorchildsupport1
  forms::TextBox Text16{self_, "Text16"};     // priorspousalsupport1
  forms::TextBox Text17{self_, "Text17"};     // priormedicalsupport1
  forms::TextBox Text18{self_, "Text18"};     // childcareexpense1
  forms::ComboBox Combo15{self_, "Combo15"};  // childcarecount1
  forms::TextBox Text19{self_, "Text19"};     // uniondues2
  forms::TextBox Text20{self_, "Text20"};     // mandatorypension2
  forms::TextBox Text21{self_, "Text21"};     // childhealthins2
  forms::TextBox Text22{self_, "Text22"};     // cashmedical2, computed
  forms::TextBox Text23{self_, "Text23"};     // priorchildsupport2
  forms::TextBox Text24{self_, "Text24"};     // priorspousalsupport2
  forms::TextBox Text25{self_, "Text25"};     // priormedicalsupport2
  forms::TextBox Text26{self_, "Text26"};     // childcareexpense2
  forms::ComboBox Combo17{self_, "Combo17"};  // childcarecount2

  // Number of children for support (frame Frame6).
  forms::ComboBox Combo13{self_, "Combo13"};  // supportchildren, "1" to "15"
  // visitationband; read by its text. Start-up adds its rows, so the design has none.
  forms::ComboBox Combo14{self_, "Combo14"};
  forms::CheckBox Check17{self_, "Check17", "Shared Physical Care"};  // sharedcare

  // Qualified additional dependent children, one dependentline each; outside the visible
  // area, edited only by the case-information window.
  forms::ListBox List2{self_, "List2"};

  // The period chooser: rows "Yearly", "Monthly", "Biweekly", "Weekly"; hidden when idle.
  forms::ListBox List3{self_, "List3"};

  // Result labels, written by the engine.
  forms::Label Label95{self_, "Label95"};  // monthly child support
  forms::Label Label49{self_, "Label49"};  // monthly cash medical support
  forms::Label Label47{self_, "Label47"};  // cash medical warning
  forms::Label Label40{self_, "Label40"};  // over-guidelines notice, hidden
  forms::Label Label8{self_, "Label8"};    // split custody "Owed by ...", hidden

  // Public variables of the main screen.
  common::Variant m;              // value of the amount box that last took the focus
  common::Variant m1;             // lower-case name of the box waiting for a period, "" none
  common::Variant m2;             // chosen period "y", "m", "b", "w"; "" while none
  common::Variant ip;             // IPERS target: 1 noncustodial, 2 custodial, 0 none
  common::Variant oold;           // -3 while a case file is read into the controls
  common::Variant f7old;          // 1 while a case file is read
  common::Variant silentload;     // 1 while a case file is read: calc does nothing
  common::Variant split;          // split custody: 0 off, 1 or 2 in use
  common::Variant splitx;         // split custody: children in the custodial parent's care
  common::Variant splity;         // split custody: children in the noncustodial parent's care
  common::Variant sp4, sp5, sp6;  // split custody runs and their net amount
  common::Variant splitowe;       // "NC", "C" or empty: who owes in split custody
  common::Variant splitowe1;      // the net amount formatted "$##,##0.00"
  common::Variant firmname;       // the firm name the documents print

  // The program folder and the user data folder, each with a trailing "/".
  std::string ap, userp;
};

}  // namespace brm
