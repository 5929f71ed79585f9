/*
 * Checks the financial functions from independent sides: figures worked out to the cent, random
 * cases put back into the time-value equation, a month-by-month account, yearly depreciation sums,
 * and calls that must fail. Amounts carry the sign of the cash flow, so a debt received is
 * positive and its payments negative. In the random loan tests PMT comes first, and its result
 * feeds the functions that must invert it or split it. Each random test builds its own Cases from
 * one fixed seed, so a failing case comes back on the next run.
 */
#include "help/finance_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "common/error.h"
#include "common/text_value.h"

namespace brm::finance {
namespace {

// The time-value equation v*G + p*(1+r*t)*(G-1)/r + f, and the size of its terms, against
// which a residual is judged.
struct Residual {
  double value, size;
};

// G is (1+r)^n, the growth of one unit over n periods. The value is 0 when the payments p exactly
// carry v to -f, which is how a solution is checked.
Residual timeValue(double r, double n, double p, double v, double f, int t) {
  // Through log1p and expm1: a rate found a hair from 0 keeps its digits.
  double G = std::exp(n * std::log1p(r));
  // At r = 0 the quotient would be 0/0, a NaN; its limit is n, since n payments without interest
  // simply add up.
  double annuity = r == 0 ? n : std::expm1(n * std::log1p(r)) / r;
  // With t = 1 each payment earns one more period of interest, hence the factor 1+r.
  double a = v * G, b = p * (1 + r * t) * annuity;
  return {a + b + f, std::fabs(a) + std::fabs(b) + std::fabs(f)};
}

// The bound is relative: for 10,000 at 0.5% over 12 months both main terms are near 10,617, so the
// residual may reach about 0.00002. The argument res is expanded twice, so it must be free of side
// effects.
#define EXPECT_SOLVES(res, why) EXPECT_LE(std::fabs((res).value), 1e-9 * (res).size) << why

// Random loans and savings: monthly rates up to 3%, up to 40 years, amounts up to a million.
struct Cases {
  std::mt19937 gen{20090701};
  double uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(gen); }
  int whole(int lo, int hi) { return std::uniform_int_distribution<>(lo, hi)(gen); }
  // One draw in ten is exactly 0, because no interest is a case of its own, as in timeValue; the
  // rest start at 0.01% a month.
  double rate() { return whole(0, 9) == 0 ? 0 : uniform(0.0001, 0.03); }
};

std::string describe(double r, double n, double v, double f, int t) {
  return "r=" + common::plainNumber(r) + " n=" + common::plainNumber(n) +
         " v=" + common::plainNumber(v) + " f=" + common::plainNumber(f) +
         " t=" + std::to_string(t);
}

TEST(FinanceFunctions, WorkedExamples) {
  // The debt goes in as -10,000, which turns the interest positive. The twelve parts add up to the
  // unrounded payment 860.6643 * 12 less 10,000, or 327.97.
  auto interestOver12 = [](int t) {
    double sum = 0;
    for (int k = 1; k <= 12; ++k) sum += IPMT(0.005, k, 12, -10000, 0, t);
    return sum;
  };
  struct Row {
    const char* name;
    std::function<double()> value;
    const char* cents;
  } rows[] = {
      {"payment on 10,000 at 6% over 12 months", [] { return -PMT(0.005, 12, 10000, 0, 0); },
       "860.66"},
      {"payment at the beginning of each month", [] { return -PMT(0.005, 12, 10000, 0, 1); },
       "856.38"},
      {"payment at no interest is the debt shared out", [] { return -PMT(0, 12, 10000); },
       "833.33"},
      {"total interest over the 12 months", [&] { return interestOver12(0); }, "327.97"},
      {"first month's principal", [] { return PPMT(0.005, 1, 12, -10000, 0, 0); }, "810.66"},
      {"first month's interest", [] { return IPMT(0.005, 1, 12, -10000, 0, 0); }, "50.00"},
      {"second month's principal", [] { return PPMT(0.005, 2, 12, -10000, 0, 0); }, "814.72"},
      {"last month's principal", [] { return PPMT(0.005, 12, 12, -10000, 0, 0); }, "856.38"},
      {"last month's interest", [] { return IPMT(0.005, 12, 12, -10000, 0, 0); }, "4.28"},
      {"no interest in the first payment made at the beginning",
       [] { return IPMT(0.005, 1, 12, -10000, 0, 1); }, "0.00"},
      {"months to repay 10,000 at 6% paying 900", [] { return NPER(0.005, -900, 10000); }, "11.46"},
      {"annual rate behind 860.66 over 12 months",
       [] { return RATE(12, -860.66, 10000, 0, 0, 0.1) * 12 * 100; }, "6.00"},
      {"annual rate behind 330 over 36 months",
       [] { return RATE(36, -330, 10000, 0, 0, 0.1) * 12 * 100; }, "11.55"},
      {"saving 100 a month at 5% for 10 years on 1,000",
       [] { return FV(0.05 / 12, 120, -100, -1000, 0); }, "17175.24"},
      {"double declining, year 1 of 5", [] { return DDB(10000, 1000, 5, 1); }, "4000.00"},
      {"double declining stops at the salvage value in year 5",
       [] { return DDB(10000, 1000, 5, 5); }, "296.00"},
      {"straight line", [] { return SLN(10000, 1000, 5); }, "1800.00"},
      {"sum of years, year 1 of 5", [] { return SYD(10000, 1000, 5, 1); }, "3000.00"},
      {"sum of years, year 5 of 5", [] { return SYD(10000, 1000, 5, 5); }, "600.00"},
  };
  for (const Row& row : rows) EXPECT_EQ(common::format(row.value(), "0.00"), row.cents) << row.name;
}

TEST(FinanceFunctions, PaymentAndFutureValueSolveTheTimeValueEquation) {
  Cases c;
  for (int i = 0; i < 2000; ++i) {
    double r = c.rate(), n = c.whole(1, 480), v = c.uniform(-1e6, 1e6), f = c.uniform(-1e5, 1e5);
    int t = c.whole(0, 1);
    std::string why = describe(r, n, v, f, t);
    double p = PMT(r, n, v, f, t);
    EXPECT_SOLVES(timeValue(r, n, p, v, f, t), "PMT " + why);
    double future = FV(r, n, p, v, t);
    EXPECT_SOLVES(timeValue(r, n, p, v, future, t), "FV " + why);
    // FV undoes PMT, but f is the small difference of large terms: at 3% over 480 months v is
    // multiplied by about 1.45 million. Rounding grows with it, so this bound is looser than the
    // residual's.
    EXPECT_NEAR(future, f, 1e-6 * (std::fabs(f) + std::fabs(v) + std::fabs(p) * n)) << why;
  }
}

TEST(FinanceFunctions, InterestAndPrincipalFollowTheBalanceMonthByMonth) {
  Cases c;
  for (int i = 0; i < 300; ++i) {
    double r = c.rate(), v = c.uniform(-1e6, 1e6), f = c.uniform(-1e5, 1e5);
    int n = c.whole(1, 360), t = c.whole(0, 1);
    std::string why = describe(r, n, v, f, t);
    double p = PMT(r, n, v, f, t);
    // The account as a bank keeps it: a payment at the beginning is booked before the month's
    // interest, one at the end after it; interest is paid with the next payment.
    double balance = v, principal = 0, growth = 0;
    double tolerance = 1e-9 * (std::fabs(v) + std::fabs(p) * n);
    for (int k = 1; k <= n; ++k) {
      // Read before the balance changes. With t = 1 it is the growth booked last month, which
      // starts at 0, so the first payment carries no interest.
      double interest = t == 0 ? -r * balance : -growth;
      if (t == 1) balance += p;
      growth = r * balance;
      balance += growth;
      if (t == 0) balance += p;
      ASSERT_NEAR(IPMT(r, k, n, v, f, t), interest, tolerance) << why << " k=" << k;
      principal += PPMT(r, k, n, v, f, t);
    }
    EXPECT_NEAR(balance, -f, tolerance) << why;
    // Paid at the beginning, the last month's interest stays in the final balance.
    EXPECT_NEAR(principal, -(v + f) - (t == 1 ? growth : 0), tolerance) << why;
  }
}

TEST(FinanceFunctions, PeriodsAndRateSolveTheTimeValueEquation) {
  Cases c;
  for (int i = 0; i < 2000; ++i) {
    // A loan repaid to a smaller balance, so that a rate and a number of periods exist.
    double r = c.rate(), n = c.whole(2, 480), v = c.uniform(100, 1e6), f = -c.uniform(0, v / 2);
    int t = c.whole(0, 1);
    std::string why = describe(r, n, v, f, t);
    double p = PMT(r, n, v, f, t);
    double periods = NPER(r, p, v, f, t);
    EXPECT_SOLVES(timeValue(r, periods, p, v, f, t), "NPER " + why);
    EXPECT_NEAR(periods, n, 1e-6) << why;
    // The guess 0.1 lies well above the drawn rates, at most 0.03, so the search has to travel to
    // find them, down to 0 as well.
    double found = RATE(n, p, v, f, t, 0.1);
    EXPECT_SOLVES(timeValue(found, n, p, v, f, t), "RATE " + why);
    // An absolute bound, since a relative one would allow nothing at r = 0.
    EXPECT_NEAR(found, r, 1e-9) << why;
  }
}

TEST(FinanceFunctions, DepreciationSpreadsCostLessSalvageOverTheLife) {
  Cases c;
  for (int i = 0; i < 500; ++i) {
    double cost = c.uniform(100, 1e6), salvage = c.uniform(0, cost);
    int life = c.whole(1, 40);
    std::string why = "cost=" + common::plainNumber(cost) +
                      " salvage=" + common::plainNumber(salvage) + " life=" + std::to_string(life);
    double tolerance = 1e-9 * cost;
    double declining = 0, years = 0, capped = 0;
    for (int y = 1; y <= life; ++y) {
      // Twice the straight rate on what is left, until the salvage value is reached.
      double geometric = cost * 2 / life * std::pow(1 - 2.0 / life, y - 1);
      double ddb = DDB(cost, salvage, life, y);
      // For 10,000 down to 1,000 in 5 years, the first four years take 4,000, 2,400, 1,440 and
      // 864, which leaves 296 for year 5, where the geometric share would be 518.40.
      double left = cost - salvage - declining;
      EXPECT_NEAR(ddb, std::max(0.0, std::min(geometric, left)), tolerance) << why << " y=" << y;
      if (y > 1 && life > 2) {
        EXPECT_LE(ddb, capped + tolerance) << "never grows: " << why;
      }
      capped = ddb;
      declining += ddb;
      years += SYD(cost, salvage, life, y);
    }
    // Only an upper bound: with a salvage value of 0, 10,000 over 5 years ends with 777.60 not
    // written off.
    EXPECT_LE(declining, cost - salvage + tolerance) << why;
    // The yearly shares are life, life-1 and so on to 1, over their sum: for 9,000 in 5 years
    // 3,000, 2,400, 1,800, 1,200 and 600, which add up to the whole.
    EXPECT_NEAR(years, cost - salvage, tolerance) << why;
    EXPECT_NEAR(SLN(cost, salvage, life) * life, cost - salvage, tolerance) << why;
  }
}

TEST(FinanceFunctions, FailWhereThereIsNoAnswer) {
  struct Row {
    const char* name;
    std::function<double()> call;
  } rows[] = {
      {"a payment that only covers the interest never repays",
       [] { return NPER(0.005, -50, 10000); }},
      {"a payment below the interest never repays", [] { return NPER(0.005, -40, 10000); }},
      {"no payment at no interest", [] { return NPER(0, 0, 10000); }},
      {"no periods to pay in", [] { return PMT(0.005, 0, 10000); }},
      {"money received on both sides has no rate", [] { return RATE(12, 100, 10000, 0, 0, 0.1); }},
      {"interest of payment 0", [] { return IPMT(0.005, 0, 12, -10000); }},
      {"interest of a payment past the last", [] { return IPMT(0.005, 13, 12, -10000); }},
      {"principal of a payment past the last", [] { return PPMT(0.005, 13, 12, -10000); }},
      {"depreciation of year 0", [] { return DDB(10000, 1000, 5, 0); }},
      {"depreciation after the life", [] { return DDB(10000, 1000, 5, 6); }},
      {"sum of years after the life", [] { return SYD(10000, 1000, 5, 6); }},
      {"straight line over no life", [] { return SLN(10000, 1000, 0); }},
  };
  for (const Row& row : rows) {
    try {
      double value = row.call();
      ADD_FAILURE() << row.name << " gave " << value;
    } catch (const common::Error& e) {
      // The number matters too: an error of another kind does not pass.
      EXPECT_EQ(e.number(), common::kInvalidCall) << row.name;
    }
  }
}

}  // namespace
}  // namespace brm::finance
