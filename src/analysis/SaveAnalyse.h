// The analysis pass: one walk over a decompressed save that yields the model.
#pragma once

#include <string>

#include "analysis/Model.h"
#include "rules/Scores.h"
#include "save/SaveFile.h"

namespace tolvane {

// Where the scan for session messages runs: on a second thread beside the
// walk, for a single save read while a user waits; or on the caller's
// thread after the walk, for a reader of many saves whose threads already
// keep every core busy.
enum class SessionScanThread { Beside, Same };

// Walks the whole save and derives the statistics. Throws SaveError when
// the save ends before the walk does (the message names what was being read).
// A score with no value (CalcError) cannot arise here: the per-slot game
// score has no power.
Analysis SaveAnalyse(const SaveImage& save, const ScoreFactors& factors,
                     SessionScanThread scanThread = SessionScanThread::Beside);

// What a reader of many saves keeps from one save to the next: the file's
// bytes and the decompressed image, their buffers reused so that each save
// costs no fresh allocation of its size.
struct SaveBuffers {
  ByteBuffer file;
  SaveImage image;
};

// Reads, inflates and analyses the save at `path` (UTF-8 text), the file and
// its image into `buffers`; the analysis needs neither afterwards. Throws
// SaveError "Cannot load "PATH". REASON" (its Reason() without the file's
// name). The session scan runs on `scanThread`.
Analysis AnalyseSave(const std::string& path, const ScoreFactors& factors, SaveBuffers& buffers,
                     SessionScanThread scanThread);

// The game score of a slot from its counted values; 0 when it is dead.
int32_t PlayerGameScore(const Analysis& a, int slot, const ScoreFactors& f);

}  // namespace tolvane
