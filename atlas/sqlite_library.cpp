// SQLite loaded at run time, on the atlas's first use; built twice (see
// atlas/CMakeLists.txt): with ORVANE_LOAD_SQLITE 0 for a program that cannot
// load a shared library, whose atlas then reports itself unavailable.

#include "atlas/sqlite_library.h"

#if ORVANE_LOAD_SQLITE
#include <type_traits>

#include <dlfcn.h>
#endif

namespace orvane {

SqliteLibrary LoadSqlite() {
  SqliteLibrary library;
#if ORVANE_LOAD_SQLITE
  // Kept for the rest of the run: statements may outlive any one atlas.
  void* handle = dlopen(kSqliteLibrary, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return library;
  bool all = true;
  const auto load = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
    all = all && function != nullptr;
  };
#define ORVANE_SQLITE_LOAD(name) load(library.name, "sqlite3_" #name);
  ORVANE_SQLITE_LOAD(open_v2)
  ORVANE_SQLITE_LOAD(close)
  ORVANE_SQLITE_LOAD(busy_timeout)
  ORVANE_SQLITE_LOAD(prepare_v3)
  ORVANE_SQLITE_LOAD(finalize)
  ORVANE_SQLITE_LOAD(step)
  ORVANE_SQLITE_LOAD(reset)
  ORVANE_SQLITE_LOAD(bind_text)
  ORVANE_SQLITE_LOAD(bind_int64)
  ORVANE_SQLITE_LOAD(bind_double)
  ORVANE_SQLITE_LOAD(column_text)
  ORVANE_SQLITE_LOAD(column_int64)
  ORVANE_SQLITE_LOAD(column_double)
  ORVANE_SQLITE_LOAD(column_type)
  ORVANE_SQLITE_LOAD(progress_handler)
  ORVANE_SQLITE_LOAD(limit)
  ORVANE_SQLITE_LOAD(column_bytes)
  ORVANE_SQLITE_LOAD(column_count)
#undef ORVANE_SQLITE_LOAD
  library.loaded = all;
#endif
  return library;
}

}  // namespace orvane
