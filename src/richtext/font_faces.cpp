#include "richtext/font_faces.h"

#include <algorithm>
#include <cmath>

namespace richtext {

namespace {

int u16(const QByteArray& table, int at) {
  if (at + 2 > table.size()) return 0;
  return (static_cast<unsigned char>(table[at]) << 8) | static_cast<unsigned char>(table[at + 1]);
}
int s16(const QByteArray& table, int at) {
  const int v = u16(table, at);
  return v >= 0x8000 ? v - 0x10000 : v;
}

// Device pixels to twips, a half going up.
int toTwips(long pixels) { return static_cast<int>((pixels + kUnitsPerTwip / 2) / kUnitsPerTwip); }

struct LineMetrics {
  long ascent = 0, descent = 0, leading = 0;  // device pixels
};

// The font's line metrics at `pixels` as word processors read them: the hhea table's
// values, those of OS/2 when the font asks for its typographic ones, the Windows values
// when hhea has none; each rounded to a whole pixel.
LineMetrics lineMetrics(const QRawFont& raw, int pixels) {
  const QByteArray head = raw.fontTable("head");
  const QByteArray hhea = raw.fontTable("hhea");
  const QByteArray os2 = raw.fontTable("OS/2");
  const int unitsPerEm = u16(head, 18);
  LineMetrics m;
  if (unitsPerEm <= 0 || hhea.size() < 10) {
    m.ascent = std::lround(raw.ascent());
    m.descent = std::lround(raw.descent());
    m.leading = std::lround(raw.leading());
    return m;
  }
  const double scale = static_cast<double>(pixels) / unitsPerEm;
  double ascent = s16(hhea, 4) * scale;
  double descent = -s16(hhea, 6) * scale;
  double leading = s16(hhea, 8) * scale;
  if (os2.size() >= 78) {
    const int typoAscender = s16(os2, 68), typoDescender = s16(os2, 70);
    if (ascent == 0 && descent == 0) {
      ascent = u16(os2, 74) * scale;
      descent = u16(os2, 76) * scale;
      leading = 0;
    }
    const bool useTypoMetrics = (u16(os2, 62) & (1 << 7)) != 0;
    if (useTypoMetrics && typoAscender >= 0 && typoDescender <= 0) {
      ascent = typoAscender * scale;
      descent = -typoDescender * scale;
      leading = s16(os2, 72) * scale;
    }
  }
  m.ascent = std::lround(ascent);
  m.descent = std::lround(descent);
  m.leading = std::lround(leading);
  return m;
}

quint32 u32(const QByteArray& table, int at) {
  return (static_cast<quint32>(u16(table, at)) << 16) | static_cast<quint32>(u16(table, at + 2));
}

}  // namespace

FontFile::FontFile(const QRawFont& raw) : raw_(raw), glyphs_(kCached, -1) {
  const QByteArray head = raw.fontTable("head");
  if (u16(head, 18) > 0) unitsPerEm_ = u16(head, 18);
  const QByteArray hhea = raw.fontTable("hhea");
  const QByteArray hmtx = raw.fontTable("hmtx");
  const int metrics = std::min(u16(hhea, 34), static_cast<int>(hmtx.size() / 4));
  for (int i = 0; i < metrics; ++i) advances_.push_back(static_cast<quint16>(u16(hmtx, 4 * i)));

  // The kerning table's horizontal pairs (format 0 subtables of version 0).
  const QByteArray kern = raw.fontTable("kern");
  if (kern.size() >= 4 && u16(kern, 0) == 0) {
    int at = 4;
    for (int table = 0, tables = u16(kern, 2); table < tables && at + 6 <= kern.size(); ++table) {
      const int length = u16(kern, at + 2), coverage = u16(kern, at + 4);
      const bool horizontalPairs = (coverage & 0xFF01) == 0x0001 && (coverage & 0x0006) == 0;
      if (horizontalPairs) {
        const int pairs = u16(kern, at + 6);
        for (int i = 0; i < pairs && at + 14 + 6 * i + 6 <= kern.size(); ++i) {
          const int p = at + 14 + 6 * i;
          kerning_.emplace_back(u32(kern, p), static_cast<qint16>(s16(kern, p + 4)));
        }
      }
      if (length <= 0) break;
      at += length;
    }
    std::sort(kerning_.begin(), kerning_.end());
  }
}

quint32 FontFile::glyph(char32_t c) {
  qint32* cached = c < kCached ? &glyphs_[c] : nullptr;
  if (cached && *cached >= 0) return static_cast<quint32>(*cached);
  char16_t units[2];
  int n = 1;
  if (c >= 0x10000) {
    units[0] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    units[1] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    n = 2;
  } else {
    units[0] = static_cast<char16_t>(c);
  }
  quint32 glyphs[2] = {0, 0};
  int count = 2;
  const QChar chars[2] = {QChar(units[0]), QChar(units[1])};
  if (!raw_.glyphIndexesForChars(chars, n, glyphs, &count)) glyphs[0] = 0;
  if (cached) *cached = static_cast<qint32>(glyphs[0]);
  return glyphs[0];
}

int FontFile::advance(quint32 glyph) const {
  if (advances_.empty()) return 0;
  return glyph < advances_.size() ? advances_[glyph] : advances_.back();
}

int FontFile::kerning(quint32 left, quint32 right) const {
  if (kerning_.empty()) return 0;
  const quint32 key = (left << 16) | (right & 0xFFFF);
  auto it =
      std::lower_bound(kerning_.begin(), kerning_.end(), key,
                       [](const std::pair<quint32, qint16>& p, quint32 k) { return p.first < k; });
  return it != kerning_.end() && it->first == key ? it->second : 0;
}

int FontFaces::faceOf(const CharFormat& format) {
  Key key{format.font, format.halfPoints, format.bold, format.italic};
  auto found = byKey_.find(key);
  if (found != byKey_.end()) return found->second;

  // Half-points to device pixels: 10 twips a half-point. The font engine takes no size above
  // 65535 pixels (546 points): a larger font is laid out and drawn at that size.
  const int pixels = std::min(format.halfPoints * 10 * kUnitsPerTwip, 65535);
  QFont font(QString::fromStdString(format.font));
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(pixels);
  font.setBold(format.bold);
  font.setItalic(format.italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  Face face;
  face.font = font;
  // The font database finds a family and style once; other sizes are the same engine's.
  const Key sameFont{format.font, 0, format.bold, format.italic};
  auto same = resolved_.find(sameFont);
  if (same != resolved_.end()) {
    face.raw = same->second;
    face.raw.setPixelSize(pixels);
  } else {
    // The font itself, without the fonts that would stand in for characters it lacks: the
    // shaper finds those when a text needs them.
    QFont alone = font;
    alone.setStyleStrategy(QFont::NoFontMerging);
    face.raw = QRawFont::fromFont(alone);
    // A family the font database cannot open is drawn in the documents' own font.
    if (!face.raw.isValid()) {
      alone.setFamily(QStringLiteral("Times New Roman"));
      face.raw = QRawFont::fromFont(alone);
    }
    resolved_.emplace(sameFont, face.raw);
  }
  face.pixels = pixels;
  const QString fileName = face.raw.familyName() + "\n" + face.raw.styleName();
  auto known = std::find(fileNames_.begin(), fileNames_.end(), fileName);
  face.file = static_cast<int>(known - fileNames_.begin());
  if (known == fileNames_.end()) {
    fileNames_.push_back(fileName);
    files_.push_back(std::make_unique<FontFile>(face.raw));
  }
  const LineMetrics m = lineMetrics(face.raw, pixels);
  face.height = toTwips(m.ascent + m.descent) + toTwips(m.leading);
  face.ascent = toTwips(m.ascent) + toTwips(m.leading);
  face.underlineOffset = face.raw.underlinePosition();
  face.underlineWidth = std::max(1.0, face.raw.lineThickness());

  const int index = static_cast<int>(faces_.size());
  facePaintFont_.push_back(paintFontOf(face.raw));
  faces_.push_back(std::move(face));
  byKey_.emplace(std::move(key), index);
  return index;
}

int FontFaces::paintFontOf(const QRawFont& raw) {
  for (std::size_t i = 0; i < paintFonts_.size(); ++i) {
    if (paintFonts_[i] == raw) return static_cast<int>(i);
  }
  paintFonts_.push_back(raw);
  return static_cast<int>(paintFonts_.size()) - 1;
}

}  // namespace richtext
