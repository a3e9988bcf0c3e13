#include "form/exports/Timelapse.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "games/Workers.h"
#include "save/SaveError.h"

#ifdef TOLVANE_HAVE_GIF
#include "form/exports/GifWriter.h"
#include "form/exports/TimelapsePalette.h"
#endif

namespace tolvane::form {

int TimelapseDelay(int32_t frameMs) { return int(std::clamp<int64_t>((int64_t(frameMs) + 5) / 10, 1, 65535)); }

std::vector<uint8_t> EncodeTimelapse(const std::vector<std::shared_ptr<const WorldFrame>>& frames,
                                     const TimelapseOptions& options) {
  return *EncodeTimelapse(frames, options, {}, {});
}

#ifndef TOLVANE_HAVE_GIF

bool CanEncodeTimelapse() { return false; }

std::optional<std::vector<uint8_t>> EncodeTimelapse(const std::vector<std::shared_ptr<const WorldFrame>>&,
                                                    const TimelapseOptions&, std::stop_token,
                                                    const TimelapseProgress&) {
  throw SaveError("This build cannot write a timelapse: it was built without the GIF library (giflib).");
}

#else

namespace {

// The largest side a GIF can store.
constexpr int32_t kMaxGifSide = 65535;
// The most memory the frames under way may take (their pictures and
// pixels' numbers).
constexpr size_t kFramesMemory = size_t(256) << 20;

// One frame on its way into the GIF.
struct FrameWork {
  Raster picture;  // the whole canvas
  IndexedFrame indexed;
  FrameTable table;
};

// What the GIF needs of a frame once it is compressed.
struct EncodedFrame {
  PixelRect rect;
  FrameTable table;
  CompressedImage image;
};

// What failed in a frame, naming its save.
[[noreturn]] void ThrowFrameFailure(const WorldFrame& frame, const std::exception_ptr& failure) {
  std::string reason;
  try {
    std::rethrow_exception(failure);
  } catch (const SaveError& e) {
    reason = e.what();
  } catch (...) {
    reason = FailureText(std::current_exception());
  }
  const std::string which = frame.fileName.empty() ? fmt::format("of turn {}", frame.turn)
                                                   : fmt::format("of \"{}\" (turn {})", frame.fileName, frame.turn);
  throw SaveError(fmt::format("Cannot write the timelapse's frame {}. {}", which, reason));
}

// EncodeTimelapse, which may throw anything.

std::optional<std::vector<uint8_t>> Encode(const std::vector<std::shared_ptr<const WorldFrame>>& frames,
                                           const TimelapseOptions& options, std::stop_token stop,
                                           const TimelapseProgress& progress) {
  std::vector<const WorldFrame*> shown;
  std::vector<std::string_view> labels;
  for (size_t i = 0; i < frames.size(); ++i)
    if (const WorldFrame* frame = frames[i].get(); frame && frame->world.width > 0 && frame->world.height > 0) {
      shown.push_back(frame);
      labels.push_back(i < options.labels.size() ? std::string_view(options.labels[i]) : std::string_view());
    }
  if (shown.empty()) throw SaveError("None of the saves has a map to show: no timelapse written.");
  const int32_t scale =
      options.scale > 0 ? options.scale : DefaultWorldScale(shown.front()->world.width, shown.front()->world.height);
  const unsigned threads = options.threads > 0 ? options.threads : std::clamp(WorkerThreads(0), 1u, 8u);
  std::vector<FramePainter> painters(threads);
  std::vector<FrameLayout> layouts;
  int32_t width = 0, height = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    const WorldFrame* frame = shown[i];
    CheckWorldScale(frame->world, scale);
    layouts.push_back(painters[0].Layout(*frame, scale, labels[i]));
    width = std::max(width, layouts.back().width);
    height = std::max(height, layouts.back().height);
  }
  if (width > kMaxGifSide || height > kMaxGifSide || int64_t(width) * height > 2 * kMaxWorldPixels)
    throw SaveError(fmt::format("A timelapse of {} x {} pixels would be too large.", width, height));
  const int delay = TimelapseDelay(options.frameMs);

