// The analysis report's shared custody section: the joint physical care computation, lines
// A to N, for both parents (noncustodial first, whichever parent petitions), with the net
// support after offset in the column of the parent who owes it.

#include <cmath>
#include <string>

#include "analysis/analysis_report.h"
#include "app/program.h"
#include "app/results_window.h"
#include "common/text_value.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "engine/parent_fields.h"
#include "engine/steps.h"
#include "input/main_screen.h"

namespace brm {

namespace {

using common::RtfBuilder;
using common::TabStop;

std::string dollars(double value) { return common::format(value, "$##,##0.00"); }
std::string percent(double value) { return common::format(value, "##,##0.00"); }

void setting(RtfBuilder& s) {
  s.pard({TabStop::explicitLeft(300), TabStop::right(5000), TabStop::right(7500)});
}

// The two parents' amounts after a line's label, and the line's end.
void amounts(RtfBuilder& s, double noncustodial, double custodial) {
  s.text(dollars(noncustodial)).tab().text(dollars(custodial)).par().crlf();
}

}  // namespace

RtfBuilder analysissharedcare(Program& p) {
  Form1& m = p.Form1;
  Form5& r = p.Form5;
  RtfBuilder s;
  r.tfhh = "";
  if (r.Check3.value() != 1) return s;

  s.keepWithNext().text(std::string(71, '_')).par().crlf();
  s.text(" ").b().text("SHARED CUSTODY ANALYSIS ").b0().par().par().crlf();
  setting(s);
  s.text(" A. ").tab().text("Adjusted Net Monthly Income   ").tab().text(dollars(r.anmi1)).tab();
  s.text(dollars(r.anmi2)).tab().text("=  " + dollars(r.anmi1 + r.anmi2)).par().crlf();
  s.text(" B.").tab().text("Proportional Share of Income  ").tab().text(percent(r.percinc1) + "% ");
  s.tab().text(percent(r.percinc2) + "% ").tab().text("= 100%").par().crlf();
  setting(s);
  s.text(" C. ").tab().text("Number of Children for Whom Support is Sought ").tab();
  s.text(m.Combo13.text()).par().crlf();

  calcshared(p.caseView);

  s.text(" D. ").tab().text("Basic Support Obligation Before Health Insurance ").tab();
  amounts(s, r.csshared1, r.csshared2);
  s.text(" E. ").tab().text("Each Parent's Basic Primary Care Amount").par();
  s.tab().text("Before Health Insurance ").tab();
  amounts(s, r.epbpcabhi1, r.epbpcabhi2);
  s.text(" F. ").tab().text("Each Parent's Share of Joint Physical Support ").tab();
  amounts(s, r.epsojps1, r.epsojps2);
  s.text(" G. ").tab().text("Each Parent's Joint Physical Care Support Obligation").par().crlf();
  s.text(" ").tab().text("Before Health Insurance ").tab();
  amounts(s, r.epjpcsobhi1, r.epjpcsobhi2);

  // The premiums count only when both parents reach the low-income threshold.
  if (worksheet::jointCarePremiums(p)) {
    s.text(" ").tab().text("* Health insurance premium adjustment (lines H,I,J,K) ").par();
    s.tab().text("  below set to $0 due to low income *").par().crlf();
  }
  s.text(" H. ").tab().text("Cost of Child(ren)'s Health Insurance Premium ").tab();
  s.text(dollars(r.f1t13))
      .tab()
      .text(dollars(r.f1t21))
      .tab()
      .text("= " + dollars(r.f1t13 + r.f1t21));
  s.par().crlf();
  s.text(" I. ").tab().text("Each Parent's Share of Health Insurance Costs ").tab();
  amounts(s, r.epsohic1, r.epsohic2);
  s.text(" J. ").tab().text("Cost of Child's Health Insurance Premium ").tab();
  amounts(s, r.f1t13, r.f1t21);
  s.text(" K. ").tab().text("Amount Owed for Parent's Share of Health Insurance ").tab();
  amounts(s, r.aofpsohi1, r.aofpsohi2);
  s.text(" L. ").tab().text("Guideline Amount of Child Support ").tab();
  amounts(s, r.sharedgaocs1, r.sharedgaocs2);

  std::string owed1, owed2;
  if (r.sharedgaocs1 > r.sharedgaocs2) {
    r.naocsfjpsao1 = r.sharedgaocs1 - r.sharedgaocs2;
    owed1 = dollars(r.naocsfjpsao1);
  } else if (r.sharedgaocs2 > r.sharedgaocs1) {
    r.naocsfjpsao2 = r.sharedgaocs2 - r.sharedgaocs1;
    owed2 = dollars(r.naocsfjpsao2);
  }
  s.text(" M. ").tab().cf(2).f(1).b().text("Net Amount of Child Support for Joint Physical").par();
  s.tab().text("Support After Offset ").tab().text(owed1).tab().text(owed2).b0().cf(0).f(0);
  s.par().crlf();

  const double cash1 = r.cmms1, cash2 = r.cmms2;
  if (cash1 != 0 || cash2 != 0) {
    s.text(" N. ").tab().text("Cash Monthly Medical Support  ").tab();
    amounts(s, cash1, cash2);
    s.text(" ").cf(2).f(1).tab().b().text("Net Amount of Obligation for").par().crlf();
    s.text(" ").tab().text("Cash Medical Support After Offset:");
    // Unlike the support above, the net amount stands in the column of the parent who owes
    // less: the noncustodial column when the custodial parent's cash medical is the larger.
    if (cash2 > cash1) s.tab();
    if (cash1 > cash2) s.tab().tab();
    s.text(dollars(std::fabs(cash2 - cash1))).b0().cf(0).f(0).par().par().crlf();
  }
  r.tfhh = s.str();
  return s;
}

}  // namespace brm
