// The colours of a timelapse's frames as a GIF's colour tables hold them:
// each frame's changed pixels numbered by their colours, one global table
// while all frames' colours fit in it, a frame's own table where they no
// longer do, and only a frame whose own changed pixels have more colours
// than a table holds reduced (a median cut). The same frames always come
// out the same.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "form/Raster.h"

namespace tolvane::form {

// Colours a table holds, one of them kept for the pixels a frame leaves as
// they were.
inline constexpr int kGifTableColors = 256;
inline constexpr int kGifOpaqueColors = kGifTableColors - 1;
// A frame's number for a pixel left as it was.
inline constexpr uint8_t kUnchangedPixel = kGifOpaqueColors;

// A colour as a key: its four bytes, the alpha taken as opaque (as every
// pixel of a frame is), so never 0.
uint32_t ColorKey(Rgba c);
Rgba KeyColor(uint32_t key);

// Colours and their numbers: open addressing, for the lookup of every
// pixel; at most kGifTableColors colours.
class ColorNumbers {
 public:
  int Find(uint32_t key) const {
    for (size_t at = Hash(key);; at = (at + 1) & kMask) {
      if (keys_[at] == key) return numbers_[at];
      if (keys_[at] == 0) return -1;
    }
  }
  void Add(uint32_t key, uint8_t number) {
    size_t at = Hash(key);
    while (keys_[at] != 0 && keys_[at] != key) at = (at + 1) & kMask;
    keys_[at] = key;
    numbers_[at] = number;
  }

 private:
  static constexpr size_t kSize = 1024, kMask = kSize - 1;  // never more than a quarter full
  static size_t Hash(uint32_t key) { return size_t((key * 2654435761u) >> 22) & kMask; }
  std::array<uint32_t, kSize> keys_{};
  std::array<uint8_t, kSize> numbers_{};
};

// The rectangle around every pixel of `next` that differs from `shown`
// (both as large); empty when none does.
struct PixelRect {
  int32_t left = 0, top = 0, width = 0, height = 0;
};
PixelRect ChangedRect(const Raster& shown, const Raster& next);

// A frame's changed pixels as numbers into its colours.
struct IndexedFrame {
  PixelRect rect;  // the part written
  // Per pixel of the rectangle, row by row: its colour's number, or
  // kUnchangedPixel where the pixel shows what was there.
  std::vector<uint8_t> numbers;
  std::vector<uint32_t> colors;  // by number: the changed pixels' colours, in order of appearance
  bool reduced = false;          // more colours than a table holds: `colors` is their reduction
};

// Numbers the pixels of `next` that differ from `shown` (all of them
// without `shown`). A frame whose changed pixels have more colours than a
// table holds is reduced (ReduceColors), each pixel numbered by its nearest
// colour. A frame where nothing changed is one unchanged pixel, which keeps
// the frame's time.
IndexedFrame IndexFrame(const Raster& next, const Raster* shown);

// Many colours reduced to at most `most` by a median cut: each box split at
// the median pixel of its widest channel, the box with the widest channel
// first; each box's colour the mean of its pixels, each colour mapped to the
// nearest of those. `counts` holds the pixels of each colour (by key).
struct ColorReduction {
  std::vector<uint32_t> palette;                  // by number
  std::unordered_map<uint32_t, uint8_t> nearest;  // each colour's number
};
ColorReduction ReduceColors(const std::unordered_map<uint32_t, uint32_t>& counts, int most = kGifOpaqueColors);

// The table a frame is written with.
struct FrameTable {
  bool own = false;              // a table of its own, not the global one
  std::vector<uint32_t> colors;  // that table
  int transparent = kUnchangedPixel;
  std::array<uint8_t, 256> index{};  // a frame's number -> its index in the table used
};

// The global table, which grows frame after frame, in the frames' order.
class TimelapsePalette {
 public:
  // The table of the next frame: the global one when its colours fit in it
  // (the new ones added), else one of its own.
  FrameTable Place(const IndexedFrame& frame);
  // The global table's colours, by index.
  const std::vector<uint32_t>& GlobalColors() const { return global_; }

 private:
  std::vector<uint32_t> global_;
  ColorNumbers globalNumbers_;
};

}  // namespace tolvane::form
