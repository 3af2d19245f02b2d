/*
 * Drives the table's two bonus boxes from server messages. For the time box, SetupBox applies the
 * state, picks the animation and starts the countdown, while OpenBoxAndMoveCoin runs a longer
 * opening that SetupBox can interrupt through shared flags. For the gold box, each AddSubMoney
 * starts a Payout routine, and a counter lets the last one close the box. Waits are grouped under
 * a name, so that a newer event can end those still pending. Routines fetch their widgets again
 * after a wait, because these may have been destroyed meanwhile.
 */
#include "table/widgets/GameBonusBox.h"

#include "core/NumberUtil.h"
#include "core/cGlobalFunctions.h"
#include "shell/ui/UiBuild.h"
#include "platform/engine/Chain.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "shell/coins/CoinEffManager.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "table/Common_SendPk.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"
#include "table/widgets/GamePanelGiftQuest.h"
#include "wire/room/CommonIdMessages.h"

namespace {

using platform::GameObject;
using platform::Vector3;
using ui::At;
using ui::Fill;

// Each name groups the waits of one box: ContainClear with that name ends all of them, so a wait
// that must be cut short has to carry it.
const std::string kDisappear = "TIMEBONUSBOX_DISAPPEAR_TIME";
const std::string kAddSubMoney = "ADD_SUBMONEY_TC";

void Shown(const platform::Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->SetActive(shown);
}

// Does not check for null, so callers must test the skeleton first. Clearing the tracks as well as
// the pose keeps an old animation from being applied over the setup pose.
void ResetSkeleton(platform::SkeletonGraphic* s) {
  s->Skeleton().SetToSetupPose();
  s->AnimationState().ClearTracks();
}

// Counts the amount label to money and fades it and its background in (or out at 0).
void TweenAmount(platform::Text* label, platform::Image* background, std::int64_t money,
                 std::function<std::string(std::int64_t)> format) {
  // The label is the required part: without it the background is not faded either.
  if (!label) return;
  // Stops what still runs on the label first, so that an earlier count does not go on writing to
  // the same text.
  label->StopAllCoroutines();
  CC::NumberTween(label, money, std::move(format), TimeContainer(0.2f));
  // Any amount but zero is shown: 1500 gives alpha 1, 0 gives alpha 0.
  const float alpha = money != 0 ? 1.0f : 0.0f;
  CC::AlphaTween(label, alpha, TimeContainer(0.2f));
  if (background) CC::AlphaTween(background, alpha, TimeContainer(0.2f));
}

CoinEffManager* Coins() { return platform::FindObjectOfType<CoinEffManager>(); }

}  // namespace

// Falls back to a default Vector3 when nothing is registered, so callers always get a position and
// need no check.
Vector3 BonusCoinStart() {
  GameObject* start = table::RegisteredObject("TBPos");
  return start ? start->transform()->position() : Vector3{};
}

// ---- Time box ------------------------------------------------------------------

GameTimeBonusBox* GameTimeBonusBox::Find() { return platform::FindObjectOfType<GameTimeBonusBox>(true); }

// The result is the prefix of the skeleton's animation names, as in "silver_idle". A kind outside
// 1 to 3 becomes its number, so 4 would ask for "4_idle".
std::string GameTimeBonusBox::KindName(int types) {
  switch (types) {
    case 1: return "bronze";
    case 2: return "silver";
    case 3: return "gold";
    default: return std::to_string(types);
  }
}

// 125 gives "2 : 05". Division truncates toward zero, so a negative time has a negative rest: the
// sign is taken off before padding and put back after, and -5 gives "0 : -05".
std::string GameTimeBonusBox::CountdownText(int seconds) {
  const int minutes = seconds / 60;
  const int rest = seconds % 60;
  std::string s = std::to_string(rest < 0 ? -rest : rest);
  if (s.size() < 2) s = "0" + s;
  return std::to_string(minutes) + " : " + (rest < 0 ? "-" : "") + s;
}

