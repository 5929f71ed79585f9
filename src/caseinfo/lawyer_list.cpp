/*
 * Keeps the lawyers' names and PINs in two text files and lets the user pick a lawyer for the
 * case. PINs are stored by name, so a change in the order of the list cannot move them to someone
 * else. Adding, renaming and removing first read the PINs against the list as it stood before the
 * change, because PINs stored by position can be matched only in that order. In the window,
 * selecting a lawyer and entering a PIN both end in choose, which updates the record, the page if
 * it is shown, and the remembered details.
 */
#include "caseinfo/lawyer_list.h"

#include "app/config_window.h"
#include "app/program.h"
#include "app/results_window.h"
#include "caseinfo/case_info_window.h"
#include "common/error.h"
#include "common/text_file.h"
#include "common/trim.h"

namespace brm {

// Any read error, not just a missing file, gives an empty list, which the window shows as no
// lawyers listed.
std::vector<std::string> readLawyerNames(const std::string& userp) {
  std::vector<std::string> names;
  try {
    for (const std::string& line : common::readLines(userp + kLawyersFile)) {
      std::string name = common::trimmed(line);
      if (!name.empty()) names.push_back(name);
    }
  } catch (const common::Error&) {
  }
  return names;
}

std::map<std::string, std::string> readLawyerPins(const std::string& userp,
                                                  const std::vector<std::string>& sortedNames) {
  std::map<std::string, std::string> pins;
  try {
    std::vector<std::string> lines = common::readLines(userp + kLawyerPinsFile);
    // Lines are taken in pairs, and a last name without a PIN line is passed over: five lines give
    // two entries. If a name occurs twice, the later PIN counts.
    for (size_t k = 0; k + 1 < lines.size(); k += 2) pins[lines[k]] = lines[k + 1];
    return pins;
  } catch (const common::Error& e) {
    // Only a missing file leads on to the older one. Other errors go to the caller, who must not
    // write back a map that lacks the PINs it could not read.
    if (e.number() != common::kFileNotFound) throw;
  }
  // Without names the old PINs belong to nobody yet: they wait for the list.
  if (sortedNames.empty()) return pins;
  std::vector<std::string> positional;
  try {
    positional = common::readLines(userp + kPositionalPinsFile);
  } catch (const common::Error&) {
    return pins;
  }
  for (size_t k = 0; k < positional.size() && k < kPositionalPins && k < sortedNames.size(); ++k) {
    std::string pin = common::trimmed(positional[k]);
    if (!pin.empty()) pins.emplace(sortedNames[k], pin);
  }
  try {
    writeLawyerPins(userp, pins);
  } catch (const common::Error&) {
    // Read again next time, through the same names.
  }
  return pins;
}

void writeLawyerPins(const std::string& userp, const std::map<std::string, std::string>& pins) {
  std::vector<std::string> lines;
  for (const auto& [name, pin] : pins) {
    // Leaving out empty PINs is how a PIN is cleared: the name is simply not found at the next
    // read.
    if (pin.empty()) continue;
    lines.push_back(name);
    lines.push_back(pin);
  }
  common::writeLines(userp + kLawyerPinsFile, lines);
}

namespace {

void writeLawyerNames(const std::string& userp, const std::vector<std::string>& names) {
  common::writeLines(userp + kLawyersFile, names);
}

}  // namespace

void addLawyer(const std::string& userp, const std::vector<std::string>& sorted,
               const std::string& name) {
  auto pins = readLawyerPins(userp, sorted);
  // A PIN left under the name by an earlier lawyer of that name is not the new one's.
  if (pins.erase(name)) writeLawyerPins(userp, pins);
  std::vector<std::string> names = sorted;
  names.push_back(name);
  writeLawyerNames(userp, names);
}

// The PIN is first written under the new name, then the names change, then the old entry goes. If
// a write fails between these steps, the PIN stands under both names rather than under neither.
void renameLawyer(const std::string& userp, const std::vector<std::string>& sorted,
                  const std::string& from, const std::string& to) {
  auto pins = readLawyerPins(userp, sorted);
  auto pin = pins.find(from);
  const bool hadPin = pin != pins.end();
  if (hadPin || pins.count(to)) {
    // With no PIN to carry over, an entry already stored under the new name is dropped, so the
    // renamed lawyer does not inherit it.
    if (hadPin)
      pins[to] = pin->second;
    else
      pins.erase(to);
    writeLawyerPins(userp, pins);
  }
  std::vector<std::string> names = sorted;
  for (std::string& name : names)
    if (name == from) name = to;
  writeLawyerNames(userp, names);
  if (pins.erase(from)) writeLawyerPins(userp, pins);
}

void removeLawyer(const std::string& userp, const std::vector<std::string>& sorted,
                  const std::string& name) {
  auto pins = readLawyerPins(userp, sorted);
  std::vector<std::string> names;
  for (const std::string& n : sorted)
    if (n != name) names.push_back(n);
  // The names go first: if this write fails, the lawyer is still listed and still has the PIN.
  writeLawyerNames(userp, names);
  if (pins.erase(name)) writeLawyerPins(userp, pins);
}

Form10::Form10(Program& program)
    : forms::Form(program.desktop, "Form10", "List of Lawyers"), p(program) {
  layOut();

  Load = [this] {
    List1.clear();
    List1.visible = true;
    Label2.visible = false;
    filled_ = false;
    highlightedByUser_ = false;
  };
  Activate = [this] {
    // The window can be activated more than once after a load; without this test each activation
    // would add the names again.
    if (filled_) return;
    filled_ = true;
    left = p.Form4.left + 1000;
    top = p.Form4.top + 500;
    for (const std::string& name : readLawyerNames(p.userp)) List1.addItem(name);
    if (List1.listCount() > 0) List1.setListIndex(0);
    // Cleared after the top row is set, so that a Click raised by setListIndex cannot pass for the
    // user's own choice.
    highlightedByUser_ = false;
    const bool empty = List1.listCount() == 0;
    List1.visible = !empty;
    Label2.visible = empty;
    Label2.setCaption(
        empty ? std::string("No lawyers are listed yet.\r\n\r\n") + kWhereLawyersAreAdded : "");
  };
  // Another window of the program became active: the list closes without a choice.
  Deactivate = [this] { unload(); };
  List1.Click = [this] { highlightedByUser_ = true; };
  List1.DblClick = [this] { Command5.press(); };
  Command5.Click = [this] { select(); };
  // RETURN chooses the row the user highlighted, as Select This Lawyer does.
  Command3.Click = [this] {
    if (highlightedByUser_ && List1.listIndex() >= 0)
      select();
    else
      unload();
  };
  Command1.Click = [this] { enterPin(); };
  Command4.Click = [this] {
    p.msgbox(
        "This feature allows you to select a lawyer's name for legal documents and enter in the "
        "PIN of different lawyers who might be using the program.  This is helpful in large "
        "firms where many different people are using this program.\r\r"
        "To select a lawyer, highlight the lawyer's name and click the 'Select This Lawyer' "
        "button. The PIN, if previously entered, will automatically be recognized by the "
        "program. This lawyer will then appear on any forms produced by the program.\r\r" +
        std::string(kWhereLawyersAreAdded) + "\r\r" +
        "Note: This program will 'remember' the name of the last lawyer to use it so that when "
        "the program is restarted, the lawyer's name may need to be changed.\r\r");
  };
  Label1.Click = Label3.Click = [this] { Command4.press(); };
}

void Form10::choose(const std::string& name, const std::string& pin) {
  Form5& r = p.Form5;
  r.lawyername = name;
  r.lawyerpin = pin;
  Form4& info = p.Form4;
  // Box numbers are reused from page to page, so the boxes are filled only while row 5's page is
  // up; on another page they would hold other fields.
  if (info.v == 5 && info.Text1.exists(2)) {
    info.Text1(1).setText(name);
    info.Text1(2).setText(pin);
  }
  rememberDetails(p);
}

void Form10::select() {
  int row = List1.listIndex();
  if (row < 0) {
    p.msgbox("You need to highlight a lawyer name to select that person");
    return;
  }
  const std::string name = List1.list(row);
  std::string pin;
  try {
    // A name without a stored PIN gives an empty string here, which then replaces the previous
    // lawyer's PIN in the record.
    pin = readLawyerPins(p.userp, names())[name];
  } catch (const common::Error&) {
    // An unreadable store gives no PIN; the name is chosen all the same.
  }
  choose(name, pin);
  unload();
}

// The stored PINs are read before anything is asked, because the whole file is written back with
// one entry changed.
void Form10::enterPin() {
  auto failed = [this](int area, int number) {
    p.msgbox("An error occurred in area: " + std::to_string(area) + "-" + std::to_string(number) +
             "\r\rIf this error continues, please let us know at " + supportphone + ".");
  };
  std::map<std::string, std::string> pins;
  try {
    pins = readLawyerPins(p.userp, names());
  } catch (const common::Error& e) {
    // Writing now would lose the PINs that could not be read.
    failed(1, e.number());
    return;
  }
  int row = List1.listIndex();
  if (row < 0) {
    p.msgbox("Please highlight a lawyer's name to enter the PIN");
    return;
  }
  const std::string name = List1.list(row);
  std::string pin =
      common::trimmed(platform::inputBox(p.svc.dialogs, "Enter the PIN or identification number"));
  pins[name] = pin;  // an empty answer, or Cancel, clears the lawyer's PIN
  try {
    writeLawyerPins(p.userp, pins);
  } catch (const common::Error& e) {
    failed(4, e.number());
    return;
  }
  // Reached only once the PIN is stored. The lawyer also becomes the case's lawyer, but unlike
  // select this does not unload the list.
  choose(name, pin);
}

}  // namespace brm
