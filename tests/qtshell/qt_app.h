#pragma once

#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "qtshell/form_window.h"

// One application for the whole test run, never destroyed: Qt must outlive every window.
inline QApplication& qtApp() {
  static int argc = 1;
  static char name[] = "qtshell_test";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = [] {
    auto* app = new QApplication(argc, argv);
    qtshell::useProgramFont(*app);
    return app;
  }();
  return *instance;
}

// With BRM_SCREENSHOT_DIR naming a folder, a picture of the window is kept there as
// <name>.png, so that it can be looked at.
inline void keepPicture(QWidget* window, const char* name) {
  if (const char* folder = std::getenv("BRM_SCREENSHOT_DIR"))
    window->grab().save(QString(folder) + "/" + name + ".png");
}
