#pragma once
// The confidential information form: the shipped template "confidentialform.rtf" of the
// program folder filled with the parties' protected data (addresses, social security and
// driver's license numbers, birth dates, home phones, first employers), the qualified
// additional dependent children and today's date. It runs no calculation and leaves
// Form5.v alone.
//
// Data flow: the template's lines -> in each line the tags give way to the case's values,
// searched in the template's own text only (a value typed by the user is never searched
// again) -> the children after the line holding "Child/Children", the date after the 12th
// character of the line holding "Dated this " -> the lines joined without line ends ->
// Form5.fhh -> the document's road ("~conf.rtf", owner-only).

#include <optional>
#include <string>
#include <vector>

#include "caseinfo/dependent_line.h"
#include "documents/document_list.h"

namespace brm {

class Program;

// The step numbers the form's failure message names.
inline constexpr int kPetitionerNoncustodialStep = 4444;  // party tags, noncustodial petitions
inline constexpr int kPetitionerCustodialStep = 3333;     // party tags, custodial petitions
inline constexpr int kChildrenStep = 5555;
inline constexpr int kDateStep = 100;

// A tag of the template, the value that replaces it (RTF text, escaped) and how many
// characters go: the tag's own length or one or two more that follow it.
struct TemplateTag {
  std::string tag;
  std::size_t removed = 0;
  std::string value;
  int step = 0;  // the step a tag too near the end of its line fails in
};

struct CalendarDate {
  int year = 0, month = 0, day = 0;  // month 1 to 12
};

// "26th day of December, 2026."
std::string datedText(const CalendarDate& date);

// The filled form from the template's lines. Throws DocumentFailure (error 5) at the step of
// a tag removed with characters its line does not hold, or of a "Dated this " line shorter
// than 12 characters.
std::string fillConfidentialForm(const std::vector<std::string>& templateLines,
                                 const std::vector<TemplateTag>& tags,
                                 const std::vector<DependentChild>& children,
                                 const CalendarDate& today);

// The case's tags in the order they are replaced: county, names, case number, then the
// petitioner's fourteen and the respondent's fourteen.
std::vector<TemplateTag> confidentialTags(Program& p);

// The children of the dependent lines (Form1.List2), in list order, read by their columns.
std::vector<DependentChild> confidentialChildren(Program& p);

// Fills the template of the program folder; keeps the text in Form5.fhh. A template that
// cannot be read fails with its error number at step 0 (DocumentFailure).
std::optional<std::string> doconfidence(DocumentContext& c);

}  // namespace brm
