// The table scene "Game36" as the assembled client builds it: the client
// started as app/main.cpp starts it, the main server's hand-over to a room
// server, the room entry, and then the room's messages through the scene's own
// dispatcher. Nothing is filled or placed by the test: what the table shows
// comes from the app's links and the scene builders.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/lib/Client.h"
#include "app/lib/FirstScene.h"
#include "app/lib/ScriptedPlayer.h"
#include "comm/socket/ByteBuffer.h"
#include "comm/socket/CryptAES.h"
#include "comm/socket/GameSocket.h"
#include "comm/socket/SubGameSocket.h"
#include "core/ClientConfig.h"
#include "core/Config.h"
#include "core/DBManager.h"
#include "core/Hook.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/cGlobalInfos.h"
#include "comm/web/webConnectInfo.h"
#include "dispatch/cGameSocketProcess.h"
#include "dispatch/cSocketProcess.h"
#include "games/darez/DarezCards.h"
#include "games/darez/DarezMessages.h"
#include "games/darez/DarezMyCardMod.h"
#include "lobby/tutorial/PanelTutorial.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/services/Files.h"
#include "platform/services/MainThread.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "shell/skeletal/SpineEffect.h"
#include "shell/text/StringTables.h"
#include "shell/ticker/MessageScroll.h"
#include "shell/widgets/ButtonChildren.h"
#include "table/GameCard.h"
#include "table/GamePlayer.h"
#include "table/GamePopupManager.h"
#include "table/TableWidgets.h"
#include "table/widgets/GameChat.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "table/widgets/GameUserInfo.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackFramePeer.h"
#include "tests/app/AssembledClientFixture.h"
#include "tests/support/TestState.h"
#include "wire/channel/ChannelMessages.h"
#include "wire/lobby/LoginMessages.h"
#include "wire/lobby/ProfileMessages.h"
#include "wire/lobby/SuccessMessages.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"
#include "wire/room/CommonMessages.h"

namespace {

using assembled::BodyOf;
using assembled::Bytes;
using platform::GameObject;

template <class M>
M Read(const testsupport::PeerMessage& m) {
  ReceiveHolder holder;
  holder[0].put(m.body);
  M out;
  out.set(holder);
  return out;
}

stCHAIR Chair(int serial, const std::string& nick, int vip) {
  stCHAIR c;
  c.stUSER.nSERIAL = serial;
  c.stUSER.szID = nick;
  c.stPHOTO.nVIPTYPE = vip;
  c.nSTATE = nick.empty() ? 0 : 1;
  c.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(250000);
  return c;
}

stCARD Card(int number, int suit) { return GameCardUtils::Make(number, suit); }

class AssembledTable : public assembled::AssembledClient {
 protected:
  void TearDown() override {
    SubGameSocket::ResetForTests();
    room.reset();
    AssembledClient::TearDown();
  }

  // Starts the client as main.cpp does and takes it to the table: logged in
  // on the main server, handed over to the room server, entered, seated as
  // "me" (serial 1, VIP 2) with "ann" (serial 0, VIP 3) and "cid" (serial 3).
  void EnterTable() {
    StartClient();
    ConnectPeer();
    const auto key = ClientConfig::Bytes<32>("wire.key");
    const auto iv = ClientConfig::Bytes<16>("wire.iv");
    room = std::make_unique<testsupport::LoopbackFramePeer>(*key, *iv);
    FromMain(R_00_SUCC_LOGIN01::kId, BodyOf(R_00_SUCC_LOGIN01{}));
    R_00_REF_MAINMYINFO01 me;
    me.szID = "me";
    me.szNICK = "me";
    FromMain(R_00_REF_MAINMYINFO01::kId, BodyOf(me));
    R_00_RECON_GAMECHANNEL01 handOver;
    handOver.szIP = "127.0.0.1";
    handOver.nPORT = room->port();
    handOver.szGAMECODE = "36";
    handOver.nPLAYERCNT = 4;
    FromMain(R_00_RECON_GAMECHANNEL01::kId, BodyOf(handOver));

    // The room entry: connected, the connection information, the acknowledgement.
    ASSERT_GT(FramesUntil([&] { return room->connections() > 0; }, 600), 0);
    room->Send(R_ID_CONNECTED::kId, BodyOf(R_ID_CONNECTED{}));
    ASSERT_GT(FramesUntil([&] { return !Requests(S_ID_CONNECT_INFO::kId).empty(); }, 600), 0);
    R_ID_INTOROOMOK ok;
    ok.stANTE = stINT64::FromInt64(1000);
    R_ID_CHAIRSTATE chairs;
    chairs.lCHAIRS = {Chair(0, "ann", 3), Chair(1, "me", 2), Chair(2, "", 0), Chair(3, "cid", 0)};
    Bytes bytes = room->Frame(R_ID_INTOROOMOK::kId, BodyOf(ok));
    const Bytes seats = room->Frame(R_ID_CHAIRSTATE::kId, BodyOf(chairs));
    bytes.insert(bytes.end(), seats.begin(), seats.end());
    room->SendBytes(bytes);
    FramesUntil([] { return Active() == "Game36" && !platform::SceneManager::isLoading(); }, 900);
    ASSERT_EQ(Active(), "Game36");
    Drain();
    Frames(30);
  }

