#pragma once
// The chooser of the word processor documents are handed to. It stands for a program of
// its own: the window that opened it stays open beside it, and it comes back to that
// window when it closes.
//
// Data flow: open(opener) -> Load -> installedWordProcessors, the desktop's default and the
// word processor a hand-off would take -> List1; Use This -> the row's id ->
// brm-wordprocessor.txt of the user data folder, read at each hand-off.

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
  // The ids behind the rows of List1 ("" for the desktop's default).
  std::vector<std::string> ids;

  // Shows the chooser centred over `opener`, on the screen.
  void open(forms::Form& opener);

 private:
  // The geometry and captions (word_processor_chooser_layout.cpp).
  void layOut();
  void fill();
  void close();

  platform::Services& svc_;
  const std::string& userFolder_;
  forms::Form* opener_ = nullptr;
};

}  // namespace brm
