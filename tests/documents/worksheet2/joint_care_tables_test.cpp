// Section III under joint physical care, from results set by hand, and the tables of
// section VI as the number of children changes, from the whole case.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/results_window.h"
#include "common/rtf_builder.h"
#include "common/text_value.h"
#include "worksheet2_fixture.h"

namespace brm::test {
namespace {

// Holds the results that jointCareSupport reads and runs that section alone, so the text starts at
// its heading with no document header.
struct JointCarePage : Worksheet2Fixture {
  JointCarePage() {
    guidelineResults();
    r.Check3.setValue(1);
    // The net incomes are made equal to the adjusted ones, so the two sets agree. A row that
    // changes one must change the other too.
    r.nmi1 = r.anmi1;
    r.nmi2 = r.anmi2;
    r.cmms1 = 45.5;  // Form 2 has no line of cash medical support
    // The custodial parent's premium, given for a year: 600.00 is printed as $50.00 a month. It
    // differs from the noncustodial parent's 150, so the two columns can be told apart.
    m.Text21.setText("600.00");
  }
  std::string section() {
    common::RtfBuilder doc;
    jointCareSupport(program, doc);
    return doc.str();
  }
};

const char* const kPremiumNote =
    "      * Health insurance premium adjustment (lines H,I,J,K) below set to $0 due to low "
    "income *\\par\\par";

// The columns are headed Petitioner and Respondent, so the petitioner decides which parent's
// amounts come first; the sums do not change. In the first row 2,098.41 + 3,401.16 = 5,499.57, and
// 2,098.41 is 38.16% of that.
TEST(JointCareSupport, SectionThreeByTheParties) {
  struct Row {
    const char* name;
    std::function<void(JointCarePage&)> change;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const Row rows[] = {
      {
          "the custodial parent petitions: the custodial parent's amounts first",
          [](JointCarePage&) {},
          {"\\pard \\tqr\\tx5400\\tqr\\tx5900\\tqr\\tx7100\\tqr\\tx7600\\tqr\\tx8800\\b III. "
           "CALCULATION OF THE JOINT (EQUALLY SHARED) PHYSICAL CARE GUIDELINE\\par        AMOUNT "
           "OF "
           "CHILD SUPPORT\\par\\par\\tab Petitioner \\tab\\tab Respondent \\tab\\tab Combined "
           "\\b0\\par\\par A.   Adjusted Net Monthly Income   \\tab $2,098.41\\tab + \\tab "
           "$3,401.16\\tab = \\tab $5,499.57\\par\\par B.   Proportional Share of Income  \\tab "
           "38.16% \\tab\\tab 61.84% \\tab = \\tab 100%\\par\\par",
           " H.   Cost of Child(ren)'s Health Insurance Premium \\tab $50.00\\tab + \\tab "
           "$150.00\\tab = \\tab $200.00\\par\\par",
           " J.   Cost of Child's Health Insurance Premium \\tab $50.00\\tab\\tab "
           "$150.00\\par\\par",
           " M.   Net Amount of Child Support for Joint Physical\\par        Support After "
           "Offset "},
          {"Low income", "adjustment", "Cash Monthly", "\\tx9100", "IV."},
      },
      {"the noncustodial parent petitions: the noncustodial parent's amounts first",
       [](JointCarePage& f) { f.r.petitioner = "NC"; },
       {"Adjusted Net Monthly Income   \\tab $3,401.16\\tab + \\tab $2,098.41\\tab = \\tab "
        "$5,499.57\\par",
        "Premium \\tab $150.00\\tab + \\tab $50.00\\tab = \\tab $200.00\\par"},
       {}},
      {"two children, 2100 and 1500: the custodial parent's low income counts here",
       [](JointCarePage& f) {
         // The noncustodial parent's 2100 is above the limit, so here the custodial parent's 1500
         // alone sets the premium lines H to K to zero, for both parents.
         f.r.anmi1 = f.r.nmi1 = 2100;
         f.r.anmi2 = f.r.nmi2 = 1500;
       },
       {std::string("Before Health Insurance \\tab "), kPremiumNote,
        " H.   Cost of Child(ren)'s Health Insurance Premium \\tab $0.00\\tab + \\tab "
        "$0.00\\tab = \\tab $0.00\\par\\par I.   Each Parent's Share of Health Insurance Costs "
        "\\tab $0.00\\tab\\tab $0.00\\par\\par J.   Cost of Child's Health Insurance Premium \\tab "
        "$0.00\\tab\\tab $0.00\\par\\par K.   Amount Owed for Parent's Share of Health Insurance "
        "\\tab $0.00\\tab\\tab $0.00\\par\\par L."},
       {}},
  };
  for (const Row& row : rows) {
    JointCarePage f;
    row.change(f);
    const std::string text = f.section();
    expectFragments(row.name, text, row.present, row.absent);
    // The section ends with exactly these twelve characters, three \par words of four characters
    // each, and no line break after them.
    EXPECT_EQ(text.substr(text.size() - 12), "\\par\\par\\par") << row.name;
  }
}

// Each line's pair of amounts stands petitioner first (line D holds the same amount twice).
TEST(JointCareSupport, EveryLineStandsPetitionerFirst) {
  for (const char* petitioner : {"C", "NC"}) {
    JointCarePage f;
    f.r.petitioner = petitioner;
    const std::string text = f.section();
    const Form5& r = f.r;
    struct Line {
      const char* label;
      // References to the record's fields and not copies. They are bound after section() has run,
      // so the comparison uses what the section left there, such as the premiums.
      const common::Variant &noncustodial, &custodial;
    } lines[] = {
        {"A.   Adjusted Net Monthly Income", r.anmi1, r.anmi2},
        {"Primary Care Amount\\par        Before Health Insurance", r.epbpcabhi1, r.epbpcabhi2},
        {"F.   Each Parent's Share of Joint Physical Support", r.epsojps1, r.epsojps2},
        {"Support Obligation\\par        Before Health Insurance", r.epjpcsobhi1, r.epjpcsobhi2},
        {"H.   Cost of Child(ren)'s Health Insurance Premium", r.f1t13, r.f1t21},
        {"I.   Each Parent's Share of Health Insurance Costs", r.epsohic1, r.epsohic2},
        {"J.   Cost of Child's Health Insurance Premium", r.f1t13, r.f1t21},
        {"K.   Amount Owed for Parent's Share of Health Insurance", r.aofpsohi1, r.aofpsohi2},
        {"L.   Guideline Amount of Child Support", r.sharedgaocs1, r.sharedgaocs2},
    };
    const bool custodialFirst = std::string(petitioner) == "C";
    for (const Line& line : lines) {
      const double first = custodialFirst ? line.custodial.num() : line.noncustodial.num();
      const double second = custodialFirst ? line.noncustodial.num() : line.custodial.num();
      // If the two amounts were equal, a page with its columns swapped would pass, so the test
      // data must keep them apart.
      EXPECT_NE(first, second) << line.label << ": the columns tell apart";
      const std::string printed = Worksheet2Fixture::between(text, line.label, "\\par\\par");
      // The second amount is searched for from just behind the first. Finding both is not enough:
      // the petitioner's must stand before the respondent's.
      const size_t at = printed.find("\\tab " + common::format(first, "$##,##0.00"));
      EXPECT_NE(at, std::string::npos) << petitioner << " " << printed;
      EXPECT_NE(printed.find("\\tab " + common::format(second, "$##,##0.00"), at + 1),
                std::string::npos)
          << petitioner << " " << printed;
    }
  }
}

// The net amount is printed once, in the column of the parent who owes it. That is the
// noncustodial parent here, who is the petitioner under "NC" and the respondent under "C".
TEST(JointCareSupport, TheNetAmountStandsInTheOwingPartysColumn) {
  for (const char* petitioner : {"C", "NC"}) {
    JointCarePage f;
    f.r.petitioner = petitioner;
    const std::string text = f.section();
    // The noncustodial parent has the larger income and owes.
    ASSERT_GT(f.r.sharedgaocs1.num(), f.r.sharedgaocs2.num());
    const std::string net = common::format(f.r.sharedgaocs1 - f.r.sharedgaocs2, "$##,##0.00");
    // In the first column the amount follows one tab and two empty tabs come after it. In the
    // second column three tabs stand before it, because the tab stops for the first amount and the
    // sign between must be passed.
    const std::string line = std::string(petitioner) == "NC"
                                 ? "Support After Offset \\tab " + net + "\\tab\\tab\\par\\par"
                                 : "Support After Offset \\tab\\tab\\tab " + net + "\\par\\par";
    EXPECT_NE(text.find(line), std::string::npos) << petitioner << "\n" << text;
    // The record stores the difference under the noncustodial parent's field, whichever column it
    // was printed in.
    EXPECT_DOUBLE_EQ(f.r.naocsfjpsao1.num(), f.r.sharedgaocs1 - f.r.sharedgaocs2);
  }
}

// The tab stops that open a row of table VI-a. Rows use right-aligned stops (\tqr) and the table's
// heading centred ones (\tqc), so a search for this text finds rows and passes over the heading.
const char* const kBasicStops =
    "\\pard \\tqr\\tx200\\tqr\\tx2000\\tqr\\tx3500\\tqr\\tx5000\\tqr"
    "\\tx6700\\tqr\\tx8200";
const char* const kJointStops = "\\pard \\tqr\\tx200\\tqr\\tx2700\\tqr\\tx5000\\tqr\\tx7600";

// The tables start one below the case's number of children and go down to one, with eight rows at
// most. Nine children give 8 to 1; ten give 9 to 2, and the row for one child is dropped. Only the
// table that fits the kind of care is printed.
TEST(ChangingChildren, TheTablesRowsByTheNumberOfChildren) {
  struct Row {
    const char* name;
    const char* children;
    bool shared;
    std::vector<std::string> basic, joint;
  } rows[] = {
      {"three children", "3", false, {"2", "1"}, {}},
      {"joint care with four children", "4", true, {}, {"3", "2", "1"}},
      {"ten children: eight rows", "10", false, {"9", "8", "7", "6", "5", "4", "3", "2"}, {}},
      {"nine children: down to one", "9", false, {"8", "7", "6", "5", "4", "3", "2", "1"}, {}},
  };
  for (const Row& row : rows) {
    Worksheet2Fixture f;
    f.twoParentCase();
    f.m.Combo13.setText(row.children);
    // Joint care is chosen directly in the results record, so the same whole-document build gives
    // either table.
    f.r.Check3.setValue(row.shared ? 1 : 0);
    const std::string text = f.form2();
    EXPECT_EQ(tableRowCounts(text, kBasicStops), row.basic) << row.name;
    EXPECT_EQ(tableRowCounts(text, kJointStops), row.joint) << row.name;
    // The rows are worked out for other numbers of children, so the case's own number must stand
    // on the main screen again when the document is finished.
    EXPECT_EQ(f.m.Combo13.text(), row.children) << row.name << ": the case's own number again";
  }
}

TEST(ChangingChildren, ARowOfTheBasicObligation) {
  Worksheet2Fixture f;
  f.twoParentCase();
  f.m.Combo13.setText("3");
  const std::string text = f.form2();
  // Pins the centred stops and the three lines of column titles. The empty tabs keep a short title
  // above its own column, so one tab fewer would shift the titles after it.
  EXPECT_NE(text.find("\\b VI-a. Basic Obligation \\b0\\par\r\n\\pard \\tqc\\tx200\\tqc\\tx1700"
                      "\\tqc\\tx3000\\tqc\\tx4500\\tqc\\tx6300\\tqc\\tx7800\\keep\\keepn\\tab\\tab"
                      "\\tab\\tab NCP'S "
                      "Cost of \\tab Extraordinary \\tab Guideline\\par\\tab Number of \\tab Total "
                      "\\tab NCP's Share of \\tab Children's Health \\tab Visitation Credit \\tab "
                      "Amount of\\par\\tab Children \\tab Obligation \\tab Total Obligation \\tab "
                      "Insurance \\tab\\tab Child Support\\par\\par"),
            std::string::npos);
  // Each row is the engine's run for its count: without a visitation credit the guideline
  // amount is the share of the total obligation less the noncustodial parent's premium.
  for (const char* count : {"\\tab 2\\tab ", "\\tab 1\\tab "}) {
    // The count between its two tabs marks the row, and the cut at \par keeps the next row's
    // amounts out.
    const std::string row = Worksheet2Fixture::between(text, count, "\\par");
    std::vector<double> amounts;
    for (size_t at = row.find('$'); at != std::string::npos; at = row.find('$', at + 1)) {
      // Takes the text from behind the dollar sign to the next control word. After the last amount
      // there may be no backslash; the length is then larger than what is left, and substr stops
      // at the end of the row.
      std::string digits = row.substr(at + 1, row.find("\\", at) - at - 1);
      // Thousands separators are removed so that an amount such as 1,100.00 is read whole.
      std::erase(digits, ',');
      amounts.push_back(common::val(digits));
    }
    // Stops the test here if a column is missing, because the checks below read the amounts by
    // position: total, share, premium, credit and guideline amount.
    ASSERT_EQ(amounts.size(), 5u) << row;
    // The premium stays 150 in both rows: it belongs to the parent and does not follow the number
    // of children.
    EXPECT_DOUBLE_EQ(amounts[2], 150) << row;
    EXPECT_DOUBLE_EQ(amounts[3], 0) << row;
    // The tolerance is half a cent, so the printed amounts must agree to the cent.
    EXPECT_NEAR(amounts[4], amounts[1] - amounts[2], 0.005) << row;
  }
}

TEST(ChangingChildren, AJointCareRowByTheParties) {
  Worksheet2Fixture f;
  f.twoParentCase();
  // Two children leave a single row, the one for one child, which the check on the row counts
  // expects.
  f.m.Combo13.setText("2");
  f.r.Check3.setValue(1);
  const std::string text = f.form2();
  // The titles name the petitioner and the respondent, not the custodial and noncustodial parents,
  // so the amounts below must follow the petitioner's order as in section III.
  EXPECT_NE(
      text.find(
          " \\par\\keep\\keepn\\b VI-b. Joint (Equally Shared) Physical Care Obligation \\b0\\par"
          "\\pard \\tqc\\tx200\\tqc\\tx2300\\tqc\\tx4600\\tqc\\tx7300\\keep\\keepn\\par\\tab\\tab "
          "Guideline Amount of \\tab Guideline Amount of \\tab Net Amount of Child\\par"
          "\\tab Number of \\tab Child Support \\tab Child Support \\tab Support For "
          "Joint Physical\\par\\tab Children \\tab Petitioner \\tab Respondent \\tab "
          "Support After Offset\\par\\par"),
      std::string::npos);
  EXPECT_EQ(tableRowCounts(text, kJointStops), std::vector<std::string>{"1"});
  // Searches only from the table's title to section VII, so the word elsewhere in the worksheet
  // does not matter.
  EXPECT_EQ(Worksheet2Fixture::between(text, "VI-b.", "VII.").find("Cash"), std::string::npos)
      << "no column of cash medical support";
}

}  // namespace
}  // namespace brm::test
