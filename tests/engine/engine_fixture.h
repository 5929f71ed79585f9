#pragma once
// A fresh program with a small schedule of its own: one line every 500 dollars up to 6000,
// each amount the income times 0.15, 0.20, 0.24, 0.27 and 0.30 for 1 to 5 children (the
// line for 4500 gives 675, 900, 1080, 1215, 1350). Cash medical support is held at 0 by its
// override, so the figures depend on the steps under test alone.

#include <string>

#include "app/program.h"
#include "app/results_window.h"
#include "fakes.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm::test {

// The engine's schedule: small, so that a case can reach beyond its top line.
inline std::string smallSchedule() { return scheduleFixture(500, 6000); }

struct EngineFixture : ProgramFixture {
  EngineFixture() {
    writeProgramFile("brmnoc.txt", smallSchedule());
    o.Text9.setText("0");
    o.Text10.setText("0");
  }
  Form1& m = program.Form1;
  Form5& r = program.Form5;
  Form11& o = program.Form11;
  Form7& c = program.Form7;
  void calc() { r.calc(); }
};

}  // namespace brm::test
