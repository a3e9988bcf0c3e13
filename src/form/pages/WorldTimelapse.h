// The saves of the loaded save's game as the World page's timelapse steps
// through them: their world frames in the game's turn order, and which of
// them is the loaded save's.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "form/exports/Timelapse.h"
#include "form/exports/WorldFrame.h"

namespace tolvane::form {

struct GameFrames {
  std::vector<std::filesystem::path> saves;               // in turn order
  std::vector<std::shared_ptr<const WorldFrame>> frames;  // one per save, never null
  std::vector<std::string> labels;                        // one per save: how a caption names it (SaveLabel)
  int own = -1;                                           // the loaded save's place among them; -1 when it is not there
  // The lines a timelapse can play, as the page offers them: the main line,
  // each branch, and every save (LineChoiceName); each its saves' places
  // among the saves above, in turn order. Empty: every save, as one line.
  struct Line {
    std::string name;
    std::vector<size_t> saves;
  };
  std::vector<Line> lines;
};

// A timelapse to encode: the frames in turn order and how to draw them.
struct TimelapseRequest {
  std::vector<std::shared_ptr<const WorldFrame>> frames;
  TimelapseOptions options;
};

// How long each frame stays while the timelapse plays, by the speed's
// item: "1 save a second" .. "10 saves a second".
inline constexpr int32_t kTimelapseFrameMs[] = {1000, 500, 200, 100};

}  // namespace tolvane::form
