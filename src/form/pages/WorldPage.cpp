/*
 * Shows the loaded save's map with a legend and a text for the plot under the pointer, and plays
 * the frames of the save's game as a timelapse. Fill resets everything to the save's own map;
 * SetGame then brings the game's frames. all_ keeps every save of the game with its lines, and
 * game_ holds the saves of the picked line. shown_ indexes game_, and drawn_ holds the frame
 * drawn, or null for the loaded save. ShowFrame is the single step that moves between frames; it
 * also updates the controls, the legend and the painter.
 */
#include "form/pages/WorldPage.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "form/PlayerColors.h"
#include "form/exports/Png.h"
#include "form/exports/Timelapse.h"
#include "form/exports/WorldFrame.h"
#include "form/pages/SaveView.h"
#include "games/Games.h"
#include "rules/Calendar.h"
#include "rules/Tables.h"
#include "save/FileWrite.h"
#include "save/Latin1.h"
#include "save/Utf8Path.h"

namespace tolvane::form {

namespace {

// The name of a row of a table; "unknown (n)" for a value outside it.
template <size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int16_t value) {
  // A negative value or one at or past N gives "unknown (n)" instead of indexing outside the
  // table.
  return value >= 0 && size_t(value) < N ? std::string(names[size_t(value)]) : fmt::format("unknown ({})", value);
}

}  // namespace

WorldPage::WorldPage(PageList& pages) : Page({"World", "WorldSheet"}, pages) {
  int col = 0;
  for (const auto& [header, width] :
       {std::pair{"№", 24}, {"Colour", 36}, {"Player", 100}, {"Plots owned", 70}, {"Cities", 40}}) {
    legend.SetCell(col, 0, header);
    legend.SetColWidth(col++, width);
  }
  // Toggling a layer only swaps the painter; the frame shown stays.
  for (CheckBox* box : {&showOwners, &showCities, &showResources}) box->OnClick([this] { Redraw(); });
  frames.SetVisible(false);
  // The timelapse buttons stay disabled until SetGame brings a game of two or more frames.
  for (Button* button : {&first, &previous, &play, &pause, &next, &last, &saveTimelapse}) button->SetEnabled(false);
  frames.OnChange([this] { ShowFrame(frames.Position()); });
  first.OnClick([this] { ShowFrame(0); });
  // Stepping past either end passes an index out of range, which ShowFrame ignores while frames
  // exist.
  previous.OnClick([this] { ShowFrame(shown_ - 1); });
  next.OnClick([this] { ShowFrame(shown_ + 1); });
  last.OnClick([this] { ShowFrame(int(game_.frames.size()) - 1); });
  line.SetVisible(false);
  line.OnChange([this] {
    if (line.Index() < 0) return;
    // The picked name is kept so that SetGame can pick the same line again after the game's lines
    // are rebuilt.
    pickedLine_ = line.Text();
    // Passing the shown save's path keeps that save on screen when the new line also holds it.
    ShowLine(line.Index(), shown_ >= 0 ? game_.saves[size_t(shown_)] : std::filesystem::path());
  });
  play.OnClick([this] { Play(); });
  pause.OnClick([this] { Pause(); });
}

void WorldPage::Fill() {
  // The page hides for a save NotAvailable refuses, but is still filled.
  SetVisible(!NotAvailable(save_));
  world_ = WorldAsShown(save_);
  scale_ = DefaultWorldScale(world_.width, world_.height);
  plotText.SetText("");
  // A new save: its game's frames come with SetGame.
  all_ = {};
  game_ = {};
  line.Clear();
  line.SetVisible(false);
  pickedLine_.clear();
  shown_ = -1;
  playing_ = false;
  // With no frame drawn, the painter draws world_, the loaded save's own map.
  drawn_.reset();
  ShowTimelapse();
  FillLegend(WorldLegend(save_, world_));
  Redraw();
}

WorldLayers WorldPage::Layers() const {
  return {.owners = showOwners.Checked(), .cities = showCities.Checked(), .resources = showResources.Checked()};
}

// When a frame of another save is drawn, its world is used; otherwise world_ is used.
const ShownWorld& WorldPage::WorldShown() const { return drawn_ ? drawn_->world : world_; }

