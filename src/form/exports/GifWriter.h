// An animated GIF written with giflib, into memory: the screen with its
// global colour table and "loop for ever", then frame after frame. A
// frame's pixels are compressed apart (CompressImage), so that frames are
// compressed on several threads at once and handed to the one writer in
// order. Only in a build with giflib (TOLVANE_HAVE_GIF).
#pragma once

#include <cstdint>
#include <vector>

#include "form/exports/TimelapsePalette.h"

struct GifFileType;  // giflib's

namespace tolvane::form {

// The bits of a colour table for `colors` colours: its size is the next
// power of two, at least 2.
int GifTableBits(size_t colors);

// An image as a GIF stores it: the LZW code size, then the compressed data
// in sub-blocks of a length byte and up to 255 bytes each.
struct CompressedImage {
  int codeSize = 0;
  std::vector<uint8_t> blocks;
};

// Compresses width x height pixels (row by row, each an index into a table
// of 2^tableBits colours) with giflib's encoder, as the image of a GIF of
// its own that giflib's decoder then reads without decompressing it. Safe
// on several threads at once.
CompressedImage CompressImage(const std::vector<uint8_t>& pixels, int32_t width, int32_t height, int tableBits);

class GifWriter {
 public:
  // The screen of width x height pixels with the global table `colors`
  // (padded to 256 colours), the animation looping for ever.
  GifWriter(int32_t width, int32_t height, const std::vector<uint32_t>& globalColors);
  ~GifWriter();
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;

  // A frame left in place when the next one comes, staying `delayCs`
  // hundredths of a second: its image (compressed for its table) at `rect`,
  // with its own table unless that is null (the global one), its pixels of
  // index `transparent` showing what was there.
  void PutFrame(const PixelRect& rect, const std::vector<uint32_t>* ownTable, int transparent, int delayCs,
                const CompressedImage& image);
  // Ends the file; its bytes.
  std::vector<uint8_t> Close();

 private:
  void Check(int result) const;

  std::vector<uint8_t> bytes_;
  GifFileType* gif_ = nullptr;
};

}  // namespace tolvane::form
