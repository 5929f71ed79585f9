/*
 * Streams a PDF to a device, noting where each object starts for the closing cross-reference
 * table. Objects are numbered by object() before they are written, so a page can name the page
 * tree and resources that follow it. Drawing calls between beginPage() and endPage() add operators
 * to content_, which endPage() compresses and writes. Fonts collect their used glyphs in fonts_
 * over the whole file, and finish() then embeds the reduced fonts and writes the shared objects,
 * the table and the trailer. All output has to go through put(), because the offsets come from its
 * byte count.
 */
#include "richtext/pdf_writer.h"

#include <QPainterPath>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "richtext/font_faces.h"

namespace richtext {

namespace {

// Device units in one point, a point being 20 twips.
constexpr double kUnitsPerPoint = 20.0 * kUnitsPerTwip;

// Big-endian, as font tables store their numbers. A read that would leave the table gives 0, so a
// missing or cut-off table reads as zeros.
int u16(const QByteArray& t, qsizetype at) {
  if (at < 0 || at + 2 > t.size()) return 0;
  return (static_cast<unsigned char>(t[at]) << 8) | static_cast<unsigned char>(t[at + 1]);
}
// Two's complement by hand: 0xFFF3 is 65523, and 65523 - 65536 = -13.
int s16(const QByteArray& t, qsizetype at) {
  const int v = u16(t, at);
  return v >= 0x8000 ? v - 0x10000 : v;
}
quint32 u32(const QByteArray& t, qsizetype at) {
  return (static_cast<quint32>(u16(t, at)) << 16) | static_cast<quint32>(u16(t, at + 2));
}
// Overwrites in place, so the array must already reach at + 2; append16() is the one that grows
// it.
void put16(QByteArray& t, qsizetype at, int v) {
  t[at] = static_cast<char>((v >> 8) & 0xFF);
  t[at + 1] = static_cast<char>(v & 0xFF);
}
void put32(QByteArray& t, qsizetype at, quint32 v) {
  put16(t, at, static_cast<int>(v >> 16));
  put16(t, at + 2, static_cast<int>(v & 0xFFFF));
}
void append16(QByteArray& t, int v) {
  t.append(static_cast<char>((v >> 8) & 0xFF));
  t.append(static_cast<char>(v & 0xFF));
}
void append32(QByteArray& t, quint32 v) {
  append16(t, static_cast<int>(v >> 16));
  append16(t, static_cast<int>(v & 0xFFFF));
}

// Numbers as PDF writes them: at most `decimals` decimals, no trailing zeros.
void number(QByteArray& out, double v, int decimals = 2) {
  char buf[40];
  const double scale = std::pow(10.0, decimals);
  // Rounding first sends values that are whole at this precision down the integer path: with two
  // decimals 3.999 becomes 4, and -0.001 becomes 0 without a minus sign.
  const double rounded = std::round(v * scale) / scale;
  if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e15) {
    auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(rounded)).ptr;
    out.append(buf, end - buf);
    return;
  }
  // to_chars ignores the locale, so the separator is the point that PDF requires. Stripping zeros
  // then turns 12.50 into 12.5.
  auto end = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, decimals).ptr;
  while (end > buf && end[-1] == '0') --end;
  out.append(buf, end - buf);
}
void number(QByteArray& out, long long v) {
  char buf[24];
  auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  out.append(buf, end - buf);
}
QByteArray numbers(std::initializer_list<double> values, int decimals = 2) {
  QByteArray out;
  for (double v : values) {
    if (!out.isEmpty()) out += ' ';
    number(out, v, decimals);
  }
  return out;
}

// Four digits each, because glyph codes in the text strings and units in the character map are two
// bytes wide.
void hex4(QByteArray& out, unsigned v) {
  static const char digits[] = "0123456789ABCDEF";
  out.append(digits[(v >> 12) & 15]);
  out.append(digits[(v >> 8) & 15]);
  out.append(digits[(v >> 4) & 15]);
  out.append(digits[v & 15]);
}

QByteArray deflated(const QByteArray& data) {
  // qCompress gives a zlib stream behind four bytes of length: the stream is what
  // FlateDecode reads.
  return qCompress(data, 1).mid(4);
}

