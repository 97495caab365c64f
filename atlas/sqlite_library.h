#pragma once
// The SQLite functions the atlas calls, found when the atlas is first
// opened. They are found by loading libsqlite3.so.0 then (dlopen), so that
// neither the window nor the command pays for the library at start-up or
// needs it to run at all. A static program cannot load it: one built with
// the target property ORVANE_WITHOUT_SQLITE (the static orvane-chart) gets
// no functions, and its atlas reports itself unavailable. The functions keep
// the types of sqlite3.h.

#include <sqlite3.h>

namespace orvane {

struct SqliteLibrary {
// NOLINTNEXTLINE(bugprone-macro-parentheses): a pasted name cannot stand in parentheses
#define ORVANE_SQLITE_FUNCTION(name) decltype(&sqlite3_##name) name = nullptr;
  ORVANE_SQLITE_FUNCTION(open_v2)
  ORVANE_SQLITE_FUNCTION(close)
  ORVANE_SQLITE_FUNCTION(busy_timeout)
  ORVANE_SQLITE_FUNCTION(prepare_v3)
  ORVANE_SQLITE_FUNCTION(finalize)
  ORVANE_SQLITE_FUNCTION(step)
  ORVANE_SQLITE_FUNCTION(reset)
  ORVANE_SQLITE_FUNCTION(bind_text)
  ORVANE_SQLITE_FUNCTION(bind_int64)
  ORVANE_SQLITE_FUNCTION(bind_double)
  ORVANE_SQLITE_FUNCTION(column_text)
  ORVANE_SQLITE_FUNCTION(column_int64)
  ORVANE_SQLITE_FUNCTION(column_double)
  ORVANE_SQLITE_FUNCTION(column_type)
  ORVANE_SQLITE_FUNCTION(progress_handler)
  ORVANE_SQLITE_FUNCTION(limit)
  ORVANE_SQLITE_FUNCTION(column_bytes)
  ORVANE_SQLITE_FUNCTION(column_count)
#undef ORVANE_SQLITE_FUNCTION
  bool loaded = false;  // every function was found
};

inline constexpr const char* kSqliteLibrary = "libsqlite3.so.0";

// Called once, on the atlas's first use.
SqliteLibrary LoadSqlite();

}  // namespace orvane
