// Documents written by the program's RTF builder read back as they were meant.
#include <gtest/gtest.h>

#include "common/rtf_builder.h"
#include "describe.h"
#include "richtext/rtf_reader.h"

namespace richtext {
namespace {

// Builds a document call by call, turns it into file bytes, reads those back and compares the
// picture describe makes of the result with the text and settings put in.
TEST(BuiltDocument, ReadsBackAsWritten) {
  common::RtfBuilder doc;
  doc.header({}).crlf().fs(18).delimit().crlf();
  doc.pard({common::TabStop::left(360), common::TabStop::right(8800)}).plain().crlf();
  doc.text("Name:").tab().text("M\xC3\xBCller {\\} \xF0\x9F\x98\x80").tab().b().text("$1.00");
  doc.b0().par().crlf();
  doc.plain().delimit().text("(").i().text("cont'd").i0().text(")").par().gap().page().crlf();
  doc.plainOnly().pard().text("Case").par().end().crlf();
  ReadResult read = readRtf(common::rtfFileBytes(doc.str()));
  ASSERT_TRUE(read.ok) << read.message;
  EXPECT_EQ(describe(read.document),
            "[L360 R8800 <fs18>Name:→Müller {\\} \U0001F600→<b fs18>$1.00]"
            "[L360 R8800 <fs18>(<i fs18>cont'd<fs18>)][L360 R8800 <fs6> ]"
            "[page L360 R8800 |<fs6>][<>Case]");
  // The test names no margins itself: 720 and 900 come from the builder's output, where the
  // reader's own defaults would give 1440 for both.
  EXPECT_EQ(read.document.margins.top, 720);
  EXPECT_EQ(read.document.margins.bottom, 900);
}

}  // namespace
}  // namespace richtext
