#include "app/start_window.h"

#include "app/config_window.h"
#include "app/program.h"
#include "common/settings_file.h"
#include "common/text_value.h"
#include "help/web_help.h"
#include "input/main_screen.h"

namespace brm {

Form14::Form14(Program& program)
    : forms::Form(program.desktop, "Form14", "  BRINDLEMARK 2009"), p(program) {
  layOut();

  Load = [this] {
    Command2.caption = "Visit our website at " + p.siteaddress;
    Check2.setDesignValue(1);
    auto setting = common::settingsFirstValue(p.userp + "brm-autoupdateconfig.txt");
    if (!setting) {
      common::writeSettingsNumber(p.userp + "brm-autoupdateconfig.txt", 1);
      return;
    }
    // Read as an integer; another number, or one no integer holds, leaves the box ticked.
    if (auto value = common::toInt(*setting); value == 0 || value == 1) Check2.setValue(*value);
  };
  Check2.Click = [this] {
    const std::string file = p.userp + "brm-autoupdateconfig.txt";
    common::writeSettingsNumber(file, Check2.value());
    if (Check2.value() != 0) return;
    auto answer = p.msgbox(
        "\r\nWarnings when important, free updates cannot occur has been turned off.  This is "
        "NOT recommended.\r\n\r\nYou can still continue to perform manual online updates on the "
        "next window.\r\n\r\n\r\n\r\nWould you like to be warned when the program is unable to "
        "check online for free program updates automatically?\r\n\r\n",
        platform::Buttons::YesNo, "Update Warnings Turned Off  (Not recommended)", 1);
    if (answer == platform::Answer::Yes) common::writeSettingsNumber(file, 1);
  };
  // This system has no online updater, so the warnings of one (unsaved information lost, a
  // restart) would not come true: the updater's stand-in says how updates come, and the
  // program goes on.
  Command1.Click = [this] {
    if (p.sidePrograms.onlineUpdate()) p.svc.system.endProgram();
  };
  Command4.Click = [this] { openWebHelp(p, "/2009freeforms/freeform.htm"); };
  Command2.Click = [this] { openWebHelp(p, ""); };
  Label1.Click = [this] { newsletter(); };
  Image2.Click = [this] { newsletter(); };
  Command5.Click = [this] {
    p.Form17.show();
    hide();
  };
  Activate = [this] {
    top = p.Form1.top + 1000;
    left = p.Form1.left + 2000;
    Command6.setFocus();
  };
  Deactivate = [this] { unload(); };
}

void Form14::newsletter() {
  if (openWebHelp(p, "/support/newsletter?source=software")) return;
  p.msgbox("Unable to load the newsletter signup.\r\n\r\nHowever, you can find us by visiting " +
               p.siteaddress,
           platform::Buttons::OK, "Brindlemark 2009 - Internet Support");
}

}  // namespace brm
