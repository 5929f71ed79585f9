#include "desktop/word_processor.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "common/settings_file.h"
#include "desktop/desktop_entries.h"

namespace brm {

namespace fs = std::filesystem;

namespace {

// The file types a word processor for our documents opens.
constexpr const char* kDocumentTypes[] = {"application/rtf", "text/rtf",
                                          "application/vnd.oasis.opendocument.text"};

// The usual commands of the word processors, in the chooser's order; the commands of one
// program share its title, and the first one found stands for it.
struct Command {
  const char* title;
  std::vector<std::string> argv;
};
const std::vector<Command>& usualCommands() {
  static const std::vector<Command> commands{
      {"LibreOffice Writer", {"lowriter"}},
      {"LibreOffice Writer", {"soffice", "--writer"}},
      {"LibreOffice Writer", {"libreoffice", "--writer"}},
      {"AbiWord", {"abiword"}},
      {"Calligra Words", {"calligrawords"}},
      {"WPS Writer", {"wps"}},
      {"ONLYOFFICE", {"onlyoffice-desktopeditors"}},
  };
  return commands;
}

// The file a program's path comes to through its links.
std::string realFile(const std::string& path) {
  std::error_code ec;
  fs::path real = fs::weakly_canonical(path, ec);
  return ec ? path : real.string();
}

bool opensDocuments(const DesktopEntry& entry) {
  return std::any_of(entry.mimeTypes.begin(), entry.mimeTypes.end(), [](const std::string& t) {
    return std::find(std::begin(kDocumentTypes), std::end(kDocumentTypes), t) !=
           std::end(kDocumentTypes);
  });
}

WordProcessor fromEntry(const DesktopEntry& entry, std::string title, std::string id) {
  return {std::move(title), std::move(id), entry.exec, entry.name, entry.icon, entry.file};
}

}  // namespace

std::vector<WordProcessor> installedWordProcessors(platform::System& system) {
  std::vector<WordProcessor> found;
  // What the entries start, to list each program once: the whole command, and the program
  // both by its name and by the file its path comes to.
  std::set<std::vector<std::string>> commands;
  std::set<std::string> programNames, programFiles;
  for (const DesktopEntry& entry : applications(system)) {
    if (entry.noDisplay || !opensDocuments(entry)) continue;
    std::vector<std::string> command = entry.exec;
    command.front() = realFile(command.front());
    if (!commands.insert(command).second) continue;
    programNames.insert(fs::path(entry.exec.front()).filename().string());
    programFiles.insert(command.front());
    found.push_back(fromEntry(entry, entry.name.empty() ? entry.id : entry.name, entry.id));
  }
  const std::vector<Command>& usual = usualCommands();
  for (auto first = usual.begin(); first != usual.end();) {
    auto last = std::find_if(first, usual.end(), [&](const Command& c) {
      return std::string_view(c.title) != first->title;
    });
    // One program: left out when an entry starts any of its commands.
    std::optional<WordProcessor> chosen;
    bool listed = false;
    for (auto c = first; c != last; ++c) {
      std::optional<std::string> path = system.findProgram(c->argv.front());
      if (programNames.count(c->argv.front()) || (path && programFiles.count(realFile(*path))))
        listed = true;
      if (!path || chosen) continue;
      WordProcessor w{c->title, *path, {*path}, c->title, "", ""};
      for (std::size_t a = 1; a < c->argv.size(); ++a) {
        w.id += " " + c->argv[a];
        w.exec.push_back(c->argv[a]);
      }
      chosen = std::move(w);
    }
    if (chosen && !listed) found.push_back(std::move(*chosen));
    first = last;
  }
  return found;
}

std::optional<WordProcessor> desktopDefault(platform::System& system) {
  for (const char* type : {"application/rtf", "text/rtf"}) {
    if (std::optional<DesktopEntry> entry = defaultFor(system, type)) {
      return fromEntry(*entry,
                       "The desktop's default program for RTF documents (" +
                           (entry->name.empty() ? entry->id : entry->name) + ")",
                       "");
    }
  }
  return std::nullopt;
}

std::string chosenWordProcessor(const std::string& userFolder) {
  return common::settingsFirstLine(userFolder + kWordProcessorFile).value_or("");
}

std::optional<WordProcessor> wordProcessorFor(platform::System& system,
                                              const std::string& userFolder) {
  std::vector<WordProcessor> installed = installedWordProcessors(system);
  if (std::string chosen = chosenWordProcessor(userFolder); !chosen.empty()) {
    for (const WordProcessor& w : installed)
      if (w.id == chosen) return w;
  }
  if (std::optional<WordProcessor> d = desktopDefault(system)) return d;
  if (!installed.empty()) return installed.front();
  return std::nullopt;
}

std::vector<std::string> handOffCommand(const WordProcessor& w, const std::string& document) {
  return launchCommand(w.exec, document, w.name, w.icon, w.entryFile);
}

}  // namespace brm
