// The shell over the window model's menus, multi-line boxes, page areas and geometry.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "affidavit/affidavit_window.h"
#include "analysis/children_table.h"
#include "analysis/every_other_year.h"
#include "analysis/split_window.h"
#include "app/config_window.h"
#include "app/program.h"
#include "app/start_window.h"
#include "caseinfo/case_info_window.h"
#include "caseinfo/lawyer_list.h"
#include "fakes.h"
#include "forms/forms.h"
#include "help/about_window.h"
#include "help/content_list.h"
#include "help/finance_window.h"
#include "help/web_help.h"
#include "input/credits_window.h"
#include "input/overrides_window.h"
#include "input/wage_calculator.h"
#include "preview/preview_window.h"
#include "preview/printer_window.h"
#include "qt_app.h"
#include "qtshell/form_window.h"
#include "qtshell/page_view.h"
#include "qtshell/qt_services.h"
#include "richtext/text_control.h"

namespace {

struct Window : forms::Form {
  explicit Window(forms::Desktop& d) : forms::Form(d, "Window", "Kinds") {
    width = 6000, height = 4500;
    forms::place(Notes, 120, 120, 4000, 1500);
    Notes.multiLine = true;
    Notes.scrollBars = forms::TextBox::Vertical;
    forms::place(Pages, 120, 1800, 5000, 2000);
    for (forms::MenuItem* m : {&print, &options, &font, &clear})
      m->Click = [this, m] { log.push_back(m->name()); };
    Resize = [this] {
      log.push_back("Resize " + std::to_string(width) + "x" + std::to_string(height));
    };
    clear.checked = true;
  }
  forms::TextBox Notes{*this, "Notes"};
  forms::PageArea Pages{*this, "Pages"};
  forms::MenuItem print{*this, "print", "  &Print  "};
  forms::MenuItem options{*this, "options", "  Options  "};
  forms::MenuItem font{options, "font", "Font For Viewing"};
  forms::MenuItem line{options, "line", "-"};
  forms::MenuItem clear{options, "clear", "Empty and Clear the Clipboard"};
  std::vector<std::string> log;
};

struct WindowKinds : ::testing::Test {
  forms::Desktop desktop;
  Window model{desktop};
  std::unique_ptr<qtshell::FormWindow> window;
  void SetUp() override {
    qtApp();
    model.left = 1500, model.top = 3000;
    model.show();
    model.log.clear();
    window = std::make_unique<qtshell::FormWindow>(model, [this] { window->refresh(); });
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->refresh();
  }
  QAction* action(const forms::MenuItem& item) { return window->action(item); }
};

TEST_F(WindowKinds, TheMenuBarShowsTheModelsMenusAndRunsTheirClicks) {
  QMenuBar* bar = window->menuBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(action(model.print)->text(), "  &Print  ");
  EXPECT_GE(window->widget("Notes")->mapTo(window.get(), QPoint(0, 0)).y(), bar->height())
      << "the controls stand under the menu bar";

  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action(model.print)).center());
  QMenu* menu = action(model.options)->menu();
  ASSERT_NE(menu, nullptr);
  menu->popup(bar->mapToGlobal(bar->actionGeometry(action(model.options)).bottomLeft()));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  EXPECT_TRUE(action(model.line)->isSeparator());
  EXPECT_TRUE(action(model.clear)->isChecked());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action(model.font)).center());
  EXPECT_EQ(model.log, (std::vector<std::string>{"print", "options", "font"}));

  model.clear.checked = false;
  model.print.enabled = false;
  model.font.visible = false;
  window->refresh();
  EXPECT_FALSE(action(model.clear)->isChecked());
  EXPECT_FALSE(action(model.print)->isEnabled());
  EXPECT_FALSE(action(model.font)->isVisible());
}

