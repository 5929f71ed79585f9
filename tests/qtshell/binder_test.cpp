/*
 * Checks how a real Qt window and the form model behind it stay in step, using a small form made
 * for the purpose. Keys and focus changes go from the widgets into the model, whose handlers run
 * there; values set in code reach the widgets when refresh() is called. The cases cover dropped
 * keys, the order of focus events, the text of a pick-only box and a selection that must outlast a
 * refresh.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "forms/forms.h"
#include "qt_app.h"
#include "qtshell/form_window.h"

namespace {

struct Window : forms::Form {
  explicit Window(forms::Desktop& d) : forms::Form(d, "Window", "Binder") {
    Text2.top = 600;
    Check1.top = 1200;
    Combo1.top = 1800;
    // A handler drops a key by setting its code to 0, so an x never reaches the text.
    Text1.KeyPress = [](int& k) {
      if (k == 'x') k = 0;
    };
    // Both handlers write to one log, which makes the order of the two events visible and not just
    // that they happened.
    Text1.LostFocus = [this] { log.push_back("Text1.LostFocus"); };
    Text2.GotFocus = [this] { log.push_back("Text2.GotFocus"); };
    Text1.Change = [this] { ++changes; };
  }
  forms::TextBox Text1{*this, "Text1"};
  forms::TextBox Text2{*this, "Text2"};
  forms::CheckBox Check1{*this, "Check1", "Shared"};
  forms::ComboBox Combo1{*this, "Combo1", forms::ComboBox::DropdownList};
  std::vector<std::string> log;
  int changes = 0;
};

struct BinderTest : ::testing::Test {
  forms::Desktop desktop;
  Window model{desktop};
  // Declared after the model so that it is destroyed first, as the window works on the form.
  std::unique_ptr<qtshell::FormWindow> window;
  void SetUp() override {
    qtApp();
    model.show();
    // The callback goes through the member pointer, which is set only when make_unique has
    // returned, so it must not be called during the window's construction.
    window = std::make_unique<qtshell::FormWindow>(model, [this] { window->refresh(); });
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    // The focus is set in the model and carried to the widget by refresh(), so each test starts
    // with Text1 as the active control.
    model.Text1.setFocus();
    window->refresh();
  }
};

TEST_F(BinderTest, TypedCharactersReachKeyPressAndCanBeDropped) {
  QTest::keyClicks(window->widget("Text1"), "1x2");
  EXPECT_EQ(model.Text1.text(), "12");
  // Two changes for three keys, since the dropped x causes none. A count of 4 would mean that the
  // widget's edits were reported again.
  EXPECT_EQ(model.changes, 2) << "each handler runs once, in the model";
  EXPECT_EQ(static_cast<QLineEdit*>(window->widget("Text1"))->text(), "12");
}

TEST_F(BinderTest, FocusMovesRunLostFocusThenGotFocus) {
  window->widget("Text2")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(model.log, (std::vector<std::string>{"Text1.LostFocus", "Text2.GotFocus"}));
  EXPECT_EQ(model.activeControl(), &model.Text2);
}

TEST_F(BinderTest, ValuesSetInCodeShowInTheWidgets) {
  model.Text2.setText("500.00");
  model.Check1.setValue(1);
  window->refresh();
  EXPECT_EQ(static_cast<QLineEdit*>(window->widget("Text2"))->text(), "500.00");
  EXPECT_TRUE(static_cast<QCheckBox*>(window->widget("Check1"))->isChecked());
  model.Check1.visible = false;
  window->refresh();
  EXPECT_FALSE(window->widget("Check1")->isVisible());
}

// What a closed pick-only box shows: its row, or the model's text while no row is chosen.
QString shownText(QWidget* w) {
  auto* combo = static_cast<QComboBox*>(w);
  return combo->currentIndex() >= 0 ? combo->currentText() : combo->placeholderText();
}

TEST_F(BinderTest, APickOnlyBoxShowsTheTextOfItsModel) {
  struct Row {
    const char* name;
    bool textBeforeRows;  // the text put in while the box has no rows yet
    const char* text;
  } rows[] = {
      {"text set before the rows are added, so no row is chosen", true, "0 to 127"},
      {"text set after the rows, which chooses its row", false, "148 to 166"},
      {"text that is no row", false, ""},
  };
  for (const Row& r : rows) {
    // The rows share one box, so it is emptied first; otherwise the text would meet the entries of
    // the case before.
    model.Combo1.clear();
    if (r.textBeforeRows) model.Combo1.setText(r.text);
    for (const char* band : {"0 to 127", "128 to 147", "148 to 166", "167 and more"})
      model.Combo1.addItem(band);
    if (!r.textBeforeRows) model.Combo1.setText(r.text);
    window->refresh();
    EXPECT_EQ(shownText(window->widget("Combo1")).toStdString(), r.text) << r.name;
  }
}

// A selection made in the widget stays through the refreshes that keys bring, so that the
// copy that follows takes it.
TEST_F(BinderTest, ASelectionLastsUntilItIsCopied) {
  model.Text1.setText("12,345.67");
  window->refresh();
  auto* edit = static_cast<QLineEdit*>(window->widget("Text1"));
  edit->selectAll();
  // Pressing Control comes before the C of a real Ctrl+C, so a refresh that set the text again
  // here would lose the selection before the copy.
  QTest::keyClick(edit, Qt::Key_Control);  // a key alone, which refreshes the window
  window->refresh();
  EXPECT_TRUE(edit->hasSelectedText());
  // Emptied so that the text found afterwards can come only from this copy.
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "12,345.67");
}

}  // namespace
