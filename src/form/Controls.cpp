/*
 * Implements the window's controls as plain state. Each control adds itself to a ControlList in
 * the base constructor, and every state change calls Changed so that the revision grows and a view
 * knows to redraw. Program setters change state; the user methods (Click, Select, Type, Move,
 * ClickHeader) change state and then run the registered handler. Edit::SetText runs its handler as
 * well. KeepStartState snapshots the state, and RestoreStartState copies it back without an event.
 * A few user choices survive a restore: the combo box's pick and the check box's tick.
 */
#include "form/Controls.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "form/NumberText.h"

namespace tolvane::form {

std::string_view KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit:
      return "edit";
    case ControlKind::Label:
      return "label";
    case ControlKind::Button:
      return "button";
    case ControlKind::CheckBox:
      return "checkbox";
    case ControlKind::ComboBox:
      return "combobox";
    case ControlKind::ListBox:
      return "listbox";
    case ControlKind::RichText:
      return "richtext";
    case ControlKind::Grid:
      return "grid";
    case ControlKind::Chart:
      return "chart";
    case ControlKind::Picture:
      return "picture";
    case ControlKind::Table:
      return "table";
    case ControlKind::Slider:
      return "slider";
  }
  // Reached only for a value outside the enumerators, such as one cast from an int.
  return "?";
}

// The mask drops any bits above 24, and {:06X} pads to six digits: 0x12008000 gives "#008000".
std::string RgbText(Rgb color) { return fmt::format("#{:06X}", color & 0xFFFFFF); }

void ControlList::Add(Control* control) {
  // The key views the control's own name_ string, so it stays valid while the control lives. A
  // duplicate name throws before the pointer reaches controls_.
  if (!byName_.emplace(control->Name(), control).second)
    throw std::logic_error("two controls named " + control->Name());
  controls_.push_back(control);
}

Control* ControlList::Find(std::string_view name) const {
  auto it = byName_.find(name);
  // Null for a name no control has.
  return it == byName_.end() ? nullptr : it->second;
}

Control::Control(ControlList& list, ControlKind kind, const ControlIdentity& identity)
    : name_(identity.name), caption_(identity.caption), description_(identity.description), kind_(kind) {
  // This runs before any derived member is built, but name_ is already set, and Add only reads
  // Name and stores the pointer.
  list.Add(this);
}

std::string Control::Title() const {
  if (!description_.empty()) return description_;
  std::string_view words = caption_;
  // Only the text before the first " (" counts.
  if (const size_t bracket = words.find(" ("); bracket != std::string_view::npos) words = words.substr(0, bracket);
  std::string title;
  // Leading spaces are dropped and each run of spaces becomes one. For "    PreSessions     (Число
  // пресессий)" the loop builds "PreSessions " from "    PreSessions    ".
  for (size_t i = 0; i < words.size(); ++i)
    if (words[i] != ' ' || (!title.empty() && title.back() != ' ')) title += words[i];
  while (!title.empty() && title.back() == ' ') title.pop_back();
  return title;
}

Edit::Edit(ControlList& list, const ControlIdentity& identity, std::string text)
    : Control(list, ControlKind::Edit, identity), role_(identity.role), text_(std::move(text)) {}

void Edit::SetText(std::string text) {
  text_ = std::move(text);
  // Only a marked edit is re-checked. Any role other than RealInput is parsed as a whole number.
  if (marked_) {
    try {
      if (role_ == EditRole::RealInput)
        ParseFloat(text_);
      else
        ParseInt(text_);
      // Reached only when parsing did not throw. An InputError leaves the mark set.
      marked_ = false;
    } catch (const InputError&) {
    }
  }
  // This runs even when the text is unchanged, and the revision grows before the handler so the
  // handler sees the new state.
  Changed();
  if (onChange_) onChange_();
}

void Edit::SetMarked(bool marked) {
  // Setting the same mark again leaves the revision as it is.
  if (marked_ == marked) return;
  marked_ = marked;
  Changed();
}

void Edit::RestoreStartState() {
  text_ = startText_;
  marked_ = false;
  // Unlike SetText, no change handler runs.
  Changed();
}

void Edit::Exit() const {
  // Exit changes no state; it only runs the handler, if one is set.
  if (onExit_) onExit_();
}

Label::Label(ControlList& list, const ControlIdentity& identity, std::string text)
    : Control(list, ControlKind::Label, identity), text_(std::move(text)) {}

void Label::SetText(std::string text) {
  text_ = std::move(text);
  Changed();
}

