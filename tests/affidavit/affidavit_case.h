#pragma once
// The case every affidavit test starts from: two earning parents, the custodial parent
// petitioning with the lawyer for her, filed in Polk County; no cash medical support, so the
// figures stay simple.

#include "app/results_window.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm::test {

inline void typeAffidavitCase(ProgramFixture& f) {
  Program& program = f.program;
  f.prepareMainScreen();
  f.writeProgramFile("brmnoc.txt", scheduleFixture(50, 20000));
  program.Form11.Text9.setText("0");
  program.Form11.Text10.setText("0");
  program.Form1.Text1.setText("Robert Jones");
  program.Form1.Text2.setText("Mary Jones");
  program.Form1.Text3.setText("36000.00");
  program.Form1.Text4.setText("24000.00");
  program.Form5.petitioner = "C";
  program.Form5.represent = "Petitioner";
  program.Form5.county = "Polk";
  program.Form5.docket = "CDCD 012345";
}

}  // namespace brm::test
