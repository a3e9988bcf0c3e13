/*
 * Writes animated GIFs into memory through giflib. CompressImage encodes a single image once and
 * decodes it back, keeping only its LZW code size and its length-prefixed data sub-blocks.
 * GifWriter writes the header, the global table and a looping extension. PutFrame then adds a
 * graphics control block, an image descriptor and such pre-compressed data for each frame, and
 * Close ends the file. The encoder and decoder work through the Append and Read callbacks on byte
 * vectors, and every giflib failure becomes a SaveError through Fail.
 */
#include "form/exports/GifWriter.h"

#include <fmt/format.h>
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>

#include "save/SaveError.h"

namespace tolvane::form {

namespace {

// GifErrorString may return null for an unknown code, hence the fallback text.
[[noreturn]] void Fail(int error) {
  const char* reason = GifErrorString(error);
  throw SaveError(fmt::format("The timelapse could not be encoded: {}.", reason ? reason : "unknown error"));
}

// A colour table for giflib: the colours given, padded with black to
// 2^bits entries.
class ColorMap {
 public:
  // Colours beyond 2^bits are dropped, and entries beyond the given colours stay black. For
  // example, 3 colours with 2 bits give 4 entries, the last one black.
  ColorMap(const std::vector<uint32_t>& colors, int bits) {
    std::vector<GifColorType> entries(size_t(1) << bits, GifColorType{0, 0, 0});
    for (size_t i = 0; i < colors.size() && i < entries.size(); ++i) {
      const Rgba c = KeyColor(colors[i]);
      entries[i] = {c.r, c.g, c.b};
    }
    // A null result from giflib is treated as an allocation failure.
    map_ = GifMakeMapObject(int(entries.size()), entries.data());
    if (!map_) throw std::bad_alloc();
  }
  ~ColorMap() { GifFreeMapObject(map_); }
  ColorMap(const ColorMap&) = delete;
  ColorMap& operator=(const ColorMap&) = delete;
  ColorMapObject* Get() const { return map_; }

 private:
  ColorMapObject* map_ = nullptr;
};

// UserData is the byte vector handed to EGifOpen. Returning length reports every byte as written.
int Append(GifFileType* gif, const GifByteType* data, int length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(gif->UserData);
  bytes->insert(bytes->end(), data, data + length);
  return length;
}

// The bytes of a GIF in memory as giflib's decoder reads them.
struct Reading {
  const std::vector<uint8_t>& bytes;
  size_t at = 0;
};

// Copies at most what is left, treating a negative length as zero. Near the end it returns fewer
// bytes than asked, and 0 once the data run out.
int Read(GifFileType* gif, GifByteType* data, int length) {
  auto* reading = static_cast<Reading*>(gif->UserData);
  const size_t n = std::min(size_t(std::max(length, 0)), reading->bytes.size() - reading->at);
  std::memcpy(data, reading->bytes.data() + reading->at, n);
  reading->at += n;
  return int(n);
}

// A GIF of one image written into memory; closed (and freed) in any case.
class ScratchGif {
 public:
  ScratchGif() {
    int error = 0;
    gif_ = EGifOpen(&bytes_, &Append, &error);
    if (!gif_) Fail(error);
  }
  ~ScratchGif() {
    if (gif_) EGifCloseFile(gif_, nullptr);
  }
  ScratchGif(const ScratchGif&) = delete;
  ScratchGif& operator=(const ScratchGif&) = delete;

  GifFileType* File() const { return gif_; }
  void Check(int result) const {
    if (result != GIF_OK) Fail(gif_->Error);
  }
  // gif_ is cleared before the result is checked, so the destructor does not close the handle
  // again when Fail throws.
  std::vector<uint8_t> Close() {
    int error = 0;
    const int result = EGifCloseFile(gif_, &error);
    gif_ = nullptr;
    if (result != GIF_OK) Fail(error);
    return std::move(bytes_);
  }

 private:
  std::vector<uint8_t> bytes_;
  GifFileType* gif_ = nullptr;
};

// Reads a GIF in memory with giflib's decoder; closed (and freed) in any
// case.
class GifReader {
 public:
  explicit GifReader(const std::vector<uint8_t>& bytes) : reading_{bytes} {
    int error = 0;
    gif_ = DGifOpen(&reading_, &Read, &error);
    if (!gif_) Fail(error);
  }
  ~GifReader() { DGifCloseFile(gif_, nullptr); }
  GifReader(const GifReader&) = delete;
  GifReader& operator=(const GifReader&) = delete;

  GifFileType* File() const { return gif_; }
  void Check(int result) const {
    if (result != GIF_OK) Fail(gif_->Error);
  }

