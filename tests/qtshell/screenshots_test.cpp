// Renders windows to PNG files in $BRM_SCREENSHOT_DIR, so they can be looked at; without
// that variable it only checks that each window builds and shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "fakes.h"
#include "qt_app.h"
#include "qtshell/shell.h"

namespace {

void shoot(qtshell::Shell& shell, forms::Form& form, const char* file) {
  form.show();
  shell.refreshAll();
  QApplication::processEvents();
  qtshell::FormWindow* w = shell.window(form);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  if (const char* dir = std::getenv("BRM_SCREENSHOT_DIR"))
    w->grab().save(QString(dir) + "/" + file);
}

TEST(Screenshots, ProgramWindows) {
  qtApp();
  brm::test::ProgramFixture f;
  qtshell::Shell shell(f.program);
  shoot(shell, f.program.Form1, "main_screen.png");
  shoot(shell, f.program.Form17, "configuration.png");
  f.program.Form17.unload();
  shoot(shell, f.program.Form14, "start_window.png");
  f.program.Form14.unload();
  shoot(shell, f.program.WordProcessorChooser, "word_processor.png");
}

}  // namespace
