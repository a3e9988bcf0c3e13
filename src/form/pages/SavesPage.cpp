/*
 * Lists the saves of a folder in two tables: one row per save in table, and, when grouped, one
 * line per game in games. entries_ holds each file, its row and its reading state. index_ maps
 * path keys to entry positions and is rebuilt by IndexEntries whenever entries_ is replaced.
 * games_ and places_ are derived from the rows by ChainGames, and shown_ maps table rows to
 * entries and is rebuilt by ShowRows. Changes to rows or rules call ChainGames and then ShowRows,
 * so both tables agree. Selections are kept as path keys and game settings, so they survive a
 * redraw.
 */
#include "form/pages/SavesPage.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include "form/exports/GamesHtml.h"
#include "form/exports/SaveTableText.h"
#include "games/FoldedText.h"
#include "games/Games.h"
#include "save/FileWrite.h"
#include "save/SaveError.h"
#include "save/Utf8Path.h"

namespace tolvane::form {

namespace fs = std::filesystem;

namespace {

// Splits the text on spaces and drops runs of spaces: "  ab  c " gives "ab" and "c". Only the
// space character separates words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t at = 0; at < text.size();) {
    const size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    // When no space follows, find returns npos, which min turns into the end of the text.
    const size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

// Gives "1 save", "0 saves" or "3 saves".
std::string Saves(size_t n) { return fmt::format("{} save{}", n, n == 1 ? "" : "s"); }

}  // namespace

SavesPage::SavesPage(PageList& pages) : Page({"Saves", "SavesSheet"}, pages) {
  // Starts sorted by file name, ascending.
  table.SetSort(kFileNameColumn, true);
  table.OnSort([this] { ShowRows(); });
  filter.OnChange([this] { ShowRows(); });
  table.OnSelect([this] { TakeSelection(); });
  games.OnSort([this] { ShowGames(); });
  // Selecting games narrows the save rows, so the rows are redrawn after the selection is stored.
  games.OnSelect([this] {
    TakeGameSelection();
    ShowRows();
  });
  groupByGame.OnClick([this] {
    // Grouped, the saves stand as their games' trees until a header is
    // clicked; ungrouped, by file name again.
    table.SetSort(groupByGame.Checked() ? -1 : int(kFileNameColumn), true);
    ShowGames();
    ShowRows();
  });
  dropRules.OnClick([this] { DropRules(); });
  cancel.OnClick([this] { CancelReading(); });
  saveTable.SetEnabled(false);
  exportHtml.SetEnabled(false);
  compare.SetEnabled(false);
  compareLink.SetEnabled(false);
  dropRules.SetEnabled(false);
  cancel.SetEnabled(false);
}

std::vector<std::string> SavesPage::GameLineHeaders() {
  return {"Game", "Name", "First player", "Saves", "Turns", "Link"};
}

std::vector<SortKind> SavesPage::GameLineSorts() {
  return {SortKind::Number, SortKind::Text, SortKind::Text, SortKind::Number, SortKind::Turn, SortKind::Text};
}

// A new entry shows only its file name until its row is read. Its path key is what Find and the
// selection match on.
SavesPage::Entry SavesPage::Waiting(ListedSave file) {
  Entry entry{std::move(file)};
  entry.key = PathKey(entry.file.path);
  entry.row.cells[kFileNameColumn] = PathText(entry.file.path.filename());
  return entry;
}

bool SavesPage::OpenFolder(const fs::path& path) {
  std::vector<ListedSave> files;
  try {
    // If listing fails, the message is reported and the function returns before any state changes,
    // so the current folder and its entries stay as they were.
    files = ListSaves(path);
  } catch (const SaveError& e) {
    messages_.Add(e.what());
    return false;
  }
  folder_ = path;
  folder.SetText(PathText(PathKey(path)));
  entries_.clear();
  selected_.clear();
  for (ListedSave& file : files) entries_.push_back(Waiting(std::move(file)));
  IndexEntries();
  // The reading counters start over and the round number moves on, as in ReadAllAgain and
  // CancelReading.
  reading_ = readingDone_ = 0;
  ++readingRound_;
  ChainGames();
  ShowRows();
  ShowProgress();
  return true;
}

// Matches a new listing against the current entries. A file that is unchanged keeps its row and
// state; a changed one goes back to Waiting; a new one is added as Waiting; a file no longer
// listed is dropped. Entries follow the order of the new listing. A folder that can no longer be
// listed leaves no entries. Returns whether anything changed.
bool SavesPage::Rescan() {
  if (folder_.empty()) return false;
  std::vector<ListedSave> files;
  try {
    files = ListSaves(folder_);
  } catch (const SaveError&) {
    files.clear();  // the folder is gone: so are its saves
  }
  // A different count alone marks a change, which covers files that were removed.
  bool changed = files.size() != entries_.size();
  std::vector<Entry> entries;
  entries.reserve(files.size());
  for (ListedSave& file : files) {
    // Find still looks in the old entries_. Moving an entry out of that vector does no harm
    // because the whole vector is replaced below.
    Entry* known = Find(file.path);
    if (!known) {
      entries.push_back(Waiting(std::move(file)));
      changed = true;
      continue;
    }
    // Any difference in the listed file data causes the save to be read again.
    if (!(known->file == file)) {
      known->file = std::move(file);
      known->state = State::Waiting;
      changed = true;
    }
    entries.push_back(std::move(*known));
  }
  entries_ = std::move(entries);
  // Entry positions have changed, so the index must be rebuilt before the next Find.
  IndexEntries();
  if (changed) {
    ChainGames();
    ShowRows();
  }
  return changed;
}

// Resets only states and counters and redraws only the progress line. The rows keep their old
// contents until new ones arrive.
void SavesPage::ReadAllAgain() {
  for (Entry& entry : entries_) entry.state = State::Waiting;
  reading_ = readingDone_ = 0;
  ++readingRound_;
  ShowProgress();
}

std::vector<fs::path> SavesPage::Listed() const {
  std::vector<fs::path> paths;
  for (const Entry& entry : entries_) paths.push_back(entry.file.path);
  return paths;
}

// Moves every waiting entry to Reading and returns their paths. reading_ grows by the batch size,
// so the progress line counts across batches. An empty batch leaves the counters and the progress
// line unchanged.
std::vector<fs::path> SavesPage::StartReading() {
  std::vector<fs::path> paths;
  for (Entry& entry : entries_)
    if (entry.state == State::Waiting) {
      entry.state = State::Reading;
      paths.push_back(entry.file.path);
    }
  if (paths.empty()) return paths;
  reading_ += paths.size();
  ShowProgress();
  return paths;
}

void SavesPage::SetRows(std::vector<std::pair<fs::path, SaveRow>> rows) {
  for (auto& [path, row] : rows) {
    // Every row that arrives counts as done, even one for a file no longer listed. The guard keeps
    // reading_ from dropping below zero once CancelReading has reset it.
    if (reading_ > 0) --reading_, ++readingDone_;
    Entry* entry = Find(path);
    if (!entry) continue;
    entry->row = std::move(row);
    // A save that changed while it was read waits to be read again.
    if (entry->state == State::Reading) entry->state = State::Read;
  }
  // Once nothing is left to read, the done count starts again from 0 for the next batch.
  if (reading_ == 0) readingDone_ = 0;
  ChainGames();
  ShowRows();
  ShowProgress();
}

// Saves still being read are marked Skipped and the counters are zeroed. Rows that arrive later
// change no counts, because reading_ is then 0.
void SavesPage::CancelReading() {
  for (Entry& entry : entries_)
    if (entry.state == State::Reading) entry.state = State::Skipped;
  reading_ = readingDone_ = 0;
  ++readingRound_;
  ShowRows();
  ShowProgress();
}

// Compares normalized path keys. Returns false while no folder is open.
bool SavesPage::Lists(const fs::path& path) const { return !folder_.empty() && PathKey(path) == PathKey(folder_); }

// Looks up an entry by the native string of its path key. The pointer stays valid only until
// entries_ is replaced or resized.
SavesPage::Entry* SavesPage::Find(const fs::path& path) {
  const auto it = index_.find(PathKey(path).native());
  return it == index_.end() ? nullptr : &entries_[it->second];
}

void SavesPage::IndexEntries() {
  index_.clear();
  for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].key.native(), i);
}

