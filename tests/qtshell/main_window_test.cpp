// The real main window over the headless main screen: typing into the wage box, leaving it
// and answering the period chooser recalculates the support shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "app/results_window.h"
#include "app/settings.h"
#include "app/startup.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "input/wage_calculator.h"
#include "qt_app.h"
#include "qtshell/shell.h"
#include "shown_whole.h"

namespace {

struct MainWindow : ::testing::Test, brm::test::ProgramFixture {
  brm::Form1& f = program.Form1;
  std::unique_ptr<qtshell::Shell> shell;
  qtshell::FormWindow* window = nullptr;

  void SetUp() override {
    qtApp();
    writeProgramFile("brmnoc.txt", brm::test::scheduleFixture());
    for (const std::string& row : brm::Form1::navigatorRows()) f.List1.addItem(row);
    f.show();
    f.List1.setListIndex(2);
    f.Label95.setCaption("$50.00");
    f.List1.setFocus();  // where each activation of the main screen puts it
    shell = std::make_unique<qtshell::Shell>(program);
    shell->refreshAll();
    window = shell->window(f);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    shell->refreshAll();
  }
  template <typename W>
  W* widget(const char* name) {
    return static_cast<W*>(window->widget(name));
  }
  // Opens the box's own menu and chooses its Paste item.
  static void pasteFromMenu(QWidget* box) {
    QTimer::singleShot(50, [] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(top);
        if (!menu || !menu->isVisible()) continue;
        for (QAction* item : menu->actions())
          if (item->objectName() == "edit-paste") item->trigger();
        menu->close();
      }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
  }
  void typeWage(const char* amount) {
    QTest::mouseClick(widget<QLineEdit>("Text3"), Qt::LeftButton);
    QTest::keyClicks(widget<QLineEdit>("Text3"), amount);
    QTest::keyClick(widget<QLineEdit>("Text3"), Qt::Key_Tab);  // leaves the box
  }
};

// The main screen shows one section at a time: a control's widget is built when the control
// first comes into view (itself and its frames shown), and stays built after that.
TEST_F(MainWindow, AControlIsBuiltWhenItFirstComesIntoView) {
  auto inView = [](const forms::Control& c) {
    for (const forms::Control* k = &c; k; k = k->container)
      if (!k->visible) return false;
    return true;
  };
  std::set<const forms::Control*> shown;
  int waiting = 0;
  for (int row : {2, 0, 5, 2}) {
    f.List1.setListIndex(row);
    shell->refreshAll();
    for (forms::Control* c : f.controls()) {
      if (inView(*c)) shown.insert(c);
      const bool built = window->findChild<QWidget*>(QString::fromStdString(c->name()));
      EXPECT_EQ(built, shown.count(c) > 0) << c->name() << ", row " << row;
      if (!built) ++waiting;
    }
  }
  EXPECT_GT(waiting, 0) << "the sections shown leave controls unbuilt";
}

TEST_F(MainWindow, WageAnsweredWithTheKeysChangesTheSupport) {
  typeWage("4000");
  auto* chooser = widget<QListWidget>("List3");
  ASSERT_TRUE(chooser->isVisible()) << "a changed amount asks for its period";
  EXPECT_TRUE(chooser->hasFocus());
  EXPECT_FALSE(widget<QLineEdit>("Text5")->isEnabled());
  QTest::keyClick(chooser, Qt::Key_Down);
  QTest::keyClick(chooser, Qt::Key_Return);
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_EQ(widget<QLineEdit>("Text3")->text(), "48000.00");
  EXPECT_NE(widget<QLabel>("Label95")->text(), "$50.00");
  EXPECT_EQ(widget<QLabel>("Label95")->text().toStdString(), f.Label95.caption());
  EXPECT_EQ(f.Label95.caption().rfind("$", 0), 0u);
}

TEST_F(MainWindow, WageAnsweredWithTheMouseChangesTheSupport) {
  typeWage("1000");
  auto* chooser = widget<QListWidget>("List3");
  ASSERT_TRUE(chooser->isVisible());
  QRect weekly = chooser->visualItemRect(chooser->item(3));
  QTest::mouseClick(chooser->viewport(), Qt::LeftButton, {}, weekly.center());
  EXPECT_FALSE(chooser->isVisible());
  EXPECT_EQ(widget<QLineEdit>("Text3")->text(), "52000.00");
  EXPECT_NE(widget<QLabel>("Label95")->text(), "$50.00");
}

// Every way of pasting asks the box's rule: the custodial interest box, an amount box, takes
// a pasted amount as its number and refuses other text, while a name box takes it whole.
TEST_F(MainWindow, PastingAsksTheBoxsRuleWhicheverWayTheTextComes) {
  QGuiApplication::clipboard()->setText("12,345.67");
  auto* interest = widget<QLineEdit>("Text10");
  QTest::mouseClick(interest, Qt::LeftButton);
  ASSERT_EQ(f.activeControl(), &f.Text10);

  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"Ctrl+V", [&] { QTest::keyClick(interest, Qt::Key_V, Qt::ControlModifier); }},
      {"Shift+Insert", [&] { QTest::keyClick(interest, Qt::Key_Insert, Qt::ShiftModifier); }},
      {"the box's menu", [&] { pasteFromMenu(interest); }},
  };
  for (const auto& [way, paste] : ways) {
    f.Text10.setText("");
    shell->refreshAll();
    paste();
    EXPECT_EQ(f.Text10.text(), "12345.67") << way;
    EXPECT_EQ(interest->text(), "12345.67") << way << ": the widget shows what the model holds";
  }
  // Text dropped onto the box that is no amount leaves it as it was.
  QMimeData dropped;
  dropped.setText("ab-12,345.67xyz");
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, {});
  QApplication::sendEvent(interest, &drop);
  QApplication::processEvents();
  EXPECT_EQ(f.Text10.text(), "12345.67");
  EXPECT_EQ(interest->text(), "12345.67");

  f.List1.setListIndex(1);
  shell->refreshAll();
  auto* name = widget<QLineEdit>("Text1");
  QTest::mouseClick(name, Qt::LeftButton);
  QGuiApplication::clipboard()->setText("Pat");
  pasteFromMenu(name);
  EXPECT_EQ(f.Text1.text(), "Pat") << "pasted from the box's menu";
  QGuiApplication::clipboard()->setText(" Doe");
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f.Text1.text(), "Pat Doe");
  EXPECT_EQ(name->text(), "Pat Doe");
}

