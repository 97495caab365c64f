/*
 * Starts a program by its path with posix_spawn, sends its standard output and error each down a
 * pipe, reads both pipes until each ends, then reaps the child. SpawnArguments builds the argument
 * vector that posix_spawn takes, and RunProcess returns the captured text together with how the
 * child ended.
 */
#include "run_process.h"

#include <array>
#include <cerrno>
#include <stdexcept>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orvane::testing {
namespace {

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    read = fds[0];
    write = fds[1];
  }
};

}  // namespace

SpawnArguments::SpawnArguments(const std::string& program, const std::vector<std::string>& args)
    : texts{program} {
  texts.insert(texts.end(), args.begin(), args.end());
  // Pointers are taken only after texts has stopped growing, since a later insert could reallocate
  // the strings and leave these pointing at freed storage.
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args) {
  Pipe out;
  Pipe err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out.read);
  posix_spawn_file_actions_addclose(&actions, err.read);

  SpawnArguments argv(program, args);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.argv(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write ends, or each pipe would stay open after the child exits and
  // the read loop would never see its end.
  close(out.write);
  close(err.write);
  if (spawned != 0) {
    close(out.read);
    close(err.read);
    throw std::runtime_error("cannot start " + program);
  }

  ProcessResult result;
  // Both pipes are polled together, so a child that fills one pipe while the parent waits on the
  // other cannot stall either side.
  std::array<pollfd, 2> fds{{{out.read, POLLIN, 0}, {err.read, POLLIN, 0}}};
  std::array<std::string*, 2> sinks{&result.out, &result.err};
  int open = 2;
  while (open > 0) {
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      std::array<char, 4096> buffer;
      const ssize_t n = read(fds[i].fd, buffer.data(), buffer.size());
      if (n > 0) {
        sinks[i]->append(buffer.data(), static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }

  int status = 0;
  // Retried while a signal interrupts the wait; whichever of the two status tests fails leaves its
  // field at the default.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

}  // namespace orvane::testing
