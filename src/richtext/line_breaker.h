#pragma once

// Breaks paragraphs into lines as a word processor does: the text of each character format is
// shaped once, tabs take their stops, a line ends at the last break opportunity that fits,
// and what painting needs (glyphs, their places, rules, line metrics) is kept in a LineStore,
// four bytes a glyph. Horizontal places are device pixels (kUnitsPerTwip to a twip) from the
// line's left end.

#include <QtGlobal>
#include <cstdint>
#include <string>
#include <vector>

#include "richtext/font_faces.h"
#include "richtext/rtf_document.h"

namespace richtext {

// Glyphs of one paint font and colour, side by side on a line.
struct LineRun {
  int paintFont = 0;
  int color = 0;  // in LineStore::colors
  int x = 0;      // the first glyph's place
  int firstGlyph = 0;
  int glyphCount = 0;
  int charFrom = 0;  // the paragraph's characters they show
  int charTo = 0;
  int right = 0;  // the right end of those characters
};

// An underline: under underlined text and underlined tabs.
struct LineRule {
  int x0 = 0, x1 = 0;
  int face = 0;
  int color = 0;
};

struct Line {
  int height = 0;  // twips
  int ascent = 0;  // twips from the line's top to its baseline
  int x = 0;       // device pixels from the left margin to the line's left end
  int firstRun = 0, runCount = 0;
  int firstRule = 0, ruleCount = 0;
};

struct LineStore {
  std::vector<quint16> glyphs;
  std::vector<quint16> glyphX;  // device pixels from their run's first glyph
  std::vector<LineRun> runs;
  std::vector<LineRule> rules;
  std::vector<Line> lines;
  std::vector<std::uint32_t> colors{0};  // 0xRRGGBB; 0 is the automatic black

  int colorOf(const CharFormat& f);
};

class LineBreaker {
 public:
  LineBreaker(FontFaces& faces, LineStore& store, int widthTwips);
  // Appends the paragraph's lines to the store and returns how many there are (at least one).
  int lay(const Paragraph& p);
  // Gives back what the store holds beyond its contents, once every paragraph is laid.
  void finish();

 private:
  struct Piece;
  void shape(int from, int to, int face);
  bool shapeSimply(int from, int to, int face);
  void shapeWithFallback(int from, int to, int face);
  void widenSpaceRuns();
  void findBreaks();
  qint64 nextStop(const Paragraph& p, qint64 x, TabKind& kind) const;
  void finishLine(const Paragraph& p, std::vector<Piece>& pieces);

  FontFaces& faces_;
  LineStore& store_;
  qint64 width_;  // device pixels

  // The paragraph at hand, character by character (t_) and glyph by glyph.
  std::u32string t_;
  std::vector<int> faceAt_, colorAt_;
  std::vector<char> underlineAt_;
  std::vector<int> glyphAt_;    // the first glyph at or after each character boundary
  std::vector<quint32> gid_;    // glyphs
  std::vector<int> gfont_;      // their paint fonts
  std::vector<qint64> gadv_;    // their advances, device pixels
  std::vector<qint64> gx_;      // x of each glyph's start in the text's own run, tabs left out
  std::vector<char> canBreak_;  // before character c
  bool breaksFound_ = false;
  int lineCount_ = 0;
  int markFace_ = 0;
};

}  // namespace richtext
