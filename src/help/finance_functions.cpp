#include "help/finance_functions.h"

#include <algorithm>
#include <cmath>

#include "common/error.h"

namespace brm::finance {

namespace {

[[noreturn]] void fail(const char* function) {
  throw common::Error(common::kInvalidCall, std::string(function) + ": no answer");
}

double checked(double value, const char* function) {
  if (!std::isfinite(value)) fail(function);
  return value;
}

// (1 + r)^n and ((1 + r)^n - 1) / r, which is n when r is 0; through log1p and expm1 so that
// small rates keep their digits.
struct Growth {
  double G;
  double A;
};

Growth growth(double r, double n) {
  if (r == 0) return {1, n};
  if (r > -1) {
    double l = n * std::log1p(r);
    return {std::exp(l), std::expm1(l) / r};
  }
  double G = std::pow(1 + r, n);
  return {G, (G - 1) / r};
}

}  // namespace

double PMT(double r, double n, double v, double f, int t) {
  Growth g = growth(r, n);
  return checked(-(v * g.G + f) / ((1 + r * t) * g.A), "PMT");
}

double FV(double r, double n, double p, double v, int t) {
  Growth g = growth(r, n);
  return checked(-(v * g.G + p * (1 + r * t) * g.A), "FV");
}

double IPMT(double r, double k, double n, double v, double f, int t) {
  if (!(k >= 1 && k <= n)) fail("IPMT");
  double p = PMT(r, n, v, f, t);
  if (t == 0) return checked(r * FV(r, k - 1, p, v, 0), "IPMT");
  if (k == 1) return 0;
  return checked(r * (FV(r, k - 2, p, v, 1) - p), "IPMT");
}

double PPMT(double r, double k, double n, double v, double f, int t) {
  return checked(PMT(r, n, v, f, t) - IPMT(r, k, n, v, f, t), "PPMT");
}

double NPER(double r, double p, double v, double f, int t) {
  if (r == 0) return checked(-(v + f) / p, "NPER");
  if (!(r > -1)) fail("NPER");
  double q = (p * (1 + r * t) - f * r) / (p * (1 + r * t) + v * r);
  // A quotient that is not positive: the payment never repays the debt.
  if (!(q > 0) || !std::isfinite(q)) fail("NPER");
  return checked(std::log(q) / std::log1p(r), "NPER");
}

double RATE(double n, double p, double v, double f, int t, double guess) {
  // The time-value equation in r, with its slope for Newton's method.
  auto equation = [&](double r, double& slope, double& size) {
    Growth g = growth(r, n);
    double dG = n * g.G / (1 + r);
    // d/dr of ((1 + r)^n - 1) / r; near 0 its series, where the quotient loses its digits.
    double dA =
        std::fabs(r) < 1e-7 ? n * (n - 1) / 2 + n * (n - 1) * (n - 2) / 3 * r : (dG - g.A) / r;
    slope = v * dG + p * t * g.A + p * (1 + r * t) * dA;
    size = std::fabs(v * g.G) + std::fabs(p * (1 + r * t) * g.A) + std::fabs(f);
    return v * g.G + p * (1 + r * t) * g.A + f;
  };
  double r = guess;
  for (int step = 0; step < 200; ++step) {
    double slope, size;
    double value = equation(r, slope, size);
    if (!std::isfinite(value) || !std::isfinite(slope) || slope == 0) break;
    double next = r - value / slope;
    // Rates stay above -100%: a step past it goes halfway there instead.
    if (!(next > -1)) next = (r - 1) / 2;
    if (std::fabs(next - r) <= 1e-12 * std::max(1.0, std::fabs(r))) {
      value = equation(next, slope, size);
      if (std::isfinite(value) && std::fabs(value) <= 1e-9 * size) return next;
      break;
    }
    r = next;
  }
  fail("RATE");
}

double DDB(double cost, double salvage, double life, int year) {
  if (!(life > 0) || year < 1 || year > life) fail("DDB");
  double before = 0, depreciation = 0;
  for (int k = 1; k <= year; ++k) {
    depreciation = (cost - before) * 2 / life;
    depreciation = std::max(0.0, std::min(depreciation, cost - salvage - before));
    before += depreciation;
  }
  return checked(depreciation, "DDB");
}

double SLN(double cost, double salvage, double life) {
  return checked((cost - salvage) / life, "SLN");
}

double SYD(double cost, double salvage, double life, double year) {
  if (!(life > 0) || year < 1 || year > life) fail("SYD");
  return checked((cost - salvage) * (life - year + 1) * 2 / (life * (life + 1)), "SYD");
}

}  // namespace brm::finance
