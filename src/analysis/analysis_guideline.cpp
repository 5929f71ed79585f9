// The analysis report's second half: the guideline results (or the shared custody section,
// or the split custody placeholder) with the percentages overview, the extraordinary
// visitation rows, the trials of every way of dividing the children claimed as tax
// dependents, and the warnings.

#include <cmath>
#include <string>

#include "analysis/analysis_report.h"
#include "app/program.h"
#include "app/results_window.h"
#include "common/settings_file.h"
#include "common/text_value.h"
#include "engine/case_guard.h"
#include "engine/guideline.h"
#include "engine/parent_fields.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm {

namespace {

using common::TabStop;

// These must equal the stops that AnalysisText::rowSetting() uses, which come from a separate pair
// of constants. The overview and visitation rows set their own stops from this pair and would
// otherwise stand beside the amount columns.
constexpr int kFirstColumn = 5000, kSecondColumn = 7500;

// Unlike analysisamount() this adds a dollar sign and separators but no padding: 1234.5 gives
// "$1,234.50".
std::string dollars(double value) { return common::format(value, "$##,##0.00"); }

// Any mode other than 1 or 2 counts as no split. The answer switches off the guideline results,
// the dependent trials and the threshold warnings, so a new mode has to be considered in all
// three.
bool splitCustody(const Program& p) {
  const double mode = p.Form1.split.num();
  return mode == 1 || mode == 2;
}

bool sharedCare(const Program& p) { return p.Form5.Check3.value() == 1; }

// A visitation band other than "0 to 127".
bool extraordinaryVisitation(const Program& p) {
  // Only the first character decides, and an empty box counts as ordinary visitation. The test for
  // empty has to come first, since band[0] is read after it.
  const std::string& band = p.Form1.Combo14.text();
  return !band.empty() && band[0] != '0';
}

double supportChildren(const Program& p) { return num(p.Form1.Combo13); }

// A ratio as a percentage with two decimals; a ratio without a divisor has no value.
std::string percentage(double part, double whole) {
  // Part 450 of 3000 gives "15.00%". A zero divisor, such as no adjusted net income, is answered
  // in words and never divided by.
  if (whole == 0) return "n/a";
  return common::format(part / whole * 100, "#0.00") + "%";
}

void percentagesOverview(AnalysisText& t) {
  const Form5& r = t.p.Form5;
  // The total income is yearly and the support monthly, so it is brought to a month first: 48000
  // becomes 4000, and support of 600 is then 15.00%.
  const double gross = r.ti1 / 12;
  const double total = r.msa + r.cmms1;
  t.emptyParagraph();
  t.emptyParagraph();
  t.separator();
  t.heading("OVERVIEW OF THE PERCENTAGES INVOLVED IN THIS CALCULATION");
  t.emptyParagraph();
  // One stop past the longest label, so that the seven ratios stand in one column.
  t.doc.pard({TabStop::right(kSecondColumn)});
  struct Line {
    const char* label;
    std::string ratio;
    // The number of empty paragraphs after the line, which sets the ratios apart in groups.
    int gapAfter;
  };
  const Line lines[] = {
      {"Basic support obligation as a percentage of combined net income:",
       percentage(r.bsobhi, r.cnmi), 1},
      {"Child support as a percentage of NCP gross income:", percentage(r.msa, gross), 0},
      {"Child support as a percentage of NCP adjusted net income:", percentage(r.msa, r.anmi1), 1},
      {"Cash medical as a percentage of NCP gross income:", percentage(r.cmms1, gross), 0},
      {"Cash medical as a percentage of NCP adjusted net income:", percentage(r.cmms1, r.anmi1), 1},
      {"Total support as a percentage of NCP gross income:", percentage(total, gross), 0},
      {"Total support as a percentage of NCP net income:", percentage(total, r.anmi1), 2},
  };
  for (const Line& line : lines) {
    t.doc.text(line.label).tab().text(line.ratio).par().crlf();
    for (int k = 0; k < line.gapAfter; ++k) t.emptyParagraph();
  }
  // What follows (the visitation share) stands in the amount columns again.
  t.rowSetting();
}

// The guideline rows, the guideline amount with its marks and the percentages overview.
void guidelineRows(AnalysisText& t) {
  Form1& m = t.p.Form1;
  Form5& r = t.p.Form5;
  t.row("Adjusted net monthly income:", analysisamount(r.nai1 / 12), analysisamount(r.nai2 / 12));
  // The share is printed as it stands, so percinc1 must already be on the scale of 100: 60 gives
  // 60.00%. The visitation percentage further down is a fraction and is multiplied first.
  t.row("Proportional share of income:", analysisamount(r.percinc1) + "%",
        analysisamount(r.percinc2) + "%");
  t.row("Number of children for whom support is sought:", m.Combo13.text());
  t.row("Basic support obligation before health insurance:", analysisamount(r.cs));
  // The premium boxes hold yearly amounts, while the rows around this one are monthly.
  t.row("Cost of childs health insurance premium:", analysisamount(num(m.Text13) / 12),
        analysisamount(num(m.Text21) / 12));
  t.row("Total obligation:", analysisamount(r.totalobligation));
  // guidelineResults() sets `lec` just before it calls this function. With the low-income
  // exemption only the noncustodial income counts, so there is no sharing to show.
  if (r.lec != 1)
    t.row("Each parent's share of the total obligation:", analysisamount(r.ps1),
          analysisamount(r.ps2));

  t.step = 39391;
  t.rowSetting();
  // Bold and red are closed at the end of the line because character settings outlast the
  // paragraph, and the notes that follow do not reset them.
  t.doc.b().cf(2).text("Guideline amount of child support for NCP: ").tab();
  t.doc.text(analysisamount(r.msa)).b0().cf(0).par().crlf();
  if (r.cmms1 > 0) {
    t.doc.b().cf(2).text(" Cash Monthly Medical Support for NCP ").tab().text(dollars(r.cmms1));
    t.doc.b0().cf(0).par().crlf();
    t.emptyParagraph();
  }
  // Points the reader to the red lines that warnings() prints for the same flag, so the two
  // conditions must stay alike.
  if (r.maxcs == 1) t.doc.cf(2).text(" ** See warnings below **").cf(0).par().crlf();
  // Without noncustodial income the ratios to gross income would all read "n/a", so the whole
  // overview is left out.
  if (r.ti1 != 0) percentagesOverview(t);
}

void visitationRows(AnalysisText& t) {
  const Form5& r = t.p.Form5;
  t.step = 53426;
  t.emptyParagraph();
  t.heading("Extraordinary visitation");
  t.emptyParagraph();
  t.note("Proportionate Share of Basic Obligation");
  t.doc.text("    Before Health Insurance ").tab().text(dollars(r.psobobhi)).par().crlf();
  t.doc.pard({TabStop::right(kFirstColumn)});
  t.doc.text("Extraordinary visitation days:").tab().text(t.p.Form1.Combo14.text()).par().crlf();
  t.doc.text("Extraordinary visitation percentage:").tab();
  // evperc is a fraction, and 0.15 prints as "15%" without decimals.
  t.doc.text(common::format(r.evperc * 100, "0") + "%").par().crlf();
  t.doc.text("Child support after adjustment:").tab().text(dollars(r.emsa)).par().crlf();
}

// Why the trials are not shown, or nothing when they are.
const char* trialsRefused(const Program& p) {
  // The reasons are tested in this order and the first that holds is the one shown: split custody
  // with tax overrides gives the split custody text. The result points to a string literal, so
  // nobody has to free it.
  if (splitCustody(p)) return "  This analysis is not provided for split custody.";
  if (extraordinaryVisitation(p))
    return "  This analysis is not provided with extraordinary visitation.";
  if (p.Form7.Check1.value() == 1)
    return "  This analysis is not provided when the tax credits cannot be updated.";
  const Form11& o = p.Form11;
  // Any text in one of these boxes refuses the trials, even a zero.
  for (const forms::TextBox* box :
       {&o.Text31, &o.Text32, &o.Text37, &o.Text40, &o.Text41, &o.Text42})
    if (!box->text().empty()) return "  This analysis is not provided when tax overrides are used.";
  return nullptr;
}

// Works on the live case: it writes the counts into the two boxes and recomputes, so the rows
// below must read Form5 after calc(). The caller has to hold a CaseGuard on both boxes, because
// nothing here puts them back.
void trial(AnalysisText& t, int noncustodial, int custodial) {
  Form1& m = t.p.Form1;
  Form5& r = t.p.Form5;
  m.Combo4.setText(common::plainNumber(noncustodial));
  m.Combo5.setText(common::plainNumber(custodial));
  r.calc();
  t.note("Noncustodial claims " + std::to_string(noncustodial) + " and custodial claims " +
         std::to_string(custodial));
  t.row("Net Monthly Income", analysisamount(r.nmi1), analysisamount(r.nmi2));
  t.row("Monthly Child Support Amount", analysisamount(r.msa));
  // Support goes from the parent who owes it to the other: under shared care the custodial
  // parent owes when the offset falls on that side.
  const double toCustodial = sharedCare(t.p) && r.naocsfjpsao2 > 0 ? -r.msa.num() : r.msa.num();
  // With incomes of 3000 and 2000 and support of 500 this shows 2500.00 and 2500.00. When shared
  // care turns the payment round, toCustodial is -500 and the row shows 3500.00 and 1500.00.
  t.row("Actual Monthly Income", analysisamount(common::roundDecimal(r.nmi1 - toCustodial, 2)),
        analysisamount(common::roundDecimal(r.nmi2 + toCustodial, 2)));
  t.emptyParagraph();
}

struct Band {
  double from, to;
};
// In each row of the table the bands lie inside one another, the one-percent band innermost: for
// one child 1535 to 1567 is within 1520 to 1582, which is within 1504 to 1598. The figures are
// written out, so a change to the thresholds of lowIncomeThreshold() needs new bands here.
struct ThresholdRow {
  Band onePercent, twoPercent, threePercent;
};
// By the number of support children, 1 to 4, then 5 or more, around the low-income
// threshold for that many; each band includes both ends.
constexpr ThresholdRow kThresholdBands[] = {
    {{1535, 1567}, {1520, 1582}, {1504, 1598}},  // one child
    {{1981, 2021}, {1961, 2041}, {1941, 2061}},  // two
    {{2229, 2273}, {2206, 2296}, {2183, 2319}},  // three
    {{2278, 2324}, {2255, 2347}, {2232, 2370}},  // four
    {{2328, 2374}, {2304, 2398}, {2281, 2421}},  // five or more
};

const ThresholdRow& thresholdRow(double supportChildren) {
  // There is no bounds check: scheduleChildren() must return 1 to 5, which becomes index 0 to 4.
  // thresholdBand() turns away counts below one before calling.
  return kThresholdBands[scheduleChildren(supportChildren) - 1];
}

bool inside(const Band& band, double value) { return value >= band.from && value <= band.to; }

}  // namespace

