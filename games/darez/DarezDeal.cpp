/*
 * Carries a hand from the deal to the players' submissions. Each Func reads its message from the
 * shared socket buffer, and Handle turns it into an action for ActionPlayer, except for the own
 * card list, which goes straight to the arranging screen. The deal flies cards to the seats, opens
 * that screen with the viewer's cards and passes each opponent's to the group that fakes
 * arranging; a submission ends the faking and marks the seat as done. The pieces find each other
 * by name or type in ResourceContainer, and steps whose piece is absent are skipped.
 */
#include "games/darez/DarezDeal.h"

#include <algorithm>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/darez/DarezCards.h"
#include "games/darez/DarezMyCardMod.h"
#include "games/darez/DarezResult.h"
#include "games/darez/DarezSeats.h"
#include "games/darez/DarezTimer.h"
#include "platform/engine/Log.h"
#include "platform/media/KeyframeAnimation.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/SideMenu.h"
#include "shell/tween/CC.h"
#include "shell/widgets/ButtonOpenState.h"
#include "table/GameCard.h"
#include "table/GamePlayer.h"
#include "table/GamePopupManager.h"
#include "table/GameUtils.h"
#include "table/TableWidgets.h"
#include "table/widgets/GameMenu.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "table/TableSupport.h"
#include "wire/Message.h"

namespace {

constexpr int kHandSize = 13;
// How far below the seat's money label the round money sits.
constexpr float kOwnMoneyDrop = 1.3f;
constexpr float kOtherMoneyDrop = 0.5f;

// Position 3 looks up "Mod3". The result can be null and is tested before use.
DarezOtherUserCardMod* ModOf(int position) {
  return ResourceContainer::Get<DarezOtherUserCardMod>("Mod" + std::to_string(position));
}

}  // namespace

// ---- Shared pieces ---------------------------------------------------------

namespace DarezTableParts {

DarezGameCard* PopCard(const stCARD& card) {
  // The pool is counted before popping, so running out costs the hand a picture and leaves a
  // warning, and the deal goes on without that card.
  if (ResourcePool::PooledCount(platform::TypeNameOf<DarezGameCard>()) == 0) {
    platform::Log::Warning("darez: the card pool is empty; a card of the hand is not shown");
    return nullptr;
  }
  return ResourcePool::Pop<DarezGameCard>(card);
}

int PositionOf(int serial) {
  // Before the chair state the table knows no seat.
  if (GameUtils::st_maxPlayer == -1 || GameUtils::st_mySerial == -1) return -1;
  return GameUtils::ConvertToRoomIdx(serial);
}

// Narrows PositionOf to positions that have a seat object. Anything else becomes -1, so callers
// need a single test for a player without a seat.
int SeatOf(int serial) {
  const int position = PositionOf(serial);
  return DarezPlayerPos::At(position) ? position : -1;
}

// Switches on both the object and its renderer, as either one alone can keep the mark hidden. With
// play set, the clip is looked up first, so a mark without it simply appears.
void ShowDoneMark(DarezPlayerPos* seat, bool play) {
  platform::SpriteRenderer* done = seat ? seat->EndImage.get() : nullptr;
  if (!done) return;
  done->gameObject()->SetActive(true);
  done->SetEnabled(true);
  if (!play) return;
  if (auto* animation = done->gameObject()->GetComponent<platform::Animation>(); animation && (*animation)["P0SetOK"])
    animation->Play("P0SetOK");
}

void SetChatButtonInteractable(bool interactable) {
  if (auto* button = ResourceContainer::Get<ButtonOpenState>("ChatButton")) button->SetInteractable(interactable);
}

void PlaceRoundMoney(int position) {
  DarezResultObj* display = DarezResultObj::At(position);
  platform::Text* money = display ? display->thisGameGoldText.get() : nullptr;
  GamePlayer* view = GamePlayer::Shown(position);
  platform::Text* label = view ? view->lbHave.get() : nullptr;
  // Both the text to place and the label to place it by are needed; otherwise the text stays where
  // it is.
  if (!money || !label) return;
  // The label's height as its rectangle gives it (canvas units): a seventh of
  // it in world units puts the round money clear below the money label.
  float height = 0;
  if (auto* rect = dynamic_cast<platform::RectTransform*>(label->transform())) height = rect->rect().height;
  const platform::Vector3 at = label->transform()->position();
  const float below = position == 0 ? kOwnMoneyDrop : kOtherMoneyDrop;
  // With a label 7 units high the own money sits 1 + 1.3 = 2.3 below it and an opponent's 1 + 0.5
  // = 1.5, both 1 to the left. A label without a rectangle counts as height 0, leaving just the
  // fixed drop.
  money->transform()->SetPosition({at.x - 1, at.y - height / 7 - below, at.z});
}

}  // namespace DarezTableParts

