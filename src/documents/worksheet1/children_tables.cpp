// Section VI of Worksheet Form 1: the obligation as the number of support children
// changes, one engine run per row: table VI-a without shared physical care, VI-b with it.

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/children_table.h"
#include "app/program.h"
#include "app/results_window.h"
#include "common/error.h"
#include "common/rtf_builder.h"
#include "common/text_value.h"
#include "documents/worksheet1/worksheet1.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "engine/case_guard.h"
#include "engine/parent_fields.h"
#include "engine/steps.h"
#include "input/credits_window.h"
#include "input/main_screen.h"

namespace brm {

namespace {

using common::RtfBuilder;
using common::TabStop;
using worksheet::dollars;

// The twelve inputs from a row's cells, each as the number its text begins with.
void setInputs(Program& p, const ChildrenRow& values) {
  Form1& m = p.Form1;
  Form7& c = p.Form7;
  auto number = [](const std::string& cell) { return common::plainNumber(common::val(cell)); };
  // Cells go to the controls by position: index 0 fills Combo4 and Combo5, index 5 Combo1 and
  // Combo2, and one index is the same input for both parents. A control added here must also join
  // the guard's list in forEachFewerChildren.
  m.Combo4.setText(number(values.noncustodial[0]));
  m.Combo5.setText(number(values.custodial[0]));
  c.Combo1.setText(number(values.noncustodial[1]));
  c.Combo2.setText(number(values.custodial[1]));
  m.Combo15.setText(number(values.noncustodial[2]));
  m.Combo17.setText(number(values.custodial[2]));
  m.Text18.setText(number(values.noncustodial[3]));
  m.Text26.setText(number(values.custodial[3]));
  m.Text13.setText(number(values.noncustodial[4]));
  m.Text21.setText(number(values.custodial[4]));
  m.Combo1.setText(number(values.noncustodial[5]));
  m.Combo2.setText(number(values.custodial[5]));
}

// A paragraph's stops, all of one kind: "\pard \tqc\tx200\tqc\tx1500...".
void stops(RtfBuilder& doc, const std::vector<int>& twips, TabStop (*kind)(int)) {
  // \pard drops the stops of the paragraph before, so the centred heading stops do not carry over
  // into the right-aligned amounts. It drops keep-with-next as well, which is why callers set that
  // after this call.
  doc.pard().delimit();
  for (int t : twips) doc.tabStop(kind(t));
}

// A heading row's last column, with Form 1's column of cash medical support after it.
void lastColumn(RtfBuilder& doc, bool cash, const std::string& text, const std::string& cashText) {
  // Without the cash column no tab is written either, so the row ends at the guideline column.
  if (cash)
    doc.text(text + " ").tab().text(cashText);
  else
    doc.text(text);
}

}  // namespace

namespace worksheet {

// Reads the count from Combo13 and throws a type mismatch when the text is no number or does not
// convert to an int, so no table is built on a guessed count. Fractions are rounded, halves to the
// even number in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int supportChildren(const Program& p) {
  const std::string& text = p.Form1.Combo13.text();
  std::optional<double> n = common::numberText(text);
  std::optional<int> whole = n ? common::toInt(std::nearbyint(*n)) : std::nullopt;
  if (!whole)
    throw common::Error(common::kTypeMismatch,
                        "The number of support children \"" + text + "\" is no number");
  return *whole;
}

void changesHeading(RtfBuilder& doc) {
  // The heading keeps with its first table's headings, which keep with the first row.
  doc.keepWithNext().text(" ").b().text(
      "VI.  CHANGES IN CHILD SUPPORT OBLIGATION AS NUMBER OF CHILDREN ");
  // Bold runs on over the paragraph end until b0() closes it on the next line.
  doc.text("ENTITLED TO").par();
  doc.text("      SUPPORT CHANGES ").b0();
  doc.text(
         "(For cases with multiple children based on present income and applicable "
         "guidelines")
      .par();
  doc.text("      calculation method):").par();
}

// Writes three heading lines on centred stops, then one line of amounts for each smaller number of
// children. The figures are read from the results record inside the callback, while it holds that
// row's calculation.
void basicObligationTable(Program& p, RtfBuilder& doc, int children,
                          const ChildrenColumns& columns) {
  Form5& r = p.Form5;
  const bool cash = columns.cashMedical;
  stops(doc, columns.headings, TabStop::centre);
  doc.keepWithNext();
  // Each tab moves one column on, so the four tabs pass over the first three columns: with the
  // stops childrenTables gives, this text is centred at 4300, the next at 6100 and the guideline
  // heading at 7600.
  doc.tab().tab().tab().tab().text("NCP'S Cost of ").tab().text("Extraordinary ").tab();
  lastColumn(doc, cash, "Guideline", "Cash");
  doc.par();
  doc.tab().text("Number of ").tab().text("Total ").tab().text("NCP's Share of ").tab();
  doc.text("Children's Health ").tab().text("Visitation Credit ").tab();
  lastColumn(doc, cash, "Amount of", "Medical");
  doc.par();
  doc.tab().text("Children ").tab().text("Obligation ").tab().text("Total Obligation ").tab();
  // The second tab passes over the visitation credit column, which has no third heading line.
  doc.text("Insurance ").tab().tab();
  lastColumn(doc, cash, "Child Support", "Support ");
  doc.par().par();
  stops(doc, columns.amounts, TabStop::right);
  forEachFewerChildren(p, children, false, [&](int count) {
    // A positive emsa takes the place of msa: with emsa 0 and msa 450 the row shows 450, with emsa
    // 300 it shows 300. This has to come before the text below, which prints gaocs.
    r.gaocs = r.emsa > 0 ? r.emsa.num() : r.msa.num();
    // The row's own premium, which its obligation counts.
    const double premium = num(p.Form1.Text13) / 12;
    doc.tab().text(worksheet::count(count)).tab().text(dollars(r.totalobligation)).tab();
    doc.text(dollars(r.ps1)).tab().text(dollars(premium)).tab().text(dollars(r.evc)).tab();
    doc.text(dollars(r.gaocs));
    if (cash) doc.tab().text(dollars(r.cmms1));
    doc.par().crlf();
  });
}

void jointCareTable(Program& p, RtfBuilder& doc, int children, bool shared,
                    const ChildrenColumns& columns) {
  doc.keepWithNext().b().text("VI-b. Joint (Equally Shared) Physical Care Obligation ").b0().par();
  // The heading above is written in either case, so the section is present even when it has no
  // table. A single child leaves no smaller number of children to list.
  if (!shared || children == 1) {
    doc.text("         Not applicable").par();
    return;
  }
  Form5& r = p.Form5;
  const bool cash = columns.cashMedical;
  stops(doc, columns.headings, TabStop::centre);
  doc.keepWithNext();
  doc.par().tab().tab().text("Guideline Amount of ").tab();
  doc.text("Guideline Amount of ").tab();
  lastColumn(doc, cash, "Net Amount of Child", "Cash");
  doc.par();
  doc.tab().text("Number of ").tab().text("Child Support ").tab().text("Child Support ").tab();
  lastColumn(doc, cash, "Support For Joint Physical", "Medical");
  doc.par();
  doc.tab().text("Children ").tab().text("Petitioner ").tab().text("Respondent ").tab();
  lastColumn(doc, cash, "Support After Offset", "Support");
  doc.par().par();
  stops(doc, columns.amounts, TabStop::right);
  // Passing true makes the loop run the shared-care calculations for each row, and the amounts
  // below come from them.
  forEachFewerChildren(p, children, true, [&](int count) {
    doc.tab().text(worksheet::count(count)).tab();
    // Figures 1 and 2 are not tied to a column: both calls get the pair in the same order, and the
    // helpers choose which one belongs under Petitioner and which under Respondent.
    doc.text(dollars(petitionerSide(p, r.sharedgaocs1, r.sharedgaocs2))).tab();
    doc.text(dollars(respondentSide(p, r.sharedgaocs1, r.sharedgaocs2))).tab();
    doc.text(dollars(r.naocsfjpsao));
    // Prints the size of the difference without its sign: 80 and 50 give 30, and so do 50 and 80.
    if (cash) doc.tab().text(dollars(std::fabs(r.cmms1 - r.cmms2)));
    doc.par().crlf();
  });
}

// Runs the engine once for each number of children from children - 1 down to the fewest, calling
// `row` after each run. It works on the live input controls, so the order matters: keep the case's
// texts, set the guard, build the default rows, then loop. With 4 children and a fewest of 1 the
// rows are 3, 2 and 1; when the fewest is above children - 1 there are none.
void forEachFewerChildren(Program& p, int children, bool shared,
                          const std::function<void(int count)>& row) {
  Form1& m = p.Form1;
  Form7& c = p.Form7;
  Form5& r = p.Form5;
  const int last = fewestRowChildren(children);
  // The case's own texts go into the results record now, because the loop below overwrites these
  // controls.
  r.originalnoc = m.Combo13.text();
  r.endkids = last;
  r.svf1t18 = m.Text18.text();
  r.svf1t26 = m.Text26.text();
  r.svf1c15 = m.Combo15.text();
  r.svf1c17 = m.Combo17.text();
  r.svf1t13 = m.Text13.text();
  r.svf1t21 = m.Text21.text();
  r.svf1c4 = m.Combo4.text();
  r.svf1c5 = m.Combo5.text();
  r.svf7c1 = c.Combo1.text();
  r.svf7c2 = c.Combo2.text();
  r.svf1c1 = m.Combo1.text();
  r.svf1c2 = m.Combo2.text();
  {
    // The guard's list is Combo13 and the twelve controls setInputs writes. The inner braces end
    // its life before the shared-care columns are worked out for the last time, and the guard must
    // be gone by then for that run to see the case and not the last row.
    CaseGuard guard(p.caseView,
                    {m.Combo13, m.Text18, m.Text26, m.Combo15, m.Combo17, m.Text13, m.Text21,
                     m.Combo4, m.Combo5, c.Combo1, c.Combo2, m.Combo1, m.Combo2});
    // Rows the table lacks are built from the case as entered, not from the row before.
    std::vector<ChildrenRow> own;
    for (int count = children - 1; count >= last; --count)
      own.push_back(p.Form16.initialRow(count, children));
    for (int count = children - 1; count >= last; --count) {
      // The count and the row's inputs must both be in place before r.calc() runs.
      m.Combo13.setText(common::plainNumber(count));
      std::optional<int> found = p.Form16.rowFor(count);
      // A row found in Form16 wins over the one built above. The vector starts at the highest
      // count, hence the index: with 4 children, count 3 is own[0] and count 1 is own[2].
      setInputs(p, found ? p.Form16.row(*found) : own[children - 1 - count]);
      r.calc();
      // These build on the run just made, so they follow r.calc(), and the columns come after
      // calcshared.
      if (shared) {
        calcshared(p.caseView);
        calcsharedaskidschange(p.caseView);
      }
      // The callback has to take its figures now, as the next pass overwrites the inputs and the
      // results.
      row(count);
    }
  }
  // The table columns of the shared-care values are the case's again.
  if (shared) calcsharedaskidschange(p.caseView);
}

}  // namespace worksheet

// Writes the heading and then at most one filled table, so the engine loop runs no more than once.
// Three children without shared care give the VI-a rows and "Not applicable" under VI-b; three
// with shared care give the VI-b rows alone; one child gives just the VI-b note. A count that is
// no number throws before either table is begun.
void childrenTables(Program& p, RtfBuilder& doc) {
  const bool shared = p.Form5.Check3.value() == 1;
  worksheet::changesHeading(doc);
  const int children = worksheet::supportChildren(p);
  if (children != 1 && !shared) {
    doc.par().b().text("VI-a. Basic Obligation").b0().par().par();
    // The first list holds the centred heading stops and the second the right-aligned amount
    // stops, in twips, one for each of the seven columns. The last stop of each serves the cash
    // medical column that `true` switches on.
    worksheet::basicObligationTable(p, doc, children,
                                    {{200, 1500, 2800, 4300, 6100, 7600, 8900},
                                     {200, 1800, 3300, 4600, 6500, 8000, 9200},
                                     true});
  }
  doc.text(" ").par().par();
  worksheet::jointCareTable(
      p, doc, children, shared,
      {{200, 2300, 4600, 7300, 8900}, {200, 2700, 5000, 7600, 9100, 9200}, true});
}

}  // namespace brm