// Returns the smallest percentage whose band holds the income, or 0 for none. The narrowest band
// must be tested first, since an income inside it is inside the wider ones too. For one child 1525
// misses the first band and gives 2, while 1600 gives 0.
int thresholdBand(double supportChildren, double nmi1) {
  if (supportChildren < 1) return 0;
  const ThresholdRow& row = thresholdRow(supportChildren);
  if (inside(row.onePercent, nmi1)) return 1;
  if (inside(row.twoPercent, nmi1)) return 2;
  if (inside(row.threePercent, nmi1)) return 3;
  return 0;
}

void guidelineResults(AnalysisText& t) {
  Form5& r = t.p.Form5;
  if (splitCustody(t.p)) {
    t.step = 999;
    t.note("Split Custody Analysis goes here ");
    t.emptyParagraph();
    return;
  }
  t.rowSetting();
  t.doc.text("Adjusted Net Monthly Income").tab().b().text(analysisamount(r.nmi1)).b0().tab();
  t.doc.b().text(analysisamount(r.nmi2)).b0().par().crlf();
  t.rowSetting();
  t.doc.text("Combined Net Monthly Income").tab().b().text(analysisamount(r.cnmi)).b0();
  t.doc.par().crlf();
  t.emptyParagraph();
  // Form5 outlives the report, so the flag is cleared before it is decided again. This has to
  // happen before the branches below, because guidelineRows() reads it, and warnings() does so
  // later.
  r.lec = 0;
  if (lowIncomeFor(supportChildren(t.p), r.nmi1)) {
    t.note("   ** Low income exemption - using noncustodial net income only");
    t.emptyParagraph();
    r.lec = 1;
  }
  if (sharedCare(t.p)) {
    t.step = 53425;
    t.doc.append(analysissharedcare(t.p));
  } else {
    guidelineRows(t);
  }
  if (extraordinaryVisitation(t.p)) visitationRows(t);
}

