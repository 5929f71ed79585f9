/*
 * Times two text helpers alone: formatting a double as a dollar amount and reading a number out of
 * untidy text.
 */
#include <benchmark/benchmark.h>

#include "common/text_value.h"

static void BM_FormatAmount(benchmark::State& state) {
  double amount = 12345.675;
  for (auto _ : state) benchmark::DoNotOptimize(common::format(amount, "$##,##0.00"));
}
BENCHMARK(BM_FormatAmount);

static void BM_ValueOfText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(common::val("  12345.67abc"));
}
BENCHMARK(BM_ValueOfText);
