#include "form/Jobs.h"

#include <fmt/format.h>

#include "games/Workers.h"
#include "save/SaveError.h"

namespace tolvane::form {

bool RunAtOnce(const Job& job) {
  JobEnd end;
  try {
    end = job.work(std::stop_token(), [](size_t, size_t) {});
  } catch (...) {
    job.fail(std::current_exception());
    return false;
  }
  return end && end();
}

namespace {

// The text of a failure: a save's error as `saveErrorText` gives it, any
// other as the worker helper words it.
template <typename Text>
std::string Classified(const std::exception_ptr& error, Text saveErrorText) {
  try {
    std::rethrow_exception(error);
  } catch (const SaveError& e) {
    return saveErrorText(e);
  } catch (...) {
    return FailureText(error);
  }
}

}  // namespace

std::string FailureReason(const std::exception_ptr& error) {
  return Classified(error, [](const SaveError& e) { return e.Reason(); });
}

std::string FailureMessage(const std::exception_ptr& error, std::string_view head) {
  bool named = false;
  std::string text = Classified(error, [&named](const SaveError& e) {
    named = true;
    return std::string(e.what());
  });
  return named ? text : fmt::format("{} {}", head, text);
}

}  // namespace tolvane::form
