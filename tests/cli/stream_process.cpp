/*
 * Runs a program with all three standard streams piped. A writer thread pushes the caller's input
 * into its stdin while this thread polls stdout and stderr, cutting stdout into lines for onLine
 * and keeping stderr whole. When both output pipes have ended, the writer is joined and the child
 * is reaped with wait4, whose resource usage gives the peak resident size.
 */
#include "stream_process.h"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "run_process.h"

extern char** environ;

namespace orvane::testing {
namespace {

std::array<int, 2> MakePipe() {
  std::array<int, 2> fds{};
  if (pipe(fds.data()) != 0) throw std::runtime_error("pipe failed");
  return fds;
}

// Loops over short writes, so a 10-byte write that takes 4 leaves 6 for the next pass. It returns
// false on a zero write or on any error other than an interrupted call, such as a broken pipe
// after the child closes its input, so feed can stop.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

StreamResult StreamProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::function<void(const std::function<bool(std::string_view)>&)>& feed,
                           const std::function<void(std::string_view)>& onLine) {
  // A program that stops reading early must not kill the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  const auto in = MakePipe();
  const auto out = MakePipe();
  const auto err = MakePipe();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
    posix_spawn_file_actions_addclose(&actions, fd);
  }
  SpawnArguments argv(program, args);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.argv(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    close(in[1]);
    close(out[0]);
    close(err[0]);
    throw std::runtime_error("cannot start " + program);
  }

  // feed is captured by reference and outlives the thread because the thread is joined before
  // return; closing fd once feed returns gives the child its end of input.
  std::thread writer([&feed, fd = in[1]] {
    feed([fd](std::string_view data) { return WriteAll(fd, data); });
    close(fd);
  });

  StreamResult result;
  std::string partial;
  std::array<pollfd, 2> fds{{{out[0], POLLIN, 0}, {err[0], POLLIN, 0}}};
  int open = 2;
  std::array<char, 65536> buffer;
  while (open > 0) {
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = read(fds[i].fd, buffer.data(), buffer.size());
      if (n <= 0) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
        continue;
      }
      const std::string_view got(buffer.data(), static_cast<std::size_t>(n));
      if (i == 1) {
        result.err.append(got);
        continue;
      }
      partial.append(got);
      std::size_t start = 0;
      // Each newline found ends a line handed over without it, and start moves past it: with
      // partial holding "ab", a newline and "cd", onLine gets "ab", start becomes 3 and the erase
      // keeps "cd".
      for (std::size_t end; (end = partial.find('\n', start)) != std::string::npos; start = end + 1) {
        onLine(std::string_view(partial).substr(start, end - start));
      }
      partial.erase(0, start);
    }
  }
  // Output that ends without a newline still yields its last line once both pipes are closed.
  if (!partial.empty()) onLine(partial);
  writer.join();

  int status = 0;
  rusage usage{};
  // Retried on interruption; usage receives the child's ru_maxrss.
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.peakResidentKiB = usage.ru_maxrss;
  return result;
}

}  // namespace orvane::testing
