/*
 * Fills an RTF template line by line with the case's data and leaves the finished text in
 * Form5.fhh. The tags are gathered first, each with its replacement and the number of characters
 * it takes away, along with the children from the main screen's list. Each template line then has
 * its tags replaced, the children's list appended if it carries that mark, and the date inserted
 * if it carries the other. Inserted text is marked as not the template's own, so a typed value
 * that looks like a tag or mark is left alone.
 */
#include "documents/worksheet2/confidential_form.h"

#include <chrono>
#include <ctime>

#include "app/program.h"
#include "app/results_window.h"
#include "caseinfo/dependent_line.h"
#include "common/calendar.h"
#include "common/error.h"
#include "common/letter_case.h"
#include "common/rtf.h"
#include "common/rtf_builder.h"
#include "common/text_file.h"
#include "common/utf8.h"
#include "documents/document_road.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "input/main_screen.h"

namespace brm {

namespace {

constexpr const char* kTemplate = "confidentialform.rtf";
constexpr const char* kChildrenMark = "Child/Children";
constexpr const char* kDatedMark = "Dated this ";
// The date goes right after this many characters of its line.
constexpr std::size_t kDateColumn = 12;

// A line of the template being filled: its characters and, for each, whether it is the
// template's own (searched for tags and marks) or part of a value put in.
class FilledLine {
 public:
  // The line is held as whole code points, so the removal counts and the date's column count
  // characters and not UTF-8 bytes. text_ and own_ must keep the same length.
  explicit FilledLine(const std::string& templateLine)
      : text_(common::fromUtf8(templateLine)), own_(text_.size(), true) {}

  // The first place where `what` stands in the template's own characters.
  std::size_t find(const std::u32string& what) const {
    for (std::size_t at = text_.find(what); at != std::u32string::npos;
         at = text_.find(what, at + 1)) {
      bool own = true;
      // One inserted character within the match is enough to reject it; the search then resumes
      // one place further on.
      for (std::size_t k = at; k < at + what.size() && own; ++k) own = own_[k];
      if (own) return at;
    }
    return std::u32string::npos;
  }
  bool holds(const char* mark) const { return find(common::fromUtf8(mark)) != npos; }

  // Puts `value` in place of `count` characters at `at`; false when the line is too short.
  bool replace(std::size_t at, std::size_t count, const std::string& value) {
    // The string's own replace would cut an excessive count short, but the iterators into own_
    // would run past its end, so the range is checked before either is touched.
    if (at + count > text_.size()) return false;
    std::u32string v = common::fromUtf8(value);
    text_.replace(at, count, v);
    own_.erase(own_.begin() + static_cast<std::ptrdiff_t>(at),
               own_.begin() + static_cast<std::ptrdiff_t>(at + count));
    // The flags get one false per character of the value, which keeps own_ in step with text_ and
    // hides the value from later searches.
    own_.insert(own_.begin() + static_cast<std::ptrdiff_t>(at), v.size(), false);
    return true;
  }
  void append(const std::string& value) { replace(text_.size(), 0, value); }
  std::size_t size() const { return text_.size(); }
  std::string str() const { return common::toUtf8(text_); }

  static constexpr std::size_t npos = std::u32string::npos;

