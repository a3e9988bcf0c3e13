// The "Leaders" page: one row per slot with score, territory, population,
// civilization texts, team and land score.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "form/Page.h"

namespace tolvane::form {

class LeadersPage : public Page {
 public:
  explicit LeadersPage(PageList& pages);

  Grid leaders{controls_, {.name = "LeadersGrid", .description = "Leaders"}, 10, kSlots + 1, 2, 1};

  // The grid's header row.
  static constexpr std::array<std::string_view, 10> kHeaders = {
      "№", "Leader name", "Score", "Territory", "Population", "Civ description", "Civ adjective", "Team", "Land", ""};
  // The rows below it, one per slot: what the page shows of a save (a blank
  // in each cell it shows nothing in).
  static std::vector<std::vector<std::string>> RowsOf(const Analysis& a);

  void Fill() override;
};

}  // namespace tolvane::form
