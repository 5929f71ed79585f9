/*
 * Checks that reversing a case hands the noncustodial parent's entries to the custodial parent and
 * the other way round. The tests fill fields of the windows and of the results record, call
 * reverseCase on the whole program and read the fields back. One test walks the list from
 * exchangedPairs(), so a pair added there is covered without a change here. With silentload at 1
 * only the exchange runs; the last test leaves it alone so that the case is computed again.
 */
#include "input/reverse.h"

#include <gtest/gtest.h>

#include <string>

#include "fakes.h"

namespace brm::test {
namespace {

struct Reverse : ProgramFixture, ::testing::Test {
  Reverse() { writeProgramFile("brmnoc.txt", "100000,200,500,700,800,900\r\n"); }
  Form1& m = program.Form1;
  Form5& r = program.Form5;

  // Record names no window: callers deal with it before they come here, and the return after the
  // switch only gives that case something to return.
  forms::Form& window(PairPlace place) {
    switch (place) {
      case PairPlace::Form1:
        return m;
      case PairPlace::Form11:
        return program.Form11;
      case PairPlace::Form7:
        return program.Form7;
      case PairPlace::Form2:
        return program.Form2;
      case PairPlace::Record:
        break;
    }
    return r;
  }

  // A field's value as text, whatever its kind; "?" when the field does not exist.
  std::string value(PairPlace place, const char* name,
                    common::Variant common::ResultsRecord::*member) {
    // The prefix keeps the type in the comparison: number 1 reads "#1" and text "1" reads "$1", so
    // an exchange that changed the type would show. A value that is neither gets no prefix.
    if (place == PairPlace::Record) {
      const common::Variant& v = r.*member;
      return (v.isNumber() ? "#" : v.isText() ? "$" : "") + v.str();
    }
    forms::Control* c = window(place).control(name);
    if (!c) return "?";
    switch (c->kind()) {
      case forms::Kind::TextBox:
        return static_cast<forms::TextBox*>(c)->text();
      case forms::Kind::ComboBox:
        return static_cast<forms::ComboBox*>(c)->text();
      case forms::Kind::CheckBox:
        return std::to_string(static_cast<forms::CheckBox*>(c)->value());
      default:
        return "?";
    }
  }

  void set(PairPlace place, const char* name, common::Variant common::ResultsRecord::*member,
           bool asNumbers, bool noncustodial) {
    // The two sides of a pair must differ: "nc " or "c " before the field's name, or 1 and 0 for
    // numbers and check boxes.
    const std::string text = std::string(noncustodial ? "nc " : "c ") + name;
    if (place == PairPlace::Record) {
      r.*member = asNumbers ? common::Variant(noncustodial ? 1 : 0) : common::Variant(text);
      return;
    }
    forms::Control* c = window(place).control(name);
    ASSERT_NE(c, nullptr) << name;
    if (c->kind() == forms::Kind::TextBox) static_cast<forms::TextBox*>(c)->setText(text);
    if (c->kind() == forms::Kind::ComboBox) static_cast<forms::ComboBox*>(c)->setText(text);
    if (c->kind() == forms::Kind::CheckBox)
      static_cast<forms::CheckBox*>(c)->setValue(noncustodial ? 1 : 0);
  }
};

TEST_F(Reverse, EveryPairChangesSidesAndTwoPressesPutItBack) {
  // The exchange alone: calc stands still, as while a case file is read.
  m.silentload = 1;
  struct Seen {
    std::string noncustodial, custodial;
  };
  std::vector<Seen> before;
  for (const ExchangedPair& pair : exchangedPairs()) {
    set(pair.place, pair.noncustodial, pair.noncustodialMember, pair.asNumbers, true);
    set(pair.place, pair.custodial, pair.custodialMember, pair.asNumbers, false);
  }
  // Read back only after the last field is set, so the snapshot holds what the fields really
  // contain when the exchange starts.
  for (const ExchangedPair& pair : exchangedPairs())
    before.push_back({value(pair.place, pair.noncustodial, pair.noncustodialMember),
                      value(pair.place, pair.custodial, pair.custodialMember)});

  reverseCase(program);
  for (size_t k = 0; k < before.size(); ++k) {
    const ExchangedPair& pair = exchangedPairs()[k];
    SCOPED_TRACE(std::string(pair.noncustodial) + " / " + pair.custodial);
    // Two equal values would pass the checks below even if nothing had been exchanged.
    EXPECT_NE(before[k].noncustodial, before[k].custodial) << "the fixture tells them apart";
    EXPECT_EQ(value(pair.place, pair.noncustodial, pair.noncustodialMember), before[k].custodial);
    EXPECT_EQ(value(pair.place, pair.custodial, pair.custodialMember), before[k].noncustodial);
  }

  // The exchange is its own inverse, so the second call has to bring back the first snapshot.
  reverseCase(program);
  for (size_t k = 0; k < before.size(); ++k) {
    const ExchangedPair& pair = exchangedPairs()[k];
    SCOPED_TRACE(std::string(pair.noncustodial) + " / " + pair.custodial);
    EXPECT_EQ(value(pair.place, pair.noncustodial, pair.noncustodialMember),
              before[k].noncustodial);
    EXPECT_EQ(value(pair.place, pair.custodial, pair.custodialMember), before[k].custodial);
  }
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
    // Set again for each row, because the previous row's reverseCase has already run on these
    // fields.
    r.petitioner = row.before;
    r.represent = "Respondent";
    m.Combo13.setText("3");
    m.Combo14.setText("0 to 127");
    m.Check17.setValue(0);
    program.Form11.Text9.setText("10");
    program.Form11.Text10.setText("20");
    program.Form7.Combo3.setText(" (none selected) ");
    program.Form7.Combo4.setText("Ames 3%");
    r.pname = "Ann";
    r.rname = "Bob";
    // The two flags differ, so the check for 1 below fails if this pair is exchanged; the flags of
    // source 1 do change sides, as the next test shows.
    r.pincsource3check = 1;
    r.rincsource3check = 0;
    reverseCase(program);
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

// The flags are exchanged as numbers: the text "1" arrives on the other side as 1, and the cleared
// value arrives as 0 rather than as empty.
TEST_F(Reverse, EmptyIncomeSourceFlagsComeBackAsZero) {
  m.silentload = 1;
  r.pincsource1check.clear();
  r.rincsource1check = "1";
  reverseCase(program);
  EXPECT_TRUE(r.pincsource1check.isNumber());
  EXPECT_EQ(r.pincsource1check.num(), 1);
  EXPECT_TRUE(r.rincsource1check.isNumber());
  EXPECT_EQ(r.rincsource1check.num(), 0);
}

TEST_F(Reverse, TheCaseIsRecomputedForTheNewSides) {
  // Only the noncustodial side has income, so after the exchange ti1 must be 0 and ti2 must hold
  // what ti1 held.
  m.Text3.setText("30000.00");
  m.Text4.setText("");
  r.calc();
  const double taxedFirst = r.ti1;
  reverseCase(program);
  EXPECT_EQ(r.ti1.num(), 0);
  EXPECT_EQ(r.ti2.num(), taxedFirst);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastPrompt();
}

}  // namespace
}  // namespace brm::test
