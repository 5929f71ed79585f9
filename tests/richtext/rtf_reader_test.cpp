/*
 * Feeds RTF strings to readRtf and checks what comes out, mostly in tables whose rows each hold
 * one input and one expected result. Good input is compared through the one-line picture from
 * describe, damaged input through its plain text or its error message. One test sends the read
 * document through writeRtf and reads it again, which must give an equal document. The last one
 * edits a sample at random and needs only a usable document or a message, then lays the document
 * out.
 */
#include "richtext/rtf_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "describe.h"
#include "richtext/page_layout.h"
#include "richtext/rtf_writer.h"

namespace richtext {
namespace {

// The framing our documents start with, as in Worksheet Form 1.
const std::string kHeader =
    "{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n"
    "{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n";

// The header leaves the outer group open and the brace added here closes it, so a body has to
// balance its own braces. Font 0 is Times New Roman, which describe leaves out, so wrapped rows
// show no font unless they set one.
std::string wrap(const std::string& body) { return kHeader + body + "} \r\n\r\n"; }

// Shared by the tests that compare pictures; the name is printed on failure, since the loops would
// not otherwise tell which row broke.
struct Row {
  const char* name;
  std::string rtf;
  std::string expected;
};

TEST(RtfReader, ReadsEachRuleOfTheSubset) {
  const Row rows[] = {
      {"one blank after a word is its delimiter, a second is text", wrap("\\b  x\\par"), "[<b> x]"},
      {"control symbols take no delimiter", wrap("a\\{ b\\}\\\\ c\\par"), "[<>a{ b}\\ c]"},
      {"hex escapes are Windows-1252", wrap("caf\\'e9 \\'80\\par"), "[<>café €]"},
      {"raw 8-bit bytes are Windows-1252", wrap("caf\xe9\\par"), "[<>café]"},
      {"\\u skips its one stand-in character", wrap("\\u8212?x\\par"), "[<>—x]"},
      {"\\uc0 means no stand-in", wrap("\\uc0\\u8212 x\\par"), "[<>—x]"},
      {"\\u stand-in may be a hex escape", wrap("\\u233\\'e9x\\par"), "[<>éx]"},
      {"\\u surrogate pairs join", wrap("\\u-10179?\\u-8704?\\par"), "[<>\U0001F600]"},
      {"\\plain without a size is 12 points", wrap("\\fs18 a\\plain b\\par"), "[<fs18>a<>b]"},
      {"\\fs2 is one point", wrap("\\fs2 a\\par"), "[<fs2>a]"},
      {"a \\f1 missing from the font table is font 0", wrap("\\f1 a\\par"), "[<>a]"},
      {"a font entry without a number is font 0",
       "{\\rtf1{\\fonttbl{\\fswiss \\fcharset0 Arial;}}\\f0 a\\f1 b\\par}", "[<f:Arial>ab]"},
      {"a font entry keeps its number past a nested group",
       "{\\rtf1{\\fonttbl{\\f0 Courier;}{\\f1{\\*\\panose 0202}Arial;}}\\f1 a\\par}",
       "[<f:Arial>a]"},
      {"bold, italic and underline switch on and off",
       wrap("\\b a\\b0 \\i b\\i0 \\ul c\\ul0 d\\ul e\\ulnone f\\par"),
       "[<b>a<i>b<ul>c<>d<ul>e<>f]"},
      {"\\cfN takes colour N of the table, 0 and unknown ones are automatic",
       wrap("{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}"
            "\\cf2 a\\cf1 b\\cf0 c\\cf9 d\\par"),
       "[<cf#ff0000>a<cf#000080>b<>cd]"},
      {"tab stops of each kind, sorted",
       wrap("\\pard\\tqr\\tx5000\\tqc\\tx3000\\tql\\tx7000\\tx720 a\\par"),
       "[L720 C3000 R5000 L7000 <>a]"},
      {"a tab stop written after the text still applies", wrap("\\pard a\\tab b\\tqr\\tx5000\\par"),
       "[R5000 <>a→b]"},
      {"\\pard resets tabs and alignment but not the characters",
       wrap("\\pard\\qc\\tx100\\b a\\par\\pard b\\par"), "[qc L100 <b>a][<b>b]"},
      {"of \\ql and \\qc the last one wins", wrap("\\pard\\qc\\ql a\\par\\pard\\ql\\qc b\\par"),
       "[<>a][qc <>b]"},
      {"\\page opens the next page with an empty paragraph of its own",
       wrap("a\\par\\fs18\\page\r\n\\pard b\\par"), "[<>a][page |<fs18>][<fs18>b]"},
      {"\\page inside a paragraph ends it", wrap("a\\page b\\par"), "[<>a][page |<>][<>b]"},
      {"a trailing \\page leaves an empty last page", wrap("a\\par\\page"), "[<>a][page |<>]"},
      {"\\pagebb breaks before its paragraph", wrap("a\\par\\pard\\pagebb b\\par"),
       "[<>a][page <>b]"},
      {"spacing and keeps are the paragraph's, until \\pard",
       wrap("\\pard\\sb240\\sa120\\keepn\\keep a\\par b\\par\\pard c\\par"),
       "[sb240 sa120 keepn keep <>a][sb240 sa120 keepn keep <>b][<>c]"},
      {"\\keepn0 and \\keep0 keep as \\keepn and \\keep do: only \\pard ends them",
       wrap("\\keepn0\\keep0 a\\par\\pard b\\par"), "[keepn keep <>a][<>b]"},
      {"\\widowctrl gives every paragraph widow control, \\nowidctlpar takes it from one",
       wrap("\\widowctrl\\pard a\\par\\pard\\nowidctlpar b\\par\\pard c\\par"),
       "[widow <>a][<>b][widow <>c]"},
      {"\\widctlpar gives one paragraph widow control",
       wrap("\\pard\\widctlpar a\\par\\pard b\\par"), "[widow <>a][<>b]"},
      {"quotation marks", wrap("\\lquote a\\rquote  \\ldblquote b\\rdblquote\\par"),
       "[<>\u2018a\u2019 \u201cb\u201d]"},
      {"\\line breaks the line, not the paragraph", wrap("a\\line b\\par"), "[<>a↵b]"},
      {"\\tab and a raw tab byte are tabs", wrap("a\\tab b\tc\\par"), "[<>a→b→c]"},
      {"a group keeps its formatting to itself", wrap("{\\b a}b\\par"), "[<b>a<>b]"},
      {"optional and foreign destinations are skipped",
       wrap("{\\*\\bkmkstart x}a{\\*\\unknown {nested} y}{\\info{\\title t}}b\\par"), "[<>ab]"},
      {"unknown control words are ignored", wrap("\\foo12 a\\bar b\\par"), "[<>ab]"},
      {"CR and LF carry no meaning", wrap("a\r\nb\\par"), "[<>ab]"},
      {"text after the last \\par is a paragraph", wrap("a\\par b"), "[<>a][<>b]"},
      {"an empty paragraph is sized by its mark", wrap("\\fs6  \\par\\fs6 \\par x\\par"),
       "[<fs6> ][|<fs6>][<fs6>x]"},
      {"an empty last paragraph takes the default format", wrap("\\fs6 x\\par\\fs6 \\par"),
       "[<fs6>x][|<>]"},
      {"an empty document is one empty paragraph", wrap(""), "[|<>]"},
  };
  for (const Row& row : rows) {
    ReadResult read = readRtf(row.rtf);
    // A failed read ends the whole test here, as its document would not be worth comparing; a
    // wrong picture below only marks its row and the loop goes on.
    ASSERT_TRUE(read.ok) << row.name << ": " << read.message;
    EXPECT_EQ(describe(read.document), row.expected) << row.name;
  }
}

TEST(RtfReader, ReadsTheMarginsOrTakesTheDefaults) {
  struct MarginRow {
    const char* name;
    std::string rtf;
    Margins expected;
  };
  // The last two numbers of each expected set are top and bottom. They are twips, 1440 to the
  // inch, so without margin words the sides are 1.25 inches and top and bottom 1 inch.
  const MarginRow rows[] = {
      {"worksheet framing",
       wrap("\\margl1440\\margr1440\\margt720\\margb900\\hyphhotz936\\sectd \\sbknone a\\par"),
       {1440, 1440, 720, 900}},
      {"no margins given", wrap("a\\par"), {1800, 1800, 1440, 1440}},
  };
  for (const MarginRow& row : rows) {
    ReadResult read = readRtf(row.rtf);
    ASSERT_TRUE(read.ok) << row.name;
    EXPECT_EQ(read.document.margins, row.expected) << row.name;
  }
}

TEST(RtfReader, DamagedInputFailsClearlyOrShowsWhatItCan) {
  struct BadRow {
    const char* name;
    std::string bytes;
    bool ok;
    std::string textOrMessage;  // the plain text when read, a part of the message otherwise
  };
  // The row with a zero byte passes its length, 9, because a plain C string would end at that
  // first byte. In the 40-letter row a control word stops after 32 letters, so the other 8 become
  // text, and the blank after them is text too rather than a delimiter. Three groups left open
  // still read, while 100000 are refused by a nesting limit.
  const BadRow rows[] = {
      {"empty file", "", false, "not an RTF file"},
      {"plain text", "hello world\r\n", false, "not an RTF file"},
      {"bytes that are not text", std::string("\x00\xff\xfe\x01{\\rtf", 9), false,
       "not an RTF file"},
      {"cut off after some text", "{\\rtf1 abc\\par de", true, "abc\nde"},
      {"cut inside a hex escape", "{\\rtf1 ab\\'e", true, "ab"},
      {"cut inside a control word", "{\\rtf1 ab\\pa", true, "ab"},
      {"cut after a backslash", "{\\rtf1 ab\\", true, "ab"},
      {"stray closing braces end the document", "{\\rtf1 {a}}}}b}", true, "a"},
      {"groups never closed", "{\\rtf1 {\\b {\\i a", true, "a"},
      {"groups nested without end", "{\\rtf1 " + std::string(100000, '{') + "a", false,
       "nested too deeply"},
      {"\\bin longer than the file", "{\\rtf1 a\\bin99999999999 b}", true, "a"},
      {"huge and negative numbers", "{\\rtf1\\fs999999999999999 a\\tx-99999999999 b\\fs-5 c\\par}",
       true, "abc"},
      {"lone surrogate", "{\\rtf1 a\\u-8704?b\\u-10179?\\par}", true, "ab"},
      {"control word of 40 letters", "{\\rtf1 \\" + std::string(40, 'x') + " a}", true,
       "xxxxxxxx a"},
  };
  for (const BadRow& row : rows) {
    ReadResult read = readRtf(row.bytes);
    EXPECT_EQ(read.ok, row.ok) << row.name << ": " << read.message;
    // Branches on what the reader returned, not on what the row expects, so a row with the wrong
    // outcome is still compared and its text or message appears in the failure.
    if (read.ok) {
      EXPECT_EQ(plainText(read.document), row.textOrMessage) << row.name;
    } else {
      EXPECT_NE(read.message.find(row.textOrMessage), std::string::npos)
          << row.name << ": " << read.message;
    }
  }
}

TEST(RtfReader, WhatItTakesTheWriterWritesBackAlike) {
  const Row rows[] = {
      {"\\u with no number is no character", wrap("a\\u?b\\par"), "[<>a?b]"},
      {"\\u0 is no character", wrap("a\\u0?b\\par"), "[<>ab]"},
      {"a control character written as a hex escape", wrap("a\\'01b\\'1fc\\par"), "[<>abc]"},
      {"a control character written as \\u", wrap("a\\u2?b\\par"), "[<>ab]"},
      {"a control character in the font table", "{\\rtf1{\\fonttbl{\\f0 Ti\\'01mes;}}\\f0 a\\par}",
       "[<f:Times>a]"},
      {"a tab in the font table", "{\\rtf1{\\fonttbl{\\f0 A\\'09B\\tab C;}}\\f0 a\\par}",
       "[<f:ABC>a]"},
      {"a no-break space in the font table", "{\\rtf1{\\fonttbl{\\f0 A\\'a0B\\~C;}}\\f0 a\\par}",
       "[<f:A\u00a0B\u00a0C>a]"},
      {"a non-breaking hyphen in the font table", "{\\rtf1{\\fonttbl{\\f0 A\\_B;}}\\f0 a\\par}",
       "[<f:A\u2011B>a]"},
  };
  for (const Row& row : rows) {
    ReadResult read = readRtf(row.rtf);
    ASSERT_TRUE(read.ok) << row.name << ": " << read.message;
    EXPECT_EQ(describe(read.document), row.expected) << row.name;
    ReadResult again = readRtf(writeRtf(read.document));
    ASSERT_TRUE(again.ok) << row.name;
    // Comparing the pictures first gives a readable difference. They do not show everything,
    // margins for one, so the documents themselves are compared as well.
    EXPECT_EQ(describe(again.document), describe(read.document)) << row.name;
    EXPECT_TRUE(again.document == read.document) << row.name;
  }
}

// Mangled copies of a real document: every one reads, or fails with a message, and lays out.
TEST(RtfReader, MangledDocumentsNeverCrash) {
  // Packs a colour table, tab stop, emphasis, escapes, line break and page break into a short
  // text, so that random edits have many kinds of syntax to hit.
  const std::string base = wrap(
      "{\\colortbl ;\\red255\\green0\\blue0;}\\margl1440\\fs18 \\pard "
      "\\tqr\\tx5000\\plain\\fs18\\f0 "
      "Gross\\tab $1.00\\par\\b\\ul x\\tab\\ul0\\b0\\u8212?\\'e9\\cf1 red\\cf0\\line y\\page "
      "z\\par");
  // The fixed seed makes every run produce the same 400 inputs, so a failure can be repeated. The
  // unsigned arithmetic wraps at 32 bits by definition.
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int i = 0; i < 400; ++i) {
    std::string bytes = base;
    const int edits = 1 + static_cast<int>(next() % 6);
    // An erase or a cut can leave nothing, and the remainder by bytes.size() below would then
    // divide by zero, so the edits stop at an empty string.
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
      const std::size_t at = next() % bytes.size();
      switch (next() % 4) {
        case 0:
          bytes[at] = static_cast<char>(next() & 0xFF);
          break;
        case 1:
          // Takes out 1 to 8 bytes; erase stops at the end of the string when fewer are left.
          bytes.erase(at, 1 + next() % 8);
          break;
        case 2:
          // The literal holds six characters, with the backslash at both index 2 and index 4, so
          // the remainder by 6 stays clear of the terminating zero.
          bytes.insert(at, 1, "{}\\'\\;"[next() % 6]);
          break;
        default:
          // Cuts the file off at this position; position 0 empties it and so ends the edits.
          bytes.resize(at);
          break;
      }
    }
    ReadResult read = readRtf(bytes);
    // Refusing a mangled copy is a valid outcome, provided the message says something; there is
    // then no document to lay out.
    if (!read.ok) {
      EXPECT_FALSE(read.message.empty());
      continue;
    }
    // Whatever was read must hold at least one paragraph, as even an empty body gives one empty
    // paragraph.
    ASSERT_FALSE(read.document.paragraphs.empty());
    PageLayout layout(read.document);
    EXPECT_GE(layout.pageCount(), 1);
  }
}

}  // namespace
}  // namespace richtext
