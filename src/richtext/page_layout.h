#pragma once

// Lays a document out on US Letter pages as a word processor does. Each paragraph is broken
// into lines once (LineBreaker); the lines are then placed page by page with the paragraphs'
// spacing before and after, keep-with-next, keep-lines-together and widow control. Every
// page keeps its own lines, so a page is painted from what layout measured, and a document of
// any length lays out alike. Vertical places are twips, horizontal ones the line breaker's
// device pixels; painting takes twips.

#include <QColor>
#include <QtGlobal>
#include <memory>
#include <string>
#include <vector>

#include "richtext/font_faces.h"
#include "richtext/line_breaker.h"
#include "richtext/rtf_document.h"

class QPainter;
class QRawFont;

namespace richtext {

// What a page is drawn on: glyphs of one font in one colour on a baseline, and filled
// rectangles (the rules). Places are device pixels (kUnitsPerTwip to a twip) from the page's
// top left corner.
class PageCanvas {
 public:
  virtual ~PageCanvas() = default;
  // Glyphs `ids`, each `xs[i]` right of `x`, on the baseline `baseline`.
  virtual void glyphs(const QRawFont& font, QRgb color, double x, double baseline,
                      const quint16* ids, const quint16* xs, int count) = 0;
  virtual void rectangle(QRgb color, double x, double y, double width, double height) = 0;
};

class PageLayout {
 public:
  explicit PageLayout(const Document& doc);

  int pageCount() const { return static_cast<int>(pageStart_.size()); }
  // Paints page `page` (from 1) with the painter's coordinates in twips, (0, 0) at the
  // page's top left corner.
  void paintPage(QPainter& painter, int page) const;
  // Draws page `page` (from 1) on `canvas`.
  void drawPage(PageCanvas& canvas, int page) const;

  // Where a line was placed, for a look at the layout: its page (from 1), its top and
  // baseline in twips from the page's top edge, and its text in parts as drawn, each with
  // its left and right end in twips from the page's left edge.
  struct Part {
    std::u32string text;
    double left = 0, right = 0;
  };
  struct PlacedLine {
    int paragraph = 0;
    int page = 0;
    int top = 0, baseline = 0, height = 0;
    std::vector<Part> parts;
  };
  std::vector<PlacedLine> placedLines(const Document& doc) const;

 private:
  void paginate(const Document& doc);

  Margins margins_;
  FontFaces faces_;
  LineStore store_;
  std::vector<int> paragraphLine_;  // the first line of each paragraph, and one past the last
  std::vector<int> lineTop_;        // twips from the top margin of the line's page
  std::vector<int> pageStart_;      // the first line of each page; a page may hold none
};

}  // namespace richtext
