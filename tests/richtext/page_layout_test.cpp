#include "richtext/page_layout.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <string>

#include "common/utf8.h"
#include "richtext/font_faces.h"
#include "richtext/rtf_reader.h"

namespace richtext {
namespace {

// Worksheet framing: one-inch side margins, half an inch at the top, 900 twips at the bottom
// (14220 twips of text a page: 68 lines of 9 points).
std::string worksheet(const std::string& body, const std::string& settings = "") {
  return "{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n"
         "{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n"
         "\\margl1440\\margr1440\\margt720\\margb900" +
         settings + "\\sectd \\sbknone\r\n\\fs18 \r\n" + body + "} \r\n";
}

Document read(const std::string& rtf) {
  ReadResult r = readRtf(rtf);
  EXPECT_TRUE(r.ok) << r.message;
  return r.document;
}

// The lines of a laid out document.
struct Laid {
  explicit Laid(const std::string& rtf)
      : doc(read(rtf)), layout(doc), lines(layout.placedLines(doc)) {}
  Document doc;
  PageLayout layout;
  std::vector<PageLayout::PlacedLine> lines;

  // The first line with a part whose text begins with `text`, and that part.
  const PageLayout::PlacedLine* line(const std::string& text,
                                     const PageLayout::Part** part = nullptr) const {
    const std::u32string wanted = common::fromUtf8(text);
    for (const PageLayout::PlacedLine& l : lines) {
      for (const PageLayout::Part& p : l.parts) {
        if (p.text.compare(0, wanted.size(), wanted) == 0) {
          if (part) *part = &p;
          return &l;
        }
      }
    }
    return nullptr;
  }
};

// `count` lines of 9 points, "F1" to "Fcount".
std::string filler(int count) {
  std::string body;
  for (int i = 1; i <= count; ++i)
    body += "\\pard\\plain\\fs18\\f0 F" + std::to_string(i) + "\\par\r\n";
  return body;
}

TEST(PageLayout, TabStopsPlaceTheText) {
  struct Row {
    const char* name;
    std::string paragraph;  // one paragraph
    std::string text;       // the part measured: the text after a tab
    double expected;        // twips from the left margin
    enum { kStart, kEnd, kMiddle } edge;
  };
  const Row rows[] = {
      {"right stop: a short amount ends on the stop",
       "\\pard \\tqr\\tx5000\\plain\\fs18\\f0 A\\tab $1.00\\par", "$1.00", 5000, Row::kEnd},
      {"right stop: a long amount ends on the stop too",
       "\\pard \\tqr\\tx5000\\plain\\fs18\\f0 A\\tab $12,345.67\\par", "$12,345.67", 5000,
       Row::kEnd},
      {"second right stop",
       "\\pard \\tqr\\tx5000\\tqr\\tx7500\\plain\\fs18\\f0 A\\tab 1\\tab 22.50\\par", "22.50", 7500,
       Row::kEnd},
      {"centred stop centres the text", "\\pard \\tqc\\tx3000\\plain\\fs18\\f0 \\tab middle\\par",
       "middle", 3000, Row::kMiddle},
      {"left stop starts the text", "\\pard \\tx2000\\plain\\fs18\\f0 A\\tab Petitioner,\\par",
       "Petitioner", 2000, Row::kStart},
      {"a stop written after the text still applies",
       "\\pard \\plain\\fs18\\f0 A\\tab 9.99\\tqr\\tx6000\\par", "9.99", 6000, Row::kEnd},
      {"default stops follow every 720 twips past the last one",
       "\\pard \\tx1000\\plain\\fs18\\f0 A\\tab B\\tab C\\par", "C", 1440, Row::kStart},
      {"default stops without any stop set", "\\pard \\plain\\fs18\\f0 \\tab\\tab C\\par", "C",
       1440, Row::kStart},
      // "E. " is 200 twips as word processors measure it (110 + 45 + 45): it reaches the stop
      // at 600 exactly, so its tab goes on to the next one, as a wider "D. " does.
      {"text that ends on a stop goes to the next one",
       "\\pard \\tx400\\tx600\\tx800\\plain\\fs18\\f0 \\tab E. \\tab Mandatory Pension\\par",
       "Mandatory", 800, Row::kStart},
      {"text short of a stop stops there",
       "\\pard \\tx400\\tx600\\tx800\\plain\\fs18\\f0 \\tab E.\\tab Mandatory Pension\\par",
       "Mandatory", 600, Row::kStart},
      {"a right stop at the right margin",
       "\\pard \\tqr\\tx9360\\plain\\fs18\\f0 Name \\ul\\tab\\ulnone Date\\par", "Date", 9360,
       Row::kEnd},
  };
  for (const Row& row : rows) {
    Laid laid(worksheet(row.paragraph));
    const PageLayout::Part* part = nullptr;
    ASSERT_NE(laid.line(row.text, &part), nullptr) << row.name;
    const double start = part->left - 1440, end = part->right - 1440;
    const double got = row.edge == Row::kStart ? start
                       : row.edge == Row::kEnd ? end
                                               : (start + end) / 2;
    EXPECT_NEAR(got, row.expected, 1) << row.name;
  }
}

TEST(PageLayout, LongLinesWrapAtTheLastBreakThatFits) {
  // 100 "a" are 7,983 twips wide at 9 points (479 device pixels each), a blank 45, "b9" 180.
  const std::string word(100, 'a');
  struct Row {
    const char* name;
    std::string paragraph;
    int lines;
  };
  const Row rows[] = {
      {"a line that fits", "\\pard\\plain\\fs18 " + word + " b9\\par", 1},
      {"blanks at the end of a line hang in the margin",
       "\\pard\\plain\\fs18 " + word + " " + word.substr(0, 15) + "          \\par", 1},
      {"the last word that does not fit goes down",
       "\\pard\\plain\\fs18 " + word + " " + word.substr(0, 17) + "\\par", 2},
      {"a word longer than the line breaks where the line ends",
       "\\pard\\plain\\fs18 " + word + word + "\\par", 2},
      {"\\line breaks the line", "\\pard\\plain\\fs18 a\\line b\\line c\\par", 3},
  };
  for (const Row& row : rows) {
    Laid laid(worksheet(row.paragraph));
    EXPECT_EQ(laid.lines.size(), static_cast<std::size_t>(row.lines)) << row.name;
  }
}

TEST(PageLayout, MarginsAndPagesPlaceTheParagraphs) {
  Laid laid(worksheet("\\pard a\\par\\page\r\n\\pard b\\par"));
  EXPECT_EQ(laid.layout.pageCount(), 2);
  const PageLayout::Part* a = nullptr;
  const PageLayout::Part* b = nullptr;
  const PageLayout::PlacedLine* first = laid.line("a", &a);
  const PageLayout::PlacedLine* second = laid.line("b", &b);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->page, 1);
  EXPECT_EQ(first->top, 720);
  EXPECT_NEAR(a->left, 1440, 1);
  // The break opens page 2 with an empty line of its own, as word processors read it.
  EXPECT_EQ(second->page, 2);
  EXPECT_EQ(second->top, 720 + 207);
}

// Plain 12-point lines on the default margins: 12960 twips of text height hold 46 lines of
// Times New Roman (276 twips each), so the 47th line starts page 2.
TEST(PageLayout, CountsPagesAsTheLinesFill) {
  struct Row {
    int lines;
    int pages;
  };
  for (const Row& row : {Row{1, 1}, Row{46, 1}, Row{47, 2}, Row{92, 2}, Row{93, 3}}) {
    std::string body;
    for (int i = 0; i < row.lines; ++i)
      body += "\\pard\\plain line " + std::to_string(i) + "\\par\r\n";
    PageLayout layout(read("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}" + body + "}"));
    EXPECT_EQ(layout.pageCount(), row.pages) << row.lines << " lines";
  }
}

// Heights as word processors measure Times New Roman: ascent and descent, and the leading,
// each in whole device pixels of 8640 dpi and then whole twips.
TEST(PageLayout, SizesSetTheLineHeights) {
  struct Row {
    const char* name;
    std::string paragraph;
    int height;  // twips
  };
  const Row rows[] = {
      {"\\plain is 12 points", "\\pard\\plain a\\par", 276},
      {"\\fs18 is 9 points", "\\pard\\plain\\fs18 a\\par", 207},
      {"an empty \\fs6 paragraph is a 3-point gap", "\\pard\\plain\\fs6 \\par\\fs18 a\\par", 70},
      {"\\fs20 is 10 points", "\\pard\\plain\\fs20 a\\par", 231},
      {"\\fs2 is 1 point", "\\pard\\plain\\fs2 a\\par", 23},
      {"the largest size on the line sets its height", "\\pard\\plain\\fs18 a\\fs24 b\\fs6 c\\par",
       276},
      {"blanks at the end of a line do not", "\\pard\\plain\\fs18 a\\fs48  \\fs18\\par", 207},
      {"a line of blanks takes theirs", "\\pard\\plain\\fs6  \\fs18\\par\\fs18 a\\par", 70},
      {"an empty paragraph takes its mark's", "\\pard\\plain\\fs48\\par\\fs18 a\\par", 552},
      {"the empty last paragraph the default 12 points", "\\pard\\plain\\fs18 a\\par\\fs6\\par",
       276},
  };
  for (const Row& row : rows) {
    Laid laid(worksheet(row.paragraph));
    ASSERT_FALSE(laid.lines.empty()) << row.name;
    const PageLayout::PlacedLine& line = std::string(row.name).find("last") != std::string::npos
                                             ? laid.lines.back()
                                             : laid.lines.front();
    EXPECT_EQ(line.height, row.height) << row.name;
  }
}

// Where paragraphs land, as LibreOffice places them (each row was measured there): spacing
// before and after, spacing at a page's top, keep-with-next, keep-lines-together and widow
// control. The filler's 68th line ends 144 twips short of the first page's foot.
TEST(PageLayout, ParagraphsBreakAcrossPagesAsWordProcessorsBreakThem) {
  struct Row {
    const char* name;
    std::string body;
    std::string text;  // the line looked at
    int page;
    int top;  // twips from the page's top edge
    std::string settings = "";
  };
  const std::string f67 = filler(67), f66 = filler(66), f65 = filler(65);
  const Row rows[] = {
      {"space after and the next space before add up",
       "\\pard\\sa200\\plain\\fs18 A\\par\\pard\\sb300\\plain\\fs18 B\\par", "B", 1,
       720 + 207 + 500},
      {"space before the document's first line counts", "\\pard\\sb500\\plain\\fs18 A\\par", "A", 1,
       1220},
      {"space before is dropped at the top of a page the last one filled",
       filler(68) + "\\pard\\sb500\\plain\\fs18 T\\par", "T", 2, 720},
      {"and kept after a page break",
       "\\pard\\sb500\\plain\\fs18 X\\par\\page\r\n\\pard\\plain\\fs18 Y\\par", "Y", 2,
       720 + 500 + 207},
      {"space after the page's last line may run past its foot",
       f67 + "\\pard\\sa200\\plain\\fs18 S\\par\\pard\\plain\\fs18 U\\par", "S", 1, 720 + 67 * 207},
      {"a heading kept with the next paragraph goes down with it, its space before dropped",
       f67 + "\\pard\\keepn\\sb100\\plain\\fs18 H\\par\\pard\\plain\\fs18 N\\par", "H", 2, 720},
      {"a heading that leaves room for the next paragraph stays",
       f66 + "\\pard\\keepn\\plain\\fs18 H\\par\\pard\\plain\\fs18 N\\par", "N", 1, 720 + 67 * 207},
      {"a chain of them goes down whole",
       f65 + "\\pard\\keepn\\plain\\fs18 H1\\par\\pard\\keepn\\plain\\fs18 H2\\par"
             "\\pard\\keepn\\plain\\fs18 H3\\par\\pard\\plain\\fs18 N\\par",
       "H1", 2, 720},
      {"lines kept together go down whole",
       f66 + "\\pard\\keep\\plain\\fs18 K1\\line K2\\line K3\\line K4\\par", "K1", 2, 720},
      {"lines not kept together split",
       f67 + "\\pard\\plain\\fs18 K1\\line K2\\line K3\\line K4\\par", "K2", 2, 720},
      {"keep-with-next needs only the next paragraph's first line",
       f65 + "\\pard\\keepn\\plain\\fs18 H\\par\\pard\\plain\\fs18 K1\\line K2\\line K3\\line "
             "K4\\par",
       "K3", 2, 720},
      {"and takes all of a paragraph kept together",
       f65 + "\\pard\\keepn\\plain\\fs18 H\\par\\pard\\keep\\plain\\fs18 K1\\line K2\\line "
             "K3\\line K4\\par",
       "H", 2, 720},
      {"widow control: no first line alone at a page's foot",
       f67 + "\\pard\\plain\\fs18 K1\\line K2\\line K3\\line K4\\par", "K1", 2, 720, "\\widowctrl"},
      {"widow control: no last line alone at a page's top",
       f65 + "\\pard\\plain\\fs18 K1\\line K2\\line K3\\line K4\\par", "K3", 2, 720, "\\widowctrl"},
      {"widow control: three lines with room for two go down whole",
       f66 + "\\pard\\plain\\fs18 K1\\line K2\\line K3\\par", "K1", 2, 720, "\\widowctrl"},
      {"widow control off for one paragraph",
       f67 + "\\pard\\nowidctlpar\\plain\\fs18 K1\\line K2\\line K3\\line K4\\par", "K1", 1,
       720 + 67 * 207, "\\widowctrl"},
      {"widow control and keep-with-next together",
       f66 + "\\pard\\keepn\\plain\\fs18 H\\par\\pard\\plain\\fs18 K1\\line K2\\line K3\\line "
             "K4\\par",
       "H", 2, 720, "\\widowctrl"},
      {"widow control of one paragraph", f67 + "\\pard\\widctlpar\\plain\\fs18 K1\\line K2\\par",
       "K1", 2, 720},
  };
  for (const Row& row : rows) {
    Laid laid(worksheet(row.body, row.settings));
    const PageLayout::PlacedLine* line = laid.line(row.text);
    ASSERT_NE(line, nullptr) << row.name;
    EXPECT_EQ(line->page, row.page) << row.name;
    EXPECT_EQ(line->top, row.top) << row.name;
  }
}

// One page a \page, however many there are: page positions are whole twips of each page, so
// no length of document runs out of them.
TEST(PageLayout, DocumentsOfAnyLengthKeepEveryPage) {
  for (int pages : {2120, 2125, 4300}) {
    std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\f0\\fs24 "
        "Page 1";
    for (int page = 2; page <= pages; ++page) rtf += "\\page Page " + std::to_string(page);
    rtf += "\\par}";
    Laid laid(rtf);
    EXPECT_EQ(laid.layout.pageCount(), pages);
    const PageLayout::PlacedLine* last = laid.line("Page " + std::to_string(pages));
    ASSERT_NE(last, nullptr) << pages;
    EXPECT_EQ(last->page, pages);
    EXPECT_EQ(last->top, 1440 + 276) << "below the break's own empty line";
  }
}

// Renders page 1 at a tenth of its size (144 dpi) onto white.
QImage render(const PageLayout& layout) {
  QImage image(1224, 1584, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(0.1, 0.1);
  layout.paintPage(painter, 1);
  painter.end();
  return image;
}

int countPixels(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
  }
  return n;
}

bool isDark(QRgb c) { return qGray(c) < 128; }
bool isRed(QRgb c) { return qRed(c) > 180 && qGreen(c) < 100 && qBlue(c) < 100; }

TEST(PageLayout, UnderlinedTabsDrawARule) {
  // Two underlined tabs and nothing else: only the rule can be dark. It runs from the margin
  // (144 px) to the second default stop (1440 twips past it, 288 px).
  PageLayout underlined(read(worksheet("\\pard\\plain\\fs18\\ul\\tab\\tab\\ul0 \\par")));
  PageLayout plain(read(worksheet("\\pard\\plain\\fs18\\tab\\tab\\par")));
  const QImage image = render(underlined);
  const QRect line(150, 72, 130, 25);  // the first line, clear of the rule's ends
  int columnsWithInk = 0;
  for (int x = line.left(); x <= line.right(); ++x) {
    columnsWithInk += countPixels(image, QRect(x, line.top(), 1, line.height()), isDark) > 0;
  }
  EXPECT_EQ(columnsWithInk, line.width()) << "the rule spans both tabs";
  EXPECT_EQ(countPixels(image, QRect(300, 72, 200, 25), isDark), 0) << "and stops at the stop";
  EXPECT_EQ(countPixels(render(plain), line, isDark), 0) << "tabs without \\ul draw nothing";
}

TEST(PageLayout, EmphasisAndColourReachTheText) {
  struct Row {
    const char* name;
    CharFormat format;
    bool (*check)(const QRawFont&);
  };
  CharFormat bold, italic;
  bold.bold = true;
  italic.italic = true;
  const Row rows[] = {
      {"bold", bold, [](const QRawFont& f) { return f.weight() >= QFont::Bold; }},
      {"italic", italic, [](const QRawFont& f) { return f.style() == QFont::StyleItalic; }},
      {"plain is neither", CharFormat{},
       [](const QRawFont& f) {
         return f.weight() < QFont::Bold && f.style() == QFont::StyleNormal;
       }},
      {"Times New Roman comes as Liberation Serif", CharFormat{},
       [](const QRawFont& f) { return f.familyName() == "Liberation Serif"; }},
  };
  for (const Row& row : rows) {
    FontFaces faces;
    EXPECT_TRUE(row.check(faces.face(faces.faceOf(row.format)).raw)) << row.name;
  }

  const QImage underlined = render(PageLayout(read(worksheet("\\pard\\plain\\fs48\\ul MMM\\par"))));
  const QImage plain = render(PageLayout(read(worksheet("\\pard\\plain\\fs48 MMM\\par"))));
  const QRect below(150, 118, 60, 8);  // under the baseline of the first line
  EXPECT_GT(countPixels(underlined, below, isDark), 50) << "\\ul underlines";
  EXPECT_EQ(countPixels(plain, below, isDark), 0);

  const std::string table = "{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}";
  const QImage red =
      render(PageLayout(read(worksheet(table + "\\pard\\plain\\fs48\\cf2 MMM\\par"))));
  const QImage black =
      render(PageLayout(read(worksheet(table + "\\pard\\plain\\fs48\\cf0 MMM\\par"))));
  const QRect text(144, 72, 200, 60);
  EXPECT_GT(countPixels(red, text, isRed), 50) << "\\cf2 is red";
  EXPECT_EQ(countPixels(black, text, isRed), 0) << "\\cf0 is the automatic black";
  EXPECT_GT(countPixels(black, text, isDark), 50);
}

TEST(PageLayout, CentredParagraphsCentreBetweenTheMargins) {
  Laid laid(worksheet("\\pard\\qc\\plain\\fs18 IN THE IOWA DISTRICT COURT \\par"));
  const PageLayout::Part* part = nullptr;
  ASSERT_NE(laid.line("IN THE", &part), nullptr);
  // The blank at the end hangs outside what is centred.
  const double right = part->right - 45;
  EXPECT_NEAR((part->left + right) / 2, 12240 / 2.0, 1);
}

}  // namespace
}  // namespace richtext
