// Writing the winding sheet's page to a file so that nothing half-written is
// ever left under the file's name: the page goes to a new file beside it,
// which then takes the name (replacing a file of that name) in one step.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace transformer {

// Writes `content` to the file at `utf8Path` (a path in UTF-8, as both
// programs hold it, on every system). Answers nothing when the file holds the
// content, or why it could not be written, in the system's words ("No such
// file or directory"); then no file of that name was made or changed, and
// the new file beside it is gone.
//   ("sheet.html", page)              -> nothing: sheet.html holds the page
//   ("no-such-folder/sheet.html", …)  -> "No such file or directory"
//   (a folder's own path, …)          -> the reason the rename refused
std::optional<std::string> WriteFileWhole(const std::string& utf8Path, std::string_view content);

}  // namespace transformer