void Label::RestoreStartState() {
  text_ = startText_;
  Changed();
}

Button::Button(ControlList& list, const ControlIdentity& identity) : Control(list, ControlKind::Button, identity) {}

void Button::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Changed();
}

void Button::Click() {
  // A disabled button, or one without a handler, does nothing, and its revision stays.
  if (enabled_ && onClick_) onClick_();
}

void Button::RestoreStartState() {
  enabled_ = startEnabled_;
  Changed();
}

CheckBox::CheckBox(ControlList& list, const ControlIdentity& identity, bool checked)
    : Control(list, ControlKind::CheckBox, identity), checked_(checked) {}

void CheckBox::Click() {
  checked_ = !checked_;
  Changed();
  if (onClick_) onClick_();
}

ComboBox::ComboBox(ControlList& list, const ControlIdentity& identity, int dropDownCount,
                   std::vector<std::string> items, int index)
    : Control(list, ControlKind::ComboBox, identity), items_(std::move(items)), dropDownCount_(dropDownCount) {
  // SetIndex checks `index` against the items just moved in. For example, index 3 with three items
  // throws out_of_range.
  SetIndex(index);
}

// picked_ is not part of the snapshot, so the user's pick outlives every restore.
void ComboBox::KeepStartState() { start_ = {items_, index_, text_, visible_, dropDownCount_}; }

void ComboBox::RestoreStartState() {
  items_ = start_.items;
  index_ = start_.index;
  text_ = start_.text;
  visible_ = start_.visible;
  dropDownCount_ = start_.dropDownCount;
  // The item the user picked stays selected while the list holds it.
  if (const auto picked = std::find(items_.begin(), items_.end(), picked_);
      !picked_.empty() && picked != items_.end()) {
    // Start items {"a","b"} at index 0 with the user's pick "b" restore to index 1, text "b". A
    // pick of "c" leaves index 0.
    index_ = int(picked - items_.begin());
    text_ = picked_;
  }
  Changed();
}

void ComboBox::Clear() {
  items_.clear();
  // picked_ is left as it was; RestoreStartState may select it again.
  index_ = -1;
  text_.clear();
  Changed();
}

void ComboBox::Add(std::string item) {
  items_.push_back(std::move(item));
  Changed();
}

void ComboBox::SetIndex(int index) {
  // The valid range is -1 to items - 1. With no items, only -1 passes. This neither touches
  // picked_ nor runs a handler.
  if (index < -1 || index >= int(items_.size())) throw std::out_of_range(fmt::format("{}: no item {}", Name(), index));
  index_ = index;
  text_ = index < 0 ? std::string() : items_[size_t(index)];
  Changed();
}

void ComboBox::SetVisible(bool visible) {
  visible_ = visible;
  Changed();
}

void ComboBox::SetDropDownCount(int rows) {
  dropDownCount_ = rows;
  Changed();
}

void ComboBox::Select(int index) {
  // The user cannot pick "nothing": -1, which SetIndex accepts, is refused here.
  if (index < 0) throw std::out_of_range(fmt::format("{}: no item {}", Name(), index));
  SetIndex(index);
  picked_ = text_;
  if (onChange_) onChange_();
}

void ComboBox::Type(std::string text) {
  // Typed text selects no item, even when it equals an item's text.
  index_ = -1;
  picked_.clear();
  text_ = std::move(text);
  Changed();
  if (onChange_) onChange_();
}

ListBox::ListBox(ControlList& list, const ControlIdentity& identity) : Control(list, ControlKind::ListBox, identity) {}

void ListBox::Clear() {
  lines_.clear();
  Changed();
}

void ListBox::Add(std::string line) {
  lines_.push_back(std::move(line));
  Changed();
}

void ListBox::RestoreStartState() {
  lines_ = startLines_;
  Changed();
}

RichText::RichText(ControlList& list, const ControlIdentity& identity)
    : Control(list, ControlKind::RichText, identity) {}

void RichText::Clear() {
  lines_.clear();
  Changed();
}

void RichText::Append(std::string text) {
  lines_.push_back({std::move(text), color_});
  Changed();
}

void RichText::KeepStartState() {
  startLines_ = lines_;
  startColor_ = color_;
}

void RichText::RestoreStartState() {
  lines_ = startLines_;
  color_ = startColor_;
  Changed();
}

Grid::Grid(ControlList& list, const ControlIdentity& identity, int cols, int rows, int fixedCols, int fixedRows)
    : Control(list, ControlKind::Grid, identity),
      cols_(cols),
      fixedCols_(fixedCols),
      fixedRows_(fixedRows),
      cells_(size_t(rows), std::vector<std::string>(size_t(cols))),
      widths_(size_t(cols), kDefaultColWidth) {}

