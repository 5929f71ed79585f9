#include "richtext/line_breaker.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace richtext {

namespace {

constexpr qint64 kDefaultTab = 720 * kUnitsPerTwip;

bool isBlank(char32_t c) { return c == U' '; }

// Characters the font's own glyphs show one by one, kerned but without shaping: Latin
// scripts and the punctuation of the documents. Everything else goes through the shaper.
bool isSimple(char32_t c) {
  return (c >= 0x20 && c < 0x2B0) || (c >= 0x2000 && c < 0x2070) || c == 0x20AC;
}

// A glyph's advance as the word processor counts it: whole device pixels.
qint64 wholePixels(qreal advance) { return static_cast<qint64>(std::floor(advance + 0.5)); }

}  // namespace

int LineStore::colorOf(const CharFormat& f) {
  if (!f.hasColor) return 0;
  for (std::size_t i = 1; i < colors.size(); ++i) {
    if (colors[i] == f.color) return static_cast<int>(i);
  }
  colors.push_back(f.color);
  return static_cast<int>(colors.size()) - 1;
}

// A part of the line being built: text [from, to), a tab or a line break.
struct LineBreaker::Piece {
  enum Kind { kText, kTab, kBreak } kind = kText;
  int from = 0, to = 0;
  qint64 x0 = 0, x1 = 0;  // from the line's left end
};

LineBreaker::LineBreaker(FontFaces& faces, LineStore& store, int widthTwips)
    : faces_(faces),
      store_(store),
      width_(std::max<qint64>(1, qint64{widthTwips} * kUnitsPerTwip)) {}

bool LineBreaker::shapeSimply(int from, int to, int face) {
  const Face& f = faces_.face(face);
  FontFile& file = faces_.file(f.file);
  const std::size_t first = gid_.size();
  for (int i = from; i < to; ++i) {
    const char32_t c = t_[static_cast<std::size_t>(i)];
    const quint32 glyph = isSimple(c) ? file.glyph(c) : 0;
    if (glyph == 0) return false;  // a character the font lacks: let the shaper find one
    glyphAt_[static_cast<std::size_t>(i)] = static_cast<int>(gid_.size());
    gid_.push_back(glyph);
  }
  // Each advance with the kerning of the pair it opens, in whole device pixels.
  const int paintFont = faces_.paintFontOfFace(face);
  const double scale = static_cast<double>(f.pixels) / file.unitsPerEm();
  for (std::size_t g = first; g < gid_.size(); ++g) {
    int units = file.advance(gid_[g]);
    if (g + 1 < gid_.size()) units += file.kerning(gid_[g], gid_[g + 1]);
    gfont_.push_back(paintFont);
    gadv_.push_back(wholePixels(units * scale));
  }
  return true;
}

