/*
 * Turns frame pictures into GIF colour numbers. IndexFrame finds the rectangle that differs from
 * the picture shown before and numbers its changed pixels exactly through a ColorNumbers table. It
 * falls back to ReduceColors' median cut when those pixels have more than 255 colours.
 * TimelapsePalette::Place then maps each frame's numbers into the growing global table, or into a
 * table of the frame's own. Place must therefore run in the frames' order, while IndexFrame keeps
 * no state between calls.
 */
#include "form/exports/TimelapsePalette.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <tuple>

namespace tolvane::form {

// Alpha is forced to 255 so a key is never 0, which ColorNumbers uses to mark an empty slot and
// the per-row caches below use as their start value. The key is the colour's bytes as memory holds
// them, so KeyColor reverses it exactly.
uint32_t ColorKey(Rgba c) {
  c.a = 255;
  uint32_t key;
  std::memcpy(&key, &c, sizeof key);
  return key;
}

Rgba KeyColor(uint32_t key) {
  uint8_t bytes[4];
  std::memcpy(bytes, &key, sizeof bytes);
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

PixelRect ChangedRect(const Raster& shown, const Raster& next) {
  const size_t rowBytes = size_t(next.width) * sizeof(Rgba);
  int32_t top = 0, bottom = next.height - 1;
  while (top < next.height && std::memcmp(&shown.At(0, top), &next.At(0, top), rowBytes) == 0) ++top;
  // A rectangle of width 0 tells IndexFrame that nothing changed. Past this point row `top`
  // differs, so the bottom scan stops there at the latest.
  if (top == next.height) return {};
  while (std::memcmp(&shown.At(0, bottom), &next.At(0, bottom), rowBytes) == 0) --bottom;
  // left starts past the last column and right before the first, so the first differing row is
  // searched across its full width. Example: rows 3 to 5 differing between columns 7 and 12 give
  // {7, 3, 6, 3}.
  int32_t left = next.width, right = -1;
  for (int32_t y = top; y <= bottom; ++y) {
    const Rgba* a = &shown.At(0, y);
    const Rgba* b = &next.At(0, y);
    if (std::memcmp(a, b, rowBytes) == 0) continue;
    // Only a change beyond the rectangle so far can widen it.
    int32_t l = 0;
    while (l < left && a[l] == b[l]) ++l;
    int32_t r = next.width - 1;
    while (r > right && a[r] == b[r]) --r;
    left = std::min(left, l);
    right = std::max(right, r);
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

namespace {

// Whether four pixels in a row are alike.
bool SameFour(const Rgba* a, const Rgba* b) {
  // The 16 bytes are read with memcpy, so no alignment is needed, and compared as two 64-bit
  // words.
  uint64_t a0, a1, b0, b1;
  std::memcpy(&a0, a, 8);
  std::memcpy(&a1, a + 2, 8);
  std::memcpy(&b0, b, 8);
  std::memcpy(&b1, b + 2, 8);
  return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}

// Numbers the changed pixels by their colours in order of appearance; false
// (the numbers unfinished) once there are more than a table holds.
bool NumberExactly(IndexedFrame& f, const Raster& next, const Raster* shown) {
  ColorNumbers numbers;
  uint8_t* out = f.numbers.data();
  for (int32_t y = f.rect.top; y < f.rect.top + f.rect.height; ++y) {
    const Rgba* b = &next.At(f.rect.left, y);
    const Rgba* a = shown ? &shown->At(f.rect.left, y) : nullptr;
    // A lastKey of 0 matches no key, so each row's first changed pixel is always looked up; later
    // pixels of the same colour skip the table.
    uint32_t lastKey = 0;
    uint8_t lastNumber = 0;
    for (int32_t x = 0; x < f.rect.width; ++x, ++out) {
      if (a && a[x] == b[x]) {
        // Most of a row stays as it was: skip it four pixels at a time.
        int32_t same = x + 1;
        while (same + 4 <= f.rect.width && SameFour(a + same, b + same)) same += 4;
        while (same < f.rect.width && a[same] == b[same]) ++same;
        // The run is marked unchanged at once, and out and x move to its last pixel, so the loop's
        // increments step past it.
        std::memset(out, kUnchangedPixel, size_t(same - x));
        out += same - x - 1;
        x = same - 1;
        continue;
      }
      const uint32_t key = ColorKey(b[x]);
      if (key != lastKey) {
        int number = numbers.Find(key);
        if (number < 0) {
          // Numbers stop at 254 so that 255 stays kUnchangedPixel. A 256th colour ends exact
          // numbering, leaving the numbers and colours partly filled.
          if (f.colors.size() == size_t(kGifOpaqueColors)) return false;
          number = int(f.colors.size());
          numbers.Add(key, uint8_t(number));
          f.colors.push_back(key);
        }
        lastKey = key;
        lastNumber = uint8_t(number);
      }
      *out = lastNumber;
    }
  }
  return true;
}

// Numbers the changed pixels by the nearest colour of their reduction.
void NumberReduced(IndexedFrame& f, const Raster& next, const Raster* shown) {
  const auto changed = [&](int32_t x, int32_t y) { return !shown || !(shown->At(x, y) == next.At(x, y)); };
  std::unordered_map<uint32_t, uint32_t> counts;
  for (int32_t y = f.rect.top; y < f.rect.top + f.rect.height; ++y) {
    uint32_t lastKey = 0, run = 0;  // the pixels of a run counted at once
    for (int32_t x = f.rect.left; x < f.rect.left + f.rect.width; ++x) {
      if (!changed(x, y)) continue;
      const uint32_t key = ColorKey(next.At(x, y));
      if (key != lastKey) {
        if (run > 0) counts[lastKey] += run;
        lastKey = key;
        run = 0;
      }
      ++run;
    }
    if (run > 0) counts[lastKey] += run;
  }
  // The default limit keeps the reduced palette within 255 colours. Every counted key lands in
  // `nearest`, which the at() below relies on.
  ColorReduction reduction = ReduceColors(counts);
  uint8_t* out = f.numbers.data();
  for (int32_t y = f.rect.top; y < f.rect.top + f.rect.height; ++y) {
    uint32_t lastKey = 0;
    uint8_t lastNumber = 0;
    for (int32_t x = f.rect.left; x < f.rect.left + f.rect.width; ++x, ++out) {
      if (!changed(x, y)) {
        *out = kUnchangedPixel;
        continue;
      }
      const uint32_t key = ColorKey(next.At(x, y));
      if (key != lastKey) {
        lastKey = key;
        lastNumber = reduction.nearest.at(key);
      }
      *out = lastNumber;
    }
  }
  f.colors = std::move(reduction.palette);
  f.reduced = true;
}

}  // namespace

IndexedFrame IndexFrame(const Raster& next, const Raster* shown) {
  IndexedFrame f;
  f.rect = shown ? ChangedRect(*shown, next) : PixelRect{0, 0, next.width, next.height};
  if (f.rect.width == 0) {  // nothing changed
    f.rect = {0, 0, 1, 1};
    f.numbers.assign(1, kUnchangedPixel);
    return f;
  }
  f.numbers.resize(size_t(f.rect.width) * size_t(f.rect.height));
  // The partial colours from the failed exact pass are cleared before the pixels are walked a
  // second time.
  if (!NumberExactly(f, next, shown)) {
    f.colors.clear();
    NumberReduced(f, next, shown);
  }
  return f;
}

ColorReduction ReduceColors(const std::unordered_map<uint32_t, uint32_t>& counts, int most) {
  struct Entry {
    Rgba c;
    uint32_t count;
  };
  std::vector<Entry> entries;
  entries.reserve(counts.size());
  for (const auto& [key, count] : counts) entries.push_back({KeyColor(key), count});
  // Sorting by r, g, b makes the result independent of the unordered_map's iteration order. The
  // stable_sort below keeps that order among equal values, so the same counts always give the same
  // palette.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.c.r, a.c.g, a.c.b) < std::tie(b.c.r, b.c.g, b.c.b);
  });
  const auto channel = [](const Rgba& c, int ch) { return ch == 0 ? c.r : ch == 1 ? c.g : c.b; };
  struct Box {
    size_t begin, end;
    int widestChannel = 0, range = 0;
  };
  const auto measure = [&](Box& box) {
    // The range starts at -1, so even a one-colour box records a channel. On equal ranges the
    // earlier channel wins: r, then g, then b.
    box.range = -1;
    for (int ch = 0; ch < 3; ++ch) {
      int lo = 255, hi = 0;
      for (size_t i = box.begin; i < box.end; ++i) {
        lo = std::min<int>(lo, channel(entries[i].c, ch));
        hi = std::max<int>(hi, channel(entries[i].c, ch));
      }
      if (hi - lo > box.range) {
        box.range = hi - lo;
        box.widestChannel = ch;
      }
    }
  };
  std::vector<Box> boxes;
  if (!entries.empty()) {
    boxes.push_back({0, entries.size()});
    measure(boxes[0]);
  }
  // Splitting ends at `most` boxes, or when no box has two colours left, so the palette may be
  // shorter. The box with the widest range is split first, the earliest one on a tie.
  while (boxes.size() < size_t(most)) {
    size_t pick = boxes.size();
    for (size_t b = 0; b < boxes.size(); ++b)
      if (boxes[b].end - boxes[b].begin > 1 && (pick == boxes.size() || boxes[b].range > boxes[pick].range)) pick = b;
    if (pick == boxes.size()) break;
    Box& box = boxes[pick];
    const int ch = box.widestChannel;
    std::stable_sort(entries.begin() + std::ptrdiff_t(box.begin), entries.begin() + std::ptrdiff_t(box.end),
                     [&](const Entry& a, const Entry& b) { return channel(a.c, ch) < channel(b.c, ch); });
    uint64_t total = 0, half = 0;
    for (size_t i = box.begin; i < box.end; ++i) total += entries[i].count;
    // The split falls after the first colours that hold at least half the pixels, but never at the
    // box's ends, so both halves keep a colour. Example: counts 1, 1, 10 total 12; neither 1 nor 2
    // reaches half, the loop stops before the last colour, and the boxes hold {1, 1} and {10}.
    size_t split = box.begin + 1;
    for (size_t i = box.begin; i < box.end - 1; ++i) {
      half += entries[i].count;
      split = i + 1;
      if (2 * half >= total) break;
    }
    Box second{split, box.end};
    box.end = split;
    measure(box);
    measure(second);
    boxes.push_back(second);
  }
  ColorReduction reduction;
  for (const Box& box : boxes) {
    uint64_t sum[3] = {}, n = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
      for (int ch = 0; ch < 3; ++ch) sum[ch] += uint64_t(channel(entries[i].c, ch)) * entries[i].count;
      n += entries[i].count;
    }
    const auto mean = [&](int ch) { return uint8_t((sum[ch] + n / 2) / n); };
    reduction.palette.push_back(ColorKey({mean(0), mean(1), mean(2), 255}));
  }
  for (const Entry& e : entries) {
    int best = 0;
    int64_t bestDistance = INT64_MAX;
    for (size_t p = 0; p < reduction.palette.size(); ++p) {
      const Rgba c = KeyColor(reduction.palette[p]);
      const int64_t dr = int(c.r) - e.c.r, dg = int(c.g) - e.c.g, db = int(c.b) - e.c.b;
      // Green differences weigh most, then blue, then red; on a tie the lower palette number is
      // kept. A colour's nearest entry need not be its own box's mean.
      const int64_t distance = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = int(p);
      }
    }
    reduction.nearest.emplace(ColorKey(e.c), uint8_t(best));
  }
  return reduction;
}

