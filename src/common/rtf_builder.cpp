/*
 * Builds RTF source by appending to one string, with a flag that tells whether the last thing
 * written is a control word still lacking its delimiter. The formatting methods go through word(),
 * which sets the flag; text(), append() and delimit() consult it to decide whether a blank is due,
 * and then update it. Calls therefore take effect strictly in the order they are made, and a
 * method that writes to the string directly must leave the flag true to what it wrote.
 */
#include "common/rtf_builder.h"

#include <algorithm>

#include "common/code_page.h"
#include "common/rtf.h"

namespace common {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Ends in an undelimited control word, which header() accounts for when no colour table follows.
std::string margins(const RtfHeader& h) {
  return "\\margl" + std::to_string(h.marginLeft) + "\\margr" + std::to_string(h.marginRight) +
         "\\margt" + std::to_string(h.marginTop) + "\\margb" + std::to_string(h.marginBottom) +
         "\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar\\viewkind1\\subfontbysize \\sectd "
         "\\sbknone\\headery1440\\footery1440\\endnhere\\endnhere";
}

std::string fontEntry(const RtfHeader& h, int number) {
  // Only font 0 can go without its number; later entries carry theirs whatever numberedFont says.
  std::string entry = h.numberedFont || number > 0 ? "{\\f" + std::to_string(number) : "{";
  entry += h.family == RtfHeader::Family::Roman ? "\\froman" : "\\fswiss";
  return entry + " \\fcharset0 \\fprq2 Times New Roman;}";
}

std::string colourTable(const std::vector<std::uint32_t>& colours) {
  std::string table = "{\\colortbl ;";
  for (std::uint32_t c : colours) {
    // 0xFFF0F0 becomes "\red255\green240\blue240;". The lone ";" that opens the table is the entry
    // of colour 0, so the first colour listed is number 1.
    table += "\\red" + std::to_string((c >> 16) & 0xFF) + "\\green" +
             std::to_string((c >> 8) & 0xFF) + "\\blue" + std::to_string(c & 0xFF) + ";";
  }
  return table + "}";
}

}  // namespace

// The flag starts false, so the begun text is taken to end with no control word open: text added
// next gets no blank.
RtfBuilder::RtfBuilder(std::string begun) : out_(std::move(begun)) {}

RtfBuilder& RtfBuilder::header(const RtfHeader& h) {
  std::vector<std::string> pieces{"{\\rtf1\\ansi \\deflang1033\\deff0"};
  std::vector<std::string> fonts;
  // At least one font is declared, even when the header asks for 0.
  for (int n = 0; n < std::max(1, h.fonts); ++n) fonts.push_back(fontEntry(h, n));
  if (h.oneLine) {
    std::string table = "{\\fonttbl";
    for (const std::string& font : fonts) table += font;
    pieces.push_back(table + "}");
  } else {
    pieces.push_back("{\\fonttbl");
    pieces.insert(pieces.end(), fonts.begin(), fonts.end());
    pieces.push_back("}");
  }
  pieces.push_back(margins(h));
  if (!h.colours.empty()) pieces.push_back(colourTable(h.colours));
  // Line ends go between the pieces, not after the last, so the caller adds the final one with
  // crlf().
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    out_ += pieces[k];
    if (!h.oneLine && k + 1 < pieces.size()) out_ += kLineEnd;
  }
  // The last piece ends in a control word ("\endnhere") or a brace: the caller decides
  // whether the line ends here.
  wordOpen_ = h.colours.empty();
  return *this;
}

// No delimiter is needed before the brace, which itself ends an open control word.
RtfBuilder& RtfBuilder::end(bool trailingBlank) {
  out_ += trailingBlank ? "} " : "}";
  wordOpen_ = false;
  return *this;
}

RtfBuilder& RtfBuilder::text(std::string_view utf8) {
  // Returns before the flag is touched, so a word left open still gets its blank from the next
  // text that is not empty.
  if (utf8.empty()) return *this;
  // Punctuation that closes a phrase follows its word at once, as in "(\i cont'd\i0)" and
  // "PETITIONER\b0, ": it cannot continue the word.
  if (std::string_view(")],.;:").find(utf8.front()) == std::string_view::npos) delimit();
  wordOpen_ = false;
  out_ += rtfEscape(utf8);
  // The escaper ends a text with a control word only after a tab or a line break, and then
  // with its delimiter.
  wordOpen_ = false;
  return *this;
}

RtfBuilder& RtfBuilder::crlf() {
  out_ += kLineEnd;
  wordOpen_ = false;
  return *this;
}

