#pragma once
// The side programs: the small parts of the program that do their work outside its windows,
// each started through its own call, which tells (as starting a program would) whether it
// started. They stand below every window's folder: the documents' road and the preview hand
// documents on through them, the help windows their web pages.
//
//   createDesktopIcon()         a desktop launcher for the program       (brm-createicon.exe)
//   copyEarlierSettings()       the settings of an earlier user folder   (brmcopy.exe)
//   onlineUpdate()              says that updates come with the installed package and never
//                               starts: the program goes on  (Brindlemark-Internet-Update.exe)
//   openInWordProcessor(file)   a document to the chosen word processor  (brm-wp.exe)
//   openInBrowser(address)      a web address, https only, to the user's browser (urlproxy.exe)
//
// The word-processor chooser (brmwpselect.exe) is a window: word_processor_chooser.h.

#include <string>
#include <vector>

#include "platform/services.h"

namespace brm {

class SidePrograms {
 public:
  // The program folder and the user data folder as paths with a trailing "/", read at each
  // call; `settingsFiles` the names that make up a user's configuration.
  SidePrograms(platform::Services& services, const std::string& programFolder,
               const std::string& userFolder, std::vector<std::string> settingsFiles);

  bool createDesktopIcon();
  // Asks for the earlier folder and copies the settings files found there, then says how
  // many; true also when the user cancels.
  bool copyEarlierSettings();
  bool onlineUpdate();
  // Opens `document` in the word processor chosen in the user data folder, or else in the
  // desktop's default program for RTF documents, or else in the first one installed.
  enum class HandOff { Started, NoWordProcessor, NotStarted };
  HandOff openInWordProcessor(const std::string& document);
  // Hands a web address to the user's web browser. False for any other address (nothing is
  // started) and when no browser starts.
  bool openInBrowser(const std::string& address);

 private:
  platform::Services& svc_;
  const std::string& programFolder_;
  const std::string& userFolder_;
  std::vector<std::string> settingsFiles_;
};

// Writes the freedesktop launcher text for the executable at `executable`.
std::string desktopEntry(const std::string& executable);

}  // namespace brm