void GameTimeBonusBox::SetupBox(const R_ID_TIMEBONUS_BOX& info) {
  // Stored before any routine starts, because Countdown reads nTIMESTATE from _info and not from
  // an argument.
  _info = info;
  UpdateSubMoney(info.stSUBMONEY.ToInt64());
  Shown(timer, true);
  // While the opening routine runs, it owns the box's visibility, so the box is not switched here.
  // With bIsThisUpperOrDisabled set, the interruption is recorded instead, and that routine later
  // hides the timer and fades the box out.
  if (!bMiddleOfOpening) {
    if (box) box->gameObject()->SetActive(info.nENABLE == 1);
  } else if (bIsThisUpperOrDisabled) {
    bHasBeenInterrupted = true;
    Shown(timer, false);
  }
  // Ends the pending waits of an opening, so that it moves on to its closing steps now that a
  // newer state has arrived.
  TimeContainer::ContainClear(kDisappear, false);
  if (info.nENABLE != 1) {
    if (!bMiddleOfOpening) {
      Shown(receiveButton, false);
      Shown(readyButton, false);
      Shown(timer, false);
      current = 1;
    }
    return;
  }
  // Goes through the routine rather than SetVisual, since the change of animation may have to wait
  // for an opening to finish.
  StartCoroutine(SetVisualRoutine(info.nBOXTYPE));
  Shown(receiveButton, info.nREADY_OPEN == 1);
  if (platform::Text* t = timerText.get()) t->text = CountdownText(info.nSEC);
  // One countdown at a time: a new one replaces the running one.
  if (info.nREADY_OPEN != 1 && info.nTIMESTATE == 1) {
    StopCoroutine(m_timerRoutine);
    m_timerRoutine = StartCoroutine(Countdown(info.nSEC));
  }
  // A stopped clock keeps its label at the nSEC value written above; only the ticking ends.
  if (info.nTIMESTATE == 0) {
    StopCoroutine(m_timerRoutine);
    m_timerRoutine = {};
  }
}

// Lowers the number before showing it, as SetupBox has already written the full value. From 3 it
// shows 2, 1 and 0 for a second each and then hides the timer; a start below 1 hides it at once.
platform::Routine GameTimeBonusBox::Countdown(int waitSec) {
  Shown(timer, true);
  if (_info.nTIMESTATE == 0) {
    Shown(timer, false);
    co_return;
  }
  int remaining = waitSec;
  while (true) {
    if (remaining < 1) {
      Shown(timer, false);
      co_return;
    }
    --remaining;
    if (platform::Text* t = timerText.get()) t->text = CountdownText(remaining);
    co_await platform::WaitForSeconds{1.0f};
  }
}

// Hides the button without waiting for a reply, so a second tap cannot send the request again
// before SetupBox offers it anew.
void GameTimeBonusBox::OnReceive() {
  table::PlayEffect("E_CLICK");
  Common_SendPk::Req_ID_REQ_RECEIVETIMEBOX();
  Shown(receiveButton, false);
  Shown(timer, false);
}

void GameTimeBonusBox::UpdateSubMoney(std::int64_t money) {
  TweenAmount(gold.get(), goldBg.get(), money,
              [](std::int64_t v) { return cGlobalFunctions::GetMoneyStringForUGUI(v, false); });
}

// The idle animation is queued on the same track, so it follows the start animation by itself and
// loops until something replaces it.
void GameTimeBonusBox::PlayKind(const std::string& name) {
  platform::SkeletonGraphic* s = box.get();
  if (!s) return;
  s->AnimationState().SetAnimation(0, name + "_start", false);
  s->AnimationState().AddAnimation(0, name + "_idle", true, 0);
}

// A kind already shown is left alone, so that repeated messages do not restart its animation.
// After an opening, isOpen forces a replay even for the same kind.
void GameTimeBonusBox::SetVisual(int types) {
  if (types == current && !isOpen) return;
  current = types;
  PlayKind(KindName(types));
}

platform::Routine GameTimeBonusBox::SetVisualRoutine(int types) {
  if (types == current && !isOpen) co_return;
  // Set before the wait, so that a further call made meanwhile compares with the new kind. The
  // name is also taken now, and a later change of current does not alter what this call plays.
  current = types;
  const std::string name = KindName(types);
  if (bMiddleOfOpening) co_await platform::WaitForSeconds{boxCloseDelayTime};
  PlayKind(name);
}

