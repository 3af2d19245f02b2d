/*
 * Keeps the seat views in step with who sits at the table. Packet handlers turn serials into
 * screen positions, and seat changes then play an arrival, departure or exit action for that
 * position, while the full seat list fills the views directly. Departures and exits fade a view
 * and park it, and an arrival takes the same view back through its position. These actions overlap
 * in time, so they share a container list name and an arrival count per position. The own seat is
 * reduced to its photo, with its nick and money sent to the own info box. Positions can be worked
 * out only after the seat list has set the room size and the own serial.
 */
#include "games/animaldice/AnimalDiceSeats.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "comm/socket/SubGameSocket.h"
#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/cGlobalInfos.h"
#include "dispatch/PacketManager.h"
#include "games/animaldice/AnimalDiceGameMain.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/widgets/ButtonChildren.h"
#include "table/GamePlayer.h"
#include "table/TableSeats.h"
#include "table/TableSupport.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdReplies.h"

namespace {

constexpr platform::Color kClear{0, 0, 0, 0};
constexpr float kOwnSeatScale = 1.1f;
// The table has room for 11 seats (a two-chair room shows its other seat at 2).
constexpr int kLastPosition = 10;

// ADUserOut and ADExit both run their container under this name, for example "userOut3", which
// lets an arrival end the fade at its own position without touching other seats.
std::string OutList(int position) { return "userOut" + std::to_string(position); }

// Arrivals per screen position. A departure or exit whose fade an arrival cut
// short finds the count changed and leaves the newly filled seat as it is.
std::map<int, unsigned> g_arrivals;
// A position nobody has arrived at yet gets an entry of 0 here, so the first comparison works
// without any setup.
unsigned ArrivalsAt(int position) { return g_arrivals[position]; }

template <class T>
T* Registered(const std::string& id) {
  // A missing id gives null instead of an exception, so the callers skip that display.
  try {
    return ResourceContainer::Get<T>(id);
  } catch (const std::exception&) {
    return nullptr;
  }
}

void ShowOwnNick(const std::string& nick) {
  if (platform::Text* myId = Registered<platform::Text>("MyID")) myId->text = nick;
}

// The seat view's child pictures named "Image" (the seat's frame pieces).
std::vector<platform::Image*> FrameImages(GamePlayer* view) {
  std::vector<platform::Image*> out;
  for (platform::Image* image : view->gameObject()->GetComponentsInChildren<platform::Image>(true))
    if (image->gameObject()->name() == "Image") out.push_back(image);
  return out;
}

void SetAllAlpha(GamePlayer* view, float alpha) {
  for (platform::Graphic* g : view->gameObject()->GetComponentsInChildren<platform::Graphic>(true)) g->SetAlpha(alpha);
}

// The own seat view shows only its photo: "MyInfo" and "MyID" show the rest.
void DeactivateCommonFunctions(GamePlayer* view, bool clearMoneyColour) {
  for (platform::Image* image : FrameImages(view)) image->gameObject()->SetActive(false);
  for (platform::Text* t : {view->lbNickname.get(), view->lbGab.get(), view->lbHave.get()})
    if (t) t->text.clear();
  if (platform::Text* have = view->lbHave.get()) {
    have->SetAlpha(0);
    // The seat list passes true; an arrival passes false and clears the colour itself at the end
    // of its routine.
    if (clearMoneyColour) have->color = kClear;
  }
  if (platform::Text* nick = view->lbNickname.get())
    if (auto* button = nick->gameObject()->GetComponent<platform::Button>()) button->SetInteractable(false);
}

// Other players' seats show no name, money or gain.
void HideOthersLabels(GamePlayer* view, bool deactivateGap) {
  if (platform::Text* have = view->lbHave.get()) {
    have->SetAlpha(0);
    have->color = kClear;
  }
  if (ADGameMain* main = ADGameMain::Find()) main->SetPlayerGapMoney(view, 0);
  if (platform::Text* gap = view->lbGab.get()) {
    // Coroutines on the label are stopped before it is hidden, since one still running could write
    // to it again afterwards.
    gap->StopAllCoroutines();
    gap->SetAlpha(0);
    if (deactivateGap) gap->gameObject()->SetActive(false);
    gap->color = kClear;
  }
  if (platform::Text* nick = view->lbNickname.get()) nick->SetAlpha(0);
}

void ShowOwnMoney(const std::string& nick, std::int64_t have, std::int64_t gap, GamePlayer* view) {
  ShowOwnNick(nick);
  if (ADMyInfoTag* info = ADMyInfoTag::Find()) {
    info->SetHave(have);
    info->SetGapMoney(gap);
  }
  view->transform()->SetLocalScale({kOwnSeatScale, kOwnSeatScale, kOwnSeatScale});
  // The own nick and money show in the own info box: the seat keeps its photo.
  if (platform::Text* money = view->lbHave.get()) money->SetAlpha(0);
  if (platform::Text* name = view->lbNickname.get()) name->SetAlpha(0);
}

// Fades the seat view's pictures and texts, children included, to `to` over
// one container: one driver plays the container, so it runs its own length.
platform::Routine FadeSeat(GamePlayer* view, TimeContainer tc) {
  // The view and each graphic are held by reference because they can be destroyed between frames.
  // Starting alphas are kept per graphic so that partly transparent pieces fade in proportion: one
  // at 0.5 stands at 0.25 when t is 0.5.
  platform::Ref<GamePlayer> held(view);
  std::vector<std::pair<platform::Ref<platform::Graphic>, float>> from;
  for (platform::Graphic* g : view->gameObject()->GetComponentsInChildren<platform::Graphic>(true))
    from.emplace_back(g, g->color.a);
  const auto apply = [&](float t) {
    for (auto& [g, a] : from)
      if (platform::Graphic* graphic = g.get()) graphic->SetAlpha(a * (1 - std::min(t, 1.0f)));
  };
  // The wait advances the container while the loop below only reads its t. Setting t from the loop
  // as well would make the fade run too fast.
  platform::Coroutine driver = CC::Wait(view, tc);
  while (held && tc->t < 1) {
    apply(tc->t);
    co_await platform::NextFrame{};
  }
  // The loop can end without having drawn the last step, so full transparency is applied once more
  // before the driver is awaited.
  apply(1);
  co_await driver;
}

// Parks a seat view that lost its player at "ADUserOutPos", active, keeping its position.
void Park(GamePlayer* view) {
  // The serial is dropped but roomIdx is left alone here, so lookups by serial miss the view while
  // SeatViewAt can still find it for the next arrival.
  view->roomSerial = -1;
  if (platform::RawImage* photo = view->userPhoto.get()) UGUIUtil::SetAlpha(photo, 0, true);
  if (platform::GameObject* out = table::RegisteredObject("ADUserOutPos"))
    view->transform()->SetLocalPosition(out->transform()->localPosition());
}

}  // namespace

