/*
 * Draws a chart of series of values over turns, either as SVG text or as a raster of pixels.
 * LayOut places everything once, in the options' pixels, as a list of Fill, Text and Stroke items
 * in drawing order, and both outputs walk that one list. SvgOf writes each item as an SVG element,
 * grouping series lines and marks with their titles and data. Canvas paints the items onto a
 * raster scaled up 1 to 8 times, blending each stroke through a per-pixel coverage buffer.
 * ChartSvgElement and ChartRaster first drop a given range whose spans are not both positive, so
 * that layout never divides by a zero span.
 */
#include "form/exports/ChartPicture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <variant>

#include "form/exports/Markup.h"
#include "form/exports/TextRaster.h"

namespace tolvane::form {

namespace {

// Letter heights (TextPainter's pixels) and the chart's colours.
constexpr int kTitlePixels = 18, kTickPixels = 14, kAxisTitlePixels = 15, kLegendPixels = 15;
// Colours are 0xRRGGBB; Pixel and SvgColor both read red from the third byte down.
constexpr Rgb kBackground = 0xFFFFFF, kPlot = 0xC0C0C0, kGridLine = 0xD8D8D8, kAxisLine = 0x404040, kText = 0x000000,
              kMarkLine = 0x303030;
constexpr double kMargin = 8;

struct Point {
  double x = 0, y = 0;
};

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

struct Fill {
  Box box;
  Rgb color = kBackground;
};

enum class Anchor { Start, Middle, End };

struct Text {
  Point at;  // the start (middle, end) of the baseline
  std::string text;
  int pixels = kTickPixels;
  Rgb color = kText;
  Anchor anchor = Anchor::Start;
  bool upwards = false;  // turned a quarter to the left, read from the bottom up
};

struct Stroke {
  std::vector<Point> points;
  Rgb color = kText;
  double width = 1;
  bool dashed = false;
  bool clipped = false;  // kept inside the plot
  // A line of the chart (its series' index) or a mark (its title).
  int series = -1;
  std::string title;
};

using Item = std::variant<Fill, Text, Stroke>;

// The chart laid out once, in the options' pixels, in drawing order.
struct Layout {
  int32_t width = 0, height = 0;
  // Also the clip of every clipped stroke, as the SVG clipPath and as Canvas's clip box.
  Box plot;
  std::vector<Item> items;
};

// Measures texts at the sizes the chart uses.
class Measure {
 public:
  // One painter per letter size, made on the first measure at that size and kept for the Measure's
  // life.
  double Width(std::string_view text, int pixels) {
    auto& painter = painters_[pixels];
    if (!painter) painter = std::make_unique<TextPainter>(pixels);
    return painter->Width(text);
  }

