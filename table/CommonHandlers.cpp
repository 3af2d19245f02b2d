/*
 * Carries out the room-common messages at the table: each Func except Common_Disconnect's decodes
 * its message from the shared room body holder, then updates seat views, shows a box or ticker
 * line, or leaves the table. A server serial is turned into a room position, and GamePlayer gives
 * the view shown there, or null when the seat has none. Links to other panels are optional
 * function objects tested before the call, so a scene that does not set one skips that step.
 * Returns to the lobby go through GoToLobby, while a channel notice that disconnects leads to the
 * login scene.
 */
#include "table/CommonHandlers.h"

#include <stdexcept>

#include "comm/socket/GameSocket.h"
#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/cGlobalInfos.h"
#include "dispatch/PacketManager.h"
#include "dispatch/SceneLinks.h"
#include "dispatch/cSocketProcess.h"
#include "dispatch/handlers/ShopHandlers.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/skeletal/SpineEffect.h"
#include "shell/ticker/MessageScroll.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "table/Common_SendPk.h"
#include "table/GamePlayer.h"
#include "table/GamePopupManager.h"
#include "table/TableLinks.h"
#include "table/TableSupport.h"
#include "wire/channel/ChannelMessages.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"
#include "wire/room/GameMessageRules.h"

namespace {

constexpr int kNormalStyle = 0;
constexpr int kJackpotStyle = 1;
constexpr int kJackpotTickerStyle = 21;
constexpr int kQuestStyle = 22;
constexpr int kAddSubMoneyEffect = 5;

ReceiveHolder& Body() { return SubGameSocket::m_bytebuffer; }


// Searches the pooled views by nick, for messages handled without a seat number. The first match
// wins; without a pool or a match the result is null.
GamePlayer* ViewOfNick(const std::string& nick) {
  if (!ResourcePool::Instance()) return nullptr;
  auto views = ResourcePool::GetAll<GamePlayer>([&nick](GamePlayer* p) { return p->Nick() == nick; });
  return views.empty() ? nullptr : views.front();
}

// Leaves through the PacketManager when there is one; otherwise it ends the room connection itself
// before loading the lobby. With neither a manager nor a scene loader nothing happens and
// onComplete is dropped.
void GoToLobby(std::function<void()> onComplete = nullptr) {
  if (PacketManager* manager = PacketManager::Instance()) {
    manager->DisConnectGotoLobby(std::move(onComplete));
  } else if (SceneLinks::LoadLevel) {
    SubGameSocket::End();
    SceneLinks::LoadLevel("Lobby", std::move(onComplete));
  }
}

// The room server's texts show as written (platform::RichLiteral).
void Ticker(const std::string& text, float seconds, int style, const std::string& photo = "") {
  MessageScroll::PushMessage(platform::RichLiteral(text), seconds, true, style, photo);
}

// Only the contents are made literal here; the title is passed on as given, so a caller with a
// title from the server wraps it first, as Common_InfoMsg does. Returns null when there is no
// popup manager, so test the result before using the box.
GameMessagePopup* OpenBox(const std::string& title, const std::string& contents, std::function<void()> onOk,
                          bool useBackClose = true) {
  if (!GamePopupManager::Instance()) {
    platform::Log::Error("table: no popup manager for the message \"" + contents + "\"");
    return nullptr;
  }
  GameMessagePopupData data;
  data.title = title;
  data.contents = platform::RichLiteral(contents);
  data.onOk = std::move(onOk);
  data.useBackClose = useBackClose;
  return GamePopupManager::Open<GameMessagePopup>(data, true);
}

// The object registered under an id: a registered object, or the object of a
// registered component.
platform::GameObject* RegisteredObject(const std::string& id) {
  if (!ResourceContainer::Instance()) return nullptr;
  const auto* table = ResourceContainer::GetAllByID(id);
  if (!table) return nullptr;
  for (const auto& [type, ref] : *table) {
    platform::Object* o = ref.get();
    // A null object fails both casts, so the loop goes on to the next entry registered under the
    // id.
    if (auto* go = dynamic_cast<platform::GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<platform::Component*>(o)) return c->gameObject();
  }
  return nullptr;
}

}  // namespace

