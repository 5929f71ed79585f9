// The income pages from results set by hand: each row changes one thing of a computed case
// and names the fragments that must (or must not) be in the pages.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/rtf_builder.h"
#include "worksheet1_fixture.h"

namespace brm::test {
namespace {

// How often `fragment` stands in `text`.
int occurrences(const std::string& text, const std::string& fragment) {
  // Each search resumes one character after the last hit, not after its end, so overlapping hits
  // count too: "aa" stands twice in "aaa". An empty fragment would match at each position and at
  // the end, giving the length of the text plus one.
  int n = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
    ++n;
  return n;
}

// The constructor sets a small base case straight into the result fields, a row changes what it is
// about, and pages() then builds both income pages. Values ending in 1 belong to the noncustodial
// parent, Robert in Text1, and those ending in 2 to the custodial parent, Mary in Text2. That
// stays so whoever petitions; the petitioner decides whose page comes first.
struct IncomePages : WorksheetFixture {
  IncomePages() {
    m.Text1.setText("Robert Jones");
    m.Text2.setText("Mary Jones");
    // The pages print the number of children claimed as this value less one, the parent counting
    // as the first exemption: 1 gives "claiming 0 children" and 2 gives "claiming 1 child".
    r.pe1 = 1;
    r.pe2 = 2;
    // Equal ti1 and fyr1 mean that all income is taxed, so the base case has no untaxed note. A
    // row that lowers fyr1 alone makes the note appear.
    r.ti1 = 58000;
    r.fyr1 = 58000;
    r.ti2 = 31000;
    r.fyr2 = 31000;
    // The employer's amount is text and is not added up for the total: the pages show $58,000.00
    // from the income fields even when the one employer listed has 52,000.00.
    r.pemp1name = "Acme Tools";
    r.pemp1gyi = "52,000.00";
  }
  // The petitioner goes into the results and also picks the builder, so the two cannot disagree.
  // "C" takes the custodial variant and any other value the noncustodial one. Call it after the
  // row's change, since the text is made from the values as they stand then; building can also
  // write results back.
  std::string pages(const char* petitioner) {
    r.petitioner = petitioner;
    common::RtfBuilder doc;
    DocumentContext context = documentContext(program);
    // The comparison needs a std::string on one side: two char pointers would be compared by
    // address and not by their letters.
    if (std::string(petitioner) == "C")
      cpetform1(context, doc);
    else
      ncpetform1(context, doc);
    return doc.str();
  }
};

// A row lists raw RTF, so tab stops and font sizes are checked along with the words. Tab stops are
// in twips and \fs in half points: \fs18 is 9 points, and a bare \plain falls back to the RTF
// default of 12.
TEST(IncomePagesTest, EdgeCasesOfTheIncomePages) {
  struct Row {
    const char* name;
    const char* petitioner;
    // Runs on a fresh fixture before the pages are built, so it can set results, text boxes, the
    // credits window or the overrides alike.
    std::function<void(IncomePages&)> change;
    std::vector<std::string> present;
    std::vector<std::string> absent;
    // A further check of the row, when it has one.
    std::function<void(IncomePages&, const std::string&)> also = nullptr;
  };
  const Row rows[] = {
      {"one dependent claimed",
       "NC",
       [](IncomePages& f) { f.r.pe1 = 2; },
       {"\\plain\\fs18\\f0\\f0\\b\\tab\\tab (claiming 1 child as tax dependents)\\fs18\\par",
        "\\tab less personal exemptions,  self plus 1 dependents \\tab"},
       {}},
      {"none claimed", "NC", [](IncomePages&) {}, {"(claiming 0 children as tax dependents)"}, {}},
      {"names in capitals keep their accents, braces escaped",
       "C",
       [](IncomePages& f) {
         // Capitals have to be made before the RTF escaping. The small ë would be \'eb, and
         // raising those escaped letters would still leave a small ë; the expected \'cb is the
         // capital Ë. The braces and the ampersand show that only what RTF reserves gets a
         // backslash. Mary's box comes first in the result because the custodial parent petitions
         // here.
         f.m.Text1.setText("Zoë Müller");
         f.m.Text2.setText("Noël Ñúñez & {Co}");
       },
       {"PETITIONER\\b0, NO\\'cbL \\'d1\\'da\\'d1EZ & \\{CO\\}\\par",
        "RESPONDENT\\b0, ZO\\'cb M\\'dcLLER\\par"},
       {}},
      {"no employer names: an empty line, then the total",
       "NC",
       [](IncomePages& f) {
         // The name decides whether an employer's line is printed. With the name empty the amount
         // must vanish too, and a bare \par takes the place of the list. "5000" is typed without a
         // comma so that it cannot be found inside the total, $58,000.00.
         f.r.pemp1name = "";
         f.r.pemp1gyi = "5000";
       },
       {"Annual Income:\\b0\\par\r\n\\par\r\n\\pard \\tx6300\\tqr\\tx8800\\plain\\fs18\\f0 "
        "\\tab TOTAL:\\tab $58,000.00\\par"},
       {"5000"}},
      {"an employer without a name is left out, the one with a name shown",
       "NC",
       [](IncomePages& f) {
         // The first slot keeps its 52,000.00 from the constructor, so its absence shows that the
         // amount goes with the missing name. The second slot must still print: an empty slot does
         // not end the list.
         f.r.pemp1name = "";
         f.r.pemp2name = "Night Shift {LLC}";
         f.r.pemp2gyi = "6,000";
       },
       {"\\pard \\tx720\\tqr\\tx7700\\plain\\fs18\\f0 \\tab Night Shift \\{LLC\\} \\tab "
        "6,000\\par"},
       {"52,000.00"}},
      {"the custodial parent's employer line",
       "C",
       [](IncomePages& f) {
         // The remp fields are the custodial parent's list, apart from the pemp fields of the
         // noncustodial parent. The amount prints as typed, without added cents.
         f.r.remp1name = "County Hospital";
         f.r.remp1gyi = "31,000";
       },
       {"\\tab County Hospital\\tab 31,000\\par"},
       {}},
      {"untaxed income is noted",
       "NC",
       [](IncomePages& f) { f.r.fyr1 = 56000; },
       {"\\tab Gross Annual Taxable Income    ($2,000.00 untaxed)\\tab $56,000.00\\par"},
       {}},
      {"all income taxed: no note",
       "NC",
       [](IncomePages&) {},
       {"\\tab Gross Annual Taxable Income \\tab $58,000.00\\par"},
       {"untaxed"}},
      {"no federal credits: no tax liability lines",
       "NC",
       [](IncomePages& f) { f.credits.Text2.setText(""); },
       {"\\tab Final federal tax liability:\\tab <>\\par"},
       {"Federal Tax Liability:", "Federal Tax Credits"}},
      {"federal credits above 0 show both lines",
       "NC",
       [](IncomePages& f) {
         // The credit is typed as 1250 and printed as <1,250.00>, the brackets marking a
         // subtraction, while the liability above it carries a dollar sign. Text2 is the
         // noncustodial parent's box and Text6 the custodial parent's, whose line is worded
         // differently.
         f.credits.Text2.setText("1250");
         f.r.bftl1 = 4000;
       },
       {"\\tab Federal Tax Liability:\\tab $4,000.00\\par",
        "\\pard \\tx360\\tx720\\tqr\\tx7000\\plain\\fs18\\f0 \\tab Federal Tax Credits        "
        "\\tab <1,250.00>\\par"},
       {}},
      {"the custodial parent's federal credits wording",
       "C",
       [](IncomePages& f) { f.credits.Text6.setText("3170"); },
       {"\\tab Federal Tax Credits for Dependent Children\\tab <3,170.00>\\par"},
       {}},
      {"no school district: rate 0 and 0.00; an empty state credits box: <0.00>",
       "NC",
       [](IncomePages& f) { f.credits.Text4.setText(""); },
       {"\\tab plus school district surtax (0%)\\tab 0.00\\par",
        "\\tab plus school district surtax (0%) \\tab 0.00\\par",
        "\\tab less tax credits\\tab <0.00>\\par"},
       {}},
      {"a district of 4 per cent and state credits",
       "NC",
       [](IncomePages& f) {
         // The rate is stored as a fraction and printed as a per cent, 0.04 becoming 4%. The
         // surtax of 98.765 lies on a half cent and must round up to 98.77.
         f.r.ncstsp = 0.04;
         f.r.ncsts = 98.765;
         f.credits.Text4.setText("40");
       },
       {"\\tab plus school district surtax (4%)\\tab 98.77\\par",
        "\\tab less tax credits\\tab <40.00>\\par"},
       {}},
      {"a refundable child care credit adds the refund, the final tax without brackets",
       "NC",
       [](IncomePages& f) {
         // A negative final state tax is a refund and prints as its size with no minus sign and no
         // brackets: -150 gives 150.00 for the noncustodial parent and -20 gives 20.00 for the
         // custodial one. The refund line repeats the 150.00 of the credit.
         f.r.temp1c = 150;
         f.r.estl1 = -150;
         f.r.temp2c = 80;
         f.r.estl2 = -20;
       },
       {"\\pard \\tx720\\tqr\\tx4800\\plain\\fs18\\f0 \\tab plus child care tax credit "
        "refund\\tab 150.00\\par",
        "\\pard \\tx360\\tqr\\tx8800\\plain\\fs18\\f0 \\tab Final state tax liability:\\tab "
        "150.00\\par",
        "\\tab less state tax refund:\\tab <150.00>\\par",
        "\\tab Final state tax liability:\\tab 20.00\\par"},
       {"Final state tax liability:\\tab <"}},
      {"no refundable credit: the final tax subtracted",
       "NC",
       [](IncomePages& f) {
         // A positive final tax is subtracted, hence the brackets, and its right tab stands at
         // 8920 instead of the 8800 used for a refund. With the credit at 0 the refund line must
         // go as well.
         f.r.temp1c = 0;
         f.r.estl1 = 1733.88;
       },
       {"\\pard \\tx360\\tqr\\tx8920\\plain\\fs18\\f0 \\tab Final state tax liability:\\tab "
        "<1,733.88>\\par"},
       {"child care tax credit refund"}},
      {"shared physical care marks joint care on both pages",
       "C",
       [](IncomePages& f) { f.r.Check3.setValue(1); },
       {"[ ] Custodial Parent   [ ] Noncustodial Parent   [X] Joint Physical Care"},
       {"[X] Custodial Parent", "[X] Noncustodial Parent"},
       [](IncomePages&, const std::string& text) {
         // Presence alone would pass with the mark on one page; a count of 2 asks for one mark on
         // each parent's page.
         EXPECT_EQ(occurrences(text, "[X] Joint Physical Care"), 2);
       }},
      {"child care for one child",
       "NC",
       [](IncomePages& f) {
         // The typed 2000.00 only switches the count on. The amount in the brackets is a result
         // that this row leaves unset, so it prints as <>.
         f.m.Text18.setText("2000.00");
         f.m.Combo15.setText("1");
       },
       {"\\tab Net child care expenses: (1 child)\\tab <>\\par"},
       {}},
      {"child care expenses with a count of 0",
       "NC",
       [](IncomePages& f) {
         // A count of 0 is still printed, and in the plural, as long as expenses are typed. The
         // fragment stops at the tab because the amount is not the point here.
         f.m.Text18.setText("2000.00");
         f.m.Combo15.setText("0");
       },
       {"\\tab Net child care expenses: (0 children)\\tab"},
       {}},
      {"no child care expenses: no count whatever it says",
       "NC",
       [](IncomePages& f) {
         // The count is left at 2 on purpose: without expenses it must not be printed, whatever
         // the box still holds.
         f.m.Text18.setText("");
         f.m.Combo15.setText("2");
       },
       {"\\tab Net child care expenses: \\tab <>\\par"},
       {"(2 children)"}},
      {"spousal support paid stands in both taxes",
       "NC",
       [](IncomePages& f) { f.r.sspo1 = 1200; },
       {"\\pard \\tx720\\tqr\\tx7000\\plain\\fs18\\f0 \\tab less spousal support: \\tab "
        "<1,200.00>\\par"},
       {},
       [](IncomePages&, const std::string& text) {
         // The deduction belongs in the federal and in the state computation of the payer, so one
         // hit would mean that one of them lost it.
         EXPECT_EQ(occurrences(text, "less spousal support: "), 2);
       }},
      {"spousal support kept taxable by the override switch",
       "NC",
       [](IncomePages& f) {
         // The amount is the same 1200 that prints twice in the row before; the switch alone must
         // take both lines away.
         f.r.sspo1 = 1200;
         f.overrides.Check1.setValue(1);
       },
       {},
       {"spousal support"}},
      {"a noncustodial petitioner's case number prints at 12 points",
       "NC",
       [](IncomePages& f) { f.r.docket = "DR 1"; },
       {"\\plain\\pard Case No: DR 1\\par"},
       {"\\plain\\fs18\\f0 Case No:"}},
      {"a custodial petitioner's case number prints at 9 points",
       "C",
       [](IncomePages& f) { f.r.docket = "DR 1"; },
       {"\\pard\\plain\\fs18\\f0 Case No: DR 1\\par"},
       {}},
      {"the exhibit of the represented party",
       "NC",
       [](IncomePages& f) {
         // The heading needs both values: the letter, and the party whose exhibit it is.
         f.r.exhibit = "B";
         f.r.represent = "Respondent";
       },
       {"CHILD SUPPORT GUIDELINES WORKSHEET\\b0        Respondent's Exhibit B\\par"},
       {}},
      {"no exhibit for another party value",
       "C",
       [](IncomePages& f) {
         // The letter is still set, so its absence shows that a party other than the two known
         // ones suppresses the exhibit altogether.
         f.r.exhibit = "B";
         f.r.represent = "Counsel";
       },
       {" \\b CHILD SUPPORT GUIDELINES WORKSHEET\\b0\\par"},
       {"Exhibit"}},
      {"the noncustodial parent's cash medical support comes from its box",
       "NC",
       [](IncomePages& f) { f.m.Text14.setText("600.00"); },
       {"\\b Cash Monthly Medical Support ordered in this pending action\\b0\\tab $50.00\\par"},
       {},
       [](IncomePages& f, const std::string&) { EXPECT_DOUBLE_EQ(f.r.cmms1.num(), 50); }},
  };
  for (const Row& row : rows) {
    // A new fixture for each row keeps one row's settings, and the results written while building,
    // from reaching the next.
    IncomePages f;
    row.change(f);
    const std::string text = f.pages(row.petitioner);
    expectFragments(row.name, text, row.present, row.absent);
    if (row.also) {
      // The extra checks do not print the row's name themselves; the trace adds it to their
      // failures.
      SCOPED_TRACE(row.name);
      // Runs after the pages are built, so it can look at values that building left behind: 600.00
      // a year in Text14 becomes 50 a month in cmms1.
      row.also(f, text);
    }
  }
}

// Checks the order of the whole text where the rows above check single fragments: the petitioner's
// page first, then a page break, then the respondent's page and a last break. Mary's page leads
// for "C" and Robert's for "NC".
TEST(IncomePagesTest, EachVariantPutsItsPetitionerOnPageOne) {
  struct Row {
    const char* petitioner;
    std::vector<std::string> inOrder;
  } rows[] = {
      {"C",
       {"\\pard\\fs18\\qc\r\n\\tx2300\\tx7000\r\n \\b CHILD SUPPORT GUIDELINES WORKSHEET\\b0",
        "\\plain\\fs18\\f0\\f0\\b I.\\tab NET MONTHLY INCOME OF PETITIONER\\b0, MARY JONES\\par",
        "[X] Custodial Parent   [ ] Noncustodial Parent",
        "\\b Preliminary Average Monthly Income of Petitioner\\b0\\tab",
        "\\page\r\n\\par\\plain\\fs18\\f0\r\n\\plain\\fs18\\f0 Child Support Guidelines Worksheet "
        "(\\i cont'd\\i0)\\par\\par\r\n\\pard\\ql\\tqr\\tx7500\\pard \\tx360",
        "\\plain\\fs18\\f0\\b II.\\tab NET MONTHLY INCOME OF RESPONDENT\\b0, ROBERT JONES\\par",
        "[ ] Custodial Parent   [X] Noncustodial Parent",
        "\\b Adjusted Net Monthly Income of Respondent \\b0 (Preliminary Average Monthly\\par",
        "\\page\r\n"}},
      {"NC",
       {"\\pard\\qc\\f1\\b0\\fs18\\b CHILD SUPPORT GUIDELINES WORKSHEET\\b0\\par",
        "\\plain\\fs18\\f0\\b I.\\tab NET MONTHLY INCOME OF PETITIONER\\b0, ROBERT JONES\\par",
        "[ ] Custodial Parent   [X] Noncustodial Parent",
        "\\page\r\n\\pard\r\n\\plain\\fs18\\f0 Child Support Guidelines Worksheet (\\i cont'd\\i0)"
        "\\par\\par\r\n\\pard\\ql\\tx360",
        "\\plain\\fs18\\f0\\b II.\\tab NET MONTHLY INCOME OF RESPONDENT\\b0, MARY JONES\\par",
        "[X] Custodial Parent   [ ] Noncustodial Parent", "\\page\r\n"}},
  };
  for (const Row& row : rows) {
    IncomePages f;
    const std::string text = f.pages(row.petitioner);
    size_t at = 0;
    for (const std::string& fragment : row.inOrder) {
      // Searching from the end of the last hit lets a text that comes twice, such as the page
      // break or the custody boxes, be matched once for each page.
      size_t found = text.find(fragment, at);
      // Has to stop the test: adding the fragment's length to npos would wrap round and give the
      // next search a false start.
      ASSERT_NE(found, std::string::npos) << row.petitioner << ": " << fragment << "\n" << text;
      at = found + fragment.size();
    }
    // The last fragment is a page break, so this fails if anything follows the first break found
    // after the respondent's page, be it more text or a second break.
    EXPECT_EQ(at, text.size()) << row.petitioner << ": the pages end with their page break";
  }
}

}  // namespace
}  // namespace brm::test
