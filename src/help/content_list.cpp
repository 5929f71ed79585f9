#include "help/content_list.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "affidavit/affidavit_window.h"
#include "analysis/every_other_year.h"
#include "app/program.h"
#include "app/results_window.h"
#include "caseinfo/case_info_window.h"
#include "documents/document_road.h"
#include "help/finance_window.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm {

namespace {

// Where a topic leads. Line numbers are those of the main screen's navigator (a section),
// of the case information window's page list (a page) and of the affidavit menu.
struct Target {
  enum class Kind { Section, Page, AffidavitLine, Command };
  Kind kind;
  int line = -1;
  // A section's frame made visible after its line is chosen (before it, with frameFirst),
  // and the box that then takes the focus.
  forms::Frame Form1::*frame = nullptr;
  forms::TextBox Form1::*focus = nullptr;
  bool frameFirst = false;
  void (*command)(Program&) = nullptr;
  // The main screen stays in view beside the window the command shows.
  bool besideMainScreen = false;
};

constexpr Target section(int line, forms::Frame Form1::*frame = nullptr,
                         forms::TextBox Form1::*focus = nullptr) {
  return {Target::Kind::Section, line, frame, focus};
}
constexpr Target page(int line) { return {Target::Kind::Page, line}; }
constexpr Target affidavitLine(int line) { return {Target::Kind::AffidavitLine, line}; }
constexpr Target command(void (*run)(Program&), bool besideMainScreen = false) {
  return {Target::Kind::Command, -1, nullptr, nullptr, false, run, besideMainScreen};
}

void additionalTaxCredits(Program& p) { p.Form7.show(); }
void calculationOverrides(Program& p) { p.Form11.show(); }
void taxOverrides(Program& p) {
  p.Form1.show();
  p.Form1.List1.setListIndex(8);
  p.Form11.Frame1.visible = true;
  p.Form11.show();
}
void everyOtherYear(Program& p) { p.Form15.show(); }
void financeCalculator(Program& p) { p.Finance.show(); }
void analysis(Program& p) { p.Form5.Command8.press(); }
void coverPage(Program& p) { produceDocument(p, DocumentId::CoverPage); }
void startOver(Program& p) {
  p.Form1.show();
  p.Form1.Command3.press();
}
void reverse(Program& p) {
  p.Form1.show();
  p.Form1.Command17.press();
}
void splitCustody(Program& p) {
  p.Form1.show();
  p.Form1.Command20.press();
}

struct Topic {
  const char* text;
  Target target;
};

// Every topic once, with its place. The last four had no place of their own: each goes to
// the page that holds its subject.
const Topic kTopics[] = {
    // The main screen's sections.
    {"Parent Names", section(1, &Form1::Frame1, &Form1::Text1)},
    {"Alimony - Income", section(2, &Form1::Frame2)},
    {"Income", section(2, &Form1::Frame2)},
    {"Interest - Income", section(2, &Form1::Frame2)},
    {"Self-Employment", section(2, &Form1::Frame2, &Form1::Text5)},
    {"Wages", section(2, &Form1::Frame2, &Form1::Text3)},
    {"Other Income", section(3, &Form1::Frame7)},
    {"Qualified Additional Dependents", section(4, &Form1::Frame3)},
    {"Blind Tax Credit", section(5)},
    {"Dependents - Tax", section(5, &Form1::Frame4)},
    {"Earned Income Credit", section(5, &Form1::Frame4)},
    {"Over Age 65 Tax Credit", section(5, &Form1::Frame4)},
    {"Tax Filing Status", section(5, &Form1::Frame4)},
    {"Tax Information", section(5, &Form1::Frame4)},
    {"Alimony - Prior Order - Deduction", section(6)},
    {"Child Support - Deduction", section(6)},
    {"Child Care", {Target::Kind::Section, 6, &Form1::Frame5, nullptr, true}},
    {"IPERS", section(6, &Form1::Frame5)},
    {"Other Deductions", section(6, &Form1::Frame5)},
    {"Union Dues", section(6, &Form1::Frame5)},
    {"Mandatory Pension", section(6, &Form1::Frame5, &Form1::Text12)},
    {"Medical Insurance", section(6, &Form1::Frame5, &Form1::Text13)},
    {"Medical Support Paid", section(6, &Form1::Frame5, &Form1::Text14)},
    {"Spousal Support - Deduction", section(6, &Form1::Frame5, &Form1::Text16)},
    {"Extraordinary Visitation", section(7, &Form1::Frame6)},
    {"Noncustodial Visitation Days", section(7, &Form1::Frame6)},
    {"Number Of Children For Support", section(7, &Form1::Frame6)},
    {"Shared Custody", section(7, &Form1::Frame6)},
    {"Tax Overrides", command(taxOverrides)},
    // The navigator opens the case information window in place of the main screen.
    {"Worksheet Information", section(10)},
    // Windows and commands of their own.
    {"Additional Tax Credits", command(additionalTaxCredits, true)},
    {"Child Tax Credit", command(additionalTaxCredits, true)},
    {"School District Surtax", command(additionalTaxCredits)},
    {"Tax Credits", command(additionalTaxCredits)},
    {"Calculation Overrides", command(calculationOverrides)},
    {"Claiming Children Every Other Year", command(everyOtherYear)},
    {"Interest - Finance", command(financeCalculator)},
    {"Analysis", command(analysis)},
    {"Cover Page - Child Support", command(coverPage)},
    {"Clear", command(startOver)},
    {"Reversing Information", command(reverse)},
    {"Split Custody", command(splitCustody)},
    // Pages of the case information window.
    {"Petitioner / Respondent", page(2)},
    {"Who You Represent", page(2)},
    {"Address - Custodial", page(3)},
    {"Address - Noncustodial", page(3)},
    {"Date Of Marriage", page(3)},
    {"Dates Of Birth", page(3)},
    {"Driver's License Number", page(3)},
    {"Mailing Address - Custodial", page(3)},
    {"Mailing Address - Noncustodial", page(3)},
    {"Social Security Numbers", page(3)},
    {"Telephone Number - Custodial", page(3)},
    {"Telephone Number - Noncustodial", page(3)},
    {"Employer Address", page(4)},
    {"Employer Information", page(4)},
    {"Employer Phone Number", page(4)},
    {"Lawyer's Name & Pin #", page(5)},
    {"PIN # of Lawyer", page(5)},
    {"Address - Law Firm", page(6)},
    {"County Where Filing", page(7)},
    {"Exhibit Notice", page(8)},
    {"Case / Docket / Equity", page(9)},
    {"Income Imputed To Custodial", page(14)},
    {"Income Imputed To Noncustodial", page(14)},
    {"Estimated Income Of Custodial", page(15)},
    {"Estimated Income Of Noncustodial", page(15)},
    {"Deviations From Guidelines", page(16)},
    {"Recommended Support Amount", page(17)},
    {"Date", page(23)},
    {"Dependents - Worksheet Form #2", page(24)},
    {"Income Sources", page(25)},
    {"Parent Financial Statement", page(25)},
    {"Source of Income", page(25)},
    {"Qualified Dependents Information", page(26)},
    // Lines of the affidavit menu.
    {"Affidavit Of Financial Status", affidavitLine(2)},
    {"Cover Page - Affidavit", affidavitLine(3)},
    {"Date - Affidavit", affidavitLine(3)},
    {"Division I - Net Worth - Affidavit", affidavitLine(4)},
    {"Real Estate - Assets, Affidavit", affidavitLine(5)},
    {"Vehicles - Assets, Affidavit", affidavitLine(6)},
    {"Securities - Assets, Affidavit", affidavitLine(8)},
    {"Cash And Bank Accounts - Affidavit", affidavitLine(9)},
    {"Household Contents - Assets, Affidavit", affidavitLine(10)},
    {"Other Assets - Assets, Affidavit", affidavitLine(11)},
    {"Pension's, Keogh's, Ira's - Assets, Affidavit", affidavitLine(12)},
    {"Less Other Debts - Assets, Affidavit", affidavitLine(13)},
    {"Retainer Fee - Attorney, Affidavit", affidavitLine(14)},
    {"Division II - Income & Expenses - Affidavit", affidavitLine(15)},
    {"Income Information - Affidavit", affidavitLine(16)},
    {"Residential Arrangements - Affidavit", affidavitLine(17)},
    {"House & Residence - Expenses, Affidavit", affidavitLine(19)},
    {"Personal & Incidental - Expenses, Affidavit", affidavitLine(20)},
    {"Personal Expenses - Expenses, Affidavit", affidavitLine(20)},
    {"Transportation - Expenses, Affidavit", affidavitLine(21)},
    {"Medical - Expenses, Affidavit", affidavitLine(22)},
    {"Education - Expenses, Affidavit", affidavitLine(23)},
    {"Insurance - Expenses, Affidavit", affidavitLine(24)},
    {"Life Insurance - Expenses, Affidavit", affidavitLine(24)},
    {"Child Care - Expense, Affidavit", affidavitLine(25)},
    {"Child And Spouse Support - Expenses, Affidavit", affidavitLine(26)},
    {"Recreation And Hobbies - Expenses, Affidavit", affidavitLine(27)},
    {"Donations And Gifts - Expenses, Affidavit", affidavitLine(28)},
    {"Monetary, Banking, Legal - Expenses, Affidavit", affidavitLine(29)},
    {"Miscellaneous - Expenses, Affidavit", affidavitLine(30)},
    {"Installments And Other Debts - Affidavit", affidavitLine(31)},
    {"Affiant Requests - Affidavit", affidavitLine(32)},
    // The qualified additional dependent children's page, where each child's name, birth
    // date and social security number are entered.
    {"Child Names & Information", page(26)},
    // The cover page's own information: its first "copy to" page.
    {"Cover Sheet", page(30)},
    {"Docket / Equity Number", page(9)},
    // The parents' page, which holds the date of marriage.
    {"State Where Married", page(3)},
};

// The list holds the table's topics only: a text without a place is a mistake of this file.
const Topic* topicNamed(const std::string& text) {
  for (const Topic& topic : kTopics)
    if (text == topic.text) return &topic;
  assert(!"a topic of the content list without a place");
  return nullptr;
}

}  // namespace

