// Sections II and II.a from results set by hand: the noncustodial parent's low-income rule,
// the weekly lines and the visitation credit; what the section stores.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/rtf_builder.h"
#include "worksheet2_fixture.h"

namespace brm::test {
namespace {

// Calls guidelineSupport directly on results set by hand, without running the engine. The expected
// amounts therefore depend on this section alone, and a row can set one result without the others
// following it.
struct GuidelinePage : Worksheet2Fixture {
  GuidelinePage() {
    guidelineResults();
    r.cmms1 = 45.5;  // Form 2 has no line for it
  }
  std::string section() {
    common::RtfBuilder doc;
    guidelineSupport(program, doc);
    return doc.str();
  }
};

// The notes stand in printing order: after lines D, E, F and G in turn. The first row below joins
// them to those lines by index, so their order here matters.
const char* const kNotes[] = {
    "      * Low income exemption *\\par\\par",
    "      * Low income exemption - medical insurance set to zero *\\par\\par",
    "      * Low income exemption - Total Obligation set to zero *\\par\\par",
    "      * Low income exemption - Share of Total Obligation set to zero *\\par\\par",
};

// Each row gives a change to the case, text that must appear, text that must not and, where
// needed, a check of the record after the section is written.
TEST(GuidelineSupport, EdgeCasesOfSectionTwo) {
  using Row = SectionRow<GuidelinePage>;
  const Row rows[] = {
      {"one child a cent below 1551: every line zero with its note",
       [](GuidelinePage& f) {
         f.m.Combo13.setText("1");
         // The limit for one child is 1551 and counts only incomes below it. At 1550.99 the rule
         // applies, so the premium, the total and the shares print as $0.00, while line D keeps
         // its $1,100.00.
         f.r.anmi1 = 1550.99;
       },
       {std::string("D. Basic Support Obligation Before Health Insurance \\tab\\tab\\tab\\tab"
                    "\\tab $1,100.00\\par\\par") +
        kNotes[0] +
        " E. Cost of Child(ren)'s Health Insurance Premium\\tab $0.00\\tab + \\tab "
        "$0.00\\tab = \\tab $0.00\\par\\par" +
        kNotes[1] + " F. Total Obligation \\tab\\tab\\tab\\tab\\tab $0.00\\par\\par" + kNotes[2] +
        " G. Each Parent's Share of Total Obligation \\tab $0.00\\tab\\tab $0.00\\par\\par" +
        kNotes[3] + " H. Guideline Amount"},
       {"variance"},
       [](GuidelinePage& f) {
         // The premium is set to zero in the record itself. The total and the share are only
         // printed as zero: their fields keep 1250 and 773.05.
         EXPECT_EQ(f.r.f1t13.num(), 0);
         EXPECT_EQ(f.r.ncpcosthealthins.num(), 0);
         EXPECT_EQ(f.r.ncpsharetotalobligation.num(), 773.05) << "the engine's share";
         EXPECT_EQ(f.r.totalobligation.num(), 1250) << "the engine's values stay";
       }},
      {"one child at exactly 1551: no rule",
       [](GuidelinePage& f) {
         f.m.Combo13.setText("1");
         // The income equals the limit, so nothing is set to zero: the premium stays 150, and with
         // line D's 1,100 it makes the total of 1,250.
         f.r.anmi1 = 1551;
       },
       {"E. Cost of Child(ren)'s Health Insurance Premium\\tab $0.00\\tab + \\tab $150.00\\tab = "
        "\\tab $150.00\\par\\par"},
       {"Low income"},
       [](GuidelinePage& f) {
         EXPECT_EQ(f.r.f1t13.num(), 150);
         EXPECT_EQ(f.r.ncpcosthealthins.num(), 150);
         EXPECT_EQ(f.r.ncpsharetotalobligation.num(), 773.05);
       }},
      {"two children, the custodial parent below 2001: only the noncustodial parent counts",
       [](GuidelinePage& f) {
         // For two children the limit is 2001. The noncustodial parent's 2100 is above it and the
         // custodial parent's 1500 below, yet no note appears. The same incomes do bring one in
         // section III, where both parents count.
         f.r.anmi1 = 2100;
         f.r.anmi2 = 1500;
       },
       {"A. Adjusted Net Monthly Income \\tab $1,500.00\\tab + \\tab $2,100.00 \\tab = \\tab "
        "$3,600.00\\par\\par",
        "F. Total Obligation \\tab\\tab\\tab\\tab\\tab $1,250.00\\par\\par"},
       {"Low income"}},
      {"no line of cash medical support and no visitation credit",
       [](GuidelinePage&) {},
       {"\\b0\\par\r\n\\pard\\par\r\n\\pard \\tqc\\tx4900\\tqc\\tx6700\\tqc\\tx8300\\b\\tab "
        "Custodial \\tab Noncustodial \\tab Combined\\par",
        "H. Guideline Amount of Child Support for NCP \\tab\\tab\\tab $623.05\\par\\par"},
       {"Cash Monthly", "Weekly", "EXTRAORDINARY"}},
      {"the weekly line of $433.33, with its label spelt right",
       [](GuidelinePage& f) {
         // A monthly 433.33 is 5,199.96 a year; over 52 weeks that is 99.9992, printed as $100.00.
         // Check2 below turns the line on, and without it no weekly line is written.
         f.r.msa = 433.33;
         f.r.Check2.setValue(1);
       },
       {"\\par\\par      Weekly Guideline Amount of Child Support For NCP \\tab\\tab\\tab "
        "$100.00\\par\\par"},
       {"Amont"}},
      {"band 167 and more: the credit at 25 per cent",
       [](GuidelinePage& f) {
         f.m.Combo14.setText("167 and more");
         // The share and the credit agree with the band: a quarter of 680.24 is 170.06. Line M is
         // then 623.05 - 170.06 = 452.99, and its weekly amount 452.99 * 12 / 52 = 104.54.
         f.r.psobobhi = 680.24;
         f.r.evc = 170.06;
         f.r.Check2.setValue(1);
       },
       {"\\par\\par\\par\\par\\b II.a. EXTRAORDINARY VISITATION CREDIT: \\b0\\par\\par\\pard "
        "\\tqr\\tx7100 I. Proportionate Share of Basic Obligation Before Health Insurance \\tab "
        "$680.24\\par\\par",
        " J. Number of court-ordered visitation overnights with the noncustodial parent \\tab 167 "
        "and more\\par\\par",
        " K. Extraordinary Visitation Credit Percentage \\tab 25%\\par\\par",
        " M. Guideline Amount of Child Support \\tab $452.99\\par\\par",
        "      Weekly Guideline Amount of Child Support For NCP \\tab $104.54\\par\\par"
        "\\par\\par\r\n"},
       {"III.a."},
       [](GuidelinePage& f) {
         // The record holds the percentage as a fraction, 0.25, which the page prints as 25%. The
         // section also stores the amount after the credit.
         EXPECT_DOUBLE_EQ(f.r.evperc.num(), 0.25);
         EXPECT_DOUBLE_EQ(f.r.emsa.num(), 623.05 - 170.06);
       }},
  };
  expectSectionRows(rows, &GuidelinePage::section);
}

TEST(GuidelineSupport, SharedCareLeavesSectionTwoAsAHeading) {
  Worksheet2Fixture f;
  f.twoParentCase();
  // This band is set together with shared care, and shared care wins: section II is cut to its
  // heading with "(see below)", and neither the credit nor the table's column titles are printed.
  f.m.Combo14.setText("148 to 166");
  f.r.Check3.setValue(1);
  const std::string text = f.form2();
  EXPECT_NE(text.find("\\page\r\n\\plain\\fs18\\f0 Child Support Guidelines Worksheet (\\i "
                      "cont'd\\i0)\\par\\par\r\n\\pard \\tx360\\plain\\f0\\fs18\\b II.\\tab "
                      "CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT  (see below) \\b0\\par\\par"),
            std::string::npos);
  EXPECT_EQ(text.find("EXTRAORDINARY"), std::string::npos);
  EXPECT_EQ(text.find("Custodial \\tab Noncustodial \\tab Combined"), std::string::npos);
}

}  // namespace
}  // namespace brm::test
