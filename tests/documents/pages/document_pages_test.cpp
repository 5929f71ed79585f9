// The pages of every document the program produces, as the rich-text control prints them,
// set beside LibreOffice's: the same number of pages and the same words on each.
// With BRM_DOCUMENT_DIR set, each document's RTF and PDF are kept there for a look.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "caseinfo/dependent_line.h"
#include "document_set.h"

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

}  // namespace
}  // namespace brm::test