void WorldPage::Redraw() {
  // The painter holds the frame it draws: the picture outlives a new game.
  picture.SetPainter([this, frame = drawn_, layers = Layers(), scale = scale_] {
    return DrawWorld(frame ? frame->world : world_, layers, scale);
  });
}

void WorldPage::FillLegend(const std::vector<LegendPlayer>& players) {
  legend.SetRowCount(1 + int(players.size()));
  int row = 1;
  for (const LegendPlayer& p : players) {
    // Slots are shown counting from 1; kPlayerColors is indexed by the slot itself.
    legend.SetCell(0, row, fmt::format("{:2}", p.slot + 1));
    legend.SetCell(1, row, RgbText(kPlayerColors[size_t(p.slot)]));
    legend.SetCell(2, row, p.name);
    legend.SetCell(3, row, fmt::format("{:6}", p.plots));
    legend.SetCell(4, row, fmt::format("{:6}", p.cities));
    ++row;
  }
}

void WorldPage::PointAt(int32_t x, int32_t y) {
  std::string text = PlotText(x, y);
  // The label is only set when the text differs, since the pointer may report many moves over the
  // same plot.
  if (text != plotText.Text()) plotText.SetText(std::move(text));
}

std::string WorldPage::PlotText(int32_t x, int32_t y) const {
  // A point outside the map gives an empty text.
  if (x < 0 || y < 0 || x >= world_.width || y >= world_.height) return {};
  const Analysis& a = save_;
  const Plot& p = a.PlotAt(x, y);
  std::string text =
      fmt::format("x {}, y {} — {}, {}", x, y, NameOf(kPlotTypeNames, p.plotType), NameOf(kTerrainNames, p.terrain));
  if (p.feature >= 0) text += ", " + NameOf(kFeatureNames, p.feature);
  if (p.bonus >= 0) text += ", " + NameOf(kBonusNames, p.bonus);
  const int owner = world_.OwnerAt(x, y);
  // Owner and city come from the loaded save's world_, even while another frame is drawn.
  text += owner >= 0 ? ", owner " + WorldPlayerName(a, owner) : ", no owner";
  if (const WorldCity* c = world_.CityAt(x, y))
    text += fmt::format(" — city {} of {}, population {}, founded on turn {} ({})", Latin1ToUtf8(c->city->name),
                        WorldPlayerName(a, c->slot), c->city->population, c->city->foundedTurn,
                        DateTextPlain(Turn2Date(a.gameSpeed, c->city->foundedTurn)));
  return text;
}

bool WorldPage::SavePicture(const std::string& path, int32_t scale) {
  if (NotAvailable(save_)) {
    messages_.Add("The map is not shown for a save whose first slot has a password: no picture written.");
    return false;
  }
  if (world_.width == 0 || world_.height == 0) {
    messages_.Add("The save holds no map: no picture written.");
    return false;
  }
  // Scale 0 writes the picture exactly as painted on screen; any other scale redraws the shown
  // world at that scale after CheckWorldScale.
  if (scale == 0) {
    WriteBytes(PathFromUtf8(path), EncodePng(picture.Image()));
    return true;
  }
  const ShownWorld& world = WorldShown();
  CheckWorldScale(world, scale);
  WriteBytes(PathFromUtf8(path), EncodePng(DrawWorld(world, Layers(), scale)));
  return true;
}