void Common_Disconnect::Func() {
  SubGameSocket::End();
  if (PacketManager* manager = PacketManager::Instance()) manager->DisconnectMsgOnoff(true);
}

void Common_MessageBox::Func() { Handle(R_ID_MESSAGE(Body())); }

// Type 0 opens a box and returns early, because its leaving is tied to the box. Types 1 and 3 push
// a ticker line and any other type shows nothing, yet all of these still leave at the end when
// nDISCONNECT is 1.
void Common_MessageBox::Handle(const R_ID_MESSAGE& pk) {
  const bool leave = pk.nDISCONNECT == 1;
  switch (pk.nTYPE) {
    case 0: {
      // With the disconnect flag the box is read first; its close leaves.
      GameMessagePopup* box = OpenBox(SceneLinks::Text("INDO_COMMON_NOTICE"), pk.szMSG, nullptr);
      if (leave) {
        if (PacketManager* manager = PacketManager::Instance()) manager->_bBlockSocket = true;
        if (box) {
          box->OnClose.push_back([] { GoToLobby(); });
        } else {
          // No box means no close to wait for, so the lobby is entered at once.
          GoToLobby();
        }
      }
      return;
    }
    case 1: Ticker(pk.szMSG, static_cast<float>(pk.nCLOSESEC), kNormalStyle); break;
    case 3: Ticker(pk.szMSG, static_cast<float>(pk.nCLOSESEC), kJackpotTickerStyle); break;
    default: break;
  }
  if (leave) GoToLobby();
}

void Common_UserInfo::Func() {
  R_ID_USERINFO pk(Body());
  if (!TableLinks::OpenUserInfo) return;
  // A false result means the data goes to a refill instead. The photo of the seat's view is handed
  // over only after an open that returned true.
  if (!TableLinks::OpenUserInfo(pk)) {
    if (TableLinks::RefillUserInfo) TableLinks::RefillUserInfo(pk);
    return;
  }
  if (GamePlayer* view = ViewOfNick(pk.stUSER.szID); view && TableLinks::SetupUserInfoProfile)
    if (platform::RawImage* photo = view->userPhoto.get()) TableLinks::SetupUserInfoProfile(photo->texture);
}

void Common_SystemMsg::Func() {
  R_ID_CHATSTATE pk(Body());
  if (TableLinks::AddSystemMsg) TableLinks::AddSystemMsg(pk);
}

void Common_LevelUp::Func() {
  R_ID_LEVELUP pk(Body());
  // One message can carry several users; an entry whose seat shows no view is skipped and the rest
  // still play.
  for (const stLEVELUP& entry : pk.lUSERS) {
    GamePlayer* view = GamePlayer::Shown(GameUtils::ConvertToRoomIdx(entry.stUSER.nSERIAL));
    if (view && TableLinks::ShowLevelUp) TableLinks::ShowLevelUp(entry, view->transform()->position());
  }
}

// Plays the level-up display with an empty entry at a room position, without needing a server
// message.
void Common_LevelUp::LevelUpTest(int position) {
  GamePlayer* view = GamePlayer::Shown(position);
  if (view && TableLinks::ShowLevelUp) TableLinks::ShowLevelUp(stLEVELUP{}, view->transform()->position());
}

void Common_SessionID::Func() {
  R_ID_SESSIONID pk(Body());
  cGlobalInfos::SetLoginPassword(pk.szSESSIONID);
}

void Common_LevelGage::Func() { R_ID_LEVELGAGE pk(Body()); }