// Every word of the filter must appear, case-folded, in at least one cell. For example, "rome 120"
// needs one cell containing "rome" and one containing "120". An empty filter matches every row.
bool SavesPage::Matches(const SaveRow& row) const {
  for (std::string_view word : Words(filter.Text()))
    if (std::none_of(row.cells.begin(), row.cells.end(),
                     [word](const std::string& cell) { return ContainsFolded(cell, word); }))
      return false;
  return true;
}

void SavesPage::ChainGames() {
  // The rows are moved out and back: a row holds its save's replay.
  std::vector<SaveRow> rows;
  rows.reserve(entries_.size());
  for (Entry& entry : entries_) {
    // A save's game may change with the saves read since, its verdict with
    // the rules.
    for (const size_t column : {kGameColumn, kContinuesPreviousColumn, kContinuesColumn, kEvidenceColumn, kParentColumn,
                                kLineColumn, kVerdictColumn, kRulesOkColumn, kRulesBrokenColumn, kRulesDetailColumn}) {
      // The game and rules columns are cleared so that the grouping and rule checks start from
      // scratch.
      entry.row.cells[column].clear();
      entry.row.values[column].reset();
      entry.row.items[column].reset();
    }
    // Row i of this vector belongs to entry i. The ChainedSave::row values produced from these
    // rows are therefore indexes into entries_.
    rows.push_back(std::move(entry.row));
  }
  games_ = GroupGames(rows);
  FillGameColumns(rows, games_);
  // Without loaded rules, the rules columns stay empty.
  if (rules_) FillRulesColumns(rows, *rules_);
  for (size_t i = 0; i < entries_.size(); ++i) entries_[i].row = std::move(rows[i]);
  // Each entry gets its game and its position within that game. Entries in no game keep Place{}.
  places_.assign(entries_.size(), Place{});
  for (size_t g = 0; g < games_.size(); ++g)
    for (size_t at = 0; at < games_[g].saves.size(); ++at) places_[games_[g].saves[at].row] = {int(g), at};
  ShowGames();
  if (onGames_) onGames_();
}

