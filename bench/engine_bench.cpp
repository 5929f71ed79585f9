// One full recalculation of a typical two-parent case, for a guideline schedule of 400 lines
// (the shipped sample's shape) and of 20,000 lines. The schedule stands in a program folder
// as a shipped one does: written long before, so that it is read once and then kept.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "app/results_window.h"
#include "fakes.h"
#include "input/credits_window.h"
#include "input/main_screen.h"

namespace {

// A program folder for each schedule, written once for the whole run and left to age past
// the two seconds in which a rewrite could hide in the file's times.
struct AgedSchedules {
  brm::test::TempDir small, large;
  AgedSchedules() {
    const double beyond[] = {2174, 3064, 3515, 3927, 4319};
    for (int lines : {400, 20000}) {
      const int step = 20000 / lines;
      std::string schedule;
      for (int income = step; income <= 20000; income += step) {
        schedule += std::to_string(income);
        for (double b : beyond)
          schedule += "," + std::to_string(static_cast<int>(b * 0.9 * income / 20000));
        schedule += "\r\n";
      }
      std::ofstream(folder(lines) + "brmnoc.txt", std::ios::binary) << schedule;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  }
  std::string folder(int lines) const { return (lines == 400 ? small : large).str(); }
};

const AgedSchedules& agedSchedules() {
  static const AgedSchedules schedules;
  return schedules;
}

}  // namespace

static void BM_CalcTwoParentCase(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  brm::test::ProgramFixture f;
  f.program.ap = agedSchedules().folder(lines);
  brm::Form1& m = f.program.Form1;
  m.Text3.setText("52000.00");
  m.Text4.setText("31000.00");
  m.Text5.setText("6000.00");
  m.Text13.setText("2400.00");
  m.Text18.setText("4000.00");
  m.Combo15.setText("1");
  m.Combo5.setText("2");
  m.Combo13.setText("2");
  m.Combo14.setText("128 to 147");
  f.program.Form7.Combo3.setText("Polk - Sample District 1  4%");
  for (auto _ : state) {
    f.program.Form5.calc();
    benchmark::DoNotOptimize(f.program.Form5.msa.num());
  }
  if (f.dialogs.messages.size() > 0) state.SkipWithError("the calculation failed");
  if (f.program.caseView.schedule.reads() != 1) state.SkipWithError("the schedule was read again");
}
BENCHMARK(BM_CalcTwoParentCase)->Arg(400)->Arg(20000);
