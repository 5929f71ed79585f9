// The help windows on the screen: the web help window, the About window and the content list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

#include "app/startup.h"
#include "fakes.h"
#include "help/about_window.h"
#include "help/content_list.h"
#include "help/web_help.h"
#include "input/main_screen.h"
#include "qt_app.h"
#include "qtshell/shell.h"

namespace {

// Checks the help windows from both sides, as forms in the program's model and as Qt windows on
// the screen. SetUp starts the program and shows the main screen; a test then opens a form through
// the model, gets its Qt window from shown, and clicks or types into the widgets. Model and
// widgets hold separate state, so a refresh stands between an action and the checks that follow
// it.
struct HelpWindowsShell : ::testing::Test {
  brm::test::ProgramFixture f;
  std::unique_ptr<qtshell::Shell> shell;
  void SetUp() override {
    qtApp();
    f.writeProgramFile("brmnoc.txt", "20000,900,1200,1500,1700,1900\r\n");
    ASSERT_TRUE(brm::startup(f.program, ""));
    shell = std::make_unique<qtshell::Shell>(f.program);
    f.program.Form1.show();
    refresh();
  }
  // Brings the widgets in line with the model first, then lets Qt deliver the events this caused,
  // so that checks see the settled window.
  void refresh() {
    shell->refreshAll();
    QApplication::processEvents();
  }
  // Expects rather than asserts, since a gtest ASSERT cannot stand in a function that returns a
  // value. The result can therefore be null, and callers assert on it before use.
  qtshell::FormWindow* shown(forms::Form& form) {
    refresh();
    qtshell::FormWindow* w = shell->window(form);
    EXPECT_TRUE(w && w->isVisible()) << form.name();
    return w;
  }
};

TEST_F(HelpWindowsShell, TheWebHelpWindowShowsTheAddressAndItsButtonsAnswerClicks) {
  ASSERT_TRUE(brm::openWebHelp(f.program, "/support/july1/july1.html#qad"));
  qtshell::FormWindow* w = shown(f.program.Form18);
  ASSERT_NE(w, nullptr);
  keepPicture(w, "web_help");
  auto* exit = qobject_cast<QLabel*>(w->widget("Label4"));
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->text(), "Exit");
  QTest::mouseClick(exit, Qt::LeftButton);
  refresh();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(f.program.Form1.visible());
}

TEST_F(HelpWindowsShell, TheAboutWindowShowsThePanelTheLinksAndTheFolders) {
  f.program.Form1.userClick(f.program.Form1.Command21);
  qtshell::FormWindow* w = shown(f.program.Form12);
  ASSERT_NE(w, nullptr);
  keepPicture(w, "about");
  // The firm name the user enters shows at once in the open window.
  f.program.Form1.firmname = "Brindle, Hart & Lee, P.C.";
  // showFirm brings the new name into the form; the refresh after it carries the text on to the Qt
  // label.
  f.program.Form12.showFirm();
  refresh();
  auto* firm = qobject_cast<QLabel*>(w->widget("Label2"));
  ASSERT_NE(firm, nullptr);
  EXPECT_EQ(firm->text().toStdString(), "Law Firm Name:\nBrindle, Hart & Lee, P.C.");
  keepPicture(w, "about_firm");
  auto* link = qobject_cast<QLabel*>(w->widget("Label4"));
  ASSERT_NE(link, nullptr);
  QTest::mouseClick(link, Qt::LeftButton);
  refresh();
  EXPECT_EQ(f.launcher.urls.back(), f.program.siteaddress);
  // Shown again so that the click on Command1 meets a visible window, whatever following the link
  // did to it.
  f.program.Form12.show();
  refresh();
  auto* ok = w->widget("Command1");
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
  refresh();
  EXPECT_FALSE(f.program.Form12.loaded());
  // The form is unloaded by now, yet its Qt window is still a live object that is merely hidden.
  EXPECT_FALSE(w->isVisible());
}

TEST_F(HelpWindowsShell, TheContentListSearchesByTheTypedLetterAndGoesOnEnter) {
  auto& m = f.program.Form1;
  m.move(6000, 600, 9780, 7230);
  m.userClick(m.Command22);
  qtshell::FormWindow* w = shown(f.program.Form6);
  ASSERT_NE(w, nullptr);
  auto* list = qobject_cast<QListWidget*>(w->widget("List1"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 111);
  list->setFocus();
  // Qt and the model each keep their own focus; both are set to the list so the keys reach the
  // same control on either side.
  f.program.Form6.List1.setFocus();
  QTest::keyClick(list, Qt::Key_X);
  refresh();
  // The row found need not begin with the typed letter: X lands on "Wages".
  EXPECT_EQ(f.program.Form6.List1.text(), "Wages");
  EXPECT_EQ(list->currentItem()->text(), "Wages");
  keepPicture(w, "content_list");
  QTest::keyClick(list, Qt::Key_Return);
  refresh();
  EXPECT_EQ(m.activeControl(), &m.Text3);
  EXPECT_TRUE(shell->window(m)->isVisible());
  EXPECT_TRUE(w->isVisible()) << "the list stays open";
}

}  // namespace
