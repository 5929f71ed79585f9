#pragma once
// A program with a guideline schedule like the shipped one (a line every 50 dollars up to
// 20000; 15, 20, 24, 27 and 30 percent of the line for 1 to 5 children) and a whole
// two-parent case typed in, for building Worksheet Form 1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "app/results_window.h"
#include "documents/document_road.h"
#include "documents/worksheet1/worksheet1.h"
#include "fakes.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm::test {

struct WorksheetFixture : ProgramFixture {
  WorksheetFixture() {
    writeProgramFile("brmnoc.txt", scheduleFixture(50, 20000));
    program.Form1.firmname = "Brindle & Hart, P.C.";
  }
  Form1& m = program.Form1;
  Form5& r = program.Form5;
  Form7& credits = program.Form7;
  Form11& overrides = program.Form11;

  // Two earners with two children in the custodial parent's care: wages, self-employment
  // and interest, union dues, pension, the children's health insurance paid by the
  // noncustodial parent, child care paid by the custodial parent, and the case information
  // the worksheet prints.
  void twoParentCase() {
    m.Text1.setText("Robert Jones");
    m.Text2.setText("Mary Jones");
    m.Text3.setText("52000.00");
    m.Text5.setText("6000.00");
    m.Text9.setText("400.00");
    m.Text4.setText("31000.00");
    m.Text11.setText("480.00");
    m.Text12.setText("1200.00");
    m.Text13.setText("1800.00");
    m.Text26.setText("4800.00");
    m.Combo17.setText("2");
    m.Combo5.setText("2");
    m.Combo13.setText("2");
    r.pemp1name = "Acme Tools";
    r.pemp1gyi = "52,000.00";
    r.remp1name = "County Hospital";
    r.remp1gyi = "31,000";
    r.docket = "DRCV012345";
    r.exhibit = "A";
    r.represent = "Petitioner";
    r.county = "Polk";
    r.lawyername = "Ann Brindle";
    r.lawyerpin = "AT0001234";
    r.firmname = "Brindle & Hart, P.C.";
    r.deviations = "None";
    r.requestedsupportamt = "$600.00";
  }

  // The engine's results of a two-child case, set by hand for a guideline section built
  // without a run: the custodial parent petitions, the noncustodial parent pays $150.00 a
  // month for the children's health insurance.
  void guidelineResults() {
    r.petitioner = "C";
    r.anmi1 = 3401.16;
    r.anmi2 = 2098.41;
    r.percinc1 = 61.84;
    r.percinc2 = 38.16;
    r.bsobhi = 1100;
    r.totalobligation = 1250;
    r.ps1 = 773.05;
    r.ps2 = 476.95;
    r.msa = 623.05;
    r.cmms1 = 0;
    m.Combo13.setText("2");
    m.Text13.setText("1800.00");
  }

  // Worksheet Form 1 as the generator builds it; "" when it built nothing.
  std::string worksheet() { return buildDocument(program, DocumentId::Worksheet1).value_or(""); }
};

// Each fragment of `present` stands in the text, none of `absent` does; `name` names the row.
inline void expectFragments(const std::string& name, const std::string& text,
                            const std::vector<std::string>& present,
                            const std::vector<std::string>& absent) {
  for (const std::string& fragment : present)
    EXPECT_NE(text.find(fragment), std::string::npos) << name << ": " << fragment << "\n" << text;
  for (const std::string& fragment : absent)
    EXPECT_EQ(text.find(fragment), std::string::npos) << name << ": " << fragment;
}

// A row of a table of cases over one section of a worksheet: what the row changes on a fresh
// page, the fragments that must and must not stand in what the page builds, and any further
// check of what the row leaves behind.
template <class Page>
struct SectionRow {
  const char* name;
  std::function<void(Page&)> change;
  std::vector<std::string> present;
  std::vector<std::string> absent;
  std::function<void(Page&)> also = nullptr;
};

// Builds the section with `build` on a fresh page for each row and checks the row.
template <class Page, size_t N>
void expectSectionRows(const SectionRow<Page> (&rows)[N], std::string (Page::*build)()) {
  for (const SectionRow<Page>& row : rows) {
    Page page;
    row.change(page);
    expectFragments(row.name, (page.*build)(), row.present, row.absent);
    if (row.also) {
      SCOPED_TRACE(row.name);
      row.also(page);
    }
  }
}

// The numbers of children of the rows of a table of section VI, in their order: a row starts
// with "\tab " and its number right after the paragraph of stops `stops` that opens the rows.
inline std::vector<std::string> tableRowCounts(const std::string& text, const std::string& stops) {
  std::vector<std::string> counts;
  size_t at = text.find(stops);
  if (at == std::string::npos) return counts;
  at += stops.size();
  while (text.compare(at, 5, "\\tab ") == 0) {
    const size_t end = text.find("\\tab", at + 5);
    const size_t next = text.find("\r\n", end);
    counts.push_back(text.substr(at + 5, end - at - 5));
    if (next == std::string::npos) break;
    at = next + 2;
  }
  return counts;
}

}  // namespace brm::test
