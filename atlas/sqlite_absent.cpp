// No SQLite: for the static orvane-chart, which cannot load a shared library
// and hands every run that needs the atlas to the complete command instead.
// Linked as an object ahead of the core, so that the core's own LoadSqlite
// (and with it the dynamic loader) is never taken.

#include "atlas/sqlite_library.h"

namespace orvane {

SqliteLibrary LoadSqlite() { return {}; }

}  // namespace orvane
