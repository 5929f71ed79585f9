#pragma once
// Form2: the affidavit entry window. Its plain fields (dates, retainer fees, income
// deductions, residential arrangements, requests) are part of the case; its three list
// boxes show one category of the item-list store at a time.
//
// Data flow: a menu line (List1, chosen by a click, an arrow key or code) -> the dispatch
// shows its frame or introductory text and refills the frame's list box from `lists` ->
// the user edits a field or a list box -> the list box is copied into `lists`
// (storeassets/storeexpenses/storeinstallments) -> the affidavit documents and the case
// file read the fields and `lists`; the case-file reader puts a file back through
// restoreaffidavitlists.

#include <string>

#include "affidavit/list_editor.h"
#include "affidavit/list_store.h"
#include "common/variant.h"
#include "forms/forms.h"

namespace brm {

class Program;

struct Form2 : forms::Form {
  explicit Form2(Program& program);
  Program& p;

  // The menu: 33 lines, row 0 "Exit Affidavit"; a line's index keys its frame, its
  // category caption and its help record.
  forms::ListBox List1{*this, "List1"};
  // The introductory texts of the menu's heading lines.
  forms::Label Label18{*this, "Label18"};

  forms::Frame Frame1{*this, "Frame1"};  // cover page / dates
  forms::Frame Frame2{*this, "Frame2"};  // asset entry
  forms::Frame Frame3{*this, "Frame3"};  // attorney retainer fees
  forms::Frame Frame4{*this, "Frame4"};  // monthly income deductions
  forms::Frame Frame5{*this, "Frame5"};  // residential arrangements
  forms::Frame Frame6{*this, "Frame6"};  // expense entry
  forms::Frame Frame7{*this, "Frame7"};  // installments and other debts
  forms::Frame Frame8{*this, "Frame8"};  // affiant requests

  // Choice boxes, set and read as text.
  forms::ComboBox Combo1{*this, "Combo1", forms::ComboBox::DropdownList};  // assetowner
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

  // Dates.
  forms::Label Label1{*this, "Label1"};
  forms::Label Label2{*this, "Label2"};
  forms::CommandButton Command20{*this, "Command20", "Leave the above blank"};
  forms::CommandButton Command21{*this, "Command21", "Leave the above blank"};
  // Retainer fees.
  forms::Label Label6{*this, "Label6"};
  forms::Label Label7{*this, "Label7"};
  // Income deductions: each parent's heading, column head and row captions.
  forms::Label Label8{*this, "Label8"};
  forms::Label Label9{*this, "Label9"};
  forms::Label Label10{*this, "Label10"};
  forms::Label Label11{*this, "Label11"};
  forms::Label Label12{*this, "Label12"};
  forms::Label Label19{*this, "Label19"};
  forms::Label Label20{*this, "Label20"};
  forms::Label Label21{*this, "Label21"};
  forms::Label Label22{*this, "Label22"};
  forms::Label Label25{*this, "Label25"};
  // Residential arrangements: the three questions.
  forms::Label Label26{*this, "Label26"};
  forms::Label Label27{*this, "Label27"};
  forms::Label Label28{*this, "Label28"};
  // Affiant requests: the heading, the support of the moment and the row captions.
  forms::Label Label29{*this, "Label29"};
  forms::Label Label32{*this, "Label32"};
  forms::Label Label30{*this, "Label30"};
  forms::Label Label31{*this, "Label31"};
  forms::Label Label34{*this, "Label34"};

  // Asset entry.
  forms::Label Label4{*this, "Label4"};
  forms::Label Label5{*this, "Label5"};
  forms::Label Label23{*this, "Label23"};
  forms::Label Label33{*this, "Label33"};
  forms::CommandButton Command17{*this, "Command17", "Clear"};
  forms::CommandButton Command1{*this, "Command1", "Add"};
  forms::CommandButton Command2{*this, "Command2", "Delete"};
  forms::CommandButton Command10{*this, "Command10", "Return To Menu"};
  // Expense entry.
  forms::Label Label14{*this, "Label14"};
  forms::CommandButton Command8{*this, "Command8", "Clear Entry"};
  forms::CommandButton Command11{*this, "Command11", "Add Item"};
  forms::CommandButton Command16{*this, "Command16", "Delete Item"};
  // Installment entry.
  forms::Label Label17{*this, "Label17"};
  forms::Label Label24{*this, "Label24"};
  forms::CommandButton Command12{*this, "Command12", "Clear"};
  forms::CommandButton Command13{*this, "Command13", "Add"};
  forms::CommandButton Command14{*this, "Command14", "Delete"};
  forms::CommandButton Command15{*this, "Command15", "Return To Menu"};

  // Along the bottom, and under the menu.
  forms::CommandButton Command3{*this, "Command3", "Find"};
  forms::CommandButton Command4{*this, "Command4", "Files"};
  forms::CommandButton Command5{*this, "Command5", "View-Print"};
  forms::CommandButton Command7{*this, "Command7", "Calculator"};
  forms::CommandButton Command6{*this, "Command6", "Help!"};
  forms::CommandButton Command9{*this, "Command9", "RETURN"};
  forms::CommandButton Command18{*this, "Command18", "Adjust"};
  forms::CommandButton Command19{*this, "Command19", "Tips"};

  // Per expense category: "-1" when its suggested items are not added again, "" when they are.
  common::Variant old1, old2, old3, old4, old5, old6, old7, old8, old9, old10, old11, old12;
  // old1..old12 by number (1 to 12); any other number throws std::out_of_range.
  common::Variant& templateFlag(int n);

  // The asset editor's skip flag: "-1" while the next change of the description is not
  // looked up (a match arms it, so that the change it causes keeps the editor replacing).
  common::Variant old;

  // The item-list store; it lives as long as the program, whatever the window does.
  AffidavitLists lists;

  // The editors of the asset, expense and installment frames.
  ListEditor assetEditor = makeAssetEditor();
  ListEditor expenseEditor = makeExpenseEditor();
  ListEditor installmentEditor = makeInstallmentEditor();

  // The text boxes Text1..Text24 and choice boxes Combo1..Combo9 by number (1-based); any
  // other number throws std::out_of_range.
  forms::TextBox& text(int n);
  forms::ComboBox& combo(int n);

  // The fields as a new case has them: dates without month and day in 2009, the residential
  // answers "No" and "Family Dwelling", the ownership "Joint", every text box empty.
  void firstValues();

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

  // Shows the window and chooses the menu line, which shows its page.
  void open(int line);

  // The help record of the selected menu line from affhelp.txt; nothing on line 0.
  void help();

  // The menu's widths in twips: normal, beside the asset and installment frames, and the
  // one "Adjust" and "Return To Menu" give.
  static constexpr int kMenuNormal = 2955, kMenuNarrow = 2000, kMenuWide = 2995;
  // The size at which the menu's 33 lines fit its height.
  static constexpr double kMenuFontSize = 7.5;

 private:
  void layOut();
  void wireMenu();
  void wireKeysAndButtons();
  void wireFields();
  void wireEditors();
  ListEditor makeAssetEditor();
  ListEditor makeExpenseEditor();
  ListEditor makeInstallmentEditor();
  // The menu dispatch for the selected line.
  void dispatch();
  // Back to the main screen: its first section, this window hidden.
  void returnToMain();
};

}  // namespace brm
