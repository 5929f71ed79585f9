/*
 * Builds the whole program in one constructor: each window is created through make, which keeps
 * ownership in windows_ and returns the reference that a typed member is bound to. The case view
 * is made last, because it is bound to windows that must already stand. Teardown empties the same
 * list from its end, and message boxes go out through the dialog service held in svc.
 */
#include "app/program.h"

#include <utility>

#include "affidavit/affidavit_window.h"
#include "analysis/children_table.h"
#include "analysis/every_other_year.h"
#include "analysis/split_window.h"
#include "app/config_window.h"
#include "app/results_window.h"
#include "app/settings.h"
#include "app/start_window.h"
#include "caseinfo/case_info_window.h"
#include "caseinfo/lawyer_list.h"
#include "desktop/word_processor_chooser.h"
#include "help/about_window.h"
#include "help/content_list.h"
#include "help/finance_window.h"
#include "help/web_help.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"
#include "input/wage_calculator.h"
#include "preview/preview_window.h"
#include "preview/printer_window.h"

namespace brm {

template <class Window, class... Arguments>
Window& Program::make(Arguments&&... arguments) {
  auto window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
  // Taken before the move, which leaves the pointer null. The reference stays good when windows_
  // grows, since only the pointers move and the window stays where it is on the heap.
  Window& made = *window;
  windows_.push_back(std::move(window));
  return made;
}

// Members are initialised in the order program.h declares them, whatever the order here, so a
// window's constructor must not use the reference of a window declared after its own.
Program::Program(platform::Services services)
    : svc(services),
      Form5(make<brm::Form5>(*this)),
      Form1(make<brm::Form1>(*this)),
      sidePrograms(svc, ap, userp, userSettingsFiles()),
      Form11(make<brm::Form11>(*this)),
      Form7(make<brm::Form7>(*this)),
      Form16(make<brm::Form16>(*this)),
      WordProcessorChooser(make<brm::WordProcessorChooser>(desktop, svc, userp)),
      Form14(make<brm::Form14>(*this)),
      Form17(make<brm::Form17>(*this)),
      Form2(make<brm::Form2>(*this)),
      Form8(make<brm::Form8>(*this)),
      Form13(make<brm::Form13>(*this)),
      Form19(make<brm::Form19>(*this)),
      Form9(make<brm::Form9>(*this)),
      Finance(make<brm::Finance>(*this)),
      Form4(make<brm::Form4>(*this)),
      Form10(make<brm::Form10>(*this)),
      Form18(make<brm::Form18>(*this)),
      Form15(make<brm::Form15>(*this)),
      Form12(make<brm::Form12>(*this)),
      Form6(make<brm::Form6>(*this)),
      caseView(makeCaseView(*this)) {}

// The body runs while svc, desktop and documents still exist, so windows end before the things
// they may use.
Program::~Program() {
  // Last made, first ended, as members would be.
  while (!windows_.empty()) windows_.pop_back();
}

platform::Answer Program::msgbox(const std::string& prompt, platform::Buttons buttons,
                                 const std::string& title, int defaultButton) {
  return platform::msgBox(svc.dialogs, prompt, buttons, title, defaultButton);
}

}  // namespace brm
