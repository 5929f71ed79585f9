// The buttons of the qualified additional dependent children page: Add Child, Remove, Clear.
// The page's list and Form1.List2 hold the same lines after every change.

#include "app/program.h"
#include "caseinfo/case_info_window.h"
#include "caseinfo/dependent_line.h"
#include "common/trim.h"
#include "common/utf8.h"
#include "input/main_screen.h"

namespace brm {

namespace {

constexpr const char* kBirthDateFormat = "Please enter a birth date in the format mm/dd/yy";

// Replaces the whole target list, in the same order, so a caller changes the page's list first and
// then copies it over.
void copyLines(const forms::ListBox& from, forms::ListBox& to) {
  to.clear();
  for (const std::string& line : from.rows()) to.addItem(line);
}

}  // namespace

void Form4::newChildAnswers() {
  for (int k = 1; k <= 3; ++k) Combo1(k).setText("No");
  Combo1(4).setText("Yes");
}

// Checks the entry, turns it into one line and adds it to both lists. Each refusal returns before
// either list is touched and leaves the boxes as typed, so the user can correct them.
void Form4::addChild() {
  const std::string& name = Text1(1).text();
  const std::string& born = Text1(2).text();
  if (name.empty()) {
    p.msgbox("Please enter a name");
    return;
  }
  std::u32string date = common::fromUtf8(born);
  // Seven characters mean that one digit of the year is lacking: "03/15/8" splits into "03/15/"
  // and "8", and the message offers "03/15/98" or "03/15/08".
  if (date.size() == 7) {
    std::string head = common::toUtf8(date.substr(0, 6)), last = common::toUtf8(date.substr(6));
    p.msgbox("Please finish the year of birth\r\r(example: " + head + "9" + last + " or " + head +
             "0" + last + ")");
    return;
  }
  if (date.size() < 7) {
    p.msgbox(kBirthDateFormat);
    return;
  }
  DependentChild child{name,
                       born,
                       Combo1(1).text() == "Yes",
                       Combo1(2).text() == "Yes",
                       Combo1(3).text() == "Yes",
                       Combo1(4).text() == "Yes",
                       Text1(3).text(),
                       Combo1(5).text()};
  std::string line = dependentLine(child);
  forms::ListBox& lines = List2(1);
  for (const std::string& existing : lines.rows()) {
    // Whole lines are compared, so the same name with another birth date or another answer counts
    // as a different child. Blanks at either end make no difference.
    if (common::trimmed(existing) == common::trimmed(line)) {
      p.msgbox("This information already exists");
      return;
    }
  }
  lines.addItem(line);
  copyLines(lines, p.Form1.List2);
  // Clear comes last, because the line is built from the boxes that it empties.
  Command1(5).press();
}

void Form4::clearChild() {
  for (int k = 1; k <= 3; ++k) Text1(k).setText("");
  // The same answers as a new page; whose child keeps its choice.
  newChildAnswers();
}

void Form4::removeChild() {
  forms::ListBox& lines = List2(1);
  if (lines.listCount() == 0) {
    p.msgbox("There is nothing to delete");
    return;
  }
  int row = lines.listIndex();
  if (row < 0) {
    p.msgbox("Highlight a line to delete");
    return;
  }
  // Any answer but Yes leaves both lists alone. The row number was taken before the question and
  // is used again for the removal.
  if (p.msgbox("Remove " + lines.list(row) + "?", platform::Buttons::YesNo, "Remove", 1) !=
      platform::Answer::Yes)
    return;
  lines.removeItem(row);
  copyLines(lines, p.Form1.List2);
}

}  // namespace brm