// ---- Helpers ----------------------------------------------------------------------

int animaldice::PositionOf(int serial, const char* what) {
  // The conversion is relative to the own serial and the room size, so nothing can be placed
  // before both are known. Callers get -1 and must skip the entry.
  if (GameUtils::st_maxPlayer <= 0 || GameUtils::st_mySerial < 0) {
    platform::Log::Warning(std::string("animal dice: ") + what + " names serial " + std::to_string(serial) +
                           " before the room's seats are known; skipped");
    return -1;
  }
  // The serial is checked before it is converted: in a room of 11, serials 0 to 10 pass, and 11 or
  // -1 give no position. The result is then checked against the table's own limit as well.
  const bool inRoom = serial >= 0 && serial < GameUtils::st_maxPlayer;
  const int position = inRoom ? GameUtils::ConvertToRoomIdx(serial) : -1;
  if (position < 0 || position > kLastPosition) {
    platform::Log::Warning(std::string("animal dice: ") + what + " names serial " + std::to_string(serial) +
                           ", which has no seat; skipped");
    return -1;
  }
  return position;
}

GamePlayer* animaldice::SeatViewAt(int position) {
  if (position < 0) return nullptr;
  try {
    // A view found here may be parked, with roomSerial -1, so a result does not prove that
    // somebody sits there.
    return ResourcePool::Find<GamePlayer>([position](GamePlayer* p) { return p->roomIdx == position; });
  } catch (const std::exception&) {
    return nullptr;
  }
}

bool animaldice::IsOwnEntrySerial(int serial) {
  // False until the room entry reply has been stored, so every seat counts as another player's
  // before that.
  const auto& ok = cGlobalInfos::_g_pacIntoRoomOK_ID;
  return ok && ok->nSERIAL == serial;
}

// ---- ADMyInfoTag --------------------------------------------------------------------

