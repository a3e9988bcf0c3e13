/*
 * Two encoders for putting text and bytes into generated markup: XmlEscaped rewrites a UTF-8
 * string into text fit for XML content and attributes, and Base64 packs each three bytes into four
 * digits.
 */
#include "form/exports/Markup.h"

#include <cstdint>

namespace tolvane::form {

std::string XmlEscaped(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const uint8_t c = uint8_t(utf8[i]);
    switch (c) {
      case '&':
        out += "&amp;";
        ++i;
        continue;
      case '<':
        out += "&lt;";
        ++i;
        continue;
      case '>':
        out += "&gt;";
        ++i;
        continue;
      case '"':
        out += "&quot;";
        ++i;
        continue;
      case '\'':
        out += "&#39;";
        ++i;
        continue;
      default:
        break;
    }
    if (c < 0x80) {
      // Controls other than tab, LF and CR become U+FFFD, characters XML cannot hold.
      out += c < 0x20 && c != '\t' && c != '\n' && c != '\r' ? std::string("\xEF\xBF\xBD") : std::string(1, char(c));
      ++i;
      continue;
    }
    // A whole UTF-8 sequence, or else U+FFFD for the byte.
    const size_t length = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    // If a sequence runs past the end, or a follow-on byte lacks the 10xxxxxx pattern, one U+FFFD
    // replaces the lead byte alone and the next byte is judged afresh.
    bool whole = length > 0 && i + length <= utf8.size();
    for (size_t k = 1; whole && k < length; ++k) whole = (uint8_t(utf8[i + k]) & 0xC0) == 0x80;
    if (!whole) {
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    out.append(utf8.substr(i, length));
    i += length;
  }
  return out;
}

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
    for (int shift : {18, 12, 6, 0}) out += kDigits[v >> shift & 63];
  }
  // Leftover bytes are padded: the single byte 0x4D gives digits 19 and 16, "TQ==", while two
  // bytes give three digits and one '='.
  if (const size_t rest = bytes.size() - i) {
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
    if (rest == 2) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    out += kDigits[v >> 18 & 63];
    out += kDigits[v >> 12 & 63];
    out += rest == 2 ? kDigits[v >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

}  // namespace tolvane::form
