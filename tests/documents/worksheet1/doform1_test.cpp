// The generator as a whole: its framing bytes, what it leaves in the results record, the
// menu row and the key that start it, and its refusal.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/rtf_builder.h"
#include "common/text_value.h"
#include "preview/preview_window.h"
#include "worksheet1_fixture.h"

namespace brm::test {
namespace {

namespace fs = std::filesystem;

// GoogleTest needs its own base class here, and the worksheet fixture beside it lets the tests use
// the program's windows and records by their plain names.
struct Doform1 : WorksheetFixture, ::testing::Test {
  std::string file() const {
    // Binary mode keeps the carriage returns that the framing checks count. A file that doesn't
    // exist reads as an empty string.
    std::ifstream in(program.userp + "~form1.rtf", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// This is compared byte for byte as the start of the file, so the blanks before line ends and the
// doubled control word are part of what is expected.
constexpr const char* kHeader =
    "{\\rtf1\\ansi \\deflang1033\\deff0\r\n"
    "{\\fonttbl\r\n"
    "{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman;}\r\n"
    // Font 1 too, for the noncustodial petitioner's title.
    "{\\f1\\froman \\fcharset0 \\fprq2 Times New Roman;}\r\n"
    "}\r\n"
    "\\margl1440\\margr1440\\margt720\\margb900\\hyphhotz936\\ftnbj\\ftnrstpg\\aftnnar"
    "\\viewkind1\\subfontbysize \\sectd \\sbknone\\headery1440\\footery1440\\endnhere"
    "\\endnhere\r\n"
    "\\fs18 \r\n";

TEST_F(Doform1, TheDocumentMenuBuildsAWholeDocumentShownInThePreview) {
  twoParentCase();
  prepareMainScreen();
  writeProgramFile("brmnoc.txt", scheduleFixture(50, 20000));
  m.show();
  r.petitioner = "";
  m.List4.setListIndex(0);
  const std::string text = file();
  ASSERT_GT(text.size(), std::string(kHeader).size());
  EXPECT_EQ(text.substr(0, std::string(kHeader).size()), kHeader);
  // The ending is six bytes: the brace, a blank and two line ends. The last brace must therefore
  // stand at the size less 6.
  EXPECT_EQ(text.substr(text.size() - 6), "} \r\n\r\n");
  EXPECT_EQ(text.rfind('}'), text.size() - 6) << "nothing follows the closing brace";
  // The record holds the document without the last line end, which is added when the file is
  // written.
  EXPECT_EQ(r.fhh.str() + "\r\n", text);
  EXPECT_EQ(richText.loaded, program.userp + "~form1.rtf");
  EXPECT_EQ(program.Form8.caption, "PREVIEW - ~form1.rtf");
  EXPECT_TRUE(program.Form8.visible());
  EXPECT_EQ(r.v, 1);
  EXPECT_EQ(r.petitioner.str(), "C") << "an empty petitioner is the custodial parent";
  EXPECT_NE(text.find("NET MONTHLY INCOME OF PETITIONER\\b0, MARY JONES"), std::string::npos);
  EXPECT_TRUE(dialogs.messages.empty()) << dialogs.lastPrompt();
}

TEST_F(Doform1, FNineBuildsItWithTheCaseRecomputed) {
  twoParentCase();
  m.userKey(forms::key::F9);
  EXPECT_TRUE(fs::exists(program.userp + "~form1.rtf"));
  // The engine ran: the worksheet prints what it computed.
  EXPECT_GT(r.msa.num(), 0);
  EXPECT_NE(r.fhh.str().find("H. Guideline Amount of Child Support for NCP \\tab\\tab\\tab " +
                             common::format(r.msa.num(), "$##,##0.00")),
            std::string::npos);
}

TEST_F(Doform1, TheTwentyPercentModeRefusesWithoutARunOrAFile) {
  twoParentCase();
  program.Form8.twentypercent = 1;
  m.userKey(forms::key::F9);
  EXPECT_EQ(dialogs.lastPrompt(), "Please use Form #2 while calculating 20% of the gross");
  EXPECT_EQ(dialogs.messages.size(), 1u);
  // The results were never filled, so their being empty shows that the refusal comes before the
  // engine and not merely before the file.
  EXPECT_TRUE(r.ti1.isEmpty()) << "no engine run";
  EXPECT_TRUE(r.fhh.isEmpty());
  EXPECT_EQ(r.v, 0);
  EXPECT_FALSE(fs::exists(program.userp + "~form1.rtf"));
  EXPECT_FALSE(program.Form8.visible());
}

// The refusal asks the mode the document is built in, whatever window set it.
TEST_F(Doform1, TheRefusalFollowsTheTwentyPercentModeOfItsContext) {
  DocumentContext context = documentContext(program);
  EXPECT_FALSE(worksheet1Refusal(context));
  // The mode is switched on through the context, with no window's flag set by name. value_or turns
  // a missing refusal into a failed comparison instead of an exception.
  context.twentyPercent.on = true;
  EXPECT_EQ(worksheet1Refusal(context).value_or(""),
            "Please use Form #2 while calculating 20% of the gross");
}

TEST_F(Doform1, TheEveryOtherYearMarks) {
  // Only modes 1 and 2 mark the page. Mode 3 prints like mode 0 and is set back to 0, while the
  // other modes are left as they were. With shared care the heading refers below instead, and the
  // note is left out even in mode 1.
  struct Row {
    int mode;
    bool shared;
    std::string heading, note;
    int modeAfter;
  } rows[] = {
      {0, false, "OF SUPPORT \\b0\\par", "", 0},
      {3, false, "OF SUPPORT \\b0\\par", "", 0},
      {1, false, "OF SUPPORT - YEAR ONE \\b0\\par",
       "*Claiming kids every other year - this page represents the 1st year for Robert Jones\\par",
       1},
      {2, false, "OF SUPPORT - YEAR TWO \\b0\\par",
       "*Claiming kids every other year - this page represents the 2nd year for Robert Jones\\par",
       2},
      {1, true, "OF SUPPORT  (see below) \\b0", "", 1},
  };
  for (const Row& row : rows) {
    // Each row gets its own program, because the mode and the results would otherwise carry over
    // to the next.
    WorksheetFixture f;
    f.twoParentCase();
    f.r.Check3.setValue(row.shared ? 1 : 0);
    f.r.everyotheryear = row.mode;
    const std::string text = f.worksheet();
    EXPECT_NE(text.find(row.heading), std::string::npos) << row.mode << row.shared;
    if (row.note.empty())
      EXPECT_EQ(text.find("Claiming kids"), std::string::npos) << row.mode << row.shared;
    else
      EXPECT_NE(text.find(row.note), std::string::npos) << row.mode;
    EXPECT_EQ(f.r.everyotheryear.num(), row.modeAfter) << row.mode;
  }
}

TEST_F(Doform1, ItLeavesThePremiumsAndTheVisitationValues) {
  twoParentCase();
  m.Combo14.setText("128 to 147");
  worksheet();
  EXPECT_DOUBLE_EQ(r.f1t13.num(), 150);
  EXPECT_DOUBLE_EQ(r.f1t21.num(), 0);
  EXPECT_DOUBLE_EQ(r.ncpcosthealthins.num(), 150);
  EXPECT_DOUBLE_EQ(r.evperc.num(), 0.15);
  // The amount after the credit is kept beside the full guideline amount, which is not
  // overwritten.
  EXPECT_DOUBLE_EQ(r.emsa.num(), r.msa - r.evc);
}

}  // namespace
}  // namespace brm::test
