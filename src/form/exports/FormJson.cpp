/*
 * Turns the form's state into JSON. StateOf maps each control to a value by its kind. FormJson
 * gathers every page's tab visibility by caption, every control's state by name, and the messages;
 * ControlStateJson gives one control's state alone. Both go through Text, so a control's state has
 * the same shape either way and only the indentation differs.
 */
#include "form/exports/FormJson.h"

#include <nlohmann/json.hpp>

#include "form/Form.h"

namespace tolvane::form {

namespace {

using Json = nlohmann::ordered_json;

// Edits and labels become bare strings and list boxes and grids become arrays, while the other
// kinds become objects. Ordered JSON keeps the keys in the order written here.
Json StateOf(const Control& c) {
  switch (c.Kind()) {
    case ControlKind::Edit:
      return static_cast<const Edit&>(c).Text();
    case ControlKind::Label:
      return static_cast<const Label&>(c).Text();
    case ControlKind::Button:
      return {{"enabled", static_cast<const Button&>(c).Enabled()}};
    case ControlKind::CheckBox:
      return {{"checked", static_cast<const CheckBox&>(c).Checked()}};
    case ControlKind::ComboBox: {
      const auto& box = static_cast<const ComboBox&>(c);
      return {{"items", box.Items()}, {"index", box.Index()}, {"text", box.Text()}, {"visible", box.Visible()}};
    }
    case ControlKind::ListBox:
      return static_cast<const ListBox&>(c).Lines();
    case ControlKind::RichText: {
      Json lines = Json::array();
      for (const RichLine& line : static_cast<const RichText&>(c).Lines())
        lines.push_back({{"text", line.text}, {"color", RgbText(line.color)}});
      return lines;
    }
    case ControlKind::Grid:
      return static_cast<const Grid&>(c).Rows();
    case ControlKind::Chart: {
      const auto& chart = static_cast<const Chart&>(c);
      Json series = Json::array();
      for (const ChartSeries& s : chart.Series()) {
        Json points = Json::array();
        // Each point becomes a two-element array [x, y].
        for (const auto& [x, y] : s.points) points.push_back({x, y});
        series.push_back({{"title", s.title}, {"legend", s.legend}, {"points", std::move(points)}});
      }
      return {{"min", chart.AxisMin()}, {"max", chart.AxisMax()}, {"series", std::move(series)}};
    }
    case ControlKind::Picture: {
      // Its size and a fingerprint of its pixels, not the pixels themselves.
      const Raster& image = static_cast<const Picture&>(c).Image();
      return {{"width", image.width}, {"height", image.height}, {"digest", RasterDigest(image)}};
    }
    case ControlKind::Table: {
      const auto& table = static_cast<const Table&>(c);
      return {{"headers", table.Headers()},
              {"rows", table.Rows()},
              {"sort", {{"column", table.SortColumn()}, {"ascending", table.SortAscending()}}},
              {"marked", table.MarkedRow()},
              {"flagged", table.FlaggedRows()},
              {"failed", table.FailedRows()},
              {"depths", table.Depths()},
              {"selected", table.SelectedRows()}};
    }
    case ControlKind::Slider: {
      const auto& slider = static_cast<const Slider&>(c);
      return {{"position", slider.Position()}, {"count", slider.Count()}, {"visible", slider.Visible()}};
    }
  }
  // A kind outside the cases gives JSON null.
  return nullptr;
}

// Bytes of a text that are no UTF-8 are written as U+FFFD.
std::string Text(const Json& json, int indent) { return json.dump(indent, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string FormJson(const Form& form) {
  Json tabs = Json::object();
  // Pages are keyed by caption, so two pages with the same caption leave a single entry holding
  // the later page's visibility.
  for (const Page* page : form.Pages()) tabs[page->Caption()] = page->Visible();
  Json controls = Json::object();
  // Controls are keyed by window name in form order; a repeated name keeps the last state.
  for (const Control* c : form.Controls()) controls[c->Name()] = StateOf(*c);
  const Json report = {{"tabs", std::move(tabs)}, {"controls", std::move(controls)}, {"messages", form.Messages()}};
  // Indented by 2 with a final line break, while ControlStateJson passes -1 for compact one-line
  // output. Invalid UTF-8 is replaced rather than throwing.
  return Text(report, 2) + "\n";
}

std::string ControlStateJson(const Control& control) { return Text(StateOf(control), -1); }

}  // namespace tolvane::form