FrameTable TimelapsePalette::Place(const IndexedFrame& frame) {
  FrameTable table;
  // A reduced palette holds at most 255 colours, so its numbers map to themselves and 255 stays
  // free as the transparent index.
  if (frame.reduced) {
    table.own = true;
    table.colors = frame.colors;
    for (int i = 0; i < 256; ++i) table.index[size_t(i)] = uint8_t(i);
    table.transparent = kUnchangedPixel;
    return table;
  }
  size_t fresh = 0;
  // The global table takes a frame's new colours all or none. A frame that does not fit adds
  // nothing, and a later frame whose colours fit may still use the table.
  for (const uint32_t key : frame.colors) fresh += globalNumbers_.Find(key) < 0;
  if (global_.size() + fresh <= size_t(kGifOpaqueColors)) {
    for (size_t c = 0; c < frame.colors.size(); ++c) {
      int at = globalNumbers_.Find(frame.colors[c]);
      if (at < 0) {
        at = int(global_.size());
        globalNumbers_.Add(frame.colors[c], uint8_t(at));
        global_.push_back(frame.colors[c]);
      }
      table.index[c] = uint8_t(at);
    }
    // The global table never uses index 255, so 255 stays its transparent index.
    table.index[kUnchangedPixel] = kUnchangedPixel;
    return table;
  }
  // Example: a global table of 250 colours and a frame bringing 6 new colours among its 8 would
  // need 256. The frame gets its own table of those 8, with the transparent index 8 right after
  // them.
  table.own = true;
  table.colors = frame.colors;
  for (size_t c = 0; c < frame.colors.size(); ++c) table.index[c] = uint8_t(c);
  table.transparent = int(frame.colors.size());
  table.index[kUnchangedPixel] = uint8_t(table.transparent);
  return table;
}

}  // namespace tolvane::form
