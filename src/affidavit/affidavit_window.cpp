/*
 * Runs the affidavit window: fills its menu, shows the frame or text panel that belongs to the
 * chosen line, and moves list rows between the boxes and the store. The constructor lays out the
 * controls, sets starting values and then attaches the handlers; a change of menu line leads to
 * dispatch(), which drops half-typed entries, sets the heading and loads the list. The headings
 * are shared state: storing and loading find their list by the caption of Label3, Label15 or
 * Label16, so the caption has to be set first. restoreaffidavitlists() sends rows from a file
 * along the same path.
 */
#include "affidavit/affidavit_window.h"

#include <algorithm>
#include <array>

#include "affidavit/item_lines.h"
#include "app/program.h"
#include "documents/document_road.h"
#include "forms/amount_keys.h"
#include "help/content_list.h"
#include "help/section_help.h"
#include "input/main_screen.h"

namespace brm {

namespace {

// These are key codes as KeyDown receives them, not characters. In a KeyPress handler the same
// numbers would mean '&', '(', '$' and '#', so they must not be used there.
constexpr int kUp = 38, kDown = 40, kHome = 36, kEnd = 35;

// The position in this array is the menu row, and dispatch(), the constants below and the help
// lookup all work with that number. A line added or removed in the middle shifts every later row,
// so all three have to follow.
const char* const kMenu[] = {"Exit Affidavit",
                             "",
                             "AFFIDAVIT OF FINANCIAL STATUS",
                             "- Cover Page / Dates",
                             "Division I - Net Worth",
                             "  - Real Estate",
                             "  - Vehicles",
                             "  - Life Insurance",
                             "  - Securities",
                             "  - Cash and Bank Accounts",
                             "  - Household Contents",
                             "  - Other Assets",
                             "  - Pension's, Keogh's, IRA's",
                             "  - Less Other Debts",
                             "  - Retainer Fee - Attorney",
                             "Division II - Income & Expenses",
                             "  - Income Information",
                             "  - Residential Arrangements",
                             "  Personal Expenses",
                             "    - House & Residence",
                             "    - Personal & Incidental",
                             "    - Transportation",
                             "    - Medical",
                             "    - Education",
                             "    - Insurance",
                             "    - Child Care",
                             "    - Child and Spouse Support",
                             "    - Recreation and Hobbies",
                             "    - Donations and Gifts",
                             "    - Monetary, Banking, Legal",
                             "    - Miscellaneous",
                             " - Installments and Other Debts",
                             "-Affiant Requests"};

// The menu lines that show an item list: the asset categories, the expense categories and
// the installments.
constexpr int kFirstAsset = 5, kLastAsset = 13, kFirstExpense = 19, kLastExpense = 30;
// Rows are turned into list positions by subtraction: row 7 is asset 7 - 5 = 2, and row 21 is
// expense category 21 - 19 = 2. The ranges include both ends, giving 9 asset and 12 expense
// categories.
constexpr int kInstallments = 31, kRequests = 32;

// Paragraphs of the information panel stand apart by an empty line.
const char* const kIntroduction =
    "This program allows you to easily prepare an Affidavit of Financial Status to be used in "
    "dissolutions.\n\n"
    "*  For ease and speed of use (and to prevent redundancy) information entered within the "
    "Brindlemark is used to prepare the affidavit.  You can go back at any time to finish "
    "entering any missing information.\n\n"
    "*  After entering information you can view or print the affidavit.\n\n"
    "*  Feel free to browse around the various selections to get accustomed to the overall "
    "layout.  On the left, each item with a dash in front of it is a place where you can enter "
    "information.";
const char* const kDivisionOne =
    "DIVISION I - NET WORTH is the positive side of the financial balance sheet.  In this "
    "section you will add all the assets belonging to each party.  Income and expenses are not "
    "listed in Division I.\n\n"
    "*  Divsion II lists the expenses.";
const char* const kDivisionTwo =
    "DIVISION II - INCOME and EXPENSES represents income offset by expenses.  In Division II "
    "you will list in detail all the expenses for your client as well as residential "
    "arrangements.  Assets are not listed in Division II.\n\n"
    "*  Divsion I lists the assets.";
const char* const kPersonalExpenses =
    "PERSONAL EXPENSES - This section allows you to list all the personal expenses experienced "
    "by your client.  In each category you will find suggested examples to consider but you "
    "need not include them all and may add many expenses not listed.\n\n"
    "*  There is no limit to the number of expenses in this program.  However, the dollar "
    "amount of the expense must be provided for the expense to appear on the Affidavit of "
    "Financial Status.";

const char* const kGeneralHelp =
    "Highlight an item at the far left and press the F1 key for specific help.\r\r"
    "When information for both parents is requested, information for the non-custodial parent "
    "is always on the left or above the custodial information.  Information for the custodial "
    "parent will be on the right or immediately below.";

// Runs `step` on each key before the box's own rule; a step that drops the key ends it.
void keyFirst(forms::TextBox& box, std::function<void(int&)> step) {
  // The present rule is copied before KeyPress is replaced; reading box.KeyPress inside the new
  // handler would make it call itself without end. Wrapping can be repeated, and the step added
  // last runs first.
  auto rule = box.KeyPress;
  box.KeyPress = [step = std::move(step), rule](int& key) {
    step(key);
    if (key != 0 && rule) rule(key);
  };
}

}  // namespace

Form2::Form2(Program& program)
    : forms::Form(program.desktop, "Form2",
                  "BRINDLEMARK 2009 - AFFIDAVIT PROGRAM - CORVANTIS RIVAVEZIVI"),
      p(program) {
  // The order matters: the controls need their limits and rows before firstValues() writes into
  // them, and the menu is filled and the values are set before any handler is attached, so none of
  // this sets one off.
  layOut();
  for (const char* line : kMenu) List1.addItem(line);
  firstValues();
  wireMenu();
  wireKeysAndButtons();
  wireFields();
  wireEditors();
  // The window comes up where the main screen stands. Closing it keeps what was entered,
  // so showing it again starts from the values it had.
  Load = [this] {
    left = p.Form1.left;
    top = p.Form1.top;
  };
  Unload = [this](int&) { p.Form1.show(); };
}

// Gives the window the state of a new case. The month and day boxes start empty, while both years
// start at 2009.
void Form2::firstValues() {
  for (int n = 1; n <= 24; ++n) text(n).setText("");
  Combo1.setText("Joint");
  Combo2.setText("No");
  Combo3.setText("Family Dwelling");
  for (forms::ComboBox* date : {&Combo4, &Combo5, &Combo7, &Combo8}) date->setText("");
  Combo6.setText("2009");
  Combo9.setText("2009");
}

// ---- The menu

void Form2::wireMenu() {
  // The handlers below never call dispatch() themselves; they move the selection, and the list's
  // Click does the rest.
  List1.Click = [this] { dispatch(); };
  List1.DblClick = [this] { help(); };
  List1.KeyPress = [](int& key) { key = 0; };  // no jump to a line by its first letter
  List1.KeyDown = [this](int& key, int) {
    // The row is -1 while nothing is chosen. Up then does nothing here and Down goes to row 0. On
    // the last row, 32, Down asks for min(33, 32) and stays where it is.
    int row = List1.listIndex(), last = List1.listCount() - 1;
    if (key == kUp) {
      if (row > 0) List1.setListIndex(row - 1);
    } else if (key == kDown) {
      List1.setListIndex(std::min(row + 1, last));
    } else if (key == kHome) {
      List1.setListIndex(0);
    } else if (key == kEnd) {
      List1.setListIndex(last);
    } else {
      // Leaves before the key is cleared, so Enter, Escape, F1 and the others keep their usual
      // effect.
      return;
    }
    // Clearing the key stops the list box from moving the selection once more by itself, which
    // would skip a line.
    key = 0;
  };
}

void Form2::open(int line) {
  show();
  List1.setListIndex(line);
}

void Form2::returnToMain() {
  // The main screen's menu is set back to its first row even when this window is hidden; only the
  // change of windows below depends on visibility.
  p.Form1.List1.setListIndex(0);
  // Clearing a case chooses the exit line while the main screen is where the user is.
  if (!visible()) return;
  p.Form1.show();
  hide();
}

// Brings the window into line with the chosen menu row. It runs through all the tests for every
// row instead of leaving early, and that is how the frames of the previous row get hidden. A new
// frame therefore needs both its showing and its hiding branch.
void Form2::dispatch() {
  const int line = List1.listIndex();
  auto within = [line](int first, int last) { return line >= first && line <= last; };
  auto panel = [this](const char* text) {
    // The caption is replaced and the panel shown in one go. Hiding is left to the test further
    // down, which must name each row that uses the panel.
    Label18.setCaption(text);
    Label18.visible = true;
  };
  auto showAt = [](forms::Frame& frame, int left) {
    frame.left = left;
    frame.top = 0;
    frame.visible = true;
  };

  Command18.visible = false;
  // A half-typed entry is dropped whenever a line is chosen.
  for (forms::TextBox* box : {&Text3, &Text4, &Text5}) box->setText("");
  Combo1.setText("Joint");
  for (forms::TextBox* box : {&Text12, &Text13, &Text14, &Text15, &Text16}) box->setText("");
  if (line != kRequests) Frame8.visible = false;
  if (line != kInstallments) {
    Frame7.visible = false;
    List4.clear();
  }
  Command16.visible = false;
  Command11.caption = "Add Item";
  Command8.visible = Command17.visible = Command2.visible = false;
  Command1.caption = "Add";

  // There is no return after this: the rest still runs for row 0 and hides every frame and the
  // panel, so the window is bare when it is next shown.
  if (line == 0) returnToMain();
  if (line == 2) panel(kIntroduction);
  if (line != 2 && line != 4 && line != 15 && line != 18) Label18.visible = false;
  if (line == 3)
    showAt(Frame1, 3150);
  else
    Frame1.visible = false;
  if (line == 4) panel(kDivisionOne);
  // For an asset row the caption is set first, because loadassets() looks its list up by Label3.
  // List2 is cleared before loading, since loading only adds rows.
  if (within(kFirstAsset, kLastAsset)) {
    showAt(Frame2, 2100);
    List1.width = kMenuNarrow;
    Command18.visible = true;
    Label3.setCaption(kAssetCaptions[line - kFirstAsset]);
    List2.clear();
    loadassets();
  } else {
    Frame2.visible = false;
    List1.width = kMenuNormal;
  }
  if (line == 14)
    showAt(Frame3, 3100);
  else
    Frame3.visible = false;
  if (line == 15) panel(kDivisionTwo);
  if (line == 16)
    showAt(Frame4, 3100);
  else
    Frame4.visible = false;
  if (line == 17)
    showAt(Frame5, 3100);
  else
    Frame5.visible = false;
  if (line == 18) panel(kPersonalExpenses);

  const bool expense = within(kFirstExpense, kLastExpense);
  Command19.visible = expense;
  if (expense) {
    // The category counts from 0 and the flags count from 1, hence the + 1 below: row 21 is
    // category 2 and uses flag 3.
    const int category = line - kFirstExpense;
    showAt(Frame6, 3100);
    List3.clear();
    Label15.setCaption(kExpenseCaptions[category]);
    // A flag of -1 means the suggestions are already among the stored rows or are not wanted.
    // Otherwise they are added first and the stored rows join them in the same box.
    if (templateFlag(category + 1).str() != "-1")
      for (const std::string& item : suggestedExpenses(category)) List3.addItem(item);
    loadexpenses();
  } else {
    Frame6.visible = false;
    if (line == kInstallments) {
      Frame7.visible = true;
      Label16.setCaption("Installments and Other Debts");
      List4.clear();
      loadinstallments();
      // Has to come after the asset branch above, which has just set the normal width for every
      // row that is not an asset.
      List1.width = kMenuNarrow;
      Command18.visible = true;
    } else if (line == kRequests) {
      showAt(Frame8, 3100);
      // The amount is copied at the moment the row is chosen; a later change on the main screen
      // shows only when the row is chosen again.
      Label32.setCaption("Current Child Support Calculation is " + p.Form1.Label95.caption());
    }
  }
}

// ---- Keys and buttons

void Form2::wireKeysAndButtons() {
  // Every key reaches the window first, whatever control has the focus.
  KeyDown = [this](int& key, int) {
    switch (key) {
      case forms::key::Return:
        List1.setFocus();  // the box's own Enter handling runs after this
        break;
      case forms::key::Escape:
        Command9.press();
        break;
      case kUp:
        // Up leaves for the main screen only while no menu line is chosen; otherwise the key is
        // left for the control that has the focus.
        if (List1.listIndex() == -1) {
          p.Form1.show();
          hide();
        }
        break;
      case forms::key::F1:
        help();
        break;
      default:
        break;
    }
  };

  Command9.Click = [this] { returnToMain(); };
  // Goes back to the main screen before pressing that screen's own Command4, so the work started
  // there runs with its window in view.
  Command4.Click = [this] {
    hide();
    p.Form1.show();
    p.Form1.List1.setListIndex(0);
    p.Form1.Command4.press();
  };
  Command3.Click = [this] { p.Form6.show(); };
  Command5.Click = [this] { produceDocument(p, DocumentId::FinancialAffidavit); };
  Command7.Click = [this] {
    if (!p.svc.launcher.startCalculator()) p.msgbox("No calculator found");
  };
  Command6.Click = [this] { p.msgbox(kGeneralHelp, platform::Buttons::OK, "Help - Brindlemark"); };
  Command18.Click = [this] {
    List1.setFocus();
    // Switches between the narrow and the wide menu. Any other width, such as kMenuNormal, is left
    // as it is.
    if (List1.width == kMenuNarrow)
      List1.width = kMenuWide;
    else if (List1.width == kMenuWide)
      List1.width = kMenuNarrow;
  };
  // Closes the asset frame without changing the selected row; the entries need no saving here,
  // because the editor stores the list at each change.
  Command10.Click = [this] {
    Frame2.visible = false;
    List1.visible = true;
    List1.fontSize = kMenuFontSize;
    List1.width = kMenuWide;
    List1.setFocus();
  };
  Command15.Click = [this] {
    Frame7.visible = false;
    List1.width = kMenuWide;
    List1.setFocus();
  };

  // The menu narrows to make room for the asset and installment frames once the focus
  // arrives in them.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Text3, &Combo1, &Text4, &Text5, &Command17, &Command1, &Command2, &List2, &Command10,
           &Text14, &Text15, &Text16, &List4})
    c->GotFocus = [this] { List1.width = kMenuNarrow; };
}