 private:
  std::map<int, std::unique_ptr<TextPainter>> painters_;
};

// `text` cut in its middle with "…" to fit `room` pixels.
std::string Elided(Measure& measure, const std::string& text, int pixels, double room) {
  // A text that fits is returned unchanged, without an ellipsis.
  if (measure.Width(text, pixels) <= room) return text;
  // Whole UTF-8 characters only.
  std::vector<size_t> starts;
  // Byte offset of each character's first byte: every byte that is not a continuation byte
  // (10xxxxxx).
  for (size_t i = 0; i < text.size(); ++i)
    if ((uint8_t(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  // Tries ever fewer characters, the head taking the rounded-up half. For "abcdef", keep 5 gives
  // "abc…ef", then keep 4 gives "ab…ef".
  for (size_t keep = starts.size(); keep-- > 1;) {
    const size_t head = (keep + 1) / 2, tail = keep - head;
    const std::string cut =
        text.substr(0, starts[head]) + "…" + (tail ? text.substr(starts[starts.size() - tail]) : std::string());
    if (measure.Width(cut, pixels) <= room) return cut;
  }
  // When not even one character fits beside the ellipsis; the ellipsis alone may still be wider
  // than `room`.
  return "…";
}

std::string Number(double v) {
  // Two decimals with trailing zeros and then the point dropped: 3.50 gives "3.5", 10.00 gives
  // "10", and -0.001 gives "-0.00", then "-0", then "0".
  std::string s = fmt::format("{:.2f}", v);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// The ticks from `min` to `max` at multiples of a round step, the step
// widened until `room` pixels hold each label.
std::vector<double> Ticks(double min, double max, double pixelsPerUnit, double room) {
  // The step is doubled while one step spans fewer pixels than a label needs. The 1e18 cap ends
  // the loop when pixelsPerUnit is zero or tiny. For a span of 100, ChartTickStep gives 20; at 1.5
  // pixels a unit that is 30 pixels, enough for a room of 28.
  double step = ChartTickStep(max - min);
  while (step * pixelsPerUnit < room && step < 1e18) step *= 2;
  std::vector<double> ticks;
  // The first tick is the smallest multiple of step not below min. The slack of step * 1e-9 keeps
  // max itself despite rounding in t += step. The list is capped at 1000 ticks.
  for (double t = std::ceil(min / step) * step; t <= max + step * 1e-9 && ticks.size() < 1000; t += step)
    ticks.push_back(t);
  return ticks;
}

// Ticks are whole numbers anyway, since ChartTickStep never returns a step under 1.
std::string TickText(double v) { return fmt::format("{}", int64_t(std::llround(v))); }

Layout LayOut(const ChartData& chart, const ChartPictureOptions& options) {
  Measure measure;
  Layout layout;
  // Never smaller than 320 by 200, whatever the options ask.
  layout.width = std::max(options.width, 320);
  layout.height = std::max(options.height, 200);
  const double width = layout.width, height = layout.height;
  layout.items.emplace_back(Fill{{0, 0, width, height}, kBackground});

  double top = kMargin;
  if (!options.title.empty()) {
    const std::string title = Elided(measure, options.title, kTitlePixels, width - 2 * kMargin);
    layout.items.emplace_back(Text{{kMargin, top + kTitlePixels}, title, kTitlePixels});
    // The title's letters and then 14 pixels of space before the plot.
    top += kTitlePixels + 14;
  }
  // All of the chart shows the marks too (a save's own turn lies after the
  // last turn of its history).
  ChartRange range = FullRange(chart);
  // Marks widen only the turn axis; values keep the chart's axisMin .. axisMax.
  for (const ChartMark& mark : options.marks) {
    range.xMin = std::min(range.xMin, double(mark.x));
    range.xMax = std::max(range.xMax, double(mark.x));
  }
  // A given range replaces all of this, marks included; marks outside it are then left out below.
  if (options.range) range = *options.range;

  // The legend: a line of each colour and the player's name, on the right.
  std::vector<size_t> legend;
  double nameWidth = 0;
  // Legend names are cut to fit 30% of the chart's width.
  const double nameRoom = width * 0.3;
  std::vector<std::string> names(chart.series.size());
  for (size_t s = 0; s < chart.series.size(); ++s) {
    if (!chart.series[s].legend) continue;
    legend.push_back(s);
    names[s] = Elided(measure, chart.series[s].title, kLegendPixels, nameRoom);
    nameWidth = std::max(nameWidth, measure.Width(names[s], kLegendPixels));
  }
  constexpr double kSwatch = 22, kLegendLine = kLegendPixels + 7;
  // A gap of 12, the swatch, a gap of 6, and the widest name.
  const double legendWidth = legend.empty() ? 0 : 12 + kSwatch + 6 + nameWidth;

  // Room for the value labels and the axis' title on the left, the turns
  // and theirs under the plot.
  const double bottom = height - kMargin - kAxisTitlePixels - 8 - kTickPixels - 8;
  // Each value label needs twice the letter height. Pixels per unit come from the plot's height
  // before the plot's box is final.
  std::vector<double> yTicks =
      Ticks(range.yMin, range.yMax, (bottom - top) / (range.yMax - range.yMin), kTickPixels * 2.0);
  double labelWidth = 0;
  for (double t : yTicks) labelWidth = std::max(labelWidth, measure.Width(TickText(t), kTickPixels));
  // Leaves room for the upright value title, a gap of 8, the widest value label and a gap of 6.
  const double left = kMargin + kAxisTitlePixels + 8 + labelWidth + 6;
  const double right = width - kMargin - legendWidth;
  // Kept at least 40 pixels wide and high, so on a crowded chart the plot can reach into the
  // legend's room.
  const Box plot{left, top, std::max(right, left + 40), std::max(bottom, top + 40)};
  layout.plot = plot;
  // toX puts range.xMin at plot.left and xMax at plot.right. toY is flipped, with yMin at the
  // bottom. With a range of 0 .. 100 on a plot from 100 to 500, x 25 lands at 200.
  const auto toX = [&](double x) { return plot.left + (x - range.xMin) / (range.xMax - range.xMin) * plot.Width(); };
  const auto toY = [&](double y) { return plot.bottom - (y - range.yMin) / (range.yMax - range.yMin) * plot.Height(); };

  layout.items.emplace_back(Fill{plot, kPlot});
  double widestTurn = 0;
  // Turn labels are measured only at the range's two ends. Their width plus 12 is the room each
  // tick needs.
  for (double x : {range.xMin, range.xMax}) widestTurn = std::max(widestTurn, measure.Width(TickText(x), kTickPixels));
  const std::vector<double> xTicks =
      Ticks(range.xMin, range.xMax, plot.Width() / (range.xMax - range.xMin), widestTurn + 12);
  for (double t : xTicks) {
    const double x = toX(t);
    layout.items.emplace_back(Stroke{{{x, plot.top}, {x, plot.bottom}}, kGridLine, 1});
    layout.items.emplace_back(
        Text{{x, plot.bottom + 6 + kTickPixels}, TickText(t), kTickPixels, kText, Anchor::Middle});
  }
  for (double t : yTicks) {
    const double y = toY(t);
    layout.items.emplace_back(Stroke{{{plot.left, y}, {plot.right, y}}, kGridLine, 1});
    // The baseline set 0.4 of a letter below the grid line, so the digits sit about on it.
    layout.items.emplace_back(
        Text{{plot.left - 6, y + kTickPixels * 0.4}, TickText(t), kTickPixels, kText, Anchor::End});
  }
  layout.items.emplace_back(
      Stroke{{{plot.left, plot.top}, {plot.left, plot.bottom}, {plot.right, plot.bottom}}, kAxisLine, 1});
  // The turn title is always added, even when empty; the value title only when given.
  layout.items.emplace_back(Text{{(plot.left + plot.right) / 2, height - kMargin - 3},
                                 options.turnTitle,
                                 kAxisTitlePixels,
                                 kText,
                                 Anchor::Middle});
  // Turned upwards, centred on the plot's height and cut to fit it.
  if (!options.valueTitle.empty())
    layout.items.emplace_back(Text{{kMargin + kAxisTitlePixels - 2, (plot.top + plot.bottom) / 2},
                                   Elided(measure, options.valueTitle, kAxisTitlePixels, plot.Height()),
                                   kAxisTitlePixels,
                                   kText,
                                   Anchor::Middle,
                                   true});

  for (const ChartMark& mark : options.marks) {
    const double x = toX(mark.x);
    // A mark more than half a pixel outside the plot is not drawn at all.
    if (x < plot.left - 0.5 || x > plot.right + 0.5) continue;
    // Marks are dashed and clipped to the plot.
    Stroke line{{{x, plot.top}, {x, plot.bottom}}, kMarkLine, 1, true, true};
    line.title = mark.title;
    layout.items.emplace_back(std::move(line));
  }
  // Every series, drawn or not: a page reads back the empty ones too.
  for (size_t s = 0; s < chart.series.size(); ++s) {
    const ChartSeries& series = chart.series[s];
    // Clipped to the plot. The index and title make the SVG write the line as a named group.
    Stroke line{{}, series.color, double(series.width), false, true, int(s), series.title};
    line.points.reserve(series.points.size());
    for (const auto& [x, y] : series.points) line.points.push_back({toX(x), toY(y)});
    layout.items.emplace_back(std::move(line));
  }
  // Legend rows run down from 4 pixels under the plot's top, 12 pixels right of it. A swatch is at
  // least 3 pixels thick, even for a thinner line.
  double y = plot.top + 4;
  for (size_t s : legend) {
    const double x = plot.right + 12;
    layout.items.emplace_back(Stroke{{{x, y + kLegendLine / 2}, {x + kSwatch, y + kLegendLine / 2}},
                                     chart.series[s].color,
                                     double(std::max(chart.series[s].width, 3))});
    layout.items.emplace_back(Text{{x + kSwatch + 6, y + kLegendPixels}, names[s], kLegendPixels});
    y += kLegendLine;
  }
  return layout;
}

// --- SVG.

std::string SvgColor(Rgb color) { return fmt::format("#{:06X}", color & 0xFFFFFF); }

// Points as "x,y" pairs separated by blanks, each number written by Number.
std::string SvgPoints(const std::vector<Point>& points) {
  std::string text;
  for (const Point& p : points) {
    if (!text.empty()) text += ' ';
    text += Number(p.x) + "," + Number(p.y);
  }
  return text;
}

std::string Attribute(std::string_view name, std::string_view value) {
  // The value is escaped with XmlEscaped so that quotes and markup in titles stay inside the
  // attribute.
  return fmt::format(" {}=\"{}\"", name, XmlEscaped(value));
}

std::string SvgText(const Text& t) {
  const char* anchor = t.anchor == Anchor::Start ? "start" : t.anchor == Anchor::Middle ? "middle" : "end";
  // rotate(-90) about the anchor point turns the text a quarter counter-clockwise, to read
  // upwards.
  std::string turn = t.upwards ? fmt::format(" transform=\"rotate(-90 {} {})\"", Number(t.at.x), Number(t.at.y)) : "";
  // The font size comes from TextPainter::EmSize, so the SVG letters match those the layout
  // measured. text-anchor is left out for Start, SVG's default.
  return fmt::format("<text x=\"{}\" y=\"{}\" font-size=\"{}\" fill=\"{}\"{}{}>{}</text>\n", Number(t.at.x),
                     Number(t.at.y), Number(TextPainter::EmSize(t.pixels)), SvgColor(t.color),
                     t.anchor == Anchor::Start ? "" : fmt::format(" text-anchor=\"{}\"", anchor), turn,
                     XmlEscaped(t.text));
}

std::string SvgStroke(const Stroke& s, const std::string& clip) {
  std::string attributes =
      fmt::format(" fill=\"none\" stroke=\"{}\" stroke-width=\"{}\"", SvgColor(s.color), Number(s.width));
  // The same 6-on, 4-off dash that Canvas paints.
  if (s.dashed) attributes += " stroke-dasharray=\"6 4\"";
  // Round joins and caps only for series lines; grid lines, axes, marks and swatches keep SVG's
  // defaults.
  if (s.series >= 0) attributes += " stroke-linejoin=\"round\" stroke-linecap=\"round\"";
  // Refers to the clipPath that SvgOf defines first.
  if (s.clipped) attributes += fmt::format(" clip-path=\"url(#{})\"", clip);
  return fmt::format("<polyline points=\"{}\"{}/>\n", SvgPoints(s.points), attributes);
}

// The series' own turns and values, not pixels, for a page to read back.
std::string PointsData(const ChartSeries& series) {
  std::string text;
  for (const auto& [x, y] : series.points) {
    if (!text.empty()) text += ' ';
    text += fmt::format("{},{}", x, y);
  }
  return text;
}

std::string SvgOf(const ChartData& chart, const ChartPictureOptions& options, const Layout& layout) {
  // The clip's id falls back to the "chart" prefix. Series ids and data attributes are written
  // only when a prefix is given.
  const std::string prefix = options.idPrefix.empty() ? "chart" : options.idPrefix;
  const std::string clip = prefix + "-plot";
  // The picture's label is the title, else the value title, else "Chart".
  std::string label = options.title.empty() ? options.valueTitle : options.title;
  if (label.empty()) label = "Chart";
  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
      "font-family=\"DejaVu Sans, Verdana, sans-serif\" role=\"img\"{2}>\n<title>{3}</title>\n",
      layout.width, layout.height, Attribute("aria-label", label), XmlEscaped(label));
  svg += fmt::format(
      "<defs><clipPath id=\"{}\"><rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"/></clipPath></defs>\n", clip,
      Number(layout.plot.left), Number(layout.plot.top), Number(layout.plot.Width()), Number(layout.plot.Height()));
  for (const Item& item : layout.items) {
    if (const auto* fill = std::get_if<Fill>(&item)) {
      svg += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>\n", Number(fill->box.left),
                         Number(fill->box.top), Number(fill->box.Width()), Number(fill->box.Height()),
                         SvgColor(fill->color));
    } else if (const auto* text = std::get_if<Text>(&item)) {
      svg += SvgText(*text);
    } else {
      const Stroke& stroke = std::get<Stroke>(item);
      // Grid lines, axes and legend swatches carry neither an index nor a title and are written
      // bare.
      if (stroke.series < 0 && stroke.title.empty()) {
        svg += SvgStroke(stroke, clip);
        continue;
      }
      // A line of the chart or a mark: a group that names it.
      std::string group = "<g";
      if (stroke.series >= 0) {
        const ChartSeries& series = chart.series[size_t(stroke.series)];
        group += " class=\"series\"";
        // Series are numbered from 1 in their ids.
        if (!options.idPrefix.empty())
          group += fmt::format(" id=\"{}-series-{}\"", options.idPrefix, stroke.series + 1) +
                   Attribute("data-title", series.title) +
                   fmt::format(" data-legend=\"{}\"", series.legend ? "true" : "false") +
                   Attribute("data-points", PointsData(series));
      } else {
        group += " class=\"mark\"";
      }
      svg += group + ">";
      // A series without points still gets its group and attributes, only without a line.
      if (!stroke.points.empty())
        svg += fmt::format("<title>{}</title>", XmlEscaped(stroke.title)) + SvgStroke(stroke, clip);
      svg += "</g>\n";
    }
  }
  return svg + "</svg>\n";
}

// --- Pixels.

Rgba Pixel(Rgb color) { return {uint8_t(color >> 16), uint8_t(color >> 8), uint8_t(color), 255}; }

class Canvas {
 public:
  // Both the raster and the coverage buffer are scale times the layout's size, with one coverage
  // byte per pixel.
  Canvas(int32_t width, int32_t height, int scale)
      : raster_(width * scale, height * scale), scale_(scale), coverage_(raster_.pixels.size()) {}

  Raster Take() { return std::move(raster_); }

  void Draw(const Fill& fill) {
    // Edges are rounded to scaled pixels, and the loops are cut to the raster.
    const int32_t x0 = Px(fill.box.left), y0 = Px(fill.box.top), x1 = Px(fill.box.right), y1 = Px(fill.box.bottom);
    for (int32_t y = std::max(y0, 0); y < std::min(y1, raster_.height); ++y)
      for (int32_t x = std::max(x0, 0); x < std::min(x1, raster_.width); ++x) raster_.At(x, y) = Pixel(fill.color);
  }

  void Draw(const Text& text) {
    // A painter at the scaled letter size, so the text grows with the picture.
    TextPainter& painter = Painter(text.pixels * scale_);
    const int32_t width = painter.Width(text.text);
    // The anchor's shift in scaled pixels: half the text's width for Middle, all of it for End.
    const double shift = text.anchor == Anchor::Start ? 0 : text.anchor == Anchor::Middle ? width / 2.0 : width;
    if (!text.upwards) {
      painter.Draw(raster_, int32_t(std::lround(text.at.x * scale_ - shift)), Px(text.at.y), text.text,
                   Pixel(text.color));
      return;
    }
    // Drawn level on a copy of the ground under it, then turned upwards.
    const int32_t height = painter.Ascent() + painter.Descent();
    Raster level(width, height);
    // Level pixel (x, y) goes to raster pixel (ox + y, oy - x). The level baseline row, Ascent,
    // thus lands on at.x, and the text reads upwards from oy. A Middle text 100 wide starts 50
    // below at.y.
    const int32_t ox = Px(text.at.x) - painter.Ascent(), oy = int32_t(std::lround(text.at.y * scale_ + shift));
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) level.At(x, y) = Under(ox + y, oy - x);
    painter.Draw(level, 0, painter.Ascent(), text.text, Pixel(text.color));
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) {
        const int32_t px = ox + y, py = oy - x;
        // Turned pixels outside the raster are dropped.
        if (px >= 0 && py >= 0 && px < raster_.width && py < raster_.height) raster_.At(px, py) = level.At(x, y);
      }
  }

  void Draw(const Stroke& stroke, const Box& plot) {
    // A single point is drawn as a zero-length segment, a round dot as wide as the stroke (never
    // dashed). No points draws nothing.
    if (stroke.points.size() < 2) {
      if (stroke.points.size() == 1)
        Draw(Stroke{{stroke.points[0], stroke.points[0]}, stroke.color, stroke.width, false, stroke.clipped}, plot);
      return;
    }
    // The plot's box in scaled pixels for clipped strokes; the whole raster otherwise.
    clip_ = stroke.clipped ? Box{plot.left * scale_, plot.top * scale_, plot.right * scale_, plot.bottom * scale_}
                           : Box{0, 0, double(raster_.width), double(raster_.height)};
    // The box of covered pixels starts inverted, so the first Segment sets it.
    touched_ = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0, 0};
    const double half = stroke.width * scale_ / 2;
    for (size_t i = 1; i < stroke.points.size(); ++i) {
      const Point a{stroke.points[i - 1].x * scale_, stroke.points[i - 1].y * scale_};
      const Point b{stroke.points[i].x * scale_, stroke.points[i].y * scale_};
      if (!stroke.dashed) {
        Segment(a, b, half);
        continue;
      }
      // Dashes of 6 and gaps of 4 layout pixels, restarting at every point. The last dash is cut
      // at the segment's end.
      const double length = std::hypot(b.x - a.x, b.y - a.y), dash = 6.0 * scale_, gap = 4.0 * scale_;
      for (double from = 0; from < length; from += dash + gap) {
        const double to = std::min(length, from + dash);
        Segment({a.x + (b.x - a.x) * from / length, a.y + (b.y - a.y) * from / length},
                {a.x + (b.x - a.x) * to / length, a.y + (b.y - a.y) * to / length}, half);
      }
    }
    // Each pixel takes the line's colour by the most any segment covers it,
    // so that the joints are not darker than the line.
    const Rgba color = Pixel(stroke.color);
    // Only the touched box is scanned. Each coverage byte goes back to 0, so the next stroke
    // starts clean.
    for (int32_t y = int32_t(touched_.top); y <= int32_t(touched_.bottom); ++y)
      for (int32_t x = int32_t(touched_.left); x <= int32_t(touched_.right); ++x) {
        uint8_t& c = coverage_[size_t(y) * size_t(raster_.width) + size_t(x)];
        if (c == 0) continue;
        Rgba& p = raster_.At(x, y);
        // Blends c/255 of the line's colour over the pixel, rounded. With c 128, white under black
        // gives (255 * 127 + 127) / 255 = 127.
        const auto mix = [c](uint8_t under, uint8_t over) {
          return uint8_t((under * (255 - c) + over * c + 127) / 255);
        };
        p = {mix(p.r, color.r), mix(p.g, color.g), mix(p.b, color.b), 255};
        c = 0;
      }
  }