  // A frame that fails stops the others, as a stop request does.
  std::stop_source halt;
  const std::stop_callback forward(stop, [&halt] { halt.request_stop(); });
  // Runs work(i, worker) for the frames [begin, begin + n) on every thread;
  // false when they stopped. The first frame that failed is thrown.
  const auto onEveryThread = [&](size_t begin, size_t n, const ItemWork& work) {
    const ItemFailures failures = ForEachItem(n, threads, halt.get_token(), [&](size_t i, unsigned worker) {
      try {
        work(i, worker);
      } catch (...) {
        halt.request_stop();
        throw;
      }
    });
    for (size_t i = 0; i < n; ++i)
      if (failures[i]) ThrowFrameFailure(*shown[begin + i], failures[i]);
    return !halt.stop_requested();
  };

  // The frames a few at a time: their pictures drawn and their colours
  // numbered on every thread, their tables chosen in order, then compressed
  // on every thread again. A frame is compared with the picture before it,
  // not with what a reduced frame left: the pixels of a reduced frame keep
  // their nearest colours until a later frame changes them.
  TimelapsePalette palette;
  std::vector<EncodedFrame> encoded(shown.size());
  Raster before;  // the last picture of the frames before
  // Two frames a thread at a time, fewer where the pictures are so large
  // that they would take more than kFramesMemory together.
  const size_t frameBytes = size_t(width) * size_t(height) * (sizeof(Rgba) + 1);
  const size_t window = std::clamp<size_t>(kFramesMemory / frameBytes, 1, 2 * size_t(threads));
  std::vector<FrameWork> works;
  for (size_t begin = 0; begin < shown.size(); begin += window) {
    const size_t n = std::min(window, shown.size() - begin);
    works.resize(n);
    const bool drawn = onEveryThread(begin, n, [&](size_t i, unsigned worker) {
      if (options.beforeDrawing) options.beforeDrawing(begin + i);
      Raster& picture = works[i].picture;
      if (picture.width != width || picture.height != height) picture = Raster(width, height);
      painters[worker].Draw(picture, *shown[begin + i], layouts[begin + i], options.layers, scale);
    });
    if (!drawn || !onEveryThread(begin, n, [&](size_t i, unsigned) {
          const Raster* previous = i > 0 ? &works[i - 1].picture : begin > 0 ? &before : nullptr;
          works[i].indexed = IndexFrame(works[i].picture, previous);
        }))
      return std::nullopt;
    for (FrameWork& w : works) w.table = palette.Place(w.indexed);
    if (!onEveryThread(begin, n, [&](size_t i, unsigned) {
          FrameWork& w = works[i];
          for (uint8_t& number : w.indexed.numbers) number = w.table.index[number];
          const int bits = w.table.own ? GifTableBits(w.table.colors.size() + 1) : GifTableBits(kGifTableColors);
          EncodedFrame& e = encoded[begin + i];
          e.rect = w.indexed.rect;
          e.image = CompressImage(w.indexed.numbers, e.rect.width, e.rect.height, bits);
          e.table = std::move(w.table);
          w.indexed = {};
        }))
      return std::nullopt;
    std::swap(before, works[n - 1].picture);
    if (progress) progress(begin + n, shown.size());
  }

  // The global table is complete: the GIF written in order, each frame's
  // image let go once written.
  GifWriter gif(width, height, palette.GlobalColors());
  for (EncodedFrame& e : encoded) {
    gif.PutFrame(e.rect, e.table.own ? &e.table.colors : nullptr, e.table.transparent, delay, e.image);
    e = {};
  }
  return gif.Close();
}

}  // namespace

bool CanEncodeTimelapse() { return true; }

std::optional<std::vector<uint8_t>> EncodeTimelapse(const std::vector<std::shared_ptr<const WorldFrame>>& frames,
                                                    const TimelapseOptions& options, std::stop_token stop,
                                                    const TimelapseProgress& progress) {
  try {
    return Encode(frames, options, std::move(stop), progress);
  } catch (const SaveError&) {
    throw;
  } catch (...) {
    throw SaveError(fmt::format("Cannot write the timelapse. {}", FailureText(std::current_exception())));
  }
}

#endif

}  // namespace tolvane::form
