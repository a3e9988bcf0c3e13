/*
 * Builds the shell shared by every exported HTML page and a tab strip that needs no script.
 * HtmlDocument places the shared stylesheet kStyle, a caller's extra style and a finished body
 * into one document under kHtmlContentPolicy. TabStrip returns its markup and its CSS separately:
 * the caller passes the CSS in as `style` and puts the strip, followed by a <main> of sections,
 * into `body`. Tabs work through CSS alone, with hidden radio inputs and the sibling combinator
 * picking the visible section, and the print rules override that choice so every section appears.
 */
#include "form/exports/HtmlDocument.h"

#include <fmt/format.h>

#include "form/exports/Markup.h"

namespace tolvane::form {

namespace {

// Light colours, dark ones where the reader's system prefers them; tables
// that scroll sideways on a narrow screen; a printed page shows everything.
constexpr std::string_view kStyle = R"css(:root {
  color-scheme: light dark;
  --bg: #ffffff; --fg: #1b1b1b; --muted: #545454; --line: #c4c8cc; --head: #eef1f4; --tab: #e4e8ec;
  --accent: #0b57d0; --note: #fff4c8; --note-line: #b08c00; --flag: #fde2e2; --mark: #e2eefc; --refused: #ffd6de;
}
@media (prefers-color-scheme: dark) {
  :root {
    --bg: #16181b; --fg: #e8e8e8; --muted: #b0b0b0; --line: #3c4248; --head: #23282d; --tab: #2a3036;
    --accent: #8ab4f8; --note: #3a3113; --note-line: #b8962a; --flag: #4d2327; --mark: #1c3150; --refused: #5c2434;
  }
}
* { box-sizing: border-box; }
body { margin: 0 auto; max-width: 120rem; padding: 0 1rem 2rem; background: var(--bg); color: var(--fg);
  font: 15px/1.45 system-ui, "DejaVu Sans", Verdana, sans-serif; }
h1 { font-size: 1.4rem; margin: 0.8rem 0 0.4rem; overflow-wrap: anywhere; }
h2 { font-size: 1.2rem; margin: 1rem 0 0.5rem; }
h3, figcaption, caption { font-weight: 600; font-size: 1rem; margin: 0.8rem 0 0.3rem; text-align: left; }
a { color: var(--accent); }
.note { background: var(--note); border: 1px solid var(--note-line); padding: 0.4rem 0.6rem; margin: 0.5rem 0; }
.fields { display: grid; grid-template-columns: repeat(auto-fill, minmax(17rem, 1fr)); gap: 0.1rem 2rem; margin: 0.5rem 0; }
.field { display: flex; justify-content: space-between; gap: 1rem; border-bottom: 1px solid var(--line);
  padding: 0.15rem 0; min-width: 0; }
.field dt { color: var(--muted); flex: 1 1 auto; }
.field dd { margin: 0; text-align: right; overflow-wrap: break-word; min-width: 0; flex: 0 1 auto; }
.field.wide { grid-column: 1 / -1; }
.field.wide dd { text-align: left; }
.num { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
.refused { background: var(--refused); }
select:disabled, input:disabled { opacity: 1; color: inherit; }
select { font: inherit; max-width: 100%; background: var(--bg); color: var(--fg); border: 1px solid var(--line); }
figure { margin: 0.8rem 0; min-width: 0; }
.scroll { overflow-x: auto; max-width: 100%; }
table { border-collapse: collapse; margin: 0.3rem 0; }
th, td { border: 1px solid var(--line); padding: 0.15rem 0.45rem; vertical-align: top; }
thead th, th[scope=col] { background: var(--head); position: sticky; top: 0; }
th[scope=row] { background: var(--head); text-align: left; font-weight: normal; }
tr.marked td, tr.marked th { background: var(--mark); font-weight: 600; }
tr.flagged td, tr.flagged th { background: var(--flag); }
tr.failed td, tr.failed th { background: var(--note); }
tr.failed td:first-child::before { content: "\26A0\FE0E  "; color: var(--note-line); }
tr[data-depth] td:first-child::before { content: "\21B3  "; color: var(--accent); }
tr[data-depth] td:first-child { padding-left: 4.8rem; }
tr[data-depth="1"] td:first-child { padding-left: 1.2rem; }
tr[data-depth="2"] td:first-child { padding-left: 2.4rem; }
tr[data-depth="3"] td:first-child { padding-left: 3.6rem; }
ol.lines { list-style: none; margin: 0.3rem 0; padding: 0.3rem 0.5rem; border: 1px solid var(--line);
  font: 13px/1.35 "DejaVu Sans Mono", "Courier New", monospace; white-space: pre-wrap; overflow-wrap: anywhere;
  max-height: 36rem; overflow-y: auto; }
ol.lines:empty::after { content: "(empty)"; color: var(--muted); }
ol.rich { background: #ffffff; color: #000000; }
ol.rich li.on-dark { background: #000000; }
.swatch { display: inline-block; width: 0.9em; height: 0.9em; border: 1px solid var(--fg); vertical-align: -0.1em;
  margin-right: 0.35em; }
svg, img { max-width: 100%; height: auto; }
img.map { image-rendering: pixelated; border: 1px solid var(--line); }
.tab-input { position: absolute; opacity: 0; width: 1px; height: 1px; margin: 0; }
.tab-list { display: flex; flex-wrap: wrap; gap: 0.25rem; border-bottom: 2px solid var(--line); margin: 0.6rem 0 0;
  padding: 0; }
.tab-list label { padding: 0.35rem 0.8rem; background: var(--tab); border: 1px solid var(--line);
  border-bottom: none; border-radius: 0.35rem 0.35rem 0 0; cursor: pointer; }
.tabs > main > section { display: none; }
ul.tree, ul.tree ul { list-style: none; padding-left: 1.2rem; margin: 0.2rem 0; }
ul.tree { padding-left: 0; }
ul.tree li { margin: 0.15rem 0; }
.verdict { color: var(--muted); }
.broken { color: #b3261e; }
@media (prefers-color-scheme: dark) { .broken { color: #f2b8b5; } }
@media print {
  body { max-width: none; padding: 0; }
  .tab-list, .tab-input { display: none; }
  .tabs > main > section { display: block !important; break-before: page; }
  .tabs > main > section:first-child { break-before: auto; }
  ol.lines { max-height: none; overflow: visible; }
  .scroll { overflow: visible; }
  thead th, th[scope=col] { position: static; }
}
)css";

}  // namespace

// Only `title` is escaped; `style` and `body` are inserted verbatim, so they must already be valid
// CSS and HTML. The caller's style follows kStyle inside the same <style> element, so on equal
// specificity the caller's rules win.
std::string HtmlDocument(std::string_view title, std::string_view style, std::string_view body) {
  // kStyle, `style` and `body` enter as arguments, not as part of the format string, so braces in
  // their CSS need no doubling here.
  return fmt::format(
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"{}\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"color-scheme\" content=\"light dark\">\n"
      "<title>{}</title>\n<style>\n{}{}</style>\n</head>\n<body>\n{}</body>\n</html>\n",
      kHtmlContentPolicy, XmlEscaped(title), kStyle, style, body);
}

// One pass builds three things. The radio inputs go straight into `strip`, the labels are gathered
// apart and wrapped in the <nav> after the loop, and each tab appends its own rules to `style`.
// The inputs must come before the nav and the <main>, because the selectors reach those only
// through `~`, which matches later siblings. An empty `tabs` gives an empty nav and no rule that
// shows any section.
HtmlTabs TabStrip(const std::vector<HtmlTab>& tabs, std::string_view label) {
  HtmlTabs out;
  std::string labels;
  for (size_t i = 0; i < tabs.size(); ++i) {
    const std::string& id = tabs[i].id;
    // All inputs share name="tab", so the browser keeps one checked and the arrow keys move
    // between them; checking i == 0 shows the first section before any click. kStyle hides them
    // with opacity, not display: none, so they stay focusable for the :focus-visible rule.
    out.strip += fmt::format("<input type=\"radio\" name=\"tab\" class=\"tab-input\" id=\"tab-{}\"{}>\n", id,
                             i == 0 ? " checked" : "");
    // The caption is escaped, but the id is written as it stands into both the attributes and the
    // selectors, so it must match the section's id exactly.
    labels += fmt::format("<label for=\"tab-{}\">{}</label>\n", id, XmlEscaped(tabs[i].caption));
    // For id "map", the first rule shows the <main> child with id "map" while #tab-map is checked,
    // and the other two mark its label as current or focused; `{0}` repeats the one argument and
    // `{{ }}` yields literal braces.
    out.style += fmt::format(
        "#tab-{0}:checked ~ main > #{0} {{ display: block; }}\n"
        "#tab-{0}:checked ~ .tab-list label[for=tab-{0}] {{ background: var(--bg); font-weight: 600; "
        "border-color: var(--accent); border-top-width: 3px; }}\n"
        "#tab-{0}:focus-visible ~ .tab-list label[for=tab-{0}] {{ outline: 2px solid var(--accent); "
        "outline-offset: 2px; }}\n",
        id);
  }
  // The aria-label names the strip for assistive technology and is escaped like the captions.
  out.strip += fmt::format("<nav class=\"tab-list\" aria-label=\"{}\">\n{}</nav>\n", XmlEscaped(label), labels);
  return out;
}

}  // namespace tolvane::form
