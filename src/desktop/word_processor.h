#pragma once
// The word processor documents are handed to: the user's choice, kept in the user data
// folder, among the ones installed.

#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace brm {

// The settings file that holds the chosen word processor: its first line is the program's
// path, or empty for the desktop's default application for the document.
inline constexpr const char* kWordProcessorFile = "brm-wordprocessor.txt";

// A word processor the chooser offers: its name as listed and the path it was found at.
struct WordProcessor {
  std::string title;
  std::string path;
};

// The known word processors found on this system, in the chooser's order.
std::vector<WordProcessor> installedWordProcessors(platform::System& system);

// The chosen path as the user data folder keeps it; "" for the desktop's default and when
// nothing was chosen.
std::string chosenWordProcessor(const std::string& userFolder);

}  // namespace brm
