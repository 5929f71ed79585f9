// Loading and paginating a worksheet-like document of ten pages, as the preview does for
// every document it shows.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "richtext/text_control.h"

namespace {

std::string tenPages() {
  std::string rtf =
      "{\\rtf1\\ansi \\deflang1033\\deff0\r\n{\\fonttbl\r\n"
      "{\\f0\\froman \\fcharset0 \\fprq2 Times New Roman;}\r\n}\r\n"
      "\\margl1440\\margr1440\\margt720\\margb900\\hyphhotz936\\sectd \\sbknone\r\n\\fs18 \r\n";
  for (int page = 1; page <= 10; ++page) {
    // The break goes before pages 2 to 10 only, so no empty page follows the last.
    if (page > 1) rtf += "\\page\r\n";
    rtf +=
        "\\pard \\qc\\plain\\fs18\\f0\\b Child Support Guidelines Worksheet (\\i "
        "cont'd\\i0)\\b0\\par\r\n";
    for (int row = 0; row < 40; ++row) {
      // Each \pard drops the tab stops of the paragraph before, so every row sets its own: a left
      // one for the label and two right-aligned ones for the amounts.
      rtf += "\\pard \\tx360\\tqr\\tx7000\\tqr\\tx9000\\plain\\fs18\\f0 \\tab " +
             std::to_string(row) +
             ". Gross income from wages and salary\\tab $12,345.67\\tab "
             "<1,234.50>\\par\r\n";
      // A 3-point blank line follows rows 9, 19, 29 and 39; the next paragraph's \plain\fs18
      // restores the 9-point size.
      if (row % 10 == 9) rtf += "\\fs6  \\par\r\n";
    }
  }
  return rtf + "} \r\n\r\n";
}

void BM_LoadAndPaginateTenPages(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("ten.rtf").toStdString();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // first load and writing it is not timed.
  std::ofstream(path, std::ios::binary) << tenPages();
  richtext::TextControl control(nullptr);
  for (auto _ : state) {
    control.clear();
    if (!control.loadRtf(path).ok) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(control.pageCount());
  }
  state.counters["pages"] = control.pageCount();
}
BENCHMARK(BM_LoadAndPaginateTenPages)->Unit(benchmark::kMillisecond);

}  // namespace