  static std::string Active() {
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    return active ? active->name() : std::string();
  }
  void FromMain(std::int32_t id, const Bytes& body) {
    const std::size_t before = GameSocket::m_ReadByteBuffer().Count();
    peer->Send(id, body);
    ASSERT_TRUE(peer->WaitUntil([&] { return GameSocket::m_ReadByteBuffer().Count() > before; }));
    FramesUntil([] { return GameSocket::m_ReadByteBuffer().Count() == 0; }, 300);
  }
  // A room message handed to the scene's dispatcher, and the frames until it took it.
  template <class M>
  void FromRoom(M m) {
    const std::size_t before = SubGameSocket::m_ReadByteBuffer().Count();
    room->Send(M::kId, BodyOf(std::move(m)));
    ASSERT_TRUE(room->WaitUntil([&] { return SubGameSocket::m_ReadByteBuffer().Count() > before; }));
    Drain();
  }
  void Drain() {
    FramesUntil([] { return SubGameSocket::m_ReadByteBuffer().Count() == 0; }, 300);
    Frames(1);
  }
  std::vector<testsupport::PeerMessage> Requests(std::int32_t id) const {
    std::vector<testsupport::PeerMessage> out;
    for (auto& m : room->Received())
      if (m.id == id) out.push_back(m);
    return out;
  }
  // Waits, with a bound, until the room server holds n requests of id.
  bool WaitRequests(std::int32_t id, std::size_t n) {
    FramesUntil([&] { return Requests(id).size() >= n; }, 600);
    return Requests(id).size() >= n;
  }

  // Plays the player's steps (taps, typing) through the app's scripted player.
  void Play(const nlohmann::json& steps) {
    app::ScriptedPlayer player;
    auto parsed = platform::ParseJson(steps.dump());
    ASSERT_TRUE(parsed.value);
    player.Load("table", *parsed.value);
    std::vector<std::string> lines;
    player.Begin([&](const std::string& line) { lines.push_back(line); });
    for (int i = 0; i < 3000 && !player.finished(); ++i) {
      platform::Engine::Step(testsupport::kFrame);
      player.AfterFrame(testsupport::kFrame);
    }
    EXPECT_TRUE(player.succeeded()) << player.failure() << "\n" << testing::PrintToString(lines);
  }

  // Presses the mouse over a world-space UI object, at a height from its
  // bottom (0) to its top (1), and keeps it down.
  static void PressOn(platform::Graphic* graphic, float height = 0.5f) {
    platform::Vector3 corners[4];
    graphic->rectTransform()->GetWorldCorners(corners);
    const platform::Vector3 at{(corners[0].x + corners[2].x) / 2, corners[0].y + (corners[2].y - corners[0].y) * height,
                               corners[0].z};
    platform::Input::QueueMousePosition(platform::RectTransformUtility::WorldToScreenPoint(platform::Camera::main(), at));
    platform::Input::QueueMouseDown(0);
  }

