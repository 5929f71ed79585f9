#include "help/section_help.h"

#include <cctype>

#include "app/program.h"
#include "common/error.h"
#include "common/text_file.h"
#include "common/text_value.h"
#include "input/ipers.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm {

namespace {

// Whether the line's text starts with a number as its matching value reads it: blanks, an
// optional sign, then a digit or a point and a digit.
bool beginsWithNumber(const std::string& line) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
  auto digit = [&](size_t k) {
    return k < line.size() && std::isdigit(static_cast<unsigned char>(line[k]));
  };
  return digit(i) || (i < line.size() && line[i] == '.' && digit(i + 1));
}

bool isEndLine(const std::string& line) { return !line.empty() && line[0] == '@'; }

}  // namespace

HelpLookup findHelpRecord(const std::string& path, double section) {
  HelpLookup r;
  int failureCount = 0;
  int mark = 0;  // 0 while looking for the record, 500 once it matched
  // Counts a failure; the third one ends the lookup without a message. True: go on.
  auto failed = [&](int number) {
    if (++failureCount >= 3) {
      r.outcome = HelpLookup::Outcome::Abandoned;
      return false;
    }
    r.failures.push_back("Unexpected Error: " + std::to_string(number) + std::to_string(mark) +
                         "...Attempting to resolve...");
    return true;
  };

  std::vector<std::string> lines;
  bool open = false;
  try {
    lines = common::readLines(path);
    open = true;
  } catch (const common::Error& e) {
    if (!failed(e.number())) return r;
  }

  size_t next = 0;
  // Reads the next line into `line`; a failed read leaves `line` as it was. False when the
  // failure ended the lookup.
  auto read = [&](std::string& line, bool& ok) {
    ok = false;
    if (!open) return failed(common::kBadFileName);
    if (next >= lines.size()) return failed(common::kInputPastEnd);
    line = lines[next++];
    r.lastLine = line;
    ok = true;
    return true;
  };

  // Walk the records until one carries the wanted number; only a record's first line is
  // read for its number.
  enum class At { RecordStart, Title, Separator, Body } at = At::RecordStart;
  std::string line;
  bool ok = false;
  for (;;) {
    bool atEnd = false;
    if (!open) {
      if (!failed(common::kBadFileName)) return r;
    } else {
      atEnd = next >= lines.size();
    }
    if (atEnd) {
      r.outcome = HelpLookup::Outcome::NotFound;
      return r;
    }
    if (!read(line, ok)) return r;
    if (!ok) continue;
    if (at == At::RecordStart) {
      if (!beginsWithNumber(line)) continue;  // a line between records
      if (common::val(line) == section) break;
      at = At::Title;
    } else if (at == At::Title) {
      at = At::Separator;
    } else if (at == At::Separator) {
      at = line == "@" ? At::RecordStart : At::Body;
    } else if (isEndLine(line)) {
      at = At::RecordStart;
    }
  }

  mark = 500;
  r.matched = true;
  if (!read(line, ok)) return r;
  r.title = line;
  if (!read(line, ok)) return r;
  if (line != "@") {
    std::string body;
    for (;;) {
      if (!read(body, ok)) return r;
      if (!ok) continue;
      if (isEndLine(body)) break;
      r.text += body + "\r";
    }
  }
  r.outcome = HelpLookup::Outcome::Found;
  return r;
}

void showHelpRecord(Program& p, int section, const HelpBoxStyle& style) {
  if (section == 8) p.Form11.show();
  HelpLookup found = findHelpRecord(p.ap + "brmhelp.txt", section);
  if (!style.reportFailures && !found.failures.empty()) return;
  for (const std::string& message : found.failures) p.msgbox(message);
  if (found.outcome == HelpLookup::Outcome::Abandoned) return;
  if (found.outcome == HelpLookup::Outcome::NotFound) {
    p.msgbox("No help is available for this subject");
    return;
  }

  std::string text = found.text;
  platform::Buttons buttons = platform::Buttons::OK;
  if (section == 6) {
    text += std::string(style.beforeIpersOffer) +
            "Click YES for more information about IPERS and Child Care";
    buttons = platform::Buttons::YesNo;
  }
  platform::Answer answer = p.msgbox(text, buttons, "Help - " + found.title);
  if (section == 8) p.Form11.show();
  if (section == 6 && answer == platform::Answer::Yes) ipersInformation(p, style.ipers);
}

void showSectionHelp(Program& p) {
  Form1& f = p.Form1;
  if (f.chooserWaits()) return;  // the period chooser must be answered first
  int section = f.List1.listIndex();
  if (section == 0) return;
  if (f.Frame13.visible) {
    f.Command13.press();  // the case-file browser has help of its own
    return;
  }
  showHelpRecord(p, section, {true, "\r\r", nullptr});
}

}  // namespace brm