// Complex scripts, combining marks and characters from other fonts: Qt's shaper, its glyphs
// taken in visual order with their advances rounded as above.
void LineBreaker::shapeWithFallback(int from, int to, int face) {
  QString text;
  std::vector<int> utf16At;  // the UTF-16 position of each character boundary
  for (int i = from; i < to; ++i) {
    utf16At.push_back(static_cast<int>(text.size()));
    const char32_t c = t_[static_cast<std::size_t>(i)];
    text += QString::fromUcs4(&c, 1);
  }
  utf16At.push_back(static_cast<int>(text.size()));

  QTextLayout layout(text, faces_.face(face).font);
  QTextOption option;
  option.setUseDesignMetrics(true);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setLineWidth(3e7);
  layout.endLayout();

  struct Placed {
    qreal x;
    quint32 glyph;
    int font;
  };
  std::vector<Placed> placed;
  if (line.isValid()) {
    for (const QGlyphRun& run : line.glyphRuns()) {
      const int font = faces_.paintFontOf(run.rawFont());
      const QList<quint32> ids = run.glyphIndexes();
      const QList<QPointF> at = run.positions();
      for (qsizetype i = 0; i < ids.size() && i < at.size(); ++i)
        placed.push_back({at[i].x(), ids[i], font});
    }
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const Placed& a, const Placed& b) { return a.x < b.x; });
  const qreal end = line.isValid() ? line.naturalTextWidth() : 0;
  const std::size_t first = gid_.size();
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const qreal next = i + 1 < placed.size() ? placed[i + 1].x : end;
    gid_.push_back(placed[i].glyph);
    gfont_.push_back(placed[i].font);
    gadv_.push_back(wholePixels(next - placed[i].x));
  }
  // Each character boundary takes the first glyph that starts at or after it. Text written
  // from right to left is one piece whose glyphs stay together: no line breaks inside it.
  bool rightToLeft = false;
  for (int i = from; i < to; ++i) {
    const QChar::Direction d = QChar::direction(t_[static_cast<std::size_t>(i)]);
    rightToLeft = rightToLeft || d == QChar::DirR || d == QChar::DirAL;
  }
  int last = static_cast<int>(first);
  for (int i = from; i < to; ++i) {
    int at = static_cast<int>(first);
    if (!rightToLeft) {
      int pos = utf16At[static_cast<std::size_t>(i - from)];
      const qreal x = line.isValid() ? line.cursorToX(&pos) : 0;
      auto glyph = std::lower_bound(placed.begin(), placed.end(), x - 1e-3,
                                    [](const Placed& p, qreal v) { return p.x < v; });
      at = std::max(last, static_cast<int>(first + (glyph - placed.begin())));
    }
    glyphAt_[static_cast<std::size_t>(i)] = last = at;
  }
}

void LineBreaker::shape(int from, int to, int face) {
  // Long texts are shaped in parts, at a blank, so that no part outgrows the shaper's numbers
  // (26.6 fixed point in 32 bits: a few million device pixels).
  const int kPart = std::clamp(12'000'000 / std::max(1, faces_.face(face).pixels), 16, 4000);
  while (to - from > kPart) {
    int cut = from + kPart;
    while (cut > from + kPart / 2 && !isBlank(t_[static_cast<std::size_t>(cut - 1)])) --cut;
    shape(from, cut, face);
    from = cut;
  }
  if (from == to) return;
  const std::size_t glyphs = gid_.size();
  if (shapeSimply(from, to, face)) return;
  gid_.resize(glyphs);
  gfont_.resize(glyphs);
  gadv_.resize(glyphs);
  shapeWithFallback(from, to, face);
}

// Blanks in a row, as word processors set them: each a sixth of an em wider than a blank alone
// (LibreOffice puts a six-per-em space before each), within one stretch of one format.
void LineBreaker::widenSpaceRuns() {
  const int n = static_cast<int>(t_.size());
  auto blank = [this](int c) { return isBlank(t_[static_cast<std::size_t>(c)]); };
  auto samePortion = [this](int a, int b) {
    const std::size_t i = static_cast<std::size_t>(a), k = static_cast<std::size_t>(b);
    return faceAt_[i] == faceAt_[k] && colorAt_[i] == colorAt_[k] &&
           underlineAt_[i] == underlineAt_[k];
  };
  for (int c = 0; c < n; ++c) {
    if (!blank(c)) continue;
    const bool inRow = (c > 0 && blank(c - 1) && samePortion(c - 1, c)) ||
                       (c + 1 < n && blank(c + 1) && samePortion(c, c + 1));
    const int g = glyphAt_[static_cast<std::size_t>(c)];
    if (!inRow || glyphAt_[static_cast<std::size_t>(c) + 1] != g + 1) continue;
    const Face& face = faces_.face(faceAt_[static_cast<std::size_t>(c)]);
    gadv_[static_cast<std::size_t>(g)] += wholePixels(face.pixels / 6.0);
  }
}

