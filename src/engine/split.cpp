// Split custody: support is computed once for the children with the custodial parent, paid
// by the noncustodial parent, and once with the parents reversed for the children with the
// noncustodial parent; the larger amount owes the difference.
//
// Data flow: Form1.splitx -> Combo13 -> calc -> sp4; Reverse, Form1.splity -> calc -> sp5;
// Reverse back, the case's own inputs -> calc; sp6 = |sp5 - sp4| -> splitowe, splitowe1,
// Label95 and the "Owed by" label Label8.

#include <cmath>
#include <string>

#include "common/text_value.h"
#include "engine/case_guard.h"
#include "engine/case_view.h"
#include "engine/reverse.h"
#include "engine/steps.h"

namespace brm {

void split(CaseView& v) {
  common::ResultsRecord& r = v.r;
  forms::ComboBox& children = v.supportChildren;
  forms::ComboBox& ncDependents = v.noncustodial.dependents;
  forms::ComboBox& cDependents = v.custodial.dependents;
  v.owedBy.setCaption("");
  v.owedBy.visible = false;
  const double mode = v.split.num();
  if (mode != 1 && mode != 2) return;

  {
    // The case as entered comes back whatever happens between the runs.
    r.sp1 = children.text();
    r.sp2 = ncDependents.text();
    r.sp3 = cDependents.text();
    CaseGuard guard(v, {children, ncDependents, cDependents});
    children.setText(v.splitx.str());
    v.recalc();
    r.sp4 = r.msa.num();

    // Undone also when Reverse's own runs fail: by then the parents are exchanged.
    guard.undoOnExit([&v] { reverseCase(v); });
    reverseCase(v);
    children.setText(v.splity.str());
    v.recalc();
    r.sp5 = r.msa.num();

    guard.restore();
  }

  r.sp6 = std::fabs(r.sp5 - r.sp4);
  v.sp4 = r.sp4;
  v.sp5 = r.sp5;
  v.sp6 = r.sp6;
  v.splitowe1 = common::format(r.sp6, "$##,##0.00");
  if (r.sp4 > r.sp5)
    v.splitowe = "NC";
  else if (r.sp5 > r.sp4)
    v.splitowe = "C";
  else
    v.splitowe = "";
  v.support.setCaption(common::format(r.sp6, "$##,##0.00"));

  const std::string owes = v.splitowe.str();
  if (owes.empty()) return;
  std::string name = owes == "NC" ? v.noncustodial.name.text() : v.custodial.name.text();
  if (name.empty()) name = owes == "NC" ? "Noncustodial" : "Custodial";
  v.owedBy.setCaption("Owed by " + name);
  v.owedBy.visible = true;
}

}  // namespace brm
