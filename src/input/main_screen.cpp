/*
 * Gives the main input screen its behaviour by attaching handlers to its controls once, during
 * construction. Changes to choices and check boxes lead to Form5.calc, which recomputes the
 * support figures, while amount boxes filter their keys. The navigator List1 decides which group
 * of frames is visible, and some of its rows open other windows instead. While the period chooser
 * is waiting for an amount, section changes and the party summary hold back. Labels and frames
 * lead to help, web pages or explanatory messages.
 */
#include "input/main_screen.h"

#include <initializer_list>

#include "affidavit/affidavit_window.h"
#include "app/program.h"
#include "app/results_window.h"
#include "app/start_window.h"
#include "app/startup.h"
#include "caseinfo/case_info_window.h"
#include "common/text_value.h"
#include "engine/steps.h"
#include "forms/amount_keys.h"
#include "help/section_help.h"
#include "help/web_help.h"
#include "input/overrides_window.h"
#include "input/wage_calculator.h"

namespace brm {

// The order is fixed by code that uses bare row numbers: selectSection, showSectionAgain, and the
// Label44 and Label55 handlers. Inserting or moving a row means changing all of them.
const std::vector<std::string>& Form1::navigatorRows() {
  static const std::vector<std::string> rows = {"CHILD SUPPORT INFORMATION",
                                                "- Parent Names",
                                                "- Income",
                                                "- Other Income",
                                                "- Qualified Additional Dependents",
                                                "- Tax Information",
                                                "- Other Deductions",
                                                "- Number of Children for Support",
                                                "- Calculation Overrides",
                                                "",
                                                "COMMON INFORMATION",
                                                "",
                                                "AFFIDAVIT OF FINANCIAL STATUS"};
  return rows;
}

// Only the first band may begin with "0", because that character is how the ordinary band is
// recognised when Combo14 is read.
const std::vector<std::string>& Form1::visitationBands() {
  static const std::vector<std::string> rows = {"0 to 127", "128 to 147", "148 to 166",
                                                "167 and more"};
  return rows;
}

std::string Form1::welcomeText() {
  return "Welcome to Brindlemark 2009 Revisions\n"
         "\n"
         "\n"
         "These are the 2009 guidelines effective July 1st, 2009.  For more help on these "
         "guidelines click the help button to the lower right.\n"
         "\n"
         "\n"
         "CHILD SUPPORT INFORMATION\n"
         "This section contains all the information necessary for the calculation of child "
         "support.\n"
         "\n"
         "The next sections (to the left) are: \n"
         "\n"
         "COMMON INFORMATION\n"
         "AFFIDAVIT OF FINANCIAL STATUS";
}

Form1::Form1(Program& program)
    : forms::Form(program.desktop, "Form1", "2009 Brindlemark"), p(program) {
  width = 9780;
  height = 7230;
  // Inputs are prepared and laid out before the wiring steps attach their handlers.
  prepareInputs();
  layOut();
  wireDataControls();
  wireAmountEntry();
  wireNavigator();
  wireLinks();
  wireWindow();
}

// The window's own events.
void Form1::wireWindow() {
  keyPreview = true;
  KeyDown = [this](int& keyCode, int shift) { commands.commandKey(keyCode, shift); };
  Activate = [this] { commands.activated(); };
  Deactivate = [this] { commands.deactivated(); };
  // EXIT, Esc and the close box all end here: the program ends only after the question.
  QueryUnload = [this](int& cancel, int) { cancel = closingquestion(p) ? 0 : 1; };
  MouseMove = [this](int, int, float, float) { commands.hoverBackground(); };
  // Both the press and the release of a mouse button on the window's background empty the
  // clipboard.
  MouseDown = MouseUp = [this](int, int, float, float) { p.svc.clipboard.clear(); };
  Frame2.MouseMove = [this](int, int, float, float) { commands.hoverSection(2); };
  Frame7.MouseMove = [this](int, int, float, float) { commands.hoverSection(3); };
  Frame4.MouseMove =
      Frame5.MouseMove = [this](int, int, float, float) { commands.hoverSection(-1); };
  Label32.MouseMove = [this](int, int, float, float) { commands.hoverWelcome(); };
}

// ---- Data controls: key rules and the handlers that recalculate

void Form1::wireDataControls() {
  // The noncustodial wage holds at most eight digits before the point.
  forms::admitAmounts(Text3, {.beforePoint = 8});
  for (forms::TextBox* b : {&Text4,  &Text5,  &Text6,  &Text7,  &Text8,  &Text9,  &Text10, &Text11,
                            &Text12, &Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21,
                            &Text23, &Text24, &Text25, &Text26, &Text28, &Text30, &Text34, &Text36})
    forms::admitAmounts(*b);
  // Text13 needs its own handler because Return also recalculates the cash medical figure. The key
  // then goes through amountKey like any other, and pastes are covered by the separate call below.
  Text13.KeyPress = [this](int& k) {
    if (k == forms::key::Return) cashmedicalcalc(p.caseView);
    k = forms::amountKey(Text13.text(), k);
  };
  forms::admitAmountPastes(Text13);
  // Setting the key to 0 swallows it, so nothing can be typed into these two boxes.
  for (forms::TextBox* b : {&Text14, &Text22}) b->KeyPress = [](int& k) { k = 0; };
  Text1.KeyPress = [this](int& k) {
    if (k == forms::key::Return) Text2.setFocus();
  };
  Text2.KeyPress = [this](int& k) {
    if (k == forms::key::Return) Text1.setFocus();
  };
  // Return keeps the focus in the same box.
  for (forms::TextBox* b : {&Text27, &Text29, &Text33, &Text35})
    b->KeyPress = [b](int& k) {
      if (k == forms::key::Return) b->setFocus();
    };

  forms::ComboBox* choices[] = {&Combo1,  &Combo2,  &Combo3,  &Combo4,  &Combo5,  &Combo6,
                                &Combo7,  &Combo8,  &Combo9,  &Combo10, &Combo11, &Combo12,
                                &Combo13, &Combo14, &Combo15, &Combo17};
  for (forms::ComboBox* b : choices) {
    b->style = forms::ComboBox::DropdownList;
    b->KeyPress = [](int& k) { k = 0; };  // pick-only
    b->LostFocus = [this] { p.Form5.calc(); };
    // A pick commits the choice: the navigator takes the focus and LostFocus recalculates.
    if (b != &Combo14) b->Click = [this] { List1.setFocus(); };
  }

  // Check17 is left out because it has a handler of its own further down.
  for (forms::CheckBox* c : {&Check1, &Check2, &Check3, &Check5, &Check6, &Check7, &Check9,
                             &Check10, &Check11, &Check13, &Check14, &Check15})
    c->Click = [this] {
      // While oold is -3 a click changes the box without recalculating.
      if (oold.num() != -3) p.Form5.calc();
    };
  for (forms::CheckBox* c : {&Check4, &Check8, &Check12, &Check16}) c->enabled = false;

  // Number of children for support.
  Combo13.GotFocus = [this] {
    // Outside split custody the choice is free. Otherwise, once the message is closed, the frame
    // is hidden and the focus moves to the navigator, so the number cannot be changed.
    if (split.num() != 1 && split.num() != 2) return;
    p.msgbox(
        "Unable to change when calculating split custody.\r\rClick on the UNSPLIT button to "
        "your right to end split custody calculations.");
    Frame6.visible = false;
    List1.setFocus();
  };

  // Picking a band ends shared care: Check17 and its counterpart Form5.Check3 are cleared
  // together. There is no direct calc here; moving the focus to the navigator sets off the
  // LostFocus recalculation.
  Combo14.Click = [this] {
    if (p.Form5.Check3.value() == 1) {
      Check17.setValue(0);
      p.Form5.Check3.setValue(0);
    }
    visitationBandRules();
    List1.setFocus();
  };

  Check17.Click = [this] {
    // Shared care goes only with the first band, so any other band, such as "128 to 147", is put
    // back to row 0 before the tick is copied to Form5.Check3.
    if (Combo14.text().rfind("0", 0) != 0) Combo14.setListIndex(0);
    p.Form5.Check3.setValue(Check17.value());
    // With silentload at 1 the two check boxes are still brought into step, but neither
    // calculation below runs.
    if (silentload.num() == 1) return;
    p.Form5.calc();
    // The shared care step follows the ordinary calculation and is skipped when the box is
    // cleared.
    if (Check17.value() == 1) recalcSharedCare(p.caseView);
  };
}

void Form1::visitationBandRules() {
  // "0 to 127" begins with "0" and enables both buttons; "148 to 166" disables them.
  bool ordinary = Combo14.text().rfind("0", 0) == 0;
  Command20.enabled = ordinary;
  Command17.enabled = ordinary;
}

// ---- Section navigator

void Form1::wireNavigator() {
  List1.GotFocus = [this] {
    List4.visible = false;
    chooserWaits();
  };
  List1.KeyPress = [](int& k) { k = 0; };
  // A press on the navigator while the chooser waits takes the amount as yearly; the
  // section of the row pressed shows after it.
  List1.MouseDown = [this](int, int, float, float) {
    // List3 being visible means an amount is still waiting for its period. Period() has to settle
    // it first, because selectSection returns at once while the chooser waits.
    if (!List3.visible) return;
    m2 = "y";
    period();
    List1.setFocus();
    selectSection();
  };
  List1.Click = [this] { selectSection(); };
}

void Form1::showSectionAgain() {
  // Rows 8, 10 and 12 are left out because selecting them again would reopen another window. With
  // no row selected (-1) nothing happens either.
  const int row = List1.listIndex();
  if ((row >= 0 && row <= 7) || row == 9 || row == 11) selectSection();
}

// Hides every section frame and the welcome controls first, then shows what belongs to the current
// row, so no earlier section stays behind. While the chooser waits it changes nothing.
void Form1::selectSection() {
  if (chooserWaits()) return;
  for (forms::Frame* fr : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame13})
    fr->visible = false;
  Label32.visible = false;
  Label32.setCaption("");
  Image4.visible = false;
  Picture1.visible = false;
  std::string welcome = welcomeText();
  switch (List1.listIndex()) {
    // The first heading and the two blank rows have no inputs and show the welcome panel.
    case 0:
    case 9:
    case 11:
      for (forms::Label* l : {&Label45, &Label32, &Image4, &Picture1}) l->visible = true;
      Label32.setCaption(welcome);
      break;
    case 1:
      Frame1.visible = true;
      break;
    // Income and other income share one view, so either row shows both frames.
    case 2:
    case 3:
      Frame2.visible = true;
      Frame7.visible = true;
      break;
    case 4:
      Frame3.visible = true;
      break;
    case 5:
      Frame4.visible = true;
      break;
    case 6:
      Frame5.visible = true;
      break;
    case 7:
      Frame6.visible = true;
      break;
    // The overrides window opens with the main screen still in view, whereas rows 10 and 12 hide
    // it after opening theirs.
    case 8:
      p.Form11.show();
      Label32.visible = true;
      break;
    case 10:
      p.Form4.show();
      hide();
      break;
    case 12:
      p.Form2.open(2);
      hide();
      break;
    // Reached with no row selected, which leaves all the sections hidden.
    default:
      break;
  }
}

