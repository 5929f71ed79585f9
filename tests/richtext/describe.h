#pragma once

// A one-line picture of a read document, so a test row can state what it expects:
// paragraphs in "[...]", their settings first ("qc", "page", "sb240", "sa120", "keepn", "keep",
// "widow", tab stops "R5000", "C3000", "L720"), then runs as "<format>text" where the format lists
// what differs from plain 12-point Times New Roman ("b", "i", "ul", "fs18", "cf#ff0000",
// "f:Arial"). Tabs show as "→", line breaks as "↵"; an empty paragraph shows its mark's format
// after "|".

#include <cstdio>
#include <string>

#include "common/utf8.h"
#include "richtext/rtf_document.h"

namespace richtext {

inline std::string describeFormat(const CharFormat& f) {
  std::string s;
  auto add = [&s](const std::string& w) { s += (s.empty() ? "" : " ") + w; };
  if (f.bold) add("b");
  if (f.italic) add("i");
  if (f.underline) add("ul");
  if (f.halfPoints != 24) add("fs" + std::to_string(f.halfPoints));
  if (f.hasColor) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "cf#%06x", static_cast<unsigned>(f.color));
    add(buf);
  }
  if (f.font != "Times New Roman") add("f:" + f.font);
  return "<" + s + ">";
}

inline std::string describe(const Document& doc) {
  std::string out;
  for (const Paragraph& p : doc.paragraphs) {
    std::string settings;
    auto add = [&settings](const std::string& w) { settings += w + " "; };
    if (p.pageBreakBefore) add("page");
    if (p.align == Align::kCenter) add("qc");
    if (p.spaceBefore > 0) add("sb" + std::to_string(p.spaceBefore));
    if (p.spaceAfter > 0) add("sa" + std::to_string(p.spaceAfter));
    if (p.keepWithNext) add("keepn");
    if (p.keepTogether) add("keep");
    if (p.widowControl) add("widow");
    for (const TabStop& t : p.tabs) {
      add((t.kind == TabKind::kRight    ? "R"
           : t.kind == TabKind::kCenter ? "C"
                                        : "L") +
          std::to_string(t.position));
    }
    out += "[" + settings;
    for (const Run& r : p.runs) {
      std::string text;
      for (char32_t c : r.text) {
        text += c == U'\t' ? std::string("→") : c == U'\n' ? std::string("↵") : common::toUtf8({c});
      }
      out += describeFormat(r.format) + text;
    }
    if (p.runs.empty()) out += "|" + describeFormat(p.mark);
    out += "]";
  }
  return out;
}

}  // namespace richtext
