#pragma once
// Worksheet Form 1, the court's Child Support Guidelines Worksheet, built as one RTF text.
//
// Data flow: the documents' road runs worksheet1Calculation (calc, and split custody's runs
// in split mode) -> doform1 -> the header -> cpetform1 or ncpetform1: pages I and II, the
// petitioner's first -> doform1page345: section III with III.a (section IV under shared
// physical care), the split custody summary, section V, section VI with an engine run per
// row, the oath, the attorney's certificate and the closing brace -> Form5.fhh -> the
// documents' road (file, preview).
//
// Every builder appends to one common::RtfBuilder. The pieces Worksheet Form 2 shares (amount
// forms, party columns, the low-income rule, the verification, the row loop, the shared-care
// section) are in worksheet_pieces.h.

#include <optional>
#include <string>

#include "common/variant.h"
#include "documents/document_list.h"

namespace common {
class RtfBuilder;
}

namespace brm {

class Program;

// The documents' list entry: "Worksheet Form #1", document menu row 0, F9, "~form1.rtf".
Document worksheetForm1();

// Its refusal: none while the twenty-percent mode is off.
std::optional<std::string> worksheet1Refusal(const DocumentContext& c);
// Its calculation: the case recomputed (split custody's runs too in split mode), the
// every-other-year mode's third state taken back to none.
void worksheet1Calculation(Program& p);

// Builds the worksheet for the case on the main screen and leaves it in Form5.fhh, also
// when a failure of the pages after page II stops it (DocumentFailure at step 19111).
std::optional<std::string> doform1(DocumentContext& c);

// How much of the worksheet one build writes: all of it, or one worksheet of a split
// custody pair in one document. The first of a pair ends after section III with a page
// break and leaves the document open; the second starts without a header, carries the
// split custody summary and closes the document.
enum class WorksheetPart { Whole, FirstOfPair, SecondOfPair };

// What the split custody summary prints (the split window's last Refresh): the monthly
// support and cash medical support of the noncustodial parent for the children with the
// custodial parent (nccs, nccmo), of the custodial parent for the others (ccs, ccmo), and
// their differences without sign (csowed, cmo).
struct SplitSummary {
  common::Variant nccs, ccs, csowed, nccmo, ccmo, cmo;
};

// The worksheet (or `part` of a pair) appended to `doc` on the case as computed, Form5.v set
// to 1; `summary` is the second of a pair's. A failure after page II is thrown as a
// DocumentFailure at step 19111.
void worksheet1(DocumentContext& c, common::RtfBuilder& doc, WorksheetPart part,
                const SplitSummary* summary);

// Pages I and II: the custodial parent first (cpetform1) or the noncustodial parent first
// (ncpetform1), each page ending with a page break. A failure is told to the user and the
// worksheet goes on.
void cpetform1(DocumentContext& c, common::RtfBuilder& doc);
void ncpetform1(DocumentContext& c, common::RtfBuilder& doc);

// Everything after page II (of `part`; the second of a pair prints `summary`). A failure (a
// number of support children that is no number) throws common::Error and leaves the
// document unfinished.
void doform1page345(Program& p, common::RtfBuilder& doc, WorksheetPart part = WorksheetPart::Whole,
                    const SplitSummary* summary = nullptr);

// The blocks of doform1page345, each in its own file.
void guidelineSection(Program& p, common::RtfBuilder& doc);   // section III body and III.a
void sharedCareSection(Program& p, common::RtfBuilder& doc);  // section IV
void splitSummary(Program& p, common::RtfBuilder& doc,        // split custody summary
                  const SplitSummary& summary);
void specialFindings(Program& p, common::RtfBuilder& doc);  // section V
void childrenTables(Program& p, common::RtfBuilder& doc);   // section VI
void verification(Program& p, common::RtfBuilder& doc);     // oath, certificate, closing

}  // namespace brm
