/*
 * Runs HTTP requests against a server on the loopback interface and compares what the client
 * reports with what the server recorded. A request moves forward only while engine frames run, so
 * the tests step frames until it is done and then read status, headers and body. The fixture keeps
 * the progress seen after each frame, which the progress test checks as a sequence. The escaping
 * test at the end needs neither server nor frames.
 */
#include "platform/net/Http.h"

#include <sys/socket.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using namespace std::chrono_literals;
using platform::Http;
using platform::HttpRequest;
using platform::TransferOutcome;
using testsupport::HttpReply;

const platform::HeaderList kAgent = {{"User-Agent", "casino-client-test/1.0"}};

class HttpTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server.Start();
  }
  void TearDown() override {
    platform::Transfer::AbortAll();
    server.Stop();
    EngineTest::TearDown();
  }

  // Runs frames until the request is done; each frame also lets the loopback
  // server's thread run. Records the progress seen after every frame.
  void RunUntilDone(const HttpRequest& req) {
    auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!req.isDone() && std::chrono::steady_clock::now() < giveUp) {
      platform::Engine::Step(testsupport::kFrame);
      // Progress and the done flag are read together after the step, so each pair describes the
      // same frame.
      progress.push_back({req.progress(), req.isDone()});
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(req.isDone()) << "request did not end";
  }

  testsupport::LoopbackHttpServer server;
  // This grows over all calls of RunUntilDone in a test, so a check on its order makes sense only
  // where a single request is run.
  std::vector<std::pair<float, bool>> progress;
};

TEST_F(HttpTest, GetAdvancesOnlyInFramesAndReturnsBodyHeadersAndQuery) {
  server.Route("GET", "/info", HttpReply{200, {{"Last-Modified", "Wed, 01 Jan 2025 10:00:00 GMT"}}, "hello"});
  // The space, ampersand, slash, equals sign and two-byte character would each damage the query if
  // sent raw; an unescaped "&", for one, would cut the value short after "a b".
  const std::string id = "a b&c/=\xC3\xA9";
  HttpRequest req = Http::Get(server.Url("/info?userid=" + Http::Escape(id) + "&ccode=7"), kAgent);

  // No thread of its own: without frames nothing is sent.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_TRUE(req.keepWaiting());
  EXPECT_EQ(req.outcome(), TransferOutcome::Pending);

  RunUntilDone(req);
  EXPECT_EQ(req.outcome(), TransferOutcome::Success) << req.error();
  EXPECT_EQ(req.status(), 200);
  EXPECT_EQ(req.text(), "hello");
  EXPECT_TRUE(req.error().empty());
  // Header names are found whatever their case, and a missing header gives an empty optional, not
  // an empty string.
  EXPECT_EQ(req.header("last-modified").value_or(""), "Wed, 01 Jan 2025 10:00:00 GMT");
  EXPECT_EQ(req.header("Content-Length").value_or(""), "5");
  EXPECT_FALSE(req.header("X-Missing"));
  EXPECT_EQ(req.progress(), 1.0f);
  EXPECT_FALSE(req.keepWaiting());

  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].queryValues.at("userid"), id);
  EXPECT_EQ(seen[0].queryValues.at("ccode"), "7");
  EXPECT_EQ(seen[0].header("User-Agent").value_or(""), "casino-client-test/1.0");
}

