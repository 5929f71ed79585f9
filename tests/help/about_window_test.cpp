/*
 * Opens the about window from the main screen and checks its place, its text and its links. The
 * fixture gives the program temporary folders, a current case folder and a main screen at a known
 * position, all of which the window's contents and position are then compared with. Much of the
 * window is set at activation, so tests show the main screen and then the window again to see it
 * renewed. Link clicks are read from a recording launcher and from the recorded messages.
 */
#include "help/about_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fakes.h"
#include "help/web_help.h"
#include "input/main_screen.h"

namespace brm::test {
namespace {

struct AboutWindowTest : ::testing::Test, ProgramFixture {
  Form12& w = program.Form12;
  Form1& f1 = program.Form1;
  TempDir cases;
  void SetUp() override {
    prepareMainScreen();
    program.ap = programDir.str();
    program.userp = homeDir.str() + "2009BRMConfig/";
    std::filesystem::create_directories(cases.path / "Smith Cases");
    // The folder must exist before it is set. A failed ASSERT in SetUp also keeps the test body
    // from running.
    ASSERT_TRUE(f1.files.setFolder((cases.path / "Smith Cases").string()));
    f1.move(1000, 600, 9800, 7230);
    f1.show();
  }
  // Keeps only text that ends in a line break: "a\r\nb" gives just "a". The line counts below
  // therefore hold only while the last line is terminated too.
  std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0, next; (next = text.find("\r\n", at)) != std::string::npos;
         at = next + 2)
      out.push_back(text.substr(at, next - at));
    return out;
  }
};

TEST_F(AboutWindowTest, AboutOpensItBesideTheMainScreenAndActivationLinesUpTheRightEdges) {
  f1.userClick(f1.Command21);
  EXPECT_TRUE(w.visible());
  EXPECT_EQ(program.desktop.activeForm(), &w);
  EXPECT_EQ(w.caption, "About the Brindlemark 2009");
  EXPECT_EQ((std::vector<int>{w.left, w.top, w.width, w.height}),
            (std::vector<int>{1110, 600, 9690, 6795}))
      << "the opener's place (left 4360) gives way to the activation's";
  // Each activation places it again, wherever it was moved.
  w.userMove(0, 0);
  // The right edges must meet: the main screen ends at 2000 + 9800 = 11800, and so does the window
  // at 2110 + 9690. Showing the main screen takes the activation away, so that the following show
  // gives it back and places the window again.
  f1.move(2000, 300, 9800, 7230);
  f1.show();
  w.show();
  EXPECT_EQ((std::vector<int>{w.left, w.top}), (std::vector<int>{2110, 300}));
}

TEST_F(AboutWindowTest, WhileThePeriodChooserWaitsAboutOnlyGivesItTheFocus) {
  f1.List3.visible = true;
  f1.userClick(f1.Command21);
  // The window is not even loaded, which is stricter than being hidden.
  EXPECT_FALSE(w.loaded());
  EXPECT_EQ(f1.activeControl(), &f1.List3);
}

TEST_F(AboutWindowTest, TheFoldersAsTheyAreThenTheRevisionHistory) {
  w.show();
  const auto shown = lines(w.Text1.text());
  // Three folder lines, a blank one and 30 lines of history. The ASSERT guards the indexing up to
  // 33 below.
  ASSERT_EQ(shown.size(), 34u);
  std::string installation = programDir.path.string();
  EXPECT_EQ(shown[0], " Current file directory:   " + (cases.path / "Smith Cases").string());
  EXPECT_EQ(shown[1], " Installation Directory:   " + installation) << "no trailing slash";
  EXPECT_EQ(shown[2], " User Configuration Files: " + homeDir.str() + "2009BRMConfig/");
  EXPECT_EQ(shown[3], "");
  EXPECT_EQ(shown[4], " Dec 7  -  Shared custody tweaks.  Final update for 2009.");
  EXPECT_EQ(shown[7], " Oct 14  - Split Custody worksheet for Form #1 added.  Suggestions for ");
  // Eleven blanks, because the text of the dated line above starts at column 11, counted from 0.
  // This lines up on screen only in a font of fixed width.
  EXPECT_EQ(shown[8], "           further modification of this form are welcome.");
  EXPECT_EQ(shown[33],
            " January to June - Preview of proposed guideline revision and numerous "
            "implentations");
  // The continuation lines stand under the text of their dated line.
  for (std::size_t k = 4; k < shown.size(); ++k)
    EXPECT_TRUE(shown[k][1] != ' ' || shown[k].find_first_not_of(' ') == 11u) << shown[k];
  EXPECT_EQ(w.Text1.text().substr(w.Text1.text().size() - 2), "\r\n");
  EXPECT_TRUE(w.Text1.locked && w.Text1.multiLine);
  EXPECT_EQ(w.Text1.fontName, "Courier New");

  // A new case folder shows at the next activation, once.
  std::filesystem::create_directories(cases.path / "jones");
  ASSERT_TRUE(f1.files.setFolder((cases.path / "jones").string()));
  f1.show();
  w.show();
  const auto again = lines(w.Text1.text());
  ASSERT_EQ(again.size(), 34u) << "built anew, nothing appended twice";
  EXPECT_EQ(again[0], " Current file directory:   " + (cases.path / "jones").string());
}