void GameTimeBonusBox::SetBoxAlpha(float alpha) {
  if (platform::SkeletonGraphic* s = box.get()) s->Skeleton().SetA(alpha);
}

// Matches by substring, so both "gold_open" and "gold_open_idle" count as open. A missing box or
// an empty track gives false.
bool GameTimeBonusBox::OpenPlaying() const {
  platform::SkeletonGraphic* s = box.get();
  if (!s) return false;
  auto entry = s->AnimationState().GetCurrent(0);
  return entry && entry->animationName().find("open") != std::string::npos;
}

void GameTimeBonusBox::OpenBox(int index) {
  current = index;
  OpenBox();
}

// A current of -1 means no kind has been set, and nothing opens. Unlike OpenBoxAndMoveCoin, this
// leaves the box in its open idle and flies no coins.
void GameTimeBonusBox::OpenBox() {
  if (current == -1) return;
  TimeContainer::ContainClear(kDisappear, false);
  SetBoxAlpha(1);
  if (box) box->gameObject()->SetActive(true);
  isOpen = true;
  // An unknown kind opens as gold under these flags: 0 becomes 3 and plays "gold_open", where
  // "0_open" would be asked for otherwise.
  if ((current < 1 || current > 3) && bIsUpperFlagSet && !bIsThisUpperOrDisabled) current = 3;
  StartCoroutine(OpenRoutine());
}

platform::Routine GameTimeBonusBox::OpenRoutine() {
  const std::string name = KindName(current);
  platform::Ref<GameTimeBonusBox> self(this);
  // Runs beside the animation and not before it: the sound comes half a second in, while the
  // routine goes straight on.
  platform::StartChain(this).Wait(0.5f).Call([] { table::PlayEffect("E_TIMEBONUSBOXOPEN"); });
  platform::SkeletonGraphic* s = box.get();
  if (!s) co_return;
  ResetSkeleton(s);
  auto entry = s->AnimationState().SetAnimation(0, name + "_open", false);
  if (entry) {
    // Waits for either outcome: complete means the animation played through, ended means another
    // one took the track. Testing only for completion could wait forever after a replacement.
    platform::WaitUntil played{[entry] { return entry->IsComplete() || entry->IsEnded(); }};
    co_await std::move(played);
  }
  // If the entry has ended, another animation owns the track and must not be overwritten with the
  // open idle.
  if (platform::SkeletonGraphic* again = box.get(); again && entry && !entry->IsEnded()) {
    again->AnimationState().ClearTracks();
    again->AnimationState().SetAnimation(0, name + "_open_idle", true);
  }
}

void GameTimeBonusBox::OpenBoxAndMoveCoin(Vector3 toCoinPos) {
  // Read before the box is switched on, as the routine needs to know whether it was visible
  // beforehand to decide if it stays at the end.
  const bool curActive = box && box->gameObject()->activeSelf();
  if (box) box->gameObject()->SetActive(true);
  StartCoroutine(OpenAndMoveCoinRoutine(toCoinPos, curActive));
}

