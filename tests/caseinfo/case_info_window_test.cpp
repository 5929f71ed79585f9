/*
 * Tests the case information window as a user meets it: picking a category row builds a page of
 * labels and boxes, and leaving a box stores it in the results record. The pages hold no data of
 * their own, so going to another page and back shows what the record and the main screen have.
 * Many tests run a table of rows against one window and one record, and return to the start page,
 * row 0, so that the next row gets a newly built page. The later tests cover the ways out of the
 * window, a failed page build, and a round trip of filled pages through a case file.
 */
#include "caseinfo/case_info_window.h"

#include <gtest/gtest.h>

#include <fstream>

#include "case_info_fixture.h"
#include "casefile/case_commands.h"

namespace brm {
namespace {

using Fields = std::map<std::string, std::string>;

struct CaseInfo : ::testing::Test, test::CaseInfoWindow {};

// Looks at two openings: the fixture's own, for what is visible and where Tab goes, and a second
// one after unload, for the start page's content and the window's place.
TEST_F(CaseInfo, OpensOnTheStartPageInTheMainScreensPlace) {
  // The page's elements stay out of sight until a page makes them: the first opening of a
  // run (the fixture's) shows only the list, the text and Return, and so does the next.
  std::vector<std::string> shown;
  for (forms::Control* c : w.controls())
    if (c->visible) shown.push_back(c->name());
  EXPECT_EQ(shown, (std::vector<std::string>{"List1", "Label1(1)", "Command1(1)"}));
  // Two Tabs lead from the list to Return and back to the list, so the tab order is a ring of two
  // and no hidden element is a stop in it.
  w.List1.setFocus();
  w.userTab();
  EXPECT_EQ(w.activeControl(), &w.Command1(1)) << "no box of another page takes the focus";
  w.userTab();
  EXPECT_EQ(w.activeControl(), &w.List1);
  // These measures are set after the fixture opened the window, so the match at the end cannot
  // come from that first opening.
  m.left = 1200, m.top = 900, m.width = 9780, m.height = 7230;
  w.unload();
  w.show();
  EXPECT_EQ(w.List1.listCount(), 32);
  EXPECT_EQ(w.List1.listIndex(), 0);
  EXPECT_EQ(w.v, 0);
  ASSERT_TRUE(w.Label1.exists(1));
  EXPECT_EQ(w.Label1(1).caption(),
            "INFORMATION FOR FORMS AND DOCUMENTS\r\rCOMMON INFORMATION\r\rThis information "
            "appears on many different forms and documents.\r\rYou should enter all of this "
            "common information.");
  EXPECT_EQ(existing(w.Label1), 1);
  ASSERT_TRUE(w.Command1.exists(1));
  EXPECT_EQ(w.Command1(1).caption, "Return");
  EXPECT_TRUE(w.Command1(1).fontBold);
  EXPECT_EQ(existing(w.Command1), 1);
  EXPECT_EQ((std::array{w.left, w.top, w.width, w.height}), (std::array{1200, 900, 9780, 7230}));
}

TEST_F(CaseInfo, EachCategoryRowBuildsItsPage) {
  // The five counts stand for the arrays Label1, Text1, Text2, Combo1 and Check1, in that order.
  // Row 25, for example, has 10 labels, 4 text boxes and 6 check boxes.
  struct Row {
    const char* name;
    int row;
    int labels, texts, notes, choices, checks;
  } rows[] = {
      {"petitioner and respondent", 2, 3, 0, 0, 3, 0},
      {"parent information", 3, 17, 32, 0, 0, 0},
      {"employer information", 4, 17, 28, 0, 0, 0},
      {"county where filing", 7, 5, 3, 1, 0, 0},
      {"case notes: the same court and case page", 10, 5, 3, 1, 0, 0},
      {"worksheet form 1 heading", 12, 1, 0, 0, 0, 0},
      {"imputed income", 14, 5, 6, 0, 0, 0},
      {"worksheet form 2 heading", 19, 1, 0, 0, 0, 0},
      {"income sources", 25, 10, 4, 0, 0, 6},
      {"cover page heading", 28, 1, 0, 0, 0, 0},
      {"copy to #2", 31, 3, 2, 0, 0, 0},
      {"an empty row empties the page", 1, 0, 0, 0, 0, 0},
  };
  for (const Row& row : rows) {
    choose(3);  // a page to replace, so that every row builds afresh
    choose(row.row);
    EXPECT_EQ(w.v, row.row) << row.name;
    EXPECT_EQ(existing(w.Label1), row.labels) << row.name;
    EXPECT_EQ(existing(w.Text1), row.texts) << row.name;
    EXPECT_EQ(existing(w.Text2), row.notes) << row.name;
    EXPECT_EQ(existing(w.Combo1), row.choices) << row.name;
    EXPECT_EQ(existing(w.Check1), row.checks) << row.name;
    EXPECT_TRUE(w.Command1.exists(1)) << row.name << ": the Return button stays";
    // Counting by exists alone would miss a box that was made but left hidden, and an index
    // without an element must not report itself visible.
    for (int k = 1; k <= w.Text1.size(); ++k)
      EXPECT_EQ(w.Text1(k).visible, w.Text1.exists(k)) << row.name << ", box " << k;
  }
  choose(19);
  EXPECT_NE(w.Label1(1).caption().find("\rWORKSHEET FORM 2\r"), std::string::npos);
  choose(28);
  // Compares the end of a long caption: 24 characters of text and the closing carriage return make
  // 25. On a shorter caption the subtraction would wrap around and substr would throw.
  EXPECT_EQ(w.Label1(1).caption().substr(w.Label1(1).caption().size() - 25),
            "this document to others.\r");
}

TEST_F(CaseInfo, RowsSharingAPageKeepIt) {
  struct Row {
    const char* name;
    int first, other;
  } rows[] = {
      {"the row shown again", 3, 3},
      {"exhibit beside county", 7, 8},
      {"requested support beside imputed income", 14, 17},
      {"dependents beside deviations", 21, 24},
      {"copy to #2 beside copy to #1", 30, 31},
  };
  for (const Row& row : rows) {
    // The start page in between makes the next pick build its page, whatever page the row before
    // left behind.
    choose(0);
    choose(row.first);
    // Set in code, not left: a page built anew would show the record's empty value.
    w.Text1(1).setText("kept");
    w.List1.setListIndex(row.other);
    EXPECT_EQ(w.Text1(1).text(), "kept") << row.name;
    EXPECT_EQ(w.v, row.first) << row.name;
  }
}

// `stored` is the complete set of changes expected, so a box that also wrote a neighbour's field
// would fail. In the rows with a box for each parent, odd boxes go to the noncustodial parent's p
// fields and even ones to the custodial parent's r fields: box 23 is pssn, box 32 is rdln.
TEST_F(CaseInfo, LeavingABoxStoresThatBoxOnly) {
  struct Row {
    const char* name;
    int row, box;
    std::string typed;
    Fields stored;
  } rows[] = {
      {"custodial street", 3, 4, "12 Elm St ", {{"rstreet", "12 Elm St "}}},
      {"noncustodial social security number", 3, 23, "123-45-6789", {{"pssn", "123-45-6789"}}},
      {"custodial driver's license", 3, 32, "D123", {{"rdln", "D123"}}},
      {"a birth date through its filter", 3, 27, "031508", {{"pdob", "03/15/08"}}},
      {"first employer's gross income, as typed",
       4,
       13,
       "$52,000/yr",
       {{"pemp1gyi", "$52,000/yr"}}},
      {"second employer's custodial zip", 4, 24, "50309", {{"remp2zip", "50309"}}},
      {"county", 7, 1, "Polk", {{"county", "Polk"}}},
      {"case number", 9, 3, "CE-1234", {{"docket", "CE-1234"}}},
      {"custodial imputed income", 14, 2, "1200", {{"incimpr", "1200"}}},
      {"requested support on the first worksheet", 17, 6, "450", {{"requestedsupportamt", "450"}}},
      {"date on the second worksheet, any text, with check box 3 stored beside it",
       23,
       3,
       "July 4th",
       {{"form2date", "July 4th"}, {"pincsource2check", "0"}}},
      {"second copy-to line", 30, 2, "Clerk", {{"copyto2", "Clerk"}}},
  };
  for (const Row& row : rows) {
    choose(row.row);
    // Taken after the page is built, because building can write to the record itself: the parent
    // page copies a main screen name into an empty record name.
    Fields before = caseInformation();
    enter(w.Text1(row.box), row.typed);
    EXPECT_EQ(changedSince(before), row.stored) << row.name;
    // Nothing is typed here; the box is entered and left with its text as it was. Storing twice
    // must give the same result as storing once.
    enter(w.Text1(row.box), "");
    EXPECT_EQ(changedSince(before), row.stored) << row.name << ": left unchanged, stored again";
    choose(0);
  }
}

// The marriage date shows filter and limit together: the slashes come in before the third and
// fifth digits of 0615199, and the seventh digit finds the box full at eight characters. In "a1b/"
// both letters are refused, and the slash pads the 1 to "01/".
TEST_F(CaseInfo, TypingLimitsOfTheParentAndEmployerBoxes) {
  struct Row {
    const char* name;
    int row, box;
    std::string typed, kept;
  } rows[] = {
      {"state", 3, 7, "Iowa", "Io"},
      {"mailing zip", 3, 18, "503091234", "50309"},
      {"marriage date", 3, 30, "0615199", "06/15/19"},
      {"a birth date takes no letters", 3, 28, "a1b/", "01/"},
      {"no other box refuses a key", 3, 25, "Polk / 2", "Polk / 2"},
      {"employer state", 4, 22, "Nebraska", "Ne"},
      {"employer zip", 4, 9, "5031234", "50312"},
      {"employer phone, no limit", 4, 26, "515-555-0100 ext 12", "515-555-0100 ext 12"},
  };
  for (const Row& row : rows) {
    choose(row.row);
    // The box is read while it still has the focus, so what is checked is the effect of the keys
    // and not of leaving.
    typeInto(w.Text1(row.box), row.typed);
    EXPECT_EQ(w.Text1(row.box).text(), row.kept) << row.name;
    choose(0);
  }
}

TEST_F(CaseInfo, EveryPageStoresOnlyOnItsOwnPage) {
  // The employer page runs all the store procedures; only its own changes the record.
  choose(4);
  Fields before = caseInformation();
  w.i = 1;
  // The text is set again before each call, so that every procedure meets the same filled box. It
  // is set in code, without the focus, so leaving a box plays no part in the result.
  for (auto store :
       {&Form4::storetext1v3parentinfo, &Form4::storetext1v7countynote, &Form4::storetext1v14form1,
        &Form4::storetext1v21form2, &Form4::storetext1v30copyto, &Form4::storepetitioner}) {
    w.Text1(1).setText("Acme");
    (w.*store)();
  }
  EXPECT_EQ(changedSince(before), Fields{});
  // With the same box and text, the page's own procedure does write. This shows that the others
  // held back because of the page and not for want of something to store.
  w.storetext1v4employerinfo();
  EXPECT_EQ(changedSince(before), (Fields{{"pemp1name", "Acme"}}));
}

TEST_F(CaseInfo, CaseNotesKeepTheirLinesAndAreStoredWithEveryBoxOfThePage) {
  choose(10);
  ASSERT_TRUE(w.Text2(1).multiLine);
  w.Text2(1).setFocus();
  w.Text2(1).setText("Call back Monday.\r\nFile by June.");
  leave();
  EXPECT_EQ(r.notes.str(), "Call back Monday.\r\nFile by June.");
  // Emptied behind the page's back: if the notes return when the exhibit box is left, they were
  // taken from the notes box again.
  r.notes = "";
  enter(w.Text1(2), "7");  // the exhibit box stores the notes as well
  EXPECT_EQ(r.notes.str(), "Call back Monday.\r\nFile by June.");
  EXPECT_EQ(r.exhibit.str(), "7");
  // Going away and back builds the page from the record, so the line breaks have to survive there
  // and not just in the box.
  choose(0);
  choose(10);
  EXPECT_EQ(w.Text2(1).text(), "Call back Monday.\r\nFile by June.");
}

// Boxes 5 and 6 of the first worksheet's page are boxes 1 and 2 of the second's. Each page change
// builds from the record, so text entered on one side reaches the other through the shared field.
TEST_F(CaseInfo, DeviationsAndRequestedSupportAreOneFieldOnBothWorksheetPages) {
  choose(16);
  enter(w.Text1(5), "Upward, see order");
  choose(22);
  EXPECT_EQ(w.Text1(1).text(), "Upward, see order");
  enter(w.Text1(2), "500");
  choose(14);
  EXPECT_EQ(w.Text1(6).text(), "500");
  EXPECT_EQ(r.requestedsupportamt.str(), "500");
}

TEST_F(CaseInfo, IncomeSourcesAreStoredAtTheClick) {
  // Set before the page is chosen, since the boxes take their ticks from the record while the page
  // is built.
  r.pincsource3check = 1;
  choose(25);
  EXPECT_EQ(w.Check1(5).value(), 1) << "a stored 1 ticks its box";
  EXPECT_EQ(w.Check1(4).value(), 0) << "an empty field shows an unticked box";
  // The focus stays on the check box after the click, so the value checked next was stored without
  // leaving it.
  w.userClick(w.Check1(4));
  EXPECT_EQ(r.rincsource2check.num(), 1);
  EXPECT_TRUE(r.rincsource2check.isNumber());
  w.userClick(w.Check1(4));
  // Unticking stores a 0 and does not bring back the empty field, although both show as an
  // unticked box.
  EXPECT_EQ(r.rincsource2check.str(), "0");
  EXPECT_EQ(r.pincsource3check.num(), 1);
}

// A name has two destinations with different timing: the main screen follows each change of the
// text, while the record waits until the box is left.
TEST_F(CaseInfo, NameBoxesWriteTheMainScreenAsTheUserTypes) {
  choose(3);
  typeInto(w.Text1(1), "A");
  EXPECT_EQ(m.Text1.text(), "A") << "at once, before the box is left";
  EXPECT_EQ(r.pname.str(), "");
  w.userType("\b");
  EXPECT_EQ(m.Text1.text(), "");

  // The main screen's name box holds 30 characters. The longer name is cut there, while this
  // window's box and the record keep all 40.
  const std::string forty = "Maximiliana Theodora Wilhelmina Brandt-X";
  ASSERT_EQ(forty.size(), 40u);
  enter(w.Text1(2), forty);
  EXPECT_EQ(w.Text1(2).text(), forty);
  EXPECT_EQ(r.rname.str(), forty);
  EXPECT_EQ(m.Text2.text(), forty.substr(0, 30));

  w.Text1(1).setFocus();
  w.Text1(1).setText("  Ann  Lee  ");  // pasted
  EXPECT_EQ(m.Text1.text(), "Ann  Lee") << "blanks inside kept, at the ends not";
  // The caret stands before the two leading blanks. The first two Deletes remove those, which
  // leaves the trimmed name as it was, and the third takes the "A".
  w.Text1(1).selStart = 0;
  w.userKey(forms::key::Delete);
  EXPECT_EQ(m.Text1.text(), "Ann  Lee");
  w.userKey(forms::key::Delete);
  w.userKey(forms::key::Delete);
  EXPECT_EQ(m.Text1.text(), "nn  Lee");
  leave();
  // The record receives the box's text untrimmed, with its two blanks at the end, unlike the main
  // screen.
  EXPECT_EQ(r.pname.str(), "nn  Lee  ");

  choose(4);  // building another page writes nothing to the main screen
  EXPECT_EQ(m.Text1.text(), "nn  Lee");
  EXPECT_EQ(w.Label1(16).caption(), "nn  Lee");
}

// The box shows the main screen's name even where the record has another. With "Robert Jones" on
// the main screen and "Bob" in the record, the page opens with "Robert Jones" and the record keeps
// "Bob" until the box is visited.
TEST_F(CaseInfo, ParentPageShowsTheMainScreensNames) {
  struct Row {
    const char* name;
    std::string mainName, recordName;
    std::string recordAfterBuild;
  } rows[] = {
      {"an empty record name takes the main screen's", "Robert Jones", "", "Robert Jones"},
      {"a record name of its own stays until the box is left", "Robert Jones", "Bob", "Bob"},
      {"both empty", "", "", ""},
  };
  for (const Row& row : rows) {
    // The parent page must be gone before the names are changed, so that the pick of row 3 builds
    // it from the new pair.
    choose(0);
    m.Text1.setText(row.mainName);
    r.pname = row.recordName;
    choose(3);
    EXPECT_EQ(w.Text1(1).text(), row.mainName) << row.name;
    EXPECT_EQ(r.pname.str(), row.recordAfterBuild) << row.name;
    EXPECT_EQ(m.Text1.text(), row.mainName) << row.name;
    // Entering and leaving is enough to store the name; no key is pressed.
    w.Text1(1).setFocus();
    leave();
    EXPECT_EQ(r.pname.str(), row.mainName) << row.name;
  }
}

TEST_F(CaseInfo, CustodialBoxesTakeTheCustodialColourReadAtEachOpening) {
  choose(3);
  EXPECT_EQ(w.Text1(2).backColor, forms::kWhite) << "no colour file: white";
  // Written while the window is open, to show that building another page does not read the file
  // again. The digits between &H and the closing & are hexadecimal.
  std::ofstream(program.userp + "brm-ccolor.txt") << "&H00C0FFC0&\r\n";
  choose(4);
  EXPECT_EQ(w.Text1(2).backColor, forms::kWhite) << "read when the window opens";
  // Return closes the window, so the show that follows is a new opening and picks up the colour.
  w.Command1(1).press();
  w.show();
  choose(4);
  EXPECT_EQ(w.Text1(2).backColor, 0xC0FFC0u);
  EXPECT_EQ(w.Text1(28).backColor, 0xC0FFC0u);
  EXPECT_EQ(w.Text1(27).backColor, forms::kWhite);
  choose(14);
  EXPECT_EQ(w.Text1(4).backColor, 0xC0FFC0u);
  choose(21);
  EXPECT_EQ(w.Text1(2).backColor, forms::kWhite) << "the second worksheet's boxes are plain";
}

// The record keeps one value for both roles: "NC" makes the noncustodial parent the petitioner,
// and the other values tried here, the empty one among them, count as the custodial parent. Box 1
// shows the lawyer's party, box 2 the noncustodial parent's role and box 3 the custodial parent's.
TEST_F(CaseInfo, RolesFollowThePetitioner) {
  struct Row {
    const char* name;
    std::string petitioner, represent;
    std::string shown[3];
  } rows[] = {
      {"NC: the noncustodial parent petitions",
       "NC",
       "Respondent",
       {"Respondent", "Petitioner", "Respondent"}},
      {"C: the custodial parent petitions",
       "C",
       "Petitioner",
       {"Petitioner", "Respondent", "Petitioner"}},
      {"empty: as C, and the lawyer for the petitioner",
       "",
       "",
       {"Petitioner", "Respondent", "Petitioner"}},
      {"another value: as C", "X", "Petitioner", {"Petitioner", "Respondent", "Petitioner"}},
  };
  for (const Row& row : rows) {
    choose(0);
    r.petitioner = row.petitioner;
    r.represent = row.represent;
    choose(2);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(w.Combo1(k).text(), row.shown[k - 1]) << row.name;
    EXPECT_EQ(r.petitioner.str(), row.petitioner) << row.name << ": building stores nothing";
  }
}

// Both role boxes are two views of the one petitioner field, so a pick in either must turn the
// other. From "C", picking row 0, Petitioner, in box 2 stores "NC" and sets box 3 to Respondent.
// The lawyer's party starts empty and is stored as the box shows it, hence "Petitioner" in the
// rows that do not pick it.
TEST_F(CaseInfo, PickingARoleSetsTheOtherParentsRole) {
  struct Row {
    const char* name;
    std::string petitioner;
    int box, pick;  // the box and the row picked in it, -1: left without a pick
    std::string petitionerAfter, otherRole, representAfter;
  } rows[] = {
      {"noncustodial parent made petitioner", "C", 2, 0, "NC", "Respondent", "Petitioner"},
      {"noncustodial parent made respondent", "NC", 2, 1, "C", "Petitioner", "Petitioner"},
      {"custodial parent made petitioner", "NC", 3, 0, "C", "Respondent", "Petitioner"},
      {"custodial parent made respondent", "C", 3, 1, "NC", "Petitioner", "Petitioner"},
      {"a role box left unchanged stores the same pair", "NC", 2, -1, "NC", "Respondent",
       "Petitioner"},
      {"an empty petitioner becomes C on leaving a role box", "", 3, -1, "C", "Respondent",
       "Petitioner"},
      {"the lawyer's party alone", "NC", 1, 1, "NC", "", "Respondent"},
  };
  for (const Row& row : rows) {
    choose(0);
    r.petitioner = row.petitioner;
    r.represent = "";
    choose(2);
    forms::ComboBox& box = w.Combo1(row.box);
    if (row.pick >= 0) {
      w.userPick(box, row.pick);
    } else {
      // A visit without a pick still stores what the boxes show, which is how an empty petitioner
      // becomes "C".
      box.setFocus();
      leave();
    }
    EXPECT_EQ(w.activeControl(), &w.List1) << row.name << ": a pick returns to the list";
    EXPECT_EQ(r.petitioner.str(), row.petitionerAfter) << row.name;
    EXPECT_EQ(r.represent.str(), row.representAfter) << row.name;
    // A role pick is checked in the opposite box, 3 for 2 and 2 for 3. Box 1 has no opposite, so
    // there the noncustodial parent's role must remain as "NC" made it.
    if (row.box != 1)
      EXPECT_EQ(w.Combo1(row.box == 2 ? 3 : 2).text(), row.otherRole) << row.name;
    else
      EXPECT_EQ(w.Combo1(2).text(), "Petitioner") << row.name << ": the roles stay";
  }
}

TEST_F(CaseInfo, RoleCaptionsNameTheParents) {
  // One parent gets a name and the other does not, so that a caption with a name and one with the
  // general wording are both seen.
  m.Text1.setText("Robert Jones");
  choose(2);
  EXPECT_EQ(w.Label1(1).caption(), "You represent the ");
  EXPECT_EQ(w.Label1(2).caption(), "Robert Jones is the ");
  EXPECT_EQ(w.Label1(3).caption(), "Custodial Parent is the ");
  w.Combo1(2).setFocus();
  w.userType("x");
  EXPECT_EQ(w.Combo1(2).text(), "Respondent") << "choice boxes take no typing";
}

TEST_F(CaseInfo, EveryWayOutStoresTheBoxBeingEditedAndShowsTheMainScreen) {
  struct Row {
    const char* name;
    std::function<void(Form4&)> close;
  } rows[] = {
      {"Esc", [](Form4& w) { w.userPress(forms::key::Escape, 0, "\x1b"); }},
      {"the close box", [](Form4& w) { w.userClose(); }},
      {"Return", [](Form4& w) { w.userClick(w.Command1(1)); }},
  };
  for (const Row& row : rows) {
    // Hidden first, so that finding the main screen visible afterwards is the work of the closing.
    m.hide();
    w.show();
    choose(7);
    // The focus stays in the box, so the text can reach the record only if closing stores the box
    // being edited.
    typeInto(w.Text1(1), "Polk");
    row.close(w);
    EXPECT_EQ(r.county.str(), "Polk") << row.name;
    EXPECT_FALSE(w.loaded()) << row.name;
    EXPECT_TRUE(m.visible()) << row.name;
    EXPECT_EQ(program.desktop.activeForm(), &m) << row.name;
    // Without this the next way out would find "Polk" already in its box, and typing at the end
    // would make "PolkPolk".
    r.county = "";
  }
  w.show();
  EXPECT_EQ(w.List1.listIndex(), 0) << "each opening starts afresh";
  EXPECT_EQ(existing(w.Text1), 0);
}

// Rows 14 and 15 share one page and thus the same labels, yet a click opens the help from row 14
// alone: the highlighted row decides, not the page on show.
TEST_F(CaseInfo, LabelsOpenTheImputedIncomeHelpOnlyFromItsRow) {
  choose(14);
  w.userClick(w.Label1(2));
  ASSERT_EQ(launcher.urls.size(), 1u);
  EXPECT_EQ(launcher.urls[0], program.siteaddress + "/support/july1/july1.html#imputeincome");
  choose(15);  // the same page
  w.userClick(w.Label1(2));
  EXPECT_EQ(launcher.urls.size(), 1u);
}

// rebuild has to remove the elements on show before each attempt, since creating one that exists
// is a failure. After two failures it leaves no label behind and reports the page by the name it
// was given.
TEST_F(CaseInfo, APageThatCannotBeBuiltIsTriedOnceMoreThenReported) {
  struct Row {
    const char* name;
    int failures;  // builds that meet an element left from before
    bool built;
    int attempts;
  } rows[] = {
      {"a leftover removed, the second build succeeds", 1, true, 2},
      {"two failures: reported, no third try", 5, false, 2},
  };
  for (const Row& row : rows) {
    dialogs.messages.clear();
    // With one failure planned, the first build sees 0 < 1 and creates the label twice; the second
    // sees 1 < 1, creates it once and succeeds. With five planned, both attempts fail.
    int attempts = 0;
    bool built = w.rebuild(
        [&] {
          w.loadstart();
          if (attempts++ < row.failures) w.loadstart();  // creates Label1(1) a second time
        },
        "Start");
    EXPECT_EQ(built, row.built) << row.name;
    EXPECT_EQ(attempts, row.attempts) << row.name;
    EXPECT_EQ(existing(w.Label1), row.built ? 1 : 0) << row.name;
    EXPECT_EQ(dialogs.lastPrompt(), row.built ? "" : "The page \"Start\" could not be built.")
        << row.name;
  }
}

// Fills the pages, saves, clears, opens the same file and compares each box, so a field that is
// not saved, or is read into another's place, shows up.
TEST_F(CaseInfo, EveryPageFilledComesBackFromTheCaseFile) {
  struct Page {
    int row, boxes;
  } pages[] = {{3, 32}, {4, 28}, {8, 3}, {15, 6}, {24, 4}, {31, 2}};
  // Digits and "/" alone, as the date boxes take them.
  auto value = [](int row, int k, int limit) {
    // Row and box number make the text, so exchanged fields are noticed: box 26 of row 4 gets
    // "4/26 é", and the state box 7 of row 3, limited to two characters, gets "3/". The é lies
    // outside ASCII and checks that writing and reading agree on the encoding.
    std::string v = std::to_string(row) + "/" + std::to_string(k);
    return limit ? v.substr(0, limit) : v + " é";
  };
  for (const Page& page : pages) {
    choose(page.row);
    for (int k = 1; k <= page.boxes; ++k) {
      forms::TextBox& b = w.Text1(k);
      // Focus, text, leave: the text set in code reaches the record when the focus goes.
      b.setFocus();
      b.setText(value(page.row, k, b.maxLength));  // pasted
      leave();
    }
    if (page.row == 8) {
      w.Text2(1).setFocus();
      w.Text2(1).setText("Line one\r\nLine two");
      leave();
    }
    if (page.row == 24)
      for (int k : {1, 4, 6}) w.userClick(w.Check1(k));
  }
  choose(2);
  w.userPick(w.Combo1(1), 1);
  w.userPick(w.Combo1(2), 0);
  ASSERT_EQ(r.petitioner.str(), "NC");
  w.userClick(w.Command1(1));

  test::TempDir cases;
  const std::string file = cases.str() + "filled.brm";
  // Each file dialog uses up one queued path, so the same path is queued once for saving and again
  // for opening.
  dialogs.files.push_back(file);
  m.Command11.press();
  // Emptying the case between saving and opening means that what comes back must come from the
  // file; the two checks below confirm that it was empty.
  clear(program);
  ASSERT_EQ(r.county.str(), "");
  ASSERT_EQ(m.Text1.text(), "");
  dialogs.files.push_back(file);
  m.Command10.press();

  w.show();
  for (const Page& page : pages) {
    choose(page.row);
    for (int k = 1; k <= page.boxes; ++k) {
      std::string expected = value(page.row, k, w.Text1(k).maxLength);
      // Deviations and the requested support are one pair of fields: the later page's.
      if (page.row == 15 && k >= 5) expected = value(24, k - 4, 0);
      EXPECT_EQ(w.Text1(k).text(), expected) << "row " << page.row << ", box " << k;
    }
    if (page.row == 8) {
      EXPECT_EQ(w.Text2(1).text(), "Line one\r\nLine two");
    }
    if (page.row == 24) {
      // The comparison gives 1 for the three boxes clicked above and 0 for the others, which is
      // what value() returns for ticked and unticked.
      for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(w.Check1(k).value(), k == 1 || k == 4 || k == 6) << "income source " << k;
    }
  }
  choose(2);
  EXPECT_EQ(w.Combo1(1).text(), "Respondent");
  EXPECT_EQ(w.Combo1(2).text(), "Petitioner");
  EXPECT_EQ(w.Combo1(3).text(), "Respondent");
}

}  // namespace
}  // namespace brm
