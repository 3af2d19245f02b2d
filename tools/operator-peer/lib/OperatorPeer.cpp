/*
 * Runs a scripted session: a received message or a new connection picks actions from the scenario,
 * and a worker thread sends them when their delay is over. Start hooks OnMessage into both framed
 * links; OnMessage finds the fitting answer, checks the body with Matches and hands the sends to
 * Plan, and Run takes the due ones to Perform, which encodes, checks and sends them. Web requests
 * skip the schedule and are answered directly in the handler that Start builds. One mutex covers
 * the schedule, the failures and the timeline, and is released before a server is called. A
 * mismatch is recorded and the session goes on.
 */
#include "tools/operator-peer/lib/OperatorPeer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "comm/socket/ByteBuffer.h"
#include "comm/socket/PKMAKER.h"
#include "games/animaldice/AnimalDiceMessages.h"
#include "games/banting/BantingMessages.h"
#include "games/darez/DarezMessages.h"
#include "games/domino/DominoMessages.h"
#include "games/domino99/Domino99Messages.h"
#include "games/gin/GinMessages.h"
#include "games/holdem/HoldemMessages.h"
#include "guild/pointshop/PointShopMessages.h"
#include "guild/protocol/GuildMessages.h"
#include "minigames/MiniGameMessages.h"
#include "minigames/highlow/HighLowMessages.h"
#include "minigames/snail/SnailMessages.h"
#include "platform/engine/Time.h"
#include "tests/support/LoopbackFramePeer.h"
#include "tools/operator-peer/lib/BodyMutator.h"
#include "tests/support/LoopbackHttpServer.h"
#include "wire/info/InfoFamily.h"
#include "wire/lobby/Ik.h"
#include "wire/lobby/LobbyReplies.h"
#include "wire/lobby/ShopSocialReplies.h"
#include "wire/lobby/Pk.h"
#include "wire/room/CommonIdPk.h"
#include "wire/room/CommonPk.h"
#include "wire/room/GamePk.h"
#include "wire/room/RoomReplies.h"

