#pragma once
// A clean client for the main server's handler sets: the dispatcher's body
// holder, a recording popup stack (close by id matches by containment, as the
// shell's does), recorded lobby calls, and a recording main connection whose
// sent requests can be read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "comm/socket/PKMAKER.h"
#include "core/CoreHooks.h"
#include "core/cGlobalInfos.h"
#include "dispatch/MainConnectionHandlers.h"
#include "dispatch/PopupLinks.h"
#include "dispatch/SceneLinks.h"
#include "dispatch/cSocketProcess.h"
#include "dispatch/handlers/HandlerSupport.h"
#include "dispatch/handlers/LobbyHandlerLinks.h"
#include "platform/engine/Log.h"
#include "platform/services/Device.h"
#include "tests/support/EngineFixture.h"
#include "tests/wire/RecordingSender.h"

namespace handlertest {

// One call into the popup stack: "open", "close" or "send".
struct PopupCall {
  std::string kind;
  std::string id;
  std::string method;
  platform::Value arg;
  bool bClose = false;
};

class MainHandlerTest : public testsupport::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    ResetAll();
    platform::Log::Clear();
    MainDispatchLinks::Holder = [this] { return ByteBufferHolder(holder); };
    PopupLinks::Opener = [this](const std::string& id, const platform::Value& arg, bool bClose) {
      popups.push_back({"open", id, "", arg, bClose});
      open.push_back(id);
    };
    PopupLinks::Closer = [this](const std::string& id) {
      popups.push_back({"close", id, "", {}, false});
      auto it = std::find_if(open.begin(), open.end(),
                             [&](const std::string& o) { return o.find(id) != std::string::npos; });
      if (it != open.end()) open.erase(it);
    };
    PopupLinks::Sender = [this](const std::string& id, const std::string& method, const platform::Value& arg) {
      popups.push_back({"send", id, method, arg, false});
    };
    PopupLinks::OpenCheck = [this](const std::string& id) {
      return std::find(open.begin(), open.end(), id) != open.end();
    };
    SceneLinks::LoadingOn = [this](float seconds) { blockers.push_back(seconds); };
    SceneLinks::LoadingOff = [this] { ++loadingOffs; };
    LobbyHandlerLinks::SetBadge = [this](const std::string& key, int count) {
      badges.push_back(key + "=" + std::to_string(count));
    };
    LobbyHandlerLinks::SetButton = [this](const std::string& key, int state) {
      buttons.push_back(key + "=" + std::to_string(state));
    };
  }
  void TearDown() override {
    ResetAll();
    EngineTest::TearDown();
  }
  static void ResetAll() {
    cGlobalInfos::ResetForTests();
    MainDispatchLinks::ResetForTests();
    PopupLinks::ResetForTests();
    SceneLinks::ResetForTests();
    CoreHooks::ResetForTests();
    LobbyHandlerLinks::ResetForTests();
    cSocketProcess::ResetForTests();
    platform::Device::ResetForTests();
  }

  // Writes a message into the body holder.
  template <class T>
  void Put(T message) {
    holder[0].clear();
    message.get(holder[0]);
  }
  // Runs the handler a set registers for the id; fails when it has none.
  void Run(const mainhandlers::Entries& entries, std::int32_t id) {
    for (const auto& [entryId, handler] : entries)
      if (entryId == id) {
        handler();
        return;
      }
    ADD_FAILURE() << "no handler for " << id;
  }
  template <class T>
  void Deliver(const mainhandlers::Entries& entries, std::int32_t id, T message) {
    Put(std::move(message));
    Run(entries, id);
  }
  // The request sent as the i-th packet, read back with its fields.
  template <class T>
  T Sent(std::size_t i = 0) {
    T request;
    EXPECT_LT(i, connection.sent.size());
    if (i >= connection.sent.size()) return request;
    EXPECT_EQ(connection.sent[i].id, T::kId);
    ReceiveHolder body;
    body[0].clear();
    for (std::uint8_t b : connection.sent[i].body) PKMAKER::make_Byte(body[0], b);
    request.set(ByteBufferHolder(body));
    return request;
  }
  // The popup calls as "open Shop", "send Shop.RefreshItem", "close RoomList".
  std::vector<std::string> PopupTrace() const {
    std::vector<std::string> trace;
    for (const PopupCall& c : popups)
      trace.push_back(c.kind + " " + c.id + (c.method.empty() ? "" : "." + c.method) +
                      (c.kind == "open" ? (c.bClose ? " closable" : " fixed") : ""));
    return trace;
  }

  ReceiveHolder holder;
  wiretest::RecordingSender connection{Link::Main};
  std::vector<PopupCall> popups;
  std::vector<std::string> open;
  std::vector<float> blockers;
  int loadingOffs = 0;
  std::vector<std::string> badges;
  std::vector<std::string> buttons;
};

}  // namespace handlertest
