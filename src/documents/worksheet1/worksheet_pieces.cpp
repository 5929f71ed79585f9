#include "documents/worksheet1/worksheet_pieces.h"

#include "app/program.h"
#include "common/rtf_builder.h"
#include "common/text_value.h"
#include "engine/guideline.h"

namespace brm::worksheet {

std::string dollars(const common::Variant& value) { return common::formatted(value, "$##,##0.00"); }

std::string subtracted(const common::Variant& value) { return "<" + plainAmount(value) + ">"; }

std::string plainAmount(const common::Variant& value) {
  return common::formatted(value, "##,##0.00");
}

std::string weekly(const common::Variant& monthly) {
  const double printed = common::roundDecimal(monthly.num(), 2);
  return dollars(printed * 12 / 52);
}

std::string count(double value) { return common::format(value, "0"); }

std::string children(double number) { return number == 1 ? "child" : "children"; }

bool belowLowIncome(double count, double income) {
  if (!(count >= 1)) return true;
  return income < lowIncomeThreshold(scheduleChildren(count));
}

void continuationHeading(common::RtfBuilder& doc) {
  doc.text("Child Support Guidelines Worksheet (").i().text("cont'd").i0().text(")").par();
}

bool custodialPetitions(const Program& p) { return p.Form5.petitioner.str() == "C"; }

const common::Variant& petitionerSide(const Program& p, const common::Variant& noncustodial,
                                      const common::Variant& custodial) {
  return custodialPetitions(p) ? custodial : noncustodial;
}

const common::Variant& respondentSide(const Program& p, const common::Variant& noncustodial,
                                      const common::Variant& custodial) {
  return custodialPetitions(p) ? noncustodial : custodial;
}

std::string representedParty(Program& p) {
  if (p.Form5.represent.str().empty()) p.Form5.represent = "Petitioner";
  return p.Form5.represent.str();
}

std::string representedName(Program& p) {
  const bool petitioner = representedParty(p) == "Petitioner";
  const bool custodial = petitioner == custodialPetitions(p);
  return custodial ? p.Form1.Text2.text() : p.Form1.Text1.text();
}

}  // namespace brm::worksheet
