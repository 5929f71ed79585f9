// Pages I and II of Worksheet Form 1: for each parent the road from gross income to the
// adjusted net monthly income (sources of income, federal and Iowa tax, FICA, the other
// deductions). Page I shows the petitioner, page II the respondent; the wording follows the
// parent, the labels PETITIONER and RESPONDENT follow the page.

#include <exception>
#include <string>

#include "app/program.h"
#include "app/results_window.h"
#include "common/letter_case.h"
#include "common/rtf_builder.h"
#include "common/text_value.h"
#include "documents/worksheet1/worksheet1.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "engine/parent_fields.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm {

namespace {

using common::RtfBuilder;
using common::TabStop;
using common::Variant;
using worksheet::dollars;
using worksheet::plainAmount;
using worksheet::subtracted;

// Told to the user through c.tell. cpetform1 may tell it once for each failed step, ncpetform1 at
// most once.
constexpr const char* kProblem = "There was a problem creating Child Support Worksheet Form #1";

// The parent's name as the pages print it, in capitals.
std::string upperName(Program& p, int which) {
  // Parent 1 is the noncustodial parent, named in Text1; parent 2 is the custodial one, named in
  // Text2. The same numbers select the fields in IncomePage.
  return common::upperText(which == 1 ? p.Form1.Text1.text() : p.Form1.Text2.text());
}

// One income page from its role lines to its page break; the heading comes before it.
class IncomePage {
 public:
  // Keeps references to the program and the builder, so a page must not outlive them. `which`
  // chooses the parent and with it the wording and the fields; `firstPage` changes only the
  // party's label in totals, because either parent can be the petitioner.
  IncomePage(Program& p, RtfBuilder& doc, int which, bool firstPage)
      : p_(p), r_(p.Form5), doc_(doc), f_(p.caseView.parent(which)), firstPage_(firstPage) {}

  // Each section appends straight to the document, so the order of the calls is the order on
  // paper. If one throws, the text before it stays and the closing page break is not written.
  void build() {
    roleLines();
    sectionA();
    sectionB();
    sectionC();
    sectionD();
    sectionE();
    totals();
    doc_.page().crlf();
  }

 private:
  // Decides both the wording variants and the field that own() returns.
  bool custodial() const { return f_.which == 2; }
  // "\plain\fs18\f0", with the second "\f0" that the custodial parent's wording repeats.
  RtfBuilder& plainAgain(bool repeat) {
    doc_.plain();
    return repeat ? doc_.f(0) : doc_;
  }
  // A row: its paragraph, then "\plain\fs18\f0 \tab" and the label.
  RtfBuilder& row(std::initializer_list<TabStop> stops, const std::string& label,
                  bool repeatFont = false) {
    // pard sets the stops anew, so each row names its own. The row's leading tab uses up the first
    // stop: with 360 and 6880 the label starts at 360 and the caller's next tab carries the amount
    // to 6880. The paragraph stays open for the caller to end with par.
    doc_.pard(stops);
    return plainAgain(repeatFont).delimit().tab().text(label);
  }
  // The noncustodial parent's value always comes first; swapped arguments would print the other
  // parent's figures. It returns a reference, so pass lasting fields, not temporaries.
  const Variant& own(const Variant& noncustodial, const Variant& custodialValue) const {
    return custodial() ? custodialValue : noncustodial;
  }
  // pe counts the parent as well: 3 exemptions print as 2 dependents.
  std::string claimed() const { return worksheet::count(f_.pe - 1); }

  void roleLines();
  void sectionA();
  void sectionB();
  void sectionC();
  void sectionD();
  void sectionE();
  void totals();
  void filingStatusLine(const std::string& order, const Variant& deduction, bool amountAlways);
  void spousalSupport();

