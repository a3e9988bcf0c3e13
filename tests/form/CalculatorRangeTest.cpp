// The calculators' results are whole numbers: past the 32-bit range of the
// game's fields they are shown whole, never wrapped and never refused, and
// no load leaves a calculator's page blank. The Saves table takes the same
// whole numbers from the pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "FormFixture.h"
#include "SaveWriter.h"
#include "TempFolder.h"
#include "analysis/SaveFacts.h"
#include "games/Blanks.h"
#include "games/SaveRows.h"
#include "save/Utf8Path.h"

namespace tolvane::form::testing {
namespace {

namespace fs = std::filesystem;
using tolvane::testing::ExampleSave;
using tolvane::testing::SaveDescription;
using tolvane::testing::TempFolder;
using tolvane::testing::WriteFile;
using tolvane::testing::WriteSaveFile;

using Field = std::function<Edit&(Form&)>;
using Texts = std::map<std::string, std::string>;

struct Typed {
  Field field;
  std::string text;
};

void Type(Form& form, const std::vector<Typed>& typed) {
  for (const Typed& t : typed) {
    t.field(form).SetText(t.text);
    t.field(form).Exit();
  }
}

// The text of every edit of the two calculators' pages, by name.
Texts CalculatorTexts(const Form& form) {
  Texts texts;
  for (const Page* page : {static_cast<const Page*>(&form.base), static_cast<const Page*>(&form.kavrel)})
    for (const Control* c : page->Controls())
      if (c->Kind() == ControlKind::Edit) texts[c->Name()] = static_cast<const Edit*>(c)->Text();
  return texts;
}

// What a user sees wrong on the two pages: a message, a marked field or an
// empty edit.
void ExpectPagesFull(const Form& form) {
  EXPECT_TRUE(form.Messages().empty()) << form.Messages().front();
  for (const auto& [name, text] : CalculatorTexts(form)) EXPECT_NE(Trimmed(text), "") << name << " is empty";
  for (const Control* c : form.Controls()) {
    if (c->Kind() == ControlKind::Edit) {
      EXPECT_FALSE(static_cast<const Edit*>(c)->Marked()) << c->Name();
    }
  }
}

const Field kPopInitial = [](Form& f) -> Edit& { return f.base.population.initial; };
const Field kPopCurrent = [](Form& f) -> Edit& { return f.base.population.current; };
const Field kPopFactor = [](Form& f) -> Edit& { return f.base.population.factor; };
const Field kLandCurrent = [](Form& f) -> Edit& { return f.base.land.current; };
const Field kLandMaximal = [](Form& f) -> Edit& { return f.base.land.maximal; };
const Field kWonderCurrent = [](Form& f) -> Edit& { return f.base.wonders.current; };
const Field kVassalPop = [](Form& f) -> Edit& { return f.base.vassalPopulationScored; };
const Field kCoefficient = [](Form& f) -> Edit& { return f.base.difficultyCoefficient; };
const Field kKavrelPopCurrent = [](Form& f) -> Edit& { return f.kavrel.population.current; };
const Field kKavrelPopMaximal = [](Form& f) -> Edit& { return f.kavrel.population.maximal; };
const Field kKavrelPopFactor = [](Form& f) -> Edit& { return f.kavrel.population.factor; };
const Field kKavrelLandCurrent = [](Form& f) -> Edit& { return f.kavrel.land.current; };
const Field kKavrelLandMaximal = [](Form& f) -> Edit& { return f.kavrel.land.maximal; };
const Field kKavrelWonderCurrent = [](Form& f) -> Edit& { return f.kavrel.wonders.current; };
const Field kKavrelTurnCurrent = [](Form& f) -> Edit& { return f.kavrel.turn.current; };
const Field kKavrelTurnMaximal = [](Form& f) -> Edit& { return f.kavrel.turn.maximal; };

// Each case on a fresh form with ScoreGame: the typed values are taken, the
// results show whole numbers and both pages stay full; typed back to what
// they were, the pages are as before.
TEST(CalculatorRange, TypedValuesGiveWholeResults) {
  const Field popGame = [](Form& f) -> Edit& { return f.base.population.gameScore; };
  const Field popFinal = [](Form& f) -> Edit& { return f.base.population.finalScore; };
  const Field landGame = [](Form& f) -> Edit& { return f.base.land.gameScore; };
  const Field landFinal = [](Form& f) -> Edit& { return f.base.land.finalScore; };
  const Field gameSum = [](Form& f) -> Edit& { return f.base.gameScoreSum; };
  const Field finalSum = [](Form& f) -> Edit& { return f.base.finalScoreSum; };
  const Field finalScore = [](Form& f) -> Edit& { return f.base.finalScore; };
  const Field kavrelPop = [](Form& f) -> Edit& { return f.kavrel.population.finalScore; };
  const Field kavrelLand = [](Form& f) -> Edit& { return f.kavrel.land.finalScore; };
  const Field kavrelTurn = [](Form& f) -> Edit& { return f.kavrel.turn.finalScore; };
  const Field kavrelSum = [](Form& f) -> Edit& { return f.kavrel.finalScoreSum; };
  const Field popShare = [](Form& f) -> Edit& { return f.kavrel.population.share; };
  const Field landShare = [](Form& f) -> Edit& { return f.kavrel.land.share; };
  const Field turnShare = [](Form& f) -> Edit& { return f.kavrel.turn.share; };
  const Field date = [](Form& f) -> Edit& { return f.kavrel.date; };
  struct Shown {
    Field field;
    std::string text;
  };
  const struct {
    const char* what;
    std::vector<Typed> typed;
    std::vector<Shown> shown;
  } kCases[] = {
      // ScoreGame at half its turn limit: population 100 of 400 from 10,
      // land 200 + 50 of 1000 from 0; factors 5000 and 2000.
      {"population factor",
       {{kPopFactor, "2147483647"}},
       {{popGame, "536870911"}, {popFinal, "3395469781"}, {finalSum, "3395470781"}, {finalScore, "3395470781"}}},
      {"population value", {{kPopCurrent, "2147483647"}}, {{popGame, "26843545587"}, {gameSum, "26843546087"}}},
      // The value scored is 2147483747, itself past the range.
      {"vassals' share", {{kVassalPop, "2147483647"}}, {{popGame, "26843546837"}, {popFinal, "169773496967"}}},
      {"difficulty coefficient", {{kCoefficient, "1e7"}}, {{landFinal, "10000000000"}, {finalSum, "89056941504"}}},
      {"initial value",
       {{kCoefficient, "100"}, {kPopFactor, "10000000"}, {kPopInitial, "1"}},
       {{popFinal, "5000000000"}, {finalSum, "5000100000"}}},
      // Without an initial value the expected land grows from 0 to a maximum
      // of 1: half of it at half the turn limit, 2147483647 + 50 scored.
      {"maximum of 1 on the straight line",
       {{kLandCurrent, "2147483647"}, {kLandMaximal, "1"}},
       {{landGame, "4294967394000"}, {landFinal, "8589934788000"}}},
      // At the turn limit each Kavrel component is factor * current / maximum.
      {"Kavrel factor", {{kKavrelPopFactor, "2147483647"}}, {{kavrelPop, "536870912"}, {kavrelSum, "536874037"}}},
      // Shares of components past 2^31 / 100, each a whole number of percent.
      {"Kavrel shares",
       {{kKavrelPopCurrent, "8000000"}, {kKavrelLandCurrent, "20000000"}},
       {{kavrelPop, "50000000"},
        {kavrelLand, "50000000"},
        {popShare, "50.00"},
        {landShare, "50.00"},
        {turnShare, "0.00"},
        {kavrelSum, "100002500"}}},
      {"Kavrel maximum of 1", {{kKavrelPopCurrent, "1000000"}, {kKavrelPopMaximal, "1"}}, {{kavrelPop, "2500000000"}}},
      // At turn 0 nothing is expected yet: the component is factor * current.
      {"Kavrel turn 0",
       {{kKavrelPopCurrent, "1000000"}, {kKavrelTurnCurrent, "0"}},
       {{kavrelPop, "2500000000"}, {kavrelTurn, "0"}, {kavrelSum, "2500625000"}}},
      {"Kavrel turn limit",
       {{kKavrelPopCurrent, "1000000"}, {kKavrelTurnMaximal, "2147483647"}},
       {{kavrelPop, "2499996792"}, {kavrelSum, "2501771786"}}},
      // Nothing is expected to grow that far: every component is 0, the
      // shares keep their texts; the year is whole.
      {"Kavrel turn",
       {{kKavrelTurnCurrent, "2147483647"}},
       {{date, "2147485237AD"}, {kavrelSum, "0"}, {popShare, "16.67"}}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    Form form;
    form.Show(ScoreGame(), {});
    const Texts before = CalculatorTexts(form);
    std::vector<Typed> back;
    for (const Typed& t : c.typed) back.insert(back.begin(), {t.field, t.field(form).Text()});
    Type(form, c.typed);
    ExpectPagesFull(form);
    for (const Shown& s : c.shown) EXPECT_EQ(Trimmed(s.field(form).Text()), s.text) << s.field(form).Name();
    Type(form, back);
    EXPECT_TRUE(form.Messages().empty());
    EXPECT_EQ(CalculatorTexts(form), before);
  }
}

// The Kavrel page's results as the form keeps them beside the texts.
TEST(CalculatorRange, KavrelResultsKeptWhole) {
  Form form;
  form.Show(ScoreGame(), {});
  Type(form, {{kKavrelPopCurrent, "2147483647"}});
  EXPECT_EQ(form.kavrel.Results().final[0], 13421772794);
  EXPECT_EQ(form.kavrel.Results().sum, 13421775919);
  EXPECT_EQ(form.kavrel.population.share.Text(), " 100.00");
  EXPECT_EQ(form.kavrel.population.finalScore.Text(), "13421772794");
}

class CalculatorLoadTest : public ::testing::Test {
 protected:
  fs::path WriteSave(const std::string& name, const SaveDescription& d) {
    WriteFile(dir_ / name, WriteSaveFile(d));
    return dir_ / name;
  }

  TempFolder dir_;
};

// Saves whose values take a result past the 32-bit range with the factors
// every form starts with. Each loads with both pages full and the results
// whole, by three ways to the same state: a fresh form, a form that showed
// the example save and had the same values typed, and that form loading the
// save after them; the Saves table's row takes the whole numbers too.
TEST_F(CalculatorLoadTest, LoadedSavesGiveWholeResults) {
  const struct {
    const char* what;
    std::function<void(SaveDescription&)> change;
    std::vector<Typed> typed;  // the same values typed into the example save's pages
  } kCases[] = {
      {"a great wonder score times the wonder factor",
       [](SaveDescription& d) { d.players[0].wondersScore = 2000000000; },
       {{kWonderCurrent, "2000000000"}, {kKavrelWonderCurrent, "2000000000"}}},
      {"a population score at the 32-bit maximum",
       [](SaveDescription& d) { d.players[0].populationScore = 2147483647; },
       {{kPopCurrent, "2147483647"}, {kKavrelPopCurrent, "2147483647"}}},
      {"a land maximum of 1",
       [](SaveDescription& d) {
         d.players[0].landScore = 1500000;
         d.maxLandScore = 1;
       },
       {{kLandCurrent, "1500000"}, {kLandMaximal, "1"}, {kKavrelLandCurrent, "1500000"}, {kKavrelLandMaximal, "1"}}},
  };
  const fs::path example = WriteSave("example.CivWarlordsSave", ExampleSave());
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    SaveDescription d = ExampleSave();
    c.change(d);
    const fs::path path = WriteSave("large.CivWarlordsSave", d);

    Form loaded;
    ASSERT_TRUE(loaded.LoadFile(Utf8FromPath(path)));
    ExpectPagesFull(loaded);
    const ScoreResults& base = loaded.base.Results();
    const KavrelResults& kavrel = loaded.kavrel.Results();
    EXPECT_GT(std::max(base.gameSum, base.finalSum), INT32_MAX);  // the final land is 0 without a ratio
    EXPECT_GT(kavrel.sum, INT32_MAX);
    EXPECT_EQ(Trimmed(loaded.base.finalScore.Text()), std::to_string(base.finalSum));
    EXPECT_EQ(Trimmed(loaded.kavrel.finalScoreSum.Text()), std::to_string(kavrel.sum));

    Form typed;
    ASSERT_TRUE(typed.LoadFile(Utf8FromPath(example)));
    Type(typed, c.typed);
    ExpectPagesFull(typed);
    EXPECT_EQ(CalculatorTexts(typed), CalculatorTexts(loaded));
    ASSERT_TRUE(typed.LoadFile(Utf8FromPath(path)));
    ExpectPagesFull(typed);
    EXPECT_EQ(CalculatorTexts(typed), CalculatorTexts(loaded));

    const SaveRow row = SummarizeSave(path, Form().Calculators());
    EXPECT_EQ(row.cells[kErrorColumn], "");
    EXPECT_EQ(row.values[kFinalScoreColumn], base.finalSum);
    EXPECT_EQ(row.values[kKavrelScoreColumn], kavrel.sum);
    EXPECT_EQ(row.cells[kFinalScoreColumn], std::to_string(base.finalSum));
    EXPECT_EQ(row.cells[kKavrelScoreColumn], std::to_string(kavrel.sum));
  }
}

// Factors outlive a load, and the next save's values may be larger: a
// factor taken for one save scores the next one with the whole product of
// factor and value, never a wrapped one.
TEST(CalculatorRange, AFactorKeptForTheNextSaveScoresItWhole) {
  Form form;
  form.Show(ScoreGame(), {});
  Type(form, {{kPopFactor, "20000000"}});
  ASSERT_TRUE(form.Messages().empty());
  Analysis larger = ScoreGame();
  larger.populationScore[0] = larger.populationScoreCounted[0] = 200;  // 20000000 * 200 passes 2^31
  form.Show(larger, {});
  ExpectPagesFull(form);
  EXPECT_EQ(form.base.population.finalScore.Text(), "63245553");  // 4e9 / (10 * 40^0.5)
  EXPECT_EQ(form.base.population.gameScore.Text(), "10000000");
  // The save's facts, scored with the factor kept, say the same.
  EXPECT_EQ(FactsOf(larger, form.Calculators()).finalScore, form.base.Results().finalSum);
}

}  // namespace
}  // namespace tolvane::form::testing