using namespace DarezTableParts;

// ---- Deal --------------------------------------------------------------------

float DarezDivide::Divide::UnitTime(int seconds, int players) {
  // Shares the time among the 13 cards of each player plus one: four players divide it by 53. The
  // extra one also keeps the divisor from being zero when nobody is dealt.
  return cardMoveTimeFactor * static_cast<float>(seconds) / static_cast<float>(kHandSize * players + 1);
}

DarezDivide::Divide::Divide(std::vector<int> idxList, std::optional<std::vector<st36_BCARD>> myCardInfo,
                            int seconds)
    : _idxList(std::move(idxList)), _myCardInfo(std::move(myCardInfo)) {
  // Counted on the member, because the parameter has already been moved from.
  const int n = static_cast<int>(_idxList.size());
  const float u = UnitTime(seconds, n);
  seven = TimeContainer::Stack(7, 0.5f, "");
  _logo = TimeContainer::Stack(2, 1.0f, "LOGO");
  // One card per player and round needs 13 of these for each player, so 14 leaves one spare: four
  // players use 52 of 56.
  _move = TimeContainer::Stack(14 * n, u, "DIVIDE_CARD_MOVE");
  _wait = TimeContainer::Stack(14 * n, 0.06f, "DIVIDE_CARD_WAIT");
  _rotation = TimeContainer::Stack(14 * n, u, "DIVIDE_CARD_ROTATION");
  std::vector<TimeSequence> all = {_logo, _move, _wait, _rotation};
  if (_myCardInfo) {
    _myRotation = TimeContainer::Stack(14, 0.6f, "DIVIDE_CARD_MYROTATION");
    // An own card is scaled twice, once on its way to the seat and once on its way to the
    // arranging screen. That makes 26 for a whole hand, with one spare.
    _myScale = TimeContainer::Stack(27, u, "DIVIDE_CARD_MYSCALE");
    _myMove = TimeContainer::Stack(14, u, "DIVIDE_CARD_MYSCALEUP");
    all.insert(all.end(), {_myRotation, _myScale, _myMove});
  }
  _all = TimeContainer::StackSum(std::move(all));
}

