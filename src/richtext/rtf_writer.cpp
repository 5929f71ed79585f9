/*
 * Turns a document into RTF and plain text, and cuts a part out for copying. writeRtf numbers the
 * fonts and colors of the whole document first, since the header's tables come before the
 * paragraphs that refer to them. plainText, textLength and slice count alike: one position for
 * each character of a run and one for the break between two paragraphs.
 */
#include "richtext/rtf_writer.h"

#include <algorithm>
#include <map>

#include "common/rtf.h"
#include "common/utf8.h"

namespace richtext {

namespace {

// format() looks numbers up with at(), which throws on an unknown entry, so the constructor notes
// each run and each paragraph mark first.
struct Tables {
  std::map<std::string, int> fonts;
  std::map<std::uint32_t, int> colors;

  explicit Tables(const Document& doc) {
    // Font 0 is the default font, which sizes an empty last paragraph when read back.
    const bool emptyLast = !doc.paragraphs.empty() && doc.paragraphs.back().runs.empty();
    fonts[emptyLast ? doc.paragraphs.back().mark.font : std::string("Times New Roman")] = 0;
    // emplace leaves an entry already there alone, so a repeated font or color keeps its number.
    // Colors count from 1.
    auto note = [this](const CharFormat& f) {
      fonts.emplace(f.font, static_cast<int>(fonts.size()));
      if (f.hasColor) colors.emplace(f.color, static_cast<int>(colors.size()) + 1);
    };
    for (const Paragraph& p : doc.paragraphs) {
      for (const Run& r : p.runs) note(r.format);
      note(p.mark);
    }
  }

  // Leaves the outer group open; writeRtf closes it after the last paragraph.
  std::string header(const Document& doc) const {
    std::string out = "{\\rtf1\\ansi\\deff0\n{\\fonttbl";
    std::vector<std::pair<int, std::string>> byNumber;
    for (const auto& [name, n] : fonts) byNumber.emplace_back(n, name);
    std::sort(byNumber.begin(), byNumber.end());
    for (const auto& [n, name] : byNumber) {
      std::u32string wide = common::fromUtf8(name);
      out += "{\\f" + std::to_string(n) + " ";
      for (char32_t c : wide) common::appendRtfChar(out, c);
      out += ";}";
    }
    out += "}\n";
    if (!colors.empty()) {
      std::vector<std::pair<int, std::uint32_t>> byNumber2;
      for (const auto& [rgb, n] : colors) byNumber2.emplace_back(n, rgb);
      // \cfN counts entries by position, so they go out in number order, not the map's order by
      // value. The lone ";" is entry 0, the default color.
      std::sort(byNumber2.begin(), byNumber2.end());
      out += "{\\colortbl ;";
      for (const auto& [n, rgb] : byNumber2) {
        out += "\\red" + std::to_string((rgb >> 16) & 0xFF) + "\\green" +
               std::to_string((rgb >> 8) & 0xFF) + "\\blue" + std::to_string(rgb & 0xFF) + ";";
      }
      out += "}\n";
    }
    const Margins& m = doc.margins;
    out += "\\margl" + std::to_string(m.left) + "\\margr" + std::to_string(m.right) + "\\margt" +
           std::to_string(m.top) + "\\margb" + std::to_string(m.bottom) + "\n";
    return out;
  }