std::vector<std::string> Form6::topics() {
  std::vector<std::string> texts;
  for (const Topic& topic : kTopics) texts.emplace_back(topic.text);
  return texts;
}

Form6::Form6(Program& program) : forms::Form(program.desktop, "Form6"), p(program) {
  Load = [this] { layOut(); };
  Activate = [this] { activated(); };
  Command1.Click = [this] { goToLocation(); };
  Command2.Click = [this] { helpMessage(); };
  List1.DblClick = [this] { goToLocation(); };
  KeyPress = [this](int& keyAscii) {
    if (keyAscii != forms::key::Escape) return;
    keyAscii = 0;
    p.Form1.show();
    hide();
  };
  // Esc never gets here: the window takes it first.
  List1.KeyPress = [this](int& keyAscii) {
    int typed = keyAscii;
    // The search below stands for the list's own type-ahead.
    keyAscii = 0;
    if (typed == forms::key::Return) {
      goToLocation();
    } else {
      // The last topic first, so that the one found comes to the top of the visible rows.
      List1.setListIndex(List1.listCount() - 1);
      List1.setListIndex(searchRow(typed));
    }
  };
  QueryUnload = [this](int&, int mode) {
    if (mode == 0 && List1.listIndex() < 0) p.Form1.show();
  };
}

