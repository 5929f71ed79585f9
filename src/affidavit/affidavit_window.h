#pragma once
// Form2: the affidavit entry window. Its plain fields (dates, retainer fees, income
// deductions, residential arrangements, requests) are part of the case; its three list
// boxes show one category of the item-list store at a time.
//
// Data flow: the user edits a field or a list box -> the list box is copied into `lists`
// (storeassets/storeexpenses/storeinstallments) -> the affidavit documents and the case
// file read the fields and `lists`; the case-file reader puts a file back through
// restoreaffidavitlists.

#include <string>
#include <vector>

#include "affidavit/list_store.h"
#include "common/variant.h"
#include "forms/forms.h"

namespace brm {

class Program;

struct Form2 : forms::Form {
  explicit Form2(Program& program);
  Program& p;

  // The menu: 33 lines, row 0 "Exit Affidavit".
  forms::ListBox List1{*this, "List1"};

  forms::Frame Frame1{*this, "Frame1"};  // cover page / dates
  forms::Frame Frame2{*this, "Frame2"};  // asset entry
  forms::Frame Frame3{*this, "Frame3"};  // attorney retainer fees
  forms::Frame Frame4{*this, "Frame4"};  // monthly income deductions
  forms::Frame Frame5{*this, "Frame5"};  // residential arrangements
  forms::Frame Frame6{*this, "Frame6"};  // expense entry
  forms::Frame Frame7{*this, "Frame7"};  // installments and other debts
  forms::Frame Frame8{*this, "Frame8"};  // affiant requests

  // Choice boxes, set and read as text.
  forms::ComboBox Combo1{*this, "Combo1"};                                 // assetowner
  forms::ComboBox Combo2{*this, "Combo2", forms::ComboBox::DropdownList};  // samedwelling
  forms::ComboBox Combo3{*this, "Combo3", forms::ComboBox::DropdownList};  // childrenreside
  forms::ComboBox Combo4{*this, "Combo4"};                                 // statusmonth
  forms::ComboBox Combo5{*this, "Combo5"};                                 // statusday
  forms::ComboBox Combo6{*this, "Combo6"};                                 // statusyear
  forms::ComboBox Combo7{*this, "Combo7"};                                 // swornmonth
  forms::ComboBox Combo8{*this, "Combo8"};                                 // swornday
  forms::ComboBox Combo9{*this, "Combo9"};                                 // swornyear

  // Text boxes; Text20 to Text24 are the custodial parent's deduction boxes.
  forms::TextBox Text1{*this, "Text1"};    // otherded1desc1
  forms::TextBox Text2{*this, "Text2"};    // otherded2desc1
  forms::TextBox Text3{*this, "Text3"};    // assetdesc
  forms::TextBox Text4{*this, "Text4"};    // assetmarket
  forms::TextBox Text5{*this, "Text5"};    // assetencumbrance
  forms::TextBox Text6{*this, "Text6"};    // retainerfee1
  forms::TextBox Text7{*this, "Text7"};    // retainerfee2
  forms::TextBox Text8{*this, "Text8"};    // disabilityins1
  forms::TextBox Text9{*this, "Text9"};    // otherded1amt1
  forms::TextBox Text10{*this, "Text10"};  // otherded2amt1
  forms::TextBox Text11{*this, "Text11"};  // physicalcare
  forms::TextBox Text12{*this, "Text12"};  // expensedesc
  forms::TextBox Text13{*this, "Text13"};  // expenseamount
  forms::TextBox Text14{*this, "Text14"};  // installmentdesc
  forms::TextBox Text15{*this, "Text15"};  // installmentpayment
  forms::TextBox Text16{*this, "Text16"};  // installmentbalance
  forms::TextBox Text17{*this, "Text17"};  // requestchildsupport
  forms::TextBox Text18{*this, "Text18"};  // requestspousalsupport
  forms::TextBox Text19{*this, "Text19"};  // requestattorneyfees
  forms::TextBox Text20{*this, "Text20"};  // disabilityins2
  forms::TextBox Text21{*this, "Text21"};  // otherded1desc2
  forms::TextBox Text22{*this, "Text22"};  // otherded1amt2
  forms::TextBox Text23{*this, "Text23"};  // otherded2desc2
  forms::TextBox Text24{*this, "Text24"};  // otherded2amt2

  // The lines of the asset, expense and installment category shown, sorted without regard
  // to letter case.
  forms::ListBox List2{*this, "List2"};
  forms::ListBox List3{*this, "List3"};
  forms::ListBox List4{*this, "List4"};

  // Captions of the asset category, expense category and installment frame shown; they name
  // the stored list that the store and load operations work on.
  forms::Label Label3{*this, "Label3"};
  forms::Label Label15{*this, "Label15"};
  forms::Label Label16{*this, "Label16"};

  // Per expense category: "-1" when its suggested items are not added again, "" when they are.
  common::Variant old1, old2, old3, old4, old5, old6, old7, old8, old9, old10, old11, old12;
  // old1..old12 by number (1 to 12).
  common::Variant& old(int n);

  // The item-list store; it lives as long as the program, whatever the window does.
  AffidavitLists lists;

  // The text boxes Text1..Text24 and choice boxes Combo1..Combo9 by number (1-based).
  forms::TextBox& text(int n);
  forms::ComboBox& combo(int n);

  // Copy List2/List3/List4 into the stored list named by Label3/Label15/Label16.
  void storeassets();
  void storeexpenses();
  void storeinstallments();
  // Append the stored list named by Label3/Label15/Label16 to List2/List3/List4.
  void loadassets();
  void loadexpenses();
  void loadinstallments();

  // Puts a block read from a case file back into the store, through the list boxes (so the
  // lists come back in the boxes' order), leaving the boxes empty and Label3 "".
  void restoreaffidavitlists(const AffidavitBlock& block);
};

}  // namespace brm