// ---- Fields and amount entry

void Form2::wireFields() {
  // Blanks, unlike an empty text, keep a space open in the affidavit's sentence, where the date
  // can be written in by hand.
  Command20.Click = [this] {
    Combo4.setText(std::string(10, ' '));
    Combo5.setText(std::string(4, ' '));
    Combo6.setText(std::string(5, ' '));
  };
  Command21.Click = [this] {
    Combo7.setText(std::string(9, ' '));
    Combo8.setText(std::string(4, ' '));
    Combo9.setText(std::string(5, ' '));
  };

  // Amount boxes: the key rule while typing; all but the retainer fees are formatted
  // "###0.00" on leaving.
  for (forms::TextBox* box :
       {&Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text13, &Text15, &Text16, &Text17,
        &Text18, &Text19, &Text20, &Text22, &Text24}) {
    // This rule has to be in place before the keyFirst() calls below, which wrap whatever they
    // find; attached later, it could replace their steps.
    forms::admitAmounts(*box);
    if (box != &Text6 && box != &Text7)
      box->LostFocus = [box] { box->setText(amountText(box->text())); };
  }
  for (forms::TextBox* box : {&Text4, &Text5})
    keyFirst(*box, [box](int& key) {
      // The key is not cleared, so after the word has been written the box's amount rule still
      // receives the letter and decides what becomes of it.
      if (key == 'U' || key == 'u') box->setText("Unknown");
    });

  // Enter: the window has put the focus on the menu; these boxes send it on.
  keyFirst(Text4, [this](int& key) {
    if (key == forms::key::Return) List2.setFocus();
  });
  // For an installment either amount box sends Enter to the list; the asset frame does this from
  // Text4 only.
  for (forms::TextBox* box : {&Text15, &Text16})
    keyFirst(*box, [this](int& key) {
      if (key == forms::key::Return) List4.setFocus();
    });
  keyFirst(Text13, [this](int& key) {
    // Any other key goes on to the amount rule. Enter presses the button instead, so an expense
    // can be entered without the mouse; it adds or replaces according to the editor's state.
    if (key != forms::key::Return) return;
    Command11.setFocus();
    Command11.press();
  });
  for (forms::TextBox* box : {&Text1, &Text2, &Text21, &Text23, &Text11, &Text3, &Text12, &Text14})
    box->KeyPress = [this, box](int& key) {
      if (key != forms::key::Return) return;
      // The window's KeyDown has already moved the focus to the menu, so it is fetched back before
      // the help for the current menu line appears.
      box->setFocus();
      help();
    };

  // A pick in a choice box sends the focus back to the menu; the residential answers are
  // only picked, never typed.
  for (forms::ComboBox* box :
       {&Combo2, &Combo3, &Combo4, &Combo5, &Combo6, &Combo7, &Combo8, &Combo9})
    box->Click = [this] { List1.setFocus(); };
  for (forms::ComboBox* box : {&Combo2, &Combo3}) box->KeyPress = [](int& key) { key = 0; };
}

