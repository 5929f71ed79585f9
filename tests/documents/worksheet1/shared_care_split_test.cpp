// Section IV from incomes set by hand (the shared-care amounts computed as the section runs
// them), the split custody summary from the split custody window's values, and where both
// stand in the pages after page II.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/split_window.h"
#include "common/rtf_builder.h"
#include "worksheet1_fixture.h"

namespace brm::test {
namespace {

// Two children; noncustodial 2500 and custodial 1900 a month: 880 on the schedule, shares
// 56.82% and 43.18%, guideline amounts 375 and 285.
struct JointCare : WorksheetFixture {
  // The base case of the rows: 56.82% of 880 is 500 and 43.18% is 380, and the guideline amounts
  // of 375 and 285 are three quarters of these. The custodial parent's 1900 lies below the 2001
  // limit, so the premium typed here does not count until a row raises that income.
  JointCare() {
    r.petitioner = "C";
    r.Check3.setValue(1);
    m.Combo13.setText("2");
    incomes(2500, 1900);
    // A yearly premium of the noncustodial parent: 1800.00 shows as $150.00 a month once both
    // incomes are above the limit.
    m.Text13.setText("1800.00");
  }
  // Sets net and adjusted net income alike and works out the shares again, so a row must change
  // incomes through it; setting an income alone would leave the old shares. The two must not add
  // up to 0, as the shares divide by their sum.
  void incomes(double noncustodial, double custodial) {
    r.nmi1 = noncustodial;
    r.nmi2 = custodial;
    r.anmi1 = noncustodial;
    r.anmi2 = custodial;
    r.percinc1 = 100 * noncustodial / (noncustodial + custodial);
    r.percinc2 = 100 * custodial / (noncustodial + custodial);
  }
  // Besides returning the text, running the section leaves its net amounts in the results, which a
  // test below reads.
  std::string section() {
    common::RtfBuilder doc;
    sharedCareSection(program, doc);
    return doc.str();
  }
};

// The petitioner's column comes first. The noncustodial parent owes 375 - 285 = 90, so the offset
// stands in the second column when the custodial parent petitions and in the first when the
// noncustodial one does.
TEST(SharedCareSection, TheExamplesOfJointPhysicalCare) {
  using Row = SectionRow<JointCare>;
  const Row rows[] = {
      {"a custodial petitioner: the custodial parent's amounts first",
       [](JointCare&) {},
       {"A.   Adjusted Net Monthly Income   \\tab $1,900.00\\tab + \\tab $2,500.00\\tab = \\tab "
        "$4,400.00\\par\\par",
        "B.   Proportional Share of Income  \\tab 43.18% \\tab\\tab 56.82% \\tab = \\tab "
        "100%\\par\\par",
        "C.   Number of Children for Whom Support is Sought \\tab\\tab\\tab\\tab\\tab 2\\par\\par",
        "D.   Basic Support Obligation Before Health Insurance \\tab $880.00\\tab\\tab "
        "$880.00\\par\\par",
        "L.   Guideline Amount of Child Support \\tab $285.00\\tab\\tab $375.00\\par\\par",
        "M.  Net Amount of Child Support for Joint Physical\\par        Support After Offset "
        "\\tab\\tab\\tab $90.00\\par\\par"},
       {}},
      {"a noncustodial petitioner: the noncustodial parent's amounts first",
       [](JointCare& f) { f.r.petitioner = "NC"; },
       {"Adjusted Net Monthly Income   \\tab $2,500.00\\tab + \\tab $1,900.00",
        "L.   Guideline Amount of Child Support \\tab $375.00\\tab\\tab $285.00\\par\\par",
        "Support After Offset \\tab $90.00\\tab\\tab\\par\\par"},
       {}},
      {"the custodial parent below 2001: no premiums, the guideline amounts stay",
       [](JointCare&) {},
       {"\\par\\par      * Health insurance premium adjustment (lines H,I,J,K) below set to $0 "
        "due to low income *\\par\\par",
        "H.   Cost of Child(ren)'s Health Insurance Premium \\tab $0.00\\tab + \\tab $0.00\\tab "
        "= \\tab $0.00\\par\\par",
        "I.   Each Parent's Share of Health Insurance Costs \\tab $0.00\\tab\\tab $0.00",
        "J.   Cost of Child's Health Insurance Premium \\tab $0.00\\tab\\tab $0.00",
        "K.   Amount Owed for Parent's Share of Health Insurance \\tab $0.00\\tab\\tab $0.00",
        "Guideline Amount of Child Support \\tab $285.00\\tab\\tab $375.00"},
       {}},
      {"both above 2001: the premium counts",
       [](JointCare& f) { f.incomes(2500, 2100); },
       {"Premium \\tab $0.00\\tab + \\tab $150.00\\tab = \\tab $150.00\\par\\par",
        "J.   Cost of Child's Health Insurance Premium \\tab $0.00\\tab\\tab $150.00"},
       {"low income"}},
      {"equal guideline amounts: no amount after the offset",
       [](JointCare& f) {
         // Both incomes are above 2001, so premiums count here. The fixture gives the noncustodial
         // parent 1800.00, and Text21 gives the custodial parent the same; without it the two
         // sides would differ and an offset would be printed.
         f.incomes(2200, 2200);
         f.m.Text21.setText("1800.00");
       },
       {"Support After Offset \\tab\\tab\\tab\\par\\par"},
       {}},
      {"no cash medical support: no line N", [](JointCare&) {}, {}, {"N.  Cash"}},
      {"equal cash medical support: the offset right after its label",
       [](JointCare& f) {
         // The offset is 0 and nobody owes it, so it follows the label without a tab and stands
         // under neither parent.
         f.r.cmms1 = 25;
         f.r.cmms2 = 25;
       },
       {"N.  Cash Monthly Medical Support  \\tab $25.00\\tab\\tab $25.00\\par       Net Amount of "
        "Obligation for\\par       Cash Medical Support After Offset:$0.00\\par\\par"},
       {}},
      {"the respondent's larger cash medical support: the offset under the respondent",
       [](JointCare& f) {
         // 30 - 12.5 = 17.50, owed by the noncustodial parent. The custodial parent petitions, so
         // the debtor is the respondent and three tabs lead to the second column.
         f.r.cmms1 = 30;
         f.r.cmms2 = 12.5;
       },
       {"After Offset:\\tab\\tab\\tab $17.50\\par\\par"},
       {}},
      {"the petitioner's larger cash medical support: the offset under the petitioner",
       [](JointCare& f) {
         // The same difference the other way round: now the custodial petitioner owes it, and one
         // tab leads to the first column.
         f.r.cmms1 = 12.5;
         f.r.cmms2 = 30;
       },
       {"After Offset:\\tab $17.50\\par\\par"},
       {}},
  };
  // The member function says how a fixture turns into text, so one helper can run these rows and
  // those of the split summary.
  expectSectionRows(rows, &JointCare::section);
}

// Later parts of the worksheet can use what the section leaves in the results, so this checks the
// values and not the words.
TEST(SharedCareSection, ItLeavesTheNetAmountOfTheCase) {
  JointCare f;
  // Called for what it writes into the results; the text is dropped.
  f.section();
  // 375 - 285 = 90 goes to the noncustodial side, and the other side must be 0 and not -90.
  EXPECT_DOUBLE_EQ(f.r.naocsfjpsao1.num(), 90);
  EXPECT_DOUBLE_EQ(f.r.naocsfjpsao2.num(), 0);
  EXPECT_DOUBLE_EQ(f.r.f1t13.num(), 0) << "no premium under the low-income rule";
}

// The split window's values are set by hand and not computed, so the offsets must fit the amounts:
// 500 - 200 = 300 for support and 35 - 20 = 15 for cash medical support.
struct SplitPair : WorksheetFixture {
  SplitPair() {
    m.Text1.setText("Robert");
    m.Text2.setText("Mary");
    Form19& w = program.Form19;
    w.nccs = 500;
    w.ccs = 200;
    w.csowed = 300;
    w.nccmo = 20;
    w.ccmo = 35;
    w.cmo = 15;
    // Names who owes the child support only. In the first row Mary still owes the cash medical
    // support, her 35 being more than Robert's 20.
    m.splitowe = "NC";
  }
  std::string summary() {
    common::RtfBuilder doc;
    splitSummary(program, doc, program.Form19.summary());
    return doc.str();
  }
};

TEST(SplitSummary, WhoOwesWhat) {
  using Row = SectionRow<SplitPair>;
  const Row rows[] = {
      {"the noncustodial parent owes the support, the custodial parent the cash medical",
       [](SplitPair&) {},
       {"\\tab\\b\\ul SPLIT CUSTODY SUMMARY AND OFFSET \\ul0\\b0\\par\\par\r\n",
        "\\tab Guideline amount of Child Support for:\\par\r\n"
        "\\tab Robert\\tab\\tab\\tab $500.00\\par\r\n\\tab Mary\\tab $200.00\\par\r\n"
        "\\tab Robert owes (offset): \\tab\\tab\\tab $300.00\\par\\par",
        "\\tab Guideline amount of Cash Medical Support for: \\par\r\n"
        "\\tab Robert\\tab\\tab\\tab $20.00\\par\r\n\\tab Mary\\tab $35.00\\par\r\n"
        "\\tab Mary owes (offset): \\tab $15.00\\par\\par"},
       {"offsets."}},
      {"no names: the parents' roles",
       [](SplitPair& f) {
         // A name of blanks counts as no name, just like an empty one, and the role is printed in
         // its place.
         f.m.Text1.setText("  ");
         f.m.Text2.setText("");
         // The amounts still have the noncustodial parent owing more, yet the summary must name
         // the custodial one: it follows this value and does not compare the amounts again.
         f.m.splitowe = "C";
       },
       {"\\tab Noncustodial Parent\\tab\\tab\\tab $500.00", "\\tab Custodial Parent\\tab $200.00",
        "\\tab Custodial Parent owes (offset): \\tab $300.00\\par\\par"},
       {}},
      {"equal amounts offset each other",
       [](SplitPair& f) {
         // Nothing recomputes the offsets, so both sides, both differences and the debtor are
         // changed together: 500 against 500 and 20 against 20 leave 0, with nobody owing.
         f.program.Form19.ccs = 500;
         f.program.Form19.csowed = 0;
         f.program.Form19.ccmo = 20;
         f.program.Form19.cmo = 0;
         f.m.splitowe = "";
       },
       {"\\tab Child Support offsets. \\par\\par\r\n",
        "\\tab Cash Medical Support offsets. \\par\\par\r\n"},
       {"owes"}},
  };
  expectSectionRows(rows, &SplitPair::summary);
}

// Builds the pages after the income pages for a single worksheet and for each half of a pair, and
// checks the order of the sections and how the text ends. The ending matters because the halves
// are joined: the first must leave the RTF open for the second.
TEST(SplitSummary, WhereSectionsFourAndTheSummaryStand) {
  struct Row {
    const char* name;
    // `shared` is the value of the joint care box; `pair` is the place in the list of parts below:
    // 0 for a single worksheet, 1 and 2 for the halves of a pair.
    int shared, pair;
    std::vector<std::string> inOrder, absent;
  } rows[] = {
      {"shared care: section IV in place of section III's body",
       1,
       0,
       {"CALCULATION OF THE GUIDELINE AMOUNT OF SUPPORT  (see below) \\b0\\par\\par",
        "\\b IV. CALCULATION OF THE JOINT", "V. SPECIAL FINDINGS", "} \r\n"},
       {"Custodial \\tab Noncustodial", "III.a."}},
      {"the first worksheet of a pair ends after section III with a page break",
       0,
       1,
       {"H. Guideline Amount of Child Support for NCP", "\\page\r\n"},
       {"SPECIAL FINDINGS", "SPLIT CUSTODY", "}"}},
      {"the second worksheet: the summary, a page break, then section V",
       0,
       2,
       {"H. Guideline Amount", "SPLIT CUSTODY SUMMARY AND OFFSET", "\\page\r\n",
        "V. SPECIAL FINDINGS", "} \r\n"},
       {}},
  };
  for (const Row& row : rows) {
    SplitPair f;
    f.m.Combo13.setText("1");
    f.m.Combo14.setText(row.shared ? "0 to 127" : "128 to 147");
    f.r.Check3.setValue(row.shared);
    // The order is fixed by the rows, which pick their part by number.
    const WorksheetPart parts[] = {WorksheetPart::Whole, WorksheetPart::FirstOfPair,
                                   WorksheetPart::SecondOfPair};
    // Handed over in each row, also where it must not be printed: the first half of a pair has to
    // leave it to the second.
    const SplitSummary summary = f.program.Form19.summary();
    common::RtfBuilder doc;
    doform1page345(f.program, doc, parts[row.pair], &summary);
    const std::string text = doc.str();
    size_t at = 0;
    for (const std::string& fragment : row.inOrder) {
      // Searches from the start of the last hit, so two equal neighbours in a list would match the
      // same place; to ask for a text twice, the search would have to move on first.
      at = text.find(fragment, at);
      ASSERT_NE(at, std::string::npos) << row.name << ": " << fragment;
    }
    // The loop may have found an earlier page break, so the end is compared on its own. The length
    // cannot go below 0, because the last fragment was found in the text.
    EXPECT_EQ(text.substr(text.size() - std::string(row.inOrder.back()).size()), row.inOrder.back())
        << row.name << ": the text ends so";
    expectFragments(row.name, text, {}, row.absent);
  }
}

}  // namespace
}  // namespace brm::test
