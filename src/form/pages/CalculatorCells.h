// What the two score calculators (the Base page's and the Kavrel page's)
// share: a row of edits under the calculator's column titles, the user's
// inputs first, the results after them, whole numbers shown in seven places,
// and the reading of the inputs back from the edits.
#pragma once

#include <fmt/format.h>
#include <fmt/printf.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "form/Controls.h"
#include "form/NumberText.h"

namespace tolvane::form {

// A whole number of a calculator, right-aligned in seven places ("%7d"); a
// result beyond the 32-bit range takes as many as it needs.
inline std::string Int7(int64_t v) { return fmt::sprintf("%7d", v); }

// The edits of one calculator row: each named by the row's window names,
// described to the user as "<row>: <column>" ("Land: Factor"); the first
// `inputs` columns take whole numbers from the user, the others show
// computed results.
template <size_t N>
struct CalculatorCells {
  ControlList& list;
  std::string_view title;
  const std::array<std::string_view, N>& names;
  const std::array<std::string_view, N>& columns;
  size_t inputs;

  Edit Cell(size_t column) const {
    return Edit(list, {.name = names[column],
                       .description = fmt::format("{}: {}", title, columns[column]),
                       .role = column < inputs ? EditRole::IntegerInput : EditRole::Computed});
  }
};

// Reads one column of a calculator's edits back, row by row, handing each
// value to `store(row, value)` as soon as it is read: a text that is no
// number stops the reading there (InputError), the values before it stored.
template <typename Row, size_t N, typename Store>
void ReadColumn(const std::array<Row*, N>& rows, Edit Row::*column, Store store) {
  for (size_t i = 0; i < N; ++i) store(i, ReadInt(rows[i]->*column));
}

// The same into an array of the column's values.
template <typename Row, size_t N>
void ReadColumn(const std::array<Row*, N>& rows, Edit Row::*column, std::array<int32_t, N>& values) {
  ReadColumn(rows, column, [&values](size_t row, int32_t value) { values[row] = value; });
}

}  // namespace tolvane::form
