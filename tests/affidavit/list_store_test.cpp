/*
 * Checks how asset, expense and installment entries pass between the window's boxes, the list
 * store and a flat run of text lines. The store methods file a box's lines under the list its
 * caption names, and writeaffidavitlists turns the lists into lines. On the way back
 * parseAffidavitBlock validates such lines, and restoreaffidavitlists puts an already parsed block
 * into the lists. The lines hold 9 asset counts followed by the asset entries, 12 expense counts
 * followed by the expense entries, then the installment count and its entries.
 */
#include "affidavit/list_store.h"

#include <gtest/gtest.h>

#include "affidavit/affidavit_window.h"
#include "fakes.h"

namespace brm {
namespace {

using Lines = std::vector<std::string>;

struct Affidavit : ::testing::Test, test::ProgramFixture {
  // Base classes are built before members, so program already exists when this reference binds to
  // it.
  Form2& f2 = program.Form2;
  Lines block() {
    Lines out;
    f2.lists.writeaffidavitlists(out);
    return out;
  }
};

TEST_F(Affidavit, EditorsStoreTheirBoxInTheListNamedByTheCaption) {
  struct Row {
    const char* name;
    int box;  // 2 assets (Label3), 3 expenses (Label15), 4 installments (Label16)
    std::string caption;
    Lines added;
    Lines expectedBlock;  // the 23-line block, entries in place
  };
  const int asset = 2, expense = 3, installment = 4;
  // With nothing stored the block is 9 + 12 + 1 = 22 count lines. Entries are spliced in behind
  // the whole group of counts they belong to, so three vehicles give 25 lines and one installment
  // gives 23.
  Lines zero9(9, " 0 "), zero12(12, " 0 ");
  auto join = [](std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  const Row rows[] = {
      {"asset by exact caption, box order A b c",
       asset,
       "VEHICLES",
       {"b car", "A boat", "c van"},
       join({{" 0 ", " 3 "}, Lines(7, " 0 "), {"A boat", "b car", "c van"}, zero12, {" 0 "}})},
      {"asset caption in other case names no list",
       asset,
       "Vehicles",
       {"x"},
       join({zero9, zero12, {" 0 "}})},
      {"expense by first four letters",
       expense,
       "Hous",
       {"rent"},
       join({zero9, {" 1 "}, Lines(11, " 0 "), {"rent"}, {" 0 "}})},
      {"child care needs ten letters", expense, "Child Car", {"x"}, join({zero9, zero12, {" 0 "}})},
      {"child and spouse support by nine letters",
       expense,
       "Child and",
       {"support"},
       join({zero9, Lines(7, " 0 "), {" 1 "}, Lines(4, " 0 "), {"support"}, {" 0 "}})},
      {"installments stored under the reader's caption",
       installment,
       "Installments",
       {"loan"},
       join({zero9, zero12, {" 1 ", "loan"}})},
      {"installments need Inst", installment, "Debts", {"loan"}, join({zero9, zero12, {" 0 "}})},
  };
  for (const Row& r : rows) {
    test::ProgramFixture fresh;
    Form2& f = fresh.program.Form2;
    forms::Label& caption = r.box == 2 ? f.Label3 : r.box == 3 ? f.Label15 : f.Label16;
    forms::ListBox& box = r.box == 2 ? f.List2 : r.box == 3 ? f.List3 : f.List4;
    caption.setCaption(r.caption);
    for (const std::string& line : r.added) box.addItem(line);
    // All three stores run for each row although one box is filled, so the expected block also
    // shows that the other two add no entry to a list.
    f.storeassets();
    f.storeexpenses();
    f.storeinstallments();
    Lines out;
    f.lists.writeaffidavitlists(out);
    EXPECT_EQ(out, r.expectedBlock) << r.name;
  }
}

TEST_F(Affidavit, LoadStopsAtTheFirstEmptyEntryAndShortensTheCount) {
  // The gap in the middle ends the load: only "one" reaches the box, the count drops from 3 to 1,
  // and a block written afterwards ends with "one" because "three" no longer counts.
  f2.lists.installmentlist.entries = {"one", "", "three"};
  f2.lists.installmentlist.count = 3;
  f2.Label16.setCaption("Installments and Other Debts");
  f2.loadinstallments();
  EXPECT_EQ(f2.List4.rows(), Lines{"one"});
  EXPECT_EQ(f2.lists.installmentlist.count, 1);
  EXPECT_EQ(block().back(), "one");
}

TEST_F(Affidavit, ClearLeavesEntriesThatNoLongerCount) {
  f2.Label3.setCaption("REAL ESTATE");
  f2.List2.addItem("house");
  f2.storeassets();
  f2.lists.clearaffidavitlists();
  EXPECT_EQ(block(), Lines(22, " 0 "));
  // The box still shows "house" from before the clearing, so it is emptied first; a line found
  // after loadassets could then come only from the store.
  f2.List2.clear();
  f2.loadassets();
  EXPECT_TRUE(f2.List2.rows().empty());
}

TEST_F(Affidavit, DeletingTheLastLineLeavesCountZero) {
  f2.Label16.setCaption("Inst");
  f2.List4.addItem("loan");
  f2.storeinstallments();
  f2.List4.removeItem(0);
  // Storing replaces the list with what the box holds now, so an emptied box has to bring the
  // count from 1 down to 0 and not leave the old entry counted.
  f2.storeinstallments();
  EXPECT_EQ(f2.lists.installmentlist.count, 0);
}

TEST(AffidavitBlock, CountsAreCheckedBeforeAnyLineIsTaken) {
  struct Row {
    const char* name;
    Lines lines;
    bool ok;
  };
  Lines zeros(22, " 0 ");
  // Builds a block from 22 zero counts with one count replaced and extra lines appended. Index 0
  // is the first asset count, 9 the first expense count and 21 the installment count, so with(21,
  // " 5 ", {"a", "b"}) promises five entries where two lines are left.
  auto with = [&](int at, const std::string& count, Lines tail = {}) {
    Lines l = zeros;
    l[at] = count;
    l.insert(l.end(), tail.begin(), tail.end());
    return l;
  };
  const Row rows[] = {
      {"empty store", zeros, true},
      {"digits without blanks and empty count lines read",
       [&] {
         Lines l = with(0, "1");
         l.insert(l.begin() + kAssetLists, "x");  // the asset line after the asset counts
         return l;
       }(),
       true},
      {"empty line counts 0", with(3, ""), true},
      {"negative count", with(0, "-1"), false},
      {"fractional count", with(0, " 2.5 "), false},
      {"a text where a count belongs", with(9, "Rent  800.00"), false},
      {"absurd count", with(0, " 99999999 "), false},
      {"count larger than the lines left", with(21, " 5 ", {"a", "b"}), false},
      {"cut before the installment count", Lines(21, " 0 "), false},
  };
  for (const Row& r : rows) {
    std::size_t pos = 0;
    std::string error;
    auto block = parseAffidavitBlock(r.lines, pos, 785, error);
    EXPECT_EQ(block.has_value(), r.ok) << r.name << ": " << error;
    if (!r.ok) {
      EXPECT_NE(error.find("line"), std::string::npos) << r.name;
    }
  }
}

TEST_F(Affidavit, RestoredListsComeBackInTheBoxesOrder) {
  // Entries go in unsorted and must come out sorted. The boxes and the caption must be empty
  // afterwards, so restoring fills the store without showing a list.
  AffidavitBlock b;
  b.assets[8] = {"c debt", "A debt"};
  b.expenseCounts[1] = 2;
  b.expenses[1] = {"z", "Y"};
  b.installmentCount = 1;
  b.installments = {"loan"};
  f2.restoreaffidavitlists(b);
  EXPECT_EQ(f2.lists.assetlists[8].items(), (Lines{"A debt", "c debt"}));
  EXPECT_EQ(f2.lists.expenselists[1].items(), (Lines{"Y", "z"}));
  EXPECT_EQ(f2.lists.installmentlist.items(), Lines{"loan"});
  EXPECT_TRUE(f2.List2.rows().empty() && f2.List3.rows().empty() && f2.List4.rows().empty());
  EXPECT_EQ(f2.Label3.caption(), "");
  EXPECT_EQ(f2.templateFlag(11).str(), "-1");
  EXPECT_EQ(f2.templateFlag(12).str(), "");
}

}  // namespace
}  // namespace brm
