#pragma once
// The chooser of the word processor documents are handed to.
//
// Data flow: Load -> installedWordProcessors and the stored choice -> List1; Use This ->
// the row's path -> brm-wordprocessor.txt of the user data folder, read at each hand-off.

#include <string>
#include <vector>

#include "forms/forms.h"
#include "platform/services.h"

namespace brm {

struct WordProcessorChooser : forms::Form {
  // `userFolder` is read at each use: a path with a trailing "/".
  WordProcessorChooser(forms::Desktop& desktop, platform::Services& services,
                       const std::string& userFolder);

  forms::Label Label1{*this, "Label1"};
  forms::ListBox List1{*this, "List1"};
  forms::CommandButton Command1{*this, "Command1", "Use This"};
  forms::CommandButton Command2{*this, "Command2", "Cancel"};
  // The paths behind the rows of List1 ("" for the desktop's default).
  std::vector<std::string> paths;

 private:
  // The geometry and captions (word_processor_chooser_layout.cpp).
  void layOut();
  void fill();

  platform::Services& svc_;
  const std::string& userFolder_;
};

}  // namespace brm
