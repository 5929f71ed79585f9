/*
 * Checks that reversing a case moves the two parents' values to each other's places, in the window
 * controls and in the record, and then recomputes. The expected pairs are written out by name
 * here, apart from the table that parent::pairs() supplies, so a pair added to, dropped from or
 * crossed in that table shows up as a difference. One test follows the values through two
 * reversals, another compares the table by address, and the rest cover the petitioner, fields that
 * stay, empty flags and the recalculation. Setting silentload to 1 holds the calculation still
 * where only the exchange matters.
 */
#include "engine/reverse.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/results_window.h"
#include "fakes.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"
#include "input/parent_pairs.h"

namespace brm::test {
namespace {

using R = common::ResultsRecord;

// The exchanged pairs as the program's users know them, noncustodial first: window and
// control names, then the case information's record members.
struct NamedPair {
  const char *window, *noncustodial, *custodial;
};
const NamedPair kControlPairs[] = {
    {"Form1", "Text1", "Text2"},    {"Form1", "Text3", "Text4"},     {"Form1", "Text5", "Text6"},
    {"Form1", "Text7", "Text8"},    {"Form1", "Text9", "Text10"},    {"Form1", "Text27", "Text33"},
    {"Form1", "Text28", "Text34"},  {"Form1", "Text29", "Text35"},   {"Form1", "Text30", "Text36"},
    {"Form1", "Check1", "Check9"},  {"Form1", "Check2", "Check10"},  {"Form1", "Check3", "Check11"},
    {"Form1", "Check4", "Check12"}, {"Form1", "Check5", "Check13"},  {"Form1", "Check6", "Check14"},
    {"Form1", "Check7", "Check15"}, {"Form1", "Check8", "Check16"},  {"Form1", "Combo1", "Combo2"},
    {"Form1", "Combo4", "Combo5"},  {"Form1", "Combo3", "Combo6"},   {"Form1", "Combo7", "Combo8"},
    {"Form1", "Combo9", "Combo10"}, {"Form1", "Combo11", "Combo12"}, {"Form1", "Text11", "Text19"},
    {"Form1", "Text12", "Text20"},  {"Form1", "Text13", "Text21"},   {"Form1", "Text14", "Text22"},
    {"Form1", "Text15", "Text23"},  {"Form1", "Text16", "Text24"},   {"Form1", "Text17", "Text25"},
    {"Form1", "Text18", "Text26"},  {"Form1", "Combo15", "Combo17"}, {"Form11", "Text31", "Text40"},
    {"Form11", "Text32", "Text41"}, {"Form11", "Text37", "Text42"},  {"Form11", "Text38", "Text43"},
    {"Form11", "Text39", "Text44"}, {"Form11", "Text73", "Text74"},  {"Form11", "Text1", "Text5"},
    {"Form11", "Text2", "Text6"},   {"Form11", "Text3", "Text7"},    {"Form11", "Text4", "Text8"},
    {"Form11", "Check2", "Check3"}, {"Form7", "Text1", "Text5"},     {"Form7", "Text2", "Text6"},
    {"Form7", "Text3", "Text7"},    {"Form7", "Text4", "Text8"},     {"Form7", "Combo1", "Combo2"},
    {"Form2", "Text6", "Text7"},    {"Form2", "Text8", "Text20"},    {"Form2", "Text1", "Text21"},
    {"Form2", "Text9", "Text22"},   {"Form2", "Text2", "Text23"},    {"Form2", "Text10", "Text24"},
};
struct RecordPair {
  common::Variant R::*noncustodial;
  common::Variant R::*custodial;
};
const RecordPair kRecordPairs[] = {
    {&R::pstreet, &R::rstreet},
    {&R::pcity, &R::rcity},
    {&R::pstate, &R::rstate},
    {&R::pzip, &R::rzip},
    {&R::pstreetm, &R::rstreetm},
    {&R::pcitym, &R::rcitym},
    {&R::pstatem, &R::rstatem},
    {&R::pzipm, &R::rzipm},
    {&R::phomephone, &R::rhomephone},
    {&R::pworkphone, &R::rworkphone},
    {&R::pssn, &R::rssn},
    {&R::pcountyrez, &R::rcountyrez},
    {&R::pdob, &R::rdob},
    {&R::pmdate, &R::rmdate},
    {&R::pdln, &R::rdln},
    {&R::pemp1name, &R::remp1name},
    {&R::pemp1street, &R::remp1street},
    {&R::pemp1city, &R::remp1city},
    {&R::pemp1state, &R::remp1state},
    {&R::pemp1zip, &R::remp1zip},
    {&R::pemp1phone, &R::remp1phone},
    {&R::pemp1gyi, &R::remp1gyi},
    {&R::pemp2name, &R::remp2name},
    {&R::pemp2street, &R::remp2street},
    {&R::pemp2city, &R::remp2city},
    {&R::pemp2state, &R::remp2state},
    {&R::pemp2zip, &R::remp2zip},
    {&R::pemp2phone, &R::remp2phone},
    {&R::pemp2gyi, &R::remp2gyi},
    {&R::incimpp, &R::incimpr},
    {&R::estincp, &R::estincr},
    {&R::pincsource1check, &R::rincsource1check},
    {&R::pincsource2check, &R::rincsource2check},
};

struct Reverse : ProgramFixture, ::testing::Test {
  // The single line at 100000 lies above the incomes used here, so the lookup finds a match
  // without a message.
  Reverse() { writeProgramFile("brmnoc.txt", "100000,200,500,700,800,900\r\n"); }
  Form1& m = program.Form1;
  Form5& r = program.Form5;

