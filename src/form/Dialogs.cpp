/*
 * Works out the file a save dialog's answer should write, adding the extension named by the chosen
 * file type, or else the request's default, to a name typed without one.
 */
#include "form/Dialogs.h"

#include <cctype>

#include "save/Utf8Path.h"

namespace tolvane::form {

std::string FilterExtension(std::string_view filters) {
  const size_t star = filters.find("*.");
  if (star == std::string_view::npos) return {};
  // The extension is the letters, digits and "_" that follow "*.", so "Saves (*.CivWarlordsSave)"
  // gives "CivWarlordsSave".
  size_t end = star + 2;
  while (end < filters.size() && (std::isalnum(static_cast<unsigned char>(filters[end])) || filters[end] == '_')) ++end;
  return std::string(filters.substr(star + 2, end - star - 2));
}

std::string FileToWrite(const SaveFileAnswer& answer, const SaveFileRequest& request) {
  if (answer.path.empty() || PathFromUtf8(answer.path).has_extension()) return answer.path;
  std::string extension = FilterExtension(answer.filter);
  if (extension.empty()) extension = request.defaultExtension;
  return extension.empty() ? answer.path : answer.path + "." + extension;
}

}  // namespace tolvane::form
