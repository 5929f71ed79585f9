// The analysis report for a two-parent case with three children as the Analysis button
// makes it: the opening engine run, one run per way of dividing the three dependents claimed
// and the run that puts them back, one run per smaller number of children and the run that
// puts the case back; then the same report written and laid out in the preview's rich-text
// control.

#include <benchmark/benchmark.h>

#include "analysis/children_table.h"
#include "analysis_fixture.h"
#include "documents/document_road.h"
#include "preview/preview_window.h"
#include "richtext/text_control.h"

namespace {

void BM_AnalysisReport(benchmark::State& state) {
  brm::test::AnalysisFixture f;
  f.threeChildCase();
  int runs = 0;
  std::function<void()> initial = f.program.Form16.Command1.Click;
  f.program.Form16.Command1.Click = [&] {
    ++runs;
    initial();
  };
  size_t size = 0;
  for (auto _ : state) {
    runs = 0;
    size = f.report().size();
    benchmark::DoNotOptimize(size);
  }
  if (!f.dialogs.messages.empty() || size == 0) state.SkipWithError("the report was not built");
  state.counters["engine runs"] = runs;
}
BENCHMARK(BM_AnalysisReport)->Unit(benchmark::kMillisecond);

void BM_AnalysisReportIntoThePreview(benchmark::State& state) {
  brm::test::AnalysisFixture f;
  richtext::TextControl control(&f.clipboard);
  f.program.svc.richText = &control;
  f.threeChildCase();
  for (auto _ : state) {
    f.r.Command8.press();
    benchmark::DoNotOptimize(control.pageCount());
  }
  if (!f.dialogs.messages.empty() || !f.program.Form8.visible())
    state.SkipWithError("the report did not reach the preview");
  state.counters["pages"] = control.pageCount();
}
BENCHMARK(BM_AnalysisReportIntoThePreview)->Unit(benchmark::kMillisecond);

}  // namespace
