#pragma once
// CaseView: the case as the engine sees it. app/ builds it once from the windows
// (Program::caseView); the engine reaches no window of its own.
//
//   the parents' fields (ParentFields, bound once) + the other controls below
//     -> the engine's steps -> the results record `r`, the computed boxes and labels
//   a message for the user -> tell; the notice of income beyond the guidelines -> beyond
//   a step that needs a whole recalculation as its callers run it -> recalc (Form5::calc)
//   the guideline schedule, kept between calculations while its file is unchanged -> schedule

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "common/results_record.h"
#include "common/variant.h"
#include "engine/parent_fields.h"
#include "engine/schedule.h"
#include "forms/forms.h"

namespace brm {

// What Reverse does with a pair of the parents' fields.
enum class Exchange {
  Values,     // the two values change places (text, a check box's value, a record value)
  AsNumbers,  // record values change places as their numeric values (empty arrives as 0)
  Kept,       // the pair stays with the role and is not exchanged
};

// Both parents' sides of one pair of fields, bound: a text box, a choice box, a check box
// or a results-record member each.
template <class Value>
struct BoundPair {
  Value& noncustodial;
  Value& custodial;
};
struct ExchangedPair {
  std::variant<BoundPair<forms::TextBox>, BoundPair<forms::ComboBox>, BoundPair<forms::CheckBox>,
               BoundPair<common::Variant>>
      fields;
  Exchange exchange;
};

struct CaseView {
  common::ResultsRecord& r;
  ParentFields noncustodial, custodial;
  // 1 the noncustodial parent, 2 the custodial parent.
  ParentFields& parent(int which) { return which == 1 ? noncustodial : custodial; }
  // Every pair of the parents' fields, in the order Reverse exchanges them.
  std::vector<ExchangedPair> pairs;

  // The main screen.
  forms::ComboBox& supportChildren;  // the number of children for support
  forms::ComboBox& visitationBand;   // "0 to 127", "128 to 147", ...
  forms::Label& support;             // the support label
  forms::Label& cashMedicalWarning;  // beyond a reasonable cost of health insurance
  forms::Label& cashMedicalMonthly;  // the noncustodial parent's monthly cash medical support
  forms::Label& owedBy;              // split custody: "Owed by ..."
  common::Variant& silentload;       // 1 while a case file loads: nothing is computed
  // Split custody: the mode (0 off, 1 or 2), each household's children, both runs, their
  // net amount and who owes it ("NC", "C" or empty) with the amount formatted.
  common::Variant &split, &splitx, &splity, &sp4, &sp5, &sp6, &splitowe, &splitowe1;
  // Shared physical care.
  forms::CheckBox& sharedCare;
  // The additional tax credits are typed by hand, not computed.
  forms::CheckBox& creditsByHand;
  // Spousal support stays taxable.
  forms::CheckBox& spousalSupportTaxable;
  // The twenty-percent mode of each parent: 1 while on.
  common::Variant &twentyNoncustodial, &twentyCustodial;
  // The program folder, with its trailing "/": the guideline schedule is there.
  const std::string& programFolder;

  // A message for the user, OK only.
  std::function<void(const std::string&)> tell;
  // The notice of a combined income beyond the guidelines, shown (true) or taken away.
  std::function<void(bool)> beyond;
  // The whole recalculation as the program's callers run it.
  std::function<void()> recalc;

  // The guideline schedule of the program folder as last read (refreshSchedule).
  GuidelineSchedule schedule;
};

}  // namespace brm
