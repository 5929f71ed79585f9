#include "engine/fica.h"

#include <algorithm>

#include "app/program.h"
#include "engine/parent_fields.h"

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
  if (earnings <= 0) earnings = 0;
  double tax = 0;
  if (earnings < kNetEarningsFloor) {
    tax = 0;
  } else if (fyr <= kWageBase) {
    tax = kSelfEmploymentRate * earnings;
  } else {
    double remaining = other < kWageBase ? kWageBase - other : 0;
    double socialSecurity = earnings < remaining ? kSelfEmploymentSocialSecurity * earnings
                                                 : kSelfEmploymentSocialSecurity * remaining;
    tax = socialSecurity + kSelfEmploymentMedicare * earnings;
  }
  return 0.5 * tax;
}

void Form5::secalc1() { set1 = selfEmploymentHalf(num(p.Form1.Text5), fyr1); }
void Form5::secalc2() { set2 = selfEmploymentHalf(num(p.Form1.Text6), fyr2); }

void ficaStep(Program& p) {
  for (int which : {1, 2}) {
    ParentFields f = parentFields(p, which);
    const double ficayr = plusOtherIncomes(num(f.wage) + num(f.selfEmployment), f,
                                           f.otherAFica.value() == 1, f.otherBFica.value() == 1);
    f.ficayr = ficayr;
    double wages = ficayr - num(f.selfEmployment);
    f.ssmtd = kEmployeeSocialSecurity * std::min(wages, kWageBase) + kEmployeeMedicare * wages;
    f.ficatax = f.ssmtd + 2 * f.set;
    applyOverride(f.ficaOverride, f.ficatax);
  }
}

}  // namespace brm
