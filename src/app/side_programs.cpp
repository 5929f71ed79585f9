/*
 * Runs small built-in tasks in place of separate executables. startSideProgram matches a name and
 * passes control to one task, whose bool result tells the caller whether it counts as started, not
 * whether the user completed it. The word processor choice travels through a settings file: the
 * chooser window writes it, and openInWordProcessor reads it afresh at each hand-off. The launcher
 * text and the file URL are built by separate functions that write nothing themselves.
 */
#include "app/side_programs.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include "app/program.h"
#include "common/error.h"
#include "common/settings_file.h"
#include "common/text_file.h"
#include "forms/layout.h"
#include "help/web_help.h"

namespace brm {

namespace fs = std::filesystem;

namespace {

// The settings files that make up a user's configuration.
constexpr const char* kSettingsFiles[] = {
    "brmmem.txt",       "brm2009f.ini",       "brm-ccolor.txt",           "brm-passcheck.txt",
    "brm-weekly.txt",   "brm-medpercent.txt", "brm-autoupdateconfig.txt", "brmtxfont.txt",
    "brm-viewsize.txt", "brmpr.txt",          kPositionalPinsFile,        kLawyersFile,
    kLawyerPinsFile,    kWordProcessorFile};

// A value of the Exec key: quoted, the characters the key reserves escaped by a backslash,
// and every backslash doubled again because the value is a string of the entry.
std::string execArgument(const std::string& path) {
  std::string out = "\"";
  for (char c : path) {
    // The escaping backslash is itself doubled, so a$b becomes a\\$b. A backslash passes through
    // both this test and the next one and comes out as four.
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

// The applications folder is created when missing, but the Desktop folder gets a launcher only if
// it is already there. A failure at the second place returns false and leaves the first launcher
// written.
bool createDesktopIcon(Program& p) {
  auto home = p.svc.system.homeFolder();
  if (!home) return false;
  std::string entry = desktopEntry(p.Form1.ap + "brindlemark");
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

// Copies whichever known settings files the chosen folder holds. A file that is absent there is
// passed over, so the user's present one stays as it is, and one failed copy does not stop the
// rest.
bool copyPreviousYear(Program& p) {
  auto from = p.svc.dialogs.chooseFolder("Choose the settings folder of the earlier version",
                                         p.svc.system.homeFolder().value_or(""));
  // Cancelling still counts as having started.
  if (!from) return true;
  int copied = 0;
  for (const char* name : kSettingsFiles) {
    fs::path source = fs::path(*from) / name;
    if (!fs::is_regular_file(source)) continue;
    try {
      // Read as binary so that the bytes arrive unchanged, whatever the line ends or encoding.
      std::ifstream in(source, std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      common::writeBytes(p.Form1.userp + name, bytes);
      ++copied;
    } catch (const std::exception&) {
    }
  }
  p.msgbox(copied ? std::to_string(copied) + " settings files were copied from " + *from + "."
                  : "No settings files were found in " + *from + ".");
  return true;
}

}  // namespace

// The %f is added after the quoted path and is not escaped: the desktop replaces it with the file
// being opened, while a percent sign inside the path itself is doubled by execArgument.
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
      // The high four bits, then the low four: byte 0xC3 gives 12 and 3, so "%C3".
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

// A missing settings file and an empty first line are handled alike. Once a path is stored, the
// result of starting it is returned as it is, with no second try through another program.
bool openInWordProcessor(Program& p, const std::string& document) {
  std::string chosen = common::settingsFirstLine(p.Form1.userp + kWordProcessorFile).value_or("");
  if (chosen.empty()) {
    if (auto writer = p.svc.system.findProgram("lowriter")) chosen = *writer;
  }
  if (!chosen.empty()) return p.svc.launcher.start(chosen, {document});
  return p.svc.launcher.openUrl(fileUrl(document));
}

// Names are compared exactly, and an unknown one returns false.
bool startSideProgram(Program& p, const std::string& name,
                      const std::vector<std::string>& arguments) {
  if (name == "brm-createicon.exe") return createDesktopIcon(p);
  if (name == "brmwpselect.exe") {
    p.WordProcessorChooser.show();
    return true;
  }
  if (name == "brmcopy.exe") return copyPreviousYear(p);
  if (name == "Brindlemark-Internet-Update.exe") {
    p.msgbox(
        "Updates of the 2009 Brindlemark come with the installed package: update it with your "
        "system's package manager.",
        platform::Buttons::OK, "Free Online Update");
    return false;
  }
  // The check for an argument comes first, because arguments[0] on an empty list would be
  // undefined.
  if (name == "brm-wp.exe") return !arguments.empty() && openInWordProcessor(p, arguments[0]);
  if (name == "urlproxy.exe") return !arguments.empty() && openInBrowser(p, arguments[0]);
  return false;
}

WordProcessorChooser::WordProcessorChooser(Program& program)
    : forms::Form(program.desktop, "WordProcessorChooser", "Select A Word Processor"), p(program) {
  width = 5400;
  height = 3900;
  // clang-format off
  forms::layOut({
      // control  left  top   width  height  caption
      {Label1,    240,  180,  4800,  285,    "Documents handed to a word processor open in:"},
      {List1,     240,  500,  4800,  2300},
      {Command1,  2400, 2950, 1300,  400},
      {Command2,  3840, 2950, 1200,  400},
  });
  // clang-format on
  Load = [this] { fill(); };
  Command1.Click = [this] {
    int row = List1.listIndex();
    // With no row selected the index is negative and must not reach paths.
    if (row < 0) return;
    // When the choice cannot be stored the window stays open, so the user can try again or cancel.
    if (!common::writeSettingsLines(p.Form1.userp + kWordProcessorFile, {paths[row]})) {
      p.msgbox("Unable to store the choice of word processor.");
      return;
    }
    unload();
  };
  Command2.Click = [this] { unload(); };
}

// Rebuilds the rows at each load, so a word processor installed since then appears. Row k of List1
// belongs to paths[k]: add to both together, and do not sort the list, or a title would store
// another program's path.
void WordProcessorChooser::fill() {
  struct Candidate {
    const char* title;
    const char* program;
  };
  static const Candidate candidates[] = {{"LibreOffice Writer", "lowriter"},
                                         {"AbiWord", "abiword"},
                                         {"Calligra Words", "calligrawords"},
                                         {"WPS Writer", "wps"},
                                         {"OnlyOffice", "onlyoffice-desktopeditors"}};
  List1.clear();
  paths.clear();
  for (const Candidate& c : candidates) {
    if (auto path = p.svc.system.findProgram(c.program)) {
      List1.addItem(c.title);
      paths.push_back(*path);
    }
  }
  List1.addItem("The desktop's default program for RTF documents");
  paths.push_back("");
  std::string chosen = common::settingsFirstLine(p.Form1.userp + kWordProcessorFile).value_or("");
  // A stored path that matches none of the rows selects nothing here.
  for (size_t k = 0; k < paths.size(); ++k)
    if (paths[k] == chosen) List1.setListIndex(static_cast<int>(k));
}

}  // namespace brm
