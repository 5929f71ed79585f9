// The case information window as a real window: every page is built, typed into and left
// as a user does it, and what was typed is in the results record.
#include "caseinfo/case_info_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "app/results_window.h"
#include "caseinfo/lawyer_list.h"
#include "common/text_file.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "qt_app.h"
#include "qtshell/shell.h"

namespace brm::test {
namespace {

// Each test starts on the open and active client information window. The program sits in the
// ProgramFixture base, so it is constructed before the shell and the reference to Form4, and it is
// destroyed after them; the shell, which is built on the program, relies on that order.
struct CaseInfoShell : ::testing::Test, ProgramFixture {
  std::unique_ptr<qtshell::Shell> shell;
  Form4& w = program.Form4;
  qtshell::FormWindow* window = nullptr;

  // The two names go in before the window is opened, and a later check builds on "Robert Jones"
  // being there. A failed ASSERT in here makes googletest skip the test body, so the tests use
  // window without checking it again.
  void SetUp() override {
    qtApp();
    prepareMainScreen();
    program.Form1.Text1.setText("Robert Jones");
    program.Form1.Text2.setText("Mary Jones");
    shell = std::make_unique<qtshell::Shell>(program);
    program.Form1.show();
    shell->refreshAll();
    // The main screen's "Client Info" opens the window in its place.
    QTest::mouseClick(shell->window(program.Form1)->widget("Command24"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(shell->window(program.Form1)->isVisible());
    window = shell->window(w);
    ASSERT_TRUE(window);
    // Activation is granted by the window system some time after it is asked for, so the test
    // waits for it before it sends clicks and keys.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    shell->refreshAll();
  }
  // Gives null when the named widget is of another class than T, for instance when a QLineEdit is
  // asked for and the page has a QPlainTextEdit.
  template <class T>
  T* widget(const std::string& name) {
    return qobject_cast<T*>(window->widget(name));
  }
  // A click on a row of the category list.
  void choose(int row) {
    auto* list = widget<QListWidget>("List1");
    // visualItemRect answers in the coordinates of the list's viewport, so the click has to go to
    // the viewport and not to the list itself.
    QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QApplication::processEvents();
  }
  // Keys are added to what the box already holds; nothing is cleared first. The ASSERT leaves this
  // helper only, so after a failure the calling test goes on to its next line.
  void typeInto(const std::string& box, const QString& keys) {
    auto* edit = widget<QLineEdit>(box);
    ASSERT_TRUE(edit && edit->isVisible()) << box;
    QTest::mouseClick(edit, Qt::LeftButton);
    QApplication::processEvents();
    QTest::keyClicks(edit, keys);
    QApplication::processEvents();
  }
  // The refresh runs whether or not a picture is wanted, so a test takes the same path with and
  // without the screenshot folder.
  void keepPicture(const char* name) {
    shell->refreshAll();
    QApplication::processEvents();
    if (const char* folder = std::getenv("BRM_SCREENSHOT_DIR"))
      window->grab().save(QString(folder) + "/" + name + ".png");
  }
};

TEST_F(CaseInfoShell, EveryPageTakesWhatIsTypedIntoIt) {
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Brindlemark 2009  -  Information For Forms and Documents");
  EXPECT_TRUE(widget<QLabel>("Label1(1)")->isVisible()) << "the start page";
  // One box name serves different fields from page to page: Text1(3) is the street on row 3 and
  // form2date on row 23. The field is held by reference, so it is read after the typing and shows
  // what the page stored, not what was there when the table was built.
  struct Row {
    const char* name;
    int row;
    const char* box;
    const char* typed;
    const common::Variant& field;
    const char* stored;
  } rows[] = {
      {"parent information", 3, "Text1(3)", "12 Elm St", program.Form5.pstreet, "12 Elm St"},
      {"a birth date through the filter", 3, "Text1(28)", "3/5/81", program.Form5.rdob, "03/05/81"},
      {"employer information", 4, "Text1(14)", "$31,000", program.Form5.remp1gyi, "$31,000"},
      {"court and case", 8, "Text1(2)", "12", program.Form5.exhibit, "12"},
      {"first worksheet items", 14, "Text1(1)", "1000", program.Form5.incimpp, "1000"},
      {"second worksheet items", 23, "Text1(3)", "July 1", program.Form5.form2date, "July 1"},
      {"copy-to lines", 30, "Text1(1)", "Clerk of Court", program.Form5.copyto1, "Clerk of Court"},
  };
  for (const Row& row : rows) {
    choose(row.row);
    EXPECT_EQ(w.v, row.row) << row.name;
    // The stored text may differ from the typed one: "3/5/81" has to arrive in rdob as "03/05/81",
    // while "$31,000" stays as typed.
    typeInto(row.box, row.typed);
    choose(0);  // leaving the box for the category list stores it
    EXPECT_EQ(row.field.str(), row.stored) << row.name;
  }
  // The case notes take several lines.
  choose(10);
  // The notes box is a QPlainTextEdit, which typeInto cannot find because it casts to QLineEdit,
  // so the click and keys are sent by hand. The click goes to the viewport, the part of a
  // scrolling editor that takes the mouse.
  auto* notes = widget<QPlainTextEdit>("Text2(1)");
  ASSERT_TRUE(notes && notes->isVisible());
  QTest::mouseClick(notes->viewport(), Qt::LeftButton);
  QTest::keyClicks(notes, "Call Monday");
  QTest::keyClick(notes, Qt::Key_Return);
  QTest::keyClicks(notes, "File by June");
  choose(0);
  // The Return key is kept in the record as carriage return and line feed, not as the single line
  // feed that Qt uses for a new line.
  EXPECT_EQ(program.Form5.notes.str(), "Call Monday\r\nFile by June");
  // The name mirror reaches the main screen while the user types.
  choose(3);
  // The box holds "Robert Jones" from SetUp, so adding "-Smith" gives "Robert Jones-Smith". The
  // main screen is checked before the box is left, which a copy made only on leaving would fail.
  typeInto("Text1(1)", "-Smith");
  EXPECT_EQ(program.Form1.Text1.text(), "Robert Jones-Smith");
  // The headings' pages show their text.
  for (int row : {12, 19, 28}) {
    choose(row);
    EXPECT_TRUE(widget<QLabel>("Label1(1)")->isVisible()) << row;
    // Text1(1) was in use on the parents' page just before, so this also shows that a heading page
    // hides the boxes of the page it replaces.
    EXPECT_FALSE(widget<QLineEdit>("Text1(1)")->isVisible()) << row;
  }
  // A check box is stored at the click, a role at the pick.
  choose(25);
  // A check box answers clicks on its mark and caption only. The point near the left edge hits the
  // mark, where the centre of a wide box with a short caption might miss it.
  QTest::mouseClick(widget<QCheckBox>("Check1(2)"), Qt::LeftButton, {}, QPoint(6, 8));
  QApplication::processEvents();
  EXPECT_EQ(program.Form5.rincsource1check.num(), 1);
  choose(2);
  auto* role = widget<QComboBox>("Combo1(2)");
  ASSERT_TRUE(role && role->isVisible());
  // Qt emits activated for a user's pick and not for a change made by code, so the signal is
  // raised directly. Picking for one party also settles the other: the record gets "NC" and the
  // second combo box turns to "Respondent".
  emit role->activated(0);
  QApplication::processEvents();
  EXPECT_EQ(program.Form5.petitioner.str(), "NC");
  EXPECT_EQ(widget<QComboBox>("Combo1(3)")->currentText(), "Respondent");
}

TEST_F(CaseInfoShell, PicturesOfThreePages) {
  // These values go straight into the record before their pages are chosen, so the pictures have
  // something to show without any typing.
  program.Form5.pstreet = "12 Elm St";
  program.Form5.pcity = "Des Moines";
  program.Form5.pstate = "IA";
  program.Form5.remp1name = "Acme Foods";
  choose(3);
  keepPicture("case_info_parents");
  choose(4);
  keepPicture("case_info_employers");
  choose(25);
  keepPicture("case_info_worksheet2");
  choose(0);
  keepPicture("case_info_start");
  // Esc closes the window, the box being edited stored first.
  choose(7);
  typeInto("Text1(1)", "Polk");
  // No other row is chosen after the typing, so Esc alone has to bring "Polk" into the record.
  QTest::keyClick(widget<QLineEdit>("Text1(1)"), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(program.Form5.county.str(), "Polk");
  EXPECT_FALSE(w.loaded());
  // The shell's window is asked again after its form was unloaded, so the FormWindow has to
  // outlive the form's unloading.
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(program.Form1.visible());
  EXPECT_TRUE(shell->window(program.Form1)->isVisible());
}

TEST_F(CaseInfoShell, ADependentChildAddedAndALawyerChosenFromTheList) {
  choose(26);
  typeInto("Text1(1)", "Ann/Marie Lee");
  // Only digits are typed; the box puts in the slashes, so "031508" reads "03/15/08".
  typeInto("Text1(2)", "031508");
  EXPECT_EQ(widget<QLineEdit>("Text1(2)")->text(), "03/15/08");
  emit widget<QComboBox>("Combo1(3)")->activated(1);  // paternity affidavit: Yes
  emit widget<QComboBox>("Combo1(5)")->activated(1);  // the respondent's child
  QApplication::processEvents();
  QTest::mouseClick(widget<QPushButton>("Command1(2)"), Qt::LeftButton);
  QApplication::processEvents();
  // The name has 13 characters and is padded with 10 spaces to a column of 23, so the date starts
  // at the same place whatever the length of the name. The same line must appear in the main
  // screen's list and in this window's list.
  const std::string line =
      "Ann/Marie Lee" + std::string(10, ' ') + " 03/15/08 N N Y Y  Respondent ";
  ASSERT_EQ(program.Form1.List2.listCount(), 1);
  EXPECT_EQ(program.Form1.List2.list(0), line);
  auto* lines = widget<QListWidget>("List2(1)");
  ASSERT_EQ(lines->count(), 1);
  EXPECT_EQ(lines->item(0)->text().toStdString(), line);
  // Columns made with spaces line up only in a font whose characters are all equally wide.
  EXPECT_TRUE(QFontInfo(lines->font()).fixedPitch());
  EXPECT_EQ(widget<QLineEdit>("Text1(1)")->text(), "");
  EXPECT_EQ(widget<QComboBox>("Combo1(4)")->currentText(), "Yes");
  keepPicture("case_info_dependents");

  // Before any lawyer is entered, the list says where names are added.
  choose(5);
  QTest::mouseClick(widget<QPushButton>("Command1(6)"), Qt::LeftButton);
  QApplication::processEvents();
  shell->refreshAll();
  qtshell::FormWindow* empty = shell->window(program.Form10);
  ASSERT_TRUE(empty && empty->isVisible());
  EXPECT_FALSE(empty->widget("List1")->isVisible());
  EXPECT_TRUE(empty->widget("Label2")->isVisible());
  if (const char* folder = std::getenv("BRM_SCREENSHOT_DIR"))
    empty->grab().save(QString(folder) + "/list_of_lawyers_empty.png");
  QTest::mouseClick(qobject_cast<QPushButton*>(empty->widget("Command3")), Qt::LeftButton);
  QApplication::processEvents();
  // The list must be gone here, because the same button opens it again below with names in it.
  ASSERT_FALSE(program.Form10.loaded());

  common::writeLines(program.userp + kLawyersFile, {"Carol Cole", "Bob Brown"});
  // Page 5 was chosen before the file had names, so it is left and chosen again before its button
  // is pressed.
  choose(4);
  choose(5);
  QTest::mouseClick(widget<QPushButton>("Command1(6)"), Qt::LeftButton);
  QApplication::processEvents();
  shell->refreshAll();
  qtshell::FormWindow* lawyers = shell->window(program.Form10);
  ASSERT_TRUE(lawyers && lawyers->isVisible());
  auto* names = qobject_cast<QListWidget*>(lawyers->widget("List1"));
  ASSERT_EQ(names->count(), 2);
  // The file has Carol Cole first, yet the list starts with Bob Brown: the list does not keep the
  // order of the file.
  EXPECT_EQ(names->item(0)->text(), "Bob Brown");
  EXPECT_TRUE(QFontInfo(names->font()).fixedPitch());
  if (const char* folder = std::getenv("BRM_SCREENSHOT_DIR"))
    lawyers->grab().save(QString(folder) + "/list_of_lawyers.png");
  // Row 1 is Carol Cole, given the order just checked. The click only selects her; Command5 then
  // takes the choice, closes the list and fills both the record and the box on the page.
  QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                    names->visualItemRect(names->item(1)).center());
  QApplication::processEvents();
  QTest::mouseClick(qobject_cast<QPushButton*>(lawyers->widget("Command5")), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(program.Form10.loaded());
  EXPECT_FALSE(lawyers->isVisible());
  EXPECT_EQ(program.Form5.lawyername.str(), "Carol Cole");
  EXPECT_EQ(widget<QLineEdit>("Text1(1)")->text(), "Carol Cole");
  keepPicture("case_info_lawyer");

  // The Law Firm page shows the user's firm name, locked; the other lines take typing.
  program.Form1.firmname = "Brindle, Hart & Lee, P.C.";
  choose(6);
  auto* firm = widget<QLineEdit>("Text1(1)");
  ASSERT_TRUE(firm && firm->isVisible());
  EXPECT_EQ(firm->text(), "Brindle, Hart & Lee, P.C.");
  EXPECT_TRUE(firm->isReadOnly());
  typeInto("Text1(2)", "100 Court Ave");
  keepPicture("case_info_law_firm");
}

}  // namespace
}  // namespace brm::test