// The sfnt checksum: the sum of big-endian 32-bit words, wrapping on overflow. A short last word
// counts as if padded with zeros, so 00 01 00 00 01 gives 0x00010000 + 0x01000000 = 0x01010000.
quint32 tableChecksum(const QByteArray& t) {
  quint32 sum = 0;
  for (qsizetype i = 0; i < t.size(); i += 4) {
    quint32 word = 0;
    for (int k = 0; k < 4; ++k)
      word = (word << 8) | (i + k < t.size() ? static_cast<unsigned char>(t[i + k]) : 0u);
    sum += word;
  }
  return sum;
}

// The character of each glyph that one stands for, from the font's Unicode cmap.
std::map<quint32, char32_t> charactersOf(const QByteArray& cmap, const std::vector<char>& used) {
  std::map<quint32, char32_t> out;
  // The first character found for a glyph wins, so one shared by several characters maps back to
  // the earliest in the table. Glyphs outside the font or not used are passed over.
  auto note = [&](char32_t c, quint32 glyph) {
    if (glyph < used.size() && used[glyph] && !out.count(glyph)) out[glyph] = c;
  };
  qsizetype format4 = -1, format12 = -1;
  for (int i = 0, n = u16(cmap, 2); i < n; ++i) {
    const int platform = u16(cmap, 4 + 8 * i), encoding = u16(cmap, 6 + 8 * i);
    const qsizetype at = u32(cmap, 8 + 8 * i);
    const int format = u16(cmap, at);
    if (format == 12 && (platform == 3 || platform == 0)) format12 = at;
    if (format == 4 && (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 0))))
      format4 = at;
  }
  // Format 12 is preferred because it reaches characters above U+FFFF, which format 4 cannot hold.
  if (format12 >= 0) {
    const quint32 groups = u32(cmap, format12 + 12);
    for (quint32 g = 0; g < groups && format12 + 16 + 12 * qsizetype(g) + 12 <= cmap.size(); ++g) {
      const qsizetype at = format12 + 16 + 12 * qsizetype(g);
      const quint32 first = u32(cmap, at), last = u32(cmap, at + 4), glyph = u32(cmap, at + 8);
      // The cap of 65536 characters a group bounds the loop when a damaged table gives a huge
      // range, and also ends it if c wraps around.
      for (quint32 c = first; c <= last && c - first < 0x10000; ++c) note(c, glyph + (c - first));
    }
  } else if (format4 >= 0) {
    // The table stores twice the segment count. Four parallel arrays follow the 14-byte header,
    // with two bytes of padding between the ends and the starts.
    const int segments = u16(cmap, format4 + 6) / 2;
    const qsizetype ends = format4 + 14, starts = ends + 2 * segments + 2,
                    deltas = starts + 2 * segments, offsets = deltas + 2 * segments;
    for (int s = 0; s < segments; ++s) {
      const int end = u16(cmap, ends + 2 * s), start = u16(cmap, starts + 2 * s);
      const int delta = s16(cmap, deltas + 2 * s), offset = u16(cmap, offsets + 2 * s);
      // 0xFFFF is left out because the closing segment uses it as an end marker, not as a
      // character.
      for (int c = start; c <= end && c != 0xFFFF; ++c) {
        quint32 glyph;
        if (offset == 0) {
          // Deltas work modulo 65536: character 65 with delta -29 is glyph 36.
          glyph = static_cast<quint32>((c + delta) & 0xFFFF);
        } else {
          // The range offset counts bytes from its own place in the array, hence the address of
          // that entry in the sum. A 0 found there means no glyph, and the delta must not be added
          // to it.
          const int g = u16(cmap, offsets + 2 * s + offset + 2 * (c - start));
          glyph = g == 0 ? 0 : static_cast<quint32>((g + delta) & 0xFFFF);
        }
        if (glyph != 0) note(static_cast<char32_t>(c), glyph);
      }
    }
  }
  return out;
}

}  // namespace

// A font of the file: the glyphs the pages show in it, embedded at the end.
struct PdfWriter::Font {
  // The first size met of this font; its tables are the ones embedded for all sizes.
  QRawFont raw;
  QString key;
  int number = 0;   // the Type0 font's object
  QByteArray name;  // "/F0"
  bool embeddable = false;
  int unitsPerEm = 1000;
  // One flag per glyph of the font, as long as widths. Both stay empty when the font is not
  // embeddable.
  std::vector<char> used;
  std::vector<int> widths;  // per glyph, in thousandths of the size
};

