#pragma once
// The exchange behind "Reverse": everything entered for the noncustodial parent moves to
// the custodial parent's fields and back, across the main screen, the overrides and credits
// windows, the affidavit's deduction fields and the case information; the petitioner stays
// the same party, so its role flips.
//
// Data flow: reverseCase -> petitioner "NC" <-> "C" -> every pair of exchangedPairs(), one
// pair at a time (a check box's Click runs as its value changes) -> calc, twice. Split
// custody calls it as the silent Reverse; the interactive Reverse asks first and explains
// afterwards around the same call.

#include <vector>

#include "common/results_record.h"

namespace brm {

class Program;

// The windows whose fields are exchanged, and the results record's case information.
enum class PairPlace { Form1, Form11, Form7, Form2, Record };

// One exchanged pair: the noncustodial field first. Controls are named; a record pair
// names its members and points to them.
struct ExchangedPair {
  PairPlace place;
  const char* noncustodial;
  const char* custodial;
  common::Variant common::ResultsRecord::*noncustodialMember = nullptr;
  common::Variant common::ResultsRecord::*custodialMember = nullptr;
  // Record values exchanged as their numeric values (an empty value arrives as 0).
  bool asNumbers = false;
};

// Every pair Reverse exchanges, listed once.
const std::vector<ExchangedPair>& exchangedPairs();

// Flips petitioner ("NC" <-> "C", any other value stays), exchanges every pair, then runs
// calc twice. Text and choice boxes exchange their text, check boxes their value.
void reverseCase(Program& p);

}  // namespace brm
