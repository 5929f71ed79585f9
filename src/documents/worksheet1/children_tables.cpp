// Section VI of Worksheet Form 1: the obligation as the number of support children
// changes, one engine run per row: table VI-a without shared physical care, VI-b with it.

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "common/error.h"
#include "common/rtf_builder.h"
#include "common/text_value.h"
#include "documents/worksheet1/worksheet1.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "engine/case_guard.h"
#include "engine/parent_fields.h"
#include "engine/steps.h"

namespace brm {

namespace {

using common::RtfBuilder;
using common::TabStop;
using worksheet::dollars;

// The number of support children as a whole number; a text that is no number fails.
int supportChildren(const Program& p) {
  const std::string& text = p.Form1.Combo13.text();
  std::optional<double> n = common::numberText(text);
  std::optional<int> whole = n ? common::toInt(std::nearbyint(*n)) : std::nullopt;
  if (!whole)
    throw common::Error(common::kTypeMismatch,
                        "The number of support children \"" + text + "\" is no number");
  return *whole;
}

// The twelve inputs from a row's cells, each as the number its text begins with.
void setInputs(Program& p, const ChildrenRow& values) {
  Form1& m = p.Form1;
  Form7& c = p.Form7;
  auto number = [](const std::string& cell) { return common::plainNumber(common::val(cell)); };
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

void basicObligation(Program& p, RtfBuilder& doc, int children) {
  Form5& r = p.Form5;
  doc.par().b().text("VI-a. Basic Obligation").b0().par().par();
  doc.pard({TabStop::centre(200), TabStop::centre(1500), TabStop::centre(2800),
            TabStop::centre(4300), TabStop::centre(6100), TabStop::centre(7600),
            TabStop::centre(8900)});
  doc.tab().tab().tab().tab().text("NCP'S Cost of ").tab().text("Extraordinary ").tab();
  doc.text("Guideline ").tab().text("Cash").par();
  doc.tab().text("Number of ").tab().text("Total ").tab().text("NCP's Share of ").tab();
  doc.text("Children's Health ").tab().text("Visitation Credit ").tab().text("Amount of ").tab();
  doc.text("Medical").par();
  doc.tab().text("Children ").tab().text("Obligation ").tab().text("Total Obligation ").tab();
  doc.text("Insurance ").tab().tab().text("Child Support ").tab().text("Support ").par().par();
  doc.pard({TabStop::right(200), TabStop::right(1800), TabStop::right(3300), TabStop::right(4600),
            TabStop::right(6500), TabStop::right(8000), TabStop::right(9200)});
  worksheet::forEachFewerChildren(p, children, false, [&](int count) {
    r.gaocs = r.emsa > 0 ? r.emsa.num() : r.msa.num();
    // The row's own premium, which its obligation counts.
    const double premium = num(p.Form1.Text13) / 12;
    doc.tab().text(worksheet::count(count)).tab().text(dollars(r.totalobligation)).tab();
    doc.text(dollars(r.ps1)).tab().text(dollars(premium)).tab().text(dollars(r.evc)).tab();
    doc.text(dollars(r.gaocs)).tab().text(dollars(r.cmms1)).par().crlf();
  });
}

void jointCare(Program& p, RtfBuilder& doc, int children) {
  Form5& r = p.Form5;
  doc.pard({TabStop::centre(200), TabStop::centre(2300), TabStop::centre(4600),
            TabStop::centre(7300), TabStop::centre(8900)});
  doc.par().tab().tab().text("Guideline Amount of ").tab();
  doc.text("Guideline Amount of ").tab().text("Net Amount of Child ").tab().text("Cash").par();
  doc.tab().text("Number of ").tab().text("Child Support ").tab().text("Child Support ").tab();
  doc.text("Support For Joint Physical ").tab().text("Medical").par();
  doc.tab().text("Children ").tab().text("Petitioner ").tab().text("Respondent ").tab();
  doc.text("Support After Offset ").tab().text("Support").par().par();
  doc.pard({TabStop::right(200), TabStop::right(2700), TabStop::right(5000), TabStop::right(7600),
            TabStop::right(9100), TabStop::right(9200)});
  worksheet::forEachFewerChildren(p, children, true, [&](int count) {
    const double cashMedical = std::fabs(r.cmms1 - r.cmms2);
    doc.tab().text(worksheet::count(count)).tab();
    doc.text(dollars(worksheet::petitionerSide(p, r.sharedgaocs1, r.sharedgaocs2))).tab();
    doc.text(dollars(worksheet::respondentSide(p, r.sharedgaocs1, r.sharedgaocs2))).tab();
    doc.text(dollars(r.naocsfjpsao)).tab().text(dollars(cashMedical)).par().crlf();
  });
}

}  // namespace

namespace worksheet {

void forEachFewerChildren(Program& p, int children, bool shared,
                          const std::function<void(int count)>& row) {
  Form1& m = p.Form1;
  Form7& c = p.Form7;
  Form5& r = p.Form5;
  const int last = children - 1 > 8 ? children - 8 : 1;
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
    CaseGuard guard(p, {m.Combo13, m.Text18, m.Text26, m.Combo15, m.Combo17, m.Text13, m.Text21,
                        m.Combo4, m.Combo5, c.Combo1, c.Combo2, m.Combo1, m.Combo2});
    // Rows the table lacks are built from the case as entered, not from the row before.
    std::vector<ChildrenRow> own;
    for (int count = children - 1; count >= last; --count)
      own.push_back(p.Form16.initialRow(count, children));
    for (int count = children - 1; count >= last; --count) {
      m.Combo13.setText(common::plainNumber(count));
      std::optional<int> found = p.Form16.rowFor(count);
      setInputs(p, found ? p.Form16.row(*found) : own[children - 1 - count]);
      r.calc();
      if (shared) {
        calcshared(p);
        calcsharedaskidschange(p);
      }
      row(count);
    }
  }
  // The table columns of the shared-care values are the case's again.
  if (shared) calcsharedaskidschange(p);
}

}  // namespace worksheet

void childrenTables(Program& p, RtfBuilder& doc) {
  const bool shared = p.Form5.Check3.value() == 1;
  doc.text(" ").b().text("VI.  CHANGES IN CHILD SUPPORT OBLIGATION AS NUMBER OF CHILDREN ");
  doc.text("ENTITLED TO").par();
  doc.text("      SUPPORT CHANGES ").b0();
  doc.text(
         "(For cases with multiple children based on present income and applicable "
         "guidelines")
      .par();
  doc.text("      calculation method):").par();
  const int children = supportChildren(p);
  if (children != 1 && !shared) basicObligation(p, doc, children);
  doc.text(" ").par().par().b().text("VI-b. Joint (Equally Shared) Physical Care Obligation ");
  doc.b0().par();
  if (shared && children != 1)
    jointCare(p, doc, children);
  else
    doc.text("         Not applicable").par();
}

}  // namespace brm