PdfWriter::PdfWriter(QIODevice& out, int pageWidthTwips, int pageHeightTwips)
    : out_(out), pageWidth_(pageWidthTwips / 20.0), pageHeight_(pageHeightTwips / 20.0) {
  // The four bytes above 127 in the second line mark the file as binary to tools that would
  // otherwise treat it as text.
  put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
  // Reserved as objects 1, 2 and 3, since pages name them long before finish() can write them.
  catalog_ = object();
  pageTree_ = object();
  resources_ = object();
}

PdfWriter::~PdfWriter() = default;

// Only reserves a number. beginObject() must follow for it before the cross-reference table is
// written, or its entry would keep offset 0.
int PdfWriter::object() {
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size()) - 1;
}

void PdfWriter::put(const QByteArray& bytes) {
  // After one failed or short write nothing more is sent; finish() reports it.
  if (!ok_) return;
  if (out_.write(bytes) != bytes.size()) ok_ = false;
  // Offsets count from the first byte put here, so the device has to stand at the start of the
  // file.
  written_ += bytes.size();
}

void PdfWriter::beginObject(int number) {
  offsets_[static_cast<std::size_t>(number)] = written_;
  put(QByteArray::number(number) + " 0 obj\n");
}

// Extra entries go right behind the filter name, so they must begin with a space. The length is
// that of the compressed bytes, without the line break before endstream.
void PdfWriter::putStream(int number, const QByteArray& data, const QByteArray& entries) {
  const QByteArray packed = deflated(data);
  beginObject(number);
  put("<< /Length " + QByteArray::number(packed.size()) + " /Filter /FlateDecode" + entries +
      " >>\nstream\n");
  put(packed);
  put("\nendstream\nendobj\n");
}

void PdfWriter::beginPage() {
  content_.clear();
  // Device pixels from the top left corner, as layout places things.
  content_ +=
      "q " + numbers({1 / kUnitsPerPoint, 0, 0, -1 / kUnitsPerPoint, 0, pageHeight_}, 8) + " cm\n";
  // PDF starts each page with black as its fill colour, so setColor() need not write it until
  // another colour has come between.
  color_ = 0xFF000000u;
  inPage_ = true;
}

void PdfWriter::endPage() {
  // finish() calls this too, so a page left open is still written and one already ended is not
  // written twice.
  if (!inPage_) return;
  inPage_ = false;
  // Pairs with the q that beginPage() wrote.
  content_ += "Q\n";
  const int contents = object();
  putStream(contents, content_);
  const int page = object();
  beginObject(page);
  put("<< /Type /Page /Parent " + QByteArray::number(pageTree_) + " 0 R /MediaBox [0 0 " +
      numbers({pageWidth_, pageHeight_}) + "] /Resources " + QByteArray::number(resources_) +
      " 0 R /Contents " + QByteArray::number(contents) + " 0 R >>\nendobj\n");
  pages_.push_back(page);
}

void PdfWriter::setColor(QRgb color) {
  // The alpha is forced to opaque so that colours differing only in alpha compare equal and cause
  // no needless operator.
  color = 0xFF000000u | color;
  if (color == color_) return;
  color_ = color;
  content_ +=
      numbers({qRed(color) / 255.0, qGreen(color) / 255.0, qBlue(color) / 255.0}, 3) + " rg\n";
}

