#pragma once
// Social Security and Medicare tax of 2009: half the self-employment tax (set, by
// secalc1/secalc2) and each parent's total FICA liability (ficatax).

namespace brm {

struct CaseView;
struct ParentFields;

// Half the self-employment tax of self-employment income s when the federal gross income
// is fyr: selfEmploymentHalf(1000, 1000) -> 0.5 x 0.153 x 923.5.
double selfEmploymentHalf(double s, double fyr);

// ficayr, ssmtd and ficatax with the FICA override, for both parents.
void ficaStep(CaseView& v);

}  // namespace brm
