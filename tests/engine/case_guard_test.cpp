/*
 * Makes sequences of recalculations change a case's inputs and checks that CaseGuard puts those
 * inputs back, whether the sequence ends normally or an exception cuts it short. A click handler
 * that each recalculation triggers counts the runs and can throw Halt at a chosen one. The table
 * test compares text snapshots of the case taken before and after each sequence. The second test
 * drives a guard directly, to check fields saved late, undo steps and an explicit restore.
 */
#include "engine/case_guard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/children_table.h"
#include "engine/steps.h"
#include "engine_fixture.h"

namespace brm::test {
namespace {

struct Halt {};  // not a std::exception: calc lets it through

struct GuardedCase : EngineFixture {
  GuardedCase() {
    m.Text1.setText("Ann");
    m.Text2.setText("Bob");
    m.Text3.setText("40000.00");
    m.Text4.setText("30000.00");
    m.Text28.setText("1000.00");
    m.Text13.setText("1200.00");
    m.Combo13.setText("3");
    m.Combo4.setText("2");
    m.Combo5.setText("1");
    r.petitioner = "NC";
    // Every run of calc presses the children table's button; the press numbered haltAt
    // fails once.
    program.Form16.Command1.Click = [this] {
      // The count goes up before the comparison, so it is at least 1 here and a haltAt of 0 never
      // matches. After a failure the count has passed haltAt, so the recalculation that restores
      // the case runs through.
      if (++presses == haltAt) throw Halt{};
    };
  }
  int presses = 0, haltAt = 0;

  // Every input of the main screen, the overrides and credits windows and the shared-care
  // flag, with the party roles and the support label.
  std::vector<std::string> caseAsItStands() {
    std::vector<std::string> out;
    for (forms::Form* w : std::initializer_list<forms::Form*>{&m, &o, &c, &r}) {
      for (forms::Control* control : w->controls()) {
        std::string v = w->name() + "." + control->name() + "=";
        // A control of another type adds just its name and an equals sign, so the snapshot still
        // shows that it exists but not what it holds.
        if (auto* t = dynamic_cast<forms::TextBox*>(control)) v += t->text();
        if (auto* b = dynamic_cast<forms::ComboBox*>(control)) v += b->text();
        if (auto* x = dynamic_cast<forms::CheckBox*>(control)) v += std::to_string(x->value());
        if (auto* l = dynamic_cast<forms::ListBox*>(control))
          for (const std::string& row : l->rows()) v += row + "|";
        out.push_back(v);
      }
    }
    // The role is a plain member and Label95 is not among the types cast above, so both are added
    // by hand.
    out.push_back("petitioner=" + r.petitioner.str());
    out.push_back("Label95=" + m.Label95.caption());
    return out;
  }
};

TEST(CaseGuard, ARunThatFailsHalfwayLeavesTheCaseAsItWas) {
  struct Row {
    const char* name;
    std::function<void(GuardedCase&)> prepare, run;
    int haltAt;  // the press of the run's own calcs that fails; 0: none fails
  } rows[] = {
      {"split custody, failing in the second household's run (after Reverse)",
       [](GuardedCase& t) {
         t.m.split = 2;
         t.m.splitx = 2;
         t.m.splity = 1;
       },
       [](GuardedCase& t) { split(t.program.caseView); }, 4},
      {"split custody, failing inside Reverse",
       [](GuardedCase& t) {
         t.m.split = 2;
         t.m.splitx = 1;
         t.m.splity = 2;
       },
       [](GuardedCase& t) { split(t.program.caseView); }, 2},
      {"the shared-care rerun, failing in its run without shared care",
       [](GuardedCase& t) {
         t.m.Check17.setValue(1);
         // The rerun is done once beforehand, while haltAt is still 0, so the snapshot is of a
         // case that has already been through it.
         sharedCareRerun(t.program.caseView);
       },
       [](GuardedCase& t) { sharedCareRerun(t.program.caseView); }, 2},
      {"three runs, failing in the second", nullptr, nullptr, 2},
      {"three runs, failing in the third (a flag's own recalculation)", nullptr, nullptr, 3},
      {"three runs, ending normally", nullptr, nullptr, 0},
  };
  // A made-up sequence: an income, then the children and an override, then a flag.
  auto threeRuns = [](GuardedCase& t) {
    // The guard is given each input that this sequence changes. It goes out of scope on a normal
    // return and on a Halt alike, which is when the inputs are put back.
    CaseGuard guard(t.program.caseView, {t.m.Text3, t.m.Combo13, t.o.Text31, t.m.Check1});
    t.m.Text3.setText("90000.00");
    t.r.calc();
    t.m.Combo13.setText("1");
    t.o.Text31.setText("0");
    t.r.calc();
    t.m.Check1.setValue(0);  // its Click recalculates
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GuardedCase t;
    if (row.prepare) row.prepare(t);
    // A first run fills Label95. The check for an empty caption below keeps the comparison from
    // passing on two blank labels.
    t.r.calc();
    const std::vector<std::string> before = t.caseAsItStands();
    ASSERT_NE(t.m.Label95.caption(), "");
    // Presses made during the preparation must not count, so the counter is reset just before the
    // run under test.
    t.presses = 0;
    t.haltAt = row.haltAt;
    auto run = row.run ? row.run : threeRuns;
    if (row.haltAt)
      EXPECT_THROW(run(t), Halt);
    else
      EXPECT_NO_THROW(run(t));
    // The comparison is strict. After a failure at press 2 the count must reach 3, which takes
    // another recalculation after the exception.
    EXPECT_GT(t.presses, row.haltAt) << "the case was recomputed after the failure";
    EXPECT_EQ(t.caseAsItStands(), before);
  }
}

struct CaseGuardTest : GuardedCase, ::testing::Test {};

TEST_F(CaseGuardTest, SavesAnyFieldAndUndoesStepsLastFirst) {
  std::vector<std::string> undone;
  m.List2.addItem("child one");
  m.List2.setListIndex(0);
  m.sp4 = 12.5;
  {
    CaseGuard guard(program.caseView, {m.List2, m.sp4});
    guard.undoOnExit([&] { undone.push_back("first step"); });
    // A field can join after construction, but it has to be saved before it is changed, or the new
    // text would be what is kept.
    guard.save(m.Text9);
    m.Text9.setText("5.00");
    guard.undoOnExit([&] {
      undone.push_back("second step");
      throw Halt{};  // the inputs are put back all the same
    });
    m.List2.clear();
    // The member held a number and now holds text, so the restore has to bring back the kind of
    // value too.
    m.sp4 = "text";
    presses = 0;
    // The second step runs first and throws, yet the first step, the inputs and the recalculation
    // still follow before the exception reaches the caller.
    EXPECT_THROW(guard.restore(), Halt);
    EXPECT_EQ(presses, 1) << "one recalculation";
  }
  EXPECT_EQ(undone, (std::vector<std::string>{"second step", "first step"}));
  EXPECT_EQ(m.List2.rows(), std::vector<std::string>{"child one"});
  EXPECT_EQ(m.List2.listIndex(), 0);
  EXPECT_EQ(m.sp4.num(), 12.5);
  EXPECT_EQ(m.Text9.text(), "");
  EXPECT_EQ(presses, 1) << "restored once: the end of the scope does nothing more";
}

}  // namespace
}  // namespace brm::test