PdfWriter::Font& PdfWriter::fontOf(const QRawFont& raw) {
  // The size is not part of the key, so the same face at 10 and 12 points is embedded once. The
  // line break keeps family and style from running together.
  const QString key = raw.familyName() + '\n' + raw.styleName();
  for (auto& font : fonts_) {
    if (font->key == key) return *font;
  }
  auto font = std::make_unique<Font>();
  font->raw = raw;
  font->key = key;
  // Taken even for a font that will not be embedded; finish() has to give the number an object
  // either way.
  font->number = object();
  font->name = "/F" + QByteArray::number(static_cast<int>(fonts_.size()));
  const QByteArray head = raw.fontTable("head");
  const QByteArray maxp = raw.fontTable("maxp");
  const QByteArray hhea = raw.fontTable("hhea");
  const QByteArray hmtx = raw.fontTable("hmtx");
  const int glyphs = u16(maxp, 4);
  // Embedding needs TrueType outlines, their index, a scale and at least one glyph. The last
  // guarantees that glyph 0 exists as a fallback in glyphs().
  font->embeddable = !raw.fontTable("glyf").isEmpty() && !raw.fontTable("loca").isEmpty() &&
                     u16(head, 18) > 0 && glyphs > 0;
  if (font->embeddable) {
    font->unitsPerEm = u16(head, 18);
    font->used.assign(static_cast<std::size_t>(glyphs), 0);
    // Glyphs past the last full metric share its advance, which is what the min() below does. The
    // limits keep the index inside the table and at 0 or more.
    const int metrics = std::max(1, std::min(u16(hhea, 34), static_cast<int>(hmtx.size() / 4)));
    for (int g = 0; g < glyphs; ++g) {
      const int units = u16(hmtx, 4 * std::min(g, metrics - 1));
      // 1139 units in an em of 2048 give 556.
      font->widths.push_back(static_cast<int>(std::lround(units * 1000.0 / font->unitsPerEm)));
    }
  }
  // The vector holds pointers, so references returned earlier stay valid as it grows.
  fonts_.push_back(std::move(font));
  return *fonts_.back();
}

void PdfWriter::glyphs(const QRawFont& raw, QRgb color, double x, double baseline,
                       const quint16* ids, const quint16* xs, int count) {
  if (count <= 0) return;
  // Comes before the choice of path because outlines() fills with the current colour.
  setColor(color);
  Font& font = fontOf(raw);
  if (!font.embeddable) {
    outlines(raw, x, baseline, ids, xs, count);
    return;
  }
  const double size = raw.pixelSize();
  content_ += "BT " + font.name + ' ';
  number(content_, size);
  // The -1 flips the text back, undoing the page's own flip, or the glyphs would stand on their
  // heads.
  content_ += " Tf 1 0 0 -1 ";
  number(content_, x + xs[0]);
  content_ += ' ';
  number(content_, baseline);
  content_ += " Tm [<";
  // Where the text's own advances put the pen, set right wherever it strays from layout's
  // places by more than half a device pixel.
  double pen = 0;
  for (int i = 0; i < count; ++i) {
    // An id beyond the font falls back to glyph 0, the missing glyph.
    const unsigned glyph = ids[i] < font.used.size() ? ids[i] : 0;
    font.used[glyph] = 1;
    hex4(content_, glyph);
    // Uses the same rounded widths that writeFont() puts in the file, so the pen moves as a viewer
    // will move it.
    pen += font.widths[glyph] * size / 1000;
    if (i + 1 == count) break;
    const double target = xs[i + 1] - xs[0];
    if (std::fabs(pen - target) > 0.5) {
      // TJ subtracts its numbers, in thousandths of the size. At size 20, with the pen at 11.12
      // and a target of 10, the number is 56 and moves the pen back by 1.12.
      const long long adjust = std::llround((pen - target) * 1000 / size);
      content_ += "> ";
      number(content_, adjust);
      content_ += " <";
      // Takes off what was written, not the exact distance, so the rounding left over is carried
      // along instead of adding up unseen.
      pen -= adjust * size / 1000;
    }
  }
  content_ += ">] TJ ET\n";
}

void PdfWriter::outlines(const QRawFont& raw, double x, double baseline, const quint16* ids,
                         const quint16* xs, int count) {
  for (int i = 0; i < count; ++i) {
    const QPainterPath path = raw.pathForGlyph(ids[i]);
    // A glyph without ink, such as a space, must not reach the fill operator with no path before
    // it.
    if (path.isEmpty()) continue;
    const double dx = x + xs[i];
    for (int e = 0; e < path.elementCount(); ++e) {
      const QPainterPath::Element el = path.elementAt(e);
      if (el.isMoveTo()) {
        content_ += numbers({dx + el.x, baseline + el.y}) + " m\n";
      } else if (el.isLineTo()) {
        content_ += numbers({dx + el.x, baseline + el.y}) + " l\n";
      } else if (el.isCurveTo() && e + 2 < path.elementCount()) {
        const QPainterPath::Element c2 = path.elementAt(e + 1), end = path.elementAt(e + 2);
        content_ += numbers({dx + el.x, baseline + el.y, dx + c2.x, baseline + c2.y, dx + end.x,
                             baseline + end.y}) +
                    " c\n";
        e += 2;
      }
    }
    // One fill per glyph keeps overlapping neighbours from affecting each other. The operator
    // closes open contours itself.
    content_ += "f\n";
  }
}

