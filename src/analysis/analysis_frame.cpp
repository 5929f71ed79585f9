// The analysis report's frame: its entry in the documents' list, the order of its sections
// with the step each failure is reported with, the amount columns, and the sections that
// take each parent's income apart (taxes, FICA, other deductions, the first summary rows).

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "analysis/analysis_report.h"
#include "app/program.h"
#include "app/results_window.h"
#include "common/error.h"
#include "common/text_value.h"
#include "common/trim.h"
#include "documents/document_road.h"
#include "engine/parent_fields.h"
#include "input/main_screen.h"

namespace brm {

namespace {

using common::RtfBuilder;
using common::TabStop;

constexpr int kAmountWidth = 12;
constexpr int kFirstColumn = 5000, kSecondColumn = 7500;
constexpr int kSeparatorLength = 74;

// The steps a failure names (the road adds its own for the file and the preview).
constexpr int kOpeningStep = 10;
// Step numbers are labels, not an order: a report moves from 10 to 16333 and later to 1000 and
// 781. They must not be compared for progress.
constexpr int kCashMedicalStep = 781;

// Each parent's value of a row.
using Column = std::function<std::string(const ParentFields&)>;

// Filled by position in taxSections(): parent 1 becomes `nc` and parent 2 becomes `c`. The columns
// of the report follow the same order, so swapping the members would put every figure under the
// wrong parent.
struct Parents {
  ParentFields nc, c;
};

// One function reads the value for both parents, so the two columns of a row cannot come from
// different fields.
void pairRow(AnalysisText& t, const Parents& f, const std::string& label, const Column& value) {
  t.row(label, value(f.nc), value(f.c));
}

// The notes after a row: `lead` + "Noncustodial " / "Custodial " + `what`, each when its
// parent's condition holds.
void notes(AnalysisText& t, const std::string& lead, const std::string& what, bool noncustodial,
           bool custodial) {
  // The conditions are independent, so a row can be followed by two notes, one, or none. The blank
  // after the parent's name is added here, which is why `what` starts without one: " ** " and
  // "FICA override" give " ** Noncustodial FICA override".
  if (noncustodial) t.note(lead + "Noncustodial " + what);
  if (custodial) t.note(lead + "Custodial " + what);
}

// An override box holds an override whenever it holds any text.
bool holds(const forms::TextBox& box) { return !box.text().empty(); }

std::string amountOf(const forms::TextBox& box) { return analysisamount(num(box)); }

// The rows print what the calculation left in the fields and compute no tax themselves. Exemptions
// and filing status are printed as text, without the padding and decimals of an amount. Each
// override note stands right after the row it explains, so rows and notes have to be moved
// together.
void federalSection(AnalysisText& t, const Parents& f) {
  pairRow(t, f, "Federal Income", [](const ParentFields& x) { return analysisamount(x.fyr); });
  pairRow(t, f, "Personal Exemptions", [](const ParentFields& x) { return x.pe.str(); });
  pairRow(t, f, "Personal Exemptions Value",
          [](const ParentFields& x) { return analysisamount(x.fpe); });
  pairRow(t, f, "Credit for Over Age 65 or Blind",
          [](const ParentFields& x) { return analysisamount(x.oldblind); });
  pairRow(t, f, "Federal Standard Deduction",
          [](const ParentFields& x) { return analysisamount(x.fs); });
  pairRow(t, f, "Filing Status:", [](const ParentFields& x) { return x.filingStatus.text(); });
  notes(t, "** ", "Federal Standard Deduction Override", holds(f.nc.fedStdDedOverride),
        holds(f.c.fedStdDedOverride));
  pairRow(t, f, "Self Employment Tax", [](const ParentFields& x) { return analysisamount(x.set); });
  pairRow(t, f, "Spousal Support, Prior Order",
          [](const ParentFields& x) { return analysisamount(x.sspo); });
  pairRow(t, f, "Net Federal Taxable Income",
          [](const ParentFields& x) { return analysisamount(x.ntif); });
  pairRow(t, f, "Beginning Federal Tax Liability",
          [](const ParentFields& x) { return analysisamount(x.bftl); });
  // Adds two credits into one figure. The first, tempf, appears again by itself among the other
  // deductions, so the same money is visible in two sections of the report.
  pairRow(t, f, "Additional Tax Credits",
          [](const ParentFields& x) { return analysisamount(x.tempf + x.ctc); });
  for (const ParentFields* x : {&f.nc, &f.c}) {
    // The loop variable alone does not say whose fields it points to, so `which` picks the name
    // box. The noncustodial parent comes first, and both can get the note.
    const std::string& name = x->which == 1 ? t.p.Form1.Text1.text() : t.p.Form1.Text2.text();
    if (x->ctco == 1) t.note("   ** Child Tax Credit Income Phaseout - " + name);
  }
  pairRow(t, f, "Final Federal Tax Liability",
          [](const ParentFields& x) { return analysisamount(x.ftl); });
  notes(t, " ** ", "Federal Tax Override", holds(f.nc.fedTaxOverride), holds(f.c.fedTaxOverride));
}

// The Iowa section up to the refundable credit's notes.
void iowaSection(AnalysisText& t, const Parents& f) {
  pairRow(t, f, "State Income", [](const ParentFields& x) { return analysisamount(x.syr); });
  pairRow(t, f, " -less federal tax liability",
          [](const ParentFields& x) { return analysisamount(x.ftl); });
  pairRow(t, f, " -less 1/2 self employment tax",
          [](const ParentFields& x) { return analysisamount(x.stset); });
  pairRow(t, f, " -less state standard deduction",
          [](const ParentFields& x) { return analysisamount(x.iowasd); });
  notes(t, "** ", "Iowa Standard Deduction Override", holds(f.nc.stateStdDedOverride),
        holds(f.c.stateStdDedOverride));
  pairRow(t, f, " -less alimony payments",
          [](const ParentFields& x) { return analysisamount(x.sspo); });
  pairRow(t, f, "Net Iowa Taxable Income",
          [](const ParentFields& x) { return analysisamount(x.ntis); });
  pairRow(t, f, "Beginning Iowa Tax Liability",
          [](const ParentFields& x) { return analysisamount(x.stl); });
  pairRow(t, f, "- less Iowa pers/dep credits",
          [](const ParentFields& x) { return analysisamount(x.iacred); });
  pairRow(t, f, "- less additional tax credits",
          [](const ParentFields& x) { return amountOf(x.stateCreditAmount); });
  pairRow(t, f, "+ plus school surtax",
          [](const ParentFields& x) { return analysisamount(x.sts); });
  // The row appears when either refund differs from zero, and then shows both columns, a zero
  // included. The notes ask for more than zero, so a negative value would bring the row without a
  // note.
  if (f.nc.tempc != 0 || f.c.tempc != 0) {
    pairRow(t, f, "+ plus child care tax credit refund",
            [](const ParentFields& x) { return analysisamount(x.tempc); });
    notes(t, "** ", "parent has refundable child care tax credits", f.nc.tempc > 0, f.c.tempc > 0);
  }
}

// The Iowa section's end: the low-income exemption and the ending tax, shown as a refund
// (its sign reversed) when part of the child care credit is refunded.
void iowaEnding(AnalysisText& t, const Parents& f) {
  notes(t, "** ", "low income tax exemption", f.nc.liste == 1, f.c.liste == 1);
  pairRow(t, f, "Ending Iowa Tax Liability", [](const ParentFields& x) {
    // Only the printed figure is turned round: an estl of 120 reads 120.00 while tempc is 0 and
    // -120.00 once tempc is above it. The field keeps its sign, and the state tax row of the
    // summary prints it unreversed.
    return analysisamount(x.tempc > 0 ? -x.estl.num() : x.estl.num());
  });
  notes(t, " ** ", "state tax override", holds(f.nc.stateTaxOverride), holds(f.c.stateTaxOverride));
}

void ficaSection(AnalysisText& t, const Parents& f) {
  pairRow(t, f, "FICA Income", [](const ParentFields& x) { return analysisamount(x.ficayr); });
  pairRow(t, f, "- less FICA on Wages",
          [](const ParentFields& x) { return analysisamount(x.ssmtd); });
  // The federal section prints `set` once, whereas this row prints it doubled: 500 there is
  // 1000.00 here. The field therefore stands for half of the self-employment charge, and a change
  // to its meaning touches both rows.
  pairRow(t, f, "- less FICA on Self Employment",
          [](const ParentFields& x) { return analysisamount(2 * x.set); });
  pairRow(t, f, "Total FICA Liability",
          [](const ParentFields& x) { return analysisamount(x.ficatax); });
  // Any text in either parent's box brings the explanation, even a typed "0". The rates in it are
  // fixed wording and take no part in a computation here, so they have to be kept in step with the
  // calculation by hand.
  if (holds(f.nc.selfEmployment) || holds(f.c.selfEmployment)) {
    t.emptyParagraph();
    t.note(
        " * Self-employment income is reduced (multiplied by .9235) before the 15.3% is "
        "determined. ");
  }
  notes(t, " ** ", "FICA override", holds(f.nc.ficaOverride), holds(f.c.ficaOverride));
}

void otherDeductions(AnalysisText& t, const Parents& f) {
  pairRow(t, f, "Qualified Additional Dependents",
          [](const ParentFields& x) { return analysisamount(x.add); });
  // The boxes as typed, yearly.
  pairRow(t, f, "Union Dues", [](const ParentFields& x) { return amountOf(x.unionDues); });
  pairRow(t, f, "Mandatory Pension", [](const ParentFields& x) { return amountOf(x.pension); });
  pairRow(t, f, "Cash Medical Support",
          [](const ParentFields& x) { return amountOf(x.cashMedical); });
  pairRow(t, f, "Prior Order Child Support",
          [](const ParentFields& x) { return amountOf(x.priorChildSupport); });
  pairRow(t, f, "Prior Order Spousal Support",
          [](const ParentFields& x) { return amountOf(x.spousalSupport); });
  pairRow(t, f, "Prior Order Medical Support",
          [](const ParentFields& x) { return amountOf(x.priorMedicalSupport); });
  pairRow(t, f, "Child Care Expenses",
          [](const ParentFields& x) { return amountOf(x.childCareExpense); });
  pairRow(t, f,
          "Children In Child Care:", [](const ParentFields& x) { return x.childCareCount.text(); });
  pairRow(t, f, "- less federal tax credits",
          [](const ParentFields& x) { return analysisamount(x.tempf); });
  notes(t, "** ", "child care fed tax override", holds(f.nc.ccFedCreditOverride),
        holds(f.c.ccFedCreditOverride));
  pairRow(t, f, "- less state tax credits",
          [](const ParentFields& x) { return analysisamount(x.temps); });
  notes(t, "** ", "child care state tax override", holds(f.nc.ccStateCreditOverride),
        holds(f.c.ccStateCreditOverride));
  // The same tempc decides whether the Iowa section shows a refund row at all. Here the row is
  // printed unconditionally, zeros included.
  pairRow(t, f, "- less state tax credit refund",
          [](const ParentFields& x) { return analysisamount(x.tempc); });
  notes(t, "** ", "child care state tax refund override", holds(f.nc.ccStateRefundOverride),
        holds(f.c.ccStateRefundOverride));
  pairRow(t, f, "Net Child Care Expenses",
          [](const ParentFields& x) { return analysisamount(x.ncce); });
  notes(t, "** ", "net child care expense override", holds(f.nc.ccNetExpenseOverride),
        holds(f.c.ccNetExpenseOverride));
  pairRow(t, f, "Total Other Annual Liabilities",
          [](const ParentFields& x) { return analysisamount(x.toad); });
}

// Nothing is subtracted here: the "less" is only in the labels, and the net figures come ready
// from the fields. A new deduction in the calculation needs its own row, or the column no longer
// adds up for the reader. guidelineResults() continues directly below without a separator, so
// these rows must stay the last of taxSections().
void summaryStart(AnalysisText& t, const Parents& f) {
  pairRow(t, f, "Total Income", [](const ParentFields& x) { return analysisamount(x.ti); });
  pairRow(t, f, "- less federal Tax Liability",
          [](const ParentFields& x) { return analysisamount(x.ftl); });
  pairRow(t, f, "- less state Tax Liability",
          [](const ParentFields& x) { return analysisamount(x.estl); });
  pairRow(t, f, "- less FICA Liability",
          [](const ParentFields& x) { return analysisamount(x.ficatax); });
  pairRow(t, f, "- less Other Annual Liabilities",
          [](const ParentFields& x) { return analysisamount(x.toad); });
  pairRow(t, f, "Net Annual Income", [](const ParentFields& x) { return analysisamount(x.nai); });
  pairRow(t, f, "Preliminary Net Monthly Income",
          [](const ParentFields& x) { return analysisamount(x.pnmi); });
}

common::RtfHeader reportHeader() {
  common::RtfHeader h;
  h.family = common::RtfHeader::Family::Swiss;
  // The shared custody and cash medical lines ask for font 1: both fonts are declared, and
  // numbered, since a table of one unnumbered font and a font 1 loses font 0 to word processors.
  h.fonts = 2;
  h.oneLine = true;
  h.marginTop = 1440;
  // Colours are picked by position, counted from 1. The guideline half asks for cf(2) to get red,
  // so a further colour belongs at the end of the list.
  h.colours = {0x000080, 0xFF0000};  // 1 navy, 2 red
  return h;
}

// The field is emptied before each of the two sections, so nothing left by an earlier report or by
// the first section is in it when the next one starts. The second section is added only when
// Check3 is on, but the empty paragraphs come either way.
void cashMedicalSections(AnalysisText& t) {
  Form5& r = t.p.Form5;
  r.cashmedaskidschange = "";
  t.doc.append(cashmedaskidschangeanalysisnotshared(t.p));
  t.emptyParagraph();
  r.cashmedaskidschange = "";
  if (r.Check3.value() == 1) t.doc.append(cashmedaskidschangeanalysisshared(t.p));
  t.emptyParagraph();
}

}  // namespace

// Pads on the left to 12 characters: 3.5 becomes "3.50" behind eight blanks, and -1234.5 becomes
// "-1234.50" behind four. There are no thousands separators, and a longer text is returned whole,
// not cut. Callers may append a sign such as "%" directly.
std::string analysisamount(double value) {
  std::string text = common::format(value, "###0.00");
  if (text.size() < kAmountWidth) text.insert(0, kAmountWidth - text.size(), ' ');
  return text;
}

std::string analysisamount(const common::Variant& value) { return analysisamount(value.num()); }

// RTF paragraph settings carry over from one paragraph to the next. Starting afresh sets the two
// amount columns and also ends the keep-with-next of a heading, and plain() drops leftover bold or
// colour.
void AnalysisText::rowSetting() {
  doc.pard({TabStop::right(kFirstColumn), TabStop::right(kSecondColumn)}).plain();
}

void AnalysisText::row(const std::string& label, const std::string& noncustodial,
                       const std::string& custodial) {
  rowSetting();
  doc.text(label).tab().text(noncustodial).tab().text(custodial).par().crlf();
}

// The single value stands in the first amount column, under the noncustodial parent, even where it
// belongs to the whole case, as the number of children does.
void AnalysisText::row(const std::string& label, const std::string& value) {
  rowSetting();
  doc.text(label).tab().text(value).par().crlf();
}

// Sets nothing itself, so a note takes over the tab stops, colour and keep-with-next of what came
// before it. Text that switches on a colour must switch it off again before a note follows.
void AnalysisText::note(const std::string& text) { doc.text(text).par().crlf(); }

// A section's separator and heading keep with its first line.
void AnalysisText::separator() {
  doc.keepWithNext().text(std::string(kSeparatorLength, '_')).par().crlf();
}

void AnalysisText::heading(const std::string& text) {
  doc.keepWithNext().b().text(text).b0().par().crlf();
}

void AnalysisText::emptyParagraph() { doc.par().crlf(); }

void taxSections(AnalysisText& t) {
  Form1& m = t.p.Form1;
  Form5& r = t.p.Form5;
  // The order has to agree with the name boxes Text1 and Text2 and with ti1 and ti2 below, which
  // are all written noncustodial first.
  const Parents f{t.p.caseView.parent(1), t.p.caseView.parent(2)};
  t.rowSetting();
  t.doc.tab().text("Noncustodial").tab().text("Custodial").par().crlf();
  t.row("", common::trimmed(m.Text1.text()), common::trimmed(m.Text2.text()));
  t.rowSetting();
  t.doc.b().text("TOTAL INCOME").b0().text(":").tab().text(analysisamount(r.ti1)).tab();
  t.doc.text(analysisamount(r.ti2)).par().crlf();

  t.doc.pard();
  t.separator();
  t.doc.pard();
  t.heading("FEDERAL TAX ANALYSIS");
  federalSection(t, f);

  t.separator();
  t.heading("IOWA TAX ANALYSIS");
  t.emptyParagraph();
  iowaSection(t, f);
  // A step stays in force until another is set. A failure in the Iowa ending, the FICA section,
  // the other deductions or the summary is therefore reported with this number, as is one in the
  // opening lines of guidelineResults().
  t.step = 16333;
  iowaEnding(t, f);

  t.separator();
  t.heading("FICA LIABILITY");
  ficaSection(t, f);

  t.separator();
  t.heading("OTHER DEDUCTIONS");
  otherDeductions(t, f);

  t.separator();
  t.heading("SUMMARY");
  summaryStart(t, f);
}

// Builds the whole report in one document, and the order of the sections matters beyond its looks.
// guidelineResults() sets the low-income flag that warnings() reads, and dependentTrials()
// recomputes the case several times before warnings() looks at the results. Moving a section can
// change what a later one prints.
std::optional<std::string> doanalysis(DocumentContext& c) {
  Program& p = c.p;
  Form5& r = p.Form5;
  // Declared outside the try block so that the handler can still read the step reached when
  // something throws.
  AnalysisText t{p, {}, kOpeningStep};
  try {
    t.doc.header(reportHeader()).crlf();
    taxSections(t);
    guidelineResults(t);
    dependentTrials(t);
    warnings(t);
    t.step = kCashMedicalStep;
    cashMedicalSections(t);
    t.emptyParagraph();
    t.doc.end(false);
  } catch (const std::exception&) {
    // The lines after the handler count on this call not returning. When a section fails, fhh is
    // not assigned and keeps the text it had before.
    rethrowAtStep(t.step);
  }
  r.fhh = t.doc.str();
  return t.doc.str();
}

Document analysisReport() {
  Document d;
  d.id = DocumentId::Analysis;
  d.title = kAnalysisTitle;
  d.fileName = "~analysis.rtf";
  d.errorMessage = "An error occured generating the analysis. Error code: ";
  // The support label keeps the case's own amount while the analysis computes (v 6).
  d.calculation = [](Program& p) {
    // Set before calc(), since the setting is meant for that very run. Nothing here puts the
    // earlier value back.
    p.Form5.v = 6;
    p.Form5.calc();
  };
  d.build = doanalysis;
  return d;
}

void analysisCommand(Program& p) { produceDocument(p, DocumentId::Analysis); }

}  // namespace brm