  static MessageScroll* Ticker() { return MessageScroll::Instance(); }
  static bool TickerShows(const std::string& text) {
    MessageScroll* t = Ticker();
    return t && t->l_Text && t->l_Text->plainText().find(text) != std::string::npos;
  }
  static platform::render::RenderStats Draw(const std::string& file) {
    platform::render::SceneRenderer renderer;
    auto picture = renderer.Render();
    EXPECT_TRUE(platform::render::WritePng(picture, ::testing::TempDir() + "/" + file));
    return renderer.stats();
  }

  // The own cards dealt onto the arranging screen, with the ace of diamonds among them.
  void Deal() {
    R_36_DIVIDE deal;
    deal.nDIVIDETIME = 3500;
    for (int serial : {0, 1, 3}) {
      st36_DIVIDEDATA user;
      user.stUSER.nSERIAL = serial;
      for (int i = 0; i < 13; ++i) {
        st36_BCARD card;
        card.stINFO = serial == 1 ? Card(i + 1, 1 + i % 4) : GameCardUtils::BackCard();
        user.lCARDS.push_back(card);
      }
      deal.lUSERS.push_back(user);
    }
    FromRoom(deal);
    FramesUntil([] { return !Kelvane::ActionPlayer::IsPlaying("Card"); }, 900);
    Frames(30);
  }

  std::unique_ptr<testsupport::LoopbackFramePeer> room;
};

// Every ticker line the room and the channel server send, and the chat
// refusal while the cards are arranged, shows on the table's ticker.
TEST_F(AssembledTable, EveryServerLineAndTheChatRefusalShowOnTheTicker) {
  EnterTable();
  ASSERT_NE(Ticker(), nullptr);
  auto message = [](int type, const std::string& text) {
    R_ID_MESSAGE m;
    m.nTYPE = type;
    m.szMSG = text;
    m.nCLOSESEC = 1;
    return m;
  };
  auto gameMessage = [](int type, int quest, const std::string& text) {
    R_ID_GAMEMESSAGE m;
    m.nTYPE = type;
    m.nQUEST = quest;
    m.szMSG = text;
    m.nCLOSESEC = 1;
    return m;
  };
  auto channel = [](int form, const std::string& text) {
    R_99_CR_EXE_SENDMESSAGE_TEXT01 m;
    m.nMESSAGEFORM = form;
    (form == 2 ? m.szJACKPOT_MESSAGE : m.szMESSAGE) = text;
    m.nCLOSESEC = 1;
    return m;
  };
  struct Line {
    std::string text;
    std::function<void()> send;
  };
  const std::vector<Line> lines = {
      {"room notice", [&] { FromRoom(message(1, "room notice")); }},
      {"room notice styled", [&] { FromRoom(message(3, "room notice styled")); }},
      {"game line", [&] { FromRoom(gameMessage(1, 0, "game line")); }},
      {"quest line", [&] { FromRoom(gameMessage(3, 11, "quest line")); }},
      {"channel line", [&] { FromRoom(channel(1, "channel line")); }},
      {"jackpot line", [&] { FromRoom(channel(2, "jackpot line")); }},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(line.text);
    line.send();
    FramesUntil([&] { return TickerShows(line.text); }, 120);
    EXPECT_TRUE(TickerShows(line.text));
    FramesUntil([] { return !Ticker()->m_isPlaying; }, 600);
  }

  // While the own cards are arranged the chat button refuses on the ticker.
  Deal();
  ASSERT_TRUE(platform::FindObjectOfType<DarezMyCardMod>()->gameObject()->activeInHierarchy());
  Play(nlohmann::json::array({{{"tap", "Canvas/ChatPanel/ChatButton"}}}));
  const std::string refusal = STM::Get("T_13POKER_CANT_CHAT_SETTING_CARDS");
  ASSERT_FALSE(refusal.empty());
  FramesUntil([&] { return TickerShows(refusal); }, 120);
  EXPECT_TRUE(TickerShows(refusal)) << Ticker()->l_Text->plainText();
  Frames(30);  // the line has slid down
  Draw("assembled-table-ticker.png");
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty()) << testing::PrintToString(platform::Log::DeveloperErrors());
}

