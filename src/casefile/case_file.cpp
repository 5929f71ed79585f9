#include "casefile/case_file.h"

#include <cmath>

#include "app/program.h"
#include "casefile/case_lines.h"
#include "casefile/case_text.h"
#include "common/error.h"
#include "common/text_value.h"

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

ReadResult failure(int number, std::string message) {
  ReadResult r;
  r.errorNumber = number;
  r.message = std::move(message);
  return r;
}

std::string quoted(const std::string& line) {
  constexpr std::size_t kShown = 40;
  return "\"" + (line.size() > kShown ? line.substr(0, kShown) + "..." : line) + "\"";
}

}  // namespace

ReadResult readCase(std::vector<std::string> lines) {
  if (lines.empty() || lines[0].compare(0, 4, kHeaderTest) != 0) {
    ReadResult r;
    r.notCaseFile = true;
    return r;
  }
  if (lines.size() < static_cast<std::size_t>(kFixedLines))
    return failure(common::kInputPastEnd, "The file ends after line " +
                                              std::to_string(lines.size()) +
                                              ", inside the case's fixed part of " +
                                              std::to_string(kFixedLines) + " lines.");
  for (const LineField& f : fixedLines()) {
    if (f.reading != Reading::Check) continue;
    const std::string& line = lines[f.line - 1];
    std::optional<int> value = common::toInt(std::round(common::val(line)));
    if (!value || *value < 0 || *value > 2)
      return failure(380, "Line " + std::to_string(f.line) + " (" + f.name + ") holds " +
                              quoted(line) + ", which is no check-box value.");
  }

  // The stream starts after the fixed part; values inside it cannot be taken for its start.
  std::size_t start = kFixedLines;
  while (start < lines.size() && lines[start] != kStreamStart) ++start;
  if (start == lines.size())
    return failure(common::kInputPastEnd, "The file has no line \"" + std::string(kStreamStart) +
                                              "\" after line " + std::to_string(kFixedLines) + ".");

  CaseImage image;
  image.passwordLine = start > static_cast<std::size_t>(kFixedLines) ? lines[start - 1] : "";
  std::size_t pos = start + 1;
  std::string error;
  auto block = parseAffidavitBlock(lines, pos, 1, error);
  if (!block) return failure(common::kInputPastEnd, "In the affidavit items: " + error + ".");
  for (auto& list : block->assets)
    for (std::string& line : list) line = decodeText(line);
  for (auto& list : block->expenses)
    for (std::string& line : list) line = decodeText(line);
  for (std::string& line : block->installments) line = decodeText(line);
  image.affidavit = std::move(*block);

  if (pos >= lines.size())
    return failure(common::kInputPastEnd, "The file ends before the count of dependents (line " +
                                              std::to_string(pos + 1) + ").");
  auto count = readCount(lines[pos], kMaxListLines);
  std::size_t left = lines.size() - pos - 1;  // lines after the count
  if (!count || (*count > 0 ? static_cast<std::size_t>(*count) + 2 : 1) > left)
    return failure(common::kInputPastEnd, "The count of dependents on line " +
                                              std::to_string(pos + 1) + " (" + quoted(lines[pos]) +
                                              ") is not a number of lines the file holds.");
  ++pos;
  for (int i = 0; i < *count; ++i) image.dependents.push_back(decodeText(lines[pos++]));
  image.lines = std::move(lines);
  ReadResult r;
  r.image = std::move(image);
  return r;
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
