#include "richtext/page_layout.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <string>

#include "richtext/rtf_reader.h"

namespace richtext {
namespace {

// Worksheet framing: one-inch side margins, half an inch at the top, 900 twips at the bottom.
std::string worksheet(const std::string& body) {
  return "{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n"
         "{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n"
         "\\margl1440\\margr1440\\margt720\\margb900\\sectd \\sbknone\r\n\\fs18 \r\n" +
         body + "} \r\n";
}

Document read(const std::string& rtf) {
  ReadResult r = readRtf(rtf);
  EXPECT_TRUE(r.ok) << r.message;
  return r.document;
}

QTextBlock block(const PageLayout& layout, int n) {
  return layout.textDocument().findBlockByNumber(n);
}

// x of the text position `pos` in the block's first line, in twips from the left margin.
double xAt(const PageLayout& layout, int blockNumber, int pos) {
  return block(layout, blockNumber).layout()->lineAt(0).cursorToX(pos);
}

QRectF blockRect(const PageLayout& layout, int n) {
  return layout.textDocument().documentLayout()->blockBoundingRect(block(layout, n));
}

TEST(PageLayout, TabStopsPlaceTheText) {
  struct Row {
    const char* name;
    std::string paragraph;  // one paragraph
    int from, to;           // the text span measured, as positions in the paragraph's text
    double expected;        // twips from the left margin
    enum { kStart, kEnd, kMiddle } edge;
  };
  const Row rows[] = {
      {"right stop: a short amount ends on the stop",
       "\\pard \\tqr\\tx5000\\plain\\fs18\\f0 A\\tab $1.00\\par", 2, 7, 5000, Row::kEnd},
      {"right stop: a long amount ends on the stop too",
       "\\pard \\tqr\\tx5000\\plain\\fs18\\f0 A\\tab $12,345.67\\par", 2, 12, 5000, Row::kEnd},
      {"second right stop",
       "\\pard \\tqr\\tx5000\\tqr\\tx7500\\plain\\fs18\\f0 A\\tab 1\\tab 22.50\\par", 5, 10, 7500,
       Row::kEnd},
      {"centred stop centres the text", "\\pard \\tqc\\tx3000\\plain\\fs18\\f0 \\tab middle\\par",
       1, 7, 3000, Row::kMiddle},
      {"left stop starts the text", "\\pard \\tx2000\\plain\\fs18\\f0 A\\tab Petitioner,\\par", 2,
       13, 2000, Row::kStart},
      {"a stop written after the text still applies",
       "\\pard \\plain\\fs18\\f0 A\\tab 9.99\\tqr\\tx6000\\par", 2, 6, 6000, Row::kEnd},
      {"default stops follow every 720 twips past the last one",
       "\\pard \\tx1000\\plain\\fs18\\f0 A\\tab B\\tab C\\par", 4, 5, 1440, Row::kStart},
      {"default stops without any stop set", "\\pard \\plain\\fs18\\f0 \\tab\\tab C\\par", 2, 3,
       1440, Row::kStart},
  };
  for (const Row& row : rows) {
    PageLayout layout(read(worksheet(row.paragraph)));
    const double start = xAt(layout, 0, row.from);
    const double end = xAt(layout, 0, row.to);
    const double got = row.edge == Row::kStart ? start
                       : row.edge == Row::kEnd ? end
                                               : (start + end) / 2;
    EXPECT_NEAR(got, row.expected, 2) << row.name;
  }
}

TEST(PageLayout, MarginsAndPagesPlaceTheParagraphs) {
  PageLayout layout(read(worksheet("\\pard a\\par\\page\r\n\\pard b\\par")));
  EXPECT_EQ(layout.pageCount(), 2);
  const QRectF first = blockRect(layout, 0);
  const QRectF second = blockRect(layout, 1);
  EXPECT_NEAR(first.left(), 1440, 1);
  EXPECT_NEAR(first.top(), 720, 1);
  EXPECT_NEAR(first.width(), 12240 - 2 * 1440, 1);
  EXPECT_NEAR(second.top(), 15840 + 720, 1) << "\\page puts b at the top of page 2";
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

TEST(PageLayout, SizesSetTheLineHeights) {
  struct Row {
    const char* name;
    std::string paragraph;
    double height;  // twips: the font's line spacing, 1.15 times its size
  };
  const Row rows[] = {
      {"\\plain is 12 points", "\\pard\\plain a\\par", 276},
      {"\\fs18 is 9 points", "\\pard\\plain\\fs18 a\\par", 207},
      {"an empty \\fs6 paragraph is a 3-point gap", "\\pard\\plain\\fs6 \\par\\fs18 a\\par", 69},
      {"\\fs2 is 1 point", "\\pard\\plain\\fs2 a\\par", 23},
      {"the largest size on the line sets its height", "\\pard\\plain\\fs18 a\\fs24 b\\fs6 c\\par",
       276},
  };
  for (const Row& row : rows) {
    PageLayout layout(read(worksheet(row.paragraph)));
    EXPECT_NEAR(blockRect(layout, 0).height(), row.height, 3) << row.name;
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
    std::string paragraph;
    bool (*check)(const QTextCharFormat&, const QFont&);
  };
  const Row rows[] = {
      {"bold", "\\pard\\plain\\b X\\par",
       [](const QTextCharFormat&, const QFont& f) { return f.bold(); }},
      {"italic", "\\pard\\plain\\i X\\par",
       [](const QTextCharFormat&, const QFont& f) { return f.italic(); }},
      {"underline", "\\pard\\plain\\ul X\\par",
       [](const QTextCharFormat&, const QFont& f) { return f.underline(); }},
      {"plain is none of them", "\\pard\\plain\\b\\i\\ul\\plain X\\par",
       [](const QTextCharFormat&, const QFont& f) {
         return !f.bold() && !f.italic() && !f.underline() && f.pointSizeF() == 12;
       }},
      {"Times New Roman comes as Liberation Serif", "\\pard\\plain X\\par",
       [](const QTextCharFormat&, const QFont& f) {
         return QFontInfo(f).family() == "Liberation Serif";
       }},
  };
  for (const Row& row : rows) {
    PageLayout layout(read(worksheet(row.paragraph)));
    const QTextFragment fragment = block(layout, 0).begin().fragment();
    ASSERT_TRUE(fragment.isValid()) << row.name;
    EXPECT_TRUE(row.check(fragment.charFormat(), fragment.charFormat().font())) << row.name;
  }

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
  PageLayout layout(read(worksheet("\\pard\\qc\\plain\\fs18 IN THE IOWA DISTRICT COURT\\par")));
  QTextLine line = block(layout, 0).layout()->lineAt(0);
  const double middle = line.naturalTextRect().center().x();
  EXPECT_NEAR(middle, (12240 - 2 * 1440) / 2.0, 2);
}

}  // namespace
}  // namespace richtext
