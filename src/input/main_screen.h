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
//
// The window holds every control and public variable of the main screen. The case's fields
// are the values of its controls (the text of a box, the value of a check box), read
// directly by the engine, the documents, Reverse and the case file; there are no accessors.
// Field names end in 1 for the noncustodial parent, in 2 for the custodial parent. Two
// collaborators carry the larger shares of its behaviour: the command column (`commands`:
// buttons, menus, keys, activation) and the case-file panel (`files`: folders and lists).
// Its geometry is laid out in main_screen_layout.cpp, its amount boxes and the period chooser
// handled in amount_entry.cpp; the case input's rows, limits and defaults in case_input.cpp.

#include <array>
#include <string>
#include <vector>

#include "casefile/file_browser.h"
#include "common/variant.h"
#include "forms/forms.h"
#include "input/command_column.h"

namespace brm {

class Program;

struct Form1 : forms::Form {
  explicit Form1(Program& program);
  Program& p;

  // ---- The case input
  //
  // The parents' boxes come in pairs, the noncustodial parent's first; the pairs and their
  // field names (wageincome1 and wageincome2 for Text3 and Text4) are the table of
  // input/parent_pairs.h.

  // Parent names (frame Frame1).
  forms::TextBox Text1{*this, "Text1"};
  forms::TextBox Text2{*this, "Text2"};

  // Income (frame Frame2), yearly amounts.
  forms::TextBox Text3{*this, "Text3"};
  forms::TextBox Text4{*this, "Text4"};
  forms::TextBox Text5{*this, "Text5"};
  forms::TextBox Text6{*this, "Text6"};
  forms::TextBox Text7{*this, "Text7"};
  forms::TextBox Text8{*this, "Text8"};
  forms::TextBox Text9{*this, "Text9"};
  forms::TextBox Text10{*this, "Text10"};

  // Other income (frame Frame7): two rows per parent of a description, an amount and the
  // flags saying which taxes the amount counts for (the EIC flags are never read).
  forms::TextBox Text27{*this, "Text27"};
  forms::TextBox Text28{*this, "Text28"};
  forms::TextBox Text29{*this, "Text29"};
  forms::TextBox Text30{*this, "Text30"};
  forms::TextBox Text33{*this, "Text33"};
  forms::TextBox Text34{*this, "Text34"};
  forms::TextBox Text35{*this, "Text35"};
  forms::TextBox Text36{*this, "Text36"};
  forms::CheckBox Check1{*this, "Check1"};
  forms::CheckBox Check2{*this, "Check2"};
  forms::CheckBox Check3{*this, "Check3"};
  forms::CheckBox Check4{*this, "Check4"};
  forms::CheckBox Check5{*this, "Check5"};
  forms::CheckBox Check6{*this, "Check6"};
  forms::CheckBox Check7{*this, "Check7"};
  forms::CheckBox Check8{*this, "Check8"};
  forms::CheckBox Check9{*this, "Check9"};
  forms::CheckBox Check10{*this, "Check10"};
  forms::CheckBox Check11{*this, "Check11"};
  forms::CheckBox Check12{*this, "Check12"};
  forms::CheckBox Check13{*this, "Check13"};
  forms::CheckBox Check14{*this, "Check14"};
  forms::CheckBox Check15{*this, "Check15"};
  forms::CheckBox Check16{*this, "Check16"};

  // Qualified additional dependents (frame Frame3), "0" to "15".
  forms::ComboBox Combo1{*this, "Combo1"};
  forms::ComboBox Combo2{*this, "Combo2"};

  // Tax information (frame Frame4).
  forms::ComboBox Combo4{*this, "Combo4"};
  forms::ComboBox Combo5{*this, "Combo5"};
  forms::ComboBox Combo3{*this, "Combo3"};  // hidden, never read
  forms::ComboBox Combo6{*this, "Combo6"};  // hidden, never read
  forms::ComboBox Combo7{*this, "Combo7"};
  forms::ComboBox Combo8{*this, "Combo8"};
  forms::ComboBox Combo9{*this, "Combo9"};
  forms::ComboBox Combo10{*this, "Combo10"};
  forms::ComboBox Combo11{*this, "Combo11"};
  forms::ComboBox Combo12{*this, "Combo12"};

