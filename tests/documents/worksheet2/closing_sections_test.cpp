// Sections IV to VII and the verification of Worksheet Form 2, from the case information as
// typed and the dependent lines.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "caseinfo/dependent_line.h"
#include "worksheet2_fixture.h"

namespace brm::test {
namespace {

// Deviations and the recommended amount are printed as typed, and the worksheet adds "per month"
// after the amount. Accrued support was not typed in, so its heading stands with nothing after it
// rather than being dropped.
TEST(ClosingSections, DeviationsAndTheRecommendedSupport) {
  Worksheet2Fixture f;
  f.twoParentCase();
  EXPECT_NE(f.form2().find("\\pard \\tx360\\plain\\fs18\\f0\\b IV.\\tab Deviations: \\b0   None "
                           "\\par\\par\r\n\\pard \\tx360\\plain\\fs18\\f0\\b V.\\tab \\ul "
                           "RECOMMENDED AMOUNT OF SUPPORT:\\b0\\ulnone    $600.00 per month  "
                           "\\par\\par\r\n\\pard \\tx360\\plain\\fs18\\f0\\b V-a.\\tab Recommended "
                           "Amount of Accrued Support:\\b0  \\par\\par\r\n\\par\r\n"),
            std::string::npos);
}

// Two things decide the layout: whether there is more than one child, and whether care is shared.
// A single child gets "(See Below)" after the VI-a heading, and VI-b appears for that child only
// under shared care, where it says "Not applicable".
TEST(ClosingSections, SectionSixByTheNumberOfChildrenAndSharedCare) {
  const std::string heading =
      " \\b VI.  CHANGES IN CHILD SUPPORT OBLIGATION AS NUMBER OF CHILDREN ENTITLED TO\\par"
      "       SUPPORT CHANGES \\b0 (For cases with multiple children based on present income and "
      "applicable guidelines\\par       calculation method):\\par \\par \\b VI-a. Basic "
      "Obligation \\b0";
  const std::string jointHeading =
      " \\par\\keep\\keepn\\b VI-b. Joint (Equally Shared) Physical Care Obligation \\b0\\par";
  struct Row {
    const char* name;
    const char* children;
    bool shared;
    std::string follows;  // what the VI-a heading runs into
  } rows[] = {
      {"one child: see below, and nothing below", "1", false, " (See Below)\\par\r\n\\par\r\n"},
      {"one child under shared care: not applicable", "1", true,
       " (See Below)\\par\r\n" + jointHeading + "          Not applicable\\par\\par\r\n"},
      {"three children under shared care: see below", "3", true, " (See Below)\\par\r\n"},
  };
  // Each row gets a fresh case, since the number of children and the shared-care box would
  // otherwise carry over from the row before.
  for (const Row& row : rows) {
    Worksheet2Fixture f;
    f.twoParentCase();
    f.m.Combo13.setText(row.children);
    f.r.Check3.setValue(row.shared ? 1 : 0);
    const std::string text = f.form2();
    // Heading and continuation are searched as one string, so the continuation has to follow the
    // heading directly and not merely occur somewhere in the document.
    EXPECT_NE(text.find(heading + row.follows), std::string::npos)
        << row.name << "\n"
        << Worksheet2Fixture::between(text, " \\b VI.", "VII.");
    if (!row.shared) {
      EXPECT_EQ(text.find("VI-b."), std::string::npos) << row.name;
    }
  }
  // With three children and no shared care, VI-a no longer points to a place below, and the
  // heading of VI-b is left out.
  Worksheet2Fixture three;
  three.twoParentCase();
  three.m.Combo13.setText("3");
  const std::string text = three.form2();
  EXPECT_EQ(text.find("(See Below)"), std::string::npos);
  EXPECT_EQ(text.find("VI-b."), std::string::npos);
}

// An empty list of dependents still prints section VII, with a line saying that no information was
// given. As soon as the list has a child, that line must give way to the table.
TEST(ClosingSections, TheQualifiedAdditionalDependentChildren) {
  Worksheet2Fixture none;
  // The heading keeps with its first line.
  EXPECT_NE(none.form2().find("\\pard \\tx360\\keep\\keepn\\plain\\f0\\fs18\\b VII. \\tab "
                              "Qualified Additional Dependent Deduction: \\b0\\par\r\n\\pard "
                              "\\tx720\\keep\\keepn\\par \\tab (No information about Qualified "
                              "Dependent children given)\\par\r\n"),
            std::string::npos);

  // The four flags print in the order court order, statement and consent, affidavit, born during
  // marriage. The first child's false, false, true, true becomes N N Y Y, and the second child has
  // the reverse, so a flag printed in the wrong half of the row shows.
  Worksheet2Fixture two;
  two.m.List2.addItem(
      dependentLine({"Ann Lee", "03/15/08", false, false, true, true, "", "Respondent"}));
  // A "/" and a word of the other party in the name move no column.
  two.m.List2.addItem(dependentLine(
      {"Tom Petitioner/Lee", "11/02/05", true, true, false, false, "123-45-6789", "Petitioner"}));
  const std::string text = two.form2();
  // The same stops are set twice, once for the captions and once for the children, so that each
  // value stands centred under its caption. Only the child's name is set from the left, at 220.
  const std::string columns =
      "\\pard\\tx220\\tqc\\tx3000\\tqc\\tx4000\\tqc\\tx5000\\tqc\\tx6000\\tqc\\tx7000\\tqc\\tx8000"
      "\\tqc\\tx9000";
  // The caption paragraphs are kept with what follows them, so they cannot be left alone at the
  // foot of a page. The children's rows carry no such marks, which lets a long list run on to the
  // next page.
  EXPECT_NE(text.find("\\pard\\tx220\\tx5200\\tx8900\\keep\\keepn\\plain\\f0\\fs18 \\tab\\tab "
                      "Paternity Establishment Method \\par\\par\r\n" +
                      columns +
                      "\\keep\\keepn\\plain\\f0\\fs16\\tab \\tab Whose \\tab Date of \\tab "
                      "Court/Admin. \\tab In "
                      "Court Stmt. \\tab Paternity \\tab Child Born \\par\r\n\\plain\\f0\\fs16 "
                      "\\tab\\ul Child's Name \\tab Child \\tab Birth \\tab Order \\tab & Consent "
                      "\\tab Affidavit \\tab During Marriage \\ulnone\\par\r\n" +
                      columns +
                      "\\plain\\f0\\fs16 \\tab Ann Lee\\tab Respondent\\tab 03/15/08\\tab  N \\tab "
                      "N \\tab Y \\tab Y \\tab  \\par\r\n\\plain\\f0\\fs16 \\tab Tom "
                      "Petitioner/Lee\\tab Petitioner\\tab 11/02/05\\tab  Y \\tab Y \\tab N \\tab "
                      "N \\tab  \\par\r\n"),
            std::string::npos)
      << Worksheet2Fixture::between(text, "VII.", "STATE OF");
  // The second child's number was put into the dependent line on purpose. The whole document is
  // searched for it, not just section VII.
  EXPECT_EQ(text.find("123-45-6789"), std::string::npos) << "no social security number";
  EXPECT_EQ(text.find("No information"), std::string::npos);
}

// The oath is sworn by the represented side, and which parent that is depends on who petitions.
// Mary, the custodial parent, swears as petitioner when she petitions and as respondent when
// Robert does. Her name is printed in capitals although it was typed in mixed case, and so is the
// county.
TEST(ClosingSections, TheVerification) {
  expectRows(
      {
          {"the whole block of a represented custodial petitioner",
           [](Worksheet2Fixture&) {},
           // Each block kept whole on a page: the county line with the oath, its signature
           // line and caption; the certificate with the attorney's lines and "Prepared by".
           {"\\par\r\n \\par\\par\\keep\\keepn STATE OF IOWA, COUNTY OF POLK:   ss:\\par\\par\r\n"
            "\\pard \\tx1080\\keep\\keepn\\plain\\f0\\fs18\\tab I, MARY JONES, do hereby swear or "
            "affirm that the foregoing statement is true, complete and correct as I verily believe "
            "from all information available to me at this time.\\par\\par\\par\r\n\\pard "
            "\\tx4000\\tx5200\\keep\\keepn Date: __________________ \\tab "
            "__________________________________________\\par\\plain\\f0\\fs18\\tab\\tab "
            "(Petitioner)\\par\r\n\\par\r\n\\par\r\n\\pard "
            "\\tx720\\tx4000\\keep\\keepn\\plain\\f0\\fs18"
            "\\tab The undersigned attorney for the Petitioner hereby certifies that the foregoing "
            "Child Support Guidelines Worksheets were prepared by me or at my direction in good "
            "faith reliance upon information available to me at this time.\\par\\par\\par\r\n "
            "Date: "
            "__________________ \\tab __________________________________________\\par\\pard "
            "\\tx5200\\keep\\keepn\\plain\\fs18\\f0 \\tab Ann Brindle, PIN# "
            "AT0001234\\par\r\n\\pard "
            "\\tx5200\\keep\\keepn\\plain\\fs18\\f0 \\tab (Attorney for Petitioner)\\par\r\n\\pard "
            "\\tx5200\\keep\\keepn\\plain\\f0\\fs18 \\tab Brindle & Hart, "
            "P.C.\\par\r\n\\par\\par\r\n"
            "\\pard \\tx720\\tx4900\\keep\\keepn Prepared by: __________________________________ "
            "\\tab Date: ___________________________ \\par\r\n\\pard\\keep\\keepn\\plain\\f0\\fs12"
            "\\par Prepared by Brindle & Hart, P.C.\r\n} \r\n"},
           {}},
          {"no one represented, a noncustodial petitioner: the petitioner's oath",
           [](Worksheet2Fixture& f) {
             // With no side chosen the petitioner is taken, and a noncustodial petitioner is
             // Robert. The caption under the signature and the attorney's caption must follow the
             // same choice.
             f.r.represent = "";
             f.r.petitioner = "NC";
           },
           {"\\tab I, ROBERT JONES, do hereby swear", "\\tab\\tab (Petitioner)\\par",
            "\\tab (Attorney for Petitioner)\\par"},
           {}},
          {"a custodial respondent represented",
           [](Worksheet2Fixture& f) {
             // The noncustodial parent petitions here, so the respondent is the custodial parent
             // and Mary swears, this time over the caption "(Respondent)".
             f.r.represent = "Respondent";
             f.r.petitioner = "NC";
           },
           {"\\tab I, MARY JONES, do hereby swear", "\\tab\\tab (Respondent)\\par",
            "The undersigned attorney for the Respondent hereby"},
           {}},
          {"no PIN and no firm in the case information",
           [](Worksheet2Fixture& f) {
             // Without a PIN the attorney's name ends its line with no comma or "PIN#" after it.
             // Without a firm the line under the attorney is left out, yet the closing "Prepared
             // by" still names the firm, which the fixture has set on the main screen.
             f.r.lawyerpin = "";
             f.r.firmname = "";
           },
           {"\\tab Ann Brindle\\par", "\\tab (Attorney for Petitioner)\\par\r\n\\par\\par\r\n",
            "Prepared by Brindle & Hart, P.C.\r\n"},
           {"PIN#"}},
      },
      "\\b VII.", "", [](Worksheet2Fixture& f, const char* name) {
        // Building the document also changes the case information: an empty represented side and
        // an empty firm are filled in. Code that runs after a build will therefore find values
        // there that nobody typed.
        EXPECT_FALSE(f.r.represent.str().empty()) << name;
        EXPECT_EQ(f.r.firmname.str(), "Brindle & Hart, P.C.") << name << ": the user's firm";
      });
}

}  // namespace
}  // namespace brm::test
