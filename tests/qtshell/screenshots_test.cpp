// Renders windows to PNG files in $BRM_SCREENSHOT_DIR, so they can be looked at; without
// that variable it only checks that each window builds and shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <utility>

#include "app/config_window.h"
#include "app/start_window.h"
#include "app/startup.h"
#include "casefile/file_browser.h"
#include "caseinfo/lawyer_list.h"
#include "common/text_file.h"
#include "desktop/word_processor_chooser.h"
#include "fakes.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"
#include "input/wage_calculator.h"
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
  f.writeProgramFile("brmnoc.txt", "20000,900,1200,1500,1700,1900\r\n");
  ASSERT_TRUE(brm::startup(f.program, ""));
  qtshell::Shell shell(f.program);
  shoot(shell, f.program.Form1, "main_screen.png");
  // The configuration window with the firm's name and lawyers entered, one picked to rename.
  f.program.Form1.firmname = "Brindle, Hart & Lee, P.C.";
  common::writeLines(f.program.userp + brm::kLawyersFile,
                     {"Carol Cole", "Ann Brindle", "Robert Hart"});
  shoot(shell, f.program.Form17, "configuration.png");
  f.program.Form17.userPick(f.program.Form17.List1, 1);
  shoot(shell, f.program.Form17, "configuration_lawyer_picked.png");
  f.program.Form17.unload();
  shoot(shell, f.program.Form14, "start_window.png");
  f.program.Form14.unload();
  shoot(shell, f.program.WordProcessorChooser, "word_processor.png");
  f.program.WordProcessorChooser.unload();
  shoot(shell, f.program.Form11, "overrides.png");
  f.program.Form11.hide();
  shoot(shell, f.program.Form7, "credits.png");
  f.program.Form7.hide();
  shoot(shell, f.program.Form9, "wage_calculator.png");
  f.program.Form9.hide();
  // A case typed in, on the income section, then the case-file panel.
  auto& m = f.program.Form1;
  m.Text1.setText("Robert Jones");
  m.Text2.setText("Mary Jones");
  m.Text3.setText("52000.00");
  m.Text4.setText("31000.00");
  m.List1.setListIndex(2);
  shoot(shell, m, "main_screen_income.png");
  m.List1.setListIndex(5);
  shoot(shell, m, "main_screen_tax.png");
  // Every other section, and the menus the pointer opens over their buttons.
  for (auto [row, file] : {std::pair{1, "main_screen_names.png"},
                           {4, "main_screen_dependents.png"},
                           {6, "main_screen_deductions.png"},
                           {7, "main_screen_children.png"}}) {
    m.List1.setListIndex(row);
    shoot(shell, m, file);
  }
  m.Command5.MouseMove(0, 0, 0, 0);
  shoot(shell, m, "main_screen_documents_menu.png");
  m.Command7.MouseMove(0, 0, 0, 0);
  shoot(shell, m, "main_screen_calculator_menu.png");
  m.MouseMove(0, 0, 0, 0);  // the pointer back over the window: both menus close
  m.List1.setListIndex(2);
  m.Text3.setFocus();
  m.Text3.setText("4000");
  m.List1.setFocus();
  shoot(shell, m, "main_screen_period_chooser.png");
  m.Text3.setFocus();
  m.userType("\b");  // the chooser insists; leave it for the panel
  f.program.Form1.List3.visible = false;
  f.program.Form1.files.showPanel();
  shoot(shell, m, "case_files.png");
}

}  // namespace
