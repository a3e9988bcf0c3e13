// A game's saves as a timelapse: one frame per save, in the order given
// (the game's turn order), each the world picture of its save with a
// caption band and legend (TimelapseFrame), written as an animated GIF:
// the frames drawn and their colours numbered on several threads
// (ForEachItem), their colour tables chosen in order (TimelapsePalette),
// compressed on several threads again and written by giflib (GifWriter).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "form/exports/TimelapseFrame.h"
#include "form/exports/WorldFrame.h"
#include "form/exports/WorldRaster.h"

namespace tolvane::form {

struct TimelapseOptions {
  WorldLayers layers;
  int32_t scale = 0;      // pixels per plot; 0: DefaultWorldScale of the first frame's map
  int32_t frameMs = 700;  // how long each frame stays, in milliseconds
  unsigned threads = 0;   // threads drawing and compressing the frames; 0: one per core, at most 8
  // How each frame's caption names its save ("b-a120, branch 1"), by the
  // frame's place among the frames given; none (or "") for no name.
  std::vector<std::string> labels;
  // Runs on the drawing thread before each frame is drawn, given the
  // frame's place among the frames with a map; null but in tests, where
  // it makes a frame fail.
  std::function<void(size_t frame)> beforeDrawing;
};

// The longest a frame may stay: what a GIF can store (655.35 s).
inline constexpr int32_t kMaxTimelapseFrameMs = 655350;

// How long a frame stays as the GIF stores it, in hundredths of a second:
// `frameMs` rounded to the nearest (a half up: 25 ms stay 3 hundredths,
// 24 ms 2), at least 1 and at most 65535.
int TimelapseDelay(int32_t frameMs);

// Whether this build can write a timelapse (EncodeTimelapse); a build
// without the GIF library cannot.
bool CanEncodeTimelapse();

// Told of the frames encoded so far, of all the frames with a map.
using TimelapseProgress = std::function<void(size_t done, size_t total)>;

// The animated GIF of the frames in the order given, frames without a map
// left out, looping for ever. Every frame of the GIF is as large as the
// largest frame picture, its picture at the top left corner and the band's
// background beyond it, and stays TimelapseDelay(frameMs). The first frame
// holds the whole picture, every later one the rectangle that changed, its
// unchanged pixels transparent. The colours are exact: one global table
// while all frames' colours fit in it, a frame's own table where they no
// longer do; only a frame whose own changed pixels have more than 255
// colours is reduced (a median cut), and its pixels keep the reduced
// colours until a later frame changes them. The same frames give the same
// bytes on any number of threads.
//
// Throws SaveError (and nothing else) when there is no frame with a map,
// the pictures would be too large, the build cannot write a GIF
// (CanEncodeTimelapse), or a frame cannot be drawn or encoded: the message
// names the frame's save (or its turn) and the reason.
std::vector<uint8_t> EncodeTimelapse(const std::vector<std::shared_ptr<const WorldFrame>>& frames,
                                     const TimelapseOptions& options);
// The same, stopping before the next frame once `stop` is requested: then
// it returns nothing. `progress`, when given, runs on the calling thread
// after every few frames.
std::optional<std::vector<uint8_t>> EncodeTimelapse(const std::vector<std::shared_ptr<const WorldFrame>>& frames,
                                                    const TimelapseOptions& options, std::stop_token stop,
                                                    const TimelapseProgress& progress);

}  // namespace tolvane::form
