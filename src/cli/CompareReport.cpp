/*
 * Prints the comparison of two saves as text or JSON and returns 0, or 1 after writing a prefixed
 * message to `err` when a save fails to load or the output fails.
 */
#include "cli/CompareReport.h"

#include <ostream>

#include "form/Form.h"
#include "form/exports/ComparisonReport.h"

namespace tolvane::report {

int PrintComparison(const std::string& first, const std::string& second, bool json, std::ostream& out,
                    std::ostream& err) {
  const form::SavesToCompare forms = form::LoadForComparison(first, second, form::Form().Calculators());
  if (!forms.error.empty()) {
    err << "tolvane-report: " << forms.error << "\n";
    return 1;
  }
  const form::SaveComparison comparison = form::CompareSaves(*forms.first, *forms.second);
  out << (json ? form::ComparisonJson(comparison) : form::ComparisonText(comparison));
  // Flushing first makes a failed write show in the stream state tested next.
  out.flush();
  if (!out) {
    err << "tolvane-report: Cannot write the report.\n";
    return 1;
  }
  return 0;
}

}  // namespace tolvane::report
