#pragma once
// A real FTP server on 127.0.0.1 for tests: Python's pyftpdlib, started as a
// child process on an ephemeral port, serving a fresh temporary folder with
// write access for one user. Stopped (and its folder removed) by Stop or when
// the object goes.
//
//   testsupport::LoopbackFtpServer ftp;
//   if (auto why = ftp.Start(); !why.empty()) GTEST_SKIP() << why;
//   ... ftp.Url("/logs") ... ftp.root() / "logs"

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

namespace testsupport {

class LoopbackFtpServer {
 public:
  LoopbackFtpServer() = default;
  ~LoopbackFtpServer();
  LoopbackFtpServer(const LoopbackFtpServer&) = delete;
  LoopbackFtpServer& operator=(const LoopbackFtpServer&) = delete;

  // Starts the server; an empty text on success, else why it could not start
  // (no python3, no pyftpdlib, no answer).
  std::string Start();
  void Stop();

  std::uint16_t port() const { return port_; }
  // "ftp://127.0.0.1:<port>" + path.
  std::string Url(std::string_view path) const;
  const std::filesystem::path& root() const { return root_; }
  const std::string& user() const { return user_; }
  const std::string& password() const { return password_; }

 private:
  pid_t pid_ = -1;
  int errFd_ = -1;
  std::thread drain_;
  std::uint16_t port_ = 0;
  std::filesystem::path root_;
  std::string user_ = "tester";
  std::string password_ = "loopback-test-only";
};

}  // namespace testsupport