  Program& p_;
  Form5& r_;
  RtfBuilder& doc_;
  ParentFields f_;
  bool firstPage_;
};

// Joint care goes before the role: with Check3 at 1 both pages mark only the joint box. Otherwise
// the box follows the parent, not the page.
void IncomePage::roleLines() {
  std::string box;
  if (r_.Check3.value() == 1)
    box = "[ ] Custodial Parent   [ ] Noncustodial Parent   [X] Joint Physical Care";
  else if (custodial())
    box = "[X] Custodial Parent   [ ] Noncustodial Parent   [ ] Joint Physical Care";
  else
    box = "[ ] Custodial Parent   [X] Noncustodial Parent   [ ] Joint Physical Care";
  doc_.plain().f(0).text(box).par().crlf();
  // Bold until the next \plain.
  const double dependents = f_.pe - 1;
  doc_.plain().f(0).b().tab().tab();
  doc_.text("(claiming " + worksheet::count(dependents) + " " + worksheet::children(dependents) +
            " as tax dependents)");
  doc_.fs(18).par().crlf();
  const double year = r_.everyotheryear.num();
  // The same condition as yearMark uses for the heading of section III, so pages and heading
  // agree. The name is Text1, the noncustodial parent's, on both pages.
  if ((year == 1 || year == 2) && r_.Check3.value() != 1) {
    doc_.plain().text(std::string("*Claiming kids every other year - this page represents the ") +
                      (year == 1 ? "1st" : "2nd") + " year for " + p_.Form1.Text1.text());
    doc_.par().crlf();
  }
}

// The employers' incomes are printed as they stand in the fields, while the total is f_.ti; the
// rows are not added up here.
void IncomePage::sectionA() {
  doc_.pard({TabStop::left(360)});
  plainAgain(custodial()).b().text("A.").tab().text("Sources and Amounts of Annual Income:");
  doc_.b0().par().crlf();
  const Variant& name1 = own(r_.pemp1name, r_.remp1name);
  const Variant& name2 = own(r_.pemp2name, r_.remp2name);
  // The name alone decides whether a row appears; an income without a name shows only as far as it
  // is part of the total.
  auto employer = [this](const Variant& name, const Variant& income) {
    if (name.str().empty()) return;
    doc_.pard({TabStop::left(720), TabStop::right(7700)});
    doc_.plain().delimit().tab();
    // The noncustodial parent's wording keeps a blank between the name and the amount.
    doc_.text(custodial() ? name.str() : name.str() + " ").tab().text(income.str());
    doc_.par().crlf();
  };
  employer(name1, own(r_.pemp1gyi, r_.remp1gyi));
  employer(name2, own(r_.pemp2gyi, r_.remp2gyi));
  // With no employer named, an empty paragraph takes the place of the rows above the total.
  if (name1.str().empty() && name2.str().empty()) doc_.par().crlf();
  row({TabStop::left(6300), TabStop::right(8800)}, "TOTAL:", custodial());
  doc_.tab().text(dollars(f_.ti)).par().crlf();
  doc_.gap().crlf();
}

// Only the first character of the status is compared, in capitals, so at most one letter of
// `order` matches and "HSM" and "SHM" give the same wording. Without a match the wording stays
// empty: `amountAlways` then still prints the deduction, as the state section needs, while the
// federal section drops the whole line.
void IncomePage::filingStatusLine(const std::string& order, const Variant& deduction,
                                  bool amountAlways) {
  const std::string& status = f_.filingStatus.text();
  std::string wording;
  for (char letter : order) {
    if (status.empty() || status[0] != letter) continue;
    if (letter == 'H') wording = "filing as Head of Household";
    if (letter == 'S') wording = "filing as Single";
    if (letter == 'M') wording = "filing as Married Filing Separately";
    break;
  }
  doc_.pard({TabStop::left(1080), TabStop::right(7000)});
  if (amountAlways) {
    // The state's line: the status text, then its own right stop and the amount.
    if (!wording.empty()) doc_.plain().delimit().tab().text(wording + " ");
    doc_.plain().tabStop(TabStop::right(7000)).delimit().tab().text(subtracted(deduction));
    doc_.par().crlf();
  } else if (!wording.empty()) {
    doc_.plain().delimit().tab().text(wording + " ").tab().text(subtracted(deduction));
    doc_.par().crlf();
  }
}

// Called by the federal and the state section, so both show the same amount. It is left out when
// sspo is zero or Check1 of Form11 is set. It only prints; the net taxable incomes are read from
// their own fields.
void IncomePage::spousalSupport() {
  if (f_.sspo == 0 || p_.Form11.Check1.value() == 1) return;
  row({TabStop::left(720), TabStop::right(7000)}, "less spousal support: ");
  doc_.tab().text(subtracted(f_.sspo)).par().crlf();
}

// Leads from taxable gross income through the deductions to net taxable income, then through the
// credits to the final tax. Apart from the untaxed remainder, the figures are read from f_, so a
// changed row here does not change the result below it.
void IncomePage::sectionB() {
  doc_.pard({TabStop::left(360)});
  doc_.plain().f(0).b().text("B.").tab().text("Federal Tax Deduction:").b0().par().crlf();
  doc_.pard().crlf();
  std::string gross = "Gross Annual Taxable Income ";
  // The part of total income outside the federal taxable gross: ti 50000 with fyr 46000 adds a
  // remark of 4000 untaxed. With nothing left over the remark is omitted.
  const double untaxed = f_.ti - f_.fyr;
  if (untaxed > 0) gross += "   (" + dollars(untaxed) + " untaxed)";
  // Plain amounts end at 6880 or 8800, bracketed ones 120 further right at 7000 or 8920. The
  // difference leaves room for the closing bracket, so the digits line up; a row that changes
  // between the two forms needs its stop changed too.
  row({TabStop::left(360), TabStop::right(6880)}, gross, true);
  doc_.tab().text(dollars(f_.fyr)).par().crlf();
  row({TabStop::left(720), TabStop::right(7000)},
      custodial() ? "less 1/2 self-employment (FICA) tax "
                  : "less 1/2 self-employment (FICA) tax: ",
      true);
  doc_.tab().text(subtracted(f_.set)).par().crlf();
  row({TabStop::left(720), TabStop::right(7000)}, "less federal adjustments to income ", true);
  doc_.par();
  row({TabStop::left(720), TabStop::right(7000)},
      "less personal exemptions,  self plus " + claimed() + " dependents ");
  doc_.tab().text(subtracted(f_.fpe)).par().crlf();
  row({TabStop::left(720)}, "less standard deduction").par();
  filingStatusLine("HSM", f_.fs, false);
  spousalSupport();
  row({TabStop::left(360), TabStop::right(6880)}, "Net taxable income - federal:");
  doc_.tab().text(dollars(f_.ntif)).par().crlf();
  // Without credits the tax before credits would equal nothing worth a separate row, so both rows
  // are left out and the final liability follows the net taxable income directly.
  const double credits = num(f_.fedCreditAmount);
  if (credits > 0) {
    row({TabStop::left(360), TabStop::right(6880)}, "Federal Tax Liability:");
    doc_.tab().text(dollars(f_.bftl)).par().crlf();
    row({TabStop::left(360), TabStop::left(720), TabStop::right(7000)},
        custodial() ? "Federal Tax Credits for Dependent Children" : "Federal Tax Credits        ");
    doc_.tab().text(subtracted(credits)).par().crlf();
  }
  row({TabStop::left(360), TabStop::right(8920)}, "Final federal tax liability:");
  doc_.tab().text(subtracted(f_.ftl)).par().crlf();
  doc_.gap().crlf();
}

// Follows the federal section because it deducts that section's final tax, ftl, which already has
// the dependent credits taken off. The self-employment deduction is the same f_.set as in section
// B.
void IncomePage::sectionC() {
  doc_.pard({TabStop::left(360)});
  doc_.plain().b().text("C.").tab().text("State Tax Deduction:").b0().par().crlf();
  row({TabStop::left(360), TabStop::right(6880)}, "Gross Annual Taxable Income:");
  doc_.tab().text(dollars(f_.syr)).par().crlf();
  row({TabStop::left(720), TabStop::right(7000)}, "less 1/2 self employment (FICA) tax:");
  doc_.tab().text(subtracted(f_.set)).par();
  row({TabStop::left(720), TabStop::right(7000)},
      "less federal tax liability (adjusted for dependent tax credit)");
  doc_.tab().text(subtracted(f_.ftl)).par();
  row({TabStop::left(720)}, "less standard deduction").par().crlf();
  // Here the amount is printed even when the filing status matches no letter.
  filingStatusLine("SHM", f_.iowasd, true);
  spousalSupport();
  row({TabStop::left(360), TabStop::right(6880)}, "Net taxable income - state:");
  doc_.tab().text(dollars(f_.ntis)).par().crlf();
  row({TabStop::left(360), TabStop::right(4800)}, "State tax liability (tables):");
  doc_.tab().text(dollars(f_.stl)).par().crlf();
  row({TabStop::left(720), TabStop::right(4920)}, "less pers/dep. credits:");
  doc_.tab().text(subtracted(f_.iacred)).par().crlf();
  // District rates are whole per cents: 0.04 prints 4.
  row({TabStop::left(720), TabStop::right(4800)}, "plus school district surtax (" +
                                                      worksheet::count(f_.stsp * 100) +
                                                      (custodial() ? "%) " : "%)"));
  // plainAmount may return an empty text; the surtax here and the credits below then print "0.00",
  // so the row does not end without a figure.
  const std::string surtax = plainAmount(f_.sts);
  doc_.tab().text(surtax.empty() ? "0.00" : surtax).par().crlf();
  const std::string credits = plainAmount(f_.stateCreditAmount.text());
  row({TabStop::left(720), TabStop::right(4920)}, "less tax credits");
  // plainAmount adds no brackets, so they are written by hand to mark the credits as a deduction.
  doc_.tab().text("<" + (credits.empty() ? std::string("0.00") : credits) + ">").par().crlf();
  // The refund, not the sign of estl, chooses the form of the last line. With a refund the sign is
  // turned and the plain column used: an estl of -150 prints as 150. Without one, estl is shown as
  // a bracketed deduction.
  if (f_.tempc != 0) {
    row({TabStop::left(720), TabStop::right(4800)}, "plus child care tax credit refund");
    doc_.tab().text(plainAmount(f_.tempc)).par().crlf();
    // The refund adds to income: no brackets.
    row({TabStop::left(360), TabStop::right(8800)}, "Final state tax liability:");
    doc_.tab().text(plainAmount(0 - f_.estl.num())).par().crlf();
  } else {
    row({TabStop::left(360), TabStop::right(8920)}, "Final state tax liability:");
    doc_.tab().text(subtracted(f_.estl)).par().crlf();
  }
  doc_.gap().crlf();
}

// The income outside FICA is what remains of ti after ficayr: 50000 less 45000 leaves 5000. The
// rate row is fixed wording; the tax is read from ficatax and not worked out from that rate here.
void IncomePage::sectionD() {
  doc_.pard({TabStop::left(360)});
  doc_.plain().b().text("D.").tab().text("Social Security and Medicare Tax Deduction:").b0();
  doc_.par().crlf();
  row({TabStop::left(360), TabStop::right(6880)}, "Annual earned income:");
  doc_.tab().text(dollars(f_.ficayr)).par().crlf();
  row({TabStop::left(360)}, "Income not subject to FICA:  " + dollars(f_.ti - f_.ficayr));
  doc_.par().crlf();
  row({TabStop::left(360)},
      custodial() ? "Applicable rate (7.65% wages or 15.3% self-employment as adjusted)"
                  : "Applicable rate (7.65% or 15.3% as adjusted)");
  doc_.par().crlf();
  row({TabStop::left(360), TabStop::right(8920)},
      "Annual Social Security and Medicare tax liability");
  doc_.tab().text(subtracted(f_.ficatax)).par().crlf();
  doc_.gap().crlf();
}

void IncomePage::sectionE() {
  doc_.pard({TabStop::left(360)});
  doc_.plain().b().text("E.").tab().text("Other Deductions (annual basis):").b0().par().crlf();
  // Shared by the rows whose amounts count as deductions in the outer column. The `credit` stops
  // further down serve the rows that only lead to net child care, in the inner column.
  const std::initializer_list<TabStop> total = {TabStop::left(360), TabStop::right(8920)};
  row(total, "1. Mandatory Pension:").tab().text(subtracted(num(f_.pension))).par();
  row(total, "2. Union dues:").tab().text(subtracted(num(f_.unionDues))).par();
  row(total, "3. Actual medical support paid pursuant to court order or administrative").par();
  // The second half of a long label is written without row(), because no pard is wanted: the
  // paragraph keeps the stops of the line above, and the amount still reaches 8920.
  doc_.plain().delimit().tab().text(
      "   order in another order for other children, not the pending matter:");
  doc_.tab().text(subtracted(f_.amspo)).par();
  row(total, "4. Prior obligation of child support and spouse support actually").par();
  doc_.plain().delimit().tab().text("   paid pursuant to court or administrative order:");
  doc_.tab().text(subtracted(f_.pocsss)).par().crlf();
  row(total,
      "5. Deductions for " + f_.additionalDependents.text() + " additional qualified dependents:");
  doc_.tab().text(subtracted(f_.add)).par();
  // The gross cost stands unbracketed in the inner column; the credits and the refund below reduce
  // it, and only the net, ncce, goes to the outer column. The refund tempc is the one shown in
  // section C.
  row({TabStop::left(360), TabStop::right(6880)}, "6. Child care expenses: (present action)");
  doc_.tab().text(dollars(f_.cce)).par();
  const std::initializer_list<TabStop> credit = {TabStop::left(720), TabStop::right(7000)};
  row(credit, "less federal tax credits:").tab().text(subtracted(f_.tempf)).par();
  row(credit, "less state tax credits:").tab().text(subtracted(f_.temps)).par();
  row(credit, "less state tax refund:").tab().text(subtracted(f_.tempc)).par();
  std::string inCare;
  // The number of children appears only when an expense is entered. It is printed as the field
  // shows it; val() turns it into a number just to choose the noun.
  if (num(f_.childCareExpense) != 0) {
    const std::string& shown = f_.childCareCount.text();
    inCare = "(" + shown + " " + worksheet::children(common::val(shown)) + ")";
  }
  row(total, "Net child care expenses: " + inCare).tab().text(subtracted(f_.ncce));
  doc_.par().crlf();
  doc_.gap().crlf();
}

// The party's label follows the page, while the amounts follow the parent: a custodial petitioner
// reads "Petitioner" with the custodial fields.
void IncomePage::totals() {
  const std::string party = firstPage_ ? "Petitioner" : "Respondent";
  auto total = [this](const std::string& label, const Variant& amount) {
    doc_.pard({TabStop::right(8800)});
    doc_.plain().b().text(label).b0().tab().text(dollars(amount)).par().crlf();
  };
  total("Preliminary Net Annual Income:", f_.pnai);
  total("Preliminary Average Monthly Income of " + party, f_.pnmi);
  // Must come before the next row, which prints cmms1, and before section III or IV, which read it
  // again. Text14 is a yearly amount: 1200 gives 100 a month. The custodial page leaves cmms1 and
  // cmms2 alone.
  if (!custodial()) r_.cmms1 = num(p_.Form1.Text14) / 12;
  total("Cash Monthly Medical Support ordered in this pending action", own(r_.cmms1, r_.cmms2));
  doc_.pard({TabStop::right(8800)});
  doc_.plain().b().text("Adjusted Net Monthly Income of " + party + " ").b0();
  doc_.text("(Preliminary Average Monthly").par().crlf();
  doc_.plain().text("income minus monthly cash medical support ordered in this action)");
  // Read as it stands in Form5; the subtraction that the label describes is not done here, so a
  // new cmms1 does not change it.
  doc_.tab().text(dollars(own(r_.anmi1, r_.anmi2))).par().crlf();
}

void incomePage(Program& p, RtfBuilder& doc, int which, bool firstPage) {
  IncomePage(p, doc, which, firstPage).build();
}

// The heading of page II, the same in both variants.
void respondentHeading(Program& p, RtfBuilder& doc, int which) {
  // `which` must be the parent not shown on page I, otherwise the name and the figures below would
  // not belong together.
  doc.plain().b().text("II.").tab().text("NET MONTHLY INCOME OF RESPONDENT").b0();
  doc.text(", " + upperName(p, which)).par().crlf();
}

}  // namespace

