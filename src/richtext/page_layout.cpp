/*
 * Measures a whole document once, at construction, and afterwards only reads the result to draw or
 * report pages. The constructor has the line breaker append each paragraph's lines to one store,
 * then paginate gives each line a page and a top. Lines, runs, glyphs and rules sit in flat arrays
 * linked by index, so a paragraph or a page is just a range of line numbers. paintPage wraps a
 * QPainter in a canvas for drawPage, which walks one page's range; placedLines walks the lines of
 * all pages.
 */
#include "richtext/page_layout.h"

#include <QGlyphRun>
#include <QPainter>
#include <algorithm>

namespace richtext {

// The breaker works on faces_ and store_ by reference: the face, paint font and colour numbers it
// leaves in the store are looked up in these same objects when a page is drawn.
PageLayout::PageLayout(const Document& doc) : margins_(doc.margins) {
  const int width = kPageWidth - doc.margins.left - doc.margins.right;
  LineBreaker breaker(faces_, store_, width);
  // A glyph a character as a rule, so the store is sized once instead of grown.
  std::size_t characters = 0, runs = 0;
  for (const Paragraph& p : doc.paragraphs) {
    for (const Run& r : p.runs) {
      runs += 1;
      for (char32_t c : r.text) {
        // A tab or line break ends a stretch of text, so it may add a run; wrapping can add more,
        // and then the vector grows.
        if (c == U'\t' || c == U'\n')
          ++runs;
        else
          ++characters;
      }
    }
  }
  store_.glyphs.reserve(characters);
  store_.glyphX.reserve(characters);
  store_.runs.reserve(runs);
  store_.lines.reserve(doc.paragraphs.size());
  paragraphLine_.reserve(doc.paragraphs.size() + 1);
  for (const Paragraph& p : doc.paragraphs) {
    paragraphLine_.push_back(static_cast<int>(store_.lines.size()));
    breaker.lay(p);
  }
  breaker.finish();
  paragraphLine_.push_back(static_cast<int>(store_.lines.size()));
  paginate(doc);
}

// Places the lines page by page. A page begins at a break the document asks for (a hard
// break, where a paragraph keeps its space before) or where the last one is full (a natural
// break, where that space is dropped). A paragraph that must move to the next page takes the
// paragraphs before it that keep with their next along, unless they began that page.
void PageLayout::paginate(const Document& doc) {
  const int area = std::max(1, kPageHeight - doc.margins.top - doc.margins.bottom);
  const int paragraphs = static_cast<int>(doc.paragraphs.size());
  const int lines = static_cast<int>(store_.lines.size());
  auto height = [this](int line) { return store_.lines[static_cast<std::size_t>(line)].height; };

  struct State {
    int page = 0;
    int y = 0;            // twips used on the page
    bool hardTop = true;  // the page began at a hard break (or is the first)
    bool empty = true;    // nothing placed on the page yet
  };
  std::vector<State> before(static_cast<std::size_t>(paragraphs));
  // Set when a later paragraph takes this one along to the next page. A forced paragraph starts at
  // a page top, and the loop goes back only to one that did not, so it returns to each paragraph
  // at most once and ends.
  std::vector<char> forced(static_cast<std::size_t>(paragraphs), 0);
  std::vector<char> startedAtTop(static_cast<std::size_t>(paragraphs), 0);
  std::vector<int> firstPage(static_cast<std::size_t>(paragraphs), 0);
  std::vector<int> linePage(static_cast<std::size_t>(lines), 0);
  lineTop_.assign(static_cast<std::size_t>(lines), 0);

  State s;
  auto newPage = [&s](bool hard) {
    ++s.page;
    s.y = 0;
    s.hardTop = hard;
    s.empty = true;
  };
  auto place = [&](int line, int y) {
    linePage[static_cast<std::size_t>(line)] = s.page;
    lineTop_[static_cast<std::size_t>(line)] = y;
  };

  for (int i = 0; i < paragraphs;) {
    const Paragraph& p = doc.paragraphs[static_cast<std::size_t>(i)];
    const std::size_t at = static_cast<std::size_t>(i);
    // Saved ahead of the paragraph's own page break, so that going back here decides that break
    // afresh.
    before[at] = s;
    if (p.pageBreakBefore && !(s.page == 0 && s.empty)) {
      newPage(true);
    } else if (forced[at] && !s.empty) {
      newPage(false);
    }
    const int first = paragraphLine_[at];
    const int n = paragraphLine_[at + 1] - first;
    firstPage[at] = s.page;
    startedAtTop[at] = s.empty;
    bool rewound = false;
    for (int k = 0; k < n;) {
      const bool top = s.empty;
      const bool opening = k == 0 && !top;  // the paragraph's first lines follow others
      // Worked out again on each pass: a paragraph with 240 before it that does not fit here comes
      // round with k still 0 on a natural page top, and then gets 0.
      const int space = k == 0 && (!top || s.hardTop) ? p.spaceBefore : 0;
      int y = s.y + space;
      int fit = 0;
      while (k + fit < n) {
        const int h = height(first + k + fit);
        // The first line at a page top is taken even when it is taller than the area; otherwise it
        // would fit on no page and the loop would never advance.
        if (y + h > area && !(top && fit == 0)) break;
        y += h;
        ++fit;
      }
      if (k + fit == n) {
        int line = s.y + space;
        for (int l = k; l < n; ++l) {
          place(first + l, line);
          line += height(first + l);
        }
        // The space after may run past the area; the next paragraph's first line then fails to fit
        // and moves on.
        s.y = y + p.spaceAfter;
        s.empty = false;
        break;
      }
      int take = fit;
      // Only a paragraph that follows others moves whole; one already at a page top has nowhere
      // better to go and is split.
      if (opening && p.keepTogether) take = 0;
      // With 4 lines of which 3 fit, take becomes 2 and the paragraph splits two and two. With 3
      // lines of which 2 fit, take drops to 1 and then, if the paragraph opens below others, to 0,
      // so all of it moves.
      if (p.widowControl && take > 0) {
        if (n - (k + take) == 1) --take;    // no last line alone at the next page's top
        if (opening && take < 2) take = 0;  // nor a first line alone at this one's foot
        // A page top must take something, or the same lines would be tried on new pages forever.
        if (top && take == 0) take = 1;
      }
      if (take == 0 && k == 0 && i > 0) {
        // Moving to the next page: so do the paragraphs before that keep with their next.
        int chain = i;
        while (chain > 0 && doc.paragraphs[static_cast<std::size_t>(chain) - 1].keepWithNext &&
               firstPage[static_cast<std::size_t>(chain) - 1] == s.page &&
               !startedAtTop[static_cast<std::size_t>(chain)]) {
          --chain;
          if (startedAtTop[static_cast<std::size_t>(chain)]) break;
        }
        // If the chain reaches back to the top of this page, moving it would gain no room, so
        // paragraph i moves on alone.
        if (chain < i && !startedAtTop[static_cast<std::size_t>(chain)]) {
          forced[static_cast<std::size_t>(chain)] = 1;
          s = before[static_cast<std::size_t>(chain)];
          i = chain;
          rewound = true;
          break;
        }
      }
      int line = s.y + space;
      for (int l = k; l < k + take; ++l) {
        place(first + l, line);
        line += height(first + l);
      }
      k += take;
      // When take is 0 nothing was placed, and the same lines are tried again on the empty page.
      newPage(false);
    }
    if (!rewound) ++i;
  }

  const int pages = s.page + 1;
  pageStart_.assign(static_cast<std::size_t>(pages), lines);
  // Going backwards, the last write for a page is its lowest line.
  for (int l = lines - 1; l >= 0; --l)
    pageStart_[static_cast<std::size_t>(linePage[static_cast<std::size_t>(l)])] = l;
  // A page without lines takes the start of the page after it, which makes its range empty.
  for (int page = pages - 2; page >= 0; --page) {
    std::size_t pg = static_cast<std::size_t>(page);
    pageStart_[pg] = std::min(pageStart_[pg], pageStart_[pg + 1]);
  }
}

namespace {

// A painter's canvas: glyph runs and filled rectangles.
class PainterCanvas : public PageCanvas {
 public:
  explicit PainterCanvas(QPainter& painter) : painter_(painter) {}
  void glyphs(const QRawFont& font, QRgb color, double x, double baseline, const quint16* ids,
              const quint16* xs, int count) override {
    // QGlyphRun wants 32-bit indexes and points, so the store's 16-bit values are widened here, in
    // lists kept from call to call.
    ids_.resize(count);
    positions_.resize(count);
    for (int g = 0; g < count; ++g) {
      ids_[g] = ids[g];
      positions_[g] = QPointF(xs[g], 0);
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(ids_);
    run.setPositions(positions_);
    // QPainter draws glyphs in the pen's colour; fillRect below is given its own.
    painter_.setPen(QColor(color));
    painter_.drawGlyphRun(QPointF(x, baseline), run);
  }
  void rectangle(QRgb color, double x, double y, double width, double height) override {
    painter_.fillRect(QRectF(x, y, width, height), QColor(color));
  }

 private:
  QPainter& painter_;
  QList<quint32> ids_;
  QList<QPointF> positions_;
};

}  // namespace

void PageLayout::paintPage(QPainter& painter, int page) const {
  painter.save();
  // drawPage counts in device pixels and the caller's painter in twips, so the scale shrinks one
  // to the other.
  painter.scale(1.0 / kUnitsPerTwip, 1.0 / kUnitsPerTwip);
  PainterCanvas canvas(painter);
  drawPage(canvas, page);
  painter.restore();
}

void PageLayout::drawPage(PageCanvas& canvas, int page) const {
  if (page < 1 || page > pageCount()) return;
  const int from = pageStart_[static_cast<std::size_t>(page) - 1];
  const int to = page < pageCount() ? pageStart_[static_cast<std::size_t>(page)]
                                    : static_cast<int>(store_.lines.size());
  // Stored colours have no alpha, so it is set to opaque here: 0 becomes 0xFF000000, solid black.
  auto color = [this](int c) {
    return QRgb(0xFF000000u | store_.colors[static_cast<std::size_t>(c)]);
  };
  const double left = double(margins_.left) * kUnitsPerTwip;
  for (int l = from; l < to; ++l) {
    const Line& line = store_.lines[static_cast<std::size_t>(l)];
    const double x = left + line.x;
    // The vertical places are summed in twips and converted once, whereas line.x is in device
    // pixels already.
    const double baseline =
        double(margins_.top + lineTop_[static_cast<std::size_t>(l)] + line.ascent) * kUnitsPerTwip;
    for (int r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
      const LineRun& run = store_.runs[static_cast<std::size_t>(r)];
      const std::size_t first = static_cast<std::size_t>(run.firstGlyph);
      // A run has at least one glyph, so both addresses are valid; the two arrays run in parallel
      // and share the index.
      canvas.glyphs(faces_.paintFont(run.paintFont), color(run.color), x + run.x, baseline,
                    &store_.glyphs[first], &store_.glyphX[first], run.glyphCount);
    }
    for (int r = line.firstRule; r < line.firstRule + line.ruleCount; ++r) {
      const LineRule& rule = store_.rules[static_cast<std::size_t>(r)];
      const Face& face = faces_.face(rule.face);
      canvas.rectangle(color(rule.color), x + rule.x0, baseline + face.underlineOffset,
                       rule.x1 - rule.x0, face.underlineWidth);
    }
  }
}

std::vector<PageLayout::PlacedLine> PageLayout::placedLines(const Document& doc) const {
  std::vector<PlacedLine> out;
  int page = 0;
  // Line numbers rise with pages, so the page only moves forward, past several at once if some
  // hold no line.
  for (int l = 0; l < static_cast<int>(store_.lines.size()); ++l) {
    while (page + 1 < pageCount() && pageStart_[static_cast<std::size_t>(page) + 1] <= l) ++page;
    const Line& line = store_.lines[static_cast<std::size_t>(l)];
    PlacedLine placed;
    placed.paragraph =
        static_cast<int>(std::upper_bound(paragraphLine_.begin(), paragraphLine_.end(), l) -
                         paragraphLine_.begin() - 1);
    placed.page = page + 1;
    placed.top = margins_.top + lineTop_[static_cast<std::size_t>(l)];
    placed.baseline = placed.top + line.ascent;
    placed.height = line.height;
    // Joined in the order the breaker read the runs, so charFrom and charTo index it directly; doc
    // must be the document laid out.
    std::u32string text;
    for (const Run& r : doc.paragraphs[static_cast<std::size_t>(placed.paragraph)].runs)
      text += r.text;
    for (int r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
      const LineRun& run = store_.runs[static_cast<std::size_t>(r)];
      // Runs cut from one piece of text, by a change of font or by the 16-bit limit on glyph
      // places, share charFrom and the piece's right end, so the first of them stands for the
      // whole piece.
      if (!placed.parts.empty() && r > line.firstRun &&
          store_.runs[static_cast<std::size_t>(r) - 1].charFrom == run.charFrom) {
        continue;  // the same text in another font
      }
      Part part;
      part.text = text.substr(static_cast<std::size_t>(run.charFrom),
                              static_cast<std::size_t>(run.charTo - run.charFrom));
      part.left = margins_.left + (line.x + run.x) / double(kUnitsPerTwip);
      part.right = margins_.left + (line.x + run.right) / double(kUnitsPerTwip);
      placed.parts.push_back(std::move(part));
    }
    out.push_back(std::move(placed));
  }
  return out;
}

}  // namespace richtext