platform::Routine DarezDivide::Divide::ActionRoutine() {
  // The logo runs on its own object and is not awaited, so the deal starts in the same frame.
  if (auto* logo = ResourceContainer::Get<GameStartLogo>("LOGO")) logo->StartCoroutine(logo->LogoStart(_logo));

  DarezMyCardMod* screen = ResourceContainer::Get<DarezMyCardMod>();
  for (int p : _idxList) {
    if (screen) screen->GameIdx.push_back(p);
    PlaceRoundMoney(p);
  }
  table::PlayEffect("e_card_low", 1.0f);

  // Without the own cards, position 0 (a spectator's raw serial) is dealt
  // face down like the others but at the own seat's slots.
  const bool ownCards = _myCardInfo.has_value();
  // Held as a Ref because it is read again after waits, when the seat may be gone; a raw pointer
  // would dangle.
  platform::Ref<DarezPlayerPos> ownSeat(DarezPlayerPos::At(0));
  platform::Coroutine lastOwnCard;
  // Each round gives every listed seat one card and then waits once, so the hands grow evenly.
  for (int r = 0; r < kHandSize; ++r) {
    // Sounds again at rounds 3, 6, 9 and 12, which makes five times with the one before the loop.
    if (r > 0 && r % 3 == 0) table::PlayEffect("e_card_low", 1.0f);
    for (int p : _idxList) {
      DarezPlayerPos* seat = DarezPlayerPos::At(p);
      // Every card is popped blank; an own card learns its face only in the flip further down.
      // Without a seat or a pooled card this turn is skipped and takes no timers.
      DarezGameCard* card = seat ? PopCard(GameCardUtils::Make(0, 0)) : nullptr;
      if (!card) continue;
      seat->AddCard(card);
      card->transform()->SetPosition(kDeckPosition);
      if (platform::SpriteRenderer* select = card->select.get()) select->color = platform::Color(1, 1, 1, 0);
      const std::size_t slot = static_cast<std::size_t>(r);
      if (p != 0 || !ownCards) {
        card->transform()->SetLocalEulerAngles(startCardRotation);
        CC::Rotation(card, platform::Vector3(0, 0, 0), _rotation.Pop());
        card->SetSortingLayer("World");
        card->SetOrderInLayer(otherCardDepth[slot]);
        card->transform()->SetLocalScale(p != 0 ? kOtherSeatScale : kOwnSeatScale);
        CC::Move(card, seat->GetCardPosition(r), _move.Pop());
      } else {
        // From -90 to 360 about z is 450 degrees, a turn and a quarter that ends upright.
        CC::Rotation(card, platform::Vector3(0, 0, -90), platform::Vector3(0, 0, 360), _rotation.Pop());
        card->SetOrderInLayer(depth[slot]);
        card->SetSortingLayer("WorldForward");
        CC::Scale(card, kOwnSeatScale, _myScale.Pop());
        // A list shorter than the hand gives blank cards for the rest instead of being read past
        // its end.
        const stCARD face = slot < _myCardInfo->size() ? (*_myCardInfo)[slot].stINFO : GameCardUtils::Make(0, 0);
        // Replaced in each round, so after the loop it stands for the last own card, whose flip is
        // awaited before the cards move on to the screen.
        lastOwnCard = card->MoveAndFlip(face, seat->GetCardPosition(r), _move.Pop(), _myRotation.Pop());
      }
    }
    // The pause between rounds is hosted by the own seat. If that is gone, one frame per round
    // still spreads the deal out instead of running it all at once.
    if (DarezPlayerPos* seat = ownSeat.get()) {
      if (platform::Coroutine wait = CC::Wait(seat, _wait.Pop())) co_await wait;
    } else {
      co_await platform::NextFrame{};
    }
  }
  if (lastOwnCard)
    co_await lastOwnCard;
  else
    co_await platform::NextFrame{};

  DarezPlayerPos* seat = ownSeat.get();
  if (screen && ownCards && seat) {
    screen->playerCount = static_cast<int>(_idxList.size());
    platform::Coroutine lastMove;
    const auto& cards = seat->GetChildCards();
    // Stops at the shorter of the two lists, so cards beyond the screen's slots stay at the seat.
    for (std::size_t j = 0; j < cards.size() && j < screen->cardSlotPositionList.size(); ++j) {
      DarezGameCard* card = cards[j].get();
      platform::Transform* slot = screen->cardSlotPositionList[j].get();
      if (!card || !slot) continue;
      card->SetSortingLayer("WorldForward");
      // The remainder wraps the index round to the start of the table, so a longer list cannot
      // read past its end.
      card->SetOrderInLayer(DarezMyCardMod::depth[j % DarezMyCardMod::depth.size()]);
      CC::Scale(card, kScreenScale, _myScale.Pop());
      lastMove = CC::Move(card, slot->position(), _myMove.Pop());
    }
    if (lastMove) co_await lastMove;
  }

  const bool ownDealt = std::find(_idxList.begin(), _idxList.end(), 0) != _idxList.end();
  // Seat and screen are fetched again because either may have gone during the waits above.
  seat = ownSeat.get();
  screen = ResourceContainer::Get<DarezMyCardMod>();
  if (ownDealt && ownCards && screen && seat) {
    std::vector<DarezGameCard*> cards;
    // References that have gone null are left out, so the cards behind them move up and the screen
    // receives only live ones.
    for (const auto& c : seat->GetChildCards())
      if (DarezGameCard* card = c.get()) cards.push_back(card);
    screen->Open(cards, seven, 0);
  }
  for (int p : _idxList) {
    if (p == 0) continue;
    DarezOtherUserCardMod* mod = ModOf(p);
    DarezPlayerPos* other = DarezPlayerPos::At(p);
    if (!mod || !other) continue;
    // The group gets its own list of references, so its swaps do not disturb the seat's order. It
    // must be filled before Init, because the fake motion ends at once with fewer than two cards.
    mod->_cards = other->GetChildCards();
    mod->Init();
  }
  if (ownDealt && ownCards && screen) screen->JokboCheck();
}