ADMyInfoTag* ADMyInfoTag::Find() { return Registered<ADMyInfoTag>("MyInfo"); }

void ADMyInfoTag::SetHave(std::int64_t money) {
  // The old total must be saved before it is overwritten, as the count starts from it: with 500
  // held, SetHave(800) counts from 500 to 800. A call with 900 during that count starts from 800,
  // not from the number on screen. The total is stored even when there is no label.
  prevGold = _haveMoney;
  _haveMoney = money;
  TimeContainer::ContainClear(kHaveList, false);
  platform::Text* label = lbHave.get();
  if (!label) return;
  CC::NumberTween(label, prevGold, money,
                  [](std::int64_t v) { return NumberUtil::ToStringWithKMB(v, false, 3, false, false); },
                  TimeContainer(kHaveList, kHaveSeconds, false));
}

std::int64_t ADMyInfoTag::localFunctionLerp(std::int64_t start, std::int64_t end, float t) {
  // Only t above 1 is sure to give the exact end. At t = 1 the float product can lose digits: from
  // 0 to 16777217 it yields 16777216.
  if (t > 1) return end;
  if (t == 0) return start;
  const auto v = static_cast<std::int64_t>((1 - t) * static_cast<float>(start)) +
                 static_cast<std::int64_t>(t * static_cast<float>(end));
  // Each half is cut to a whole number on its own, so the sum can leave the range: 3 to 3 at t =
  // 0.5 gives 1 + 1 = 2, and the second test returns 3. These tests keep the value between start
  // and end, whichever is larger.
  if ((end >= start && v > end) || (end < start && v < end)) return end;
  if ((end >= start && v < start) || (end < start && v > start)) return start;
  return v;
}

namespace {
platform::Routine CountLabel(platform::Ref<platform::Text> label, std::int64_t from, std::int64_t to,
                             std::function<std::string(std::int64_t)> text) {
  constexpr float kSeconds = 0.5f;
  for (float t = 0; label; t += platform::Time::deltaTime() / kSeconds) {
    // The cap lies just above 1 so that the last pass takes the lerp's exact end value. A pass at
    // exactly 1 does not stop the loop, and one more frame follows.
    label->text = text(ADMyInfoTag::localFunctionLerp(from, to, std::min(t, 1.0001f)));
    if (t > 1) break;
    co_await platform::NextFrame{};
  }
}
}  // namespace

platform::Coroutine ADMyInfoTag::GoldNumberTween(std::int64_t money, float) {
  return StartCoroutine(CountLabel(lbHave, prevGold, money, [](std::int64_t v) {
    return "<color=#FFC937>" + NumberUtil::ToNumberString(v) + " G </color>";
  }));
}

platform::Coroutine ADMyInfoTag::GapNumberTween(std::int64_t money, float) {
  return StartCoroutine(
      CountLabel(lbGap, prevGap, money, [](std::int64_t v) { return NumberUtil::ToNumberString(v) + " G "; }));
}

platform::Routine ADMyInfoTag::GoldTweenRoutine(std::int64_t money, float seconds) {
  co_await GoldNumberTween(money, seconds);
  // The total changes only after the count has finished, whereas SetHave stores it first.
  _haveMoney = money;
}

// ---- ADPlayerGapNameSwitch ------------------------------------------------------------

void ADPlayerGapNameSwitch::OnPointerDown(platform::PointerEventData&) {
  // The press swaps the two labels through alpha alone, leaving their texts and active states as
  // they are, and the release swaps them back.
  if (platform::Text* nick = lbNickname.get()) nick->SetAlpha(1);
  if (platform::Text* gap = lbGab.get()) gap->SetAlpha(0);
  isName = true;
}

void ADPlayerGapNameSwitch::OnPointerUp(platform::PointerEventData&) {
  if (platform::Text* nick = lbNickname.get()) nick->SetAlpha(0);
  if (platform::Text* gap = lbGab.get()) gap->SetAlpha(1);
  isName = false;
}

// ---- Arrival, departure, exit -----------------------------------------------------------

ADUserIn::ADUserIn(int idx, std::string nick, std::int64_t have, std::int64_t gab, std::string url, int serial,
                   bool isMale, int vip)
    : SeatArrival(idx, std::move(nick), have, gab, std::move(url), serial, isMale, vip),
      moveTime(11, 0.5f, kMoveList),
      _all({TimeSequence(moveTime)}) {}