void Common_OtherPlayerLeft::Func() {
  R_ID_OTHERPLAYERLEFT pk(Body());
  const int out = GameUtils::ConvertToRoomIdx(pk.stOUT.nSERIAL);
  const int host = GameUtils::ConvertToRoomIdx(pk.stHOST.nSERIAL);

  if (table::IsOwnNick(pk.stOUT.szID)) {
    std::function<void()> onComplete;
    if (openShop) {
      onComplete = [] {
        // The shop request goes out on the main connection, which may not be up yet when the lobby
        // has loaded, so the chain polls isActive before sending it.
        platform::StartChain().WaitUntil([] { return GameSocket::isActive.load(); }).Call([] {
          ShopHandlers::req_ShopInfo02();
        });
      };
    }
    GoToLobby(std::move(onComplete));
  }
  // The serial maps to no seat, so there is nothing to clear and the host mark stays as it is.
  if (out == -1) return;

  int filled = 0;
  // A view counts as filled while its prevNick is not empty. With one filled view the host marks
  // are hidden and no Exit action plays; with two, the host mark is set and the Exit action
  // starts.
  if (ResourcePool::Instance())
    filled = static_cast<int>(ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) { return !p->prevNick.empty(); }).size());
  if (filled < 2) {
    HostUserPosition::HideAll(3);
    return;
  }
  HostUserPosition::SetUpHost(host);
  Kelvane::ActionPlayer::Play(std::make_shared<Exit>(out, isReturnPlayerItem));
}

void Common_Exit::Func() {
  R_ID_EXIT pk(Body());
  const int out = GameUtils::ConvertToRoomIdx(pk.stUSER.nSERIAL);
  // The view is moved away directly here, whereas Common_OtherPlayerLeft hands the leaving to the
  // action player.
  if (GamePlayer* view = GamePlayer::Shown(out)) view->MoveToHidePosition();
  // Only the own exit leaves the table; another serial shown at no seat does not.
  if (GameUtils::CheckMySerial(pk.stUSER.nSERIAL)) GoToLobby();
}

void Common_Booking::Func() {
  R_ID_EXITBOOKING pk(Body());
  // Any nEXIT other than 1 hides the mark, so the same message both books an exit and cancels it.
  if (GamePlayer* view = GamePlayer::Shown(GameUtils::ConvertToRoomIdx(pk.stUSER.nSERIAL)))
    if (platform::GameObject* mark = view->exit.get()) mark->SetActive(pk.nEXIT == 1);
}

void Common_Tip::Func() {
  R_ID_SENDTO_TIP pk(Body());
  const bool mine = table::IsOwnNick(pk.stUSER.szID);
  GamePlayer* view = GamePlayer::Shown(GameUtils::ConvertToRoomIdx(pk.stUSER.nSERIAL));
  if (!view) return;
  // The balances are set before the animation starts, so they are right even when TipRoutine finds
  // no tip item or dealer and ends at once.
  view->SetHave(pk.stHAVEMONEY.stHAVEMONEY.ToInt64());
  view->SetGap(pk.stHAVEMONEY.stGAPMONEY.ToInt64());
  // nTIME is in milliseconds: 1500 gives a flight of 1.5 seconds.
  StartCoroutine(TipRoutine(view->transform()->position(), pk.stTIP.ToInt64(), static_cast<float>(pk.nTIME) / 1000.0f,
                            mine));
}

