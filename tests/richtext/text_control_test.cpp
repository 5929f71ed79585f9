/*
 * Runs a TextControl on small RTF documents written to a temporary folder and checks what comes
 * out: text, page count, clipboard, saved RTF, PDF and printer errors. Formatting is compared
 * through describe(), which turns a document into one string, so a round trip is proved by equal
 * strings before and after. PDF output is judged from outside, by poppler's tools where they are
 * installed, and those parts are skipped where they are not. The last test instead starts the
 * converter as a separate process and checks its exit code, its output and the file it leaves.
 */
#include "richtext/text_control.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFont>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "describe.h"
#include "richtext/printers.h"
#include "richtext/rtf_reader.h"

namespace richtext {
namespace {

// Keeps each put as its own entry, in order, so a test can tell a copy that did nothing from one
// that put an empty text. An entry made by setText has an empty rtf.
struct FakeClipboard : platform::Clipboard {
  struct Entry {
    std::string rtf, plain;
  };
  std::vector<Entry> entries;
  void setRtf(const std::string& rtf, const std::string& plain) override {
    entries.push_back({rtf, plain});
  }
  void setText(const std::string& text) override { entries.push_back({"", text}); }
  void clear() override { entries.clear(); }
};

// Gives each test its own folder, clipboard and control, so nothing carries over from one test to
// the next.
class TextControlTest : public testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = dir_.filePath(QString::fromStdString(name)).toStdString();
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before the path is returned to a reader.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Only builds the name; nothing is created, so it also serves for files that must be missing and
  // for output still to be written.
  std::string path(const std::string& name) {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
  }
  static std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void load(const std::string& rtf) {
    // Each load overwrites the same doc.rtf. A failed ASSERT leaves this helper only, marking the
    // test as failed while its body runs on.
    platform::RichTextResult r = control_.loadRtf(write("doc.rtf", rtf));
    ASSERT_TRUE(r.ok) << r.message;
  }

  QTemporaryDir dir_;
  FakeClipboard clipboard_;
  // Holds a pointer to clipboard_, so it is declared after it: members are destroyed in reverse
  // order, and the clipboard outlives the control.
  TextControl control_{&clipboard_};
};

// Two \page words make three pages. \fs counts half points, so \fs18 is 9-point text, and
// \tqr\tx5000 sets a right-aligned tab at 5000 twips. Several tests rely on these exact words,
// offsets and sizes.
const std::string kThreePages =
    "{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n"
    "{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n"
    "\\margl1440\\margr1440\\margt720\\margb900\r\n\\fs18 \r\n"
    "\\pard \\qc\\plain\\fs18\\f0 First page\\par\r\n"
    "\\pard \\tqr\\tx5000\\plain\\fs18\\f0 Gross\\tab $1,234.50\\par\r\n\\page\r\n"
    "\\pard \\plain\\fs18\\f0 Second page\\par\r\n\\page\r\n"
    "\\pard \\plain\\fs18\\f0\\b Third page\\b0\\par\r\n} \r\n\r\n";

TEST_F(TextControlTest, LoadsFailsAndClears) {
  platform::RichTextResult missing = control_.loadRtf(path("nowhere.rtf"));
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find("nowhere.rtf"), std::string::npos) << missing.message;

  // This file exists and can be opened, so the refusal must come from its content, with a message
  // different from the one for a missing file.
  platform::RichTextResult notRtf = control_.loadRtf(write("x.rtf", "MZ\x90\x00binary"));
  EXPECT_FALSE(notRtf.ok);
  EXPECT_NE(notRtf.message.find("not an RTF file"), std::string::npos) << notRtf.message;

  load(kThreePages);
  // Each page break opens its page with an empty paragraph.
  EXPECT_EQ(control_.text(), "First page\nGross\t$1,234.50\n\nSecond page\n\nThird page");
  EXPECT_EQ(control_.pageCount(), 3);
  control_.clear();
  EXPECT_EQ(control_.text(), "");
  // An empty document still counts as one page, not zero.
  EXPECT_EQ(control_.pageCount(), 1);
}

