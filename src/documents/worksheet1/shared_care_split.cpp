// Section IV of Worksheet Form 1, joint physical care with its Petitioner and Respondent
// columns, and the split custody summary of the second worksheet of a pair.

#include <cmath>
#include <string>

#include "app/program.h"
#include "app/results_window.h"
#include "common/rtf_builder.h"
#include "common/trim.h"
#include "documents/worksheet1/worksheet1.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "engine/parent_fields.h"
#include "engine/steps.h"
#include "input/main_screen.h"

namespace brm {

namespace {

using common::RtfBuilder;
using common::TabStop;
using common::Variant;
using worksheet::dollars;

// A line of two columns: its label, the petitioner's amount, `between` (the tabs and blanks
// up to the respondent's column) and the respondent's amount.
void columns(Program& p, RtfBuilder& doc, const std::string& label, const Variant& noncustodial,
             const Variant& custodial, int tabs = 2) {
  // Callers pass the noncustodial value first, whoever petitions; the two side functions turn that
  // into page columns. The default of two tabs skips the sign column at 5900 and reaches the
  // respondent's at 7100.
  doc.text(label).tab().text(dollars(worksheet::petitionerSide(p, noncustodial, custodial)));
  for (int k = 0; k < tabs; ++k) doc.tab();
  doc.text(dollars(worksheet::respondentSide(p, noncustodial, custodial))).par().par();
}

// A line with the sum of both columns: "+" between them, "=" before the combined amount.
void summed(Program& p, RtfBuilder& doc, const std::string& label, const Variant& noncustodial,
            const Variant& custodial) {
  // The combined amount does not depend on who petitions: 2000 and 3000 give 5000 either way.
  doc.text(label).tab().text(dollars(worksheet::petitionerSide(p, noncustodial, custodial)));
  doc.tab().text("+ ").tab().text(dollars(worksheet::respondentSide(p, noncustodial, custodial)));
  doc.tab().text("= ").tab().text(dollars(noncustodial + custodial)).par().par();
}

// A name of blanks counts as missing; any other name is returned untrimmed.
std::string nameOr(const std::string& name, const char* otherwise) {
  return common::trimmed(name).empty() ? otherwise : name;
}

}  // namespace

// Prints and also computes: calcshared must run before line D, jointCarePremiums before line H,
// and the offset after line L has its amounts. Moving a block across one of these calls would
// print earlier values.
void worksheet::jointCareLines(Program& p, RtfBuilder& doc, const JointCareLines& form) {
  Form1& m = p.Form1;
  Form5& r = p.Form5;
  doc.pard({TabStop::right(5400), TabStop::right(5900), TabStop::right(7100), TabStop::right(7600),
            TabStop::right(8800)});
  if (form.cashMedicalLine) doc.tabStop(TabStop::right(9100));
  doc.b().text(form.numeral + " CALCULATION OF THE JOINT (EQUALLY SHARED) PHYSICAL CARE GUIDELINE");
  doc.par();
  doc.text("       AMOUNT OF CHILD SUPPORT").par().par();
  doc.tab().text("Petitioner ").tab().tab().text("Respondent ").tab().tab().text("Combined ");
  doc.b0().par().par();
  summed(p, doc, "A.   Adjusted Net Monthly Income   ", r.anmi1, r.anmi2);
  doc.text("B.   Proportional Share of Income  ").tab();
  doc.text(worksheet::plainAmount(worksheet::petitionerSide(p, r.percinc1, r.percinc2)) + "% ");
  doc.tab().tab();
  doc.text(worksheet::plainAmount(worksheet::respondentSide(p, r.percinc1, r.percinc2)) + "% ");
  doc.tab().text("= ").tab().text("100%").par().par();
  doc.text("C.   Number of Children for Whom Support is Sought ");
  doc.tab().tab().tab().tab().tab().text(m.Combo13.text()).par().par();

  // The shared-care amounts with the premiums of this case, as the engine computes them.
  calcshared(p.caseView);
  // Lines D to G show what calcshared has just stored, before any low-income reset.
  columns(p, doc, "D.   Basic Support Obligation Before Health Insurance ", r.csshared1,
          r.csshared2);
  doc.text("E.   Each Parent's Basic Primary Care Amount").par();
  columns(p, doc, "       Before Health Insurance ", r.epbpcabhi1, r.epbpcabhi2);
  columns(p, doc, "F.   Each Parent's Share of Joint Physical Support ", r.epsojps1, r.epsojps2);
  doc.text("G.   Each Parent's Joint Physical Care Support Obligation").par();
  columns(p, doc, "       Before Health Insurance ", r.epjpcsobhi1, r.epjpcsobhi2);

  if (worksheet::jointCarePremiums(p))
    doc.text(
           "     * Health insurance premium adjustment (lines H,I,J,K) below set to $0 due to "
           "low income *")
        .par()
        .par();
  summed(p, doc, "H.   Cost of Child(ren)'s Health Insurance Premium ", r.f1t13, r.f1t21);
  columns(p, doc, "I.   Each Parent's Share of Health Insurance Costs ", r.epsohic1, r.epsohic2);
  columns(p, doc, "J.   Cost of Child's Health Insurance Premium ", r.f1t13, r.f1t21);
  columns(p, doc, "K.   Amount Owed for Parent's Share of Health Insurance ", r.aofpsohi1,
          r.aofpsohi2);
  columns(p, doc, "L.   Guideline Amount of Child Support ", r.sharedgaocs1, r.sharedgaocs2);

  // Only the parent whose amount is the larger owes the difference.
  Variant net1 = "", net2 = "";
  // With 500 against 320, net1 becomes 180 and net2 stays empty. Equal amounts leave both empty
  // and set neither field of Form5.
  if (r.sharedgaocs1 > r.sharedgaocs2) {
    r.naocsfjpsao1 = r.sharedgaocs1 - r.sharedgaocs2;
    net1 = r.naocsfjpsao1;
  } else if (r.sharedgaocs2 > r.sharedgaocs1) {
    r.naocsfjpsao2 = r.sharedgaocs2 - r.sharedgaocs1;
    net2 = r.naocsfjpsao2;
  }
  doc.text(form.netLetter + "Net Amount of Child Support for Joint Physical").par();
  columns(p, doc, "       Support After Offset ", net1, net2);

  // One parent's amount is enough to show the block; it is left out when both are zero.
  if (form.cashMedicalLine && (r.cmms1 != 0 || r.cmms2 != 0)) {
    // These follow the page's columns, petitioner first, so the comparison below places the offset
    // by column and not by custody.
    const Variant& own = worksheet::petitionerSide(p, r.cmms1, r.cmms2);
    const Variant& other = worksheet::respondentSide(p, r.cmms1, r.cmms2);
    doc.text("N.  Cash Monthly Medical Support  ").tab().text(dollars(own)).tab().tab();
    doc.text(dollars(other)).par();
    doc.text("      Net Amount of Obligation for").par();
    doc.text("      Cash Medical Support After Offset:");
    // Under the parent with the larger cash medical support.
    if (own > other) doc.tab();
    if (other > own) doc.tab().tab().tab();
    // The absolute difference serves both directions: 80 against 30 prints 50 under the 80. Equal
    // amounts cross no tab, and the zero follows the label.
    doc.text(dollars(std::fabs(r.cmms1 - r.cmms2))).par().par();
  }
}

// True when either parent falls under the low-income test for this number of children; then
// neither parent is charged a premium. Otherwise the yearly entries become monthly ones, 1200
// giving 100.
bool worksheet::jointCarePremiums(Program& p) {
  const Form1& m = p.Form1;
  Form5& r = p.Form5;
  const double n = num(m.Combo13);
  const bool lowIncome = belowLowIncome(n, r.anmi1) || belowLowIncome(n, r.anmi2);
  r.f1t13 = lowIncome ? 0 : num(m.Text13) / 12;
  r.f1t21 = lowIncome ? 0 : num(m.Text21) / 12;
  // Without low income these four fields keep the values they had on entry.
  if (lowIncome) {
    r.epsohic1 = 0;
    r.epsohic2 = 0;
    r.aofpsohi1 = 0;
    r.aofpsohi2 = 0;
  }
  return lowIncome;
}

// The net line is M here because the cash medical line after it has the fixed letter N.
void sharedCareSection(Program& p, RtfBuilder& doc) {
  worksheet::jointCareLines(p, doc, {"IV.", "M.  ", true});
}

// Prints the figures of `w` without computing an offset; only the names and the owing parent come
// from Form1.
void splitSummary(Program& p, RtfBuilder& doc, const SplitSummary& w) {
  const std::string first = nameOr(p.Form1.Text1.text(), "Noncustodial Parent");
  const std::string second = nameOr(p.Form1.Text2.text(), "Custodial Parent");
  const std::string owes = p.Form1.splitowe.str();
  doc.par().par().crlf();
  // The first tab of each row goes to the stop at 100. From there one tab reaches the custodial
  // parent's column at 5400 and three reach the noncustodial parent's at 7100.
  doc.pard({TabStop::explicitLeft(100), TabStop::right(5400), TabStop::right(5900),
            TabStop::right(7100), TabStop::right(7600), TabStop::right(8800),
            TabStop::right(9100)});
  doc.tab().b().ul().text("SPLIT CUSTODY SUMMARY AND OFFSET ").ul0().b0().par().par().crlf();
  // The noncustodial parent's amounts stand in the third column, the custodial parent's in
  // the first.
  auto amounts = [&](const std::string& heading, const Variant& noncustodial,
                     const Variant& custodial) {
    doc.tab().text(heading).par().crlf();
    doc.tab().text(first).tab().tab().tab().text(dollars(noncustodial)).par().crlf();
    doc.tab().text(second).tab().text(dollars(custodial)).par().crlf();
  };
  amounts("Guideline amount of Child Support for:", w.nccs, w.ccs);
  // For child support the owing parent comes from splitowe, not from comparing the two amounts; a
  // text other than "NC" or "C" prints no such line.
  if (owes == "NC")
    doc.tab().text(first + " owes (offset): ").tab().tab().tab().text(dollars(w.csowed));
  if (owes == "C") doc.tab().text(second + " owes (offset): ").tab().text(dollars(w.csowed));
  if (owes == "NC" || owes == "C") doc.par().par();
  if (w.nccs == w.ccs) doc.tab().text("Child Support offsets. ").par().par().crlf();
  amounts("Guideline amount of Cash Medical Support for: ", w.nccmo, w.ccmo);
  // For cash medical support the larger amount decides: 90 against 60 makes the first parent owe,
  // and the figure printed is w.cmo.
  if (w.nccmo > w.ccmo)
    doc.tab().text(first + " owes (offset): ").tab().tab().tab().text(dollars(w.cmo));
  if (w.ccmo > w.nccmo) doc.tab().text(second + " owes (offset): ").tab().text(dollars(w.cmo));
  // Ends the line of the owing parent; equal amounts printed none, and the next statement brings
  // its own paragraph ends.
  if (w.nccmo != w.ccmo) doc.par().par();
  if (w.nccmo == w.ccmo) doc.tab().text("Cash Medical Support offsets. ").par().par().crlf();
}

}  // namespace brm