// Flies a pooled tip item from the seat to the dealer, who fades in at the start and out after the
// landing; the item then goes back to its pool. It needs both the item and the sprite registered
// as NPCTip.
platform::Routine Common_Tip::TipRoutine(platform::Vector3 from, std::int64_t amount, float seconds, bool mine) {
  platform::GameObject* item = TableLinks::PopTipItem ? TableLinks::PopTipItem(amount) : nullptr;
  platform::SpriteRenderer* dealer = nullptr;
  if (platform::GameObject* npc = RegisteredObject("NPCTip")) dealer = npc->GetComponent<platform::SpriteRenderer>();
  if (!item || !dealer) {
    // An item already popped must go back on this way out too, or the pool would lose it.
    if (item && TableLinks::ReturnTipItem) TableLinks::ReturnTipItem(item);
    co_return;
  }
  // Either object may be destroyed while the routine is suspended, so after a wait they are
  // reached through these refs and tested again, not through the raw pointers.
  platform::Ref<platform::GameObject> tip(item);
  platform::Ref<platform::SpriteRenderer> npc(dealer);
  item->transform()->SetPosition(from);
  // An earlier tip may still be fading the dealer out; that tween is stopped so it does not work
  // against the fade-in.
  CC::StopAllCoroutines(dealer);
  CC::AlphaTween(dealer, 1.0f, TimeContainer(0.1f));
  // The player's own tip always sounds; otherPlayerSound silences only the others'.
  if (mine || otherPlayerSound) table::PlayEffect("GOLD_MOVE", 1.0f);
  platform::Vector3 to = dealer->transform()->position();
  // The offset is added, so a negative value lands lower: with the default -2, a dealer at y 3
  // gives a target of y 1.
  to.y += tipDownOffset;
  if (auto* runner = item->GetComponent<platform::Behaviour>()) {
    co_await CC::Move(runner, to, TimeContainer(seconds));
  } else {
    // The move tween needs a Behaviour on the item to run it. Without one the item stays put for
    // the same time and then jumps to the target, which keeps the total length equal.
    co_await platform::WaitForSeconds{seconds};
    if (platform::GameObject* t = tip.get()) t->transform()->SetPosition(to);
  }
  co_await platform::WaitForSeconds{0.2f};
  if (platform::SpriteRenderer* d = npc.get()) CC::AlphaTween(d, 0.0f, TimeContainer(0.5f));
  if (platform::GameObject* t = tip.get(); t && TableLinks::ReturnTipItem) TableLinks::ReturnTipItem(t);
}

void Common_GameMessage::Func() { Handle(R_ID_GAMEMESSAGE(Body())); }

void Common_GameMessage::Handle(const R_ID_GAMEMESSAGE& pk) {
  // What to show, for how long and whether to leave is decided by the plan; the code below only
  // carries it out, so a change of those rules belongs in PlanGameMessage.
  const wire::GameMessagePlan plan = wire::PlanGameMessage(pk);
  switch (plan.show) {
    case wire::GameMessagePlan::Show::TickerLine:
      Ticker(pk.szMSG, static_cast<float>(plan.tickerSeconds), kNormalStyle);
      break;
    case wire::GameMessagePlan::Show::QuestTickerLine:
      Ticker(pk.szMSG, static_cast<float>(plan.tickerSeconds), kQuestStyle);
      if (TableLinks::LogUnlockAchievement) TableLinks::LogUnlockAchievement(pk.szMSG);
      break;
    case wire::GameMessagePlan::Show::NoticePopup: {
      std::function<void()> onOk;
      if (plan.okGoesToShop) {
        // The plan is captured by value because the button is pressed after this method has
        // returned. The connection state is read at the press, not at the opening, so a room lost
        // in between leads to the action for that state.
        onOk = [plan] {
          cSocketProcess::_bBookReqShop = true;
          switch (wire::GameMessageOkAction(plan, SubGameSocket::isActive)) {
            case wire::GameMessageOk::BookShopAndLeaveRoom: Common_SendPk::Req_ID_OUTTOSESSIONROOM(); break;
            case wire::GameMessageOk::BookShopAndLoadLobby: GoToLobby(); break;
            case wire::GameMessageOk::Close: break;
          }
        };
      }
      OpenBox(SceneLinks::Text(std::string(wire::kNoticeTitleKey)), pk.szMSG, std::move(onOk));
      break;
    }
    case wire::GameMessagePlan::Show::Nothing: break;
  }
  if (plan.disconnect) GoToLobby();
}

// GetButtonState is static and reads through this ref; if several instances wake, the last one is
// used.
void Common_ButtonSet::Awake() { st_instance = this; }

void Common_ButtonSet::Start() {
  // Emptied first, so a second Start does not take its own earlier entries for duplicates and
  // throw.
  _buttonDictionary.clear();
  for (const ButtonSetInfo& info : buttonList)
    if (!_buttonDictionary.try_emplace(info.index, info.button).second)
      throw std::logic_error("Common_ButtonSet: button index " + std::to_string(info.index) + " is listed twice");
}

