#pragma once
// Federal income tax of 2009 for both parents: gross income, exemptions and their phase-out,
// standard deduction, adjusted gross and taxable income, the rate schedules, the child tax
// credit and the additional federal credits. Each step runs for both parents.

namespace brm {

struct CaseView;

// The rate schedules on taxable income t; a row applies when lower < t <= upper.
// fedtaxsingle(8350) -> 835, fedtaxsingle(8351) -> 835.15.
double fedtaxsingle(double t);
double fedtaxhead(double t);
double fedtaxseparate(double t);

// Gross income fyr, exemptions pe/fpe, the age-or-blindness addition oldblind and the
// standard deduction fs with its override.
void federalIncomeAndDeductions(CaseView& v);
// Spousal support paid S, agi = fyr - S - set, then the exemption phase-out.
void federalAdjustedGrossIncome(CaseView& v);
// ntif = fyr - fpe - oldblind - fs - S - set, never below 0.
void federalTaxableIncome(CaseView& v);
// bftl from the schedules, the federal child care credit, the child tax credit, the
// additional credits of the credits window and the federal tax override: ftl.
void federalTaxLiability(CaseView& v);

// The spousal support a parent's taxable incomes leave out: the box's value, 0 when the
// box is empty or the overrides window keeps spousal support taxable.
struct ParentFields;
double spousalSupportDeducted(const CaseView& v, const ParentFields& f);

// The federal gross income from the boxes as they stand: wages, self-employment, alimony,
// interest and each other income above 0 flagged federal-taxable.
double federalGross(const ParentFields& f);

}  // namespace brm
