#pragma once
// Runs a program with arguments (no shell) and collects its output.

#include <string>
#include <vector>

namespace orvane::testing {

struct ProcessResult {
  int exitCode = -1;  // -1 when the program did not exit normally
  int signal = 0;     // the signal that ended it, if any
  std::string out;
  std::string err;
};

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);

// The program and its arguments as posix_spawn takes them: one text a
// process keeps alive while it spawns, and pointers into it ending in null.
struct SpawnArguments {
  SpawnArguments(const std::string& program, const std::vector<std::string>& args);
  char* const* argv() { return pointers.data(); }

  std::vector<std::string> texts;
  std::vector<char*> pointers;
};

}  // namespace orvane::testing