// Rebuilds the games table. gameLines_ maps each table line to an index in games_, or to
// kNotLoadedLine. When the view is not grouped, gameLines_ stays empty.
void SavesPage::ShowGames() {
  gameLines_.clear();
  if (groupByGame.Checked())
    for (size_t g = 0; g < games_.size(); ++g) gameLines_.push_back(g);
  // The files that could not be loaded belong to no game: a line of their
  // own after the games.
  std::vector<std::string> notLoaded;
  for (const Entry& entry : entries_)
    if (entry.state == State::Read && !entry.row.loaded) notLoaded.push_back(entry.row.cells[kFileNameColumn]);
  const auto& entryOf = [this](const ChainedSave& save) -> const Entry& { return entries_[save.row]; };
  const int column = games.SortColumn();
  // With no sort column, the lines stay in games_ order.
  if (column >= 0) {
    // By number: the game, its saves, its turns; by text otherwise.
    const auto key = [&](size_t g) -> std::pair<int64_t, std::string> {
      const Game& game = games_[g];
      // Relies on each game having at least one save whose row carries a lineage.
      const SaveLineage& first = *entryOf(game.saves.front()).row.lineage;
      switch (column) {
        case 0:
          return {game.number, ""};
        case 1:
          return {0, first.settings.front()};
        case 2:
          return {0, entryOf(game.saves.front()).row.cells[kPlayerColumn]};
        case 3:
          return {int64_t(game.saves.size()), ""};
        case 4:
          return {first.gameTurn, ""};
        default: {
          const ChainedSave* broken = game.FirstBrokenLink();
          return {broken ? 1 : 0, broken ? entryOf(*broken).row.cells[kFileNameColumn] : ""};
        }
      }
    };
    const auto folded = [](std::string text) {
      std::transform(text.begin(), text.end(), text.begin(), Folded);
      return text;
    };
    const bool up = games.SortAscending();
    std::stable_sort(gameLines_.begin(), gameLines_.end(), [&](size_t a, size_t b) {
      auto ka = key(a), kb = key(b);
      ka.second = folded(std::move(ka.second)), kb.second = folded(std::move(kb.second));
      // Descending order just swaps the operands. The stable sort keeps games_ order among games
      // with equal keys.
      return up ? ka < kb : kb < ka;
    });
  }
  // The not-loaded line is added after sorting, so it always stays last.
  if (groupByGame.Checked() && !notLoaded.empty()) gameLines_.push_back(kNotLoadedLine);
  // The loaded save's key is used to mark the line of the game that contains it.
  const fs::path loaded = loadedPath_ && !loadedPath_->empty() ? PathKey(PathFromUtf8(*loadedPath_)) : fs::path();
  std::vector<std::vector<std::string>> lines;
  std::vector<int> flagged, selectedLines;
  int marked = -1;
  std::vector<Table::FailedRow> failed;
  for (const size_t g : gameLines_) {
    if (g == kNotLoadedLine) {
      const int line = int(lines.size());
      if (notLoadedSelected_) selectedLines.push_back(line);
      // Names at most five files: seven failures read "a, b, c, d, e and 2 more".
      constexpr size_t kNamed = 5;
      std::string names = fmt::format(
          "{}", fmt::join(notLoaded.begin(), notLoaded.begin() + ptrdiff_t(std::min(notLoaded.size(), kNamed)), ", "));
      if (notLoaded.size() > kNamed) names += fmt::format(" and {} more", notLoaded.size() - kNamed);
      failed.push_back({line, fmt::format("Could not be loaded: {}", names)});
      lines.push_back(
          {"", "Not loaded", "", std::to_string(notLoaded.size()), "", fmt::format("could not be loaded: {}", names)});
      continue;
    }
    const Game& game = games_[g];
    const Entry& first = entryOf(game.saves.front());
    const SaveLineage& lineage = *first.row.lineage;
    const std::string& player = first.row.cells[kPlayerColumn];
    std::string link = game.verdict;
    const int line = int(lines.size());
    bool breaks = false;
    for (const ChainedSave& save : game.saves) {
      // A game is flagged when any of its saves has "no" in the rules column.
      breaks = breaks || entryOf(save).row.cells[kRulesOkColumn] == "no";
      if (!loaded.empty() && entryOf(save).key == loaded) marked = line;
    }
    if (breaks) flagged.push_back(line);
    // Selection is matched by game settings rather than line number, so it survives re-sorting and
    // re-chaining.
    if (std::find(selectedGames_.begin(), selectedGames_.end(), lineage.settings) != selectedGames_.end())
      selectedLines.push_back(line);
    std::string name = lineage.settings.front().empty() ? "(no name)" : lineage.settings.front();
    // The distinction is added after a dash so that games sharing a name can be told apart.
    if (!game.distinction.empty()) name += " — " + game.distinction;
    lines.push_back({std::to_string(game.number), std::move(name), player.empty() ? "(no player shown)" : player,
                     std::to_string(game.saves.size()),
                     fmt::format("{} to {}", lineage.gameTurn, entryOf(game.saves.back()).row.lineage->gameTurn),
                     std::move(link)});
  }
  games.SetRows(std::move(lines), marked, std::move(flagged), std::move(failed));
  games.SetSelection(std::move(selectedLines));
}

