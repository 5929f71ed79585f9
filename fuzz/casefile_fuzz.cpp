// The case-file reader as the user meets it: the input is a file chosen in the open dialog of
// "OPEN A FILE". The lines of the opened lists go through the readers of their columns (the
// affidavit's items, the dependent children), and the case must come back whole through the
// writer: what a save of the opened case writes opens again to a case that saves to the same
// lines.

#include <string>
#include <vector>

#include "affidavit/affidavit_window.h"
#include "affidavit/item_lines.h"
#include "app/program.h"
#include "casefile/case_file.h"
#include "casefile/case_lines.h"
#include "casefile/password.h"
#include "caseinfo/dependent_line.h"
#include "common/error.h"
#include "common/text_file.h"
#include "fuzz_support.h"
#include "input/main_screen.h"

namespace {

using brm::Program;
using Lines = std::vector<std::string>;

struct Opening {
  brm::test::ProgramFixture f;
  brm::test::TempDir cases;

  Opening() { f.writeProgramFile("brmnoc.txt", brm::test::scheduleFixture()); }

  // Opens `path` through the dialog; true when the case is on screen.
  bool open(const std::string& path) {
    Program& p = f.program;
    f.dialogs.files = {path};
    f.dialogs.inputs.clear();
    f.dialogs.messages.clear();
    // A plain password is typed as it stands; a protected one is not answered (the hash costs
    // a tenth of a second, and its line has been checked before the question).
    try {
      Lines lines = common::readLines(path);
      if (lines.size() >= brm::casefile::kPasswordLine) {
        const std::string& line = lines[brm::casefile::kPasswordLine - 1];
        if (!brm::casefile::isProtected(line)) f.dialogs.inputs = {line};
      }
    } catch (const common::Error&) {
    }
    // A click on OPEN A FILE activates the main screen first, away from any window the
    // last opening showed (the split custody window of a split case).
    p.desktop.activate(p.Form1);
    p.Form1.Command10.press();
    return p.Form1.Label13.caption() == "Open file: " + path;
  }

  // The case on screen as a save writes it, without the lines every calculation rewrites.
  Lines saved() {
    Lines lines = brm::casefile::writeCase(f.program, "");
    for (int n = brm::casefile::kFirstResultLine; n <= brm::casefile::kLastResultLine; ++n)
      lines[n - 1].clear();
    return lines;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Opening o;
  const std::string first = o.cases.str() + "case.brm";
  brm::fuzz::writeFile(first, brm::fuzz::asBytes(data, size));
  if (!o.open(first)) return 0;

  brm::Program& p = o.f.program;
  for (const brm::ItemList& list : p.Form2.lists.assetlists)
    for (const std::string& line : list.items()) brm::netValue(brm::readAssetLine(line));
  for (const brm::ItemList& list : p.Form2.lists.expenselists)
    for (const std::string& line : list.items()) brm::amountText(brm::readExpenseLine(line).amount);
  for (const std::string& line : p.Form2.lists.installmentlist.items())
    brm::readInstallmentLine(line);
  brm::assetsNetTotal(p.Form2.lists);
  brm::expensesTotal(p.Form2.lists);
  for (const std::string& line : p.Form1.List2.rows()) brm::readDependentLine(line);

  Lines once = o.saved();
  const std::string second = o.cases.str() + "again.brm";
  common::writeLines(second, brm::casefile::writeCase(o.f.program, ""));
  if (!o.open(second)) brm::fuzz::broken("a case the program saved does not open again");
  Lines twice = o.saved();
  if (twice.size() != once.size())
    brm::fuzz::broken("saved again, the case has " + std::to_string(twice.size()) +
                      " lines instead of " + std::to_string(once.size()));
  for (std::size_t n = 0; n < once.size(); ++n)
    if (once[n] != twice[n])
      brm::fuzz::broken("line " + std::to_string(n + 1) + " changed from \"" + once[n] +
                        "\" to \"" + twice[n] + "\" on the way through a save");
  return 0;
}
