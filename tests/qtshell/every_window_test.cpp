// Every window of the program on the screen, with a case typed in as a user would: each page
// of each window shows every caption whole and the rows of its lists under their headings.
// With $BRM_SCREENSHOT_DIR set, a picture of each is kept there; on a real display (Xvfb with
// a window manager) a second picture with the desktop's frame around the window, *_framed.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <string>

#include "affidavit/affidavit_window.h"
#include "analysis/children_table.h"
#include "analysis/every_other_year.h"
#include "analysis/split_window.h"
#include "app/config_window.h"
#include "app/results_window.h"
#include "app/start_window.h"
#include "app/startup.h"
#include "caseinfo/case_info_window.h"
#include "caseinfo/lawyer_list.h"
#include "common/text_file.h"
#include "desktop/word_processor_chooser.h"
#include "fakes.h"
#include "help/about_window.h"
#include "help/content_list.h"
#include "help/finance_window.h"
#include "help/web_help.h"
#include "input/credits_window.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"
#include "input/wage_calculator.h"
#include "preview/preview_window.h"
#include "preview/printer_window.h"
#include "qt_app.h"
#include "qtshell/form_window.h"
#include "qtshell/shell.h"
#include "richtext/text_control.h"
#include "shown_whole.h"

namespace brm::test {
namespace {

struct EveryWindow : ::testing::Test, ProgramFixture {
  std::unique_ptr<qtshell::Shell> shell;
  richtext::TextControl control{&clipboard};
  Form1& m = program.Form1;

  void SetUp() override {
    qtApp();
    program.svc.richText = &control;
    writeProgramFile("brmnoc.txt", scheduleFixture(50, 20000));
    ASSERT_TRUE(brm::startup(program, ""));
    common::writeLines(program.userp + kLawyersFile, {"Carol Cole", "Ann Brindle", "Robert Hart"});
    shell = std::make_unique<qtshell::Shell>(program);
    m.show();
    typeTheCase();
    refresh();
  }

  // Two parents with wages, interest, rental income, union dues, health insurance, child care
  // and two children.
  void typeTheCase() {
    m.Text1.setText("Robert Harrington");
    m.Text2.setText("Mary Harrington");
    m.Text3.setText("52000.00");
    m.Text4.setText("31000.00");
    m.Text9.setText("1200.00");
    m.Text27.setText("Rental income");
    m.Text28.setText("6000.00");
    m.Text11.setText("600.00");
    m.Text13.setText("2400.00");
    m.Text26.setText("5200.00");
    m.Combo17.setText("2");
    m.Combo13.setText("2");
    program.Form5.calc();
  }

  void refresh() {
    shell->refreshAll();
    QApplication::processEvents();
  }

  static bool onDisplay() { return QGuiApplication::platformName() == "xcb"; }
  // How long the desktop may take at most to do what the test waits for: only a desktop that
  // never does it fails the test.
  static constexpr int kPatience = 60000;

  // On a real display, waits until the desktop has given the activation to the window the
  // model holds active. The desktop hands it on by itself as a window goes; a hand-over still on
  // its way when the next window opens would take the activation from that one, and a window
  // that closes as it loses the activation would be gone.
  void settle() {
    refresh();
    if (!onDisplay()) return;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          refresh();
          forms::Form* active = program.desktop.activeForm();
          qtshell::FormWindow* w = active ? shell->window(*active) : nullptr;
          return w && w->isVisible() && QApplication::activeWindow() == w;
        },
        kPatience))
        << "the desktop did not activate the model's window";
  }

  // The main screen again, once the desktop has made it the active window.
  void backToMain() {
    m.show();
    settle();
  }

  // Shows what `form` shows now: its picture kept, and every caption and column checked.
  void look(forms::Form& form, const std::string& picture) {
    SCOPED_TRACE(picture);
    refresh();
    qtshell::FormWindow* w = shell->window(form);
    ASSERT_TRUE(w && w->isVisible()) << form.name();
    if (onDisplay()) {
      w->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(w, kPatience));
      // The desktop's frame, for the picture with it; a display without a window manager
      // never frames it.
      if (std::getenv("BRM_SCREENSHOT_DIR") && form.hasTitleBar())
        static_cast<void>(
            QTest::qWaitFor([&] { return w->frameGeometry().size() != w->size(); }, 5000));
      refresh();
    }
    if (form.hasTitleBar()) {
      EXPECT_GE(w->width(), qtshell::titleRoom(*w, w->windowTitle()))
          << "the title bar cuts " << form.caption;
    }
    for (forms::Control* c : form.controls()) {
      if (!c->effectivelyVisible()) continue;
      QWidget* widget = w->widget(c->name());
      if (!widget || !widget->isVisible()) continue;
      // A control wholly outside its window or frame is out of the user's reach by design (as
      // is a bar whose top lies above it); one that the lower or right edge cuts shows a strip
      // of itself.
      const QRect area = widget->parentWidget()->rect(), place = widget->geometry();
      if (!area.intersects(place)) continue;
      EXPECT_TRUE(place.bottom() <= area.bottom() && place.right() <= area.right())
          << c->name() << " at " << place.x() << "," << place.y() << " " << place.width() << "x"
          << place.height() << " is cut by the edge of "
          << widget->parentWidget()->objectName().toStdString() << ", " << area.width() << "x"
          << area.height();
      EXPECT_EQ(hidden(widget), "") << c->name();
    }
    for (auto [heading, values] : columns_) {
      auto* label = qobject_cast<QLabel*>(w->widget(heading));
      QWidget* under = w->widget(values);
      if (!label || !under || !label->isVisible() || !under->isVisible()) continue;
      if (auto* rows = qobject_cast<QListWidget*>(under); rows && rows->count() > 0) {
        EXPECT_EQ(strayColumns(label, rows), "") << values;
        EXPECT_EQ(unevenColumns(rows), "") << values;
      } else if (auto* value = qobject_cast<QLabel*>(under)) {
        EXPECT_EQ(strayValue(label, value), "") << values;
      }
    }
    const char* folder = std::getenv("BRM_SCREENSHOT_DIR");
    if (!folder) return;
    const QString base = QString(folder) + "/" + QString::fromStdString(picture);
    w->grab().save(base + ".png");
    if (onDisplay()) {
      QRect framed = w->frameGeometry();
      w->screen()
          ->grabWindow(0, framed.x(), framed.y(), framed.width(), framed.height())
          .save(base + "_framed.png");
    }
  }

  void open(forms::Form& form, const std::string& picture) {
    settle();
    form.show();
    look(form, picture);
  }

  // The pairs of a heading label and the list whose fixed columns it heads or the label whose
  // value it heads, by window.
  std::vector<std::pair<std::string, std::string>> columns_;
};

