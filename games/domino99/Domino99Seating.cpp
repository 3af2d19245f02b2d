/*
 * Keeps the seats of a Domino99 table in step with the room's messages. A full seat list rebuilds
 * the seats at once, while a seat change or a leaving player queues UserIn, UserOut or
 * UserReposition on the action player. They share GameUtils::st_maxPlayer and st_mySerial, which
 * the seat list sets and without which a serial can't be turned into a screen position. UserIn and
 * UserOut look their position up again when they run, since a rotation may have come first.
 * BuildDomino99Seating prepares the layouts and sit buttons that the seat list then copies and
 * moves into place.
 */
#include "games/domino99/Domino99Seating.h"

#include "comm/socket/GameSocket.h"
#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/cGlobalInfos.h"
#include "dispatch/PacketManager.h"
#include "dispatch/SceneLinks.h"
#include "games/domino99/Domino99Card.h"
#include "games/domino99/Domino99Extras.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Scene.h"
#include "games/domino99/Domino99Score.h"
#include "games/domino99/Domino99Sender.h"
#include "dispatch/handlers/ShopHandlers.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/ui/UiBuild.h"
#include "table/GamePlayer.h"
#include "table/GamePopupManager.h"
#include "table/GameStepHandler.h"
#include "table/GameUtils.h"
#include "table/SocketBlockGuard.h"
#include "table/TableScene.h"
#include "table/TableSeats.h"
#include "table/TableSupport.h"
#include "table/widgets/GameMenu.h"

