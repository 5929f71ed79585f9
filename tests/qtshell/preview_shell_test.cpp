// The preview window on the screen: a built document arrives, is zoomed, printed to a PDF
// printer and left again. With $BRM_SCREENSHOT_DIR set, the preview is saved at two zooms.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "app/results_window.h"
#include "common/rtf_builder.h"
#include "documents/document_road.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "preview/preview_window.h"
#include "preview/printer_window.h"
#include "qt_app.h"
#include "qtshell/page_view.h"
#include "qtshell/shell.h"
#include "richtext/text_control.h"

namespace {

// The printing service of the test: one PDF printer.
struct PdfPrinterControl : richtext::TextControl {
  using TextControl::TextControl;
  // The path the printed PDF goes to; a test that prints sets it beforehand.
  std::string pdf;
  // The printer names asked for, in order of the jobs. An empty name stands for the system's
  // default printer.
  std::vector<std::string> printers;
  // Notes the requested printer, then starts a PDF job whatever the name is, so a test can check
  // both the choice of printer and the printed pages without a real printer.
  std::unique_ptr<platform::RichTextPrintJob> startPrintJob(
      const std::string& printer, platform::RichTextResult& error) override {
    printers.push_back(printer);
    return startPdfJob(pdf, error);
  }
};

// Runs a shell command, waits for it to end and returns what it wrote to standard output. If the
// pipe cannot be opened the result is empty, so a caller looking for text in it fails its check.
std::string run(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
  }
  return out;
}

// Three pages of a worksheet-like document with a name that needs escaping.
std::string threePages() {
  common::RtfBuilder doc;
  doc.header({}).crlf().fs(18).delimit().crlf();
  for (int page = 1; page <= 3; ++page) {
    // The break goes before each page but the first: three pages need two breaks, and one more
    // would add an empty page.
    if (page > 1) doc.page().crlf();
    doc.pard({common::TabStop::left(360), common::TabStop::right(8800)}).plain();
    doc.b().text("Page " + std::to_string(page) + " of the worksheet").b0().par().crlf();
    for (int row = 1; row <= 20; ++row) {
      // The two escaped bytes are the UTF-8 form of ü; the second escape ends at the l, which is
      // no hex digit. Braces delimit groups in RTF, so the builder must escape them for the text
      // to come through.
      doc.plain().delimit().tab().text("Row " + std::to_string(row) + " for M\xC3\xBCller {J}");
      doc.tab().text("$1,234.50").par().crlf();
    }
  }
  return doc.end().crlf().str();
}

// threePages through the documents' road, into "~test.rtf".
brm::Document threePageDocument() {
  brm::Document document;
  document.title = "Test Form";
  document.fileName = "~test.rtf";
  document.errorMessage = "An error occured generating the Test Form.  Error code: ";
  // Building is put off until the document is produced. The lambda ignores its context and always
  // returns a text.
  document.build = [](brm::DocumentContext&) { return std::optional<std::string>(threePages()); };
  return document;
}