  // Other deductions (frame Frame5), yearly amounts.
  forms::TextBox Text11{*this, "Text11"};
  forms::TextBox Text12{*this, "Text12"};
  forms::TextBox Text13{*this, "Text13"};
  forms::TextBox Text14{*this, "Text14"};  // computed
  forms::TextBox Text15{*this, "Text15"};
  forms::TextBox Text16{*this, "Text16"};
  forms::TextBox Text17{*this, "Text17"};
  forms::TextBox Text18{*this, "Text18"};
  forms::ComboBox Combo15{*this, "Combo15"};
  forms::TextBox Text19{*this, "Text19"};
  forms::TextBox Text20{*this, "Text20"};
  forms::TextBox Text21{*this, "Text21"};
  forms::TextBox Text22{*this, "Text22"};  // computed
  forms::TextBox Text23{*this, "Text23"};
  forms::TextBox Text24{*this, "Text24"};
  forms::TextBox Text25{*this, "Text25"};
  forms::TextBox Text26{*this, "Text26"};
  forms::ComboBox Combo17{*this, "Combo17"};

  // Number of children for support (frame Frame6).
  forms::ComboBox Combo13{*this, "Combo13"};  // supportchildren, "1" to "15"
  // visitationband; read by its text. Start-up adds its rows, so the design has none.
  forms::ComboBox Combo14{*this, "Combo14"};
  forms::CheckBox Check17{*this, "Check17", "Shared Physical Care"};  // sharedcare

  // Qualified additional dependent children, one dependentline each; outside the visible
  // area, edited only by the case-information window.
  forms::ListBox List2{*this, "List2"};

  // The period chooser: rows "Yearly", "Monthly", "Biweekly", "Weekly"; hidden when idle.
  forms::ListBox List3{*this, "List3"};

  // Result labels, written by the engine.
  forms::Label Label95{*this, "Label95"};  // monthly child support
  forms::Label Label49{*this, "Label49"};  // monthly cash medical support
  forms::Label Label47{*this, "Label47"};  // cash medical warning
  forms::Label Label40{*this, "Label40"};  // over-guidelines notice, hidden
  forms::Label Label8{*this, "Label8"};    // split custody "Owed by ...", hidden

  // ---- The command column, top to bottom

  // The column, top to bottom.
  forms::CommandButton Command21{*this, "Command21", "About"};
  forms::CommandButton Command14{*this, "Command14", "Affidavit"};
  forms::CommandButton Command15{*this, "Command15", "Analysis"};
  forms::CommandButton Command7{*this, "Command7", "Calculator"};
  forms::CommandButton Command4{*this, "Command4", "CLIENT FILES Open and Save Files"};
  forms::CommandButton Command24{*this, "Command24", "Client Info"};
  forms::CommandButton Command22{*this, "Command22", "Find"};
  forms::CommandButton Command5{*this, "Command5", "FORMS-PRINT"};
  forms::CommandButton Command2{*this, "Command2", "Guidelines"};
  forms::CommandButton Command6{*this, "Command6", "HELP"};
  forms::CommandButton Command17{*this, "Command17", "Reverse"};
  forms::CommandButton Command20{*this, "Command20", "Split"};
  forms::CommandButton Command3{*this, "Command3", "Start Over"};
  forms::CommandButton Command1{*this, "Command1", "EXIT"};

  // Buttons inside the section frames; the main screen places each in its frame.
  forms::CommandButton Command27{*this, "Command27", "Hourly and Overtime Wage Calculator"};
  forms::CommandButton Command23{*this, "Command23",
                                 "Additional Tax Credits - School Tax - Age of Dependents"};
  forms::CommandButton Command18{*this, "Command18", "IPERS"};
  forms::CommandButton Command19{*this, "Command19", "IPERS"};
  forms::CommandButton Command8{*this, "Command8", "Health/Cash Medical Info"};

  // The document menu beside "FORMS-PRINT" and the calculator menu beside "Calculator".
  forms::ListBox List4{*this, "List4"};
  forms::ListBox List5{*this, "List5"};

  // ---- The case-file panel (in Frame13): open, save and delete, the password-all-files
  // option, the drive box and folder list that choose the case folder, the file list and
  // the link that copies last year's files.

