/*
 * Credits are first worked out from the expense, earned income and the Iowa income syr, then
 * limited by each parent's tax, and finally taken off the expense to give its net amount.
 * Overrides enter between these steps, so that later amounts build on them. The taxes bftl and
 * estl must be current before childcarecalculation runs.
 */
#include "engine/child_care.h"

#include "common/text_value.h"
#include "engine/case_view.h"
#include "engine/parent_fields.h"
#include "engine/steps.h"

namespace brm {

namespace {

void childcare(CaseView& v, int which) {
  ParentFields& f = v.parent(which);
  double count = num(f.childCareCount);
  if (count == 0 && num(f.childCareExpense) > 0) {
    // The count goes into the box as well as the local variable, so the next run finds 1 and does
    // not alert again.
    f.childCareCount.setText("1");
    count = 1;
    v.tell(std::string(which == 1 ? "Alert - Non-Custodial Parent" : "Alert - Custodial Parent") +
           "\r\n\r\n"
           "The number of children in childcare cannot be zero if you list child care "
           "expenses.  This has been changed to one child.  Please check to make sure the "
           "actual number of children in childcare in the OTHER DEDUCTIONS category is "
           "accurate.");
  }
  f.cce = num(f.childCareExpense);
  double earned = num(f.wage) + num(f.selfEmployment);
  double qualifying = f.cce;
  // The cap touches only the amount that earns credit; cce keeps the full expense, from which the
  // net expense is later derived.
  if (count > 1 && qualifying > 6000) qualifying = 6000;
  if (count == 1 && qualifying > 3000) qualifying = 3000;
  if (earned == 0) {
    f.fcc = 0;
    f.scc = 0;
    f.sfcctc = 0;
    return;
  }
  f.fcc = federalChildCareRate(earned) * qualifying;
  // The Iowa share is taken of the federal credit before the tax limits it. With 16000 earned, one
  // child, an expense of 4000 and syr at 16000, fcc is 0.34 x 3000 = 1020 and scc is 0.65 x 1020 =
  // 663.
  f.scc = iowaChildCareShare(f.syr) * f.fcc;
  f.sfcctc = f.fcc + f.scc;
}

}  // namespace

double federalChildCareRate(double earnedIncome) {
  if (earnedIncome <= 15000) return 0.35;
  // 34% up to 17000, one point less for each further 2000, 20% above 43000.
  double upper = 17000;
  for (int percent = 34; percent >= 21; --percent, upper += 2000)
    if (earnedIncome <= upper) return percent / 100.0;
  return 0.20;
}

double iowaChildCareShare(double y) {
  if (y < 10000) return 0.75;
  if (y < 20000) return 0.65;
  if (y < 25000) return 0.55;
  if (y < 35000) return 0.50;
  if (y < 45000) return 0.40;
  return 0;
}

void childcare1(CaseView& v) { childcare(v, 1); }
void childcare2(CaseView& v) { childcare(v, 2); }

void childcarecalculation(CaseView& v) {
  childcare1(v);
  childcare2(v);
  for (int which : {1, 2}) {
    ParentFields& f = v.parent(which);
    f.tempf = f.fcc > f.bftl ? f.bftl.num() : f.fcc.num();
    if (!f.ccFedCreditOverride.text().empty()) {
      f.tempf = num(f.ccFedCreditOverride);
      f.fcc = f.tempf.num();
    }
    f.temps = f.scc < f.estl ? f.scc.num() : f.estl.num();
    if (!f.ccStateCreditOverride.text().empty()) {
      f.temps = num(f.ccStateCreditOverride);
      f.scc = f.temps.num();
    }
    // The part of the Iowa credit above the tax is refundable: without overrides, scc 663 against
    // estl 500 gives temps 500 and tempc 163.
    double refund = f.scc - f.estl;
    f.tempc = refund > 0 ? refund : 0;
    applyOverride(f.ccStateRefundOverride, f.tempc);
    f.ncce = f.cce - f.tempf - f.temps - f.tempc;
    if (f.cce == 0) {
      // The overrides still hold for a parent without child care expenses.
      f.ncce = 0;
      f.tempf = 0;
      f.temps = 0;
      f.tempc = 0;
      applyOverride(f.ccFedCreditOverride, f.tempf);
      applyOverride(f.ccStateCreditOverride, f.temps);
      applyOverride(f.ccStateRefundOverride, f.tempc);
    }
    // Applied last, so that a typed net expense also wins over the zero set for a parent without
    // expenses.
    applyOverride(f.ccNetExpenseOverride, f.ncce);
  }
  // Amounts typed by hand must survive a recalculation, so the boxes are filled only when that
  // mode is off.
  if (v.creditsByHand.value() != 1) {
    v.noncustodial.stateCreditAmount.setText(common::format(v.r.temp1s, "##0.00"));
    v.custodial.stateCreditAmount.setText(common::format(v.r.temp2s, "##0.00"));
  }
}

}  // namespace brm