// ---- Help

void Form2::help() {
  // The exit line has no help. For other rows the row number is the key of the record in
  // affhelp.txt, so the file's numbering has to follow kMenu.
  const int line = List1.listIndex();
  if (line == 0) return;
  HelpLookup found = findHelpRecord(p.ap + "affhelp.txt", line);
  if (found.outcome == HelpLookup::Outcome::Found) {
    p.msgbox(found.text, platform::Buttons::OK, "Help - " + found.title);
  } else if (found.matched) {
    // A record that runs past the end of the file: what was read last tells where it broke.
    p.msgbox(found.lastLine);
  } else {
    p.msgbox("No help is available for this subject");
  }
}

// ---- Access by number

common::Variant& Form2::templateFlag(int n) {
  // Counts from 1 to 12. The checked at() throws std::out_of_range for anything else; an n of 0
  // becomes the largest size_t after the cast and is caught as well.
  const std::array<common::Variant*, 12> flags = {&old1, &old2, &old3, &old4,  &old5,  &old6,
                                                  &old7, &old8, &old9, &old10, &old11, &old12};
  return *flags.at(static_cast<size_t>(n - 1));
}

// Numbers match the names, so text(3) is Text3. A number outside 1 to 24 throws instead of
// reaching past the array.
forms::TextBox& Form2::text(int n) {
  const std::array<forms::TextBox*, 24> boxes = {
      &Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,  &Text8,
      &Text9,  &Text10, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16,
      &Text17, &Text18, &Text19, &Text20, &Text21, &Text22, &Text23, &Text24};
  return *boxes.at(static_cast<size_t>(n - 1));
}