void dependentTrials(AnalysisText& t) {
  Form1& m = t.p.Form1;
  Form5& r = t.p.Form5;
  t.step = 1000;
  t.emptyParagraph();
  t.separator();
  t.heading("EFFECTS OF CLAIMING THE CHILDREN AS TAX DEPENDENTS");
  t.emptyParagraph();
  t.rowSetting();
  if (const char* refusal = trialsRefused(t.p)) {
    t.note(refusal);
    t.step = 7777;
    // Leaves Form5 as the trials would: the remembered counts at zero and the results computed for
    // the case as entered, which warnings() then reads.
    r.old1 = 0;
    r.old2 = 0;
    r.calc();
    return;
  }
  r.old1 = m.Combo4.text();
  r.old2 = m.Combo5.text();
  // Both texts are turned into numbers before adding, so "1" and "2" make 3 and not "12". A sum
  // that is no usable integer counts as 0.
  const int total = common::toInt(r.old1.num() + r.old2.num()).value_or(0);
  {
    // However a trial ends, the counts claimed come back and the case is recomputed.
    CaseGuard guard(t.p.caseView, {m.Combo4, m.Combo5});
    // Both ends are included, so a total of 3 gives four trials: 0 and 3, 1 and 2, 2 and 1, 3 and
    // 0. A total of 0 still gives one trial.
    for (int i = 0; i <= total; ++i) trial(t, i, total - i);
    t.step = 777;
    // Called here and not left to the end of the block, so that it runs under step 777 and a
    // failure in it is reported with that number. warnings() needs the case back as entered.
    guard.restore();
  }
  t.step = 7777;
  r.old1 = 0;
  r.old2 = 0;
}

