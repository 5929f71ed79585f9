/*
 * Carries out the jobs that lie outside the program's windows: writing its launchers, copying
 * settings from another folder, and handing documents and web addresses to other programs. Each
 * method works through the platform services given to the constructor and reports failure in its
 * return value. A document goes from wordProcessorFor() through handOffCommand() to the launcher;
 * an address must first pass isWebAddress().
 */
#include "desktop/side_programs.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "common/error.h"
#include "common/text_file.h"
#include "desktop/desktop_entries.h"
#include "desktop/web_address.h"
#include "desktop/word_processor.h"

namespace brm {

namespace fs = std::filesystem;

// The two folders are held as references, so the caller's strings must outlive this object, and a
// temporary must not be passed.
SidePrograms::SidePrograms(platform::Services& services, const std::string& programFolder,
                           const std::string& userFolder, std::vector<std::string> settingsFiles)
    : svc_(services),
      programFolder_(programFolder),
      userFolder_(userFolder),
      settingsFiles_(std::move(settingsFiles)) {}

bool SidePrograms::createDesktopIcon() {
  auto home = svc_.system.homeFolder();
  if (!home) return false;
  // The name is simply appended, which is why the folder has to end with a "/".
  std::string entry = desktopEntry(programFolder_ + "brindlemark");
  std::vector<fs::path> places{fs::path(*home) / ".local/share/applications"};
  if (fs::is_directory(fs::path(*home) / "Desktop")) places.push_back(fs::path(*home) / "Desktop");
  // The first failure ends the loop with false; a launcher already written stays where it is.
  try {
    for (const fs::path& dir : places) {
      fs::create_directories(dir);
      std::string file = (dir / "brindlemark-2009.desktop").string();
      common::writeBytes(file, entry);
      ::chmod(file.c_str(), 0755);
    }
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool SidePrograms::copyEarlierSettings() {
  auto from = svc_.dialogs.chooseFolder("Choose the settings folder of the earlier version",
                                        svc_.system.homeFolder().value_or(""));
  // Cancelling counts as success, since the side program did start.
  if (!from) return true;
  int copied = 0;
  for (const std::string& name : settingsFiles_) {
    fs::path source = fs::path(*from) / name;
    if (!fs::is_regular_file(source)) continue;
    try {
      std::ifstream in(source, std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      common::writeBytes(userFolder_ + name, bytes);
      // Counted only after the write went through. A file that fails is passed over and the
      // remaining names are still tried.
      ++copied;
    } catch (const std::exception&) {
    }
  }
  platform::msgBox(svc_.dialogs, copied ? std::to_string(copied) +
                                              " settings files were copied from " + *from + "."
                                        : "No settings files were found in " + *from + ".");
  return true;
}

bool SidePrograms::onlineUpdate() {
  platform::msgBox(
      svc_.dialogs,
      "Updates of the 2009 Brindlemark come with the installed package: update it with your "
      "system's package manager.",
      platform::Buttons::OK, "Free Online Update");
  return false;
}

SidePrograms::HandOff SidePrograms::openInWordProcessor(const std::string& document) {
  std::optional<WordProcessor> w = wordProcessorFor(svc_.system, userFolder_);
  if (!w) return HandOff::NoWordProcessor;
  std::vector<std::string> command = handOffCommand(*w, document);
  // A copy is needed, because the erase below removes the first element. The launcher takes the
  // program and its arguments apart.
  const std::string program = command.front();
  command.erase(command.begin());
  return svc_.launcher.start(program, command) ? HandOff::Started : HandOff::NotStarted;
}

bool SidePrograms::openInBrowser(const std::string& address) {
  // The test comes first, so a refused address never reaches the launcher.
  return isWebAddress(address) && svc_.launcher.openUrl(address);
}

// The file code stands outside execQuoted(), which would double its "%" and make it plain text.
// For "/opt/b/x" the lines read Exec="/opt/b/x" %f and Path=/opt/b.
std::string desktopEntry(const std::string& executable) {
  return "[Desktop Entry]\nType=Application\nName=2009 Brindlemark\n"
         "Comment=Iowa child support guidelines of July 2009\nExec=" +
         execQuoted(executable) + " %f\nPath=" + fs::path(executable).parent_path().string() +
         "\nTerminal=false\nCategories=Office;\nMimeType=application/x-brindlemark-case;\n";
}

}  // namespace brm