void cpetform1(DocumentContext& c, RtfBuilder& doc) {
  Program& p = c.p;
  Form5& r = p.Form5;
  // A failing step is told and the next one runs.
  auto step = [&c](auto&& build) {
    // Whatever the failed step had already appended remains in the document; nothing is rolled
    // back.
    try {
      build();
    } catch (const std::exception&) {
      c.tell(kProblem);
    }
  };
  step([&] {
    doc.pard().fs(18).qc().crlf();
    doc.tx(2300).tx(7000).crlf();
    doc.text(" ").b().text("CHILD SUPPORT GUIDELINES WORKSHEET").b0();
    const std::string exhibit = worksheet::exhibit(p);
    if (!exhibit.empty()) doc.tab().text(exhibit + " ");
    doc.par();
    // Without a docket number a blank paragraph holds the place of the case line.
    if (!r.docket.str().empty())
      doc.pard().plain().text("Case No: " + r.docket.str()).par();
    else
      doc.text(" ").par();
    doc.pard({TabStop::left(360)});
    doc.plain().f(0).b().text("I.").tab().text("NET MONTHLY INCOME OF PETITIONER").b0();
    doc.text(", " + upperName(p, 2)).par().crlf();
  });
  step([&] { incomePage(p, doc, 2, true); });
  step([&] {
    doc.par().plain().crlf();
    worksheet::continuationHeading(doc);
    doc.pard().ql().tqr().tx(7500);
    doc.pard({TabStop::left(360)});
    respondentHeading(p, doc, 1);
  });
  step([&] { incomePage(p, doc, 1, false); });
}

