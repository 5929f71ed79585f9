#include "input/credits_window.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <system_error>

#include "app/program.h"
#include "app/results_window.h"
#include "app/settings.h"
#include "common/error.h"
#include "common/text_file.h"
#include "common/text_value.h"
#include "common/trim.h"
#include "forms/amount_keys.h"
#include "input/main_screen.h"

namespace brm {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNoDistrict = "(none selected)";
// Lists longer than this were filled already; they are not read again during the run.
constexpr int kFilledList = 100;

bool contains(const forms::ListControl& list, const std::string& row) {
  for (const std::string& r : list.rows())
    if (r == row) return true;
  return false;
}

// Whether the user may change the file in place: it exists, its mode allows writing and it
// opens for writing. Opening to append changes nothing in it.
bool writableFile(const std::string& path) {
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  if (ec || !fs::is_regular_file(status)) return false;
  constexpr fs::perms kWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((status.permissions() & kWrite) == fs::perms::none) return false;
  std::ofstream probe(path, std::ios::app);
  return probe.is_open();
}

}  // namespace

std::array<Form7::Panel, 2> Form7::panels() {
  return {Panel{Frame1, Label1, Label2, Label3, Label4, Label5, Label6, Text1, Text2, Text3, Text4,
                Combo1, Combo3, "Noncustodial Parent"},
          Panel{Frame2, Label7, Label8, Label9, Label10, Label11, Label12, Text5, Text6, Text7,
                Text8, Combo2, Combo4, "Custodial Parent"}};
}

std::string schoolDistrictFile(Program& p, bool makeCopy) {
  const std::string shipped = p.ap + kSchoolDistrictFile;
  if (writableFile(shipped)) return shipped;
  const std::string copy = p.userp + kSchoolDistrictFile;
  std::error_code ec;
  if (makeCopy && !fs::exists(copy, ec) && fs::exists(shipped, ec)) {
    if (fs::copy_file(shipped, copy, ec))
      // The copy takes the shipped file's mode; the user must be able to save it.
      fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, ec);
  }
  return fs::exists(copy, ec) ? copy : shipped;
}

Form7::Form7(Program& program)
    : forms::Form(program.desktop, "Form7", "ADDITIONAL TAX CREDITS & SURCHARGES"), p(program) {
  layOut();
  for (const Panel& pn : panels()) {
    for (forms::TextBox* a : {&pn.fedAmount, &pn.stateAmount}) {
      forms::admitAmounts(*a, {.beforePoint = 8});
      // Only shown as an amount here; it counts at the next recalculation.
      a->LostFocus = [a] {
        if (!a->text().empty()) a->setText(common::format(common::val(a->text()), "###0.00"));
      };
    }
    for (int n = 0; n <= 15; ++n) pn.older.addItem(std::to_string(n));
    pn.district.sorted = true;

    pn.older.Click = [this] { p.Form5.calc(); };
    forms::TextBox* description = &pn.fedDesc;
    pn.district.Click = [this, description] {
      p.Form5.calc();
      description->setFocus();
    };
    pn.district.Change = [this] {
      if (p.Form1.f7old.num() != 1) p.Form5.calc();
    };
    pn.party.Click = [this] { p.Form1.ident(); };
    pn.frame.Click = [this] { helpMessages(); };
    for (forms::Label* l : {&pn.heading, &pn.fedCaption, &pn.stateCaption, &pn.olderCaption})
      l->Click = [this] { helpMessages(); };
    for (forms::TextBox* b : {&pn.fedDesc, &pn.fedAmount, &pn.stateDesc, &pn.stateAmount})
      b->DblClick = [this] { helpMessages(); };
  }
  // The noncustodial caption answers a double-click, the custodial one a single click.
  Label6.DblClick = [this] { editDistricts(); };
  Label12.Click = [this] { editDistricts(); };

  Command1.Click = [this] { helpMessages(); };
  Label13.Click = [this] { helpMessages(); };
  Command3.Click = [this] {
    p.msgbox(
        "The Child Tax Credit is automatically calculated by the program.\r\r"
        "Checking the box prevents the program from overwriting what is entered. This will also "
        "turn off the part of the 'what if' analysis about the effect of claiming the children "
        "as tax dependents.\r\r"
        "If there are tax dependent children over age 17 or you entered other tax credits "
        "besides the Child Tax Credit, you will need to check this box to prevent the program "
        "from erasing the amount of tax credit you have entered.\r\r"
        "Click the Help! button to see more information about the Child Tax Credit.");
  };
  Command2.Click = [this] { leave(true); };

  KeyPress = [this](int& keyAscii) {
    if (keyAscii == forms::key::Escape) {
      keyAscii = 0;
      leave(false);
    }
  };
  KeyDown = [this](int& keyCode, int) {
    if (keyCode == forms::key::F1) {
      keyCode = 0;
      helpMessages();
    }
  };
  Activate = [this] {
    top = p.Form1.top;
    left = p.Form1.left + 2900;
    ccolors();
    loadDistricts();
    // A window shown gives the focus to its first box, as the desktop does.
    if (!activeControl()) Text1.setFocus();
  };
  // Another window of the program taking over: the main screen stays in view without
  // taking the activation from the window the user went to.
  Deactivate = [this] { leave(!p.Form1.visible()); };
  // The close box only hides the window, so the entries stay for the run.
  QueryUnload = [this](int& cancel, int mode) {
    if (mode != 0) return;
    cancel = 1;
    leave(true);
  };

  for (forms::TextBox* b : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8})
    b->setText("");
  Combo1.setText("0");
  Combo2.setText("0");
  Combo3.setText(" (none selected) ");
  Combo4.setText(" (none selected) ");
}