RtfBuilder& RtfBuilder::delimit() {
  // Clearing the flag makes a second call harmless: another blank would be printed as text.
  if (wordOpen_) out_ += ' ';
  wordOpen_ = false;
  return *this;
}

RtfBuilder& RtfBuilder::append(const RtfBuilder& part) {
  // An empty part has its flag false; copying it would lose the blank still owed to the word open
  // here.
  if (part.out_.empty()) return *this;
  // A backslash, a brace or a line end stops the preceding control word by itself, so these need
  // no blank.
  if (std::string_view("\\{}\r\n").find(part.out_.front()) == std::string_view::npos) delimit();
  out_ += part.out_;
  wordOpen_ = part.wordOpen_;
  return *this;
}

RtfBuilder& RtfBuilder::word(std::string_view w) {
  // The backslash also ends any word still open, which is why delimit() is not called first.
  out_ += '\\';
  out_ += w;
  wordOpen_ = true;
  return *this;
}

RtfBuilder& RtfBuilder::word(std::string_view w, int parameter) {
  word(w);
  // The number must touch the word, as in "\tx360"; the flag stays set, since digits need a
  // delimiter as much as letters do.
  out_ += std::to_string(parameter);
  return *this;
}

RtfBuilder& RtfBuilder::pard() { return word("pard"); }

RtfBuilder& RtfBuilder::pard(std::initializer_list<TabStop> stops) {
  // The blank is written even when the list of stops is empty.
  word("pard").delimit();
  for (const TabStop& s : stops) tabStop(s);
  return *this;
}

RtfBuilder& RtfBuilder::tabStop(TabStop stop) {
  // The alignment word has to come before \tx, because it applies to the stop that follows; a \tx
  // alone is a left stop.
  switch (stop.kind) {
    case TabStop::Kind::Left:
      break;
    case TabStop::Kind::Right:
      tqr();
      break;
    case TabStop::Kind::Centre:
      tqc();
      break;
    case TabStop::Kind::ExplicitLeft:
      tql();
      break;
  }
  return tx(stop.twips);
}

RtfBuilder& RtfBuilder::tqr() { return word("tqr"); }
RtfBuilder& RtfBuilder::tqc() { return word("tqc"); }
RtfBuilder& RtfBuilder::tql() { return word("tql"); }
RtfBuilder& RtfBuilder::tx(int twips) { return word("tx", twips); }
RtfBuilder& RtfBuilder::par() { return word("par"); }
RtfBuilder& RtfBuilder::qc() { return word("qc"); }
RtfBuilder& RtfBuilder::ql() { return word("ql"); }
RtfBuilder& RtfBuilder::keepWithNext() { return word("keep").word("keepn"); }
RtfBuilder& RtfBuilder::keepLines() { return word("keep"); }

// \plain resets the character formatting, so size and font must be set after it.
RtfBuilder& RtfBuilder::plain(int halfPoints) { return plainOnly().fs(halfPoints).f(0); }
RtfBuilder& RtfBuilder::plainOnly() { return word("plain"); }
RtfBuilder& RtfBuilder::fs(int halfPoints) { return word("fs", halfPoints); }
RtfBuilder& RtfBuilder::f(int font) { return word("f", font); }
RtfBuilder& RtfBuilder::cf(int colour) { return word("cf", colour); }
RtfBuilder& RtfBuilder::b() { return word("b"); }
RtfBuilder& RtfBuilder::b0() { return word("b0"); }
RtfBuilder& RtfBuilder::i() { return word("i"); }
RtfBuilder& RtfBuilder::i0() { return word("i0"); }
RtfBuilder& RtfBuilder::ul() { return word("ul"); }
RtfBuilder& RtfBuilder::ul0() { return word("ul0"); }
RtfBuilder& RtfBuilder::ulnone() { return word("ulnone"); }
RtfBuilder& RtfBuilder::tab() { return word("tab"); }
RtfBuilder& RtfBuilder::lineBreak() { return word("line"); }
RtfBuilder& RtfBuilder::page() { return word("page"); }

// Of the two blanks in "\fs6  \par" the first ends the control word and the second is the
// paragraph's text. The 3-point size stays in force afterwards, until fs() or plain() sets
// another.
RtfBuilder& RtfBuilder::gap() { return fs(6).text(" ").par(); }

std::string rtfFileBytes(std::string_view document) {
  return cp1252FromUtf8(document) + std::string(kLineEnd);
}

}  // namespace common
