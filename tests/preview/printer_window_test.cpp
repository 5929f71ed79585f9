/*
 * Checks the printer choice Form13 against a fake list of installed printers. A pick in List1 sets
 * currentPrinter, is written to the printer file in the user folder and closes the window; the
 * next opening or the next start of the program reads the file back. The tests also cover an empty
 * printer list, a remembered printer that is gone, and another window taking over before a choice
 * is made.
 */
#include "preview/printer_window.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/startup.h"
#include "fakes.h"
#include "input/overrides_window.h"
#include "preview/preview_window.h"

namespace brm::test {
namespace {

struct PrinterWindowTest : ::testing::Test, ProgramFixture {
  Form13& w = program.Form13;
  // The third name has a letter outside ASCII, brackets and quotes, so a choice that altered or
  // parsed the name would show.
  void SetUp() override { printers.names = {"Office Laser", "PDF", "Büro [2] \"A\""}; }
  std::string chosenFile() {
    std::ifstream in(program.userp + kPrinterFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(PrinterWindowTest, TheWindowAndItsFirstOpening) {
  EXPECT_EQ(w.caption, "Printer Selection");
  EXPECT_EQ(w.backColor, 0xFFE0C0u);
  EXPECT_EQ((std::vector<int>{w.left, w.top, w.width, w.height}),
            (std::vector<int>{2895, 2175, 5130, 2970}));
  w.show();
  EXPECT_EQ(w.List1.rows(), printers.names);
  EXPECT_EQ(w.Label1.caption(), "") << "no printer chosen yet";
  EXPECT_EQ(w.Label2.caption(), " Select a printer below");
}

// With no printer the empty list says why, whatever was chosen before.
TEST_F(PrinterWindowTest, WithNoPrinterTheWindowSaysHowToAddOne) {
  for (bool chosenBefore : {false, true}) {
    // The first pass has no printer file and the second has one; the message must be the same in
    // both.
    if (chosenBefore) std::ofstream(program.userp + kPrinterFile) << "Office Laser\r\n";
    printers.names.clear();
    printers.fallback.clear();
    w.show();
    EXPECT_TRUE(w.List1.rows().empty());
    EXPECT_EQ(w.Label1.caption(),
              "No printer is installed: add one in the system's printer settings (CUPS).")
        << chosenBefore;
    // Unloading makes the next pass load the form anew instead of showing the one already filled.
    w.unload();
  }
}

TEST_F(PrinterWindowTest, AChoiceIsTheCurrentPrinterAndIsRemembered) {
  w.show();
  w.userPick(w.List1, 2);
  EXPECT_EQ(w.currentPrinter, "Büro [2] \"A\"") << "the printer named exactly so";
  // The file holds the ü as the single byte FC, while the form's text is UTF-8, so the name is
  // converted on writing and must come back whole in Label1 below.
  EXPECT_EQ(chosenFile(), "B\xFCro [2] \"A\"\r\n");
  EXPECT_FALSE(w.loaded());
  w.show();
  EXPECT_EQ(w.Label1.caption(), "Default Printer:  Büro [2] \"A\"");
  EXPECT_EQ(w.Label2.caption(), "\r\nSelect A Printer  ");
}

TEST_F(PrinterWindowTest, ItClosesWhenAnotherWindowTakesOver) {
  w.show();
  program.Form11.show();
  EXPECT_FALSE(w.loaded());
  // Losing the activation closes the window without choosing anything.
  EXPECT_EQ(w.currentPrinter, "");
  w.show();
  std::ofstream(program.userp + "~form2.rtf") << "{\\rtf1 x}";
  program.Form8.previewfile("~form2.rtf");
  EXPECT_FALSE(w.loaded()) << "the preview's activation closes it";
}

TEST_F(PrinterWindowTest, StartUpRestoresARememberedPrinterThatIsStillThere) {
  struct Row {
    const char* name;
    std::string remembered;
    std::string current, shown;
  };
  const Row rows[] = {
      {"still installed", "PDF", "PDF", "Default Printer:  PDF"},
      {"gone: the system's default, and the window says so", "Old Printer", "",
       "Default Printer:  Office Laser"},
  };
  for (const Row& r : rows) {
    ProgramFixture f;
    // The schedule and the remembered printer must both be on disk before startup() runs.
    f.writeProgramFile("brmnoc.txt", scheduleFixture(1000, 30000));
    f.printers.names = {"Office Laser", "PDF"};
    std::ofstream(f.homeDir.path / "2009BRMConfig" / kPrinterFile) << r.remembered << "\r\n";
    ASSERT_TRUE(startup(f.program, "")) << r.name;
    // A printer that is gone leaves currentPrinter empty, although the label then names "Office
    // Laser".
    EXPECT_EQ(f.program.Form13.currentPrinter, r.current) << r.name;
    f.program.Form13.show();
    EXPECT_EQ(f.program.Form13.Label1.caption(), r.shown) << r.name;
  }
}

}  // namespace
}  // namespace brm::test