namespace operatorpeer {

using clock = std::chrono::steady_clock;
using testsupport::LoopbackFramePeer;
using testsupport::PeerMessage;

namespace {

// A connection's first request sequence number.
constexpr std::int32_t kFirstSequence = 154321;

// The order of E decides which name a number shared by several enumerations gets: the first
// non-empty one. An id that none of them names gives "?".
template <class... E>
std::string FirstName(std::int32_t id) {
  // The comma fold runs left to right, and once name is filled the conditional skips the lookup in
  // the remaining enumerations.
  std::string name;
  ((name.empty() ? (void)(name = std::string(wire::NameOfId<E>(id))) : (void)0), ...);
  return name.empty() ? "?" : name;
}

// Two lower-case digits for a byte, high half first: 0x2f gives "2f".
std::string Hex(std::span<const std::uint8_t> bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (auto b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// Takes digits of either case without separators: "7F" gives 7 * 16 + 15 = 127, and an empty text
// gives no bytes. A wrong digit returns false with the bytes before it already in out, so out
// counts only when the result is true.
bool FromHex(const std::string& text, std::vector<std::uint8_t>& out) {
  if (text.size() % 2) return false;
  out.clear();
  for (std::size_t i = 0; i < text.size(); i += 2) {
    auto nibble = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    int hi = nibble(text[i]), lo = nibble(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return true;
}

// Reads the body as T: empty when it reads, uses every byte and writes back to
// the same bytes (the readers give 0 past the end, so a short body shows only
// in the writing back), else what is wrong.
template <class T>
std::string ReadProblem(const std::vector<std::uint8_t>& body) {
  ReceiveHolder holder;
  // One byte more than the body, so that an empty body still asks for a buffer of nonzero size.
  holder[0].allocate(static_cast<std::int32_t>(body.size()) + 1);
  holder[0].put(body);
  T message;
  try {
    message.set(holder);
  } catch (const MalformedMessage& e) {
    return std::string("malformed: ") + e.what();
  }
  if (const auto left = holder[0].GetDataSize(); left != 0)
    return std::to_string(left) + " of " + std::to_string(body.size()) + " bytes left unread";
  // The written-back form can be longer than a short body whose missing fields were read as 0, so
  // the buffer gets room to spare: 84 bytes for a body of 10.
  ByteBuffer again;
  again.allocate(static_cast<std::int32_t>(body.size()) * 2 + 64);
  if (!message.get(again) || again.array() != body)
    return "read as " + message.Dump() + ", which is " + std::to_string(again.array().size()) + " bytes, not " +
           std::to_string(body.size());
  return {};
}

// Calls visit with the reply class whose kId is id, passed as a template argument because no
// object of it exists yet, and returns true; an id in none of the lists returns false without a
// call. The lists are tried in the order written, so the first class with the id is taken. The
// macro stays defined for the next function, which uses it too.
template <class F>
bool ForMainReply(std::int32_t id, F&& visit) {
#define PEER_REPLY_BY_ID_(T)        \
  if (id == T::kId) {               \
    visit.template operator()<T>(); \
    return true;                    \
  }
  WIRE_LOBBY_REPLIES(PEER_REPLY_BY_ID_)
  WIRE_SHOP_SOCIAL_REPLIES(PEER_REPLY_BY_ID_)
  WIRE_INFO_REPLIES(PEER_REPLY_BY_ID_)
  WIRE_MINIGAME_REPLIES(PEER_REPLY_BY_ID_)
  WIRE_HIGHLOW_REPLIES(PEER_REPLY_BY_ID_)
  WIRE_SNAIL_REPLIES(PEER_REPLY_BY_ID_)
  // The guild and its point shop.
  WIRE_GUILD_REPLIES(PEER_REPLY_BY_ID_)
  WIRE_POINTSHOP_REPLIES(PEER_REPLY_BY_ID_)
  return false;
}

// The common room replies are asked first, so they win over a game's reply with the same id. visit
// is passed on as an lvalue because the game lists below may still need it.
template <class F>
bool ForRoomOrGameReply(std::int32_t id, F&& visit) {
  if (wire::ForRoomReply(id, visit)) return true;
  // Animal dice (family 42).
  WIRE_ANIMALDICE_REPLIES(PEER_REPLY_BY_ID_)
  WIRE_DAREZ_REPLIES(PEER_REPLY_BY_ID_)
  WIRE_BANTING_REPLIES(PEER_REPLY_BY_ID_)
  WIRE_DOMINO_REPLIES(PEER_REPLY_BY_ID_)
  WIRE_GIN_REPLIES(PEER_REPLY_BY_ID_)
  WIRE_DOMINO99_REPLIES(PEER_REPLY_BY_ID_)
  WIRE_HOLDEM_REPLIES(PEER_REPLY_BY_ID_)
#undef PEER_REPLY_BY_ID_
  return false;
}

}  // namespace

struct OperatorPeer::Impl {
  // One framed link with its script and progress. Due and the rules refer to this record by
  // address, so it has to stay in place, as a member of the heap-allocated Impl does.
  struct Server {
    const char* label;
    ServerScript script;
    std::unique_ptr<LoopbackFramePeer> peer;
    // Touched by the worker alone, so it needs no lock.
    int connectionsSeen = 0;
    // The last request sequence number seen (the rule runs on the server's
    // own thread, under its lock: it must not call back into the server).
    std::int32_t lastSequence = 0;
    // Has the same index as script.answers, is sized once in the constructor, and is read and
    // written under Impl::lock.
    std::vector<bool> answered;  // per answer, for "once"
    std::string (*name)(std::int32_t);
  };
  // Holds its own copy of the action, so a planned send does not depend on the list it came from.
  struct Due {
    clock::time_point at;
    Server* server;
    Action action;
  };

  // The owner's impl_ is not set while this runs, so owner may be stored here but none of its
  // methods that use impl_ called. day reads scenario and not s, which has been moved from by
  // then; this relies on scenario being declared before day.
  Impl(OperatorPeer& owner, Scenario s, const std::array<std::uint8_t, 32>& key,
       const std::array<std::uint8_t, 16>& iv, Sink sink)
      : self(owner), scenario(std::move(s)), day(scenario.today.value_or(platform::Time::Today())),
        timeline(std::move(sink)) {
    main.label = "main";
    main.script = scenario.main;
    main.peer = std::make_unique<LoopbackFramePeer>(key, iv);
    main.answered.assign(main.script.answers.size(), false);
    main.name = &OperatorPeer::MainName;
    room.label = "room";
    room.script = scenario.room;
    room.peer = std::make_unique<LoopbackFramePeer>(key, iv);
    room.answered.assign(room.script.answers.size(), false);
    room.name = &OperatorPeer::RoomName;
  }

  OperatorPeer& self;
  Scenario scenario;
  std::chrono::sys_days day;  // the session's day, which relative dates count from
  Sink timeline;
  testsupport::LoopbackHttpServer web;
  Server main;
  Server room;

  mutable std::mutex lock;  // guards the schedule, the failures and the sink
  std::condition_variable wake;
  std::vector<Due> schedule;
  std::vector<std::string> failures;
  std::atomic<bool> running{false};
  std::thread worker;
  std::optional<BodyMutator> mutator;  // used by the worker only

  // The sink runs with the mutex held, so lines from different threads come out one at a time. It
  // must not call Failures(), which takes the same non-recursive mutex.
  void Say(const std::string& line) {
    std::lock_guard g(lock);
    if (timeline) timeline(line);
  }
  // The failure is kept even when there is no sink to print it.
  void Fail(const std::string& line) {
    std::lock_guard g(lock);
    failures.push_back(line);
    if (timeline) timeline("peer error: " + line);
  }

  // All delays count from the one moment of this call, not from the action before: delays of 0.5
  // and 2 fall due 1.5 seconds apart. The cast is needed because fractional seconds do not convert
  // implicitly to the clock's whole ticks.
  void Plan(Server& server, const std::vector<Action>& actions) {
    auto now = clock::now();
    {
      std::lock_guard g(lock);
      for (const Action& a : actions)
        schedule.push_back({now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(a.after)),
                            &server, a});
    }
    // Notified after the mutex is released, so the woken worker does not have to wait for this
    // thread to let go of it.
    wake.notify_all();
  }

  void Perform(Server& server, const Action& action) {
    if (action.close) {
      Say(std::string("peer ") + server.label + ": closes the connection");
      server.peer->Close();
      return;
    }
    // Mutation applies to room messages that really go out. A waiting one takes the ordinary path
    // below, where it is checked and reported as not sent.
    if (mutator && &server == &room && action.waiting.empty()) {
      SendMutated(action);
      return;
    }
    std::vector<std::uint8_t> body;
    std::string error;
    if (!self.Encode(action.fields, body, error)) {
      Fail(std::string(server.label) + " message " + std::to_string(action.id) + ": " + error);
      return;
    }
    const std::string message = std::to_string(action.id) + " " + server.name(action.id);
    // Said before the send, so the client's response cannot come ahead of it on the timeline.
    if (action.waiting.empty()) Say(std::string("peer ") + server.label + " > " + message);
    // Sent as written, so the client's side of a wrong body shows too.
    if (!OperatorPeer::ReadsAsLayout(&server == &room, action.id, body, error))
      Fail(std::string(server.label) + " message " + message + ": the body does not fit its layout: " + error);
    // A waiting action stops only here, after its fields were encoded and compared with the
    // layout, so a mistake in it is reported although nothing is sent.
    if (!action.waiting.empty()) {
      Say(std::string("peer ") + server.label + ": " + message + " not sent (waiting: " + action.waiting + ")");
      return;
    }
    server.peer->Send(action.id, body);
  }

  // Mutations come in two stages: Mutate changes the id and the fields before encoding, and
  // ApplyToBytes cuts and flips the encoded bytes. The layout check is left out, since a mutated
  // body is expected to break it.
  void SendMutated(const Action& action) {
    BodyMutator::Mutated m = mutator->Mutate(action.id, action.fields);
    std::vector<std::uint8_t> body;
    std::string error;
    if (!self.Encode(m.fields, body, error)) {
      Fail("room message " + std::to_string(action.id) + ": " + error);
      return;
    }
    BodyMutator::ApplyToBytes(m, body);
    // The line names the scripted id while m.id is what goes out. A message 5 shifted by 97 reads
    // as 5 with "mutated: sent as id 102".
    Say("peer room > " + std::to_string(action.id) + " " + room.name(action.id) +
        (m.what.empty() ? "" : " (mutated: " + m.what + ")"));
    room.peer->Send(m.id, body);
  }

  // The first answer in script order that listens for this id and is not used up takes the
  // message; later ones are not tried, even when its expected fields differ. A message without an
  // answer leaves just its timeline line and is no failure.
  void OnMessage(Server& server, const PeerMessage& m) {
    Say(std::string("peer ") + server.label + " < " + std::to_string(m.id) + " " + server.name(m.id));
    for (std::size_t i = 0; i < server.script.answers.size(); ++i) {
      const Answer& a = server.script.answers[i];
      if (a.on != m.id) continue;
      {
        // The lock ends with this block because Fail and Plan below take the same mutex.
        std::lock_guard g(lock);
        // A used-up answer lets the next one for the same id have its turn. With two answers for
        // an id, the first marked once, the first message gets the first answer and later messages
        // get the second.
        if (a.once && server.answered[i]) continue;
        // Marked before the body is checked, so a message that fails the check uses up a once
        // answer too.
        server.answered[i] = true;
      }
      std::string error;
      if (a.expect && !self.Matches(*a.expect, m.body, error, &server.lastSequence)) {
        Fail(std::string(server.label) + " message " + std::to_string(m.id) + " " + server.name(m.id) + ": " + error +
             " (body " + Hex(m.body) + ")");
        return;
      }
      Plan(server, a.send);
      return;
    }
  }

  // The worker: sends what is due and notices new connections. It never holds
  // the schedule's lock while it calls a server: a server runs the answer rule
  // under its own lock, and the rule takes the schedule's.
  void Run() {
    while (running) {
      for (Server* s : {&main, &room}) {
        int now = s->peer->connections();
        if (now > s->connectionsSeen) {
          // Takes over the whole count, so two connections that arrive between two rounds plan
          // onConnect once.
          s->connectionsSeen = now;
          Say(std::string("peer ") + s->label + ": client connected");
          Plan(*s, s->script.onConnect);
        }
      }
      std::vector<Due> ready;
      {
        std::unique_lock g(lock);
        // No condition is tested after the wait, since an early wake merely runs one more round.
        // The timeout also paces the loop: new connections notify nobody and are found by asking
        // every 10 ms or so.
        wake.wait_for(g, std::chrono::milliseconds(10));
        auto now = clock::now();
        // Due entries are moved out under the mutex and performed after it is released; the others
        // stay for a later round.
        for (auto it = schedule.begin(); it != schedule.end();) {
          if (it->at <= now) {
            ready.push_back(std::move(*it));
            it = schedule.erase(it);
          } else {
            ++it;
          }
        }
      }
      // The schedule is in order of planning, not of time. The stable sort keeps that order for
      // equal times, which actions of one plan with the same delay have.
      std::stable_sort(ready.begin(), ready.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
      for (Due& d : ready) Perform(*d.server, d.action);
    }
  }
};

OperatorPeer::OperatorPeer(Scenario scenario, const std::array<std::uint8_t, 32>& key,
                           const std::array<std::uint8_t, 16>& iv, Sink timeline)
    : impl_(std::make_unique<Impl>(*this, std::move(scenario), key, iv, std::move(timeline))) {}

// Stop joins the worker; destroying a thread that is still joinable would end the program.
OperatorPeer::~OperatorPeer() { Stop(); }

// Has to come before Start, because the worker reads mutator without a lock. A second call
// replaces the mutator, and its count of messages per id starts again from zero.
void OperatorPeer::MutateRoomBodies(std::uint64_t seed, double rate) { impl_->mutator.emplace(seed, rate); }

void OperatorPeer::Start() {
  Impl& m = *impl_;
  // Routes are grouped because one handler serves a whole path. Within a group they keep the
  // scenario's order, on which the choice between them depends.
  std::map<std::string, std::vector<WebRoute>> byPath;
  for (const WebRoute& route : m.scenario.web) byPath[route.path].push_back(route);
  for (const auto& entry : byPath) {
    const std::string& path = entry.first;
    // The handler owns a copy of its routes, since byPath is gone when Start returns.
    auto handler = [this, routes = entry.second](const testsupport::RecordedRequest& r) {
      // A form value wins over a query value of the same name, and a name found in neither gives
      // no value.
      auto valueOf = [&r](const std::string& name) -> std::optional<std::string> {
        if (auto it = r.formValues.find(name); it != r.formValues.end()) return it->second;
        if (auto it = r.queryValues.find(name); it != r.queryValues.end()) return it->second;
        return std::nullopt;
      };
      const WebRoute* chosen = nullptr;
      for (const WebRoute& route : routes) {
        // A route without a method takes requests of all methods.
        if (!route.method.empty() && route.method != r.method) continue;
        bool fits = true;
        // Every condition must hold, and a missing value equals nothing, not even an empty text. A
        // route without conditions always fits here, so it belongs after the more specific ones of
        // its path.
        for (const auto& [name, value] : route.when) fits = fits && valueOf(name) == Fill(value);
        if (fits) {
          chosen = &route;
          break;
        }
      }
      if (!chosen) {
        impl_->Fail("web " + r.method + " " + r.target + ": no scripted answer");
        return testsupport::HttpReply{404, {}, ""};
      }
      impl_->Say("peer web " + r.method + " " + r.path);
      // A differing form value is recorded as a failure, but the scripted reply still goes out and
      // the client can carry on.
      for (const auto& [name, value] : chosen->expectForm) {
        auto got = valueOf(name);
        if (got != Fill(value))
          impl_->Fail("web " + r.path + ": \"" + name + "\" is " + (got ? "\"" + *got + "\"" : std::string("missing")) +
                      ", expected \"" + Fill(value) + "\"");
      }
      // A binary body goes out as it is; filling placeholders could change its bytes.
      if (chosen->binary)
        return testsupport::HttpReply{chosen->status, {{"Content-Type", "application/octet-stream"}}, chosen->body};
      return testsupport::HttpReply{chosen->status, {{"Content-Type", "text/html; charset=utf-8"}}, Fill(chosen->body)};
    };
    // The path is registered for all three methods, so that a call with an unscripted one still
    // reaches the handler and is recorded as a failure.
    for (const char* method : {"GET", "POST", "HEAD"}) m.web.Route(method, path, handler);
  }
  // The rule gives no reply itself; answers leave through the schedule, which also keeps their
  // delays.
  m.main.peer->SetRule([this](const PeerMessage& msg) -> std::optional<PeerMessage> {
    impl_->OnMessage(impl_->main, msg);
    return std::nullopt;
  });
  m.room.peer->SetRule([this](const PeerMessage& msg) -> std::optional<PeerMessage> {
    impl_->OnMessage(impl_->room, msg);
    return std::nullopt;
  });
  m.web.Start();
  // Set before the thread starts, because Run ends at once when it finds this false.
  m.running = true;
  m.worker = std::thread([this] { impl_->Run(); });
}

// The worker is joined before the links stop, so it sends nothing on them afterwards. Actions not
// yet performed by then are dropped.
void OperatorPeer::Stop() {
  Impl& m = *impl_;
  // The exchange lets one call do the join, so an explicit Stop followed by the destructor's is
  // fine.
  if (m.running.exchange(false)) {
    m.wake.notify_all();
    if (m.worker.joinable()) m.worker.join();
  }
  m.main.peer->StopAnswering();
  m.room.peer->StopAnswering();
  m.web.Stop();
}

std::string OperatorPeer::WebUrl() const { return impl_->web.Url(""); }
// The scenario needs a web route for this path; without one the client gets a 404 and a failure is
// recorded.
std::string OperatorPeer::ConfigUrl() const { return impl_->web.Url("/baseinfo.html"); }
std::uint16_t OperatorPeer::mainPort() const { return impl_->main.peer->port(); }
std::uint16_t OperatorPeer::roomPort() const { return impl_->room.peer->port(); }

// Returns a copy made under the mutex, so it may be called while the session runs.
std::vector<std::string> OperatorPeer::Failures() const {
  std::lock_guard g(impl_->lock);
  return impl_->failures;
}

std::string OperatorPeer::Fill(const std::string& text) const {
  const std::pair<std::string, std::string> values[] = {
      {"{web}", WebUrl()},
      {"{main.host}", "127.0.0.1"},
      {"{main.port}", std::to_string(mainPort())},
      {"{room.host}", "127.0.0.1"},
      {"{room.port}", std::to_string(roomPort())},
  };
  // Dates are filled first, so the addresses put in below do not pass through the date step. The
  // search then goes on after each inserted value and does not look into it again.
  std::string out = FillDates(text, impl_->day);
  for (const auto& [key, value] : values)
    for (auto at = out.find(key); at != std::string::npos; at = out.find(key, at + value.size()))
      out.replace(at, key.size(), value);
  return out;
}

// Fields are written one after another without names or types, so their order is the layout. body
// is assigned at the end; on failure it keeps what it held.
bool OperatorPeer::Encode(const std::vector<Field>& fields, std::vector<std::uint8_t>& body, std::string& error) const {
  ByteBuffer buffer;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& f = fields[i];
    // Numbers go through text as well, so that a numeric field can hold a placeholder:
    // "{room.port}" in an int32 field becomes the port's digits and is parsed below.
    std::string text = f.value.is_string() ? Fill(f.value.get<std::string>()) : std::to_string(f.value.get<long long>());
    bool ok = f.type != "seq";  // the client's requests carry it, not the servers' messages
    if (f.type == "string") {
      ok = PKMAKER::make_String(buffer, text);
    } else if (f.type == "bytes") {
      std::vector<std::uint8_t> bytes;
      ok = FromHex(text, bytes) && PKMAKER::make_ByteArray(buffer, bytes);
    } else if (ok) {
      long long v = 0;
      try {
        std::size_t used = 0;
        v = std::stoll(text, &used);
        // stoll stops at the first character that is no digit. "12a" uses 2 of 3 characters and is
        // refused rather than sent as 12.
        ok = used == text.size();
      } catch (const std::exception&) {
        ok = false;
      }
      if (ok && f.type == "byte") ok = PKMAKER::make_Byte(buffer, static_cast<std::int32_t>(v));
      if (ok && f.type == "int16") ok = PKMAKER::make_short(buffer, static_cast<std::int32_t>(v));
      if (ok && f.type == "int32") ok = PKMAKER::make_Long(buffer, static_cast<std::int32_t>(v));
    }
    if (!ok) {
      error = "field " + std::to_string(i) + " (" + f.type + " \"" + text + "\") cannot be written";
      return false;
    }
  }
  body = buffer.array();
  return true;
}

// Reads the body field by field in the expected order, so a wrong type in the scenario shifts
// everything after it. Bytes after the last expected field are not looked at.
bool OperatorPeer::Matches(const std::vector<Field>& expected, const std::vector<std::uint8_t>& body,
                           std::string& error, std::int32_t* lastSequence) const {
  std::array<ByteBuffer, 1> holder;
  holder[0].allocate(static_cast<std::int32_t>(body.size()) + 1);
  holder[0].put(body);
  try {
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const Field& f = expected[i];
      std::string want = f.value.is_string() ? Fill(f.value.get<std::string>()) : std::to_string(f.value.get<long long>());
      // Values are compared as text: numbers in plain decimal and bytes in the lower-case digits
      // of Hex, so the scenario has to write them in that form.
      std::string got;
      // After 154325 as the last number, 154326 passes, 154325 fails and 154321 passes. Without
      // lastSequence, only the lower bound is tested.
      if (f.type == "seq") {
        const std::int32_t seq = PKMAKER::get_Long(holder);
        const std::int32_t last = lastSequence ? *lastSequence : 0;
        // A new connection starts again at the first number.
        if (seq < kFirstSequence || (seq <= last && seq != kFirstSequence)) {
          error = "field " + std::to_string(i) + " (seq) is " + std::to_string(seq) + ", expected " +
                  (last ? "more than " + std::to_string(last) : "at least " + std::to_string(kFirstSequence));
          return false;
        }
        // Stored at once, so the number counts as seen even when a later field of the same body
        // differs.
        if (lastSequence) *lastSequence = seq;
        continue;
      }
      if (f.type == "string") got = PKMAKER::get_String(holder);
      else if (f.type == "bytes") got = Hex(PKMAKER::get_ByteArray(holder));
      else if (f.type == "byte") got = std::to_string(PKMAKER::get_Byte(holder));
      else if (f.type == "int16") got = std::to_string(PKMAKER::get_short(holder));
      else got = std::to_string(PKMAKER::get_Long(holder));
      // A "*" accepts any value, but the field has been read all the same, which puts the next one
      // at its right place.
      if (want != "*" && got != want) {
        error = "field " + std::to_string(i) + " (" + f.type + ") is \"" + got + "\", expected \"" + want + "\"";
        return false;
      }
    }
  } catch (const MalformedMessage& e) {
    error = std::string("malformed: ") + e.what();
    return false;
  }
  return true;
}

bool OperatorPeer::ReadsAsLayout(bool room, std::int32_t id, const std::vector<std::uint8_t>& body,
                                 std::string& error) {
  std::string problem;
  // The visitor gets the reply class as its template argument and leaves the result in problem.
  // For an id without a class it is not called, and the body passes with error unchanged.
  auto read = [&]<class T>() { problem = ReadProblem<T>(body); };
  if (room ? !ForRoomOrGameReply(id, read) : !ForMainReply(id, read)) return true;
  error = problem;
  return problem.empty();
}

// The main link's own enumerations come before those of the guild and its point shop, so their
// names win for a shared number.
std::string OperatorPeer::MainName(std::int32_t id) { return FirstName<PK, IK, GUILD_PK, POINTSHOP_PK>(id); }
// DOMINO_PK comes before GAME_PK: GAME_PK's tournament members share the
// numbers of the Domino table's live messages, which are the ones sent.
// GINRUMMY_PK shares its numbers with no other family; its PACKET_MAX repeats
// R_43_GROUP's number, and the family's first name is the one sent. So does
// DOMINO99_PK's, with R_39_BONEREMOD's number. HOLDEM_PK's numbers are its
// own too; its PACKET_MAX repeats R_38_2CARDOPEN's. ANIMALDICE_PK shares its
// numbers with no other family; its PACKET_MAX repeats R_42_BET's number, and
// the family's first name is the one sent.
std::string OperatorPeer::RoomName(std::int32_t id) {
  return FirstName<ANIMALDICE_PK, COMMON_ID_PK, COMMON_PK, DOMINO_PK, GAME_PK, VARU_PK, BANTING_PK, GINRUMMY_PK,
                   DOMINO99_PK, HOLDEM_PK>(id);
}

bool ReadWireKey(const std::string& configPath, std::array<std::uint8_t, 32>& key, std::array<std::uint8_t, 16>& iv,
                 std::string& error) {
  std::ifstream in(configPath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = platform::ParseJson(text.str());
  // A file that cannot be opened leaves the stream failed, so this one test covers both a missing
  // file and a text that is not JSON.
  if (!in || !parsed) {
    error = "cannot read the configuration " + configPath;
    return false;
  }
  const platform::Json& wireJ = (*parsed.value)["wire"];
  auto k = platform::JsonMemberText(wireJ, "key");
  auto v = platform::JsonMemberText(wireJ, "iv");
  std::vector<std::uint8_t> kb, vb;
  // The sizes are tested before the copies below, since std::copy does not check the bounds of the
  // fixed arrays. Two digits make a byte, hence 64 digits for 32 bytes and 32 for 16. key and iv
  // stay unchanged when this fails.
  if (!k || !v || !FromHex(*k, kb) || !FromHex(*v, vb) || kb.size() != 32 || vb.size() != 16) {
    error = configPath + ": wire.key and wire.iv must be 64 and 32 hex digits";
    return false;
  }
  std::copy(kb.begin(), kb.end(), key.begin());
  std::copy(vb.begin(), vb.end(), iv.begin());
  return true;
}

}  // namespace operatorpeer
