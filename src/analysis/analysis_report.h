#pragma once
// The analysis report: the case taken apart for the lawyer, from each parent's total income
// through the taxes to the net incomes, the guideline result, what dividing the children
// claimed as tax dependents differently would do, the warnings near the low-income
// thresholds and the cash medical support as the number of children changes.
//
// Data flow: Form5.Command8 (the main screen's "Analysis", the document menu's row,
// the content list) -> the documents' road: v 6, calc -> doanalysis:
//   frame and tax sections (analysis_frame.cpp)
//   -> guideline results, or analysissharedcare under shared care (shared_custody_analysis.cpp),
//      or the split custody placeholder -> extraordinary visitation -> one calc per way of
//      dividing the dependents, put back -> warnings (analysis_guideline.cpp)
//   -> the cash medical analyses, one calc per smaller number of children from the children
//      table, put back (cash_medical_analysis.cpp)
//   -> Form5.fhh -> "~analysis.rtf" -> the preview.
// Every run that changes inputs goes through the what-if guard, so the case comes back
// however a run ends. The sections built apart (tfhh, cashmedaskidschange) are kept in the
// results record and appended to the report.

#include <optional>
#include <string>

#include "common/rtf_builder.h"
#include "common/variant.h"
#include "documents/document_list.h"

namespace brm {

class Program;

inline constexpr const char* kAnalysisTitle = "Analysis";

// The documents' list entry: "Analysis", "~analysis.rtf"; started by Form5.Command8.
Document analysisReport();

// Form5.Command8's Click: the report through the documents' road.
void analysisCommand(Program& p);

// Builds the report and leaves it in Form5.fhh; the case is as entered afterwards. A failure
// is a DocumentFailure naming the step it happened in.
std::optional<std::string> doanalysis(DocumentContext& c);

// An amount column's text: "###0.00", blanks in front to 12 characters; a wider amount is
// kept whole. 12.5 -> "       12.50", empty -> "        0.00",
// 1234567890.5 -> "1234567890.50".
std::string analysisamount(double value);
std::string analysisamount(const common::Variant& value);

// The shared custody section for a case under shared physical care, built on its own:
// kept in Form5.tfhh and returned; empty (and nothing computed) without shared care. Runs
// calcshared once and leaves its values, and the premiums as printed, in the record.
common::RtfBuilder analysissharedcare(Program& p);

// Cash medical support and the noncustodial parent's income near the low-income thresholds
// for the case's number of support children and each smaller one, from the children table;
// the inputs are put back and the case recomputed afterwards. Each keeps its section in
// Form5.cashmedaskidschange and returns it; empty when the case's care is the other kind.
common::RtfBuilder cashmedaskidschangeanalysisnotshared(Program& p);
common::RtfBuilder cashmedaskidschangeanalysisshared(Program& p);

// ---- The report's own sections

struct AnalysisText {
  Program& p;
  common::RtfBuilder doc;
  int step = 0;  // the step a failure is reported with

  // An amount row: label, the noncustodial value at the right stop 5000, the custodial
  // value at 7500.
  void row(const std::string& label, const std::string& noncustodial, const std::string& custodial);
  // A row of one value, at 5000.
  void row(const std::string& label, const std::string& value);
  // A line of text in the current paragraph setting.
  void note(const std::string& text);
  // The rule of 74 underscores between sections.
  void separator();
  void heading(const std::string& text);
  void emptyParagraph();
  // The two right stops of the amount rows, with 9-point text.
  void rowSetting();
};

// The opening rows, TOTAL INCOME, the federal, Iowa, FICA and other deductions sections and
// SUMMARY's first rows.
void taxSections(AnalysisText& t);
// SUMMARY's rest: the guideline results, the shared custody section or the split custody
// placeholder, and the extraordinary visitation rows.
void guidelineResults(AnalysisText& t);
// The trials of every way of dividing the dependents claimed, then the case recomputed.
void dependentTrials(AnalysisText& t);
// WARNINGS AND PRECAUTIONS with the note on automatic updates.
void warnings(AnalysisText& t);

// The low-income threshold warning's percentage for the noncustodial net monthly income
// with that many support children: 1, 2 or 3 (the narrowest band holding the income), 0
// outside every band. thresholdBand(1, 1551) -> 1, thresholdBand(2, 2050) -> 3.
int thresholdBand(double supportChildren, double nmi1);

}  // namespace brm
