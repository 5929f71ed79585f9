/*
 * Support is built in two stages that share the results record. guidelinePercentage looks up the
 * basic amount and splits it by income, and monthlySupport then adds health insurance, credits the
 * noncustodial parent's premium and takes off the visitation credit. The second stage reads the
 * first one's amount, shares and beyond-schedule flag, so the order is fixed.
 */
#include "engine/guideline.h"

#include "common/text_value.h"
#include "engine/case_view.h"
#include "engine/parent_fields.h"

namespace brm {

namespace {

constexpr double kBeyondSchedule[] = {2174, 3064, 3515, 3927, 4319};
constexpr double kLowIncome[] = {1551, 2001, 2251, 2301, 2351};
constexpr double kDependentShare[] = {0, 0.08, 0.12, 0.14, 0.15, 0.16};
constexpr double kDependentMaximum[] = {0, 800, 1200, 1400, 1500, 1600};
constexpr double kGuidelineLimit = 20000;

// Row of a per-children table: 1 to 4, then 5 for five or more.
int childrenRow(int children) {
  if (children >= 5) return 4;
  return children < 1 ? 0 : children - 1;
}

}  // namespace

bool lowIncomeFor(double children, double nmi1) {
  // Without this test scheduleChildren would read 0 as one child and compare the income with 1551.
  if (children < 1) return false;
  return nmi1 < lowIncomeThreshold(scheduleChildren(children));
}

int scheduleChildren(double count) {
  if (count <= 0) return 1;
  // Counts of five or more are settled before the conversion, so a huge number never reaches
  // toInt; a failed conversion counts as one child.
  return count >= 5 ? 5 : common::toInt(count).value_or(1);
}

double beyondScheduleAmount(int children) { return kBeyondSchedule[childrenRow(children)]; }
double lowIncomeThreshold(int children) { return kLowIncome[childrenRow(children)]; }

bool refreshSchedule(CaseView& v) {
  v.schedule.refresh(v.programFolder + "brmnoc.txt");
  return v.schedule.canFail();
}

void qualifiedAdditionalDependents(CaseView& v) {
  for (int which : {1, 2}) {
    ParentFields& f = v.parent(which);
    double k = num(f.additionalDependents);
    if (k == 0) {
      f.add = 0;
      continue;
    }
    int row = k >= 5 ? 5 : k < 1 ? 0 : common::toInt(k).value_or(0);
    double add = kDependentShare[row] * f.grossincomemo;
    // The maximum is monthly, so it must be applied before the amount is made yearly. Two
    // dependents and a monthly gross of 12000 give 1440, cut to 1200, then 14400 a year.
    if (add > kDependentMaximum[row]) add = kDependentMaximum[row];
    if (add > 0) add = 12 * add;
    f.add = add;
  }
}

void guidelinePercentage(CaseView& v) {
  common::ResultsRecord& r = v.r;
  r.cnmi = r.nmi1 + r.nmi2;
  const int children = scheduleChildren(num(v.supportChildren));
  r.lec = 0;
  if (r.nmi1 < lowIncomeThreshold(children)) {
    // Below the threshold the noncustodial income alone is looked up. For two children, nmi1 1900
    // and nmi2 2500 use 1900 instead of 4400.
    r.cnmi = r.nmi1.num();
    r.lec = 1;
  }
  r.maxcs = 0;
  ScheduleMatch match = v.schedule.lookup(r.cnmi, children);
  r.cs = match.cs;
  if (match.beyond) r.maxcs = 1;

  double nai1 = r.nai1, nai2 = r.nai2;
  if (nai1 == 0 && nai2 > 0) {
    r.percinc1 = 0;
    r.percinc2 = 100;
  } else if (nai1 > 0 && nai2 == 0) {
    r.percinc1 = 100;
    r.percinc2 = 0;
  } else if (nai1 == 0 && nai2 == 0) {
    // With no income on either side the whole share goes to the noncustodial parent, and the
    // division by zero is avoided.
    r.percinc1 = 100;
    r.percinc2 = 0;
  } else if (nai1 + nai2 != 0) {
    // Incomes that cancel out (one negative after cash medical) leave the shares as they
    // were.
    r.percinc1 = 100 * nai1 / (nai1 + nai2);
    r.percinc2 = 100 * nai2 / (nai1 + nai2);
  }
}

void monthlySupport(CaseView& v) {
  common::ResultsRecord& r = v.r;
  const forms::TextBox& ncInsurance = v.noncustodial.healthInsurance;
  r.bsobhi = r.cs.num();
  r.totalobligation = r.cs + num(ncInsurance) / 12 + num(v.custodial.healthInsurance) / 12;
  bool lowIncome = lowIncomeFor(num(v.supportChildren), r.nmi1);
  if (lowIncome) {
    // The low-income amount is the schedule's figure as it stands: no insurance is added, shared
    // or credited.
    r.msa = r.cs.num();
    r.ps1 = r.cs.num();
    r.ps2 = 0;  // no custodial share here, never the last case's
  } else {
    // With cs 1000, a 60 per cent share and a noncustodial premium of 1200 a year, the total is
    // 1100, ps1 is 660 and msa is 560.
    r.ps1 = r.percinc1 / 100 * r.totalobligation;
    r.ps2 = r.percinc2 / 100 * r.totalobligation;
    // The noncustodial parent's own premium is credited; the result may fall below 0.
    r.msa = r.ps1 - num(ncInsurance) / 12;
  }

  // This can only raise the flag, so a beyond result from the lookup stands; exactly 20000 does
  // not raise it.
  if (r.cnmi > kGuidelineLimit) r.maxcs = 1;
  v.beyond(r.maxcs == 1);
  // The analysis report (document code 6) leaves this first write out; the final write of
  // the calculation still shows the support.
  if (r.v != 6) v.support.setCaption(common::plainNumber(r.msa));

  // Reset on each run, so that no earlier visitation credit remains when the band gives none.
  r.evperc = 0;
  r.evc = 0;
  r.emsa = 0;
  const std::string& band = v.visitationBand.text();
  if (band.size() >= 3 && band[0] != '0') {
    if (band.compare(0, 3, "128") == 0) r.evperc = 0.15;
    if (band.compare(0, 3, "148") == 0) r.evperc = 0.20;
    if (band.compare(0, 3, "167") == 0) r.evperc = 0.25;
    // The credit is based on support before insurance. With cs 1000, 60 per cent and a "148" band,
    // evc is 0.20 x 600 = 120, which takes an msa of 560 down to 440.
    r.psobobhi = lowIncome ? r.bsobhi.num() : r.bsobhi * r.percinc1 / 100;
    r.evc = r.evperc * r.psobobhi;
    r.emsa = r.msa - r.evc;
    v.support.setCaption(common::plainNumber(r.emsa));
  }
}

}  // namespace brm
