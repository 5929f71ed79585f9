/*
 * Half the self-employment tax is worked out first from gross income, and each parent's total is
 * then the employee tax on the other earnings plus twice that half. secalc1 and secalc2 therefore
 * need fyr, and must run before ficaStep.
 */
#include "engine/fica.h"

#include <algorithm>

#include "engine/case_view.h"
#include "engine/parent_fields.h"
#include "engine/steps.h"

namespace brm {

namespace {

constexpr double kNetEarningsShare = 0.9235;
constexpr double kNetEarningsFloor = 400;
constexpr double kWageBase = 106800;
constexpr double kSelfEmploymentRate = 0.153;
constexpr double kSelfEmploymentSocialSecurity = 0.124;
constexpr double kSelfEmploymentMedicare = 0.029;
constexpr double kEmployeeSocialSecurity = 0.062;
constexpr double kEmployeeMedicare = 0.0145;

}  // namespace

double selfEmploymentHalf(double s, double fyr) {
  if (s == 0) return 0;
  // All the parent's other federal income uses up the wage base first, not only wages.
  double other = fyr - s;
  double earnings = kNetEarningsShare * s;
  // A loss counts as 0 and so falls below the floor of 400, giving no tax.
  if (earnings <= 0) earnings = 0;
  double tax = 0;
  if (earnings < kNetEarningsFloor) {
    tax = 0;
  } else if (fyr <= kWageBase) {
    tax = kSelfEmploymentRate * earnings;
  } else {
    // With s 20000 and fyr 120000, other income leaves 6800 of the wage base. Social security is
    // 0.124 x 6800 = 843.20, Medicare is 0.029 x 18470 = 535.63, and half the sum is returned.
    double remaining = other < kWageBase ? kWageBase - other : 0;
    double socialSecurity = earnings < remaining ? kSelfEmploymentSocialSecurity * earnings
                                                 : kSelfEmploymentSocialSecurity * remaining;
    tax = socialSecurity + kSelfEmploymentMedicare * earnings;
  }
  return 0.5 * tax;
}

void secalc1(CaseView& v) {
  v.r.set1 = selfEmploymentHalf(num(v.noncustodial.selfEmployment), v.r.fyr1);
}
void secalc2(CaseView& v) {
  v.r.set2 = selfEmploymentHalf(num(v.custodial.selfEmployment), v.r.fyr2);
}

void ficaStep(CaseView& v) {
  for (int which : {1, 2}) {
    ParentFields& f = v.parent(which);
    const double ficayr = plusOtherIncomes(num(f.wage) + num(f.selfEmployment), f,
                                           f.otherAFica.value() == 1, f.otherBFica.value() == 1);
    f.ficayr = ficayr;
    // Self-employment income is taken out because its tax enters through set below.
    double wages = ficayr - num(f.selfEmployment);
    f.ssmtd = kEmployeeSocialSecurity * std::min(wages, kWageBase) + kEmployeeMedicare * wages;
    f.ficatax = f.ssmtd + 2 * f.set;
    applyOverride(f.ficaOverride, f.ficatax);
  }
}

}  // namespace brm
