#pragma once
// The case every affidavit test starts from: two earning parents, the custodial parent
// petitioning with the lawyer for her, filed in Polk County; no cash medical support, so the
// figures stay simple.

#include "affidavit/affidavit_window.h"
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

// The affidavit's dates, financial status as of March 3rd and sworn on March 10th, 2009, and
// the children's residential arrangement.
inline void typeAffidavitDates(Form2& a) {
  a.Combo4.setText("March");
  a.Combo5.setText("3rd");
  a.Combo6.setText("2009");
  a.Combo7.setText("March");
  a.Combo8.setText("10th");
  a.Combo9.setText("2009");
  a.Text11.setText("The mother, Mary Jones");
}

}  // namespace brm::test
