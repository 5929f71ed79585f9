/*
 * Tests the calculation from the inputs typed in the windows to the figures in the record and the
 * support label. Each test sets boxes on the main screen m or the overrides window o, runs calc()
 * and reads the results from the record r or from Label95. Every test has its own fixture, but the
 * rows of a table share one, so a row must set or reset whatever an earlier row could have left
 * behind. Several tests run calc() twice and compare the second result with the first, so they
 * depend on the rule under test rather than on fixed amounts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/children_table.h"
#include "app/results_window.h"
#include "common/text_value.h"
#include "engine_fixture.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"

namespace brm::test {
namespace {

struct Calc : EngineFixture, ::testing::Test {};

// Whole cases from typed inputs to the support label, on the fixture's schedule.
TEST_F(Calc, WholeCasesFromTypedInputsToTheSupportLabel) {
  struct Row {
    const char* name;
    const char *ncWages, *cWages, *children, *band, *ncClaimed;
    const char* label;
  } rows[] = {
      // NC single: ftl1 4180, ntis1 34040, estl1 1733.88, FICA 3060 -> nai1 31026.12.
      // C head, one claimed: bftl2 435 less the 1000 child tax credit -> 0; ntis2 15610,
      // estl2 580.5164 - 120, FICA 1530 -> nai2 18009.4836. cnmi 4086.30 -> line 4500, 675;
      // share 63.2726% -> 427.09.
      {"two earners, one child", "40000", "20000", "1", "0 to 127", "0", "$427.09"},
      // NC single, 15000: ftl1 565, ntis1 12655, estl1 399.795 - 40, FICA 1147.50 ->
      // nmi1 1077.31, below 2001: lookup on nmi1 alone, line 1500, 300 for two children;
      // 128 days take 15% of the whole 300.
      {"low-income rule with a visitation credit", "15000", "30000", "2", "128 to 147", "0",
       "$255.00"},
  };
  // How the figures above connect: in the first row 31026.12 + 18009.4836 = 49035.6036, a twelfth
  // of which is 4086.30, and 31026.12 is 63.2726% of that sum. In the second, 15000 - 565 -
  // 359.795 - 1147.50 = 12927.705, a twelfth of which is 1077.31, and 300 less 15% is 255.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // All five inputs are written for each row, because anything left out would carry over from
    // the row before.
    m.Text3.setText(row.ncWages);
    m.Text4.setText(row.cWages);
    m.Combo13.setText(row.children);
    m.Combo14.setText(row.band);
    m.Combo4.setText(row.ncClaimed);
    calc();
    EXPECT_EQ(m.Label95.caption(), row.label);
  }
}

// An override box distinguishes empty from zero: an empty box leaves the computed value alone,
// while any other text replaces it, even text without a number, which counts as 0.
TEST_F(Calc, OverrideRule) {
  struct Row {
    const char* name;
    // Pointers to members let one loop pair each override box with the record field it replaces.
    forms::TextBox Form11::*box;
    const char* text;
    common::Variant Form5::*member;
    std::optional<double> expected;  // nullopt: the computed value stays
  } rows[] = {
      {"an empty box keeps the computed standard deduction", &Form11::Text38, "", &Form5::fs1,
       std::nullopt},
      {"0 makes the standard deduction 0", &Form11::Text38, "0", &Form5::fs1, 0},
      {"a typed amount replaces it", &Form11::Text38, "6000.00", &Form5::fs1, 6000},
      {"text without a number counts as 0", &Form11::Text31, "abc", &Form5::ftl1, 0},
      {"custodial federal tax", &Form11::Text40, "12.5", &Form5::ftl2, 12.5},
      {"state standard deduction", &Form11::Text39, "100", &Form5::iowasd1, 100},
      {"custodial state standard deduction", &Form11::Text44, "", &Form5::iowasd2, std::nullopt},
      {"custodial state tax", &Form11::Text41, "0", &Form5::estl2, 0},
      {"FICA", &Form11::Text37, "99", &Form5::ficatax1, 99},
      {"state tax", &Form11::Text32, "7", &Form5::estl1, 7},
      {"custodial FICA", &Form11::Text42, "8", &Form5::ficatax2, 8},
      {"custodial federal standard deduction", &Form11::Text43, "9", &Form5::fs2, 9},
  };
  m.Text3.setText("40000");
  m.Text4.setText("30000");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    (o.*row.box).setText("");
    // The first run, with the box empty, gives the computed value that a nullopt row must show
    // again after its second run.
    calc();
    double computed = (r.*row.member).num();
    (o.*row.box).setText(row.text);
    calc();
    // The box is emptied again after this check, so the override does not reach the next row's
    // computed value.
    EXPECT_DOUBLE_EQ((r.*row.member).num(), row.expected.value_or(computed));
    (o.*row.box).setText("");
  }
}

// Adds 300 to one other income with one flag set, and checks that only the sum belonging to that
// flag grows.
TEST_F(Calc, EachOtherIncomeCountsWhereItsOwnFlagSays) {
  struct Row {
    const char* name;
    forms::TextBox Form1::*amount;
    forms::CheckBox Form1::*flag;
    common::Variant Form5::*sum;  // the one sum the flag adds the amount to
  } rows[] = {
      {"first noncustodial income, federal", &Form1::Text28, &Form1::Check1, &Form5::fyr1},
      {"first noncustodial income, state", &Form1::Text28, &Form1::Check2, &Form5::syr1},
      {"first noncustodial income, FICA", &Form1::Text28, &Form1::Check3, &Form5::ficayr1},
      {"second noncustodial income, federal", &Form1::Text30, &Form1::Check5, &Form5::fyr1},
      {"second noncustodial income, state", &Form1::Text30, &Form1::Check6, &Form5::syr1},
      {"second noncustodial income, FICA", &Form1::Text30, &Form1::Check7, &Form5::ficayr1},
      {"first custodial income, federal", &Form1::Text34, &Form1::Check9, &Form5::fyr2},
      {"first custodial income, state", &Form1::Text34, &Form1::Check10, &Form5::syr2},
      {"first custodial income, FICA", &Form1::Text34, &Form1::Check11, &Form5::ficayr2},
      {"second custodial income, federal", &Form1::Text36, &Form1::Check13, &Form5::fyr2},
      {"second custodial income, state", &Form1::Text36, &Form1::Check14, &Form5::syr2},
      {"second custodial income, FICA", &Form1::Text36, &Form1::Check15, &Form5::ficayr2},
  };
  common::Variant Form5::*sums[] = {&Form5::fyr1, &Form5::syr1, &Form5::ficayr1,
                                    &Form5::fyr2, &Form5::syr2, &Form5::ficayr2};
  // The numbering has gaps (Check4, Check8 and Check12 are not income flags of this table), so the
  // boxes are listed one by one.
  forms::CheckBox Form1::*flags[] = {&Form1::Check1,  &Form1::Check2,  &Form1::Check3,
                                     &Form1::Check5,  &Form1::Check6,  &Form1::Check7,
                                     &Form1::Check9,  &Form1::Check10, &Form1::Check11,
                                     &Form1::Check13, &Form1::Check14, &Form1::Check15};
  m.Text3.setText("1000");
  m.Text4.setText("2000");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears every flag and amount the previous row could have set; otherwise its 300 would count
    // in this row's baseline.
    for (auto flag : flags) (m.*flag).setValue(0);
    for (forms::TextBox* b : {&m.Text28, &m.Text30, &m.Text34, &m.Text36}) b->setText("");
    calc();
    double before[6];
    for (int i = 0; i < 6; ++i) before[i] = r.*sums[i];
    (m.*row.amount).setText("300");
    (m.*row.flag).setValue(1);
    calc();
    // Checks all six sums, not just the expected one: five must stay at the baseline, which
    // catches a flag wired to a second sum or to the other parent.
    for (int i = 0; i < 6; ++i)
      EXPECT_NEAR(r.*sums[i], before[i] + (sums[i] == row.sum ? 300 : 0), 1e-9) << i;
    // Every other income above 0 counts in the net income's total, whatever its flags.
    EXPECT_NEAR(r.ti1 + r.ti2, 3300, 1e-9);
  }
}

TEST_F(Calc, DoesNothingWhileACaseFileIsRead) {
  m.Text3.setText("40000");
  // This flag makes calc() return before it touches anything. Without it the wages above would
  // produce figures.
  m.silentload = 1;
  // The label and the box get recognisable texts, so that any write or clearing by calc() would
  // show.
  m.Label95.setCaption("$1.00");
  c.Text2.setText("5.00");
  calc();
  EXPECT_TRUE(r.msa.isEmpty());
  EXPECT_TRUE(r.fyr1.isEmpty());
  EXPECT_EQ(m.Label95.caption(), "$1.00");
  EXPECT_EQ(c.Text2.text(), "5.00");
  // A calculation that goes ahead sets freeze to 1, so 0 shows that not even its first steps ran.
  EXPECT_EQ(program.Form16.freeze, 0);
}

TEST_F(Calc, MissingScheduleShowsTheMessageAndLeavesTheRecordAsItWas) {
  m.Text3.setText("40000");
  calc();
  // Copies the figures out of the record, since the second calculation works on the same fields.
  const double msa = r.msa, ftl1 = r.ftl1;
  std::filesystem::remove(programDir.path / "brmnoc.txt");
  // Different wages make the check meaningful: a run that got as far as the federal tax before
  // failing would change ftl1.
  m.Text3.setText("50000");
  calc();
  std::string folder = programDir.path.string();
  // The message shows the folder in capitals. The cast is needed because toupper is undefined for
  // negative char values.
  for (char& ch : folder) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(dialogs.lastPrompt(),
            "Major error - the Brindlemark is unable to find critical program files.\r\n\r\n"
            "Try these solutions in order to solve this problem:\r\n\r\n"
            "1. Exit the program and restart.\r\n\r\n"
            "2. Check that the program icon 'Working Directory/Start In' box has been filled out "
            "correctly using the expected path " +
                folder +
                ".  Right click the icon you click to start the program and select properties.  "
                "Improperly created desktop icons are often a cause this error.\r\n\r\n"
                "3. If this is a network installation, check that the drive paths have been "
                "mapped correctly and that you can access the network from your work station.  "
                "This error could be the result of a temporary problem on your network.\r\n\r\n"
                "4. Manually check for updates.  Sometimes people delete the wrong files "
                "inadvertantly.  The update check will also replace any missing files.\r\n\r\n"
                "5. If none of the above methods work, reinstallation is your only option.  "
                "Save any data files you have created.");
  EXPECT_EQ(r.msa.num(), msa);
  EXPECT_EQ(r.ftl1.num(), ftl1);
  // The record keeps the old amounts, but the label is emptied, so no outdated support amount
  // stays in view.
  EXPECT_EQ(m.Label95.caption(), "");
  EXPECT_EQ(system.ends, 0);
  // The program goes on: with the file back the next calculation works.
  writeProgramFile("brmnoc.txt", smallSchedule());
  calc();
  EXPECT_NE(m.Label95.caption(), "");
  // Wages rose from 40000 to 50000, so a higher tax proves that the new input was used and not the
  // figures kept from before.
  EXPECT_GT(r.ftl1.num(), ftl1);
}

TEST_F(Calc, EntryHidesThePeriodChooserAndPressesInitial) {
  // The list and m2 start in the opposite state to the one calc() must leave, so the checks cannot
  // pass on defaults.
  m.List3.visible = true;
  m.m2 = "m";
  calc();
  EXPECT_FALSE(m.List3.visible);
  EXPECT_EQ(m.m2.str(), "");
  EXPECT_EQ(program.Form16.freeze, 1);
}

TEST_F(Calc, CustodialCashMedicalCountsOnlyUnderSharedCare) {
  m.Text4.setText("30000");
  o.Text10.setText("600");
  m.Text22.setText("600.00");
  calc();
  // Nothing here turns shared care on, so the cash medical amount stays 0 and the two monthly
  // figures agree, although nai2 still ends up 600 below pnai2.
  EXPECT_EQ(r.cmms2.num(), 0);
  EXPECT_EQ(r.anmi2.num(), r.pnmi2.num());
  EXPECT_NEAR(r.nai2, r.pnai2 - 600, 1e-9);
}

// While the analysis report (document code 6) recalculates, the support label skips its
// first write; the final one still shows the support, as with any other document.
TEST_F(Calc, TheAnalysisCodeLeavesOutTheFirstWriteOfTheSupportLabel) {
  struct Row {
    const char* name;
    int v;
    const char* band;
    bool firstWrite;
  } rows[] = {
      {"after Worksheet Form 1: guideline amount, then the final write", 1, "0 to 127", true},
      {"after the analysis: only the final write", 6, "0 to 127", false},
      {"with a visitation credit the final write is the credited amount", 1, "128 to 147", true},
      {"the analysis with a visitation credit", 6, "128 to 147", false},
  };
  m.Text3.setText("40000");
  m.Text4.setText("20000");
  std::vector<std::string> writes;
  // Copies the label's own handler before replacing it. The replacement records each write and
  // then calls the copy, so the label still formats itself as usual.
  auto format = m.Label95.Change;
  m.Label95.Change = [&] {
    // The label's own formatting writes "$..." again; count only the engine's writes.
    if (m.Label95.caption().rfind("$", 0) != 0) writes.push_back(m.Label95.caption());
    format();
  };
  // Holds the label of the latest row with code 1. Each row with code 6 must therefore come after
  // a code 1 row with the same band, and the table must begin with code 1.
  std::optional<std::string> shown;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m.Combo14.setText(row.band);
    r.v = static_cast<std::int16_t>(row.v);
    // Gives the label a text to clear, which accounts for the empty string expected first. The
    // list of writes is emptied afterwards, so it begins with calc() itself.
    m.Label95.setCaption("$1.00");
    writes.clear();
    calc();
    const bool credit = r.evperc > 0;
    // The expected order is the clearing, the guideline amount unless the code is 6, then the
    // final amount. Without a credit msa is written twice, so the first row expects three writes
    // and the second only two.
    std::vector<std::string> expected = {""};
    if (row.firstWrite) expected.push_back(common::plainNumber(r.msa));
    expected.push_back(common::plainNumber(credit ? r.emsa : r.msa));
    EXPECT_EQ(writes, expected);
    if (row.v == 1) shown = m.Label95.caption();
    EXPECT_EQ(m.Label95.caption(), *shown) << "the same amount as with any other code";
  }
}

}  // namespace
}  // namespace brm::test