// Space works the focused check box and button through the model, which runs their Click.
TEST_F(MainWindow, SpaceTicksTheFocusedFlagAndPressesTheFocusedButton) {
  f.List1.setListIndex(7);
  ASSERT_TRUE(f.Check17.setFocus());
  shell->refreshAll();
  auto* shared = widget<QCheckBox>("Check17");
  ASSERT_TRUE(shared->hasFocus());
  QTest::keyClick(shared, Qt::Key_Space);
  EXPECT_EQ(f.Check17.value(), 1);
  EXPECT_TRUE(shared->isChecked());
  EXPECT_EQ(program.Form5.Check3.value(), 1) << "its Click ran";

  // The focus shows: a focused check box or choice box is drawn otherwise than an unfocused one.
  for (forms::Control* c : std::initializer_list<forms::Control*>{&f.Check17, &f.Combo13}) {
    ASSERT_TRUE(c->setFocus());
    shell->refreshAll();
    QImage focused = window->widget(c->name())->grab().toImage();
    f.List1.setFocus();
    shell->refreshAll();
    EXPECT_NE(window->widget(c->name())->grab().toImage(), focused) << c->name();
  }

  f.List1.setListIndex(2);
  ASSERT_TRUE(f.Command27.setFocus());
  shell->refreshAll();
  QTest::keyClick(widget<QPushButton>("Command27"), Qt::Key_Space);
  EXPECT_TRUE(program.Form9.visible()) << "the wage calculator's button was pressed";
}

// The pointer moving, no button held: over a button it opens that button's menu and makes
// its caption bold; over the window's background both menus close and no caption stays bold;
// over a control that has no hover of its own (a caption) nothing changes.
TEST_F(MainWindow, ThePointerOverTheBackgroundClosesTheMenus) {
  auto overControl = [this](const char* name) {
    QWidget* w = window->widget(name);
    QTest::mouseMove(window, w->mapTo(window, w->rect().center()));
    QApplication::processEvents();
  };
  // Left of the results, under the navigator's links: no control stands there.
  QPoint background(window->px(1500), window->px(6500));
  ASSERT_EQ(window->childAt(background), nullptr);

  overControl("Command5");
  ASSERT_TRUE(widget<QWidget>("List4")->isVisible()) << "the document menu opens";
  overControl("Command7");
  ASSERT_TRUE(widget<QWidget>("List5")->isVisible()) << "the calculator menu opens";
  EXPECT_TRUE(widget<QWidget>("Command7")->font().bold());
  overControl("Label94");
  EXPECT_TRUE(widget<QWidget>("List5")->isVisible()) << "a caption has no hover";
  EXPECT_TRUE(widget<QWidget>("Command7")->font().bold());

  QTest::mouseMove(window, background);
  QApplication::processEvents();
  EXPECT_FALSE(widget<QWidget>("List4")->isVisible());
  EXPECT_FALSE(widget<QWidget>("List5")->isVisible());
  EXPECT_FALSE(widget<QWidget>("Command7")->font().bold());
  EXPECT_TRUE(widget<QWidget>("Command5")->font().bold()) << "FORMS-PRINT is bold by design";
}