 private:
  // A layout coordinate in scaled pixels, rounded to the nearest.
  int32_t Px(double v) const { return int32_t(std::lround(v * scale_)); }

  Rgba Under(int32_t x, int32_t y) const {
    // Outside the raster, the chart's background colour.
    return x >= 0 && y >= 0 && x < raster_.width && y < raster_.height ? raster_.At(x, y) : Pixel(kBackground);
  }

  TextPainter& Painter(int pixels) {
    auto& painter = painters_[pixels];
    if (!painter) painter = std::make_unique<TextPainter>(pixels, 15);
    return *painter;
  }

  // Covers the pixels within `half` of the segment (a smooth edge one
  // pixel wide), inside the clip.
  void Segment(Point a, Point b, double half) {
    // One pixel past the half-width bounds the box. The box is cut to the clip, with right and
    // bottom exclusive.
    const double reach = half + 1;
    const int32_t x0 = int32_t(std::max(std::floor(std::min(a.x, b.x) - reach), clip_.left));
    const int32_t x1 = int32_t(std::min(std::ceil(std::max(a.x, b.x) + reach), clip_.right - 1));
    const int32_t y0 = int32_t(std::max(std::floor(std::min(a.y, b.y) - reach), clip_.top));
    const int32_t y1 = int32_t(std::min(std::ceil(std::max(a.y, b.y) + reach), clip_.bottom - 1));
    if (x0 > x1 || y0 > y1) return;
    touched_ = {std::min(touched_.left, double(x0)), std::min(touched_.top, double(y0)),
                std::max(touched_.right, double(x1)), std::max(touched_.bottom, double(y1))};
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    for (int32_t y = y0; y <= y1; ++y)
      for (int32_t x = x0; x <= x1; ++x) {
        const double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
        // t is the pixel centre's projection onto the segment, clamped to its ends, which gives
        // round ends. A zero-length segment measures from a.
        const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0;
        const double distance = std::hypot(px - t * dx, py - t * dy);
        // Full cover within half - 0.5 of the line, falling to none at half + 0.5. For a
        // half-width of 1.5, distances 1, 1.5 and 2 give 1, 0.5 and 0.
        const double cover = std::clamp(half + 0.5 - distance, 0.0, 1.0);
        if (cover <= 0) continue;
        uint8_t& c = coverage_[size_t(y) * size_t(raster_.width) + size_t(x)];
        // The largest cover wins, so overlapping segments and dashes never add up.
        c = std::max(c, uint8_t(std::lround(cover * 255)));
      }
  }