platform::Routine GameTimeBonusBox::OpenAndMoveCoinRoutine(Vector3 toCoinPos, bool curActive) {
  // From here until it is cleared, SetupBox leaves the box's visibility alone and SetVisualRoutine
  // delays its animation. Every way out of this routine has to clear it.
  bMiddleOfOpening = true;
  isOpen = true;
  TimeContainer::ContainClear(kDisappear, false);
  SetBoxAlpha(1);
  co_await platform::NextFrame{};

  const std::string name = KindName(current);
  platform::StartChain(this).Wait(0.5f).Call([] { table::PlayEffect("E_TIMEBONUSBOXOPEN"); });
  // Checked after a frame, so an opening that is already playing carries on instead of starting
  // over.
  if (platform::SkeletonGraphic* s = box.get(); s && !OpenPlaying()) {
    ResetSkeleton(s);
    s->AnimationState().SetAnimation(0, name + "_open", false);
  }
  // Both waits before the closing decision carry the kDisappear name, so SetupBox and OpenBox can
  // cut them short. The coins still fly then, only sooner.
  co_await CC::Wait(this, TimeContainer(kDisappear, 0.5f, false));

  if (bHasBeenInterrupted) Shown(timer, false);
  if (CoinEffManager* coins = Coins()) coins->CoinMoveEff(BonusCoinStart(), toCoinPos);
  if (GamePanelGiftQuest* panel = GamePanelGiftQuest::Find()) panel->UpdateSubMoney(0);
  co_await CC::Wait(this, TimeContainer(kDisappear, 1.5f, false));

  // Read after the waits and not at the start, so a flag that changed during the opening decides
  // the ending.
  const bool offered = !bIsThisUpperOrDisabled;
  if (curActive || offered) {
    // Returns to idle only from an open animation; one that SetVisualRoutine has put in its place
    // meanwhile is kept.
    if (platform::SkeletonGraphic* s = box.get(); s && OpenPlaying()) {
      s->Skeleton().SetToSetupPose();
      s->AnimationState().SetAnimation(0, name + "_idle", true);
    }
    if (bHasBeenInterrupted) Shown(timer, false);
  }
  // The box stays if it is offered, or if it was visible before and nothing interrupted. A box
  // shown only for this opening, with bIsThisUpperOrDisabled set, goes on to fade out.
  if ((curActive && !bHasBeenInterrupted) || offered) {
    bMiddleOfOpening = false;
    co_return;
  }
  co_await CC::Wait(this, TimeContainer(kDisappear, 1.0f, false));
  if (platform::SkeletonGraphic* s = box.get()) {
    co_await CC::AlphaTween(s, 0.0f, TimeContainer(kDisappear, 0.3f, false));
    // Fetched again because the box may be gone after the fade. The skeleton is reset before it is
    // switched off, so that no old pose shows when it comes back; SetBoxAlpha(1) undoes the fade
    // at the next opening.
    if (platform::SkeletonGraphic* again = box.get()) {
      ResetSkeleton(again);
      again->gameObject()->SetActive(false);
    }
  }
  bHasBeenInterrupted = false;
  bMiddleOfOpening = false;
}

void GameTimeBonusBox::ShowBalloon() {
  platform::Image* b = balloon.get();
  if (!b) return;
  // The routine is hosted by the balloon itself, so stopping everything there restarts the balloon
  // without touching the box's countdown or opening.
  b->StopAllCoroutines();
  b->StartCoroutine(BalloonRoutine());
}

// With the default BalloonAlphaTime of 1 a showing takes four seconds: one to fade in, two held
// and one to fade out.
platform::Routine GameTimeBonusBox::BalloonRoutine() {
  platform::Image* b = balloon.get();
  if (!b) co_return;
  co_await CC::AlphaTween(b, 0.0f, 1.0f, TimeContainer(BalloonAlphaTime), true);
  co_await platform::WaitForSeconds{2.0f};
  if (platform::Image* again = balloon.get()) co_await CC::AlphaTween(again, 0.0f, TimeContainer(BalloonAlphaTime), true);
}

