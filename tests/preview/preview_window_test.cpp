/*
 * Runs the preview window Form8 against the fakes of ProgramFixture and checks what the user would
 * see and what is left on disk. A document goes from the user folder through previewfile() into
 * the fake control richText, which records what was loaded, zoomed and formatted. Two settings
 * files matter: the font and zoom file, written on activation and by commands, and the placement
 * file, written on closing. The tests drive the window by the user's own routes (userMenu,
 * userKey, userResize, userClose) and then compare those files, the control and the main screen
 * Form1.
 */
#include "preview/preview_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "fakes.h"
#include "input/main_screen.h"
#include "input/overrides_window.h"
#include "preview/preview_settings.h"
#include "preview/printer_window.h"

namespace brm::test {
namespace {

namespace fs = std::filesystem;

// ProgramFixture is a base class, so it is built before the members and program already exists
// when w and main are bound to its forms.
struct PreviewTest : ::testing::Test, ProgramFixture {
  Form8& w = program.Form8;
  Form1& main = program.Form1;

  // The main screen is shown first because the closing tests expect the preview to go back to it.
  // The three-page document lets a test preview something at once.
  void SetUp() override {
    prepareMainScreen();
    main.show();
    writeDocument("~form2.rtf", 3);
  }
  std::string userp() const { return program.userp; }
  // Only the pages after the first get a \page break: 1 page gives "{\rtf1\ansi page 1}", 2 pages
  // give "{\rtf1\ansi page 1\page page 2}".
  void writeDocument(const std::string& name, int pages) {
    std::string rtf = "{\\rtf1\\ansi page 1";
    for (int page = 2; page <= pages; ++page) rtf += "\\page page " + std::to_string(page);
    std::ofstream(userp() + name, std::ios::binary) << rtf + "}";
  }
  // Binary mode keeps each \r\n as given, since the settings files are compared byte for byte.
  void writeUserFile(const std::string& name, const std::string& content) {
    std::ofstream(userp() + name, std::ios::binary) << content;
  }
  // The "(missing)" result lets a test tell a file that was never written from one that is empty.
  std::string userFile(const std::string& name) const {
    std::ifstream in(userp() + name, std::ios::binary);
    if (!in) return "(missing)";
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  Placement placement() const { return {w.left, w.top, w.width, w.height}; }
};

TEST_F(PreviewTest, TheFirstPreviewWithoutSettings) {
  ASSERT_EQ(w.previewfile("~form2.rtf"), Form8::Shown::Yes);
  EXPECT_EQ(w.caption, "PREVIEW - ~form2.rtf");
  EXPECT_EQ(richText.loaded, userp() + "~form2.rtf");
  EXPECT_TRUE(w.visible());
  EXPECT_EQ(placement(), (Placement{0, 0, 12000, screen.heightTwips - 500}));
  // The activation writes the defaults without applying them: the control's own zoom shows.
  EXPECT_EQ(userFile(kViewFontFile), "Times New Roman\r\n90\r\n");
  EXPECT_EQ(richText.zoomPercent, 100);
  // Showing the main screen takes the activation away, so that the show() after it is a second
  // activation of a window that is still loaded.
  main.show();
  w.show();
  EXPECT_EQ(richText.zoomPercent, 90) << "the next activation applies them";
  // The placement is written on closing, not on opening: the file is still absent here and appears
  // after userClose().
  EXPECT_EQ(userFile(kViewSizeFile), "(missing)");
  w.userClose();
  EXPECT_EQ(userFile(kViewSizeFile),
            "0\r\n0\r\n12000\r\n" + std::to_string(screen.heightTwips - 500) + "\r\n");
}

TEST_F(PreviewTest, PlacementAndFontOnLoading) {
  struct Row {
    const char* name;
    std::string viewsize, font;
    Placement shown;
    int zoom;
  };
  // Gives 14860, the default height. The number is fixed, so these rows hold only while the fake
  // screen is 15360 twips high.
  const int h = 15360 - 500;
  const Row rows[] = {
      {"both files applied",
       "100\r\n200\r\n9000\r\n7000\r\n",
       "Arial\r\n120\r\n",
       {100, 200, 9000, 7000},
       120},
      {"three numbers: the default placement",
       "100\r\n200\r\n9000\r\n",
       "Arial\r\n120\r\n",
       {0, 0, 12000, h},
       120},
      {"a word: the default placement",
       "100\r\nx\r\n9000\r\n7000\r\n",
       "Arial\r\n120\r\n",
       {0, 0, 12000, h},
       120},
      {"closed while minimised: left and top 0, the size kept",
       "-48000\r\n-48000\r\n9000\r\n7000\r\n",
       "Arial\r\n120\r\n",
       {0, 0, 9000, 7000},
       120},
      {"off the screen: left and top 0",
       "19200\r\n20000\r\n9000\r\n7000\r\n",
       "Arial\r\n120\r\n",
       {0, 0, 9000, 7000},
       120},
      {"a zoom the control refuses: the default placement",
       "100\r\n200\r\n9000\r\n7000\r\n",
       "Arial\r\n5\r\n",
       {0, 0, 12000, h},
       100},
  };
  // Each row gets a program and a user folder of its own, because the files must be in place
  // before the form loads and nothing of the row before may remain.
  for (const Row& r : rows) {
    ProgramFixture f;
    f.prepareMainScreen();
    f.program.Form1.show();
    std::string u = f.program.userp;
    std::ofstream(u + kViewSizeFile, std::ios::binary) << r.viewsize;
    std::ofstream(u + kViewFontFile, std::ios::binary) << r.font;
    std::ofstream(u + "~form1.rtf", std::ios::binary) << "{\\rtf1 x}";
    Form8& form = f.program.Form8;
    ASSERT_EQ(form.previewfile("~form1.rtf"), Form8::Shown::Yes) << r.name;
    // In the last row the placement file is valid, yet it is not used: the refused zoom of 5
    // leaves the control at 100 and the window at its default placement.
    EXPECT_EQ((Placement{form.left, form.top, form.width, form.height}), r.shown) << r.name;
    EXPECT_EQ(f.richText.zoomPercent, r.zoom) << r.name;
  }
}

TEST_F(PreviewTest, ASecondDocumentReplacesTheFirst) {
  writeUserFile(kViewSizeFile, "300\r\n400\r\n9000\r\n7000\r\n");
  w.previewfile("~form2.rtf");
  writeDocument("~form1.rtf", 1);
  w.left = 500;  // the user moved it
  ASSERT_EQ(w.previewfile("~form1.rtf"), Form8::Shown::Yes);
  EXPECT_EQ(w.caption, "PREVIEW - ~form1.rtf");
  EXPECT_EQ(richText.loaded, userp() + "~form1.rtf");
  // Left 500 is the user's move and top 400 comes from the file, so the second document neither
  // reads the placement again nor resets it.
  EXPECT_EQ(placement(), (Placement{500, 400, 9000, 7000}));
  EXPECT_EQ(richText.clears, 2);
}

// Each document opens at its start, not where the last one was scrolled to, and Ctrl+Home
// goes back there; other keys and commands leave the view where the user scrolled it.
TEST_F(PreviewTest, ANewDocumentAndCtrlHomeShowTheStart) {
  // Counts the requests to show the start of the document. The scroll position itself is not
  // looked at.
  forms::PageArea& pages = w.TXTextControl1;
  writeDocument("~form1.rtf", 4);
  ASSERT_EQ(w.previewfile("~form2.rtf"), Form8::Shown::Yes);
  struct Row {
    const char* name;
    std::function<void()> act;
    bool start;
  };
  // The rows share one window and run in order: "the same document again" relies on the row before
  // having opened ~form1.rtf.
  const Row rows[] = {
      {"another document", [&] { w.previewfile("~form1.rtf"); }, true},
      {"the same document again", [&] { w.previewfile("~form1.rtf"); }, true},
      {"Ctrl+Home", [&] { w.userKey(forms::key::Home, forms::key::CtrlMask); }, true},
      {"Home alone", [&] { w.userKey(forms::key::Home); }, false},
      {"Ctrl+Shift+Home",
       [&] { w.userKey(forms::key::Home, forms::key::CtrlMask | forms::key::ShiftMask); }, false},
      {"Ctrl+End", [&] { w.userKey(forms::key::End, forms::key::CtrlMask); }, false},
      {"Zoom In", [&] { w.userMenu(w.Zoomin); }, false},
      {"a file that is no document",
       [&] {
         writeUserFile("~bad.rtf", "not rich text");
         w.previewfile("~bad.rtf");
       },
       false},
  };
  for (const Row& r : rows) {
    // The counter goes on across the rows, so each compares it with its value just before the
    // action.
    const int before = pages.startAsked();
    r.act();
    EXPECT_EQ(pages.startAsked() != before, r.start) << r.name;
  }
}

TEST_F(PreviewTest, ResizingSizesThePages) {
  w.previewfile("~form2.rtf");
  // The pages get the window's size less 230 across and 1030 down: 10000 x 8000 gives 9770 x 6970.
  // The fake control and the form's own page area must both get it.
  w.userResize(10000, 8000);
  EXPECT_EQ(richText.widthTwips, 10000 - 230);
  EXPECT_EQ(richText.heightTwips, 8000 - 1030);
  EXPECT_EQ(w.TXTextControl1.width, 10000 - 230);
  EXPECT_EQ(w.TXTextControl1.height, 8000 - 1030);
  EXPECT_EQ(w.TXTextControl1.left, 30);
  EXPECT_EQ(w.TXTextControl1.top, 30);
  // The same sums would give 200 - 230 = -30 and 500 - 1030 = -530, so the earlier size has to
  // stay.
  w.userResize(200, 500);  // too small: nothing is applied
  EXPECT_EQ(richText.widthTwips, 10000 - 230);
  EXPECT_EQ(w.TXTextControl1.height, 8000 - 1030);
}

TEST_F(PreviewTest, MenuBarCaptions) {
  // The blanks around the titles are part of the captions, and the comparison is exact. The
  // entries of the two submenus come from items(), as menuBar() gives the titles alone.
  std::vector<std::string> titles, options, tools;
  for (forms::MenuItem* m : w.menuBar()) titles.push_back(m->caption);
  for (forms::MenuItem* m : w.options.items()) options.push_back(m->caption);
  for (forms::MenuItem* m : w.deb.items()) tools.push_back(m->caption);
  EXPECT_EQ(titles, (std::vector<std::string>{"  Print  ", "  Select Printer  ",
                                              "  Edit in Word Processor  ", "  Zoom In  ",
                                              "  Zoom Out  ", "  Options  ", "  RETURN  ", "."}));
  EXPECT_EQ(options,
            (std::vector<std::string>{"Font For Viewing", "Default Font", "Copy to Clipboard",
                                      "Empty and Clear the Clipboard"}));
  EXPECT_EQ(tools, (std::vector<std::string>{"20%", "Altered Financial Affidavit",
                                             "Income Beyond the Guidelines"}));
}

TEST_F(PreviewTest, ZoomWritesTheFontFile) {
  writeUserFile(kViewFontFile, "Arial\r\n95\r\n");
  w.previewfile("~form2.rtf");
  // Zoom In adds 30 and Zoom Out takes off 20: 95 + 30 = 125, then 125 - 20 = 105. Each step
  // rewrites the second line of the file and keeps the font name.
  w.userMenu(w.Zoomin);
  EXPECT_EQ(richText.zoomPercent, 125);
  EXPECT_EQ(userFile(kViewFontFile), "Arial\r\n125\r\n");
  w.userMenu(w.Zoomout);
  EXPECT_EQ(richText.zoomPercent, 105);
  EXPECT_EQ(userFile(kViewFontFile), "Arial\r\n105\r\n");
  // At the ends nothing changes and the file is not written.
  richText.zoomPercent = 390;
  // With the file deleted, any write would bring it back, so its absence proves that the command
  // wrote nothing.
  fs::remove(userp() + kViewFontFile);
  w.userMenu(w.Zoomin);
  EXPECT_EQ(richText.zoomPercent, 390);
  EXPECT_EQ(userFile(kViewFontFile), "(missing)");
  richText.zoomPercent = 20;
  w.userMenu(w.Zoomout);
  EXPECT_EQ(richText.zoomPercent, 20);
  EXPECT_EQ(userFile(kViewFontFile), "(missing)");
  // From 385 the step is still taken but cut short, 385 + 30 = 415 becoming 400, whereas 390 above
  // is left as it is.
  richText.zoomPercent = 385;
  w.userMenu(w.Zoomin);
  EXPECT_EQ(richText.zoomPercent, 400) << "stops at the control's limit";
}

TEST_F(PreviewTest, FontCommandsChangeTheWholeDocument) {
  writeUserFile(kViewFontFile, "Arial\r\n110\r\n");
  w.previewfile("~form2.rtf");
  // The number after "on" in the recorded entries is how many characters were selected, so this
  // length stands for the whole document and 0 for no selection.
  int length = static_cast<int>(richText.content.size());
  // Drops what opening the document recorded, so that the comparison sees the command's entries
  // alone.
  richText.applied.clear();
  // The answer the fake font dialog will give. It has to be set before the menu command that opens
  // the dialog.
  richText.dialogChoice = "Liberation Mono";
  w.userMenu(w.menufontforviewing);
  EXPECT_EQ(richText.applied,
            (std::vector<std::string>{"font Liberation Mono on " + std::to_string(length),
                                      "size 10 on 0"}));
  // Only the name changes; the zoom of 110 read from the file is written back.
  EXPECT_EQ(userFile(kViewFontFile), "Liberation Mono\r\n110\r\n");
  EXPECT_EQ(richText.selLength, 0);
  richText.applied.clear();
  w.userMenu(w.menudefaultfont);
  // The font of the whole document; the size, as after Font For Viewing, only where typing
  // would go: the document's own sizes stay, so its pages break as before.
  EXPECT_EQ(richText.applied,
            (std::vector<std::string>{"font Times New Roman on " + std::to_string(length),
                                      "size 10 on 0"}));
  EXPECT_EQ(userFile(kViewFontFile), "Times New Roman\r\n110\r\n");
  EXPECT_EQ(richText.selLength, 0);
}

TEST_F(PreviewTest, EscReturnAndTheCloseBoxGoBackToTheMainScreen) {
  struct Row {
    const char* name;
    std::function<void(Form8&)> close;
  };
  const Row rows[] = {
      {"Esc", [](Form8& f) { f.userPress(forms::key::Escape, 0, "\x1b"); }},
      {"RETURN", [](Form8& f) { f.userMenu(f.Exit); }},
      {"the close box", [](Form8& f) { f.userClose(); }},
  };
  for (const Row& r : rows) {
    // The file is deleted and the main screen hidden before each row, so that the checks below can
    // pass only through this row's way of closing.
    fs::remove(userp() + kViewSizeFile);
    main.hide();
    w.previewfile("~form2.rtf");
    // A placement unlike the default, so that the numbers in the file show that the window's
    // position at closing was saved.
    w.move(100, 200, 9000, 7000);
    r.close(w);
    EXPECT_FALSE(w.loaded()) << r.name;
    EXPECT_TRUE(main.visible()) << r.name;
    EXPECT_EQ(program.desktop.activeForm(), &main) << r.name;
    EXPECT_EQ(userFile(kViewSizeFile), "100\r\n200\r\n9000\r\n7000\r\n") << r.name;
    EXPECT_TRUE(richText.content.empty()) << r.name;
  }
}

TEST_F(PreviewTest, ClosingWithSharedCareRecomputes) {
  for (int shared : {1, 0}) {
    main.Check17.setValue(shared);
    w.previewfile("~form2.rtf");
    // The marker is set after the preview has opened, so a changed caption can come only from the
    // closing. With shared care on, it must be replaced; with it off, it must stay.
    main.Label95.setCaption("not recomputed");
    w.userClose();
    // The checkbox must hold the same value after closing, whether or not the figures were worked
    // out again.
    EXPECT_EQ(main.Check17.value(), shared);
    if (shared)
      EXPECT_NE(main.Label95.caption(), "not recomputed");
    else
      EXPECT_EQ(main.Label95.caption(), "not recomputed");
  }
}

// The printer choice is the exception: opening Form13 from the preview leaves the main screen
// hidden, while Form11 brings it back.
TEST_F(PreviewTest, AnotherWindowBringsBackAHiddenMainScreen) {
  main.hide();
  w.previewfile("~form2.rtf");
  EXPECT_FALSE(main.visible());
  w.userMenu(w.menuselectprinter);
  EXPECT_TRUE(program.Form13.visible()) << "the printer choice stays open";
  EXPECT_FALSE(main.visible());
  program.Form13.userClose();
  // Makes the preview the active window again, so that Form11 takes over from it and not from the
  // printer choice.
  w.show();
  program.Form11.show();
  EXPECT_TRUE(main.visible());
}

}  // namespace
}  // namespace brm::test
