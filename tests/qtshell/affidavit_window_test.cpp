// The affidavit window as a real window: opened from the main screen's navigator, every menu
// line shows its page when clicked, amounts typed are formatted on leaving, Esc goes back, and
// the list editors add an asset, an expense and an installment.
#include "affidavit/affidavit_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "fakes.h"
#include "input/main_screen.h"
#include "qt_app.h"
#include "qtshell/shell.h"

namespace brm::test {
namespace {

// Holds the model forms beside the real windows, so a test can act on a widget and check the form
// behind it, or the other way round.
struct AffidavitShell : ::testing::Test, ProgramFixture {
  std::unique_ptr<qtshell::Shell> shell;
  Form1& f1 = program.Form1;
  Form2& a = program.Form2;
  qtshell::FormWindow* window = nullptr;

  // The application object has to exist before any widget. Row 12 of the main screen's list opens
  // the affidavit, and the wait for activation is needed because later tests depend on real
  // keyboard focus. If an ASSERT fails here, gtest skips the test body, so window is not null in
  // the tests.
  void SetUp() override {
    qtApp();
    prepareMainScreen();
    f1.show();
    f1.List1.setListIndex(2);
    // Set before the affidavit opens; the page test finds the amount again in the text of Label32.
    f1.Label95.setCaption("$345.00");
    shell = std::make_unique<qtshell::Shell>(program);
    shell->refreshAll();
    clickRow(shell->window(f1), 12);
    window = shell->window(a);
    ASSERT_TRUE(window);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    shell->refreshAll();
  }
  // The row is scrolled into view first, because the rectangle of a row out of sight lies outside
  // the viewport and the click would miss it. The click goes to the viewport, which is the widget
  // that receives a list's mouse events. The function returns void because ASSERT_TRUE needs that.
  void clickRow(qtshell::FormWindow* w, int row) {
    auto* list = static_cast<QListWidget*>(w->widget("List1"));
    ASSERT_TRUE(list);
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    QApplication::processEvents();
  }
  template <typename W>
  W* widget(const char* name) {
    // The cast is not checked at run time: W must be the widget's real class, or a base of it.
    return static_cast<W*>(window->widget(name));
  }
};

TEST_F(AffidavitShell, EveryMenuLineShowsItsPage) {
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(shell->window(f1)->isVisible());
  EXPECT_TRUE(widget<QLabel>("Label18")->isVisible());
  const char* pages[] = {"",       "",        "Label18", "Frame1", "Label18", "Frame2", "Frame2",
                         "Frame2", "Frame2",  "Frame2",  "Frame2", "Frame2",  "Frame2", "Frame2",
                         "Frame3", "Label18", "Frame4",  "Frame5", "Label18", "Frame6", "Frame6",
                         "Frame6", "Frame6",  "Frame6",  "Frame6", "Frame6",  "Frame6", "Frame6",
                         "Frame6", "Frame6",  "Frame6",  "Frame7", "Frame8"};
  for (int line = 1; line <= 32; ++line) {
    SCOPED_TRACE(line);
    clickRow(window, line);
    EXPECT_EQ(a.List1.listIndex(), line);
    if (*pages[line]) {
      EXPECT_TRUE(window->widget(pages[line])->isVisible());
    }
    // These are the first lines on which each different page appears, so one picture is kept of
    // each page.
    if (line == 2 || line == 3 || line == 5 || line == 14 || line == 16 || line == 17 ||
        line == 19 || line == 31 || line == 32)
      keepPicture(window, ("affidavit_line" + std::to_string(line)).c_str());
  }
  EXPECT_EQ(widget<QLabel>("Label32")->text(), "Current Child Support Calculation is $345.00");

  // Row 0 goes back to the main screen. It comes last because it closes the window the loop works
  // on.
  clickRow(window, 0);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(shell->window(f1)->isVisible());
}

TEST_F(AffidavitShell, AmountsAreFormattedOnLeavingAndEscGoesBack) {
  clickRow(window, 16);
  auto* box = widget<QLineEdit>("Text8");
  QTest::mouseClick(box, Qt::LeftButton);
  // The letter and the minus are dropped while typing, leaving "12.5"; the second decimal is added
  // only when Return leaves the box.
  QTest::keyClicks(box, "12a.5-");
  EXPECT_EQ(box->text(), "12.5");
  QTest::keyClick(box, Qt::Key_Return);  // back to the menu
  EXPECT_EQ(box->text(), "12.50");
  EXPECT_EQ(a.Text8.text(), "12.50");
  EXPECT_TRUE(widget<QListWidget>("List1")->hasFocus());

  clickRow(window, 5);
  auto* market = widget<QLineEdit>("Text4");
  QTest::mouseClick(market, Qt::LeftButton);
  // A "u" replaces whatever is in the box, here the "99" typed before it, with the word "Unknown".
  QTest::keyClicks(market, "99u");
  EXPECT_EQ(market->text(), "Unknown");

  QTest::keyClick(market, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(shell->window(f1)->isVisible());
  // The main screen's list is back at its first row, not at row 12, which opened the affidavit.
  EXPECT_EQ(f1.List1.listIndex(), 0);
}

TEST_F(AffidavitShell, ArrowKeysMoveThroughTheMenu) {
  clickRow(window, 3);
  auto* menu = widget<QListWidget>("List1");
  QTest::keyClick(menu, Qt::Key_Down);
  QTest::keyClick(menu, Qt::Key_Down);
  EXPECT_EQ(a.List1.listIndex(), 5);
  EXPECT_EQ(menu->currentRow(), 5);
  EXPECT_TRUE(window->widget("Frame2")->isVisible());
  QTest::keyClick(menu, Qt::Key_Up);
  EXPECT_EQ(a.List1.listIndex(), 4);
  QTest::keyClicks(menu, "xy");
  EXPECT_EQ(a.List1.listIndex(), 4);
}

// At the narrow width the menu ends where the asset and installment pages begin. Its rows are
// cut only at its own edge: no scroll bar takes room from them, so that every row as narrow as
// the menu shows whole ("  - Cash and Bank Accounts").
TEST_F(AffidavitShell, TheNarrowMenuCutsOnlyTheRowsWiderThanItself) {
  auto* menu = widget<QListWidget>("List1");
  // One asset line and the installment line, the pages beside which the menu is narrow.
  for (int line : {5, 31}) {
    SCOPED_TRACE(line);
    clickRow(window, line);
    shell->refreshAll();
    QApplication::processEvents();
    ASSERT_EQ(a.List1.width, Form2::kMenuNarrow);
    const QFontMetrics metrics(menu->font());
    // Qt's item delegate leaves the focus frame margin plus one pixel on each side of the text, so
    // a row needs its text width and twice that.
    const int margins =
        2 * (menu->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, menu) + 1);
    // The room between the frame's two edges. The viewport is narrower than this only if something
    // such as a scroll bar takes space from it.
    const int inside = menu->width() - 2 * menu->frameWidth();
    int whole = 0;
    for (int row = 0; row < menu->count(); ++row) {
      const int needs = metrics.horizontalAdvance(menu->item(row)->text()) + margins;
      // A row wider than the menu is cut in any case, so it says nothing about the scroll bar.
      if (needs > inside) continue;
      ++whole;
      EXPECT_LE(needs, menu->viewport()->width()) << menu->item(row)->text().toStdString();
    }
    // Keeps the test from passing because every row was skipped as too wide.
    EXPECT_GT(whole, 20);
  }
}

TEST_F(AffidavitShell, AddsAnAssetAnExpenseAndAnInstallment) {
  // The click gives the box the focus, as a user would, before the keys are sent. The text is
  // added to what the box holds and does not replace it.
  auto type = [&](const char* box, const char* text) {
    QWidget* w = window->widget(box);
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::keyClicks(w, text);
  };
  auto click = [&](const char* button) {
    QTest::mouseClick(window->widget(button), Qt::LeftButton);
    QApplication::processEvents();
  };
  auto rows = [&](const char* list) {
    std::vector<std::string> out;
    auto* l = widget<QListWidget>(list);
    for (int k = 0; k < l->count(); ++k) out.push_back(l->item(k)->text().toStdString());
    return out;
  };

  clickRow(window, 5);
  type("Text3", "Family home");
  // One letter is enough to pick the owner: "w" selects "Wife", and the finished row shows it as
  // "W".
  type("Combo1", "w");
  EXPECT_EQ(widget<QComboBox>("Combo1")->currentText(), "Wife");
  type("Text4", "150000");
  type("Text5", "90000.5");
  click("Command1");
  EXPECT_EQ(rows("List2"),
            std::vector<std::string>{"Family home                     W    150000.00    90000.50"});
  EXPECT_EQ(widget<QLineEdit>("Text3")->text(), "");
  EXPECT_EQ(widget<QPushButton>("Command1")->text(), "Add");
  // The match ignores case. The matched line's own spelling then replaces the typed one, and the
  // Add button turns into Replace.
  type("Text3", "FAMILY HOME");
  EXPECT_EQ(widget<QLineEdit>("Text3")->text(), "Family home") << "the matched line shows";
  EXPECT_EQ(widget<QPushButton>("Command1")->text(), "Replace");
  EXPECT_TRUE(window->widget("Command2")->isVisible());
  keepPicture(window, "affidavit_asset_replacing");
  click("Command17");

  clickRow(window, 19);
  // Searches by the start of the text because the row also holds the amount. Exactly one hit is
  // required before it is clicked.
  auto telephone = widget<QListWidget>("List3")->findItems("Telephone", Qt::MatchStartsWith);
  ASSERT_EQ(telephone.size(), 1);
  QTest::mouseClick(widget<QListWidget>("List3")->viewport(), Qt::LeftButton, {},
                    widget<QListWidget>("List3")->visualItemRect(telephone[0]).center());
  EXPECT_EQ(widget<QLineEdit>("Text12")->text(), "Telephone");
  EXPECT_EQ(widget<QPushButton>("Command11")->text(), "Replace Item");
  auto* amount = widget<QLineEdit>("Text13");
  QTest::mouseClick(amount, Qt::LeftButton);
  // Selects the amount already in the box, so that "85" takes its place instead of being added to
  // it.
  amount->selectAll();
  QTest::keyClicks(amount, "85");
  QTest::keyClick(amount, Qt::Key_Return);
  // Return stores the amount in the existing line: the list has ten items, with Telephone the
  // ninth, at index 8.
  EXPECT_EQ(a.lists.expenselists[0].count, 10);
  EXPECT_EQ(rows("List3")[8], "Telephone                         85.00");
  keepPicture(window, "affidavit_expenses");

  clickRow(window, 31);
  type("Text14", "Car loan");
  type("Text15", "310");
  type("Text16", "9000");
  click("Command13");
  EXPECT_EQ(rows("List4"),
            std::vector<std::string>{"Car loan                            310.00     9000.00"});
  EXPECT_TRUE(widget<QListWidget>("List4")->hasFocus());
  keepPicture(window, "affidavit_installments");
  // The widget's rows must equal those of the model's list, so that what is seen is also what is
  // stored.
  EXPECT_EQ(a.lists.installmentlist.items(), rows("List4"));
  // Still one asset: typing the same name in capitals and then pressing Command17 added no second
  // line.
  EXPECT_EQ(a.lists.assetlists[0].count, 1);
}

}  // namespace
}  // namespace brm::test
