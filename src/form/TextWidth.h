// How wide a UTF-8 text stands in a fixed-pitch font: the text reports line
// their columns up by it, and the window finds a list's widest line by it.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane::form {

// The places a UTF-8 text takes on a terminal: one a character, two for a
// wide character of the East Asian scripts. It is the width by which {fmt}
// pads, taken from {fmt} itself so that the two never disagree: padded to
// its length in bytes, which no text's width exceeds, a text gets a blank
// for every place it falls short.
inline size_t TextWidth(std::string_view text) {
  return 2 * text.size() - fmt::formatted_size("{:<{}}", text, text.size());
}

// The text with blanks after it (left-aligned) or before it (right-aligned)
// to `width` places; a wider text as it is.
inline std::string PaddedRight(std::string_view text, size_t width) { return fmt::format("{:<{}}", text, width); }
inline std::string PaddedLeft(std::string_view text, size_t width) { return fmt::format("{:>{}}", text, width); }

}  // namespace tolvane::form
