#include "preview/printer_window.h"

#include <algorithm>

#include "app/program.h"
#include "common/settings_file.h"

namespace brm {

Form13::Form13(Program& program)
    : forms::Form(program.desktop, "Form13", "Printer Selection"), p(program) {
  layOut();
  Load = [this] { fill(); };
  List1.Click = [this] { choose(); };
  // A window for one choice: it goes as soon as the user turns to another window.
  Deactivate = [this] { unload(); };
}

void Form13::restoreChoice() {
  std::optional<std::string> remembered = common::settingsFirstLine(p.userp + kPrinterFile);
  if (!remembered) return;
  std::vector<std::string> installed = p.svc.printers.installed();
  if (std::find(installed.begin(), installed.end(), *remembered) != installed.end())
    currentPrinter = *remembered;
}

std::string Form13::printerInUse() const {
  return currentPrinter.empty() ? p.svc.printers.systemDefault() : currentPrinter;
}

void Form13::fill() {
  List1.clear();
  std::vector<std::string> installed = p.svc.printers.installed();
  for (const std::string& name : installed) List1.addItem(name);
  Label2.setCaption(kDesignPrompt);
  Label1.setCaption("");
  // An empty list says why.
  if (installed.empty()) return Label1.setCaption(kNoPrinterInstalled);
  // Nothing chosen yet: no name to show.
  if (!common::settingsFirstLine(p.userp + kPrinterFile)) return;
  // The printer a print goes to: the remembered one when it is still there, else the
  // system's default.
  Label1.setCaption("Default Printer:  " + printerInUse());
  Label2.setCaption("\r\nSelect A Printer  ");
}

void Form13::choose() {
  int row = List1.listIndex();
  if (row < 0) return;
  std::string chosen = List1.list(row);
  std::vector<std::string> installed = p.svc.printers.installed();
  auto it = std::find(installed.begin(), installed.end(), chosen);
  if (it != installed.end()) {
    currentPrinter = *it;
    common::writeSettingsLines(p.userp + kPrinterFile, {chosen});
  }
  unload();
}

}  // namespace brm