void Grid::SetCell(int col, int row, std::string text) {
  // Row is checked before column. Either one out of range throws before the assignment, so the
  // revision does not grow.
  cells_.at(size_t(row)).at(size_t(col)) = std::move(text);
  Changed();
}

void Grid::SetRowCount(int rows) {
  // Added rows get cols_ empty cells.
  cells_.resize(size_t(rows), std::vector<std::string>(size_t(cols_)));
  Changed();
}

void Grid::SetColWidth(int col, int width) {
  widths_.at(size_t(col)) = width;
  Changed();
}

void Grid::KeepStartState() {
  startCells_ = cells_;
  startWidths_ = widths_;
}

void Grid::RestoreStartState() {
  cells_ = startCells_;
  widths_ = startWidths_;
  Changed();
}

Table::Table(ControlList& list, const ControlIdentity& identity, std::vector<std::string> headers)
    : Control(list, ControlKind::Table, identity), headers_(std::move(headers)) {}

void Table::SetRows(std::vector<std::vector<std::string>> rows, int marked, std::vector<int> flagged,
                    std::vector<FailedRow> failed, std::vector<int> depths) {
  // Every check below runs before any member is written, so a throw leaves the table as it was.
  for (const auto& row : rows)
    if (row.size() != headers_.size())
      throw std::logic_error(
          fmt::format("{}: a row of {} cells under {} headers", Name(), row.size(), headers_.size()));
  if (marked < -1 || marked >= int(rows.size())) throw std::out_of_range(fmt::format("{}: no row {}", Name(), marked));
  // Flags are sorted and deduplicated: {3,1,3} becomes {1,3}. After that, only the two ends need
  // the range check.
  std::sort(flagged.begin(), flagged.end());
  flagged.erase(std::unique(flagged.begin(), flagged.end()), flagged.end());
  if (!flagged.empty() && (flagged.front() < 0 || flagged.back() >= int(rows.size())))
    throw std::out_of_range(fmt::format("{}: a flag on no row", Name()));
  // Unlike flags, a repeated failure row throws instead of being merged.
  std::sort(failed.begin(), failed.end(), [](const FailedRow& a, const FailedRow& b) { return a.row < b.row; });
  for (size_t i = 0; i < failed.size(); ++i)
    if (failed[i].row < 0 || failed[i].row >= int(rows.size()) || (i > 0 && failed[i].row == failed[i - 1].row))
      throw std::out_of_range(fmt::format("{}: a failure on no row, or twice on one", Name()));
  // No depths means a flat list: one 0 per row.
  if (depths.empty()) depths.assign(rows.size(), 0);
  if (depths.size() != rows.size() || std::any_of(depths.begin(), depths.end(), [](int d) { return d < 0; }))
    throw std::out_of_range(fmt::format("{}: {} depths for {} rows", Name(), depths.size(), rows.size()));
  rows_ = std::move(rows);
  depths_ = std::move(depths);
  marked_ = marked;
  flagged_ = std::move(flagged);
  failed_.clear();
  failures_.clear();
  // The failures are split into two parallel vectors with the same index, so Failure can
  // binary-search failed_ and then index failures_.
  for (FailedRow& f : failed) {
    failed_.push_back(f.row);
    failures_.push_back(std::move(f.why));
  }
  selected_.clear();
  ++rowsRevision_;
  Changed();
}

// The search relies on flagged_ being sorted, which SetRows and RestoreStartState keep.
bool Table::Flagged(int row) const { return std::binary_search(flagged_.begin(), flagged_.end(), row); }

const std::string* Table::Failure(int row) const {
  const auto at = std::lower_bound(failed_.begin(), failed_.end(), row);
  // With failed_ {2,5}, row 5 lies at position 1 and gives failures_[1]; row 3 gives null.
  return at != failed_.end() && *at == row ? &failures_[size_t(at - failed_.begin())] : nullptr;
}

void Table::SetSelection(std::vector<int> rows) {
  // Out-of-range rows are dropped before sorting and deduplication: {4,-1,2,4} over 5 rows becomes
  // {2,4}.
  std::erase_if(rows, [this](int row) { return row < 0 || row >= int(rows_.size()); });
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // An unchanged selection leaves the revision as it is, so a view is not redrawn.
  if (rows == selected_) return;
  selected_ = std::move(rows);
  Changed();
}

