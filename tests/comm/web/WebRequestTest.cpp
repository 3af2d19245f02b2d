/*
 * Checks the request layer from the address table up to parsed answers. The table tests cover how
 * paths are joined to the web or photo base and which entry answers after a second build. The
 * reply tests show that malformed, error and unreachable replies all end in an answer, so that a
 * caller waiting on one is not left hanging. The last test runs the callback routines, which
 * report success and text, and checks the headers and form values that the server received.
 */
#include <stdexcept>

#include "comm/web/TavriWeb.h"
#include "platform/services/Json.h"
#include "tests/comm/web/WebFixture.h"

namespace {

using testsupport::HttpReply;

class WebRequestTest : public webtest::WebTest {};

TEST_F(WebRequestTest, BuildDataListsEveryKeyInTableOrder) {
  auto text = platform::Files::ReadAllText(webtest::UrlListPath());
  ASSERT_TRUE(text);
  auto parsed = platform::ParseJson(*text);
  ASSERT_TRUE(parsed);
  const auto& items = (*parsed.value)["items"];
  // A WEBURL value is used as an index into the list, so the file must have one item per value, in
  // the same order. A missing or moved item would shift the addresses after it.
  ASSERT_EQ(items.size(), static_cast<std::size_t>(WEBURL::COUNT));
  for (int i = 0; i < static_cast<int>(WEBURL::COUNT); ++i)
    EXPECT_EQ(items[static_cast<std::size_t>(i)]["id"].get<std::string>(), WebUrlName(static_cast<WEBURL>(i)));
}

TEST_F(WebRequestTest, ConfigurationPageRepliesBuildTheUrlTable) {
  // The configuration page names the web base and the photo base.
  server.Route("GET", "/config",
               HttpReply{200, {}, R"({"jsonrtn0":"0","jsonrtn1":"x","jsonrtn2":"http://w.test","jsonrtn3":"http://p.test"})"});
  auto result = TavriWeb::LoadWeb(server.Url("/config"));
  ASSERT_TRUE(RunUntil([&] { return result->answer.has_value(); }));
  const auto& a = *result->answer;
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(a[0], "0");
  EXPECT_FLOAT_EQ(result->progress, 1.0f);

  cWWWManager::ResetForTests();
  // Asking before the table is built is a programming error and throws, unlike an entry missing
  // from a built table, which gives an empty string.
  EXPECT_THROW(cWWWManager::Get_Url(WEBURL::REQ_LOGIN), std::logic_error);
  // Values 2 and 3 of the reply are the web base and the photo base.
  manager->InitializeURL(a[2], a[3]);
  cWWWManager::DoneGetUrl();
  EXPECT_TRUE(cWWWManager::IsCompleteGetURL());
  EXPECT_EQ(cWWWManager::Get_Url(WEBURL::REQ_LOGIN), "http://w.test/web/req_login.php");
  EXPECT_EQ(cWWWManager::Get_Url(WEBURL::URL_UPLOAD_PHOTO), "http://p.test/photo/upload.php");
  EXPECT_EQ(cWWWManager::Get_Url(WEBURL::SEND_MACRO_REPORT), "http://w.test/web/send_macro_report.php");

  // A second build appends after the first, which keeps answering.
  manager->InitializeURL("http://other", "http://other-p");
  EXPECT_EQ(cWWWManager::Get_Url(WEBURL::REQ_LOGIN), "http://w.test/web/req_login.php");

  cWWWManager::EditUrl(WEBURL::REQ_GUILD_CASH, "/guild/cash.php");
  EXPECT_EQ(cWWWManager::Get_Url(WEBURL::REQ_GUILD_CASH), "http://other/guild/cash.php");
}

TEST_F(WebRequestTest, PathRulesAndShortTable) {
  cWWWManager::ResetForTests();
  // Sixty entries are too few to reach SEND_MACRO_REPORT, which tests a lookup past the end.
  manager->_urlListDomain.assign(60, "/a");
  manager->_urlListDomain[0] = "/photo/upload.php";
  manager->_urlListDomain[1] = "/Upload.php";
  manager->_urlListDomain[2] = "http://full/upload.php";
  manager->InitializeURL("W", "P");
  EXPECT_EQ(cWWWManager::Get_Url(static_cast<WEBURL>(0)), "P/photo/upload.php");
  EXPECT_EQ(cWWWManager::Get_Url(static_cast<WEBURL>(1)), "W/Upload.php");
  EXPECT_EQ(cWWWManager::Get_Url(static_cast<WEBURL>(2)), "http://full/upload.php");
  EXPECT_EQ(cWWWManager::Get_Url(WEBURL::SEND_MACRO_REPORT), "");
}

TEST_F(WebRequestTest, JsonParseReadsValuesByIndex) {
  struct Case {
    const char* reply;
    std::vector<std::string> answer;
  };
  // Values are ordered by the number in their key, not by their place in the reply. An empty
  // object is a valid empty answer, but an object with other keys, a cut-off text or an array
  // gives the failure pair.
  const Case cases[] = {
      {R"({"jsonrtn0":"0","jsonrtn1":"a|b"})", {"0", "a|b"}},
      {R"({"jsonrtn0":"-1"})", {"-1"}},
      {R"({"jsonrtn0":"Y"})", {"Y"}},
      {R"({"jsonrtn1":"second","jsonrtn0":"first"})", {"first", "second"}},
      {R"({})", {}},
      {R"({"status":"0"})", {"-1", "fail json parse"}},
      {R"({"jsonrtn0":"0",)", {"-1", "fail json parse"}},
      {"<html>maintenance</html>", {"-1", "fail json parse"}},
      {R"(["jsonrtn0"])", {"-1", "fail json parse"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TavriWeb::JsonParse(c.reply), c.answer) << c.reply;

  // The result is the second non-empty piece around the quote marks. "x('abc')y" has x, abc and y,
  // so it gives abc; "('abc')y" has only abc and y, so it gives y; "plain" has one piece and gives
  // nothing.
  EXPECT_EQ(TavriWeb::CodeFilter("x('abc')y"), "abc");
  EXPECT_EQ(TavriWeb::CodeFilter("('abc')y"), "y");
  EXPECT_EQ(TavriWeb::CodeFilter("plain"), std::nullopt);
}

TEST_F(WebRequestTest, AnswersForMalformedErrorAndUnreachableReplies) {
  server.Route("GET", "/bad", HttpReply{200, {}, "{not json"});
  server.Route("GET", "/err", HttpReply{500, {}, R"({"jsonrtn0":"-1"})"});
  server.Route("GET", "/code", HttpReply{200, {}, "no code here"});
  auto bad = TavriWeb::LoadWeb(server.Url("/bad"));
  auto err = TavriWeb::LoadWeb(server.Url("/err"));
  auto code = TavriWeb::WebLoadingCode(server.Url("/code"));
  // No server is expected on port 1, so the connection itself fails.
  auto down = TavriWeb::LoadWeb("http://127.0.0.1:1/x");
  ASSERT_TRUE(RunUntil([&] { return bad->answer && err->answer && code->answer && down->answer; }));
  EXPECT_EQ(*bad->answer, (std::vector<std::string>{"-1", "fail json parse"}));
  EXPECT_EQ(*err->answer, (std::vector<std::string>{"-1"}));  // an error status is read as a reply
  EXPECT_EQ((*code->answer)[0], "-1");                          // completes instead of waiting forever
  // The second value describes the failure, and its wording is not fixed here.
  ASSERT_EQ(down->answer->size(), 2u);
  EXPECT_EQ((*down->answer)[0], "-1");
}

TEST_F(WebRequestTest, PlainRoutinesSendTheUserAgentAndReportOutcomes) {
  server.Route("GET", "/ok", HttpReply{200, {}, "hello"});
  server.Route("GET", "/missing", HttpReply{404, {}, "no"});
  server.Route("POST", "/form", HttpReply{200, {}, "posted"});
  server.Route("GET", "/key", HttpReply{200, {}, "{\"jsonrtn0\":\"ab\\r\\nc|rest\"}"});
  server.Route("GET", "/auth", HttpReply{200, {}, "cb('token')end"});
  int offs = 0;
  WebHooks::LoadingOff = [&] { ++offs; };
  std::vector<std::pair<bool, std::string>> got(5);
  // Makes a callback that writes to its own slot, since the five routines may finish in any order.
  // The vector already has its full size and is not resized while they run.
  auto keep = [&](int i) { return [&got, i](bool ok, const std::string& t) { got[static_cast<std::size_t>(i)] = {ok, t}; }; };
  platform::HttpForm form;
  form.AddField("userid", "a&b");
  // This overload takes no form; the other one sends GET for nullopt and POST when a form is
  // given.
  manager->StartCoroutine(cWWWManager::StartDownloadURL(server.Url("/ok"), DelegateSetWWW{}, keep(0)));
  manager->StartCoroutine(cWWWManager::StartDownloadURL(server.Url("/missing"), keep(1), std::nullopt));
  manager->StartCoroutine(cWWWManager::StartDownloadURL(server.Url("/form"), keep(2), form));
  manager->StartCoroutine(cWWWManager::GetFBkey_json(server.Url("/key"), keep(3)));
  manager->StartCoroutine(cWWWManager::AuthFB(server.Url("/auth"), keep(4)));
  // The server counts a request before its reply has arrived, so the test also waits until nothing
  // is in flight.
  ASSERT_TRUE(RunUntil([&] { return server.RequestCount() == 5 && platform::Transfer::InFlight() == 0; }));
  RunFrames(2);
  EXPECT_EQ(got[0], (std::pair<bool, std::string>{true, "hello"}));
  EXPECT_FALSE(got[1].first);
  EXPECT_EQ(got[2], (std::pair<bool, std::string>{true, "posted"}));
  // The key is the part before the bar, with line breaks removed: "ab\r\nc|rest" gives abc.
  EXPECT_EQ(got[3], (std::pair<bool, std::string>{true, "abc"}));
  EXPECT_EQ(got[4], (std::pair<bool, std::string>{true, "token"}));
  EXPECT_EQ(offs, 2);  // the form routine hides the blocker, also after a failure
  for (const auto& r : server.Requests()) EXPECT_EQ(r.header("User-Agent"), CustomWWW::UserAgent()) << r.path;

  // Unreadable key and login pages end without a callback.
  server.Route("GET", "/key-bad", HttpReply{200, {}, "{oops"});
  server.Route("GET", "/auth-bad", HttpReply{200, {}, "no marks"});
  int calls = 0;
  auto count = [&](bool, const std::string&) { ++calls; };
  manager->StartCoroutine(cWWWManager::GetFBkey_json(server.Url("/key-bad"), count));
  manager->StartCoroutine(cWWWManager::AuthFB(server.Url("/auth-bad"), count));
  // Five requests from above and these two make seven.
  ASSERT_TRUE(RunUntil([&] { return server.RequestCount() == 7 && platform::Transfer::InFlight() == 0; }));
  RunFrames(2);
  EXPECT_EQ(calls, 0);
  // Looks the form request up by path, because the order of arrival is not fixed. The ampersand
  // must survive form encoding.
  for (const auto& r : server.Requests())
    if (r.path == "/form") {
      EXPECT_EQ(r.formValues.at("userid"), "a&b");
    }
}

}  // namespace
