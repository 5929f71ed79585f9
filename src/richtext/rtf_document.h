#pragma once

// The document as the reader understands it: paragraphs of formatted runs on pages with
// margins. The reader fills it, the layout draws it, the writer turns it back into RTF.

#include <cstdint>
#include <string>
#include <vector>

namespace richtext {

// Twips: 1440 to the inch. A US Letter page.
inline constexpr int kPageWidth = 12240;
inline constexpr int kPageHeight = 15840;

struct CharFormat {
  std::string font = "Times New Roman";
  int halfPoints = 24;  // RTF's default size, 12 points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::uint32_t color = 0;  // 0xRRGGBB
  bool hasColor = false;    // false: the automatic colour (black)

  bool operator==(const CharFormat&) const = default;
};

// Within run text: '\t' is a tab, '\n' a line break (not a new paragraph).
struct Run {
  std::u32string text;
  CharFormat format;
  bool operator==(const Run&) const = default;
};

enum class TabKind { kLeft, kRight, kCenter };

struct TabStop {
  int position = 0;  // twips from the left margin
  TabKind kind = TabKind::kLeft;
  bool operator==(const TabStop&) const = default;
};

enum class Align { kLeft, kCenter };

struct Paragraph {
  std::vector<Run> runs;
  std::vector<TabStop> tabs;  // sorted by position
  Align align = Align::kLeft;
  bool pageBreakBefore = false;
  int spaceBefore = 0;  // twips
  int spaceAfter = 0;
  bool keepWithNext = false;  // on the page where the next paragraph starts
  bool keepTogether = false;  // all its lines on one page
  bool widowControl = false;  // no first or last line alone on a page
  CharFormat mark;            // the format at the paragraph's end: it sizes an empty paragraph
  bool operator==(const Paragraph&) const = default;
};

struct Margins {
  int left = 1800;  // RTF's defaults
  int right = 1800;
  int top = 1440;
  int bottom = 1440;
  bool operator==(const Margins&) const = default;
};

struct Document {
  Margins margins;
  std::vector<Paragraph> paragraphs;  // never empty once read
  bool operator==(const Document&) const = default;
};

}  // namespace richtext
