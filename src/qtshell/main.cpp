#include <QApplication>

#include "app/program.h"
#include "qtshell/qt_services.h"
#include "qtshell/shell.h"
#include "richtext/text_control.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("2009 Brindlemark");
  qtshell::QtDialogs dialogs;
  qtshell::QtClipboard clipboard;
  qtshell::QtPrinters printers;
  qtshell::QtLauncher launcher;
  qtshell::QtSystem system;
  richtext::TextControl richText(&clipboard);
  brm::Program program(
      platform::Services{dialogs, clipboard, printers, launcher, system, &richText});
  qtshell::Shell shell(program);
  dialogs.beforeModal = [&shell] { shell.refreshAll(); };
  program.Form5.load();
  program.Form1.show();
  shell.refreshAll();
  return app.exec();
}
