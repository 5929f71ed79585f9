/*
 * Wraps the swap in the dialogue a user needs. The checks come first and can leave the case
 * untouched; then reverseCase does the work. A split case returns right after it, while an
 * interactive run recalculates, reports and refreshes the screen.
 */
#include "input/reverse_command.h"

#include "app/program.h"
#include "app/results_window.h"
#include "common/text_value.h"
#include "engine/reverse.h"
#include "input/main_screen.h"

namespace brm {

void reverseCommand(Program& p) {
  Form1& f1 = p.Form1;
  if (f1.chooserWaits()) return;
  // When toInt yields no number, both comparisons are false and the user is asked.
  std::optional<int> split = common::toInt(f1.split.num());
  bool silent = split == 1 || split == 2;
  if (!silent) {
    if (p.Form5.Check3.value() == 1) {
      p.msgbox(
          "There is no need to reverse this information for shared custody.  Each parent is "
          "considered a 'custodial parent' in the calculation.");
      return;
    }
    std::string question =
        "This option will reverse the Noncustodial and Custodial information.\r\r"
        "This is useful to create Child Support Worksheets for either scenario when it is "
        "unknown who will be the Noncustodial or Custodial parent.\r\r"
        "The Petitioner and Respondent will remain as Petitioner and Respondent\r\r"
        "Do you want to reverse this information?";
    if (p.msgbox(question, platform::Buttons::YesNo, "Reversing Information", 1) !=
        platform::Answer::Yes)
      return;
  }
  // Remembered here because the list is set to row 0 below and returns to this row last.
  int row = f1.List1.listIndex();
  reverseCase(p.caseView);
  if (silent) return;

  f1.List1.setListIndex(0);
  p.Form5.calc();
  std::string message = "The information has been reversed!\r";
  // Read after the swap, so Text18 now holds what was entered for the custodial parent.
  if (!f1.Text18.text().empty())
    message += "Warning!  The noncustodial parent is now claiming child care expenses!";
  p.msgbox(message);
  f1.ident();
  f1.List1.setListIndex(row);
}

}  // namespace brm
