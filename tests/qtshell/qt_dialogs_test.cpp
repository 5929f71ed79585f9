// The real input box, answered by a timer as a user would.
#include <gtest/gtest.h>

#include <QInputDialog>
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

}  // namespace
