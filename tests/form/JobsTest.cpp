// The form's jobs without a window, and what the form decides for the
// window's reading of the Saves page: a load, a comparison and a write run
// at once through the same work a window runs on its workers, and whatever
// that work throws ends the job with a failure naming its file while the
// form goes on; the pages that need the loaded save's folder have it
// listed; the rows are read again when the calculators change, in a new
// round; the rows come from the workers a batch at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "SaveWriter.h"
#include "TempFolder.h"
#include "form/Form.h"
#include "form/exports/Timelapse.h"
#include "games/RowInbox.h"
#include "games/SaveRows.h"
#include "save/SaveError.h"
#include "save/Utf8Path.h"

namespace tolvane::form::testing {
namespace {

namespace fs = std::filesystem;
using tolvane::testing::TempFolder;

struct Answers : Dialogs {
  std::string saveFile;
  SaveFileAnswer AskSaveFile(const SaveFileRequest& /*request*/) override { return {saveFile, ""}; }
};

// Two saves of one game in "game", one in "other".
class JobsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [name, turn] : {std::pair{"game/a", 100}, {"game/b", 200}, {"other/x", 150}}) {
      auto d = tolvane::testing::ExampleSave();
      d.elapsedTurns = turn;
      const fs::path path = dir_ / (std::string(name) + ".CivWarlordsSave");
      fs::create_directories(path.parent_path());
      tolvane::testing::WriteFile(path, tolvane::testing::WriteSaveFile(d));
    }
    form_.SetDialogs(&answers_);
  }
  std::string Save(const char* name) const {
    return Utf8FromPath(dir_ / fs::path(std::string(name) + ".CivWarlordsSave").make_preferred());
  }
  // Reads the rows waiting, as the window's workers do, with their world
  // frames.
  void ReadRows() {
    SaveBuffers buffers;
    const RowsToRead read = form_.StartReadingRows();
    std::vector<std::pair<fs::path, SaveRow>> rows;
    for (const fs::path& path : read.saves)
      rows.emplace_back(path, SummarizeSave(path, read.settings, buffers, KeepGameFrame));
    form_.saves.SetRows(std::move(rows));
  }

  TempFolder dir_;
  Answers answers_;
  Form form_;
};

// Each kind of job with work that throws: a std::exception, a lack of
// memory, a SaveError (its own words), and something that is no exception
// at all.
TEST_F(JobsTest, WhateverAJobsWorkThrowsIsAFailureNamingItsFile) {
  ASSERT_TRUE(form_.LoadFile(Save("game/a")));
  form_.FollowLoadedSave();
  ReadRows();
  const std::string gif = Utf8FromPath(dir_ / "t.gif");
  answers_.saveFile = gif;
  const struct {
    const char* kind;
    std::function<void(JobWork&, std::function<void()>)> seam;
    std::function<void()> run;
    std::string head;
  } kKinds[] = {
      {"load",
       [](JobWork& w, std::function<void()> t) {
         w.load = [t](const std::string&, const ScoreFactors&) {
           t();
           return LoadOutcome{};
         };
       },
       [&] { form_.Load(Save("game/b")); }, "Cannot load \"" + Save("game/b") + "\". "},
      {"compare",
       [](JobWork& w, std::function<void()> t) {
         w.compare = [t](const std::string&, const std::string&, const CalculatorSettings&) {
           t();
           return SavesToCompare{};
         };
       },
       [&] { form_.Compare(Save("game/a"), Save("other/x")); },
       "Cannot compare \"" + Save("game/a") + "\" with \"" + Save("other/x") + "\". "},
      {"write",
       [](JobWork& w, std::function<void()> t) {
         w.writeTimelapse = [t](const std::string&, const TimelapseRequest&, const std::stop_token&,
                                const JobProgress&) { t(); };
       },
       [&] { form_.ClickButton("WorldSaveTimelapseButton"); }, "Cannot write \"" + gif + "\". "},
  };
  const struct {
    std::function<void()> thrower;
    std::string message;  // after the head; a SaveError's stands alone
  } kThrows[] = {
      {[] { throw std::runtime_error("The disk caught fire."); }, "The disk caught fire."},
      {[] { throw std::bad_alloc(); }, "There is not enough memory."},
      {[] { throw 42; }, "An unexpected error occurred."},
      {[] { throw SaveError("Cannot read \"elsewhere\". Input/output error."); },
       "Cannot read \"elsewhere\". Input/output error."},
  };
  const std::string turn = form_.base.turn.Text();
  for (const auto& k : kKinds) {
    // Without a GIF library the button stays disabled: nothing to write.
    if (std::string(k.kind) == "write" && !CanEncodeTimelapse()) continue;
    for (const auto& t : kThrows) {
      SCOPED_TRACE(std::string(k.kind) + ": " + t.message);
      JobWork work;
      k.seam(work, t.thrower);
      form_.SetJobWork(work);
      const size_t before = form_.Messages().size();
      k.run();
      ASSERT_EQ(form_.Messages().size(), before + 1);
      const bool own = t.message.rfind("Cannot", 0) == 0;
      EXPECT_EQ(form_.Messages().back(), own ? t.message : k.head + t.message);
      EXPECT_TRUE(form_.IsFailure(before));
      // The form goes on with the save it showed.
      EXPECT_EQ(form_.LoadedPath(), Save("game/a"));
      EXPECT_EQ(form_.base.turn.Text(), turn);
    }
  }
  EXPECT_FALSE(fs::exists(PathFromUtf8(gif)));
  form_.SetJobWork({});
  EXPECT_TRUE(form_.LoadFile(Save("game/b")));
  form_.Compare(Save("game/a"), Save("other/x"));
  EXPECT_EQ(form_.compare.earlier.Text(), Save("game/a"));
}

