/*
 * Checks the rules the preview uses for its zoom steps and for the two small text files that keep
 * its window placement and its font. The zoom functions answer with an empty optional when there
 * is no further step, and the two readers do so when the file is missing or a line cannot be used.
 * keptOnScreen turns a stored placement into the one shown, and defaultPlacement makes one from
 * the screen's height alone.
 */
#include "preview/preview_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "fakes.h"

namespace brm::test {
namespace {

TEST(PreviewZoom, StepsInAndOut) {
  struct Row {
    const char* name;
    int from;
    std::optional<int> in, out;
  };
  // Going in adds 10 up to 100, and a result over 100 then gets 20 more: 90 gives 100, but 95
  // gives 105 and then 125. Over 100 a step is 20, capped at 400, so 381 gives 400 and not 401.
  const Row rows[] = {
      {"the default 90 goes in by 10", 90, 100, 80},
      {"100 goes in to 130: two tests in turn", 100, 130, 90},
      {"a stored 95 goes in to 125", 95, 125, 85},
      {"110 goes out to 90", 110, 130, 90},
      {"370 goes in to the last step, 390", 370, 390, 350},
      {"381 stops at the control's limit of 400", 381, 400, 361},
      {"389 too", 389, 400, 369},
      {"390 goes no further in", 390, std::nullopt, 370},
      {"the limit itself", 400, std::nullopt, 380},
      {"30 goes out to 20", 30, 40, 20},
      {"20 goes no further out", 20, 30, std::nullopt},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(zoomedIn(r.from), r.in) << r.name;
    EXPECT_EQ(zoomedOut(r.from), r.out) << r.name;
  }
  std::vector<int> in;
  // Follows the steps until the empty optional ends the loop.
  for (std::optional<int> z = 90; z; z = zoomedIn(*z)) in.push_back(*z);
  std::vector<int> expectedIn{90, 100};
  for (int z = 130; z <= 390; z += 20) expectedIn.push_back(z);
  EXPECT_EQ(in, expectedIn);
  std::vector<int> out;
  for (std::optional<int> z = 390; z; z = zoomedOut(*z)) out.push_back(*z);
  std::vector<int> expectedOut;
  for (int z = 390; z >= 130; z -= 20) expectedOut.push_back(z);
  // 110 steps straight to 90, so 100 is met on the way in only.
  for (int z = 110; z >= 20; z -= 10)
    if (z != 100) expectedOut.push_back(z);
  EXPECT_EQ(out, expectedOut);
}

TEST(PreviewSettings, ThePlacementFile) {
  struct Row {
    const char* name;
    std::optional<std::string> content;  // none: no file
    std::optional<Placement> read;
  };
  // One line that is no finite number within range makes the whole file unusable; no partial
  // placement comes back.
  const Row rows[] = {
      {"missing", std::nullopt, std::nullopt},
      {"four numbers, blanks ignored", " 100 \r\n200\r\n 9000\r\n7000 \r\n",
       Placement{100, 200, 9000, 7000}},
      {"a minimised window's negative place", "-48000\r\n-48000\r\n9000\r\n7000\r\n",
       Placement{-48000, -48000, 9000, 7000}},
      {"three numbers", "100\r\n200\r\n9000\r\n", std::nullopt},
      {"a word among the numbers", "100\r\nwide\r\n9000\r\n7000\r\n", std::nullopt},
      {"an empty line among them", "100\r\n\r\n9000\r\n7000\r\n", std::nullopt},
      {"a half rounds away from zero", "100.5\r\n-200.5\r\n9000.4\r\n7000\r\n",
       Placement{101, -201, 9000, 7000}},
      {"not a number", "100\r\nnan\r\n9000\r\n7000\r\n", std::nullopt},
      {"infinite", "100\r\n200\r\ninf\r\n7000\r\n", std::nullopt},
      {"beyond a whole number of the program's", "100\r\n200\r\n1e10\r\n7000\r\n", std::nullopt},
  };
  for (const Row& r : rows) {
    // A new folder for each row, so no file of an earlier row can be read.
    TempDir dir;
    if (r.content) std::ofstream(dir.path / kViewSizeFile, std::ios::binary) << *r.content;
    EXPECT_EQ(readPlacement(dir.str()), r.read) << r.name;
  }
  TempDir dir;
  ASSERT_TRUE(writePlacement(dir.str(), {1, -2, 3, 4}));
  std::ifstream in(dir.path / kViewSizeFile, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1\r\n-2\r\n3\r\n4\r\n");
}

TEST(PreviewSettings, KeptOnTheScreen) {
  struct Row {
    const char* name;
    Placement stored, shown;
  };
  // The screen is 19200 wide and 15360 high, and its far edge counts as outside: 19200 goes to 0,
  // 19199 stays. Only left and top are changed, even if the window's size reaches beyond the edge.
  const Row rows[] = {
      {"inside stays", {100, 200, 9000, 7000}, {100, 200, 9000, 7000}},
      {"negative left and top become 0, the size stays",
       {-48000, -48000, 9000, 7000},
       {0, 0, 9000, 7000}},
      {"beyond the screen's width or height", {20000, 16000, 9000, 7000}, {0, 0, 9000, 7000}},
      {"at the screen's width or height", {19200, 15360, 9000, 7000}, {0, 0, 9000, 7000}},
      {"just inside", {19199, 15359, 9000, 7000}, {19199, 15359, 9000, 7000}},
  };
  for (const Row& r : rows) EXPECT_EQ(keptOnScreen(r.stored, 19200, 15360), r.shown) << r.name;
  // The default height is the screen's less 500: 15360 - 500 = 14860.
  EXPECT_EQ(defaultPlacement(15360), (Placement{0, 0, 12000, 14860}));
}

TEST(PreviewSettings, TheFontFile) {
  struct Row {
    const char* name;
    std::optional<std::string> content;
    std::optional<std::string> font;
    int zoom;
  };
  const Row rows[] = {
      {"missing", std::nullopt, std::nullopt, 0},
      {"name and zoom, blanks around the zoom", "Liberation Serif\r\n 120 \r\n", "Liberation Serif",
       120},
      {"one line only", "Arial\r\n", std::nullopt, 0},
      {"a zoom that is no number", "Arial\r\nbig\r\n", std::nullopt, 0},
      {"a zoom that reads as no number", "Arial\r\nnan\r\n", std::nullopt, 0},
      {"an infinite zoom", "Arial\r\n-inf\r\n", std::nullopt, 0},
  };
  for (const Row& r : rows) {
    TempDir dir;
    if (r.content) std::ofstream(dir.path / kViewFontFile, std::ios::binary) << *r.content;
    std::optional<ViewFont> read = readViewFont(dir.str());
    // Stops at a mismatch, so that both optionals are set when they are dereferenced below. Rows
    // without a font leave at the next check, and their zoom of 0 is not compared.
    ASSERT_EQ(read.has_value(), r.font.has_value()) << r.name;
    if (!read) continue;
    EXPECT_EQ(read->font, *r.font) << r.name;
    EXPECT_EQ(read->zoom, r.zoom) << r.name;
  }
}

}  // namespace
}  // namespace brm::test
