// Worksheet Form 1 from page III on: section III, the guideline amount, with III.a, the
// extraordinary visitation credit (section IV takes section III's place under shared physical
// care), then the split custody summary, section V, section VI and the closing blocks.

#include <string>

#include "app/program.h"
#include "app/results_window.h"
#include "common/rtf_builder.h"
#include "common/text_value.h"
#include "documents/worksheet1/worksheet1.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "engine/parent_fields.h"
#include "input/main_screen.h"

namespace brm {

namespace {

using common::RtfBuilder;
using common::TabStop;
using worksheet::dollars;

// Used under line H and again under line M, so the two weekly lines carry the same label.
constexpr const char* kWeeklyLine = "Weekly Guideline Amount of Child Support For NCP ";

// The heading's mark of the every-other-year mode: " - YEAR ONE", " - YEAR TWO" or "".
std::string yearMark(Program& p) {
  // With Check3 at 1 the amounts stand in section IV, and the heading carries no year mark even
  // when everyotheryear is 1 or 2.
  if (p.Form5.Check3.value() == 1) return "";
  const double year = p.Form5.everyotheryear.num();
  return year == 1 ? " - YEAR ONE" : year == 2 ? " - YEAR TWO" : "";
}

// A line of the section: its text, the tabs to its column and the amount, then an empty
// line. The blank before the letter ends the control word before it.
void line(RtfBuilder& doc, const std::string& label, int tabs, const std::string& amount) {
  // `tabs` depends on the stops the caller set last: in guidelineLines a label ending before 5400
  // needs 5 tabs for the combined column at 8800 and 3 for the noncustodial one at 7100.
  doc.text(label);
  for (int k = 0; k < tabs; ++k) doc.tab();
  doc.text(amount).par().par();
}

// A note of the low-income rule under its line, indented by blanks.
void note(RtfBuilder& doc, const std::string& text) { doc.text(text).par().par(); }

void visitationCredit(Program& p, RtfBuilder& doc, const std::string& numeral) {
  Form5& r = p.Form5;
  const std::string& band = p.Form1.Combo14.text();
  doc.par().par();
  doc.b().text(numeral + " EXTRAORDINARY VISITATION CREDIT: ").b0().par().par();
  doc.pard({TabStop::right(7100)});
  // The first three characters of the band choose the rate: "128" sets 0.15, which line K prints
  // as 15%. Another start leaves evperc as it was, so changed wording in Combo14 must keep these
  // beginnings.
  const std::string first = band.substr(0, 3);
  if (first == "128") r.evperc = 0.15;
  if (first == "148") r.evperc = 0.20;
  if (first == "167") r.evperc = 0.25;
  line(doc, "I. Proportionate Share of Basic Obligation Before Health Insurance ", 1,
       dollars(r.psobobhi));
  line(doc, "J. Number of court-ordered visitation overnights with the noncustodial parent ", 1,
       band);
  line(doc, "K. Extraordinary Visitation Credit Percentage ", 1,
       worksheet::count(r.evperc * 100) + "%");
  line(doc, "L. Extraordinary Visitation Credit  ", 1, dollars(r.evc));
  // Lines M and its weekly form both read emsa, so it is set before them: msa 600 with evc 90
  // gives 510.
  r.emsa = r.msa - r.evc;
  line(doc, "M. Guideline Amount of Child Support ", 1, dollars(r.emsa));
  if (r.Check2.value() == 1)
    line(doc, "     " + std::string(kWeeklyLine), 1, worksheet::weekly(r.emsa));
  doc.par().par().crlf();
}

}  // namespace

// The custodial parent (fields ending in 2) stands in the left column, the noncustodial parent
// (ending in 1) in the middle. Incomes, shares and msa must already be in Form5; the method itself
// sets only the premiums f1t13, f1t21 and ncpcosthealthins.
void worksheet::guidelineLines(Program& p, RtfBuilder& doc, const GuidelineLines& form) {
  Form1& m = p.Form1;
  Form5& r = p.Form5;
  doc.b0().par().crlf();
  doc.pard().par().crlf();
  doc.pard({TabStop::centre(4900), TabStop::centre(6700), TabStop::centre(8300)});
  doc.b().tab().text("Custodial ").tab().text("Noncustodial ").tab().text("Combined").par();
  doc.b().tab().text("  Parent  ").tab().text("   Parent ").b0().par();
  doc.pard({TabStop::explicitLeft(4500), TabStop::explicitLeft(6200)});
  // One answer fills all four boxes: the two columns mirror each other, so each parent gets
  // exactly one role.
  const bool custodial = worksheet::custodialPetitions(p);
  doc.tab().text(custodial ? "[X] Petitioner " : "[ ] Petitioner ");
  doc.tab().text(custodial ? "[ ] Petitioner " : "[X] Petitioner ").par();
  doc.tab().text(custodial ? "[ ] Respondent " : "[X] Respondent ");
  doc.tab().text(custodial ? "[X] Respondent " : "[ ] Respondent ").par().par();
  // The stops alternate amounts and signs: custodial 5400, "+" 5900, noncustodial 7100, "=" 7600,
  // combined 8800.
  doc.pard({TabStop::right(5400), TabStop::right(5900), TabStop::right(7100), TabStop::right(7600),
            TabStop::right(8800)});

  doc.text("A. Adjusted Net Monthly Income ").tab().text(dollars(r.anmi2)).tab().text("+ ");
  doc.tab().text(dollars(r.anmi1) + " ").tab().text("= ").tab();
  doc.text(dollars(r.anmi1 + r.anmi2)).par().par();
  doc.text("B. Proportional Share of Income").tab();
  doc.text(worksheet::plainAmount(r.percinc2) + "%").tab().text("+ ").tab();
  doc.text(worksheet::plainAmount(r.percinc1) + "%").tab().text("= ").tab().text("100%");
  doc.par().par();
  line(doc, "C. Number of Children for Whom Support is Sought ", 5, m.Combo13.text());

  // Only the noncustodial parent's income is tested here, while jointCarePremiums tests both
  // parents.
  const bool lowIncome = worksheet::belowLowIncome(num(m.Combo13), r.anmi1);
  // Yearly premiums become monthly ones: 1200 gives 100. Low income then clears both, the
  // custodial parent's too, so line E adds up to zero.
  r.f1t13 = num(m.Text13) / 12;
  r.f1t21 = num(m.Text21) / 12;
  if (lowIncome) {
    r.f1t13 = 0;
    r.f1t21 = 0;
  }
  // Must follow the low-income reset, or it would keep the entered premium instead of zero.
  r.ncpcosthealthins = r.f1t13;

  line(doc, "D. Basic Support Obligation Before Health Insurance ", 5, dollars(r.bsobhi));
  if (lowIncome) note(doc, "     * Low income exemption *");
  doc.text("E. Cost of Child(ren)'s Health Insurance Premium").tab().text(dollars(r.f1t21));
  doc.tab().text("+ ").tab().text(dollars(r.f1t13)).tab().text("= ").tab();
  doc.text(dollars(r.f1t13 + r.f1t21)).par().par();
  // The variance note computes its amount from Text13 because f1t13 is already zero here: 600 a
  // year is reported as 50 a month.
  if (lowIncome && !form.premiumVariance)
    note(doc, "     * Low income exemption - medical insurance set to zero *");
  else if (lowIncome && num(m.Text13) > 0)
    note(doc, "    * Low income exemption variance - Noncustodial parent pays " +
                  dollars(num(m.Text13) / 12) + " monthly medical insurance. *");
  else if (lowIncome)
    note(doc, "    * Low income exemption *");
  // Only the printed text becomes zero in lines F and G; totalobligation, ps1 and ps2 keep their
  // values. Line H prints msa unchanged.
  line(doc, "F. Total Obligation ", 5, lowIncome ? "$0.00" : dollars(r.totalobligation));
  if (lowIncome) note(doc, "     * Low income exemption - Total Obligation set to zero *");
  doc.text("G. Each Parent's Share of Total Obligation ").tab();
  doc.text(lowIncome ? "$0.00" : dollars(r.ps2)).tab().tab();
  doc.text(lowIncome ? "$0.00" : dollars(r.ps1)).par().par();
  if (lowIncome) note(doc, "     * Low income exemption - Share of Total Obligation set to zero *");
  line(doc, "H. Guideline Amount of Child Support for NCP ", 3, dollars(r.msa));
  if (r.Check2.value() == 1)
    line(doc, "     " + std::string(kWeeklyLine), 3, worksheet::weekly(r.msa));
  // IncomePage::totals refreshes cmms1 on the noncustodial parent's page, so the income pages have
  // to be built first.
  if (form.cashMedicalLine && r.cmms1 > 0)
    line(doc, "I.  Cash Monthly Medical Support for NCP ", 3, dollars(r.cmms1));

  // A band starting with "0" means no credit; other text adds the block after line H.
  if (m.Combo14.text().substr(0, 1) != "0") visitationCredit(p, doc, form.visitationNumeral);
}

void guidelineSection(Program& p, RtfBuilder& doc) {
  worksheet::guidelineLines(p, doc, {"III.a.", true, true});
}

// `summary` is read only for SecondOfPair and must not be null there; the other parts may pass
// null, as doform1 does.
void doform1page345(Program& p, RtfBuilder& doc, WorksheetPart part, const SplitSummary* summary) {
  Form5& r = p.Form5;
  worksheet::guidelineHeading(doc, "III.", yearMark(p));
  // Each branch ends the heading's bold itself: this one after "(see below)", the other at the
  // start of guidelineLines.
  if (r.Check3.value() == 1) {
    doc.text(" (see below) ").b0().par().par();
    sharedCareSection(p, doc);
  } else {
    guidelineSection(p, doc);
  }
  if (part == WorksheetPart::FirstOfPair) {
    // The second worksheet of the pair closes the document.
    doc.page().crlf();
    return;
  }
  // The offset needs the results of both worksheets, so it follows the second one, and the page
  // break starts the closing blocks on a new page.
  if (part == WorksheetPart::SecondOfPair) {
    splitSummary(p, doc, *summary);
    doc.page().crlf();
  }
  specialFindings(p, doc);
  childrenTables(p, doc);
  verification(p, doc);
}

}  // namespace brm