void DarezDivide::Func() {
  if (auto pk = wire::TryRead<R_36_DIVIDE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void DarezDivide::Handle(const R_36_DIVIDE& pk) {
  if (auto* main = ResourceContainer::Get<DarezMain>("DarezMain")) main->bIsMidGameJoin = true;
  std::vector<int> idxList;
  std::optional<std::vector<st36_BCARD>> mine;
  for (const st36_DIVIDEDATA& user : pk.lUSERS) {
    const int p = SeatOf(user.stUSER.nSERIAL);
    // A player the table has no seat for, or one listed twice, is not dealt.
    if (p < 0 || std::find(idxList.begin(), idxList.end(), p) != idxList.end()) {
      platform::Log::Warning("darez: the deal names serial " + std::to_string(user.stUSER.nSERIAL) +
                             " without a seat of its own; not dealt");
      continue;
    }
    idxList.push_back(p);
    // Stays empty when the viewer is not among the dealt players, and Divide then builds no
    // own-card timers and deals every seat face down.
    if (GameUtils::CheckMySerial(user.stUSER.nSERIAL)) mine = user.lCARDS;
  }
  Kelvane::ActionPlayer::Play(
      std::make_shared<Divide>(std::move(idxList), std::move(mine), WholeSeconds(pk.nDIVIDETIME)));
}

// ---- Arranging start ---------------------------------------------------------

DarezModStart::ModStart::ModStart(int seconds) : _time(3, static_cast<float>(seconds), "MODTIMER") {}

platform::Routine DarezModStart::ModStart::ActionRoutine() {
  co_await platform::WaitForEndOfFrame{};
  table::PlayEffect("Time", 1.0f);
  // With auto play on, the own cards take no touch input for this arranging phase.
  const bool touch = !DarezGameClear::IsAuto();
  if (DarezPlayerPos* seat = DarezPlayerPos::At(0))
    for (const auto& c : seat->GetChildCards())
      if (DarezGameCard* card = c.get())
        if (DarezCard* input = card->card.get()) input->SetInput(touch);

  if (GamePanelGiftQuest* panel = ResourceContainer::Get<GamePanelGiftQuest>("QGPanel"))
    if (platform::SideMenu* side = panel->sideMenu.get()) side->Close();
  if (GamePopupManager::Instance()) GamePopupManager::CloseAll();
  if (MenuManager* menu = ResourceContainer::Get<MenuManager>("MenuManager")) menu->StartGame();

  if (DarezTimer* timer = ResourceContainer::Get<DarezTimer>("Player")) timer->SetTimer(_time.Pop());
  if (DarezGameStartObj* chat = ResourceContainer::Get<DarezGameStartObj>("ChatPanel")) chat->objActiveSet(false);
  // Chat stays blocked while the viewer arranges; the viewer's own submission switches it on again
  // in SetJokbo.
  SetChatButtonInteractable(false);
}

void DarezModStart::Func() {
  if (auto pk = wire::TryRead<R_36_MODSTART>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void DarezModStart::Handle(const R_36_MODSTART& pk) {
  Kelvane::ActionPlayer::Play(std::make_shared<ModStart>(WholeSeconds(pk.nTIME)));
}

// ---- Auto arrangement ----------------------------------------------------------

platform::Routine DarezAutoJokbo::AutoJokbo::ActionRoutine() {
  if (DarezMyCardMod* screen = ResourceContainer::Get<DarezMyCardMod>()) {
    // The cards are handed over before auto is switched on, so the arrangement is already there
    // when OnAuto runs.
    screen->SetAutoSet(_cards);
    screen->OnAuto(true);
  }
  co_return;
}

void DarezAutoJokbo::Func() {
  if (auto pk = wire::TryRead<R_36_AUTOJOKBO>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void DarezAutoJokbo::Handle(const R_36_AUTOJOKBO& pk) {
  Kelvane::ActionPlayer::Play(std::make_shared<AutoJokbo>(pk.lLINE1));
}

// ---- A player has submitted ------------------------------------------------------

DarezSetJokbo::SetJokbo::SetJokbo(int serial, float nowTime, float startT)
    : _idx(serial),
      _nowTime(nowTime),
      _startT(startT),
      _time("ALLTIME", kTableTimerLength, false),
      _closeTime(7, 0.3f, "CLOSETIME"),
      _cardMoveTime(13, 0.3f, "CARDMOVETIME"),
      _cardScaleTime(13, 0.3f, "CARDSCALE"),
      _allTime({_closeTime, _cardMoveTime, _cardScaleTime}) {}

platform::Routine DarezSetJokbo::SetJokbo::ActionRoutine() {
  co_await platform::WaitForEndOfFrame{};
  table::PlayEffect("Enrollment", 1.0f);
  // The viewer's submission closes the arranging screen and starts the table timer; another
  // player's only ends the fake arranging and marks the seat.
  if (GameUtils::CheckMySerial(_idx)) {
    // The own cards go back to the seat; a screen that is not open has no
    // cards of this hand to move.
    DarezMyCardMod* screen = ResourceContainer::Get<DarezMyCardMod>();
    // The close is awaited, so the timer, the chat button and the done mark follow only once it
    // has finished.
    if (screen && screen->isOpen)
      if (platform::Coroutine close = screen->Close(_closeTime, _cardScaleTime, _cardMoveTime)) co_await close;
    // The table timer goes on from the point the viewer's own timer had reached. At or beyond the
    // limit there is nothing left to run, and it is not started.
    if (_startT < kTableTimerLimit)
      if (DarezTimer* timer = ResourceContainer::Get<DarezTimer>("Timer")) {
        // Switched on first, because a coroutine needs an active object to run on.
        timer->gameObject()->SetActive(true);
        timer->StartCoroutine(timer->GameTimerStart(_time, _startT));
      }
    SetChatButtonInteractable(true);
    ShowDoneMark(DarezPlayerPos::At(0), true);
    co_return;
  }
  const int p = SeatOf(_idx);
  if (p < 0) co_return;
  if (DarezOtherUserCardMod* mod = ModOf(p)) {
    // Lets a swap under way finish and shows the group's done mark if it holds cards. The renderer
    // is enabled as well, since SetFake switches only the object.
    mod->SetFake(false);
    if (platform::SpriteRenderer* done = mod->EndImage.get()) done->SetEnabled(true);
  }
  ShowDoneMark(DarezPlayerPos::At(p), true);
}

void DarezSetJokbo::Func() {
  if (auto pk = wire::TryRead<R_36_SETJOKBO>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void DarezSetJokbo::Handle(const R_36_SETJOKBO& pk) {
  float nowTime = 0;
  float startT = 0;
  // Read when the message arrives, because the action may run later, when the timer has moved on.
  // Without a timer both values stay 0 and the table timer starts from the beginning.
  if (DarezTimer* timer = ResourceContainer::Get<DarezTimer>("Player")) {
    nowTime = timer->nowTime;
    startT = timer->nowT;
  }
  Kelvane::ActionPlayer::Play(std::make_shared<SetJokbo>(pk.stUSER.nSERIAL, nowTime, startT));
}

// ---- The own cards as the server holds them ------------------------------------

void DarezCardInfo::Func() {
  if (auto pk = wire::TryRead<R_36_CARDINFO>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void DarezCardInfo::Handle(const R_36_CARDINFO& pk) {
  // A list that is not a whole hand would leave cards of an earlier message
  // on screen: it is dropped.
  if (pk.lCARD.size() != static_cast<std::size_t>(kHandSize)) {
    platform::Log::Warning("darez: the own cards came with " + std::to_string(pk.lCARD.size()) +
                           " cards instead of 13; not shown");
    return;
  }
  // Folds number and type into one value, thirteen to a type: number 5 of type 1 gives 5, number
  // 13 of type 4 gives 13 + 52 - 13 = 52. The size check above keeps i within 0 to 12.
  for (std::size_t i = 0; i < pk.lCARD.size(); ++i)
    cardValue[i] = pk.lCARD[i].stINFO.nNO + pk.lCARD[i].stINFO.nTYPE * 13 - 13;
  DarezMyCardMod* screen = ResourceContainer::Get<DarezMyCardMod>();
  // The values are stored before this test, so they are kept even when there is no screen to show
  // them.
  if (!screen) return;
  // Shown before a refusal is handled, so a player who may submit again starts from the cards as
  // the server holds them.
  screen->CardResultSet(cardValue);
  // The server holds a failed set: a submission waiting for its answer may
  // be made again.
  if (pk.nSETFAILED != 0 && screen->SubmitPending()) screen->SubmitRefused();
}