platform::Routine ADUserIn::ActionRoutine() {
  // Only this seat's running departure ends here.
  TimeContainer::Clear(OutList(_idx), false);
  // Raised before this routine's first wait, so a fade that resumes later sees a different count
  // and does not park the view being filled.
  ++g_arrivals[_idx];
  GameUserPosition* anchor = GameUserPosition::At(_idx);
  const GamePlayerInitData data = InitData();
  GamePlayer* view = animaldice::SeatViewAt(_idx);
  if (view) {
    // A view that already belongs to this position, parked or not, is refilled; the pool supplies
    // one only when there is none.
    view->gameObject()->SetActive(true);
    view->OnPop(data);
  } else {
    view = ResourcePool::Pop<GamePlayer>(data);
  }
  if (!view || !anchor || !anchor->userPos) co_return;
  platform::Ref<GamePlayer> held(view);
  if (platform::RawImage* photo = view->userPhoto.get()) photo->SetAlpha(0);
  co_await platform::WaitForSeconds{0.02f};
  if (!held) co_return;

  // Everything is hidden first and the VIP frame brought back after it; in the other order the
  // frame would vanish too.
  SetAllAlpha(view, 0);
  if (UGUIButtonChildImageSwap* vip = view->vipFrame.get())
    if (platform::Image* frame = vip->image.get()) frame->SetAlpha(1);
  if (animaldice::IsOwnEntrySerial(_serial)) {
    ShowOwnMoney(_nick, _have, _gab, view);
    DeactivateCommonFunctions(view, false);
  } else {
    HideOthersLabels(view, true);
  }

  view->transform()->SetPosition(anchor->userPos->position());
  for (platform::Image* image : FrameImages(view)) CC::AlphaTween(image, 1.0f, moveTime.Pop());
  // Only the photo's tween is awaited; the frame tweens started just above run beside it. Without
  // a photo there is no wait, and the steps below follow at once.
  if (platform::RawImage* photo = view->userPhoto.get()) co_await CC::AlphaTween(photo, 1.0f, moveTime.Pop());
  // The view may have been destroyed during the tween, so it is tested again before it is touched.
  if (!held) co_return;
  if (platform::Text* nick = view->lbNickname.get()) nick->SetAlpha(0);
  if (platform::Text* have = view->lbHave.get()) have->color = kClear;
  for (platform::Image* image : FrameImages(view)) image->gameObject()->SetActive(false);
}

ADUserOut::ADUserOut(int idx) : _idx(idx), moveTime(OutList(idx), 0.5f, false) {}

platform::Routine ADUserOut::ActionRoutine() {
  GamePlayer* view = animaldice::SeatViewAt(_idx);
  if (!view) co_return;
  platform::Ref<GamePlayer> held(view);
  // Taken before the fade and compared after it: if it was 2 and an arrival made it 3, the view
  // now belongs to the new player and is neither cleared nor parked.
  const unsigned arrivals = ArrivalsAt(_idx);
  co_await FadeSeat(view, moveTime);
  if (!held || ArrivalsAt(_idx) != arrivals) co_return;
  view->Clear();
  Park(view);
}

ADExit::ADExit(int idx) : _idx(idx), _move(OutList(idx), 0.5f, false) {}

platform::Routine ADExit::ActionRoutine() {
  GamePlayer* view = animaldice::SeatViewAt(_idx);
  if (!view) co_return;
  // The seat is already leaving when one of its departure containers runs
  // (this action's own container has not started yet).
  if (TimeContainer::GetActiveContainerCount(OutList(_idx)) > 0) co_return;
  platform::Ref<GamePlayer> held(view);
  const unsigned arrivals = ArrivalsAt(_idx);
  co_await FadeSeat(view, _move);
  if (!held || ArrivalsAt(_idx) != arrivals) co_return;
  TimeContainer::Clear(OutList(_idx), false);
  Park(view);
}

// ---- Handlers ---------------------------------------------------------------------------