TEST_F(HttpTest, PostsAFormAndRawBytes) {
  server.Route("POST", "/login", HttpReply{200, {}, R"({"jsonrtn0":"0"})"});
  platform::HttpForm form;
  form.AddField("userid", "p\xC3\xA9ter+1").AddField("pass", "a&b=c d");
  HttpRequest formReq = Http::PostForm(server.Url("/login"), form, kAgent);
  const std::vector<std::uint8_t> raw = {0, 1, 2, '\r', '\n', 255};
  HttpRequest rawReq = Http::PostBytes(server.Url("/login"), raw, kAgent, "application/octet-stream");
  // Both requests exist before the first frame, so either may reach the server first. The records
  // are therefore told apart by content type, not by position.
  RunUntilDone(formReq);
  RunUntilDone(rawReq);
  EXPECT_EQ(formReq.outcome(), TransferOutcome::Success) << formReq.error();
  EXPECT_EQ(formReq.text(), R"({"jsonrtn0":"0"})");
  EXPECT_EQ(rawReq.outcome(), TransferOutcome::Success) << rawReq.error();

  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 2u);
  // Both branches are elements of seen, so f refers to one of them without a copy. The address
  // comparison below depends on that to pick the other record.
  const auto& f = seen[0].header("Content-Type").value_or("").find("urlencoded") != std::string::npos ? seen[0] : seen[1];
  const auto& r = &f == &seen[0] ? seen[1] : seen[0];
  EXPECT_EQ(f.method, "POST");
  EXPECT_EQ(f.body, form.Encode());
  EXPECT_EQ(f.formValues.at("userid"), "p\xC3\xA9ter+1");
  EXPECT_EQ(f.formValues.at("pass"), "a&b=c d");
  EXPECT_EQ(f.header("User-Agent").value_or(""), "casino-client-test/1.0");
  // With an Expect header the client would ask for the server's consent before sending the body;
  // its absence shows that the body went out directly.
  EXPECT_FALSE(f.header("Expect"));
  EXPECT_EQ(r.body, std::string(raw.begin(), raw.end()));
  EXPECT_EQ(r.header("Content-Type").value_or(""), "application/octet-stream");
}

TEST_F(HttpTest, UploadsAMultipartFileFieldWithoutTheContinueHandshake) {
  server.Route("POST", "/upload.php", HttpReply{200, {}, "OK"});
  // The content holds zeros, line breaks and a double dash, which also occur in multipart boundary
  // lines. It must still arrive as one part, unchanged.
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, '-', '-', '\r', '\n'};
  for (int i = 0; i < 5000; ++i) png.push_back(static_cast<std::uint8_t>(i * 7));
  platform::MultipartForm form;
  form.AddFile("fileupload", "player7.png", "image/png", png);
  HttpRequest req = Http::PostMultipart(server.Url("/upload.php"), form, kAgent);
  RunUntilDone(req);
  EXPECT_EQ(req.outcome(), TransferOutcome::Success) << req.error();
  EXPECT_EQ(req.text(), "OK");

  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].header("Expect"));
  ASSERT_EQ(seen[0].parts.size(), 1u);
  const auto& part = seen[0].parts[0];
  EXPECT_EQ(part.name, "fileupload");
  EXPECT_EQ(part.fileName, "player7.png");
  EXPECT_EQ(part.contentType, "image/png");
  EXPECT_EQ(part.data, std::string(png.begin(), png.end()));
}

TEST_F(HttpTest, HeadGivesTheSizeAndDateWithoutABody) {
  server.Route("HEAD", "/bundles/common",
               HttpReply{200, {{"Content-Length", "1048576"}, {"Last-Modified", "Tue, 02 Feb 2021 00:00:00 GMT"}}, ""});
  HttpRequest req = Http::Head(server.Url("/bundles/common"), kAgent);
  RunUntilDone(req);
  EXPECT_EQ(req.outcome(), TransferOutcome::Success) << req.error();
  // The length announced is that of a body that is never sent. The request has to finish without
  // waiting for that megabyte.
  EXPECT_EQ(req.header("Content-Length").value_or(""), "1048576");
  EXPECT_EQ(req.header("Last-Modified").value_or(""), "Tue, 02 Feb 2021 00:00:00 GMT");
  EXPECT_TRUE(req.bytes().empty());
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "HEAD");
}

