// The preview's extra tools under its menu ".": the twenty-percent mode, the income-only
// affidavit and the note on income beyond the guidelines.

#include <cmath>

#include "app/program.h"
#include "app/results_window.h"
#include "common/text_value.h"
#include "documents/document_road.h"
#include "help/web_help.h"
#include "input/main_screen.h"
#include "preview/preview_window.h"

namespace brm {

namespace {

using platform::Answer;
using platform::Buttons;

constexpr const char* kTwentyTitle = "20% of Gross Calculation";
constexpr int kNo = 1;  // the second button, preselected

std::string dollars(double amount) { return common::format(amount, "$##,##0.00"); }

// The guideline's percentage of income for the number of children for support, and how the
// note writes it; 1 or fewer children count as one.
struct Percentage {
  // The factor and its text are separate literals and must change together, or the note would
  // quote a percentage it did not use.
  double p;
  const char* shown;
};
Percentage percentageFor(double children) {
  if (children < 2) return {0.1087, "10.87"};
  if (children < 3) return {0.1532, "15.32"};
  if (children < 4) return {0.1758, "17.58"};
  if (children < 5) return {0.1964, "19.64"};
  return {0.216, "21.6"};
}

}  // namespace

void Form8::showWorksheet2() { produceDocument(p, DocumentId::Worksheet2); }

void Form8::twentyPercentOff() {
  // The boxes the mode held get back what the user had typed; a parent outside the mode
  // kept their own all along.
  if (twentypercentnc.num() == 1) putTaxOverrides(p.caseView, 1, typedOverrides[0]);
  // Each flag is tested while it still holds its value; clearing the flags first would leave the
  // typed overrides unrestored.
  if (twentypercentc.num() == 1) putTaxOverrides(p.caseView, 2, typedOverrides[1]);
  twentypercent = 0;
  twentypercentnc = 0;
  twentypercentc = 0;
  twenty.checked = false;
  // Runs after the flags are cleared and the boxes restored, so the support and the worksheet
  // built next rest on the user's own overrides.
  p.Form5.calc();
  showWorksheet2();
  p.msgbox("20 percent removed - click again to reactivate 20%");
}

// Works as a switch: a click while the mode is on only turns it off. Otherwise it saves and
// empties the override boxes, asks for confirmation and then for each parent, recalculates and
// reports the support before and after. Each way out that leaves the mode off puts the typed
// overrides back.
void Form8::twentyPercent() {
  if (twentypercent.num() == 1) {
    twentyPercentOff();
    TXTextControl1.setFocus();
    return;
  }
  for (int which : {1, 2}) {
    // Saved before the next line empties the boxes, since this copy is the only source for putting
    // them back.
    typedOverrides[which - 1] = taxOverrides(p.caseView, which);
    putTaxOverrides(p.caseView, which, {});
  }
  // Any answer other than Yes counts as a refusal.
  auto ask = [this](const std::string& question) {
    return p.msgbox(question, Buttons::YesNo, kTwentyTitle) == Answer::Yes;
  };
  if (!ask("This will set the overrides to 20% of gross income evenly divided over federal, "
           "state and FICA.\r\rContinue?")) {
    // No flag is set yet at this point, so restoring both parents' boxes is enough to cancel.
    for (int which : {1, 2}) putTaxOverrides(p.caseView, which, typedOverrides[which - 1]);
    TXTextControl1.setFocus();
    return;
  }
  // Read before calc runs below, because the closing message compares this support with the new
  // one.
  const double before = p.Form5.msa.num();
  twentypercent = 1;
  const char* questions[] = {"Do you want to set NONCUSTODIAL income to 20% of gross?",
                             "Do you want to set CUSTODIAL income to 20% of gross?"};
  // Questions, flags and typedOverrides share one order, noncustodial then custodial, so parent
  // number which is found at index which - 1.
  common::Variant* flags[] = {&twentypercentnc, &twentypercentc};
  for (int which : {1, 2}) {
    if (ask(questions[which - 1])) {
      *flags[which - 1] = 1;
      fillTwentyPercent(p.caseView, which);
    } else {
      putTaxOverrides(p.caseView, which, typedOverrides[which - 1]);
    }
  }
  // With both questions refused, the loop has already restored the boxes. twentyPercentOff then
  // skips its own restoring, as neither flag is 1, but still clears twentypercent, recalculates
  // and shows the worksheet and its message.
  if (twentypercentnc.num() != 1 && twentypercentc.num() != 1) {
    twentyPercentOff();
    TXTextControl1.setFocus();
    return;
  }
  twenty.checked = true;
  p.Form5.calc();
  const double after = p.Form5.msa.num();
  showWorksheet2();
  p.msgbox(
      "Form #2 now displayed. Overrides set to 20% of gross evenly divided over federal, state "
      "and FICA.\r\rMonthly child support changed from " +
      dollars(before) + " to " + dollars(after) +
      "\r\n\r\nIF YOU MAKE ANY FURTHER CHANGES YOU MUST REDO THIS 20% CALCULATION (see "
      "overrides).");
  TXTextControl1.setFocus();
}

void Form8::alteredAffidavit() { produceDocument(p, DocumentId::IncomeAffidavit); }

// Builds the note from the results already in Form5 and changes none of them. The three checks
// come first, each ending with its own message, so the arithmetic runs only for a case the note
// covers.
void Form8::incomeBeyondGuidelines() {
  const Form5& r = p.Form5;
  if (r.Check3.value() == 1) {
    p.msgbox("These statistics are not supplied for shared custody.");
    return;
  }
  if (r.maxcs.num() == 0) {
    p.msgbox("This function is provided only when income exceeds the guidelines");
    return;
  }
  if (r.ti1.num() == 0) {
    p.msgbox("Please enter income to use this function");
    return;
  }
  const Percentage pc = percentageFor(common::val(p.Form1.Combo13.text()));
  const double combined = r.cnmi.num();
  const double alternative = pc.p * combined;
  // percinc1 is a percentage, hence the division by 100. For one child, a combined income of
  // 25,000 gives 2,717.50, and a 60 percent share of that is 1,630.50.
  const double share = alternative * r.percinc1.num() / 100;
  // Positive when the alternative exceeds the current support: a share of 1,630.50 against 1,500
  // gives 130.50. The sign picks the wording below, and the amount is shown without it.
  const double difference = share - r.msa.num();
  const std::string br = "\r\n";
  std::string text =
      "WARNING - THIS INFORMATION HAS BEEN PROVIDED AT THE REQUEST OF SUBSCRIBERS.  It is not "
      "official and not part of the guidelines." +
      br + br;
  if (r.lec.num() == 1) text += "NCP low income" + br;
  text +=
      " At $20,000 combined adjusted net income (maximum under the guidelines) the basic "
      "support amount is " +
      common::format(r.bsobhi.num(), "$##,##0") + "." + br + br;
  text += " The percentage required to arrive at this guideline basic support is " +
          std::string(pc.shown) + "% " + br + br;
  text += " The combined adjusted net income in this calculation is " + dollars(combined) + "." +
          br + br;
  text += " By applying " + std::string(pc.shown) + "% to the entire combined income of " +
          dollars(combined) +
          " (instead of only $20,000) creates an alternative basic support obligation of " +
          dollars(alternative) + "." + br + br;
  text +=
      " Applying this higher level of basic support to the NCP's proportional share of "
      "combined income (" +
      common::format(r.percinc1.num(), "#0.00") + "%) the NCP's child support would have been " +
      dollars(share) + ".     " + br + br;
  // A share below the guideline support is so much less, not a negative amount more.
  text += " That is " + dollars(std::abs(difference)) +
          (difference < 0 ? " less than" : " more than") +
          " the current guideline monthly child support of " + dollars(r.msa.num()) + "." + br + br;
  text += " Would you like to see more information about this on our website?";
  if (p.msgbox(text, Buttons::YesNo, "", kNo) == Answer::Yes)
    openWebHelp(p, "/discretionary/discretionary.htm");
}

}  // namespace brm
