/*
 * Starts a pyftpdlib child process on a fresh temporary folder and learns its port from the log it
 * writes to stderr. Start finds an interpreter, spawns the server with stderr on a pipe and reads
 * until the port appears; from then on a thread empties the pipe until the child ends. Stop serves
 * both for the normal end and for a failed spawn or a server that does not report its port, and it
 * puts the members back to their unstarted values.
 */
#include "tests/support/LoopbackFtpServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace testsupport {

namespace {

// Runs a program to its end with its output discarded; true when it exits 0.
bool Succeeds(const std::vector<std::string>& argv) {
  // The pointers refer to the strings in argv, which must stay alive through the spawn. The array
  // has to end with a null pointer.
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  // A program ended by a signal counts as failed, as does one with a non-zero exit code.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A python3 that has pyftpdlib: Debian's own first (a PATH python3 may be a
// separate installation without Debian's packages).
std::string FindPython() {
  for (const char* candidate : {"/usr/bin/python3", "python3"}) {
    if (Succeeds({candidate, "-c", "import pyftpdlib"})) return candidate;
  }
  return "";
}

}  // namespace

LoopbackFtpServer::~LoopbackFtpServer() { Stop(); }

std::string LoopbackFtpServer::Url(std::string_view path) const {
  return "ftp://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::string LoopbackFtpServer::Start() {
  // A server that is already running is kept, with its port and folder, and reported as success.
  if (pid_ > 0) return "";
  std::string python = FindPython();
  if (python.empty()) return "python3 with pyftpdlib is not installed (Debian package python3-pyftpdlib)";

  std::string pattern = (std::filesystem::temp_directory_path() / "loopback-ftp-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  // mkdtemp replaces the X characters in place, so it needs a writable buffer with a terminating
  // zero.
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) return "could not make a temporary folder";
  root_ = buffer.data();

  int pipeFds[2];
  // The flag closes both pipe ends in the child when it executes the server; the copy made on
  // descriptor 2 does not inherit it and stays open.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return "could not make a pipe";
  std::vector<std::string> argv = {python, "-m", "pyftpdlib", "-i", "127.0.0.1", "-p", "0", "-w",
                                   "-d", root_.string(), "-u", user_, "-P", password_};
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  int rc = posix_spawn(&pid_, python.c_str(), &actions, nullptr, args.data(), environ);
  // posix_spawn takes a path and does not search PATH, so the bare name "python3" needs the second
  // attempt.
  if (rc != 0 && python.find('/') == std::string::npos)
    rc = posix_spawnp(&pid_, python.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end; otherwise reads would not see the end of the stream
  // when the server exits, and joining the drain thread would hang.
  close(pipeFds[1]);
  errFd_ = pipeFds[0];
  if (rc != 0) {
    // No child exists, so Stop must not find a process id to signal.
    pid_ = -1;
    Stop();
    return "could not start " + python;
  }

  // The server logs the port it bound: ">>> starting FTP server on 127.0.0.1:PORT, pid=...".
  const std::string marker = "starting FTP server on 127.0.0.1:";
  std::string log;
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (port_ == 0 && std::chrono::steady_clock::now() < giveUp) {
    pollfd p{errFd_, POLLIN, 0};
    // The short timeout brings the loop back to its deadline even when the server logs nothing.
    if (poll(&p, 1, 200) <= 0) continue;
    char chunk[1024];
    ssize_t n = read(errFd_, chunk, sizeof chunk);
    // The stream ended, so the server is gone before naming a port; the text read so far goes into
    // the returned reason.
    if (n <= 0) break;
    log.append(chunk, static_cast<std::size_t>(n));
    if (auto at = log.find(marker); at != std::string::npos) {
      port_ = static_cast<std::uint16_t>(std::atoi(log.c_str() + at + marker.size()));
    }
  }
  if (port_ == 0) {
    Stop();
    return "the FTP server did not start: " + log;
  }
  // Keep reading its log so that the server never blocks on a full pipe.
  drain_ = std::thread([fd = errFd_] {
    char chunk[4096];
    while (read(fd, chunk, sizeof chunk) > 0) {
    }
  });
  return "";
}

void LoopbackFtpServer::Stop() {
  if (pid_ > 0) {
    // The order matters: the drain thread ends only when the child's end of the pipe closes, so
    // the child is stopped before the join, and the descriptor is closed after it because the
    // thread still reads from it.
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  if (drain_.joinable()) drain_.join();
  if (errFd_ >= 0) close(errFd_);
  errFd_ = -1;
  port_ = 0;
  if (!root_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
    root_.clear();
  }
}

}  // namespace testsupport
