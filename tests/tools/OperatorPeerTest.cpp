// The operator peer's bodies and checks, and every scenario played by the
// client executable against it.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "tools/operator-peer/lib/OperatorPeer.h"
#include "tests/support/TouchWalkTables.h"
#include "tools/operator-peer/lib/Scenario.h"

namespace {

using operatorpeer::Field;
using operatorpeer::OperatorPeer;
using platform::Json;

const std::string kSource = CASINO_SOURCE_DIR;

std::array<std::uint8_t, 32> Key() {
  std::array<std::uint8_t, 32> k{};
  std::array<std::uint8_t, 16> v{};
  std::string error;
  EXPECT_TRUE(operatorpeer::ReadWireKey(kSource + "/data/config.dev.json", k, v, error)) << error;
  return k;
}
std::array<std::uint8_t, 16> Iv() {
  std::array<std::uint8_t, 32> k{};
  std::array<std::uint8_t, 16> v{};
  std::string error;
  operatorpeer::ReadWireKey(kSource + "/data/config.dev.json", k, v, error);
  return v;
}

operatorpeer::Scenario Minimal() {
  std::string error;
  auto s = operatorpeer::ParseScenario(Json::parse(R"({"name":"t"})"), error);
  EXPECT_TRUE(s) << error;
  return *s;
}

TEST(OperatorPeer, BodiesFollowTheWireTypesAndChecksNameTheFirstDifference) {
  OperatorPeer peer(Minimal(), Key(), Iv(), nullptr);
  std::vector<std::uint8_t> body;
  std::string error;
  std::vector<Field> login{{"string", "player1"}, {"string", "KEY"}, {"int32", 7}, {"byte", 2}, {"bytes", "0aff"}};
  ASSERT_TRUE(peer.Encode(login, body, error)) << error;
  EXPECT_TRUE(peer.Matches(login, body, error)) << error;
  // The same values in another order no longer match: the check names the field.
  std::vector<Field> swapped{{"string", "KEY"}, {"string", "player1"}};
  EXPECT_FALSE(peer.Matches(swapped, body, error));
  EXPECT_NE(error.find("field 0"), std::string::npos) << error;
  // A body shorter than the expectation is malformed, not a crash.
  std::vector<Field> longer = login;
  longer.push_back({"string", "more"});
  EXPECT_FALSE(peer.Matches(longer, body, error));

  struct Bad {
    Field field;
  };
  for (const Bad& bad : {Bad{{"int32", "twelve"}}, Bad{{"bytes", "abc"}}, Bad{{"bytes", "zz"}}}) {
    EXPECT_FALSE(peer.Encode({bad.field}, body, error)) << bad.field.value.dump();
  }
  // Request sequence numbers: from 154321, rising; a new connection starts again.
  std::int32_t last = 0;
  struct Seq {
    std::int32_t value;
    bool fits;
  };
  for (const Seq& c : {Seq{154321, true}, Seq{154322, true}, Seq{154322, false}, Seq{154321, true}, Seq{12, false}}) {
    std::vector<std::uint8_t> numbered;
    ASSERT_TRUE(peer.Encode({{"int32", c.value}, {"string", "player1"}}, numbered, error));
    EXPECT_EQ(peer.Matches({{"seq", "*"}, {"string", "*"}}, numbered, error, &last), c.fits) << c.value;
  }
  // Placeholders take the peer's own addresses.
  EXPECT_EQ(peer.Fill("{room.host}:{room.port}"), "127.0.0.1:" + std::to_string(peer.roomPort()));
}

TEST(OperatorPeer, ServerBodiesAreCheckedAgainstTheirLayout) {
  OperatorPeer peer(Minimal(), Key(), Iv(), nullptr);
  // The hand-over 131 with nISCREATE and nPLAYERCNT as int32 where the layout
  // has bytes, then as it should be; the room's connected message 970001 needs
  // its game code; an id the catalogue does not know is not checked.
  auto handOver = [](const char* countType) {
    return std::vector<Field>{{"string", "127.0.0.1"}, {"int32", 4000}, {"int32", 1}, {countType, 0},
                              {"int32", 0}, {"int32", 1000}, {"int32", 0}, {countType, 4}, {"int32", 12},
                              {"string", "36"}, {"string", ""}, {"int32", 0}, {"int32", 1000}, {"int32", 0},
                              {"int32", 4}};
  };
  struct Case {
    bool room;
    std::int32_t id;
    std::vector<Field> fields;
    bool fits;
  };
  for (const Case& c : {Case{false, 131, handOver("int32"), false}, Case{false, 131, handOver("byte"), true},
                        Case{true, 970001, {}, false}, Case{true, 970001, {{"string", "36"}}, true},
                        Case{true, 360201, {{"byte", 1}, {"int32", 10}, {"int32", 1}}, false},
                        // Capsa Banting's turn start: step, seat (serial and nick), milliseconds.
                        Case{true, 410221, {{"byte", 19}, {"byte", 1}, {"string", "Bo"}}, false},
                        Case{true, 410221, {{"byte", 19}, {"byte", 1}, {"string", "Bo"}, {"int32", 30000}}, true},
                        // Domino's turn: step, milliseconds, times, seat, playable bones (here none).
                        Case{true, 370217, {{"byte", 20}, {"int32", 15000}, {"int32", 0}, {"byte", 1}, {"string", "Bo"}}, false},
                        Case{true, 370217,
                             {{"byte", 20}, {"int32", 15000}, {"int32", 0}, {"byte", 1}, {"string", "Bo"}, {"int32", 0}},
                             true},
                        // The opened hands carry their step time in one byte.
                        Case{true, 370216, {{"byte", 28}, {"int32", 0}, {"int32", 0}, {"int32", 0}}, false},
                        Case{true, 370216, {{"byte", 28}, {"byte", 0}, {"int32", 0}, {"int32", 0}}, true},
                        // Gin's take turn: step, both times, seat, buttons (here none).
                        Case{true, 430207, {{"byte", 17}, {"int32", 15000}, {"int32", 15000}, {"byte", 1}, {"string", "Bo"}}, false},
                        Case{true, 430207,
                             {{"byte", 17}, {"int32", 15000}, {"int32", 15000}, {"byte", 1}, {"string", "Bo"}, {"int32", 0}},
                             true},
                        // A player ended the arranging phase: the seat alone, nothing after it.
                        Case{true, 430219, {{"byte", 1}, {"string", "Bo"}, {"byte", 0}}, false},
                        Case{true, 430219, {{"byte", 1}, {"string", "Bo"}}, true},
                        // Domino99's results log counts its lines in 16 bits, not 32.
                        Case{true, 390212, {{"int32", 1}, {"string", "Bo win"}}, false},
                        Case{true, 390212, {{"int16", 1}, {"string", "Bo win"}}, true},
                        // A Domino99 bet's amounts are four 64-bit amounts after the seat, button and fold flag.
                        Case{true, 390210,
                             {{"byte", 1}, {"string", "Bo"}, {"byte", 24}, {"byte", 0}, {"int32", 0}, {"int32", 9000},
                              {"int32", -1}, {"int32", 0}, {"int32", 0}, {"int32", 1000}, {"int32", 0}, {"int32", 2000}},
                             false},
                        Case{true, 390210,
                             {{"byte", 1}, {"string", "Bo"}, {"byte", 24}, {"byte", 0}, {"int32", 0}, {"int32", 9000},
                              {"int32", 0}, {"int32", -1000}, {"int32", 0}, {"int32", 1000}, {"int32", 0}, {"int32", 2000},
                              {"int32", 0}, {"int32", 5000}},
                             true},
                        // Hold'em's turn: step, seat, time, buttons (none), then the raise record
                        // (no buttons, two amounts, a cell count, a cell amount) and the call amount.
                        Case{true, 380213, {{"byte", 15}, {"byte", 1}, {"string", "Bo"}, {"int32", 15000}, {"int32", 0}},
                             false},
                        Case{true, 380213,
                             {{"byte", 15}, {"byte", 1}, {"string", "Bo"}, {"int32", 15000}, {"int32", 0}, {"int32", 0},
                              {"int32", 0}, {"int32", 900}, {"int32", 0}, {"int32", 20}, {"int32", 5}, {"int32", 0},
                              {"int32", 20}, {"int32", 0}, {"int32", 20}},
                             true},
                        // A community card carries its "new" mark in one byte.
                        Case{true, 380228,
                             {{"byte", 22}, {"int32", 500}, {"int32", 0}, {"int32", 1}, {"int32", 1}, {"byte", 1},
                              {"byte", 3}, {"byte", 0}, {"byte", 0}},
                             false},
                        Case{true, 380228,
                             {{"byte", 22}, {"int32", 500}, {"int32", 0}, {"int32", 1}, {"byte", 1}, {"byte", 1},
                              {"byte", 3}, {"byte", 0}, {"byte", 0}},
                             true},
                        // Animal dice: the shuffle's step, game index and animation time; the seconds.
                        Case{true, 420204, {{"byte", 3}, {"int32", 0}, {"int32", 77}}, false},
                        Case{true, 420204, {{"byte", 3}, {"int32", 0}, {"int32", 77}, {"int32", 4000}}, true},
                        Case{true, 420206, {{"byte", 9}}, false},
                        Case{true, 420206, {{"int32", 9}}, true},
                        // A chip-button list whose count promises a record that is not there.
                        Case{true, 420215, {{"int32", 1}}, false},
                        Case{true, 420215,
                             {{"int32", 1}, {"byte", 22}, {"byte", 1}, {"string", ""}, {"int32", 0}, {"int32", 100}, {"byte", 0}},
                             true},
                        // The mini-game list: one game, its code and five single-byte flags.
                        Case{false, 601,
                             {{"int32", 1}, {"string", "51"}, {"int32", 1}, {"byte", 0}, {"byte", 0}, {"byte", 0}, {"byte", 0}},
                             false},
                        Case{false, 601,
                             {{"int32", 1}, {"string", "51"}, {"byte", 1}, {"byte", 0}, {"byte", 0}, {"byte", 0}, {"byte", 0}},
                             true},
                        // A snail race segment numbers itself in one byte.
                        Case{false, 631,
                             {{"int32", 0}, {"int32", 1}, {"int32", 1}, {"int32", 1}, {"int32", 0}, {"int32", 0},
                              {"int32", 0}, {"int32", 0}, {"byte", 3}, {"int32", 0}},
                             false},
                        Case{false, 631,
                             {{"int32", 0}, {"int32", 1}, {"int32", 1}, {"byte", 1}, {"int32", 0}, {"int32", 0},
                              {"int32", 0}, {"byte", 0}, {"int32", 0}, {"int32", 0}, {"byte", 3}, {"int32", 0}},
                             true},
                        Case{false, 777777, {{"byte", 1}}, true}}) {
    std::vector<std::uint8_t> body;
    std::string error;
    ASSERT_TRUE(peer.Encode(c.fields, body, error)) << error;
    EXPECT_EQ(OperatorPeer::ReadsAsLayout(c.room, c.id, body, error), c.fits) << c.id << ": " << error;
  }
}

TEST(OperatorPeer, RoomMessagesOfEveryFamilyAreNamed) {
  EXPECT_EQ(OperatorPeer::RoomName(112), "R_ID_GAMESTEP");
  EXPECT_EQ(OperatorPeer::RoomName(410206), "S_41_CARDREG");
  EXPECT_EQ(OperatorPeer::RoomName(410219), "R_41_VIEW_CARDCNT");
  EXPECT_EQ(OperatorPeer::RoomName(410222), "R_41_SYSTEMJACKPOT");
  // Domino's live messages, not the older tournament names on the same numbers.
  EXPECT_EQ(OperatorPeer::RoomName(370201), "R_37_CHOICE_SUN");
  EXPECT_EQ(OperatorPeer::RoomName(370206), "S_37_BONEREG");
  EXPECT_EQ(OperatorPeer::RoomName(370207), "R_37_BONEREG");
  EXPECT_EQ(OperatorPeer::RoomName(370219), "R_37_SHOWWINNER");
  // Gin's messages; 430231 is the groups reply, not the catalogue's end mark.
  EXPECT_EQ(OperatorPeer::RoomName(430209), "S_43_ACTION_RECCARD");
  EXPECT_EQ(OperatorPeer::RoomName(430221), "R_43_REC_CARD");
  EXPECT_EQ(OperatorPeer::RoomName(430231), "R_43_GROUP");
  // Domino99's; 390218 is the pairs reply, not the catalogue's end mark.
  EXPECT_EQ(OperatorPeer::RoomName(390207), "S_39_BETTING");
  EXPECT_EQ(OperatorPeer::RoomName(390218), "R_39_BONEREMOD");
  EXPECT_EQ(OperatorPeer::RoomName(390221), "R_39_GIVEUP");
  // Hold'em's; 380232 is the peek notice, not the catalogue's end mark.
  EXPECT_EQ(OperatorPeer::RoomName(380208), "S_38_REQ_BUYINSET");
  EXPECT_EQ(OperatorPeer::RoomName(380214), "S_38_BETTING");
  EXPECT_EQ(OperatorPeer::RoomName(380232), "R_38_2CARDOPEN");
  // Animal dice; 420208 is the bet broadcast, not the catalogue's end mark.
  EXPECT_EQ(OperatorPeer::RoomName(420204), "R_42_SHUFFLE");
  EXPECT_EQ(OperatorPeer::RoomName(420207), "S_42_REQ_BET");
  EXPECT_EQ(OperatorPeer::RoomName(420208), "R_42_BET");
  EXPECT_EQ(OperatorPeer::RoomName(420215), "R_42_BETBTN");
}

TEST(OperatorPeer, ScenarioErrorsNameTheirPlace) {
  struct Case {
    const char* json;
    const char* where;
  };
  for (const Case& c : {
           Case{R"({"description":"x"})", "name"},
           Case{R"({"name":"x","main":{"answers":[{"send":[]}]}})", "main.answers[0]"},
           Case{R"({"name":"x","room":{"onConnect":[{"after":1}]}})", "room.onConnect[0]"},
           Case{R"({"name":"x","main":{"onConnect":[{"id":1,"fields":[["float",1]]}]}})", "unknown field type"},
           Case{R"({"name":"x","web":[{"body":"y"}]})", "web[0]"},
           Case{R"({"name":"x","room":{"onConnect":[{"id":1,"waiting":true}]}})", "\"waiting\" is the reason"},
           Case{R"({"name":"x","today":"2026-02-30"})", "today"},
           Case{R"({"name":"x","today":20261230})", "today"},
       }) {
    std::string error;
    EXPECT_FALSE(operatorpeer::ParseScenario(Json::parse(c.json), error)) << c.json;
    EXPECT_NE(error.find(c.where), std::string::npos) << c.json << " -> " << error;
  }
}

TEST(OperatorPeer, DatesCountFromTheSessionsDay) {
  using namespace std::chrono;
  const sys_days day{year{2026} / 12 / 30};
  struct Case {
    const char* text;
    const char* filled;
  };
  for (const Case& c : {
           Case{"{date}", "20261230"},
           Case{"end {date+2}.", "end 20270101."},
           Case{"{date-365}", "20251230"},
           Case{"{date+61}", "20270301"},
           Case{"{date-1 18:00}{date 09:05}", "202612291800202612300905"},
           // Not a placeholder: left as written.
           Case{"{date+}", "{date+}"},
           Case{"{date 25:00}", "{date 25:00}"},
           Case{"{date+1x}", "{date+1x}"},
           Case{"{dates}", "{dates}"},
           Case{"{date", "{date"},
           Case{"{date+1} and {date", "20261231 and {date"},
       }) {
    EXPECT_EQ(operatorpeer::FillDates(c.text, day), c.filled) << c.text;
  }
  // A scenario's "today" is the day its relative dates count from.
  std::string error;
  auto pinned = operatorpeer::ParseScenario(Json::parse(R"({"name":"t","today":"2024-02-28"})"), error);
  ASSERT_TRUE(pinned) << error;
  OperatorPeer peer(*pinned, Key(), Iv(), nullptr);
  EXPECT_EQ(peer.Fill("{date+1}/{date+2}"), "20240229/20240301");
}

// ---- the scenarios, played by the client ------------------------------------

struct Played {
  std::vector<std::string> lines;
  int exitCode = -1;
};

Played Play(const std::string& scenarioPath, const operatorpeer::Scenario& scenario, std::vector<std::string>& failures) {
  Played out;
  std::mutex lock;
  std::vector<std::string> peerLines;
  OperatorPeer peer(scenario, Key(), Iv(), [&](const std::string& line) {
    std::lock_guard g(lock);
    peerLines.push_back(line);
  });
  peer.Start();
  auto dir = std::filesystem::temp_directory_path() / ("casino-scenario-" + std::to_string(::getpid()) + "-" + scenario.name);
  std::filesystem::create_directories(dir);
  std::ifstream base(kSource + "/data/config.dev.json");
  Json config = Json::parse(base);
  config["build"]["configUrl"] = peer.ConfigUrl();
  std::ofstream(dir / "config.json") << config.dump(2);
  // What the touch walk and the sight check at each picture step pass over.
  Json excused = Json::array();
  auto rows = [&](const std::vector<app::touch::OutOfReach>& table, const char* check) {
    for (const auto& row : table)
      excused.push_back({{"check", check}, {"scene", row.scene}, {"path", row.path}, {"why", row.why},
                         {"moment", row.moment}, {"when", row.when}});
  };
  rows(touchwalk::Excused(), "touch");
  rows(touchwalk::MeantOutOfSight(), "sight");
  std::ofstream(dir / "touch-walk.json") << excused.dump(2);
  // The client keeps its data in the user's folders: a fresh one per run.
  std::string command = "HOME=" + dir.string() + " XDG_CONFIG_HOME=" + dir.string() + " XDG_DATA_HOME=" + dir.string() +
                        " " CASINO_CLIENT_EXE " --headless --frames 12000 --config " + (dir / "config.json").string() +
                        " --walk-touches " + (dir / "touch-walk.json").string() + " --play " + scenarioPath + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) {
    std::string line(buffer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    out.lines.push_back(line);
  }
  int status = ::pclose(pipe);
  out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  peer.Stop();
  failures = peer.Failures();
  out.lines.insert(out.lines.end(), peerLines.begin(), peerLines.end());
  std::filesystem::remove_all(dir);
  return out;
}

class ScenarioTest : public testing::TestWithParam<std::string> {};

// Every body a scenario's servers send, reached in a session or not, fits its
// layout in the wire catalogue.
TEST_P(ScenarioTest, EveryServerBodyFitsItsLayout) {
  std::string error;
  auto scenario = operatorpeer::LoadScenario(kSource + "/data/scenarios/" + GetParam() + ".json", error);
  ASSERT_TRUE(scenario) << error;
  OperatorPeer peer(*scenario, Key(), Iv(), nullptr);
  for (bool room : {false, true}) {
    const operatorpeer::ServerScript& server = room ? scenario->room : scenario->main;
    std::vector<const operatorpeer::Action*> actions;
    for (const auto& a : server.onConnect) actions.push_back(&a);
    for (const auto& answer : server.answers)
      for (const auto& a : answer.send) actions.push_back(&a);
    for (const auto* a : actions) {
      if (a->close) continue;
      std::vector<std::uint8_t> body;
      ASSERT_TRUE(peer.Encode(a->fields, body, error)) << a->id << ": " << error;
      EXPECT_TRUE(OperatorPeer::ReadsAsLayout(room, a->id, body, error))
          << (room ? "room " : "main ") << a->id << ": " << error;
    }
  }
}

TEST_P(ScenarioTest, PlaysToItsMarks) {
  std::string path = kSource + "/data/scenarios/" + GetParam() + ".json";
  std::string error;
  auto scenario = operatorpeer::LoadScenario(path, error);
  ASSERT_TRUE(scenario) << error;
  std::vector<std::string> failures;
  Played played = Play(path, *scenario, failures);
  std::string all;
  for (const auto& l : played.lines) all += l + "\n";

  EXPECT_TRUE(failures.empty()) << "the peer saw what the scenario does not expect:\n" << all;
  EXPECT_EQ(all.find("[developer error]"), std::string::npos) << all;
  // A lost connection only where the scenario expects one.
  const std::string lost = "popup opened: NetworkConnectError";
  if (std::find(scenario->marks.begin(), scenario->marks.end(), lost) == scenario->marks.end()) {
    EXPECT_EQ(all.find(lost), std::string::npos) << all;
  }
  // The client's lines come first in the record and keep their order; the
  // peer's lines are matched anywhere.
  std::size_t from = 0;
  for (const auto& mark : scenario->marks) {
    bool peerMark = mark.rfind("peer ", 0) == 0;
    auto at = all.find(mark, peerMark ? 0 : from);
    ASSERT_NE(at, std::string::npos) << "mark \"" << mark << "\" missing from:\n" << all;
    if (!peerMark) from = at;
  }
  if (scenario->waiting.empty()) {
    EXPECT_NE(all.find("session: " + scenario->name + " ok"), std::string::npos) << all;
    EXPECT_EQ(played.exitCode, 0);
  } else {
    // Screens the client does not have yet: the session stops there, and says so.
    std::string reached, waiting;
    for (const auto& mark : scenario->waiting)
      (all.find(mark) != std::string::npos ? reached : waiting) += " \"" + mark + "\"";
    std::printf("%s: still waiting for%s%s%s\n", scenario->name.c_str(), waiting.c_str(),
                reached.empty() ? "" : "; reached already:", reached.c_str());
    EXPECT_NE(all.find("session: " + scenario->name), std::string::npos) << all;
  }
}

// The Capsa Darez table reads the room's ante and minimum from the family-ID
// into-room acknowledgement: a session that enters the table greets and
// acknowledges with family ID, and its acknowledgement carries a real ante.
class TableScenarioTest : public testing::TestWithParam<std::string> {};

TEST_P(TableScenarioTest, EntersThroughTheFamilyIdHandshakeWithARealAnte) {
  std::string error;
  auto scenario = operatorpeer::LoadScenario(kSource + "/data/scenarios/" + GetParam() + ".json", error);
  ASSERT_TRUE(scenario) << error;
  const operatorpeer::ServerScript& room = scenario->room;
  ASSERT_FALSE(room.onConnect.empty());
  EXPECT_EQ(room.onConnect.front().id, 1) << "the greeting R_ID_CONNECTED";
  const operatorpeer::Action* ack = nullptr;
  for (const auto& answer : room.answers)
    for (const auto& a : answer.send) {
      EXPECT_NE(a.id, 970026) << "a family-97 acknowledgement leaves the table without its room record";
      if (a.id == 102 && answer.on == 2) ack = &a;
    }
  ASSERT_NE(ack, nullptr) << "S_ID_CONNECT_INFO answered with R_ID_INTOROOMOK";
  // nROOMIDX, nNO, three counts, five rules, stMIN_LIMIT, stMAX_LIMIT, then stANTE.
  ASSERT_GT(ack->fields.size(), 15u);
  const std::int64_t ante = ack->fields[14].value.get<std::int64_t>() * 100000000 + ack->fields[15].value.get<std::int64_t>();
  EXPECT_GT(ante, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, TableScenarioTest,
                         testing::Values("demo", "re-entry", "hand-end", "banting", "domino", "gin", "domino99",
                                         "holdem", "animaldice", "darez1-silent", "darez1-hand", "domino-away",
                                         "banting-full", "holdem-full", "domino99-full", "animaldice-full",
                                         "animaldice-full-places"),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest,
                         testing::Values("demo", "refused-login", "lost-main", "room-refused", "re-entry", "hand-end",
                                         "events", "tour", "lobby-social", "banting", "domino", "gin",
                                         "domino99", "holdem", "animaldice", "guild", "minigames", "highlow",
                                         "pointshop", "guild-newcomer", "darez1-silent", "snail", "darez1-hand",
                                         "domino-away", "must-update", "banting-full", "holdem-full",
                                         "domino99-full", "animaldice-full", "animaldice-full-places"),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

}  // namespace