void warnings(AnalysisText& t) {
  Program& p = t.p;
  Form1& m = p.Form1;
  Form5& r = p.Form5;
  t.separator();
  t.heading("WARNINGS AND PRECAUTIONS");
  bool any = false;
  // Warnings have to go through this or warnInRed(), because both record that something was found.
  // One written with note() alone could be followed by the sentence that nothing unusual was
  // found.
  auto warn = [&](const std::string& line) {
    t.note(line);
    any = true;
  };
  auto warnInRed = [&](const std::string& line) {
    t.doc.cf(2).text(line).cf(0).par().crlf();
    any = true;
  };
  const bool ncChildCare = !m.Text18.text().empty(), cChildCare = !m.Text26.text().empty();
  // Compares the texts, not their values, so an empty box is not taken as a claim of zero.
  if (m.Combo4.text() == "0" && m.Combo5.text() == "0")
    warn("Neither parent has claimed a child as a tax dependent");
  if (ncChildCare) warn(" - Noncustodial parent has claimed Child Care Expenses");
  if (ncChildCare && m.Combo15.text() == "0")
    warn("- Noncustodial claimed Child Care Expense for no children");
  if (cChildCare && m.Combo17.text() == "0")
    warn("- Custodial parent shows Child Care Expense for no children.");
  if (cChildCare && num(m.Text4) + num(m.Text6) == 0)
    warn("- Note that only earned income is used to calculate child care tax credits");
  if (num(m.Combo4) > 0 && num(p.Form7.Text2) == 0)
    warn("- Noncustodial tax dependent but no additional child tax credit");
  if (num(m.Combo5) > 0 && num(p.Form7.Text6) == 0)
    warn("- Custodial tax dependent but no additional child tax credit");
  if (extraordinaryVisitation(p))
    warn(
        "Some functions, such as determining split custody and reversing all information, are "
        "not available with extended visitation.");
  const double children = supportChildren(p);
  if (!splitCustody(p)) {
    // A result of 0 means no band was hit and skips both lines. It also covers a count below one,
    // so scheduleChildren() in the second warning is not reached with such a count.
    if (int band = thresholdBand(children, r.nmi1)) {
      warn("A " + std::to_string(band) +
           "% change in noncustodial income could significantly change child support");
      warn("Noncustodial income near low income exemption threshold of $" +
           common::format(lowIncomeThreshold(scheduleChildren(children)), "#,##0") +
           " net monthly income");
    }
  }

  t.step = 778;
  // The limit itself is excluded: an income of exactly 850 brings neither warning. The two premium
  // boxes are tested separately, so both warnings can appear in one report.
  const bool lowIncomeApplied = r.nmi1 > 850 && r.lec == 1;
  if (lowIncomeApplied && num(m.Text21) > 0) {
    warn(
        "Noncustodial parent low income exemption yet custodial paying medical insurance!  This "
        "cancels cash medical support but does NOT affect child support.  Total obligation by "
        "the NCP is less.");
    t.emptyParagraph();
  }
  if (lowIncomeApplied && num(m.Text13) > 0) {
    warn(
        "Noncustodial parent low income exemption yet noncustodial parent paying medical "
        "insurance!  This cancels cash medical support but does NOT affect child support.  "
        "Total obligation by the NCP is less.");
    t.emptyParagraph();
  }
  if (r.maxcs == 1) {
    warnInRed(
        " ** Warning - the income levels in this calculation are beyond the scope of the "
        "guidelines.");
    warnInRed("** Minimum Child Support under guidelines displayed above");
  }

  t.step = 779;
  // A setting that cannot be read leaves the note out.
  if (common::settingsFirstValue(p.userp + "brm-autoupdateconfig.txt") == 0.0)
    warn("Note: The automatic update feature in this program has been turned off.");
  // Written with note() because it is no finding, and placed last because each check above may
  // still set the flag.
  if (!any) t.note("No unusual information was found.");
}

}  // namespace brm