// Stores each selected game by the settings of its first save, which is what ShowGames matches
// selection against.
void SavesPage::TakeGameSelection() {
  selectedGames_.clear();
  notLoadedSelected_ = false;
  for (const int line : games.SelectedRows())
    if (gameLines_[size_t(line)] == kNotLoadedLine)
      notLoadedSelected_ = true;
    else
      selectedGames_.push_back(entries_[games_[gameLines_[size_t(line)]].saves.front().row].row.lineage->settings);
}

void SavesPage::OpenGame(int line) {
  // Line numbers outside the games table are ignored.
  if (line < 0 || size_t(line) >= gameLines_.size()) return;
  games.Select({line});
}

std::optional<std::pair<fs::path, fs::path>> SavesPage::LinkOf(size_t game, size_t at) const {
  // Returns the paths of the save before position at and the save at it. There is no link for the
  // first save or for a position past the end. game must be a valid index into games_.
  if (at == 0 || at >= games_[game].saves.size()) return std::nullopt;
  return std::pair{entries_[games_[game].saves[at - 1].row].file.path, entries_[games_[game].saves[at].row].file.path};
}

std::optional<std::pair<fs::path, fs::path>> SavesPage::LinkedSaves() const {
  // The save selected, when it does not continue the save before it.
  if (table.SelectedRows().size() == 1) {
    const Place place = places_[shown_[size_t(table.SelectedRows().front())]];
    // Only a save that does not continue the save before it has a link to compare. Position 0 gets
    // none from LinkOf.
    if (place.game >= 0 && games_[size_t(place.game)].saves[place.at].continuesPrevious == false)
      return LinkOf(size_t(place.game), place.at);
  }
  // Or else the first broken link of the game selected.
  if (groupByGame.Checked() && games.SelectedRows().size() == 1) {
    const size_t g = gameLines_[size_t(games.SelectedRows().front())];
    if (g == kNotLoadedLine) return std::nullopt;
    if (const ChainedSave* broken = games_[g].FirstBrokenLink())
      return LinkOf(g, size_t(broken - games_[g].saves.data()));
  }
  return std::nullopt;
}

