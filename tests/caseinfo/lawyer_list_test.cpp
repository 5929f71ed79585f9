/*
 * Drives the List of Lawyers (Form10), the case information pages and the configuration window
 * (Form17) by clicks, picks and typing, then checks the windows, the case data in r and the files
 * in the user data folder. The names file feeds both lists, and a PIN is stored beside its
 * lawyer's name. A choice in the list goes to the case data, the page's boxes and brmmem.txt.
 * Showing the case information window closes the other two, which is how one test moves from the
 * configuration to the list.
 */
#include "caseinfo/lawyer_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/config_window.h"
#include "case_info_fixture.h"
#include "common/text_file.h"
#include "documents/document_road.h"

namespace brm {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

struct Lawyers : ::testing::Test, test::CaseInfoWindow {
  Form10& list = program.Form10;

  Lawyers() {
    // Unsorted, in mixed case, with an empty line and outer blanks, so that the list has to sort
    // without regard to case, drop the empty name and trim the padded one.
    names({"Carol Cole", "alice Adams", "", "  Bob Brown  "});
    choose(5);
  }
  void names(const Lines& lines) { common::writeLines(program.userp + kLawyersFile, lines); }
  void positionalPins(const Lines& lines) {
    Lines all = lines;
    // Fills up with empty lines, so the file has kPositionalPins lines however few a test gives.
    // Only the place of a line says whose PIN it holds.
    all.resize(kPositionalPins);
    common::writeLines(program.userp + kPositionalPinsFile, all);
  }
  void open() { w.userClick(w.Command1(6)); }
  // Highlights a row as the user does, then presses a button of the list.
  void pick(int row) { list.userPick(list.List1, row); }
  Lines remembered() const { return common::readLines(program.userp + "brmmem.txt"); }
};

TEST_F(Lawyers, OpensBesideTheCaseInformationWithTheNamesSorted) {
  // The list opens 1000 to the right of this corner and 500 below it: 2000 + 1000 = 3000 and 1500
  // + 500 = 2000.
  w.left = 2000, w.top = 1500;
  open();
  ASSERT_TRUE(list.visible());
  EXPECT_EQ(list.List1.rows(), (Lines{"alice Adams", "Bob Brown", "Carol Cole"}));
  EXPECT_EQ(list.List1.listIndex(), 0) << "the top row highlighted";
  EXPECT_EQ(list.left, 3000);
  EXPECT_EQ(list.top, 2000);
  EXPECT_EQ(list.List1.fontName, "Fixedsys");
}

TEST_F(Lawyers, SelectingALawyerFillsThePageAndRemembersIt) {
  struct Row {
    const char* name;
    std::function<void(Form10&)> choose;
    std::string chosen;
  } rows[] = {
      {"Select This Lawyer on the top row", [](Form10& l) { l.userClick(l.Command5); },
       "alice Adams"},
      {"a double click",
       [](Form10& l) {
         l.userPick(l.List1, 2);
         l.List1.DblClick();
       },
       "Carol Cole"},
      {"RETURN after a row was highlighted",
       [](Form10& l) {
         l.userPick(l.List1, 1);
         l.userClick(l.Command3);
       },
       "Bob Brown"},
  };
  for (const Row& row : rows) {
    // Emptied before each round, so that a row cannot pass on the lawyer chosen in the round
    // before.
    r.lawyername = "";
    open();
    row.choose(list);
    EXPECT_FALSE(list.loaded()) << row.name;
    EXPECT_EQ(r.lawyername.str(), row.chosen) << row.name;
    EXPECT_EQ(w.Text1(1).text(), row.chosen) << row.name;
    EXPECT_EQ(remembered().at(1), row.chosen) << row.name;
  }
}

TEST_F(Lawyers, ReturnWithoutAHighlightChoosesNobody) {
  r.lawyername = "Earlier Lawyer";
  open();
  // Opening has highlighted the top row already, yet Command3 takes a lawyer only after the user
  // has picked a row. Command5 takes the highlighted row as it stands.
  list.userClick(list.Command3);
  EXPECT_FALSE(list.loaded());
  EXPECT_EQ(r.lawyername.str(), "Earlier Lawyer");
  EXPECT_FALSE(fs::exists(program.userp + "brmmem.txt"));

  // Without names there is no row to highlight, so Command5 asks for one and leaves the list open,
  // while Command3 still closes it.
  names({});
  open();
  list.userClick(list.Command5);
  EXPECT_EQ(dialogs.lastPrompt(), "You need to highlight a lawyer name to select that person");
  EXPECT_TRUE(list.loaded());
  list.userClick(list.Command3);
  EXPECT_FALSE(list.loaded());
}

TEST_F(Lawyers, APinIsEnteredForTheHighlightedLawyer) {
  open();
  pick(1);
  dialogs.inputs.push_back("  IA-4711  ");
  list.userClick(list.Command1);
  EXPECT_EQ(dialogs.inputPrompts.back(), "Enter the PIN or identification number");
  EXPECT_TRUE(list.loaded()) << "the list stays open for the next PIN";
  EXPECT_EQ(r.lawyername.str(), "Bob Brown");
  EXPECT_EQ(r.lawyerpin.str(), "IA-4711");
  EXPECT_EQ(w.Text1(2).text(), "IA-4711");
  EXPECT_EQ(remembered().at(12), "IA-4711");
  EXPECT_EQ(common::readLines(program.userp + kLawyerPinsFile), (Lines{"Bob Brown", "IA-4711"}));

  // The input queued above is used up. The PIN shown now is that of alice Adams, who has none; Bob
  // Brown's stays stored and comes back when he is chosen again.
  pick(0);
  list.userClick(list.Command1);  // Cancel: no PIN for this lawyer
  EXPECT_EQ(r.lawyerpin.str(), "");
  pick(1);
  list.userClick(list.Command5);
  EXPECT_EQ(r.lawyerpin.str(), "IA-4711");
}

TEST_F(Lawyers, PinsFollowTheirLawyerWhenTheListChanges) {
  // An earlier version's file: line k for the k-th name in sorted order.
  positionalPins({"", "PIN-BOB", ""});
  open();
  pick(1);
  list.userClick(list.Command5);
  EXPECT_EQ(r.lawyername.str(), "Bob Brown");
  EXPECT_EQ(r.lawyerpin.str(), "PIN-BOB");
  // The file by name holds two lines for a PIN, the name and then the number. Lawyers without a
  // PIN take no lines.
  EXPECT_EQ(common::readLines(program.userp + kLawyerPinsFile), (Lines{"Bob Brown", "PIN-BOB"}));

  // A name sorting before Bob and a renamed lawyer move no PIN.
  names({"Carol Cole", "alice Adams", "Aaron Abel", "Bob Brown"});
  // Bob Brown is third in the new order, so reading this file again would give him PIN-OTHER in
  // place of PIN-BOB.
  positionalPins({"", "", "PIN-OTHER"});  // read only once
  open();
  ASSERT_EQ(list.List1.list(1), "alice Adams");
  pick(1);
  list.userClick(list.Command5);
  EXPECT_EQ(r.lawyerpin.str(), "");
  open();
  pick(2);
  list.userClick(list.Command5);
  EXPECT_EQ(r.lawyername.str(), "Bob Brown");
  EXPECT_EQ(r.lawyerpin.str(), "PIN-BOB");
}

TEST_F(Lawyers, AFailureWhileEnteringAPinIsReported) {
  open();
  // Done while the list is open: the names are on the screen already, so a lawyer is still
  // highlighted when the PIN is entered.
  fs::remove_all(program.userp);  // the user data folder is gone
  dialogs.inputs.push_back("1");
  list.userClick(list.Command1);
  const std::string shown = dialogs.lastPrompt();
  // rfind with position 0 matches only at the start, so this compares the beginning of the message
  // and leaves the rest of the area text open.
  EXPECT_EQ(shown.rfind("An error occurred in area: 4-", 0), 0u) << shown;  // writing the PINs
  const std::string tail =
      "\r\rIf this error continues, please let us know at " + list.supportphone + ".";
  EXPECT_EQ(shown.substr(shown.size() - tail.size()), tail);
  EXPECT_EQ(r.lawyerpin.str(), "") << "the operation stops there";
}

TEST_F(Lawyers, HelpAndClosingWhenAnotherWindowBecomesActive) {
  open();
  list.userClick(list.Label1);
  EXPECT_EQ(dialogs.lastPrompt().rfind("This feature allows you to select a lawyer's name", 0), 0u);
  EXPECT_NE(dialogs.lastPrompt().find("\r\rNote: This program will 'remember'"), std::string::npos);
  list.userClick(list.Label3);
  list.userClick(list.Command4);
  EXPECT_EQ(dialogs.messages.size(), 3u);
  EXPECT_TRUE(list.loaded()) << "its own message boxes leave it open";
  w.show();  // the case information window becomes active again
  EXPECT_FALSE(list.loaded());
}

TEST_F(Lawyers, LawyerBoxesTakeNoTypingAndRememberSaysWhenItCannotWrite) {
  // Name and PIN come to these boxes through the list, so a typed letter has to leave them empty.
  typeInto(w.Text1(1), "x");
  typeInto(w.Text1(2), "x");
  EXPECT_EQ(w.Text1(1).text(), "");
  EXPECT_EQ(w.Text1(2).text(), "");
  r.county = "Polk";
  w.userClick(w.Command1(4));
  EXPECT_EQ(remembered().at(0), "Polk");
  EXPECT_TRUE(dialogs.messages.empty());

  fs::remove(program.userp + "brmmem.txt");
  fs::create_directory(program.userp + "brmmem.txt");  // in the way of the file
  w.userClick(w.Command1(4));
  EXPECT_EQ(dialogs.lastPrompt(), "Unable to remember this information: the file " + program.userp +
                                      "brmmem.txt cannot be written.");
}

TEST_F(Lawyers, FirmPageShowsTheFirmSettingAndStoresEachBox) {
  // The setting in m and the name in the case differ on purpose: the page shows the setting, and
  // leaving the box copies it over the case's name.
  m.firmname = "Smith & Jones";
  r.firmname = "From a case file";
  choose(6);
  EXPECT_EQ(w.Text1(1).text(), "Smith & Jones");
  EXPECT_TRUE(w.Text1(1).locked);
  EXPECT_EQ(r.firmname.str(), "From a case file") << "until the box is left";
  w.Text1(1).setFocus();
  leave();
  EXPECT_EQ(r.firmname.str(), "Smith & Jones");
  // Taken after the firm name was stored, so the comparison lists the three boxes entered next and
  // nothing else. A box writing to a wrong field would show up in it.
  auto before = caseInformation();
  enter(w.Text1(4), "Iowa");
  enter(w.Text1(5), "50309-1234");
  enter(w.Text1(7), "515-555-0101");
  EXPECT_EQ(changedSince(before),
            (std::map<std::string, std::string>{
                {"firmstate", "Iowa"}, {"firmzip", "50309-1234"}, {"firmfax", "515-555-0101"}}));
  // A value typed just before Remember This is stored, then remembered.
  typeInto(w.Text1(2), "1 Main St");
  w.userClick(w.Command1(4));
  EXPECT_EQ(r.firmstreet.str(), "1 Main St");
  EXPECT_EQ(remembered().at(3), "1 Main St");
  EXPECT_EQ(w.Command1(4).caption, "Remember This");

  // Without a firm name of the user's, leaving the box keeps the case's.
  m.firmname = "  ";
  // Going to another page and back makes the firm page read the changed setting. Two blanks count
  // as no name.
  choose(5);
  choose(6);
  EXPECT_EQ(w.Text1(1).text(), "  ");
  w.Text1(1).setFocus();
  leave();
  EXPECT_EQ(r.firmname.str(), "Smith & Jones");
}

// The firm's lawyers are kept in the configuration window; the List of Lawyers shows them
// sorted, each with the PIN stored for it, and the lawyer chosen there is the documents'.
TEST_F(Lawyers, TheConfigurationWindowAddsRenamesAndRemovesLawyersAndPinsStayWithThem) {
  positionalPins({"", "PIN-BOB", "PIN-CAROL"});  // an earlier version's: by sorted position
  Form17& c = program.Form17;
  // Typing replaces the selection, so the whole text is selected first; otherwise the new name
  // would join the old one. For a rename, highlight comes before type, because picking a row
  // overwrites the box.
  auto type = [&](const std::string& name) {
    c.Text3.setFocus();
    c.Text3.selStart = 0;
    c.Text3.selLength = static_cast<int>(c.Text3.text().size());
    c.userType(name);
  };
  auto highlight = [&](const std::string& name) {
    const auto& rows = c.List1.rows();
    c.userPick(c.List1, static_cast<int>(std::find(rows.begin(), rows.end(), name) - rows.begin()));
  };
  c.show();
  EXPECT_EQ(c.List1.rows(), (Lines{"alice Adams", "Bob Brown", "Carol Cole"}));
  // This name moves Bob Brown from position 1 to position 2. The PINs have to be tied to names
  // before that, or PIN-BOB would fall to alice Adams.
  type("  Aaron Abel ");
  c.userClick(c.Command4);
  EXPECT_EQ(c.List1.rows(), (Lines{"Aaron Abel", "alice Adams", "Bob Brown", "Carol Cole"}));
  EXPECT_EQ(c.List1.text(), "Aaron Abel") << "the new name highlighted";
  highlight("Bob Brown");
  EXPECT_EQ(c.Text3.text(), "Bob Brown") << "a picked name stands in the box";
  type("Robert Brown");
  c.userClick(c.Command5);
  highlight("Carol Cole");
  dialogs.answers = {platform::Answer::Yes};
  c.userClick(c.Command6);
  EXPECT_EQ(dialogs.messages.back().defaultButton, 1) << "No preselected";
  EXPECT_EQ(c.List1.rows(), (Lines{"Aaron Abel", "alice Adams", "Robert Brown"}));
  EXPECT_EQ(common::readLines(program.userp + kLawyersFile),
            (Lines{"Aaron Abel", "alice Adams", "Robert Brown"}));
  // The rename carried PIN-BOB over to Robert Brown, and removing Carol Cole took PIN-CAROL away
  // with her.
  EXPECT_EQ(common::readLines(program.userp + kLawyerPinsFile), (Lines{"Robert Brown", "PIN-BOB"}));

  // What the window refuses, and why.
  struct Refusal {
    const char* name;
    std::function<void()> act;
    std::string says;
  } refusals[] = {
      {"a name in the list already, in other letters",
       [&] {
         type("ALICE ADAMS");
         c.userClick(c.Command4);
       },
       "alice Adams is in the list of lawyers already."},
      {"an empty name",
       [&] {
         type("   ");
         c.userClick(c.Command4);
       },
       "Type the lawyer's name in the Lawyer Name box, then click Add Lawyer."},
      {"a rename onto another lawyer",
       [&] {
         highlight("Aaron Abel");
         type("Robert Brown");
         c.userClick(c.Command5);
       },
       "Robert Brown is in the list of lawyers already."},
      {"a removal answered No",
       [&] {
         highlight("Aaron Abel");
         dialogs.answers = {platform::Answer::No};
         c.userClick(c.Command6);
       },
       "Remove Aaron Abel from the list of lawyers?\r\n\r\nThe PIN stored for Aaron Abel is "
       "removed with the name."},
  };
  // The names file is compared after each refusal, so an act that changed it fails under its own
  // name. For the removal the text is the question itself, as no message follows the answer No.
  for (const Refusal& refusal : refusals) {
    refusal.act();
    EXPECT_EQ(dialogs.lastPrompt(), refusal.says) << refusal.name;
    EXPECT_EQ(common::readLines(program.userp + kLawyersFile),
              (Lines{"Aaron Abel", "alice Adams", "Robert Brown"}))
        << refusal.name;
  }
  c.List1.setListIndex(-1);
  c.userClick(c.Command5);
  EXPECT_EQ(dialogs.lastPrompt().rfind("Highlight the lawyer to rename", 0), 0u);
  c.userClick(c.Command6);
  EXPECT_EQ(dialogs.lastPrompt(),
            "Highlight the lawyer to remove in the list, then click Remove "
            "Lawyer.");

  // A case-information window becoming active closes the configuration; its list shows the
  // lawyers and the chosen one reaches the documents with the PIN kept through the rename.
  w.show();
  EXPECT_FALSE(c.loaded());
  open();
  EXPECT_EQ(list.List1.rows(), (Lines{"Aaron Abel", "alice Adams", "Robert Brown"}));
  pick(2);
  list.userClick(list.Command5);
  EXPECT_EQ(r.lawyername.str(), "Robert Brown");
  EXPECT_EQ(r.lawyerpin.str(), "PIN-BOB");
  EXPECT_EQ(w.Text1(2).text(), "PIN-BOB");
  // value_or turns a document that was not built into an empty text, so the search fails the
  // expectation instead of an exception ending the test.
  EXPECT_NE(buildDocument(program, DocumentId::CoverPage)
                .value_or("")
                .find("\\tab Robert Brown, PIN-BOB\\par"),
            std::string::npos);
  // A name removed and added again has no PIN: it went with the name.
  c.show();
  type("Carol Cole");
  c.userClick(c.Command4);
  w.show();
  open();
  // Row 2 is Carol Cole again, between alice Adams and Robert Brown. PIN-CAROL, once on the third
  // line of the positional file, must not return to her.
  pick(2);
  list.userClick(list.Command5);
  EXPECT_EQ(r.lawyername.str(), "Carol Cole");
  EXPECT_EQ(r.lawyerpin.str(), "");
}

TEST_F(Lawyers, AnEmptyListAndTheHelpSayWhereNamesAreAdded) {
  names({});
  open();
  EXPECT_FALSE(list.List1.visible);
  EXPECT_TRUE(list.Label2.visible);
  EXPECT_EQ(list.Label2.caption(),
            std::string("No lawyers are listed yet.\r\n\r\n") + kWhereLawyersAreAdded);
  list.userClick(list.Command4);
  EXPECT_NE(dialogs.lastPrompt().find(std::string(kWhereLawyersAreAdded) + "\r\r"),
            std::string::npos);
  list.userClick(list.Command3);
  // The file changes between closing and opening, so the same window has to swap the message for
  // the list on its second opening.
  names({"Ann Lee"});
  open();
  EXPECT_TRUE(list.List1.visible);
  EXPECT_FALSE(list.Label2.visible);
}

}  // namespace
}  // namespace brm
