#include "help/finance_window.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

#include "app/program.h"
#include "common/error.h"
#include "common/letter_case.h"
#include "common/text_value.h"
#include "common/trim.h"
#include "help/finance_functions.h"
#include "input/main_screen.h"

namespace brm {

namespace {

constexpr const char* kAmount = "###,###,##0.00";
constexpr int kTableMonths = 720;

// A tested entry whose leading number is 0 (empty, cancelled, 0 or no number): the user
// backs out of the calculation.
struct Cancelled {};

// The value of a whole entry, the same in every locale: a point before the decimals and
// commas grouping the whole part ("1,000.50" -> 1000.5), blanks around it allowed. Any other
// text (empty, letters, "6%") is a type mismatch.
double entryNumber(const std::string& entry) {
  std::string text = common::trimmed(entry), digits;
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) digits += text[i++];
  bool whole = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      digits += c;
      whole = true;
    } else if (c != ',' || !whole) {
      break;
    }
  }
  digits += text.substr(i);
  double value = 0;
  const char* first = digits.data() + (digits.size() && digits[0] == '+' ? 1 : 0);
  const char* last = digits.data() + digits.size();
  auto [end, error] = std::from_chars(first, last, value);
  if (text.empty() || error != std::errc() || end != last || !std::isfinite(value))
    throw common::Error(common::kTypeMismatch, "not a number: " + entry);
  return value;
}

// A whole number, a half going to the even neighbour; an overflow outside -32768 to 32767.
int wholeNumber(double value) {
  double whole = std::nearbyint(value);
  if (!(whole >= -32768 && whole <= 32767))
    throw common::Error(common::kOverflow, "overflow: " + common::plainNumber(value));
  return static_cast<int>(whole);
}

// A rate entry as a yearly fraction: above 1 it is a percentage (6 and 0.06 both mean 6%).
double annualRate(const std::string& entry) {
  double rate = entryNumber(entry);
  return rate > 1 ? rate / 100 : rate;
}

// A number of months rounded up to the next whole month; one that is whole but for the
// floating-point noise of the logarithms stays as it is (12.0000000001 -> 12).
double wholeMonths(double months) {
  double nearest = std::round(months);
  if (std::fabs(months - nearest) <= 1e-6) return nearest;
  return std::floor(months) + 1;
}

// Cents by adding half a cent and cutting off the rest, as the table has always done.
double cents(double amount) { return std::floor((amount + 0.005) * 100) / 100; }

// A row of the amortization table: month and year, then the payment, the principal and the
// interest; the amounts are not padded, so equal widths line up.
std::string tableRow(int month, double payment, double principal, double interest) {
  std::string number = std::to_string(month), year = std::to_string((month - 1) / 12 + 1);
  std::string row = std::string(number.size() < 5 ? 5 - number.size() : 0, ' ') + number + "/" +
                    year + std::string(year.size() < 5 ? 5 - year.size() : 0, ' ');
  return row + common::format(payment, kAmount) + std::string(5, ' ') +
         common::format(principal, kAmount) + std::string(5, ' ') +
         common::format(interest, kAmount);
}

// How a calculation that does not reach its result ends: its two messages and where the
// focus goes afterwards.
struct Ending {
  const char* cancelled;
  const char* failed;
  bool numbered;  // the message ends with a blank and 0, or the failure's number
  bool focusAfterCancel;
  bool focusAfterFailure;
};

constexpr Ending kPaymentEnding{"Calculation cancelled", "Calculation Cancelled", false, true,
                                true};
constexpr Ending kPlainEnding{"Calculation cancelled", "Calculation cancelled", false, true, true};
constexpr Ending kInterestOwedEnding{"Calculation cancelled", "Calculation cancelled", false, true,
                                     false};
constexpr Ending kRateEnding{"Calculation cancelled", "Calculation cancelled", true, false, false};

// The boxes of one calculation's dialogue.
struct Dialogue {
  Program& p;

