#include "app/startup.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/program.h"
#include "common/error.h"
#include "common/text_file.h"
#include "help/web_help.h"

namespace brm {

namespace fs = std::filesystem;

namespace {

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string withoutTrailingSlash(std::string path) {
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The leftover temporary documents of the user data folder: "~*.rtf", any letter case.
std::vector<fs::path> leftoverDocuments(const std::string& userp) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(userp, ec)) {
    std::string name = entry.path().filename().string();
    if (name.size() >= 5 && name[0] == '~' && upper(name.substr(name.size() - 4)) == ".RTF")
      found.push_back(entry.path());
  }
  return found;
}

void endProgram(Program& p) { p.svc.system.endProgram(); }

}  // namespace

std::string StripTerminator(const std::string& text) { return text.substr(0, text.find('\0')); }

bool getprogrampaths(Program& p) {
  std::string ap = p.svc.system.programFolder();
  if (ap.empty() || ap.back() != '/') ap += '/';
  p.Form1.ap = ap;
  auto home = p.svc.system.homeFolder();
  if (!home || StripTerminator(*home).empty()) return false;
  std::string userp = StripTerminator(*home);
  if (userp.back() != '/') userp += '/';
  userp += "2009BRMConfig/";
  p.Form1.userp = userp;
  // The folder holds social security numbers in its temporary documents: owner only.
  std::error_code ec;
  fs::create_directories(userp, ec);
  ::chmod(userp.c_str(), 0700);
  return true;
}

bool helpaccesserror(Program& p) {
  // The folder as it is: on this system a path in capitals names another folder.
  std::string folder = withoutTrailingSlash(p.Form1.userp);
  std::string text =
      "An error occured managing important internal files.  The program cannot continue.\r\n\r\n"
      "The program requires the ability to create, read, and delete critical internal files "
      "within the application folder located at " +
      folder + "\r\n\r\nYour computer login may not have enough permission to access " + folder +
      ".  Please inform your administrator that you (and the program) need full access to that "
      "folder.\r\n\r\nYou may be able to avoid this message by restarting the Brindlemark by "
      "right clicking the icon and selecting to run as an administrator.\r\n\r\n\r\n"
      "Would you like to visit our web page online to help explain and fix this problem now?";
  auto answer =
      platform::msgBox(p.svc.dialogs, text, platform::Buttons::YesNo,
                       "Unable to manage critical internal files", 0, platform::Icon::Critical);
  if (answer == platform::Answer::Yes && !openWebHelp(p, "/help/permissions.htm")) {
    p.msgbox("Unable to load your internet browser.\r\n\r\nHowever, you can find us by visiting " +
                 p.siteaddress + " and clicking HELP",
             platform::Buttons::OK, "Brindlemark 2009 - Internet Support");
    return true;
  }
  p.msgbox("The Brindlemark will now shut down");
  endProgram(p);
  return false;
}

void helpviewing(Program& p) {
  if (++p.Form1.showonce > 1) return;
  auto answer = platform::msgBox(
      p.svc.dialogs,
      "You did not have sufficient permission on your computer to completely install the "
      "Brindlemark.\r\n\r\nThe Brindlemark will continue to perform adequately however you will "
      "not have some advanced features that are not required.\r\n\r\nWould you like to visit "
      "our web page for more information and solutions?",
      platform::Buttons::YesNo, "2009 Brindlemark - Incomplete Installation - Tx4ole.ocx not found",
      1, platform::Icon::Critical);
  if (answer == platform::Answer::Yes) openWebHelp(p, "/support/");
}

bool removeoldforms(Program& p) {
  for (const fs::path& file : leftoverDocuments(p.Form1.userp)) {
    std::error_code ec;
    if (!fs::remove(file, ec) || ec) {
      p.msgbox(
          "Some temporary files cannot be removed from within the program and may interfere "
          "with current calculations.\r\n\r\nPlease delete any files in the folder " +
          p.Form1.userp + "\r\nthat begin with a tilde mark ~ and restart the Brindlemark");
      endProgram(p);
      return false;
    }
  }
  return true;
}

bool closingquestion(Program& p) {
  p.svc.clipboard.clear();
  auto answer =
      platform::msgBox(p.svc.dialogs,
                       "You are about to exit the program\r\n\r\nAny new information "
                       "that has not been saved will be lost!\r\n\r\nAre you sure you "
                       "want to exit?",
                       platform::Buttons::YesNo, "BRINDLEMARK 2009", 1, platform::Icon::Critical);
  if (answer != platform::Answer::Yes) return false;
  try {
    common::writeLines(p.Form1.userp + "brmupdateflag.txt", {"0"});
  } catch (const common::Error&) {
  }
  for (const fs::path& file : leftoverDocuments(p.Form1.userp)) {
    std::error_code ec;
    fs::remove(file, ec);
  }
  endProgram(p);
  return true;
}

}  // namespace brm
