// Division II of the affidavit: each parent's income and deductions (part A the custodial
// parent, part B the noncustodial parent, whichever is the affiant), the residential
// arrangements (C), the monthly expenses (D), the installments and other debts (E) and the
// affiant's requests.

#include "affidavit/affidavit_document.h"
#include "affidavit/affidavit_window.h"
#include "affidavit/item_lines.h"
#include "app/program.h"
#include "app/results_window.h"
#include "common/text_value.h"
#include "engine/parent_fields.h"
#include "input/parent_pairs.h"

namespace brm {

namespace {

using common::TabStop;

// The steps of the expense categories after the household's, in store order.
constexpr int kExpenseSteps[kExpenseLists] = {229, 230, 240, 250, 260, 270,
                                              280, 290, 291, 292, 293, 294};
constexpr int kExpenseTotalStep = 295, kInstallmentTotalStep = 297;
constexpr int kIncomeStep = 44224;

std::string dollars(double amount) { return common::format(amount, "$##,##0.00"); }

// Shown in the document when rounded to cents it is above zero.
bool shown(double amount) { return common::roundDecimal(amount, 2) > 0; }

struct Deduction {
  double amount;
  std::string label;
};

void otherIncomeLine(common::RtfBuilder& doc, const std::string& description,
                     const std::string& amount, const char* of) {
  doc.plain().tab().tab().text("including " + description + of + amount).par().crlf();
}

// One parent's income sources, gross and net income and deductions.
void incomePart(AffidavitText& t, int which) {
  Program& p = t.p;
  common::RtfBuilder& doc = t.doc;
  const ParentFields f = p.caseView.parent(which);
  const bool custodial = which == 2;
  const bool withOtherIncome = !t.incomeOnly;

  // The part stays whole on one page, from its heading to its last deduction.
  doc.pard({TabStop::left(360)}).keepWithNext().plain().text(custodial ? "A." : "B.").tab();
  doc.text((custodial ? "Income sources for " : "Income Sources for ") +
           parent::parentname(p, which).text());
  doc.par().crlf().par().crlf();

  const std::string employer2 = parent::emp2name(p, which).str();
  doc.pard({TabStop::left(360), TabStop::left(1440)}).keepWithNext();
  doc.plain().tab().text("Source:").tab().text(parent::emp1name(p, which).str()).par().crlf();
  doc.plain().tab().tab().text(employer2).par().crlf();
  // The custodial parent's other incomes come before the gap a second employer leaves, the
  // noncustodial parent's after it.
  if (!custodial && !employer2.empty()) doc.par().crlf();
  if (withOtherIncome) {
    const char* of = custodial ? " of $" : " of  $";
    const std::string amountA = parent::otheramounta(p, which).text();
    const std::string amountB = parent::otheramountb(p, which).text();
    if (!amountA.empty()) otherIncomeLine(doc, parent::otherdesca(p, which).text(), amountA, of);
    if (!amountB.empty()) otherIncomeLine(doc, parent::otherdescb(p, which).text(), amountB, of);
    // A paragraph's gap after the second item, or in its place.
    doc.par().crlf();
  }
  if (custodial && !employer2.empty()) doc.par().crlf();

  // The net income less the affidavit's own monthly deductions; the income-only form leaves
  // the qualified additional dependents' deduction in.
  const double add = f.add.num() / 12;
  const double disability = num(parent::disabilityins(p, which));
  const double other1 = num(parent::otherded1amt(p, which));
  const double other2 = num(parent::otherded2amt(p, which));
  const double net = f.nmi.num() + (t.incomeOnly ? add : 0) - disability - other1 - other2;
  doc.pard({TabStop::left(360), TabStop::right(2300), TabStop::left(2450)}).keepWithNext();
  doc.plain().tab().text("Gross:").tab().text(dollars(f.ti.num() / 12)).tab();
  doc.text("per month").par().crlf();
  doc.pard({TabStop::left(360), TabStop::right(2300), TabStop::left(2450)}).keepWithNext();
  doc.plain().tab().text("Net:").tab().text(dollars(net)).tab().text("per month").par().crlf();
  doc.par().crlf();
  if (!custodial) doc.pard({TabStop::left(360)}).keepWithNext();
  doc.plain().tab().text("Deductions:").par().crlf();

  const double dependents = f.pe.num() - 1;
  std::vector<Deduction> deductions{
      {f.ftl.num() / 12, "Federal Tax with self plus " + common::plainNumber(dependents) +
                             (dependents == 1 ? " dependent exemption" : " dependent exemptions")},
      {f.estl.num() / 12, "State Tax"},
      {f.ficatax.num() / 12, "FICA (Social Security)"},
      {num(f.pension) / 12, "Mandatory Pension Deduction"},
      {num(f.unionDues) / 12, "Union Dues"},
      {num(f.healthInsurance) / 12, "Dependent Health Insurance"},
      {num(f.cashMedical) / 12, "Actual Medical Support Paid"},
      {(num(f.priorChildSupport) + num(f.spousalSupport)) / 12,
       "Prior obligation of child/spouse support paid"},
      {num(f.priorMedicalSupport) / 12, "Prior obligation of medical support"},
      {f.ncce.num() / 12, "Child care expenses less tax credits"},
      {disability, "Disability and Unemployment Insurance"}};
  if (shown(other1)) deductions.push_back({other1, parent::otherded1desc(p, which).text()});
  if (shown(other2)) deductions.push_back({other2, parent::otherded2desc(p, which).text()});
  if (!t.incomeOnly && shown(add)) deductions.push_back({add, "Qualified Additional Dependents"});
  for (const Deduction& d : deductions) {
    doc.pard({TabStop::right(2300), TabStop::left(2450)});
    if (&d == &deductions.back()) {
      doc.keepLines();
    } else {
      doc.keepWithNext();
    }
    doc.plain().tab().text(common::format(d.amount, "##,##0.00")).tab().text(d.label);
    doc.par().crlf();
  }

  // The gap after each part: the noncustodial parent's is one line wider.
  const int gap = (t.incomeOnly ? 1 : 2) + (custodial ? 0 : 1);
  for (int k = 0; k < gap; ++k) doc.par().crlf();
}

void residence(AffidavitText& t) {
  common::RtfBuilder& doc = t.doc;
  const Form2& a = t.p.Form2;
  // The questions keep with their answers, and with what follows them.
  doc.pard({TabStop::left(360)}).keepWithNext().plain().text("C.").tab();
  doc.text("Residential Arrangements");
  doc.par().par().crlf();
  doc.plain().tab().text("Are both spouses living in the same dwelling? " + a.Combo2.text());
  doc.par().par().crlf();
  doc.plain().tab().text(
      "If there are children, which spouse or other person has physical care of the children?");
  doc.par().crlf();
  doc.plain().tab().text("  " + a.Text11.text()).par().par().crlf();
  doc.plain().tab().text("Do the children reside in the family dwelling or elsewhere? " +
                         a.Combo3.text());
  doc.par().par().crlf().par().crlf();
}

// Part D: every expense above 0 of the twelve lists as one list; the total.
void expenses(AffidavitText& t) {
  common::RtfBuilder& doc = t.doc;
  const AffidavitLists& lists = t.p.Form2.lists;
  // The heading keeps with the first expense.
  doc.keepWithNext().plain().text("D.").tab().text("Personal Monthly Expenses");
  doc.par().crlf().par().crlf();
  double total = 0;
  for (int c = 0; c < kExpenseLists; ++c) {
    t.step = kExpenseSteps[c];
    const ItemList& list = lists.expenselists[c];
    for (int n = 1; n <= list.count; ++n) {
      const ExpenseFields e = readExpenseLine(list.entry(n));
      const double amount = common::val(e.amount);
      total += amount;
      if (amount <= 0) continue;
      // Only the household list's first line carries the dollar sign.
      const bool first = c == 0 && n == 1;
      doc.pard({TabStop::left(360), TabStop::right(6000)}).plain().tab().text(e.description);
      doc.tab().text(common::format(amount, first ? "$##,##0.00" : "##,##0.00")).par().crlf();
    }
  }
  t.step = kExpenseTotalStep;
  if (total == 0) doc.text("             None").par().par().crlf();
  doc.par().crlf();
  t.p.Form5.totalex = dollars(total);
  doc.pard({TabStop::left(360), TabStop::right(6000)}).plain().tab();
  doc.text("TOTAL MONTHLY EXPENSES:").tab().text(dollars(total)).par().crlf().par().crlf();
}

// Part E: every installment; the total of the balances due.
void installments(AffidavitText& t) {
  common::RtfBuilder& doc = t.doc;
  const ItemList& list = t.p.Form2.lists.installmentlist;
  // The heading and the columns' names keep with the first line.
  doc.pard({TabStop::left(360), TabStop::right(4000), TabStop::right(6000)}).keepWithNext();
  doc.plain().text("E.").tab().text("Installment Payments and Other Debts").par().crlf();
  doc.par().crlf();
  doc.plain().tab().tab().text("Monthly Payment").tab().text("Balance Due").par().crlf();
  doc.pard({TabStop::left(360), TabStop::right(4000), TabStop::right(6000)});
  double balances = 0;
  for (int n = 1; n <= list.count; ++n) {
    const InstallmentFields i = readInstallmentLine(list.entry(n));
    balances += common::val(i.balance);
    const char* pattern = n == 1 ? "$##,##0.00" : "##,##0.00";
    doc.plain().tab().text(i.description).tab().text(amountText(i.payment, pattern));
    doc.tab().text(amountText(i.balance, pattern)).par().crlf();
  }
  t.step = kInstallmentTotalStep;
  if (balances == 0) doc.text("None");
  doc.par().par().crlf();
  // The total's two lines stay on one page, so its label never stands apart from its amount.
  doc.pard({TabStop::left(360), TabStop::right(6000)}).keepWithNext();
  doc.plain().tab().text("TOTAL BALANCE DUE FOR INSTALLMENT").par().crlf();
  doc.pard({TabStop::left(360), TabStop::right(6000)}).keepLines();
  doc.plain().tab().text("PAYMENTS AND OTHER DEBTS:").tab().text(dollars(balances)).par().crlf();
  doc.par().crlf();
}

void requests(AffidavitText& t) {
  common::RtfBuilder& doc = t.doc;
  const Form2& a = t.p.Form2;
  const struct {
    double amount;
    const char* what;
  } asked[] = {{num(a.Text17), "per month child support"},
               {num(a.Text18), "per month alimony"},
               {num(a.Text19), "per month attorney fees"}};
  if (asked[0].amount == 0 && asked[1].amount == 0 && asked[2].amount == 0) return;
  doc.pard({TabStop::left(360), TabStop::right(2000), TabStop::left(2150)});
  doc.plain().text("AFFIANT REQUESTS:").par().crlf().par().crlf();
  for (const auto& r : asked) {
    if (r.amount <= 0) continue;
    doc.plain().tab().tab().text(dollars(r.amount)).tab().text(r.what).par().crlf();
  }
  doc.par().crlf().par().crlf();
}

}  // namespace

void incomeParts(AffidavitText& t) {
  common::RtfBuilder& doc = t.doc;
  if (t.incomeOnly) {
    t.step = kIncomeStep;
  } else {
    doc.keepWithNext().plain().qc().text("DIVISION II - CURRENT INCOME AND EXPENSES");
    doc.par().par().crlf();
  }
  doc.pard().delimit().ql().crlf();
  incomePart(t, 2);
  incomePart(t, 1);
  residence(t);
}

void expenseParts(AffidavitText& t) {
  expenses(t);
  installments(t);
  requests(t);
}

}  // namespace brm
