// One full recalculation of a typical two-parent case, the schedule file read included.

#include <benchmark/benchmark.h>

#include <string>

#include "app/results_window.h"
#include "fakes.h"
#include "input/credits_window.h"
#include "input/main_screen.h"

static void BM_CalcTwoParentCase(benchmark::State& state) {
  brm::test::ProgramFixture f;
  // The shipped sample's shape: a line every 50 dollars up to 20000.
  std::string schedule;
  const double beyond[] = {2174, 3064, 3515, 3927, 4319};
  for (int income = 50; income <= 20000; income += 50) {
    schedule += std::to_string(income);
    for (double b : beyond)
      schedule += "," + std::to_string(static_cast<int>(b * 0.9 * income / 20000));
    schedule += "\r\n";
  }
  f.writeProgramFile("brmnoc.txt", schedule);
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
}
BENCHMARK(BM_CalcTwoParentCase);