void Common_ButtonSet::SetButtonSetReceived(bool value) {
  received_ = value;
  // The callback is copied before the call, so it may replace or clear callBackAfterFlagSet while
  // it runs. It is called for false as well as for true.
  if (auto callback = callBackAfterFlagSet) callback();
}

int Common_ButtonSet::GetButtonState(int index) {
  Common_ButtonSet* self = st_instance.get();
  if (!self) return -1;
  auto it = self->_buttonStateDictionary.find(index);
  return it == self->_buttonStateDictionary.end() ? -1 : it->second;
}

void Common_ButtonSet::Func() {
  R_ID_BUTTONSET pk(Body());
  for (stBUTTONSET& entry : pk.lBTNS) {
    // State 3 is treated as 0 before it is stored or shown: an entry with index 2 and state 3
    // leaves 0 in the dictionary and on the button.
    if (entry.nSTATE == 3) entry.nSTATE = 0;
    // Stored even when no button is listed for the index, so GetButtonState can still answer for
    // it.
    _buttonStateDictionary[entry.nINDEX] = entry.nSTATE;
    if (auto it = _buttonDictionary.find(entry.nINDEX); it != _buttonDictionary.end())
      if (platform::Button* button = it->second.get()) UGUIUtil::SetState(button, entry.nSTATE);
  }
  // Raised after the loop, so the callback finds all the states of this message in place.
  SetButtonSetReceived(true);
}

void Common_CurrentSun::Func() { R_ID_CURRENTSUN pk(Body()); }

void Common_AutoSet::Func() {
  R_ID_AUTOSET pk(Body());
  const bool on = pk.nISAUTO == 1;
  // The two objects are tested separately: 0 shows AutoSet, 1 shows AutoRelease, and any other
  // value hides both.
  if (platform::GameObject* set = RegisteredObject("AutoSet")) set->SetActive(pk.nISAUTO == 0);
  if (platform::GameObject* release = RegisteredObject("AutoRelease")) release->SetActive(on);
  table::PlayEffect(on ? "E_AUTO_ON" : "E_AUTO_OFF", 1.0f);
  // The parts are told before isAuto changes, so an OnAuto that reads isAuto still sees the
  // previous state and should use its argument.
  for (IAutoSet* part : platform::FindObjectsOfType<IAutoSet>(false)) part->OnAuto(on);
  isAuto = on;
}

// The message is answered at once with an AFK-off request carrying 1; nothing is shown.
void Common_AFK::Func() {
  R_ID_AFK pk(Body());
  Common_SendPk::Req_ID_REQ_AFKOFF(1);
}

void Common_AddSubMoney::Func() {
  R_ID_ADD_SUBMONEY pk(Body());
  const int position = GameUtils::ConvertToRoomIdx(pk.stUSER.nSERIAL);
  GamePlayer* view = GamePlayer::Shown(position);
  if (view) {
    view->SetHave(pk.stHAVEMONEY.stHAVEMONEY.ToInt64());
    view->SetGap(pk.stHAVEMONEY.stGAPMONEY.ToInt64());
  }
  // The own addition goes to the money panels, while another player's is shown as an effect over
  // the seat, which therefore needs a view.
  if (table::IsOwnNick(pk.stUSER.szID)) {
    if (TableLinks::UpdateSubMoney) TableLinks::UpdateSubMoney(pk.stSUBMONEY);
    if (TableLinks::GoldBoxAddSubMoney) TableLinks::GoldBoxAddSubMoney(pk);
  } else if (position != -1 && view && SpineEffect::Instance()) {
    SpineEffect::Play(kAddSubMoneyEffect, view->transform()->position(), "WorldForward", boxSortingLayer);
  }
}

void Common_Quest::Func() {
  R_ID_RECLIST_QUEST pk(Body());
  if (TableLinks::SetupQuest) TableLinks::SetupQuest(pk);
}

void Common_Gift::Func() {
  R_ID_RECLIST_GIFT pk(Body());
  if (TableLinks::SetupGift) TableLinks::SetupGift(pk);
}

