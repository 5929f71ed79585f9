/*
 * Works out a parent's mandatory pension by asking for covered wages and then a percentage, and
 * writes the result into that parent's pension box on the main screen. The parent is picked once,
 * from Form1.ip, and the boxes and message words follow from that choice. Covered wages above the
 * income box raise it before the percentage is asked for, and the recalculation comes last. A
 * separate information box shares the message building but touches no figures.
 */
#include "input/ipers.h"

#include <cctype>
#include <initializer_list>

#include "app/program.h"
#include "app/results_window.h"
#include "common/text_value.h"
#include "input/income_limit.h"
#include "input/main_screen.h"

namespace brm {

namespace {

constexpr double kLargestPercentage = 15.3;

// The lines of a message, each after the first on a new line (a carriage return).
std::string lines(const std::vector<std::string>& rows) {
  std::string text;
  for (size_t k = 0; k < rows.size(); ++k) {
    // The separator goes before each row but the first, so an empty row in the middle becomes a
    // blank line and no break trails the text.
    if (k) text += '\r';
    text += rows[k];
  }
  return text;
}

const char* const kClass1 = "     Class 1 - Common IPERS";
const char* const kClass1Rate = "                   (Teachers, etc. - most common) - 4.10%";
const char* const kClass2 = "     Class 2 - Protection Occupation";
const char* const kClass2Rate = "                   (Fire/Police/Airport firefighters) - 5.63%";
const char* const kClass3 = "     Class 3 - Sheriff / Deputy Sheriff - 7.52%";

}  // namespace

// Scans once from left to right past blanks, sign, digits with at most one point, and exponent;
// the text is a number only if the scan reaches the end.
bool isNumberText(const std::string& text) {
  size_t i = 0, n = text.size();
  while (i < n && text[i] == ' ') ++i;
  while (n > i && text[n - 1] == ' ') --n;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < n; ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      // A second point stops the scan here too: "1.2.3" halts after "1.2" and fails the final
      // test.
      break;
    }
  }
  // Refuses texts such as "." or "-", which pass the loop without a digit.
  if (!digits) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t start = i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    // An exponent needs a digit of its own: "1e3" and "1e-3" pass, "1e" does not.
    if (i == start) return false;
  }
  return i == n;
}

