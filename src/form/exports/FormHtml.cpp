/*
 * Renders the form as HTML through one Writer that holds the form, the options and the set of
 * controls drawn inside the two calculator tables or as the Compare headings. Document builds the
 * whole page: the file bar in a header, the visible pages as tabbed sections, the hidden pages as
 * empty hidden sections, and the messages. Section, Controls and Element are the same pieces the
 * whole document is built from, so a page or a control rendered alone matches its place in the
 * full document. Each control kind becomes either a field inside a <dl> or a block in a <figure>,
 * with the control's name as its id and its state in attributes.
 */
#include "form/exports/FormHtml.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

#include "form/Form.h"
#include "form/exports/ChartPicture.h"
#include "form/exports/HtmlDocument.h"
#include "form/exports/Markup.h"
#include "form/exports/Png.h"
#include "games/Blanks.h"
#include "save/Utf8Path.h"

namespace tolvane::form {

namespace {

// Spells a flag the way data attributes carry it, so a script reading data-visible compares
// against the words true and false.
std::string_view Bool(bool b) { return b ? "true" : "false"; }

// Gives one attribute with a leading blank and the value escaped, so it can follow a tag name or
// another attribute directly; an empty value still yields name="".
std::string Attr(std::string_view name, std::string_view value) {
  return fmt::format(" {}=\"{}\"", name, XmlEscaped(value));
}

// Whether a text stands for a number (a figure, a ratio, a time, a turn of
// a limit): digits with signs, points, commas, colons, slashes, percent
// signs and blanks only.
bool Numeric(std::string_view text) {
  // Blanks at the ends don't count. A text of signs alone ("-", "%", " / ") is not a number,
  // because at least one digit must appear. So "12:30", "-4.5%" and "1,200" pass, while "1e5" or
  // "n/a" fail at their first letter.
  text = Trimmed(text);
  if (text.empty()) return false;
  bool digit = false;
  for (char c : text) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (std::string_view("-+.,:/% ").find(c) == std::string_view::npos)
      return false;
  }
  return digit;
}

// The words in front of a control's value: what it shows, or else the
// caption beside it in the window.
std::string LabelOf(const Control& c) {
  // A description is used as it is; only the caption fallback is trimmed.
  return c.Description().empty() ? std::string(Trimmed(c.Caption())) : c.Description();
}

// The relative luminance of a colour (WCAG 2).
double Luminance(Rgb color) {
  // Each 0..255 channel is put through the sRGB curve before it is weighted: 0xFF gives 1.0, 0x00
  // gives 0, and small values take the linear branch.
  const auto channel = [](uint32_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  // The colour is packed as 0xRRGGBB, with red in bits 16..23, green in 8..15 and blue in 0..7.
  // Pure white gives 1.0, and pure red 0xFF0000 gives 0.2126.
  return 0.2126 * channel(color >> 16 & 0xFF) + 0.7152 * channel(color >> 8 & 0xFF) + 0.0722 * channel(color & 0xFF);
}

// Whether a text of this colour reads better on a dark ground than on
// white: one of the two always keeps a contrast of 4.5 at least.
bool OnDark(Rgb color) {
  const double l = Luminance(color);
  // Compares the contrast against black, (l+0.05)/0.05, with the contrast against white,
  // 1.05/(l+0.05); the two are equal near l = 0.179. Pure red (l = 0.2126) gives 5.25 against
  // black and 4.0 against white, so it counts as on dark.
  return (l + 0.05) / 0.05 > 1.05 / (l + 0.05);
}

class Writer {
 public:
  // Holds a reference to the form, so the Writer must not outlive it; the options are copied.
  Writer(const Form& form, const HtmlOptions& options) : form_(form), options_(options) {}

  std::string Document() {
    std::string body = "<header>\n";
    const std::string name = SaveName();
    // With no save loaded, or a path with no file name, the program's name serves as the heading
    // and as the document title.
    body += fmt::format("<h1>{}</h1>\n", XmlEscaped(name.empty() ? "Tolvane" : name));
    body += Controls(form_.fileBar.Controls());
    body += "</header>\n";
    std::vector<HtmlTab> tabs;
    std::string sections, hidden;
    // Only visible pages get a tab and a section inside <main>. A hidden page gets an empty
    // placeholder after the tab block, so its id still exists for a live page to fill.
    for (const Page* page : form_.Pages()) {
      if (!page->Visible()) {
        hidden += HiddenSection(*page);
        continue;
      }
      tabs.push_back({page->Name(), page->Caption()});
      sections += Section(*page);
    }
    // TabStrip receives the visible pages' names and captions in form order. Its style goes into
    // the document head, and its strip comes before the sections.
    const HtmlTabs strip = TabStrip(tabs, "Pages");
    body += "<div class=\"tabs\">\n" + strip.strip + "<main>\n" + sections + "</main>\n</div>\n" + hidden;
    // The messages section is written only when there are messages, so an empty list leaves no
    // heading.
    if (!form_.Messages().empty()) {
      body +=
          "<section id=\"messages\" aria-labelledby=\"messages-title\">\n<h2 "
          "id=\"messages-title\">Messages</h2>\n<ul>\n";
      for (const std::string& m : form_.Messages()) body += "<li>" + XmlEscaped(m) + "</li>\n";
      body += "</ul>\n</section>\n";
    }
    return HtmlDocument(name.empty() ? "Tolvane" : name + " — Tolvane", strip.style, body);
  }

  std::string Section(const Page& page) {
    // {0} is the escaped page name. It serves as the section id and, with -title added, as the id
    // of the heading that labels the section. The hidden attribute appears only when PageHtml is
    // asked for a page the window hides.
    std::string html =
        fmt::format("<section id=\"{0}\" aria-labelledby=\"{0}-title\"{1}{2}>\n<h2 id=\"{0}-title\">{3}</h2>\n",
                    XmlEscaped(page.Name()), page.Visible() ? "" : " hidden", Attr("data-caption", page.Caption()),
                    XmlEscaped(page.Caption()));
    html += Controls(page.Controls());
    // The calculator tables follow the Base and Kavrel pages' own controls. The edits inside them
    // are in tabled_, so Controls already skipped them.
    if (&page == &form_.base) html += ScoreTable();
    if (&page == &form_.kavrel) html += KavrelTable();
    return html + "</section>\n";
  }

  // A page the window hides shows nothing of the save (the Header page
  // holds its passwords): its caption and the names of its controls only.
  static std::string HiddenSection(const Page& page) {
    std::string names;
    // The names are joined by single blanks, e.g. "a b c". No control's value is written, only
    // what identifies the controls.
    for (const Control* c : page.Controls()) names += (names.empty() ? "" : " ") + c->Name();
    return fmt::format("<section id=\"{}\" hidden{}{}></section>\n", XmlEscaped(page.Name()),
                       Attr("data-caption", page.Caption()), Attr("data-controls", names));
  }

  // A field (inside a <dl>) or a block of its own.
  std::string Element(const Control& c) {
    switch (c.Kind()) {
      case ControlKind::Edit: {
        const auto& edit = static_cast<const Edit&>(c);
        // The save path field shows only the file name from SaveName, never the folders of the
        // loaded path.
        const std::string text = &c == &form_.fileBar.savePath ? SaveName() : edit.Text();
        // A numeric value gets class num and a value the form marked gets refused, so the classes
        // are "", "num", "refused" or "num refused".
        std::string classes = Numeric(text) ? "num" : "";
        if (edit.Marked()) classes += classes.empty() ? "refused" : " refused";
        return Field(c, text, classes);
      }
      case ControlKind::Label:
        // The view note becomes a paragraph of its own. It is kept even when empty, but hidden
        // then, so a live page can fill it in place.
        if (&c == &form_.fileBar.viewNote) {
          const std::string& note = static_cast<const Label&>(c).Text();
          return fmt::format("<p id=\"{}\" class=\"note\" role=\"note\"{}>{}</p>\n", XmlEscaped(c.Name()),
                             note.empty() ? " hidden" : "", XmlEscaped(note));
        }
        return Field(c, static_cast<const Label&>(c).Text(), "");
      case ControlKind::Button: {
        const auto& button = static_cast<const Button&>(c);
        // A button has an empty term, so it lines up with labelled fields in the same <dl>. It is
        // disabled as the window shows it.
        return fmt::format(
            "<div class=\"field\"><dt></dt><dd><button type=\"button\" id=\"{}\"{}>{}</button></dd></div>\n",
            XmlEscaped(c.Name()), button.Enabled() ? "" : " disabled", XmlEscaped(c.Caption()));
      }
      case ControlKind::CheckBox:
        // The check box is always disabled: the page shows the state but never changes it.
        return fmt::format(
            "<div class=\"field\"><dt><label for=\"{0}\">{1}</label></dt><dd><input type=\"checkbox\" id=\"{0}\" "
            "disabled{2}></dd></div>\n",
            XmlEscaped(c.Name()), XmlEscaped(c.Caption()), static_cast<const CheckBox&>(c).Checked() ? " checked" : "");
      case ControlKind::ComboBox:
        return Combo(static_cast<const ComboBox&>(c));
      case ControlKind::Slider: {
        const auto& slider = static_cast<const Slider&>(c);
        // Position is zero-based: position 2 of a slider with 10 steps reads "3 of 10". With no
        // steps the text is empty.
        const std::string text =
            slider.Count() > 0 ? fmt::format("{} of {}", slider.Position() + 1, slider.Count()) : std::string();
        // The field is hidden when the slider is hidden or has no steps, but data-visible keeps
        // the slider's own flag, so a script can tell the two cases apart.
        return fmt::format(
            "<div class=\"field\"{}><dt id=\"{}-label\">{}</dt><dd id=\"{}\" data-position=\"{}\" "
            "data-count=\"{}\" data-visible=\"{}\">{}</dd></div>\n",
            slider.Visible() && slider.Count() > 0 ? "" : " hidden", XmlEscaped(c.Name()), XmlEscaped(LabelOf(c)),
            XmlEscaped(c.Name()), slider.Position(), slider.Count(), Bool(slider.Visible()), text);
      }
      case ControlKind::ListBox:
        return Lines(c, static_cast<const ListBox&>(c).Lines());
      case ControlKind::RichText:
        return Rich(static_cast<const RichText&>(c));
      case ControlKind::Grid:
        return GridTable(static_cast<const Grid&>(c));
      case ControlKind::Table:
        return TableOf(static_cast<const Table&>(c));
      case ControlKind::Chart:
        return ChartFigure(static_cast<const Chart&>(c));
      case ControlKind::Picture:
        return PictureOf(static_cast<const Picture&>(c));
    }
    // Reached only for a kind value outside the listed cases; such a control then adds nothing.
    return {};
  }

 private:
  // Kinds that render as a <div class="field"> that fits inside a <dl>. Every other kind is a
  // block and ends a run of fields.
  static bool IsField(const Control& c) {
    switch (c.Kind()) {
      case ControlKind::Edit:
      case ControlKind::Button:
      case ControlKind::CheckBox:
      case ControlKind::ComboBox:
      case ControlKind::Slider:
        return true;
      case ControlKind::Label:
        return true;
      default:
        return false;
    }
  }

  // The controls in their order: runs of fields in a <dl>, blocks apart.
  std::string Controls(const std::vector<Control*>& controls) {
    std::string html, fields;
    // Closes the pending run of fields into one <dl>. With nothing pending it writes nothing, so
    // blocks never produce empty lists.
    const auto flush = [&] {
      if (!fields.empty()) html += "<dl class=\"fields\">\n" + fields + "</dl>\n";
      fields.clear();
    };
    for (const Control* c : controls) {
      // Controls drawn in the calculator tables or as Compare headings are skipped here, so each
      // appears once. Buttons appear only when the options ask for them.
      if (tabled_.count(c) || (c->Kind() == ControlKind::Button && !options_.buttons)) continue;
      // The view note is a Label but renders as a <p>, which cannot stand inside a <dl>, so it
      // ends the run like a block. For example, Edit, Edit, ListBox, Edit gives a <dl> of two
      // fields, the list's figure, then a <dl> of one field.
      const bool note = c == &form_.fileBar.viewNote;
      if (IsField(*c) && !note) {
        fields += Element(*c);
      } else {
        flush();
        html += Element(*c);
      }
    }
    // Writes out the fields left after the last block.
    flush();
    return html;
  }

  std::string SaveName() const {
    if (!form_.Loaded()) return {};
    // Going through a path keeps only the last component, so a save under any folder shows by its
    // file name alone.
    return Utf8FromPath(PathFromUtf8(form_.LoadedPath()).filename());
  }

  std::string Field(const Control& c, std::string_view text, std::string_view classes) {
    // A text longer than 48 bytes, not characters, marks the field wide; multi-byte UTF-8 text
    // gets there sooner.
    const bool wide = text.size() > 48;
    return fmt::format("<div class=\"field{}\"><dt id=\"{}-label\">{}</dt><dd id=\"{}\"{}>{}</dd></div>\n",
                       wide ? " wide" : "", XmlEscaped(c.Name()), XmlEscaped(LabelOf(c)), XmlEscaped(c.Name()),
                       classes.empty() ? "" : Attr("class", classes), XmlEscaped(text));
  }

  std::string Combo(const ComboBox& box) {
    std::string options;
    // A box with no selected item (Index below 0) shows its typed text as an extra first option,
    // selected and of class typed, and data-index keeps the negative value. With Index 1 over the
    // items A, B and C, only B is selected.
    if (box.Index() < 0) options += fmt::format("<option class=\"typed\" selected>{}</option>", XmlEscaped(box.Text()));
    for (size_t i = 0; i < box.Items().size(); ++i)
      options +=
          fmt::format("<option{}>{}</option>", int(i) == box.Index() ? " selected" : "", XmlEscaped(box.Items()[i]));
    return fmt::format(
        "<div class=\"field\"{0}><dt><label for=\"{1}\">{2}</label></dt><dd><select id=\"{1}\" disabled "
        "data-index=\"{3}\"{4}>{5}</select></dd></div>\n",
        box.Visible() ? "" : " hidden", XmlEscaped(box.Name()), XmlEscaped(LabelOf(box)), box.Index(),
        Attr("data-text", box.Text()), options);
  }

  // A block under its heading; a wide one scrolls sideways by itself (and
  // takes the focus for the keys that scroll it).
  static std::string Block(const Control& c, std::string_view heading, const std::string& inner, bool scrolls) {
    // The figcaption's id, NAME-label, is what the figure, the scroll wrapper and the inner
    // element point to with aria-labelledby, so callers build their inner ids on the same name.
    const std::string label = XmlEscaped(c.Name()) + "-label";
    std::string html =
        fmt::format("<figure class=\"block\" aria-labelledby=\"{}\">\n<figcaption id=\"{}\">{}</figcaption>\n", label,
                    label, XmlEscaped(heading));
    // Only scrolling blocks get the focusable region wrapper; tabindex 0 lets the keyboard scroll
    // it.
    if (scrolls)
      html += fmt::format("<div class=\"scroll\" tabindex=\"0\" role=\"region\" aria-labelledby=\"{}\">\n{}</div>\n",
                          label, inner);
    else
      html += inner;
    return html + "</figure>\n";
  }

  std::string Lines(const Control& c, const std::vector<std::string>& lines) {
    // The list itself can take focus and is labelled by the figcaption that Block adds with the id
    // NAME-label.
    std::string inner = fmt::format("<ol id=\"{}\" class=\"lines\" tabindex=\"0\" aria-labelledby=\"{}-label\">",
                                    XmlEscaped(c.Name()), XmlEscaped(c.Name()));
    for (const std::string& l : lines) inner += "<li>" + XmlEscaped(l) + "</li>";
    return Block(c, LabelOf(c), inner + "</ol>\n", false);
  }

  std::string Rich(const RichText& box) {
    // The Compare page's lists stand under their headings.
    const Label* heading = &box == &form_.compare.replayAdded ? &form_.compare.replayHeading
                           : &box == &form_.compare.logAdded  ? &form_.compare.logHeading
                                                              : nullptr;
    // With a heading, the list is labelled by the heading's name, which becomes the figcaption's
    // id below. Otherwise it is labelled by the NAME-label that Block writes.
    std::string inner =
        fmt::format("<ol id=\"{}\" class=\"lines rich\" tabindex=\"0\" aria-labelledby=\"{}\">", XmlEscaped(box.Name()),
                    heading ? XmlEscaped(heading->Name()) : XmlEscaped(box.Name()) + "-label");
    for (const RichLine& l : box.Lines()) {
      // Each line's colour is kept twice: as data-color for scripts and as an inline style. A
      // light colour also gets class on-dark, so the line can be shown on a dark ground.
      const std::string color = RgbText(l.color);
      inner += fmt::format("<li data-color=\"{0}\" style=\"color:{0}\"{1}>{2}</li>", color,
                           OnDark(l.color) ? " class=\"on-dark\"" : "", XmlEscaped(l.text));
    }
    inner += "</ol>\n";
    // A Compare list with a heading gets a plain figure whose caption is the heading label's text
    // rather than the list's own label. The heading labels are in tabled_, so they are not written
    // again as fields.
    if (!heading) return Block(box, LabelOf(box), inner, false);
    return fmt::format("<figure class=\"block\">\n<figcaption id=\"{}\">{}</figcaption>\n{}</figure>\n",
                       XmlEscaped(heading->Name()), XmlEscaped(heading->Text()), inner);
  }

  // Columns whose filled cells are mostly numbers are right-aligned.
  static std::vector<bool> NumberColumns(const std::vector<std::vector<std::string>>& rows, size_t from, size_t cols) {
    // Each filled cell votes +1 if Numeric and -1 otherwise; blank cells don't vote, and rows
    // before from are header rows. With the cells "12", "abc" and "7" the vote is 1 and the column
    // is numeric. A tie, or a column with no filled cells, stays left-aligned.
    std::vector<int> votes(cols, 0);
    for (size_t r = from; r < rows.size(); ++r)
      for (size_t col = 0; col < rows[r].size() && col < cols; ++col)
        if (!Trimmed(rows[r][col]).empty()) votes[col] += Numeric(rows[r][col]) ? 1 : -1;
    std::vector<bool> numbers(cols);
    for (size_t col = 0; col < cols; ++col) numbers[col] = votes[col] > 0;
    return numbers;
  }

  // A colour cell ("#RRGGBB") shows a swatch of it before its text.
  static std::string CellText(const std::string& text) {
    // The cell must be exactly seven characters, '#' followed by six hex digits; "#12ab" or
    // "#12345G" fall back to escaped text. The colour text goes in unescaped because it holds only
    // '#' and hex digits.
    const bool color = text.size() == 7 && text[0] == '#' &&
                       std::all_of(text.begin() + 1, text.end(), [](char ch) { return std::isxdigit(uint8_t(ch)); });
    return color ? fmt::format("<span class=\"swatch\" style=\"background:{}\"></span>{}", text, text)
                 : XmlEscaped(text);
  }

  std::string GridTable(const Grid& g) {
    const auto& rows = g.Rows();
    // Header rows, the first FixedRows of them, do not vote on number columns.
    const std::vector<bool> numbers = NumberColumns(rows, size_t(g.FixedRows()), size_t(g.ColCount()));
    std::string inner =
        fmt::format("<table id=\"{}\" aria-labelledby=\"{}-label\">\n", XmlEscaped(g.Name()), XmlEscaped(g.Name()));
    for (int r = 0; r < g.RowCount(); ++r) {
      const auto& row = rows[size_t(r)];
      const bool header = r < g.FixedRows();
      // <thead> opens at row 0 only when there are header rows. <tbody> opens at the first data
      // row, which is row 0 when FixedRows is 0.
      if (r == 0 && header) inner += "<thead>\n";
      if (r == g.FixedRows()) inner += "<tbody>\n";
      // A data row is blank when every cell after the fixed columns is empty after trimming. It is
      // kept but hidden, so row positions stay the same for scripts, while the text report drops
      // such rows.
      const bool blank = !header && std::all_of(row.begin() + std::min<ptrdiff_t>(g.FixedCols(), ptrdiff_t(row.size())),
                                                row.end(), [](const std::string& s) { return Trimmed(s).empty(); });
      inner += blank ? "<tr hidden>" : "<tr>";
      for (size_t col = 0; col < row.size(); ++col) {
        // Cells of header rows become column headers, cells in fixed columns become row headers,
        // and only data cells go through CellText for swatches.
        const std::string_view cls = numbers[col] && !header ? " class=\"num\"" : "";
        if (header)
          inner += fmt::format("<th scope=\"col\"{}>{}</th>", cls, XmlEscaped(row[col]));
        else if (int(col) < g.FixedCols())
          inner += fmt::format("<th scope=\"row\"{}>{}</th>", cls, XmlEscaped(row[col]));
        else
          inner += fmt::format("<td{}>{}</td>", cls, CellText(row[col]));
      }
      inner += "</tr>\n";
      // The head closes after the last fixed row. The body closes only when some data row opened
      // it.
      if (header && r == g.FixedRows() - 1) inner += "</thead>\n";
    }
    if (g.RowCount() > g.FixedRows()) inner += "</tbody>\n";
    return Block(g, LabelOf(g), inner + "</table>\n", true);
  }

  std::string TableOf(const Table& t) {
    std::vector<std::vector<std::string>> all = t.Rows();
    // The column count comes from the headers, and every row votes, since a table's rows hold no
    // header rows.
    const std::vector<bool> numbers = NumberColumns(all, 0, t.Headers().size());
    // Renders row indices as a bracketed list: {2, 5} gives "[2,5]" and no rows give "[]", which a
    // script can parse as JSON.
    const auto list = [](const std::vector<int>& rows) {
      std::string text = "[";
      for (size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + std::to_string(rows[i]);
      return text + "]";
    };
    std::string inner = fmt::format(
        "<table id=\"{0}\" aria-labelledby=\"{0}-label\" data-sort-column=\"{1}\" data-sort-ascending=\"{2}\" "
        "data-marked=\"{3}\" data-flagged=\"{4}\" data-failed=\"{5}\" data-selected=\"{6}\">\n<thead><tr>",
        XmlEscaped(t.Name()), t.SortColumn(), Bool(t.SortAscending()), t.MarkedRow(), list(t.FlaggedRows()),
        list(t.FailedRows()), list(t.SelectedRows()));
    for (size_t col = 0; col < t.Headers().size(); ++col) {
      // Only the sorted column carries aria-sort. A sort column that matches no header, such as a
      // negative one, marks none.
      const std::string_view sort = int(col) != t.SortColumn() ? ""
                                    : t.SortAscending()        ? " aria-sort=\"ascending\""
                                                               : " aria-sort=\"descending\"";
      inner += fmt::format("<th scope=\"col\"{}>{}</th>", sort, XmlEscaped(t.Headers()[col]));
    }
    inner += "</tr></thead>\n<tbody>\n";
    for (size_t r = 0; r < t.Rows().size(); ++r) {
      std::string cls;
      // A row can be marked, flagged and failed at once; the classes are joined by blanks, e.g.
      // "marked failed".
      if (int(r) == t.MarkedRow()) cls += "marked";
      if (t.Flagged(int(r))) cls += cls.empty() ? "flagged" : " flagged";
      const std::string* failure = t.Failure(int(r));
      if (failure) cls += cls.empty() ? "failed" : " failed";
      inner += "<tr";
      if (!cls.empty()) inner += " class=\"" + cls + "\"";
      // A failed row carries its failure text as a tooltip.
      if (failure) inner += " title=\"" + XmlEscaped(*failure) + "\"";
      // Depth is written only when above zero, so top-level rows have no data-depth.
      if (const int depth = t.Depth(int(r)); depth > 0) inner += fmt::format(" data-depth=\"{}\"", depth);
      inner += ">";
      for (size_t col = 0; col < t.Rows()[r].size(); ++col)
        inner += fmt::format("<td{}>{}</td>", numbers[col] ? " class=\"num\"" : "", XmlEscaped(t.Rows()[r][col]));
      inner += "</tr>\n";
    }
    return Block(t, LabelOf(t), inner + "</tbody>\n</table>\n", true);
  }

  std::string ChartFigure(const Chart& chart) {
    ChartPictureOptions options;
    // Prefixing the SVG's ids with the chart's name keeps them apart from other ids on the page,
    // e.g. line groups NAME-series-1.
    options.idPrefix = chart.Name();
    // Only the Graph page's chart gets a value-axis title, taken from the history selector's
    // current text, and the page's title line. Any other chart is drawn without them.
    if (&chart == &form_.graph.chart) {
      options.valueTitle = form_.graph.historySelector.Text();
      options.title = form_.graph.TitleLine();
    }
    // data-min and data-max repeat the chart's own axis limits, which the SVG uses when no zoom is
    // set.
    return fmt::format("<figure class=\"block\" id=\"{}\" data-min=\"{}\" data-max=\"{}\">\n{}</figure>\n",
                       XmlEscaped(chart.Name()), chart.AxisMin(), chart.AxisMax(),
                       ChartSvgElement(DataOf(chart), options));
  }

  std::string PictureOf(const Picture& picture) {
    const Raster& image = picture.Image();
    // An empty picture still carries a size of zero and the digest of the empty raster, so a
    // script reads the same fields as for a real picture.
    if (image.Empty())
      return Block(picture, LabelOf(picture),
                   fmt::format("<p id=\"{}\" data-width=\"0\" data-height=\"0\" data-digest=\"{}\">No picture.</p>\n",
                               XmlEscaped(picture.Name()), RasterDigest(image)),
                   false);
    // The pixels are encoded as PNG and embedded in base64 in a data: URI, so the page stays a
    // single file. The block scrolls because the image may be wider than the page.
    return Block(
        picture, LabelOf(picture),
        fmt::format("<img id=\"{}\" class=\"map\" src=\"data:image/png;base64,{}\" width=\"{}\" height=\"{}\" "
                    "data-width=\"{}\" data-height=\"{}\" data-digest=\"{}\" alt=\"{}\">\n",
                    XmlEscaped(picture.Name()), Base64(EncodePng(image)), image.width, image.height, image.width,
                    image.height, RasterDigest(image),
                    XmlEscaped(fmt::format("{}, {} x {} pixels", LabelOf(picture), image.width, image.height))),
        true);
  }

  // A table of the calculators' edits: a row title and its cells.
  struct EditRow {
    std::string title;
    std::vector<const Edit*> cells;  // null: an empty cell
  };
  // id is written unescaped, so the callers pass fixed ids of plain characters. The first header
  // cell is empty and sits above the row titles.
  static std::string EditTable(std::string_view id, std::string_view caption, const std::vector<std::string>& headers,
                               const std::vector<EditRow>& rows) {
    std::string html = fmt::format(
        "<figure class=\"block\" aria-labelledby=\"{0}-label\">\n<figcaption id=\"{0}-label\">{1}</figcaption>\n"
        "<div class=\"scroll\" tabindex=\"0\" role=\"region\" aria-labelledby=\"{0}-label\">\n<table id=\"{0}\">\n"
        "<thead><tr><th scope=\"col\"></th>",
        id, XmlEscaped(caption));
    for (const std::string& h : headers) html += fmt::format("<th scope=\"col\">{}</th>", XmlEscaped(h));
    html += "</tr></thead>\n<tbody>\n";
    for (const EditRow& row : rows) {
      html += fmt::format("<tr><th scope=\"row\">{}</th>", XmlEscaped(row.title));
      // A null cell becomes an empty <td>. A filled cell takes the edit's name as its id, so a
      // script finds it by the control's name, and it gets refused when the edit is marked.
      for (const Edit* cell : row.cells)
        html += cell ? fmt::format("<td id=\"{}\" class=\"num{}\">{}</td>", XmlEscaped(cell->Name()),
                                   cell->Marked() ? " refused" : "", XmlEscaped(cell->Text()))
                     : "<td></td>";
      html += "</tr>\n";
    }
    return html + "</tbody>\n</table>\n</div>\n</figure>\n";
  }

  // The Base page's "Score Calculations" and the Kavrel page's table, as
  // the window lays them out.
  std::string ScoreTable() const {
    const BasePage& base = form_.base;
    std::vector<EditRow> rows;
    // One row per score part, with its six edits in the order of the headers below.
    for (const ScoreRow* row : base.ScoreRows())
      rows.push_back({std::string(row->title),
                      {&row->initial, &row->current, &row->maximal, &row->factor, &row->gameScore, &row->finalScore}});
    // Sum fills only the Game Score and Final Score columns. The difficulty row is titled by its
    // edit's trimmed caption and holds the edit in the Factor column.
    rows.push_back({"Sum", {nullptr, nullptr, nullptr, nullptr, &base.gameScoreSum, &base.finalScoreSum}});
    rows.push_back({std::string(Trimmed(base.difficultyCoefficient.Caption())),
                    {nullptr, nullptr, nullptr, &base.difficultyCoefficient, nullptr, nullptr}});
    return EditTable("ScoreCalculations", "Score Calculations",
                     {"Initial", "Current", "Maximal", "Factor", "Game Score", "Final Score"}, rows);
  }

  std::string KavrelTable() const {
    const KavrelPage& kavrel = form_.kavrel;
    std::vector<EditRow> rows;
    // One row per Kavrel part, with its five edits in the order of the headers below.
    for (const KavrelRow* row : kavrel.Rows())
      rows.push_back(
          {std::string(row->title), {&row->current, &row->maximal, &row->factor, &row->finalScore, &row->share}});
    // The date edit sits under Current+ and the sum under Final Score.
    rows.push_back({std::string(Trimmed(kavrel.date.Caption())), {&kavrel.date, nullptr, nullptr, nullptr, nullptr}});
    rows.push_back({"Sum", {nullptr, nullptr, nullptr, &kavrel.finalScoreSum, nullptr}});
    return EditTable("KavrelScore", "Kavrel Score", {"Current+", "Maximal", "Factor", "Final Score", "% Score"}, rows);
  }

  std::set<const Control*> TabledControls() const {
    const BasePage& base = form_.base;
    // This set must list exactly the controls the two tables place, plus the two Compare headings
    // that Rich puts in captions. A control left out is written twice, and an extra one is not
    // written at all.
    std::set<const Control*> tabled = {
        &base.gameScoreSum,          &base.finalScoreSum,          &base.difficultyCoefficient, &form_.kavrel.date,
        &form_.kavrel.finalScoreSum, &form_.compare.replayHeading, &form_.compare.logHeading};
    for (const ScoreRow* row : base.ScoreRows())
      tabled.insert({&row->initial, &row->current, &row->maximal, &row->factor, &row->gameScore, &row->finalScore});
    for (const KavrelRow* row : form_.kavrel.Rows())
      tabled.insert({&row->current, &row->maximal, &row->factor, &row->finalScore, &row->share});
    return tabled;
  }

  const Form& form_;
  HtmlOptions options_;
  // Initialised from form_, so form_ must stay declared before it, because member order sets
  // initialisation order.
  const std::set<const Control*> tabled_ = TabledControls();
};

}  // namespace

// Each entry point builds a new Writer, so no state carries over between calls.
std::string FormHtml(const Form& form, const HtmlOptions& options) { return Writer(form, options).Document(); }

std::string PageHtml(const Form& form, const Page& page, const HtmlOptions& options) {
  // A page asked for directly is rendered in full even when hidden, with only the hidden attribute
  // added; Document uses HiddenSection for hidden pages instead.
  return Writer(form, options).Section(page);
}

std::string ControlHtml(const Form& form, const Control& control, const HtmlOptions& options) {
  return Writer(form, options).Element(control);
}

}  // namespace tolvane::form
