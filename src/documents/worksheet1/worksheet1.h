#pragma once
// Worksheet Form 1, the court's Child Support Guidelines Worksheet, built as one RTF text.
//
// Data flow: doform1 -> calc (and split in split custody) -> the header -> cpetform1 or
// ncpetform1: pages I and II, the petitioner's first -> doform1page345: section III with
// III.a (section IV under shared physical care), the split custody summary, section V,
// section VI with an engine run per row, the oath, the attorney's certificate and the
// closing brace -> Form5.fhh -> the documents' road (file, preview).
//
// Every builder appends to one common::RtfBuilder. The pieces Worksheet Form 2 shares (amount
// forms, party columns, the low-income rule, the verification, the row loop, the shared-care
// section) are in worksheet_pieces.h.

#include <optional>
#include <string>

#include "documents/document_list.h"

namespace common {
class RtfBuilder;
}

namespace brm {

class Program;

// The documents' list entry: "Worksheet Form #1", document menu row 0, F9, "~form1.rtf".
Document worksheetForm1();

// Builds the worksheet for the case on the main screen and leaves it in Form5.fhh. Nothing
// when it refused (the twenty-percent mode) or failed; either way it said so.
// With Form19.splitform1 at 1 it builds the first worksheet of a split custody pair (the
// document left open after a page break); at 2 it appends the second to Form5.fhh and
// closes the document.
std::optional<std::string> doform1(Program& p);

// Pages I and II: the custodial parent first (cpetform1) or the noncustodial parent first
// (ncpetform1), each page ending with a page break. A failure says so and the worksheet goes
// on.
void cpetform1(Program& p, common::RtfBuilder& doc);
void ncpetform1(Program& p, common::RtfBuilder& doc);

// Everything after page II. A failure (a number of support children that is no number)
// throws common::Error and leaves the document unfinished.
void doform1page345(Program& p, common::RtfBuilder& doc);

// The blocks of doform1page345, each in its own file.
void guidelineSection(Program& p, common::RtfBuilder& doc);   // section III body and III.a
void sharedCareSection(Program& p, common::RtfBuilder& doc);  // section IV
void splitSummary(Program& p, common::RtfBuilder& doc);       // split custody summary
void specialFindings(Program& p, common::RtfBuilder& doc);    // section V
void childrenTables(Program& p, common::RtfBuilder& doc);     // section VI
void verification(Program& p, common::RtfBuilder& doc);       // oath, certificate, closing

}  // namespace brm