void Common_SubMoney::Func() {
  R_ID_SUBMONEY pk(Body());
  if (TableLinks::GoldBoxSubMoney) TableLinks::GoldBoxSubMoney(pk);
  if (TableLinks::UpdateSubMoney) TableLinks::UpdateSubMoney(pk.stSUBMONEY);
}

void Common_TimeBonusBox::Func() {
  R_ID_TIMEBONUS_BOX pk(Body());
  TableLinks::TimeBonusBox* box = TableLinks::FindTimeBonusBox ? TableLinks::FindTimeBonusBox() : nullptr;
  if (!box) return;
  // The flags are set only while the upper flag is still off, with nENABLE 0 passed as true in the
  // second argument. The box itself is set up on every message.
  if (box->isUpperFlagSet && !box->isUpperFlagSet() && box->setFlags) box->setFlags(true, pk.nENABLE == 0);
  if (box->setupBox) box->setupBox(pk);
}

void Common_RewardCount::Func() {
  R_ID_REWORD_COUNT pk(Body());
  if (TableLinks::HasGiftQuestPanel && TableLinks::HasGiftQuestPanel() && TableLinks::UpdateRewardCount)
    TableLinks::UpdateRewardCount(pk);
}

void Common_Host::Func() {
  R_ID_HOST pk(Body());
  const int position = GameUtils::ConvertSerialToPosition(pk.stHOST.nSERIAL);
  // All marks go off before the new one is lit, so an unknown position leaves no host marked.
  HostUserPosition::HideAll(GameUtils::st_maxPlayer - 1);
  if (HostUserPosition* mark = HostUserPosition::At(position)) mark->Show(true);
}

void Common_Host::TestHost(int position) {
  HostUserPosition::HideAll(3);
  if (HostUserPosition* mark = HostUserPosition::At(position)) mark->Show(true);
}

void Common_InfoMsg::Func() { Handle(R_99_CR_EXE_SENDMESSAGE_TEXT01(Body())); }

// Form 0 opens a box, form 1 a plain ticker line and form 2 a jackpot line with a photo. A
// disconnect opens its box whatever the form, so form 1 with nDISCONNECT 1 gives both a line and a
// box.
void Common_InfoMsg::Handle(const R_99_CR_EXE_SENDMESSAGE_TEXT01& pk) {
  const float seconds = static_cast<float>(pk.nCLOSESEC);
  if (pk.nMESSAGEFORM == 1) Ticker(pk.szMESSAGE, seconds, kNormalStyle);
  if (pk.nMESSAGEFORM == 2) Ticker(pk.szJACKPOT_MESSAGE, seconds, kJackpotStyle, pk.szJACKPOT_PHOTO);

  if (pk.nDISCONNECT == 1) {
    if (PacketManager* manager = PacketManager::Instance()) manager->_bBlockSocket = true;
    // Back must not close this box, because its OK button is what loads the login scene.
    GamePopupManager::SetBackClose(false);
    OpenBox(platform::RichLiteral(pk.szTITLE), pk.szMESSAGE, [] {
      if (SceneLinks::LoadLevel) SceneLinks::LoadLevel("Login", nullptr);
    });
    SubGameSocket::End();
    // Returning here keeps a form 0 notice from opening a second box.
    return;
  }
  if (pk.nMESSAGEFORM != 0) return;
  std::function<void()> onOk;
  if (pk.nOKBTNACTION == 1) {
    // The name is copied for the lambda, since the message may be gone by the time OK is pressed.
    const std::string scene = pk.szNEXTSCENE;
    onOk = [scene] {
      // The scene name comes from the server, so it is looked up before loading; an unknown name
      // is logged and leads to the lobby instead.
      if (platform::SceneRegistry::Contains(scene)) {
        if (SceneLinks::LoadLevel) SceneLinks::LoadLevel(scene, nullptr);
        return;
      }
      platform::Log::Error("table: the notice names no scene \"" + scene + "\"; back to the lobby");
      GoToLobby();
    };
  }
  OpenBox(platform::RichLiteral(pk.szTITLE), pk.szMESSAGE, std::move(onOk));
}
