// The analysis report's cash medical sections: the cash medical support and the warnings
// on the noncustodial parent's income near the low-income thresholds, for the case's number
// of support children and for each smaller number as the children table assumes it.

#include <cmath>
#include <string>

#include "analysis/analysis_report.h"
#include "app/program.h"
#include "app/results_window.h"
#include "common/text_value.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "engine/guideline.h"
#include "engine/parent_fields.h"
#include "input/main_screen.h"

namespace brm {

namespace {

using common::RtfBuilder;
using common::TabStop;

std::string dollars(double value) { return common::format(value, "$##,##0.00"); }

struct NotchRow {
  double from, to;  // the near-notch band: from included, to excluded
  const char* words;
};
// By the number of children, 1 to 4, then 5 or more.
constexpr NotchRow kNotches[] = {
    {1504, 1567, "for one child"},
    {1941, 2021, "for two children"},
    {2183, 2251, "for three children"},
    {2232, 2301, "for four children"},
    {2281, 2351, "for five or more children"},
};

void warning(RtfBuilder& s, const std::string& what) {
  s.text(" ").tab().tab().cf(2).f(1).text("- NCP " + what + " ").cf(0).f(0).par().crlf();
}

// The warnings for `children` children on the last run's noncustodial net monthly income.
void warnings(RtfBuilder& s, int children, double nmi1) {
  const int column = scheduleChildren(children);
  const NotchRow& row = kNotches[column - 1];
  if (nmi1 >= row.from && nmi1 < row.to)
    warning(s, std::string("near low income notch effect ") + row.words);
  if (nmi1 < lowIncomeThreshold(column))
    warning(s, std::string("low income exemption ") + row.words);
}

// The heading and the paragraph's two stops. The section keeps together, and with the empty
// lines that close the report, so that they never make a page of their own.
void heading(RtfBuilder& s) {
  s.text(" ").par().par().par().keepWithNext().b();
  s.text("Analyzing Cash Medical Support and NCP Income ").b0();
  s.text("as number of children entitled to support changes ").par().par().crlf();
  s.pard({TabStop::explicitLeft(1200), TabStop::explicitLeft(3300)}).keepWithNext();
}

// One number of children's line: the noncustodial parent's cash medical support, and under
// shared care the custodial parent's and the offset.
void line(RtfBuilder& s, Program& p, const std::string& lead, int children, bool shared) {
  const Form5& r = p.Form5;
  s.text(lead + "Cash medical support for " + std::to_string(children) + " " +
         worksheet::children(children) + " ");
  s.tab().text(dollars(r.cmms1));
  if (shared)
    s.text(" / " + dollars(r.cmms2) + "      Offset: " + dollars(std::fabs(r.cmms1 - r.cmms2)));
  s.text(" ").par().crlf();
  warnings(s, children, r.nmi1);
  s.par();
}

RtfBuilder analysis(Program& p, bool shared) {
  Form5& r = p.Form5;
  RtfBuilder s;
  r.cashmedaskidschange = "";
  if ((r.Check3.value() == 1) != shared) return s;
  const int children = common::toInt(num(p.Form1.Combo13)).value_or(0);
  heading(s);
  // Only this first line stands a blank in.
  line(s, p, shared ? "" : " ", children, shared);
  // One run per smaller number from its row of the children table; the case comes back
  // however the runs end.
  worksheet::forEachFewerChildren(p, children, shared,
                                  [&](int fewer) { line(s, p, "", fewer, shared); });
  r.cashmedaskidschange = s.str();
  return s;
}

}  // namespace

RtfBuilder cashmedaskidschangeanalysisnotshared(Program& p) { return analysis(p, false); }

RtfBuilder cashmedaskidschangeanalysisshared(Program& p) { return analysis(p, true); }

}  // namespace brm
