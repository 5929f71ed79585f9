// The guideline schedule brmnoc.txt as every calculation reads it: the input is the schedule,
// and a case is computed at incomes below, inside and beyond it, for one to six children,
// with shared physical care and split custody.

#include <string>

#include "app/program.h"
#include "app/results_window.h"
#include "engine/steps.h"
#include "fuzz_support.h"
#include "input/main_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brm::test::ProgramFixture f;
  brm::Program& p = f.program;
  f.prepareMainScreen();
  f.writeProgramFile("brmnoc.txt", brm::fuzz::asBytes(data, size));

  const char* incomes[][2] = {
      {"9000.00", "0.00"}, {"45000.00", "30000.00"}, {"400000.00", "350000.00"}};
  const char* children[] = {"1", "3", "6"};
  for (const auto& income : incomes) {
    p.Form1.Text3.setText(income[0]);
    p.Form1.Text4.setText(income[1]);
    for (const char* count : children) {
      p.Form1.Combo13.setText(count);
      p.Form5.calc();
    }
  }
  p.Form1.Check17.setValue(1);
  brm::calcshared(p.caseView);
  brm::calcsharedaskidschange(p.caseView);
  p.Form1.Check17.setValue(0);
  brm::split(p.caseView);
  return 0;
}
