#pragma once
// Form12: the About window: who makes the program and how to reach them, the folders the
// program uses and its revision history for the 2009 guideline year, with a link to each of
// the two web sites. Modeless; "OK" and the close box unload it.
//
// Data flow: the main screen's "About" places and shows it -> each activation places it again
// (its right edge on the main screen's) and rebuilds the panel (Label1) from `contact` and
// the folder and history text (Text1) from the case-file panel's folder, the program folder
// and the user data folder, and the firm label (Label2) from Form1.firmname. The links:
// Label4 -> the web help window on siteaddress; Label5 -> SidePrograms::openInBrowser with
// productsiteaddress.

#include <string>
#include <vector>

#include "forms/forms.h"

namespace brm {

class Program;

struct Form12 : forms::Form {
  explicit Form12(Program& program);
  Program& p;

  forms::Label Label1{*this, "Label1"};              // the identification panel
  forms::Label Label7{*this, "Label7"};              // "July 1st Guideline Revisions"
  forms::Label Image1{*this, "Image1"};              // the picture
  forms::Label Label2{*this, "Label2"};              // the user's law firm name
  forms::Label Label4{*this, "Label4"};              // the maker's site, as a host name
  forms::Label Label5{*this, "Label5"};              // the product's site, as a host name
  forms::TextBox Text1{*this, "Text1"};              // the folders and the revision history
  forms::CommandButton Command1{*this, "Command1"};  // "OK"

  // How the maker is reached: settings of the program, shown in the panel.
  struct Contact {
    std::vector<std::string> postalAddress{"1200 Grand Avenue, Suite 9", "Des Moines, Iowa 50309"};
    std::string voice = "(515) 555-0142";
    std::string email = "support@brindlemark.example";
  } contact;

  // The lines of the folder and history text, each ended by CR LF when shown.
  std::vector<std::string> folderAndHistoryLines() const;
  // The lines of the identification panel.
  std::vector<std::string> panelLines() const;
  // The firm label from the user's law firm name; the configuration window calls it when the
  // name changes while this window is open.
  void showFirm();

 private:
  // The geometry, captions and looks as each load starts them (about_window_layout.cpp).
  void layOut();
  // The links show the two sites' host names, each as wide as its caption.
  void placeLinks();
  void activated();
  // The two links' failure: where to find the maker instead.
  void unableToLoadBrowser();
};

}  // namespace brm
