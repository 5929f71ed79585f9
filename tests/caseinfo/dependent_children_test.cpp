/*
 * Tests the page on which dependent children are entered, added to a list and removed again. A
 * child is typed into an entry form, and the add button turns the form into one line of text,
 * which goes to the page's list and to the main screen's. The main screen's list is the lasting
 * one: the page is filled from it whenever it is built, and a form that was not added is lost with
 * its page. Refused input leaves both the lists and the form as they were.
 */
#include <gtest/gtest.h>

#include "case_info_fixture.h"
#include "caseinfo/dependent_line.h"

namespace brm {
namespace {

using Lines = std::vector<std::string>;

// The page is chosen in the constructor body, which runs after the base class has opened the
// window.
struct DependentChildren : ::testing::Test, test::CaseInfoWindow {
  DependentChildren() { choose(26); }
  // Fills the entry form as the user does; answers are rows of the No/Yes boxes.
  void fill(const std::string& name, const std::string& born, const std::string& ssn = "",
            std::array<int, 4> answers = {0, 0, 0, 1}, int whose = 0) {
    // enter types at the end of the existing text, so the form has to be empty here. A successful
    // add empties it; a refused one does not.
    enter(w.Text1(1), name);
    enter(w.Text1(2), born);
    enter(w.Text1(3), ssn);
    for (int k = 1; k <= 4; ++k)
      if (w.Combo1(k).listIndex() != answers[k - 1]) w.userPick(w.Combo1(k), answers[k - 1]);
    // Adding a child does not reset this box, so the choice is made anew for each child and does
    // not rest on the one before.
    if (w.Combo1(5).listIndex() != whose) w.userPick(w.Combo1(5), whose);
  }
  void add() { w.userClick(w.Command1(2)); }
  std::array<std::string, 4> answers() const {
    return {w.Combo1(1).text(), w.Combo1(2).text(), w.Combo1(3).text(), w.Combo1(4).text()};
  }
  const std::array<std::string, 4> kNewChild{"No", "No", "No", "Yes"};
};

TEST_F(DependentChildren, AddChildAppendsTheLineAndEmptiesTheForm) {
  EXPECT_EQ(answers(), kNewChild);
  EXPECT_EQ(w.Combo1(5).text(), "Petitioner");
  fill("Ann Lee", "031508", "", {0, 0, 1, 1}, 1);
  EXPECT_EQ(w.Text1(2).text(), "03/15/08") << "the date filter of the birth date";
  add();
  // The name fills a column of 23 characters, the most its box accepts: 7 letters and 16 blanks.
  // The birth date and the four answers follow as single words, and the missing social security
  // number leaves its place blank.
  const std::string line = "Ann Lee" + std::string(16, ' ') + " 03/15/08 N N Y Y  Respondent ";
  EXPECT_EQ(w.List2(1).rows(), Lines{line});
  EXPECT_EQ(m.List2.rows(), Lines{line});
  EXPECT_EQ(w.Text1(1).text(), "");
  EXPECT_EQ(w.Text1(2).text(), "");
  EXPECT_EQ(w.Text1(3).text(), "");
  EXPECT_EQ(answers(), kNewChild) << "Clear gives the answers of a new page";
  EXPECT_EQ(w.Combo1(5).text(), "Respondent") << "whose child keeps its choice";
  EXPECT_TRUE(dialogs.messages.empty());

  // The slash in the name must not be taken for part of the date when the line is read back into
  // its fields.
  fill("Bo/Jo Lee", "120105", "123-45-6789");
  add();
  ASSERT_EQ(m.List2.listCount(), 2);
  DependentChild second = readDependentLine(m.List2.list(1));
  EXPECT_EQ(second.name, "Bo/Jo Lee");
  EXPECT_EQ(second.birthDate, "12/01/05");
  EXPECT_EQ(second.ssn, "123-45-6789");
  EXPECT_TRUE(second.bornInMarriage);
  EXPECT_EQ(second.whose, "Petitioner");
}

TEST_F(DependentChildren, AddChildRefusesAnIncompleteChild) {
  struct Row {
    const char* name;
    std::string childName, born;
    std::string message;
  } rows[] = {
      {"no name", "", "03/15/08", "Please enter a name"},
      {"no birth date", "Ann", "", "Please enter a birth date in the format mm/dd/yy"},
      {"a one-digit year", "Ann", "03/15/8",
       "Please finish the year of birth\r\r(example: 03/15/98 or 03/15/08)"},
      {"month and day only", "Ann", "03/15", "Please enter a birth date in the format mm/dd/yy"},
      {"a month only", "Ann", "03/", "Please enter a birth date in the format mm/dd/yy"},
  };
  for (const Row& r : rows) {
    dialogs.messages.clear();
    // Set in code, since typing would add to the text that the refused row before left in the
    // form, and the date filter would get in the way of the incomplete dates.
    w.Text1(1).setText(r.childName);
    w.Text1(2).setText(r.born);
    add();
    EXPECT_EQ(dialogs.lastPrompt(), r.message) << r.name;
    EXPECT_EQ(dialogs.messages.size(), 1u) << r.name;
    EXPECT_EQ(m.List2.listCount(), 0) << r.name;
    EXPECT_EQ(w.Text1(1).text(), r.childName) << r.name << ": the form is kept";
    EXPECT_EQ(w.Text1(2).text(), r.born) << r.name;
  }
}

// Two children are the same when their whole lines agree. After the refusal the form still holds
// the child, so changing whose it is and adding again is enough to make a second line.
TEST_F(DependentChildren, TheSameChildIsAddedOnce) {
  fill("Ann Lee", "031508");
  add();
  fill("Ann Lee", "031508");
  add();
  EXPECT_EQ(dialogs.lastPrompt(), "This information already exists");
  EXPECT_EQ(m.List2.listCount(), 1);
  EXPECT_EQ(w.Text1(1).text(), "Ann Lee") << "a refused child stays in the form";
  w.userPick(w.Combo1(5), 1);  // another parent's child: another line
  add();
  EXPECT_EQ(m.List2.listCount(), 2);
}

TEST_F(DependentChildren, RemoveAsksForTheHighlightedLine) {
  add();  // nothing typed: refused, no line
  dialogs.messages.clear();
  // An empty list gets its own message; asking for a highlight comes up once there are lines to
  // choose from.
  w.userClick(w.Command1(3));
  EXPECT_EQ(dialogs.lastPrompt(), "There is nothing to delete");
  fill("Ann Lee", "031508");
  add();
  fill("Bo Lee", "041509");
  add();
  w.userClick(w.Command1(3));
  EXPECT_EQ(dialogs.lastPrompt(), "Highlight a line to delete");

  w.userPick(w.List2(1), 0);
  dialogs.answers.push_back(platform::Answer::No);
  w.userClick(w.Command1(3));
  // This refers into the recorded messages, so it is read before another dialog can add one.
  const platform::Message& question = dialogs.messages.back();
  EXPECT_EQ(question.prompt, "Remove " + w.List2(1).list(0) + "?");
  EXPECT_EQ(question.title, "Remove");
  EXPECT_EQ(question.buttons, platform::Buttons::YesNo);
  // Buttons are counted from 0, which makes 1 the second of Yes and No.
  EXPECT_EQ(question.defaultButton, 1) << "No preselected";
  EXPECT_EQ(m.List2.listCount(), 2);

  // The line that should remain is noted before the removal, so that both lists can be compared
  // with it and a removal at the wrong place in either is noticed.
  std::string second = m.List2.list(1);
  w.userPick(w.List2(1), 0);
  dialogs.answers.push_back(platform::Answer::Yes);
  w.userClick(w.Command1(3));
  EXPECT_EQ(w.List2(1).rows(), Lines{second});
  EXPECT_EQ(m.List2.rows(), Lines{second});
}

TEST_F(DependentChildren, ThePageShowsTheCasesLinesAndStoresNothingOnLeaving) {
  m.List2.addItem("one");
  m.List2.addItem("two");
  m.List2.addItem("three");
  // The page was built before these lines were added, so it has to be left and chosen again to
  // show them.
  choose(0);
  choose(26);
  EXPECT_EQ(w.List2(1).rows(), (Lines{"one", "two", "three"}));
  EXPECT_EQ(w.List2(1).fontName, "Courier New");
  auto before = caseInformation();
  fill("Ann Lee", "031508", "1");
  EXPECT_EQ(changedSince(before), (std::map<std::string, std::string>{}));
  EXPECT_EQ(m.List2.listCount(), 3);
  // "Ann Lee" is still in the box and takes 7 places, so 16 of the 30 letters fit.
  typeInto(w.Text1(1), std::string(30, 'x'));
  EXPECT_EQ(w.Text1(1).text().size(), 23u) << "a name of at most 23 characters";
  choose(0);
  choose(26);
  EXPECT_EQ(w.Text1(1).text(), "") << "what was not added is gone with the page";
}

}  // namespace
}  // namespace brm
