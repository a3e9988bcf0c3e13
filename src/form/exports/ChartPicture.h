// A line chart drawn without a toolkit, as the Graph page shows it: the
// lines in their colours and widths over a grey plot, the value axis at the
// limits the page set, the turns along the bottom, ticks at round numbers,
// the legend of the lines on the right and a title line on top. One layout
// gives both pictures: SVG text (a file of its own, or an element inside a
// page) and pixels (for PNG).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form/Controls.h"
#include "form/Raster.h"

namespace tolvane::form {

// A part of the chart's plane: turns across, values up.
struct ChartRange {
  double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
  bool operator==(const ChartRange&) const = default;
};

// A turn marked by a dashed line across the plot, named by its hover text
// (a save of a game at its turn, say).
struct ChartMark {
  int32_t x = 0;
  std::string title;  // UTF-8
};

// What a chart's picture shows besides its lines.
struct ChartPictureOptions {
  std::string title;       // the line over the chart (UTF-8); none when empty
  std::string valueTitle;  // along the value axis ("Score")
  std::string turnTitle = "Turn";
  // The picture's size in pixels (SVG user units); a PNG has `scale`
  // pixels for each.
  int32_t width = 960, height = 560;
  // The part of the chart shown (a zoom); none: all of it, the turns of the
  // lines and of the marks across and the value axis' limits up.
  std::optional<ChartRange> range;
  std::vector<ChartMark> marks;
  // Inside a page: the chart's element ids begin with this, and each
  // line's group carries its state as data attributes (data-title,
  // data-legend, data-points "x,y x,y ...") for scripts to read back.
  std::string idPrefix;
};

// What the chart draws: its lines and the value axis' limits.
struct ChartData {
  const std::vector<ChartSeries>& series;
  int64_t axisMin = 0, axisMax = 0;
};
inline ChartData DataOf(const Chart& chart) { return {chart.Series(), chart.AxisMin(), chart.AxisMax()}; }

// The whole chart, all of it shown: the turns of its lines across (0 .. 1
// when there are none), the value axis' limits up (a span of 1 at least).
ChartRange FullRange(const ChartData& chart);

// A step of 1, 2 or 5 times a power of ten that cuts `span` into about six
// parts: the ticks at round turns and values, whatever the zoom.
double ChartTickStep(double span);

// The chart as an <svg> element (for a page) and as an SVG file (UTF-8, the
// element after an XML declaration). Each line is a group with a <title>
// naming it, so that pointing at it shows the player.
std::string ChartSvgElement(const ChartData& chart, const ChartPictureOptions& options);
std::string ChartSvg(const ChartData& chart, const ChartPictureOptions& options);
// The chart as pixels, `scale` of them for each of the options' pixels
// (1 .. 8), lines and letters smoothed.
Raster ChartRaster(const ChartData& chart, const ChartPictureOptions& options, int scale = 2);

}  // namespace tolvane::form
