#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>

#include "fakes.h"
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
    wages->widget(box)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(wages->widget(box), keys);
  }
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
  QTest::mouseMove(main->widget("Command5"));
  QApplication::processEvents();
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(main->widget("Command5")->font().bold());
  keepPicture(main, "main_screen_document_menu");
  QTest::mouseMove(main->widget("Command6"));
  QApplication::processEvents();
  EXPECT_FALSE(menu->isVisible());
}

}  // namespace
}  // namespace brm::test
