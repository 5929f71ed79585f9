// Saving and opening a case through the real Qt file dialogs, answered by a timer the way a
// user would: the file name typed, the dialog accepted, message boxes confirmed.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "casefile/case_commands.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "qt_app.h"
#include "qtshell/qt_services.h"

namespace {

// Answers every modal window that opens: file dialogs with `file`, message boxes with OK.
struct DialogAnswerer {
  explicit DialogAnswerer(QString file) : file(std::move(file)) {
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      // The visible dialogs, whichever holds the activation on this platform.
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        if (auto* dialog = qobject_cast<QFileDialog*>(top)) {
          // Typed into the name box, as a user would; the dialog itself judges the name.
          auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
          if (!name) continue;
          if (!dialog->property("answered").toBool()) {
            dialog->setProperty("answered", true);
            ++fileDialogs;
          }
          name->setText(this->file);
          QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(top)) {
          messages << box->text();
          box->done(QDialog::Accepted);
        }
      }
    });
    timer.start();
  }
  QString file;
  QTimer timer;
  int fileDialogs = 0;
  QStringList messages;
};

TEST(FileDialogs, ACaseSavedAndOpenedThroughTheRealDialogs) {
  qtApp();
  brm::test::TempDir home, programDir, cases;
  qtshell::QtDialogs dialogs;
  brm::test::FakeClipboard clipboard;
  brm::test::FakePrinters printers;
  brm::test::FakeLauncher launcher;
  brm::test::FakeSystem system;
  brm::test::FakeScreen screen;
  brm::Program program(platform::Services{dialogs, clipboard, printers, launcher, system, screen});
  program.ap = programDir.str();
  program.userp = home.str();
  std::ofstream(programDir.path / "brmnoc.txt") << "20000,900,1200,1500,1700,1900\r\n";
  program.Form1.files.setFolder(cases.path.string());

  const std::string path = (cases.path / "jones.brm").string();
  DialogAnswerer answerer(QString::fromStdString(path));
  program.Form1.Text1.setText("Robert Jones");
  program.Form1.Text3.setText("52000.00");
  brm::saveCase(program);
  ASSERT_TRUE(std::filesystem::exists(path));

  program.Form1.Text1.setText("someone else");
  program.Form1.Text3.setText("");
  brm::openCase(program);
  EXPECT_EQ(answerer.fileDialogs, 2);
  EXPECT_EQ(program.Form1.Text1.text(), "Robert Jones");
  EXPECT_EQ(program.Form1.Text3.text(), "52000.00");
}

}  // namespace
