/*
 * Drives the wage calculator, the document menu and the configuration window through real Qt
 * events and checks both the widgets and the program's forms behind them. The fixture shows the
 * main screen through a Shell, and each test reaches another window from there by a click, a
 * pointer move or a form's own handler. Events are processed after most steps, since painting,
 * focus and activation reach a window through the event loop. Activation matters most: the
 * configuration window closes when the user returns to the main screen, but must survive an
 * activation that arrives while it is opening.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>

#include "app/config_window.h"
#include "app/start_window.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "input/wage_calculator.h"
#include "qt_app.h"
#include "qtshell/shell.h"

namespace brm::test {
namespace {

struct CommandWindowsTest : ::testing::Test, ProgramFixture {
  std::unique_ptr<qtshell::Shell> shell;
  void SetUp() override {
    qtApp();
    prepareMainScreen();
    Form1& f1 = program.Form1;
    shell = std::make_unique<qtshell::Shell>(program);
    f1.show();
    shell->refreshAll();
    QApplication::processEvents();
  }
};

TEST_F(CommandWindowsTest, WageCalculatorOpensFromTheIncomeSectionAndCloses) {
  Form1& f1 = program.Form1;
  // Row 2 is the income section, which has to be showing for the button to be visible and
  // clickable.
  f1.List1.setListIndex(2);
  shell->refreshAll();
  QWidget* button = shell->window(f1)->widget("Command27");
  ASSERT_TRUE(button && button->isVisible());
  QTest::mouseClick(button, Qt::LeftButton);
  QApplication::processEvents();

  qtshell::FormWindow* wages = shell->window(program.Form9);
  ASSERT_TRUE(wages);
  EXPECT_TRUE(wages->isVisible());
  wages->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(wages));
  for (auto [box, keys] : {std::pair{"Text1", "40"}, std::pair{"Text2", "20"}}) {
    // Focus that arrives by Tab selects the whole text of a line edit, so the keys replace what
    // the box held instead of adding to it.
    wages->widget(box)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(wages->widget(box), keys);
  }
  // 40 hours at 20 dollars over 52 weeks make 40 x 20 x 52 = 41,600 a year. The main screen's box
  // then gets the plain number "41600", without dollar sign, comma or cents.
  EXPECT_EQ(static_cast<QLabel*>(wages->widget("Label7"))->text(), "$41,600.00");
  keepPicture(wages, "wage_calculator");
  QTest::mouseClick(wages->widget("Command1"), Qt::LeftButton);
  EXPECT_EQ(f1.Text3.text(), "41600");

  QTest::keyClick(wages->widget("Text1"), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(program.Form9.visible());
  EXPECT_FALSE(wages->isVisible());
}

TEST_F(CommandWindowsTest, DocumentMenuOpensWhileThePointerIsOverFormsPrint) {
  Form1& f1 = program.Form1;
  qtshell::FormWindow* main = shell->window(f1);
  QWidget* menu = main->widget("List4");
  EXPECT_FALSE(menu->isVisible());
  // No button is pressed in this test: moving the pointer onto Command5 opens the menu, and moving
  // it on to Command6 closes it.
  QTest::mouseMove(main->widget("Command5"));
  QApplication::processEvents();
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(main->widget("Command5")->font().bold());
  keepPicture(main, "main_screen_document_menu");
  QTest::mouseMove(main->widget("Command6"));
  QApplication::processEvents();
  EXPECT_FALSE(menu->isVisible());
}

// "Program Configuration" hides the start window and shows the configuration window. The
// desktop, as the start window goes, gives the activation back to the main screen before it
// gets to the new window: that is no user's move and must not close the window as it appears.
TEST_F(CommandWindowsTest, ProgramConfigurationShowsItsWindowWhateverTheDesktopActivatesMeanwhile) {
  Form1& f1 = program.Form1;
  qtshell::FormWindow* main = shell->window(f1);
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  f1.Label44.Click();  // the start and update window
  shell->refreshAll();
  qtshell::FormWindow* start = shell->window(program.Form14);
  ASSERT_TRUE(start && start->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(start));

  QTest::mouseClick(start->widget("Command5"), Qt::LeftButton);
  QEvent fallBack(QEvent::WindowActivate);
  // sendEvent delivers at once, before anything still queued, so the main screen sees its
  // activation while the configuration window is still coming up. The event may live on the stack
  // because sendEvent does not take ownership of it.
  QApplication::sendEvent(main, &fallBack);
  QApplication::processEvents();
  EXPECT_TRUE(program.Form17.visible());
  qtshell::FormWindow* configuration = shell->window(program.Form17);
  ASSERT_TRUE(configuration);
  EXPECT_TRUE(QTest::qWaitForWindowActive(configuration));
  EXPECT_FALSE(program.Form14.loaded());

  // Once it is up, the user's click on the main screen closes it.
  main->activateWindow();
  // This time the activation is a real one and comes after the configuration window was active,
  // which is the difference between the two cases.
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  QApplication::processEvents();
  EXPECT_FALSE(program.Form17.loaded());
  EXPECT_FALSE(configuration->isVisible());
}

}  // namespace
}  // namespace brm::test