// A runner of the test's own gets each job: the work touches no form, the
// save shows only once the end runs; a write whose stop was requested
// writes nothing, and its work run again writes the GIF (its extension
// added to the name typed).
TEST_F(JobsTest, AJobRunnerRunsTheWorkApartAndAStoppedWriteWritesNothing) {
  if (!CanEncodeTimelapse()) GTEST_SKIP() << "this build writes no timelapse";
  std::vector<Job> jobs;
  form_.SetJobRunner([&jobs](Job job) { jobs.push_back(std::move(job)); });
  form_.Load(Save("game/b"));
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].kind, JobKind::Load);
  EXPECT_EQ(jobs[0].file, Save("game/b"));
  EXPECT_FALSE(form_.Loaded());  // nothing until the job ends
  const JobEnd end = jobs[0].work({}, [](size_t, size_t) {});
  EXPECT_FALSE(form_.Loaded());
  EXPECT_TRUE(end());
  EXPECT_EQ(form_.LoadedPath(), Save("game/b"));

  form_.ShowPage(form_.world);
  ReadRows();
  ASSERT_TRUE(form_.world.saveTimelapse.Enabled());
  answers_.saveFile = Utf8FromPath(dir_ / "t");
  form_.ClickButton("WorldSaveTimelapseButton");
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(jobs[1].kind, JobKind::Write);
  EXPECT_EQ(jobs[1].file, Utf8FromPath(dir_ / "t.gif"));  // the GIF's extension added
  std::stop_source stop;
  stop.request_stop();
  jobs[1].work(stop.get_token(), [](size_t, size_t) {});
  EXPECT_FALSE(fs::exists(dir_ / "t.gif"));
  const JobEnd written = jobs[1].work({}, [](size_t, size_t) {});
  EXPECT_TRUE(fs::exists(dir_ / "t.gif"));
  EXPECT_TRUE(written());
  EXPECT_TRUE(form_.Messages().empty());
}

// The Saves page, and the World page for its timelapse, have the loaded
// save's folder listed while shown and after each load; the other pages
// leave the Saves page alone.
TEST_F(JobsTest, ThePagesThatNeedTheLoadedSavesFolderHaveItListed) {
  using PageOf = const Page& (*)(const Form&);
  const struct {
    PageOf page;
    bool lists;
  } kPages[] = {
      {[](const Form& f) -> const Page& { return f.base; }, false},
      {[](const Form& f) -> const Page& { return f.world; }, true},
      {[](const Form& f) -> const Page& { return f.saves; }, true},
      {[](const Form& f) -> const Page& { return f.compare; }, false},
  };
  for (const auto& p : kPages) {
    Form form;
    SCOPED_TRACE(p.page(form).Caption());
    ASSERT_TRUE(form.LoadFile(Save("game/a")));
    form.ShowPage(p.page(form));
    EXPECT_EQ(form.saves.Lists(dir_ / "game"), p.lists);
    ASSERT_TRUE(form.LoadFile(Save("other/x")));
    EXPECT_EQ(form.saves.Lists(dir_ / "other"), p.lists);
    EXPECT_EQ(form.saves.Folder().empty(), !p.lists);
  }
}

// New factors make the rows outdated; reading them again starts a new
// round with the settings of now, as does Cancel.
TEST_F(JobsTest, TheRowsAreReadAgainInANewRoundWhenTheCalculatorsChange) {
  ASSERT_TRUE(form_.LoadFile(Save("other/x")));
  ASSERT_TRUE(form_.OpenSavesFolder(Utf8FromPath(dir_ / "game")));
  const uint64_t listed = form_.saves.ReadingRound();
  ReadRows();
  EXPECT_FALSE(form_.RowsOutdated());
  const std::string score = form_.saves.table.Rows()[0][kFinalScoreColumn];
  form_.ReadRowsAgain();  // nothing to do
  EXPECT_EQ(form_.saves.ReadingRound(), listed);
  EXPECT_TRUE(form_.StartReadingRows().saves.empty());

  form_.base.population.factor.SetText("9000");
  form_.base.population.factor.Exit();
  EXPECT_TRUE(form_.RowsOutdated());
  form_.ReadRowsAgain();
  EXPECT_GT(form_.saves.ReadingRound(), listed);
  EXPECT_FALSE(form_.RowsOutdated());
  const RowsToRead again = form_.StartReadingRows();
  EXPECT_EQ(again.saves.size(), 2u);
  EXPECT_EQ(again.settings, form_.Calculators());
  EXPECT_EQ(again.round, form_.saves.ReadingRound());
  EXPECT_TRUE(form_.saves.cancel.Enabled());

  // Cancel: the rows being read are of no use any more.
  form_.ClickButton("SavesCancelButton");
  EXPECT_GT(form_.saves.ReadingRound(), again.round);
  EXPECT_FALSE(form_.saves.Reading());
  EXPECT_NE(form_.saves.count.Text().find("2 not read"), std::string::npos);
  EXPECT_EQ(form_.saves.table.Rows()[0][kFinalScoreColumn], score);
}

// Rows from the workers ask the form's thread once per batch; none comes
// once the reading stopped.
TEST(RowInbox, RowsComeABatchAtATimeAndNoneAfterStop) {
  RowInbox inbox;
  EXPECT_TRUE(inbox.Add("a", {}));
  EXPECT_FALSE(inbox.Add("b", {}));
  RowInbox::Rows rows = inbox.Take();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].first, fs::path("b"));
  EXPECT_TRUE(inbox.Take().empty());
  EXPECT_TRUE(inbox.Add("c", {}));
  inbox.Stop();
  EXPECT_FALSE(inbox.Add("d", {}));
  EXPECT_TRUE(inbox.Take().empty());
}

}  // namespace
}  // namespace tolvane::form::testing
