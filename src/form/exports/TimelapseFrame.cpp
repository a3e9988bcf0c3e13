/*
 * Lays out and draws one frame of a timelapse. Layout measures the caption and each legend entry
 * with the painter's two TextPainters and places them in a band below the map. Draw then fills a
 * canvas, which may be larger than the frame, and takes every position from that layout.
 * DrawTimelapseFrame runs both for a single frame, with a painter of its own.
 */
#include "form/exports/TimelapseFrame.h"

#include <algorithm>
#include <cstring>

#include "form/PlayerColors.h"

namespace tolvane::form {

namespace {

// The band below the map, in pixels.
constexpr int32_t kSide = 10;         // between the band's edges and its texts
constexpr int32_t kAboveCaption = 6;  // between the map and the caption
constexpr int32_t kBelowCaption = 4;  // between the caption and the legend
constexpr int32_t kLegendLineGap = 3;
constexpr int32_t kSwatchGap = 5;  // between a swatch and its player's name
constexpr int32_t kEntryGap = 18;  // between one legend entry and the next
constexpr int32_t kBelowBand = 8;  // below the last line

// Unpacks a colour held as 0xRRGGBB in its low 24 bits, made opaque.
Rgba Color(Rgb c) { return {uint8_t(c >> 16 & 0xFF), uint8_t(c >> 8 & 0xFF), uint8_t(c & 0xFF), 255}; }

void FillRect(Raster& r, int32_t left, int32_t top, int32_t width, int32_t height, Rgba c) {
  // The rectangle is clipped to the raster. The max(0, ...) below keeps a rectangle lying wholly
  // left or right of it from filling a negative count.
  const int32_t x0 = std::max(left, 0), x1 = std::min(left + width, r.width);
  const int32_t y0 = std::max(top, 0), y1 = std::min(top + height, r.height);
  for (int32_t y = y0; y < y1; ++y) std::fill(&r.At(x0, y), &r.At(x0, y) + std::max(0, x1 - x0), c);
}

}  // namespace

FrameLayout FramePainter::Layout(const WorldFrame& frame, int32_t scale, std::string_view label) {
  FrameLayout l;
  l.mapWidth = frame.world.width * scale;
  l.mapHeight = frame.world.height * scale;
  l.caption = FrameCaption(frame, label);
  std::vector<int32_t> entryWidths;
  int32_t widest = caption_.Width(l.caption);
  for (const LegendPlayer& p : frame.legend) {
    entryWidths.push_back(Swatch() + kSwatchGap + legend_.Width(p.name));
    widest = std::max(widest, entryWidths.back());
  }
  // Example: a 40-plot map at scale 4 is 160 wide, so a caption 190 wide makes the frame 210.
  l.width = std::max(l.mapWidth, widest + 2 * kSide);
  int32_t y = l.mapHeight + kAboveCaption;
  l.captionBaseline = y + caption_.Ascent();
  y += caption_.Ascent() + caption_.Descent() + kBelowCaption;
  int32_t x = kSide;
  for (size_t i = 0; i < entryWidths.size(); ++i) {
    // An entry wraps only when it is not first on its line, so no line is empty. The width already
    // holds the widest entry plus both margins, so a first entry always fits. Example at width
    // 200: entries 80 wide go at x 10 and 108 (108 + 80 = 188, within 190), and a third at 206
    // wraps.
    if (x > kSide && x + entryWidths[i] > l.width - kSide) {
      x = kSide;
      y += legend_.LineHeight() + kLegendLineGap;
    }
    l.entries.push_back({x, y + legend_.Ascent(), i});
    x += entryWidths[i] + kEntryGap;
  }
  // Only the last line's height is added here; each earlier line added its line height and gap
  // when the next one wrapped.
  if (!l.entries.empty()) y += legend_.Ascent() + legend_.Descent();
  l.height = y + kBelowBand;
  return l;
}

void FramePainter::Draw(Raster& canvas, const WorldFrame& frame, const FrameLayout& l, const WorldLayers& layers,
                        int32_t scale) {
  int32_t mapHeight = 0;
  if (l.mapWidth > 0 && l.mapHeight > 0) {
    const Raster map = DrawWorld(frame.world, layers, scale);
    for (int32_t y = 0; y < map.height; ++y) {
      std::memcpy(&canvas.At(0, y), &map.At(0, y), size_t(map.width) * sizeof(Rgba));
      std::fill(&canvas.At(0, y) + map.width, &canvas.At(0, y) + canvas.width, kTimelapseBand);
    }
    mapHeight = map.height;
  }
  // Everything below the map becomes band, however far the canvas reaches beyond the layout. This
  // matters because a canvas that is drawn again still holds its earlier pixels.
  std::fill(canvas.pixels.begin() + std::ptrdiff_t(mapHeight) * canvas.width, canvas.pixels.end(), kTimelapseBand);
  caption_.Draw(canvas, kSide, l.captionBaseline, l.caption, kTimelapseText);
  const int32_t swatch = Swatch();
  for (const FrameLayout::Entry& e : l.entries) {
    const LegendPlayer& p = frame.legend[e.player];
    // The swatch's bottom edge sits on the baseline. The first fill draws its outline, and the
    // second, one pixel in, fills it with the player's colour.
    const int32_t top = e.baseline - swatch;
    FillRect(canvas, e.left, top, swatch, swatch, kTimelapseText);
    FillRect(canvas, e.left + 1, top + 1, swatch - 2, swatch - 2, Color(kPlayerColors[size_t(p.slot)]));
    legend_.Draw(canvas, e.left + swatch + kSwatchGap, e.baseline, p.name, kTimelapseText);
  }
}

Raster DrawTimelapseFrame(const WorldFrame& frame, const WorldLayers& layers, int32_t scale, std::string_view label) {
  CheckWorldScale(frame.world, scale);
  FramePainter painter;
  const FrameLayout layout = painter.Layout(frame, scale, label);
  Raster r(layout.width, layout.height);
  painter.Draw(r, frame, layout, layers, scale);
  return r;
}

}  // namespace tolvane::form