  // \plain clears the previous run's format, so attributes are only switched on. The final space
  // ends the last control word: without it, text "5" after \fs24 would read as \fs245.
  std::string format(const CharFormat& f) const {
    std::string out =
        "\\plain\\f" + std::to_string(fonts.at(f.font)) + "\\fs" + std::to_string(f.halfPoints);
    if (f.bold) out += "\\b";
    if (f.italic) out += "\\i";
    if (f.underline) out += "\\ul";
    if (f.hasColor) out += "\\cf" + std::to_string(colors.at(f.color));
    return out + " ";
  }
};

}  // namespace

std::string writeRtf(const Document& doc) {
  Tables tables(doc);
  std::string out = tables.header(doc);
  for (const Paragraph& p : doc.paragraphs) {
    out += "\\pard";
    if (p.pageBreakBefore) out += "\\pagebb";
    if (p.align == Align::kCenter) out += "\\qc";
    if (p.spaceBefore > 0) out += "\\sb" + std::to_string(p.spaceBefore);
    if (p.spaceAfter > 0) out += "\\sa" + std::to_string(p.spaceAfter);
    if (p.keepWithNext) out += "\\keepn";
    if (p.keepTogether) out += "\\keep";
    out += p.widowControl ? "\\widctlpar" : "\\nowidctlpar";
    for (const TabStop& t : p.tabs) {
      if (t.kind == TabKind::kRight) out += "\\tqr";
      if (t.kind == TabKind::kCenter) out += "\\tqc";
      out += "\\tx" + std::to_string(t.position);
    }
    for (const Run& r : p.runs) {
      out += tables.format(r.format);
      for (char32_t c : r.text) common::appendRtfChar(out, c);
    }
    // The mark's format goes before \par even when there are no runs, which keeps the size of an
    // empty paragraph.
    out += tables.format(p.mark) + "\\par\n";
  }
  out += "}\n";
  return out;
}

std::string plainText(const Document& doc) {
  std::u32string text;
  for (const Paragraph& p : doc.paragraphs) {
    if (&p != &doc.paragraphs.front()) text += U'\n';
    for (const Run& r : p.runs) text += r.text;
  }
  return common::toUtf8(text);
}

// Needs at least one paragraph; a single empty one gives 0.
int textLength(const Document& doc) {
  int n = 0;
  for (const Paragraph& p : doc.paragraphs) {
    for (const Run& r : p.runs) n += static_cast<int>(r.text.size());
    ++n;
  }
  return n - 1;  // no separator after the last paragraph
}

// Makes `offset`, counted from the paragraph's start, a border between runs. An offset already on
// a border, or outside the text, changes nothing.
void splitRuns(Paragraph& p, int offset) {
  int at = 0;
  for (std::size_t i = 0; i < p.runs.size(); ++i) {
    const int size = static_cast<int>(p.runs[i].text.size());
    if (offset > at && offset < at + size) {
      Run tail{p.runs[i].text.substr(offset - at), p.runs[i].format};
      p.runs[i].text.resize(offset - at);
      p.runs.insert(p.runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
      return;
    }
    at += size;
  }
}

Document slice(const Document& doc, int start, int length) {
  Document out;
  out.margins = doc.margins;
  const int end = start + std::max(0, length);
  int pos = 0;
  for (const Paragraph& p : doc.paragraphs) {
    int size = 0;
    for (const Run& r : p.runs) size += static_cast<int>(r.text.size());
    const int pEnd = pos + size;
    // A start on the paragraph's end position still takes it, as an empty part, so the break is
    // copied too. For "ab", "cd", start 1 and length 3 give "b" and "c".
    if (pEnd >= start && pos < end) {
      Paragraph part = p;
      part.runs.clear();
      // A first paragraph entered past its start loses its page break, which belongs to the text
      // cut off.
      if (!out.paragraphs.empty() || start <= pos) {
        part.pageBreakBefore = p.pageBreakBefore;
      } else {
        part.pageBreakBefore = false;
      }
      int at = pos;
      for (const Run& r : p.runs) {
        const int rEnd = at + static_cast<int>(r.text.size());
        const int from = std::max(start, at);
        const int to = std::min(end, rEnd);
        if (from < to) part.runs.push_back(Run{r.text.substr(from - at, to - from), r.format});
        at = rEnd;
      }
      out.paragraphs.push_back(std::move(part));
    }
    pos = pEnd + 1;
    if (pos >= end) break;
  }
  if (out.paragraphs.empty()) out.paragraphs.emplace_back();
  return out;
}

}  // namespace richtext
