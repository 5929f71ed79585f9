#pragma once
// The word processor documents are handed to: the user's choice, kept in the user data
// folder, among the ones installed.
//
//   desktop entries that open RTF or OpenDocument text, then the usual commands on the
//   search path (lowriter, soffice --writer, ...) -> installedWordProcessors()
//   mimeapps.list's program for RTF -> desktopDefault()
//   brm-wordprocessor.txt -> wordProcessorFor() -> handOffCommand(document) -> started

#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace brm {

// The settings file that holds the chosen word processor: its first line is the choice's
// id, or empty for the desktop's default program for RTF documents.
inline constexpr const char* kWordProcessorFile = "brm-wordprocessor.txt";

// What a message says when no word processor is installed, and what to install.
inline constexpr const char* kNoWordProcessor =
    "No word processor is installed on this computer.  Install one, for example LibreOffice "
    "Writer (apt install libreoffice-writer), and choose it with \"Select A Word Processor\".";

// A word processor the chooser offers.
struct WordProcessor {
  std::string title;  // as listed: "LibreOffice Writer"
  // What the choice keeps: a desktop entry's id ("libreoffice-writer.desktop"), a command's
  // program path with its arguments ("/usr/bin/soffice --writer"), "" for the desktop's
  // default.
  std::string id;
  // The program's path, then its arguments with the desktop entries' field codes (%f).
  std::vector<std::string> exec;
  std::string name, icon, entryFile;  // the program's name, and a desktop entry's icon and file
};

// The word processors installed: the desktop entries first, then the commands found on the
// search path that no entry already starts, each program once.
std::vector<WordProcessor> installedWordProcessors(platform::System& system);

// The desktop's default program for RTF documents; nullopt when the desktop names none.
std::optional<WordProcessor> desktopDefault(platform::System& system);

// The id kept in the user data folder; "" for the desktop's default and when nothing was
// chosen.
std::string chosenWordProcessor(const std::string& userFolder);

// The word processor a hand-off goes to: the one chosen while it is installed, else the
// desktop's default, else the first installed; nullopt when there is none.
std::optional<WordProcessor> wordProcessorFor(platform::System& system,
                                              const std::string& userFolder);

// The argument vector that opens `document` in it; the document is one argument.
std::vector<std::string> handOffCommand(const WordProcessor& w, const std::string& document);

}  // namespace brm