// Counts from 1 to 9 under the same check as text().
forms::ComboBox& Form2::combo(int n) {
  const std::array<forms::ComboBox*, 9> boxes = {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5,
                                                 &Combo6, &Combo7, &Combo8, &Combo9};
  return *boxes.at(static_cast<size_t>(n - 1));
}

// ---- The item-list store behind the list boxes

namespace {

// The list is null when no list belongs to the caption; nothing is stored then. Otherwise all rows
// of the box are handed over, so the box must hold the complete category.
void storeInto(ItemList* list, const forms::ListBox& box) {
  if (list) list->store(box.rows());
}

// Rows are added to those already in the box, so callers clear it first unless they want a
// mixture, as with the suggested expenses. A null or empty list leaves the box untouched.
void loadFrom(ItemList* list, forms::ListBox& box) {
  if (!list || list->count == 0) return;
  box.addItems(list->load());
}

}  // namespace

// These six take no arguments: the heading label names the list and the box supplies or receives
// the rows. Calling one while the label still shows another category would reach the wrong list.
void Form2::storeassets() { storeInto(lists.assetList(Label3.caption()), List2); }
void Form2::storeexpenses() { storeInto(lists.expenseListToStore(Label15.caption()), List3); }
void Form2::storeinstallments() { storeInto(lists.installmentsToStore(Label16.caption()), List4); }
void Form2::loadassets() { loadFrom(lists.assetList(Label3.caption()), List2); }
void Form2::loadexpenses() { loadFrom(lists.expenseListToLoad(Label15.caption()), List3); }
void Form2::loadinstallments() { loadFrom(lists.installmentsToLoad(Label16.caption()), List4); }