  forms::CommandButton Command10{*this, "Command10", "OPEN A FILE"};
  forms::CommandButton Command11{*this, "Command11", "SAVE A FILE"};
  forms::CommandButton Command12{*this, "Command12", "DELETE A FILE"};
  forms::CheckBox Check21{*this, "Check21",
                          "When checked, password protect all files when files are saved.  The "
                          "program will remember this status."};
  forms::Label Label11{*this, "Label11"};
  forms::ComboBox Drive1{*this, "Drive1", forms::ComboBox::DropdownList};
  forms::ListBox Dir1{*this, "Dir1"};
  forms::ListBox File1{*this, "File1"};
  forms::Label Label2{*this, "Label2"};
  // The open-file line under the results: "Open file: " and the path of the opened case.
  forms::Label Label13{*this, "Label13"};

  // ---- The main screen's own controls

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

  // ---- Public variables

  common::Variant m;              // value of the amount box that last took the focus
  forms::TextBox* m1 = nullptr;   // the amount box waiting for a period; none: nullptr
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

  // Start-up state: the rich-text warnings shown this run. `f` holds the number of the
  // button under the pointer (0: none); other procedures borrow it for a file path, and
  // every hover writes its number before nofontbold reads it. f2open: the case file named
  // on the command line, then the one being opened.
  int showonce = 0;
  std::string f, f2open;

  // The collaborators; built after every control they wire.
  CommandColumn commands{*this};
  CaseFileBrowser files{*this};

  // The rows of the section navigator, in the order the code tests them; the start-up
  // fills List1 with them.
  static const std::vector<std::string>& navigatorRows();
  // The rows of the visitation band's choice (Combo14), the first one the default; the
  // start-up fills it with them.
  static const std::vector<std::string>& visitationBands();

  // Puts every field back to its default (start-up and Start Over do it too, with their
  // own additions such as the visitation band's rows).
  void setInputDefaults();

  // The four other-income rows (noncustodial a and b, custodial a and b): description,
  // amount, the federal, state, FICA and EIC flags, and the row's top on the window.
  struct OtherIncomeRow {
    forms::TextBox* desc;
    forms::TextBox* amount;
    forms::CheckBox* flags[4];
    int top;
  };
  std::array<OtherIncomeRow, 4> otherIncomeRows();

  // While the period chooser is shown it takes the focus and the caller stops: true.
  bool chooserWaits();

  // Converts the amount of the box in m1 from the period in m2 to yearly, writes it back and
  // recalculates. Nothing while the chooser is hidden.
  // Text5 "1000.00" with m2 "m" -> "12000.00".
  void period();
  // "Exceeds annual gross income limit for this program!"
  void overlimit();
  // Extraordinary visitation rules out split custody and Reverse: Split and Reverse are
  // enabled while the visitation band's text begins "0", disabled otherwise. Choosing a band
  // applies it, and so do clearing and opening a case, which set the band's text.
  void visitationBandRules();
  // The help record of the navigator's current row (brmhelp.txt).
  void help();
  // The party roles message: each parent with his or her role and the party represented.
  void ident();
  // The welcome text of the first navigator row, lines ended by "\r\n".
  static std::string welcomeText();
  // Shows again the section of the navigator's current row where something covered it (the
  // case-file panel), for the rows that show a part of this window.
  void showSectionAgain();

 private:
  void prepareInputs();
  void layOut();
  void wireDataControls();
  void wireAmountEntry();
  void wireNavigator();
  void wireLinks();
  void wireWindow();

  // The yearly amount boxes of the case input, the two computed cash medical boxes among
  // them: incomes, other-income amounts, deductions.
  std::array<forms::TextBox*, 28> amountBoxes();
  // Whether m1 waits in the section of its first box, income's Text3 or the deductions'
  // Text11, and is not that box: the focus comes back to m1 through the first box.
  bool waitsBehindFirstBox() const;
  void setInputsEnabled(bool enabled);
  void amountGotFocus(forms::TextBox& box);
  void amountLostFocus(forms::TextBox& box);
  // The chooser's answer: the period's letter, then the conversion and the focus moving on.
  void choosePeriod(const std::string& letter);
  void selectSection();
};

}  // namespace brm