  Raster raster_;
  int scale_;
  std::vector<uint8_t> coverage_;  // of the stroke being drawn, 0 .. 255
  Box clip_, touched_;
  std::map<int, std::unique_ptr<TextPainter>> painters_;
};

}  // namespace

// The span's sixth, rounded up to 1, 2 or 5 times a power of ten. A span of 100 gives 16.7, then
// 20; a span of 7 gives 1.17, then 2. Spans up to 6, and NaN, get 1.
double ChartTickStep(double span) {
  constexpr double kParts = 6;
  // The negated comparison also sends NaN to 1.
  if (!(span > kParts)) return 1;
  const double raw = span / kParts;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0})
    if (m * magnitude >= raw) return m * magnitude;
  return 10 * magnitude;
}

ChartRange FullRange(const ChartData& chart) {
  // Turns run from the smallest first point to the largest last point over all series, taking each
  // series' front and back as its ends.
  int32_t first = std::numeric_limits<int32_t>::max(), last = std::numeric_limits<int32_t>::min();
  for (const ChartSeries& s : chart.series)
    if (!s.points.empty()) {
      first = std::min(first, s.points.front().first);
      last = std::max(last, s.points.back().first);
    }
  // Without any point the turns are 0 .. 1.
  if (first > last) first = 0, last = 1;
  ChartRange range{double(first), double(last), double(chart.axisMin), double(chart.axisMax)};
  if (range.xMax <= range.xMin) range.xMax = range.xMin + 1;
  // Both spans are made positive by widening the top by 1, so toX and toY never divide by zero.
  if (range.yMax <= range.yMin) range.yMax = range.yMin + 1;
  return range;
}

