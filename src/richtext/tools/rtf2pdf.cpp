// rtf2pdf IN.rtf OUT.pdf: lays the RTF out as the preview does, prints every page to a PDF
// file and writes the page count on standard output.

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
  auto job = control.startPdfJob(argv[2], result);
  for (int page = 1; job && result.ok && page <= control.pageCount(); ++page) {
    result = job->printPage(page);
  }
  if (job && result.ok) result = job->finish();
  if (!result.ok) {
    std::cerr << "rtf2pdf: " << result.message << "\n";
    return 1;
  }
  std::cout << control.pageCount() << "\n";
  return 0;
}