  // The explanation box, titled "Finance Calculator": a heading and its paragraphs, each
  // after an empty line. True for OK.
  bool explain(const std::string& heading, std::initializer_list<const char*> paragraphs) {
    std::string text = heading;
    for (const char* paragraph : paragraphs) text += std::string("\r\r") + paragraph;
    return p.msgbox(text, platform::Buttons::OKCancel, "Finance Calculator") ==
           platform::Answer::OK;
  }
  // An input box with an empty entry field; Cancel gives "".
  std::string ask(const std::string& prompt) { return platform::inputBox(p.svc.dialogs, prompt); }
  // An entry whose leading number must not be 0.
  std::string askTested(const std::string& prompt) {
    std::string entry = ask(prompt);
    if (common::val(entry) == 0) throw Cancelled{};
    return entry;
  }
  // The timing flag: Yes 0 (payments at the end of each month), No 1 (at the beginning).
  int timing(const std::string& question) {
    return p.msgbox(question, platform::Buttons::YesNo) == platform::Answer::Yes ? 0 : 1;
  }
  void tell(const std::string& text) { p.msgbox(text); }
};

// Runs one calculation's dialogue and ends it as `ending` says when it backs out or fails;
// a dialogue that ends normally leaves the focus on `exitButton`.
void calculate(Program& p, forms::CommandButton& exitButton, const Ending& ending,
               const std::function<void(Dialogue&)>& body) {
  Dialogue d{p};
  try {
    body(d);
    exitButton.setFocus();
  } catch (const Cancelled&) {
    d.tell(std::string(ending.cancelled) + (ending.numbered ? " 0" : ""));
    if (ending.focusAfterCancel) exitButton.setFocus();
  } catch (const common::Error& e) {
    d.tell(std::string(ending.failed) + (ending.numbered ? " " + std::to_string(e.number()) : ""));
    if (ending.focusAfterFailure) exitButton.setFocus();
  }
}

}  // namespace

Finance::Finance(Program& program) : forms::Form(program.desktop, "Finance"), p(program) {
  layOut();
  // Every opening starts on the buttons face with an empty table.
  Load = [this] { layOut(); };

  Command9.Click = [this] { payment(); };
  Command7.Click = [this] { monthsToRepay(); };
  Command4.Click = [this] { interestOwed(); };
  Command11.Click = [this] { interestRate(); };
  Command1.Click = [this] { futureValue(); };
  Command3.Click = [this] { depreciation(); };
  Command2.Click = [this] {
    if (!p.svc.launcher.startCalculator()) p.msgbox("No calculator found");
  };
  Command5.Click = [this] {
    if (List1.visible)
      showTable(false);
    else
      close();
  };

  Activate = [this] { Command5.setFocus(); };
  // Esc anywhere: the main screen comes back and the window, no longer active, closes.
  KeyPress = [this](int& keyAscii) {
    if (keyAscii != forms::key::Escape) return;
    keyAscii = 0;
    close();
  };
  // Another of the program's windows became active; the calculator's own boxes do not count.
  Deactivate = [this] { close(); };
  // The close box: the same steps, and the window always closes.
  QueryUnload = [this](int&, int) {
    if (closing_) return;
    closing_ = true;
    backToMainScreen();
    closing_ = false;
  };
}

void Finance::showTable(bool shown) {
  // The table takes the area of the calculation buttons: they hide while it shows.
  for (forms::CommandButton* button :
       {&Command9, &Command7, &Command4, &Command11, &Command1, &Command3, &Command2})
    button->visible = !shown;
  List1.visible = shown;
  Label1.visible = shown;
  Command5.caption = shown ? "Return" : "Exit";
}

void Finance::backToMainScreen() {
  p.Form1.List1.setListIndex(0);
  p.Form1.show();
  p.Form1.List1.setFocus();
}

void Finance::close() {
  if (closing_ || !loaded()) return;
  closing_ = true;
  backToMainScreen();
  unload();
  closing_ = false;
}

