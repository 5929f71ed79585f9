/*
 * Gross income, exemptions and deductions lead to adjusted gross income, then to taxable income,
 * and last to the tax after credits. The steps pass their results through the parents' fields, so
 * they must run in that order, with the self-employment amount set in place before adjusted gross
 * income is computed. The exemption phase-out lowers fpe in place, which is why each calculation
 * must begin by setting fpe anew. Overrides replace a computed value where it arises, so later
 * steps use them.
 */
#include "engine/federal_tax.h"

#include <cmath>

#include "common/text_value.h"
#include "engine/case_view.h"
#include "engine/parent_fields.h"
#include "engine/steps.h"
#include "engine/tax_table.h"

namespace brm {

namespace {

// A row gives its lower and upper bounds, the tax due at the lower bound and the rate on income
// above it. A taxable income of 10000 gives 835 + 0.15 x 1650 = 1082.50. When a rate or bound
// changes, the starting tax of the rows above it must change too.
constexpr TaxRow kSingle[] = {{0, 8350, 0, 0.10},
                              {8350, 33950, 835, 0.15},
                              {33950, 82250, 4675, 0.25},
                              {82250, 171550, 16750, 0.28},
                              {171550, 372950, 41754, 0.33},
                              {372950, kNoUpperBound, 108216, 0.35}};
constexpr TaxRow kHead[] = {{0, 11950, 0, 0.10},           {11950, 45500, 1195, 0.15},
                            {45500, 117450, 6227.5, 0.25}, {117450, 190200, 24215, 0.28},
                            {190200, 372950, 44585, 0.33}, {372950, kNoUpperBound, 104892.5, 0.35}};
constexpr TaxRow kSeparate[] = {{0, 8350, 0, 0.10},
                                {8350, 33950, 835, 0.15},
                                {33950, 68525, 4675, 0.25},
                                {68525, 104425, 13318.75, 0.28},
                                {104425, 186475, 23370.75, 0.33},
                                {186475, kNoUpperBound, 50447.25, 0.35}};

constexpr double kExemption = 3650;
constexpr double kExemptionFloor = 2433;
constexpr double kPhaseOutStep = 2500;
constexpr double kChildTaxCredit = 1000;

}  // namespace

double fedtaxsingle(double t) { return scheduleTax(kSingle, t); }
double fedtaxhead(double t) { return scheduleTax(kHead, t); }
double fedtaxseparate(double t) { return scheduleTax(kSeparate, t); }

double spousalSupportDeducted(const CaseView& v, const ParentFields& f) {
  if (f.spousalSupport.text().empty() || v.spousalSupportTaxable.value() == 1) return 0;
  return num(f.spousalSupport);
}

double federalGross(const ParentFields& f) {
  return plusOtherIncomes(baseIncome(f), f, f.otherAFederal.value() == 1,
                          f.otherBFederal.value() == 1);
}

void federalIncomeAndDeductions(CaseView& v) {
  for (int which : {1, 2}) {
    ParentFields& f = v.parent(which);
    f.fyr = federalGross(f);
    // The one added is the parent's own exemption.
    f.pe = num(f.dependents) + 1;
    f.fpe = kExemption * f.pe;
    Filing filing = filingOf(f.filingStatus);
    f.oldblind = 0;
    // Age and blindness together still give the addition once.
    if (f.overSixtyFive.text() == "Yes" || f.blind.text() == "Yes")
      f.oldblind = filing == Filing::MarriedSeparated ? 1100 : 1400;
    f.fs = filing == Filing::HeadOfHouse ? 8350 : 5700;
    applyOverride(f.fedStdDedOverride, f.fs);
  }
}

void federalAdjustedGrossIncome(CaseView& v) {
  for (int which : {1, 2}) {
    ParentFields& f = v.parent(which);
    f.agi = f.fyr - spousalSupportDeducted(v, f) - f.set;
  }
  // The phase-out needs agi, and it must finish before federalTaxableIncome subtracts fpe.
  exemptincome(v);
}

void exemptincome(CaseView& v) {
  for (int which : {1, 2}) {
    ParentFields& f = v.parent(which);
    double threshold = 166800;
    switch (filingOf(f.filingStatus)) {
      case Filing::Single:
        threshold = 166800;
        break;
      case Filing::HeadOfHouse:
        threshold = 208500;
        break;
      case Filing::MarriedSeparated:
        threshold = 250200;
        break;
    }
    double agi = f.agi;
    if (agi < threshold) continue;
    double stepAmount = 0.02 * f.fpe;
    // One step at the threshold itself, one more for each full 2500 above it.
    double steps = std::floor((agi - threshold) / kPhaseOutStep) + 1;
    // Each step takes 2 per cent of the exemptions as they stood before the reduction. For a
    // single parent with fpe 3650 and agi 170000, the excess of 3200 makes two steps of 73,
    // leaving 3504.
    double fpe = f.fpe - steps * stepAmount;
    if (fpe < kExemptionFloor) fpe = kExemptionFloor;
    f.fpe = fpe;
  }
}

void federalTaxableIncome(CaseView& v) {
  for (int which : {1, 2}) {
    ParentFields& f = v.parent(which);
    double ntif = f.fyr - f.fpe - f.oldblind - f.fs - spousalSupportDeducted(v, f) - f.set;
    f.ntif = ntif <= 0 ? 0 : ntif;
  }
}

void childtaxcreditphaseout(CaseView& v) {
  // The flags are cleared before the early return, so a phase-out from an earlier run is not still
  // reported when the credits are typed by hand. In that mode ctc is left alone, and
  // federalTaxLiability does not read it.
  v.r.ctco1 = 0;
  v.r.ctco2 = 0;
  if (v.creditsByHand.value() == 1) return;
  for (int which : {1, 2}) {
    ParentFields& f = v.parent(which);
    double children = num(f.dependents) - num(f.olderDependents);
    if (children < 0) children = 0;
    double credit = kChildTaxCredit * children;
    double threshold = filingOf(f.filingStatus) == Filing::MarriedSeparated ? 55000 : 75000;
    // Whole cents keep an exact multiple of 1000 from being raised by binary noise.
    double excess = common::roundDecimal(f.agi - threshold, 6);
    if (excess <= 0) {
      f.ctc = credit;
      continue;
    }
    f.ctco = 1;
    // Each started 1000 of excess costs 50. A single parent with two children and agi 78200 has an
    // excess of 3200, counted as 4000, so the credit falls from 2000 to 1800 before the limit by
    // bftl.
    double reduction = 0.05 * std::ceil(excess / 1000) * 1000;
    double ctc = credit - reduction;
    if (ctc > f.bftl) ctc = f.bftl;
    if (ctc < 0) ctc = 0;
    f.ctc = ctc;
  }
}

void federalTaxLiability(CaseView& v) {
  for (int which : {1, 2}) {
    ParentFields& f = v.parent(which);
    // Taking the substring from position 0 is valid for a short or empty text too, which is then
    // kept whole.
    f.sd = f.filingStatus.text().substr(0, 2);
    switch (filingOf(f.filingStatus)) {
      case Filing::Single:
        f.bftl = fedtaxsingle(f.ntif);
        break;
      case Filing::HeadOfHouse:
        f.bftl = fedtaxhead(f.ntif);
        break;
      case Filing::MarriedSeparated:
        f.bftl = fedtaxseparate(f.ntif);
        break;
    }
  }
  // Both parents' bftl must be known by now: the child care step and the child tax credit each
  // handle both parents and limit credits by it.
  childcarecalculation(v);
  childtaxcreditphaseout(v);
  bool automatic = v.creditsByHand.value() != 1;
  for (int which : {1, 2}) {
    ParentFields& f = v.parent(which);
    if (automatic) f.fedCreditAmount.setText(common::format(f.tempf + f.ctc, "##0.00"));
    double tax = f.bftl;
    // The credit is read from the box in both modes, so typed and computed amounts take the same
    // path, and a computed one arrives rounded to cents.
    f.atc = num(f.fedCreditAmount);
    if (f.atc > 0) tax -= f.atc;
    // A credit larger than the tax leaves 0, not a negative tax.
    if (tax < 0) tax = 0;
    f.ftl = tax;
    // Applied after the credits, so a typed tax is final and no credit reduces it.
    applyOverride(f.fedTaxOverride, f.ftl);
  }
}

}  // namespace brm
