#pragma once

// Turns a document back into RTF (for saving and copying) and into plain text.

#include <string>

#include "richtext/rtf_document.h"

namespace richtext {

// RTF that readRtf reads back to the same document: 8-bit, characters beyond ASCII as \'hh
// (Windows-1252) or \uN.
std::string writeRtf(const Document& doc);

// UTF-8 text: paragraphs are separated by "\n", a line break is "\n", a tab "\t".
std::string plainText(const Document& doc);

// Characters (code points) of plainText(doc).
int textLength(const Document& doc);

// The part of `doc` from character `start`, `length` characters long; the paragraph that
// holds the end is kept only as far as the end.
Document slice(const Document& doc, int start, int length);

// Changes the format of the characters in the range (a paragraph's end character stands for
// its mark, which sizes an empty paragraph).
template <typename Fn>
void applyFormat(Document& doc, int start, int length, Fn&& change);

// --- implementation of the template

void splitRuns(Paragraph& p, int offset);

template <typename Fn>
void applyFormat(Document& doc, int start, int length, Fn&& change) {
  const int end = start + length;
  int pos = 0;
  for (Paragraph& p : doc.paragraphs) {
    int size = 0;
    for (const Run& r : p.runs) size += static_cast<int>(r.text.size());
    const int pEnd = pos + size;  // the position of the paragraph's end character
    if (pEnd >= start && pos < end) {
      splitRuns(p, std::max(0, start - pos));
      splitRuns(p, std::min(size, end - pos));
      int at = pos;
      for (Run& r : p.runs) {
        if (at >= start && at < end) change(r.format);
        at += static_cast<int>(r.text.size());
      }
      // The last paragraph has no end character; a range reaching the end takes its mark.
      const bool last = &p == &doc.paragraphs.back();
      if (pEnd >= start && (pEnd < end || (last && pEnd == end && length > 0))) change(p.mark);
    }
    pos = pEnd + 1;
    if (pos >= end) break;
  }
}

}  // namespace richtext
