#include "desktop/word_processor_chooser.h"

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
    if (row < 0) return;
    if (!common::writeSettingsLines(userFolder_ + kWordProcessorFile, {paths[row]})) {
      platform::msgBox(svc_.dialogs, "Unable to store the choice of word processor.");
      return;
    }
    unload();
  };
  Command2.Click = [this] { unload(); };
}

void WordProcessorChooser::fill() {
  List1.clear();
  paths.clear();
  for (const WordProcessor& w : installedWordProcessors(svc_.system)) {
    List1.addItem(w.title);
    paths.push_back(w.path);
  }
  List1.addItem("The desktop's default program for RTF documents");
  paths.push_back("");
  const std::string chosen = chosenWordProcessor(userFolder_);
  for (size_t k = 0; k < paths.size(); ++k)
    if (paths[k] == chosen) List1.setListIndex(static_cast<int>(k));
}

}  // namespace brm
