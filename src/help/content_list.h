#pragma once
// Form6: the alphabetical content list, an index of the program. The user picks one of its
// 111 topics and "Go To Location" takes him to the window, section, page, box or button where
// that information is entered or that function runs. A modeless tool window beside the main
// screen: Go To Location leaves it open.
//
// Data flow: a topic picked in List1 (a click, the first-letter search of a typed key) ->
// Go To Location (its button, a double-click, Enter) -> the main screen and the input windows
// hidden -> the topic's target: a section of the main screen (navigator line, frame, box), a
// page of the case information window, a line of the affidavit menu, or a window or command
// of its own. Each activation of the list puts the main screen back on its first section and
// places the list beside it.

#include <string>
#include <vector>

#include "forms/forms.h"

namespace brm {

class Program;

struct Form6 : forms::Form {
  explicit Form6(Program& program);
  Program& p;

  forms::ListBox List1{*this, "List1"};              // the topics, sorted
  forms::Frame Frame1{*this, "Frame1"};              // the grey strip behind the buttons
  forms::CommandButton Command1{*this, "Command1"};  // "Go To Location"
  forms::CommandButton Command2{*this, "Command2"};  // "Help!"

  // Every topic, in the order of its target table (the list shows them sorted).
  static std::vector<std::string> topics();

  // The row the first-letter search picks for a typed character: the first topic that begins
  // with it in capitals, else with the nearest earlier character that begins one, else the
  // first topic. 'q' -> "Qualified Additional Dependents", 'x' -> "Wages".
  int searchRow(int keyAscii) const;

 private:
  // The geometry and captions, and the topics, as each load starts them
  // (content_list_layout.cpp).
  void layOut();
  void activated();
  void goToLocation();
  // Takes the user to the topic's place.
  void goTo(const std::string& topic);
  void helpMessage();
};

}  // namespace brm
