#pragma once
// The guideline amount: the qualified additional dependents deduction, the combined net
// monthly income with the noncustodial parent's low-income rule, the schedule lookup, the
// income shares, the monthly support with the beyond-the-guidelines notice and the
// extraordinary visitation credit. The schedule file brmnoc.txt: engine/schedule.h.

#include <string>

#include "engine/schedule.h"

namespace brm {

struct CaseView;

// Looks at the program folder's brmnoc.txt for the lookups to come (v.schedule). True when
// one of them can fail: the file is missing or unreadable, or has a damaged line.
bool refreshSchedule(CaseView& v);

// The message of a calculation that fails, above all for a schedule that cannot be read;
// `programFolder` is named in it in capitals, without its trailing slash.
std::string majorErrorMessage(std::string programFolder);

// The schedule column of a count of support children: 1 for a count of 0 or less, 5 for
// five or more. scheduleChildren(0) -> 1, scheduleChildren(7) -> 5.
int scheduleChildren(double count);

// Monthly support beyond the last line of the schedule: 2174 for one child ... 4319 for
// five or more.
double beyondScheduleAmount(int children);
// The noncustodial net monthly income below which the low-income rule applies:
// 1551 for one child ... 2351 for five or more.
double lowIncomeThreshold(int children);
// Whether the noncustodial parent's low-income rule holds for the support owed: at least one
// support child and nmi1 below the threshold for that many. lowIncomeFor(0, 100) -> false.
bool lowIncomeFor(double children, double nmi1);

// add1/add2 (yearly) from the counts of qualified additional dependents.
void qualifiedAdditionalDependents(CaseView& v);
// cnmi, lec, cs, maxcs and the shares percinc1/percinc2.
void guidelinePercentage(CaseView& v);
// bsobhi, totalobligation, ps1/ps2, msa, the beyond-the-guidelines notice, the visitation credit
// (evperc, psobobhi, evc, emsa) and the support label.
void monthlySupport(CaseView& v);

}  // namespace brm
