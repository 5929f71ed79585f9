/*
 * Puts defaults around the dialog service, so callers need not handle a missing title or a
 * cancelled input.
 */
#include "platform/services.h"

namespace platform {

Answer msgBox(Dialogs& dialogs, const std::string& prompt, Buttons buttons,
              const std::string& title, int defaultButton, Icon icon) {
  return dialogs.message(
      Message{prompt, buttons, title.empty() ? kProgramTitle : title, defaultButton, icon});
}

std::string inputBox(Dialogs& dialogs, const std::string& prompt, const std::string& title,
                     const std::string& defaultText) {
  // Cancel and an emptied box both give "", so a caller cannot tell them apart.
  return dialogs.input(prompt, title.empty() ? kProgramTitle : title, defaultText).value_or("");
}

}  // namespace platform
