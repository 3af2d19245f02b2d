/*
 * Plays the betting turns on the seats and runs the panel that releases the own cards after a
 * wait. The turn, blind and bet actions take server data, find the seat view from it, then update
 * money and markers; server times in milliseconds become seconds on the way. A bet also cancels
 * the running turn action, so the timer ring does not outlast the turn. The check panel keeps the
 * player's automatic choice in Prefs and holds at most one wait, which ends in
 * HoldemMyCard::Release.
 */
#include "games/holdem/HoldemTurn.h"

#include <sstream>

#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/holdem/HoldemBettingManager.h"
#include "games/holdem/HoldemButtonUI.h"
#include "games/holdem/HoldemCard.h"
#include "games/holdem/HoldemJokbo.h"
#include "games/holdem/HoldemMyCard.h"
#include "games/holdem/HoldemPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "shell/tween/CC.h"
#include "shell/ui/UiBuild.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"

namespace Holdem_UGUI {

namespace {

const platform::Color kFolded(0.5f, 0.5f, 0.5f, 1);

// Gives null both for a null view and for a view without a HoldemPlayer component, so callers need
// a single check.
HoldemPlayer* MarksOf(GamePlayer* view) { return view ? view->gameObject()->GetComponent<HoldemPlayer>() : nullptr; }

float Seconds(std::int32_t ms) { return static_cast<float>(ms) / 1000.0f; }

}  // namespace

// ---- Turn ---------------------------------------------------------------------------

CurrentTurn::CurrentTurn(int roomIdx, float time) : _roomIdx(roomIdx), _time("HoldemTurn", time, false) {}

std::string CurrentTurn::Log() {
  std::ostringstream out;
  out << "[R_38_CURRENTTURN] roomIdx : " << _roomIdx << " time : " << _time->time;
  return out.str();
}

platform::Routine CurrentTurn::ActionRoutine() {
  GamePlayer* view = GamePlayer::Shown(_roomIdx);
  if (!view) co_return;
  // The ring runs on the seat view, so a view that leaves ends it.
  co_await view->StartCoroutine(view->TimerRoutine(_time));
}

// ---- Blinds -------------------------------------------------------------------------

BlindBet::BlindBet(std::shared_ptr<R_38_BLINDBET> packet) : _packet(std::move(packet)) {
  // A null packet gives zero times here, and ActionRoutine then ends before it touches a seat.
  // Otherwise 1500 in a field becomes 1.5 seconds.
  const float move = _packet ? Seconds(_packet->nMOVETIME) : 0;
  const float delay = _packet ? Seconds(_packet->nBBDELAY) : 0;
  _moveStack = TimeContainer::Stack("BlindBet", move, 2);
  _delay = TimeContainer("BlindBet", delay, false);
  _sum = TimeContainer::StackSum{TimeSequence(_moveStack), TimeSequence(_delay)};
}

platform::Routine BlindBet::ActionRoutine() {
  if (!_packet) co_return;
  const std::vector<st38_BET_DATA>& list = _packet->lBLINDBET;
  if (list.size() < 2)
    platform::Log::Warning("holdem: the blinds list holds " + std::to_string(list.size()) +
                           " entries; showing what it holds");
  // Entry 0 is the small blind, entry 1 the big blind.
  for (std::size_t k = 0; k < 2 && k < list.size(); ++k) {
    const st38_BET_DATA& blind = list[k];
    // Taken before the seat check, so a blind whose seat is not shown still uses up its own move
    // and the next blind gets the one meant for it.
    const TimeContainer move = _moveStack.Pop();
    const int position = GameUtils::PositionOfPeerSerial(blind.stUSER.nSERIAL, "holdem blinds");
    GamePlayer* view = position < 0 ? nullptr : GamePlayer::Shown(position);
    if (!view) continue;
    view->SetHave(blind.stMONEY.ToInt64());
    view->SetGap(blind.stGAP_MONEY.ToInt64());
    const std::int64_t total = blind.stTOTALBETMONEY.ToInt64();
    HoldemBettingManager* money = ResourceContainer::Get<HoldemBettingManager>();
    platform::Coroutine landing;
    // A blind is the seat's first money of the hand, so its total serves as both the bet and the
    // total.
    if (money) landing = money->Bet(position, EGameButton::_BTN_NONE, total, total, move);
    // After the small blind only the delay is waited for, not its landing: an nBBDELAY of 200
    // starts the big blind 0.2 seconds later even if the first chips still move. The big blind's
    // landing is awaited, which keeps the action open until then.
    if (k == 0)
      co_await CC::Wait(Kelvane::ActionPlayer::Instance(), _delay);
    else
      co_await landing;
  }
}

// ---- Bets ---------------------------------------------------------------------------

Betting::Betting(std::shared_ptr<R_38_BETTING> info)
    : _info(std::move(info)), _move("Holdem", _info ? Seconds(_info->nMOVETIME) : 0, false) {}

platform::Routine Betting::ActionRoutine() {
  if (!_info) co_return;
  const R_38_BETTING& info = *_info;
  const int position = GameUtils::PositionOfPeerSerial(info.stUSER.nSERIAL, "holdem bet");
  const std::int64_t bet = info.stBETMONEY.ToInt64();
  const std::int64_t total = info.stTOTALBETMONEY.ToInt64();
  const EGameButton kind = static_cast<EGameButton>(info.nBTNIDX);

  // The button panel and the turn action are dealt with before the position check, so they are
  // switched off even when the serial matches no seat.
  if (table::IsOwnNick(info.stUSER.szID))
    if (HoldemButtonUI* panel = ResourceContainer::Get<HoldemButtonUI>()) panel->TurnOffButton();
  // The turn is over.
  Kelvane::ActionPlayer::Cancel("CurrentTurn");
  if (position < 0) co_return;

  GamePlayer* view = GamePlayer::Shown(position);
  HoldemPlayer* marks = MarksOf(view);
  if (!view || !marks) co_return;
  // Read before Bet runs, so it tells whether the seat had a marker before this action; the check
  // case below depends on that.
  HoldemBetItem* marker = HoldemBettingManager::MarkerAt(position);
  marks->OnBetType(BetInfo{position, kind, bet});
  // No money left counts as all-in whatever button was pressed.
  if (info.stMONEY.ToInt64() == 0) marks->Allin();

  // A fold ends here, before the money update and Bet, so the seat's shown amounts stay as they
  // were. Its cards fade to grey in 0.4 seconds.
  if (kind == EGameButton::_BTN_FOLD) {
    marks->Fold();
    for (HoldemCard* card : ResourcePool::GetAll<HoldemCard>([position](HoldemCard* c) { return c->roomIdx == position; }))
      if (platform::SpriteRenderer* sprite = card->render.get()) CC::ColorTween(sprite, kFolded, TimeContainer(0.4f));
    // A spectator sees another player at position 0, so the nick must match before the own rank
    // label is cleared.
    if (position == 0 && table::IsOwnNick(view->Nick()))
      if (HoldemMyJokbo* rank = ResourceContainer::Get<HoldemMyJokbo>()) rank->Clear();
    co_return;
  }
  // A check at a seat that already shows a marker leaves money and marker as they are.
  if (kind == EGameButton::_BTN_CHECK && marker) co_return;
  // A check gets here too when its seat had no marker yet, and then goes through Bet like any
  // other action.
  view->SetHave(info.stMONEY.ToInt64());
  view->SetGap(info.stGAP_MONEY.ToInt64());
  if (HoldemBettingManager* money = ResourceContainer::Get<HoldemBettingManager>())
    co_await money->Bet(position, kind, bet, total, _move);
}

// ---- Check panel --------------------------------------------------------------------

std::string HoldemTimer::StoredKey() { return std::string(kAutoCheckKey) + table::OwnNick(); }

// The passed time is not used: the wait lasts autoReleaseTime. The bar is set full and the panel
// shown whether or not the automatic choice is on.
bool HoldemTimer::StartTimer(TimeContainer) {
  gameObject()->SetActive(true);
  // The player's stored choice, read at every deal; on when none is stored.
  const bool on = platform::Prefs::GetInt(StoredKey(), 1) != 0;
  // Set without notifying, since onValueChanged would write the value just read back to Prefs and
  // could start a wait of its own.
  if (platform::Toggle* toggle = autoToggle.get()) toggle->SetIsOnWithoutNotify(on);
  // The cards can be dragged by hand only when neither the automatic choice nor auto play will
  // release them.
  if (platform::BoxCollider* drag = _myCardDrag.get()) drag->SetEnabled(!on && !HoldemUtil::IsAuto());
  if (platform::Image* bar = timerBar.get()) bar->SetFillAmount(1);
  // Needed for the off case, where a wait left from an earlier deal would still release the cards;
  // StartAutoRelease stops an old wait itself.
  StopAutoRelease();
  if (on) StartAutoRelease();
  return true;
}

void HoldemTimer::onValueChanged(bool value) {
  platform::Prefs::SetInt(StoredKey(), value ? 1 : 0);
  if (value) {
    // On a hidden panel the choice is only stored; the wait then begins with the next StartTimer.
    if (gameObject()->activeInHierarchy()) StartAutoRelease();
  } else {
    StopAutoRelease();
  }
  if (platform::BoxCollider* drag = _myCardDrag.get()) drag->SetEnabled(!value);
}

// Auto play holds the toggle on and locks it; when auto play ends the toggle goes off and can be
// used again.
void HoldemTimer::OnAuto(bool bAuto) {
  platform::Toggle* toggle = autoToggle.get();
  if (!toggle) return;
  toggle->SetIsOn(bAuto);
  toggle->SetInteractable(!bAuto);
}

// Only the change to watching matters: the panel comes back with StartTimer, not when the player
// sits down.
void HoldemTimer::SetSpectator(bool isSpectator) {
  if (isSpectator) Hide();
}

void HoldemTimer::Hide() {
  // Stopped first, so a hidden panel cannot release the cards later.
  StopAutoRelease();
  gameObject()->SetActive(false);
}

void HoldemTimer::StartAutoRelease() {
  // One wait at a time: a second start replaces the first.
  StopAutoRelease();
  _autoRelease = StartCoroutine(AutoReleaseRoutine(TimeContainer("HOLDEM_CURRENT_TURN", autoReleaseTime, false)));
}

void HoldemTimer::StopAutoRelease() {
  if (_autoRelease) StopCoroutine(_autoRelease);
  // Emptied so that the next stop does not act on a routine that has already ended.
  _autoRelease = {};
}

platform::Routine HoldemTimer::AutoReleaseRoutine(TimeContainer wait) {
  co_await CC::Wait(this, wait);
  // The handle is emptied before Release, so a StopAutoRelease reached from that call finds
  // nothing and does not stop this routine while it is still running.
  _autoRelease = {};
  if (HoldemMyCard* pad = ResourceContainer::Get<HoldemMyCard>()) pad->Release(true);
}

void BuildHoldemTimer(TableScene& scene) {
  platform::GameObject* root = ui::Node("HoldemTimer", scene.canvas, ui::At(0.5f, 0, 150, 235, 220, 60));
  auto* timer = root->AddComponent<HoldemTimer>();
  timer->id = "Check";
  ui::ImageNode("Bg", root, ui::Fill(), "holdem_check_bg")->raycastTarget = false;
  platform::Image* bar = ui::FillNode("Bar", root, ui::At(0.5f, 0, 0, 6, 200, 8), "holdem_check_bar", 1);
  bar->raycastTarget = false;
  timer->timerBar = bar;
  platform::Image* box = ui::ImageNode("Auto", root, ui::At(0, 0.5f, 24, 4, 36, 36), "holdem_check_box");
  auto* toggle = box->gameObject()->AddComponent<platform::Toggle>();
  toggle->targetGraphic = box;
  platform::Image* mark = ui::ImageNode("Mark", box->gameObject(), ui::Fill(), "holdem_check_mark");
  // The mark covers the whole box; as a raycast target it would lie between the pointer and the
  // toggle's own image.
  mark->raycastTarget = false;
  toggle->graphic = mark;
  // Only a starting look; StartTimer replaces it with the stored choice.
  toggle->SetIsOnWithoutNotify(true);
  ui::TextNode("Label", root, ui::At(0.5f, 0.5f, 20, 4, 150, 36), 18)->text = "Auto";
  timer->autoToggle = toggle;
  // The listener holds a Ref instead of the raw pointer, so a toggle event after the timer is gone
  // does nothing.
  platform::Ref<HoldemTimer> held(timer);
  toggle->onValueChanged.Add([held](bool on) {
    if (HoldemTimer* t = held.get()) t->onValueChanged(on);
  });
  // The card pad has to exist by now. If it is not found, _myCardDrag stays empty and the later
  // lines that switch dragging are skipped.
  if (HoldemMyCard* pad = platform::FindObjectOfType<HoldemMyCard>(true)) timer->_myCardDrag = pad->boxCollider;
  timer->disableAtStart = true;
}

}  // namespace Holdem_UGUI