void WorldPage::SetGame(GameFrames game) {
  // The shown save is remembered by path because its index may differ in the new game.
  const std::filesystem::path showing = shown_ >= 0 ? game_.saves[size_t(shown_)] : std::filesystem::path();
  const int own = game.own;
  // A game without the loaded save, with fewer than two frames, or with frames and saves of
  // unequal count turns the timelapse off; ShowFrame(-1) with no frames sets shown_ to -1 and
  // hides the controls.
  if (own < 0 || game.frames.size() < 2 || game.frames.size() != game.saves.size()) {
    all_ = {};
    game_ = {};
    shown_ = -1;
    playing_ = false;
    if (!line.Items().empty()) line.Clear();
    if (line.Visible()) line.SetVisible(false);
    ShowFrame(-1);
    return;
  }
  all_ = std::move(game);
  // Labels are padded so every save has one; ShowLine indexes them with the saves' indexes.
  all_.labels.resize(all_.saves.size());
  // A game without lines gets a single line of every save; three saves give the indexes {0, 1, 2}.
  if (all_.lines.empty()) {
    GameFrames::Line every{.name = LineChoiceName(kEverySave), .saves = {}};
    for (size_t i = 0; i < all_.saves.size(); ++i) every.saves.push_back(i);
    all_.lines.push_back(std::move(every));
  }
  // The loaded save's frame is made from the save the pages show, so that
  // it draws exactly the page's own picture.
  auto ownFrame = std::make_shared<WorldFrame>(*all_.frames[size_t(own)]);
  ownFrame->world = world_;
  for (WorldCity& city : ownFrame->world.cities) city.city = nullptr;
  ownFrame->legend = WorldLegend(save_, world_);
  all_.frames[size_t(own)] = std::move(ownFrame);
  // The line the user picked, while the game still has it; else the first
  // that holds the loaded save (the game's lines change as its saves are
  // read: the main line of the saves read so far may be a branch of all).
  std::vector<std::string> names;
  int k = -1;
  for (size_t i = 0; i < all_.lines.size(); ++i) {
    const GameFrames::Line& l = all_.lines[i];
    names.push_back(l.name);
    if (!pickedLine_.empty() && l.name == pickedLine_) k = int(i);
  }
  // When the picked name is absent, the first line holding the loaded save is chosen.
  if (k < 0)
    for (size_t i = 0; i < all_.lines.size() && k < 0; ++i)
      if (std::find(all_.lines[i].saves.begin(), all_.lines[i].saves.end(), size_t(own)) != all_.lines[i].saves.end())
        k = int(i);
  // The chooser is only refilled when the names differ, so an unchanged list keeps its selection.
  if (names != line.Items()) {
    line.Clear();
    for (std::string& name : names) line.Add(std::move(name));
  }
  if (line.Visible() != (all_.lines.size() > 1)) line.SetVisible(all_.lines.size() > 1);
  // When no line matched, the first line is shown.
  ShowLine(std::max(k, 0), showing);
}

void WorldPage::ShowLine(int k, const std::filesystem::path& showing) {
  if (k < 0 || size_t(k) >= all_.lines.size()) return;
  if (line.Index() != k) line.SetIndex(k);
  game_ = {};
  // The line's indexes are mapped into game_: for line {0, 2, 3} with own 2, game_.own becomes 1.
  for (const size_t i : all_.lines[size_t(k)].saves) {
    if (i >= all_.saves.size()) continue;
    if (int(i) == all_.own) game_.own = int(game_.saves.size());
    game_.saves.push_back(all_.saves[i]);
    game_.frames.push_back(all_.frames[i]);
    game_.labels.push_back(all_.labels[i]);
  }
  const auto at = std::find(game_.saves.begin(), game_.saves.end(), showing);
  shown_ = -1;  // the frame is shown anew: the game's saves may have moved
  if (game_.saves.empty()) {
    playing_ = false;
    ShowFrame(-1);
    return;
  }
  // The save shown before stays shown when the line holds it; otherwise the loaded save's place,
  // clamped to 0.
  ShowFrame(at != game_.saves.end() && !showing.empty() ? int(at - game_.saves.begin()) : std::max(game_.own, 0));
}

void WorldPage::ShowFrame(int i) {
  const int count = int(game_.frames.size());
  // With frames, an out-of-range index changes nothing; with none, any index leaves shown_ at -1.
  if (count > 0 && (i < 0 || i >= count)) return;
  const bool moved = i != shown_;
  shown_ = count > 0 ? i : -1;
  // The loaded save's frame is the page's own picture.
  std::shared_ptr<const WorldFrame> frame = shown_ >= 0 && shown_ != game_.own ? game_.frames[size_t(shown_)] : nullptr;
  // Reaching the last frame ends playing.
  if (playing_ && shown_ == count - 1) playing_ = false;
  ShowTimelapse();
  // The same index and frame need no redraw, but the controls were still updated above.
  if (!moved && frame == drawn_) return;
  const bool legendChanges = frame != drawn_;
  drawn_ = std::move(frame);
  // The legend is rebuilt only when the drawn frame changes.
  if (legendChanges) FillLegend(drawn_ ? drawn_->legend : WorldLegend(save_, world_));
  Redraw();
}

