// The pages of every document the program produces, as the rich-text control prints them,
// set beside LibreOffice's: the same number of pages and the same words on each.
// With BRM_DOCUMENT_DIR set, each document's RTF and PDF are kept there for a look.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "caseinfo/dependent_line.h"
#include "document_set.h"
#include "richtext/rtf_reader.h"

namespace brm::test {
namespace {

namespace fs = std::filesystem;

// Builds every case's document and keeps its RTF in `dir`; the files in order.
std::vector<std::string> writeDocuments(const fs::path& dir) {
  std::vector<std::string> files;
  for (const DocumentCase& c : documentCases()) {
    SCOPED_TRACE(c.name);
    PrintedCase f;
    c.make(f);
    EXPECT_TRUE(f.program.Form8.visible()) << f.dialogs.lastPrompt();
    if (!f.program.Form8.visible()) continue;
    const std::string shown =
        f.program.Form8.caption.substr(std::string(Form8::kCaptionPrefix).size());
    const fs::path rtf = dir / (std::string(c.name) + ".rtf");
    fs::copy_file(f.program.userp + shown, rtf, fs::copy_options::overwrite_existing);
    files.push_back(rtf.string());
  }
  files.push_back(std::string(BRM_SOURCE_DIR) + "/data/questionaire.rtf");
  return files;
}

TEST(DocumentPages, EveryDocumentHasLibreOfficesPagesAndWords) {
  const QString soffice = QStandardPaths::findExecutable("soffice");
  if (soffice.isEmpty()) {
    GTEST_SKIP() << "LibreOffice is not installed (no soffice on PATH): the documents' pages "
                    "are not compared with LibreOffice's";
  }
  const char* keep = std::getenv("BRM_DOCUMENT_DIR");
  TempDir temp;
  const fs::path dir = keep ? fs::path(keep) : temp.path;
  const std::vector<std::string> files = writeDocuments(dir);

  QProcess compare;
  QStringList arguments;
  for (const std::string& file : files) arguments << QString::fromStdString(file);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("RTF2PDF", BRM_RTF2PDF);
  compare.setProcessEnvironment(env);
  compare.setProcessChannelMode(QProcess::MergedChannels);
  compare.start(QString(BRM_SOURCE_DIR) + "/scripts/compare-with-libreoffice", arguments);
  ASSERT_TRUE(compare.waitForFinished(20 * 60 * 1000));
  const std::string report = compare.readAll().toStdString();
  EXPECT_EQ(compare.exitCode(), 0) << report;
  std::cout << report;
}

// The font numbers `rtf` declares in its font table, and those its text asks for.
struct Fonts {
  std::set<int> declared, named;
};
Fonts fontsOf(const std::string& rtf) {
  Fonts fonts;
  const std::size_t table = rtf.find("{\\fonttbl");
  std::size_t tableEnd = table;
  if (table != std::string::npos) {
    for (int depth = 0; tableEnd < rtf.size(); ++tableEnd) {
      if (rtf[tableEnd] == '\\') {
        ++tableEnd;
      } else if (rtf[tableEnd] == '{') {
        ++depth;
      } else if (rtf[tableEnd] == '}' && --depth == 0) {
        break;
      }
    }
  }
  for (std::size_t at = 0; at + 2 < rtf.size(); ++at) {
    if (rtf[at] != '\\') continue;
    if (rtf[at + 1] != 'f' || !std::isdigit(static_cast<unsigned char>(rtf[at + 2]))) {
      ++at;  // an escaped character, or another word
      continue;
    }
    const int number = std::atoi(rtf.c_str() + at + 2);
    const bool inTable = table != std::string::npos && at > table && at < tableEnd;
    (inTable ? fonts.declared : fonts.named).insert(number);
  }
  return fonts;
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A font the table does not declare is a word processor's guess: LibreOffice takes a
// sans-serif face where we take the default one.
TEST(DocumentPages, EveryFontADocumentNamesIsDeclared) {
  TempDir temp;
  for (const std::string& file : writeDocuments(temp.path)) {
    SCOPED_TRACE(file);
    const Fonts fonts = fontsOf(fileBytes(file));
    EXPECT_FALSE(fonts.declared.empty());
    for (int font : fonts.named) EXPECT_TRUE(fonts.declared.count(font)) << "\\f" << font;
  }
}

// The text of the client questionnaire as a word processor reads it: a quotation mark
// written as a control word takes the blank after it as its end, so a blank the text needs
// is written twice.
TEST(DocumentPages, TheQuestionnaireReadsAsWritten) {
  const richtext::ReadResult read =
      richtext::readRtf(fileBytes(std::string(BRM_SOURCE_DIR) + "/data/questionaire.rtf"));
  ASSERT_TRUE(read.ok) << read.message;
  std::u32string text;
  for (const richtext::Paragraph& p : read.document.paragraphs)
    for (const richtext::Run& r : p.runs) text += r.text;
  struct Row {
    const char* name;
    std::u32string words;
  };
  const Row rows[] = {
      {"a blank after a closing single quote", U"workers\u2019 compensation"},
      {"double quotes around a word", U"write \u201Cunknown\u201D; where"},
  };
  for (const Row& row : rows) EXPECT_NE(text.find(row.words), std::u32string::npos) << row.name;
}

// The pages of a document as printed through the control, their text one page each.
std::vector<std::string> printedPages(PrintedCase& f, const std::string& name) {
  const Printed printed =
      printShownDocument(f.program, f.control, name, f.programDir.path.string());
  EXPECT_EQ(printed.failure, "") << name;
  std::vector<std::string> pages(1);
  for (char c : printed.text) {
    if (c == '\f') {
      pages.emplace_back();
    } else {
      pages.back() += c;
    }
  }
  if (pages.size() > 1 && pages.back().find_first_not_of(" \n") == std::string::npos)
    pages.pop_back();  // what pdftotext writes after the last page
  return pages;
}

// Where `text` first stands at or after `from`: its page (from 1, 0 when nowhere) and its
// place on that page.
struct Place {
  int page = 0;
  std::size_t at = 0;
};
Place placeOf(const std::vector<std::string>& pages, const std::string& text, Place from = {1}) {
  for (std::size_t i = static_cast<std::size_t>(std::max(from.page, 1)) - 1; i < pages.size();
       ++i) {
    const std::size_t at = pages[i].find(text, static_cast<int>(i) + 1 == from.page ? from.at : 0);
    if (at != std::string::npos) return {static_cast<int>(i) + 1, at};
  }
  return {};
}

// Documents whose data put a closing block or a heading at the foot of a page: each block
// is whole on one page (without its marks each of these breaks across two).
TEST(DocumentPages, ClosingBlocksStayWholeOnOnePage) {
  struct Row {
    const char* document;  // of documentCases()
    const char* block;
    const char* first;  // the block's first line and its last (the first after it)
    const char* last;
  };
  const Row rows[] = {
      {"form1-three-children", "the attorney's certificate", "The undersigned attorney",
       "(Attorney for Petitioner)"},
      {"form1-joint-two-children", "the county line with the oath and its signature line",
       "STATE OF IOWA, COUNTY OF POLK", "(Petitioner)"},
      {"form1-ten-children", "the oath with its signature line and caption", "do hereby swear",
       "(Petitioner)"},
      {"form2-joint-three-children", "heading VII. with its first line",
       "VII. Qualified Additional Dependent Deduction", "(No information about Qualified"},
      {"form2-three-children", "the attorney's certificate", "The undersigned attorney",
       "(Attorney for Petitioner)"},
      {"affidavit-six-houses", "DIVISION II with its first lines",
       "DIVISION II - CURRENT INCOME AND EXPENSES", "Source:"},
      {"affidavit-income-only", "the physical care question with its answer",
       "physical care of the children?", "The mother, Mary Jones"},
      {"affidavit-long-lists", "the installments' total with its amount",
       "TOTAL BALANCE DUE FOR INSTALLMENT", "PAYMENTS AND OTHER DEBTS:"},
      {"affidavit-17-items", "an asset category's heading with its first line", "Life Insurance",
       "Item 1 of list 3"},
      {"affidavit-2-items", "the other debts' heading with the first", "Less Other Debts",
       "Item 1 of list 9"},
      {"affidavit-5-items", "an income source with its income and deductions", "Acme Tools",
       "Disability and Unemployment Insurance"},
      {"affidavit-14-items", "the deductions' heading with its lines", "County Hospital",
       "Disability and Unemployment Insurance"},
      {"affidavit-19-items", "heading E with its columns and first line",
       "Installment Payments and Other Debts", "Creditor 1"},
      {"affidavit-31-items", "the installments' columns with the first line", "Monthly Payment",
       "Creditor 1"},
  };
  const std::vector<DocumentCase> cases = documentCases();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.document) + ": " + row.block);
    auto c = std::find_if(cases.begin(), cases.end(), [&](const DocumentCase& d) {
      return d.name == std::string(row.document);
    });
    ASSERT_NE(c, cases.end());
    PrintedCase f;
    c->make(f);
    ASSERT_TRUE(f.program.Form8.visible()) << f.dialogs.lastPrompt();
    const std::vector<std::string> pages = printedPages(f, row.document);
    const Place first = placeOf(pages, row.first), last = placeOf(pages, row.last, first);
    EXPECT_NE(first.page, 0) << row.first;
    EXPECT_EQ(first.page, last.page) << row.first << " ... " << row.last;
  }
}

TEST(DocumentPages, NoDocumentEndsWithAnEmptyPage) {
  for (const DocumentCase& c : documentCases()) {
    SCOPED_TRACE(c.name);
    PrintedCase f;
    c.make(f);
    ASSERT_TRUE(f.program.Form8.visible()) << f.dialogs.lastPrompt();
    const std::vector<std::string> pages = printedPages(f, c.name);
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages.back().find_first_not_of(" \n"), std::string::npos)
        << "page " << pages.size() << " is empty";
  }
}

}  // namespace
}  // namespace brm::test
