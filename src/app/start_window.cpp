#include "app/start_window.h"

#include "app/program.h"
#include "common/settings_file.h"
#include "common/text_value.h"
#include "forms/layout.h"
#include "help/web_help.h"

namespace brm {

Form14::Form14(Program& program)
    : forms::Form(program.desktop, "Form14", "  BRINDLEMARK 2009"), p(program) {
  width = 5200;
  height = 4300;
  sizable = false, minButton = false, maxButton = false, showInTaskbar = false;
  backColor = forms::colour::kInputWindow;
  constexpr forms::Rows buttons{240, 560};
  constexpr int kNewsletter = 2480;
  // Below the visible area: the setting's holder, and the focus's resting place.
  const int hidden = height + 600;
  // clang-format off
  forms::layOut({
      // control  left  top               width  height  caption / look
      {Command1,  240,  buttons[0],       4600,  450},
      {Command4,  240,  buttons[1],       4600,  450},
      {Command2,  240,  buttons[2],       4600,  450},
      {Command5,  240,  buttons[3],       4600,  450},
      {Image2,    240,  kNewsletter + 60, 500,   500},
      {Label2,    800,  kNewsletter + 60, 600,   285,    "NEW!",
       {.fore = forms::rgb(255, 0, 0), .bold = true}},
      {Label1,    1400, kNewsletter,      3440,  700,
       "Click here to receive our free newsletters and information about child support "
       "calculation."},
      {Check2,    240,  hidden,           4600,  285},
      {Command6,  240,  hidden + 400,     300,   285},
  });
  // clang-format on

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
