#include "casefile/file_browser.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/program.h"
#include "app/settings.h"
#include "app/side_programs.h"
#include "casefile/case_commands.h"
#include "common/letter_case.h"

namespace brm {

namespace fs = std::filesystem;

namespace {

bool isCaseFileName(const std::string& name) {
  std::string l = common::lower(name);
  auto endsWith = [&](const char* ext) {
    return l.size() >= 4 && l.compare(l.size() - 4, 4, ext) == 0;
  };
  return endsWith(".dat") || endsWith(".brm");
}

bool readable(const std::string& folder) { return ::access(folder.c_str(), R_OK | X_OK) == 0; }

// /proc/self/mounts escapes blanks and other characters as octal "\040".
std::string unescapeMount(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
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

CaseFileBrowser& caseFiles(Program& p) { return p.Form1; }

CaseFileBrowser::CaseFileBrowser(forms::Form& self, Program& program)
    : files_(self), program_(program) {
  place(Command10, 120, 240, 1455, 495);
  place(Command11, 120, 800, 1455, 495);
  place(Command12, 120, 1360, 1455, 495);
  place(Check21, 1700, 240, 2800, 1100);
  place(Label11, 120, 2460, 4400, 450);
  Label11.foreColor = 0x004000;
  place(Drive1, 120, 3000, 4400, 315);
  place(Dir1, 120, 3360, 4400, 2000);
  Dir1.backColor = 0xFFE0C0;
  place(File1, 120, 4300, 4400, 1060);
  File1.visible = false;
  place(Label2, 120, 5440, 4400, 255);
  Label2.setCaption("Click here to copy previous year files");
  Label2.foreColor = 0x0000FF;
  place(Label13, 3150, 6720, 6400, 255);

  Command10.Click = [this] { openCase(program_); };
  Command11.Click = [this] { saveCase(program_); };
  Command12.Click = [this] { deleteFile(); };
  Check21.Click = [this] { writePasswordOption(program_.Form1.userp, Check21.value() == 1); };
  Drive1.Click = [this] { driveChanged(); };
  Dir1.DblClick = [this] {
    int row = Dir1.listIndex();
    if (row >= 0 && row < static_cast<int>(dirRows.size())) setFolder(dirRows[row]);
  };
  Dir1.Click = [this] { refreshFiles(); };
  File1.DblClick = [this] {
    if (File1.listIndex() >= 0) Command10.press();
  };
  Label2.Click = [this] { copyPreviousYear(); };
  // The pointer over the lists closes the main screen's document menu.
  auto closeMenu = [this](int, int, float, float) {
    if (auto* menu = files_.control("List4")) menu->visible = false;
  };
  Dir1.MouseMove = closeMenu;
  File1.MouseMove = closeMenu;
}

void CaseFileBrowser::attach(forms::Frame& frame13, forms::CommandButton& help) {
  frame = &frame13;
  frame13.width = 4635;
  frame13.height = 5790;
  frame13.visible = false;
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&Command10, &Command11, &Command12, &help, &Check21,
                                              &Label11, &Drive1, &Dir1, &File1, &Label2})
    c->container = &frame13;
  place(help, 120, 1920, 1455, 495);
  help.Click = [this] { fileHelp(); };
  frame13.Click = [this] { fileHelp(); };
}

void CaseFileBrowser::showPanel() {
  forms::Form& f = files_;
  if (program_.Form1.List3.visible) {
    program_.Form1.List3.setFocus();
    return;
  }
  for (const char* name :
       {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Frame6", "Frame7", "Label32"})
    if (auto* c = f.control(name)) c->visible = false;
  auto roots = drives();
  Drive1.clear();
  for (const std::string& d : roots) Drive1.addItem(d);
  std::string drive = driveOf(roots, dirPath);
  auto onClick = std::move(Drive1.Click);
  Drive1.setText(drive);
  Drive1.Click = std::move(onClick);
  Command11.enabled = true;
  if (frame) {
    frame->top = 0;
    frame->left = 3150;
    frame->visible = true;
  }
}

bool CaseFileBrowser::setFolder(const std::string& folder) {
  std::error_code ec;
  fs::path path = fs::absolute(fs::path(folder), ec).lexically_normal();
  std::string text = path.string();
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  if (ec || !fs::is_directory(path, ec) || !readable(text)) return false;

  std::vector<std::string> subfolders;
  for (fs::directory_iterator it(path, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code e2;
    if (it->is_directory(e2)) subfolders.push_back(it->path().filename().string());
  }
  std::sort(subfolders.begin(), subfolders.end(), [](const std::string& a, const std::string& b) {
    return common::lower(a) < common::lower(b);
  });

  dirPath = text;
  dirRows.clear();
  Dir1.clear();
  // The folders from the root down to this one, then its subfolders, indented as a tree.
  std::vector<fs::path> chain;
  for (fs::path p = fs::path(text); !p.empty(); p = p.parent_path()) {
    chain.insert(chain.begin(), p);
    if (p == p.root_path()) break;
  }
  int depth = 0;
  for (const fs::path& p : chain) {
    std::string name = p == p.root_path() ? p.string() : p.filename().string();
    Dir1.addItem(std::string(2 * depth++, ' ') + name);
    dirRows.push_back(p.string());
  }
  for (const std::string& name : subfolders) {
    Dir1.addItem(std::string(2 * depth, ' ') + name);
    dirRows.push_back((fs::path(text) / name).string());
  }
  refreshFiles();
  writeLastFolder(program_.Form1.userp, dirPath);
  return true;
}

void CaseFileBrowser::driveChanged() {
  std::string drive = Drive1.text();
  if (drive.empty() || !setFolder(drive)) {
    // Back to the drive of the folder shown; no message.
    auto onClick = std::move(Drive1.Click);
    Drive1.setText(driveOf(drives(), dirPath));
    Drive1.Click = std::move(onClick);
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
  File1.clear();
  fileRows.clear();
  for (const std::string& name : names) {
    File1.addItem(name);
    fileRows.push_back((fs::path(filePath) / name).string());
  }
}

std::string CaseFileBrowser::selectedFile() const {
  int row = File1.listIndex();
  if (row < 0 || row >= static_cast<int>(fileRows.size())) return "";
  return fileRows[row];
}

void CaseFileBrowser::deleteFile() {
  File1.visible = true;
  std::string path = selectedFile();
  if (path.empty()) {
    program_.msgbox(
        "Highlight the file you wish to delete and then click delete again to delete that file.");
    return;
  }
  auto answer = program_.msgbox(
      "Do you wish to delete the file... \r\n" + common::upper(File1.list(File1.listIndex())) + "?",
      platform::Buttons::YesNo, "DELETING FILE!", 1);
  if (answer != platform::Answer::Yes) return;
  std::error_code ec;
  if (fs::remove(path, ec)) refreshFiles();
}

void CaseFileBrowser::fileHelp() {
  program_.msgbox(
      "SAVING FILES\r\nTo save your client's information, click the save button and enter the "
      "name for the file.  Beginning in 2002, Brindlemark files end with the extension .BRM."
      "\r\n\r\nOPENING FILES\r\nTo open a file, double click a file in the file list or click "
      "on open and enter or click on the file name.\r\n\r\nDELETING FILES\r\nTo delete a file, "
      "click on the file name and press the DELETE button.  Warning!  Once you delete a file "
      "it cannot be recovered.",
      platform::Buttons::OK, "File Help");
}

void CaseFileBrowser::copyPreviousYear() {
  startSideProgram(program_, "brmcopy.exe");  // failures are ignored
}

std::vector<std::string> CaseFileBrowser::drives() {
  std::vector<std::string> out{"/"};
  std::ifstream mounts("/proc/self/mounts");
  const char* home = std::getenv("HOME");
  std::string line;
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string device, point;
    fields >> device >> point;
    point = unescapeMount(point);
    bool userPlace = point.rfind("/media/", 0) == 0 || point.rfind("/mnt/", 0) == 0 ||
                     point.rfind("/run/media/", 0) == 0 ||
                     (home && *home && point.rfind(home, 0) == 0) || point == "/home";
    if (userPlace && readable(point) && std::find(out.begin(), out.end(), point) == out.end())
      out.push_back(point);
  }
  return out;
}

std::string CaseFileBrowser::driveOf(const std::vector<std::string>& drives,
                                     const std::string& folder) {
  std::string best = "/";
  for (const std::string& d : drives) {
    bool under =
        folder == d || (folder.rfind(d, 0) == 0 &&
                        (d.back() == '/' || (folder.size() > d.size() && folder[d.size()] == '/')));
    if (under && d.size() > best.size()) best = d;
  }
  return best;
}

}  // namespace brm
