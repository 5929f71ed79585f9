// Split custody: support is computed once for the children with the custodial parent, paid
// by the noncustodial parent, and once with the parents reversed for the children with the
// noncustodial parent; the larger amount owes the difference.
//
// Data flow: Form1.splitx -> Combo13 -> calc -> sp4; Reverse, Form1.splity -> calc -> sp5;
// Reverse back, the case's own inputs -> calc; sp6 = |sp5 - sp4| -> splitowe, splitowe1,
// Label95 and the "Owed by" label Label8.

#include <cmath>
#include <string>

#include "app/program.h"
#include "common/text_value.h"
#include "engine/case_guard.h"
#include "engine/steps.h"
#include "input/reverse.h"

namespace brm {

void split(Program& p) {
  Form1& m = p.Form1;
  Form5& r = p.Form5;
  m.Label8.setCaption("");
  m.Label8.visible = false;
  const double mode = m.split.num();
  if (mode != 1 && mode != 2) return;

  {
    // The case as entered comes back whatever happens between the runs.
    r.sp1 = m.Combo13.text();
    r.sp2 = m.Combo4.text();
    r.sp3 = m.Combo5.text();
    CaseGuard guard(p, {m.Combo13, m.Combo4, m.Combo5});
    m.Combo13.setText(m.splitx.str());
    r.calc();
    r.sp4 = r.msa.num();

    // Undone also when Reverse's own runs fail: by then the parents are exchanged.
    guard.undoOnExit([&p] { reverseCase(p); });
    reverseCase(p);
    m.Combo13.setText(m.splity.str());
    r.calc();
    r.sp5 = r.msa.num();

    guard.restore();
  }

  r.sp6 = std::fabs(r.sp5 - r.sp4);
  m.sp4 = r.sp4;
  m.sp5 = r.sp5;
  m.sp6 = r.sp6;
  m.splitowe1 = common::format(r.sp6, "$##,##0.00");
  if (r.sp4 > r.sp5)
    m.splitowe = "NC";
  else if (r.sp5 > r.sp4)
    m.splitowe = "C";
  else
    m.splitowe = "";
  m.Label95.setCaption(common::format(r.sp6, "$##,##0.00"));

  const std::string owes = m.splitowe.str();
  if (owes.empty()) return;
  std::string name = owes == "NC" ? m.Text1.text() : m.Text2.text();
  if (name.empty()) name = owes == "NC" ? "Noncustodial" : "Custodial";
  m.Label8.setCaption("Owed by " + name);
  m.Label8.visible = true;
}

}  // namespace brm
