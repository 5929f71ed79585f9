#pragma once
// Form4: "Information For Forms and Documents", where the user enters what the documents
// need beyond the calculation: party roles, the parents' details, employers, lawyer and firm,
// court and case, worksheet items, the qualified additional dependent children, copy-to lines.
//
// Data flow: a category row picked in List1 -> unloadcontrols -> the row's load procedure
// builds the page from the members of the control arrays (Label1, Text1, ...) and fills it
// from the results record (Form5) -> v := the row. Leaving a box of the page -> i := its
// number -> the store procedures in their fixed order, each acting only on its own page,
// copy that one box into its field of the results record. The Parent Information page's
// name boxes also write the main screen's name boxes (Form1.Text1, Text2) as the user types.
// There is no OK or Cancel: what was left is stored, and closing stores the box being edited.
//
// Pages: every member of every array exists from the start, hidden. Building a page puts a
// member back in its template's state, places it and shows it ("creates" it); removing a
// page hides its members again. A member's number is its field number on the page shown.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/results_record.h"
#include "forms/forms.h"

namespace brm {

class Program;

// A control array of `N` members numbered from 1, each existing hidden until a page
// creates it.
template <class C, int N>
class ControlArray {
 public:
  ControlArray(forms::Form& form, const std::string& name) {
    for (int k = 1; k <= N; ++k)
      members_[k - 1] = std::make_unique<C>(form, name + "(" + std::to_string(k) + ")");
  }
  static constexpr int size() { return N; }
  // Member k, 1 to N, whether the page shown has it or not.
  C& operator()(int k) const { return *members_.at(k - 1); }
  // Whether member k is part of the page shown.
  bool exists(int k) const { return k >= 1 && k <= N && created_[k - 1]; }
  // Puts a member in the template's state (hidden, at the template's size).
  std::function<void(C&)> toTemplate;

 private:
  friend struct Form4;
  std::array<std::unique_ptr<C>, N> members_;
  std::array<bool, N> created_{};
};

struct Form4 : forms::Form {
  explicit Form4(Program& program);
  Program& p;

  // The rows of the category list, in the order the code tests them.
  static const std::array<std::string, 32>& categoryRows();

  // The category list on the left.
  forms::ListBox List1{*this, "List1"};
  // The page's elements.
  ControlArray<forms::Label, 17> Label1{*this, "Label1"};
  ControlArray<forms::TextBox, 32> Text1{*this, "Text1"};
  ControlArray<forms::TextBox, 1> Text2{*this, "Text2"};  // the case notes, several lines
  ControlArray<forms::ComboBox, 5> Combo1{*this, "Combo1"};
  ControlArray<forms::CheckBox, 6> Check1{*this, "Check1"};
  ControlArray<forms::ListBox, 1> List2{*this, "List2"};  // the dependent lines
  // 1 Return (created at each opening, never part of a page), 2 Add Child, 3 Remove,
  // 4 Remember, 5 Clear, 6 List of Lawyers.
  ControlArray<forms::CommandButton, 6> Command1{*this, "Command1"};

  int v = 0;                   // the category row whose page is shown
  int i = 0;                   // the number of the element last left, clicked or typed in
  forms::Color cc = 0xFFFFFF;  // the custodial colour of the custodial parent's boxes

  // Sets cc from brm-ccolor.txt; white when the file is missing or unreadable.
  void ccolors();
  // Removes the page shown; the Return button stays. Nothing is stored.
  void unloadcontrols();

  // The pages: each load procedure builds its page from the record, each store procedure
  // copies box i into its field when v names its page and does nothing otherwise.
  void loadstart();
  void loadpetitioner();
  void storepetitioner();
  void loadparentinfo();
  void storetext1v3parentinfo();
  void loademployerinfo();
  void storetext1v4employerinfo();
  void loadlawyerinfo();
  void storetext1v5lawyerinfo();
  void loadlawfirminfo();
  void storetext1v6firminfo();
  void loadcountycaseinfo();
  void storetext1v7countynote();
  void loadform1();
  void storetext1v14form1();
  void loadform2();
  void storetext1v21form2();
  void loadcopyto();
  void storetext1v30copyto();
  // The qualified additional dependent children: an entry form for one child, the lines of
  // Form1.List2 in List2(1); only Add Child and Remove change Form1.List2.
  void loadqadcinfo();

  // Removes the page shown and runs `build`; when an element it creates is part of the page
  // already, removes the page again and builds once more; when that fails too, says so and
  // leaves the page area empty. Returns whether the page was built.
  bool rebuild(const std::function<void()>& build, const std::string& pageName);

  // A row of the pages with a box for each parent.
  struct PairRow;

  // Raised by a build that creates an element the page has already.
  struct ElementExists {
    std::string name;
  };

 private:
  // A member created for the page: in its template's state, next in the tab order, visible.
  template <class C, int N>
  C& create(ControlArray<C, N>& a, int k) {
    if (a.exists(k)) throw ElementExists{a(k).name()};
    C& c = a(k);
    a.toTemplate(c);
    c.tabIndex = ++nextTab_;
    c.visible = true;
    a.created_[k - 1] = true;
    return c;
  }
  template <class C, int N>
  static void removeAll(ControlArray<C, N>& a, int from = 1) {
    for (int k = from; k <= N; ++k) {
      a(k).visible = false;
      a.created_[k - 1] = false;
    }
  }

  // Copies box i into `field` of the record; nothing for a null field or a box the page lacks.
  void storeBox(common::Variant common::ResultsRecord::*field);
  // A page box's limit and text (set in that order: the text is cut to the limit).
  void fill(int k, const std::string& text, int maxLength = 0);
  // A page of one row per item with a box for each parent (the parent and employer pages).
  void pairRows(const PairRow* rows, int count, int firstCaption);
  // The information text of row 0 or of a heading row (12, 19, 28).
  void infoText(int row);

  void layOut();
  void wire();
  void firstActivation();
  // What category rows show: rows first to last share one page, built by `build`.
  struct Category {
    int first, last;
    void (*build)(Form4& w, int row);
  };
  static const Category* category(int row);  // nullptr for an empty row
  void chooseRow(int r);
  void textKeyPress(int k, int& keyAscii);
  void textChanged(int k);
  void textLostFocus(int k);
  void buttonClick(int k);
  // The dependent children page's buttons.
  void addChild();
  void removeChild();
  void clearChild();
  // The answers a new child starts with: No, No, No, Yes.
  void newChildAnswers();
  // Stores the box being edited, as leaving it would.
  void storeEdited();
  void returnToMainScreen();

  bool activated_ = false;  // the first activation after this opening has run
  bool building_ = false;   // a page is being built: its boxes are filled, not typed into
  bool closedByUser_ = false;
  int nextTab_ = 0;
};

// Runs remember; when brmmem.txt cannot be written, says so.
void rememberDetails(Program& p);

}  // namespace brm
