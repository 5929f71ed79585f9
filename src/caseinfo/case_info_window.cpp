/*
 * Runs the case information window, where a click on a category row replaces the page beside the
 * list and editing writes to the results record. v holds the row whose page is up and i the number
 * of the control last used, and the store methods read both, so they must be right before a store
 * is called. Handlers are attached once to whole control arrays, whose elements come and go with
 * the pages, so they test that the element exists. While a page is being built, building_ keeps
 * its own filling from counting as the user's edits.
 */
#include "caseinfo/case_info_window.h"

#include <exception>

#include "app/program.h"
#include "app/settings.h"
#include "caseinfo/date_key.h"
#include "caseinfo/lawyer_list.h"
#include "common/trim.h"
#include "help/web_help.h"
#include "input/main_screen.h"

namespace brm {

// The position in this array is the row number used everywhere else, in category(), in v and in
// the page tests of the store methods. Inserting or removing a row, even a blank one, shifts all
// later numbers: "  Income Sources" is row 25 and the children page is row 26.
const std::array<std::string, 32>& Form4::categoryRows() {
  static const std::array<std::string, 32> rows = {"COMMON INFORMATION",
                                                   "",
                                                   "  Petitioner / Respondent",
                                                   "  Parent Information",
                                                   "  Employer Information",
                                                   "  Lawyer Name & PIN",
                                                   "  Law Firm Information",
                                                   "  County Where Filing",
                                                   "  Exhibit #",
                                                   "  Case #",
                                                   "  Case Notes",
                                                   "",
                                                   "WORKSHEET FORM #1",
                                                   "",
                                                   "  Imputed Income",
                                                   "  Estimated Income",
                                                   "  Deviations",
                                                   "  Requested Child Support",
                                                   "",
                                                   "WORKSHEET FORM #2",
                                                   "",
                                                   "  Deviations",
                                                   "  Requested Child Support",
                                                   "  Date on Worksheet",
                                                   "  Dependents",
                                                   "  Income Sources",
                                                   "  Qualified Additional Dependents",
                                                   "",
                                                   "COVER PAGE",
                                                   "",
                                                   "  Copy to #1",
                                                   "  Copy to #2"};
  return rows;
}

Form4::Form4(Program& program)
    : forms::Form(program.desktop, "Form4",
                  "Brindlemark 2009  -  Information For Forms and Documents"),
      p(program) {
  layOut();
  wire();
}

void Form4::wire() {
  Load = [this] {
    List1.clear();
    for (const std::string& row : categoryRows()) List1.addItem(row);
    v = 0;
    i = 0;
    activated_ = false;
    closedByUser_ = false;
    nextTab_ = List1.tabIndex;
  };
  Activate = [this] {
    if (!activated_) firstActivation();
  };
  // Escape leaves the focus in the box being edited, so its value is stored by hand before the
  // window goes.
  KeyDown = [this](int& keyCode, int) {
    if (keyCode != forms::key::Escape) return;
    keyCode = 0;
    storeEdited();
    returnToMainScreen();
  };
  // Mode 0 is the user closing the window itself. Unload then has to bring back the main screen,
  // which returnToMainScreen does on its own route.
  QueryUnload = [this](int&, int mode) {
    closedByUser_ = mode == 0;
    if (closedByUser_) storeEdited();
  };
  Unload = [this](int&) {
    unloadcontrols();
    removeAll(Command1);
    if (closedByUser_) p.Form1.show();
  };
  List1.Click = [this] {
    try {
      chooseRow(List1.listIndex());
    } catch (const std::exception&) {
      // What was built stays; v keeps the page it named.
    }
  };

  for (int k = 1; k <= Text1.size(); ++k) {
    forms::TextBox& b = Text1(k);
    b.KeyPress = [this, k](int& keyAscii) { textKeyPress(k, keyAscii); };
    b.Change = [this, k] { textChanged(k); };
    b.LostFocus = [this, k] { textLostFocus(k); };
  }
  Text2(1).LostFocus = [this] {
    if (Text2.exists(1)) storetext1v7countynote();
  };
  for (int k = 1; k <= Combo1.size(); ++k) {
    forms::ComboBox& c = Combo1(k);
    // Only the Petitioner / Respondent page stores here; the lists of the children page, row 26,
    // are left alone.
    c.LostFocus = [this, k] {
      if (!Combo1.exists(k)) return;
      i = k;
      if (v == 2) storepetitioner();
    };
    // A pick is stored at once: the focus goes back to the category list.
    c.Click = [this] {
      if (!building_) List1.setFocus();
    };
    // Typed characters are dropped, so the text stays one of the offered entries.
    c.KeyPress = [](int& keyAscii) { keyAscii = 0; };
  }
  for (int k = 1; k <= Check1.size(); ++k) {
    Check1(k).Click = [this, k] {
      if (building_ || !Check1.exists(k)) return;
      i = k;
      storetext1v21form2();
    };
  }
  for (int k = 1; k <= Command1.size(); ++k) {
    Command1(k).Click = [this, k] {
      try {
        buttonClick(k);
      } catch (const std::exception&) {
      }
    };
  }
  for (int k = 1; k <= Label1.size(); ++k) {
    Label1(k).Click = [this] {
      // Rows 14 to 17 share one page, but a label opens the help only while row 14 itself is
      // selected.
      if (List1.listIndex() == 14) openWebHelp(p, "/support/july1/july1.html#imputeincome");
    };
  }
}

void Form4::firstActivation() {
  activated_ = true;
  try {
    forms::CommandButton& back = create(Command1, 1);
    place(back, 8325, 6210, 990, 315);
    back.caption = "Return";
    back.fontBold = true;
    if (List1.listIndex() < 0) {
      // v is 0 already, so the selection builds nothing and the start page is built once.
      List1.setListIndex(0);
      loadstart();
      v = 0;
    }
    left = p.Form1.left;
    top = p.Form1.top;
    height = p.Form1.height;
    width = p.Form1.width;
    ccolors();
  } catch (const std::exception&) {
  } catch (const ElementExists&) {
  }
}

// Must run before a page with a custodial column is built, since pairRows and loadform1 take cc at
// that moment and a finished page is not repainted.
void Form4::ccolors() {
  cc = forms::kWhite;
  if (auto colour = custodialColour(p.userp)) cc = *colour;
}

// Button 1, Return, is spared: it is created once per load and serves all pages.
void Form4::unloadcontrols() {
  removeAll(Label1);
  removeAll(Combo1);
  removeAll(Text1);
  removeAll(Text2);
  removeAll(Check1);
  removeAll(List2);
  removeAll(Command1, 2);
}

// Ranges are inclusive and let neighbouring rows share a page: row 9 falls in 7 to 10 and gives
// the court and case page. Blank rows such as 11 match nothing and give nullptr.
const Form4::Category* Form4::category(int row) {
  using W = Form4;
  static const Category categories[] = {
      {0, 0, [](W& w, int) { w.loadstart(); }},
      {2, 2, [](W& w, int) { w.loadpetitioner(); }},
      {3, 3, [](W& w, int) { w.loadparentinfo(); }},
      {4, 4, [](W& w, int) { w.loademployerinfo(); }},
      {5, 5, [](W& w, int) { w.loadlawyerinfo(); }},
      {6, 6, [](W& w, int) { w.loadlawfirminfo(); }},
      {7, 10, [](W& w, int) { w.loadcountycaseinfo(); }},
      {12, 12, [](W& w, int r) { w.infoText(r); }},
      {14, 17, [](W& w, int) { w.loadform1(); }},
      {19, 19, [](W& w, int r) { w.infoText(r); }},
      {21, 25, [](W& w, int) { w.loadform2(); }},
      {26, 26, [](W& w, int) { w.loadqadcinfo(); }},
      {28, 28, [](W& w, int r) { w.infoText(r); }},
      {30, 31, [](W& w, int) { w.loadcopyto(); }},
  };
  for (const Category& c : categories)
    if (row >= c.first && row <= c.last) return &c;
  return nullptr;
}

// Choosing another row of the page shown leaves v as it was: with v at 7, a click on row 9 returns
// early and v stays 7. That is why the store methods of shared pages test a range of rows.
void Form4::chooseRow(int r) {
  if (r < 0 || r == v) return;
  const Category* shown = category(v);
  const Category* chosen = category(r);
  if (chosen && chosen == shown) return;  // a row of the page shown
  // An empty row builds nothing: the page area stays empty.
  auto build = [this, chosen, r] {
    if (chosen) chosen->build(*this, r);
  };
  // A page that could not be built names no row, so that choosing any row tries again.
  v = rebuild(build, common::trimmed(categoryRows().at(r))) ? r : -1;
}

bool Form4::rebuild(const std::function<void()>& build, const std::string& pageName) {
  // Clears the flag even when build() throws; left set, it would silence later edits.
  struct Building {
    bool& flag;
    explicit Building(bool& f) : flag(f) { flag = true; }
    ~Building() { flag = false; }
  };
  // Only ElementExists earns the second attempt, which starts by clearing the page again. Other
  // exceptions pass to the caller.
  for (int attempt = 0; attempt < 2; ++attempt) {
    unloadcontrols();
    try {
      Building building(building_);
      build();
      return true;
    } catch (const ElementExists&) {
      // A leftover of an earlier page: remove everything and build once more.
    }
  }
  unloadcontrols();
  p.msgbox("The page \"" + pageName + "\" could not be built.");
  return false;
}

// Takes v from the list, so it becomes the exact row selected within a shared page.
void Form4::textKeyPress(int k, int& keyAscii) {
  if (!loaded()) return;
  v = List1.listIndex();
  i = k;
  // The date boxes: the child's birth date, and on the parents' page boxes 27 and 28 for birth and
  // 29 and 30 for marriage. Box 27 is row (27 - 1) / 2 = 13 of that page, counted from 0.
  if ((v == 26 && k == 2) || (v == 3 && k >= 27 && k <= 30)) {
    forms::TextBox& b = Text1(k);
    std::string text = b.text();
    keyAscii = dateKey(text, keyAscii);
    // dateKey may rewrite the text as well as the key; the caret then goes to the end so that
    // typing continues there.
    if (text != b.text()) {
      b.setText(text);
      b.selStart = static_cast<int>(text.size());
      b.selLength = 0;
    }
    return;
  }
  if (v == 5 || (v == 6 && k == 1)) keyAscii = 0;
}

// The building_ test matters because loadparentinfo first fills these boxes from the record and
// then from the main screen. Without it, the first filling would overwrite the main screen's names
// with the record's.
void Form4::textChanged(int k) {
  // The name boxes of the Parent Information page write the main screen's names as they
  // change; the main screen's boxes keep the first 30 characters.
  if (building_ || v != 3 || (k != 1 && k != 2) || !Text1.exists(k)) return;
  (k == 1 ? p.Form1.Text1 : p.Form1.Text2).setText(common::trimmed(Text1(k).text()));
}

// Calls the store methods in turn; each returns at once unless v is one of its own rows, so at
// most one stores. With v at 4 and box 4, pairField picks the second employer row and, as 4 is
// even, the custodial parent's street.
void Form4::textLostFocus(int k) {
  if (!Text1.exists(k)) return;
  i = k;
  storetext1v3parentinfo();
  storetext1v4employerinfo();
  storetext1v5lawyerinfo();
  storetext1v6firminfo();
  storetext1v7countynote();
  storetext1v14form1();
  storetext1v21form2();
  storetext1v30copyto();
  storepetitioner();
}

// Runs the focused control's own LostFocus handler. A second run when the focus really leaves does
// no harm, as it stores the same value or finds the element gone.
void Form4::storeEdited() {
  forms::Control* c = activeControl();
  if (c && c->LostFocus) c->LostFocus();
}

// Numbers 2, 3 and 5 belong to the children page, 6 to the lawyer page, and 4 to both the lawyer
// and the firm page.
void Form4::buttonClick(int k) {
  switch (k) {
    case 1:
      returnToMainScreen();
      break;
    case 2:
      if (v == 26) addChild();
      break;
    case 3:
      if (v == 26) removeChild();
      break;
    case 4:
      rememberDetails(p);
      break;
    case 5:
      if (v == 26) clearChild();
      break;
    case 6:
      p.Form10.show();
      break;
    default:
      break;
  }
}

void rememberDetails(Program& p) {
  if (!remember(p))
    p.msgbox("Unable to remember this information: the file " + p.userp + kRememberedFile +
             " cannot be written.");
}

// Stores nothing itself; the Escape handler calls storeEdited first.
void Form4::returnToMainScreen() {
  p.Form1.show();
  unload();
}

}  // namespace brm
