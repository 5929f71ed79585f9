#pragma once

#include <QApplication>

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