namespace Domino99 {

namespace {

// The own serial while the seat list doesn't name the player. It lies above the chair serials,
// which run from 0 to 6 at most, yet is not negative, so PositionOf still counts the seat list as
// received.
constexpr int kSpectator = 10;
// Size of the larger table. A 5-seat table uses positions 0 to 4 and has 5 and 6 switched off.
constexpr int kSeatsMax = 7;
constexpr int kStepBlind = 3;     // blind betting
constexpr int kStepLastAni = 20;  // the last animation of a hand

// The Domino99 part of a seat is a component on the same game object as its GamePlayer view. A
// null view gives null, so lookups can be chained without a check between them.
Domino99_Player* PlayerOf(GamePlayer* view) {
  return view ? view->gameObject()->GetComponent<Domino99_Player>() : nullptr;
}

Domino99_PlayerPad* OwnPad() { return ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad"); }

// The seat view at a screen position, shown or not.
GamePlayer* ViewAt(int position) {
  if (position < 0 || !ResourcePool::Instance()) return nullptr;
  return ResourcePool::FindPlayer<GamePlayer>(position);
}

int PositionOf(int serial) {
  // Both values come from the seat list. Until it has arrived the result is -1, which callers
  // treat as having no seat.
  if (GameUtils::st_maxPlayer <= 0 || GameUtils::st_mySerial < 0) return -1;
  return GameUtils::ConvertSerialToPosition(serial);
}

// Does nothing if either side is missing, so a layout without this anchor leaves the part where it
// was.
void Place(platform::Component* c, const platform::Ref<platform::Transform>& at) {
  if (c && at) c->transform()->SetPosition(at->position());
}

// Hides every sit button; with show, shows those of the free seats.
void ShowFreeSitButtons() {
  // A chair counts as taken only if a view carries its serial and that view's player has isSit
  // set. Buttons of taken chairs are left as they are; HideAllSitButtons is what switches buttons
  // off.
  for (int serial = 0; serial < GameUtils::st_maxPlayer; ++serial) {
    GamePlayer* view = nullptr;
    if (ResourcePool::Instance())
      view = ResourcePool::Find<GamePlayer>([serial](GamePlayer* p) { return p->roomSerial == serial; });
    Domino99_Player* player = PlayerOf(view);
    if (!view || !player || !player->isSit)
      if (Domino99_SitButton* button = Domino99_SitButton::At(serial)) button->Show(true);
  }
}

void HideAllSitButtons() {
  // Runs over all seven positions and not st_maxPlayer, so it doesn't depend on the size of the
  // current table.
  for (int p = 0; p < kSeatsMax; ++p)
    if (Domino99_SitButton* button = Domino99_SitButton::At(p)) button->Show(false);
}

GamePlayerInitData InitOf(const stCHAIR& chair, int position) {
  GamePlayerInitData d = TableSeats::InitData(chair, position);
  d.exit = chair.nEXIT == 1;
  d.isMale = chair.nSEX == 0;
  d.vip = chair.stPHOTO.nVIPTYPE;
  return d;
}

}  // namespace

// ---- full seat list -------------------------------------------------------------------

void Domino99_ChairState::Func() {
  if (auto pk = wire::TryRead<R_ID_CHAIRSTATE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino99_ChairState::Handle(const R_ID_CHAIRSTATE& pk) {
  // One entry per chair, with -1 as the starting value, so results of an earlier seat list don't
  // carry over.
  GameUtils::st_playerWinlosecache.assign(pk.lCHAIRS.size(), -1);
  const std::string& nick = table::OwnNick();
  const stCHAIR* own = nullptr;
  // An empty own nick matches nothing. Otherwise a client without a nick could take a chair with
  // an empty name for its own.
  for (const stCHAIR& chair : pk.lCHAIRS)
    if (!nick.empty() && chair.stUSER.szID == nick) own = &chair;
  const int maxPlayer = static_cast<int>(pk.lCHAIRS.size());
  // Checked before the own serial, the views or the pads change, so a list with a wrong count
  // leaves the seats as they were.
  if (maxPlayer != 5 && maxPlayer != 7) {
    SetupPlayer(maxPlayer);  // reports the count
    return;
  }
  if (own) {
    // Set before the chairs are walked below, where each serial is compared with the own one and
    // turned into a position.
    GameUtils::st_mySerial = own->stUSER.nSERIAL;
    GameUtils::st_mySex = table::OwnSex();
    table::PlayVoice(std::string("GAME_IN_") + (GameUtils::st_mySex == 0 ? "M" : "F"), 1.0f);
  } else {
    GameUtils::st_mySerial = kSpectator;
    if (Domino99_PlayerPad* pad = OwnPad()) pad->SetActiveAlpha(false, {}, nullptr);
  }
  if (!SetupPlayer(maxPlayer)) return;
  // A seat list replaces every seat: the views and pads of an earlier one go
  // back to their pools first, or a second list would drain them.
  if (ResourcePool::Instance()) {
    // GameClear comes before Back so that the hand's state is dropped while the view is still in
    // use. The pad predicate leaves out pads marked isPlayer.
    for (GamePlayer* view : ResourcePool::GetAll<GamePlayer>()) {
      if (Domino99_Player* player = PlayerOf(view)) player->GameClear();
      view->Back();
    }
    ResourcePool::ClearAll<Domino99_PlayerPad>([](Domino99_PlayerPad* p) { return !p->isPlayer; });
  }

  for (const stCHAIR& chair : pk.lCHAIRS) {
    // State 0 gets no view and no pad. States 1 to 5 do, and the branches below tell them apart.
    if (chair.nSTATE == 0) continue;
    const int position = GameUtils::ConvertToRoomIdx(chair.stUSER.nSERIAL);
    if (position < 0) {
      platform::Log::Warning("domino99: the seat list names serial " + std::to_string(chair.stUSER.nSERIAL) +
                             ", which has no seat; skipped");
      continue;
    }
    auto* view = ResourcePool::Pop<GamePlayer>(InitOf(chair, position));
    Domino99_Player* player = PlayerOf(view);
    if (!player) continue;
    const bool mine = GameUtils::CheckMySerial(chair.stUSER.nSERIAL);
    Domino99_PlayerPad* pad = nullptr;
    if (mine && OwnPad()) {
      // The own seat sits in the fixed own pad, its pair control off until a
      // hand. It stays seated and shown: a seat list that names the own nick
      // is the only word that the player sits there (no seat change follows
      // it), so clearing it would leave the player's own seat, hand and bets
      // with no view for the whole stay.
      pad = OwnPad();
      pad->SetPad(player);
      pad->SetActiveMix(false);
    } else {
      pad = ResourcePool::Pop<Domino99_PlayerPad>(player);
    }
    GameUserPosition* anchor = GameUserPosition::At(position);
    // State 5 puts the pad on the off-screen anchor, and the next line hides it as well; other
    // states go straight to the seat without a slide.
    if (anchor && pad) Place(pad, chair.nSTATE == 5 ? anchor->hideUserPos : anchor->userPos);
    if (chair.nSTATE == 5 && pad) pad->SetActiveAlpha(false, {}, nullptr);
    // States 2 to 4 are seated, and of these 3 and 4 are also playing. State 2 thus gives isSit
    // true and isPlay false, while 1 and 5 fall through to PlayerClear.
    if (chair.nSTATE >= 2 && chair.nSTATE <= 4) {
      player->isSit = true;
      player->isPlay = chair.nSTATE >= 3;
    } else {
      player->PlayerClear();
    }
  }
  if (!GameUtils::IsInGame()) ShowFreeSitButtons();
}

bool Domino99_ChairState::SetupPlayer(int maxPlayer) {
  // Layouts are built for five and seven chairs alone, so another count would find no source under
  // its id. False tells the caller to stop before it touches the views.
  if (maxPlayer != 5 && maxPlayer != 7) {
    platform::Log::DeveloperError("[Domino99_ChairState] a Domino99 table has 5 or 7 players.\nGiven value : " +
                                  std::to_string(maxPlayer));
    return false;
  }
  GameUtils::st_maxPlayer = maxPlayer;
  // Called after st_maxPlayer is set, so the callback can already read the new count.
  if (Domino99_ChatPosManager::callback) Domino99_ChatPosManager::callback();
  // Covers all seven positions even for a small table: going from 7 to 5 chairs has to switch 5
  // and 6 off, and going back has to switch them on.
  for (int p = 0; p < kSeatsMax; ++p) {
    GameUserPosition* anchor = GameUserPosition::At(p);
    Domino99_PlayerPos* layout = Domino99_PlayerPos::At(p);
    const bool shown = p < maxPlayer;
    if (anchor) anchor->gameObject()->SetActive(shown);
    if (layout) layout->gameObject()->SetActive(shown);
    if (!shown) continue;
    auto* source =
        ResourceContainer::Get<Domino99_PlayerPos>(std::to_string(maxPlayer) + "_PlayerPos_" + std::to_string(p));
    // The source is a template such as "5_PlayerPos_3", and its data goes onto the live layout of
    // position 3.
    if (source && layout) source->SendData(layout);
    if (source && anchor) {
      // The anchor refers to the template's own transforms from here on. Moving one of those would
      // move the seat's target for later slides too.
      anchor->userPos = source->userPos;
      anchor->hideUserPos = source->hideUserPos;
    }
    // Needs the anchor's new userPos from just above; with the old one the button would land on a
    // seat of the earlier layout.
    if (Domino99_SitButton* button = Domino99_SitButton::At(p); button && anchor && anchor->userPos)
      button->transform()->SetPosition(anchor->userPos->position());
  }
  // Runs after the loop because it writes position 0 again, replacing the general layout with the
  // own-seat one when the player is seated.
  SetupMyPlayer();
  return true;
}

void Domino99_ChairState::SetupMyPlayer() {
  const std::string n = std::to_string(GameUtils::st_maxPlayer);
  // With seven chairs a seated player gets "7_MyPlayerPos" and a spectator "7_PlayerPos_0".
  auto* source = ResourceContainer::Get<Domino99_PlayerPos>(GameUtils::IsInGame() ? n + "_MyPlayerPos" : n + "_PlayerPos_0");
  if (source) source->SendData(Domino99_PlayerPos::At(0));
}

// ---- a seat change --------------------------------------------------------------------

void Domino99_ChairMod::Func() {
  if (auto pk = wire::TryRead<R_ID_CHAIRMOD>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino99_ChairMod::Handle(const R_ID_CHAIRMOD& pk) {
  if (GameUtils::st_maxPlayer <= 0 || GameUtils::st_mySerial < 0) {
    platform::Log::Warning("domino99: a seat change before the seat list; skipped");
    return;
  }
  const bool mine = table::IsOwnNick(pk.stFROM.stUSER.szID);
  const int fromSerial = pk.stFROM.stUSER.nSERIAL;
  const int toSerial = pk.stTO.stUSER.nSERIAL;
  const int from = GameUtils::ConvertSerialToPosition(fromSerial);
  int to = GameUtils::ConvertSerialToPosition(toSerial);
  // Both serials lead to the same place, so there is nothing to show. If both are -1, neither
  // branch below applies and the method ends without queuing an action.
  if (to != -1 && to == from) return;

  // A seat on the from side and none on the to side means the player stood up.
  if (from != -1 && to == -1) {
    auto out = std::make_shared<UserOut>(fromSerial);
    // The ids pair up with those set for UserIn at the end of this method: "UserOut_3" here is
    // what a UserIn for chair 3 lists to cancel, and "<nick> UserIn" the reverse. Changing one
    // format without the other breaks the pairing.
    out->scriptableID = "UserOut_" + std::to_string(fromSerial);
    out->scriptableCancel = {pk.stFROM.stUSER.szID + " UserIn"};
    Kelvane::ActionPlayer::Play(out);
    // A serial above 9 marks a watcher, as kSpectator does. The own player's cards are hidden, and
    // the reposition is queued after the UserOut, which still has to find the seat under the old
    // own serial.
    if (toSerial > 9 && mine) {
      if (platform::GameObject* cards = table::RegisteredObject("CardList")) cards->SetActive(false);
      Kelvane::ActionPlayer::Cancel("Divide");
      Kelvane::ActionPlayer::Play(std::make_shared<UserReposition>(fromSerial, toSerial, false));
    }
    // Only for watchers. When the own player stands up, UserReposition shows the free seats at its
    // end instead, once the layout is settled.
    if (!mine && !GameUtils::IsInGame())
      if (Domino99_SitButton* button = Domino99_SitButton::At(from)) button->Show(true);
    return;
  }
  // What passes here goes from no seat to a seat. A change between two different seats ends on
  // this line.
  if (from != -1 || to == -1) return;

  // A player sits down.
  const std::string& nick = pk.stTO.stUSER.szID;
  const bool mineIn = table::IsOwnNick(nick);
  if (mineIn) {
    // Queued ahead of the UserIn below, so that st_mySerial already holds the new chair when
    // UserIn works out its position.
    Kelvane::ActionPlayer::Play(std::make_shared<UserReposition>(fromSerial, toSerial, true));
    HideAllSitButtons();
    const int step = GameStepHandler::CurrentStep();
    // Sitting down while a hand is running, steps 3 to 20 inclusive, shows the waiting mark on the
    // own pad.
    if (step >= kStepBlind && step <= kStepLastAni)
      if (Domino99_PlayerPad* pad = OwnPad()) pad->SetActiveWait(true);
    // The own seat is drawn at position 0. The value worked out above still came from the old own
    // serial.
    to = 0;
  }
  GamePlayer* view = nullptr;
  if (ResourcePool::Instance())
    view = ResourcePool::Find<GamePlayer>([&](GamePlayer* p) { return !nick.empty() && p->Nick() == nick; });
  // The own player skips this lookup by position. The rotation may not have run yet, so position 0
  // could still show someone else, and an active view there would make the next line drop the
  // arrival.
  if (!view && !mineIn) view = ViewAt(to);
  // An active view means the player is already shown; a repeated message must not queue a second
  // arrival.
  if (view && view->gameObject()->activeInHierarchy()) return;
  const stCHAIR& c = pk.stTO;
  auto in = std::make_shared<UserIn>(to, nick, c.stHAVEMONEY.stHAVEMONEY.ToInt64(), c.stHAVEMONEY.stGAPMONEY.ToInt64(),
                                     c.stPHOTO.szPHOTO, toSerial, c.nSEX == 0, c.stPHOTO.nVIPTYPE);
  in->scriptableID = nick + " UserIn";
  in->scriptableCancel.push_back("UserOut_" + std::to_string(toSerial));
  Kelvane::ActionPlayer::Play(in);
}

// ---- a player leaves the room ---------------------------------------------------------

void Domino99_OtherPlayerLeft::Func() {
  if (auto pk = wire::TryRead<R_ID_OTHERPLAYERLEFT>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino99_OtherPlayerLeft::Handle(const R_ID_OTHERPLAYERLEFT& pk) {
  // For the own player this also leaves the room. The follow-up stays empty unless openShop is
  // set, and it is handed over to run as part of the trip to the lobby.
  if (table::IsOwnNick(pk.stOUT.szID)) {
    std::function<void()> then;
    if (openShop)
      then = [] {
        // The shop request goes out on GameSocket, so the chain waits until that connection is
        // active before sending.
        platform::StartChain().WaitUntil([] { return GameSocket::isActive.load(); }).Call([] {
          ShopHandlers::req_ShopInfo02();
        });
      };
    if (PacketManager* manager = PacketManager::Instance()) manager->DisConnectGotoLobby(std::move(then));
  }
  // Also reached for the own player. A serial without a seat, such as a watcher's, queues nothing.
  if (PositionOf(pk.stOUT.nSERIAL) >= 0) Kelvane::ActionPlayer::Play(std::make_shared<UserOut>(pk.stOUT.nSERIAL));
}

// ---- refusals -------------------------------------------------------------------------

void ShowServerMessage(const std::string& text) {
  GameMessagePopupData data;
  // GetText is a replaceable function that may be unset; the text key itself then serves as the
  // title.
  data.title = SceneLinks::GetText ? SceneLinks::GetText("INDO_COMMON_NOTICE") : "INDO_COMMON_NOTICE";
  data.contents = text;  // a plain text label: tags in it show as written
  GamePopupManager::Open<GameMessagePopup>(data, true);
}

void Domino99_SitErr::Func() {
  if (auto pk = wire::TryRead<R_39_SITERR>(SubGameSocket::m_bytebuffer)) ShowServerMessage(pk->szERRMSG);
}

void Domino99_StandupErr::Func() {
  if (auto pk = wire::TryRead<R_39_STANDUPERR>(SubGameSocket::m_bytebuffer)) ShowServerMessage(pk->szERRMSG);
}

// ---- sit buttons ----------------------------------------------------------------------

Domino99_SitButton* Domino99_SitButton::At(int position) {
  // Callers pass results of position lookups directly, so -1 has to give null and not a container
  // lookup.
  if (position < 0 || position >= kSeatsMax) return nullptr;
  return ResourceContainer::Get<Domino99_SitButton>(position);
}

void Domino99_SitButton::SitDown() {
  table::PlayEffect("E_CLICK", 1.0f);
  // Only asks the room. The seat changes on screen when the matching R_ID_CHAIRMOD arrives, and a
  // refusal comes back as R_39_SITERR.
  Domino99_Sender::Req_SitDown(serial);
}

void Domino99_SitButton::Show(bool shown) {
  // Switches the children and leaves the button's own object on; the builder likewise switches off
  // just the Face child at the start.
  for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(shown);
}

// ---- sitting down ---------------------------------------------------------------------

namespace {

// The open in-game menu redraws its stand-up button's look.
void RefreshMenuStandButton() {
  auto* menu = ResourceContainer::Get<MenuManager>("MenuManager");
  if (menu && menu->IsOpen)
    for (MenuButtonState* state : platform::FindObjectsOfType<MenuButtonState>(true))
      if (state->gameObject()->name() == "StandBtn") state->UpdateSet();
}

}  // namespace

// Fade and slide get the same length, so a pad that starts both together is fully visible as it
// reaches its seat.
UserIn::UserIn(int idx, std::string nick, std::int64_t have, std::int64_t gab, std::string url, int serial,
               bool isMale, int vip)
    : SeatArrival(idx, std::move(nick), have, gab, std::move(url), serial, isMale, vip),
      moveTime(1.0f),
      alphaTime(1.0f) {}

platform::Routine UserIn::ActionRoutine() {
  // A rotation queued before this may have turned the table.
  _idx = PositionOf(_serial);
  if (_idx < 0 || !ResourcePool::Instance()) co_return;
  // A free view is active but holds no serial. It is reused in place through OnPop below, not
  // taken from the pool.
  GamePlayer* view = ResourcePool::Find<GamePlayer>(
      [](GamePlayer* p) { return p->gameObject()->activeInHierarchy() && p->roomSerial == -1; });
  if (!view) {
    platform::Log::Warning("domino99: " + _nick + " sat down and no free seat view is left");
    co_return;
  }
  if (Domino99_SitButton* button = Domino99_SitButton::At(_idx)) button->Show(false);
  // Built after _idx was refreshed, so that the view isn't set up with a position from before a
  // rotation.
  const GamePlayerInitData data = InitData();
  view->OnPop(data);
  Domino99_Player* player = PlayerOf(view);
  if (!player) co_return;
  player->isSit = true;
  Domino99_PlayerPad* pad = player->pad.get();
  if (GameUtils::CheckMySerial(_serial)) {
    // Seated again: the stand-up button, locked when the player stood up, takes taps again.
    if (platform::GameObject* stand = table::RegisteredObject("StandBtn"))
      if (auto* button = stand->GetComponent<platform::Button>()) button->SetInteractable(true);
    RefreshMenuStandButton();
  }
  if (GameUtils::CheckMySerial(_serial) && OwnPad()) {
    // A pooled pad still held by the view goes back first. Switching straight to the own pad would
    // leave it out of the pool with nobody holding it.
    if (pad && pad != OwnPad()) pad->Back();
    pad = OwnPad();
    pad->SetActiveMix(false);
  }
  player->ClearJokbo();
  // Reached without a pad only if the view had none and the own pad doesn't apply. SetPad then
  // binds the pad in all three cases.
  if (!pad) pad = ResourcePool::Pop<Domino99_PlayerPad>(player);
  pad->SetPad(player);
  GameUserPosition* anchor = GameUserPosition::At(_idx);
  // The pad starts on the hidden anchor and fades in while it slides to userPos. Without this step
  // it would slide from wherever its last use left it.
  if (anchor) Place(pad, anchor->hideUserPos);
  pad->SetActiveAlpha(true, alphaTime, nullptr);
  if (anchor && anchor->userPos) co_await CC::Move(pad, anchor->userPos->position(), moveTime);
  // Clears a bet balloon left on the view. Its alpha goes back to 1 as well, so a balloon that was
  // part way through a fade shows fully next time.
  if (platform::SkeletonAnimation* balloon = player->betType.get(); balloon && balloon->gameObject()->activeSelf()) {
    balloon->gameObject()->SetActive(false);
    balloon->Skeleton().SetA(1);
  }
}

// ---- standing up ----------------------------------------------------------------------

UserOut::UserOut(int serial)
    : moveTime("USEROUT_MOVE", 1.0f, false), alphaTime("USEROUT_ALPHA", 1.0f, false), _serial(serial) {}

platform::Routine UserOut::ActionRoutine() {
  _idx = PositionOf(_serial);
  GamePlayer* view = ViewAt(_idx);
  Domino99_Player* player = PlayerOf(view);
  if (!view || !player) co_return;
  // Kept apart from the player because the clears below reset the player, while the pad is still
  // needed for the slide. It is resolved again through get() after the wait, as the pad may be
  // gone by then.
  platform::Ref<Domino99_PlayerPad> pad = player->pad;
  // Read before view->Clear(), since it decides further down whether this is the own player.
  const std::string nick = view->Nick();
  const bool own = table::IsOwnNick(nick);
  player->isSit = false;
  // With -1 here and isSit off, Relayout passes this view over and ShowFreeSitButtons sees the
  // chair as free.
  view->roomIdx = -1;
  if (Domino99_PlayerPad* p = pad.get()) p->SetActiveAlpha(false, alphaTime, player);
  player->PlayerClear();
  player->GameClear();
  view->Clear();
  if (own) {
    if (Domino99_GameUi* bar = Domino99_GameUi::Find()) bar->SetBlind(true);
    // Locked so that a player without a seat can't ask to stand up again; UserIn unlocks it.
    if (platform::GameObject* stand = table::RegisteredObject("StandBtn"))
      if (auto* button = stand->GetComponent<platform::Button>()) button->SetInteractable(false);
    RefreshMenuStandButton();
  }
  GameUserPosition* anchor = GameUserPosition::At(_idx < 0 ? PositionOf(_serial) : _idx);
  if (Domino99_PlayerPad* p = pad.get(); p && anchor && anchor->hideUserPos)
    co_await CC::Move(p, anchor->hideUserPos->position(), moveTime);
  // Comes after the slide, because the fixed own pad must finish moving out before the view is
  // given another one.
  if (own) {
    if (Domino99_PlayerPad* p = pad.get()) {
      p->SetActiveAlpha(false, {}, nullptr);
      p->SetActiveTimer(false);
    }
    if (Domino99_Player* pl = PlayerOf(view)) {
      // The seat view leaves the own pad: a pooled pad holds it, hidden.
      Domino99_PlayerPad* fresh = ResourcePool::Pop<Domino99_PlayerPad>(pl);
      fresh->SetActiveAlpha(false, {}, nullptr);
    }
  }
  co_await platform::NextFrame{};
}

// ---- seat rotation --------------------------------------------------------------------

UserReposition::UserReposition(int oldSerial, int mySerial, bool isIn)
    : _move(7, 0.3f, "DOMINO99_REPOSITION_MOVE"), _mySerial(mySerial), _old(oldSerial), _isIn(isIn) {}

platform::Routine UserReposition::ActionRoutine() {
  // Worked out from the old and new serial before the own serial is replaced. Relayout needs the
  // new value in st_mySerial, as it turns the other players' serials into positions seen from the
  // own chair.
  const bool rotation = GameUtils::SeatChangeTurnsTable(_old, _mySerial, _isIn);
  GameUtils::st_mySerial = _mySerial;
  Domino99_ChairState::SetupMyPlayer();
  if (!rotation) {
    // Without a turn nothing moves, but the action still lasts one move time, so what is queued
    // behind it keeps the same pace.
    TimeContainer wait = _move.Pop();
    if (Domino99_PlayerPad* pad = OwnPad()) co_await CC::Wait(pad, wait);
  } else {
    // No room message is handled while the seats are re-laid out; the
    // pause ends with this block, or with the routine however it ends.
    SocketBlockGuard pause;
    Relayout();
    // The dispatcher of this frame may still come after the action player.
    co_await platform::WaitForEndOfFrame{};
  }
  // True after standing up: the free chairs are offered once the seats are in their final places.
  if (!GameUtils::IsInGame()) ShowFreeSitButtons();
}

// Moves what belongs to a seated player to the place its serial has under the new own serial.
// Bones and scores jump there at once, while pads are gathered and slide together at the end.
void UserReposition::Relayout() {
  std::vector<Domino99_Card*> shown;
  if (ResourcePool::Instance())
    for (Domino99_Card* card : ResourcePool::GetAll<Domino99_Card>()) shown.push_back(card);
  auto alpha = [&](float a) {
    for (Domino99_Card* card : shown)
      if (platform::SpriteRenderer* r = card->render.get()) r->color.a = a;
  };
  alpha(0);
  std::vector<SeatSlide> slides;
  for (GamePlayer* view : ResourcePool::GetAll<GamePlayer>()) {
    Domino99_Player* player = PlayerOf(view);
    // Leaves out empty views and players whose UserOut has already run.
    if (!player || !player->isSit || view->roomIdx == -1) continue;
    const int position = GameUtils::ConvertToRoomIdx(view->roomSerial);
    if (position < 0) continue;
    // Puts the labels back to showing the nickname, with isName set to match, so that a seat
    // doesn't arrive in the middle of its label swap.
    UGUIUtil::SetAlpha(view->lbGab.get(), 0);
    UGUIUtil::SetAlpha(view->lbNickname.get(), 1);
    view->isName = true;
    view->roomIdx = position;
    Domino99_PlayerPos* layout = Domino99_PlayerPos::At(position);
    if (layout) {
      const std::vector<Domino99_Card*> bones = player->Cards();
      // On the right side a hand of three bones starts one slot later: bones 0, 1 and 2 take slots
      // 1, 2 and 3. Hands of another size start at slot 0.
      const bool offset = layout->isRightSide && bones.size() == 3;
      for (std::size_t k = 0; k < bones.size(); ++k) {
        const std::size_t slot = offset ? k + 1 : k;
        // A layout may have fewer slots than the hand has bones, or an empty one; that bone then
        // stays where it is.
        if (slot >= layout->bonePos.size() || !layout->bonePos[slot]) continue;
        platform::Transform* at = layout->bonePos[slot].get();
        platform::Transform* t = bones[k]->transform();
        t->SetPosition(at->position());
        t->SetRotation(at->rotation());
        t->SetLocalScale(at->localScale());
        // Sorted by its place in the hand and not by slot, so the shift above doesn't change which
        // bone overlaps which.
        bones[k]->SetSorting(static_cast<int>(k));
      }
      // The two digits and the plate move as a set; if one is missing, none is moved.
      if (player->score1 && player->score2 && player->scoreBG && layout->scorePos.size() >= 2) {
        Place(player->score1.get(), layout->scorePos[0]);
        Place(player->score2.get(), layout->scorePos[1]);
        Place(player->scoreBG.get(), layout->scoreBGPos);
      }
    }
    GameUserPosition* anchor = GameUserPosition::At(position);
    if (Domino99_PlayerPad* pad = player->pad.get(); pad && anchor && anchor->userPos)
      slides.push_back({pad, anchor->userPos->position()});
  }
  // Every pad slides over its own 0.3 s; the action does not wait for them.
  SlideSeats(slides, _move);
  alpha(1);
  GameUtils::st_mySerial = _mySerial;
}

// ---- wiring ---------------------------------------------------------------------------

void AddDomino99SeatingHandlers(platform::GameObject* on) {
  on->AddComponent<Domino99_ChairState>();
  on->AddComponent<Domino99_ChairMod>();
  on->AddComponent<Domino99_OtherPlayerLeft>();
  on->AddComponent<Domino99_SitErr>();
  on->AddComponent<Domino99_StandupErr>();
}

}  // namespace Domino99

// ---- scene parts ----------------------------------------------------------------------

namespace Domino99 {

namespace {

using platform::GameObject;
using platform::Vector3;

// Where the seats of a 5-seat table sit, by position, and where they hide:
// inside the screen as the 7-seat table's, the right ones clear of the gift
// panel's handle.
const Vector3 kFiveAt[5] = {{-16, -18, 0}, {-55, -10, 0}, {-30, 28, 0}, {30, 28, 0}, {52, -10, 0}};
// Paired with kFiveAt by index. Each point lies further out along the side its seat is on:
// position 1 goes from x -55 to -100, position 2 from y 28 to 60.
const Vector3 kFiveHidden[5] = {{-16, -60, 0}, {-100, -10, 0}, {-30, 60, 0}, {30, 60, 0}, {100, -10, 0}};

// A layout at `at` with anchors at the same offsets as src's, registered as id,
// for a table of five or seven chairs.
Domino99_PlayerPos* CloneLayout(const Domino99_PlayerPos* src, GameObject* parent, const std::string& id, Vector3 at,
                                std::optional<Vector3> hidden, bool fiveSeats = false) {
  GameObject* go = GameObject::Create(id, parent);
  go->transform()->SetPosition(at);
  auto* pos = go->AddComponent<Domino99_PlayerPos>();
  pos->id = id;
  const Vector3 origin = src->transform()->position();
  auto copy = [&](const platform::Ref<platform::Transform>& a) -> platform::Ref<platform::Transform> {
    // An anchor missing in the source stays empty in the copy, and users such as Place then skip
    // it.
    if (!a) return {};
    GameObject* anchor = GameObject::Create(a->gameObject()->name(), go);
    // Keeps the anchor's offset from its seat. With the source at (-60, 0) and an anchor at (-56,
    // 8), a copy at (-55, -10) puts it at (-51, -2).
    anchor->transform()->SetPosition(at + (a->position() - origin));
    anchor->transform()->SetRotation(a->rotation());
    anchor->transform()->SetLocalScale(a->localScale());
    return anchor->transform();
  };
  auto copyAll = [&](const std::vector<platform::Ref<platform::Transform>>& list) {
    std::vector<platform::Ref<platform::Transform>> out;
    // Empty entries are copied too, so slot numbers mean the same in the copy as in the source.
    for (const auto& a : list) out.push_back(copy(a));
    return out;
  };
  pos->playerItemPos = copy(src->playerItemPos);
  pos->userPos = copy(src->userPos);
  pos->hideUserPos = copy(src->hideUserPos);
  // The five-seat table brings its own hiding points; without one the offset copied above stays.
  if (hidden && pos->hideUserPos) pos->hideUserPos->SetPosition(*hidden);
  pos->bonePos = copyAll(src->bonePos);
  pos->bonePos_P3 = copyAll(src->bonePos_P3);
  pos->bonePos_P4 = copyAll(src->bonePos_P4);
  pos->scorePos = copyAll(src->scorePos);
  for (platform::Ref<platform::Transform> Domino99_PlayerPos::*member : {&Domino99_PlayerPos::scoreBGPos, &Domino99_PlayerPos::jokboPos, &Domino99_PlayerPos::bornJokboPos,
                       &Domino99_PlayerPos::jokboSparklePos, &Domino99_PlayerPos::bettingPos, &Domino99_PlayerPos::goldPos,
                       &Domino99_PlayerPos::foldCardPosL, &Domino99_PlayerPos::foldCardPosR, &Domino99_PlayerPos::betChatL,
                       &Domino99_PlayerPos::betChatR})
    pos->*member = copy(src->*member);
  // The balloon's place follows the layout's own seat, not the copied one's.
  if (pos->betChatL) pos->betChatL->SetPosition(Domino99Wiring::BetChatAt(at, true, fiveSeats));
  if (pos->betChatR) pos->betChatR->SetPosition(Domino99Wiring::BetChatAt(at, false, fiveSeats));
  // Taken from the new place and not from the source, as a seat can change sides between the two
  // tables. Of the five-seat places 3 and 4 are on the right, at x 30 and 52. Relayout uses this
  // for its slot shift.
  pos->isRightSide = at.x > 0;
  pos->isNearWall = src->isNearWall;
  pos->isSecondNearWall = src->isSecondNearWall;
  return pos;
}

}  // namespace

void BuildDomino99Seating(TableScene& scene) {
  // The layouts of each seat count, copied onto the live seats by the seat list.
  GameObject* layouts = GameObject::Create("SeatLayouts", scene.world);
  // Indexed by position, with null where the scene has no such seat; the clone loop skips those.
  std::vector<Domino99_PlayerPos*> live(kSeatsMax, nullptr);
  for (Domino99_PlayerPos* pos : platform::FindObjectsOfType<Domino99_PlayerPos>(true))
    for (int p = 0; p < kSeatsMax; ++p)
      if (pos->id == "Player" + std::to_string(p)) live[static_cast<std::size_t>(p)] = pos;
  // The copies have to be made before a seat list arrives, because SetupPlayer writes layouts onto
  // these live seats and they would no longer hold their built places.
  for (int p = 0; p < kSeatsMax; ++p) {
    const Domino99_PlayerPos* src = live[static_cast<std::size_t>(p)];
    if (!src) continue;
    CloneLayout(src, layouts, "7_PlayerPos_" + std::to_string(p), src->transform()->position(), std::nullopt);
    if (p < 5) CloneLayout(src, layouts, "5_PlayerPos_" + std::to_string(p), kFiveAt[p], kFiveHidden[p], true);
  }
  // Own-seat variants, made from position 0 under the ids that SetupMyPlayer puts together for a
  // seated player.
  if (const Domino99_PlayerPos* own = live[0]) {
    CloneLayout(own, layouts, "7_MyPlayerPos", own->transform()->position(), std::nullopt);
    CloneLayout(own, layouts, "5_MyPlayerPos", kFiveAt[0], kFiveHidden[0]);
  }

  // A spectator's sit button on every seat, hidden until a seat is free. It
  // lies on the seats' canvas in the world, where the seat list moves it
  // onto its seat's world point (9.6 units square).
  for (int p = 0; p < kSeatsMax; ++p) {
    GameObject* go = ui::Node("SitButton" + std::to_string(p), scene.seats, ui::At(0.5f, 0.5f, 0, 0, 96, 96));
    go->transform()->SetLocalScale({0.1f, 0.1f, 1});
    auto* sit = go->AddComponent<Domino99_SitButton>();
    sit->id = "Player" + std::to_string(p);
    // This is the chair SitDown asks for, so button p requests chair p wherever the seat list
    // moves it.
    sit->serial = p;
    GameObject* face = ui::Node("Face", go, ui::Fill());
    auto* button = ui::ButtonNode("SitDown", face, ui::Fill(), "domino99_sit");
    // The click handler holds a Ref and checks it, since the handler could otherwise run with a
    // pointer to a component that is gone.
    platform::Ref<Domino99_SitButton> held(sit);
    button->onClick.Add([held] {
      if (Domino99_SitButton* s = held.get()) s->SitDown();
    });
    face->SetActive(false);
  }

  // The bones' layer, hidden when the own player stands up mid-hand.
  GameObject::Create("CardList", scene.world)->AddComponent<ResourceItemBase>()->id = "CardList";

  // The stand-up and exit buttons.
  // At the top left, clear of the framework's menu, which opens leftwards from the top right.
  GameObject* system = ui::Node("SystemUi", scene.canvas, ui::At(0, 1, 130, -60, 220, 80));
  auto* systemUi = system->AddComponent<Domino99_SystemUi>();
  platform::Ref<Domino99_SystemUi> heldUi(systemUi);
  auto* stand = ui::ButtonNode("StandBtn", system, ui::At(0, 0.5f, 50, 0, 96, 64), "domino99_btn_standup");
  // UserIn and UserOut find the button by this id to unlock and lock it. RefreshMenuStandButton
  // looks for the same text as an object name among the menu's own buttons.
  stand->gameObject()->AddComponent<ResourceItemBase>()->id = "StandBtn";
  stand->onClick.Add([heldUi] {
    if (Domino99_SystemUi* s = heldUi.get()) s->ClickStandup();
  });
  auto* exit = ui::ButtonNode("ExitBtn", system, ui::At(1, 0.5f, -50, 0, 96, 64), "domino99_btn_exit");
  exit->onClick.Add([heldUi] {
    if (Domino99_SystemUi* s = heldUi.get()) s->ClickExit();
  });
}

}  // namespace Domino99
