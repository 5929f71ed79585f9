#include "desktop/word_processor.h"

#include "common/settings_file.h"

namespace brm {

std::vector<WordProcessor> installedWordProcessors(platform::System& system) {
  struct Candidate {
    const char* title;
    const char* program;
  };
  static const Candidate candidates[] = {{"LibreOffice Writer", "lowriter"},
                                         {"AbiWord", "abiword"},
                                         {"Calligra Words", "calligrawords"},
                                         {"WPS Writer", "wps"},
                                         {"OnlyOffice", "onlyoffice-desktopeditors"}};
  std::vector<WordProcessor> found;
  for (const Candidate& c : candidates)
    if (auto path = system.findProgram(c.program)) found.push_back({c.title, *path});
  return found;
}

std::string chosenWordProcessor(const std::string& userFolder) {
  return common::settingsFirstLine(userFolder + kWordProcessorFile).value_or("");
}

}  // namespace brm
