#pragma once
// Worksheet Form 2, the guidelines worksheet that sets both parents side by side in every
// section, built as one RTF text. It is also the worksheet of the twenty-percent mode.
//
// Data flow: the documents' road runs the calculation (calc) -> doform2 -> the title block
// and section I, the adjusted net monthly income, custodial parent first -> doform2page234:
// section II with II.a (section III under shared physical care), sections IV and V as typed,
// section VI with an engine run per row, section VII from the dependent lines of
// Form1.List2, the verification and the closing brace -> Form5.fhh -> the documents' road
// (file, preview).
//
// Every builder appends to one common::RtfBuilder; what Worksheet Form 1 prints alike comes
// from documents/worksheet1/worksheet_pieces.h.

#include <optional>
#include <string>

#include "documents/document_list.h"

namespace common {
class RtfBuilder;
}

namespace brm {

class Program;

// The documents' list entry: "Worksheet Form #2", document menu row 1, F10, "~form2.rtf".
Document worksheetForm2();

// Builds the worksheet for the case on the main screen and leaves it in Form5.fhh, also when
// a failure stops it (a number of support children that is no number: DocumentFailure at
// step 123).
std::optional<std::string> doform2(DocumentContext& c);

// The blocks of the worksheet, each group in its own file. A failure throws common::Error.
void adjustedIncome(const DocumentContext& c, common::RtfBuilder& doc);  // section I, to "\page"
void doform2page234(Program& p, common::RtfBuilder& doc);        // sections II to the closing
void guidelineSupport(Program& p, common::RtfBuilder& doc);      // section II with II.a
void jointCareSupport(Program& p, common::RtfBuilder& doc);      // section III
void recommendedSupport(Program& p, common::RtfBuilder& doc);    // sections IV, V and V-a
void changingChildren(Program& p, common::RtfBuilder& doc);      // section VI
void additionalDependents(Program& p, common::RtfBuilder& doc);  // section VII
void affirmation(Program& p, common::RtfBuilder& doc);           // oath, certificate, closing

}  // namespace brm
