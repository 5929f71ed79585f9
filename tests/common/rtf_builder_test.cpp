/*
 * Compares what RtfBuilder writes with the expected text, byte for byte. Calls are chained on one
 * builder and its state carries over: a control word stays open until something ends it, and text
 * that follows an open word gets one blank unless it begins with closing punctuation. That state
 * also has to survive append(), which joins a part built in another builder. At the end
 * rtfFileBytes turns the finished text into the bytes of a file.
 */
#include "common/rtf_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using common::RtfBuilder;
using common::RtfHeader;
using common::TabStop;

// Stands after the bottom margin in each header expected below, whatever its fonts and line form.
// A colour table comes after it.
constexpr const char* kMargins =
    "\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar\\viewkind1\\subfontbysize \\sectd "
    "\\sbknone\\headery1440\\footery1440\\endnhere\\endnhere";

TEST(RtfBuilder, HeadersOfEachDocumentKind) {
  struct Row {
    const char* name;
    std::function<void(RtfBuilder&)> build;
    std::string bytes;
  };
  RtfHeader swissOneLine;
  swissOneLine.family = RtfHeader::Family::Swiss;
  swissOneLine.oneLine = true;
  swissOneLine.marginTop = 1440;
  // A copy, so it keeps the swiss family, the one-line form and the top margin of 1440 twips, one
  // inch. The rows capture both headers by reference, so these must live until the loop has run.
  RtfHeader coloured = swissOneLine;
  coloured.numberedFont = false;
  // Each colour is 0xRRGGBB: 0x000080 becomes red 0, green 0, blue 128. The table begins with an
  // empty entry numbered 0, so cf(2) picks the second colour, 0xFF0000.
  coloured.colours = {0x000080, 0xFF0000};
  const Row rows[] = {
      {"the worksheet's six lines",
       [](RtfBuilder& d) { d.header({}).crlf().fs(18).delimit().crlf(); },
       std::string("{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n"
                   "{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n"
                   "\\margl1440\\margr1440\\margt720\\margb900") +
           kMargins + "\r\n\\fs18 \r\n"},
      {"one line with a swiss font and an inch at the top",
       [&](RtfBuilder& d) { d.header(swissOneLine).fs(18).qc().text("TITLE").par(); },
       std::string("{\\rtf1\\ansi \\deflang1033\\deff0{\\fonttbl{\\f0\\fswiss \\fcharset0 "
                   "\\fprq2 Times New Roman;}}\\margl1440\\margr1440\\margt1440\\margb900") +
           kMargins + "\\fs18\\qc TITLE\\par"},
      {"a second font declared as the first",
       [](RtfBuilder& d) {
         RtfHeader two;
         two.fonts = 2;
         d.header(two);
       },
       std::string("{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n"
                   "{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman;}\r\n"
                   "{\\f1\\froman \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n"
                   "\\margl1440\\margr1440\\margt720\\margb900") +
           kMargins},
      {"a colour table after the margins, the font unnumbered",
       [&](RtfBuilder& d) { d.header(coloured).plain().cf(2).text("red"); },
       std::string("{\\rtf1\\ansi \\deflang1033\\deff0{\\fonttbl{\\fswiss \\fcharset0 "
                   "\\fprq2 Times New Roman;}}\\margl1440\\margr1440\\margt1440\\margb900") +
           kMargins +
           "{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}"
           "\\plain\\fs18\\f0\\cf2 red"},
  };
  for (const Row& r : rows) {
    RtfBuilder doc;
    r.build(doc);
    EXPECT_EQ(doc.str(), r.bytes) << r.name;
  }
}

