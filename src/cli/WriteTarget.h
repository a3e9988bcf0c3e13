// A file tolvane-report is to write, looked at before the work that fills
// it: a target it cannot write is refused before a single save is read.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace tolvane::report {

// Throws SaveError, with the writer's message ("Cannot write "PATH".
// REASON.", save/FileWrite.h), when a file could not be written at `path`:
// it holds a saved game, it is a folder or a file its owner may not write,
// or no new file can be made in its folder (none there, or no right to).
// A device or named pipe passes (the writer writes into it). The writer
// still has the last word: a full disk shows only when writing.
void CheckWritable(const std::filesystem::path& path);

// CheckWritable for the target given as UTF-8: true when it may be written,
// false with the message on `err`.
bool CheckTarget(const std::string& target, std::ostream& err);

}  // namespace tolvane::report
