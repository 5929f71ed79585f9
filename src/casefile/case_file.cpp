#include "casefile/case_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "affidavit/affidavit_window.h"
#include "app/program.h"
#include "casefile/case_lines.h"
#include "casefile/case_text.h"
#include "casefile/password.h"
#include "common/error.h"
#include "common/text_file.h"
#include "common/text_value.h"
#include "common/utf8.h"
#include "input/income_limit.h"
#include "input/main_screen.h"

namespace brm::casefile {

std::vector<std::string> writeCase(Program& p, const std::string& passwordLine) {
  std::vector<std::string> out(kFixedLines);
  out[0] = kHeader;
  for (const LineField& f : fixedLines()) out[f.line - 1] = f.write(p);
  out.resize(kFixedLines + kReservedLines);
  out.push_back(passwordLine);
  out.push_back(kStreamStart);
  std::vector<std::string> block;
  p.Form2.lists.writeaffidavitlists(block);
  for (const std::string& line : block) out.push_back(encodeText(line));
  const forms::ListBox& dependents = p.Form1.List2;
  out.push_back(printNumber(dependents.listCount()));
  if (dependents.listCount() > 0) {
    for (const std::string& line : dependents.rows()) out.push_back(encodeText(line));
    out.push_back("");
  }
  out.push_back(kStreamEnd);
  return out;
}

namespace {

ReadResult failure(int number, int line, std::string message) {
  ReadResult r;
  r.errorNumber = number;
  r.line = line;
  r.message = std::move(message);
  return r;
}

// What a line of a fixed kind must hold; a line the table below does not name is a text.
enum class Holds {
  Text,
  Amount,  // an amount box: empty, or digits with at most one point, as typing admits
  Income,  // a main-screen amount: an amount up to the program's income limit
  Count,   // a choice box of counts: empty, or a whole number from `low` to `high`
  Check,   // a check box: empty, 0, 1 or 2
  Number,  // written as a number: empty, or a number
  Date,    // a date box: empty, or digits and "/", all its key rule admits
};

struct Kind {
  Holds holds = Holds::Text;
  int low = 0, high = 0;
};

// The kinds by field: a stem names both parents' fields ("wageincome": wageincome1 and
// wageincome2). Check boxes and numbers follow from how their lines are read.
struct KindOfField {
  const char* field;
  Kind kind;
};
constexpr Kind kIncome{Holds::Income}, kAmount{Holds::Amount}, kCount{Holds::Count, 0, 15};
constexpr KindOfField kKinds[] = {
    {"wageincome", kIncome},
    {"selfemployincome", kIncome},
    {"alimony", kIncome},
    {"interestincome", kIncome},
    {"otheramounta", kIncome},
    {"otheramountb", kIncome},
    {"uniondues", kIncome},
    {"mandatorypension", kIncome},
    {"childhealthins", kIncome},
    {"priorchildsupport", kIncome},
    {"priorspousalsupport", kIncome},
    {"priormedicalsupport", kIncome},
    {"childcareexpense", kIncome},
    {"fedtaxoverride", kAmount},
    {"statetaxoverride", kAmount},
    {"ficaoverride", kAmount},
    {"fedstddedoverride", kAmount},
    {"statestddedoverride", kAmount},
    {"eicoverride", kAmount},
    {"ccfedcreditoverride", kAmount},
    {"ccstatecreditoverride", kAmount},
    {"ccstaterefundoverride", kAmount},
    {"ccnetexpenseoverride", kAmount},
    {"cashmedoverride", kAmount},
    {"fedcreditamt", kAmount},
    {"statecreditamt", kAmount},
    {"qadcount", kCount},
    {"taxdependents", kCount},
    {"eicchildren", kCount},
    {"childcarecount", kCount},
    {"olderdependents", kCount},
    {"supportchildren", {Holds::Count, 1, 15}},
    {"dob", {Holds::Date}},
    {"mdate", {Holds::Date}},
    {"splitx", {Holds::Number}},
    {"splity", {Holds::Number}},
    {"weekly", {Holds::Check}},
};

// A stem names a field alone, both parents' fields by their number after it ("wageincome1")
// or by their letter before it ("pdob", "rdob").
bool namesField(const char* stem, const std::string& name) {
  std::size_t n = std::strlen(stem);
  if (name == stem) return true;
  if (name.size() != n + 1) return false;
  return (name.compare(0, n, stem) == 0 && (name[n] == '1' || name[n] == '2')) ||
         (name.compare(1, n, stem) == 0 && (name[0] == 'p' || name[0] == 'r'));
}

Kind kindOf(const LineField& f) {
  if (f.reading == Reading::Check) return {Holds::Check};
  if (f.reading == Reading::Number) return {Holds::Number};
  for (const KindOfField& k : kKinds)
    if (namesField(k.field, f.name)) return k.kind;
  return {};
}

// The kind of each fixed line, by its number. Every stem of the table names some line: a
// stem that names none is a slip that would leave its lines unchecked.
const std::vector<Kind>& lineKinds() {
  static const std::vector<Kind> kinds = [] {
    std::vector<Kind> byLine(kFixedLines + 1);
    for (const LineField& f : fixedLines()) byLine[f.line] = kindOf(f);
    for (const KindOfField& k : kKinds) {
      bool named = false;
      for (const LineField& f : fixedLines()) named = named || namesField(k.field, f.name);
      if (!named) throw std::logic_error(std::string("no case-file line holds ") + k.field);
    }
    return byLine;
  }();
  return kinds;
}

// A line as the message shows it: the text it holds, as typed, cut to its first characters;
// an escaped line whose escapes hold no text as it stands.
std::string quoted(const std::string& line) {
  if (line.rfind(kEscapeMarker, 0) == 0 && !textLineDamage(line).empty())
    return common::quotedLine(line.substr(std::strlen(kEscapeMarker)));
  return common::quotedLine(decodeText(line));
}

// The field of each fixed line by its number; nullptr for a line of none.
const std::vector<const LineField*>& lineFields() {
  static const std::vector<const LineField*> fields = [] {
    std::vector<const LineField*> byLine(kFixedLines + 1, nullptr);
    for (const LineField& f : fixedLines()) byLine[f.line] = &f;
    return byLine;
  }();
  return fields;
}

// Why a line read into a text field cannot be a text typed there: a NUL, an escape of no
// text, more characters than its box takes.
std::string textDamage(Program& p, const LineField& f, const std::string& line) {
  if (std::string why = textLineDamage(line); !why.empty()) return why;
  const int most = f.maxLength ? f.maxLength(p) : 0;
  if (most > 0 && common::utf8Length(decodeText(line)) > most)
    return "which is longer than the " + std::to_string(most) + " characters its box takes";
  return "";
}

bool isBlank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// Why a line cannot be a value of its kind, and the error number of the refusal.
struct Damage {
  std::string why;  // "" when the line can stand
  int number = common::kTypeMismatch;
};

Damage kindDamage(const Kind& kind, const std::string& line) {
  switch (kind.holds) {
    case Holds::Text:
      return {};
    case Holds::Amount:
    case Holds::Income: {
      if (line.find_first_not_of("0123456789.") != std::string::npos ||
          std::count(line.begin(), line.end(), '.') > 1)
        return {"which is not an amount"};
      if (kind.holds == Holds::Income && common::val(line) > kIncomeLimit)
        return {"which is above the program's limit: Income exceeds program limits",
                common::kInvalidValue};
      return {};
    }
    case Holds::Count: {
      if (isBlank(line)) return {};
      std::optional<double> value = common::numberText(line);
      std::optional<int> count = value ? common::toInt(*value) : std::nullopt;
      if (!count || *count != *value || *count < kind.low || *count > kind.high)
        return {"which is not a count from " + std::to_string(kind.low) + " to " +
                std::to_string(kind.high)};
      return {};
    }
    case Holds::Check: {
      if (isBlank(line)) return {};
      std::optional<double> value = common::numberText(line);
      std::optional<int> state = value ? common::toInt(std::round(*value)) : std::nullopt;
      if (!state || *state < 0 || *state > 2) return {"which is no check-box value"};
      return {};
    }
    case Holds::Number:
      if (isBlank(line) || common::numberText(line)) return {};
      return {"which is not a number"};
    case Holds::Date:
      if (line.find_first_not_of("0123456789/") == std::string::npos) return {};
      return {"which is not a date (mm/dd/yy)"};
  }
  return {};
}

// The file checked as it stands: every line where the format puts it, holding its kind.
ReadResult readLayout(Program& p, std::vector<std::string> lines) {
  auto lineName = [](int n) { return "Line " + std::to_string(n); };
  // Where "begin stream" stands when it is not on its line, for the message.
  auto misplacedStart = [&lines]() -> std::string {
    for (std::size_t i = kFixedLines; i < lines.size(); ++i) {
      if (lines[i] != kStreamStart) continue;
      int off = static_cast<int>(i + 1) - kStreamStartLine;
      if (off == 0) return "";
      return " The line \"" + std::string(kStreamStart) + "\" stands on line " +
             std::to_string(i + 1) + ": the file has " + std::to_string(off < 0 ? -off : off) +
             (off < 0 ? " line(s) too few" : " line(s) too many") + " before it.";
    }
    return "";
  };

  const std::size_t lastFixed = std::min<std::size_t>(lines.size(), kFixedLines);
  const std::vector<Kind>& kinds = lineKinds();
  for (std::size_t n = 2; n <= lastFixed; ++n) {
    const LineField* field = lineFields()[n];
    Damage damage = kindDamage(kinds[n], lines[n - 1]);
    if (damage.why.empty() && field && field->read && field->reading == Reading::Text)
      damage.why = textDamage(p, *field, lines[n - 1]);
    if (damage.why.empty()) continue;
    return failure(damage.number, static_cast<int>(n),
                   lineName(static_cast<int>(n)) + " (" + (field ? field->name : "") + ") holds " +
                       quoted(lines[n - 1]) + ", " + damage.why + "." + misplacedStart());
  }
  if (lines.size() < static_cast<std::size_t>(kStreamStartLine))
    return failure(common::kInputPastEnd, static_cast<int>(lines.size()),
                   "The file ends after line " + std::to_string(lines.size()) +
                       ", before the line \"" + kStreamStart + "\" that belongs on line " +
                       std::to_string(kStreamStartLine) + "." + misplacedStart());
  // Every version writes the reserved lines empty: a text there is a line out of place.
  for (int n = kFixedLines + 1; n < kPasswordLine; ++n) {
    if (lines[n - 1].empty()) continue;
    if (lines[n - 1] == kStreamStart)
      return failure(common::kTypeMismatch, n,
                     lineName(n) + ", a reserved line, holds \"" + kStreamStart +
                         "\", which belongs on line " + std::to_string(kStreamStartLine) +
                         " alone.");
    return failure(common::kTypeMismatch, n,
                   lineName(n) + ", a reserved line, holds " + quoted(lines[n - 1]) +
                       " where every version writes an empty line." + misplacedStart());
  }
  if (lines[kStreamStartLine - 1] != kStreamStart)
    return failure(common::kTypeMismatch, kStreamStartLine,
                   lineName(kStreamStartLine) + " holds " + quoted(lines[kStreamStartLine - 1]) +
                       " where the line \"" + kStreamStart + "\" belongs." + misplacedStart());
  const std::string& passwordLine = lines[kPasswordLine - 1];
  if (auto why = passwordLineDamage(passwordLine))
    return failure(common::kTypeMismatch, kPasswordLine,
                   lineName(kPasswordLine) + ", the file's password line, is damaged: " + *why +
                       ". The file cannot be opened.");

  CaseImage image;
  image.passwordLine = passwordLine;
  std::size_t pos = kStreamStartLine;
  std::string error;
  auto block = parseAffidavitBlock(lines, pos, 1, error);
  if (!block)
    return failure(common::kInputPastEnd, static_cast<int>(pos + 1),
                   "In the affidavit items: " + error + ".");
  // The texts of the stream, lines `from` to `to` (indexes), as typed.
  auto streamTexts = [&](std::size_t from, std::size_t to) -> std::optional<ReadResult> {
    for (std::size_t i = from; i < to; ++i)
      if (std::string why = textLineDamage(lines[i]); !why.empty())
        return failure(
            common::kTypeMismatch, static_cast<int>(i + 1),
            lineName(static_cast<int>(i + 1)) + " holds " + quoted(lines[i]) + ", " + why + ".");
    return std::nullopt;
  };
  if (auto damaged = streamTexts(kStreamStartLine, pos)) return *damaged;
  for (auto& list : block->assets)
    for (std::string& line : list) line = decodeText(line);
  for (auto& list : block->expenses)
    for (std::string& line : list) line = decodeText(line);
  for (std::string& line : block->installments) line = decodeText(line);
  image.affidavit = std::move(*block);

  const int countLine = static_cast<int>(pos + 1);
  if (pos >= lines.size())
    return failure(
        common::kInputPastEnd, countLine,
        "The file ends before the count of dependents (line " + std::to_string(countLine) + ").");
  std::string why;
  auto count = readCount(lines[pos], why);
  std::size_t left = lines.size() - pos - 1;  // lines after the count
  if (count && (*count > 0 ? static_cast<std::size_t>(*count) + 2 : 1) > left)
    why = "is not a number of lines the file holds";
  if (!why.empty())
    return failure(common::kInputPastEnd, countLine,
                   "The count of dependents on line " + std::to_string(countLine) + " (" +
                       quoted(lines[pos]) + ") " + why + ".");
  ++pos;
  if (auto damaged = streamTexts(pos, pos + static_cast<std::size_t>(*count))) return *damaged;
  for (int i = 0; i < *count; ++i) image.dependents.push_back(decodeText(lines[pos++]));
  if (*count > 0 && !lines[pos++].empty())
    return failure(common::kTypeMismatch, static_cast<int>(pos),
                   lineName(static_cast<int>(pos)) + " holds " + quoted(lines[pos - 1]) +
                       " where the empty line after the dependents belongs: the count on line " +
                       std::to_string(countLine) + " is not the number of dependents.");
  if (lines[pos] != kStreamEnd)
    return failure(common::kTypeMismatch, static_cast<int>(pos + 1),
                   lineName(static_cast<int>(pos + 1)) + " holds " + quoted(lines[pos]) +
                       " where the line \"" + kStreamEnd +
                       "\" belongs: a count of the stream is not the number of its lines.");
  image.lines = std::move(lines);
  ReadResult r;
  r.image = std::move(image);
  return r;
}

// Older versions wrote the case notes with their line breaks as they stand, which pushes
// every later line down: the lines from the notes' own to the one before where the rest
// begins again are the notes. The rest begins again where "begin stream", found further on,
// stands on its own line. Whether it really does is for the checks of the rejoined file.
std::optional<std::vector<std::string>> withNotesRejoined(const std::vector<std::string>& lines) {
  std::size_t start = kStreamStartLine;  // index of the line after line 784
  while (start < lines.size() && lines[start] != kStreamStart) ++start;
  if (start >= lines.size()) return std::nullopt;
  std::size_t extra = start + 1 - kStreamStartLine;
  // Only this program writes escaped lines, and it writes notes on one line: a file that
  // holds one is no file of an older version.
  for (const std::string& line : lines)
    if (line.rfind(kEscapeMarker, 0) == 0) return std::nullopt;
  std::vector<std::string> joined(lines.begin(), lines.begin() + (kNotesLine - 1));
  std::string notes;
  for (std::size_t k = 0; k <= extra; ++k) notes += (k ? "\r\n" : "") + lines[kNotesLine - 1 + k];
  joined.push_back(notes);
  joined.insert(joined.end(), lines.begin() + static_cast<std::ptrdiff_t>(kNotesLine + extra),
                lines.end());
  return joined;
}

}  // namespace

std::string fixedLineDamage(int line, const std::string& text) {
  if (line < 2 || line > kFixedLines) return "";
  return kindDamage(lineKinds()[line], text).why;
}

ReadResult readCase(Program& p, std::vector<std::string> lines) {
  if (lines.empty() || lines[0].compare(0, 4, kHeaderTest) != 0) {
    ReadResult r;
    r.notCaseFile = true;
    return r;
  }
  // A file without "begin stream" on its line cannot be read as it stands; one whose notes
  // older versions wrote on several lines reads with them rejoined. Any other such file, or
  // one that fails rejoined too, is refused for what it holds as it stands.
  if (lines.size() >= static_cast<std::size_t>(kStreamStartLine) &&
      lines[kStreamStartLine - 1] != kStreamStart) {
    if (std::optional<std::vector<std::string>> older = withNotesRejoined(lines)) {
      ReadResult rejoined = readLayout(p, std::move(*older));
      if (rejoined.image) return rejoined;
    }
  }
  return readLayout(p, std::move(lines));
}

void putFixedLines(Program& p, const CaseImage& image, int from, int to) {
  for (const LineField& f : fixedLines()) {
    if (f.line < from || f.line > to || !f.read) continue;
    const std::string& line = image.lines[f.line - 1];
    f.read(p, f.reading == Reading::Text ? decodeText(line) : line);
  }
}

void putStream(Program& p, const CaseImage& image) {
  p.Form2.restoreaffidavitlists(image.affidavit);
  for (const std::string& line : image.dependents) p.Form1.List2.addItem(line);
}

}  // namespace brm::casefile