// On failure, the error is reported either as a failure or as a plain message, depending on
// refusal, and any rules already loaded stay in use. On success, re-chaining refreshes the verdict
// and rules columns.
bool SavesPage::OpenRules(const fs::path& path, Refusal refusal) {
  EventRulesRead read = ReadEventRules(path);
  if (!read.rules) {
    std::string message = fmt::format("{}: {}", PathText(path), read.error);
    if (refusal == Refusal::Failure)
      messages_.AddFailure(std::move(message));
    else
      messages_.Add(std::move(message));
    return false;
  }
  rules_ = std::move(read.rules);
  rulesPath_ = path;
  rulesFile.SetText(PathText(path.filename()));
  dropRules.SetEnabled(true);
  ChainGames();
  ShowRows();
  return true;
}

void SavesPage::DropRules() {
  rules_.reset();
  rulesPath_.clear();
  rulesFile.SetText(std::string(kNoRules));
  dropRules.SetEnabled(false);
  ChainGames();
  ShowRows();
}

void SavesPage::ShowRows() {
  shown_.clear();
  // The games selected in the grouped view narrow the rows to their saves.
  std::vector<bool> inGames;
  // Rows are narrowed only in the grouped view, and only when at least one game line is selected.
  if (groupByGame.Checked() && !games.SelectedRows().empty()) {
    inGames.assign(entries_.size(), false);
    for (const int line : games.SelectedRows()) {
      const size_t g = gameLines_[size_t(line)];
      if (g == kNotLoadedLine) {
        for (size_t i = 0; i < entries_.size(); ++i)
          if (entries_[i].state == State::Read && !entries_[i].row.loaded) inGames[i] = true;
        continue;
      }
      for (const ChainedSave& save : games_[g].saves) inGames[save.row] = true;
    }
  }
  for (size_t i = 0; i < entries_.size(); ++i)
    if ((inGames.empty() || inGames[i]) && Matches(entries_[i].row)) shown_.push_back(i);
  const int column = table.SortColumn();
  std::vector<int> depths;
  // Tree order is used only in the grouped view with no sort column. In every other case depths
  // stays empty.
  if (column < 0 && groupByGame.Checked()) {
    // Grouped and not sorted: each game's saves as its tree, the games in
    // the order of their lines, then the rows of no game.
    // A save on a branch stands as deep as its branch is nested.
    std::vector<bool> isShown(entries_.size(), false), placed(entries_.size(), false);
    for (const size_t i : shown_) isShown[i] = true;
    std::vector<size_t> ordered;
    ordered.reserve(shown_.size());
    for (const size_t g : gameLines_)
      for (const TreeNode node : g == kNotLoadedLine ? std::vector<TreeNode>() : TreeOrder(games_[g]))
        if (const size_t row = games_[g].saves[node.save].row; isShown[row]) {
          ordered.push_back(row);
          depths.push_back(node.depth);
          placed[row] = true;
        }
    for (const size_t i : shown_)
      if (!placed[i]) ordered.push_back(i), depths.push_back(0);
    shown_ = std::move(ordered);
  }
  if (column >= 0) {
    // A row without anything to sort by goes last either way; equal rows
    // keep the folder's order.
    const bool up = table.SortAscending();
    std::stable_sort(shown_.begin(), shown_.end(), [&](size_t a, size_t b) {
      const SaveRow &ra = entries_[a].row, &rb = entries_[b].row;
      const bool hasA = SortsBy(ra, size_t(column)), hasB = SortsBy(rb, size_t(column));
      // A row with a value comes before a row without one, whatever the direction. Two rows
      // without a value count as equal.
      if (hasA != hasB) return hasA;
      if (!hasA) return false;
      const int order = CompareRows(ra, rb, size_t(column));
      return up ? order < 0 : order > 0;
    });
  }
  std::vector<std::vector<std::string>> rows;
  rows.reserve(shown_.size());
  int marked = -1;
  std::vector<int> flagged;
  // The count line counts the rows shown.
  size_t failed = 0, unread = 0, breaking = 0;
  for (const size_t i : shown_) {
    const Entry& entry = entries_[i];
    failed += entry.state == State::Read && !entry.row.loaded;
    unread += entry.state == State::Skipped;
    breaking += entry.row.cells[kRulesOkColumn] == "no";
  }
  const fs::path loaded = loadedPath_ && !loadedPath_->empty() ? PathKey(PathFromUtf8(*loadedPath_)) : fs::path();
  std::vector<Table::FailedRow> failures;
  for (size_t i : shown_) {
    const Entry& entry = entries_[i];
    if (!loaded.empty() && entry.key == loaded) marked = int(rows.size());
    if (entry.row.cells[kRulesOkColumn] == "no") flagged.push_back(int(rows.size()));
    if (entry.state == State::Read && !entry.row.loaded)
      failures.push_back({int(rows.size()), fmt::format("{} could not be loaded: {}", entry.row.cells[kFileNameColumn],
                                                        entry.row.cells[kErrorColumn])});
    rows.push_back(entry.row.cells);
  }
  table.SetRows(std::move(rows), marked, std::move(flagged), std::move(failures), std::move(depths));
  // Restores the selection by path key. Saves that the filter hides are simply left unselected.
  std::unordered_set<fs::path::string_type> selected;
  for (const fs::path& key : selected_) selected.insert(key.native());
  std::vector<int> selectedRows;
  for (size_t row = 0; row < shown_.size(); ++row)
    if (selected.count(entries_[shown_[row]].key.native())) selectedRows.push_back(int(row));
  table.SetSelection(std::move(selectedRows));
  ShowCompare();

  const bool narrowed = shown_.size() != entries_.size();
  // For 3 of 10 saves shown with one failure, the text reads "3 of 10 saves shown, 1 of them could
  // not be loaded".
  std::string text =
      narrowed ? fmt::format("{} of {} shown", shown_.size(), Saves(entries_.size())) : Saves(entries_.size());
  const std::string_view ofThem = narrowed ? " of them" : "";
  if (failed) text += fmt::format(", {}{} could not be loaded", failed, ofThem);
  if (unread) text += fmt::format(", {}{} not read", unread, ofThem);
  if (breaking) text += fmt::format(", {}{} break{} the rules", breaking, ofThem, breaking == 1 ? "s" : "");
  // Stays empty until a folder has been opened.
  count.SetText(folder_.empty() ? std::string() : text);
  saveTable.SetEnabled(!shown_.empty());
  exportHtml.SetEnabled(!shown_.empty());
}