void AD_ChairState::Func() {
  const auto pk = wire::TryRead<R_ID_CHAIRSTATE>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  GameUtils::SetMaxPlayer(static_cast<int>(pk->lCHAIRS.size()));
  GameUtils::st_playerWinlosecache.assign(pk->lCHAIRS.size(), 0);
  // The own serial has to be found before the second loop, because PositionOf depends on it. If no
  // nick matches, the serial stays as it was, and while that is negative every occupied chair is
  // skipped with a warning.
  for (const stCHAIR& chair : pk->lCHAIRS) {
    if (!table::IsOwnNick(chair.stUSER.szID)) continue;
    GameUtils::SetMySerial(chair.stUSER.nSERIAL);
    GameUtils::SetMySex(table::OwnSex());
    table::PlayVoice(std::string(table::OwnSex() != 0 ? "F" : "M") + "_GAMEIN", 1.0f);
    break;
  }
  for (const stCHAIR& chair : pk->lCHAIRS) {
    if (chair.nSTATE == 0) continue;
    const int position = animaldice::PositionOf(chair.stUSER.nSERIAL, "the seat list");
    if (position < 0) continue;
    const GamePlayerInitData data = TableSeats::InitData(chair, position);
    GamePlayer* view = animaldice::SeatViewAt(position);
    if (view) {
      view->gameObject()->SetActive(true);
      view->OnPop(data);
    } else {
      view = ResourcePool::Pop<GamePlayer>(data);
    }
    if (!view) continue;
    if (GameUserPosition* anchor = GameUserPosition::At(position)) {
      // State 5 puts the view at the anchor's hidden place; the other occupied states use the
      // shown one. Without an anchor the view stays where it is.
      platform::Transform* at = chair.nSTATE == 5 ? anchor->hideUserPos.get() : anchor->userPos.get();
      if (at) view->transform()->SetPosition(at->position());
    }
    if (animaldice::IsOwnEntrySerial(chair.stUSER.nSERIAL)) {
      ShowOwnMoney(data.nick, data.have, data.gab, view);
      DeactivateCommonFunctions(view, true);
    } else {
      HideOthersLabels(view, false);
    }
  }
}

void AD_ChairMod::Func() {
  const auto pk = wire::TryRead<R_ID_CHAIRMOD>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  if (GameUtils::st_maxPlayer <= 0 || GameUtils::st_mySerial < 0) {
    platform::Log::Warning("animal dice: a seat change before the seat list; skipped");
    return;
  }
  const int to = GameUtils::ConvertSerialToPosition(pk->stTO.stUSER.nSERIAL);
  const int from = GameUtils::ConvertSerialToPosition(pk->stFROM.stUSER.nSERIAL);
  // A position on one side only decides the case: from 3 with to -1 is a departure from 3, and
  // from -1 with to 3 is an arrival at 3.
  if (from != -1 && to == -1) {
    Kelvane::ActionPlayer::Play(std::make_shared<ADUserOut>(from));
  } else if (from == -1 && to != -1) {
    const stCHAIR& c = pk->stTO;
    Kelvane::ActionPlayer::Play(std::make_shared<ADUserIn>(
        to, c.stUSER.szID, c.stHAVEMONEY.stHAVEMONEY.ToInt64(), c.stHAVEMONEY.stGAPMONEY.ToInt64(), c.stPHOTO.szPHOTO,
        c.stUSER.nSERIAL, c.nSEX == 0, c.stPHOTO.nVIPTYPE));
  }
  // The same seat on both sides, no seat on either, or a move between two seats: nothing.
}

void AD_ChairMod::TestUserIn(int position, const std::string& nick, std::int64_t money, std::int64_t) {
  // The trigger always uses serial 1, so the arrival is treated as the own seat when the room
  // entry's serial is also 1.
  Kelvane::ActionPlayer::Play(std::make_shared<ADUserIn>(position, nick, money, 0, "", 1, true, 0));
}

void AD_ChairMod::UserOut(int position) { Kelvane::ActionPlayer::Play(std::make_shared<ADUserOut>(position)); }

void AD_OtherPlayerLeft::Func() {
  const auto pk = wire::TryRead<R_ID_OTHERPLAYERLEFT>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  // Leaves quietly while the room is still unset, before PositionOf would log a warning for the
  // same state.
  if (GameUtils::st_maxPlayer == -1 || GameUtils::st_mySerial == -1) return;
  const int position = animaldice::PositionOf(pk->stOUT.nSERIAL, "a player's leaving");
  if (position == -1) return;
  // Position 0 is the own seat, so this message about the own player also leads back to the lobby.
  // The exit action is played in either case.
  if (position == 0)
    if (PacketManager* packets = PacketManager::Instance()) packets->DisConnectGotoLobby({});
  Kelvane::ActionPlayer::Play(std::make_shared<ADExit>(position));
}
