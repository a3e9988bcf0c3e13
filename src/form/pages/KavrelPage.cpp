/*
 * Runs the Kavrel score and anarchy calculators. Fill takes the inputs from the save, keeping the
 * user's factors and modern technologies maximum, and computes. Leaving any input edit reads all
 * three input columns back and computes again; the anarchy inputs recompute its length on leaving
 * or on change. messages_.Guard reports a failed reading or calculation to the user.
 */
#include "form/pages/KavrelPage.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <vector>

#include "analysis/SaveFacts.h"
#include "form/NumberText.h"
#include "form/pages/SaveView.h"
#include "rules/Calendar.h"
#include "rules/Scores.h"
#include "rules/Tables.h"

namespace tolvane::form {

namespace {

// Copies the names into the strings a ComboBox takes as items.
std::vector<std::string> Items(std::span<const std::string_view> names) { return {names.begin(), names.end()}; }

}  // namespace

// The first three of the five columns (current, maximal, factor) take input; the final score and
// share are computed.
KavrelRow::KavrelRow(ControlList& list, std::string_view rowTitle, const std::array<std::string_view, 5>& names)
    : KavrelRow(CalculatorCells<5>{list, rowTitle, names, KavrelPage::kColumns, 3}) {}

// Cells are taken in kColumns order, 0 to 4.
KavrelRow::KavrelRow(const CalculatorCells<5>& cells)
    : title(cells.title),
      current(cells.Cell(0)),
      maximal(cells.Cell(1)),
      factor(cells.Cell(2)),
      finalScore(cells.Cell(3)),
      share(cells.Cell(4)) {}

// Starts at 0 civics and 10 cities, world size item 3, speed item 2 and era item 0.
AnarchyCalculator::AnarchyCalculator(ControlList& list)
    : civics(list, {.name = "NewCivicsE", .caption = "Civics", .role = EditRole::IntegerInput}, "  0"),
      cities(list, {.name = "AnarchyCitiesE", .caption = "Cities", .role = EditRole::IntegerInput}, " 10"),
      worldSize(list, {.name = "AnarchyWorldSizeBox", .caption = "World Size"}, 8, Items(WorldSizeNames()), 3),
      gameSpeed(list, {.name = "AnarchyGameSpeedBox", .caption = "Game Speed"}, 8, Items(GameSpeedNames()), 2),
      startEra(list, {.name = "AnarchyStartEraBox", .caption = "Starting Era"}, 8, Items(StartEraNames()), 0),
      length(list, {.name = "AnarchyLengthL", .caption = "Anarchy Length"}, "= 0 turns") {}

KavrelPage::KavrelPage(PageList& pages) : Page({"Kavrel", "TabSheet9"}, pages) {
  // Only the three input edits recompute; the computed ones have no handler.
  for (KavrelRow* row : MutableRows())
    for (Edit* e : {&row->current, &row->maximal, &row->factor}) e->OnExit([this] { RecomputeScore(); });
  anarchy.civics.OnExit([this] { RecomputeAnarchy(); });
  anarchy.cities.OnExit([this] { RecomputeAnarchy(); });
  for (ComboBox* box : {&anarchy.worldSize, &anarchy.gameSpeed, &anarchy.startEra})
    box->OnChange([this] { RecomputeAnarchy(); });
}

void KavrelPage::Fill() {
  const Analysis& a = save_;
  SetVisible(!NotAvailable(a));
  // The inputs are rebuilt from the save with the kept modern technologies maximum.
  inputs_ = KavrelInputsOf(a, modernTechnologiesMax_);
  // An unavailable save is not computed; the page is hidden then.
  if (!NotAvailable(a)) messages_.Guard([this] { CalculateScore(); });
}

void KavrelPage::CalculateScore() {
  const KavrelInputs& in = inputs_;
  KavrelResults& r = results_;
  // A component without a value stops here, after the components before it.
  CalculateKavrel(in, factors_, save_.gameSpeed, r);

  const auto rows = MutableRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    // The inputs are written back too, so each edit shows its value in seven places.
    rows[i]->current.SetText(Int7(in.current[i]));
    rows[i]->maximal.SetText(Int7(in.maximal[i]));
    rows[i]->factor.SetText(Int7(factors_[i]));
    rows[i]->finalScore.SetText(Int7(r.final[i]));
  }
  // The shares keep their texts while the sum is not positive.
  if (r.sum > 0)
    for (size_t i = 0; i < rows.size(); ++i)
      rows[i]->share.SetText(fmt::sprintf("%7.2f", ScoreShare(r.final[i], r.sum)));
  // The sum and date are shown even when the shares were left as they were.
  finalScoreSum.SetText(Int7(r.sum));
  date.SetText(DateTextPadded(r.date));
}

void KavrelPage::RecomputeScore() {
  messages_.Guard([this] {
    const auto rows = MutableRows();
    // Columns are read in order current, maximal, factor; a text that is no number stops here, the
    // values read so far already stored and nothing recomputed.
    ReadColumn(rows, &KavrelRow::current, inputs_.current);
    ReadColumn(rows, &KavrelRow::maximal, [this](size_t component, int32_t v) {
      inputs_.maximal[component] = v;
      // The maximum of modern technologies is also kept apart, so the next Fill uses it.
      if (component == kModernTechnologies) modernTechnologiesMax_ = v;
    });
    ReadColumn(rows, &KavrelRow::factor, factors_);
    CalculateScore();
  });
}

void KavrelPage::RecomputeAnarchy() {
  messages_.Guard([this] {
    // A text that is no number stops the calculation and the shown length stays.
    const int32_t civics = ReadInt(anarchy.civics);
    const int32_t cities = ReadInt(anarchy.cities);
    const int32_t turns =
        AnarchyLength(civics, cities, anarchy.worldSize.Index(), anarchy.gameSpeed.Index(), anarchy.startEra.Index());
    anarchy.length.SetText(fmt::sprintf("= %d turns", turns));
  });
}

}  // namespace tolvane::form
