// The "Graph" page: one per-turn history of the first player, or of every
// player with "Show AI", as a line chart; the chart and its data can be
// saved.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "form/Page.h"
#include "form/exports/ChartPicture.h"
#include "form/pages/HistoryLines.h"

namespace tolvane::form {

class GraphPage : public Page {
 public:
  explicit GraphPage(PageList& pages);

  // Item i is history kind i (HistoryKind).
  ComboBox historySelector{controls_,
                           {.name = "GraphSelect", .description = "History"},
                           8,
                           std::vector<std::string>(kHistoryNames.begin(), kHistoryNames.end()),
                           0};
  CheckBox showAi{controls_, {.name = "ShowAICheckBox", .caption = "Show AI"}};
  // One series per slot, in the slot's colour.
  Chart chart{controls_, {.name = "HistoryChart", .description = "History chart"}, InitialSeries()};
  // The chart as a picture (PNG or SVG), and the data of its lines as CSV
  // in a file or on the clipboard; the form asks where (Form::BindButtons).
  Button saveChart{controls_, {.name = "SaveChartButton", .caption = "Save Chart…"}};
  Button copyData{controls_, {.name = "CopyDataButton", .caption = "Copy Data"}};
  Button saveData{controls_, {.name = "SaveDataButton", .caption = "Save Data…"}};

  void Fill() override;
  // Draws the selected history of the players shown.
  void DrawHistory();
  // What the chart shows, for its title: "Score, turn 120" (the history and
  // the save's turn).
  std::string TitleLine() const;
  // The lines drawn as CSV: a column of turns, then one per line.
  std::string DataCsv() const;
  // Writes DataCsv() to a file; throws SaveError when it cannot be written.
  void SaveData(const std::string& path) const;

  // The part of the chart the window's view shows after the user zoomed
  // in, none for all of it. Every drawing shows all of it again, as the
  // view does.
  void SetZoom(std::optional<ChartRange> range) { zoom_ = range; }
  const std::optional<ChartRange>& Zoom() const { return zoom_; }
  // The chart's picture as "Save Chart…" draws it: the title line "SAVE —
  // Score, turn 120" (SAVE the save's file name), the history along the
  // value axis, the zoom.
  ChartPictureOptions PictureOptions(const std::string& saveName) const;
  // Writes the chart's picture: SVG when the path ends in ".svg" (in any
  // case), else PNG at twice its pixels. Throws SaveError when it cannot be
  // written.
  void SaveChart(const std::string& path, const std::string& saveName) const;
  // The name its files are proposed under: the history shown, or "chart".
  std::string ExportName() const;

  void Reset() override;

  // One line per slot, "Graph01" .. "Graph19", until a drawing names them.
  static std::vector<ChartSeries> InitialSeries();

 private:
  std::optional<ChartRange> zoom_;
};

}  // namespace tolvane::form
