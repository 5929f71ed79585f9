#pragma once

// The fonts of a layout, each resolved once: the font engine of every character format, with
// the line metrics word processors use for it.
//
// Widths are measured in device pixels of 8640 dpi, a sixth of a twip, each glyph's advance
// rounded to a whole pixel, and line heights from the font's metrics rounded the same way,
// because LibreOffice lays pages out on such a device: text then fills lines and pages as it
// does there. 9-point Times New Roman: a line of 207 twips, of which 168 above the baseline.

#include <QFont>
#include <QRawFont>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "richtext/rtf_document.h"

namespace richtext {

inline constexpr int kUnitsPerTwip = 6;  // device pixels of the layout

// What layout reads of a font file, read once for all its sizes: the glyph of each
// character, each glyph's advance and the kerning of glyph pairs, in font units.
class FontFile {
 public:
  explicit FontFile(const QRawFont& raw);
  int unitsPerEm() const { return unitsPerEm_; }
  // The glyph of `c`, 0 when the font has none.
  quint32 glyph(char32_t c);
  int advance(quint32 glyph) const;
  int kerning(quint32 left, quint32 right) const;

 private:
  QRawFont raw_;
  int unitsPerEm_ = 1000;
  std::vector<quint16> advances_;
  std::vector<std::pair<quint32, qint16>> kerning_;  // (left << 16 | right), sorted
  std::vector<qint32> glyphs_;                       // of the characters below kCached, -1 unread
  static constexpr char32_t kCached = 0x2100;
};

struct Face {
  QFont font;                  // at the format's size in device pixels
  QRawFont raw;                // its engine
  int file = 0;                // in FontFaces::file()
  int pixels = 0;              // its size
  int height = 0;              // twips, the leading included
  int ascent = 0;              // twips above the baseline, the leading included
  double underlineOffset = 0;  // device pixels below the baseline
  double underlineWidth = 1;   // device pixels
};

class FontFaces {
 public:
  // The face of a format's font, style and size; the same index for the same three.
  int faceOf(const CharFormat& format);
  const Face& face(int index) const { return faces_[static_cast<std::size_t>(index)]; }

  // A font that paints glyphs (a face's own, or one that stands in for characters it lacks).
  int paintFontOf(const QRawFont& raw);
  const QRawFont& paintFont(int index) const {
    return paintFonts_[static_cast<std::size_t>(index)];
  }
  int paintFontOfFace(int face) const { return facePaintFont_[static_cast<std::size_t>(face)]; }
  FontFile& file(int index) { return *files_[static_cast<std::size_t>(index)]; }

 private:
  using Key = std::tuple<std::string, int, bool, bool>;
  std::map<Key, int> byKey_;
  std::map<Key, QRawFont> resolved_;  // of each font and style, at the size first asked for
  std::vector<Face> faces_;
  std::vector<int> facePaintFont_;
  std::vector<QRawFont> paintFonts_;
  std::vector<QString> fileNames_;  // family and style of each file
  std::vector<std::unique_ptr<FontFile>> files_;
};

}  // namespace richtext
