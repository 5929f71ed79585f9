/*
 * Net monthly income and the number of children pick a whole percentage, which is applied to gross
 * income to give a parent's reasonable cost. The calculation step writes that cost to the cash
 * medical boxes, lets entered insurance and then overrides replace it, and derives the monthly
 * label from the box. The report works the costs out afresh from the results record and changes no
 * box. Both need the net and gross incomes of the record to be current.
 */
#include "engine/cash_medical.h"

#include <exception>

#include "common/text_value.h"
#include "engine/case_view.h"
#include "engine/guideline.h"
#include "engine/parent_fields.h"
#include "engine/steps.h"

namespace brm {

namespace {

constexpr double kNoCashMedicalAtOrBelow = 850;
// The lowest net monthly income of the 2%, 3%, 4% and 5% rates, by children 1 to 5 or more.
constexpr double kRateFrom[5][4] = {{1051, 1251, 1401, 1551},
                                    {1151, 1451, 1751, 2001},
                                    {1201, 1551, 1901, 2251},
                                    {1251, 1651, 2051, 2401},
                                    {1301, 1751, 2151, 2551}};
constexpr const char* kBeyondReasonable =
    "Warning - Health insurance entered is beyond reasonable cost";

// Whole per cent, so that the yearly amount 12 x M is exact for whole-dollar incomes.
int ratePercent(double netMonthly, double children) {
  // The bound itself is still free: 850 gives 0 and 850.01 gives 1.
  if (netMonthly <= kNoCashMedicalAtOrBelow) return 0;
  // This must come before the row is chosen, because scheduleChildren turns a count of 0 into 1
  // and the one-child thresholds would then apply.
  if (children < 1) return 1;
  const double* from = kRateFrom[scheduleChildren(children) - 1];
  int percent = 1;
  // The thresholds rise along the row, so the last one reached decides. Two children and a net
  // income of 1500 reach 1151 and 1451 but not 1751, which gives 3 per cent.
  for (int k = 0; k < 4; ++k)
    if (netMonthly >= from[k]) percent = k + 2;
  return percent;
}

// One parent's reasonable cost of health insurance.
struct ReasonableCost {
  int percent = 0;
  double yearly = 0;   // 12 x the monthly amount
  double monthly = 0;  // percent x gross monthly income
};

ReasonableCost reasonableCost(double netMonthly, double grossYearly, double children) {
  ReasonableCost r;
  r.percent = ratePercent(netMonthly, children);
  r.yearly = r.percent * grossYearly / 100;
  // The divisor joins 100 for the percentage and 12 for the months. At 3 per cent, a yearly gross
  // of 36000 gives 1080 a year and 90 a month.
  r.monthly = r.percent * grossYearly / 1200;
  return r;
}

std::string money(double v) { return common::format(v, "$##,##0.00"); }

}  // namespace

double cashMedicalRate(double netMonthly, double children) {
  return ratePercent(netMonthly, children) / 100.0;
}

void cashmedicalcalc(CaseView& v) {
  const common::ResultsRecord& r = v.r;
  forms::TextBox& ncCash = v.noncustodial.cashMedical;
  forms::TextBox& cCash = v.custodial.cashMedical;
  const forms::TextBox& ncInsurance = v.noncustodial.healthInsurance;
  const forms::TextBox& cInsurance = v.custodial.healthInsurance;
  // Any failure ends the step quietly; the boxes keep what was written so far.
  try {
    // Both labels are emptied first, so that a warning from an earlier run does not outlast the
    // input that caused it, even if a later line throws.
    v.cashMedicalWarning.setCaption("");
    v.cashMedicalMonthly.setCaption("");
    const double children = num(v.supportChildren);
    const bool insured = num(ncInsurance) > 0 || num(cInsurance) > 0;

    ReasonableCost nc = reasonableCost(r.pnmi1, r.grossincomeyr1, children);
    ncCash.setText(common::format(nc.yearly, "#0.00"));
    // The insurance box is compared as a yearly amount, and insurance exactly equal to the cost
    // gives no warning.
    if (num(ncInsurance) > nc.yearly) v.cashMedicalWarning.setCaption(kBeyondReasonable);
    // Insurance entered by either parent removes all cash medical support.
    if (insured) {
      ncCash.setText("");
      cCash.setText("");
    }

    ReasonableCost c = reasonableCost(r.pnmi2, r.grossincomeyr2, children);
    // This only sets the warning and never clears it, so one raised for the noncustodial parent
    // stands when the custodial parent's insurance is within bounds.
    if (num(cInsurance) > c.yearly) v.cashMedicalWarning.setCaption(kBeyondReasonable);
    if (insured) {
      ncCash.setText("");
      cCash.setText("");
    } else if (v.sharedCare.value() == 1) {
      cCash.setText(common::format(c.yearly, "#0.00"));
    } else {
      // The custodial parent pays cash medical support only under shared physical care.
      cCash.setText("0.00");
    }

    // Overrides apply even over entered insurance.
    const forms::TextBox& ncOverride = v.noncustodial.cashMedicalOverride;
    const forms::TextBox& cOverride = v.custodial.cashMedicalOverride;
    // The text is copied as typed, without formatting. Any text counts as an override, so "0"
    // replaces a computed amount while an empty box leaves it alone.
    if (!ncOverride.text().empty()) ncCash.setText(ncOverride.text());
    if (!cOverride.text().empty()) cCash.setText(cOverride.text());

    // The box is read back instead of using nc.monthly, so that an override reaches the label: an
    // override of 1200 shows $100.00.
    v.cashMedicalMonthly.setCaption(money(num(ncCash) / 12));
  } catch (const std::exception&) {
  }
}

std::string cashMedicalReport(CaseView& v) {
  const common::ResultsRecord& r = v.r;
  const forms::TextBox& ncInsurance = v.noncustodial.healthInsurance;
  const forms::TextBox& cInsurance = v.custodial.healthInsurance;
  const double children = num(v.supportChildren);
  std::string text;
  auto line = [&text](const std::string& s) { text += s + "\r\n"; };

  // The labels of the two blocks differ in their capitals.
  auto block = [&](double netMonthly, double grossYearly, const forms::TextBox& insurance,
                   const char* netLabel, const char* grossLabel) {
    if (netMonthly <= kNoCashMedicalAtOrBelow) {
      line("     Net income below $850 - reasonable cost is $0.");
      line("");
      return;
    }
    ReasonableCost cost = reasonableCost(netMonthly, grossYearly, children);
    line(netLabel + money(netMonthly));
    line("     Percentage Rate: " + common::format(cost.percent, "#0") + "%");
    line(grossLabel + money(grossYearly / 12));
    line("     Percent x Monthly Gross Income: " + money(cost.monthly));
    // Both comparisons use the yearly cost. Insurance equal to it prints this line alone, and only
    // a larger amount prints the beyond-reasonable line too.
    if (num(insurance) >= cost.yearly)
      line("     Health insurance entered overrides cash medical support.");
    if (num(insurance) > cost.yearly) line("     ** Health insurance is beyond reasonable cost **");
    line("     Monthly reasonable cost (cash medical support) is " + money(cost.monthly));
    line("     Yearly reasonable cost (cash medical support) is " + money(cost.yearly));
  };

  line("Health Insurance Reasonable Cost Calculator");
  line("");
  // Insurance from either parent prints this notice, by the same test that empties both boxes in
  // cashmedicalcalc.
  if (num(ncInsurance) > 0 || num(cInsurance) > 0) {
    line("*** OVERRIDE ***");
    line(
        "You have entered Cost of Child's Health Insurance.  This removes cash medical support "
        "obligation.");
    line("");
  }
  line("NONCUSTODIAL PARENT");
  line("");
  block(r.pnmi1, r.grossincomeyr1, ncInsurance, "     Net income: ", "     Gross Income: ");
  line("");
  line("");
  line("CUSTODIAL PARENT");
  line("");
  block(r.pnmi2, r.grossincomeyr2, cInsurance, "     Net Income: ", "     Gross income: ");
  return text;
}

void cashmedicalinfo(CaseView& v) {
  std::string report;
  // A failure shows nothing.
  try {
    // The whole text is built before anything is shown, so an exception halfway leaves no partial
    // report on screen. Exceptions from tell itself are not caught here.
    report = cashMedicalReport(v);
  } catch (const std::exception&) {
    return;
  }
  v.tell(report);
}

}  // namespace brm