  forms::Control& control(const char* window, const char* name) {
    for (forms::Form* w : program.desktop.forms())
      if (w->name() == window) return w->named(name);
    // A wrong window name fails the test but does not stop it; a reference must still be returned,
    // so Text1 serves.
    ADD_FAILURE() << "no window " << window;
    return m.Text1;
  }
  static std::string value(forms::Control& c) {
    if (auto* t = dynamic_cast<forms::TextBox*>(&c)) return t->text();
    if (auto* b = dynamic_cast<forms::ComboBox*>(&c)) return b->text();
    if (auto* x = dynamic_cast<forms::CheckBox*>(&c)) return std::to_string(x->value());
    return "?";
  }
  static void set(forms::Control& c, const std::string& text, int flag) {
    if (auto* t = dynamic_cast<forms::TextBox*>(&c)) t->setText(text);
    if (auto* b = dynamic_cast<forms::ComboBox*>(&c)) b->setText(text);
    if (auto* x = dynamic_cast<forms::CheckBox*>(&c)) x->setValue(flag);
  }
  // Each pair's two sides, as text.
  std::vector<std::string> sides() {
    // The two sides of a pair are neighbours, noncustodial first, controls before record members;
    // the comparison below steps through by twos and relies on this order.
    std::vector<std::string> out;
    for (const NamedPair& pair : kControlPairs)
      for (const char* name : {pair.noncustodial, pair.custodial})
        out.push_back(std::string(pair.window) + "." + name + "=" +
                      value(control(pair.window, name)));
    // The # keeps a number apart from the same digits held as text, so a change of type shows as
    // well as a change of value.
    for (const RecordPair& pair : kRecordPairs)
      for (auto member : {pair.noncustodial, pair.custodial})
        out.push_back((r.*member).isNumber() ? "#" + (r.*member).str() : (r.*member).str());
    return out;
  }
};

TEST_F(Reverse, EveryPairChangesSidesAndTwoPressesPutItBack) {
  // The exchange alone: calc stands still, as while a case file is read.
  m.silentload = 1;
  for (const NamedPair& pair : kControlPairs) {
    set(control(pair.window, pair.noncustodial), std::string("nc ") + pair.noncustodial, 1);
    set(control(pair.window, pair.custodial), std::string("c ") + pair.custodial, 0);
  }
  // Both members of a pair get the same number and the number then goes up, so each value names
  // its side and its pair and a swap with a wrong partner is seen.
  int k = 0;
  for (const RecordPair& pair : kRecordPairs) {
    r.*pair.noncustodial = "nc " + std::to_string(k);
    r.*pair.custodial = "c " + std::to_string(k++);
  }
  // These flags come back from a reversal as numbers, so they start as numbers; text would not
  // survive the round trip unchanged. The two pairs are set opposite ways round.
  r.pincsource1check = 1;
  r.rincsource1check = 0;
  r.pincsource2check = 0;
  r.rincsource2check = 1;
  const std::vector<std::string> before = sides();

  reverseCase(program.caseView);
  const std::vector<std::string> after = sides();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); i += 2) {
    SCOPED_TRACE(before[i]);
    EXPECT_NE(before[i], before[i + 1]) << "the fixture tells them apart";
    // Drops the control's name, which stays with its place. Record entries have no '=': find gives
    // npos, adding 1 wraps to 0 and the whole text is kept.
    auto valueOf = [](const std::string& side) { return side.substr(side.find('=') + 1); };
    EXPECT_EQ(valueOf(after[i]), valueOf(before[i + 1]));
    EXPECT_EQ(valueOf(after[i + 1]), valueOf(before[i]));
  }