TEST_F(TextControlTest, CopyPutsRtfAndPlainTextOnTheClipboard) {
  load(kThreePages);
  // Loading leaves nothing selected. The refused copy must also leave the clipboard as it was,
  // which the empty entry list shows.
  EXPECT_FALSE(control_.copy()) << "nothing selected";
  EXPECT_TRUE(clipboard_.entries.empty());

  control_.selectAll();
  ASSERT_TRUE(control_.copy());
  ASSERT_EQ(clipboard_.entries.size(), 1u);
  // Valid only until the next copy, whose push_back may move the entries; the later checks
  // therefore call back() again.
  const auto& all = clipboard_.entries.back();
  EXPECT_EQ(all.plain, control_.text());
  ReadResult back = readRtf(all.rtf);
  ASSERT_TRUE(back.ok) << back.message;
  EXPECT_EQ(describe(back.document), describe(control_.document()))
      << "the RTF keeps the formatting";

  // Offsets count from 0: "First " takes 0 to 5, so the four characters from 6 are "page".
  control_.setSelection(6, 4);  // "page" of the first line
  ASSERT_TRUE(control_.copy());
  EXPECT_EQ(clipboard_.entries.back().plain, "page");
  // A part of a paragraph still carries the paragraph's centring (qc) and its own 9-point size.
  EXPECT_EQ(describe(readRtf(clipboard_.entries.back().rtf).document), "[qc <fs18>page]");
}

TEST_F(TextControlTest, SaveWritesRtfThatReadsBackTheSame) {
  load(kThreePages + "");  // the framing of a worksheet, with tabs, emphasis and page breaks
  // Packs in what a writer must escape or rebuild: a hex-coded letter, literal braces and a
  // backslash, a Unicode character with its "?" fallback, a centred tab, a line break and a page
  // break. The colour table starts with an empty entry, the default colour, so \cf1 is the red
  // one.
  const std::string fancy =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}"
      "{\\colortbl ;\\red255\\green0\\blue0;}\\margl1000"
      "\\pard\\tqc\\tx3000 caf\\'e9 \\{x\\} \\\\ \\u8212?\\cf1\\i red\\line x\\par\\page\\pard "
      "b\\par}";
  for (const std::string& rtf : {kThreePages, fancy}) {
    load(rtf);
    // Taken before the save, because loading the saved file replaces the control's document.
    const std::string before = describe(control_.document());
    ASSERT_TRUE(control_.saveRtf(path("saved.rtf")).ok);
    ASSERT_TRUE(control_.loadRtf(path("saved.rtf")).ok);
    EXPECT_EQ(describe(control_.document()), before);
    // Margins are compared with a fresh reading of the source text, so a margin lost in loading
    // shows as well as one lost in saving.
    EXPECT_EQ(control_.document().margins, readRtf(rtf).document.margins);
  }
  EXPECT_FALSE(control_.saveRtf(path("no/such/folder/x.rtf")).ok);
}

TEST_F(TextControlTest, SavingOverAFileKeepsItOwnerOnly) {
  // The preview saves a document of personal data back over its owner-only file.
  load(kThreePages);
  const std::string saved = write("personal.rtf", "{\\rtf1 older}");
  // Sets the mode outright, so the starting point does not depend on the umask the test runs
  // under.
  ASSERT_EQ(::chmod(saved.c_str(), 0600), 0);
  ASSERT_TRUE(control_.saveRtf(saved).ok);
  struct stat st {};
  ASSERT_EQ(::stat(saved.c_str(), &st), 0);
  // The mask drops the file-type bits that st_mode also holds. A save that put a new file in place
  // of the old one would have to carry the mode over to pass.
  EXPECT_EQ(st.st_mode & 0777, 0600);
}

