#include "app/config_window.h"

#include <algorithm>

#include "app/program.h"
#include "app/results_window.h"
#include "app/settings.h"
#include "caseinfo/lawyer_list.h"
#include "common/error.h"
#include "common/letter_case.h"
#include "common/settings_file.h"
#include "common/text_value.h"
#include "common/trim.h"
#include "desktop/word_processor_chooser.h"
#include "help/about_window.h"
#include "input/main_screen.h"

namespace brm {

namespace {

// The option buttons' colour values as the colour file stores them.
struct ColourOption {
  forms::OptionButton Form17::*option;
  const char* value;  // a text, or a number when `number` is set
  double number;
};

constexpr ColourOption kColours[] = {{&Form17::Option1, "&H80000005", 0},
                                     {&Form17::Option2, "&H00FFF0F8", 0},
                                     {&Form17::Option3, "&H00F0F0FF", 0},
                                     {&Form17::Option4, "&H00EEFFF5", 0},
                                     {&Form17::Option5, nullptr, 14745599}};

// Sets a switch and the flag it mirrors from its file: 1 ticks, 0 clears, another number
// leaves both. False when the file cannot be read or holds no number: the loading stops.
bool mirrorSwitch(const std::string& path, forms::CheckBox& box, forms::CheckBox& flag) {
  auto value = common::settingsFirstValue(path);
  if (!value) return false;
  if (*value == 0 || *value == 1) {
    box.setValue(*value == 1 ? 1 : 0);
    flag.setValue(*value == 1 ? 1 : 0);
  }
  return true;
}

}  // namespace

Form17::Form17(Program& program)
    : forms::Form(program.desktop, "Form17", "Brindlemark 2009 - Program Configuration"),
      p(program) {
  layOut();
  for (const auto& c : kColours) {
    (this->*c.option).Click = [this, &c] {
      cc = c.value ? common::Variant(c.value) : common::Variant(c.number);
      cselect();
    };
  }

  Load = [this] {
    // Each opening stands in the middle of the screen.
    left = p.svc.screen.width() / 2 - width / 2;
    top = p.svc.screen.height() / 2 - height / 2;
    Text2.setText(p.Form1.firmname.str());
    Text3.setText("");
    fillLawyers();
    // The design values, as each opening starts.
    Check1.setDesignValue(0);
    Check2.setDesignValue(0);
    Check3.setDesignValue(1);
    Text1.backColor = forms::kWhite;
    for (const auto& c : kColours) (this->*c.option).setValue(false);
    const std::string& userp = p.userp;
    auto update = common::settingsFirstValue(userp + "brm-autoupdateconfig.txt");
    if (!update) return;
    // Read as an integer; another number, or one no integer holds, leaves the box.
    if (auto value = common::toInt(*update); value == 0 || value == 1) Check3.setValue(*value);
    if (!mirrorSwitch(userp + "brm-weekly.txt", Check1, p.Form5.Check2)) return;
    mirrorSwitch(userp + "brm-medpercent.txt", Check2, p.Form5.Check1);
  };
  Check1.Click = [this] {
    p.Form5.Check2.setValue(Check1.value() == 1 ? 1 : 0);
    common::writeSettingsNumber(p.userp + "brm-weekly.txt", Check1.value() == 1 ? 1 : 0);
  };
  Check2.Click = [this] {
    p.Form5.Check1.setValue(Check2.value() == 1 ? 1 : 0);
    common::writeSettingsNumber(p.userp + "brm-medpercent.txt", Check2.value() == 1 ? 1 : 0);
  };
  Check3.Click = [this] {
    common::writeSettingsNumber(p.userp + "brm-autoupdateconfig.txt", Check3.value());
    if (Check3.value() == 0)
      p.msgbox(
          "The update warning feature in this program has been turned off.  Not updating this "
          "program could result in inaccurate child support calculations.");
  };
  auto icon = [this] {
    p.msgbox(p.sidePrograms.createDesktopIcon() ? "A desktop icon has been created"
                                                : "Unable to create the desktop icon");
  };
  Label3.Click = icon;
  Command2.Click = icon;
  auto wordProcessor = [this] { p.WordProcessorChooser.open(*this); };
  Label4.Click = wordProcessor;
  Command3.Click = wordProcessor;
  Text2.LostFocus = [this] { storeFirm(); };
  // A picked lawyer's name stands in the box, to be renamed there.
  List1.Click = [this] { Text3.setText(List1.text()); };
  Command4.Click = [this] { addLawyer(); };
  Command5.Click = [this] { renameLawyer(); };
  Command6.Click = [this] { removeLawyer(); };
  Command1.Click = [this] { close(); };
  // Another of the program's windows becoming active closes this one; the word-processor
  // chooser started from here runs beside it, as a program of its own would.
  Deactivate = [this] {
    if (p.desktop.activeForm() != &p.WordProcessorChooser) close();
  };
  // However the window closes, the firm name typed last is kept.
  Unload = [this](int&) { storeFirm(); };
}

void Form17::storeFirm() {
  const std::string firm = Text2.text();
  if (firm == p.Form1.firmname.str()) return;
  p.Form1.firmname = firm;
  takeFirmSetting(p);
  if (p.Form12.loaded()) p.Form12.showFirm();
  if (!writeFirmName(p.userp, firm))
    p.msgbox("Unable to store the law firm name: the file " + p.userp + kFirmNameFile +
             " cannot be written.  The name is used until the program ends.");
}

void Form17::fillLawyers(const std::string& highlight) {
  List1.clear();
  for (const std::string& name : readLawyerNames(p.userp)) List1.addItem(name);
  const auto& rows = List1.rows();
  auto at = std::find(rows.begin(), rows.end(), highlight);
  if (!highlight.empty() && at != rows.end())
    List1.setListIndex(static_cast<int>(at - rows.begin()));
}

void Form17::changeLawyers(const std::function<void()>& change, const std::string& highlight) {
  try {
    change();
  } catch (const common::Error& e) {
    p.msgbox("Unable to store the list of lawyers.  " + std::string(e.what()));
  }
  fillLawyers(highlight);
  Text3.setText(highlight);
}

bool Form17::listedElsewhere(const std::string& name, int except) {
  const auto& rows = List1.rows();
  for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
    if (k != except && common::lower(rows[k]) == common::lower(name)) {
      p.msgbox(rows[k] + " is in the list of lawyers already.");
      return true;
    }
  }
  return false;
}

