#include "analysis/split_window.h"

#include <cmath>
#include <string>

#include "analysis/split_custody.h"
#include "app/program.h"
#include "app/results_window.h"
#include "common/text_value.h"
#include "documents/worksheet1/worksheet1.h"
#include "engine/case_guard.h"
#include "engine/reverse.h"
#include "help/web_help.h"
#include "input/main_screen.h"

namespace brm {

namespace {

constexpr const char* kRefusal =
    "Sorry.  We are currently unable to perform the split custoday calculation when a parent "
    "has extraordinary visitation days.";

std::string dollars(double amount) { return common::format(amount, "$##,##0.00"); }

void startingValues(Form19& w) {
  for (forms::ComboBox* c : {&w.Combo1, &w.Combo2}) {
    c->clear();
    for (int n = 1; n <= 5; ++n) c->addItem(std::to_string(n));
    c->setText("1");
  }
}

}  // namespace

Form19::Form19(Program& program)
    : forms::Form(program.desktop, "Form19", "Split Custody"), p(program) {
  layOut();
  // The pick lists belong to the case: a case file sets them before the window first loads.
  startingValues(*this);

  Load = [this] {
    for (forms::Label* l : {&Label10, &Label11, &Label12, &Label4, &Label5, &Label6})
      l->setCaption("");
    Label1.setCaption(p.Form1.Text1.text());
    Label2.setCaption(p.Form1.Text2.text());
    Label7.setCaption("Offset Amount");
    top = p.Form1.top - height;
    if (top < 0) top = 0;
  };
  Activate = [this] {
    const std::string& noncustodial = p.Form1.Text1.text();
    const std::string& custodial = p.Form1.Text2.text();
    Label1.setCaption(noncustodial.empty() ? "Noncustodial Parent" : noncustodial);
    Label2.setCaption(custodial.empty() ? "Custodial Parent" : custodial);
    Label7.setCaption("Offset Amount");
    if (top < 0) top = 0;
    if (left < 0) left = 0;
    p.Form1.split = 1;
    form19visible = 1;
  };
  Unload = [this](int&) { closing(); };

  Command1.Click = [this] { refresh(); };
  Command2.Click = [this] { viewWorksheet(); };
  Command3.Click = [this] { help(); };
  Command4.Click = [this] {
    p.Form1.split = 0;
    splitform1 = 0;
    unload();
    p.Form1.show();
  };
  Combo1.Click = [this] { Command1.press(); };
  Combo2.Click = [this] { Command1.press(); };
}

bool Form19::refused() {
  if (p.Form1.Combo14.text().substr(0, 1) == "0") return false;
  p.msgbox(kRefusal);
  return true;
}

void Form19::refresh() {
  load();
  if (refused()) return;
  Form1& m = p.Form1;
  Form5& r = p.Form5;
  m.split = 2;
  m.splitx = common::val(Combo2.text());
  m.splity = common::val(Combo1.text());
  {
    // The case comes back however the runs end: the parents in place, its own number of
    // children, one run.
    CaseGuard guard(p.caseView, {m.Combo13, m.Combo4, m.Combo5});
    Label4.setCaption(dollars(noncustodialRun(p)));
    nccs = m.sp4;
    Label10.setCaption(dollars(r.cmms1));
    nccmo = r.cmms1.num();

    guard.undoOnExit([this] { reverseCase(p.caseView); });
    Label5.setCaption(dollars(custodialRun(p)));
    ccs = m.sp5;
    Label11.setCaption(dollars(r.cmms1));
    ccmo = r.cmms1.num();
    guard.restore();
  }
  postOffset(p, m.sp4, m.sp5);
  showOffset(m.sp4, m.sp5, "$0.00");
  csowed = m.sp6;
  cmo = std::fabs(nccmo - ccmo);
  Label12.setCaption(dollars(cmo));
  m.List1.setFocus();
}

void Form19::viewWorksheet() {
  load();
  if (refused()) return;
  Form1& m = p.Form1;
  // As the document menu does, so that Reverse keeps the same party petitioning.
  if (p.Form5.petitioner.str().empty()) p.Form5.petitioner = "C";
  m.split = 2;
  m.splitx = common::val(Combo2.text());
  m.splity = common::val(Combo1.text());
  SplitRuns runs;
  // The window shows what the pair's runs gave, however far they got.
  auto showRuns = [this, &runs] {
    splitform1 = 0;
    if (runs.noncustodial) Label4.setCaption(dollars(*runs.noncustodial));
    if (runs.custodial) Label5.setCaption(dollars(*runs.custodial));
    if (runs.offsetPosted) showOffset(*runs.noncustodial, *runs.custodial, "Cancels Out");
  };
  splitform1 = 1;
  bool built = false;
  try {
    built = produceSplitPair(p, summary(), runs);
  } catch (...) {
    showRuns();
    throw;
  }
  showRuns();
  if (built) m.List1.setFocus();
}

SplitSummary Form19::summary() const { return {nccs, ccs, csowed, nccmo, ccmo, cmo}; }

void Form19::showOffset(double noncustodial, double custodial, const char* cancelsOut) {
  const std::string amount = dollars(std::fabs(noncustodial - custodial));
  if (noncustodial > custodial) {
    Label7.setCaption(Label1.caption() + " owes:");
    Label6.setCaption(amount);
  } else if (custodial > noncustodial) {
    Label7.setCaption(Label2.caption() + " owes:");
    Label6.setCaption(amount);
  } else {
    Label6.setCaption(cancelsOut);
  }
}

void Form19::help() { openWebHelp(p, "/support/common/common.html#splitcustody"); }

void Form19::closing() {
  Form1& m = p.Form1;
  m.split = 0;
  splitform1 = 0;
  m.Command20.caption = "Split";
  form19visible = 0;
  // A closed window is discarded: its next opening starts afresh.
  startingValues(*this);
  // What split custody showed on the main screen goes with it: who owed, and the offset in
  // place of the case's own support.
  m.Label8.setCaption("");
  m.Label8.visible = false;
  p.Form5.calc();
}

}  // namespace brm
