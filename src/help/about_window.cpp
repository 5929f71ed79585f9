/*
 * Fills a window with contact details, the program's folders, the revision history and the firm's
 * name, and opens web pages from two labels. The constructor only connects handlers; the texts are
 * built on activation, so they follow the main window's current folder, firm name and position
 * each time this window becomes active. The line builders return plain vectors, which are joined
 * into one text just before it goes into a control. Both links report a failed browser start
 * through the same message.
 */
#include "help/about_window.h"

#include <algorithm>

#include "app/config_window.h"
#include "app/program.h"
#include "common/trim.h"
#include "help/web_help.h"
#include "input/main_screen.h"

namespace brm {

namespace {

// The revision history of the 2009 guideline year, newest first; continuation lines are
// indented to stand under the text of their dated line.
const char* const kHistory[] = {
    " Dec 7  -  Shared custody tweaks.  Final update for 2009.",
    " Dec 1  -  Changed child tax credit phaseout for head of household to $75,000.",
    " Nov 2  -  Analysis now includes percentages. Optimized for remote services.",
    " Oct 14  - Split Custody worksheet for Form #1 added.  Suggestions for ",
    "           further modification of this form are welcome.",
    " Sep 24  - Added Split custody function and split custody Form #1 worksheet.",
    " Sep 14  - Disabled reverse button when shared custody.  Both parents are ",
    "           considered custodial parents so there's no reason to reverse.  ",
    "           Changed shared custody main page so calculation appears correct",
    "           on load.",
    "           Added cash medical support to Sections 3 and 6 of Form #1",
    "           Improved copy and paste function on preview window",
    " Aug 3   - Analysis provides cash medical support and looks for low income ",
    "           exemption as number of children entitled to support changes.",
    " July 27 - Worksheet Form #2.  Greatly increased program helps and guidance.",
    "           Fixed reporting of estimated and imputed incomes",
    " July 12 - Fixed a problem opening shared custody data files.",
    " July 08 - Added weekly child support, provides cash medical on main screen",
    "           Created override for cash medical and you can set cash medical to $0.",
    "           Created a free informational newsletter with lots of detailed",
    "           information on the revised guidelines and calculating child",
    "           support.  Be sure to sign up for this on our website.",
    " July 01 - Improved warnings and help for cash medical support and medical insurance.",
    " June 30 - Except for shared custody, removed custodial parent cash medical.",
    " June 25 - Improved performance of 'As # of Kids Change' function.",
    " June 23 - Joint physical care can be turned on and off.",
    " June 22 - Fixed low 'other income' in cash medical calculation.",
    " June 15 - Removed popup for beta.",
    " June 11 - Fixed extraordinary visitation for low income parents.",
    " January to June - Preview of proposed guideline revision and numerous implentations",
};

// The panel's lines run from its top at the height of a line of its 8.25-point type.
constexpr int kPanelLine = 195;
// Ends every line, the last one too, with the "\r\n" that a multi-line text box holds as its line
// break: "a" and "b" become "a\r\nb\r\n".
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace

// The handlers capture this, which stays valid because a Form cannot be copied.
Form12::Form12(Program& program) : forms::Form(program.desktop, "Form12"), p(program) {
  Load = [this] { layOut(); };
  Activate = [this] { activated(); };
  Label4.Click = [this] {
    if (!openWebHelp(p, "", WebPlace::Kept)) unableToLoadBrowser();
  };
  Label5.Click = [this] {
    if (!p.sidePrograms.openInBrowser(p.productsiteaddress)) unableToLoadBrowser();
  };
  // Unloads with the default mode 1, as code does, where the close box passes 0. The next showing
  // then runs Load, and so layOut, again.
  Command1.Click = [this] { unload(); };
}

// Builds the contact panel from the bottom up in one respect: the text is complete before its
// length decides how many empty lines go on top. It reads the tops of Label1 and Label4, so these
// must be in place before it is called.
std::vector<std::string> Form12::panelLines() const {
  const std::string indent = "   ";
  std::vector<std::string> lines{indent + "Corvantis Rivavezivi"};
  for (const std::string& line : contact.postalAddress) lines.push_back(indent + line);
  lines.push_back("");
  lines.push_back(indent + "Voice: " + contact.voice);
  lines.push_back("");
  lines.push_back(indent + "Email: " + contact.email);
  lines.push_back("");
  lines.push_back(indent + "Web site: ");
  // The "Web site: " line stands level with the two links, which complete it: empty lines
  // above the groups bring it down to them.
  const int linkLine = (Label4.top - Label1.top) / kPanelLine;
  // The last line has index size - 1 and must land on linkLine. With Label4 2340 twips below
  // Label1, linkLine is 12; ten lines of text then need 12 - 10 + 1 = 3 empty ones. When the text
  // already reaches past the links the result would be negative, and max keeps it from turning
  // into a huge count in the cast below.
  const int above = std::max(0, linkLine - static_cast<int>(lines.size()) + 1);
  lines.insert(lines.begin(), static_cast<std::size_t>(above), "");
  return lines;
}

std::vector<std::string> Form12::folderAndHistoryLines() const {
  std::string installation = p.ap;
  // Drops one closing slash for display, so "/opt/app/" reads "/opt/app"; the size test keeps a
  // bare "/" whole.
  if (installation.size() > 1 && installation.back() == '/') installation.pop_back();
  // The folders as they are: on this system a path in other letters names another folder.
  std::vector<std::string> lines{
      " Current file directory:   " + p.Form1.files.filePath,
      " Installation Directory:   " + installation,
      " User Configuration Files: " + p.userp,
      "",
  };
  lines.insert(lines.end(), std::begin(kHistory), std::end(kHistory));
  return lines;
}

// Runs at each activation, so a window the user has dragged away returns to its place when it
// becomes active again.
void Form12::activated() {
  // Lines up the right edges of the two windows: a main window at 600, 12000 wide, puts this one,
  // if 5000 wide, at 7600. Left and top are plain properties, so no Resize runs.
  left = p.Form1.left + p.Form1.width - width;
  top = p.Form1.top;
  Label1.setCaption(joined(panelLines()));
  Text1.setText(joined(folderAndHistoryLines()));
  placeLinks();
  showFirm();
}

// Trimming only decides whether the name counts as blank; a name that is not blank is shown with
// its own spaces.
void Form12::showFirm() {
  const std::string firm = p.Form1.firmname.str();
  Label2.setCaption("Law Firm Name:\r\n" +
                    (common::trimmed(firm).empty() ? std::string(kWhereTheFirmIsEntered) : firm));
}

// Takes the address from Label4's caption, so the message matches the link on screen; it names
// that same address when Label5's page failed to open.
void Form12::unableToLoadBrowser() {
  p.msgbox("Unable to load your internet browser.\r\n\r\nHowever, you can find us by visiting " +
               Label4.caption(),
           platform::Buttons::OK, "Brindlemark 2009 - Internet Support");
}

}  // namespace brm
