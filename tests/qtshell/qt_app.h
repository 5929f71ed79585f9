#pragma once

#include <QApplication>

// One application for the whole test run, never destroyed: Qt must outlive every window.
inline QApplication& qtApp() {
  static int argc = 1;
  static char name[] = "qtshell_test";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = new QApplication(argc, argv);
  return *instance;
}