// Puts the lists read from a file into the store by way of the window's own list boxes. For each
// category the rows go into the box, the heading is set, the list is stored and the box is
// cleared; without the clearing, rows of one category would run into the next. The boxes end up
// empty, so a menu line has to be chosen to see the result.
void Form2::restoreaffidavitlists(const AffidavitBlock& block) {
  List3.clear();
  // The suggested items of the categories that came from the file are not offered again.
  for (int n = 1; n <= 11; ++n) templateFlag(n) = -1;
  for (int i = 0; i < kAssetLists; ++i) {
    if (block.assets[i].empty()) continue;
    List2.addItems(block.assets[i]);
    Label3.setCaption(kAssetCaptions[i]);
    storeassets();
    List2.clear();
  }
  List2.clear();
  Label3.setCaption("");
  List3.clear();
  for (int i = 0; i < kExpenseLists; ++i) {
    // The count is taken over even when it is 0, and that is what empties a category the file has
    // no rows for: loadFrom() stops at a count of 0.
    lists.expenselists[i].count = block.expenseCounts[i];
    if (block.expenseCounts[i] <= 0) continue;
    List3.addItems(block.expenses[i]);
    Label15.setCaption(kExpenseCaptions[i]);
    storeexpenses();
    List3.clear();
  }
  List3.clear();
  // As with the expenses, the count is set before the test, so a file without installments leaves
  // none to be loaded.
  lists.installmentlist.count = block.installmentCount;
  if (block.installmentCount > 0) {
    List4.addItems(block.installments);
    Label16.setCaption("Installments");
    storeinstallments();
    List4.clear();
  }
  List4.clear();
}

}  // namespace brm
