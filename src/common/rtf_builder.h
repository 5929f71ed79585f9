#pragma once
// RtfBuilder: the one writer of the documents' RTF. Every generator appends its document
// through it, so the control words live here and every text it is given is escaped.
//
//   RtfBuilder doc;
//   doc.header({}).crlf();                                    // the worksheet's header lines
//   doc.pard({TabStop::right(8800)}).plain().delimit().tab()  // "\pard \tqr\tx8800\plain\fs18\f0
//   \tab"
//      .text("TOTAL:").tab().text(amount).par().crlf();       // "TOTAL:\tab $1.00\par" CR LF
//   doc.end().crlf();                                         // "} " CR LF
//
// Spacing rule: control words follow each other without a blank; the first text after a
// control word gets the one blank that ends the word (RTF reads it as a delimiter, not as
// text), unless it starts with closing punctuation (")", ",", ".", ...), which follows the
// word at once. delimit() writes that blank early, where a document puts one between two
// words.
// A line end (crlf) also ends a word, so text after it starts at once.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// A tab stop, in twips from the left margin.
struct TabStop {
  enum class Kind { Left, Right, Centre, ExplicitLeft };
  Kind kind = Kind::Left;
  int twips = 0;

  static TabStop left(int twips) { return {Kind::Left, twips}; }                  // \txN
  static TabStop right(int twips) { return {Kind::Right, twips}; }                // \tqr\txN
  static TabStop centre(int twips) { return {Kind::Centre, twips}; }              // \tqc\txN
  static TabStop explicitLeft(int twips) { return {Kind::ExplicitLeft, twips}; }  // \tql\txN
};

// The header every document opens with, Worksheet Form 1's by default:
//   {\rtf1\ansi \deflang1033\deff0            CR LF
//   {\fonttbl                                 CR LF
//   {\f0\froman \fcharset0 \fprq2 Times New Roman;}  CR LF
//   }                                         CR LF
//   \margl1440\margr1440\margt720\margb900\hyphhotz936...\endnhere\endnhere  CR LF
// With `oneLine` the font table is one piece ("{\fonttbl{...}}") and nothing ends a line.
// A document that names font 1 declares it too: `fonts` 2 adds
// "{\f1\froman \fcharset0 \fprq2 Times New Roman;}" after font 0.
struct RtfHeader {
  enum class Family { Roman, Swiss };
  Family family = Family::Roman;
  bool numberedFont = true;  // "{\f0\froman ..." rather than "{\froman ..."
  int fonts = 1;             // entries in the font table, each Times New Roman
  bool oneLine = false;
  int marginLeft = 1440, marginRight = 1440, marginTop = 720, marginBottom = 900;
  // 0xRRGGBB of colours 1, 2, ...; none: no colour table. Colour 0 is the automatic one.
  std::vector<std::uint32_t> colours;
};

class RtfBuilder {
 public:
  RtfBuilder() = default;
  // Goes on with a document begun earlier (the second worksheet of a pair).
  explicit RtfBuilder(std::string begun);

  // The document so far: ASCII only, since every character beyond it is escaped.
  const std::string& str() const { return out_; }

  RtfBuilder& header(const RtfHeader& h);
  // Closes the document's group: "} ", or "}" without the blank.
  RtfBuilder& end(bool trailingBlank = true);

  // Text of the document, user text included: "\", "{", "}" and every character beyond
  // ASCII escaped. "Müller {x}" -> "M\'fcller \{x\}".
  RtfBuilder& text(std::string_view utf8);
  // The line end of the file (CR LF); RTF gives it no meaning.
  RtfBuilder& crlf();
  // The blank that ends the last control word, written now.
  RtfBuilder& delimit();
  // A section built apart, as if written here: when it begins with text, the word left open
  // here is ended first. "\\par" + "x" -> "\\par x"; "\\par" + "\\b" -> "\\par\\b".
  RtfBuilder& append(const RtfBuilder& part);

  // Paragraphs: "\pard", or "\pard " and the stops ("\pard \tx360\tqr\tx6880").
  RtfBuilder& pard();
  RtfBuilder& pard(std::initializer_list<TabStop> stops);
  RtfBuilder& tabStop(TabStop stop);
  RtfBuilder& tqr();  // the next \tx is right-aligned, where a document writes them apart
  RtfBuilder& tqc();
  RtfBuilder& tql();
  RtfBuilder& tx(int twips);
  RtfBuilder& par();
  RtfBuilder& qc();
  RtfBuilder& ql();
  // A block that stays whole on one page, as a closing block or a heading with its first
  // line: each of its paragraphs but the last keeps with the next and keeps its lines together
  // ("\keep\keepn"), the last keeps its lines together ("\keep"). Both last to the next \pard.
  RtfBuilder& keepWithNext();
  RtfBuilder& keepLines();

  // Characters: "\plain\fs18\f0" (9 points, font 0), "\plain" alone (RTF's 12 points).
  RtfBuilder& plain(int halfPoints = 18);
  RtfBuilder& plainOnly();
  RtfBuilder& fs(int halfPoints);
  RtfBuilder& f(int font);
  RtfBuilder& cf(int colour);
  RtfBuilder& b();
  RtfBuilder& b0();
  RtfBuilder& i();
  RtfBuilder& i0();
  RtfBuilder& ul();
  RtfBuilder& ul0();
  RtfBuilder& ulnone();

  RtfBuilder& tab();
  RtfBuilder& lineBreak();  // \line: a new line inside the paragraph
  RtfBuilder& page();

  // The small gap between sections: "\fs6  \par", an empty paragraph of 3 points.
  RtfBuilder& gap();

 private:
  RtfBuilder& word(std::string_view word);
  RtfBuilder& word(std::string_view word, int parameter);

  std::string out_;
  bool wordOpen_ = false;  // the last thing written is a control word with no delimiter yet
};

// The bytes of a built document's file: the text in Windows-1252 and one more CR LF.
std::string rtfFileBytes(std::string_view document);

}  // namespace common
