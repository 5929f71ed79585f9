/*
 * Runs the main screen's case-file panel: choosing a drive and folder, listing the case files
 * there, and opening, saving or deleting them. Folder changes go through setFolder, which fills
 * the folder list, has refreshFiles fill the file list, and then stores the folder in the
 * settings. Each list has a vector of full paths with the same row order, and a highlighted row is
 * turned into a path by its index, so a list and its vector must always be changed together.
 */
#include "casefile/file_browser.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/program.h"
#include "app/settings.h"
#include "casefile/case_commands.h"
#include "common/letter_case.h"
#include "input/main_screen.h"

namespace brm {

namespace fs = std::filesystem;

namespace {

// The extension is compared in lower case, so "SMITH.BRM" counts. The length test keeps the
// subtraction from wrapping below zero for names under four characters.
bool isCaseFileName(const std::string& name) {
  std::string l = common::lower(name);
  auto endsWith = [&](const char* ext) {
    return l.size() >= 4 && l.compare(l.size() - 4, 4, ext) == 0;
  };
  return endsWith(".dat") || endsWith(".brm");
}

// Listing a folder takes read permission, reaching the entries in it takes execute permission;
// both are needed.
bool readable(const std::string& folder) { return ::access(folder.c_str(), R_OK | X_OK) == 0; }

// /proc/self/mounts escapes blanks and other characters as octal "\040".
std::string unescapeMount(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // Needs three characters after the backslash: "\040" is octal for 32, a blank, so
    // "/media/My\040Disk" becomes "/media/My Disk".
    if (field[i] == '\\' && i + 3 < field.size() &&
        std::isdigit(static_cast<unsigned char>(field[i + 1]))) {
      out += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

}  // namespace

// The handlers capture this object, so it must live as long as the controls can call them.
CaseFileBrowser::CaseFileBrowser(Form1& window) : f1(window), p(window.p) {
  f1.Command10.Click = [this] { openCase(p); };
  f1.Command11.Click = [this] { saveCase(p); };
  f1.Command12.Click = [this] { deleteFile(); };
  f1.Check21.Click = [this] { writePasswordOption(p.userp, f1.Check21.value() == 1); };
  f1.Drive1.Click = [this] { driveChanged(); };
  f1.Dir1.DblClick = [this] {
    int row = f1.Dir1.listIndex();
    if (row >= 0 && row < static_cast<int>(dirRows.size())) setFolder(dirRows[row]);
  };
  // A single click only re-reads the files of the current folder; moving to the clicked row takes
  // a double click.
  f1.Dir1.Click = [this] { refreshFiles(); };
  f1.File1.DblClick = [this] {
    if (f1.File1.listIndex() >= 0) f1.Command10.press();
  };
  f1.Label2.Click = [this] { copyPreviousYear(); };
  f1.Command13.Click = [this] { fileHelp(); };
  f1.Frame13.Click = [this] { fileHelp(); };
  // The pointer over the lists closes the main screen's document menu.
  auto closeMenu = [this](int, int, float, float) { f1.List4.visible = false; };
  f1.Dir1.MouseMove = closeMenu;
  f1.File1.MouseMove = closeMenu;
}

void CaseFileBrowser::showPanel() {
  if (f1.chooserWaits()) return;
  // The welcome page's pictures lie under the panel too.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &f1.Frame1, &f1.Frame2, &f1.Frame3, &f1.Frame4, &f1.Frame5, &f1.Frame6, &f1.Frame7,
           &f1.Label32, &f1.Image4, &f1.Picture1})
    c->visible = false;
  auto roots = drives();
  f1.Drive1.clear();
  for (const std::string& d : roots) f1.Drive1.addItem(d);
  std::string drive = driveOf(roots, dirPath);
  // The handler is taken off while the box is set. Otherwise a click raised by setText would run
  // driveChanged and move the folder list from the case folder up to the top of its drive.
  auto onClick = std::move(f1.Drive1.Click);
  f1.Drive1.setText(drive);
  f1.Drive1.Click = std::move(onClick);
  f1.Command11.enabled = true;
  f1.Frame13.top = 0;
  f1.Frame13.left = 3150;
  f1.Frame13.visible = true;
}

bool CaseFileBrowser::setFolder(const std::string& folder) {
  std::error_code ec;
  fs::path path = fs::absolute(fs::path(folder), ec).lexically_normal();
  std::string text = path.string();
  // A trailing slash would leave the last path component empty, and the folder's own row would
  // have no name. The root keeps its slash.
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  // All checks come before the first change to the lists or dirPath, which is what lets a false
  // return mean that nothing changed.
  if (ec || !fs::is_directory(path, ec) || !readable(text)) return false;

  std::vector<std::string> subfolders;
  for (fs::directory_iterator it(path, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    // An error code of its own: sharing `ec` would let one unreadable entry end the whole listing.
    std::error_code e2;
    if (it->is_directory(e2)) subfolders.push_back(it->path().filename().string());
  }
  std::sort(subfolders.begin(), subfolders.end(), [](const std::string& a, const std::string& b) {
    return common::lower(a) < common::lower(b);
  });

  // `folder` must not be read from here on. A double click passes an element of dirRows, which the
  // clear below destroys; `text` and `path` are copies.
  dirPath = text;
  dirRows.clear();
  f1.Dir1.clear();
  // The folders from the root down to this one, then its subfolders, indented as a tree.
  std::vector<fs::path> chain;
  for (fs::path at = fs::path(text); !at.empty(); at = at.parent_path()) {
    chain.insert(chain.begin(), at);
    // The parent of the root is the root itself, so without this break the climb would never end.
    if (at == at.root_path()) break;
  }
  int depth = 0;
  for (const fs::path& at : chain) {
    std::string name = at == at.root_path() ? at.string() : at.filename().string();
    // Two blanks a level: for "/home/work" the rows are "/", "home" after two blanks and "work"
    // after four. The subfolders below then all get six.
    f1.Dir1.addItem(std::string(2 * depth++, ' ') + name);
    dirRows.push_back(at.string());
  }
  for (const std::string& name : subfolders) {
    f1.Dir1.addItem(std::string(2 * depth, ' ') + name);
    dirRows.push_back((fs::path(text) / name).string());
  }
  // Must follow the assignment of dirPath, which refreshFiles copies into filePath.
  refreshFiles();
  writeLastFolder(p.userp, dirPath);
  return true;
}

void CaseFileBrowser::driveChanged() {
  std::string drive = f1.Drive1.text();
  // A failed setFolder leaves dirPath as it was, so the box can be set back from it.
  if (drive.empty() || !setFolder(drive)) {
    // Back to the drive of the folder shown; no message.
    auto onClick = std::move(f1.Drive1.Click);
    f1.Drive1.setText(driveOf(drives(), dirPath));
    f1.Drive1.Click = std::move(onClick);
  }
}

void CaseFileBrowser::refreshFiles() {
  filePath = dirPath;
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(filePath, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code e2;
    std::string name = it->path().filename().string();
    if (it->is_regular_file(e2) && isCaseFileName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return common::lower(a) < common::lower(b);
  });
  f1.File1.clear();
  fileRows.clear();
  // List row and path are added in the same pass over the sorted names; selectedFile depends on
  // this match.
  for (const std::string& name : names) {
    f1.File1.addItem(name);
    fileRows.push_back((fs::path(filePath) / name).string());
  }
}

std::string CaseFileBrowser::selectedFile() const {
  int row = f1.File1.listIndex();
  // Covers both no highlighted row, a negative index, and an index past the known paths.
  if (row < 0 || row >= static_cast<int>(fileRows.size())) return "";
  return fileRows[row];
}

void CaseFileBrowser::deleteFile() {
  f1.File1.visible = true;
  std::string path = selectedFile();
  if (path.empty()) {
    p.msgbox(
        "Highlight the file you wish to delete and then click delete again to delete that file.");
    return;
  }
  // The question shows the bare name from the list, while the removal uses the full path taken
  // from the same row before the question.
  auto answer =
      p.msgbox("Do you wish to delete the file... \r\n" + f1.File1.list(f1.File1.listIndex()) + "?",
               platform::Buttons::YesNo, "DELETING FILE!", 1);
  if (answer != platform::Answer::Yes) return;
  std::error_code ec;
  // remove returns false on an error and also when the file is already gone; the list is re-read
  // only after a real removal.
  if (fs::remove(path, ec)) refreshFiles();
}

void CaseFileBrowser::fileHelp() {
  p.msgbox(
      "SAVING FILES\r\nTo save your client's information, click the save button and enter the "
      "name for the file.  Beginning in 2002, Brindlemark files end with the extension .BRM."
      "\r\n\r\nOPENING FILES\r\nTo open a file, double click a file in the file list or click "
      "on open and enter or click on the file name.\r\n\r\nDELETING FILES\r\nTo delete a file, "
      "click on the file name and press the DELETE button.  Warning!  Once you delete a file "
      "it cannot be recovered.",
      platform::Buttons::OK, "File Help");
}

void CaseFileBrowser::copyPreviousYear() {
  p.sidePrograms.copyEarlierSettings();  // failures are ignored
}

std::vector<std::string> CaseFileBrowser::drives() {
  // The root is always the first entry, even when the mount table cannot be read, so the drive box
  // is never empty.
  std::vector<std::string> out{"/"};
  std::ifstream mounts("/proc/self/mounts");
  const char* home = std::getenv("HOME");
  std::string line;
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string device, point;
    fields >> device >> point;
    point = unescapeMount(point);
    // Keeps system mounts such as /proc out of the box; only the usual places for removable and
    // network disks and the home folders pass.
    bool userPlace = point.rfind("/media/", 0) == 0 || point.rfind("/mnt/", 0) == 0 ||
                     point.rfind("/run/media/", 0) == 0 ||
                     (home && *home && point.rfind(home, 0) == 0) || point == "/home";
    // The mount table can name one mount point several times, when mounts are stacked; it is
    // listed once.
    if (userPlace && readable(point) && std::find(out.begin(), out.end(), point) == out.end())
      out.push_back(point);
  }
  return out;
}

std::string CaseFileBrowser::driveOf(const std::vector<std::string>& drives,
                                     const std::string& folder) {
  std::string best = "/";
  for (const std::string& d : drives) {
    // A plain prefix is not enough, the match must end at a slash: "/mnt/usb2" does not lie under
    // "/mnt/usb". The size test guards the index.
    bool under =
        folder == d || (folder.rfind(d, 0) == 0 &&
                        (d.back() == '/' || (folder.size() > d.size() && folder[d.size()] == '/')));
    // The longest match wins whatever the order: "/media/usb/cases" lies under both "/" and
    // "/media/usb" and gets the latter.
    if (under && d.size() > best.size()) best = d;
  }
  return best;
}

}  // namespace brm