  reverseCase(program.caseView);
  EXPECT_EQ(sides(), before);
}

// The table exchanges exactly the pairs above, each with its own partner.
TEST_F(Reverse, TheParentsTableExchangesThesePairsAndNoOthers) {
  // Addresses identify the fields, and the order inside a pair counts, so a pair with its sides
  // the wrong way round is a mismatch. Being sets, they ignore the order of the table.
  std::set<std::pair<const void*, const void*>> listed, exchanged;
  for (const NamedPair& pair : kControlPairs)
    listed.insert(
        {&control(pair.window, pair.noncustodial), &control(pair.window, pair.custodial)});
  for (const RecordPair& pair : kRecordPairs)
    listed.insert({&(r.*pair.noncustodial), &(r.*pair.custodial)});
  // The table's entries have different types, so visit unwraps each; side 1 is the noncustodial
  // one and side 2 the custodial.
  for (const AnyParentPair& any : parent::pairs())
    std::visit(
        [&](const auto* pair) {
          // Entries marked Kept have a field for each parent but stay where they are, so they are
          // left out.
          if (pair->exchange != Exchange::Kept)
            exchanged.insert({&(*pair)(program, 1), &(*pair)(program, 2)});
        },
        any);
  EXPECT_EQ(exchanged, listed);
}

TEST_F(Reverse, PetitionerFlipsAndTheRoleFieldsStay) {
  struct Row {
    const char* name;
    const char* before;
    const char* after;
  } rows[] = {
      {"the noncustodial petitioner becomes custodial", "NC", "C"},
      {"the custodial petitioner becomes noncustodial", "C", "NC"},
      {"no petitioner stays none", "", ""},
      {"any other value is left alone", "X", "X"},
  };
  m.silentload = 1;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    r.petitioner = row.before;
    r.represent = "Respondent";
    m.Combo13.setText("3");
    m.Combo14.setText("0 to 127");
    m.Check17.setValue(0);
    // The two sides get different values, so that an exchange of these fields would be noticed.
    program.Form11.Text9.setText("10");
    program.Form11.Text10.setText("20");
    program.Form7.Combo3.setText(" (none selected) ");
    program.Form7.Combo4.setText("Ames 3%");
    r.pname = "Ann";
    r.rname = "Bob";
    // Unlike the flags numbered 1 and 2, those numbered 3 stay put.
    r.pincsource3check = 1;
    r.rincsource3check = 0;
    reverseCase(program.caseView);
    EXPECT_EQ(r.petitioner.str(), row.after);
    EXPECT_EQ(r.represent.str(), "Respondent");
    EXPECT_EQ(m.Combo13.text(), "3");
    EXPECT_EQ(program.Form11.Text9.text(), "10");
    EXPECT_EQ(program.Form11.Text10.text(), "20");
    EXPECT_EQ(program.Form7.Combo3.text(), " (none selected) ");
    EXPECT_EQ(program.Form7.Combo4.text(), "Ames 3%");
    EXPECT_EQ(r.pname.str(), "Ann");
    EXPECT_EQ(r.rname.str(), "Bob");
    EXPECT_EQ(r.pincsource3check.num(), 1);
  }
}

TEST_F(Reverse, EmptyIncomeSourceFlagsComeBackAsZero) {
  m.silentload = 1;
  r.pincsource1check.clear();
  // One side is empty and the other holds text; both must come back as numbers, 1 on the first
  // side and 0 on the second.
  r.rincsource1check = "1";
  reverseCase(program.caseView);
  EXPECT_TRUE(r.pincsource1check.isNumber());
  EXPECT_EQ(r.pincsource1check.num(), 1);
  EXPECT_TRUE(r.rincsource1check.isNumber());
  EXPECT_EQ(r.rincsource1check.num(), 0);
}

TEST_F(Reverse, TheCaseIsRecomputedForTheNewSides) {
  m.Text3.setText("30000.00");
  m.Text4.setText("");
  r.calc();
  const double taxedFirst = r.ti1;
  // This test leaves silentload alone, so the reversal also calculates.
  reverseCase(program.caseView);
  EXPECT_EQ(r.ti1.num(), 0);
  // Exact equality holds because the filing status and dependents move along with the wages, so
  // the same figures go through the same arithmetic.
  EXPECT_EQ(r.ti2.num(), taxedFirst);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastPrompt();
}

}  // namespace
}  // namespace brm::test
