// The real input box, answered by a timer as a user would.
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "qt_app.h"
#include "qtshell/qt_services.h"

namespace {

TEST(QtDialogs, AnInputBoxBreaksItsPromptWhereTheProgramDoes) {
  qtApp();
  qtshell::QtDialogs dialogs;
  QString shown;
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QInputDialog*>(top);
      if (!box || !box->isVisible()) continue;
      shown = box->labelText();
      box->setTextValue("5");
      box->accept();
    }
  });
  timer.start();
  auto typed = dialogs.input("Enter year.\r\rYou must enter at least 1.\r\nThen OK.", "Title", "");
  EXPECT_EQ(typed, std::optional<std::string>("5"));
  EXPECT_EQ(shown, "Enter year.\n\nYou must enter at least 1.\nThen OK.");
}

// However long a line of a prompt, the box stays within the screen, its buttons with it: the
// line wraps.
TEST(QtDialogs, NoBoxIsWiderThanTheScreen) {
  qtApp();
  qtshell::QtDialogs dialogs;
  std::string longLine;
  for (int k = 0; k < 60; ++k) longLine += "percentage ";
  const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
  int inputWidth = 0, messageWidth = 0;
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible()) continue;
      if (auto* box = qobject_cast<QInputDialog*>(top)) {
        inputWidth = box->frameGeometry().width();
        box->accept();
      } else if (auto* box = qobject_cast<QMessageBox*>(top)) {
        messageWidth = box->frameGeometry().width();
        box->accept();
      }
    }
  });
  timer.start();
  dialogs.input("Enter the percentage.\r\r" + longLine, "2009 Brindlemark", "4.10");
  platform::Message message;
  message.prompt = "This function allows ...\r\r" + longLine;
  message.title = "2009 Brindlemark";
  dialogs.message(message);
  EXPECT_GT(inputWidth, 0);
  EXPECT_LE(inputWidth, screenWidth);
  EXPECT_GT(messageWidth, 0);
  EXPECT_LE(messageWidth, screenWidth);
}

// A short message with a long title: the desktop cuts a title that is wider than its box
// ("2...k"), so the box is as wide as the title needs.
TEST(QtDialogs, AShortMessageShowsItsTitleWhole) {
  qtApp();
  qtshell::QtDialogs dialogs;
  int width = 0;
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(top);
      if (!box || !box->isVisible()) continue;
      width = box->width();
      box->accept();
    }
  });
  timer.start();
  platform::Message message;
  message.prompt = "484 100";
  message.title = "2009 Brindlemark";
  dialogs.message(message);
  QFont bold = QApplication::font();
  bold.setBold(true);
  // The title in a bold face, and the frame's icon and three buttons of about 20 pixels.
  EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance("2009 Brindlemark") + 80);
}

}  // namespace
