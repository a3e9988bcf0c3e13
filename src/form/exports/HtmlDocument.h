// The frame of every HTML page Tolvane writes: one self-contained file,
// its styles inline and its pictures as data: URIs, under a
// Content-Security-Policy that lets the browser fetch nothing at all (no
// script, no font, no picture from elsewhere), in light or dark colours as
// the reader's system prefers, readable on a phone and on a wide screen,
// and printable.
//
// Pages are tabbed without a script: a radio button per page (the tab's
// label stands for it), the checked one's section shown; the arrow keys
// step through them. Printed, every section shows, one after another.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvane::form {

// The policy in the page's <meta http-equiv="Content-Security-Policy">.
inline constexpr std::string_view kHtmlContentPolicy = "default-src 'none'; img-src data:; style-src 'unsafe-inline'";

// A tab of a tabbed page: the section's id and the tab's text (UTF-8).
struct HtmlTab {
  std::string id;
  std::string caption;
};

// The document: `title` (UTF-8, escaped here) in <title>, the styles every
// page shares and `style`, then `body` (HTML) inside <body>.
std::string HtmlDocument(std::string_view title, std::string_view style, std::string_view body);

// The tab strip of sections with these ids and the style that shows the
// section of the checked tab (the first at first): put `strip` before a
// <main> whose children are the sections.
struct HtmlTabs {
  std::string strip;
  std::string style;
};
HtmlTabs TabStrip(const std::vector<HtmlTab>& tabs, std::string_view label);

}  // namespace tolvane::form