// The menu's tutorial shows the guide's pages; the chat's macro tab keeps and
// sends a phrase; the seats and the user card carry VIP frames; holding the
// own seat shows the nickname.
TEST_F(AssembledTable, TheMenuTheChatTheSeatsAndTheUserCardCarryTheirWidgets) {
  EnterTable();
  // What the player taps lies on the screen.
  for (const char* path : {"Canvas/MenuManager(Clone)/Menu", "Canvas/AutoSet", "Canvas/ChatPanel/ChatButton",
                           "Canvas/GamePanelGiftQuest(Clone)/Handle"}) {
    GameObject* object = GameObject::Find(path);
    ASSERT_NE(object, nullptr) << path;
    platform::Vector3 corners[4];
    object->GetComponent<platform::RectTransform>()->GetWorldCorners(corners);
    for (const platform::Vector3& corner : corners) {
      const platform::Vector2 at = platform::RectTransformUtility::WorldToScreenPoint(nullptr, corner);
      EXPECT_TRUE(at.x >= 0 && at.x <= platform::Screen::width() && at.y >= 0 && at.y <= platform::Screen::height())
          << path << " reaches " << at.x << ", " << at.y;
    }
  }

  Play(nlohmann::json::array({{{"tap", "Canvas/MenuManager(Clone)/Menu"}},
                              {{"wait", 0.5}},
                              {{"tap", "Canvas/MenuManager(Clone)/Tutorial"}},
                              {{"wait", 0.5}}}));
  auto* tutorial = platform::FindObjectOfType<GameTutorial>();
  ASSERT_NE(tutorial, nullptr);
  auto* pages = tutorial->GetComponent<PanelTutorial>();
  ASSERT_NE(pages, nullptr);
  const TextureItemObj* guide = DBManager::GetGuideInfo(std::string("36"));
  ASSERT_NE(guide, nullptr);
  ASSERT_GT(guide->GetCount(), 0);
  const auto shownPages = tutorial->gameObject()->GetComponentsInChildren<ItemTutorial>();
  EXPECT_EQ(static_cast<int>(shownPages.size()), guide->GetCount());
  for (ItemTutorial* page : shownPages) EXPECT_NE(page->mainTex->texture, nullptr);
  Draw("assembled-table-tutorial.png");
  // Its close button closes the table's popup.
  Play(nlohmann::json::array({{{"tap", "Canvas/GamePopupManager/GameTutorial(Clone)/Close"}}, {{"wait", 0.5}}}));
  EXPECT_EQ(GamePopupManager::OpenCount(), 0);

  // The macro tab shows the stored phrases; a phrase's button sends it as chat.
  Play(nlohmann::json::array({{{"tap", "Canvas/ChatPanel/ChatButton"}}, {{"tap", "Canvas/GameChattingTab(Clone)/Macro"}}}));
  Frames(2);  // the macro page starts and shows the stored phrases
  auto* macros = platform::FindObjectOfType<GameMacro>(true);
  ASSERT_NE(macros, nullptr);
  ASSERT_EQ(macros->inputField.size(), 10u);
  const std::string phrase = macros->inputField[0]->text();
  EXPECT_FALSE(phrase.empty());
  EXPECT_EQ(phrase, Config::getString(CONFIGIDX::MACROCHAT_01));
  Draw("assembled-table-macros.png");
  Play(nlohmann::json::array({{{"tap", "Canvas/GameChattingTab(Clone)/MacroPage/Send1"}}}));
  ASSERT_TRUE(WaitRequests(S_ID_REQ_CHAT::kId, 1));
  const auto chat = Read<S_ID_REQ_CHAT>(Requests(S_ID_REQ_CHAT::kId).front());
  EXPECT_EQ(chat.szREQID, "me");
  EXPECT_EQ(chat.szMSG, phrase);
  Play(nlohmann::json::array({{{"tap", "Canvas/GameChattingTab(Clone)/Close"}}}));

  // VIP frames: the own seat shows level 2's, ann's seat level 3's, cid has none.
  GamePlayer* own = GamePlayer::Shown(0);
  GamePlayer* ann = GamePlayer::Shown(3);
  GamePlayer* cid = GamePlayer::Shown(2);
  ASSERT_TRUE(own && ann && cid);
  ASSERT_TRUE(own->vipFrame && ann->vipFrame && cid->vipFrame);
  EXPECT_TRUE(own->vipFrame->gameObject()->activeSelf());
  EXPECT_EQ(own->vipFrame->image->sprite, "vip_frame_2");
  EXPECT_EQ(ann->vipFrame->image->sprite, "vip_frame_3");
  EXPECT_FALSE(cid->vipFrame->gameObject()->activeSelf());
  // The user card of ann, as the room answers a tap on her seat.
  R_ID_USERINFO info;
  info.stUSER.szID = "ann";
  info.stPHOTO.nVIPTYPE = 3;
  FromRoom(info);
  Frames(30);
  auto* card = platform::FindObjectOfType<GameUserInfo>();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->vipFrame);
  EXPECT_TRUE(card->vipFrame->gameObject()->activeInHierarchy());
  EXPECT_EQ(card->vipFrame->image->sprite, "vip_frame_3");
  Draw("assembled-table-user-card.png");
  GamePopupManager::CloseAll();
  Frames(30);

  // The own seat in amount mode (a tap on its photo), then held on its frame:
  // the nickname shows while it is held, the amount again once released.
  PressOn(own->photoUnder.get());
  Frames(2);
  platform::Input::QueueMouseUp(0);
  Frames(40);
  ASSERT_FALSE(own->isName);
  auto* frame = own->transform()->Find("View")->gameObject()->GetComponent<platform::Image>();
  PressOn(frame, 0.08f);  // below the photo, on the money
  Frames(2);
  EXPECT_TRUE(own->lbNickname->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(own->lbNickname->color.a, 1.0f);
  EXPECT_FLOAT_EQ(own->lbGab->color.a, 0.0f);
  platform::Input::QueueMouseUp(0);
  Frames(2);
  EXPECT_FLOAT_EQ(own->lbGab->color.a, 1.0f);
  EXPECT_FLOAT_EQ(own->lbNickname->color.a, 0.0f);
  EXPECT_FALSE(own->isName);
}