// Builds the widget tree in code and wires its references. The amount starts at alpha 0 and the
// box, timer and buttons start inactive, so nothing but an empty root is there until a message or
// an opening shows a part.
platform::Template GameTimeBonusBox::MakeTemplate() {
  return platform::Template("GameTimeBonusBox", [](platform::Transform* parent) {
    GameObject* root = ui::Node("GameTimeBonusBox", table::ParentObject(parent), At(0, 0, 90, 120, 160, 180));
    auto* timeBox = root->AddComponent<GameTimeBonusBox>();
    GameObject* boxObject = ui::Node("Box", root, At(0.5f, 0.5f, 0, 20, 140, 140));
    auto* skeleton = boxObject->AddComponent<platform::SkeletonGraphic>();
    skeleton->skeletonDataAsset = platform::SkeletonDataAsset::Load("TimeBonusBox");
    timeBox->box = skeleton;
    boxObject->SetActive(false);
    timeBox->goldBg = ui::ImageNode("GoldBg", root, At(0.5f, 0, 0, 18, 150, 32), "bonus_gold_bg");
    timeBox->gold = ui::TextNode("Gold", timeBox->goldBg->gameObject(), Fill(), 20, platform::Color(1, 0.85f, 0.2f, 1));
    timeBox->goldBg->SetAlpha(0);
    timeBox->gold->SetAlpha(0);
    // The gold bar only shows an amount: it takes no touch.
    timeBox->goldBg->raycastTarget = false;
    timeBox->gold->raycastTarget = false;
    GameObject* timerObject = ui::ImageNode("Timer", root, At(0.5f, 1, 0, -10, 120, 30), "bonus_timer_bg")->gameObject();
    timeBox->timer = timerObject;
    timeBox->timerText = ui::TextNode("Text", timerObject, Fill(), 18);
    auto* receive = ui::ButtonNode("Receive", root, At(0.5f, 0.5f, 0, -20, 120, 48), "btn_bonus_receive");
    platform::Ref<GameTimeBonusBox> self(timeBox);
    // Captures a Ref instead of the raw pointer, so a click that arrives after the box is
    // destroyed does nothing.
    receive->onClick.Add([self] {
      if (GameTimeBonusBox* b = self.get()) b->OnReceive();
    });
    timeBox->receiveButton = receive->gameObject();
    timeBox->readyButton = ui::ImageNode("Ready", root, At(0.5f, 0.5f, 0, -20, 120, 48), "bonus_ready")->gameObject();
    timeBox->balloon = ui::ImageNode("Balloon", root, At(0.5f, 1, 40, 40, 180, 60), "bonus_balloon");
    timeBox->balloon->SetAlpha(0);
    timeBox->balloon->raycastTarget = false;
    for (GameObject* o : {timerObject, receive->gameObject(), timeBox->readyButton.get()}) o->SetActive(false);
    return root;
  });
}

// ---- Gold box ------------------------------------------------------------------

GameGoldBonusBox* GameGoldBonusBox::Find() { return platform::FindObjectOfType<GameGoldBonusBox>(true); }

void GameGoldBonusBox::Awake() { Clear(); }

// The coins fly to the seat's money label. With no view or label for that seat, the end equals
// BonusCoinStart, so they have nowhere to travel but the payout still runs.
void GameGoldBonusBox::AddSubMoney(const R_ID_ADD_SUBMONEY& rec) {
  const int position = GameUtils::ConvertToRoomIdx(rec.stUSER.nSERIAL);
  GamePlayer* view = GamePlayer::Shown(position);
  Vector3 end = BonusCoinStart();
  if (view && view->lbHave) end = view->lbHave->transform()->position();
  AddSubMoney(position, rec.stSUBMONEY, end);
}

void GameGoldBonusBox::AddSubMoney(const R_ID_ADD_SUBMONEY& rec, Vector3 coinEndPos) {
  AddSubMoney(GameUtils::ConvertToRoomIdx(rec.stUSER.nSERIAL), rec.stSUBMONEY, coinEndPos);
}

void GameGoldBonusBox::AddSubMoney(int, const stINT64& subMoney, Vector3 coinEndPos) {
  // Counted before the older payout is released. With one pending, the count goes from 1 to 2, and
  // the old one's decrement brings it to 1, not 0, so it does not close the box under the new
  // payout.
  ++takeGiftCount;
  // A payout still waiting runs its remaining steps at once.
  TimeContainer::ContainClear(kAddSubMoney, false);
  // Made after the clear, since they carry the same name and would otherwise be ended with the old
  // ones.
  TimeContainer first(kAddSubMoney, addsubmoneyTime, false);
  TimeContainer second(kAddSubMoney, waitBoxTime, false);
  StartCoroutine(Payout(subMoney.ToInt64(), coinEndPos, first, second));
}

