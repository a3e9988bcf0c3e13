/*
 * Turns one save's analysis into data a timelapse can keep after the analysis is gone: a
 * WorldFrame with the shown world, caption parts and legend, and SaveFigures with the Leaders rows
 * and score lines. KeepGameFrame builds both and packs them into a GameFrame, a SaveKeep subtype
 * that a table row holds. The two row accessors cast the keep back and return null for a row whose
 * keep is absent or of another type. WorldFrameOf clears the world's city pointers because the
 * kept frame is read after its analysis ends.
 */
#include "form/exports/WorldFrame.h"

#include <fmt/format.h>

#include "analysis/Visibility.h"
#include "form/pages/GraphPage.h"
#include "form/pages/HistoryLines.h"
#include "form/pages/LeadersPage.h"
#include "games/Blanks.h"
#include "games/SaveFolder.h"
#include "rules/Calendar.h"
#include "save/Latin1.h"

namespace tolvane::form {

std::string WorldPlayerName(const Analysis& a, int slot) {
  const std::string& name = a.slots[size_t(slot)].leaderName;
  // Slots count from zero but the fallback name counts from one, so slot 0 becomes "slot 1".
  return name.empty() ? fmt::format("slot {}", slot + 1) : Latin1ToUtf8(name);
}

std::vector<LegendPlayer> WorldLegend(const Analysis& a, const ShownWorld& world) {
  std::vector<LegendPlayer> legend;
  for (int s = 0; s < kSlots; ++s) {
    const int32_t plots = world.plotCount[size_t(s)], cities = world.cityCount[size_t(s)];
    // A slot with neither plots nor cities shown gets no entry, so the legend may skip slots.
    if (plots > 0 || cities > 0) legend.push_back({s, WorldPlayerName(a, s), plots, cities});
  }
  return legend;
}

WorldFrame WorldFrameOf(const Analysis& a) {
  WorldFrame frame;
  frame.world = WorldAsShown(a);
  for (WorldCity& city : frame.world.cities) city.city = nullptr;  // the frame outlives the analysis
  frame.gameName = Latin1ToUtf8(a.gameName);
  frame.turn = a.gameTurn;
  frame.date = DateTextPlain(a.gameDate);
  // Built from the frame's own world, so its counts match what the frame draws.
  frame.legend = WorldLegend(a, frame.world);
  return frame;
}

std::string FrameCaption(const WorldFrame& frame, std::string_view label) {
  std::string caption = fmt::format("turn {}, {}", frame.turn, frame.date);
  if (!frame.gameName.empty()) caption = frame.gameName + " — " + caption;
  if (!label.empty()) caption = fmt::format("{} — {}", caption, label);
  return caption;
}

namespace {

struct GameFrame : SaveKeep {
  std::shared_ptr<const WorldFrame> world;
  SaveFigures figures;
};

}  // namespace

SaveFigures FiguresOf(const Analysis& a) {
  SaveFigures figures;
  figures.leaderHeaders.assign(LeadersPage::kHeaders.begin(), LeadersPage::kHeaders.end());
  for (std::vector<std::string>& row : LeadersPage::RowsOf(a))
    if (!Trimmed(row[1]).empty()) figures.leaders.push_back(std::move(row));
  if (NotAvailable(a)) return figures;
  // Every line the Graph page has, those it does not draw empty, without a
  // legend and under their first titles.
  figures.scoreLines = GraphPage::InitialSeries();
  for (ChartSeries& series : figures.scoreLines) series.legend = false;
  std::vector<HistoryLine> lines = DrawnHistoryLines(a, kScoreHistory, true);
  // Taken before the loop below moves each line's points out, since the axis is computed from
  // those points.
  std::tie(figures.axisMin, figures.axisMax) = HistoryAxis(lines, kScoreHistory);
  for (HistoryLine& line : lines) {
    // Series are indexed by slot, so each drawn line replaces its slot's series, and slots without
    // a drawn line keep the initial series with no legend.
    ChartSeries& series = figures.scoreLines[size_t(line.slot)];
    series.title = std::move(line.title);
    series.points = std::move(line.points);
    series.legend = true;
  }
  return figures;
}

std::shared_ptr<const SaveKeep> KeepGameFrame(const Analysis& a, const std::filesystem::path& path) {
  auto kept = std::make_shared<GameFrame>();
  WorldFrame frame = WorldFrameOf(a);
  frame.fileName = PathText(path.filename());
  kept->world = std::make_shared<const WorldFrame>(std::move(frame));
  kept->figures = FiguresOf(a);
  return kept;
}

std::shared_ptr<const WorldFrame> WorldFrameOf(const SaveRow& row) {
  const auto* kept = dynamic_cast<const GameFrame*>(row.keep.get());
  return kept ? kept->world : nullptr;
}

const SaveFigures* FiguresOf(const SaveRow& row) {
  const auto* kept = dynamic_cast<const GameFrame*>(row.keep.get());
  return kept ? &kept->figures : nullptr;
}

}  // namespace tolvane::form
