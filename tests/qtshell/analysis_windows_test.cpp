// The what-if windows as real windows: the every-other-year calculator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "fakes.h"
#include "qt_app.h"
#include "qtshell/shell.h"

namespace brm::test {
namespace {

struct AnalysisWindowsTest : ::testing::Test, ProgramFixture {
  std::unique_ptr<qtshell::Shell> shell;
  Form1& m = program.Form1;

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
  qtshell::FormWindow* open(forms::Form& form) {
    form.show();
    shell->refreshAll();
    QApplication::processEvents();
    qtshell::FormWindow* w = shell->window(form);
    return w && w->isVisible() ? w : nullptr;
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
  emit status->activated(2);
  QApplication::processEvents();
  EXPECT_EQ(program.Form15.Combo3.text(), "Married-Separated");
  EXPECT_EQ(m.Combo11.text(), "Single");

  w->close();
  QApplication::processEvents();
  EXPECT_FALSE(program.Form15.loaded());
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(shell->window(m)->isVisible());
}

}  // namespace
}  // namespace brm::test
