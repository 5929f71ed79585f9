#pragma once
// The exchange behind "Reverse": everything entered for the noncustodial parent moves to
// the custodial parent's fields and back, across the main screen, the overrides and credits
// windows, the affidavit's deduction fields and the case information; the petitioner stays
// the same party, so its role flips.
//
// Data flow: reverseCase -> petitioner "NC" <-> "C" -> every exchanged pair of the case
// view (bound from the parents' table, input/parent_pairs.h), one pair at a time (a check
// box's Click runs as its value changes) -> recalc, twice. Split custody calls it as the
// silent Reverse; the interactive Reverse asks first and explains afterwards around the same
// call.

namespace brm {

struct CaseView;

// Flips petitioner ("NC" <-> "C", any other value stays), exchanges every pair that does not
// stay with the role, then runs calc twice. Text and choice boxes exchange their text, check
// boxes their value, results-record fields their value (or its number).
void reverseCase(CaseView& v);

}  // namespace brm
