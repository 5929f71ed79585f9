/*
 * Picks rows and clicks links on the main screen, then checks which frames, windows, help boxes
 * and web pages result. The MainScreen fixture supplies the filled navigator, a small help file
 * and fakes that record messages and opened addresses. Rows 0 to 8 switch sections within the
 * screen, while rows 10 and 12 hide it and open another window. Tests that go on after such a row
 * must bring the main screen back first.
 */
#include <gtest/gtest.h>

#include "affidavit/affidavit_window.h"
#include "app/start_window.h"
#include "caseinfo/case_info_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"
#include "main_screen_fixture.h"

namespace brm {
namespace {

// The fixture's constructor leaves the screen shown with row 2 selected and the focus in the
// navigator, and each test starts from there with a program of its own.
struct Navigator : ::testing::Test, test::MainScreen {};

// Each row is checked against the full set of frames, so a frame left over from another section
// fails as surely as a missing one. Rows 2 and 3 share the same pair of frames.
TEST_F(Navigator, EachRowShowsItsSection) {
  struct Row {
    const char* name;
    int row;
    // The frames that must be visible; those of the list below that are not named here must be
    // hidden.
    std::vector<forms::Frame*> frames;
    bool welcome;  // welcome text with the banner and the pictures
    bool panel;    // the empty mouse-catching panel
    bool overrides;
  } rows[] = {
      {"the first row shows the welcome text", 0, {}, true, true, false},
      {"parent names", 1, {&f.Frame1}, false, false, false},
      {"income shows the other income too", 2, {&f.Frame2, &f.Frame7}, false, false, false},
      {"other income shows the income too", 3, {&f.Frame2, &f.Frame7}, false, false, false},
      {"qualified additional dependents", 4, {&f.Frame3}, false, false, false},
      {"tax information", 5, {&f.Frame4}, false, false, false},
      {"other deductions", 6, {&f.Frame5}, false, false, false},
      {"children for support", 7, {&f.Frame6}, false, false, false},
      {"calculation overrides open their window and leave the area empty",
       8,
       {},
       false,
       true,
       true},
      {"the first empty row shows the welcome text", 9, {}, true, true, false},
      {"the second empty row shows the welcome text", 11, {}, true, true, false},
  };
  // Frame13 belongs to no row's list, so it is expected to be hidden after every pick.
  forms::Frame* all[] = {&f.Frame1, &f.Frame2, &f.Frame3, &f.Frame4,
                         &f.Frame5, &f.Frame6, &f.Frame7, &f.Frame13};
  for (const Row& row : rows) {
    // Row 8 opens this window. Without hiding it again, rows 9 and 11 would find it still visible
    // and fail.
    program.Form11.hide();
    // Shown on purpose before the pick, so that the check proves the pick hides it and not merely
    // that it was never opened.
    f.Frame13.visible = true;
    // Clears the selection, so every pick is a change of row and starts from the same state.
    f.List1.setListIndex(-1);
    f.userPick(f.List1, row.row);
    for (forms::Frame* frame : all) {
      bool expected = std::find(row.frames.begin(), row.frames.end(), frame) != row.frames.end();
      EXPECT_EQ(frame->visible, expected) << row.name << ": " << frame->name();
    }
    EXPECT_EQ(f.Label32.visible, row.panel) << row.name;
    // Label32 serves as both the welcome text and the empty panel: on row 8 it is visible with no
    // caption, on rows 0, 9 and 11 it carries the text.
    EXPECT_EQ(f.Label32.caption(), row.welcome ? Form1::welcomeText() : "") << row.name;
    EXPECT_EQ(f.Image4.visible, row.welcome) << row.name;
    EXPECT_EQ(f.Picture1.visible, row.welcome) << row.name;
    EXPECT_EQ(program.Form11.visible(), row.overrides) << row.name;
  }
  EXPECT_TRUE(f.Label45.visible) << "the banner stays once shown";
}

// The wording is written out in full here because the test of the rows compares the caption with
// welcomeText() itself and would accept any text. Lines are parted by plain line feeds, unlike the
// carriage returns in the message boxes.
TEST_F(Navigator, WelcomeTextLines) {
  EXPECT_EQ(Form1::welcomeText(),
            "Welcome to Brindlemark 2009 Revisions\n\n\nThese are the 2009 guidelines effective "
            "July 1st, 2009.  For more help on these guidelines click the help button to the "
            "lower right.\n\n\nCHILD SUPPORT INFORMATION\nThis section contains all the "
            "information necessary for the calculation of child support.\n\nThe next sections "
            "(to the left) are: \n\nCOMMON INFORMATION\nAFFIDAVIT OF FINANCIAL STATUS");
}

// Picking the row is enough to swap the windows: the affidavit appears with its own list on index
// 2 and the main screen goes out of view.
TEST_F(Navigator, AffidavitRowOpensTheAffidavitOnItsFirstPage) {
  f.userPick(f.List1, 12);
  EXPECT_TRUE(program.Form2.visible());
  EXPECT_EQ(program.Form2.List1.listIndex(), 2);
  EXPECT_FALSE(f.visible());
}

// Follows three ways into the same window: row 10, the "Client Info" button and the roles link.
// The first two hide the main screen, the link does not.
TEST_F(Navigator, TheCaseInformationOpensFromItsRowAndTheRolesLink) {
  f.userPick(f.List1, 10);
  EXPECT_TRUE(program.Form4.visible());
  EXPECT_EQ(program.Form4.List1.listIndex(), 0) << "on the start page";
  EXPECT_FALSE(f.visible());
  // This button of the case information leads back to the main screen, which the next step needs
  // in view to be clicked.
  program.Form4.userClick(program.Form4.Command1(1));
  EXPECT_TRUE(f.visible());
  f.userClick(f.Command24);  // "Client Info" leaves the outer row first
  EXPECT_EQ(f.List1.listIndex(), 0);
  EXPECT_TRUE(program.Form4.visible());
  EXPECT_FALSE(f.visible());
  program.Form4.userClick(program.Form4.Command1(1));

  // The roles link is used from the parent names section, so that row is selected first.
  f.List1.setListIndex(1);
  f.userClick(f.Label50);
  EXPECT_TRUE(program.Form4.visible());
  EXPECT_EQ(program.Form4.v, 2) << "on the party roles";
  EXPECT_TRUE(program.Form4.Combo1.exists(3));
  EXPECT_TRUE(f.visible()) << "the main screen stays in view";
}

// The handler takes the key by reference and sets it to 0, which cancels the keystroke; hence a
// variable and not a literal is passed.
TEST_F(Navigator, TypingIntoTheNavigatorIsDropped) {
  int key = 'a';
  f.List1.KeyPress(key);
  EXPECT_EQ(key, 0);
}

// Most of the links follow the selected row: row 6 gives the deductions help and row 3 the other
// income help. Label55 is the exception, giving the other income help even on row 6. The fixture's
// help file has entries for just these two rows.
TEST_F(Navigator, HelpLinksShowTheCurrentRowsHelp) {
  struct Row {
    const char* name;
    int row;
    forms::Control* link;
    bool doubleClick;
    std::string title;
  } rows[] = {
      {"Union Dues shows the help of the row shown", 6, &f.Label19, false,
       "Help - Other Deductions"},
      {"the deductions frame shows it too", 6, &f.Frame5, false, "Help - Other Deductions"},
      {"FICA *EIC always shows the other income help", 6, &f.Label55, false, "Help - Other Income"},
      {"a double click on the children in child care", 6, &f.Combo15, true,
       "Help - Other Deductions"},
      {"the income frame answers a double click", 3, &f.Frame2, true, "Help - Other Income"},
  };
  for (const Row& row : rows) {
    f.List1.setListIndex(row.row);
    dialogs.messages.clear();
    // Set anew for each link, so that no answer is left over from the one before.
    dialogs.answers = {platform::Answer::No};
    if (row.doubleClick)
      row.link->DblClick();
    else
      f.userClick(*row.link);
    // Stops the test if no help came up, since the next line reads the first message.
    ASSERT_FALSE(dialogs.messages.empty()) << row.name;
    EXPECT_EQ(dialogs.messages[0].title, row.title) << row.name;
  }
}

// Expected addresses are built from the program's own site address plus a path, so the test holds
// whatever the site is set to.
TEST_F(Navigator, WebPagesOpenAtTheMakersSite) {
  const std::string site = program.siteaddress;
  struct Row {
    const char* name;
    forms::Label* link;
    std::string path;
  } rows[] = {
      {"qualified additional dependents", &f.Label9, "/support/july1/july1.html#qad"},
      {"visitation days", &f.Label42, "/support/july1/july1.html#extravisits"},
      {"dependent children", &f.Label14, "/support/july1/july1.html#claimingthekids"},
      {"alimony", &f.Label5, "/support/july1/july1.html#spousalsupport"},
      {"filing status", &f.Label18, "/support/july1/july1.html#guidelinemethodofcomputingtaxes"},
      {"health insurance", &f.Label21, "/support/healthcashmed/healthcashmed.html#explained"},
      {"cash medical caption", &f.Label22,
       "/support/healthcashmed/healthcashmed.html#cashmedicalsupport"},
      {"cash medical result", &f.Label49,
       "/support/healthcashmed/healthcashmed.html#cashmedicalsupport"},
      {"order and download picture", &f.Image4, "/orderdownload.htm"},
  };
  for (const Row& row : rows) {
    launcher.urls.clear();
    f.userClick(*row.link);
    // Comparing the whole list also catches a link that opens its page twice or opens a second
    // one.
    EXPECT_EQ(launcher.urls, std::vector<std::string>{site + row.path}) << row.name;
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

// With the launcher set to fail, the label link stays silent while the picture and the two buttons
// each report the address.
TEST_F(Navigator, BrowserThatCannotStart) {
  const std::string site = program.siteaddress;
  launcher.succeed = false;
  f.userClick(f.Label9);
  EXPECT_TRUE(dialogs.messages.empty()) << "label links ignore failures";
  f.userClick(f.Image4);
  f.Command6.press();
  f.userClick(f.Label46);  // presses "Guidelines"
  // The full list in order shows that the first click added nothing. The three texts differ in
  // quotes and in the blank before the full stop, so they can't be built from one pattern.
  EXPECT_EQ(prompts(), (std::vector<std::string>{
                           "Unable to navigate to " + site + "/orderdownload.htm",
                           "Unable to navigate to " + site + "/support/.",
                           "Unable to navigate to '" + site + "/guidelines/' .",
                       }));
  EXPECT_EQ(dialogs.messages[0].title, "2009 Brindlemark");
}

TEST_F(Navigator, StartAndUpdateLinkLeavesTheOuterRows) {
  // Row 12 opens the affidavit and hides the main screen, so the screen is shown again before its
  // link is clicked. The row stays selected, which gives the link an outer row to leave.
  f.List1.setListIndex(12);
  f.show();
  f.userClick(f.Label44);
  EXPECT_EQ(f.List1.listIndex(), 0);
  EXPECT_FALSE(f.Frame2.visible);
  EXPECT_TRUE(program.Form14.visible());
}

}  // namespace
}  // namespace brm