void Form7::ccolors() {
  paintCustodial(p.userp, {&Text5, &Text6, &Text7, &Text8, &Combo2, &Combo4});
}

void Form7::finishSurtaxes() {
  for (forms::ComboBox* c : {&Combo3, &Combo4}) {
    std::string text = common::trimmed(c->text());
    if (text != kNoDistrict && (text.empty() || text.back() != '%')) text += "%";
    if (text == c->text()) continue;
    // Set in code, the text of a choice box fires nothing; the surtax must still count.
    c->setText(text);
    if (c->Change) c->Change();
  }
}

void Form7::leave(bool showMainScreen) {
  finishSurtaxes();
  if (showMainScreen) p.Form1.show();
  hide();
}

void Form7::loadDistricts() {
  if (Combo3.listCount() > kFilledList && Combo4.listCount() > kFilledList) return;
  // A short list is read at every activation; rows already there are not added twice, and a
  // missing file leaves the lists as they are.
  for (const std::string& line : readSchoolDistricts(p))
    for (forms::ComboBox* c : {&Combo3, &Combo4})
      if (!contains(*c, line)) c->addItem(line);
}

void Form7::helpMessages() {
  platform::Answer answer = p.msgbox(
      "In this area you can enter the description and totals of any additional Federal or State "
      "tax credits.  A tax credit is subtracted from the tax owed. An adjustment to income "
      "reduces the taxable income and should not be entered here.\r\r"
      "In these fields you need to put in the total child tax credit(s) such as up to $1,000 "
      "child tax credits that may be available.\r\r"
      "The $1,000 Child Tax Credit is now programmed automatically.  The Child Tax Credit will "
      "be applied to any dependents under age 17.   This is why you are asked if any dependents "
      "are aged 17 years or older.\r\r"
      "Maximum length of descriptions is 25 characters.\r\r"
      "You can now enter the school tax surcharge liability for each parent.\r\r"
      "Would you like the Federal IRS English version of the Child Tax Credit?",
      platform::Buttons::YesNo, "", 1);
  if (answer != platform::Answer::Yes) return;
  p.msgbox(
      "CHILD TAX CREDIT\r"
      "(HR 2014, The Taxpayer Relief Act of 1997)\r"
      "(HR 2015, the Balanced Budget Act of 1997)\r\r"
      "The Act provides taxpayers with a child tax credit for each qualifying child under 17 "
      "years of age. The credit is first available for the 1999 taxable year, and so may be "
      "claimed on tax returns to be filed in 2003. For that first year, taxpayers may claim a "
      "maximum credit of $400 per qualifying child. The maximum credit increases to $600 for "
      "subsequent years. This credit is phased out by $50 for each $1,000 of the taxpayer's "
      "modified adjusted gross income (AGI) in excess of $110,000 for taxpayers filing jointly, "
      "$75,000 for single taxpayers, and $55,000 for married taxpayers filing separately. "
      "Generally, the credit is limited to tax liability net of credits (other than EIC). "
      "However, families with three or more children may be entitled to a credit in excess of "
      "tax liability.");
}

void Form7::editDistricts() {
  if (p.msgbox("Do you want to VIEW or CHANGE the School Surtax list (sorted by county)?",
               platform::Buttons::YesNo, "Surtax Changes") != platform::Answer::Yes)
    return;
  // The editor is started with the file as its one argument; a failure to start is ignored.
  p.svc.launcher.openTextEditor(schoolDistrictFile(p, true));
}

}  // namespace brm
