// The real input and message boxes, answered by a timer as a user would.
#include <gtest/gtest.h>

#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <string>
#include <vector>

#include "qt_app.h"
#include "qtshell/qt_services.h"

namespace {

// Answers each box of kind Box that shows, as a user would, while `timer` lives.
template <class Box, class Act>
void answerEach(QTimer& timer, Act act) {
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [act] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<Box*>(top); box && box->isVisible()) act(box);
  });
  timer.start();
}

TEST(QtDialogs, AnInputBoxBreaksItsPromptWhereTheProgramDoes) {
  qtApp();
  qtshell::QtDialogs dialogs;
  QString shown;
  QTimer timer;
  answerEach<QInputDialog>(timer, [&](QInputDialog* box) {
    shown = box->labelText();
    box->setTextValue("5");
    box->accept();
  });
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
  QTimer inputs, messages;
  answerEach<QInputDialog>(inputs, [&](QInputDialog* box) {
    inputWidth = box->frameGeometry().width();
    box->accept();
  });
  answerEach<QMessageBox>(messages, [&](QMessageBox* box) {
    messageWidth = box->frameGeometry().width();
    box->accept();
  });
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
  answerEach<QMessageBox>(timer, [&](QMessageBox* box) {
    width = box->width();
    box->accept();
  });
  platform::Message message;
  message.prompt = "484 100";
  message.title = "2009 Brindlemark";
  dialogs.message(message);
  QFont bold = QApplication::font();
  bold.setBold(true);
  // The title in a bold face, and the frame's icon and three buttons of about 20 pixels.
  EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance("2009 Brindlemark") + 80);
}

// A message whose lines part a label from its value with one tab or two, as the finance
// calculator's results do: every value starts at one column, a line with two tabs as well, and
// none touches the label before it.
TEST(QtDialogs, TheValuesAfterTheTabsOfAMessageStandInOneColumn) {
  qtApp();
  qtshell::QtDialogs dialogs;
  struct Line {
    const char* label;
    const char* tabs;
    const char* value;
  };
  const std::vector<Line> lines = {
      {"Amount of Debt or Loan", "\t", "10,000.00"},
      {"Annual interest rate", "\t\t", "6%"},
      {"Number of monthly payments", "\t", "36"},
      {"Payment type", "\t\t", "Ending Period"},
      {"The monthly payment is ", "\t", "304.22 "},
      {"Total interest on debt is ", "\t", "951.90 "},
      {"The total of all payments is ", "\t", "10,951.90 "},
  };
  // The picture of the message's text, and of it with one line's value left out: the first
  // column where the two differ is where that value starts. The question below the lines, wider
  // than any of them, keeps the pictures of one width.
  auto shown = [&](int without) {
    std::string text;
    for (int k = 0; k < static_cast<int>(lines.size()); ++k)
      text +=
          std::string(lines[k].label) + lines[k].tabs + (k == without ? "" : lines[k].value) + "\r";
    text += "\rWould you like a breakdown of the principal and interest per period?";
    QImage picture;
    QFont font;
    QTimer timer;
    answerEach<QMessageBox>(timer, [&](QMessageBox* box) {
      if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
        picture = label->grab().toImage();
        font = label->font();
      }
      if (without < 0) keepPicture(box, "finance_summary");
      box->accept();
    });
    platform::Message message;
    message.prompt = text;
    message.buttons = platform::Buttons::YesNo;
    dialogs.message(message);
    return std::pair{picture, font};
  };
  const auto [whole, font] = shown(-1);
  ASSERT_FALSE(whole.isNull());
  // The text starts at the first column that is not all of the background's colour.
  auto blank = [&](int x) {
    for (int y = 0; y < whole.height(); ++y)
      if (whole.pixel(x, y) != whole.pixel(0, 0)) return false;
    return true;
  };
  int origin = 0;
  while (origin < whole.width() && blank(origin)) ++origin;
  std::vector<int> starts;
  for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
    const QImage part = shown(k).first;
    int start = -1;
    for (int x = 0; x < std::min(whole.width(), part.width()) && start < 0; ++x)
      for (int y = 0; y < std::min(whole.height(), part.height()); ++y)
        if (whole.pixel(x, y) != part.pixel(x, y)) {
          start = x;
          break;
        }
    starts.push_back(start);
  }
  const QFontMetrics metrics(font);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    SCOPED_TRACE(std::string(lines[k].label) + lines[k].value);
    EXPECT_EQ(starts[k], starts[0]);
    EXPECT_GE(starts[k] - origin - metrics.horizontalAdvance(lines[k].label),
              metrics.horizontalAdvance(' '));
  }
}

}  // namespace
