// The cover page and the confidential information form in the real preview: one page each,
// and the form saved back by the rich-text control still readable by its owner alone. With
// $BRM_SCREENSHOT_DIR set, both previews are kept as pictures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QTest>
#include <fstream>
#include <string>

#include "app/results_window.h"
#include "caseinfo/dependent_line.h"
#include "fakes.h"
#include "input/main_screen.h"
#include "preview/preview_window.h"
#include "qt_app.h"
#include "qtshell/page_view.h"
#include "qtshell/shell.h"
#include "richtext/text_control.h"

namespace {

// Fills in the case both documents are made from: the parties on the main screen, the lawyer,
// addresses and identity numbers in Form5, and one child. The test looks for the value of `rssn`
// in the finished form, so change it in both places together.
void fillCase(brm::Program& p) {
  p.Form1.Text1.setText("John Q. Doe");
  p.Form1.Text2.setText("Mary Ann Doe");
  p.Form1.firmname = "Lee & Park, P.L.C.";
  brm::Form5& r = p.Form5;
  r.represent = "Petitioner";
  r.county = "Polk";
  r.docket = "CDCD012345";
  r.lawyername = "Ann B. Lee";
  r.lawyerpin = "AT0001234";
  r.firmstreet = "100 Court Avenue";
  r.firmcity = "Des Moines";
  r.firmstate = "IA";
  r.firmzip = "50309";
  r.firmphone = "(515) 555-0100";
  r.copyto1 = "Polk County CSRU";
  r.pstreet = "1234 Fleur Drive";
  r.pcity = "West Des Moines";
  r.pstate = "IA";
  r.pzip = "50265";
  r.pssn = "123-45-6789";
  r.rssn = "987-65-4321";
  r.remp1name = "Mercy Medical Center";
  brm::DependentChild child;
  child.name = "Emma Rose Doe";
  child.birthDate = "03/15/08";
  child.ssn = "111-22-3333";
  child.whose = "Petitioner";
  // The list takes rows of text, so dependentLine first turns the child into one.
  p.Form1.List2.addItem(brm::dependentLine(child));
}

TEST(SmallDocuments, TheCoverPageAndTheConfidentialFormInThePreview) {
  qtApp();
  brm::test::ProgramFixture f;
  f.prepareMainScreen();
  // Binary mode keeps the template's bytes, line ends included, as they are in the source tree.
  std::ifstream in(std::string(BRM_SOURCE_DIR) + "/data/confidentialform.rtf", std::ios::binary);
  f.writeProgramFile("confidentialform.rtf", std::string(std::istreambuf_iterator<char>(in), {}));
  richtext::TextControl control(&f.clipboard);
  // The preview now works on this control, so control.text() below reads the document it shows.
  f.program.svc.richText = &control;
  qtshell::Shell shell(f.program);
  fillCase(f.program);
  f.program.Form1.show();
  shell.refreshAll();

  struct Row {
    int menuRow;
    const char* file;
    const char* picture;
    const char* shows;
  };
  // Each row gives the index to pick in List4, the file expected in the preview's title, the
  // picture's name and a text the document must hold.
  for (const Row& row : {Row{6, "~conf.rtf", "confidential_form", "987-65-4321"},
                         Row{2, "~Cover_Page.rtf", "cover_page", "PETITIONER'S CHILD SUPPORT"}}) {
    // Setting the index is the whole pick: it makes the document and opens Form8, and refreshAll
    // then lets the shell follow.
    f.program.Form1.List4.setListIndex(row.menuRow);
    shell.refreshAll();
    EXPECT_TRUE(f.dialogs.messages.empty()) << f.dialogs.lastPrompt();
    qtshell::FormWindow* window = shell.window(f.program.Form8);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle().toStdString(), std::string("PREVIEW - ") + row.file);
    auto* pages = dynamic_cast<qtshell::PageView*>(window->widget("TXTextControl1"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->pageCount(), 1) << row.file;
    EXPECT_NE(control.text().find(row.shows), std::string::npos) << row.file;
    // Pending paint events run first, so that the picture shows the finished page.
    QApplication::processEvents();
    keepPicture(window, row.picture);
    // Leaves the preview, so the next pick starts from the main screen.
    f.program.Form8.returnToMainScreen();
    shell.refreshAll();
  }
  struct stat st {};
  ASSERT_EQ(::stat((f.program.userp + "~conf.rtf").c_str(), &st), 0);
  // The mask drops the file type bits: 0100600 & 0777 is 0600, read and write for the owner.
  EXPECT_EQ(st.st_mode & 0777, 0600) << "saved back by the preview, still the owner's alone";
}

}  // namespace
