// Texts inside XML and HTML: the SVG of a chart, the HTML pages and the
// pictures they carry.
#pragma once

#include <string>
#include <string_view>

namespace tolvane::form {

// A text for XML and HTML: & < > " ' as references, and the characters
// XML may not hold (the controls below U+0020 other than tab and the line
// breaks) as U+FFFD. `utf8` is UTF-8; a byte that begins no character is
// U+FFFD too.
std::string XmlEscaped(std::string_view utf8);

// Bytes in base64 (RFC 4648, with padding), as a data: URI holds them.
std::string Base64(std::string_view bytes);

}  // namespace tolvane::form