// Opens the box only if it is closed, so overlapping payouts share one opening. Each payout lowers
// the count once at its end, and the one that reaches zero closes the box.
platform::Routine GameGoldBonusBox::Payout(std::int64_t subMoney, Vector3 coinEndPos, TimeContainer first,
                                           TimeContainer second) {
  if (!isOpen) co_await Opening();
  UpdateMoney(subMoney);
  co_await CC::Wait(this, first);
  if (CoinEffManager* coins = Coins()) coins->CoinMoveEff(BonusCoinStart(), coinEndPos);
  co_await CC::Wait(this, second);
  if (--takeGiftCount == 0) Clear();
}

platform::Routine GameGoldBonusBox::Opening() {
  if (platform::SkeletonGraphic* s = spineBox.get()) {
    s->Skeleton().SetA(1);
    s->gameObject()->SetActive(true);
    ResetSkeleton(s);
    table::PlayEffect("E_TIMEBONUSBOXOPEN");
    s->AnimationState().SetAnimation(0, "gold_open", false);
    s->AnimationState().AddAnimation(0, "gold_open_idle", true, 0);
  }
  // Set before the wait, so another payout started in the same frame does not open the box again.
  // It is set even without a skeleton, and the amount and coins still play.
  isOpen = true;
  co_await platform::NextFrame{};
}

void GameGoldBonusBox::SubMoney(const R_ID_SUBMONEY& rec) { StartCoroutine(SubMoneyRoutine(rec.stSUBMONEY.ToInt64())); }

// Shows an amount without flying coins or closing. It takes no part in takeGiftCount, so the box
// stays open until a payout's end or another call runs Clear. The opening animation replays even
// if the box is already open.
platform::Routine GameGoldBonusBox::SubMoneyRoutine(std::int64_t money) {
  co_await Opening();
  UpdateMoney(money);
}

void GameGoldBonusBox::UpdateMoney(std::int64_t money) {
  TweenAmount(lbGold.get(), goldBg.get(), money,
              [](std::int64_t v) { return NumberUtil::ToStringWithKMB(v, false, 3, false, false); });
}

// Hides by alpha and leaves the object active, which is why Opening must set the alpha back to 1.
// Resetting isOpen makes the next payout play the opening again. Each widget is checked on its
// own, so a partly wired box can be cleared too.
void GameGoldBonusBox::Clear() {
  if (platform::SkeletonGraphic* s = spineBox.get()) {
    s->AnimationState().ClearTrack(0);
    s->Skeleton().SetA(0);
  }
  if (platform::Text* t = lbGold.get()) {
    t->text.clear();
    t->SetAlpha(0);
  }
  if (platform::Image* bg = goldBg.get()) bg->SetAlpha(0);
  isOpen = false;
}

void GameGoldBonusBox::TestAddSubMoney(int money) {
  // Uses the box's own position as the coins' end, so no seated player is needed.
  AddSubMoney(0, stINT64::FromInt64(money), transform()->position());
}

void GameGoldBonusBox::TestSubMoney(int money) {
  R_ID_SUBMONEY rec;
  rec.stSUBMONEY = stINT64::FromInt64(money);
  SubMoney(rec);
}

platform::Template GameGoldBonusBox::MakeTemplate() {
  return platform::Template("GameGoldBonusBox", [](platform::Transform* parent) {
    GameObject* root = ui::Node("GameGoldBonusBox", table::ParentObject(parent), At(0, 0, 260, 120, 160, 160));
    auto* goldBox = root->AddComponent<GameGoldBonusBox>();
    GameObject* boxObject = ui::Node("Box", root, At(0.5f, 0.5f, 0, 20, 140, 140));
    auto* skeleton = boxObject->AddComponent<platform::SkeletonGraphic>();
    skeleton->skeletonDataAsset = platform::SkeletonDataAsset::Load("GoldBonusBox");
    goldBox->spineBox = skeleton;
    goldBox->goldBg = ui::ImageNode("GoldBg", root, At(0.5f, 0, 0, 18, 150, 32), "bonus_gold_bg");
    // The label is a child of the background and moves with it, but each has its own alpha, so
    // TweenAmount and Clear must set both.
    goldBox->lbGold = ui::TextNode("Gold", goldBox->goldBg->gameObject(), Fill(), 20, platform::Color(1, 0.85f, 0.2f, 1));
    return root;
  });
}