void SavesPage::ShowProgress() {
  progress.SetText(Reading() ? fmt::format("Reading saves: {} of {}", ReadingDone(), ReadingTotal()) : "");
  cancel.SetEnabled(Reading());
}

std::optional<fs::path> SavesPage::PathOfRow(int row) const {
  if (row < 0 || size_t(row) >= shown_.size()) return std::nullopt;
  return entries_[shown_[size_t(row)]].file.path;
}

void SavesPage::OpenRow(int row) {
  const std::optional<fs::path> save = PathOfRow(row);
  if (save && onOpen_) onOpen_(*save);
}

std::optional<fs::path> SavesPage::NeighbourSave(int step) const {
  const int marked = table.MarkedRow();
  const int rows = int(shown_.size());
  // Starts next to the marked row, or with no marked row at the first row for a forward step and
  // the last row for a backward one. Saves that were read but failed to load are skipped; waiting
  // and skipped saves qualify.
  for (int row = marked >= 0 ? marked + step : step > 0 ? 0 : rows - 1; row >= 0 && row < rows; row += step) {
    const Entry& entry = entries_[shown_[size_t(row)]];
    if (entry.state != State::Read || entry.row.loaded) return entry.file.path;
  }
  return std::nullopt;
}

void SavesPage::TakeSelection() {
  selected_.clear();
  for (int row : table.SelectedRows()) selected_.push_back(entries_[shown_[size_t(row)]].key);
  ShowCompare();
}

