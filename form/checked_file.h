#pragma once
// The one way the program writes a file that a person keeps (a saved reading,
// the remembered births): whole or not at all. The bytes go to a new file
// beside the target, every write and the flush to disk are checked, and only
// then is the new file renamed over the old one, so a full disk, a cut power
// line or a killed process leaves the old file as it was.

#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace orvane {

// Writes `bytes` to `path` whole. A new file is created with `mode` (before
// the umask); an existing file keeps the mode it has. Returns nothing on
// success, otherwise the system's reason ("No space left on device"), and the
// file at `path` is then untouched. `path` is used as given: it is the
// person's own choice of where to save. A symbolic link there is written
// through: the file it leads to gets the bytes and keeps its mode, and the
// link stays a link; a link that leads nowhere is refused.
std::optional<std::string> WriteFileWhole(const std::string& path, std::string_view bytes,
                                          mode_t mode = 0644);

// Removes the new files that writes beside `path` (or beside the file a link
// there leads to) left behind when they were killed before their rename.
// Only for a folder whose files this program alone writes, and only while
// no other write there can be under way.
void RemoveLeftoverWrites(const std::string& path);

}  // namespace orvane
