// The real main window over the headless main screen: typing into the wage box, leaving it
// and answering the period chooser recalculates the support shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "fakes.h"
#include "qt_app.h"
#include "qtshell/shell.h"

namespace {

struct MainWindow : ::testing::Test, brm::test::ProgramFixture {
  brm::Form1& f = program.Form1;
  std::unique_ptr<qtshell::Shell> shell;
  qtshell::FormWindow* window = nullptr;

  void SetUp() override {
    qtApp();
    writeProgramFile("brmnoc.txt", brm::test::scheduleFixture());
    for (const std::string& row : brm::Form1::navigatorRows()) f.List1.addItem(row);
    f.show();
    f.List1.setListIndex(2);
    f.Label95.setCaption("$50.00");
    f.List1.setFocus();  // where each activation of the main screen puts it
    shell = std::make_unique<qtshell::Shell>(program);
    shell->refreshAll();
    window = shell->window(f);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    shell->refreshAll();
  }
  template <typename W>
  W* widget(const char* name) {
    return static_cast<W*>(window->widget(name));
  }
  void typeWage(const char* amount) {
    QTest::mouseClick(widget<QLineEdit>("Text3"), Qt::LeftButton);
    QTest::keyClicks(widget<QLineEdit>("Text3"), amount);
    QTest::keyClick(widget<QLineEdit>("Text3"), Qt::Key_Tab);  // leaves the box
  }
};

TEST_F(MainWindow, WageAnsweredWithTheKeysChangesTheSupport) {
  typeWage("4000");
  auto* chooser = widget<QListWidget>("List3");
  ASSERT_TRUE(chooser->isVisible()) << "a changed amount asks for its period";
  EXPECT_TRUE(chooser->hasFocus());
  EXPECT_FALSE(widget<QLineEdit>("Text5")->isEnabled());
  QTest::keyClick(chooser, Qt::Key_Down);
  QTest::keyClick(chooser, Qt::Key_Return);
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_EQ(widget<QLineEdit>("Text3")->text(), "48000.00");
  EXPECT_NE(widget<QLabel>("Label95")->text(), "$50.00");
  EXPECT_EQ(widget<QLabel>("Label95")->text().toStdString(), f.Label95.caption());
  EXPECT_EQ(f.Label95.caption().rfind("$", 0), 0u);
}

TEST_F(MainWindow, WageAnsweredWithTheMouseChangesTheSupport) {
  typeWage("1000");
  auto* chooser = widget<QListWidget>("List3");
  ASSERT_TRUE(chooser->isVisible());
  QRect weekly = chooser->visualItemRect(chooser->item(3));
  QTest::mouseClick(chooser->viewport(), Qt::LeftButton, {}, weekly.center());
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_EQ(widget<QLineEdit>("Text3")->text(), "52000.00");
  EXPECT_NE(widget<QLabel>("Label95")->text(), "$50.00");
}

TEST_F(MainWindow, AllowedKeysOnly) {
  QTest::mouseClick(widget<QLineEdit>("Text3"), Qt::LeftButton);
  QTest::keyClicks(widget<QLineEdit>("Text3"), "12a.3.4");
  EXPECT_EQ(widget<QLineEdit>("Text3")->text(), "12.34");
}

}  // namespace
