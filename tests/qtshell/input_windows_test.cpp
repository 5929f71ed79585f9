// The overrides and the additional tax credits windows as real windows: each opens from the
// main screen and closes again, keeping what was typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <cstdlib>

#include "app/results_window.h"
#include "fakes.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"
#include "qt_app.h"
#include "qtshell/shell.h"

namespace brm::test {
namespace {

// Opens the overrides and credits windows by clicking on the main screen, types into them and
// closes them, then checks that the model still holds the entries. SetUp prepares the main screen,
// writes a district file and builds the shell over the program. Each test clicks on the main
// window, takes the opened window from activeWindowOf and works its widgets. The text is read from
// the form after closing, which shows that hiding the window does not lose it.
struct InputWindowsTest : ::testing::Test, ProgramFixture {
  std::unique_ptr<qtshell::Shell> shell;
  // Base classes are built before members, so program already exists when this reference is bound.
  Form1& f1 = program.Form1;

  void SetUp() override {
    qtApp();
    prepareMainScreen();
    // Two districts, which is the count the credits test expects in Combo3.
    writeProgramFile("brmsrtx.txt", "Adair - District 1  3%\r\nPolk - District 2  5%\r\n");
    shell = std::make_unique<qtshell::Shell>(program);
    f1.show();
    f1.List1.setListIndex(2);
    shell->refreshAll();
    QApplication::processEvents();
  }
  // Returns null when the shell has no window for the form. The refresh comes after activation
  // because activating a form can change it, as with the district list of the credits window, and
  // the widgets must show the result.
  qtshell::FormWindow* activeWindowOf(forms::Form& form) {
    qtshell::FormWindow* w = shell->window(form);
    if (!w) return nullptr;
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    shell->refreshAll();
    return w;
  }
};

TEST_F(InputWindowsTest, OverridesOpenFromTheNavigatorAndCloseWithDone) {
  auto* navigator = static_cast<QListWidget*>(shell->window(f1)->widget("List1"));
  ASSERT_TRUE(navigator);
  // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to the
  // list itself. Index 8 is the ninth row.
  QRect row = navigator->visualItemRect(navigator->item(8));
  QTest::mouseClick(navigator->viewport(), Qt::LeftButton, {}, row.center());
  QApplication::processEvents();

  qtshell::FormWindow* overrides = activeWindowOf(program.Form11);
  ASSERT_TRUE(overrides);
  EXPECT_TRUE(overrides->isVisible());
  auto* federal = static_cast<QLineEdit*>(overrides->widget("Text31"));
  federal->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  // The letter is refused and the amount is put in form on leaving the box: "0a" leaves "0", which
  // Return turns into "0.00".
  QTest::keyClicks(federal, "0a");
  QTest::keyClick(federal, Qt::Key_Return);  // on to the state tax box
  QApplication::processEvents();
  EXPECT_EQ(federal->text(), "0.00");
  EXPECT_EQ(program.Form5.ftl1.num(), 0);
  keepPicture(overrides, "overrides_window");

  QTest::mouseClick(overrides->widget("Command2"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(program.Form11.visible());
  EXPECT_FALSE(overrides->isVisible());
  EXPECT_EQ(program.Form11.Text31.text(), "0.00");
}

TEST_F(InputWindowsTest, CreditsOpenFromTheTaxSectionAndCloseWithTheirCloseBox) {
  // The section must be chosen and the shell refreshed before the button is looked up, because a
  // control's widget is built when it first comes into view.
  f1.List1.setListIndex(5);
  shell->refreshAll();
  QWidget* button = shell->window(f1)->widget("Command23");
  ASSERT_TRUE(button && button->isVisible());
  QTest::mouseClick(button, Qt::LeftButton);
  QApplication::processEvents();

  qtshell::FormWindow* credits = activeWindowOf(program.Form7);
  ASSERT_TRUE(credits);
  EXPECT_TRUE(credits->isVisible());
  auto* surtax = static_cast<QComboBox*>(credits->widget("Combo3"));
  EXPECT_EQ(surtax->count(), 2) << "activation filled the short district list";
  surtax->lineEdit()->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  // Selecting first makes the typed digit replace what the box held instead of adding to it.
  surtax->lineEdit()->selectAll();
  QTest::keyClicks(surtax->lineEdit(), "3");
  keepPicture(credits, "credits_window");

  // QWidget::close sends the same close event as the window's close box. The "3" typed above reads
  // "3%" once the window has closed.
  credits->close();
  QApplication::processEvents();
  EXPECT_FALSE(program.Form7.visible());
  EXPECT_FALSE(credits->isVisible());
  EXPECT_EQ(program.Form7.Combo3.text(), "3%");
}

}  // namespace
}  // namespace brm::test
