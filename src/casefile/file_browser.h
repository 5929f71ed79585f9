#pragma once
// CaseFileBrowser: what the main screen's case-file panel (Frame13) does: open, save and
// delete buttons, the password-all-files option, a drive box and folder list that choose the
// case folder (remembered in brm2009f.ini), the list of case files there, and the link that
// starts the copy of last year's files. The panel's controls are the main screen's.
//
// Data flow: Drive1/Dir1, or the folder of a case just saved -> folder (dirPath) ->
// brm2009f.ini and File1's rows -> the open and save dialogs start there; Check21 ->
// brm-passcheck.txt -> saving asks for a password.

#include <string>
#include <vector>

#include "common/variant.h"

namespace brm {

class Program;
struct Form1;

class CaseFileBrowser {
 public:
  // Wires the panel's controls of `f1`, which must hold them already.
  explicit CaseFileBrowser(Form1& f1);
  CaseFileBrowser(const CaseFileBrowser&) = delete;
  CaseFileBrowser& operator=(const CaseFileBrowser&) = delete;

  // The folder list's folder (the case folder) and the file list's folder.
  std::string dirPath, filePath;
  // Full paths of Dir1's rows and of File1's rows.
  std::vector<std::string> dirRows, fileRows;

  // Opening: the program's command line and whether it has been used (1).
  std::string commandLineText;
  common::Variant commandline;
  // Saving: the path saved to, the same for the existence test, the password of this save.
  std::string f2save, temp, password;

  // "CLIENT FILES Open and Save Files": shows the panel (the chooser may take the focus
  // instead).
  void showPanel();
  // The folder list moves to `folder`; the file list follows; brm2009f.ini remembers it.
  // False (nothing changed) when the folder cannot be read.
  bool setFolder(const std::string& folder);
  // The drive box's choice: the folder list moves to that drive, or the box goes back to
  // the drive of the folder shown.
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

 private:
  Form1& f1;
  Program& p;
};

}  // namespace brm