int Form6::searchRow(int keyAscii) const {
  int code = keyAscii >= 96 ? keyAscii - 32 : keyAscii;
  // Every topic begins with an ASCII character: nothing above it can match.
  for (code = std::min(code, 127); code >= 0; --code) {
    for (int row = 0; row < List1.listCount(); ++row) {
      const std::string topic = List1.list(row);
      if (!topic.empty() && static_cast<unsigned char>(topic[0]) == code) return row;
    }
  }
  return 0;
}

void Form6::activated() {
  Form1& main = p.Form1;
  main.List1.setListIndex(0);
  top = main.top;
  if (main.left > width)
    left = main.left - width;
  else if (main.left + main.width + width < p.svc.screen.width())
    left = main.left + main.width;
  else
    left = main.left;
}

void Form6::goToLocation() {
  if (List1.listIndex() < 0) {
    Command2.press();
    return;
  }
  const std::string topic = List1.text();
  try {
    goTo(topic);
  } catch (const std::exception&) {
    // A failing step ends Go To Location silently; what it did stays done.
  }
}

void Form6::goTo(const std::string& text) {
  Form1& main = p.Form1;
  const Topic* topic = topicNamed(text);
  if (!topic) return;
  const Target& to = topic->target;
  if (!to.besideMainScreen) main.hide();
  p.Form2.hide();
  p.Form7.hide();
  for (forms::Frame* frame : {&main.Frame1, &main.Frame2, &main.Frame3, &main.Frame4, &main.Frame5,
                              &main.Frame6, &main.Frame7, &main.Frame13})
    frame->visible = false;
  switch (to.kind) {
    case Target::Kind::Section:
      main.show();
      if (to.frame && to.frameFirst) (main.*to.frame).visible = true;
      main.List1.setListIndex(to.line);
      if (to.frame && !to.frameFirst) (main.*to.frame).visible = true;
      // A box that cannot take the focus (disabled, as the cash medical box is before the
      // first amount) is where it ends.
      if (to.focus) (main.*to.focus).setFocus();
      break;
    case Target::Kind::Page:
      p.Form4.show();
      p.Form4.List1.setListIndex(to.line);
      break;
    case Target::Kind::AffidavitLine:
      p.Form2.open(to.line);
      break;
    case Target::Kind::Command:
      to.command(p);
      break;
  }
}

void Form6::helpMessage() {
  p.msgbox(
      "Highlight a subject above and click on Go To Location.  You will then be taken to the "
      "spot in the program where this information can be found.");
}

}  // namespace brm