TEST_F(TextControlTest, FontNameAndSizeApplyToTheSelection) {
  load(kThreePages);
  EXPECT_EQ(control_.fontName(), "Times New Roman");
  EXPECT_FALSE(control_.setFontName(""));

  // With nothing selected only the insertion point changes.
  EXPECT_TRUE(control_.setFontName("Arial"));
  EXPECT_TRUE(control_.setFontSize(10));
  EXPECT_EQ(control_.fontName(), "Arial");
  // The font name just set shows in fontName() but must not reach the document, as no character
  // was selected.
  EXPECT_EQ(describe(control_.document()).find("Arial"), std::string::npos);

  // Covers "First" only, so the run has to be split inside the first paragraph.
  control_.setSelection(0, 5);
  EXPECT_TRUE(control_.setFontName("Liberation Sans"));
  EXPECT_TRUE(control_.setFontSize(14));
  EXPECT_FALSE(control_.setFontSize(0));
  EXPECT_EQ(control_.fontName(), "Liberation Sans");
  // 14 points appear as fs28, in half points. The 60 characters reach two letters into the second
  // paragraph, enough to show that " page" and the text after it keep fs18 and the old font.
  EXPECT_EQ(describe(control_.document()).substr(0, 60),
            "[qc <fs28 f:Liberation Sans>First<fs18> page][R5000 <fs18>Gr");

  control_.setSelection(0, 0);
  EXPECT_FALSE(control_.fontDialog()) << "no dialog installed";
  // The dialog takes font and size by reference and changes them in place; returning true accepts
  // the choice.
  control_.setFontDialog([](std::string& font, double& points) {
    font = "Liberation Mono";
    points = 11;
    return true;
  });
  control_.selectAll();
  EXPECT_TRUE(control_.fontDialog());
  // Collapses the selection to the start, so the name read next comes from the changed text there.
  control_.setSelection(0, 0);
  EXPECT_EQ(control_.fontName(), "Liberation Mono");
  EXPECT_EQ(control_.text(), "First page\nGross\t$1,234.50\n\nSecond page\n\nThird page");
}

TEST_F(TextControlTest, ZoomSelectionAndSizeRefuseWhatIsOutOfRange) {
  load(kThreePages);
  struct Row {
    int zoom;
    bool accepted;
  };
  for (Row row : {Row{90, true}, Row{10, true}, Row{400, true}, Row{9, false}, Row{401, false}}) {
    // Starts each row from 50, a value no row uses, so a refused zoom is seen to keep the old
    // value rather than that of the row before.
    ASSERT_TRUE(control_.setZoom(50));
    EXPECT_EQ(control_.setZoom(row.zoom), row.accepted) << row.zoom;
    EXPECT_EQ(control_.zoom(), row.accepted ? row.zoom : 50) << row.zoom;
  }
  // Selections are checked in Unicode characters, not UTF-8 bytes, hence the conversion. For this
  // text the length is 51: the out-of-range request becomes 0 and 51, and a start of 54 is pulled
  // back to 51 with nothing selected.
  const int length = static_cast<int>(QString::fromStdString(control_.text()).toUcs4().size());
  control_.setSelection(-5, 1000);
  EXPECT_EQ(control_.selectionStart(), 0);
  EXPECT_EQ(control_.selectionLength(), length);
  control_.setSelection(length + 3, 2);
  EXPECT_EQ(control_.selectionStart(), length);
  EXPECT_EQ(control_.selectionLength(), 0);

  EXPECT_TRUE(control_.resize(11770, 8000));
  // A refused size must change neither dimension, though the height given here is valid.
  EXPECT_FALSE(control_.resize(-230, 8000));
  EXPECT_EQ(control_.width(), 11770);
  EXPECT_EQ(control_.height(), 8000);
}

// The text of each page of a PDF, by pdftotext; empty when the tool is missing.
std::vector<std::string> pdfPages(const std::string& pdf) {
  const QString tool = QStandardPaths::findExecutable("pdftotext");
  if (tool.isEmpty()) return {};
  QProcess process;
  // The final "-" sends the text to standard output instead of a file.
  process.start(tool, {"-layout", QString::fromStdString(pdf), "-"});
  process.waitForFinished(60000);
  std::vector<std::string> pages;
  std::string page;
  for (char c : process.readAllStandardOutput().toStdString()) {
    // pdftotext ends each page with a form feed, so a page is complete when one arrives.
    if (c == '\f') {
      pages.push_back(page);
      page.clear();
    } else {
      page += c;
    }
  }
  // What follows the last form feed counts as a page only if it holds more than spaces and
  // newlines; otherwise three pages would be reported as four.
  if (page.find_first_not_of(" \n") != std::string::npos) pages.push_back(page);
  return pages;
}

