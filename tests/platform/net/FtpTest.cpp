/*
 * Runs FTP requests against a server on the loopback interface and checks both what the client
 * reports and what lands in the server's folder on disk. A test makes a request, steps engine
 * frames until it is done, and only then reads its outcome, error and data. The fixture starts a
 * server for each test and skips the test when that fails. Failures come in two kinds: a refusal
 * by the server, and a request that fails without such a reply.
 */
#include "platform/net/Ftp.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/engine/Engine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackFtpServer.h"

namespace {

using namespace std::chrono_literals;
using platform::Ftp;
using platform::FtpRequest;
using platform::TransferOutcome;

class FtpTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Start returns the reason for a failure, or an empty string. GTEST_SKIP leaves SetUp here, so
    // login is filled in only when a server is running; TearDown still runs after a skip.
    std::string why = server.Start();
    if (!why.empty()) GTEST_SKIP() << "FTP tests skipped: " << why;
    login = {server.user(), server.password()};
  }
  void TearDown() override {
    // Transfers go first, so that one left unfinished by a failed test is not still talking to the
    // server while it stops.
    platform::Transfer::AbortAll();
    server.Stop();
    EngineTest::TearDown();
  }

  // Runs frames until the request is done, letting the server process run.
  static void RunUntilDone(const FtpRequest& req) {
    // The limit is in real time because the server does not follow the engine's frames. The short
    // sleep after each step gives it time to answer.
    auto giveUp = std::chrono::steady_clock::now() + 30s;
    while (!req.isDone() && std::chrono::steady_clock::now() < giveUp) {
      platform::Engine::Step(testsupport::kFrame);
      std::this_thread::sleep_for(1ms);
    }
    // A fatal assertion returns from this function only, so callers carry on with an unfinished
    // request, whose outcome checks then fail too.
    ASSERT_TRUE(req.isDone()) << "request did not end";
  }

  FtpRequest Run(FtpRequest req) {
    RunUntilDone(req);
    return req;
  }

  std::string ReadFile(const std::filesystem::path& p) {
    // Binary mode keeps line breaks as stored. A missing file reads as an empty string, so the
    // comparison fails instead of throwing.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  testsupport::LoopbackFtpServer server;
  platform::FtpLogin login;
};

TEST_F(FtpTest, MakesFoldersStoresListsSizesAndFetchesByteForByte) {
  auto mkd = Run(Ftp::MakeDirectory(server.Url("/user7"), login));
  EXPECT_EQ(mkd.outcome(), TransferOutcome::Success) << mkd.error();
  auto nested = Run(Ftp::MakeDirectory(server.Url("/user7/Darez"), login));
  EXPECT_EQ(nested.outcome(), TransferOutcome::Success) << nested.error();
  EXPECT_TRUE(std::filesystem::is_directory(server.root() / "user7" / "Darez"));

  // Every byte value, line breaks included: a text-mode transfer would change them.
  std::vector<std::uint8_t> log;
  // As 37 is odd, the first 256 bytes take every value once. The shifted term makes later blocks
  // differ: byte 0 is 0 and byte 256 is 1, so a lost or swapped block is noticed.
  for (int i = 0; i < 70000; ++i) log.push_back(static_cast<std::uint8_t>((i * 37) ^ (i >> 8)));
  log.insert(log.end(), {'\r', '\n', '\n', '\r', 0});
  const std::string fileUrl = server.Url("/user7/Darez/user7_room1.bin");
  auto stor = Run(Ftp::Upload(fileUrl, log, login));
  EXPECT_EQ(stor.outcome(), TransferOutcome::Success) << stor.error();
  EXPECT_EQ(stor.progress(), 1.0f);
  EXPECT_EQ(ReadFile(server.root() / "user7" / "Darez" / "user7_room1.bin"), std::string(log.begin(), log.end()));

  auto list = Run(Ftp::List(server.Url("/user7/Darez"), login));
  EXPECT_EQ(list.outcome(), TransferOutcome::Success) << list.error();
  EXPECT_NE(list.text().find("user7_room1.bin"), std::string::npos) << list.text();

  auto size = Run(Ftp::Size(fileUrl, login));
  EXPECT_EQ(size.outcome(), TransferOutcome::Success) << size.error();
  EXPECT_EQ(size.size(), static_cast<std::int64_t>(log.size()));

  auto retr = Run(Ftp::Download(fileUrl, login));
  EXPECT_EQ(retr.outcome(), TransferOutcome::Success) << retr.error();
  EXPECT_EQ(retr.bytes(), log);

  // A second upload replaces the file.
  const std::vector<std::uint8_t> shorter = {1, 2, 3};
  // Three bytes replace 70005, so any tail left over from the first upload would show.
  auto again = Run(Ftp::Upload(fileUrl, shorter, login));
  EXPECT_EQ(again.outcome(), TransferOutcome::Success) << again.error();
  EXPECT_EQ(ReadFile(server.root() / "user7" / "Darez" / "user7_room1.bin"), "\x01\x02\x03");
}

TEST_F(FtpTest, RefusalsAreErrorStatusesAndBadPathsNeverReachTheServer) {
  // The first case below needs this folder to be there already, so the test stops if it cannot be
  // made.
  ASSERT_EQ(Run(Ftp::MakeDirectory(server.Url("/exists"), login)).outcome(), TransferOutcome::Success);

  struct Case {
    const char* what;
    FtpRequest req;
    TransferOutcome outcome;
  };
  platform::FtpLogin wrong{server.user(), "not-the-password"};
  // The escaped %0D%0A is a line break, which would end the FTP command and let the rest pass as a
  // second one. The client must refuse it itself, hence a transport failure and not a status from
  // the server.
  Case cases[] = {
      {"a folder that exists", Ftp::MakeDirectory(server.Url("/exists"), login), TransferOutcome::ErrorStatus},
      {"a missing file", Ftp::Download(server.Url("/missing.bin"), login), TransferOutcome::ErrorStatus},
      {"the size of a missing file", Ftp::Size(server.Url("/missing.bin"), login), TransferOutcome::ErrorStatus},
      {"a wrong password", Ftp::List(server.Url("/"), wrong), TransferOutcome::ErrorStatus},
      {"a line break in a folder", Ftp::MakeDirectory(server.Url("/a%0D%0ADELE%20x"), login),
       TransferOutcome::TransportFailure},
      {"a closed port", Ftp::List("ftp://127.0.0.1:1/", login), TransferOutcome::TransportFailure},
  };
  for (auto& c : cases) {
    RunUntilDone(c.req);
    EXPECT_EQ(c.req.outcome(), c.outcome) << c.what << ": " << c.req.error();
    EXPECT_FALSE(c.req.error().empty()) << c.what;
    // A size of -1 means that none is known, also when the failed request was the one asking for
    // it.
    EXPECT_EQ(c.req.size(), -1) << c.what;
  }
  EXPECT_EQ(cases[0].req.status(), 550);
  // Had the path been cut at the line break, a folder named "a" would now exist.
  EXPECT_FALSE(std::filesystem::exists(server.root() / "a"));
}

}  // namespace
