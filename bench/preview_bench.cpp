// A four-page document arriving in the preview: written by the builder, loaded into the
// rich-text control by previewfile (with the window's settings read on its activation) and
// its first page drawn as the page area shows it at the default zoom.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <fstream>
#include <string>

#include "common/rtf_builder.h"
#include "fakes.h"
#include "preview/preview_window.h"
#include "richtext/text_control.h"

namespace {

std::string fourPages() {
  common::RtfBuilder doc;
  doc.header({}).crlf().fs(18).delimit().crlf();
  for (int page = 1; page <= 4; ++page) {
    if (page > 1) doc.page().crlf();
    doc.pard().qc().plain().b().text("CHILD SUPPORT GUIDELINES WORKSHEET").b0().par().crlf();
    for (int row = 0; row < 40; ++row) {
      doc.pard(
          {common::TabStop::left(360), common::TabStop::right(6880), common::TabStop::right(8800)});
      doc.plain().delimit().tab().text(std::to_string(row) + ". Gross income from wages");
      doc.tab().text("$12,345.67").tab().text("<1,234.50>").par().crlf();
      if (row % 10 == 9) doc.gap().crlf();
    }
  }
  return doc.end().crlf().str();
}

void BM_PreviewFourPagesAndDrawTheFirst(benchmark::State& state) {
  brm::test::ProgramFixture f;
  richtext::TextControl control(&f.clipboard);
  f.program.svc.richText = &control;
  std::ofstream(f.program.userp + "~form1.rtf", std::ios::binary)
      << common::rtfFileBytes(fourPages());
  // The page area of a preview at its default size, at the default zoom of 90.
  QImage view(800, 920, QImage::Format_ARGB32_Premultiplied);
  const double scale = 0.9 / 15;
  for (auto _ : state) {
    if (f.program.Form8.previewfile("~form1.rtf") != brm::Form8::Shown::Yes)
      state.SkipWithError("the preview did not show the document");
    view.fill(Qt::gray);
    QPainter painter(&view);
    painter.fillRect(QRectF(10, 10, 12240 * scale, 15840 * scale), Qt::white);
    painter.translate(10, 10);
    painter.scale(scale, scale);
    control.paintPage(painter, 1);
    painter.end();
    benchmark::DoNotOptimize(view.bits());
  }
  state.counters["pages"] = control.pageCount();
}
BENCHMARK(BM_PreviewFourPagesAndDrawTheFirst)->Unit(benchmark::kMillisecond);

}  // namespace