void LineBreaker::findBreaks() {
  if (breaksFound_) return;
  breaksFound_ = true;
  const std::size_t n = t_.size();
  canBreak_.assign(n + 1, 0);
  QString text;
  std::vector<int> charAt;  // the character of each UTF-16 position
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = t_[i];
    const QString part = QString::fromUcs4(&c, 1);
    for (qsizetype k = 0; k < part.size(); ++k) charAt.push_back(static_cast<int>(i));
    text += part;
  }
  charAt.push_back(static_cast<int>(n));
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    if (at >= static_cast<qsizetype>(charAt.size())) break;
    canBreak_[static_cast<std::size_t>(charAt[static_cast<std::size_t>(at)])] = 1;
  }
}

qint64 LineBreaker::nextStop(const Paragraph& p, qint64 x, TabKind& kind) const {
  for (const TabStop& t : p.tabs) {
    const qint64 at = qint64{t.position} * kUnitsPerTwip;
    if (at > x) {
      kind = t.kind;
      return at;
    }
  }
  // Past the last stop set, a left stop every half inch.
  kind = TabKind::kLeft;
  return (x / kDefaultTab + 1) * kDefaultTab;
}

int LineBreaker::lay(const Paragraph& p) {
  t_.clear();
  faceAt_.clear();
  colorAt_.clear();
  underlineAt_.clear();
  for (const Run& r : p.runs) {
    const int face = faces_.faceOf(r.format);
    const int color = store_.colorOf(r.format);
    for (char32_t c : r.text) {
      t_ += c;
      faceAt_.push_back(face);
      colorAt_.push_back(color);
      underlineAt_.push_back(r.format.underline ? 1 : 0);
    }
  }
  markFace_ = faces_.faceOf(p.mark);
  const int n = static_cast<int>(t_.size());
  glyphAt_.assign(static_cast<std::size_t>(n) + 1, 0);
  gid_.clear();
  gfont_.clear();
  gadv_.clear();
  breaksFound_ = false;

  // Shape each stretch of one format between tabs and line breaks.
  for (int c = 0; c < n;) {
    const char32_t ch = t_[static_cast<std::size_t>(c)];
    if (ch == U'\t' || ch == U'\n') {
      glyphAt_[static_cast<std::size_t>(c)] = static_cast<int>(gid_.size());
      ++c;
      continue;
    }
    int e = c;
    while (e < n && t_[static_cast<std::size_t>(e)] != U'\t' &&
           t_[static_cast<std::size_t>(e)] != U'\n' &&
           faceAt_[static_cast<std::size_t>(e)] == faceAt_[static_cast<std::size_t>(c)]) {
      ++e;
    }
    shape(c, e, faceAt_[static_cast<std::size_t>(c)]);
    c = e;
  }
  glyphAt_[static_cast<std::size_t>(n)] = static_cast<int>(gid_.size());
  widenSpaceRuns();
  gx_.assign(1, 0);
  for (qint64 advance : gadv_) gx_.push_back(gx_.back() + advance);
  auto W = [this](int c) {
    return gx_[static_cast<std::size_t>(glyphAt_[static_cast<std::size_t>(c)])];
  };
  auto blankAt = [this](int c) { return isBlank(t_[static_cast<std::size_t>(c)]); };

  lineCount_ = 0;
  std::vector<Piece> pieces;
  qint64 x = 0;
  int lineStart = 0;
  auto newLine = [&](int at) {
    finishLine(p, pieces);
    pieces.clear();
    x = 0;
    lineStart = at;
  };
  // Text [from, to) at x, one piece per format.
  auto addText = [&](int from, int to) {
    const qint64 start = W(from);
    for (int c = from; c < to;) {
      int e = c + 1;
      while (
          e < to && faceAt_[static_cast<std::size_t>(e)] == faceAt_[static_cast<std::size_t>(c)] &&
          colorAt_[static_cast<std::size_t>(e)] == colorAt_[static_cast<std::size_t>(c)] &&
          underlineAt_[static_cast<std::size_t>(e)] == underlineAt_[static_cast<std::size_t>(c)]) {
        ++e;
      }
      pieces.push_back({Piece::kText, c, e, x + W(c) - start, x + W(e) - start});
      c = e;
    }
    x += W(to) - start;
  };

  int c = 0;
  while (c < n) {
    const char32_t ch = t_[static_cast<std::size_t>(c)];
    if (ch == U'\n') {
      pieces.push_back({Piece::kBreak, c, c + 1, x, x});
      newLine(c + 1);
      ++c;
      continue;
    }
    if (ch == U'\t') {
      TabKind kind = TabKind::kLeft;
      const qint64 stop = nextStop(p, x, kind);
      if (stop > width_) {
        // A stop past the right margin: the tab fills the line, the text goes on below.
        pieces.push_back({Piece::kTab, c, c + 1, x, std::max(x, width_)});
        newLine(c + 1);
        ++c;
        continue;
      }
      qint64 to = stop;
      if (kind != TabKind::kLeft) {
        int g = c + 1;
        while (g < n && t_[static_cast<std::size_t>(g)] != U'\t' &&
               t_[static_cast<std::size_t>(g)] != U'\n')
          ++g;
        int gEnd = g;
        if (g == n || t_[static_cast<std::size_t>(g)] == U'\n') {
          while (gEnd > c + 1 && blankAt(gEnd - 1)) --gEnd;  // blanks at the end hang
        }
        const qint64 w = W(gEnd) - W(c + 1);
        to = std::max(x, kind == TabKind::kRight ? stop - w : stop - w / 2);
      }
      pieces.push_back({Piece::kTab, c, c + 1, x, to});
      x = to;
      ++c;
      continue;
    }
    int e = c;
    while (e < n && t_[static_cast<std::size_t>(e)] != U'\t' &&
           t_[static_cast<std::size_t>(e)] != U'\n')
      ++e;
    auto trimmed = [&](int k) {
      while (k > c && blankAt(k - 1)) --k;
      return k;
    };
    auto fits = [&](int k) { return x + W(trimmed(k)) - W(c) <= width_; };
    if (fits(e)) {
      addText(c, e);
      c = e;
      continue;
    }
    findBreaks();
    int b = -1;
    for (int k = e - 1; k > c; --k) {
      if (canBreak_[static_cast<std::size_t>(k)] && fits(k)) {
        b = k;
        break;
      }
    }
    if (b > c) {
      addText(c, b);
      newLine(b);
      c = b;
      continue;
    }
    if (!pieces.empty() && canBreak_[static_cast<std::size_t>(c)]) {
      newLine(c);
      continue;
    }
    // An opportunity earlier on the line, inside text before a tab.
    int earlier = -1;
    for (int k = c - 1; k > lineStart; --k) {
      if (canBreak_[static_cast<std::size_t>(k)]) {
        earlier = k;
        break;
      }
    }
    if (earlier > lineStart) {
      while (!pieces.empty() && pieces.back().from >= earlier) pieces.pop_back();
      if (!pieces.empty() && pieces.back().to > earlier) {
        Piece& last = pieces.back();
        last.x1 = last.x0 + W(earlier) - W(last.from);
        last.to = earlier;
      }
      newLine(earlier);
      c = earlier;
      continue;
    }
    if (!pieces.empty()) {
      newLine(c);
      continue;
    }
    // A word longer than the line: it breaks after its last character that fits.
    int k = c + 1;
    while (k < e && x + W(k + 1) - W(c) <= width_) ++k;
    addText(c, k);
    newLine(k);
    c = k;
  }
  if (!pieces.empty() || lineCount_ == 0 || (n > 0 && t_.back() == U'\n')) finishLine(p, pieces);
  return lineCount_;
}

