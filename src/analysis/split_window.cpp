#include "analysis/split_window.h"

#include <cmath>
#include <string>

#include "app/program.h"
#include "app/results_window.h"
#include "common/text_value.h"
#include "documents/document_road.h"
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
    noncustodialRun();
    nccs = m.sp4;
    Label10.setCaption(dollars(r.cmms1));
    nccmo = r.cmms1.num();

    guard.undoOnExit([this] { reverseCase(p.caseView); });
    custodialRun();
    ccs = m.sp5;
    Label11.setCaption(dollars(r.cmms1));
    ccmo = r.cmms1.num();
    guard.restore();
  }
  offset(m.sp4, m.sp5, "$0.00");
  csowed = m.sp6;
  cmo = std::fabs(nccmo - ccmo);
  Label12.setCaption(dollars(cmo));
  m.List1.setFocus();
}

void Form19::viewWorksheet() {
  load();
  if (refused()) return;
  Form1& m = p.Form1;
  Form5& r = p.Form5;
  // As the document menu does, so that Reverse keeps the same party petitioning.
  if (r.petitioner.str().empty()) r.petitioner = "C";
  m.split = 2;
  splitform1 = 1;
  m.splitx = common::val(Combo2.text());
  m.splity = common::val(Combo1.text());
  bool reversed = false;
  {
    CaseGuard guard(p.caseView, {m.Combo13, m.Combo4, m.Combo5});
    // The pair ends with the second worksheet, or wherever the building stops.
    guard.undoOnExit([this] { splitform1 = 0; });
    noncustodialRun();

    guard.undoOnExit([this, &reversed] {
      if (!reversed) return;
      reversed = false;
      reverseCase(p.caseView);
    });
    reversed = true;
    custodialRun();

    // The custodial parent's worksheet for the children living with the noncustodial parent.
    // doform1 runs the engine's split routine while the parents are reversed, which rewrites
    // sp4 and sp5 with the roles exchanged: the offset below takes the two runs above.
    const double noncustodialPays = m.sp4.num(), custodialPays = m.sp5.num();
    if (!buildDocument(p, DocumentId::Worksheet1)) return;
    m.sp4 = noncustodialPays;
    m.sp5 = custodialPays;
    splitform1 = 2;
    reversed = false;
    reverseCase(p.caseView);
    // The noncustodial parent's worksheet is for the children living with the custodial
    // parent.
    m.Combo13.setText(m.splitx.str());
    r.calc();
    offset(m.sp4, m.sp5, "Cancels Out");
    produceDocument(p, DocumentId::Worksheet1);
  }
  m.List1.setFocus();
}

void Form19::noncustodialRun() {
  Form1& m = p.Form1;
  m.Combo13.setText(m.splitx.str());
  p.Form5.calc();
  m.sp4 = p.Form5.msa.num();
  Label4.setCaption(dollars(m.sp4));
}

void Form19::custodialRun() {
  Form1& m = p.Form1;
  reverseCase(p.caseView);
  m.Combo13.setText(m.splity.str());
  for (int run = 0; run < 3; ++run) p.Form5.calc();
  m.sp5 = p.Form5.msa.num();
  Label5.setCaption(dollars(m.sp5));
}

void Form19::offset(double noncustodial, double custodial, const char* cancelsOut) {
  Form1& m = p.Form1;
  m.sp6 = std::fabs(noncustodial - custodial);
  m.splitowe1 = dollars(m.sp6);
  m.splitowe = "";
  if (noncustodial > custodial) {
    m.splitowe = "NC";
    Label7.setCaption(Label1.caption() + " owes:");
    Label6.setCaption(m.splitowe1.str());
  } else if (custodial > noncustodial) {
    m.splitowe = "C";
    Label7.setCaption(Label2.caption() + " owes:");
    Label6.setCaption(m.splitowe1.str());
  } else {
    Label6.setCaption(cancelsOut);
  }
}

void Form19::help() {
  if (!openWebHelp(p, "/support/common/common.html#splitcustody")) return;
  p.Form18.move(0, 0, p.svc.screen.width(), p.svc.screen.height() - 500);
}

void Form19::closing() {
  p.Form1.split = 0;
  splitform1 = 0;
  p.Form1.Command20.caption = "Split";
  form19visible = 0;
  // A closed window is discarded: its next opening starts afresh.
  startingValues(*this);
}

}  // namespace brm
