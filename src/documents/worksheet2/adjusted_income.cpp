// Section I of Worksheet Form 2: each parent's adjusted net monthly income from the yearly
// incomes, taxes and deductions, custodial parent first whoever petitions.

#include <string>

#include "app/program.h"
#include "app/results_window.h"
#include "common/rtf_builder.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "documents/worksheet2/worksheet2.h"
#include "engine/parent_fields.h"
#include "input/main_screen.h"

namespace brm {

namespace {

using common::RtfBuilder;
using common::TabStop;
using worksheet::dollars;

constexpr const char* kTwentyPercentNote =
    "*Federal Tax, State Tax & FICA calculated to 20% of gross";

// The stops of a line: the letter at 400, the label at 600 (800 for a sub-item), the custodial
// amount against 6400 and the noncustodial amount against 8800.
void rowSetUp(RtfBuilder& doc) {
  doc.pard({TabStop::left(400), TabStop::left(600), TabStop::left(800), TabStop::right(6400),
            TabStop::right(8800)});
}

// A line's label in 9 points: its letter and text after the tabs that lead to them.
void label(RtfBuilder& doc, const std::string& letter, const std::string& text) {
  doc.plainOnly().f(0).fs(18).delimit().tab().text(letter + " ").tab().text(text).tab();
}

// Both amounts of a line, custodial first, then an empty line.
void amounts(RtfBuilder& doc, double custodial, double noncustodial) {
  doc.text(dollars(custodial) + " ").tab().text(dollars(noncustodial)).par().par().crlf();
}

// Under line A, for each parent whose taxes the twenty-percent mode sets: a note naming that
// parent, set against that parent's column. Without the mode an empty line.
void twentyPercentNotes(const TwentyPercentMode& mode, RtfBuilder& doc) {
  if (!mode.on) {
    doc.tab().par();
    return;
  }
  doc.plainOnly().f(0).fs(14).delimit();
  const bool custodial = mode.custodial;
  const bool noncustodial = mode.noncustodial;
  if (custodial) {
    doc.pard({TabStop::right(6400)})
        .tab()
        .b()
        .text(std::string("Custodial: ") + kTwentyPercentNote);
    doc.b0().par();
  }
  if (noncustodial) {
    doc.pard({TabStop::right(8800)}).tab().b();
    doc.text(std::string("Noncustodial: ") + kTwentyPercentNote).b0().par();
  }
  if (!custodial && !noncustodial) doc.tab().par();
}

}  // namespace

void adjustedIncome(const DocumentContext& c, RtfBuilder& doc) {
  Program& p = c.p;
  Form1& m = p.Form1;
  Form5& r = p.Form5;
  const bool shared = r.Check3.value() == 1;
  doc.plainOnly().f(0).fs(18).b().text("I. ADJUSTED NET MONTHLY INCOME COMPUTATION ").b0().par();
  doc.crlf();
  doc.pard({TabStop::right(6400), TabStop::right(8800)});
  doc.plainOnly().f(0).fs(18).delimit().tab().text("Custodial Parent").tab();
  doc.text(shared ? "Custodial Parent" : "Noncustodial Parent").par().crlf();
  doc.plainOnly().f(0).fs(18).delimit().tab().delimit().text(m.Text2.text()).tab().delimit();
  doc.text(m.Text1.text() + " ").par().crlf();

  if (r.ti1.isEmpty()) r.ti1 = 0;
  if (r.ti2.isEmpty()) r.ti2 = 0;
  doc.pard({TabStop::left(400), TabStop::left(600), TabStop::right(6400), TabStop::right(8800)});
  doc.text("A. ").tab().text("Gross Monthly Income ").tab();
  doc.text(dollars(r.ti2 / 12) + " ").tab().text(dollars(r.ti1 / 12)).par().crlf();
  twentyPercentNotes(c.twentyPercent, doc);
  rowSetUp(doc);
  label(doc, "B.", "Federal Income Tax");
  amounts(doc, r.ftl2 / 12, r.ftl1 / 12);
  rowSetUp(doc);
  label(doc, "C.", "State Income Tax:");
  amounts(doc, r.estl2 / 12, r.estl1 / 12);
  rowSetUp(doc);
  label(doc, "D.", "Social Security Deductions ");
  amounts(doc, r.ficatax2 / 12, r.ficatax1 / 12);
  rowSetUp(doc);
  label(doc, "E.", "Mandatory Pension Deductions ");
  amounts(doc, num(m.Text20) / 12, num(m.Text12) / 12);
  rowSetUp(doc);
  doc.plainOnly().f(0).fs(18).delimit().tab().text("F. ").tab().delimit().tab();
  doc.text("Union Dues ").tab();
  amounts(doc, num(m.Text19) / 12, num(m.Text11) / 12);

  rowSetUp(doc);
  doc.plainOnly().f(0).fs(18).delimit().tab().text("G. ").tab();
  doc.text("Actual Medical Support Paid Pursuant to Court Order or").par().crlf();
  // The label's continuation lines begin at the sub-item's stop.
  auto more = [&doc](const std::string& text) {
    doc.plainOnly().f(0).fs(18).delimit().tab().delimit().tab().delimit().tab().text(text);
  };
  more("Administrative Order in Another Order for Other");
  doc.par().crlf();
  more("Children, Not the Pending Matter ");
  doc.tab();
  amounts(doc, num(m.Text25) / 12, num(m.Text17) / 12);

  rowSetUp(doc);
  doc.plainOnly().f(0).fs(18).delimit().tab().text("H. ").tab();
  doc.text("Prior Obligation of Child Support and Spouse Support ").par().crlf();
  more("Actually Paid Pursuant to Court or Administrative Order  ");
  doc.tab();
  amounts(doc, (num(m.Text23) + num(m.Text24)) / 12, (num(m.Text15) + num(m.Text16)) / 12);

  rowSetUp(doc);
  label(doc, "I.", "Qualified Additional Dependent Deductions ");
  amounts(doc, r.add2 / 12, r.add1 / 12);

  rowSetUp(doc);
  doc.plainOnly().f(0).fs(18).delimit().tab().text("J. ").tab();
  doc.text("Actual Child Care Expense While Custodial Parent* is ").par().crlf();
  more("Employed, Less the Appropriate Income Tax Credit ");
  doc.tab();
  amounts(doc, r.ncce2 / 12, r.ncce1 / 12);

  rowSetUp(doc);
  doc.plain().text("K. ").tab().text("Preliminary Net Income for Each Parent ").tab();
  amounts(doc, r.pnmi2, r.pnmi1);
  rowSetUp(doc);
  doc.plain().delimit().tab().text("L. ").tab();
  doc.text("If ordered in this Pending Matter, Cash Medical Support ").tab();
  amounts(doc, r.cmms2, r.cmms1);
  rowSetUp(doc);
  doc.plain().text("M. ").tab().text("Adjusted Net Monthly Income ").tab();
  amounts(doc, r.anmi2, r.anmi1);

  if (shared) {
    rowSetUp(doc);
    doc.plain().delimit().tab().tab().text(
        "*In cases of joint physical care, use names only and "
        "designate both parents as custodial parents ");
    doc.par().par().crlf();
  }
  doc.page().crlf();
}

}  // namespace brm
