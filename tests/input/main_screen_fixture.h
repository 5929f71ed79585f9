#pragma once
// The main screen as the start-up leaves it: navigator rows, visitation bands, a small
// guideline schedule and help file, shown and active. Counts every recalculation.

#include <initializer_list>
#include <string>

#include "analysis/children_table.h"
#include "app/program.h"
#include "fakes.h"
#include "input/main_screen.h"

namespace brm::test {

struct MainScreen : ProgramFixture {
  Form1& f = program.Form1;
  int calcs = 0;

  MainScreen() {
    writeProgramFile("brmnoc.txt", scheduleFixture());
    writeProgramFile("brmhelp.txt",
                     "3 - Other Income\r\nOther Income\r\n-\r\nOther income help.\r\n@\r\n"
                     "6 - Other Deductions\r\nOther Deductions\r\n-\r\nDeductions help.\r\n@\r\n");
    for (const std::string& row : Form1::navigatorRows()) f.List1.addItem(row);
    fillVisitationBands();
    // The engine presses the children table's "Initial" at every run.
    auto initial = program.Form16.Command1.Click;
    program.Form16.Command1.Click = [this, initial] {
      ++calcs;
      if (initial) initial();
    };
    f.show();
    f.List1.setListIndex(2);
    f.List1.setFocus();
  }

  // Gives the box the focus, selects its whole text and types over it.
  void typeOver(forms::TextBox& box, const std::string& typed) {
    box.setFocus();
    box.selStart = 0;
    box.selLength = static_cast<int>(box.text().size());
    f.userType(typed);
  }
  // Leaves the box the way Enter does: the navigator takes the focus.
  void leave() { f.List1.setFocus(); }
  // A mouse press on a row of a list: the row is selected, then the press is reported.
  void press(forms::ListBox& list, int row) {
    f.userPick(list, row);
    if (list.MouseDown) list.MouseDown(1, 0, 100, 100);
  }
  // Paragraphs of a message, parted by an empty line as the program's messages are.
  static std::string paragraphs(std::initializer_list<std::string> list) {
    std::string out;
    for (const std::string& p : list) out += (out.empty() ? "" : "\r\r") + p;
    return out;
  }
  // The first line of the party roles message with the names the fixture gives the parents
  // and no roles chosen yet.
  std::string rolesFirstLine() {
    f.Text1.setText("Pat Doe");
    f.Text2.setText("Lee Doe");
    return "Noncustodial Parent:   Pat Doe  (Respondent)";
  }
  std::vector<std::string> prompts() const {
    std::vector<std::string> out;
    for (const auto& m : dialogs.messages) out.push_back(m.prompt);
    return out;
  }
};

}  // namespace brm::test
