/*
 * Compares a support case under this year's and next year's tax claims by driving the main
 * screen's own inputs, so both figures come from the calc that the main screen itself uses.
 * Opening fills the pick lists, presets them from the case and presses Command3; later picks press
 * it too and so reach calculate(). No separate copy of the case is kept: Combo5 to Combo8 mirror
 * the main screen's inputs and are the source for putting them back, so they must be filled before
 * the first calculation.
 */
#include "analysis/every_other_year.h"

#include <exception>
#include <string>

#include "app/program.h"
#include "app/results_window.h"
#include "app/settings.h"
#include "common/text_value.h"
#include "engine/case_guard.h"
#include "input/main_screen.h"

namespace brm {

namespace {

// The presets in setUp pick rows by text, so "Single" and "Head of House" there must stay spelled
// as here.
constexpr const char* kStatuses[] = {"Single", "Head of House", "Married-Separated"};

// The monthly support that calc leaves on the main screen: after the extraordinary
// visitation credit when one applies, else the guideline (or shared care) amount.
double shownSupport(const Form5& r) { return r.evperc != 0 ? r.emsa.num() : r.msa.num(); }

std::string amount(double value) { return common::format(value, "$##,##0.00"); }

std::string orDefault(const std::string& name, const char* fallback) {
  return name.empty() ? fallback : name;
}

// `last` is included: 12 gives thirteen rows, "0" to "12".
void fill(forms::ComboBox& box, int last) {
  box.clear();
  for (int n = 0; n <= last; ++n) box.addItem(std::to_string(n));
}

void fillStatuses(forms::ComboBox& box) {
  box.clear();
  for (const char* status : kStatuses) box.addItem(status);
}

}  // namespace

Form15::Form15(Program& program)
    : forms::Form(program.desktop, "Form15", "BRINDLEMARK 2009"), p(program) {
  layOut();

  Load = [this] {
    // A failure ends the set-up where it stands, silently.
    try {
      setUp();
    } catch (const std::exception&) {
    }
  };
  Activate = [this] {
    ccolors();
    // Centred over the main screen wherever it now stands: with its left at 1000 and width 12775,
    // this window's 8775 leaves 4000 over, so left becomes 3000.
    const Form1& m = p.Form1;
    left = m.left + (m.width - width) / 2;
    top = m.top + (m.height - height) / 2;
    Command1.setFocus();
    // The current-year captions are written here and not in setUp, and each activation picks up
    // names changed since the last one.
    writeQuestions(true);
  };
  Deactivate = [this] { p.Form5.everyotheryear = 0; };

  Command3.Click = [this] { calculate(); };
  // Next year's picks only change the calculation; this year's are the case itself.
  for (forms::ComboBox* next : {&Combo1, &Combo2, &Combo3, &Combo4})
    next->Click = [this] {
      Command3.press();
      Command3.setFocus();
    };
  struct Current {
    forms::ComboBox& pick;
    forms::ComboBox& input;
  };
  for (const Current& c : {Current{Combo5, p.Form1.Combo4}, Current{Combo6, p.Form1.Combo11},
                           Current{Combo7, p.Form1.Combo5}, Current{Combo8, p.Form1.Combo12}}) {
    // The Current objects last only for this loop, so the handler captures plain pointers to the
    // controls; capturing `c` by reference would leave it dangling.
    forms::ComboBox* pick = &c.pick;
    forms::ComboBox* input = &c.input;
    pick->Click = [this, pick, input] {
      // The main screen's input is written first, because both calc and the first run of
      // calculate() read the case from there and not from this pick.
      input->setText(pick->text());
      p.Form5.calc();
      Command3.press();
      Command3.setFocus();
    };
  }

  Command4.Click = [this] {
    const std::string gap = "\r\n\r\n";
    p.msgbox(
        "Sometimes you have the choice for each parent to claim the children as dependents on "
        "their tax returns every other year." +
        gap +
        "To calculate this child support you create a worksheet for the first year as if one "
        "parent claimed the kids.  Then you create another worksheet for the second year as if "
        "the other parent claimed the kids." +
        gap +
        "There will be two child support amounts calculated.  Find the difference between the "
        "higher amount and the lower amount and add that difference to the lower amount.  This "
        "is called 'splitting the difference'." +
        gap);
  };
  Command1.Click = [this] { p.msgbox(p.Form5.previewmsg.str()); };
  Command2.Click = [this] {
    if (closing_) return;
    // Set before unload() so that a QueryUnload raised while the window closes returns at once and
    // does not bring the main screen back a second time.
    closing_ = true;
    backToMainScreen();
    unload();
    closing_ = false;
  };
  // The close box: the same steps, and the window closes.
  QueryUnload = [this](int&, int) {
    if (closing_) return;
    closing_ = true;
    backToMainScreen();
    closing_ = false;
  };
}

void Form15::setUp() {
  const Form1& m = p.Form1;
  Label1.setCaption("CLAIMING THE CHILDREN EVERY OTHER YEAR");
  for (forms::ComboBox* box : {&Combo1, &Combo2, &Combo5, &Combo7}) fill(*box, 12);
  // Next year the parents' claims are exchanged.
  Combo1.setText(common::plainNumber(common::val(m.Combo5.text())));
  // Together with the line above this crosses the claims: 2 in Form1.Combo4 and 0 in Form1.Combo5
  // give 0 in Combo1 and 2 in Combo2.
  Combo2.setText(common::plainNumber(common::val(m.Combo4.text())));
  for (forms::ComboBox* box : {&Combo3, &Combo4, &Combo6, &Combo8}) fillStatuses(*box);
  Combo3.setText("Single");
  Combo4.setText("Head of House");
  writeQuestions(false);
  Label8.setCaption(
      "When you exit this window, the Claiming the Children Every Other Year function is "
      "turned off.\r\rIf you want to use this calculation, you have to create a worksheet "
      "now.");
  Combo6.setText(m.Combo11.text());
  Combo8.setText(m.Combo12.text());
  Combo5.setText(m.Combo4.text());
  Combo7.setText(m.Combo5.text());
  Label2.setCaption("");
  // Comes last because calculate() reads next year's picks and then copies Combo5 to Combo8 back
  // to the main screen; pressed earlier, it would overwrite the case with unset picks.
  Command3.press();
}

void Form15::writeQuestions(bool currentYear) {
  const std::string nc = orDefault(p.Form1.Text1.text(), "Noncustodial Parent");
  const std::string c = orDefault(p.Form1.Text2.text(), "Custodial Parent");
  if (currentYear) {
    Label9.setCaption("Current year, number of children " + nc + " claims");
    Label10.setCaption("Current year, " + nc + "'s filing status");
    Label11.setCaption("Current year, number of children " + c + " claims");
    Label12.setCaption("Current year, " + c + "'s filing status");
  }
  Label4.setCaption("Next year, how many children will " + nc + " claim?");
  Label6.setCaption("Next year, what will be " + nc + "'s filing status?");
  Label5.setCaption("Next year, how many children will " + c + " claim?");
  Label7.setCaption("Next year, what will be " + c + "'s filing status?");
}

void Form15::calculate() {
  Form1& m = p.Form1;
  Form5& r = p.Form5;
  r.everyotheryear = 1;
  // Old results are cleared before the first run, so a run that throws leaves an empty label and
  // not the figures of earlier picks.
  year1 = 0;
  year2 = 0;
  Label2.setCaption("");
  {
    // However the runs end, this year's picks and the mode come back and calc runs again.
    CaseGuard guard(p.caseView, {});
    // Registered before any input is changed, so a throw from either run still finds the undo in
    // place.
    guard.undoOnExit([this] { putCurrentYearBack(); });
    r.calc();
    year1 = shownSupport(r);

    r.everyotheryear = 2;
    m.Combo4.setText(Combo1.text());
    m.Combo5.setText(Combo2.text());
    m.Combo11.setText(Combo3.text());
    m.Combo12.setText(Combo4.text());
    r.calc();
    year2 = shownSupport(r);

    // Supports of $500.00 and $620.00 average to $560.00, which is the lower amount plus half the
    // difference.
    Label2.setCaption(" This year: " + amount(year1) + "\r\n  Next year: " + amount(year2) +
                      "\r\n  Average:   " + amount((year1 + year2) / 2));
    // year1 and year2 hold plain copies and the label is already written, so the calculation that
    // follows the restore does not alter the figures shown.
    guard.restore();
  }
}

// Needs no saved values: the four picks were preset from these inputs, and choosing a pick writes
// it through, so they still hold the current year after the second run has replaced the inputs.
void Form15::putCurrentYearBack() {
  Form1& m = p.Form1;
  m.Combo4.setText(common::plainNumber(common::val(Combo5.text())));
  m.Combo5.setText(common::plainNumber(common::val(Combo7.text())));
  m.Combo11.setText(Combo6.text());
  m.Combo12.setText(Combo8.text());
  p.Form5.everyotheryear = 0;
}

void Form15::backToMainScreen() {
  p.Form5.everyotheryear = 0;
  p.Form1.show();
}

void Form15::ccolors() { paintCustodial(p.userp, {&Combo7, &Combo8, &Combo2, &Combo4}); }

}  // namespace brm