void PdfWriter::rectangle(QRgb color, double x, double y, double width, double height) {
  setColor(color);
  content_ += numbers({x, y, width, height}) + " re f\n";
}

// The font program with only the used glyphs' outlines (and the parts of composite ones),
// every glyph keeping its number; its widths, its descriptor and its map to characters.
void PdfWriter::writeFont(Font& font) {
  const QRawFont& raw = font.raw;
  QByteArray head = raw.fontTable("head");
  const QByteArray loca = raw.fontTable("loca"), glyf = raw.fontTable("glyf");
  const int glyphs = static_cast<int>(font.used.size());
  const bool longOffsets = s16(head, 50) != 0;
  auto offset = [&](int g) -> qsizetype {
    // Short offsets are stored halved, so 100 in the table means byte 200.
    return longOffsets ? static_cast<qsizetype>(u32(loca, 4 * g)) : 2 * qsizetype(u16(loca, 2 * g));
  };
  font.used[0] = 1;  // the missing glyph
  // The parts of composite glyphs.
  std::vector<int> todo;
  for (int g = 0; g < glyphs; ++g)
    if (font.used[static_cast<std::size_t>(g)]) todo.push_back(g);
  // A part that was not marked yet is queued and examined in turn, which follows composites of
  // composites. Marking before queueing ends the walk even if parts refer to each other in a
  // circle.
  while (!todo.empty()) {
    const int g = todo.back();
    todo.pop_back();
    const qsizetype start = offset(g), end = offset(g + 1);
    // A negative contour count marks a composite glyph; below 10 bytes there is not even a full
    // glyph header.
    if (end - start < 10 || s16(glyf, start) >= 0) continue;
    qsizetype at = start + 10;
    for (int flags = 0x20; (flags & 0x20) && at + 4 <= end;) {
      // Bit 0x20 says another part follows. Bit 0x1 makes the two arguments words instead of
      // bytes, and 0x8, 0x40 and 0x80 announce one, two or four scale values of two bytes each.
      flags = u16(glyf, at);
      const int part = u16(glyf, at + 2);
      if (part < glyphs && !font.used[static_cast<std::size_t>(part)]) {
        font.used[static_cast<std::size_t>(part)] = 1;
        todo.push_back(part);
      }
      at += 4 + ((flags & 0x1) ? 4 : 2);
      if (flags & 0x8)
        at += 2;
      else if (flags & 0x40)
        at += 4;
      else if (flags & 0x80)
        at += 8;
    }
  }
  QByteArray newGlyf, newLoca;
  for (int g = 0; g < glyphs; ++g) {
    // An unused glyph gets the same offset as its successor, which means an empty outline. Keeping
    // its place leaves the glyph numbers in the pages and in composites valid.
    append32(newLoca, static_cast<quint32>(newGlyf.size()));
    if (!font.used[static_cast<std::size_t>(g)]) continue;
    const qsizetype start = offset(g), end = offset(g + 1);
    if (end > start && end <= glyf.size()) newGlyf += glyf.mid(start, end - start);
    while (newGlyf.size() % 4) newGlyf.append('\0');
  }
  // The index has one entry more than there are glyphs, so that the last one has an end.
  append32(newLoca, static_cast<quint32>(newGlyf.size()));
  // The new index has 32-bit entries, whatever the font had before.
  put16(head, 50, 1);
  // The checksum adjustment must be zero while the checksums are taken; the real value goes in
  // once the whole font is put together.
  put32(head, 8, 0);

  // In ascending order of tag, as the directory requires. Hinting tables that the font lacks are
  // dropped below.
  std::vector<std::pair<QByteArray, QByteArray>> tables = {{"cvt ", raw.fontTable("cvt ")},
                                                           {"fpgm", raw.fontTable("fpgm")},
                                                           {"glyf", newGlyf},
                                                           {"head", head},
                                                           {"hhea", raw.fontTable("hhea")},
                                                           {"hmtx", raw.fontTable("hmtx")},
                                                           {"loca", newLoca},
                                                           {"maxp", raw.fontTable("maxp")},
                                                           {"prep", raw.fontTable("prep")}};
  tables.erase(std::remove_if(tables.begin(), tables.end(),
                              [](const auto& t) { return t.second.isEmpty(); }),
               tables.end());
  QByteArray sfnt;
  const int n = static_cast<int>(tables.size());
  // Search hints of the directory, from the largest power of two not above n: nine tables give 8
  // and 3, so the fields are 128, 3 and 16.
  int power = 1, log = 0;
  while (power * 2 <= n) power *= 2, ++log;
  append32(sfnt, 0x00010000);
  append16(sfnt, n);
  append16(sfnt, power * 16);
  append16(sfnt, log);
  append16(sfnt, n * 16 - power * 16);
  quint32 at = 12 + 16 * static_cast<quint32>(n);
  qsizetype headAt = 0;
  for (const auto& [tag, data] : tables) {
    sfnt += tag;
    append32(sfnt, tableChecksum(data));
    append32(sfnt, at);
    // The directory holds the true length, while the next offset is rounded up to four: 5 bytes
    // take up 8. The loop that copies the data must keep the same order and padding.
    append32(sfnt, static_cast<quint32>(data.size()));
    if (tag == "head") headAt = at;
    at += static_cast<quint32>((data.size() + 3) & ~3);
  }
  for (const auto& [tag, data] : tables) {
    sfnt += data;
    while (sfnt.size() % 4) sfnt.append('\0');
  }
  // Makes the checksum of the finished font come out at the constant the format prescribes.
  put32(sfnt, headAt + 8, 0xB1B0AFBAu - tableChecksum(sfnt));

  // Names, measures and the map to characters.
  QByteArray base = (raw.familyName() + "-" + raw.styleName()).toLatin1();
  // A space would end a PDF name early.
  base.replace(' ', "");
  QByteArray tag = "BRM";
  // A subset's name carries six capitals and a plus sign. The last three spell the object number
  // in base 26, lowest digit first, so fonts get different tags: object 4 gives EAA.
  for (int i = 0, k = font.number; i < 3; ++i, k /= 26) tag += static_cast<char>('A' + k % 26);
  base = tag + "+" + base;
  const QByteArray hhea = raw.fontTable("hhea"), os2 = raw.fontTable("OS/2"),
                   post = raw.fontTable("post");
  auto scaled = [&](int units) { return std::lround(units * 1000.0 / font.unitsPerEm); };
  // The capital height exists from version 2 of the OS/2 table on; otherwise the ascender stands
  // in for it.
  const int capHeight = os2.size() >= 90 && u16(os2, 0) >= 2 ? s16(os2, 88) : s16(hhea, 4);
  // A 16.16 fixed-point number whose whole part is rounded down: -12.5 is stored as -13 and 0.5.
  const double italicAngle = s16(post, 4) + u16(post, 6) / 65536.0;

  // Numbered together because they refer to one another.
  const int fontFile = object(), descriptor = object(), descendant = object(), toUnicode = object();
  // Length1 is the size of the font before compression.
  putStream(fontFile, sfnt, " /Length1 " + QByteArray::number(sfnt.size()));
  beginObject(descriptor);
  put("<< /Type /FontDescriptor /FontName /" + base + " /Flags 4 /FontBBox [" +
      numbers({double(scaled(s16(head, 36))), double(scaled(s16(head, 38))),
               double(scaled(s16(head, 40))), double(scaled(s16(head, 42)))}) +
      "] /ItalicAngle " + numbers({italicAngle}, 4) + " /Ascent " +
      numbers({double(scaled(s16(hhea, 4)))}) + " /Descent " +
      numbers({double(scaled(s16(hhea, 6)))}) + " /CapHeight " +
      numbers({double(scaled(capHeight))}) + " /StemV 80 /FontFile2 " +
      QByteArray::number(fontFile) + " 0 R >>\nendobj\n");

  QByteArray widths;
  // Neighbouring used glyphs share one list: glyphs 3, 4 and 7 give "3 [w3 w4 ] 7 [w7 ]".
  for (int g = 0; g < glyphs;) {
    if (!font.used[static_cast<std::size_t>(g)]) {
      ++g;
      continue;
    }
    widths += QByteArray::number(g) + " [";
    for (; g < glyphs && font.used[static_cast<std::size_t>(g)]; ++g)
      widths += QByteArray::number(font.widths[static_cast<std::size_t>(g)]) + ' ';
    widths += "] ";
  }
  beginObject(descendant);
  put("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + base +
      " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> "
      "/FontDescriptor " +
      QByteArray::number(descriptor) + " 0 R /CIDToGIDMap /Identity /W [" + widths +
      "] >>\nendobj\n");

  const std::map<quint32, char32_t> characters = charactersOf(raw.fontTable("cmap"), font.used);
  QByteArray cmap =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  auto it = characters.begin();
  while (it != characters.end()) {
    QByteArray block;
    int inBlock = 0;
    // A bfchar block may hold at most 100 entries, so longer maps are split. An empty map writes
    // no block.
    for (; it != characters.end() && inBlock < 100; ++it, ++inBlock) {
      block += '<';
      hex4(block, it->first);
      block += "> <";
      const char32_t c = it->second;
      if (c >= 0x10000) {
        // Characters beyond 16 bits are written as a surrogate pair: U+1F600 becomes D83D DE00.
        hex4(block, 0xD800 + ((c - 0x10000) >> 10));
        hex4(block, 0xDC00 + ((c - 0x10000) & 0x3FF));
      } else {
        hex4(block, c);
      }
      block += ">\n";
    }
    cmap += QByteArray::number(inBlock) + " beginbfchar\n" + block + "endbfchar\n";
  }
  cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  putStream(toUnicode, cmap);

  beginObject(font.number);
  put("<< /Type /Font /Subtype /Type0 /BaseFont /" + base +
      " /Encoding /Identity-H /DescendantFonts [" + QByteArray::number(descendant) +
      " 0 R] /ToUnicode " + QByteArray::number(toUnicode) + " 0 R >>\nendobj\n");
}