void LineBreaker::finish() {
  // Only a store grown well past its contents is copied to a smaller one.
  auto trim = [](auto& v) {
    if (v.capacity() > v.size() + v.size() / 8 + 64) v.shrink_to_fit();
  };
  trim(store_.glyphs);
  trim(store_.glyphX);
  trim(store_.runs);
  trim(store_.rules);
  trim(store_.lines);
}

void LineBreaker::finishLine(const Paragraph& p, std::vector<Piece>& pieces) {
  auto at = [](const auto& v, int i) { return v[static_cast<std::size_t>(i)]; };
  auto W = [this](int c) {
    return gx_[static_cast<std::size_t>(glyphAt_[static_cast<std::size_t>(c)])];
  };
  auto blankOnly = [&](const Piece& piece) {
    if (piece.kind != Piece::kText) return false;
    for (int c = piece.from; c < piece.to; ++c) {
      if (!isBlank(at(t_, c))) return false;
    }
    return true;
  };
  // Blanks at the end of a line hang in the margin: they neither size nor widen it.
  int counted = static_cast<int>(pieces.size());
  while (counted > 0 && blankOnly(pieces[static_cast<std::size_t>(counted) - 1])) --counted;
  const int sized = counted > 0 ? counted : static_cast<int>(pieces.size());

  Line line;
  int descent = 0;
  auto size = [&](int face) {
    const Face& f = faces_.face(face);
    line.ascent = std::max(line.ascent, f.ascent);
    descent = std::max(descent, f.height - f.ascent);
  };
  for (int i = 0; i < sized; ++i) size(at(faceAt_, pieces[static_cast<std::size_t>(i)].from));
  if (sized == 0) size(markFace_);
  line.height = line.ascent + descent;

  qint64 right = 0;
  if (counted > 0) {
    const Piece& last = pieces[static_cast<std::size_t>(counted) - 1];
    right = last.x1;
    if (last.kind == Piece::kText) {
      int end = last.to;
      while (end > last.from && isBlank(at(t_, end - 1))) --end;
      right = last.x0 + W(end) - W(last.from);
    }
  }
  if (p.align == Align::kCenter && right < width_) line.x = static_cast<int>((width_ - right) / 2);

  line.firstRun = static_cast<int>(store_.runs.size());
  line.firstRule = static_cast<int>(store_.rules.size());
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    const Piece& piece = pieces[static_cast<std::size_t>(i)];
    const int face = at(faceAt_, piece.from);
    const int color = at(colorAt_, piece.from);
    if (piece.kind == Piece::kText) {
      const int g0 = at(glyphAt_, piece.from), g1 = at(glyphAt_, piece.to);
      const qint64 base = piece.x0 - at(gx_, g0);
      // A run of one paint font whose places from its first glyph fit in 16 bits.
      for (int g = g0; g < g1;) {
        const qint64 x = base + at(gx_, g);
        int h = g + 1;
        while (h < g1 && at(gfont_, h) == at(gfont_, g) && base + at(gx_, h) - x <= 0xFFFF) ++h;
        store_.runs.push_back({at(gfont_, g), color, static_cast<int>(x),
                               static_cast<int>(store_.glyphs.size()), h - g, piece.from, piece.to,
                               static_cast<int>(piece.x1)});
        for (int k = g; k < h; ++k) {
          const quint32 id = at(gid_, k);
          store_.glyphs.push_back(id > 0xFFFF ? 0 : static_cast<quint16>(id));
          store_.glyphX.push_back(static_cast<quint16>(base + at(gx_, k) - x));
        }
        g = h;
      }
    }
    if (!at(underlineAt_, piece.from) || piece.kind == Piece::kBreak || i >= counted) continue;
    qint64 x1 = piece.x1;
    if (piece.kind == Piece::kText && i == counted - 1) x1 = right;
    if (x1 <= piece.x0) continue;
    if (!store_.rules.empty() && static_cast<int>(store_.rules.size()) > line.firstRule) {
      LineRule& last = store_.rules.back();
      if (last.face == face && last.color == color && last.x1 == piece.x0) {
        last.x1 = static_cast<int>(x1);
        continue;
      }
    }
    store_.rules.push_back({static_cast<int>(piece.x0), static_cast<int>(x1), face, color});
  }
  line.runCount = static_cast<int>(store_.runs.size()) - line.firstRun;
  line.ruleCount = static_cast<int>(store_.rules.size()) - line.firstRule;
  store_.lines.push_back(line);
  ++lineCount_;
}

}  // namespace richtext
