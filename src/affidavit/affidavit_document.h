#pragma once
// The Affidavit of Financial Status, full and income-only: the sworn statement of the party
// the lawyer represents, built as one RTF text for the documents' road.
//
// Data flow: calc (run by the documents' road) -> the results record (Form5: taxes, net incomes,
// the case information) with the main screen's names and incomes (Form1), the affidavit's fields
// (Form2) and its item lists (Form2.lists) -> the sections below, in order, through one RtfBuilder
// -> Form5.fhh and the text -> the road writes "~Financial_Affidavit.rtf" and shows it.
//
//   full:        frame (header, caption, statement) -> Division I -> Division II A to C
//                -> D expenses, E installments -> requests -> signature -> "Prepared by"
//   income-only: frame -> Division II A to C, without other incomes and the qualified
//                additional dependents -> signature -> closing rule
//
// Each section runs under a step number; a failure in any of them ends the run as a
// DocumentFailure naming the error and the step: the road shows the affidavit's message and
// writes nothing.

#include <optional>
#include <string>

#include "common/rtf_builder.h"
#include "documents/document_list.h"

namespace brm {

class Program;

inline constexpr const char* kAffidavitTitle = "Financial Affidavit";
inline constexpr const char* kIncomeAffidavitTitle = "Altered Financial Affidavit";
inline constexpr const char* kAffidavitFile = "~Financial_Affidavit.rtf";
inline constexpr const char* kAffidavitError =
    "An error occured generating the Financial Affidavit.  Error code: ";

// The documents' list entries: "Financial Affidavit" (document menu row 3, a time-stamped
// name when its file is refused) and "Altered Financial Affidavit" (the preview's menu), both
// written to "~Financial_Affidavit.rtf" for their owner alone.
Document financialAffidavit();
Document incomeAffidavit();

// The full affidavit. Leaves Form5.v 5, Form5.totalassets (the net values of the assets
// and both retainer fees), Form5.totalex ("$1,234.50", the monthly expenses) and Form5.fhh.
std::optional<std::string> dofinancialaffidavit(DocumentContext& c);
// The income-only affidavit. Leaves Form5.v 5, Form5.totalassets 0 and Form5.fhh; keeps
// Form5.totalex.
std::optional<std::string> deb(DocumentContext& c);
// The name the full affidavit is written under when its own file is refused:
// "~Financial_Affidavit_at_2-05-09PM.rtf".
std::string affidavitFallbackName();

// ---- The sections, shared by the two forms

struct AffidavitText {
  Program& p;
  bool incomeOnly = false;
  common::RtfBuilder doc;
  int step = 0;  // the step the message names when a section fails
};

// The parties as the caption and the signature name them, by which parent petitions
// (Form5.petitioner) and whom the lawyer represents (Form5.represent); names as typed.
struct AffidavitParties {
  std::string petitioner, respondent;
  bool titled = false;  // the title line names both ("NC" or "C" petitions)
  std::string affiant;  // "" for any other pair of roles
};
AffidavitParties affidavitParties(Program& p);

// Sets Form5.v to 5, runs `sections` on the case computed by the road, closes the text and
// keeps it in Form5.fhh. A failing section throws DocumentFailure with the error and its
// step.
std::string buildAffidavit(Program& p, bool incomeOnly, void (*sections)(AffidavitText&));

// Header, court caption and the affiant's statement.
void affidavitFrame(AffidavitText& t);
// Division I: assets by category, the retainer fees, totals, other debts, net worth.
void divisionOne(AffidavitText& t);
// Division II parts A (custodial parent), B (noncustodial parent) and C (residence).
void incomeParts(AffidavitText& t);
// Parts D (monthly expenses) and E (installments), then the affiant's requests.
void expenseParts(AffidavitText& t);
// The affiant's signature, the notary block and the closing lines.
void signatureBlock(AffidavitText& t);

// A rule of underscores, `length` long.
std::string underscores(int length);

}  // namespace brm
