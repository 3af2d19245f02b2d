/*
 * Keeps the chairs of a table in step with the server, for seated players and for watchers.
 * Handlers read a packet from the shared sub-game buffer and either rebuild the seats at once, for
 * a snapshot, or play actions that animate one arrival, departure or turn of the table. Server
 * serials become screen positions relative to GameUtils::st_mySerial, so the snapshot must come
 * first, and a change of the own serial means laying the table out again. Seat views, bet markers,
 * rank labels and cards live in the shared ResourcePool and are matched to a seat by roomIdx,
 * which the actions here rewrite.
 */
#include "games/holdem/HoldemSeating.h"

#include <stdexcept>

#include "comm/socket/GameSocket.h"
#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "dispatch/PacketManager.h"
#include "dispatch/handlers/ShopHandlers.h"
#include "games/holdem/HoldemBetItem.h"
#include "games/holdem/HoldemBuyIn.h"
#include "games/holdem/HoldemCard.h"
#include "games/holdem/HoldemHandlers.h"
#include "games/holdem/HoldemJokbo.h"
#include "games/holdem/HoldemParts.h"
#include "games/holdem/HoldemMenu.h"
#include "games/holdem/HoldemPlayer.h"
#include "games/holdem/HoldemSendPK.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "table/ClickTrigger.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/ui/UiBuild.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/SocketBlockGuard.h"
#include "table/TableScene.h"
#include "table/TableSeats.h"
#include "table/TableSupport.h"

