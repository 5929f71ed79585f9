/*
 * Drives the web help window, Form18, through openWebHelp, through the links on other windows and
 * through its own buttons. Opening a page first hands the address to the launcher, here a fake
 * that records it; when that succeeds the window comes up and shows the address as text, and when
 * it fails the window is not even loaded. Where the window stands depends on its caller and on its
 * past: a hidden window keeps its place and size, while an unloaded one starts again at the main
 * screen's corner in its design size. Sizes are in twips.
 */
#include "help/web_help.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/start_window.h"
#include "fakes.h"
#include "help/about_window.h"
#include "input/main_screen.h"

namespace brm::test {
namespace {

// The references are bound to windows of the program that ProgramFixture holds. This works because
// base classes are constructed before members.
struct WebHelpTest : ::testing::Test, ProgramFixture {
  Form18& w = program.Form18;
  Form1& f1 = program.Form1;
  void SetUp() override {
    prepareMainScreen();
    // The position 1200, 900 returns in later expectations as the web window's default corner. The
    // size differs from 9690 by 6675, so a window that copied the main screen's size would be
    // noticed.
    f1.move(1200, 900, 9780, 7230);
    f1.show();
  }
};

// The path is appended to siteaddress unchanged, the part after # included, and the same string
// must reach the launcher, the address field and the text on the window.
TEST_F(WebHelpTest, TheFirstOpeningHandsThePageToTheBrowserAndShowsItsAddress) {
  ASSERT_TRUE(openWebHelp(program, "/support/july1/july1.html#qad", WebPlace::Kept));
  const std::string address = program.siteaddress + "/support/july1/july1.html#qad";
  EXPECT_EQ(launcher.urls, std::vector<std::string>{address});
  EXPECT_TRUE(w.visible());
  EXPECT_EQ(program.desktop.activeForm(), &w);
  EXPECT_EQ(w.caption, "Brindlemark - Corvantis Rivavezivi");
  EXPECT_EQ(w.address, address);
  EXPECT_EQ(w.WebBrowser1.text(), "This page is open in your web browser:\r\n\r\n" + address);
  // Not placed by its caller: at the main screen's top left corner in its design size.
  EXPECT_EQ((std::vector<int>{w.left, w.top, w.width, w.height}),
            (std::vector<int>{1200, 900, 9690, 6675}));
  // The browser is 400 narrower and 1000 lower than the window: 9690 - 400 = 9290 and 6675 - 1000
  // = 5675.
  EXPECT_EQ((std::vector<int>{w.WebBrowser1.left, w.WebBrowser1.top, w.WebBrowser1.width,
                              w.WebBrowser1.height}),
            (std::vector<int>{150, 330, 9290, 5675}));
  EXPECT_EQ((std::vector<int>{w.Frame1.left, w.Frame1.top, w.Frame1.width}),
            (std::vector<int>{0, -150, 9690}));
}

// The links place the window at the screen's top left corner across the whole screen (one
// 200 twips narrower); About and the start-up's offers leave it where it was.
TEST_F(WebHelpTest, EachLinkPlacesTheWindowAsItsCallerAsks) {
  const int screenWidth = screen.widthTwips, screenHeight = screen.heightTwips;
  // The full width of the screen, with 500 twips of its height left free.
  const std::vector<int> whole{0, 0, screenWidth, screenHeight - 500};
  const std::vector<int> kept{1200, 900, 9690, 6675};
  struct Case {
    const char* link;
    // The links sit on three different windows and are set off in different ways, so each row
    // brings its own action.
    std::function<void()> click;
    std::vector<int> place;
  } cases[] = {
      {"HELP", [&] { f1.userClick(f1.Command6); }, whole},
      {"Guidelines", [&] { f1.userClick(f1.Command2); }, whole},
      {"Qualified Additional Dependents", [&] { f1.userClick(f1.Label9); }, whole},
      {"the picture", [&] { f1.userClick(f1.Image4); }, whole},
      {"the cash medical result",
       [&] { f1.userClick(f1.Label49); },
       {0, 0, screenWidth - 200, screenHeight - 500}},
      {"free legal forms", [&] { program.Form14.Command4.press(); }, whole},
      {"the maker's site in About", [&] { program.Form12.Label4.Click(); }, kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // Unloading makes each row start from the default place. If the window were only hidden, it
    // would keep the full-screen size of the row before, and the About link would not find 9690 by
    // 6675.
    w.unload();
    c.click();
    ASSERT_TRUE(w.visible());
    EXPECT_EQ((std::vector<int>{w.left, w.top, w.width, w.height}), c.place);
    EXPECT_EQ(w.WebBrowser1.width, c.place[2] - 400) << "the browser follows the window";
  }
}

// Covers two ways to fail: an address the program refuses before the launcher is called, and a
// good address for which the launcher reports failure. Neither may leave a window announcing a
// page that did not open.
TEST_F(WebHelpTest, AnAddressThatIsNoWebAddressOrABrowserThatFailsShowsNothing) {
  program.siteaddress = "file:///home/user";
  EXPECT_FALSE(openWebHelp(program, "/support/"));
  EXPECT_TRUE(launcher.urls.empty()) << "the launcher never sees it";
  EXPECT_FALSE(w.loaded());
  program.siteaddress = "https://www.brindlemark.example";
  launcher.succeed = false;
  EXPECT_FALSE(openWebHelp(program, "/support/"));
  EXPECT_FALSE(w.loaded());
  EXPECT_EQ(program.desktop.activeForm(), &f1);
  // The product's link goes the same way.
  launcher.succeed = true;
  // Drops whatever the failed attempt may have recorded, so the list below can be compared with
  // the product's address alone.
  launcher.urls.clear();
  // Called without the help window, to show that openInBrowser itself refuses a file address.
  EXPECT_FALSE(program.sidePrograms.openInBrowser("file:///etc/passwd"));
  EXPECT_TRUE(program.sidePrograms.openInBrowser(program.productsiteaddress));
  EXPECT_EQ(launcher.urls, std::vector<std::string>{program.productsiteaddress});
}

TEST_F(WebHelpTest, TheBrowsersPlaceFollowsTheWindowsSize) {
  ASSERT_TRUE(openWebHelp(program, "/support/"));
  w.userResize(15360, 14860);
  // 15360 - 400 = 14960, and below 14860 - 1000 = 13860; Frame1 takes the window's width as it is.
  EXPECT_EQ(w.WebBrowser1.width, 14960);
  EXPECT_EQ(w.WebBrowser1.height, 13860);
  EXPECT_EQ(w.Frame1.width, 15360);
  // Too small for the browser: each size that would be negative is skipped on its own.
  w.userResize(300, 5000);
  // 300 - 400 would be negative, so the width stays at 14960 from the size before, while the
  // height still follows: 5000 - 1000 = 4000.
  EXPECT_EQ(w.WebBrowser1.width, 14960);
  EXPECT_EQ(w.WebBrowser1.height, 4000);
  EXPECT_EQ(w.Frame1.width, 300);
  w.userResize(5000, 900);
  // The opposite case: 5000 - 400 = 4600 is applied, while 900 - 1000 would be negative and the
  // height stays at 4000.
  EXPECT_EQ(w.WebBrowser1.width, 4600);
  EXPECT_EQ(w.WebBrowser1.height, 4000);
  // Skipping a size is silent; no error box comes up for it.
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WebHelpTest, TheButtonsThatStillMeanSomething) {
  ASSERT_TRUE(openWebHelp(program, "/guidelines/"));
  // Forgets the address sent by the opening, so what follows counts only the pages the buttons ask
  // for.
  launcher.urls.clear();
  // The window was opened on the guidelines page, so this shows that Start goes to the support
  // page whatever was open before.
  w.userClick(w.Label5);
  EXPECT_EQ(w.address, program.siteaddress + "/support/") << "Start";
  w.userClick(w.Label3);
  EXPECT_EQ(launcher.urls, std::vector<std::string>(2, program.siteaddress + "/support/"))
      << "Start, then Refresh opens the same page again";
  // Back and Forward are the browser's own now.
  EXPECT_FALSE(w.Label1.enabled);
  EXPECT_FALSE(w.Label2.enabled);
  EXPECT_EQ(w.Label1.caption(), "  Back  ");
  EXPECT_EQ(w.Label2.caption(), "  Forward  ");

  w.userClick(w.Label6);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Brindlemark 2009 - Help on viewing the help features...");
  EXPECT_EQ(dialogs.messages[0].prompt,
            "Welcome to the help pages for the Brindlemark 2009\r\n\r\n"
            "You must be online to view all of these pages.  This information is expanded and "
            "updated regularly during the year.\r\n\r\n"
            "You will be connected only to our server.  In addition, these exact same help "
            "pages can be accessed by going to https://www.brindlemark.example/support/\r\n\r\n"
            "If your employer does not ordinarily allow you to access the internet, in this "
            "case they may want to reconsider.");

  // Exit brings the main screen back, also when something had hidden it.
  f1.hide();
  w.userClick(w.Label4);
  EXPECT_FALSE(w.visible());
  EXPECT_TRUE(w.loaded()) << "only hidden";
  EXPECT_TRUE(f1.visible());
  EXPECT_EQ(program.desktop.activeForm(), &f1);
}

TEST_F(WebHelpTest, TheCloseBoxUnloadsAndTheNextOpeningStartsAfresh) {
  ASSERT_TRUE(openWebHelp(program, "/support/", WebPlace::Kept));
  // Moves and resizes the window away from its defaults, so that a kept place and a fresh one can
  // be told apart below.
  w.userMove(0, 0);
  w.userResize(15360, 14860);
  w.userClick(w.Label4);
  ASSERT_TRUE(openWebHelp(program, "/guidelines/", WebPlace::Kept));
  EXPECT_EQ((std::vector<int>{w.left, w.width}), (std::vector<int>{0, 15360}))
      << "only hidden: it keeps its place";
  f1.hide();
  // The close box differs from Label4 in both respects: it unloads the window, so its place is
  // forgotten, and it leaves the hidden main screen hidden.
  EXPECT_TRUE(w.userClose());
  EXPECT_FALSE(w.loaded());
  EXPECT_FALSE(f1.visible()) << "closing it brings nothing back";
  // WebPlace::Kept has nothing to keep on a newly loaded window, so the default place applies. It
  // is taken from the main screen's position even though that screen is hidden at this point.
  ASSERT_TRUE(openWebHelp(program, "/support/", WebPlace::Kept));
  EXPECT_EQ((std::vector<int>{w.left, w.top, w.width, w.height}),
            (std::vector<int>{1200, 900, 9690, 6675}));
}

}  // namespace
}  // namespace brm::test
