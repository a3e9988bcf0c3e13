#include "analysis/SaveAnalyse.h"

#include <fmt/format.h>

#include <functional>
#include <future>
#include <initializer_list>
#include <system_error>

#include "analysis/Walk.h"
#include "rules/Int32Math.h"
#include "rules/Scores.h"
#include "save/Platform.h"
#include "save/SaveError.h"
#include "save/Utf8Path.h"

namespace tolvane {

int32_t PlayerGameScore(const Analysis& a, int slot, const ScoreFactors& f) {
  const size_t s = size_t(slot);
  if (!a.playerAlive[s]) return 0;
  // The game's 32-bit fields: each part keeps its low 32 bits, and so does
  // their sum.
  int64_t sum = 0;
  for (const int64_t part : {GameScorePart(a.populationScoreCounted[s], a.maxPopScore, f.popCoeff),
                             GameScorePart(a.landScoreCounted[s], a.maxLandScore, f.landCoeff),
                             GameScorePart(a.techScore[s], a.maxTechScore, f.techCoeff),
                             GameScorePart(a.wondersScore[s], a.maxWonderScore, f.wonderCoeff)})
    sum += Wrap32(part);
  return Wrap32(sum);
}

Analysis SaveAnalyse(const SaveImage& save, const ScoreFactors& factors, SessionScanThread scanThread) {
  Analysis a;
  ReadFixedOffsets(save.Body(), a);
  // The session scan reads the whole image and nothing the walk writes, so
  // it may run beside the walk on a second core; where no thread can start,
  // it runs when its result is needed.
  const bool beside = scanThread == SessionScanThread::Beside && platform::kHasThreads;
  std::future<SessionScan> scan;
  try {
    scan = std::async(beside ? std::launch::async : std::launch::deferred, ScanSessions, std::cref(save));
  } catch (const std::system_error&) {
    scan = std::async(std::launch::deferred, ScanSessions, std::cref(save));
  }
  SaveReader r(save.bytes);
  ReadHeader(r, a);
  r.Seek(size_t(save.bodyOffset));
  ReadGameSection(r, a);
  ReadMap(r, a);
  ReadTeams(r, a);
  TechTurns techTurns;
  ReadPlayers(r, a, techTurns);

  DeriveSettings(a);
  BuildScienceHistories(a, techTurns);
  DeriveStatistics(a, factors);
  SessionScan sessions = scan.get();
  a.sessionTurns = std::move(sessions.turns);
  a.preSessions = sessions.preSessions;
  a.sessions = int32_t(a.sessionTurns.size()) + 1;
  return a;
}

Analysis AnalyseSave(const std::string& path, const ScoreFactors& factors, SaveBuffers& buffers,
                     SessionScanThread scanThread) {
  ReadWholeFile(PathFromUtf8(path), buffers.file);
  try {
    SpliceSave(buffers.file, buffers.image);
    return SaveAnalyse(buffers.image, factors, scanThread);
  } catch (const SaveError& e) {
    throw SaveError(fmt::format("Cannot load \"{}\". {}", path, e.what()), e.what());
  }
}

}  // namespace tolvane