void Finance::payment() {
  List1.clear();
  calculate(p, Command5, kPaymentEnding, [this](Dialogue& d) {
    if (!d.explain(common::upper(Command9.caption),
                   {"This program returns monthly payments of an equal value on a debt or loan.",
                    "Afterwards, you will be offered a breakdown of principal and interest.",
                    "You provide the amount of the debt or loan, the annual interest percentage "
                    "rate, the payment period, the total number of payments, and whether the "
                    "payment is due at the beginning or end of the payment period.  The future "
                    "value of the debt is assumed to be zero."}))
      return;
    std::string debt = d.askTested("How much is the debt or loan?");
    std::string rate = d.ask("What is the annual percentage rate? \r\rIf 10% then enter 10.");
    std::string months = d.askTested("How many monthly payments will be made?");
    int t = d.timing("Will payments be made at the end of month?");

    double D = entryNumber(debt), annual = annualRate(rate), r = annual / 12;
    double n = entryNumber(months);
    double P = std::fabs(finance::PMT(r, n, D, 0, t));
    std::string summary = "Amount of Debt or Loan\t" + common::format(D, kAmount) + "\r" +
                          "Annual interest rate\t\t" + common::plainNumber(annual * 100) + "%\r" +
                          "Number of monthly payments\t" + months + "\r" + "Payment type\t\t" +
                          (t == 0 ? "Ending Period" : "Beginning Period") + "\r\r" + "RESULTS\r\r" +
                          "The monthly payment is \t" + common::format(P, kAmount) + " \r" +
                          "Total interest on debt is \t" + common::format(n * P - D, kAmount) +
                          " \r" + "The total of all payments is \t" +
                          common::format(n * P, kAmount) + " \r\r" +
                          "Would you like a breakdown of the principal and interest per period?";
    if (p.msgbox(summary, platform::Buttons::YesNo) != platform::Answer::Yes) return;

    if (n > kTableMonths)
      d.tell("This program can only display up to 60 years (720 monthly periods).");
    for (int k = 1; k <= n && k <= kTableMonths; ++k) {
      double principal = cents(finance::PPMT(r, k, n, -D, 0, t));
      List1.addItem(tableRow(k, P, principal, cents(P - principal)));
    }
    showTable(true);
  });
}

void Finance::monthsToRepay() {
  calculate(p, Command5, kPlainEnding, [this](Dialogue& d) {
    if (!d.explain(common::upper(Command7.caption),
                   {"This program returns the number of periods over which payments must be made "
                    "to pay off a debt or loan.",
                    "You will need to provide the interest percentage rate per period, the "
                    "payment, and whether the payment is due at the beginning or end of the "
                    "payment period. The future value is assumed to be zero."}))
      return;
    std::string debt = d.askTested("How much is the debt or loan?");
    std::string rate = d.askTested(
        "What is the annual percentage rate of the debt or loan? If 10% then enter 10.");
    std::string paid = d.askTested("How much will be paid each month?");
    int t = d.timing("Will payments be made at the end of each month?");
    double months =
        finance::NPER(annualRate(rate) / 12, -entryNumber(paid), entryNumber(debt), 0, t);
    d.tell("It will take " + common::plainNumber(wholeMonths(months)) +
           " months to pay off this debt or loan.");
  });
}

void Finance::interestOwed() {
  calculate(p, Command5, kInterestOwedEnding, [this](Dialogue& d) {
    if (!d.explain(common::upper(Command4.caption),
                   {"This program calculates how much of a payment is interest when all the "
                    "payments are of equal value.",
                    "You must provide the interest percentage rate per period, the payment period "
                    "for which the interest portion is desired, the total number of payments, the "
                    "present value or principal of the loan, and whether the payment is due at "
                    "the beginning or end of the payment period. The future value is assumed to "
                    "be zero."}))
      return;
    std::string debt = d.askTested("How much is the debt or loan?");
    std::string rate = d.askTested("What is the annual percentage rate?\rIf 10% then enter 10.");
    std::string months = d.askTested("How many monthly payments?");
    int t = d.timing("Will payments be made at end of the month?");
    double r = annualRate(rate) / 12, n = entryNumber(months), D = entryNumber(debt);
    double total = 0;
    for (double k = 1; k <= n; ++k) total += finance::IPMT(r, k, n, -D, 0, t);
    d.tell("There is a total of " + common::format(total, kAmount) +
           " in interest for this debt or loan.");
  });
}

