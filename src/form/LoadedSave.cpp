#include "form/LoadedSave.h"

#include <fmt/format.h>

#include "form/Jobs.h"
#include "save/SaveError.h"
#include "save/Utf8Path.h"

namespace tolvane::form {

LoadedSave LoadSave(const std::string& path, const ScoreFactors& factors) {
  LoadedSave save;
  save.path = path;
  const std::filesystem::path file = PathFromUtf8(path);
  // The file's own messages name it; what is wrong inside it is said after
  // its name.
  ByteBuffer bytes = ReadWholeFile(file);
  try {
    save.image = SpliceSave(bytes);
    ByteBuffer().swap(bytes);  // the image holds all that is needed now
    save.analysis = SaveAnalyse(save.image, factors);
  } catch (const SaveError& e) {
    throw SaveError(fmt::format("Cannot load \"{}\". {}", path, e.what()), e.what());
  }
  save.fileDate = FileDateText(file);
  return save;
}

LoadOutcome TryLoadSave(const std::string& path, const ScoreFactors& factors) {
  try {
    return {LoadSave(path, factors), {}};
  } catch (const SaveError& e) {
    return {std::nullopt, e.what(), e.Reason()};
  } catch (...) {
    // Whatever else went wrong (memory, a fault of the analysis) is a
    // failure of this load alone.
    const std::exception_ptr error = std::current_exception();
    return {std::nullopt, FailureMessage(error, fmt::format("Cannot load \"{}\".", path)), FailureReason(error)};
  }
}

}  // namespace tolvane::form
