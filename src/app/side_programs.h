#pragma once
// The side programs the program starts by name from its folder. On this desktop they are
// small parts of the program itself: startSideProgram() runs the one a name stands for and
// tells, as starting the program would, whether it started.
//
//   "brm-createicon.exe"               writes a desktop launcher for the program
//   "brmwpselect.exe"                  opens the word-processor chooser
//   "brmcopy.exe"                      copies the settings of an earlier user data folder
//   "Brindlemark-Internet-Update.exe"  says that updates come with the installed package
//                                      (never starts: the program goes on)
//   "brm-wp.exe"                       hands a document to the chosen word processor
//   "urlproxy.exe"                     opens a web address (https only) in the user's browser

#include <string>
#include <vector>

#include "forms/forms.h"

namespace brm {

class Program;

bool startSideProgram(Program& p, const std::string& name,
                      const std::vector<std::string>& arguments = {});

// The settings file that holds the chosen word processor: its first line is the program's
// path, or empty for the desktop's default application for the document.
inline constexpr const char* kWordProcessorFile = "brm-wordprocessor.txt";

// Opens `document` with the word processor chosen in the user data folder, or else with the
// desktop's default program for it.
bool openInWordProcessor(Program& p, const std::string& document);

// The file URL of a path, every byte that is not plain in a URL percent-encoded, so that a
// "#", "?" or "%" in a folder's name stays part of the path:
// "/home/a b/#1/~form1.rtf" -> "file:///home/a%20b/%231/~form1.rtf".
std::string fileUrl(const std::string& path);

// Writes the freedesktop launcher text for the executable at `executable`.
std::string desktopEntry(const std::string& executable);

// The chooser of the word processor used for hand-offs.
struct WordProcessorChooser : forms::Form {
  explicit WordProcessorChooser(Program& program);
  Program& p;
  forms::Label Label1{*this, "Label1"};
  forms::ListBox List1{*this, "List1"};
  forms::CommandButton Command1{*this, "Command1", "Use This"};
  forms::CommandButton Command2{*this, "Command2", "Cancel"};
  // The paths behind the rows of List1 ("" for the desktop's default).
  std::vector<std::string> paths;

 private:
  void fill();
};

}  // namespace brm