TEST_F(TextControlTest, PrintsEachPageInOrderToAPdf) {
  load(kThreePages);
  platform::RichTextResult result;
  auto job = control_.startPdfJob(path("out.pdf"), result);
  ASSERT_TRUE(job) << result.message;
  for (int page = 1; page <= control_.pageCount(); ++page) {
    ASSERT_TRUE(job->printPage(page).ok) << page;
  }
  // A refused page number must not spoil the job: finish() still has to succeed after both.
  EXPECT_FALSE(job->printPage(4).ok) << "there is no page 4";
  EXPECT_FALSE(job->printPage(0).ok);
  ASSERT_TRUE(job->finish().ok);
  EXPECT_FALSE(job->printPage(1).ok) << "the job has ended";

  // Needs no outside tool, so it is checked before the test may be skipped.
  EXPECT_EQ(slurp(path("out.pdf")).substr(0, 5), "%PDF-");
  const std::vector<std::string> pages = pdfPages(path("out.pdf"));
  if (pages.empty()) GTEST_SKIP() << "pdftotext is not installed";
  ASSERT_EQ(pages.size(), 3u) << "exactly three pages, no empty one after the last";
  EXPECT_NE(pages[0].find("First page"), std::string::npos);
  EXPECT_NE(pages[0].find("Gross"), std::string::npos);
  EXPECT_NE(pages[0].find("$1,234.50"), std::string::npos);
  EXPECT_NE(pages[1].find("Second page"), std::string::npos);
  EXPECT_EQ(pages[1].find("First page"), std::string::npos);
  EXPECT_NE(pages[2].find("Third page"), std::string::npos);
}

// The output of one of poppler's tools on a file, "" when it is not installed.
std::string popplerTool(const char* name, const QStringList& arguments) {
  const QString tool = QStandardPaths::findExecutable(name);
  if (tool.isEmpty()) return "";
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(60000);
  // Standard error stays apart, so a tool's warnings do not mix with the text searched.
  return process.readAllStandardOutput().toStdString();
}

TEST_F(TextControlTest, ThePdfEmbedsItsFontsAndReadsBackAsWritten) {
  // Characters of the documents' fonts, and one that only another font has (the scales).
  load(
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\fs18 "
      "caf\\'e9 \\'80 12 \\lquote Smith & Lee\\rquote\\par\\b bold\\b0  \\i italic\\i0\\par"
      "\\u9878?\\par}");
  platform::RichTextResult result;
  auto job = control_.startPdfJob(path("fonts.pdf"), result);
  ASSERT_TRUE(job) << result.message;
  ASSERT_TRUE(job->printPage(1).ok);
  ASSERT_TRUE(job->finish().ok);
  const std::string fonts = popplerTool("pdffonts", {QString::fromStdString(path("fonts.pdf"))});
  if (fonts.empty()) GTEST_SKIP() << "pdffonts is not installed";
  // The document asks for Times New Roman; the faces expected in the PDF are those of Liberation
  // Serif, one for each style used.
  for (const char* face :
       {"LiberationSerif-Regular", "LiberationSerif-Bold", "LiberationSerif-Italic"}) {
    const std::size_t at = fonts.find(face);
    ASSERT_NE(at, std::string::npos) << face << "\n" << fonts;
    // Cuts out this face's line alone, so the checks below cannot match another font's columns.
    const std::string line = fonts.substr(at, fonts.find('\n', at) - at);
    EXPECT_NE(line.find("CID TrueType"), std::string::npos) << line;
    EXPECT_NE(line.find("yes yes yes"), std::string::npos)
        << "embedded, a subset, mapped: " << line;
  }
  const std::string text =
      popplerTool("pdftotext", {QString::fromStdString(path("fonts.pdf")), "-"});
  // The hex codes are read in the Windows Latin code page, where e9 is é and 80 the euro sign.
  EXPECT_NE(text.find("caf\u00e9 \u20ac 12 \u2018Smith & Lee\u2019"), std::string::npos) << text;
  EXPECT_NE(text.find("bold italic"), std::string::npos) << text;
  if (QRawFont::fromFont(QFont("DejaVu Sans")).supportsCharacter(char32_t{0x2696})) {
    EXPECT_NE(text.find("\u2696"), std::string::npos) << "from a font that has it: " << text;
  }
}

