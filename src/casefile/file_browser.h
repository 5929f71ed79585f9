#pragma once
// CaseFileBrowser: the main screen's case-file panel (Frame13): open, save and delete
// buttons, the password-all-files option, a drive box and folder list that choose the case
// folder (remembered in brm2009f.ini), the list of case files there, and the link that
// starts the copy of last year's files.
//
// Data flow: Drive1/Dir1 -> folder (dirPath) -> brm2009f.ini and File1's rows -> the open and
// save dialogs start there; Check21 -> brm-passcheck.txt -> saving asks for a password.
//
// Its controls belong to the window given to the constructor (the main screen); the main
// screen's own Frame13 and HELP! button are handed over with attach.

#include <string>
#include <vector>

#include "common/variant.h"
#include "forms/forms.h"

namespace brm {

class Program;

struct CaseFileBrowser {
  CaseFileBrowser(forms::Form& self, Program& program);
  CaseFileBrowser(const CaseFileBrowser&) = delete;
  CaseFileBrowser& operator=(const CaseFileBrowser&) = delete;

  forms::Form& files_;
  Program& program_;

  forms::CommandButton Command10{files_, "Command10", "OPEN A FILE"};
  forms::CommandButton Command11{files_, "Command11", "SAVE A FILE"};
  forms::CommandButton Command12{files_, "Command12", "DELETE A FILE"};
  forms::CheckBox Check21{files_, "Check21",
                          "When checked, password protect all files when files are saved.  The "
                          "program will remember this status."};
  forms::Label Label11{files_, "Label11"};
  forms::ComboBox Drive1{files_, "Drive1", forms::ComboBox::DropdownList};
  forms::ListBox Dir1{files_, "Dir1"};
  forms::ListBox File1{files_, "File1"};
  forms::Label Label2{files_, "Label2"};
  // The open-file line under the results: "Open file: " and the path of the opened case.
  forms::Label Label13{files_, "Label13"};

  // The folder list's folder (the case folder) and the file list's folder.
  std::string dirPath, filePath;
  // Full paths of Dir1's rows and of File1's rows.
  std::vector<std::string> dirRows, fileRows;

  // Opening: the program's command line and whether it has been used (1).
  std::string commandLineText;
  common::Variant commandline;
  // Saving: the path saved to, the same for the existence test, the password of this save.
  std::string f2save, temp, password;

  // Takes the main screen's panel frame and its HELP! button: the panel's controls go into
  // the frame and the button shows the file help.
  void attach(forms::Frame& frame13, forms::CommandButton& help);
  forms::Frame* frame = nullptr;

  // "CLIENT FILES Open and Save Files": shows the panel (the chooser may take the focus
  // instead).
  void showPanel();
  // The folder list moves to `folder`; the file list follows; brm2009f.ini remembers it.
  // False (nothing changed) when the folder cannot be read.
  bool setFolder(const std::string& folder);
  // The drive box chose row `index`.
  void driveChanged();
  // Re-reads the file list's folder: "*.dat;*.brm" in any letter case.
  void refreshFiles();
  // The highlighted file's full path, "" when none.
  std::string selectedFile() const;
  void deleteFile();
  void fileHelp();
  void copyPreviousYear();

  // "/" and the mounted file systems the user can read (removable media, network shares,
  // the home folder's own mount).
  static std::vector<std::string> drives();
  // The drive row a folder lies on: the longest drive that is a prefix of it.
  static std::string driveOf(const std::vector<std::string>& drives, const std::string& folder);
};

// The case-file panel of the program's main screen.
CaseFileBrowser& caseFiles(Program& p);

}  // namespace brm
