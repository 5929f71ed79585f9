/*
 * Turns case values into printed amounts and appends the headings and closing statements of the
 * worksheets to the RTF builder the caller passes in. Who petitions is settled in one place, a "C"
 * in Form5.petitioner, and the column and name helpers follow it, so amounts and names change
 * sides together. The closing pieces are written in the order county line, oath, certificate,
 * attorney's lines, "Prepared by" line; that last piece changes the firm name and ends the
 * document, so nothing may be appended after it.
 */
#include "documents/worksheet1/worksheet_pieces.h"

#include <exception>

#include "app/program.h"
#include "app/results_window.h"
#include "app/settings.h"
#include "common/error.h"
#include "common/letter_case.h"
#include "common/rtf_builder.h"
#include "common/text_value.h"
#include "engine/guideline.h"
#include "input/main_screen.h"

namespace brm::worksheet {

std::string dollars(const common::Variant& value) { return common::formatted(value, "$##,##0.00"); }

std::string subtracted(const common::Variant& value) { return "<" + plainAmount(value) + ">"; }

std::string plainAmount(const common::Variant& value) {
  return common::formatted(value, "##,##0.00");
}

// Rounds to the cent before converting, so the weekly figure follows from the monthly one on the
// page and not from hidden fractions: 250 a month gives 3000 / 52 = 57.6923, printed as $57.69.
std::string weekly(const common::Variant& monthly) {
  const double printed = common::roundDecimal(monthly.num(), 2);
  return dollars(printed * 12 / 52);
}

std::string count(double value) { return common::format(value, "0"); }

std::string children(double number) { return number == 1 ? "child" : "children"; }

bool belowLowIncome(double count, double income) {
  // Written as a negation so that a count that is not a number ends here too, as 0 or 0.5 does,
  // before a schedule row is looked up.
  if (!(count >= 1)) return true;
  return income < lowIncomeThreshold(scheduleChildren(count));
}

void continuationHeading(common::RtfBuilder& doc) {
  doc.plain().text("Child Support Guidelines Worksheet (").i().text("cont'd").i0().text(")");
  doc.par().par().crlf();
}

void guidelineHeading(common::RtfBuilder& doc, const std::string& numeral,
                      const std::string& mark) {
  continuationHeading(doc);
  doc.pard({common::TabStop::left(360)});
  doc.plainOnly().f(0).fs(18).b().text(numeral).tab();
  doc.text("CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT" + mark + " ");
}

bool custodialPetitions(const Program& p) { return p.Form5.petitioner.str() == "C"; }

// The result refers to one of the two arguments and lives no longer than it does; with
// temporaries, use it within the same expression.
const common::Variant& petitionerSide(const Program& p, const common::Variant& noncustodial,
                                      const common::Variant& custodial) {
  return custodialPetitions(p) ? custodial : noncustodial;
}

const common::Variant& respondentSide(const Program& p, const common::Variant& noncustodial,
                                      const common::Variant& custodial) {
  return custodialPetitions(p) ? noncustodial : custodial;
}

const std::string& petitionerName(const Program& p) {
  return custodialPetitions(p) ? p.Form1.Text2.text() : p.Form1.Text1.text();
}

const std::string& respondentName(const Program& p) {
  return custodialPetitions(p) ? p.Form1.Text1.text() : p.Form1.Text2.text();
}

std::string exhibit(const Program& p) {
  const std::string& party = p.Form5.represent.str();
  // An empty party is not defaulted here, so the mark depends on order: before representedParty
  // has run an empty Form5.represent gives "", afterwards the same case gives the petitioner's
  // mark.
  if (p.Form5.exhibit.str().empty() || (party != "Petitioner" && party != "Respondent")) return "";
  return party + "'s Exhibit " + p.Form5.exhibit.str();
}

std::string representedParty(Program& p) {
  // The default is stored in the case and not just returned, so code that reads Form5.represent
  // later sees it as well.
  if (p.Form5.represent.str().empty()) p.Form5.represent = "Petitioner";
  return p.Form5.represent.str();
}

std::string representedName(Program& p) {
  // A party text other than exactly "Petitioner" selects the respondent's name.
  return representedParty(p) == "Petitioner" ? petitionerName(p) : respondentName(p);
}

void countyLine(Program& p, common::RtfBuilder& doc) {
  doc.keepWithNext().text("STATE OF IOWA, COUNTY OF " + common::upperText(p.Form5.county.str()) +
                          ":   ss:");
  doc.par().par().crlf();
}

void oath(Program& p, common::RtfBuilder& doc) {
  doc.keepWithNext().plainOnly().f(0).fs(18).tab();
  doc.text("I, " + common::upperText(representedName(p)) +
           ", do hereby swear or affirm that the foregoing statement is true, complete and "
           "correct as I verily believe from all information available to me at this time.");
  doc.par().par().par().crlf();
}

void certificate(Program& p, common::RtfBuilder& doc) {
  doc.keepWithNext().plainOnly().f(0).fs(18).tab();
  doc.text("The undersigned attorney for the " + representedParty(p) +
           " hereby certifies that the foregoing Child Support Guidelines Worksheets were "
           "prepared by me or at my direction in good faith reliance upon information "
           "available to me at this time.");
  doc.par().par().par().crlf();
}

void attorneyLines(Program& p, common::RtfBuilder& doc, int stop) {
  const Form5& r = p.Form5;
  std::string signature = r.lawyername.str();
  if (!r.lawyerpin.str().empty()) signature += ", PIN# " + r.lawyerpin.str();
  doc.pard({common::TabStop::left(stop)}).keepWithNext();
  doc.plain().delimit().tab().text(signature).par().crlf();
  doc.pard({common::TabStop::left(stop)}).keepWithNext();
  doc.plain().delimit().tab().text("(Attorney for " + representedParty(p) + ")").par().crlf();
  // This is the case's own firm, so these lines must be written before preparedBy replaces it with
  // the user's.
  if (!r.firmname.str().empty()) {
    doc.pard({common::TabStop::left(stop)}).keepWithNext();
    doc.plainOnly().f(0).fs(18).delimit().tab().text(r.firmname.str()).par().crlf();
  }
}

void preparedBy(Program& p, common::RtfBuilder& doc) {
  doc.pard().keepWithNext();
  // From here on the case's firm name is the user's.
  takeFirmSetting(p);
  doc.plainOnly().f(0).fs(12).par().text("Prepared by " + p.Form1.firmname.str()).crlf();
  doc.end().crlf();
}

}  // namespace brm::worksheet