void Finance::interestRate() {
  calculate(p, Command5, kRateEnding, [](Dialogue& d) {
    if (!d.explain("INTEREST ON A DEBT",
                   {"This program calculates the interest rate of a debt or loan given the total "
                    "number of payments, the amount of the loan payment, the present value or "
                    "principal of the loan, the future value of the loan, and whether the payment "
                    "is due at the beginning or end of the payment period."}))
      return;
    std::string debt = d.askTested("How much is the debt?");
    std::string paid = d.askTested("What is the monthly payment?");
    std::string months = d.askTested("How many monthly payments will be made?");
    if (common::val(debt) > common::val(months) * common::val(paid)) {
      d.tell("Payments are less than loan amount");
      return;
    }
    int t = d.timing("Are payments at the end of the month?");
    // Shown to the cent: 330 a month over 36 months on 10,000 is 11.55 percent, not 12.
    double percent =
        finance::RATE(entryNumber(months), -entryNumber(paid), entryNumber(debt), 0, t, 0.1) * 12 *
        100;
    d.tell("The interest rate is " + common::format(percent, "##0.00") + " percent.");
  });
}

void Finance::futureValue() {
  calculate(p, Command5, kPlainEnding, [this](Dialogue& d) {
    if (!d.explain(common::upper(Command1.caption),
                   {"This example returns the future value of an investment given the percentage "
                    "rate that accrues per period, the total number of payments, the payment, "
                    "the current value of the investment, and whether the payment is made at the "
                    "beginning or end of the payment period."}))
      return;
    std::string saving = d.askTested("How much do you plan to save each month?");
    std::string rate = d.askTested("Enter the expected interest annual percentage rate.");
    std::string months = d.askTested("For how many months do you expect to save?");
    int t = d.timing("Will payments be made at the end of the month?");
    std::string balance = d.ask("How much is in this savings account now?");
    double value = finance::FV(annualRate(rate) / 12, entryNumber(months), -entryNumber(saving),
                               -entryNumber(balance), t);
    d.tell("This savings will be worth " + common::format(value, kAmount) + ".");
  });
}

void Finance::depreciation() {
  calculate(p, Command5, kPlainEnding, [this](Dialogue& d) {
    if (!d.explain(common::upper(Command3.caption),
                   {"This program returns the depreciation of an asset using the Double Declining "
                    "Balance method, Straight Line depreciation and the 'Sum-Of-Years' method. ",
                    "You will need to provide the initial cost, the salvage value at the end of "
                    "the asset's useful life, the total life of the asset in years, and the "
                    "period for which the depreciation is calculated, also in years."}))
      return;
    const std::string lifePrompt = "What's the asset's useful life in months?";
    std::string cost = d.askTested("What's the initial cost of the asset?");
    std::string salvage = d.ask("Enter the asset's value at end of its life.");
    std::string months = d.askTested(lifePrompt);
    while (entryNumber(months) < 12) {
      d.tell("Asset life must be a year or more.");
      months = d.ask(lifePrompt);
    }
    double life = std::ceil(entryNumber(months) / 12);
    std::string limit =
        "You must enter at least 1 but not more than " + common::plainNumber(life) + " years.";
    std::string yearPrompt = "Enter year for depreciation calculation.\r\r" + limit;
    int year = wholeNumber(entryNumber(d.ask(yearPrompt)));
    while (year < 1 || year > life) {
      d.tell(limit);
      year = wholeNumber(entryNumber(d.ask(yearPrompt)));
    }
    double C = entryNumber(cost), V = entryNumber(salvage);
    auto amount = [](double value) { return common::format(value, "###,##0.00"); };
    std::string y = std::to_string(year);
    d.tell(
        "Depreciation of Assets\r\r"
        "Initial Cost:           " +
        cost + " \rEnd of life value:    " + salvage + " \rUseful life (months): " + months +
        " \r\rDouble declining balance method for year " + y + " is  $" +
        amount(finance::DDB(C, V, life, year)) + ".\r\rStraight line depreciation is $" +
        amount(finance::SLN(C, V, life)) + " per year.\r\rSum-of-years depreciation for year " + y +
        " is $" + amount(finance::SYD(C, V, life, year)) + ".");
  });
}

}  // namespace brm
