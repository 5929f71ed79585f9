// The settings files of the user data folder, and the sites file of the program folder, as
// the program reads them: the input is the content of every one of them at once, read by the
// start-up, the main screen's activation, the configuration window, the start and update
// window, the word-processor chooser and the windows that paint the custodial colour.

#include <string>

#include "app/program.h"
#include "app/startup.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brm::test::ProgramFixture f;
  brm::Program& p = f.program;
  const std::string content = brm::fuzz::asBytes(data, size);
  for (const char* name : {"brmmem.txt", "brm-ccolor.txt", "brm-passcheck.txt", "brm2009f.ini",
                           "brm-autoupdateconfig.txt", "brm-weekly.txt", "brm-medpercent.txt",
                           "brm-wordprocessor.txt", "brmupdateflag.txt"})
    brm::fuzz::writeFile(p.Form1.userp + name, content);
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
  p.Form1.show();
  return 0;
}
