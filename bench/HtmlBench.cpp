// The exports drawn without a toolkit, on the large save of an 18-player
// game with every player's line: the Graph page's chart as SVG text and as
// the PNG "Save Chart…" writes (its pixels, then their encoding), and the
// whole form as one HTML page (the map's PNG inside it), beside the load of
// the save itself. Compare within one run: the PNG encodings (stb's) take
// most of the time.
#include <benchmark/benchmark.h>

#include "LargeSaveFile.h"
#include "form/Form.h"
#include "form/exports/ChartPicture.h"
#include "form/exports/FormHtml.h"
#include "form/exports/Png.h"

namespace {

using namespace tolvane;

form::Form& Loaded() {
  static form::Form* form = [] {
    auto* f = new form::Form;
    if (!f->LoadFile(bench::Large().path)) std::abort();
    f->ClickCheckBox("ShowAICheckBox");
    return f;
  }();
  return *form;
}

void LoadOfTheSave(benchmark::State& state) {
  for (auto _ : state) {
    form::Form form;
    benchmark::DoNotOptimize(form.LoadFile(bench::Large().path));
  }
}
BENCHMARK(LoadOfTheSave)->Unit(benchmark::kMillisecond);

void ChartAsSvg(benchmark::State& state) {
  const form::Form& form = Loaded();
  const form::ChartPictureOptions options = form.graph.PictureOptions("large.CivWarlordsSave");
  for (auto _ : state) benchmark::DoNotOptimize(form::ChartSvg(form::DataOf(form.graph.chart), options));
}
BENCHMARK(ChartAsSvg)->Unit(benchmark::kMillisecond);

void ChartAsPixels(benchmark::State& state) {
  const form::Form& form = Loaded();
  const form::ChartPictureOptions options = form.graph.PictureOptions("large.CivWarlordsSave");
  for (auto _ : state) benchmark::DoNotOptimize(form::ChartRaster(form::DataOf(form.graph.chart), options));
}
BENCHMARK(ChartAsPixels)->Unit(benchmark::kMillisecond);

void ChartAsPng(benchmark::State& state) {
  const form::Form& form = Loaded();
  const form::Raster pixels = form::ChartRaster(form::DataOf(form.graph.chart), form.graph.PictureOptions("x"));
  for (auto _ : state) benchmark::DoNotOptimize(form::EncodePng(pixels));
}
BENCHMARK(ChartAsPng)->Unit(benchmark::kMillisecond);

void FormAsHtml(benchmark::State& state) {
  const form::Form& form = Loaded();
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string html = form::FormHtml(form);
    bytes = html.size();
    benchmark::DoNotOptimize(html.data());
  }
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(FormAsHtml)->Unit(benchmark::kMillisecond);

}  // namespace
