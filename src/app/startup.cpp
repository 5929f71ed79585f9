#include "app/startup.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "app/program.h"
#include "app/settings.h"
#include "casefile/file_browser.h"
#include "common/error.h"
#include "common/letter_case.h"
#include "common/settings_file.h"
#include "common/text_file.h"
#include "engine/guideline.h"
#include "help/web_help.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "preview/preview_window.h"
#include "preview/printer_window.h"

namespace brm {

namespace fs = std::filesystem;

namespace {

std::string withoutTrailingSlash(std::string path) {
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The main screen is centred by its designed size, then takes its working size, so it stands
// a little right of and below the exact centre.
void placeMainScreen(Program& p) {
  constexpr int kDesignedWidth = 9705, kDesignedHeight = 6690;
  Form1& m = p.Form1;
  m.left = static_cast<int>(std::lround(p.svc.screen.width() / 2.0 - kDesignedWidth / 2.0));
  m.top = static_cast<int>(std::lround(p.svc.screen.height() / 2.0 - kDesignedHeight / 2.0));
  m.width = 9780;
  m.height = 7230;
}

// The leftover temporary documents of the user data folder: "~*.rtf", any letter case.
std::vector<fs::path> leftoverDocuments(const std::string& userp) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(userp, ec)) {
    std::string name = entry.path().filename().string();
    if (name.size() >= 5 && name[0] == '~' && common::upper(name.substr(name.size() - 4)) == ".RTF")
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
  p.ap = ap;
  auto home = p.svc.system.homeFolder();
  if (!home || StripTerminator(*home).empty()) return false;
  std::string userp = StripTerminator(*home);
  if (userp.back() != '/') userp += '/';
  userp += "2009BRMConfig/";
  p.userp = userp;
  // The folder holds social security numbers in its temporary documents: owner only.
  std::error_code ec;
  fs::create_directories(userp, ec);
  ::chmod(userp.c_str(), 0700);
  return true;
}

bool helpaccesserror(Program& p) {
  // The folder as it is: on this system a path in capitals names another folder.
  std::string folder = withoutTrailingSlash(p.userp);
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
  if (answer == platform::Answer::Yes && !openWebHelp(p, "/help/permissions.htm", WebPlace::Kept)) {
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
      platform::Buttons::YesNo,
      // What the user lacks here: the template of the confidential information form.
      "2009 Brindlemark - Incomplete Installation - the Confidentiality Form template could not "
      "be loaded",
      1, platform::Icon::Critical);
  if (answer == platform::Answer::Yes) openWebHelp(p, "/support/", WebPlace::Kept);
}

bool removeoldforms(Program& p) {
  for (const fs::path& file : leftoverDocuments(p.userp)) {
    std::error_code ec;
    if (!fs::remove(file, ec) || ec) {
      p.msgbox(
          "Some temporary files cannot be removed from within the program and may interfere "
          "with current calculations.\r\n\r\nPlease delete any files in the folder " +
          p.userp + "\r\nthat begin with a tilde mark ~ and restart the Brindlemark");
      endProgram(p);
      return false;
    }
  }
  return true;
}

bool binary2text(Program& p) {
  const std::string test = p.userp + "brmtest.txt";
  try {
    // Removed at once: nothing in it needs the disk.
    common::writeLines(test, {"test"}, common::Durability::NoWait);
  } catch (const common::Error&) {
    if (!helpaccesserror(p)) return false;
  }
  std::error_code ec;
  if (!fs::remove(test, ec) || ec) {
    if (!helpaccesserror(p)) return false;
  }
  // The shipped files are never rewritten: every reader takes CR LF, LF and CR alike.
  for (const std::string& district : readSchoolDistricts(p)) {
    p.Form7.Combo3.addItem(district);
    p.Form7.Combo4.addItem(district);
  }
  auto option = readPasswordOption(p.userp);
  if (!option) {
    // Lost in a power cut, it is made again holding 0 at the next start.
    writePasswordOption(p.userp, 0, common::Durability::NoWait);
    return true;
  }
  if (*option == 1) p.Form1.Check21.setValue(1);
  return true;
}

namespace {

// The sites of the maker and of the product, when the program folder names them.
void readSites(Program& p) {
  try {
    auto lines = common::readLines(p.ap + "brmsites.txt");
    if (lines.size() > 0 && !lines[0].empty()) p.siteaddress = lines[0];
    if (lines.size() > 1 && !lines[1].empty()) p.productsiteaddress = lines[1];
  } catch (const common::Error&) {
  }
}

// The rich-text control must load the confidential information form's template. The
// preview window it belongs to is loaded (not shown) for the first document.
void testRichText(Program& p) {
  const std::string path = p.ap + "confidentialform.rtf";
  p.Form8.load();
  platform::RichTextControl* control = p.svc.richText;
  if (control) control->clear();
  if (!control || !control->loadRtf(path).ok) {
    helpviewing(p);
    return;
  }
  p.Form8.caption = "PREVIEW - " + path;
}

// A schedule that cannot be read would fail every calculation: refuse before a case is
// entered.
bool scheduleReadable(Program& p) {
  try {
    refreshSchedule(p.caseView);
    p.caseView.schedule.lookup(1e12, 1);
    return true;
  } catch (const std::exception&) {
    p.msgbox(majorErrorMessage(p.ap));
    endProgram(p);
    return false;
  }
}

}  // namespace

bool startup(Program& p, const std::string& commandLine) {
  Form1& m = p.Form1;
  if (!getprogrampaths(p)) {
    p.msgbox(
        "The Brindlemark cannot find your home folder, where it keeps its settings and "
        "temporary documents.  The program will now shut down.");
    endProgram(p);
    return false;
  }
  if (common::lower(p.ap).find("desktop") != std::string::npos) {
    p.msgbox(
        "This program cannot be installed to the desktop or run from the desktop.  This "
        "message may appear if you created a desktop icon incorrectly.");
    endProgram(p);
    return false;
  }
  if (!p.svc.system.acquireSingleInstance()) {
    endProgram(p);
    return false;
  }
  readSites(p);
  p.Form13.restoreChoice();
  testRichText(p);
  m.List1.clear();
  for (const std::string& row : Form1::navigatorRows()) m.List1.addItem(row);
  m.List1.setListIndex(0);
  m.Label44.setCaption(
      "CLICK HERE for...\r\n   FREE program updates\r\n   FREE Legal Forms\r\n   Visit our "
      "website\r\n   Program Configuration\r\n   Receive Newsletters");
  m.Label45.setCaption("July 1st Guideline Revisions");
  m.Label22.setCaption("Cash Medical Support\r\n(In this pending matter)");
  CaseFileBrowser& files = m.files;
  m.Label11.setCaption(
      "Below is the default location where files will be saved.\r\nThe program remembers "
      "where you last saved a file.");
  m.setInputDefaults();
  m.Combo14.clear();
  m.Combo14.setText(Form1::visitationBands().front());
  for (const std::string& band : Form1::visitationBands()) m.Combo14.addItem(band);
  m.Label95.setCaption("");
  m.Label49.setCaption("");
  m.commands.fillMenus();
  readOrCreateRemembered(p);
  readFirmSetting(p);
  m.Label95.setCaption("$50.00");
  m.f = p.userp + kLastFolderFile;
  // Without a remembered folder the browser starts where the program was started, as a
  // folder list does.
  auto folder = readLastFolder(p.userp);
  std::error_code ec;
  if (!folder || !files.setFolder(*folder)) files.setFolder(fs::current_path(ec).string());
  placeMainScreen(p);
  if (!binary2text(p)) return false;
  if (!scheduleReadable(p)) return false;
  if (!commandLine.empty()) {
    m.f2open = commandLine;
    files.commandLineText = commandLine;
    m.Command10.press();
  }
  return removeoldforms(p);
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
    common::writeLines(p.userp + "brmupdateflag.txt", {"0"});
  } catch (const common::Error&) {
  }
  for (const fs::path& file : leftoverDocuments(p.userp)) {
    std::error_code ec;
    fs::remove(file, ec);
  }
  endProgram(p);
  return true;
}

}  // namespace brm
