// rtf2pdf IN.rtf OUT.pdf: lays the RTF out as the preview does, prints every page to a PDF
// file and writes the page count on standard output. Exit status 0 only when every page is in
// the file; 1 with a message when the file cannot be read or the PDF cannot be written whole.

#include <QGuiApplication>
#include <iostream>

#include "richtext/text_control.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: rtf2pdf IN.rtf OUT.pdf\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  richtext::TextControl control(nullptr);
  platform::RichTextResult result = control.loadRtf(argv[1]);
  if (!result.ok) {
    std::cerr << "rtf2pdf: " << result.message << "\n";
    return 1;
  }
  const int pages = control.pageCount();
  auto job = control.startPdfJob(argv[2], result);
  int printed = 0;
  for (int page = 1; job && result.ok && page <= pages; ++page) {
    result = job->printPage(page);
    if (result.ok) ++printed;
  }
  if (job && result.ok) result = job->finish();
  if (!result.ok || printed != pages) {
    std::cerr << "rtf2pdf: " << (result.ok ? "not every page was printed" : result.message) << " ("
              << printed << " of " << pages << " pages printed)\n";
    return 1;
  }
  std::cout << pages << "\n";
  return 0;
}
