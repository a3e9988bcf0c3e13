/*
 * Checks a target file before any long work begins. CheckWritable refuses a save, a folder, or a
 * file its owner may not write. It then proves that a new file can be made where the writer will
 * make one, by creating a probe file and removing it. CheckTarget wraps it for a UTF-8 argument
 * and reports the refusal on err.
 */
#include "cli/WriteTarget.h"

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <system_error>

#include "save/FileWrite.h"
#include "save/Platform.h"
#include "save/SaveError.h"
#include "save/Utf8Path.h"

namespace tolvane::report {

namespace fs = std::filesystem;

namespace {

SaveError CannotWrite(const fs::path& path, int error) {
  return SaveError(fmt::format("Cannot write \"{}\". {}.", Utf8FromPath(path), std::generic_category().message(error)));
}

}  // namespace

void CheckWritable(const fs::path& path) {
  RefuseToWriteOverASave(path);
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) throw CannotWrite(path, EISDIR);
  if (fs::exists(status)) {
    // A device or pipe already exists and is written in place, so no probe is needed.
    if (!fs::is_regular_file(status)) return;
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) throw CannotWrite(path, EACCES);
  }
  // The writer makes a new file beside the target (beside the file a
  // symbolic link points to) and renames it over the target: make one there
  // and take it away again.
  fs::path target = path;
  if (fs::is_symlink(path, error)) {
    // The writer works beside the link's target, so the probe goes there; if resolving fails, the
    // link's own folder is probed.
    fs::path resolved = fs::weakly_canonical(path, error);
    if (!error) target = std::move(resolved);
  }
  // A bare file name has an empty parent path: the current folder.
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const auto ticks = unsigned(std::chrono::steady_clock::now().time_since_epoch().count());
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    // Each attempt adds a large odd step to the clock ticks, giving an eight-digit hex name; a
    // name that exists (EEXIST) moves on to the next one.
    const fs::path probe = folder / fmt::format(".tolvane-report.{:08x}.tmp", ticks + attempt * 2654435761u);
    errno = 0;
    if (std::FILE* f = platform::CreateForWriting(probe)) {
      std::fclose(f);
      fs::remove(probe, error);
      return;
    }
    // Any error other than a name clash refuses at once, with EIO when errno is unset.
    if (errno != EEXIST) throw CannotWrite(path, errno ? errno : EIO);
  }
  // After 100 name clashes in a row, the target is refused as EEXIST.
  throw CannotWrite(path, EEXIST);
}

bool CheckTarget(const std::string& target, std::ostream& err) {
  try {
    CheckWritable(PathFromUtf8(target));
    return true;
  } catch (const SaveError& e) {
    err << "tolvane-report: " << e.what() << "\n";
    return false;
  }
}

}  // namespace tolvane::report