TEST_F(TextControlTest, APdfThatCannotBeWrittenFailsAndLeavesNoFile) {
  load(kThreePages);
  platform::RichTextResult result;
  // A path that cannot be written is reported when the job starts, before any page is printed, and
  // the message names it.
  EXPECT_EQ(control_.startPdfJob(path("no/such/folder/out.pdf"), result), nullptr);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("no/such/folder/out.pdf"), std::string::npos) << result.message;

  auto job = control_.startPdfJob(path("kept.pdf"), result);
  ASSERT_TRUE(job);
  ASSERT_TRUE(job->printPage(1).ok);
  EXPECT_FALSE(std::filesystem::exists(path("kept.pdf")))
      << "written whole at the end, or not at all";
  ASSERT_TRUE(job->finish().ok);
  EXPECT_TRUE(std::filesystem::exists(path("kept.pdf")));
}

TEST_F(TextControlTest, AnUnknownPrinterIsRefused) {
  load(kThreePages);
  platform::RichTextResult result;
  // Printing depends on an opener set from outside; until then each start is refused.
  EXPECT_EQ(control_.startPrintJob("", result), nullptr) << "no printers without an opener";
  EXPECT_EQ(result.message, "printing is not available");
  control_.setPrinterOpener(openPrinter);
  // The quotes inside the name must not keep it from reaching the message.
  EXPECT_EQ(control_.startPrintJob("No Such Printer \"x\"", result), nullptr);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("No Such Printer"), std::string::npos) << result.message;
}

}  // namespace
}  // namespace richtext

namespace richtext {
namespace {

// The pages of a PDF that the control wrote: its page tree's count.
int pdfPageCount(const std::string& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // Searches from the end for the page tree, then for the first count after it. npos is passed
  // along when either is missing, and the result is then 0.
  const std::size_t tree = bytes.rfind("/Type /Pages ");
  const std::size_t count = tree == std::string::npos ? tree : bytes.find("/Count ", tree);
  // Skips the seven characters of "/Count "; atoi stops at the first character that is not a
  // digit.
  return count == std::string::npos ? 0 : std::atoi(bytes.c_str() + count + 7);
}

// rtf2pdf succeeds only with every page in the file, and otherwise says why.
TEST(Rtf2Pdf, PrintsEveryPageOrFailsSayingWhy) {
  QTemporaryDir dir;
  const std::string long_ = dir.filePath("pages2125.rtf").toStdString();
  {
    // The inner block closes the stream, so the whole file is on hand before the converter opens
    // it.
    std::ofstream out(long_, std::ios::binary);
    out << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\f0\\fs24 Page 1";
    // Starts at 2 because the header already holds page 1: 2124 breaks make 2125 pages.
    for (int page = 2; page <= 2125; ++page) out << "\\page Page " << page;
    out << "\\par}";
  }
  const std::string notRtf = dir.filePath("notes.txt").toStdString();
  std::ofstream(notRtf) << "plain text\n";
  struct Row {
    const char* name;
    std::string in, out;
    int exitCode;
    std::string says;  // on standard output when it succeeds, in its message otherwise
  };
  const Row rows[] = {
      {"2,125 pages", long_, dir.filePath("out.pdf").toStdString(), 0, "2125\n"},
      {"a PDF that cannot be written", long_, dir.filePath("no/folder/out.pdf").toStdString(), 1,
       "cannot write"},
      {"not an RTF file", notRtf, dir.filePath("notes.pdf").toStdString(), 1, "not an RTF file"},
  };
  for (const Row& row : rows) {
    QProcess run;
    // Arguments go as a list with no shell between, so paths need no quoting.
    run.start(BRM_RTF2PDF, {QString::fromStdString(row.in), QString::fromStdString(row.out)});
    // Allows five minutes, as the long document is laid out and printed in full.
    ASSERT_TRUE(run.waitForFinished(300000)) << row.name;
    EXPECT_EQ(run.exitCode(), row.exitCode) << row.name;
    if (row.exitCode == 0) {
      EXPECT_EQ(run.readAllStandardOutput().toStdString(), row.says) << row.name;
      EXPECT_EQ(pdfPageCount(row.out), 2125) << row.name;
    } else {
      EXPECT_NE(run.readAllStandardError().toStdString().find(row.says), std::string::npos)
          << row.name;
      // A failed run must leave nothing at the output path, not even a partial file.
      EXPECT_FALSE(std::filesystem::exists(row.out)) << row.name;
    }
  }
}

}  // namespace
}  // namespace richtext
