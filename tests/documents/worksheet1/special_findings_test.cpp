// Section V and the verification block from the case information as typed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/rtf_builder.h"
#include "worksheet1_fixture.h"

namespace brm::test {
namespace {

// Builds section V and the verification into one document, in the order in which they stand in the
// worksheet. The fields ending in p belong to the noncustodial parent and those ending in r to the
// custodial one; the petitioner decides which of them is printed as Petitioner and which as
// Respondent.
struct ClosingBlocks : WorksheetFixture {
  ClosingBlocks() {
    m.Text1.setText("Robert Jones");
    m.Text2.setText("Mary Jones");
    r.petitioner = "C";
    r.represent = "Petitioner";
    // These are free texts and print as typed: "none" is allowed, and 45000 gets neither a comma
    // nor a dollar sign.
    r.incimpp = "$20,000";
    r.incimpr = "none";
    r.estincp = "45000";
    r.estincr = "";
    r.county = "polk";
    r.lawyername = "Ann Brindle";
    r.lawyerpin = "AT0001234";
    // Differs from the user's firm set below so that the rows can tell them apart: this one prints
    // under the attorney's name, the other in the "Prepared by" line.
    r.firmname = "Brindle & Hart";
    m.firmname = "Brindle {Hart} Law";
  }
  // The verification has to come last, since it ends the text with the brace that closes the RTF.
  std::string blocks() {
    common::RtfBuilder doc;
    specialFindings(program, doc);
    verification(program, doc);
    return doc.str();
  }
};

// The party who swears is the one represented, and its name follows from who petitions: a
// represented petitioner is Mary for "C" and Robert for "NC".
TEST(SpecialFindings, FindingsOathAndCertificate) {
  struct Row {
    const char* name;
    std::function<void(ClosingBlocks&)> change;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  const Row rows[] = {
      {"a custodial petitioner: the noncustodial parent's findings are the respondent's",
       [](ClosingBlocks&) {},
       {"\\pard \\tx360\\plain\\fs18\\f0 A.\\tab Income imputed to Respondent:  $20,000\\par\r\n",
        "\\pard \\tx360\\plain\\fs18\\f0 \\tab Income imputed to Petitioner:  none\\par\\par\r\n",
        "B.\\tab Estimated income of Respondent:  45000\\par",
        "\\tab Estimated income of Petitioner:  \\par",
        "\\tab I, MARY JONES, do hereby swear or affirm that the foregoing statement is true",
        "\\pard \\tx5000\\keep\\plain\\f0\\fs18\\tab (Petitioner)\\par",
        "The undersigned attorney for the Petitioner hereby certifies that",
        "\\pard \\tx4000\\keep\\keepn\\plain\\fs18\\f0 \\tab Ann Brindle, PIN# AT0001234\\par",
        "\\tab (Attorney for Petitioner)\\par",
        "\\pard \\tx4000\\keep\\keepn\\plain\\f0\\fs18 \\tab Brindle & Hart\\par"},
       {}},
      {"a noncustodial petitioner: the reverse",
       [](ClosingBlocks& f) { f.r.petitioner = "NC"; },
       {"Income imputed to Respondent:  none\\par", "Income imputed to Petitioner:  $20,000\\par",
        "I, ROBERT JONES, do hereby"},
       {}},
      {"empty deviations: the heading alone",
       [](ClosingBlocks& f) { f.r.deviations = ""; },
       {"C.\\tab Deviations made from Child Support Guidelines:\\par\\par\r\n"},
       {"Guidelines:\\par\\pard"}},
      {"deviations under their heading",
       [](ClosingBlocks& f) { f.r.deviations = "Travel costs"; },
       {"Guidelines:\\par\\pard \\tx720\\plain\\fs18\\f0 \\tab Travel costs\\par\r\n"},
       {}},
      {"an empty requested amount: the label, then per month",
       [](ClosingBlocks& f) { f.r.requestedsupportamt = ""; },
       {"\\pard \\tx360\\tqr\\tx8800\\plain\\fs18\\f0 D.\\tab Requested amount of child support "
        "\\tab  per month\\par"},
       {}},
      {"each closing block keeps whole on a page: the county line with the oath and its "
       "signature line to the caption, the certificate with the attorney's lines",
       [](ClosingBlocks&) {},
       {" \\par\\keep\\keepn STATE OF IOWA",
        "\\pard \\tx1080\\keep\\keepn\\plain\\f0\\fs18\\tab I, ",
        "\\pard \\tx720\\keep\\keepn\\plain\\f0\\fs18\\tab The undersigned attorney"},
       {}},
      {"a county in lower case prints in capitals",
       [](ClosingBlocks&) {},
       {"STATE OF IOWA, COUNTY OF POLK:   ss:\\par\\par\r\n"},
       {}},
      {"the oath's name and the county in capitals keep their accents",
       [](ClosingBlocks& f) {
         // As on the income pages, capitals come before escaping: ë must end as \'cb, the capital,
         // and not as \'eb.
         f.m.Text2.setText("Zoë Müller");
         f.r.county = "Pottawattamie ë";
       },
       {"I, ZO\\'cb M\\'dcLLER, do hereby", "COUNTY OF POTTAWATTAMIE \\'cb:   ss:"},
       {}},
      {"a noncustodial petitioner represented as respondent swears as the custodial parent",
       [](ClosingBlocks& f) {
         // Two turns that cancel out: Robert petitions, but the respondent is represented, so Mary
         // swears again, this time as Respondent.
         f.r.petitioner = "NC";
         f.r.represent = "Respondent";
       },
       {"I, MARY JONES, do hereby", "\\tab (Respondent)\\par", "attorney for the Respondent hereby",
        "(Attorney for Respondent)"},
       {}},
      {"no PIN: the lawyer's name alone",
       [](ClosingBlocks& f) { f.r.lawyerpin = ""; },
       {"\\tab Ann Brindle\\par"},
       {"PIN#"}},
      {"no firm in the case information: no firm line, the user's firm still prepared it",
       [](ClosingBlocks& f) { f.r.firmname = ""; },
       {"\\pard\\keep\\keepn\\plain\\f0\\fs12\\par Prepared by Brindle \\{Hart\\} Law\r\n} \r\n"},
       {"\\plain\\f0\\fs18 \\tab"}},
  };
  for (const Row& row : rows) {
    ClosingBlocks f;
    row.change(f);
    const std::string text = f.blocks();
    expectFragments(row.name, text, row.present, row.absent);
    // Building puts the user's firm in place of the case's own, even in the row that empties it.
    // The attorney's line still shows the case's firm, so the replacement has to come after that
    // line is written.
    EXPECT_EQ(f.r.firmname.str(), "Brindle {Hart} Law") << row.name;
    // The size is tested first because a shorter text would make the start position wrap round and
    // substr throw.
    EXPECT_TRUE(text.size() >= 4 && text.substr(text.size() - 4) == "} \r\n") << row.name;
  }
}

// An empty party is read as Petitioner in the oath, its caption, the certificate and the
// attorney's line alike. The default is also stored, so the field is no longer empty after the
// blocks are built.
TEST(SpecialFindings, AnEmptyPartyIsThePetitioner) {
  ClosingBlocks f;
  f.r.represent = "";
  const std::string text = f.blocks();
  EXPECT_NE(text.find("I, MARY JONES, do hereby"), std::string::npos);
  EXPECT_NE(text.find("\\tab (Petitioner)\\par"), std::string::npos);
  EXPECT_NE(text.find("attorney for the Petitioner hereby"), std::string::npos);
  EXPECT_NE(text.find("(Attorney for Petitioner)"), std::string::npos);
  EXPECT_EQ(f.r.represent.str(), "Petitioner");
}

}  // namespace
}  // namespace brm::test
