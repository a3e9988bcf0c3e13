// A timelapse's frame: the world picture of its save at the top left
// corner, a caption band below it with the game's name, the turn and the
// date, and the legend of the players on the map.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "form/Raster.h"
#include "form/exports/TextRaster.h"
#include "form/exports/WorldFrame.h"
#include "form/exports/WorldRaster.h"

namespace tolvane::form {

// The caption band's background, also the canvas's beyond a smaller frame;
// its texts, and the outline of the legend's colour swatches.
inline constexpr Rgba kTimelapseBand{0x24, 0x28, 0x2C, 255};
inline constexpr Rgba kTimelapseText{0xF0, 0xF0, 0xF0, 255};
// The letters of the caption and of the legend, in pixels (TextPainter).
inline constexpr int kTimelapseCaptionPixels = 17;
inline constexpr int kTimelapseLegendPixels = 14;

// Where a frame's parts go.
struct FrameLayout {
  int32_t width = 0, height = 0;
  int32_t mapWidth = 0, mapHeight = 0;
  std::string caption;
  int32_t captionBaseline = 0;
  struct Entry {
    int32_t left = 0, baseline = 0;
    size_t player = 0;  // in the frame's legend
  };
  std::vector<Entry> entries;
};

// Lays out and draws frames; keeps the glyphs drawn from frame to frame, so
// each thread that draws frames has a painter of its own.
class FramePainter {
 public:
  // The frame is as wide as its map, or as its caption or a legend entry
  // where one is wider; the legend wraps into as many lines as it needs.
  // The caption names the save by `label` where one is given (FrameCaption).
  FrameLayout Layout(const WorldFrame& frame, int32_t scale, std::string_view label = {});
  // Draws the frame at the top left corner of `canvas` (at least as large
  // as the layout), the band's background everywhere else. `scale` as
  // CheckWorldScale allows.
  void Draw(Raster& canvas, const WorldFrame& frame, const FrameLayout& layout, const WorldLayers& layers,
            int32_t scale);

 private:
  // A swatch's side: as tall as the letters above the baseline.
  int32_t Swatch() const { return legend_.Ascent() - 2; }

  TextPainter caption_{kTimelapseCaptionPixels};
  TextPainter legend_{kTimelapseLegendPixels};
};

// The picture of one frame at `scale` pixels per plot: exactly
// DrawWorld(frame.world, layers, scale) at its top left corner, the
// caption band and the legend below it. A frame without a map is the band
// alone. Throws SaveError for a scale CheckWorldScale refuses.
Raster DrawTimelapseFrame(const WorldFrame& frame, const WorldLayers& layers, int32_t scale,
                          std::string_view label = {});

}  // namespace tolvane::form