TEST_F(WindowKinds, AMultiLineBoxShowsAndTakesLinesAsTheModelHoldsThem) {
  auto* box = qobject_cast<QPlainTextEdit*>(window->widget("Notes"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  model.Notes.setFocus();
  window->refresh();
  QTest::keyClicks(box, "ab");
  QTest::keyClick(box, Qt::Key_Return);
  QTest::keyClicks(box, "c");
  EXPECT_EQ(model.Notes.text(), "ab\r\nc");
  EXPECT_EQ(box->toPlainText(), "ab\nc");
  EXPECT_EQ(model.Notes.selStart, 5) << "the caret, counted as the model counts";

  QApplication::clipboard()->setText("1\n2");
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(model.Notes.text(), "ab\r\nc1\r\n2") << "a paste reaches the model with CR LF";

  model.Notes.setText("x\r\ny");
  window->refresh();
  EXPECT_EQ(box->toPlainText(), "x\ny");
}

TEST_F(WindowKinds, TheWindowStandsWhereTheModelSaysAndReportsMovesAndSizes) {
  const QScreen* screen = window->screen();
  auto at = [&](int twips) { return qtshell::pixels(screen, twips); };
  EXPECT_EQ(window->pos(), QPoint(at(1500), at(3000)));
  EXPECT_EQ(window->size(), QSize(at(6000), at(4500)));
  model.left = 3000;
  window->refresh();
  EXPECT_EQ(window->pos().x(), at(3000));

  window->move(at(4500), at(1500));  // as the user drags it
  QApplication::processEvents();
  EXPECT_EQ((std::vector<int>{model.left, model.top}), (std::vector<int>{4500, 1500}));
  EXPECT_TRUE(model.log.empty()) << "a move is no Resize";
  window->resize(at(7500), at(6000));
  QApplication::processEvents();
  EXPECT_EQ(model.log, std::vector<std::string>{"Resize 7500x6000"});

  qtshell::QtScreen twips;
  EXPECT_EQ(twips.width(), qtshell::twips(screen, screen->geometry().width()));
  EXPECT_GT(twips.height(), 0);
}

TEST_F(WindowKinds, APageAreaShowsTheDocumentsPagesAtItsZoom) {
  brm::test::TempDir dir;
  std::string path = dir.str() + "two.rtf";
  std::ofstream(path) << "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0 One\\page Two\\par}";
  richtext::TextControl document(nullptr);
  ASSERT_TRUE(document.loadRtf(path).ok);
  ASSERT_TRUE(document.setZoom(50));
  model.Pages.document = &document;
  window->refresh();
  auto* view = static_cast<qtshell::PageView*>(window->widget("Pages"));
  EXPECT_EQ(view->pageCount(), 2);
  EXPECT_EQ(view->pageRect(1).width(), qtshell::pixels(window->screen(), 12240) / 2);
  EXPECT_GT(view->pageRect(2).top(), view->pageRect(1).bottom());
  model.Notes.setText("First line\r\nSecond line");
  window->refresh();
  QApplication::processEvents();
  // Kept to be looked at, when asked for.
  if (const char* folder = std::getenv("BRM_SCREENSHOT_DIR"))
    window->grab().save(QString(folder) + "/window_kinds.png");
}

// The title bar offers only what each window's design has, and a window of a fixed border
// keeps its size.
TEST(WindowFrames, TheTitleBarOffersWhatTheDesignHas) {
  qtApp();
  brm::test::ProgramFixture f;
  // The taskbar lists only ordinary windows: the others are the program's dialogs (a dialog's
  // frame) and tool windows.
  constexpr Qt::WindowType listed = Qt::Window, dialog = Qt::Dialog, tool = Qt::Tool;
  struct Row {
    forms::Form& form;
    bool minimise, maximise, sizable;
    Qt::WindowType kind;
    bool close = true;
  } rows[] = {
      {f.program.Form8, true, true, true, listed},    // the preview: an ordinary window
      {f.program.Form4, true, false, false, listed},  // case information: fixed, no maximise
      {f.program.Form2, true, false, false, listed},  // the affidavit: the same
      {f.program.Form10, false, false, false, tool},  // the list of lawyers: a fixed single border
      {f.program.Form13, false, false, false, dialog},  // the printer choice: a fixed dialog
      {f.program.Finance, false, false, false, tool},
      {f.program.Form19, false, false, false, dialog},         // split custody: a fixed dialog
      {f.program.Form6, false, false, false, tool},            // the content list: a fixed border
      {f.program.Form12, false, false, false, tool},           // About: the same
      {f.program.Form15, false, false, false, dialog},         // every other year: a fixed dialog
      {f.program.Form16, false, false, false, dialog},         // the children table: the same
      {f.program.Form18, true, true, true, listed},            // the web help: an ordinary window
      {f.program.Form11, false, false, false, dialog, false},  // overrides: not even a close box
      {f.program.Form7, false, false, false, dialog},   // additional tax credits: a fixed dialog
      {f.program.Form14, false, false, false, dialog},  // start and update: the same
      {f.program.Form17, false, false, false, dialog},  // configuration: the same
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.form.name());
    // The shell builds a window when its model first shows, so after its Load.
    r.form.load();
    qtshell::FormWindow window(r.form, [] {});
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), r.minimise);
    EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), r.maximise);
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), r.close);
    EXPECT_EQ(flags & Qt::WindowType_Mask, r.kind);
    EXPECT_EQ(window.minimumSize() != window.maximumSize(), r.sizable);
    if (!r.sizable) {
      // Its design size, widened where the desktop's title font needs more for the caption.
      const int titled =
          std::max(window.px(r.form.width), qtshell::titleRoom(window, qtshell::q(r.form.caption)));
      EXPECT_EQ(window.size(), QSize(titled, window.px(r.form.height)));
    }
  }
}

// A small tool window of the program's: the wage calculator has no title bar (nor its boxes and
// menu) and no taskbar entry, and keeps its size.
TEST(WindowFrames, TheWageCalculatorHasNoTitleBar) {
  qtApp();
  brm::test::ProgramFixture f;
  qtshell::FormWindow window(f.program.Form9, [] {});
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags & Qt::FramelessWindowHint);
  EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << "a dialog: no taskbar entry";
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

}  // namespace
