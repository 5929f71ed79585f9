#pragma once
// What both worksheets print with: the amount forms, the parents' Petitioner and Respondent
// columns, the low-income rule, the weekly amount and the represented party.

#include <functional>
#include <string>

#include "common/variant.h"

namespace common {
class RtfBuilder;
}

namespace brm {

class Program;

namespace worksheet {

// "$##,##0.00": 1234.5 -> "$1,234.50", -12 -> "-$12.00", a value never computed -> "".
std::string dollars(const common::Variant& value);
// An amount the worksheet subtracts, "##,##0.00" in angle brackets: 1234.5 -> "<1,234.50>".
std::string subtracted(const common::Variant& value);
// "##,##0.00": 1234.5 -> "1,234.50"; percentages print so too.
std::string plainAmount(const common::Variant& value);
// The weekly form of a monthly amount as it is printed, to the cent: $433.33 -> "$100.00".
std::string weekly(const common::Variant& monthly);

// The whole number a count prints as: 2 -> "2".
std::string count(double value);
// "child" for exactly one, "children" otherwise (0 included).
std::string children(double number);

// Whether the low-income rule holds for an adjusted net monthly income with `count` support
// children: below 1551, 2001, 2251, 2301 or 2351 for 1, 2, 3, 4, 5 or more; always for fewer
// than one child. belowLowIncome(1, 1550.99) -> true, belowLowIncome(1, 1551) -> false.
bool belowLowIncome(double count, double income);

// The heading that opens each page after the first, ending its paragraph:
// "Child Support Guidelines Worksheet (\i cont'd\i0)\par".
void continuationHeading(common::RtfBuilder& doc);

// The case's party roles: "C" makes the custodial parent the petitioner.
bool custodialPetitions(const Program& p);
// The member of a parents' pair (noncustodial first) in the Petitioner column, and in the
// Respondent column.
const common::Variant& petitionerSide(const Program& p, const common::Variant& noncustodial,
                                      const common::Variant& custodial);
const common::Variant& respondentSide(const Program& p, const common::Variant& noncustodial,
                                      const common::Variant& custodial);

// Form5.represent, set to "Petitioner" first when it is empty.
std::string representedParty(Program& p);
// The name of the parent the lawyer represents, from the main screen's name boxes.
std::string representedName(Program& p);

// The tables as the number of children changes: for each count from `children` - 1 down to
// the larger of 1 and `children` - 8, the number of support children and the twelve inputs
// that change with it (children claimed, aged 17 and older, in child care, child care
// expenses, health insurance premiums, qualified additional dependents) are set from that
// count's row of the children table (a count the table lacks takes the case's own inputs
// for it, as the table builds them), the engine runs (with the shared-care steps when
// `shared`) and `row` prints the count. The inputs are put back and the case recomputed
// afterwards, also when a run fails; under shared care the shared-care values too.
void forEachFewerChildren(Program& p, int children, bool shared,
                          const std::function<void(int count)>& row);

}  // namespace worksheet
}  // namespace brm