void ipers(Program& p, const IpersSettings& settings) {
  Form1& f = p.Form1;
  int who = static_cast<int>(f.ip.num());
  // With no parent chosen nothing is shown and ip keeps its value.
  if (who != 1 && who != 2) return;
  bool noncustodial = who == 1;
  forms::TextBox& pension = noncustodial ? f.Text12 : f.Text20;
  forms::TextBox& wageIncome = noncustodial ? f.Text3 : f.Text4;
  std::string name = noncustodial ? "Noncustodial" : "Custodial";
  std::string titleWord = noncustodial ? "NONCUSTODIAL" : "CUSTODIAL";

  pension.setFocus();
  f.m1 = &pension;

  std::string intro =
      lines({"This function allows the program to calculate the Mandatory Pension amount for IPERS "
             "employees.  The percentages for IPERS change each July 1st and are obtained from " +
                 settings.ratesPage + ".",
             "", "IPERS employees fall into three classes:", "", kClass1, kClass1Rate, "", kClass2,
             kClass2Rate, "", kClass3, "",
             name + " wages will be used to determine the mandatory pension.", "", "Proceed?"});
  if (p.msgbox(intro, platform::Buttons::YesNo, titleWord + " IPERS - MANDATORY PENSION", 1) !=
      platform::Answer::Yes) {
    f.ip = 0;
    return;
  }

  std::string wagesPrompt = lines({"Enter the amount of " + name + " wages covered under IPERS.",
                                   "", "Do NOT enter comma's, dollar signs or negative numbers!"});
  std::string answer;
  for (;;) {
    // The income box's text is offered as the answer, so accepting it unchanged treats the whole
    // income as covered.
    answer = platform::inputBox(p.svc.dialogs, wagesPrompt, "", wageIncome.text());
    // Cancelling and confirming an empty box are handled alike, as giving up.
    if (answer.empty()) {
      f.ip = 0;
      return;
    }
    // Only "$" and "," bring the question back; other text goes on to val.
    if (answer.find_first_of("$,") == std::string::npos) break;
    p.msgbox("Do not enter dollar signs or comma's");
  }
  double wages = common::val(answer);
  // Zero or negative wages end the dialogue silently with ip still set, unlike an empty answer.
  if (wages <= 0) return;

  // The income box is only ever raised: with an income of 30000 and covered wages of 25000 it
  // stays at 30000, and the pension is worked out from the 25000.
  if (common::val(wageIncome.text()) < wages) {
    // Covered wages beyond what an income box takes are refused as the period chooser refuses
    // them, and the dialogue ends as it does for wages of 0.
    if (withinIncomeLimit(p, wages) == 0) return;
    wageIncome.setText(common::format(wages, "###0.00"));
    p.msgbox(noncustodial ? "Income for the Noncustodial parent has been updated"
                          : "Income for the Custodial parent has been updated.");
  }

  std::string percentPrompt = lines(
      {"Enter the percentage of wages to be considered.", "", "Common percentages for each group:",
       "", kClass1, kClass1Rate, "", kClass2, kClass2Rate, "", kClass3, "",
       "The most common percentage of 4.10% is entered below and you may change this as needed.",
       "", "Enter percentages (such as 4.10) without the percent sign."});
  double percentage = 0;
  for (;;) {
    answer = platform::inputBox(p.svc.dialogs, percentPrompt, "", "4.10");
    // Giving up here does not take back an income raised above.
    if (answer.empty()) {
      f.ip = 0;
      return;
    }
    // An answer that is no number ends the dialogue without a word; ip stays set.
    if (!isNumberText(answer)) return;
    percentage = common::val(answer);
    // Out-of-range numbers are explained and asked for again, so the loop is left downwards only
    // with a percentage above 0 and at most 15.3. "-5" counts as a number and gets the second
    // message.
    if (percentage > kLargestPercentage) {
      p.msgbox("Percentage is too large - 15.3% maximum");
    } else if (percentage <= 0) {
      p.msgbox("Percentage must be greater than zero");
    } else {
      break;
    }
  }

  // Wages of 25000 at 5.63 give 25000 * 5.63 / 100, shown as "1407.50".
  pension.setText(common::format(wages * percentage / 100, "###0.00"));
  // Called after both boxes hold their new texts, so the results use the raised income and the
  // pension together.
  p.Form5.calc();
}

void ipersInformation(Program& p, const IpersSettings* settings) {
  std::vector<std::string> rows = {"IPERS - MANDATORY PENSION Information",
                                   "",
                                   "General Class (Teachers, Clerk's of Court, etc.)",
                                   "    Employee pays in 3.70% of their GROSS income.",
                                   "Protection Class (Most police and firefighters)",
                                   "    Employee pays in 5.64% of their GROSS income.",
                                   "Sheriffs,  Deputy Sheriffs and Airport Firefighters.",
                                   "    Employee pays in 5.91% of their GROSS income.",
                                   ""};
  // A null settings pointer drops the telephone line together with the blank row after it.
  if (settings) {
    rows.push_back("The IPERS information line is " + settings->phone + ".");
    rows.push_back("");
  }
  rows.push_back("Click YES for more information about Child Care Expenses");
  if (p.msgbox(lines(rows), platform::Buttons::YesNo) != platform::Answer::Yes) return;
  p.msgbox(lines({"CHILD CARE INFORMATION", "",
                  "The noncustodial parent cannot enter child care expenses under the Child "
                  "Support Guidelines.  Any amount entered would be discretionary.",
                  "",
                  "Be sure to enter the number of applicable children in child care as this is "
                  "used to determine tax credits."}));
}

}  // namespace brm
