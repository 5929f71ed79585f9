#pragma once

// A PDF file of laid out pages, written page by page as the pages are drawn on it: each
// page's glyphs as text in the fonts' own glyph numbering, placed where layout put them, and
// its rules as filled rectangles. At the end each font is embedded with the glyphs the pages
// used, and with what maps them back to their characters, so that the text can be searched,
// copied and read out of the file. Fonts without TrueType outlines are drawn as shapes.
//
//   PdfWriter pdf(file, kPageWidth, kPageHeight);
//   pdf.beginPage(); layout.drawPage(pdf, 1); pdf.endPage();
//   bool written = pdf.finish();

#include <QByteArray>
#include <QIODevice>
#include <QRawFont>
#include <memory>
#include <vector>

#include "richtext/page_layout.h"

namespace richtext {

class PdfWriter : public PageCanvas {
 public:
  PdfWriter(QIODevice& out, int pageWidthTwips, int pageHeightTwips);
  ~PdfWriter() override;

  void beginPage();
  void endPage();
  // Writes the fonts, the page tree and the cross-reference table; false when a write to the
  // device failed on the way.
  bool finish();

  void glyphs(const QRawFont& font, QRgb color, double x, double baseline, const quint16* ids,
              const quint16* xs, int count) override;
  void rectangle(QRgb color, double x, double y, double width, double height) override;

 private:
  struct Font;
  int object();
  void beginObject(int number);
  void put(const QByteArray& bytes);
  void putStream(int number, const QByteArray& data, const QByteArray& entries = {});
  void setColor(QRgb color);
  Font& fontOf(const QRawFont& raw);
  void outlines(const QRawFont& raw, double x, double baseline, const quint16* ids,
                const quint16* xs, int count);
  void writeFont(Font& font);

  QIODevice& out_;
  bool ok_ = true;
  qint64 written_ = 0;
  double pageWidth_, pageHeight_;   // points
  std::vector<qint64> offsets_{0};  // of each object, by number; object 0 is none
  int catalog_, pageTree_, resources_;
  std::vector<int> pages_;
  std::vector<std::unique_ptr<Font>> fonts_;
  QByteArray content_;
  QRgb color_ = 0;
  bool inPage_ = false;
};

}  // namespace richtext
