/*
 * Makes the desktop services, builds the program on them, and lets the shell show its windows
 * until the event loop ends.
 */
#include <QApplication>

#include "app/program.h"
#include "app/results_window.h"
#include "app/startup.h"
#include "input/main_screen.h"
#include "qtshell/qt_services.h"
#include "qtshell/shell.h"
#include "richtext/printers.h"
#include "richtext/text_control.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("2009 Brindlemark");
  qtshell::useProgramFont(app);
  qtshell::QtDialogs dialogs;
  qtshell::QtClipboard clipboard;
  qtshell::QtPrinters printers;
  qtshell::QtLauncher launcher;
  qtshell::QtSystem system;
  qtshell::QtScreen screen;
  richtext::TextControl richText(&clipboard);
  richText.setFontDialog(qtshell::chooseFont);
  richText.setPrinterOpener(richtext::openPrinter);
  brm::Program program(
      platform::Services{dialogs, clipboard, printers, launcher, system, screen, &richText});
  qtshell::Shell shell(program);
  // A modal box holds up the calling handler, so what it has changed reaches the widgets before
  // the box opens.
  dialogs.beforeModal = [&shell] { shell.refreshAll(); };
  // The whole command line is the path of a case file to open.
  QStringList arguments = app.arguments();
  // The first entry is the executable itself; joining the rest with blanks restores a path split
  // at single blanks.
  arguments.removeFirst();
  program.Form5.load();
  if (!brm::startup(program, arguments.join(' ').toStdString())) return 0;
  program.Form1.show();
  shell.refreshAll();
  return app.exec();
}