std::vector<fs::path> SavesPage::SelectedSaves() const {
  std::vector<fs::path> paths;
  for (int row : table.SelectedRows()) paths.push_back(entries_[shown_[size_t(row)]].file.path);
  return paths;
}

// Needs exactly two selected rows, both read and loaded. The pair follows the order of the table's
// selection.
std::optional<std::pair<fs::path, fs::path>> SavesPage::ComparedSaves() const {
  const auto& rows = table.SelectedRows();
  if (rows.size() != 2) return std::nullopt;
  const Entry& first = entries_[shown_[size_t(rows[0])]];
  const Entry& second = entries_[shown_[size_t(rows[1])]];
  for (const Entry* entry : {&first, &second})
    if (entry->state != State::Read || !entry->row.loaded) return std::nullopt;
  return std::pair{first.file.path, second.file.path};
}

void SavesPage::ShowCompare() {
  compare.SetEnabled(ComparedSaves().has_value());
  compareLink.SetEnabled(LinkedSaves().has_value());
}

std::vector<SaveRow> SavesPage::Rows() const {
  std::vector<SaveRow> rows;
  rows.reserve(entries_.size());
  for (const Entry& entry : entries_) rows.push_back(entry.row);
  return rows;
}

// Builds the HTML from the shown rows that were read, grouped again so that games match what the
// filter left.
std::string SavesPage::GamesPage() const {
  std::vector<SaveRow> rows;
  for (size_t i : shown_)
    if (entries_[i].state == State::Read) rows.push_back(entries_[i].row);
  // Grouped anew: the filter may have left out saves of a game.
  const std::vector<Game> grouped = GroupGames(rows);
  FillGameColumns(rows, grouped);
  return GamesHtml({.rows = rows,
                    .games = grouped,
                    .rules = rules_ ? &*rules_ : nullptr,
                    .rulesName = PathText(rulesPath_.filename())});
}

std::vector<SaveRow> SavesPage::ShownRows() const {
  std::vector<SaveRow> rows;
  for (size_t i : shown_) rows.push_back(entries_[i].row);
  return rows;
}

// Finds the game that contains the save and lists the world frames of that game's saves. own is
// the given save's place among the frames. There is one line per played line of the game, plus
// kEverySave when the game has more than one line. A save in no game gives an empty GameFrames.
GameFrames SavesPage::FramesOfGame(const fs::path& save) const {
  const fs::path key = PathKey(save);
  const auto isSave = [&](const ChainedSave& s) { return s.row < entries_.size() && entries_[s.row].key == key; };
  for (const Game& game : games_) {
    if (std::none_of(game.saves.begin(), game.saves.end(), isSave)) continue;
    GameFrames frames;
    // The places of the game's saves among the frames: a save read without
    // its frame has none.
    std::vector<std::optional<size_t>> placeOf(game.saves.size());
    for (size_t i = 0; i < game.saves.size(); ++i) {
      const ChainedSave& s = game.saves[i];
      // Saves with no world frame are left out, so frame positions can differ from save positions.
      if (s.row >= entries_.size() || !WorldFrameOf(entries_[s.row].row)) continue;
      if (isSave(s)) frames.own = int(frames.frames.size());
      placeOf[i] = frames.frames.size();
      frames.saves.push_back(entries_[s.row].file.path);
      frames.frames.push_back(WorldFrameOf(entries_[s.row].row));
      frames.labels.push_back(SaveLabel(s, entries_[s.row].row.cells[kFileNameColumn]));
    }
    std::vector<int> lines;
    for (size_t k = 0; k < game.lines.size(); ++k) lines.push_back(int(k));
    if (game.lines.size() > 1) lines.push_back(kEverySave);
    for (const int line : lines) {
      GameFrames::Line played{.name = LineChoiceName(line), .saves = {}};
      // Save positions are mapped to frame positions; saves without a frame drop out of the line.
      for (const size_t i : SavesPlayed(game, line))
        if (placeOf[i]) played.saves.push_back(*placeOf[i]);
      frames.lines.push_back(std::move(played));
    }
    return frames;
  }
  return {};
}

// Writes the shown rows as CSV, in their shown order.
void SavesPage::WriteTable(const fs::path& path) const { WriteBytes(path, SaveTableCsv(ShownRows())); }

}  // namespace tolvane::form