void ncpetform1(DocumentContext& c, RtfBuilder& doc) {
  Program& p = c.p;
  Form5& r = p.Form5;
  // A failure ends both pages where they are; the worksheet goes on with page III.
  try {
    // Font 1 holds for the title only until the next plain(), which returns to font 0 at the same
    // size.
    doc.pard().qc().f(1).b0().fs(18).b().text("CHILD SUPPORT GUIDELINES WORKSHEET").b0();
    const std::string exhibit = worksheet::exhibit(p);
    // Eight blanks before the exhibit; the first of them ends the bold switch.
    if (!exhibit.empty()) doc.text("       " + exhibit);
    doc.par();
    if (!r.docket.str().empty()) doc.plainOnly().pard().text("Case No: " + r.docket.str());
    doc.par();
    doc.pard({TabStop::left(360)});
    doc.plain().b().text("I.").tab().text("NET MONTHLY INCOME OF PETITIONER").b0();
    doc.text(", " + upperName(p, 1)).par().crlf();
    incomePage(p, doc, 1, true);
    doc.pard().crlf();
    worksheet::continuationHeading(doc);
    doc.pard().ql().tx(360);
    respondentHeading(p, doc, 2);
    incomePage(p, doc, 2, false);
  } catch (const std::exception&) {
    c.tell(kProblem);
  }
}

}  // namespace brm
