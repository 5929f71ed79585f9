// The split custody window on the screen: opened by the main screen's Split button with its
// amounts computed, its picks change them, and its close box ends split custody.
#include "analysis/split_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "app/startup.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "qt_app.h"
#include "qtshell/shell.h"

namespace {

TEST(SplitWindowShell, OpensWithItsAmountsAndRecomputesOnAPick) {
  qtApp();
  brm::test::ProgramFixture f;
  f.writeProgramFile("brmnoc.txt", brm::test::scheduleFixture(50, 20000));
  ASSERT_TRUE(brm::startup(f.program, ""));
  qtshell::Shell shell(f.program);
  brm::Form1& m = f.program.Form1;
  m.show();
  m.Text1.setText("Robert Jones");
  m.Text2.setText("Mary Jones");
  m.Text3.setText("52000.00");
  m.Text4.setText("31000.00");
  m.Combo13.setText("3");
  m.Command20.press();
  shell.refreshAll();
  brm::Form19& w = f.program.Form19;
  qtshell::FormWindow* window = shell.window(w);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  auto* support = qobject_cast<QLabel*>(window->widget("Label4"));
  ASSERT_NE(support, nullptr);
  EXPECT_EQ(support->text().toStdString(), w.Label4.caption());
  EXPECT_NE(w.Label4.caption(), "");
  keepPicture(window, "split_window");

  // A pick of two children with the custodial parent recomputes.
  const std::string before = w.Label4.caption();
  auto* children = qobject_cast<QComboBox*>(window->widget("Combo2"));
  ASSERT_NE(children, nullptr);
  children->setCurrentIndex(1);
  emit children->activated(1);
  shell.refreshAll();
  EXPECT_EQ(w.Combo2.text(), "2");
  EXPECT_NE(w.Label4.caption(), before);
  keepPicture(window, "split_window_two_children");

  window->close();
  shell.refreshAll();
  EXPECT_FALSE(w.visible());
  EXPECT_EQ(m.Command20.caption, "Split");
  EXPECT_EQ(m.split.num(), 0);
}

}  // namespace
