// Section III and III.a from results set by hand: the low-income rule at its thresholds, the
// notes, the weekly lines and the visitation credit.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/rtf_builder.h"
#include "worksheet1_fixture.h"

namespace brm::test {
namespace {

// The constructor puts the results in by hand, so a row can place one value exactly on a threshold
// without finding incomes that lead to it. Values that depend on it are not recomputed and stay as
// they were set.
struct GuidelinePage : WorksheetFixture {
  GuidelinePage() { guidelineResults(); }
  std::string section() {
    common::RtfBuilder doc;
    // Printing is not all this does: it also stores premiums, the credit percentage and the amount
    // after the credit in the results record, which is why some rows check the record afterwards.
    guidelineSection(program, doc);
    return doc.str();
  }
};

// Each note is held up to its paragraph mark, so the short first one is not found inside the two
// longer ones.
const char* const kLowIncomeNotes[] = {
    " * Low income exemption *\\par",
    " * Low income exemption - Total Obligation set to zero *\\par",
    " * Low income exemption - Share of Total Obligation set to zero *\\par",
};

TEST(GuidelineAmount, EdgeCasesOfSectionThree) {
  using Row = SectionRow<GuidelinePage>;
  // A row gives its name, the change to make, the texts that must appear, the texts that must not,
  // and where needed a check of the record afterwards.
  const Row rows[] = {
      {"one child a cent below 1551: the low-income rule",
       [](GuidelinePage& f) {
         f.m.Combo13.setText("1");
         // The rule applies strictly below the threshold, which is 1551 for one child. It sets the
         // premium, the total and both shares to zero, and a note keeps the $150.00 the parent
         // really pays.
         f.r.anmi1 = 1550.99;
       },
       {kLowIncomeNotes[0], kLowIncomeNotes[1], kLowIncomeNotes[2],
        "E. Cost of Child(ren)'s Health Insurance Premium\\tab $0.00\\tab + \\tab $0.00\\tab = "
        "\\tab $0.00\\par\\par",
        "     * Low income exemption variance - Noncustodial parent pays $150.00 monthly medical "
        "insurance. *\\par\\par",
        "F. Total Obligation \\tab\\tab\\tab\\tab\\tab $0.00\\par\\par",
        "G. Each Parent's Share of Total Obligation \\tab $0.00\\tab\\tab $0.00\\par\\par"},
       {},
       [](GuidelinePage& f) {
         EXPECT_EQ(f.r.f1t13.num(), 0);
         EXPECT_EQ(f.r.ncpcosthealthins.num(), 0);
       }},
      {"one child at exactly 1551: no rule",
       [](GuidelinePage& f) {
         f.m.Combo13.setText("1");
         // At the threshold itself the premium counts again. The shares still follow the incomes
         // set by hand, 2,098.41 of 5,499.57, so the first is that part of 1,250.00, or 476.95,
         // and the two add up to the total.
         f.r.anmi1 = 1551;
       },
       {"E. Cost of Child(ren)'s Health Insurance Premium\\tab $0.00\\tab + \\tab $150.00\\tab = "
        "\\tab $150.00\\par\\par",
        "F. Total Obligation \\tab\\tab\\tab\\tab\\tab $1,250.00\\par\\par",
        "G. Each Parent's Share of Total Obligation \\tab $476.95\\tab\\tab $773.05\\par\\par"},
       {"Low income"},
       [](GuidelinePage& f) {
         EXPECT_EQ(f.r.f1t13.num(), 150);
         EXPECT_EQ(f.r.f1t21.num(), 0);
         EXPECT_EQ(f.r.ncpcosthealthins.num(), 150);
       }},
      {"seven children use the threshold for five or more",
       [](GuidelinePage& f) {
         f.m.Combo13.setText("7");
         // Counts above five have no threshold of their own but share that of five, 2351, so a
         // cent less still brings the rule.
         f.r.anmi1 = 2350.99;
       },
       {kLowIncomeNotes[1]},
       {}},
      {"seven children at 2351: no rule",
       [](GuidelinePage& f) {
         f.m.Combo13.setText("7");
         f.r.anmi1 = 2351;
       },
       {"C. Number of Children for Whom Support is Sought \\tab\\tab\\tab\\tab\\tab 7\\par\\par"},
       {"Low income"}},
      {"no support children: the rule whatever the income",
       [](GuidelinePage& f) {
         f.m.Combo13.setText("0");
         // The income is far above every threshold used here, so only the count of 0 can have
         // brought the rule.
         f.r.anmi1 = 99999;
       },
       {kLowIncomeNotes[0]},
       {}},
      {"the rule without a premium of the noncustodial parent",
       [](GuidelinePage& f) {
         f.m.Combo13.setText("1");
         f.r.anmi1 = 1000;
         // Without a premium there is nothing to report as paid, so the plain note stands in the
         // place of the variance note.
         f.m.Text13.setText("");
       },
       {"\\tab $0.00\\par\\par     * Low income exemption *\\par\\par F. Total Obligation"},
       {"variance"}},
      {"the case's columns and roles",
       [](GuidelinePage&) {},
       {"\\tab [X] Petitioner \\tab [ ] Petitioner \\par\\tab [ ] Respondent \\tab [X] "
        "Respondent \\par\\par",
        "A. Adjusted Net Monthly Income \\tab $2,098.41\\tab + \\tab $3,401.16 \\tab = \\tab "
        "$5,499.57\\par\\par",
        "B. Proportional Share of Income\\tab 38.16%\\tab + \\tab 61.84%\\tab = \\tab "
        "100%\\par\\par",
        "C. Number of Children for Whom Support is Sought \\tab\\tab\\tab\\tab\\tab 2\\par\\par",
        "H. Guideline Amount of Child Support for NCP \\tab\\tab\\tab $623.05\\par\\par"},
       {"Weekly", "I.  Cash", "III.a."}},
      {"a noncustodial petitioner's roles",
       [](GuidelinePage& f) { f.r.petitioner = "NC"; },
       {"\\tab [ ] Petitioner \\tab [X] Petitioner \\par\\tab [X] Respondent \\tab [ ] "
        "Respondent \\par\\par"},
       {}},
      {"cash medical support above 0",
       [](GuidelinePage& f) { f.r.cmms1 = 45.5; },
       {"I.  Cash Monthly Medical Support for NCP \\tab\\tab\\tab $45.50\\par\\par"},
       {}},
      {"the weekly line of $433.33",
       [](GuidelinePage& f) {
         // A weekly amount is the monthly one times 12 divided by 52: 433.33 gives 99.9992,
         // printed as $100.00. Dividing by 4.33 would give $100.08, so this value tells the two
         // methods apart.
         f.r.msa = 433.33;
         f.r.Check2.setValue(1);
       },
       {"\\par\\par      Weekly Guideline Amount of Child Support For NCP \\tab\\tab\\tab "
        "$100.00\\par\\par"},
       {"Amont"}},
      {"a guideline amount below zero and its weekly line",
       [](GuidelinePage& f) {
         // A negative amount is printed as it is and not raised to zero, with its sign before the
         // dollar sign. Its weekly line keeps the sign too: -12 times 12 divided by 52 is -2.77.
         f.r.msa = -12;
         f.r.Check2.setValue(1);
       },
       {"for NCP \\tab\\tab\\tab -$12.00\\par\\par", "For NCP \\tab\\tab\\tab -$2.77\\par\\par"},
       {}},
      {"band 0 to 127: no visitation credit",
       [](GuidelinePage& f) { f.m.Combo14.setText("0 to 127"); },
       {},
       {"EXTRAORDINARY VISITATION"}},
      {"band 148 to 166: 20 per cent",
       [](GuidelinePage& f) {
         f.m.Combo14.setText("148 to 166");
         // The figures fit together: 20 per cent of 680.24 is 136.05, and 623.05 less that is
         // 487.00, which is 112.38 a week. The credit itself is set by hand, while the percentage
         // and the amount after the credit are worked out by the section.
         f.r.psobobhi = 680.24;
         f.r.evc = 136.05;
         f.r.Check2.setValue(1);
       },
       {"\\par\\par\\par\\par\\b III.a. EXTRAORDINARY VISITATION CREDIT: \\b0\\par\\par\\pard "
        "\\tqr\\tx7100 I. Proportionate Share of Basic Obligation Before Health Insurance \\tab "
        "$680.24\\par\\par",
        " J. Number of court-ordered visitation overnights with the noncustodial parent \\tab 148 "
        "to 166\\par\\par",
        " K. Extraordinary Visitation Credit Percentage \\tab 20%\\par\\par",
        " L. Extraordinary Visitation Credit  \\tab $136.05\\par\\par",
        " M. Guideline Amount of Child Support \\tab $487.00\\par\\par",
        "      Weekly Guideline Amount of Child Support For NCP \\tab $112.38\\par\\par"
        "\\par\\par\r\n"},
       {},
       [](GuidelinePage& f) {
         EXPECT_DOUBLE_EQ(f.r.evperc.num(), 0.20);
         EXPECT_DOUBLE_EQ(f.r.emsa.num(), 623.05 - 136.05);
       }},
      {"band 128 to 147: 15 per cent",
       [](GuidelinePage& f) { f.m.Combo14.setText("128 to 147"); },
       {"Percentage \\tab 15%\\par"},
       {}},
      {"band 167 and more: 25 per cent",
       [](GuidelinePage& f) { f.m.Combo14.setText("167 and more"); },
       {"Percentage \\tab 25%\\par"},
       {},
       [](GuidelinePage& f) { EXPECT_DOUBLE_EQ(f.r.evperc.num(), 0.25); }},
  };
  // The member function is passed along so that the shared row checker can build this section's
  // text from the fixture after a row's change is made.
  expectSectionRows(rows, &GuidelinePage::section);
}

}  // namespace
}  // namespace brm::test
