#pragma once
// Time-value-of-money and depreciation functions, as the spreadsheet functions of the same
// names compute them.
//
// r is the rate per period as a fraction, n the number of periods, p the payment per period,
// v the present value, f the future value, t the timing (0 payments at the end of each
// period, 1 at the beginning). Money paid out is negative, money received positive, so that
//   v*(1+r)^n + p*(1+r*t)*((1+r)^n - 1)/r + f = 0     (v + p*n + f = 0 when r is 0).
//
// A function that has no answer for its arguments (a payment that never repays the debt, no
// rate found, a period outside the life) throws common::Error with kInvalidCall, as does one
// whose answer is not a finite number.

namespace brm::finance {

// The payment per period: PMT(0.005, 12, 10000, 0, 0) -> -860.66...
double PMT(double r, double n, double v, double f = 0, int t = 0);
// The future value: FV(0.05/12, 120, -100, -1000, 0) -> 17175.24...
double FV(double r, double n, double p, double v = 0, int t = 0);
// The interest part of payment k (1 <= k <= n): IPMT(0.005, 1, 12, -10000, 0, 0) -> 50.
double IPMT(double r, double k, double n, double v, double f = 0, int t = 0);
// The principal part of payment k: PPMT(0.005, 1, 12, -10000, 0, 0) -> 810.66...
double PPMT(double r, double k, double n, double v, double f = 0, int t = 0);
// The number of periods, with its fraction: NPER(0.005, -900, 10000, 0, 0) -> 11.46...
double NPER(double r, double p, double v, double f = 0, int t = 0);
// The rate per period, by Newton's method from `guess`: RATE(12, -860.66, 10000) -> 0.005.
double RATE(double n, double p, double v, double f = 0, int t = 0, double guess = 0.1);

// Double-declining balance for the whole year `year` of a life of `life` years:
// DDB(10000, 1000, 5, 1) -> 4000; the last years stop at the salvage value.
double DDB(double cost, double salvage, double life, int year);
// Straight line, per year: SLN(10000, 1000, 5) -> 1800.
double SLN(double cost, double salvage, double life);
// Sum of the years' digits for `year`: SYD(10000, 1000, 5, 1) -> 3000.
double SYD(double cost, double salvage, double life, double year);

}  // namespace brm::finance
