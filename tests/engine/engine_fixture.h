#pragma once
// A fresh program with a small schedule of its own: one line every 500 dollars up to 6000,
// each amount the income times 0.15, 0.20, 0.24, 0.27 and 0.30 for 1 to 5 children (the
// line for 4500 gives 675, 900, 1080, 1215, 1350). Cash medical support is held at 0 by its
// override, so the figures depend on the steps under test alone.

#include <cmath>
#include <string>

#include "app/program.h"
#include "fakes.h"

namespace brm::test {

inline std::string smallSchedule() {
  const double factors[] = {0.15, 0.20, 0.24, 0.27, 0.30};
  std::string text;
  for (int income = 500; income <= 6000; income += 500) {
    text += std::to_string(income);
    for (double f : factors)
      text += "," + std::to_string(static_cast<int>(std::lround(income * f)));
    text += "\r\n";
  }
  return text;
}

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