TEST_F(AboutWindowTest, ThePanelEndsWithTheWebSiteLineBesideTheTwoLinks) {
  w.show();
  std::vector<std::string> panel = lines(w.Label1.caption());
  ASSERT_FALSE(panel.empty());
  EXPECT_EQ(panel.back(), "   Web site: ");
  std::vector<std::string> groups(panel.begin() + panel.size() - 9, panel.end());
  EXPECT_EQ(groups, (std::vector<std::string>{
                        "   Corvantis Rivavezivi", "   1200 Grand Avenue, Suite 9",
                        "   Des Moines, Iowa 50309", "", "   Voice: (515) 555-0142", "",
                        "   Email: support@brindlemark.example", "", "   Web site: "}));
  // Anything ahead of the nine address lines must be blank, as it only pushes them down. Adding 9
  // to k avoids a subtraction that could wrap below zero in an unsigned type.
  for (std::size_t k = 0; k + 9 < panel.size(); ++k) EXPECT_EQ(panel[k], "");
  // At 195 twips a line from the panel's top, the last line stands at the links' top.
  EXPECT_EQ(w.Label1.top + 195 * static_cast<int>(panel.size() - 1), 3060);
  EXPECT_EQ(w.Label4.top, 3080);
  EXPECT_EQ(w.Label4.caption(), "www.brindlemark.example");
  EXPECT_EQ(w.Label5.caption(), "2009.brindlemark.example");
  EXPECT_EQ(w.Label4.left, 1170);
  EXPECT_GE(w.Label5.left, w.Label4.left + w.Label4.width) << "the links never overlap";
}

TEST_F(AboutWindowTest, TheLinksOpenTheSitesOrSayWhereToFindTheMaker) {
  w.show();
  w.userClick(w.Label4);
  EXPECT_EQ(launcher.urls, std::vector<std::string>{program.siteaddress});
  EXPECT_TRUE(program.Form18.visible()) << "the maker's site through the web help window";
  // The web help window has come up in the meantime, so the about window is shown again before the
  // second link is clicked.
  w.show();
  w.userClick(w.Label5);
  EXPECT_EQ(launcher.urls.back(), program.productsiteaddress);
  EXPECT_TRUE(dialogs.messages.empty());

  const std::string unable =
      "Unable to load your internet browser.\r\n\r\nHowever, you can find us by visiting "
      "www.brindlemark.example";
  launcher.succeed = false;
  w.userClick(w.Label4);
  // A product site that is no web address never reaches a browser, and names the maker too.
  launcher.succeed = true;
  // The launcher would succeed again by now, so the second message can only come from the address
  // being turned down. The cleared list then proves that nothing was launched.
  program.productsiteaddress = "file:///tmp/page.html";
  launcher.urls.clear();
  w.userClick(w.Label5);
  EXPECT_TRUE(launcher.urls.empty());
  ASSERT_EQ(dialogs.messages.size(), 2u);
  for (const auto& m : dialogs.messages) {
    EXPECT_EQ(m.title, "Brindlemark 2009 - Internet Support");
    EXPECT_EQ(m.prompt, unable);
  }
}

TEST_F(AboutWindowTest, OkUnloadsIt) {
  w.show();
  w.userClick(w.Command1);
  EXPECT_FALSE(w.loaded());
  f1.userClick(f1.Command21);
  EXPECT_TRUE(w.visible());
  // After an unload the text is built from nothing, again 34 lines long.
  EXPECT_EQ(lines(w.Text1.text()).size(), 34u);
}

}  // namespace
}  // namespace brm::test