void Table::Select(std::vector<int> rows) {
  SetSelection(std::move(rows));
  // The handler runs even when the selection did not change.
  if (onSelect_) onSelect_();
}

void Table::SetSort(int column, bool ascending) {
  // -1 means the order given. The rows themselves are not reordered here.
  if (column < -1 || column >= int(headers_.size()))
    throw std::out_of_range(fmt::format("{}: no column {}", Name(), column));
  sortColumn_ = column;
  ascending_ = ascending;
  Changed();
}

void Table::ClickHeader(int column) {
  // A repeated click toggles the direction; another column starts ascending. A bad column throws
  // before the handler runs.
  SetSort(column, column == sortColumn_ ? !ascending_ : true);
  if (onSort_) onSort_();
}

void Table::KeepStartState() {
  // The selection is not kept. A restore clears it and bumps rowsRevision_ so that views reload
  // the rows.
  start_ = {rows_, sortColumn_, ascending_, marked_, flagged_, failed_, failures_, depths_};
}

void Table::RestoreStartState() {
  rows_ = start_.rows;
  sortColumn_ = start_.sortColumn;
  ascending_ = start_.ascending;
  marked_ = start_.marked;
  flagged_ = start_.flagged;
  failed_ = start_.failed;
  failures_ = start_.failures;
  depths_ = start_.depths;
  selected_.clear();
  ++rowsRevision_;
  Changed();
}

Chart::Chart(ControlList& list, const ControlIdentity& identity, std::vector<ChartSeries> series)
    : Control(list, ControlKind::Chart, identity), series_(std::move(series)) {}

void Chart::ClearSeries(int s) {
  // The set of series is fixed at construction. Each setter uses .at, so an `s` outside it throws
  // without a revision change.
  series_.at(size_t(s)).points.clear();
  Changed();
}

void Chart::SetTitle(int s, std::string title) {
  series_.at(size_t(s)).title = std::move(title);
  Changed();
}

void Chart::SetLegend(int s, bool shown) {
  series_.at(size_t(s)).legend = shown;
  Changed();
}

void Chart::AddPoint(int s, int32_t x, int32_t y) {
  series_.at(size_t(s)).points.emplace_back(x, y);
  Changed();
}

void Chart::SetPoints(int s, std::vector<std::pair<int32_t, int32_t>> points) {
  series_.at(size_t(s)).points = std::move(points);
  Changed();
}

void Chart::SetAxis(int64_t min, int64_t max) {
  min_ = min;
  max_ = max;
  Changed();
}

void Chart::KeepStartState() {
  startSeries_ = series_;
  startMin_ = min_;
  startMax_ = max_;
}

void Chart::RestoreStartState() {
  series_ = startSeries_;
  min_ = startMin_;
  max_ = startMax_;
  Changed();
}

Picture::Picture(ControlList& list, const ControlIdentity& identity) : Control(list, ControlKind::Picture, identity) {}

const Raster& Picture::Image() const {
  // The painter runs at most once per change. Later calls return the cached raster. With no
  // painter, an empty raster is cached.
  if (!image_) image_ = painter_ ? painter_() : Raster{};
  return *image_;
}

void Picture::SetPainter(Painter painter) {
  painter_ = std::move(painter);
  // Dropping the cache makes the next Image call run the new painter. RestoreStartState relies on
  // this through SetPainter.
  image_.reset();
  Changed();
}

Slider::Slider(ControlList& list, const ControlIdentity& identity) : Control(list, ControlKind::Slider, identity) {}

void Slider::SetRange(int count, int position) {
  count_ = std::max(0, count);
  // A negative count becomes 0, which gives position -1. Otherwise the position is clamped:
  // SetRange(5, 9) takes position 4.
  position_ = count_ == 0 ? -1 : std::clamp(position, 0, count_ - 1);
  Changed();
}

// The position is clamped through SetRange and the revision always grows; no handler runs.
void Slider::SetPosition(int position) { SetRange(count_, position); }

void Slider::SetVisible(bool visible) {
  visible_ = visible;
  Changed();
}

void Slider::Move(int position) {
  // A position outside 0 to count - 1, or the current one, is ignored: no revision and no event.
  if (position < 0 || position >= count_ || position == position_) return;
  position_ = position;
  Changed();
  if (onChange_) onChange_();
}

void Slider::KeepStartState() {
  startCount_ = count_;
  startPosition_ = position_;
  startVisible_ = visible_;
}

void Slider::RestoreStartState() {
  count_ = startCount_;
  position_ = startPosition_;
  visible_ = startVisible_;
  Changed();
}

}  // namespace tolvane::form
