/*
 * Reads an event's rules from JSON into EventRules and judges save rows against them.
 * ParseEventRules takes the document's keys in file order and turns each into an EventRule through
 * RuleOf. RuleOf throws Refused at the first malformed rule, so a file gives either every rule or
 * only an error message. Breaks judges one rule against one row. FillRulesColumns runs it over
 * every rule and stores each broken key beside its RuleText, which BrokenRuleTexts later pairs
 * with the row's shown values.
 */
#include "games/EventRules.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "save/SaveError.h"
#include "save/SaveFile.h"

namespace tolvane {

namespace {

using Json = nlohmann::ordered_json;  // the rules in the order of the file

// Carries a refusal message from ValueOf, ItemsOf or RuleOf up to ParseEventRules, the one place
// that catches it.
struct Refused {
  std::string message;
};

// The index of the table column with this key. Gives none when no column has the key or it names
// one of the three rules columns; BrokenRuleTexts uses the same lookup, so a key refused here is
// skipped there too.
std::optional<size_t> ColumnOf(std::string_view key) {
  for (size_t col = 0; col < kSaveColumns.size(); ++col)
    // The verdict of the rules is no column a rule can judge.
    if (kSaveColumns[col].key == key && col != kRulesOkColumn && col != kRulesBrokenColumn && col != kRulesDetailColumn)
      return col;
  return std::nullopt;
}

// Whether a rule on the column may give whole numbers and bounds: true for every column that does
// not sort as text.
bool HasNumbers(size_t column) { return kSaveColumns[column].sort != SortKind::Text; }

// The number a rule compares a row's value with: a turn by the current turn,
// the others as they sort.
std::optional<int64_t> RuleNumber(const SaveRow& row, size_t column) {
  const std::optional<int64_t>& value = row.values[column];
  // A row without a sort value has no number; Breaks then goes by the cell's text alone.
  if (!value) return std::nullopt;
  // The shift keeps the upper 32 bits of a turn column's sort value, the current turn that rules
  // name.
  return kSaveColumns[column].sort == SortKind::Turn ? *value >> 32 : *value;
}

// Text is accepted on any column and is later compared with the cell; a whole number only where
// the column has numbers. A fraction, true, null or an object is refused.
EventRule::Value ValueOf(const std::string& key, size_t column, const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) {
    if (!HasNumbers(column)) throw Refused{fmt::format("The rule on \"{}\" must give its values as text.", key)};
    return value.get<int64_t>();
  }
  throw Refused{fmt::format(
      "The rule on \"{}\" must be a text, a whole number, a list of them, or bounds {{\"min\": .., \"max\": ..}}.",
      key)};
}

// An empty list is accepted and asks for nothing: includes then holds trivially and excludes never
// matches.
std::vector<std::string> ItemsOf(const std::string& key, const std::string& member, const Json& value) {
  const auto refuse = [&] {
    return Refused{fmt::format("The rule on \"{}\" must give \"{}\" as a list of texts.", key, member)};
  };
  if (!value.is_array()) throw refuse();
  std::vector<std::string> items;
  for (const Json& item : value) {
    if (!item.is_string()) throw refuse();
    items.push_back(item.get<std::string>());
  }
  return items;
}

// The JSON value's shape picks the rule's form: an object on a list column gives items, an object
// elsewhere gives bounds, an array gives several allowed values, and any other value gives one.
EventRule RuleOf(const std::string& key, const Json& value) {
  const std::optional<size_t> column = ColumnOf(key);
  if (!column) throw Refused{fmt::format("The rules file has an unknown key \"{}\".", key)};
  EventRule rule;
  rule.column = *column;
  if (IsListColumn(*column)) {
    // A list column takes only the items form, with at least one of its two members.
    if (!value.is_object() || value.empty())
      throw Refused{
          fmt::format("The rule on \"{}\" must be {{\"includes\": [..], \"excludes\": [..]}} (either or both).", key)};
    for (const auto& [member, items] : value.items()) {
      if (member == "includes")
        rule.includes = ItemsOf(key, member, items);
      else if (member == "excludes")
        rule.excludes = ItemsOf(key, member, items);
      else
        throw Refused{fmt::format("The rule on \"{}\" has an unknown key \"{}\".", key, member)};
    }
    return rule;
  }
  if (value.is_object()) {
    if (!HasNumbers(*column))
      throw Refused{fmt::format("The rule on \"{}\" cannot have bounds: the column holds no numbers.", key)};
    // An empty object would bound nothing.
    if (value.empty()) throw Refused{fmt::format("The rule on \"{}\" must give \"min\", \"max\" or both.", key)};
    for (const auto& [member, bound] : value.items()) {
      if (member != "min" && member != "max")
        throw Refused{fmt::format("The rule on \"{}\" has an unknown key \"{}\".", key, member)};
      if (!bound.is_number_integer())
        throw Refused{fmt::format("The rule on \"{}\" must give \"{}\" as a whole number.", key, member)};
      (member == "min" ? rule.min : rule.max) = bound.get<int64_t>();
    }
    // Equal bounds pass and leave one number: {"min": 2, "max": 2} allows only 2.
    if (rule.min && rule.max && *rule.min > *rule.max)
      throw Refused{fmt::format("The rule on \"{}\" has a \"min\" above its \"max\".", key)};
    return rule;
  }
  if (value.is_array()) {
    // An empty array is refused, because an empty allowed list means any value in Breaks.
    if (value.empty()) throw Refused{fmt::format("The rule on \"{}\" lists no value.", key)};
    for (const Json& allowed : value) rule.allowed.push_back(ValueOf(key, *column, allowed));
    return rule;
  }
  rule.allowed.push_back(ValueOf(key, *column, value));
  return rule;
}

// True when the row fails the rule. A list column fails when the row has no items list, when any
// item of includes is missing, or when any item of excludes is present.
bool Breaks(const EventRule& rule, const SaveRow& row) {
  const size_t col = rule.column;
  if (IsListColumn(col)) {
    const auto& items = row.items[col];
    if (!items) return true;
    const auto holds = [&](const std::string& item) {
      return std::find(items->begin(), items->end(), item) != items->end();
    };
    return !std::all_of(rule.includes.begin(), rule.includes.end(), holds) ||
           std::any_of(rule.excludes.begin(), rule.excludes.end(), holds);
  }
  const std::string& cell = row.cells[col];
  const std::optional<int64_t> number = RuleNumber(row, col);
  // A row that shows nothing for the column breaks every rule on it, even a rule with no values or
  // bounds.
  if (cell.empty() && !number) return true;
  // Bounds need a number, so a row with text but no sort value breaks them.
  if ((rule.min || rule.max) && !number) return true;
  if (rule.min && *number < *rule.min) return true;
  // For {"min": 1, "max": 2} and a row whose number is 3, the min test passes and this one breaks
  // the rule.
  if (rule.max && *number > *rule.max) return true;
  // Within the bounds, a rule without allowed values accepts whatever the row shows.
  if (rule.allowed.empty()) return false;
  // A text value matches only the cell's exact text and a number only the row's number; a missing
  // number equals no allowed number.
  return std::none_of(rule.allowed.begin(), rule.allowed.end(), [&](const EventRule::Value& allowed) {
    if (const auto* text = std::get_if<std::string>(&allowed)) return *text == cell;
    return number == std::get<int64_t>(allowed);
  });
}

}  // namespace

