#include "desktop/side_programs.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include "common/error.h"
#include "common/text_file.h"
#include "desktop/web_address.h"
#include "desktop/word_processor.h"

namespace brm {

namespace fs = std::filesystem;

namespace {

// A value of the Exec key: quoted, the characters the key reserves escaped by a backslash,
// and every backslash doubled again because the value is a string of the entry.
std::string execArgument(const std::string& path) {
  std::string out = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += "\\\\";
    if (c == '\\')
      out += "\\\\";
    else if (c == '%')
      out += "%%";
    else
      out += c;
  }
  return out + "\"";
}

}  // namespace

SidePrograms::SidePrograms(platform::Services& services, const std::string& programFolder,
                           const std::string& userFolder, std::vector<std::string> settingsFiles)
    : svc_(services),
      programFolder_(programFolder),
      userFolder_(userFolder),
      settingsFiles_(std::move(settingsFiles)) {}

bool SidePrograms::createDesktopIcon() {
  auto home = svc_.system.homeFolder();
  if (!home) return false;
  std::string entry = desktopEntry(programFolder_ + "brindlemark");
  std::vector<fs::path> places{fs::path(*home) / ".local/share/applications"};
  if (fs::is_directory(fs::path(*home) / "Desktop")) places.push_back(fs::path(*home) / "Desktop");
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
  if (!from) return true;
  int copied = 0;
  for (const std::string& name : settingsFiles_) {
    fs::path source = fs::path(*from) / name;
    if (!fs::is_regular_file(source)) continue;
    try {
      std::ifstream in(source, std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      common::writeBytes(userFolder_ + name, bytes);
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

bool SidePrograms::openInWordProcessor(const std::string& document) {
  std::string chosen = chosenWordProcessor(userFolder_);
  if (chosen.empty()) {
    if (auto writer = svc_.system.findProgram("lowriter")) chosen = *writer;
  }
  if (!chosen.empty()) return svc_.launcher.start(chosen, {document});
  return svc_.launcher.openUrl(fileUrl(document));
}

bool SidePrograms::openInBrowser(const std::string& address) {
  return isWebAddress(address) && svc_.launcher.openUrl(address);
}

std::string desktopEntry(const std::string& executable) {
  return "[Desktop Entry]\nType=Application\nName=2009 Brindlemark\n"
         "Comment=Iowa child support guidelines of July 2009\nExec=" +
         execArgument(executable) + " %f\nPath=" + fs::path(executable).parent_path().string() +
         "\nTerminal=false\nCategories=Office;\nMimeType=application/x-brindlemark-case;\n";
}

std::string fileUrl(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : fs::absolute(path).string()) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos;
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

}  // namespace brm