 private:
  Reading reading_;
  GifFileType* gif_ = nullptr;
};

}  // namespace

// Returns the smallest bit count, at least 1, whose table holds the colours: 2 colours give 1, 5
// give 3 (8 entries) and 256 give 8.
int GifTableBits(size_t colors) {
  int bits = 1;
  while ((size_t(1) << bits) < colors) ++bits;
  return bits;
}

CompressedImage CompressImage(const std::vector<uint8_t>& pixels, int32_t width, int32_t height, int tableBits) {
  std::vector<uint8_t> gif;
  {
    ScratchGif scratch;
    // The table is all black because only its size matters here: the size sets the code size the
    // pixels are compressed with.
    const ColorMap table({}, tableBits);
    scratch.Check(EGifPutScreenDesc(scratch.File(), width, height, 8, 0, table.Get()));
    scratch.Check(EGifPutImageDesc(scratch.File(), 0, 0, width, height, false, nullptr));
    // giflib takes the lines as not const, but only reads them.
    auto* line = const_cast<GifPixelType*>(pixels.data());
    // pixels must hold width × height indices, one row after another.
    for (int32_t y = 0; y < height; ++y, line += width) scratch.Check(EGifPutLine(scratch.File(), line, width));
    // Closing inside the block finishes the bytes and frees the encoder before they are decoded.
    gif = scratch.Close();
  }
  // Decoding back is how the raw LZW stream is obtained. Only the first record is read, and it
  // must be the image just written.
  const GifReader reader(gif);
  GifRecordType record = UNDEFINED_RECORD_TYPE;
  reader.Check(DGifGetRecordType(reader.File(), &record));
  if (record != IMAGE_DESC_RECORD_TYPE) throw std::logic_error("giflib wrote no image where one was written");
  reader.Check(DGifGetImageHeader(reader.File()));
  CompressedImage image;
  GifByteType* block = nullptr;
  reader.Check(DGifGetCode(reader.File(), &image.codeSize, &block));
  while (block) {
    // Each sub-block is kept with its length byte first, so the blocks form a chain that PutFrame
    // walks in steps of 1 + length.
    image.blocks.insert(image.blocks.end(), block, block + 1 + block[0]);
    reader.Check(DGifGetCodeNext(reader.File(), &block));
  }
  return image;
}

GifWriter::GifWriter(int32_t width, int32_t height, const std::vector<uint32_t>& globalColors) {
  int error = 0;
  gif_ = EGifOpen(&bytes_, &Append, &error);
  if (!gif_) Fail(error);
  // Marks the file as GIF89, the version that defines the application and graphics control
  // extensions written below.
  EGifSetGifVersion(gif_, true);
  {
    // The global table is always sized for kGifTableColors. Frames without a table of their own
    // must have been compressed for this size.
    const ColorMap global(globalColors, GifTableBits(kGifTableColors));
    Check(EGifPutScreenDesc(gif_, width, height, 8, 0, global.Get()));
  }
  // The looping application extension is written once, right after the screen descriptor and
  // before any frame.
  Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
  Check(EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0"));
  const uint8_t loop[3] = {1, 0, 0};  // the first loop block: repeat for ever
  Check(EGifPutExtensionBlock(gif_, 3, loop));
  Check(EGifPutExtensionTrailer(gif_));
}

GifWriter::~GifWriter() {
  if (gif_) EGifCloseFile(gif_, nullptr);
}

void GifWriter::Check(int result) const {
  if (result != GIF_OK) Fail(gif_->Error);
}

void GifWriter::PutFrame(const PixelRect& rect, const std::vector<uint32_t>* ownTable, int transparent, int delayCs,
                         const CompressedImage& image) {
  GraphicsControlBlock control{};
  // Frames are left in place, so a frame covering only its rect draws over what earlier frames
  // left.
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = delayCs;
  control.TransparentColor = transparent;
  GifByteType extension[4];
  const size_t extensionLength = EGifGCBToExtension(&control, extension);
  Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, int(extensionLength), extension));
  std::optional<ColorMap> table;
  // A frame's own table has one entry more than its colours: 3 colours give 4 entries, which is 2
  // bits.
  if (ownTable) table.emplace(*ownTable, GifTableBits(ownTable->size() + 1));
  // giflib keeps a copy of the frame before's own table, and forgets it
  // without freeing it when this frame has none.
  if (!table && gif_->Image.ColorMap) {
    GifFreeMapObject(gif_->Image.ColorMap);
    gif_->Image.ColorMap = nullptr;
  }
  Check(EGifPutImageDesc(gif_, rect.left, rect.top, rect.width, rect.height, false, table ? table->Get() : nullptr));
  // The image was compressed for a table of this size: its LZW code size is
  // the one EGifPutImageDesc has just written.
  const int codeSize = std::max(2, table ? GifTableBits(ownTable->size() + 1) : GifTableBits(kGifTableColors));
  // Rejects data that CompressImage produced for another table size, and empty data, which has no
  // first sub-block to send.
  if (image.codeSize != codeSize || image.blocks.empty())
    throw std::logic_error("a timelapse frame compressed for another table");
  size_t at = 0;
  Check(EGifPutCode(gif_, image.codeSize, image.blocks.data()));
  // Sends the first sub-block with EGifPutCode and each later one with EGifPutCodeNext, stepping
  // past each length byte and its data. The null call that follows ends the frame's data.
  for (at += 1 + image.blocks[0]; at < image.blocks.size(); at += 1 + image.blocks[at])
    Check(EGifPutCodeNext(gif_, image.blocks.data() + at));
  Check(EGifPutCodeNext(gif_, nullptr));
}

// Closes first and clears gif_ second, as ScratchGif::Close does, so the destructor never closes a
// second time.
std::vector<uint8_t> GifWriter::Close() {
  int error = 0;
  const int result = EGifCloseFile(gif_, &error);
  gif_ = nullptr;
  if (result != GIF_OK) Fail(error);
  return std::move(bytes_);
}

}  // namespace tolvane::form
