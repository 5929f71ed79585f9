#include "app/program.h"

#include "app/settings.h"

namespace brm {

Program::Program(platform::Services services)
    : svc(services),
      Form5(*this),
      Form1(*this),
      sidePrograms(svc, ap, userp, userSettingsFiles()),
      Form11(*this),
      Form7(*this),
      Form16(*this),
      WordProcessorChooser(desktop, svc, userp),
      Form14(*this),
      Form17(*this),
      Form2(*this),
      Form8(*this),
      Form13(*this),
      Form19(*this),
      Form9(*this),
      caseView(makeCaseView(*this)) {}

platform::Answer Program::msgbox(const std::string& prompt, platform::Buttons buttons,
                                 const std::string& title, int defaultButton) {
  return platform::msgBox(svc.dialogs, prompt, buttons, title, defaultButton);
}

}  // namespace brm