// Returns either rules or an error, never both. The error names the line for bad JSON, or else the
// refused key's message.
EventRulesRead ParseEventRules(std::string_view json) {
  EventRulesRead read;
  Json document;
  try {
    document = Json::parse(json);
  } catch (const Json::parse_error& e) {
    // The line of the byte where reading stopped.
    const size_t at = std::min(e.byte > 0 ? e.byte - 1 : 0, json.size());
    const size_t line = size_t(std::count(json.begin(), json.begin() + ptrdiff_t(at), '\n')) + 1;
    const std::string what = e.what();
    // Only the part of the library's message after its first ": " is kept, after this function's
    // own line number.
    const size_t colon = what.find(": ");
    read.error = fmt::format("The rules file is not valid JSON: line {}: {}", line,
                             colon == std::string::npos ? what : what.substr(colon + 2));
    return read;
  }
  // An array or a scalar at the top is refused before any rule is read.
  if (!document.is_object()) {
    read.error = "The rules file must hold one JSON object that maps column keys to rules.";
    return read;
  }
  EventRules rules;
  try {
    // The first refused rule discards those already read, so read.rules stays empty.
    for (const auto& [key, value] : document.items()) rules.rules.push_back(RuleOf(key, value));
  } catch (const Refused& refused) {
    read.error = refused.message;
    return read;
  }
  read.rules = std::move(rules);
  return read;
}

