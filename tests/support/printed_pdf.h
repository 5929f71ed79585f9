#pragma once
// Documents as a lawyer gets them on paper: what the preview's rich-text control shows,
// printed to a PDF by its own print job, and the PDF's words read back with pdftotext.
// For tests that link the rich-text control (richtext) and Qt.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/program.h"
#include "documents/document_road.h"
#include "preview/preview_window.h"
#include "richtext/text_control.h"

namespace brm::test {

// The words of a PDF, one page after another, laid out as printed, runs of blanks made one.
inline std::string pdfText(const std::string& pdf) {
  QProcess run;
  run.start("pdftotext", QStringList{"-layout", QString::fromStdString(pdf), "-"});
  if (!run.waitForFinished(30000)) return "";
  std::string text = run.readAllStandardOutput().toStdString();
  std::string squeezed;
  for (char c : text) {
    if (c == ' ' && !squeezed.empty() && squeezed.back() == ' ') continue;
    squeezed += c;
  }
  return squeezed;
}

struct Printed {
  int pages = 0;
  std::string text;
  std::string failure;  // the print job's message when it failed
};

// Prints every page the control shows into the file `pdf`.
inline Printed printToPdf(richtext::TextControl& control, const std::string& pdf) {
  platform::RichTextResult result;
  auto job = control.startPdfJob(pdf, result);
  for (int page = 1; job && result.ok && page <= control.pageCount(); ++page)
    result = job->printPage(page);
  if (job && result.ok) result = job->finish();
  if (!result.ok) return {control.pageCount(), "", result.message};
  return {control.pageCount(), pdfText(pdf), ""};
}

// The document the preview shows (the file its caption names), printed to `name`.pdf in
// $BRM_DOCUMENT_DIR with a copy of its RTF beside it, for a look, or else in `folder`.
inline Printed printShownDocument(Program& program, richtext::TextControl& control,
                                  const std::string& name, const std::string& folder) {
  namespace fs = std::filesystem;
  const char* keep = std::getenv("BRM_DOCUMENT_DIR");
  const fs::path dir = keep ? fs::path(keep) : fs::path(folder);
  const std::string shown = program.Form8.caption.substr(std::string(Form8::kCaptionPrefix).size());
  if (keep)
    fs::copy_file(program.userp + shown, dir / (name + ".rtf"),
                  fs::copy_options::overwrite_existing);
  return printToPdf(control, (dir / (name + ".pdf")).string());
}

// The document a step has just put in the preview, printed as printShownDocument prints it;
// a test failure, with `notShown` as its message, when the preview is not showing, and a
// failure when the print fails.
inline Printed printJustShown(Program& program, richtext::TextControl& control,
                              const std::string& name, const std::string& folder,
                              const std::string& notShown) {
  EXPECT_TRUE(program.Form8.visible()) << notShown;
  Printed printed = printShownDocument(program, control, name, folder);
  EXPECT_EQ(printed.failure, "");
  return printed;
}

// The document listed under `id`, produced through the documents' road and printed as
// printShownDocument prints it; a test failure when nothing was shown or printed.
inline Printed printListedDocument(Program& program, richtext::TextControl& control, DocumentId id,
                                   const std::string& name, const std::string& folder) {
  const Document* d = program.documents.find(id);
  EXPECT_NE(d, nullptr);
  if (!d) return {};
  produceDocument(program, *d);
  return printJustShown(program, control, name, folder, d->title + " is not shown");
}

}  // namespace brm::test
