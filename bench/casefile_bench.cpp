// Saving and opening a full case: every field set, affidavit lists and dependents filled,
// no password (the password hash costs the same at any case size).

#include <benchmark/benchmark.h>

#include <string>

#include "affidavit/affidavit_window.h"
#include "app/program.h"
#include "app/results_window.h"
#include "casefile/case_file.h"
#include "casefile/case_lines.h"
#include "casefile/file_browser.h"
#include "fakes.h"
#include "input/main_screen.h"

namespace {

struct FullCase {
  brm::test::ProgramFixture f;
  brm::test::TempDir cases;
  std::string file = cases.str() + "full.brm";
  FullCase() {
    std::string schedule;
    // Incomes run from 50 to 20,000 in steps of 50, which makes 400 lines. The five columns after
    // the income are 11 to 15 percent of it in whole-number division, so income 50 gives 5, 6, 6,
    // 7, 7.
    for (int income = 50; income <= 20000; income += 50) {
      schedule += std::to_string(income);
      for (int k = 1; k <= 5; ++k) schedule += "," + std::to_string(income * (10 + k) / 100);
      schedule += "\r\n";
    }
    f.writeProgramFile("brmnoc.txt", schedule);
    brm::Program& p = f.program;
    for (const auto& field : brm::casefile::fixedLines())
      if (field.read && field.reading == brm::casefile::Reading::Text && field.line > 100 &&
          brm::casefile::fixedLineDamage(field.line, "value").empty())
        field.read(p, "value of line " + std::to_string(field.line));
    p.Form5.notes = "First line\r\nSecond line";
    p.Form2.Label15.setCaption("Household Expenses");
    for (int i = 0; i < 40; ++i) p.Form2.List3.addItem("Expense item " + std::to_string(i));
    // Called only once the caption and the 40 items are in place.
    p.Form2.storeexpenses();
    for (int i = 0; i < 6; ++i) p.Form1.List2.addItem("Dependent " + std::to_string(i));
  }
  void save() {
    // The answers are queued before the press, because the dialogs take them while the press runs.
    // Messages are cleared afterwards so that they do not pile up over the iterations.
    f.dialogs.answers.push_back(platform::Answer::Yes);  // overwrite
    f.dialogs.files.push_back(file);
    f.program.Form1.Command11.press();
    f.dialogs.messages.clear();
  }
  void open() {
    f.dialogs.files.push_back(file);
    f.program.Form1.Command10.press();
    f.dialogs.messages.clear();
  }
};

void BM_SaveFullCase(benchmark::State& state) {
  FullCase c;
  for (auto _ : state) c.save();
  if (!c.f.dialogs.fileRequests.empty() && c.f.program.Form1.f7old.num() != 0)
    state.SkipWithError("not saved");
}
BENCHMARK(BM_SaveFullCase)->Unit(benchmark::kMillisecond);

void BM_OpenFullCase(benchmark::State& state) {
  FullCase c;
  // One save outside the timed loop gives open its file, since the constructor only names it.
  c.save();
  for (auto _ : state) c.open();
  if (c.f.program.Form1.Label13.caption().empty()) state.SkipWithError("not opened");
}
BENCHMARK(BM_OpenFullCase)->Unit(benchmark::kMillisecond);

}  // namespace

// Every affidavit list at the format's limit of 32,767 lines, each saved in reverse order of
// its descriptions: opening sorts them all back into their list boxes.
void BM_OpenCaseWithEveryListAtItsLimit(benchmark::State& state) {
  FullCase c;
  brm::AffidavitLists& lists = c.f.program.Form2.lists;
  auto fill = [](brm::ItemList& list, std::size_t width) {
    std::vector<std::string> lines;
    // Counting down from 32,767 makes "Item 132767" the first line and "Item 100001" the last.
    // Adding 100000 keeps every number at six digits, so text order and number order agree. The 11
    // characters are then padded with blanks to the width.
    for (int n = brm::kMaxListLines; n >= 1; --n) {
      std::string line = "Item " + std::to_string(100000 + n);
      line.resize(width, ' ');
      lines.push_back(line);
    }
    list.store(lines);
  };
  for (brm::ItemList& list : lists.assetlists) fill(list, 58);
  for (brm::ItemList& list : lists.expenselists) fill(list, 39);
  fill(lists.installmentlist, 54);
  c.save();
  for (auto _ : state) c.open();
  if (c.f.program.Form2.lists.installmentlist.count != brm::kMaxListLines)
    state.SkipWithError("not opened");
}
BENCHMARK(BM_OpenCaseWithEveryListAtItsLimit)->Unit(benchmark::kMillisecond)->MinTime(2);
