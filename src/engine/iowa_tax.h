#pragma once
// Iowa income tax of 2009 for both parents: gross income by the state flags, standard
// deduction, the federal tax as a deduction, the brackets, personal and dependent credits,
// the low-income exemption, the Iowa child care credit with its refundable part, the
// additional state credits, the school district surtax and the override: estl.

#include <string>

namespace brm {

struct CaseView;

// The Iowa brackets on taxable income t; iowatax(1407) -> 5.0652.
double iowatax(double t);

// The surtax rate of a school district text: the (at most two) characters before a final
// "%" read as per cent. "Adair - Orient-Macksburg  4%" -> 0.04, " (none selected) " -> 0.
double schoolSurtaxRate(const std::string& district);

void iowaIncomeTax(CaseView& v);

}  // namespace brm
