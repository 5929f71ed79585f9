// The finance calculator as a real window: opened from the main screen's calculator menu, its
// table shown and hidden again, and closed by Esc or by the main screen becoming active.
#include "help/finance_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "fakes.h"
#include "input/main_screen.h"
#include "qt_app.h"
#include "qtshell/shell.h"

namespace brm::test {
namespace {

// The main screen starts on section row 2, so the later checks for row 0 show that closing the
// calculator really moved the list back to the first section.
struct FinanceWindowTest : ::testing::Test, ProgramFixture {
  std::unique_ptr<qtshell::Shell> shell;
  Form1& f1 = program.Form1;

  void SetUp() override {
    qtApp();
    prepareMainScreen();
    shell = std::make_unique<qtshell::Shell>(program);
    f1.show();
    f1.List1.setListIndex(2);
    shell->refreshAll();
    QApplication::processEvents();
  }
  // The pointer over "Calculator" opens the menu; a click on its second row opens the window.
  qtshell::FormWindow* openFromTheMenu() {
    qtshell::FormWindow* main = shell->window(f1);
    // From elsewhere first: a pointer already resting on the button moves nowhere.
    QTest::mouseMove(main->widget("Command6"));
    QTest::mouseMove(main->widget("Command7"));
    QApplication::processEvents();
    auto* menu = static_cast<QListWidget*>(main->widget("List5"));
    if (!menu->isVisible()) return nullptr;
    // The row's rectangle is in viewport coordinates, so the viewport gets the click; item 1 is
    // the second row.
    QTest::mouseClick(menu->viewport(), Qt::LeftButton, {},
                      menu->visualItemRect(menu->item(1)).center());
    QApplication::processEvents();
    qtshell::FormWindow* finance = shell->window(program.Finance);
    if (!finance || !finance->isVisible()) return nullptr;
    finance->activateWindow();
    if (!QTest::qWaitForWindowActive(finance)) return nullptr;
    return finance;
  }
  // The cast is unchecked, so the name must be that of a push button in this window.
  QString text(qtshell::FormWindow* w, const char* button) {
    return static_cast<QPushButton*>(w->widget(button))->text();
  }
};

TEST_F(FinanceWindowTest, TheTableShowsInPlaceOfTheButtonsAndEscCloses) {
  qtshell::FormWindow* finance = openFromTheMenu();
  ASSERT_TRUE(finance);
  EXPECT_FALSE(shell->window(f1)->widget("List5")->isVisible());
  EXPECT_EQ(finance->windowTitle(), "Finance Calculator  -  Brindlemark 2009");
  EXPECT_TRUE(finance->widget("Command5")->hasFocus());
  EXPECT_FALSE(finance->widget("List1")->isVisible());
  keepPicture(finance, "finance");

  // The answers to the calculator's prompts, in order: 10000 borrowed at 6 percent a year over 12
  // months.
  dialogs.inputs = {"10000", "6", "12"};
  QTest::mouseClick(finance->widget("Command9"), Qt::LeftButton);
  QApplication::processEvents();
  auto* table = static_cast<QListWidget*>(finance->widget("List1"));
  ASSERT_TRUE(table->isVisible());
  ASSERT_EQ(table->count(), 12);
  // The first month's interest is 10000 x 0.06 / 12 = 50.00. The level payment is 860.66, which
  // leaves 810.66 to pay off the loan.
  EXPECT_EQ(table->item(0)->text(), "    1/1    860.66     810.66     50.00");
  EXPECT_TRUE(finance->widget("Label1")->isVisible());
  EXPECT_FALSE(finance->widget("Command9")->isVisible() ||
               finance->widget("Command3")->isVisible());
  EXPECT_EQ(text(finance, "Command5"), "Return");
  keepPicture(finance, "finance_table");

  // Command5 has two roles: with the table up it reads "Return" and brings the buttons back,
  // otherwise it reads "Exit". The window therefore stays open after this click.
  QTest::mouseClick(finance->widget("Command5"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(table->isVisible());
  EXPECT_TRUE(finance->widget("Command9")->isVisible());
  EXPECT_EQ(text(finance, "Command5"), "Exit");

  QTest::keyClick(finance->widget("Command5"), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(program.Finance.loaded());
  EXPECT_FALSE(finance->isVisible());
  EXPECT_TRUE(shell->window(f1)->isVisible());
  EXPECT_EQ(f1.List1.listIndex(), 0);
}

// Nothing is pressed in the calculator here; giving the activation to the main screen is enough to
// unload it. The main screen must end as the model's active form too, not just as the active Qt
// window.
TEST_F(FinanceWindowTest, TheMainScreenBecomingActiveClosesIt) {
  qtshell::FormWindow* finance = openFromTheMenu();
  ASSERT_TRUE(finance);
  qtshell::FormWindow* main = shell->window(f1);
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  QApplication::processEvents();
  EXPECT_FALSE(program.Finance.loaded());
  EXPECT_FALSE(finance->isVisible());
  EXPECT_EQ(program.desktop.activeForm(), &f1);
  EXPECT_EQ(f1.List1.listIndex(), 0);
}

}  // namespace
}  // namespace brm::test
