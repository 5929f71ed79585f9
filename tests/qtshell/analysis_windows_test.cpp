// The what-if windows as real windows: the every-other-year calculator and the children table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "analysis/children_table.h"
#include "analysis/every_other_year.h"
#include "app/results_window.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "qt_app.h"
#include "qtshell/shell.h"

namespace brm::test {
namespace {

struct AnalysisWindowsTest : ::testing::Test, ProgramFixture {
  std::unique_ptr<qtshell::Shell> shell;
  Form1& m = program.Form1;

  // Two children and two different incomes give the windows figures to work with, so that the
  // results are not zero.
  void SetUp() override {
    qtApp();
    prepareMainScreen();
    writeProgramFile("brmnoc.txt", scheduleFixture(500, 6000));
    program.Form5.load();
    m.Text1.setText("Robert Jones");
    m.Text2.setText("Mary Jones");
    m.Text3.setText("52000");
    m.Text4.setText("26000");
    m.Combo13.setText("2");
    m.Combo5.setText("2");
    shell = std::make_unique<qtshell::Shell>(program);
    m.show();
    shell->refreshAll();
    QApplication::processEvents();
  }
  // Returns null if the window does not appear or does not become active, so a caller has to check
  // the result before using it.
  qtshell::FormWindow* open(forms::Form& form) {
    form.show();
    shell->refreshAll();
    QApplication::processEvents();
    qtshell::FormWindow* w = shell->window(form);
    if (!w || !w->isVisible()) return nullptr;
    w->activateWindow();
    return QTest::qWaitForWindowActive(w) ? w : nullptr;
  }
};

TEST_F(AnalysisWindowsTest, EveryOtherYearShowsItsResultsAndClosesToTheMainScreen) {
  qtshell::FormWindow* w = open(program.Form15);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "BRINDLEMARK 2009");
  auto* results = static_cast<QLabel*>(w->widget("Label2"));
  EXPECT_TRUE(results->text().startsWith(" This year: $")) << results->text().toStdString();
  EXPECT_FALSE(results->text().contains("$0.00"));
  keepPicture(w, "every_other_year");

  // A next-year status chosen in the real box recalculates; the case keeps this year's.
  auto* status = static_cast<QComboBox*>(w->widget("Combo3"));
  status->setCurrentIndex(2);
  // Qt sends activated() only for a choice made by the user, not for setCurrentIndex(), so the
  // test sends it itself to stand for the user's pick.
  emit status->activated(2);
  QApplication::processEvents();
  EXPECT_EQ(program.Form15.Combo3.text(), "Married-Separated");
  // The new status belongs to the calculator alone; the main screen's box must not follow it.
  EXPECT_EQ(m.Combo11.text(), "Single");

  w->close();
  QApplication::processEvents();
  // Closing unloads this form, unlike the children table below, which is only hidden.
  EXPECT_FALSE(program.Form15.loaded());
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(shell->window(m)->isVisible());
}

TEST_F(AnalysisWindowsTest, ChildrenTableEditsACellByDoubleClickAndItsCloseBoxKeepsIt) {
  m.Combo13.setText("4");
  m.Text18.setText("1200.00");
  // The calculation runs once the number of children and the expenses are set, before the table's
  // button is pressed. The 1200.00 entered on the main screen shows as "1200" in the table's first
  // row.
  program.Form5.calc();
  program.Form16.Command2.press();
  qtshell::FormWindow* w = open(program.Form16);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Brindlemark 2009");
  auto* expenses = static_cast<QListWidget*>(w->widget("List1(4)"));
  ASSERT_EQ(expenses->count(), 8);
  EXPECT_EQ(expenses->item(0)->text(), "1200");

  // The answer to the input box has to be waiting before the double click, which opens the box.
  dialogs.inputs = {"950"};
  const QPoint second = expenses->visualItemRect(expenses->item(1)).center();
  // The user's double click: its first press picks the row, its second edits the cell.
  QTest::mouseClick(expenses->viewport(), Qt::LeftButton, {}, second);
  QTest::mouseDClick(expenses->viewport(), Qt::LeftButton, {}, second);
  QApplication::processEvents();
  // One prompt for the whole gesture: the single click before the double click must not ask for a
  // value.
  EXPECT_EQ(dialogs.inputPrompts.size(), 1u);
  EXPECT_EQ(expenses->item(1)->text(), "950");
  keepPicture(w, "children_table");

  w->close();
  QApplication::processEvents();
  EXPECT_TRUE(program.Form16.loaded());
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(shell->window(m)->isVisible());
  // The recalculation is the real check: it could fill the table again, and the 950 typed by the
  // user has to outlast it.
  program.Form5.calc();
  EXPECT_EQ(program.Form16.List1[4].list(1), "950") << "the edited cell survives the close box";
}

}  // namespace
}  // namespace brm::test