// How much of a picture has exactly this colour, from 0 to 1.
double share(const QImage& picture, QColor colour) {
  int n = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) n += picture.pixelColor(x, y) == colour;
  return double(n) / (picture.width() * picture.height());
}

// The darkest grey level of a picture: its text, on these light controls.
int darkest(const QImage& picture) {
  int level = 255;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) level = std::min(level, qGray(picture.pixel(x, y)));
  return level;
}

// The widgets draw what the model says: the custodial colour behind every custodial box, the
// choice boxes included; a disabled control looks disabled; an enabled one never does.
TEST_F(MainWindow, ControlsLookAsTheModelSays) {
  std::ofstream(program.userp + "brm-ccolor.txt") << "&H00F0F0FF\r\n";  // Petal
  brm::ccolors(program);
  f.List1.setListIndex(5);
  shell->refreshAll();
  const QColor petal(255, 240, 240);
  for (const char* box : {"Combo5", "Combo8", "Combo10", "Combo12"})
    EXPECT_GT(share(window->widget(box)->grab().toImage(), petal), 0.3) << box;
  EXPECT_LT(share(window->widget("Combo4")->grab().toImage(), petal), 0.01)
      << "the noncustodial boxes keep the ordinary colour";
  f.List1.setListIndex(2);
  shell->refreshAll();
  EXPECT_GT(share(window->widget("Text4")->grab().toImage(), petal), 0.3);

  // Reverse, ruled out by extraordinary visitation, draws its caption grey.
  int enabledText = darkest(window->widget("Command17")->grab().toImage());
  f.Command17.enabled = false;
  shell->refreshAll();
  int disabledText = darkest(window->widget("Command17")->grab().toImage());
  EXPECT_LT(enabledText, 60);
  EXPECT_GT(disabledText, enabledText + 40) << "a disabled button looks disabled";

  // The visitation band holds its start-up text before any row is chosen: it reads as a
  // chosen row does, not as the grey hint of an empty box.
  f.List1.setListIndex(7);
  f.Combo14.clear();
  f.Combo14.setText(brm::Form1::visitationBands().front());
  for (const std::string& band : brm::Form1::visitationBands()) f.Combo14.addItem(band);
  shell->refreshAll();
  QImage asStarted = window->widget("Combo14")->grab().toImage();
  f.Combo14.setListIndex(0);
  shell->refreshAll();
  EXPECT_EQ(darkest(asStarted), darkest(window->widget("Combo14")->grab().toImage()));
}

TEST_F(MainWindow, AllowedKeysOnly) {
  QTest::mouseClick(widget<QLineEdit>("Text3"), Qt::LeftButton);
  QTest::keyClicks(widget<QLineEdit>("Text3"), "12a.3.4");
  EXPECT_EQ(widget<QLineEdit>("Text3")->text(), "12.34");
}

// Every caption, notice and row of the main screen shows whole, in every section and with
// every notice in view.
TEST(MainWindowLayout, EveryCaptionShowsWhole) {
  qtApp();
  brm::test::ProgramFixture fixture;
  fixture.writeProgramFile("brmnoc.txt", brm::test::scheduleFixture());
  ASSERT_TRUE(brm::startup(fixture.program, ""));
  brm::Form1& f = fixture.program.Form1;
  f.show();
  fixture.showEveryNotice();
  qtshell::Shell shell(fixture.program);
  auto check = [&](const std::string& state) {
    shell.refreshAll();
    qtshell::FormWindow* window = shell.window(f);
    ASSERT_NE(window, nullptr);
    for (forms::Control* c : f.controls()) {
      if (!c->effectivelyVisible() || c == &f.List4 || c == &f.List5) continue;
      std::string cut = brm::test::hidden(window->widget(c->name()));
      EXPECT_EQ(cut, "") << state << ": " << c->name();
    }
  };
  for (int row : {0, 1, 2, 3, 4, 5, 6, 7}) {
    f.List1.setListIndex(row);
    check("navigator row " + std::to_string(row));
  }
  f.files.showPanel();
  check("the case-file panel");
}

}  // namespace