std::string ChartSvgElement(const ChartData& chart, const ChartPictureOptions& options) {
  ChartPictureOptions checked = options;
  // A given range is kept only when both its spans are positive; otherwise the full range is used.
  if (checked.range && !(checked.range->xMax > checked.range->xMin && checked.range->yMax > checked.range->yMin))
    checked.range.reset();
  return SvgOf(chart, checked, LayOut(chart, checked));
}

std::string ChartSvg(const ChartData& chart, const ChartPictureOptions& options) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + ChartSvgElement(chart, options);
}

Raster ChartRaster(const ChartData& chart, const ChartPictureOptions& options, int scale) {
  // Scales outside 1 .. 8 are refused before any pixel is made.
  if (scale < 1 || scale > 8) throw std::invalid_argument("a chart's scale is 1 .. 8");
  ChartPictureOptions checked = options;
  if (checked.range && !(checked.range->xMax > checked.range->xMin && checked.range->yMax > checked.range->yMin))
    checked.range.reset();
  // The same layout as the SVG, painted item by item in its order, so later items cover earlier
  // ones.
  const Layout layout = LayOut(chart, checked);
  Canvas canvas(layout.width, layout.height, scale);
  for (const Item& item : layout.items) {
    if (const auto* fill = std::get_if<Fill>(&item))
      canvas.Draw(*fill);
    else if (const auto* text = std::get_if<Text>(&item))
      canvas.Draw(*text);
    else
      canvas.Draw(std::get<Stroke>(item), layout.plot);
  }
  return canvas.Take();
}

}  // namespace tolvane::form
