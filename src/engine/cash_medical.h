#pragma once
// Cash medical support: a parent who does not insure the children pays a share of gross
// income, the rate set by the parent's net monthly income before cash medical support and
// the number of children.
//
// Data flow: calc's preliminary pnmi1/pnmi2 and grossincomeyr1/2, the insurance boxes
// (Form1.Text13/Text21) and the overrides (Form11.Text9/Text10) of the case view ->
// cashmedicalcalc -> the boxes Form1.Text14/Text22 (yearly), Label49 (monthly) and the
// warning Label47 -> calc takes the boxes off the net incomes.

#include <string>

namespace brm {

struct CaseView;

// The share of monthly gross income for a net monthly income and a number of children:
// 0 at or below 850, then 0.01 to 0.05 by the thresholds of the children's row; with fewer
// than one child, 0.01 above 850. cashMedicalRate(1051, 1) -> 0.02.
double cashMedicalRate(double netMonthly, double children);

// The text of the "Health/Cash Medical Info" report, lines ended by CR LF.
std::string cashMedicalReport(CaseView& v);
// The Click of Form1.Command8: shows the report; it recalculates nothing.
void cashmedicalinfo(CaseView& v);

}  // namespace brm
