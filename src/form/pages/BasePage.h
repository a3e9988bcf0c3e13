// The "Base" page: the first player, the turn, date, playing time,
// difficulty and state of the game, and the score calculator that recombines
// the four score parts of the first slot into a game score and a final
// score.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "analysis/SaveAnalyse.h"
#include "form/Page.h"
#include "form/pages/CalculatorCells.h"
#include "rules/Scores.h"

namespace tolvane::form {

// One row of the score calculator: the four inputs and the two results of a
// score part.
struct ScoreRow {
  ScoreRow(ControlList& list, std::string_view rowTitle, const std::array<std::string_view, 6>& names);
  explicit ScoreRow(const CalculatorCells<6>& cells);
  std::string_view title;
  Edit initial, current, maximal, factor, gameScore, finalScore;
};

class BasePage : public Page {
 public:
  explicit BasePage(PageList& pages);

  Edit nick{controls_, {.name = "NickE", .caption = "Nick (Игрок)"}};
  Edit leader{controls_, {.name = "LeaderE", .description = "Leader"}};
  Edit civilization{controls_, {.name = "CountryE", .description = "Civilization"}};
  Edit turn{controls_, {.name = "Edit3", .caption = "Current turn (Текущий ход)"}};  // current / limit
  Edit date{controls_, {.name = "Edit4", .description = "Date"}};
  Edit playingTime{controls_, {.name = "Edit5", .caption = "Playing time  (Время игры)"}};
  Edit difficulty{controls_, {.name = "Edit8", .caption = "    Difficulty     (Ур-нь сложности)"}};
  Edit gameStatus{controls_, {.name = "Edit7", .caption = "Game status (Состояние игры)"}};
  Edit gameScore{controls_, {.name = "Edit6", .caption = "Game score  (Очки)"}};  // as the save stores it
  Edit finalScore{controls_, {.name = "Edit13", .description = "Final score (computed)", .role = EditRole::Computed}};
  Edit vassalPopulationScored{
      controls_, {.name = "VassalPopScoredE", .caption = "Vassal Pop scored", .role = EditRole::IntegerInput}};
  Edit vassalLandScored{controls_,
                        {.name = "VassalLandScoredE", .caption = "Vassal Land scored", .role = EditRole::IntegerInput}};
  // "Score Calculations".
  ScoreRow population{controls_,
                      "Population",
                      {"InitPopE", "CurrPopScoreE", "MaxPopScoreE", "PopCoeffE", "PopScoreE", "PopFinalScoreE"}};
  ScoreRow land{controls_,
                "Land",
                {"InitLandE", "CurrLandScoreE", "MaxLandScoreE", "LandCoeffE", "LandScoreE", "LandFinalScoreE"}};
  ScoreRow science{controls_,
                   "Science",
                   {"InitTechE", "CurrTechScoreE", "MaxTechScoreE", "TechCoeffE", "TechScoreE", "TechFinalScoreE"}};
  ScoreRow wonders{
      controls_,
      "Wonder",
      {"InitWonderE", "CurrWonderScoreE", "MaxWonderScoreE", "WonderCoeffE", "WonderScoreE", "WonderFinalScoreE"}};
  Edit gameScoreSum{controls_, {.name = "GameScoreSumE", .description = "Game Score sum", .role = EditRole::Computed}};
  Edit finalScoreSum{controls_,
                     {.name = "FinalScoreSumE", .description = "Final Score sum", .role = EditRole::Computed}};
  Edit difficultyCoefficient{controls_,
                             {.name = "DiffCoeffE", .caption = "Difficulty Coefficient", .role = EditRole::RealInput}};

  // The column titles of the calculator, over the rows' edits.
  static constexpr std::array<std::string_view, 6> kScoreColumns = {"Initial", "Current",    "Maximal",
                                                                    "Factor",  "Game Score", "Final Score"};
  std::array<const ScoreRow*, 4> ScoreRows() const { return {&population, &land, &science, &wonders}; }

  void Fill() override;
  // The results of the previous save go with the controls; the factors stay.
  void Reset() override {
    Page::Reset();
    results_ = {};
  }
  // Reads every input of the calculator back, storing each value as soon as
  // it is read, then recomputes. A text that is no number stops the reading
  // there and recomputes nothing.
  void RecomputeScores();

  // The factors outlive a load: the next save's players are scored with them.
  const ScoreFactors& Factors() const { return factors_; }
  // Takes another calculator's factors for the next load.
  void SetFactors(const ScoreFactors& factors) { factors_ = factors; }
  const ScoreInputs& Inputs() const { return inputs_; }
  const ScoreResults& Results() const { return results_; }

 private:
  std::array<ScoreRow*, 4> Rows() { return {&population, &land, &science, &wonders}; }
  // Computes from the inputs and shows every value; a part without a value
  // stops it with CalcError, the parts before it computed and nothing shown.
  void CalculateScores();

  ScoreFactors factors_;
  ScoreInputs inputs_;
  ScoreResults results_;
};

}  // namespace tolvane::form
