/*
 * Fills the list from the installed word processors and stores the picked row's id as the one line
 * of the settings file. fill() adds to List1 and ids in step, so a row number is an index into
 * both, and Command1 relies on that. A successful store and a cancel both leave through close(),
 * which hands the screen back to the opener.
 */
#include "desktop/word_processor_chooser.h"

#include <algorithm>

#include "common/settings_file.h"
#include "desktop/word_processor.h"

namespace brm {

WordProcessorChooser::WordProcessorChooser(forms::Desktop& desktop, platform::Services& services,
                                           const std::string& userFolder)
    : forms::Form(desktop, "WordProcessorChooser", "Select A Word Processor"),
      svc_(services),
      userFolder_(userFolder) {
  layOut();
  Load = [this] { fill(); };
  Command1.Click = [this] {
    int row = List1.listIndex();
    // No row picked: the window stays open, and ids is not indexed with a negative number.
    if (row < 0) return;
    if (!common::writeSettingsLines(userFolder_ + kWordProcessorFile, {ids[row]})) {
      platform::msgBox(svc_.dialogs, "Unable to store the choice of word processor.");
      return;
    }
    close();
  };
  Command2.Click = [this] { close(); };
}

void WordProcessorChooser::open(forms::Form& opener) {
  opener_ = &opener;
  const int screenWidth = svc_.screen.width(), screenHeight = svc_.screen.height();
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow: a
  // 5400 wide window on a 5000 wide screen gets the range 0 to 0 and sits at 0.
  left = std::clamp(opener.left + (opener.width - width) / 2, 0, std::max(0, screenWidth - width));
  top =
      std::clamp(opener.top + (opener.height - height) / 2, 0, std::max(0, screenHeight - height));
  show();
}

void WordProcessorChooser::close() {
  forms::Form* opener = opener_;
  opener_ = nullptr;
  if (!unload()) return;
  if (opener && opener->visible()) opener->show();
}

void WordProcessorChooser::fill() {
  List1.clear();
  ids.clear();
  std::vector<WordProcessor> offered = installedWordProcessors(svc_.system);
  // The desktop's default goes after the installed ones, so it is the last row.
  if (std::optional<WordProcessor> d = desktopDefault(svc_.system)) offered.push_back(*d);
  for (const WordProcessor& w : offered) {
    List1.addItem(w.title);
    ids.push_back(w.id);
  }
  Label1.setCaption(offered.empty() ? kNoWordProcessor
                                    : "Documents handed to a word processor open in:");
  // The row of the one a hand-off takes now.
  if (std::optional<WordProcessor> used = wordProcessorFor(svc_.system, userFolder_)) {
    auto row = std::find(ids.begin(), ids.end(), used->id);
    if (row != ids.end()) List1.setListIndex(static_cast<int>(row - ids.begin()));
  }
}

}  // namespace brm