 private:
  std::u32string text_;
  std::vector<bool> own_;
};

[[noreturn]] void fail(int step, const std::string& what) {
  throw DocumentFailure(common::kInvalidCall, step, what);
}

// "\par\par" and, per child, "(n) ", its name, "\par      SSN: ", the number, "   DOB: ",
// the birth date and "\par\par", with line ends between.
std::string childrenList(const std::vector<DependentChild>& children) {
  // The builder's output is already RTF and goes into the line without further escaping. With no
  // children just the two leading paragraph ends remain.
  common::RtfBuilder list;
  list.par().par().crlf();
  int n = 0;
  for (const DependentChild& child : children) {
    list.text("(" + std::to_string(++n) + ") ").crlf();
    list.text(child.name).par().text("     SSN: ").text(child.ssn);
    list.text("   DOB: ").text(child.birthDate).par().par().crlf();
  }
  return list.str();
}

CalendarDate today() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, while CalendarDate takes the full year and
  // months from 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Values are put into raw RTF, so a brace or backslash typed by the user has to be escaped or it
// would be read as markup.
std::string value(const common::Variant& field) { return common::rtfEscape(field.str()); }
std::string upperValue(const std::string& text) {
  // Capitals come before escaping, because RTF control words are case-sensitive and the other
  // order would alter the ones that escaping adds.
  return common::rtfEscape(common::upperText(text));
}

}  // namespace

std::string datedText(const CalendarDate& date) {
  // Month 3 reads index 2 of the table; a month outside 1 to 12 gives an empty name instead of
  // reading beyond the table.
  const char* month =
      date.month >= 1 && date.month <= 12 ? common::kMonthNames[date.month - 1] : "";
  return common::dayOrdinal(date.day) + " day of " + month + ", " + std::to_string(date.year) + ".";
}

std::string fillConfidentialForm(const std::vector<std::string>& templateLines,
                                 const std::vector<TemplateTag>& tags,
                                 const std::vector<DependentChild>& children,
                                 const CalendarDate& date) {
  std::string form;
  for (const std::string& templateLine : templateLines) {
    FilledLine line(templateLine);
    // Each line is tried against the full list, so a tag may recur on several lines, but within
    // one line just its first place is filled.
    for (const TemplateTag& t : tags) {
      std::size_t at = line.find(common::fromUtf8(t.tag));
      if (at == FilledLine::npos) continue;
      // The count may exceed the tag's length, so a complete tag at the very end of a line can
      // still fail here.
      if (!line.replace(at, t.removed, t.value))
        fail(t.step, "the tag " + t.tag + " stands too near the end of its line");
    }
    if (line.holds(kChildrenMark)) line.append(childrenList(children));
    if (line.holds(kDatedMark)) {
      if (line.size() < kDateColumn) fail(kDateStep, "the date's line is too short");
      // The column is counted from the start of the line as it stands after the tags and children,
      // not from the mark. The length check above ensures that this insertion fits.
      line.replace(kDateColumn, 0, datedText(date));
    }
    // Nothing is put between the lines here; the text carries just the line ends that the lines
    // themselves contain.
    form += line.str();
  }
  return form;
}

std::vector<TemplateTag> confidentialTags(Program& p) {
  const Form5& r = p.Form5;
  const bool custodialPetitions = worksheet::custodialPetitions(p);
  // The second number is how many characters go, starting at the tag's "<". "<county>" has 8 and 9
  // are removed, so the character after it goes too; "<petitionername>" has 16 and just the tag is
  // removed. The docket's value brings its own leading space.
  std::vector<TemplateTag> tags = {
      {"<county>", 9, upperValue(r.county.str()), 0},
      {"<petitionername>", 16, upperValue(worksheet::petitionerName(p)), 0},
      {"<respondentname>", 16, upperValue(worksheet::respondentName(p)), 0},
      {"<docket>", 9, " " + upperValue(r.docket.str()), 0},
  };
  // The fields of each party, noncustodial and custodial, with how many characters each
  // tag takes away for the petitioner and for the respondent.
  struct PartyField {
    const char* name;
    common::Variant common::ResultsRecord::*noncustodial;
    common::Variant common::ResultsRecord::*custodial;
    std::size_t petitionerRemoved, respondentRemoved;
  };
  using R = common::ResultsRecord;
  // The first field of a row is the noncustodial parent's whoever petitions: "<petitionerzip>" is
  // filled from rzip when "C" petitions and from pzip otherwise. The removal counts belong to the
  // tag, so they follow the party and not the parent.
  static constexpr PartyField kFields[] = {
      {"address", &R::pstreet, &R::rstreet, 20, 19},
      {"city", &R::pcity, &R::rcity, 17, 17},
      {"state", &R::pstate, &R::rstate, 18, 17},
      {"zip", &R::pzip, &R::rzip, 15, 15},
      {"ssn", &R::pssn, &R::rssn, 17, 17},
      {"dl", &R::pdln, &R::rdln, 14, 14},
      {"dob", &R::pdob, &R::rdob, 16, 16},
      {"phone", &R::phomephone, &R::rhomephone, 17, 17},
      {"employer1", &R::pemp1name, &R::remp1name, 21, 21},
      {"employer1address", &R::pemp1street, &R::remp1street, 28, 28},
      {"employer1city", &R::pemp1city, &R::remp1city, 26, 26},
      {"employer1state", &R::pemp1state, &R::remp1state, 27, 27},
      {"employer1zip", &R::pemp1zip, &R::remp1zip, 24, 25},
      {"employer1phone", &R::pemp1phone, &R::remp1phone, 26, 27},
  };
  // One step number serves both parties' field tags and tells a failure report which parent was
  // the petitioner.
  const int step = custodialPetitions ? kPetitionerCustodialStep : kPetitionerNoncustodialStep;
  for (bool petitioner : {true, false}) {
    // The petitioner is the custodial parent when "C" petitions, else the noncustodial one.
    const bool custodialSide = petitioner == custodialPetitions;
    for (const PartyField& f : kFields) {
      const common::Variant& field = r.*(custodialSide ? f.custodial : f.noncustodial);
      tags.push_back({std::string("<") + (petitioner ? "petitioner" : "respondent") + f.name + ">",
                      petitioner ? f.petitionerRemoved : f.respondentRemoved, value(field), step});
    }
  }
  return tags;
}

std::vector<DependentChild> confidentialChildren(Program& p) {
  std::vector<DependentChild> children;
  // The list's order is kept and decides the numbers the children get on the form.
  for (int k = 0; k < p.Form1.List2.listCount(); ++k) {
    children.push_back(readDependentLine(p.Form1.List2.list(k)));
  }
  return children;
}

std::optional<std::string> doconfidence(DocumentContext& c) {
  Program& p = c.p;
  // Cleared first, so a failure further down leaves no earlier document behind.
  p.Form5.fhh = "";
  std::vector<std::string> lines;
  try {
    lines = common::readLines(p.ap + kTemplate);
  } catch (const common::Error& e) {
    // A template that cannot be read keeps its error number and is reported at step 0; failures
    // while filling are already DocumentFailures and pass through unchanged.
    throw DocumentFailure(e.number(), 0, e.what());
  }
  std::string form =
      fillConfidentialForm(lines, confidentialTags(p), confidentialChildren(p), today());
  p.Form5.fhh = form;
  return form;
}

}  // namespace brm