void WorldPage::ShowTimelapse() {
  const int count = int(game_.frames.size());
  // A line of one save keeps the timelapse's controls: another line can be
  // picked.
  const bool on = all_.frames.size() > 1 && count > 0 && shown_ >= 0;
  if (frames.Visible() != on) frames.SetVisible(on);
  if (frames.Count() != (on ? count : 0) || frames.Position() != (on ? shown_ : -1))
    frames.SetRange(on ? count : 0, on ? shown_ : -1);
  const auto enable = [](Button& button, bool enabled) {
    if (button.Enabled() != enabled) button.SetEnabled(enabled);
  };
  enable(first, on && shown_ > 0);
  enable(previous, on && shown_ > 0);
  enable(next, on && shown_ < count - 1);
  enable(last, on && shown_ < count - 1);
  enable(play, on && !playing_);
  enable(pause, on && playing_);
  // Saving needs at least two frames in the line and an available encoder.
  enable(saveTimelapse, on && count > 1 && CanEncodeTimelapse());
  std::string text =
      on ? fmt::format("{} (save {} of {})", FrameCaption(*game_.frames[size_t(shown_)], game_.labels[size_t(shown_)]),
                       shown_ + 1, count)
         : std::string();
  if (text != frameText.Text()) frameText.SetText(std::move(text));
}

void WorldPage::Play() {
  if (game_.frames.size() < 2) return;
  playing_ = true;
  // From the last frame the timelapse plays again from the first.
  ShowFrame(shown_ == int(game_.frames.size()) - 1 ? 0 : shown_);
}

void WorldPage::Pause() {
  playing_ = false;
  ShowTimelapse();
}

int32_t WorldPage::FrameMs() const {
  const int i = speed.Index();
  // A speed index outside kTimelapseFrameMs falls back to its second entry.
  return i >= 0 && size_t(i) < std::size(kTimelapseFrameMs) ? kTimelapseFrameMs[i] : kTimelapseFrameMs[1];
}

void WorldPage::Tick() {
  // Each tick steps one frame; ShowFrame ends playing at the last.
  if (playing_) ShowFrame(shown_ + 1);
}

TimelapseRequest WorldPage::Timelapse() const {
  // The frames are those of the line shown, and the loaded save's frame is the copy made in
  // SetGame.
  return {game_.frames, {.layers = Layers(), .scale = scale_, .frameMs = FrameMs(), .labels = game_.labels}};
}

std::optional<TimelapseRequest> WorldPage::TimelapseToSave() {
  // The two messages tell a game with no other saves apart from a picked line of one save.
  if (all_.frames.size() < 2) {
    messages_.Add("The loaded save's game has no other saves in the folder: no timelapse written.");
    return std::nullopt;
  }
  if (game_.frames.size() < 2) {
    messages_.Add(fmt::format("The line \"{}\" holds one save: no timelapse written.", line.Text()));
    return std::nullopt;
  }
  return Timelapse();
}

void WorldPage::WriteTimelapse(const std::string& path, const TimelapseRequest& request, const std::stop_token& stop,
                               const JobProgress& /*progress*/) {
  // The encoder tells no progress and stops only when done; a writing
  // stopped meanwhile writes nothing.
  const std::vector<uint8_t> gif = EncodeTimelapse(request.frames, request.options);
  // Stop is only checked after encoding, so a stopped writing still spends the whole encoding
  // time.
  if (stop.stop_requested()) return;
  WriteBytes(PathFromUtf8(path), std::string_view(reinterpret_cast<const char*>(gif.data()), gif.size()));
}

bool WorldPage::SaveTimelapse(const std::string& path) {
  const std::optional<TimelapseRequest> request = TimelapseToSave();
  // Writes synchronously with a stop token that is never requested and a progress callback that
  // ignores its counts.
  if (request) WriteTimelapse(path, *request, std::stop_token(), [](size_t, size_t) {});
  return request.has_value();
}

}  // namespace tolvane::form