bool PdfWriter::finish() {
  // Pages come first because their text decides which glyphs the fonts need.
  endPage();
  QByteArray fonts;
  for (auto& font : fonts_) {
    if (!font->embeddable) continue;
    // Creates further objects, so the cross-reference table can only be built after this loop.
    writeFont(*font);
    fonts += font->name + ' ' + QByteArray::number(font->number) + " 0 R ";
  }
  // A font drawn as shapes has no object: an empty dictionary stands in its place.
  for (auto& font : fonts_) {
    if (font->embeddable) continue;
    beginObject(font->number);
    put("<< >>\nendobj\n");
  }
  beginObject(resources_);
  put("<< /Font << " + fonts + ">> >>\nendobj\n");
  QByteArray kids;
  for (int page : pages_) kids += QByteArray::number(page) + " 0 R ";
  beginObject(pageTree_);
  put("<< /Type /Pages /Kids [" + kids + "] /Count " +
      QByteArray::number(static_cast<int>(pages_.size())) + " >>\nendobj\n");
  beginObject(catalog_);
  put("<< /Type /Catalog /Pages " + QByteArray::number(pageTree_) + " 0 R >>\nendobj\n");

  // The trailer points here, so the position is taken before the table is written.
  const qint64 xref = written_;
  QByteArray table = "xref\n0 " + QByteArray::number(static_cast<int>(offsets_.size())) +
                     "\n0000000000 65535 f \n";
  for (std::size_t i = 1; i < offsets_.size(); ++i) {
    // Entries must be exactly 20 bytes, counting the space before the line break, because readers
    // find them by multiplication.
    QByteArray entry = QByteArray::number(offsets_[i]).rightJustified(10, '0');
    table += entry + " 00000 n \n";
  }
  put(table);
  put("trailer\n<< /Size " + QByteArray::number(static_cast<int>(offsets_.size())) + " /Root " +
      QByteArray::number(catalog_) + " 0 R >>\nstartxref\n" + QByteArray::number(xref) +
      "\n%%EOF\n");
  return ok_;
}

}  // namespace richtext
