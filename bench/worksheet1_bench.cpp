// Worksheet Form 1 for a whole two-parent case as the document menu makes it: the engine
// run, the document built, written and loaded into the preview's rich-text control, laid
// out into its pages.

#include <benchmark/benchmark.h>

#include "documents/document_road.h"
#include "preview/preview_window.h"
#include "richtext/text_control.h"
#include "worksheet1_fixture.h"

namespace {

void BM_WorksheetForm1IntoThePreview(benchmark::State& state) {
  brm::test::WorksheetFixture f;
  richtext::TextControl control(&f.clipboard);
  f.program.svc.richText = &control;
  f.twoParentCase();
  f.m.Combo14.setText("128 to 147");
  f.r.Check2.setValue(1);
  const brm::Document* worksheet = f.program.documents.atMenuRow(0);
  for (auto _ : state) {
    brm::produceDocument(f.program, *worksheet);
    benchmark::DoNotOptimize(control.pageCount());
  }
  if (!f.dialogs.messages.empty() || !f.program.Form8.visible())
    state.SkipWithError("the worksheet did not reach the preview");
  state.counters["pages"] = control.pageCount();
}
BENCHMARK(BM_WorksheetForm1IntoThePreview)->Unit(benchmark::kMillisecond);

}  // namespace