EventRulesRead ReadEventRules(const std::filesystem::path& path) {
  try {
    const ByteBuffer bytes = ReadWholeFile(path);
    return ParseEventRules(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const SaveError& e) {
    // A file that cannot be read becomes the error the same way a refusal does, and the rules stay
    // empty.
    return {std::nullopt, e.what()};
  }
}

std::vector<std::string> BrokenRules(const EventRules& rules, const SaveRow& row) {
  std::vector<std::string> broken;
  for (const EventRule& rule : rules.rules)
    if (Breaks(rule, row)) broken.emplace_back(kSaveColumns[rule.column].key);
  return broken;
}

// Joins what each form asks for, values with " or " and the parts with "; ": {"min": 1, "max": 2}
// reads "at least 1; at most 2".
std::string RuleText(const EventRule& rule) {
  std::vector<std::string> parts;
  if (!rule.allowed.empty()) {
    std::vector<std::string> values;
    for (const EventRule::Value& v : rule.allowed)
      values.push_back(std::holds_alternative<std::string>(v) ? std::get<std::string>(v)
                                                              : std::to_string(std::get<int64_t>(v)));
    parts.push_back(fmt::format("{}", fmt::join(values, " or ")));
  }
  if (rule.min) parts.push_back(fmt::format("at least {}", *rule.min));
  if (rule.max) parts.push_back(fmt::format("at most {}", *rule.max));
  if (!rule.includes.empty()) parts.push_back(fmt::format("includes {}", fmt::join(rule.includes, ", ")));
  if (!rule.excludes.empty()) parts.push_back(fmt::format("excludes {}", fmt::join(rule.excludes, ", ")));
  return fmt::format("{}", fmt::join(parts, "; "));
}

std::string BrokenRuleText(const SaveRow& row, size_t column, std::string_view rule) {
  // The value quoted is the row's cell text, not the number a rule compared.
  const std::string& value = row.cells[column];
  return fmt::format("{}: {}; the rules ask for {}", kSaveColumns[column].header, value.empty() ? "(not shown)" : value,
                     rule);
}

// Pairs the broken keys with the rule texts stored beside them, position by position. The shorter
// list sets the count, and a key that names no judged column is skipped. A row that was never
// judged has neither list and gives nothing.
std::vector<std::string> BrokenRuleTexts(const SaveRow& row) {
  std::vector<std::string> texts;
  const auto& keys = row.items[kRulesBrokenColumn];
  const auto& asked = row.items[kRulesDetailColumn];
  if (!keys || !asked) return texts;
  for (size_t i = 0; i < keys->size() && i < asked->size(); ++i)
    if (const std::optional<size_t> column = ColumnOf((*keys)[i]))
      texts.push_back(BrokenRuleText(row, *column, (*asked)[i]));
  return texts;
}

void FillRulesColumns(std::vector<SaveRow>& rows, const EventRules& rules) {
  for (SaveRow& row : rows) {
    // Rows that could not be loaded keep their rules columns as they were.
    if (!row.loaded) continue;
    std::vector<std::string> broken, asked;
    for (const EventRule& rule : rules.rules) {
      if (!Breaks(rule, row)) continue;
      broken.emplace_back(kSaveColumns[rule.column].key);
      asked.push_back(RuleText(rule));
    }
    row.cells[kRulesOkColumn] = broken.empty() ? "yes" : "no";
    row.cells[kRulesBrokenColumn] = fmt::format("{}", fmt::join(broken, ", "));
    // The items must be stored before the detail text below, because BrokenRuleTexts reads them
    // back from the row.
    row.items[kRulesBrokenColumn] = std::move(broken);
    row.items[kRulesDetailColumn] = std::move(asked);
    row.cells[kRulesDetailColumn] = fmt::format("{}", fmt::join(BrokenRuleTexts(row), ". "));
  }
}

}  // namespace tolvane
