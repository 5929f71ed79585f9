#pragma once
// Form13: the printer choice window ("Printer Selection"), opened from the preview. The
// chosen printer is the current one for the rest of the run and is remembered in brmpr.txt,
// which start-up reads back when that printer is still installed.
//
// Data flow: the printing service's printers -> List1 -> a click -> currentPrinter and
// brmpr.txt -> the preview's Print prints there.

#include <string>

#include "forms/forms.h"

namespace brm {

class Program;

inline constexpr const char* kPrinterFile = "brmpr.txt";

// What the printing and the printer choice say when the system has no printer.
inline constexpr const char* kNoPrinterInstalled =
    "No printer is installed: add one in the system's printer settings (CUPS).";

struct Form13 : forms::Form {
  explicit Form13(Program& program);
  Program& p;

  forms::Label Label2{*this, "Label2"};
  forms::ListBox List1{*this, "List1"};
  forms::Label Label1{*this, "Label1"};

  // The printer the preview prints on, as the printing service names it; empty for the
  // system's default printer. It outlives the window.
  std::string currentPrinter;

  // At start-up: the printer of brmpr.txt becomes the current one when it is still
  // installed; otherwise the system's default printer stays.
  void restoreChoice();

  // The printer a print goes to: the current one, or the system's default.
  std::string printerInUse() const;

 private:
  // Label2's design caption, put back at each opening.
  static constexpr const char* kDesignPrompt = " Select a printer below";

  void layOut();
  void fill();
  void choose();
};

}  // namespace brm