namespace Holdem_UGUI {

namespace {

// Taken when the own nick is not among the chairs. It is not negative, so SeatsKnown() holds for a
// watcher too once st_maxPlayer is set.
constexpr int kSpectatorSerial = 14;
constexpr int kChairs = 9;
// The nSTATE of a chair nobody sits on: it gets no seat view, and for a watcher it gets a sit-down
// button.
constexpr int kEmpty = 5;

// Serials can be turned into positions only after both values are set; chair changes that come
// earlier are skipped.
bool SeatsKnown() { return GameUtils::st_maxPlayer > 0 && GameUtils::st_mySerial >= 0; }

// Gives -1 while the seats are unknown, which PlaceAt() and HoldemSitDownButton::At() answer with
// null, so their callers need just one check.
int PositionOf(int serial) { return SeatsKnown() ? GameUtils::ConvertSerialToPosition(serial) : -1; }

HoldemPos* PlaceAt(int position) {
  if (position < 0 || position >= kChairs) return nullptr;
  return ResourceContainer::Get<HoldemPos>(position);
}

HoldemPlayer* MarksOf(GamePlayer* view) { return view ? view->gameObject()->GetComponent<HoldemPlayer>() : nullptr; }

// Returns a list of its own, so a caller may send views back to the pool while looping over it.
// Without a pool the list is empty.
std::vector<GamePlayer*> ActiveViews() {
  if (!ResourcePool::Instance()) return {};
  return ResourcePool::GetAll<GamePlayer>();
}

void ShowSingleGuide() {
  if (auto* guide = ResourceContainer::Get<HoldemSingleGuide>("HoldemSingleGuide")) guide->Show();
}

// Falls back to the anchor's own transform when it has no userPos, and to the origin when there is
// no anchor.
platform::Vector3 SeatPoint(int position) {
  GameUserPosition* anchor = GameUserPosition::At(position);
  if (!anchor) return platform::Vector3::zero();
  return anchor->userPos ? anchor->userPos->position() : anchor->transform()->position();
}

// Where an arriving view starts its slide and a departing one ends it; the fallbacks are those of
// SeatPoint().
platform::Vector3 HiddenPoint(int position) {
  GameUserPosition* anchor = GameUserPosition::At(position);
  if (!anchor) return platform::Vector3::zero();
  return anchor->hideUserPos ? anchor->hideUserPos->position() : anchor->transform()->position();
}

}  // namespace

// ---- Chair snapshot ---------------------------------------------------------------------

void Holdem_ChairState::Func() {
  if (auto pk = wire::TryRead<R_ID_CHAIRSTATE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

// The order matters: the chair count is set up first, then the own serial, and only then are
// serials converted to positions. A count that SetupPlayer() rejects leaves the present seats
// untouched.
void Holdem_ChairState::Handle(const R_ID_CHAIRSTATE& pk) {
  const int count = static_cast<int>(pk.lCHAIRS.size());
  try {
    SetupPlayer(count);
  } catch (const std::invalid_argument& e) {
    platform::Log::Warning(std::string(e.what()) + ": the room sent " + std::to_string(count) + " chairs; skipped");
    return;
  }
  // A snapshot replaces every seat: the views of an earlier one go back first.
  for (GamePlayer* view : ActiveViews()) view->Back();

  // The test for an empty nick keeps an unset own nick from matching a chair whose szID is empty
  // too.
  const std::string& nick = table::OwnNick();
  const stCHAIR* own = nullptr;
  for (const stCHAIR& chair : pk.lCHAIRS)
    if (!nick.empty() && chair.stUSER.szID == nick) {
      own = &chair;
      break;
    }
  GameUtils::st_mySex = table::OwnSex();
  // Must be settled before the loop below, since positions are counted from the own serial.
  if (own) {
    GameUtils::st_mySerial = own->stUSER.nSERIAL;
    table::PlayVoice(std::string(GameUtils::st_mySex ? "F" : "M") + "_GAMEIN", 1.0f);
  } else {
    GameUtils::st_mySerial = kSpectatorSerial;
  }

  // One time slot for each chair and two for the NPC's move and fade: 9 chairs give 11. Empty
  // chairs take none, so the stack cannot run short.
  TimeContainer::Stack stack(count + 2, 1.0f, "Holdem_ChairState");
  for (const stCHAIR& chair : pk.lCHAIRS) {
    // The own chair gets its view too: without it a player seated in the
    // snapshot would get no buttons, marks or cards for the hand.
    if (chair.nSTATE == kEmpty) continue;
    const int serial = chair.stUSER.nSERIAL;
    const int position = GameUtils::PositionOfPeerSerial(serial, "the chair snapshot");
    if (position < 0 || !ResourcePool::Instance()) continue;
    GamePlayerInitData data = TableSeats::InitData(chair, position);
    data.exit = chair.nEXIT == 1;
    data.isMale = chair.nSEX == 0;
    data.vip = chair.stPHOTO.nVIPTYPE;
    GamePlayer* view = ResourcePool::Pop<GamePlayer>(data);
    // The view starts at the anchor numbered like its raw serial and slides to its converted
    // position, so the table seems to turn towards the own seat. With serial 3 and position 0 it
    // goes from anchor 3 to anchor 0.
    view->transform()->SetPosition(SeatPoint(serial));
    CC::Move(view, SeatPoint(position), stack.Pop());
  }

  // A watcher may take a free chair, so the buttons of the empty ones appear. This reads nSERIAL
  // of empty chairs as well, so the server has to fill it there.
  if (!own) {
    HoldemUtil::SendToInterface<IHoldemSpectator>(true);
    for (const stCHAIR& chair : pk.lCHAIRS)
      if (chair.nSTATE == kEmpty)
        if (HoldemSitDownButton* button = HoldemSitDownButton::At(PositionOf(chair.stUSER.nSERIAL))) button->Show(true);
  }

  // The NPC's present place is remembered as its target before it is put at the centre. Without a
  // Behaviour to run the tween on, it is set straight back, or it would stay at the centre.
  if (platform::GameObject* npc = table::RegisteredObject("NPC")) {
    const platform::Vector3 place = npc->transform()->position();
    if (platform::GameObject* centre = table::RegisteredObject("Center"))
      npc->transform()->SetPosition(centre->transform()->position());
    if (auto* runner = npc->GetComponent<platform::Behaviour>()) {
      CC::Move(runner, place, stack.Pop());
      if (auto* sprite = npc->GetComponent<platform::SpriteRenderer>()) CC::AlphaTween(sprite, 0.0f, 1.0f, stack.Pop());
    } else {
      npc->transform()->SetPosition(place);
    }
  }

  // Just chairs in state 2 or 3 count as players; with one or none the guide for a lone player is
  // shown.
  int players = 0;
  for (const stCHAIR& chair : pk.lCHAIRS)
    if (chair.nSTATE == 2 || chair.nSTATE == 3) ++players;
  if (players <= 1) ShowSingleGuide();
}

// ---- Chair change -----------------------------------------------------------------------

void Holdem_ChairMod::Func() {
  if (auto pk = wire::TryRead<R_ID_CHAIRMOD>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

// Sorts the change by the two positions, where -1 is a serial without a place at the table: from a
// place to none is a departure, from none to a place an arrival, and the same place twice a change
// of state.
void Holdem_ChairMod::Handle(const R_ID_CHAIRMOD& pk) {
  if (!SeatsKnown()) {
    platform::Log::Warning("holdem: a chair change before the chair snapshot; skipped");
    return;
  }
  const int fromSerial = pk.stFROM.stUSER.nSERIAL;
  const int toSerial = pk.stTO.stUSER.nSERIAL;
  const int f = GameUtils::ConvertSerialToPosition(fromSerial);
  int t = GameUtils::ConvertSerialToPosition(toSerial);
  const bool mine = table::IsOwnNick(pk.stFROM.stUSER.szID);

  if (f != -1 && t == -1) {
    const std::string& nick = pk.stFROM.stUSER.szID;
    GamePlayer* view = GamePlayer::Shown(f);
    // If someone else's view stands at that position, UserOut gets null and ends at once instead
    // of removing the wrong player.
    if (view && view->Nick() != nick) view = nullptr;
    if (!nick.empty() && Holdem_CURRENTTURN::st_CurrentTurnId == nick) Kelvane::ActionPlayer::CancelInstant("CurrentTurn");
    Kelvane::ActionPlayer::Play(std::make_shared<UserOut>(view, f, nick));
    // The own player now watches. UserOut was given position f under the old serial, so it is
    // played before the rotation that renumbers the seats.
    if (mine && toSerial > 9) {
      if (auto* board = ResourceContainer::Get<HoldemBoardJokbo>()) board->SetObject(false);
      HoldemParts::CloseAutoPopup();
      Kelvane::ActionPlayer::Cancel("Divide");
      Kelvane::ActionPlayer::Play(std::make_shared<UserReposition>(fromSerial, toSerial, false));
      HoldemUtil::SendToInterface<IHoldemSpectator>(true);
      onObserve.Invoke(true);
    }
    // The own departure is left out because UserReposition shows the free chairs' buttons itself,
    // after the table has turned.
    if (!GameUtils::IsInGame() && !mine)
      if (HoldemSitDownButton* button = HoldemSitDownButton::At(f)) button->Show(true);
    // The leaver's view is still counted here, as it goes back to the pool only after its slide,
    // so two views mean one player stays.
    if (ActiveViews().size() == 2) ShowSingleGuide();
    return;
  }

  if (f == -1 && t != -1) {
    // Sitting down turns the table first, which brings the own seat to position 0; t is set to
    // that, as it was worked out under the old serial.
    if (mine) {
      Kelvane::ActionPlayer::Play(std::make_shared<UserReposition>(fromSerial, toSerial, true));
      HoldemUtil::SendToInterface<IHoldemSpectator>(false);
      onObserve.Invoke(false);
      t = 0;
    }
    const std::string& nick = pk.stTO.stUSER.szID;
    GamePlayer* view = nullptr;
    if (ResourcePool::Instance() && !nick.empty())
      view = ResourcePool::Find<GamePlayer>([&nick](GamePlayer* p) { return p->Nick() == nick; });
    // The lookup by position is a second try for other players. It is skipped for the own arrival,
    // since position 0 may still belong to someone else until the rotation has played.
    if (!view && !mine && ResourcePool::Instance()) view = ResourcePool::FindPlayer<GamePlayer>(t);
    // A view that is already visible means this player has been seated, so a repeated arrival is
    // not played twice.
    if (view && view->gameObject()->activeInHierarchy()) return;
    const stCHAIR& c = pk.stTO;
    Kelvane::ActionPlayer::Play(std::make_shared<UserIn>(t, nick, c.stHAVEMONEY.stHAVEMONEY.ToInt64(),
                                                         c.stHAVEMONEY.stGAPMONEY.ToInt64(), c.stPHOTO.szPHOTO, toSerial,
                                                         c.nSEX == 0, c.stPHOTO.nVIPTYPE));
    Kelvane::ActionPlayer::Play(std::make_shared<UserHideNoSinglePlayText>(t));
    return;
  }

  // A view holding roomIdx 99 gets its real position once the chair goes to state 3, provided both
  // its present and its previous serial are this chair's.
  if (t == f && t != -1 && pk.nNEXTSTATE == 3) {
    for (GamePlayer* view : ActiveViews())
      if (view->roomSerial == toSerial && view->prevSerial == toSerial && view->roomIdx == 99) view->roomIdx = t;
  }
}

// ---- Departure --------------------------------------------------------------------------

void Holdem_OtherPlayerLeft::Func() {
  if (auto pk = wire::TryRead<R_ID_OTHERPLAYERLEFT>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

// For the own player, running actions and the community cards are cleared before the connection is
// left. The exit action at the end is played for the own player too, so it has to come after those
// clears.
void Holdem_OtherPlayerLeft::Handle(const R_ID_OTHERPLAYERLEFT& pk) {
  if (table::IsOwnNick(pk.stOUT.szID)) {
    // The buy-in popup books the shop on the framework's departure handler.
    const auto* common = platform::FindObjectOfType<Common_OtherPlayerLeft>(true);
    const bool openShop = this->openShop || (common && common->openShop);
    Kelvane::ActionPlayer::ClearForce("Main");
    Kelvane::ActionPlayer::ClearForce("Divide");
    HoldemParts::ClearComCards();
    // Stays empty unless the shop was asked for. The shop request then waits until GameSocket is
    // active, because it cannot be sent while the connection is being changed.
    std::function<void()> then;
    if (openShop)
      then = [] {
        platform::StartChain().WaitUntil([] { return GameSocket::isActive.load(); }).Call([] {
          ShopHandlers::req_ShopInfo02();
        });
      };
    if (PacketManager* manager = PacketManager::Instance()) manager->DisConnectGotoLobby(std::move(then));
  }
  const int position = PositionOf(pk.stOUT.nSERIAL);
  if (position != -1)
    Kelvane::ActionPlayer::Play(std::make_shared<Holdem_Exit>(position, pk.stOUT.szID, isReturnPlayerItem));
}

// ---- Sit-down buttons and the spectator switch ------------------------------------------

HoldemSitDownButton* HoldemSitDownButton::At(int position) {
  if (position < 0 || position >= kChairs) return nullptr;
  return ResourceContainer::Get<HoldemSitDownButton>(position);
}

void HoldemSitDownButton::SitDown() {
  table::PlayEffect("E_CLICK");
  HoldemSendPK::BuyinInfo(roomIdx);
}

// Becoming a watcher shows nothing here, because a button may appear only on a free chair; the
// code that knows which are free calls Show().
void HoldemSitDownButton::SetSpectator(bool isSpectator) {
  if (!isSpectator) Show(false);
}

// Switches the child object with the sprite and collider, so a hidden button takes no clicks while
// this component's own object stays active.
void HoldemSitDownButton::Show(bool shown) {
  if (platform::GameObject* f = face.get()) f->SetActive(shown);
}

bool HoldemSitDownButton::IsShown() const { return face && face->activeSelf(); }

void HoldemSpactatorEnabler::SetSpectator(bool isSpectator) {
  for (auto& ref : buttons)
    if (platform::Button* button = ref.get()) button->SetInteractable(!isSpectator);
}

// ---- Arrival ----------------------------------------------------------------------------

UserIn::UserIn(int idx, std::string nick, std::int64_t have, std::int64_t gab, std::string url, int serial,
               bool isMale, int vip)
    : SeatArrival(idx, std::move(nick), have, gab, std::move(url), serial, isMale, vip),
      _move("UserIn", 1.0f, false) {}

// Works the position out again from the serial, fills a pooled view and slides it in from the
// hidden point. The fade is started but not awaited, so it runs beside the slide, and the action
// ends with the slide.
platform::Routine UserIn::ActionRoutine() {
  // A rotation that played before this one may have turned the table.
  const int position = PositionOf(_serial);
  if (position < 0 || !ResourcePool::Instance()) co_return;
  GamePlayerInitData data = InitData();
  data.roomIdx = position;
  GamePlayer* view = nullptr;
  // An exhausted pool costs this one player's view; the exception must not leave the routine.
  try {
    view = ResourcePool::Pop<GamePlayer>(data);
  } catch (const std::exception& e) {
    platform::Log::Warning("holdem: no seat view left for " + _nick + ": " + e.what());
    co_return;
  }
  platform::Ref<GamePlayer> held(view);
  view->transform()->SetPosition(HiddenPoint(position));
  if (HoldemSitDownButton* button = HoldemSitDownButton::At(position)) button->Show(false);
  if (platform::Text* money = view->lbHave.get()) money->color = view->haveMoneyColor;
  if (platform::CanvasGroup* group = view->cg.get()) {
    group->alpha = 0;
    CC::AlphaTween(group, 1.0f, TimeContainer("HOLDEM_COMMON", 1.0f, false));
  }
  view->SetName();
  if (table::IsOwnNick(_nick))
    if (auto* pointer = ResourceContainer::Get<HoldemIsYou>("HoldemIsYou")) {
      GameUserPosition* anchor = GameUserPosition::At(position);
      // The same point that SeatPoint() uses. The pointer aims at the seat and not at the view,
      // which is still at its hidden point.
      platform::Transform* target = anchor ? (anchor->userPos ? anchor->userPos.get() : anchor->transform()) : nullptr;
      pointer->ViewIsYou(_nick, target);
    }
  co_await CC::Move(view, SeatPoint(position), _move);
}

// ---- Departure from a chair -------------------------------------------------------------

UserOut::UserOut(GamePlayer* view, int idx, std::string nick)
    : _view(view), _idx(idx), _nick(std::move(nick)), _move("UserOut", 1.0f, false) {}

// Clears what lies at the seat first, then frees the seat's index and nick, and only then slides
// the view out and returns it.
platform::Routine UserOut::ActionRoutine() {
  GamePlayer* view = _view.get();
  if (!view) co_return;
  if (_idx == 0 && table::IsOwnNick(view->Nick()))
    if (auto* mine = ResourceContainer::Get<HoldemMyJokbo>()) mine->Clear();
  if (HoldemPlayer* marks = MarksOf(view)) marks->RemoveWinEffect();
  if (ResourcePool::Instance())
    for (HoldemJokboItem* label : ResourcePool::GetAll<HoldemJokboItem>([this](HoldemJokboItem* j) { return j->roomIdx == _idx; }))
      label->InstantBack();
  if (HoldemPos* place = PlaceAt(_idx)) {
    // Marks the cards before returning them and empties the seat's list, so no later layout picks
    // them up again.
    auto drop = [](HoldemPos* p) {
      for (auto& ref : p->currentCard)
        if (HoldemCard* card = ref.get()) {
          card->bCheckToDelete = true;
          card->Back();
        }
      p->currentCard.clear();
    };
    // With one card on the seat, dropping now would leave the second to land on an empty chair.
    // None or two cards are dropped at once.
    if (place->currentCard.size() == 1) {
      // The deal is between its two passes: both go once the second arrives.
      platform::Ref<HoldemPos> heldPlace(place);
      // The wait also ends when the seat object is gone, and the reference is checked once more
      // before the drop.
      platform::StartChain(place)
          .WaitUntil([heldPlace] { return !heldPlace || heldPlace->currentCard.size() >= 2; })
          .Call([heldPlace, drop] {
            if (HoldemPos* p = heldPlace.get()) drop(p);
          });
    } else {
      drop(place);
    }
  }
  const int position = _idx;
  // Done before the slide: searches by position or nick no longer find the leaver, so a newcomer
  // can take the chair meanwhile, and Relayout() skips the view for its negative index.
  view->roomIdx = -1;
  view->SetNick("");
  if (!view->gameObject()->activeInHierarchy()) co_return;
  platform::Ref<GamePlayer> held(view);
  if (platform::CanvasGroup* group = view->cg.get())
    CC::AlphaTween(group, 0.0f, TimeContainer("HOLDEM_COMMON", 1.0f, false));
  co_await CC::Move(view, HiddenPoint(position), _move);
  // The slide spans many frames, so the view may have been destroyed by now; the reference tells.
  if (GamePlayer* v = held.get()) {
    v->Clear();
    v->Back();
  }
}

platform::Routine UserHideNoSinglePlayText::ActionRoutine() {
  // Played after UserIn, so the newcomer is counted: two views hide the guide, a single one keeps
  // it.
  if (ActiveViews().size() != 1)
    if (auto* guide = ResourceContainer::Get<HoldemSingleGuide>("HoldemSingleGuide")) guide->Hide();
  co_await platform::NextFrame{};
}

// ---- Table rotation ---------------------------------------------------------------------

UserReposition::UserReposition(int oldSerial, int mySerial, bool isIn)
    : _old(oldSerial), _my(mySerial), _isIn(isIn), _move(9, 1.0f, "HoldemMove") {}

// Goes by what is on the screen: an active anchor without a shown player counts as free.
void UserReposition::ShowFreeSitButtons() {
  for (int p = 0; p < kChairs; ++p) {
    GameUserPosition* anchor = GameUserPosition::At(p);
    if (!anchor || !anchor->gameObject()->activeInHierarchy() || GamePlayer::Shown(p)) continue;
    if (HoldemSitDownButton* button = HoldemSitDownButton::At(p)) button->Show(true);
  }
}

platform::Routine UserReposition::ActionRoutine() {
  // Must be read before st_mySerial changes on the next line, or it would give the position under
  // the new serial.
  const int oldOwnPosition = PositionOf(_old);
  GameUtils::st_mySerial = _my;
  if ((_old == 0 && !_isIn) || (_my == 0 && _isIn)) {
    // Seat 0 is drawn at the bottom both seated and watching: nothing moves.
    if (Kelvane::ActionPlayer* host = Kelvane::ActionPlayer::Instance()) co_await CC::Wait(host, _move.Pop());
  } else {
    // Held across the awaited slide and released once markers, labels and cards carry their final
    // indices, as until then old and new positions exist side by side.
    SocketBlockGuard pause;
    // Nothing is laid out when the serial stays the same or seat 0 changes to watching. Going from
    // 3 to 12, or from 12 to 4, does need it.
    if (!(_old == _my || (_my >= 10 && _old == 0))) {
      platform::Coroutine last = Relayout(oldOwnPosition);
      if (last) co_await last;
      // Relayout() left the new index of markers and labels in newRoomIdx; it takes effect here,
      // after the slide, together with their return to full alpha.
      if (ResourcePool::Instance()) {
        for (HoldemBetItem* marker : ResourcePool::GetAll<HoldemBetItem>()) {
          if (marker->cg) marker->cg->alpha = 1;
          if (marker->roomIdx >= 0 && marker->roomIdx < kChairs) marker->roomIdx = marker->newRoomIdx;
        }
        for (HoldemJokboItem* label : ResourcePool::GetAll<HoldemJokboItem>()) {
          if (label->cg) label->cg->alpha = 1;
          if (label->roomIdx >= 0 && label->roomIdx < kChairs) label->roomIdx = label->newRoomIdx;
        }
        for (HoldemCard* card : ResourcePool::GetAll<HoldemCard>()) {
          if (card->render) card->render->color.a = 1;
          // Returns the own old cards, marked in Relayout(), and those whose seat has no position
          // any more.
          if (card->bCheckToDelete || card->roomIdx < 0) card->InstantBack();
        }
      }
    }
    GameUtils::st_mySerial = _my;
    pause.Release();
    if (auto* board = ResourceContainer::Get<HoldemBoardJokbo>(); board && board->bIsJokboSet) board->SetObject(true);
  }
  // Reached on both paths, so the buttons also appear when seat 0 was left and nothing moved.
  if (!GameUtils::IsInGame()) ShowFreeSitButtons();
}

// Moves all seats to their positions under the new serial, which the caller must have set already.
// Belongings are hidden and placed at once, while the views slide; the returned coroutine, empty
// without a pool, lets the caller wait for that slide.
platform::Coroutine UserReposition::Relayout(int oldOwnPosition) {
  if (!ResourcePool::Instance()) return {};
  for (HoldemBetItem* marker : ResourcePool::GetAll<HoldemBetItem>()) {
    if (marker->cg) marker->cg->alpha = 0;
    // The default for a marker no moving seat claims: it keeps its index when the caller copies
    // newRoomIdx back.
    marker->newRoomIdx = marker->roomIdx;
  }
  for (HoldemJokboItem* label : ResourcePool::GetAll<HoldemJokboItem>()) {
    if (label->cg) label->cg->alpha = 0;
    label->newRoomIdx = label->roomIdx;
  }
  for (HoldemCard* card : ResourcePool::GetAll<HoldemCard>()) {
    if (card->render) card->render->color.a = 0;
    card->VibrationOff();
    // Cards at the own former position do not survive the turn. A watcher sitting down had no
    // position, so the -1 marks nothing.
    if (oldOwnPosition >= 0 && card->roomIdx == oldOwnPosition) card->bCheckToDelete = true;
  }
  // Emptying position 0 here keeps the own cards from being gathered for a new seat below.
  if (!_isIn) {
    HoldemParts::SetMyCardPadActive(false);
    if (HoldemPos* own = PlaceAt(0)) own->currentCard.clear();
  }

  // Every seat and what lies at it take the position under the new serial;
  // what belongs to a position is read before any position is rewritten.
  struct Move {
    GamePlayer* view;
    int from;
    int to;
  };
  std::vector<Move> moves;
  for (GamePlayer* view : ResourcePool::GetAll<GamePlayer>()) {
    // A negative index belongs to a view that UserOut has already taken off its seat.
    if (view->roomIdx < 0) continue;
    moves.push_back({view, view->roomIdx, GameUtils::ConvertSerialToPosition(view->roomSerial)});
  }
  std::vector<std::pair<HoldemBetItem*, int>> markers;
  std::vector<std::pair<HoldemJokboItem*, int>> labels;
  std::vector<std::pair<HoldemCard*, int>> cards;
  // Collects pairs first and writes later. If seats 1 and 2 move to 2 and 3, rewriting seat 1's
  // marker to 2 at once would let the search for seat 2 find it and send it on to 3.
  for (const Move& m : moves) {
    for (HoldemBetItem* marker : ResourcePool::GetAll<HoldemBetItem>([&](HoldemBetItem* b) { return b->roomIdx == m.from; }))
      markers.emplace_back(marker, m.to);
    for (HoldemJokboItem* label : ResourcePool::GetAll<HoldemJokboItem>([&](HoldemJokboItem* j) { return j->roomIdx == m.from; }))
      labels.emplace_back(label, m.to);
    if (HoldemPos* place = PlaceAt(m.from)) {
      for (auto& ref : place->currentCard)
        if (HoldemCard* card = ref.get()) cards.emplace_back(card, m.to);
    }
  }
  // Every old list is emptied before any is refilled, since one seat's target is often another
  // seat's source.
  for (const Move& m : moves)
    if (HoldemPos* place = PlaceAt(m.from)) place->currentCard.clear();

  std::vector<SeatSlide> slides;
  for (const Move& m : moves) {
    GamePlayer* view = m.view;
    UGUIUtil::SetAlpha(view->lbGab.get(), 0);
    UGUIUtil::SetAlpha(view->lbNickname.get(), 1);
    // Goes with the two alphas above: the name is showing, the money change is not.
    view->isName = true;
    view->roomIdx = m.to;
    // A view without a new position keeps the negative index and does not slide.
    if (m.to >= 0) slides.push_back({view, SeatPoint(m.to)});
  }
  platform::Coroutine last = SlideSeats(slides, _move);
  for (auto [marker, to] : markers) {
    HoldemPos* place = PlaceAt(to);
    if (place && place->bet) marker->transform()->SetPosition(place->bet->position());
    marker->newRoomIdx = to;
  }
  for (auto [label, to] : labels) {
    label->newRoomIdx = to;
    if (HoldemPos* place = PlaceAt(to)) label->transform()->SetPosition(place->RankLabelPos());
  }
  // Written directly, unlike the markers' index, because the loop below reads it to find the
  // card's seat.
  for (auto [card, to] : cards) card->roomIdx = to;

  // Every card with a seat goes back onto its seat's anchor.
  for (HoldemCard* card : ResourcePool::GetAll<HoldemCard>()) {
    if (card->bCheckToDelete || card->roomIdx < 0 || card->roomIdx > 9) continue;
    HoldemPos* place = PlaceAt(card->roomIdx);
    // A seat takes two cards at most; a further one is passed over.
    if (!place || place->currentCard.size() >= 2) continue;
    // The list's size before adding is the card's slot: 0 for the first, 1 for the second.
    const int k = static_cast<int>(place->currentCard.size());
    place->currentCard.emplace_back(card);
    // A card with a number takes the seat's computed card position and sorting order 100 or 101;
    // one with number 0 takes position and rotation from the seat's anchor, if there is one for
    // that slot.
    if (card->CardNumber() != 0) {
      card->transform()->SetPosition(place->GetCardPos(k));
      card->SetOrderInLayer(k + 100);
    } else if (k < static_cast<int>(place->cards.size()) && place->cards[static_cast<std::size_t>(k)]) {
      platform::Transform* slot = place->cards[static_cast<std::size_t>(k)].get();
      card->transform()->SetPosition(slot->position());
      card->transform()->SetRotation(slot->rotation());
    }
  }
  return last;
}

// ---- Wiring -----------------------------------------------------------------------------

void AddHoldemSeatingHandlers(platform::GameObject* on) {
  on->AddComponent<Holdem_ChairState>();
  on->AddComponent<Holdem_ChairMod>();
  on->AddComponent<Holdem_OtherPlayerLeft>();
}

// Creates a sit-down button for each of the nine positions, whatever the room's size, then the
// centre mark and the switch that locks auto play for watchers.
void BuildHoldemSeating(TableScene& scene) {
  for (int p = 0; p < kChairs; ++p) {
    platform::GameObject* go = platform::GameObject::Create("HoldemSitDown" + std::to_string(p), scene.world);
    auto* sit = go->AddComponent<HoldemSitDownButton>();
    sit->id = "Player" + std::to_string(p);
    sit->roomIdx = p;
    platform::GameObject* face = platform::GameObject::Create("Face", go);
    table::WorldSprite(face, "Sprite", "holdem_sitdown", "World", 20, platform::Vector2{8, 8});
    // The same size as the sprite, so the whole picture can be clicked.
    face->AddComponent<platform::BoxCollider2D>()->size = {8, 8};
    // Holds a reference instead of the bare pointer, so a click after the button is destroyed does
    // nothing.
    face->AddComponent<ClickTrigger>()->Add([ref = platform::Ref<HoldemSitDownButton>(sit)] {
      if (HoldemSitDownButton* s = ref.get()) s->SitDown();
    });
    // Starts hidden; the snapshot, a departure or a rotation shows it when the chair is free.
    face->SetActive(false);
    sit->face = face;
  }
  platform::GameObject* centre = platform::GameObject::Create("Center", scene.world);
  // The id under which the snapshot looks up the NPC's starting point.
  centre->AddComponent<ResourceItemBase>()->id = "Center";
  // Auto play is for seated players only.
  auto* enabler = platform::GameObject::Create("HoldemSpactatorEnabler", scene.world)->AddComponent<HoldemSpactatorEnabler>();
  // HoldemAuto has to exist by now; if it is not found, the switch keeps an empty list and locks
  // nothing.
  if (auto* autoPlay = platform::FindObjectOfType<HoldemAuto>(true))
    for (const platform::Ref<platform::GameObject>& control : {autoPlay->active, autoPlay->deactive})
      if (control)
        if (auto* button = control->GetComponent<platform::Button>()) enabler->buttons.emplace_back(button);
}

}  // namespace Holdem_UGUI