TEST_F(EveryWindow, ShowsEveryCaptionWholeAndEveryColumnUnderItsHeading) {
  // The main screen: each section, the case-file panel and the menus.
  const char* sections[] = {"welcome",    "names", "income",     "other_income",
                            "dependents", "tax",   "deductions", "children"};
  for (int row = 0; row < 8; ++row) {
    m.List1.setListIndex(row);
    look(m, std::string("main_") + sections[row]);
  }
  m.List1.setListIndex(0);
  m.files.showPanel();
  look(m, "main_case_files");
  m.List1.setListIndex(2);
  m.Command5.MouseMove(0, 0, 0, 0);
  look(m, "main_documents_menu");
  m.Command7.MouseMove(0, 0, 0, 0);
  look(m, "main_calculator_menu");
  m.MouseMove(0, 0, 0, 0);

  // The input windows.
  open(program.Form11, "overrides");
  program.Form11.hide();
  open(program.Form7, "credits");
  program.Form7.hide();
  backToMain();
  open(program.Form9, "wage_calculator");
  program.Form9.hide();
  backToMain();

  // The settings windows.
  open(program.Form14, "start");
  program.Form14.unload();
  open(program.Form17, "configuration");
  open(program.WordProcessorChooser, "word_processor");
  program.WordProcessorChooser.unload();
  program.Form17.unload();
  backToMain();

  // The case information window, page by page, and the list of lawyers.
  Form4& info = program.Form4;
  info.show();
  for (int row = 0; row < info.List1.listCount(); ++row) {
    info.List1.setListIndex(row);
    look(info, "case_info_" + std::to_string(row));
  }
  open(program.Form10, "lawyers");
  program.Form10.unload();
  info.unload();
  backToMain();

  // The affidavit, page by page, with an item in each list, described with accented letters.
  Form2& a = program.Form2;
  columns_ = {{"Label5", "List2"}, {"Label14", "List3"}, {"Label24", "List4"}};
  a.show();
  a.List1.setListIndex(5);
  for (const char* home : {"Family home", "Café Peña"}) {
    a.Text3.setText(home);
    a.Combo1.setText("Joint");
    a.Text4.setText("150000.00");
    a.Text5.setText("90000.50");
    a.Command1.press();
  }
  a.List1.setListIndex(31);
  for (const char* debt : {"Car loan", "Dr. Müller's clinic"}) {
    a.Text14.setText(debt);
    a.Text15.setText("706.89");
    a.Text16.setText("20440.92");
    a.Command13.press();
  }
  for (int row = 1; row < a.List1.listCount(); ++row) {
    a.List1.setListIndex(row);
    look(a, "affidavit_" + std::to_string(row));
  }
  a.hide();
  backToMain();

  // A document in the preview and the printer choice.
  m.userKey(forms::key::F9);
  look(program.Form8, "preview");
  open(program.Form13, "printers");
  program.Form13.unload();
  program.Form8.hide();
  backToMain();

  // The what-if windows: the split window's names and amounts under their headings.
  columns_ = {{"Label15", "Label1"}, {"Label15", "Label2"}, {"Label8", "Label4"},
              {"Label8", "Label5"},  {"Label8", "Label6"},  {"Label9", "Label10"},
              {"Label9", "Label11"}, {"Label9", "Label12"}};
  m.Command20.press();
  look(program.Form19, "split");
  columns_.clear();
  m.Command20.press();
  open(program.Form16, "children_table");
  program.Form16.unload();
  open(program.Form15, "every_other_year");
  program.Form15.unload();
  backToMain();

  // The finance calculator's buttons and its table of payments.
  columns_ = {{"Label1", "List1"}};
  Finance& finance = program.Finance;
  open(finance, "finance");
  // The amounts are not padded: a loan whose amounts keep their widths lines its rows up.
  dialogs.inputs = {"10000", "6", "3"};
  finance.Command9.press();
  look(finance, "finance_table");
  finance.unload();
  backToMain();

  // Help, About and the content list.
  columns_.clear();
  ASSERT_TRUE(brm::openWebHelp(program, "/support/july1/july1.html#qad"));
  look(program.Form18, "web_help");
  program.Form18.unload();
  open(program.Form12, "about");
  program.Form12.unload();
  open(program.Form6, "content_list");
  program.Form6.unload();
}

}  // namespace
}  // namespace brm::test