TEST(PreviewShell, ABuiltDocumentIsShownZoomedPrintedAndLeft) {
  qtApp();
  brm::test::ProgramFixture f;
  f.prepareMainScreen();
  PdfPrinterControl control(&f.clipboard);
  // The program gets this control before the shell is built and before any document is produced.
  // The shell is declared after the control and the fixture, so it is destroyed first, while both
  // still exist.
  f.program.svc.richText = &control;
  f.printers.names = {"PDF"};
  control.pdf = (f.homeDir.path / "printed.pdf").string();
  qtshell::Shell shell(f.program);
  f.program.Form1.show();
  shell.refreshAll();

  // The second line is the zoom the preview is to open at, checked as 110 below. The file has to
  // be there before the document is produced.
  std::ofstream(f.program.userp + "brmtxfont.txt") << "Times New Roman\r\n110\r\n";

  brm::Document document = threePageDocument();
  brm::produceDocument(f.program, document);
  shell.refreshAll();
  brm::Form8& model = f.program.Form8;
  qtshell::FormWindow* window = shell.window(model);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->windowTitle(), "PREVIEW - ~test.rtf");
  auto* pages = dynamic_cast<qtshell::PageView*>(window->widget("TXTextControl1"));
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->pageCount(), 3);
  ASSERT_NE(window->menuBar(), nullptr);
  EXPECT_EQ(window->action(model.menuprint)->text(), "  Print  ");

  // Refreshes and delivers events before taking the picture, so that it shows the latest zoom.
  // Without the environment variable it still brings the window up to date, which the page width
  // check below relies on.
  auto shoot = [&](const char* file) {
    shell.refreshAll();
    QApplication::processEvents();
    if (const char* dir = std::getenv("BRM_SCREENSHOT_DIR"))
      window->grab().save(QString(dir) + "/" + file);
  };
  EXPECT_EQ(control.zoom(), 110);
  // Each zoom action moves by 20: one step out takes 110 to 90, and three steps in take 90 to 150.
  window->action(model.Zoomout)->trigger();
  EXPECT_EQ(control.zoom(), 90);
  shoot("preview_zoom_90.png");
  window->action(model.Zoomin)->trigger();
  window->action(model.Zoomin)->trigger();
  window->action(model.Zoomin)->trigger();
  EXPECT_EQ(control.zoom(), 150);
  shoot("preview_zoom_150.png");
  // 12240 / 15 is 816 pixels at 100 percent, so the limit is about 1142. At 150 percent a page is
  // about 1224 wide and passes; at the opening 110 percent it would be about 898 and fail.
  EXPECT_GT(pages->pageRect(1).width(), 12240 / 15 * 1.4) << "the pages are drawn larger";

  window->action(model.menuprint)->trigger();
  EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.lastPrompt();
  EXPECT_EQ(control.printers, std::vector<std::string>{""}) << "the system's default printer";
  // The blanks in the searched text follow the column layout of pdfinfo's output and must match it
  // exactly.
  EXPECT_NE(run("pdfinfo '" + control.pdf + "'").find("Pages:           3"), std::string::npos);
  // Each page is extracted by itself, -f and -l naming the same page, so a heading or last row
  // that slipped to another page is noticed.
  for (int page = 1; page <= 3; ++page) {
    std::string text = run("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) +
                           " '" + control.pdf + "' -");
    EXPECT_NE(text.find("Page " + std::to_string(page) + " of the worksheet"), std::string::npos)
        << text;
    // The name and braces must come back as plain text, which shows that the escapes of the RTF
    // were undone on the way to the printer.
    EXPECT_NE(text.find("Row 20 for Müller {J}"), std::string::npos) << text;
  }

  // The printer choice: a click on a row makes it the printer and closes the window.
  window->action(model.menuselectprinter)->trigger();
  shell.refreshAll();
  qtshell::FormWindow* choice = shell.window(f.program.Form13);
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(choice));
  if (const char* dir = std::getenv("BRM_SCREENSHOT_DIR"))
    choice->grab().save(QString(dir) + "/printer_choice.png");
  auto* list = qobject_cast<QListWidget*>(choice->widget("List1"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 1);
  // The row's rectangle is in viewport coordinates, hence the click on the viewport.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(0)).center());
  shell.refreshAll();
  EXPECT_FALSE(choice->isVisible());
  EXPECT_EQ(f.program.Form13.currentPrinter, "PDF");

  window->action(model.Exit)->trigger();
  shell.refreshAll();
  EXPECT_FALSE(model.loaded());
  // Exit unloads the form, but its Qt window is only hidden, so the pointer can still be asked.
  EXPECT_FALSE(window->isVisible());
  qtshell::FormWindow* main = shell.window(f.program.Form1);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->isVisible());
}

// A document shown in the preview while another was scrolled down opens at its first page,
// and Ctrl+Home on the pages goes back there.
TEST(PreviewShell, EachDocumentOpensAtItsFirstPageAndCtrlHomeGoesBackThere) {
  qtApp();
  brm::test::ProgramFixture f;
  f.prepareMainScreen();
  // Nothing is printed here, so the plain control does without the PDF service.
  richtext::TextControl control(&f.clipboard);
  f.program.svc.richText = &control;
  qtshell::Shell shell(f.program);
  f.program.Form1.show();
  shell.refreshAll();
  brm::Document document = threePageDocument();
  brm::produceDocument(f.program, document);
  shell.refreshAll();
  qtshell::FormWindow* window = shell.window(f.program.Form8);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  auto* pages = dynamic_cast<qtshell::PageView*>(window->widget("TXTextControl1"));
  ASSERT_NE(pages, nullptr);
  QScrollBar* down = pages->verticalScrollBar();
  // If there were no room to scroll, the position would be 0 all along and the checks below would
  // prove nothing.
  ASSERT_GT(down->maximum(), 0) << "three pages are more than the window shows";

  // One way of getting back to the first page: a name for the failure message and the action
  // itself.
  struct Row {
    const char* name;
    std::function<void()> act;
  };
  const Row rows[] = {
      {"a new document",
       [&] {
         // The document is captured by reference, so the new file name stays. The next row
         // therefore builds "~other.rtf" a second time, which makes it the same document again.
         document.fileName = "~other.rtf";
         brm::produceDocument(f.program, document);
       }},
      {"the same document built again", [&] { brm::produceDocument(f.program, document); }},
      {"Ctrl+Home", [&] { QTest::keyClick(pages, Qt::Key_Home, Qt::ControlModifier); }},
  };
  for (const Row& r : rows) {
    // Every row starts from the bottom, so none passes on the position the one before it left.
    down->setValue(down->maximum());  // the user scrolled to the last page
    r.act();
    shell.refreshAll();
    QApplication::processEvents();
    EXPECT_EQ(down->value(), 0) << r.name;
    EXPECT_EQ(pages->horizontalScrollBar()->value(), pages->horizontalScrollBar()->minimum())
        << r.name;
  }
  // Elsewhere the view stays where the user scrolled it.
  down->setValue(down->maximum() / 2);
  shell.refreshAll();
  QTest::keyClick(pages, Qt::Key_End, Qt::ControlModifier);
  window->action(f.program.Form8.Zoomout)->trigger();
  shell.refreshAll();
  EXPECT_GT(down->value(), 0);
}

