/*
 * Works out both parents' Iowa tax into estl, finishing one step for both before the next begins.
 * Income less the federal tax, standard deduction, stset and spousal support gives ntis, which the
 * brackets turn into stl; credits, the child care result and the surtax then shape estl. The
 * fields carry the figures from loop to loop, so ftl and set must be filled beforehand and the
 * loops keep their order.
 */
#include "engine/iowa_tax.h"

#include <functional>

#include "common/text_value.h"
#include "engine/case_view.h"
#include "engine/federal_tax.h"
#include "engine/parent_fields.h"
#include "engine/steps.h"
#include "engine/tax_table.h"

namespace brm {

namespace {

// Lower bound, upper bound, tax due at the lower bound, rate above it. Changing one row affects
// the next: 5.07 + 1407 * 0.0072 gives the 15.20 below.
constexpr TaxRow kIowa[] = {{0, 1407, 0, 0.0036},
                            {1407, 2814, 5.07, 0.0072},
                            {2814, 5628, 15.20, 0.0243},
                            {5628, 12663, 83.58, 0.045},
                            {12663, 21105, 400.16, 0.0612},
                            {21105, 28140, 916.81, 0.0648},
                            {28140, 42210, 1372.68, 0.068},
                            {42210, 63315, 2329.44, 0.0792},
                            {63315, kNoUpperBound, 4000.96, 0.0898}};

}  // namespace

double iowatax(double t) { return scheduleTax(kIowa, t); }

double schoolSurtaxRate(const std::string& district) {
  if (district.empty() || district.back() != '%') return 0;
  size_t end = district.size() - 1;
  // With fewer than two characters before the sign, the piece starts at 0; a lone "%" leaves it
  // empty.
  size_t start = end >= 2 ? end - 2 : 0;
  return common::val(district.substr(start, end - start)) / 100;
}

void iowaIncomeTax(CaseView& v) {
  // The views themselves, not copies of them.
  const std::reference_wrapper<ParentFields> parents[] = {v.noncustodial, v.custodial};
  for (ParentFields& f : parents)
    f.syr =
        plusOtherIncomes(baseIncome(f), f, f.otherAState.value() == 1, f.otherBState.value() == 1);
  for (ParentFields& f : parents) f.stset = f.set.num();
  for (ParentFields& f : parents) {
    f.iowasd = filingOf(f.filingStatus) == Filing::HeadOfHouse ? 4390 : 1780;
    applyOverride(f.stateStdDedOverride, f.iowasd);
  }
  for (ParentFields& f : parents) f.sspo = spousalSupportDeducted(v, f);
  for (ParentFields& f : parents) {
    double ntis = f.syr - f.ftl - f.iowasd - f.stset - f.sspo;
    f.ntis = ntis < 0 ? 0 : ntis;
  }
  for (ParentFields& f : parents) f.stl = iowatax(f.ntis);
  for (ParentFields& f : parents) {
    // A head of household with two dependents, neither over 65 nor blind, gets 40 + 40 + 80 = 160.
    double credit = 40;
    if (filingOf(f.filingStatus) == Filing::HeadOfHouse) credit += 40;
    if (f.overSixtyFive.text() == "Yes") credit += 20;
    if (f.blind.text() == "Yes") credit += 20;
    credit += 40 * num(f.dependents);
    f.iacred = credit;
  }
  // Low-income exemption.
  for (ParentFields& f : parents) f.liste = 0;
  for (ParentFields& f : parents) {
    // Unlike ntis, the tested income is not reduced by federal tax or the standard deduction.
    f.tntis = f.syr - f.stset - f.sspo;
    double tested = f.tntis;
    bool single = filingOf(f.filingStatus) == Filing::Single;
    bool exempt = single ? tested <= 9000 : tested <= 13500;
    if (f.overSixtyFive.text() == "Yes")
      exempt = exempt || (single ? tested <= 18000 : tested <= 24000);
    if (exempt) {
      f.stl = 0;
      f.liste = 1;
    }
  }
  for (ParentFields& f : parents) {
    f.steic = 0;
    double estl = f.stl - f.iacred - f.steic;
    f.estl = estl < 0 ? 0 : estl;
  }
  childcarecalculation(v);
  for (ParentFields& f : parents) {
    f.atc = 0;
    if (!f.stateCreditAmount.text().empty()) {
      f.atc = num(f.stateCreditAmount);
      f.estl = f.estl - f.atc;
    }
  }
  for (ParentFields& f : parents) {
    // A refundable child care credit stands in place of whatever tax is left.
    if (f.tempc > 0)
      f.estl = -f.tempc.num();
    else if (f.estl <= 0)
      f.estl = 0;
  }
  for (ParentFields& f : parents) {
    f.sts = 0;
    f.stsp = 0;
    f.stsp = schoolSurtaxRate(f.schoolDistrict.text());
    // A refund, held as a negative estl, bears no surtax; a tax of 100 at 0.04 becomes 104.
    if (f.estl > 0) {
      f.sts = f.estl * f.stsp;
      f.estl = f.estl + f.sts;
    }
  }
  // Comes last, so an entered amount replaces the tax with its surtax.
  for (ParentFields& f : parents) applyOverride(f.stateTaxOverride, f.estl);
}

}  // namespace brm
