// The settings files of the user data folder, and the sites file of the program folder, as
// the program reads them: the input is the content of every one of them at once, read by the
// start-up, the main screen's activation, the configuration window, the start and update
// window, the word-processor chooser, the preview and its printer choice, the list of lawyers
// and the windows that paint the custodial colour. Inputs of odd length leave out the
// lawyers' PINs file, so that the PINs of earlier versions are converted.

#include <string>

#include "app/config_window.h"
#include "app/program.h"
#include "app/start_window.h"
#include "app/startup.h"
#include "caseinfo/lawyer_list.h"
#include "desktop/word_processor_chooser.h"
#include "fuzz_support.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"
#include "input/wage_calculator.h"
#include "preview/preview_window.h"
#include "preview/printer_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brm::test::ProgramFixture f;
  brm::Program& p = f.program;
  const std::string content = brm::fuzz::asBytes(data, size);
  for (const char* name :
       {"brmmem.txt", "brm-firmname.txt", "brm-ccolor.txt", "brm-passcheck.txt", "brm2009f.ini",
        "brm-autoupdateconfig.txt", "brm-weekly.txt", "brm-medpercent.txt", "brm-wordprocessor.txt",
        "brmupdateflag.txt", "brmtxfont.txt", "brm-viewsize.txt", "brmpr.txt", "brm-lawyers.txt",
        "lawyerpin.txt"})
    brm::fuzz::writeFile(p.userp + name, content);
  if (size % 2 == 0) brm::fuzz::writeFile(p.userp + "brm-lawyerpins.txt", content);
  f.writeProgramFile("brmsites.txt", content);
  f.writeProgramFile("brmnoc.txt", brm::test::scheduleFixture());

  if (!brm::startup(p, "")) return 0;
  p.Form1.show();
  p.Form14.show();
  p.Form1.show();
  p.Form17.show();
  p.Form1.show();
  p.WordProcessorChooser.show();
  p.Form7.show();
  p.Form11.show();
  p.Form9.show();
  p.Form8.show();
  p.Form13.show();
  p.Form1.show();
  p.Form10.show();
  for (int row = 0; row < p.Form10.List1.listCount() && row < 20; ++row) {
    p.Form10.List1.setListIndex(row);
    p.Form10.Command5.press();
    p.Form10.show();
  }
  p.Form1.show();
  return 0;
}