// ---- Links: section help, web pages, other windows, explanations

void Form1::help() { showSectionHelp(p); }

void Form1::wireLinks() {
  auto helpOnly = [this] { help(); };
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Frame1,  &Frame3,  &Frame5,  &Frame6,  &Frame7,  &Label4,  &Label15, &Label16,
           &Label17, &Label19, &Label20, &Label23, &Label24, &Label25, &Label26, &Label29,
           &Label31, &Label33, &Label36, &Label37, &Label56, &Label57, &List2})
    c->Click = helpOnly;
  // These controls answer a double-click with help, which leaves their single click free; List2
  // answers both.
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&Frame2, &Text10, &Combo15, &Combo17, &List2})
    c->DblClick = helpOnly;
  Label3.Click = [this] {
    p.Form9.show();
    help();
  };
  Label55.Click = [this] {
    // The navigator moves to "- Other Income" before help is asked for.
    List1.setListIndex(3);
    help();
  };

  struct Page {
    forms::Label* label;
    const char* path;
    // Entries that name no place use the whole-screen default; only the last one differs.
    WebPlace place = WebPlace::Screen;
  } pages[] = {
      {&Label9, "/support/july1/july1.html#qad"},
      {&Label42, "/support/july1/july1.html#extravisits"},
      {&Label14, "/support/july1/july1.html#claimingthekids"},
      {&Label5, "/support/july1/july1.html#spousalsupport"},
      {&Label18, "/support/july1/july1.html#guidelinemethodofcomputingtaxes"},
      {&Label21, "/support/healthcashmed/healthcashmed.html#explained"},
      {&Label22, "/support/healthcashmed/healthcashmed.html#cashmedicalsupport"},
      {&Label49, "/support/healthcashmed/healthcashmed.html#cashmedicalsupport",
       WebPlace::ScreenLess200},
  };
  for (const Page& page : pages) {
    std::string path = page.path;
    // The path and place are captured by value because the table is local and gone once wireLinks
    // returns. The label pointers refer to the screen's own members.
    page.label->Click = [this, path, place = page.place] {
      openWebHelp(p, path, place);  // failures are ignored
    };
  }
  Image4.Click = [this] {
    // Unlike the links above, a failure here is reported with the address that could not be
    // opened.
    if (!openWebHelp(p, "/orderdownload.htm"))
      p.msgbox("Unable to navigate to " + p.siteaddress + "/orderdownload.htm");
  };
  Label46.Click = [this] { Command2.press(); };
  // Opens the case information window on the party roles; the main screen stays in view.
  Label50.Click = [this] {
    p.Form4.show();
    p.Form4.List1.setListIndex(2);
  };

  Label44.Click = [this] {
    if (chooserWaits()) return;
    // From row 10 on the navigator is outside the child support sections, so it returns to the
    // first row. The frames are hidden afterwards, before Form14 opens.
    if (List1.listIndex() >= 10) List1.setListIndex(0);
    for (forms::Frame* fr :
         {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame7, &Frame13})
      fr->visible = false;
    p.Form14.show();
  };

  for (forms::Label* l : {&Label1, &Label7, &Label10, &Label12, &Label27, &Label34, &Label35})
    l->Click = [this] { ident(); };

  Label94.Click = [this] {
    p.msgbox(
        "The Monthly Child Support Amount is displayed here.  Each time you change information "
        "that could affect the level of support, the program automatically recalculates and "
        "quickly displays the new Monthly Support Amount.  In this way you can see how changes "
        "affect the amount of Child Support");
  };
  Label95.Click = [this] {
    p.msgbox(
        "The Monthly Child Support Amount and Cash Medical Support is displayed here.  Each time "
        "you change information that could affect the level of support, the program "
        "automatically recalculates and quickly displays the new Monthly Support Amount.\r\r"
        "You can instantly see how any change affects the total monthly obligation.");
  };
  Label40.Click = [this] {
    p.msgbox(
        "For combined net monthly incomes above $20,000, the amount of the basic support "
        "obligation is deemed to be within the sound discretion of the court or the agency "
        "fixing support by administrative order but shall not be less than the basic support "
        "obligation for combined net monthly incomes equal to $20,000.");
  };
}

