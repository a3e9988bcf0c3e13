/*
 * Draws the selected history as a line chart and saves it. DrawHistory clears every slot's series,
 * takes the lines from DrawnHistoryLines and the value range from HistoryAxis, and drops any zoom.
 * The CSV comes from the chart's series; the picture is SVG or PNG, drawn with PictureOptions.
 */
#include "form/pages/GraphPage.h"

#include <fmt/format.h>

#include <algorithm>

#include "form/PlayerColors.h"
#include "form/exports/HistoryCsv.h"
#include "form/exports/Png.h"
#include "form/pages/SaveView.h"
#include "save/FileWrite.h"
#include "save/Utf8Path.h"

namespace tolvane::form {

// One line per slot, "Graph01" .. "Graph19" until a drawing names them.
std::vector<ChartSeries> GraphPage::InitialSeries() {
  std::vector<ChartSeries> series;
  // One series for each player colour, numbered from 1.
  for (size_t s = 0; s < kPlayerColors.size(); ++s)
    series.push_back({fmt::format("Graph{:02}", s + 1), kPlayerColors[s], 2, true, {}});
  return series;
}

GraphPage::GraphPage(PageList& pages) : Page({"Graph", "TabSheet5"}, pages) {
  // Choosing a history or toggling Show AI redraws.
  historySelector.OnChange([this] { DrawHistory(); });
  showAi.OnClick([this] { DrawHistory(); });
  chart.SetAxis(0, 0);
}

void GraphPage::Fill() {
  // The tab is shown only for an available save; DrawHistory does nothing otherwise.
  SetVisible(!NotAvailable(save_));
  DrawHistory();
}

void GraphPage::DrawHistory() {
  const Analysis& a = save_;
  if (NotAvailable(a)) return;
  // The zoom is dropped so that the picture matches the view, which shows the whole chart after
  // each drawing.
  zoom_.reset();
  const int history = historySelector.Index();  // no item draws zeros
  // A line not drawn is empty and has no legend entry; it keeps its title.
  for (int s = 0; s < kSlots; ++s) {
    // Each slot is emptied and its legend hidden first, so no line of an earlier drawing stays.
    chart.ClearSeries(s);
    chart.SetLegend(s, false);
  }
  std::vector<HistoryLine> lines = DrawnHistoryLines(a, history, showAi.Checked());
  // The axis is taken before the loop moves the points into the chart.
  const auto [min, max] = HistoryAxis(lines, history);
  for (HistoryLine& line : lines) {
    chart.SetLegend(line.slot, true);
    chart.SetTitle(line.slot, std::move(line.title));
    chart.SetPoints(line.slot, std::move(line.points));
  }
  chart.SetAxis(min, max);
}

std::string GraphPage::TitleLine() const { return fmt::format("{}, turn {}", historySelector.Text(), save_.gameTurn); }

std::string GraphPage::DataCsv() const { return ChartCsv(chart); }

void GraphPage::SaveData(const std::string& path) const { WriteBytes(PathFromUtf8(path), DataCsv()); }

void GraphPage::Reset() {
  Page::Reset();
  zoom_.reset();
}

ChartPictureOptions GraphPage::PictureOptions(const std::string& saveName) const {
  ChartPictureOptions options;
  // Without a save name the title line stands alone.
  options.title = saveName.empty() ? TitleLine() : fmt::format("{} — {}", saveName, TitleLine());
  options.valueTitle = historySelector.Text();
  options.range = zoom_;
  return options;
}

void GraphPage::SaveChart(const std::string& path, const std::string& saveName) const {
  const ChartPictureOptions options = PictureOptions(saveName);
  // Lowers each path letter and compares it with ".svg", so "Map.SVG" is written as SVG.
  const bool svg = path.size() >= 4 && std::equal(path.end() - 4, path.end(), ".svg", [](char a, char b) {
                     return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b;
                   });
  WriteBytes(PathFromUtf8(path),
             svg ? ChartSvg(DataOf(chart), options) : EncodePng(ChartRaster(DataOf(chart), options)));
}

std::string GraphPage::ExportName() const {
  // Without a history shown, files are proposed as "chart".
  return historySelector.Text().empty() ? std::string("chart") : historySelector.Text();
}

}  // namespace tolvane::form