void Form17::addLawyer() {
  const std::string name = common::trimmed(Text3.text());
  if (name.empty()) {
    p.msgbox("Type the lawyer's name in the Lawyer Name box, then click Add Lawyer.");
    return;
  }
  if (listedElsewhere(name, -1)) return;
  const auto sorted = List1.rows();
  changeLawyers([&] { brm::addLawyer(p.userp, sorted, name); }, name);
}

void Form17::renameLawyer() {
  const int row = List1.listIndex();
  if (row < 0) {
    p.msgbox(
        "Highlight the lawyer to rename in the list, type the new name in the Lawyer Name "
        "box, then click Rename Lawyer.");
    return;
  }
  const std::string from = List1.list(row);
  const std::string to = common::trimmed(Text3.text());
  if (to.empty()) {
    p.msgbox("Type the new name of " + from +
             " in the Lawyer Name box, then click Rename "
             "Lawyer.");
    return;
  }
  if (to == from || listedElsewhere(to, row)) return;
  const auto sorted = List1.rows();
  changeLawyers([&] { brm::renameLawyer(p.userp, sorted, from, to); }, to);
}

void Form17::removeLawyer() {
  const int row = List1.listIndex();
  if (row < 0) {
    p.msgbox("Highlight the lawyer to remove in the list, then click Remove Lawyer.");
    return;
  }
  const std::string name = List1.list(row);
  if (p.msgbox("Remove " + name + " from the list of lawyers?\r\n\r\nThe PIN stored for " + name +
                   " is removed with the name.",
               platform::Buttons::YesNo, "", 1) != platform::Answer::Yes)
    return;
  const auto sorted = List1.rows();
  changeLawyers([&] { brm::removeLawyer(p.userp, sorted, name); }, "");
}

void Form17::cselect() {
  auto colour = common::colourFromSetting(cc.isNumber() ? common::plainNumber(cc.num()) : cc.str());
  if (!colour) return;
  Text1.backColor = *colour;
  if (cc.isNumber())
    common::writeSettingsNumber(p.userp + "brm-ccolor.txt", cc.num());
  else
    common::writeSettingsLines(p.userp + "brm-ccolor.txt", {cc.str()});
}

void Form17::close() {
  if (!loaded()) return;
  unload();
  // Closed by its own button: the main screen comes back. Closed because another window
  // became active: that window stays in front.
  if (!p.desktop.activeForm()) p.Form1.show();
}

}  // namespace brm