TEST_F(HttpTest, ErrorStatusesAndTransportFailuresAreToldApart) {
  server.Route("GET", "/closed", HttpReply{503, {}, "maintenance"});
  // A port on 127.0.0.1 that nobody listens on.
  int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at zero, so the kernel chooses a free one, and getsockname reads it back for
  // the URL.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(probe, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&a), &len);
  const std::string deadUrl = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/x";

  struct Case {
    std::string url;
    TransferOutcome outcome;
    long status;
    std::string errorHas;
    std::string body;
  };
  // A status of 0 means that no HTTP reply came. For those cases errorHas is empty, which find
  // matches in any text, so only the check for a non-empty error says something about them.
  const Case cases[] = {
      {server.Url("/closed"), TransferOutcome::ErrorStatus, 503, "503", "maintenance"},
      {server.Url("/nowhere"), TransferOutcome::ErrorStatus, 404, "404", "not found"},
      {deadUrl, TransferOutcome::TransportFailure, 0, "", ""},
      {"gopher://127.0.0.1/", TransferOutcome::TransportFailure, 0, "", ""},
  };
  for (const auto& c : cases) {
    HttpRequest req = Http::Get(c.url, kAgent);
    RunUntilDone(req);
    EXPECT_EQ(req.outcome(), c.outcome) << c.url;
    EXPECT_EQ(req.status(), c.status) << c.url;
    EXPECT_FALSE(req.error().empty()) << c.url;
    EXPECT_NE(req.error().find(c.errorHas), std::string::npos) << c.url << ": " << req.error();
    EXPECT_EQ(req.text(), c.body) << c.url;
    // Progress reaches 1 on failures as well: it tells that the request has ended, not that it
    // succeeded.
    EXPECT_EQ(req.progress(), 1.0f) << c.url;
  }
  ::close(probe);
}

// The request is taken by value, and the copy follows the same transfer as the caller's, which is
// the one being stepped. Both pointers must stay valid until the routine has finished.
platform::Routine AwaitRequest(HttpRequest req, std::vector<float>* progress, std::string* answer) {
  co_await req;
  progress->push_back(req.progress());
  *answer = req.text();
}

TEST_F(HttpTest, ProgressClimbsToOneOnlyWhenDoneAndARoutineCanAwaitIt) {
  std::string big(3 * 1024 * 1024, 'x');
  // A changing letter at every 97th byte breaks up the run of x's, so a lost or misplaced piece
  // would alter the text.
  for (std::size_t i = 0; i < big.size(); i += 97) big[i] = static_cast<char>('a' + i % 26);
  server.Route("GET", "/bundle", HttpReply{200, {{"Content-Type", "application/octet-stream"}}, big});

  HttpRequest req = Http::Get(server.Url("/bundle"));
  std::vector<float> atEnd;
  std::string answer;
  platform::Engine::StartRoutine(AwaitRequest(req, &atEnd, &answer));
  RunUntilDone(req);
  Frames(2);  // the routine sees the end in the frame after it

  ASSERT_EQ(req.outcome(), TransferOutcome::Success) << req.error();
  EXPECT_EQ(req.bytes().size(), big.size());
  EXPECT_EQ(req.text(), big);
  float last = 0.0f;
  // Progress may stand still but not fall, and it has to stay below 1 in every frame where the
  // request is not yet done.
  for (auto [p, done] : progress) {
    EXPECT_GE(p, last);
    EXPECT_LE(p, 1.0f);
    if (!done) {
      EXPECT_LT(p, 1.0f);
    }
    last = p;
  }
  EXPECT_EQ(progress.back().first, 1.0f);
  ASSERT_EQ(atEnd.size(), 1u);
  EXPECT_EQ(atEnd[0], 1.0f);
  EXPECT_EQ(answer, big);
}

TEST(HttpEscape, EncodesEverythingButUnreservedCharacters) {
  // A space becomes %20 and not a plus sign, and a multi-byte character is escaped byte by byte.
  // The string with the zero byte needs its length given, as a plain literal would stop at once.
  const std::pair<std::string, std::string> cases[] = {
      {"abcXYZ019-_.~", "abcXYZ019-_.~"},
      {"a b", "a%20b"},
      {"room/photo 1.png", "room%2Fphoto%201.png"},
      {"a&b=c?d#e+f%", "a%26b%3Dc%3Fd%23e%2Bf%25"},
      {"\xC3\xA9", "%C3%A9"},
      {std::string("\0\r\n", 3), "%00%0D%0A"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Http::Escape(in), out) << in;
  platform::HttpForm form;
  form.AddField("a b", "1&2").AddField("c", "");
  // Names are escaped like values, and a field with an empty value keeps its equals sign.
  EXPECT_EQ(form.Encode(), "a%20b=1%262&c=");
}

}  // namespace
