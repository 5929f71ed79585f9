// Section VI: the rows for fewer children, each a run of the engine with that row's inputs,
// and the case as it was once the document is built.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/children_table.h"
#include "common/rtf_builder.h"
#include "common/text_value.h"
#include "documents/worksheet1/worksheet_pieces.h"
#include "engine/steps.h"
#include "input/main_screen.h"
#include "worksheet1_fixture.h"

namespace brm::test {
namespace {

// The tab stops that open a table's rows serve as its signature, so they must match the
// generator's bytes exactly. The two signatures part at the second stop, 1800 against 2700, and a
// search for one can't land in the other table.
constexpr const char* kBasicRows =
    "\\pard \\tqr\\tx200\\tqr\\tx1800\\tqr\\tx3300\\tqr\\tx4600\\tqr\\tx6500\\tqr\\tx8000"
    "\\tqr\\tx9200";
constexpr const char* kJointRows =
    "\\pard \\tqr\\tx200\\tqr\\tx2700\\tqr\\tx5000\\tqr\\tx7600\\tqr\\tx9100\\tqr\\tx9200";

// What the main screen shows of the case: every input a table row changes and the support.
struct Shown {
  // The texts are compared as typed, so a box put back as 1500 where it held 1500.00 counts as a
  // change.
  std::vector<std::string> inputs;
  std::string support;
  // These results are compared exactly, without a tolerance, so putting the case back has to
  // reproduce the same values and not merely close ones.
  std::vector<double> shared;
  bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it must stay in
// the namespace of its type. The quotes make empty boxes and stray blanks visible in the message.
void PrintTo(const Shown& s, std::ostream* os) {
  for (const std::string& i : s.inputs) *os << "'" << i << "' ";
  *os << s.support;
  for (double v : s.shared) *os << " " << v;
}

// The braces fill the members in the order they are declared. An input that a table row comes to
// change has to be added here too, or the tests would not notice it being left changed.
Shown shown(WorksheetFixture& f) {
  Form1& m = f.m;
  return {{m.Combo13.text(), m.Text18.text(), m.Text26.text(), m.Combo15.text(), m.Combo17.text(),
           m.Text13.text(), m.Text21.text(), m.Combo4.text(), m.Combo5.text(),
           f.credits.Combo1.text(), f.credits.Combo2.text(), m.Combo1.text(), m.Combo2.text()},
          m.Label95.caption(),
          {f.r.msa, f.r.sharedgaocs1, f.r.sharedgaocs2, f.r.gaocsp, f.r.gaocsr, f.r.naocsfjpsao,
           f.r.cmms1, f.r.cmms2}};
}

TEST(ChildrenTables, TheRowsForFewerChildren) {
  // The tables hold at most eight rows, counting down from one child fewer than the case has. Nine
  // children therefore reach the row for 1, while ten stop at 2. A case fills either the basic
  // table or the joint one, never both.
  struct Row {
    const char* name;
    const char* children;
    bool shared;
    std::vector<std::string> basic, joint;
  } rows[] = {
      {"three children: rows 2 and 1", "3", false, {"2", "1"}, {}},
      {"ten children: 9 down to 2", "10", false, {"9", "8", "7", "6", "5", "4", "3", "2"}, {}},
      {"nine children: 8 down to 1", "9", false, {"8", "7", "6", "5", "4", "3", "2", "1"}, {}},
      {"one child: no rows", "1", false, {}, {}},
      {"one child with shared care: no rows", "1", true, {}, {}},
      {"shared care with four children: joint rows 3, 2 and 1", "4", true, {}, {"3", "2", "1"}},
  };
  for (const Row& row : rows) {
    WorksheetFixture f;
    f.twoParentCase();
    f.m.Combo13.setText(row.children);
    f.m.Check17.setValue(row.shared ? 1 : 0);
    const std::string text = f.worksheet();
    EXPECT_EQ(tableRowCounts(text, kBasicRows), row.basic) << row.name;
    EXPECT_EQ(tableRowCounts(text, kJointRows), row.joint) << row.name;
    // Comparing two truth values ties them both ways: the basic heading is there exactly when it
    // has rows. The joint heading is always printed, and the words for not applicable stand under
    // it exactly when there are no joint rows, as with one child in shared care.
    EXPECT_EQ(text.find("VI-a. Basic Obligation") != std::string::npos, !row.basic.empty())
        << row.name;
    EXPECT_NE(text.find("\\b VI-b. Joint (Equally Shared) Physical Care Obligation \\b0\\par"),
              std::string::npos)
        << row.name;
    EXPECT_EQ(text.find("         Not applicable\\par") != std::string::npos, row.joint.empty())
        << row.name;
  }
}

TEST(ChildrenTables, AfterTheDocumentTheMainScreenShowsTheCaseAsBefore) {
  for (bool shared : {false, true}) {
    WorksheetFixture f;
    f.twoParentCase();
    f.m.Combo13.setText("4");
    f.m.Combo4.setText("1");
    f.credits.Combo2.setText("1");
    f.m.Text18.setText("1500.00");
    f.m.Combo15.setText("1");
    f.r.petitioner = "C";
    // The main screen's own runs: a tick of the shared-care box, or a left amount box.
    if (shared)
      f.m.Check17.setValue(1);
    else
      f.r.calc();
    // A table of other assumptions for the rows.
    Form16& t = f.program.Form16;
    t.Command2.press();
    // Index 0 is the row for one child fewer than the case, and the counts fall from there. With
    // four children this changes the row for 3, and the next line, at index 1, the row for 2.
    t.List1[5].setList(0, "2400");
    t.List2[4].setList(1, "0");
    // The snapshot is taken after the table is edited, so the document is the only thing that
    // happens between the two. The assertion that it isn't empty matters as well: a worksheet that
    // failed early would leave the case alone and pass for the wrong reason.
    const Shown before = shown(f);
    ASSERT_FALSE(f.worksheet().empty());
    EXPECT_EQ(shown(f), before) << (shared ? "shared care" : "sole care");
  }
}

TEST(ChildrenTables, AJointCareRowPutsEachPartysOwnAmountInItsColumn) {
  // The row for one child against the case computed for one child, which claims one child
  // fewer, as the table's row does.
  WorksheetFixture alone;
  alone.twoParentCase();
  alone.m.Combo13.setText("1");
  alone.m.Combo5.setText("1");
  alone.r.petitioner = "C";
  alone.m.Check17.setValue(1);
  // With a custodial petitioner the second party's amount comes first and the first party's after
  // it. The inequality asserted below is needed because equal amounts would let swapped columns
  // pass.
  const std::string expected = "\\tab 1\\tab " +
                               common::format(alone.r.sharedgaocs2.num(), "$##,##0.00") + "\\tab " +
                               common::format(alone.r.sharedgaocs1.num(), "$##,##0.00") + "\\tab";
  ASSERT_NE(alone.r.sharedgaocs1.num(), alone.r.sharedgaocs2.num());
  WorksheetFixture f;
  f.twoParentCase();
  f.r.petitioner = "C";
  // The box is ticked while the count is 1 and the count is then raised to 2. The table is built
  // last, so that it is made for two children and has a row for 1.
  f.m.Combo13.setText("1");
  f.m.Check17.setValue(1);
  f.m.Combo13.setText("2");
  f.program.Form16.Command2.press();
  const std::string text = f.worksheet();
  // The search starts at the joint table, so the same figures printed earlier in the document
  // can't satisfy it.
  EXPECT_NE(text.find(expected, text.find(kJointRows)), std::string::npos)
      << expected << "\n"
      << text.substr(text.find(kJointRows));
}

TEST(ChildrenTables, ARowPrintsThePremiumItsObligationCounts) {
  WorksheetFixture f;
  f.twoParentCase();
  f.m.Combo13.setText("3");
  Form16& t = f.program.Form16;
  t.Command2.press();
  t.List1[5].setList(1, "3600");  // the row for 1 child: 300 a month
  const std::string text = f.worksheet();
  const size_t table = text.find(kBasicRows);
  ASSERT_NE(table, std::string::npos);
  // The row for 2 children keeps the case's 150, the row for 1 its own 300.
  EXPECT_NE(text.find("\\tab $150.00\\tab", table), std::string::npos);
  // The row for 1 is the last of the table. Searching for its premium from here keeps the row for
  // 2 from supplying the match.
  const size_t one = text.find("\\tab 1\\tab", table);
  ASSERT_NE(one, std::string::npos);
  EXPECT_NE(text.find("\\tab $300.00\\tab", one), std::string::npos) << text.substr(one, 200);
}

TEST(ChildrenTables, ATableBuiltForAnotherNumberOfChildrenTakesTheCasesOwnInputs) {
  // One table built for one child (blank rows only), one for three; both print the same rows.
  std::string rows[2];
  for (int built : {0, 1}) {
    WorksheetFixture f;
    f.twoParentCase();
    f.m.Combo5.setText("3");
    // In the first round the table is made while the count is 1 and is not rebuilt after the count
    // becomes 3, so it has no row for 2. The check of rowFor confirms that the two rounds really
    // start from different tables, since otherwise equal output would prove nothing.
    f.m.Combo13.setText(built ? "3" : "1");
    f.r.calc();
    f.m.Combo13.setText("3");
    if (built) f.program.Form16.Command2.press();
    EXPECT_EQ(f.program.Form16.rowFor(2).has_value(), built == 1);
    const std::string text = f.worksheet();
    const size_t table = text.find(kBasicRows);
    ASSERT_NE(table, std::string::npos);
    // The cut ends at the next heading, so only the rows are compared and not the rest of the
    // document.
    rows[built] = text.substr(table, text.find("VI-b.", table) - table);
  }
  EXPECT_EQ(rows[0], rows[1]);
}

TEST(ChildrenTables, ARowTakesTheTablesCellsByTheirNumbers) {
  WorksheetFixture f;
  f.twoParentCase();
  f.m.Combo13.setText("3");
  Form16& t = f.program.Form16;
  t.Command2.press();
  t.List1[1].setList(0, " 2 ");         // blanks around: 2
  t.List2[4].setList(0, "$1,200");      // a dollar sign first: 0
  t.List2[5].setList(0, "1,200");       // cut at the comma: 1
  t.List1[4].setList(0, " ");           // blank: 0
  t.List1[3].setList(0, "2 children");  // the number it begins with: 2
  std::vector<std::string> seen;
  // The inputs are read inside the callback because they hold the row's values only while it runs;
  // afterwards the case is back. They are collected in the order in which the five cells were set
  // above.
  worksheet::forEachFewerChildren(f.program, 3, false, [&](int count) {
    if (count == 2)
      seen = {f.m.Combo4.text(), f.m.Text26.text(), f.m.Text21.text(), f.m.Text18.text(),
              f.m.Combo15.text()};
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"2", "0", "1", "0", "2"}));
  EXPECT_EQ(f.m.Text26.text(), "4800.00") << "the case's own inputs are back";
}

TEST(ChildrenTables, AFailingRunStillPutsTheCaseBack) {
  WorksheetFixture f;
  f.twoParentCase();
  f.m.Combo13.setText("3");
  f.r.calc();
  // The snapshot follows a calculation, so the results in it are those of the case and not blanks.
  const Shown before = shown(f);
  int runs = 0;
  EXPECT_ANY_THROW(worksheet::forEachFewerChildren(f.program, 3, false, [&](int count) {
    ++runs;
    if (count == 1) throw std::runtime_error("the row for one child");
  }));
  // Three children give runs for 2 and then 1. A count of two shows that the first run finished,
  // so there were changed inputs to put back when the second one threw. The exception must also
  // reach the caller instead of being swallowed.
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(shown(f), before);
}

TEST(ChildrenTables, ANumberOfChildrenThatIsNoNumberEndsTheWorksheetWithItsMessage) {
  WorksheetFixture f;
  f.twoParentCase();
  f.m.Combo13.setText("two");
  EXPECT_EQ(f.worksheet(), "");
  EXPECT_EQ(f.dialogs.lastPrompt(),
            "An error occured generating Worksheet Form #1.  Error code: 13, 19111");
  EXPECT_EQ(f.m.Combo13.text(), "two");
  // The messages are cleared before the same failure is started again from the main screen's key,
  // which is the route that would write the file.
  f.dialogs.messages.clear();
  f.m.userKey(forms::key::F9);
  EXPECT_FALSE(std::filesystem::exists(f.program.userp + "~form1.rtf")) << "no file is written";
}

TEST(ChildrenTables, WithoutAVisitationBandTheCreditColumnIsZero) {
  WorksheetFixture f;
  f.twoParentCase();
  f.m.Combo13.setText("2");
  f.m.Combo14.setText("148 to 166");
  // Calculating in a band that earns a credit first leaves a credit in the results. The band is
  // then changed without a new calculation, so a zero in the row shows that nothing was carried
  // over.
  f.r.calc();
  f.m.Combo14.setText("0 to 127");
  const std::string text = f.worksheet();
  const size_t row = text.find("\\tab 1\\tab", text.find(kBasicRows));
  ASSERT_NE(row, std::string::npos);
  const std::string line = text.substr(row, text.find("\r\n", row) - row);
  EXPECT_NE(line.find("\\tab $0.00\\tab"), std::string::npos) << line;
}

}  // namespace
}  // namespace brm::test