TEST(RtfBuilder, ParagraphsTabsEmphasisAndPages) {
  struct Row {
    const char* name;
    std::function<void(RtfBuilder&)> build;
    std::string bytes;
  };
  // An amount after a tab gets the blank, as in \tab $52,000.00, but a comma or closing
  // parenthesis follows at once, as in \i0). plain() adds size and font to \plain, while
  // plainOnly() leaves it bare, which RTF reads as 12 points.
  const Row rows[] = {
      {"a heading row: text after a word gets the one delimiting blank",
       [](RtfBuilder& d) {
         d.pard({TabStop::left(360)}).crlf();
         d.plain().b().text("A.").tab().text("Sources and Amounts of Annual Income:").b0().par();
       },
       "\\pard \\tx360\r\n\\plain\\fs18\\f0\\b A.\\tab Sources and Amounts of Annual "
       "Income:\\b0\\par"},
      {"an amount row with a blank between two words where the document has one",
       [](RtfBuilder& d) {
         d.pard({TabStop::left(6300), TabStop::right(8800)});
         d.plain().delimit().tab().text("TOTAL:").tab().text("$52,000.00").par().crlf();
       },
       "\\pard \\tx6300\\tqr\\tx8800\\plain\\fs18\\f0 \\tab TOTAL:\\tab $52,000.00\\par\r\n"},
      {"every kind of stop, and words written apart",
       [](RtfBuilder& d) {
         d.pard({TabStop::centre(3000), TabStop::explicitLeft(400)});
         d.delimit().tqr().delimit().tx(6880);
       },
       "\\pard \\tqc\\tx3000\\tql\\tx400 \\tqr \\tx6880"},
      {"the continuation heading in italics",
       [](RtfBuilder& d) {
         // delimit() writes the blank itself and so closes the word; text() then adds no second
         // one.
         d.plain().delimit().text("Child Support Guidelines Worksheet (").i().text("cont'd");
         d.i0().text(")").par();
       },
       "\\plain\\fs18\\f0 Child Support Guidelines Worksheet (\\i cont'd\\i0)\\par"},
      {"closing punctuation follows a word at once",
       [](RtfBuilder& d) {
         d.b().text("I.").tab().text("NET MONTHLY INCOME OF PETITIONER").b0().text(", ");
         d.text("JONES").par();
       },
       "\\b I.\\tab NET MONTHLY INCOME OF PETITIONER\\b0, JONES\\par"},
      {"the gap, a page, a 12-point paragraph",
       [](RtfBuilder& d) { d.gap().page().crlf().plainOnly().pard().text("Case No: 7").par(); },
       "\\fs6  \\par\\page\r\n\\plain\\pard Case No: 7\\par"},
      {"a line end ends a word: the next text follows at once",
       [](RtfBuilder& d) { d.plain().crlf().text("Child").par(); },
       "\\plain\\fs18\\f0\r\nChild\\par"},
      {"underlined tabs, alignment, a line break, a font number",
       [](RtfBuilder& d) {
         d.pard().qc().ql().f(1).ul().delimit().tab().tab().ulnone().ul().ul0().lineBreak();
       },
       "\\pard\\qc\\ql\\f1\\ul \\tab\\tab\\ulnone\\ul\\ul0\\line"},
      {"a block kept whole: its paragraphs keep with the next and their lines together, the "
       "last its lines together; the text after a mark keeps its blanks",
       [](RtfBuilder& d) {
         // \keepn stays in force across \par until \pard resets it, so one keepWithNext() covers
         // both paragraphs. The last paragraph asks for keepLines() alone, or it would be tied to
         // whatever follows the block.
         d.text(" ").par().keepWithNext().text("STATE OF IOWA").par().par().crlf();
         d.pard({TabStop::left(5000)}).keepLines().plain().tab().text("(Petitioner)").par();
       },
       " \\par\\keep\\keepn STATE OF IOWA\\par\\par\r\n\\pard \\tx5000\\keep\\plain\\fs18\\f0\\tab "
       "(Petitioner)\\par"},
      {"the closing line", [](RtfBuilder& d) { d.end().crlf(); }, "} \r\n"},
      {"a closing brace alone", [](RtfBuilder& d) { d.end(false); }, "}"},
      {"empty text writes nothing, not even a delimiter",
       [](RtfBuilder& d) { d.b().text("").b0(); }, "\\b\\b0"},
  };
  for (const Row& r : rows) {
    RtfBuilder doc;
    r.build(doc);
    EXPECT_EQ(doc.str(), r.bytes) << r.name;
  }
}

TEST(RtfBuilder, UserTextIsAlwaysEscaped) {
  RtfBuilder doc;
  // ü is 0xFC in Windows-1252. U+1F600 becomes the units 0xD83D and 0xDE00, written as signed
  // numbers: 55357 - 65536 = -10179 and 56832 - 65536 = -8704.
  doc.plain().text("M\xC3\xBCller {\\} \xF0\x9F\x98\x80").par();
  EXPECT_EQ(doc.str(), "\\plain\\fs18\\f0 M\\'fcller \\{\\\\\\} \\u-10179?\\u-8704?\\par");
}

TEST(RtfBuilder, GoesOnWithADocumentBegunEarlier) {
  RtfBuilder first;
  first.header({}).crlf().text("one").page().crlf();
  // The earlier text stops at a line end, so no word is open and the new text goes in without a
  // blank.
  RtfBuilder second(first.str());
  second.text("two").end().crlf();
  EXPECT_EQ(second.str(), first.str() + "two} \r\n");
}

TEST(RtfBuilder, ASectionBuiltApartJoinsAsIfWrittenInPlace) {
  struct Row {
    const char* name;
    std::function<void(RtfBuilder&)> before, part;
    std::string bytes;  // after the part, the text "z"
  };
  const Row rows[] = {
      {"text after an open word gets its delimiter", [](RtfBuilder& d) { d.par(); },
       [](RtfBuilder& s) { s.text("Cash"); }, "\\par Cashz"},
      {"a leading blank stays text", [](RtfBuilder& d) { d.par(); },
       [](RtfBuilder& s) { s.text(" A."); }, "\\par  A.z"},
      {"a control word follows at once", [](RtfBuilder& d) { d.par(); },
       [](RtfBuilder& s) { s.b().text("x"); }, "\\par\\b xz"},
      {"the part's open word stays open", [](RtfBuilder& d) { d.text("a"); },
       [](RtfBuilder& s) { s.tab(); }, "a\\tab z"},
      {"an empty part changes nothing", [](RtfBuilder& d) { d.par(); }, [](RtfBuilder&) {},
       "\\par z"},
  };
  for (const Row& r : rows) {
    RtfBuilder doc, part;
    r.before(doc);
    r.part(part);
    // A part starts in a fresh builder and cannot know what stands before it, so append() has to
    // supply the blank: Cash after \par becomes \par Cash. Where the part begins with a blank,
    // both the delimiter and that blank are kept. The z shows whether a word is open afterwards.
    doc.append(part).text("z");
    EXPECT_EQ(doc.str(), r.bytes) << r.name;
  }
}

TEST(RtfBuilder, TheFileIsTheTextAndOneMoreLineEnd) {
  RtfBuilder doc;
  doc.header({}).crlf().text("\xC3\xBC").end().crlf();
  std::string bytes = common::rtfFileBytes(doc.str());
  EXPECT_EQ(bytes, doc.str() + "\r\n");
  // The brace and its blank, then two line ends, 2 + 4 = 6 bytes. crlf() wrote the first line end
  // and rtfFileBytes the second.
  EXPECT_EQ(bytes.substr(bytes.size() - 6), "} \r\n\r\n");
}

}  // namespace
