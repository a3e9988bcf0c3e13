/*
 * Ties the Base page's edits to the score calculator. Fill shows the save's facts, takes the score
 * inputs from the analysis and, for an available save, runs CalculateScores under the message
 * guard. Leaving any input edit runs RecomputeScores, which reads the edits back into inputs_ and
 * factors_ and calculates again. CalculateScores passes the inputs, factors and turn limits to the
 * rules' calculation, which fills results_, and writes the cells only after that returns, so a
 * failing part leaves the shown cells as they were.
 */
#include "form/pages/BasePage.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "analysis/SaveFacts.h"
#include "form/NumberText.h"
#include "form/pages/SaveView.h"
#include "games/FactText.h"
#include "rules/Calendar.h"
#include "rules/Int32Math.h"
#include "rules/Scores.h"
#include "rules/Tables.h"
#include "save/Latin1.h"

namespace tolvane::form {

ScoreRow::ScoreRow(ControlList& list, std::string_view rowTitle, const std::array<std::string_view, 6>& names)
    : ScoreRow(CalculatorCells<6>{list, rowTitle, names, BasePage::kScoreColumns, 4}) {}

// Cell indices follow kScoreColumns: 0 to 3 are the inputs, and 4 and 5 are the game and final
// results.
ScoreRow::ScoreRow(const CalculatorCells<6>& cells)
    : title(cells.title),
      initial(cells.Cell(0)),
      current(cells.Cell(1)),
      maximal(cells.Cell(2)),
      factor(cells.Cell(3)),
      gameScore(cells.Cell(4)),
      finalScore(cells.Cell(5)) {}

BasePage::BasePage(PageList& pages) : Page({"Base", "TabSheet1"}, pages) {
  for (Edit* e : {&vassalPopulationScored, &vassalLandScored, &difficultyCoefficient})
    e->OnExit([this] { RecomputeScores(); });
  // Only the four input columns are hooked; the two result edits are only written, by
  // CalculateScores.
  for (ScoreRow* row : Rows())
    for (Edit* e : {&row->initial, &row->current, &row->maximal, &row->factor})
      e->OnExit([this] { RecomputeScores(); });
}

void BasePage::Fill() {
  const Analysis& a = save_;
  const SaveFacts& f = facts_;
  turn.SetText(TurnText(f.turn, f.lastTurn));
  date.SetText(DateTextPadded(f.year));
  playingTime.SetText(TimeText(f.playingTime));
  // Width 6, so 1234 shows as "  1234"; this is the score the save stores, not the computed sum.
  gameScore.SetText(fmt::sprintf("%6d", f.gameScore));
  difficulty.SetText(std::string(LevelString(f.difficulty)));
  gameStatus.SetText(GameStatusText(f.gameState, f.victoryType));
  nick.SetText(Latin1ToUtf8(f.nick));
  leader.SetText(LeaderText(f.leaderType));
  civilization.SetText(CivilizationText(f.civType));

  inputs_ = ScoreInputsOf(a);
  // A save whose course is hidden gets no calculation; one without a value
  // shows its message, and the load completes all the same.
  if (!NotAvailable(a)) messages_.Guard([this] { CalculateScores(); });
}

void BasePage::CalculateScores() {
  const Analysis& a = save_;
  const ScoreInputs& in = inputs_;
  ScoreResults& r = results_;
  // A part without a value stops here, after the parts before it.
  tolvane::CalculateScores(in, factors_, a.gameTurn, a.endTurn, r);

  const auto rows = Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i]->initial.SetText(Int7(in.initial[i]));
    rows[i]->current.SetText(Int7(in.current[i]));
    rows[i]->maximal.SetText(Int7(in.maximal[i]));
    rows[i]->factor.SetText(Int7(FactorOf(factors_, i)));
    rows[i]->gameScore.SetText(Int7(r.game[i]));
    rows[i]->finalScore.SetText(Int7(r.final[i]));
  }
  gameScoreSum.SetText(Int7(r.gameSum));
  finalScoreSum.SetText(Int7(r.finalSum));
  // One decimal in seven characters, so 1.5 shows as "    1.5".
  difficultyCoefficient.SetText(fmt::sprintf("%7.1f", in.difficultyCoefficient));
  finalScore.SetText(Int7(r.finalSum));
  vassalPopulationScored.SetText(Int7(in.vassalShare[0]));
  vassalLandScored.SetText(Int7(in.vassalShare[1]));
}

void BasePage::RecomputeScores() {
  messages_.Guard([this] {
    const auto rows = Rows();
    inputs_.difficultyCoefficient = ReadFloat(difficultyCoefficient);
    ReadColumn(rows, &ScoreRow::initial, inputs_.initial);
    ReadColumn(rows, &ScoreRow::current, inputs_.current);
    ReadColumn(rows, &ScoreRow::maximal, inputs_.maximal);
    // The factor column goes into factors_ rather than inputs_, so edited factors carry over to
    // the next load.
    ReadColumn(rows, &ScoreRow::factor, [this](size_t part, int32_t v) { FactorOf(factors_, part) = v; });
    inputs_.vassalShare[0] = ReadInt(vassalPopulationScored);
    inputs_.vassalShare[1] = ReadInt(vassalLandScored);
    CalculateScores();
  });
}

}  // namespace tolvane::form