// ---- Party roles

void Form1::ident() {
  // Builds one message from the parents' names, their roles and who is represented, and adds the
  // children of each side under split custody.
  if (chooserWaits()) return;
  common::Variant& petitioner = p.Form5.petitioner;
  common::Variant& represent = p.Form5.represent;
  // Read before the defaults are filled in below, yet consistent with them: an empty petitioner
  // counts as not "NC", making the custodial parent the Petitioner, just as the default "C" does.
  bool ncPetitions = petitioner.str() == "NC";
  std::string ncRole = ncPetitions ? "Petitioner" : "Respondent";
  std::string cRole = ncPetitions ? "Respondent" : "Petitioner";
  std::string text = "Noncustodial Parent:   " + Text1.text() + "  (" + ncRole + ")\r\r";
  text += "Custodial Parent:          " + Text2.text() + "  (" + cRole + ")\r\r";
  // Both variables are references, so these defaults are stored in Form5 and outlast the message.
  if (represent.str().empty()) represent = "Petitioner";
  if (petitioner.str().empty()) petitioner = "C";
  std::string rep = represent.str(), pet = petitioner.str();
  std::string name;
  // The represented parent follows from role and petitioner together: "Respondent" with petitioner
  // "C" means the noncustodial parent, and "Respondent" with "NC" the custodial one. An empty name
  // box gives the bracketed label instead.
  if ((rep == "Petitioner" && pet == "NC") || (rep == "Respondent" && pet == "C"))
    name = Text1.text().empty() ? "(Noncustodial Parent)" : Text1.text();
  else if ((rep == "Petitioner" && pet == "C") || (rep == "Respondent" && pet == "NC"))
    name = Text2.text().empty() ? "(Custodial Parent)" : Text2.text();
  text += "You represent:              " + name + "  (" + rep + ")";
  if (split.num() >= 1) {
    // Splitx counts the custodial parent's children and splity the noncustodial parent's, so they
    // swap sides with the petitioner. Petitioner "C" with splitx 2 and splity 1 reads "Petitioner
    // has 2 children, Respondent has 1 child".
    double petitionerChildren = pet == "C" ? splitx.num() : splity.num();
    double respondentChildren = pet == "C" ? splity.num() : splitx.num();
    auto children = [](double n) {
      return common::plainNumber(n) + " child" + (n > 1 ? "ren" : "");
    };
    text += "\r\rSplit Custody\rPetitioner has " + children(petitionerChildren) +
            ", Respondent has " + children(respondentChildren);
  }
  p.msgbox(text);
}

}  // namespace brm
