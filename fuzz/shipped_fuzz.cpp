// The shipped text files of the program folder that the program reads: the input is the
// school district list, both help files and the confidential information form's template at
// once. The start-up repairs their line ends and loads the districts; the credits window
// reads the list again and every district chosen gives its surtax rate to a calculation; the
// section help reads the record of every row of the navigator, the affidavit's help that of
// every row of its menu; the confidential form fills the template with a case's values.

#include <string>

#include "affidavit/affidavit_window.h"
#include "app/program.h"
#include "app/results_window.h"
#include "app/startup.h"
#include "common/error.h"
#include "documents/document_road.h"
#include "documents/worksheet2/confidential_form.h"
#include "fuzz_support.h"
#include "help/section_help.h"
#include "input/credits_window.h"
#include "input/main_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brm::test::ProgramFixture f;
  brm::Program& p = f.program;
  const std::string content = brm::fuzz::asBytes(data, size);
  f.writeProgramFile("brmsrtx.txt", content);
  f.writeProgramFile("brmhelp.txt", content);
  f.writeProgramFile("affhelp.txt", content);
  f.writeProgramFile("confidentialform.rtf", content);
  f.writeProgramFile("brmnoc.txt", brm::test::scheduleFixture());

  if (!brm::startup(p, "")) return 0;
  p.Form1.Text3.setText("45000.00");
  p.Form1.Text4.setText("30000.00");
  p.Form7.show();
  for (forms::ComboBox* list : {&p.Form7.Combo3, &p.Form7.Combo4}) {
    int rows = list->listCount() < 40 ? list->listCount() : 40;
    for (int k = 0; k < rows; ++k) list->setListIndex(k);
  }
  p.Form1.show();
  for (int row = 0; row < p.Form1.List1.listCount(); ++row) {
    p.Form1.List1.setListIndex(row);
    brm::showSectionHelp(p);
    p.Form1.show();
  }
  for (int row = 1; row < p.Form2.List1.listCount(); ++row) {
    p.Form2.open(row);
    p.Form2.help();
  }
  p.Form1.Text1.setText("Ann {Lee}");
  p.Form1.Text2.setText("Bo \\ Lee");
  p.Form5.pssn = "123-45-6789";
  p.Form5.county = "Polk";
  p.Form1.List2.addItem("Cy Lee                  01/02/03 Y N Y N 987-65-4321 Petitioner ");
  try {
    brm::DocumentContext context = brm::documentContext(p);
    brm::doconfidence(context);
  } catch (const common::Error&) {
    // A template the form cannot be filled from is reported as the document's failure.
  }
  return 0;
}