TEST(PreviewShell, TheExtraMenuShowsTheAffidavitsAndTicksTheTwentyPercentMode) {
  qtApp();
  brm::test::ProgramFixture f;
  f.prepareMainScreen();
  PdfPrinterControl control(&f.clipboard);
  f.program.svc.richText = &control;
  // The case is filled in before the affidavit is chosen, because the document is built at that
  // moment from what the program holds.
  f.program.Form1.Text1.setText("Robert Jones");
  f.program.Form1.Text2.setText("Mary Jones");
  f.program.Form1.Text3.setText("36000.00");
  f.program.Form5.petitioner = "C";
  f.program.Form5.represent = "Petitioner";
  f.program.Form5.county = "Polk";
  qtshell::Shell shell(f.program);
  f.program.Form1.show();
  // Choosing this row of the document menu is enough to build the affidavit and open the preview;
  // no further click is needed.
  f.program.Form1.List4.setListIndex(3);
  shell.refreshAll();
  brm::Form8& model = f.program.Form8;
  qtshell::FormWindow* window = shell.window(model);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->windowTitle(), "PREVIEW - ~Financial_Affidavit.rtf");
  auto* pages = dynamic_cast<qtshell::PageView*>(window->widget("TXTextControl1"));
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->pageCount(), 3);
  if (const char* dir = std::getenv("BRM_SCREENSHOT_DIR"))
    window->grab().save(QString(dir) + "/preview_affidavit.png");

  window->action(model.d)->trigger();
  shell.refreshAll();
  // The same window and page view are kept while the document is replaced: the count goes from 3
  // pages to 2.
  EXPECT_EQ(pages->pageCount(), 2) << "the income-only affidavit in its place";
  EXPECT_EQ(window->action(model.deb)->text(), ".");

  QAction* twenty = window->action(model.twenty);
  EXPECT_FALSE(twenty->isChecked());
  // Queued before the first trigger, because QAction::trigger runs its handler at once and any
  // question it asks needs its answer waiting. The list serves both triggers below.
  f.dialogs.answers = {platform::Answer::Yes, platform::Answer::Yes, platform::Answer::No};
  twenty->trigger();
  shell.refreshAll();
  // Looked at after the refresh, so that the tick reflects the model's mode and not just Qt's own
  // toggling of a checkable action.
  EXPECT_TRUE(twenty->isCheckable() && twenty->isChecked()) << "ticked while the mode is on";
  twenty->trigger();
  shell.refreshAll();
  EXPECT_FALSE(twenty->isChecked());
}

}  // namespace

// Esc in an open menu closes only the menu, and leaves the keyboard on the menu bar; the menu
// bar is part of the window: Esc there closes the preview as anywhere else in it, and shows
// the main screen.
TEST(PreviewShell, EscOnTheMenuBarClosesThePreview) {
  qtApp();
  brm::test::ProgramFixture f;
  f.prepareMainScreen();
  PdfPrinterControl control(&f.clipboard);
  f.program.svc.richText = &control;
  qtshell::Shell shell(f.program);
  f.program.Form1.show();
  shell.refreshAll();
  // F9 on the main screen opens the preview.
  f.program.Form1.userKey(forms::key::F9);
  shell.refreshAll();
  brm::Form8& model = f.program.Form8;
  qtshell::FormWindow* window = shell.window(model);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  // Keyboard focus works in the active window, and the focus check on the menu bar below depends
  // on it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QMenuBar* bar = window->menuBar();
  ASSERT_NE(bar, nullptr);

  QMenu* options = window->action(model.options)->menu();
  ASSERT_NE(options, nullptr);
  // Making the entry active on the bar also opens its menu. The wait after it makes sure the first
  // Esc reaches an open menu.
  bar->setActiveAction(window->action(model.options));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
  QTest::keyClick(options, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(options->isVisible());
  EXPECT_TRUE(model.visible()) << "Esc in an open menu closes only the menu";
  // An assertion, because the second Esc tests the menu bar's own handling and would mean little
  // if the focus were elsewhere.
  ASSERT_TRUE(bar->hasFocus());
  QTest::keyClick(bar, Qt::Key_Escape);
  shell.refreshAll();
  // The second Esc does more than hide the preview: the form is unloaded, and the main screen is
  // in view again.
  EXPECT_FALSE(model.loaded());
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(f.program.Form1.visible());
}