// Auto play: the auto-mode buttons ask for it and the room's answer switches
// them and the guide. The bonus money of another seat, a collected quest, time
// quests in minutes, the jackpot's ace faces and the arranging screen's input
// block act on the table.
TEST_F(AssembledTable, AutoPlayEffectsQuestsAndJackpotFacesActOnTheTable) {
  EnterTable();

  Play(nlohmann::json::array({{{"tap", "Canvas/AutoSet"}}}));
  ASSERT_TRUE(WaitRequests(S_ID_REQ_AUTOSET::kId, 1));
  EXPECT_EQ(Read<S_ID_REQ_AUTOSET>(Requests(S_ID_REQ_AUTOSET::kId)[0]).nAUTOSTATE, 0);
  auto* guide = platform::FindObjectOfType<GameAutoGuide>();
  ASSERT_NE(guide, nullptr);
  EXPECT_FALSE(guide->guide->activeSelf());
  R_ID_AUTOSET on;
  on.nISAUTO = 1;
  FromRoom(on);
  EXPECT_TRUE(guide->guide->activeSelf());
  Draw("assembled-table-auto.png");
  Play(nlohmann::json::array({{{"tap", "Canvas/AutoRelease"}}}));
  ASSERT_TRUE(WaitRequests(S_ID_REQ_AUTOSET::kId, 2));
  EXPECT_EQ(Read<S_ID_REQ_AUTOSET>(Requests(S_ID_REQ_AUTOSET::kId)[1]).nAUTOSTATE, 1);
  R_ID_AUTOSET off;
  FromRoom(off);
  EXPECT_FALSE(guide->guide->activeSelf());
  EXPECT_TRUE(GameObject::Find("Canvas/AutoSet")->activeSelf());

  // Bonus money to ann plays effect 5 at her seat.
  auto effects = [](const std::string& skeleton) {
    return ResourcePool::GetAll<SpineEffectItem>([&](SpineEffectItem* item) {
      return item->gameObject()->activeInHierarchy() && item->_data.asset && item->_data.asset->name() == skeleton;
    });
  };
  R_ID_ADD_SUBMONEY bonus;
  bonus.stUSER.nSERIAL = 0;
  bonus.stUSER.szID = "ann";
  bonus.stHAVEMONEY.stHAVEMONEY = stINT64::FromInt64(300000);
  FromRoom(bonus);
  const auto played = effects("GET_GOLD");
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0]->transform()->position(), GamePlayer::Shown(3)->transform()->position());

  // The quest list in the opened panel: a time quest counts minutes; collecting
  // a ready one plays the collect effect.
  Play(nlohmann::json::array({{{"tap", "Canvas/GamePanelGiftQuest(Clone)/Handle"}}, {{"wait", 1}}}));
  R_ID_RECLIST_QUEST quests;
  stID_QUEST time;
  time.szQUESTCODE = "QT_PLAYTIME_DAY";
  time.szTITLE = "Play an hour";
  time.nCURVALUE = 3600;
  time.nMAXVALUE = 7200;
  time.nQUESTSTATE = 1;
  stID_QUEST ready;
  ready.szQUESTCODE = "QT_WIN_DAY";
  ready.szTITLE = "Win three hands";
  ready.nCURVALUE = 3;
  ready.nMAXVALUE = 3;
  ready.nQUESTSTATE = 0;
  quests.lQUESTLIST = {time, ready};
  FromRoom(quests);
  Frames(30);
  std::vector<std::string> progress;
  GameQuestItem* collectable = nullptr;
  for (GameQuestItem* item : platform::FindObjectsOfType<GameQuestItem>(false)) {
    progress.push_back(item->progress->text);
    if (item->_data.nQUESTSTATE == 0) collectable = item;
  }
  EXPECT_NE(std::find(progress.begin(), progress.end(), "60 / 120"), progress.end()) << testing::PrintToString(progress);
  EXPECT_NE(std::find(progress.begin(), progress.end(), "3 / 3"), progress.end()) << testing::PrintToString(progress);
  ASSERT_NE(collectable, nullptr);
  Draw("assembled-table-quests.png");
  collectable->OnReceive();
  Frames(1);
  EXPECT_EQ(effects("GET_POINT").size(), 1u);
  ASSERT_TRUE(WaitRequests(S_ID_REQ_QUESTREWARD::kId, 1));

  // The jackpot at 95: the four aces show their jackpot faces, on the dealt cards too.
  R_97_JACKPOTPREVIEW preview;
  preview.nPER = 95;
  FromRoom(preview);
  GameCardManager* faces = GameCardManager::Instance();
  ASSERT_NE(faces, nullptr);
  for (int suit = 1; suit <= 4; ++suit) EXPECT_EQ(faces->GetCardImage(Card(1, suit)), std::to_string(100 + (suit - 1) * 13 + 1));
  // A tap on ann's photo reaches her seat, until the arranging screen blocks the seats.
  auto firstHitAtAnn = [] {
    platform::Vector3 corners[4];
    GamePlayer::Shown(3)->photoUnder->rectTransform()->GetWorldCorners(corners);
    platform::PointerEventData probe;
    probe.position = platform::RectTransformUtility::WorldToScreenPoint(platform::Camera::main(), (corners[0] + corners[2]) * 0.5f);
    std::vector<platform::RaycastResult> hits;
    platform::EventSystem::current()->RaycastAll(probe, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
  };
  GameObject* hit = firstHitAtAnn();
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->GetComponentInParent<GamePlayer>(), GamePlayer::Shown(3)) << hit->name();
  Deal();
  hit = firstHitAtAnn();
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name(), "WorldUIInputBlock");
  auto* screen = platform::FindObjectOfType<DarezMyCardMod>();
  ASSERT_NE(screen, nullptr);
  const auto ace = std::find_if(screen->_cards.begin(), screen->_cards.end(),
                                [](const platform::Ref<DarezGameCard>& c) { return c && c->CardInfo().nNO == 1 && c->CardInfo().nTYPE == 1; });
  ASSERT_NE(ace, screen->_cards.end());
  EXPECT_EQ((*ace)->render->sprite, "101");
  // The arranging screen blocks the world UI (the seats) while it is open.
  auto* block = ResourceContainer::Get<platform::Image>("WorldUIInputBlock");
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(block->raycastTarget);
  Draw("assembled-table-jackpot-faces.png");
  EXPECT_TRUE(platform::Log::DeveloperErrors().empty()) << testing::PrintToString(platform::Log::DeveloperErrors());
}

}  // namespace
