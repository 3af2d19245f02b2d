/*
 * Turns the round's four result messages (dice, lose, win, money) into actions that play as
 * coroutines, and builds the pools and named scene parts those actions look up. A handler reads
 * its packet, converts milliseconds to seconds and hands the data to ActionPlayer; the action then
 * alternates between starting tweens or setting flags and waiting. The actions share state through
 * ADChipBettingManager's movement flags, ADResultPartInfoStoring and the pooled items. Some work
 * crosses actions: the dice action leaves winning boards lit and multiplier marks in place, and
 * the win action clears both. BuildResult has to run first, because missing ids are skipped
 * quietly rather than reported.
 */
#include "games/animaldice/ADResult.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "comm/socket/SubGameSocket.h"
#include "core/MoneyMath.h"
#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "core/cGlobalInfos.h"
#include "wire/room/CommonIdReplies.h"
#include "games/animaldice/ADChipBetting.h"
#include "games/animaldice/ADDish.h"
#include "games/animaldice/ADGameStep.h"
#include "games/animaldice/AnimalDiceGameMain.h"
#include "games/animaldice/AnimalDiceHistory.h"
#include "games/animaldice/AnimalDiceScene.h"
#include "games/animaldice/AnimalDiceSeats.h"
#include "games/animaldice/chips/ADChipEntities.h"
#include "games/animaldice/chips/ADResultPartInfoStoring.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/ui/UiBuild.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"

namespace {

using platform::GameObject;
using platform::Vector3;

const platform::Color kGrey(0.4f, 0.4f, 0.4f, 1);
// World units a point of a result's gold text.
constexpr float kGoldTextScale = 0.1f;
constexpr float kPlateAlpha = 0.85f;

template <class T>
T* Registered(const std::string& id) {
  // A lookup that throws becomes null, so callers can pass over a missing part with a plain
  // pointer test instead of losing the rest of their routine to an exception.
  try {
    return ResourceContainer::Get<T>(id);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Plays a container to its end (or to a clear), one step per frame.
platform::Routine Hold(TimeContainer tc) {
  // An empty container costs no frame at all.
  if (!tc) co_return;
  while (tc->t < 1) {
    // Progress runs from 0 to 1. With time 0.5 and frames of 0.1 s it grows by 0.2 a frame and
    // ends on the fifth. A time of zero or less jumps straight to 1, which also avoids the
    // division.
    tc->t = tc->time > 0 ? std::min(1.0f, tc->t + platform::Time::deltaTime() / tc->time) : 1.0f;
    if (tc->t >= 1) break;
    co_await platform::NextFrame{};
  }
  // Reached both when the time runs out and when something else has set t to 1 meanwhile, so
  // Complete runs on either path.
  tc->t = 1;
  tc.Complete();
}

int OwnSerial() {
  // Before the room reply has arrived there is no serial, and -1 stands in for it.
  const auto& ok = cGlobalInfos::_g_pacIntoRoomOK_ID;
  return ok ? ok->nSERIAL : -1;
}

// The screen seat of a serial a result entry names; -1 (logged) for none.
int SeatIndexOf(int serial, const char* what) { return animaldice::PositionOf(serial, what); }

std::shared_ptr<platform::SkeletonDataAsset> MultiplierSpine() {
  // Without a store the asset is null, and the effect item is still built with it.
  ADResultPartInfoStoring* store = ADResultPartInfoStoring::Find();
  return store ? store->multiplierSpine : nullptr;
}

}  // namespace

// ---- Pooled items -----------------------------------------------------------------------------

void ADResultSpineItem::Awake() {
  platform::Ref<ADResultSpineItem> self(this);
  // The handler holds a Ref and tests it along with the payload's type, so a message that comes
  // after the item is gone, or with something other than EffectData, does nothing.
  RegisterMessage("OnPop", [self](const platform::Value& v) {
    if (ADResultSpineItem* i = self.get(); i && v.is<EffectData>()) i->OnPop(v.as<EffectData>());
  });
}

void ADResultSpineItem::OnPop(const EffectData& data) {
  _data = data;
  // The template's scale is remembered on the first pop and later pops multiply from it. With a
  // base of 1 and a factor of 6 a reused item is again 6; multiplying its current scale would give
  // 36.
  if (!scaleKnown_) {
    baseScale_ = transform()->localScale();
    scaleKnown_ = true;
  }
  transform()->SetLocalScale(baseScale_ * data.scaleFactor);
  if (platform::SkeletonAnimation* s = spine.get()) {
    s->skeletonDataAsset = data.asset;
    s->Initialize(true);
    s->ClearState();
    // An earlier use may have faded the skeleton, so full alpha is restored for the new one.
    s->Skeleton().SetA(1);
  }
}

void ADResultSpineItem::Play() { StartCoroutine(PlayRoutine()); }

// Plays the animation once, waits for its end and returns the item to the pool. Without a skeleton
// there is nothing to wait for and the item goes back at once.
platform::Routine ADResultSpineItem::PlayRoutine() {
  if (platform::SkeletonAnimation* s = spine.get()) {
    auto entry = s->AnimationState().SetAnimation(0, _data.animationName, false);
    co_await platform::WaitForSpineAnimationComplete(entry, true);
  }
  Back();
}

// Plays once without looping and does not return the item, so whoever calls this must see that it
// goes back. The marks on the board do so through ADSpineMultiplierEffectItem::ReturnAll.
void ADResultSpineItem::PlaySpineStaying() {
  if (platform::SkeletonAnimation* s = spine.get()) s->AnimationState().SetAnimation(0, _data.animationName, false);
}

// Loops without an end of its own; as with PlaySpineStaying, the item stays out until something
// calls Back.
void ADResultSpineItem::PlayWithLoop() {
  if (platform::SkeletonAnimation* s = spine.get()) s->AnimationState().SetAnimation(0, _data.animationName, true);
}

void ADResultSpineItem::SetSortingLayer(const std::string& layerName, int order) {
  if (platform::SkeletonAnimation* s = spine.get()) {
    s->meshRenderer().sortingLayerName = layerName;
    s->meshRenderer().sortingOrder = order;
  }
}

namespace {
// Builds a template for an item type T that has a spine member. The lambda keeps the bare name
// pointer and may run much later, so name has to be a string literal or otherwise outlive the
// template.
template <class T>
platform::Template SpineItemTemplate(const char* name) {
  return platform::Template(name, [name](platform::Transform* parent) {
    GameObject* root = GameObject::Create(name, table::ParentObject(parent));
    auto* item = root->AddComponent<T>();
    item->spine = root->AddComponent<platform::SkeletonAnimation>();
    return root;
  });
}
}  // namespace

platform::Template ADSpineMultiplierEffectItem::MakeTemplate() {
  return SpineItemTemplate<ADSpineMultiplierEffectItem>("ADSpineMultiplierEffectItem");
}

// An active object counts as in use. The matching items are gathered first and sent back
// afterwards, and without a pool there is nothing to return.
void ADSpineMultiplierEffectItem::ReturnAll() {
  if (!ResourcePool::Instance()) return;
  for (ADSpineMultiplierEffectItem* item : ResourcePool::GetAll<ADSpineMultiplierEffectItem>(
           [](ADSpineMultiplierEffectItem* i) { return i->gameObject()->activeSelf(); }))
    item->Back();
}

void ADResultGoldText::Awake() {
  platform::Ref<ADResultGoldText> self(this);
  RegisterMessage("OnPop", [self](const platform::Value& v) {
    // The payload has to be exactly std::int64_t; a value of another type leaves the text as it
    // was. Callers therefore pop with a std::int64_t amount.
    if (ADResultGoldText* t = self.get(); t && v.is<std::int64_t>()) t->OnPop(v.as<std::int64_t>());
  });
}

std::string ADResultGoldText::TextOf(std::int64_t money) {
  std::string text = NumberUtil::ToStringWithKMB(money, false, 3, false, true);
  std::erase(text, ' ');
  return text;
}

void ADResultGoldText::OnPop(std::int64_t money) {
  // At its own size: a result before may have made it smaller to fit.
  transform()->SetLocalScale({kGoldTextScale, kGoldTextScale, kGoldTextScale});
  if (platform::RichTextLabel* label = render.get()) {
    label->SetText(TextOf(money));
    // Only amounts below zero are red, so a result of exactly 0 shows in green.
    label->color = money < 0 ? platform::Color(1, 0, 0, 1) : platform::Color(0, 1, 0, 1);
  }
  // Has to follow SetText, because the plate is measured from the width of the new text.
  FitPlate();
}

// Works in the label's points, so the object's scale does not matter, but it has to run again
// after a change of text or font size. With font size 29 and a text 100 wide the plate becomes
// 111.6 by 34.8.
void ADResultGoldText::FitPlate() {
  platform::SpriteRenderer* p = plate.get();
  platform::RichTextLabel* label = render.get();
  if (!p || !label) return;
  // In the label's points: its text's width and a line's height, a little wider.
  p->size = {label->preferredWidth() + 0.4f * label->fontSize, 1.2f * label->fontSize};
}

// The plate takes its alpha from the label every frame, so a fade needs to tween the label alone.
// At label alpha 0.5 the plate stands at 0.425.
void ADResultGoldText::LateUpdate() {
  if (platform::SpriteRenderer* p = plate.get(); p && render)
    p->color = platform::Color(0, 0, 0, kPlateAlpha * render->color.a);
}

// ADResultAction fades its texts to alpha 0 but leaves them active; this is what gives active
// texts back to the pool.
void ADResultGoldText::ReturnAll() {
  if (!ResourcePool::Instance()) return;
  for (ADResultGoldText* text :
       ResourcePool::GetAll<ADResultGoldText>([](ADResultGoldText* t) { return t->gameObject()->activeSelf(); }))
    text->Back();
}

platform::Template ADResultGoldText::MakeTemplate() {
  return platform::Template("ADResultGoldText", [](platform::Transform* parent) {
    GameObject* root = GameObject::Create("ADResultGoldText", table::ParentObject(parent));
    root->AddComponent<platform::RectTransform>()->SetSizeDelta({210, 40});
    auto* text = root->AddComponent<ADResultGoldText>();
    // A label in the world, over the seats and the chips; its pool scales it
    // to a tenth of a world unit a point.
    auto* label = root->AddComponent<platform::WorldRichTextLabel>();
    // The size for another seat's text. ADResultAction sets it again on use, since a pooled label
    // may still have the larger own size.
    label->fontSize = 29;
    label->horizontalAlignment = platform::HorizontalAlign::Center;
    label->verticalAlignment = platform::VerticalAlign::Middle;
    label->enableWordWrapping = false;
    label->sortingLayerName = "WorldForward";
    label->sortingOrder = 20;
    text->render = label;
    // One sorting step below the label's 20, so the plate lies behind the digits. Sliced mode lets
    // FitPlate change its size without touching its scale.
    auto* plate = table::WorldSprite(root, "Plate", "white", "WorldForward", 19);
    plate->drawMode = platform::SpriteDrawMode::Sliced;
    plate->color = platform::Color(0, 0, 0, kPlateAlpha);
    text->plate = plate;
    return root;
  });
}

// ---- Board effects ----------------------------------------------------------------------------

void PlayResultBoardSpine(const std::vector<std::int32_t>& places) {
  // A place is a two-digit number: the tens name an animal, and the ones name a second animal or
  // are 0 for a single one. So 24 is the pair 2 and 4, and 10 is animal 1 alone. Pairs play a gap
  // effect and singles an edge effect, and both light the animals they name.
  ADResultPartInfoStoring* store = ADResultPartInfoStoring::Find();
  ADChipBettingManager* betting = ADChipBettingManager::Find();
  if (!store || !betting) return;
  std::set<int> litAnimals, edgedAnimals;
  const auto animalBoard = [&](int animal) {
    // insert reports true the first time an animal is seen, so an animal shared by several winning
    // places is lit once. Its board goes by the single place's number: animal 4 is 40.
    if (litAnimals.insert(animal).second) store->PlayAnimalBoard(10 * animal);
  };
  for (const std::int32_t p : places) {
    const int a = p / 10;
    const int b = p % 10;
    // Rejects numbers outside the scheme before they reach the store: 77 fails on the tens, 18 on
    // the ones, and a negative number because its tens are below 1. HasBetPlace then settles
    // whether the board has that place.
    if (a < 1 || a > 6 || b > 6 || !betting->HasBetPlace(static_cast<eADBetPlace>(p))) {
      platform::Log::Warning("animal dice: a winning place " + std::to_string(p) + " the board lacks; no effect");
      continue;
    }
    if (b != 0) {
      store->PlayGapSideBoard(store->CategorizeGapSideBoard(p), p);
      animalBoard(b);
      animalBoard(a);
    } else {
      if (edgedAnimals.insert(a).second) store->PlayAnimalEdgeBoard(p);
      animalBoard(a);
    }
  }
}

// ---- Dice result --------------------------------------------------------------------------------

ADResultDiceAction::ADResultDiceAction(std::array<int, 3> diceValues, std::vector<st42_WINTABLE_INFO> winTableParts,
                                       std::int32_t currentGameIndex, float aniTime, float openTime, float viewTime)
    : _diceValues(diceValues),
      _winTableParts(std::move(winTableParts)),
      _currentGameIndex(currentGameIndex),
      _aniTime(aniTime),
      _openTime(openTime),
      _viewTime(viewTime) {
  const int n = static_cast<int>(_winTableParts.size());
  const float V = viewTime, O = openTime;
  // The stack counts follow the number of Pop calls in ActionRoutine, where a tween and the wait
  // beside it take one container each. Two background fades with a wait apiece make 4.
  _backgroundFade = TimeContainer::Stack(4, V / 8, "BACKGROUND_FADE");
  _historyIconDisappear = TimeContainer::Stack(4, V / 4, "HISTORY_ICON_DISAPPEAR");
  _historyIconAppear = TimeContainer::Stack(6, V / 4, "HISTORY_ICON_APPEAR");
  _historyIconAppearAlpha = TimeContainer::Stack(3, V / 8, "HISTORY_ICON_APPEAR_ALPHA");
  // Three blinks, each taking one container per winning place and one for the wait: with two
  // places, 3 * (2 + 1) = 9.
  _highLightOn = TimeContainer::Stack(3 * n + 3, 0.2f, "TABLE_HIGHLIGHT_ON");
  _highLightStay = TimeContainer::Stack(2, 0.1f, "TABLE_HIGHLIGHT_STAY");
  // The lights go off after the first two blinks only, hence 2n + 2, which is 6 for two places.
  _highLightOff = TimeContainer::Stack(2 * n + 2, 0.3f, "TABLE_HIGHLIGHT_OFF");
  _ResultDiceSpineFX = TimeContainer::Stack(2, O, "RESULT_DICE");
  _dishAppear = TimeContainer::Stack(2, O / 2, "DISH_APPEAR");
  _dishCoverOff = TimeContainer::Stack(2, O / 2, "DISH_COVER_OFF");
  _diceHighlight = TimeContainer::Stack(1, V / 3, "DICE_HIGHLIGHT");
  _dishDisappear = TimeContainer::Stack(2, V / 3, "DISH_DISAPPEAR");
  // The reveal's container stays out: a cancel leaves the dish its animation.
  _all = TimeContainer::StackSum({_backgroundFade, _historyIconDisappear, _historyIconAppear, _historyIconAppearAlpha,
                                  _highLightOn, _highLightStay, _highLightOff, _dishAppear, _dishCoverOff,
                                  _diceHighlight, _dishDisappear});
}

void ADResultDiceAction::Init() {
  for (int j = 1; j <= 3; ++j)
    if (auto* icon = Registered<platform::Image>("PreviousDice" + std::to_string(j))) UGUIUtil::SetAlpha(icon, 0, true);
  // The true argument takes in inactive children, so the skeletons of a hidden dish get their
  // opacity back as well.
  if (GameObject* dish = table::RegisteredObject("DishParent"))
    for (platform::SkeletonGraphic* g : dish->GetComponentsInChildren<platform::SkeletonGraphic>(true))
      g->Skeleton().SetA(1);
}

// Puts a multiplier mark on the winning places and returns those the own player won. A player with
// bets sees "x3" where they won and "x3_lose" where they did not; a player without bets sees the
// plain mark, but only where somebody won.
std::vector<std::int32_t> ADResultDiceAction::PlayMultiplierMarks() {
  std::vector<std::int32_t> myWins;
  ADChipBettingManager* betting = ADChipBettingManager::Find();
  ADResultPartInfoStoring* store = ADResultPartInfoStoring::Find();
  if (!betting) return myWins;
  const int own = OwnSerial();
  const bool hasBet = !betting->myBettingMoney.empty();
  bool missed = false;
  for (const st42_WINTABLE_INFO& part : _winTableParts) {
    const bool won = std::any_of(part.lUSER.begin(), part.lUSER.end(),
                                 [own](const stUSER_BASE& u) { return u.nSERIAL == own; });
    // Recorded before the multiplier is looked at, so an own win with a multiplier below 2 gets no
    // mark but still gets its board effect.
    if (won) myWins.push_back(part.nTABLEPOS);
    if (part.nMULTI < 2 || (!hasBet && part.lUSER.empty())) continue;
    std::string name = "x" + std::to_string(part.nMULTI);
    if (hasBet && !won) {
      name += "_lose";
      missed = true;
    }
    ADBettingBoardTag* board = betting->GetBetBoard(static_cast<eADBetPlace>(part.nTABLEPOS));
    if (!board || !board->myBetTotalTextObject || !ResourcePool::Instance()) {
      platform::Log::Warning("animal dice: a winning place " + std::to_string(part.nTABLEPOS) +
                             " has no board for its mark; skipped");
      continue;
    }
    EffectData data(MultiplierSpine(), name, 6.0f, "ADMultiplier");
    data.hideType = ESpineHide::Alpha;
    auto* mark = ResourcePool::Pop<ADSpineMultiplierEffectItem>(data);
    if (!mark) continue;
    mark->SetSortingLayer("WorldForward", 5050);
    mark->transform()->SetPosition(board->myBetTotalTextObject->transform()->position() + Vector3{0, 5, 0});
    mark->PlaySpineStaying();
    // The flag is kept in the store, not in this action. The first winning mark plays the sound,
    // and further marks stay silent until the flag is cleared.
    if (name.find("lose") == std::string::npos && store && !store->bHasMultiplierPlayed) {
      store->bHasMultiplierPlayed = true;
      table::PlayEffect("AD_BettingBoardMultiplier", 1.0f);
    }
  }
  // Played once after the loop, however many places were missed.
  if (missed) table::PlayEffect("AD_MissMulti", 1.0f);
  return myWins;
}

platform::Routine ADResultDiceAction::ActionRoutine() {
  co_await platform::NextFrame{};
  const float V = _viewTime;
  if (ADGameMain* main = ADGameMain::Find()) main->HandleBackgroundMusicWithDelay(0.1f, 1.0f);
  platform::Image* fade = Registered<platform::Image>("BackgroundFade");
  if (fade) {
    fade->gameObject()->SetActive(true);
    CC::AlphaTween(fade, 0.25f, _backgroundFade.Pop());
  }
  // The tween runs by itself. Holding a second container of the same length is what makes the
  // routine wait until the fade is over.
  co_await Hold(_backgroundFade.Pop());

  std::vector<std::int32_t> places;
  for (const st42_WINTABLE_INFO& part : _winTableParts) places.push_back(part.nTABLEPOS);
  if (ADResultPartInfoStoring* store = ADResultPartInfoStoring::Find()) store->SetWinBetPlace(places);
  SetDicePack(_diceValues);
  ADChipBettingManager* betting = ADChipBettingManager::Find();
  // The rank weighs the own bets against the winning places, so it differs from player to player
  // at one table. Without a betting manager it stays NOTHING.
  const eADDishRank rank =
      betting ? DishRankOfWinnings(_winTableParts, betting->myBettingMoney, ADChipBettingManager::MaxBetMoney())
              : eADDishRank::NOTHING;
  if (ADDishDiceManager* dish = ADDishDiceManager::Find()) dish->StartResultDice(_ResultDiceSpineFX.Pop(), rank);
  // The reveal's container was also made from openTime, so this wait lasts as long as the reveal.
  co_await platform::WaitForSeconds{_openTime};

  if (fade) CC::AlphaTween(fade, 0.0f, _backgroundFade.Pop());
  co_await Hold(_backgroundFade.Pop());
  if (platform::Image* f = Registered<platform::Image>("BackgroundFade")) f->gameObject()->SetActive(false);

  // The history icons: the old dice fade out, the new ones drop in one by one.
  std::array<Vector3, 3> stay{}, start{};
  for (int i = 0; i < 3; ++i)
    if (GameObject* anchor = table::RegisteredObject("PreviousDiceStayPos" + std::to_string(i + 1))) {
      // The resting place is read from a fixed anchor and not from the icon, which moves. A drop
      // that was cut short therefore cannot shift where the next one ends. The start lies 40 units
      // above.
      stay[static_cast<std::size_t>(i)] = anchor->transform()->localPosition();
      start[static_cast<std::size_t>(i)] = stay[static_cast<std::size_t>(i)] + Vector3{0, 40, 0};
    }
  const ADHistoryManager* manager = Registered<ADHistoryManager>("ADHistoryManager");
  const int k = manager ? manager->previousHistoryDiceCount : 3;
  for (int j = 1; j <= k; ++j)
    if (auto* icon = Registered<platform::Image>("PreviousDice" + std::to_string(j)))
      CC::AlphaTween(icon, 0.0f, _historyIconDisappear.Pop());
  co_await Hold(_historyIconDisappear.Pop());
  ADHistoryPopup* history = ADHistoryPopup::Find();
  for (int i = 0; i < 3; ++i) {
    const auto u = static_cast<std::size_t>(i);
    // The new face is set between the fade-out and the fade-in, while the icon cannot be seen.
    if (history) history->ChangeCurrentDie(i, _diceValues[u], false);
    if (auto* icon = Registered<platform::Image>("PreviousDice" + std::to_string(i + 1))) {
      CC::AlphaTween(icon, 1.0f, _historyIconAppearAlpha.Pop());
      CC::MoveLocal(icon, start[u], stay[u], _historyIconAppear.Pop());
    }
    // The drops overlap. With V = 1.2 an icon starts every 0.1 s, fades in over 0.15 s and falls
    // for 0.3 s, so the third is still falling when the loop ends.
    co_await platform::WaitForSeconds{V / 12};
  }
  if (history) {
    // The index has to be set here because ADResultAction later reads currentGameIndex from the
    // popup to mark this round's entry with the money won or lost. Until then the entry is added
    // with 0 as its last value.
    history->SetCurrentDiceValues(_diceValues[0], _diceValues[1], _diceValues[2]);
    history->SetCurrentGameIndex(_currentGameIndex);
    history->AddHistory(_currentGameIndex, _diceValues[0], _diceValues[1], _diceValues[2], 0);
  }

  // The marks come first, as the argument, and their return value limits the board effects to the
  // own player's wins. The blinking below covers all winning places.
  PlayResultBoardSpine(PlayMultiplierMarks());

  // The winning places blink three times while the table stays in the result steps.
  if (places.empty() || !betting) co_return;
  for (int round = 0; round < 3; ++round) {
    // Looked at before each blink: once the table has left the result steps the lights go out and
    // the routine ends, so a late blink cannot light the next round's board.
    if (ADGameStepHandle::STEP < static_cast<int>(eAD_STEP::_IS_AD_OPEN_DICE) ||
        ADGameStepHandle::STEP > static_cast<int>(eAD_STEP::_IS_AD_RESULT_END)) {
      if (ADChipBettingManager* b = ADChipBettingManager::Find()) b->DisableAllBettingBoardHighlight();
      co_return;
    }
    for (std::int32_t p : places)
      if (ADBettingBoardTag* board = betting->GetBetBoard(static_cast<eADBetPlace>(p)))
        if (platform::Image* light = board->highlightBettingBoard.get())
          CC::AlphaTween(light, 0.48f, _highLightOn.Pop());
    co_await Hold(_highLightOn.Pop());
    // The last blink stops while lit. The lights stay at 0.48 until ADResultWinAction calls
    // DisableAllBettingBoardHighlight. With 0.2 s on, 0.1 s held and 0.3 s off, the three blinks
    // take 0.6 + 0.6 + 0.2 = 1.4 s.
    if (round == 2) break;
    co_await Hold(_highLightStay.Pop());
    for (std::int32_t p : places)
      if (ADBettingBoardTag* board = betting->GetBetBoard(static_cast<eADBetPlace>(p)))
        if (platform::Image* light = board->highlightBettingBoard.get())
          CC::AlphaTween(light, 0.0f, _highLightOff.Pop());
    co_await Hold(_highLightOff.Pop());
  }
}

// ---- Lose -------------------------------------------------------------------------------------------

ADResultLoseAction::ADResultLoseAction(std::vector<st42_TABLE_PART> loseTableParts, float totalTime, float moveTime)
    : _loseTableParts(std::move(loseTableParts)),
      _totalTime(1, totalTime, "AD_RESULT_LOSE_TOTAL_TIME"),
      _moveTime(2, moveTime, "AD_RESULT_LOSE_MOVE_TIME"),
      _all({TimeSequence(_totalTime), TimeSequence(_moveTime)}) {}

// Leads the losing chips away by switching flags on the betting manager. bCanMoveToDealer is on
// for the move, and bDestroyingOnlyLoseChipsWithAlpha from shortly after its start until
// destroyingTime past its end. The manager may vanish during a wait, so held is tested after each
// one before the raw pointer is used again.
platform::Routine ADResultLoseAction::ActionRoutine() {
  ADChipBettingManager* betting = ADChipBettingManager::Find();
  if (!betting) co_return;
  platform::Ref<ADChipBettingManager> held(betting);
  betting->bCanMoveToDealer = true;
  co_await platform::WaitForSeconds{0.01f};
  if (!held) co_return;
  if (ADResultPartInfoStoring* store = ADResultPartInfoStoring::Find())
    betting->PlayBettingSound(store->currentLoseChips, false);
  co_await platform::WaitForSeconds{0};
  if (!held) co_return;
  betting->bDestroyingOnlyLoseChipsWithAlpha = true;
  // The own labels go from the losing places alone; those on winning places stay, as the win
  // action still writes to them.
  for (const st42_TABLE_PART& part : _loseTableParts)
    betting->EnableMyBettingMoneyLabel(static_cast<eADBetPlace>(part.nTABLEPOS), false);
  co_await Hold(_moveTime.Pop());
  if (!held) co_return;
  betting->bCanMoveToDealer = false;
  // The move is over here, but the destroying flag stays on for this long before it is taken back.
  co_await platform::WaitForSeconds{betting->destroyingTime};
  if (!held) co_return;
  betting->bDestroyingOnlyLoseChipsWithAlpha = false;
}

// ---- Win --------------------------------------------------------------------------------------------

ADResultWinAction::ADResultWinAction(std::vector<st42_TABLE_PART> winTableParts, std::vector<st42_WINLOSE> winUsers,
                                     float totalTime, float moveToBoardTime, float moveToPlayersTime)
    : _winTableParts(std::move(winTableParts)),
      _winUsers(std::move(winUsers)),
      _totalTime(1, totalTime, "AD_RESULT_WIN_TOTAL_TIME"),
      _moveToBoardTime(1, moveToBoardTime, "AD_RESULT_WIN_MOVE_TO_BOARD_TIME"),
      _moveToPlayersTime(1, moveToPlayersTime, "AD_RESULT_WIN_MOVE_TO_PLAYER_TIME"),
      _all({TimeSequence(_totalTime), TimeSequence(_moveToBoardTime), TimeSequence(_moveToPlayersTime)}) {}

platform::Routine ADResultWinAction::ActionRoutine() {
  ADChipBettingManager* betting = ADChipBettingManager::Find();
  ADResultPartInfoStoring* store = ADResultPartInfoStoring::Find();
  if (!betting || !store) co_return;
  platform::Ref<ADChipBettingManager> held(betting);
  platform::Ref<ADResultPartInfoStoring> heldStore(store);
  for (const st42_WINLOSE& winner : _winUsers) {
    const int seat = SeatIndexOf(winner.stUSER.nSERIAL, "a winner");
    if (seat < 0) continue;
    // The seat receives stake and result together: a bet of 100 with a result of 200 is stored as
    // 300. The own label further down shows the result alone, 200. Winners without a screen seat
    // are left out.
    store->SetWinningDic(static_cast<eADBetPlace>(winner.nTABLEPOS), seat,
                         winner.stBETMONEY.ToInt64() + winner.stRESULTMONEY.ToInt64());
  }
  betting->bCanMarkChips = true;
  co_await platform::WaitForSeconds{0.3f};
  if (!held || !heldStore) co_return;

  betting->bCanMarkChips = false;
  betting->bCanMoveToBoard = true;
  if (ADChipSpawner* spawner = ADChipSpawner::Find()) spawner->CreateChipFromResultStep();
  betting->PlayBettingSound(store->currentWinChips, false);
  const int own = OwnSerial();
  for (const st42_WINLOSE& winner : _winUsers)
    if (winner.stUSER.nSERIAL == own)
      betting->SetMyBettingMoney(static_cast<eADBetPlace>(winner.nTABLEPOS), winner.stRESULTMONEY.ToInt64());
  co_await Hold(_moveToBoardTime.Pop());
  if (!held || !heldStore) co_return;

  betting->bCanMoveToBoard = false;
  co_await platform::WaitForSeconds{1.0f};
  if (!held || !heldStore) co_return;

  betting->bCanMoveToWinPlayer = true;
  betting->PlayBettingSound(store->currentWinChips, false);
  // Ends what the dice action left standing: the lights of the last blink here, and the multiplier
  // marks, which do not return by themselves, in the next line.
  betting->DisableAllBettingBoardHighlight();
  ADSpineMultiplierEffectItem::ReturnAll();
  co_await Hold(_moveToPlayersTime.Pop());
  if (!held) co_return;

  betting->bCanMoveToWinPlayer = false;
  co_await platform::WaitForSeconds{0};
  if (!held) co_return;
  // Labels and chips are cleared once the move flag is off and the routine has waited again, so
  // nothing of this round stays on the board.
  betting->DisableAllMyBettingMoneyLabel();
  betting->ClearAllChips();
}

// ---- Result money -----------------------------------------------------------------------------------

namespace {

// A result text's line in world units (its label's height and a thin gap):
// another seat's, and the own.
constexpr float kLineHeight = 40 * kGoldTextScale + 0.2f;
// 4.8 + 0.2 = 5.0 units for the own line, against 4.0 + 0.2 = 4.2 for another seat's. The 48 and
// 40 are the label heights that ADResultAction sets.
constexpr float kOwnLineHeight = 48 * kGoldTextScale + 0.2f;

// Lays a seat's texts out in rows and columns inside its area, reading from
// left to right and top to bottom: at their own size where they fit, else
// as large as the area lets them, in the number of columns that lets them
// largest (the fewest rows among equals). The block hangs from the area's
// top (fromTop) or stands at its middle.
void LayOutResultTexts(const std::vector<ADResultGoldText*>& texts, platform::Rect area, float lineHeight, bool fromTop) {
  const int n = static_cast<int>(texts.size());
  // An empty area would give a scale of zero or less, so the texts are left where they are.
  if (n == 0 || area.width <= 0 || area.height <= 0) return;
  float widest = 0;
  for (ADResultGoldText* t : texts)
    if (t->render) widest = std::max(widest, t->render->preferredWidth() * kGoldTextScale);
  const float cellWidth = widest + 1.0f;  // a unit between columns
  int cols = 1;
  float scale = 0;
  // Tries every column count and keeps the one with the largest scale. Take three texts in cells 6
  // wide, lines of 4.2 and an area of 20 by 8: one column gives 8 / 12.6 = 0.63, two give 8 / 8.4
  // = 0.95, and three fit at 1, so they stand in one row.
  for (int c = 1; c <= n; ++c) {
    const int rows = (n + c - 1) / c;
    const float s = std::min({1.0f, area.width / (static_cast<float>(c) * cellWidth),
                              area.height / (static_cast<float>(rows) * lineHeight)});
    // The small tolerance lets a later count win a tie despite rounding, and more columns mean
    // fewer rows.
    if (s > scale - 1e-4f) scale = s, cols = c;
  }
  const int rows = (n + cols - 1) / cols;
  const float w = cellWidth * scale, h = lineHeight * scale;
  const float top = fromTop ? area.yMax() : area.center().y + h * static_cast<float>(rows) / 2;
  for (int i = 0; i < n; ++i) {
    ADResultGoldText* t = texts[static_cast<std::size_t>(i)];
    const int r = i / cols, c = i % cols;
    // Columns are centred on the area: two columns 6 wide lie at -3 and +3, three at -6, 0 and +6.
    // A short last row fills from the left and is not centred by itself.
    const float x = area.center().x + w * (static_cast<float>(c) - static_cast<float>(cols - 1) / 2);
    const float y = top - h * (static_cast<float>(r) + 0.5f);
    t->transform()->SetPosition({x, y, t->transform()->position().z});
    // The font size may have changed since the pop, so the plate is measured again.
    t->FitPlate();
    t->transform()->SetLocalScale({kGoldTextScale * scale, kGoldTextScale * scale, kGoldTextScale});
    // Each label's box lies inside its own cell, so that neighbours' boxes never meet.
    if (auto* rect = dynamic_cast<platform::RectTransform*>(t->transform()))
      rect->SetSizeDelta({(cellWidth - 0.5f) / kGoldTextScale, rect->sizeDelta().y});
  }
}

}  // namespace

// The entry count is read from the member, because the parameter has already been moved from.
// _resultUsers must therefore stay declared before _viewTimeStack, as members are initialised in
// the order of their declaration.
ADResultAction::ADResultAction(std::vector<st42_WINLOSE> resultUsers, float time, float viewTime)
    : _resultUsers(std::move(resultUsers)),
      _time(time),
      _viewTime(viewTime),
      _totalTime(1, 0.75f * time, "AD_RESULT_TOTAL_TIME"),
      // A tint and a fade per entry, and a tint back per seat: a full table on
      // several places needs more than the 57 steps that hold a smaller one.
      _viewTimeStack(std::max(57, 2 * static_cast<int>(_resultUsers.size()) + kAnimalDiceSeats), viewTime,
                     "AD_RESULT_VIEW_TIME"),
      _all({TimeSequence(_totalTime), TimeSequence(_viewTimeStack)}) {}

// Shows the result texts, fades them, then writes the new balances. With time 4 and viewTime 2 the
// texts stand for 1.5 s, the 2 s fade begins, and the balances change 1 s into it.
platform::Routine ADResultAction::ActionRoutine() {
  const int own = OwnSerial();
  std::int64_t mine = 0;
  // A player has one entry per place, so the history gets their sum: +200 and -50 count as 150.
  for (const st42_WINLOSE& entry : _resultUsers)
    if (entry.stUSER.nSERIAL == own) money::AddTo(mine, entry.stRESULTMONEY.ToInt64());
  if (ADHistoryPopup* history = ADHistoryPopup::Find()) history->ModifyMoneySprite(history->currentGameIndex, mine);

  ADResultPartInfoStoring* store = ADResultPartInfoStoring::Find();
  std::vector<platform::Ref<ADResultGoldText>> texts;
  // A player's entries (one per place) are laid out together in its seat's
  // result area, so that each reads and none runs over the boards, the chip
  // buttons or another seat.
  std::map<int, std::vector<ADResultGoldText*>> shownAtSeat;
  for (const st42_WINLOSE& entry : _resultUsers) {
    const int seat = SeatIndexOf(entry.stUSER.nSERIAL, "a result entry");
    GameUserPosition* anchor = seat >= 0 ? GameUserPosition::At(seat) : nullptr;
    // A player without a seat on screen gets no text, but the second loop below still updates the
    // balance.
    if (!anchor || !anchor->userPos || !ResourcePool::Instance()) continue;
    const std::int64_t money = entry.stRESULTMONEY.ToInt64();
    auto* text = ResourcePool::Pop<ADResultGoldText>(money);
    if (!text) continue;
    // Kept as Refs because the texts are used again after a wait, when some may be gone.
    texts.emplace_back(text);
    text->transform()->SetPosition(anchor->userPos->position());
    auto* rect = dynamic_cast<platform::RectTransform*>(text->transform());
    if (entry.stUSER.nSERIAL == own) {
      if (GameObject* at = table::RegisteredObject("ADMyWinLoseMoneyText"))
        text->transform()->SetPosition(at->transform()->position());
      if (rect) rect->SetSizeDelta({252.00002f, 48});
      // Size and font are set in both branches, since a pooled text may last have served the other
      // kind.
      if (text->render) text->render->fontSize = 36;
      if (store) {
        // Decided per entry and not on the sum. A result of 0 counts as a loss here, and a win of
        // at least the maximum bet passes 3 instead of 2.
        if (money < 1)
          store->TestSpineLose(_viewTime);
        else
          store->TestSpineWin(_viewTime, money >= ADChipBettingManager::MaxBetMoney() ? 3 : 2);
      }
    } else {
      if (rect) rect->SetSizeDelta({210, 40});
      if (text->render) text->render->fontSize = 29;
      if (GamePlayer* view = animaldice::SeatViewAt(seat))
        if (platform::RawImage* photo = view->userPhoto.get()) CC::ColorTween(photo, kGrey, _viewTimeStack.Pop());
    }
    // Seats that get here are 0 or higher, so -1 is free as the key for the own texts, which are
    // laid out in a different area.
    shownAtSeat[entry.stUSER.nSERIAL == own ? -1 : seat].push_back(text);
  }
  for (auto& [seat, shown] : shownAtSeat) {
    if (seat == -1) {
      // The own texts hang from "ADMyWinLoseMoneyText", down to the screen's edge.
      const Vector3 at = shown.front()->transform()->position();
      const platform::Rect area = AnimalDiceWiring::ResultArea(0);
      // The top edge lies half a line above the anchor, so at full size the first row is centred
      // on it: from y = -27.5 the top is -25, and the first row's middle is 2.5 below that.
      LayOutResultTexts(shown, platform::Rect::MinMaxRect(at.x + area.xMin(), area.yMin(), at.x + area.xMax(),
                                                          at.y + kOwnLineHeight / 2),
                        kOwnLineHeight, true);
    } else {
      LayOutResultTexts(shown, AnimalDiceWiring::ResultArea(seat), kLineHeight, false);
    }
  }
  co_await platform::WaitForSeconds{0.375f * _time};

  if (ADResultPartInfoStoring* s = ADResultPartInfoStoring::Find()) s->TestSpineClear();
  // Every player in the pool with a room serial is tinted back to white, not just those greyed
  // above. The photo keeps its own alpha.
  if (ResourcePool::Instance())
    for (GamePlayer* view : ResourcePool::GetAll<GamePlayer>([](GamePlayer* p) { return p->roomSerial != -1; }))
      if (platform::RawImage* photo = view->userPhoto.get())
        CC::ColorTween(photo, platform::Color(1, 1, 1, photo->color.a), _viewTimeStack.Pop());
  for (const auto& t : texts)
    if (ADResultGoldText* text = t.get(); text && text->render) CC::AlphaTween(text->render.get(), 0.0f, _viewTimeStack.Pop());
  co_await platform::WaitForSeconds{_viewTime / 2};

  ADGameMain* main = ADGameMain::Find();
  for (const st42_WINLOSE& entry : _resultUsers) {
    const std::int64_t have = entry.stHAVEMONEY.stHAVEMONEY.ToInt64();
    if (entry.stUSER.nSERIAL == own) {
      if (ADMyInfoTag* info = ADMyInfoTag::Find()) {
        info->SetHave(have);
        info->SetGapMoney(entry.stHAVEMONEY.stGAPMONEY.ToInt64());
      }
      continue;
    }
    const int serial = entry.stUSER.nSERIAL;
    GamePlayer* view = ResourcePool::Instance()
                           ? ResourcePool::Find<GamePlayer>([serial](GamePlayer* p) { return p->roomSerial == serial; })
                           : nullptr;
    if (!view) continue;
    // The label is made transparent before SetHave and again after it, so the new balance does not
    // show here.
    if (platform::Text* label = view->lbHave.get()) label->SetAlpha(0);
    if (main) main->SetPlayerGapMoney(view, entry.stHAVEMONEY.stGAPMONEY.ToInt64());
    view->SetHave(have);
    if (platform::Text* label = view->lbHave.get()) label->color = platform::Color(0, 0, 0, 0);
  }
  if (main && main->bJoinMiddleOfGame)
    if (ADChipBettingManager* betting = ADChipBettingManager::Find()) {
      // For a player who joined mid-round the flag is on for one second. The callback looks the
      // manager up again instead of keeping the pointer, which may no longer be valid by then.
      betting->bDestroyChipImmediately = true;
      platform::StartChain(betting).Wait(1.0f).Call([] {
        if (ADChipBettingManager* b = ADChipBettingManager::Find()) b->bDestroyChipImmediately = false;
      });
    }
}

// ---- Handlers -----------------------------------------------------------------------------------------

void ADResultDice::Func() {
  // A message that cannot be read is dropped and no action starts. Times on the wire are in
  // milliseconds, so 5300 becomes 5.3 s.
  auto pk = wire::TryRead<R_42_RESULT_DICE>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  Kelvane::ActionPlayer::Play(std::make_shared<ADResultDiceAction>(
      std::array<int, 3>{pk->nDICE1, pk->nDICE2, pk->nDICE3}, std::move(pk->lWINPART),
      AnimalDice::GameIndex32(pk->stGAME_IDX), static_cast<float>(pk->nTIME) / 1000.0f,
      static_cast<float>(pk->nOPENTIME) / 1000.0f, static_cast<float>(pk->nVIEWTIME) / 1000.0f));
}

// With no winning places the routine ends before the blinking, but it still adds the dice 1, 2, 4
// to the history under index 0.
void ADResultDice::TestResultDice() {
  Kelvane::ActionPlayer::Play(
      std::make_shared<ADResultDiceAction>(std::array<int, 3>{1, 2, 4}, std::vector<st42_WINTABLE_INFO>{}, 0, 5.3f,
                                           2.5f, 1.0f));
}

void ADResultDice::TestMultiplierSpine(int betplace, float yPosModifier, bool bStaying) {
  ADChipBettingManager* betting = ADChipBettingManager::Find();
  ADBettingBoardTag* board = betting ? betting->GetBetBoard(static_cast<eADBetPlace>(betplace)) : nullptr;
  if (!board || !board->myBetTotalTextObject || !ResourcePool::Instance()) return;
  EffectData data(MultiplierSpine(), "x3", 6.0f, "ADMultiplier");
  data.hideType = ESpineHide::Alpha;
  auto* mark = ResourcePool::Pop<ADSpineMultiplierEffectItem>(data);
  if (!mark) return;
  mark->SetSortingLayer("WorldForward", 5050);
  mark->transform()->SetPosition(board->myBetTotalTextObject->transform()->position() + Vector3{0, yPosModifier, 0});
  if (bStaying)
    mark->PlaySpineStaying();
  else
    mark->Play();
}

// The pairs 24, 26 and 46 play three gap effects and light animals 2, 4 and 6 once each; 10 and 30
// add the edges and boards of animals 1 and 3. The parameters are not used.
void ADResultDice::TestResultBoardSpine(int, float) { PlayResultBoardSpine({24, 26, 46, 10, 30}); }

void ADResultLose::Func() {
  auto pk = wire::TryRead<R_42_RESULT_LOSE>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  Kelvane::ActionPlayer::Play(std::make_shared<ADResultLoseAction>(
      std::move(pk->lLOSEPART), static_cast<float>(pk->nTIME) / 1000.0f, static_cast<float>(pk->nMOVETIME) / 1000.0f));
}

void ADResultWin::Func() {
  auto pk = wire::TryRead<R_42_RESULT_WIN>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  // A spectator without a seat sees no payout.
  if (GameUtils::st_maxPlayer == -1 || GameUtils::st_mySerial == -1) return;
  // A single time from the message serves both legs, to the board and then to the players.
  const float move = static_cast<float>(pk->nMOVETIME) / 1000.0f;
  Kelvane::ActionPlayer::Play(std::make_shared<ADResultWinAction>(
      std::move(pk->lWINPART), std::move(pk->lWINNER), static_cast<float>(pk->nTIME) / 1000.0f, move, move));
}

void ADResult::Func() {
  auto pk = wire::TryRead<R_42_RESULT>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  Kelvane::ActionPlayer::Play(std::make_shared<ADResultAction>(
      std::move(pk->lWINLOSE), static_cast<float>(pk->nTIME) / 1000.0f, static_cast<float>(pk->nVIEWTIME) / 1000.0f));
}

// Shows a win of 1000 for the own player and a loss of 500 for the next serial, which needs a seat
// on screen to appear. The balances are left at their defaults, and the action writes those too.
void ADResult::TestViewText() {
  std::vector<st42_WINLOSE> entries(2);
  entries[0].stUSER.nSERIAL = OwnSerial();
  entries[0].stRESULTMONEY = stINT64::FromInt64(1000);
  entries[1].stUSER.nSERIAL = OwnSerial() + 1;
  entries[1].stRESULTMONEY = stINT64::FromInt64(-500);
  Kelvane::ActionPlayer::Play(std::make_shared<ADResultAction>(std::move(entries), 4.0f, 2.0f));
}

void ADResult::TestViewText2(std::int64_t gold) {
  GameObject* at = table::RegisteredObject("ADMyWinLoseMoneyText");
  if (!at || !ResourcePool::Instance()) return;
  auto* text = ResourcePool::Pop<ADResultGoldText>(gold);
  if (!text) return;
  text->transform()->SetPosition(at->transform()->position());
  // After the wait this fades every active gold text, not just the one popped here.
  platform::StartChain(this).Wait(1.5f + 0.01f).Call([] {
    if (!ResourcePool::Instance()) return;
    for (ADResultGoldText* t : ResourcePool::GetAll<ADResultGoldText>(
             [](ADResultGoldText* g) { return g->gameObject()->activeSelf(); }))
      if (t->render) CC::AlphaTween(t->render.get(), 0.0f, TimeContainer(0.5f));
  });
}

// ---- Scene parts ------------------------------------------------------------------------------------------

void animaldice::BuildResult(TableScene& scene) {
  // A result holds one entry per seat and place at most: the gold texts cover
  // every seat on every place.
  constexpr int kResultGoldTexts = AnimalDiceWiring::kSeats * animaldice::kBetPlaceCount;
  if (auto* pool = platform::FindObjectOfType<ResourcePool>(true)) {
    // The gold texts have to stay last in this list, because the scale set after the loop goes to
    // prefabList.back().
    const std::pair<platform::Template, int> pools[] = {{ADSpineMultiplierEffectItem::MakeTemplate(), 21},
                                                        {ADResultGoldText::MakeTemplate(), kResultGoldTexts}};
    for (const auto& [prefab, count] : pools) {
      PrefabInfo info;
      info.initialCount = count;
      info.prefab = prefab;
      info.initialParent = scene.world->transform();
      pool->prefabList.push_back(info);
    }
    // The gold texts are laid out in points, a tenth of a world unit each.
    pool->prefabList.back().initialScale = {kGoldTextScale, kGoldTextScale, kGoldTextScale};
  }
  GameObject* holder = GameObject::Create("ADResultParts", scene.world);
  // Gives an object the id under which the actions find it. An object needs a tag of its own, so
  // the holder collects several.
  const auto tag = [holder](const std::string& id, platform::Object* what) {
    auto* t = holder->AddComponent<ResourceTag>();
    t->id = id;
    t->childs = {what};
  };
  platform::Image* fade = ui::ImageNode("BackgroundFade", scene.canvas, ui::Fill(), "", platform::Color(0, 0, 0, 0));
  // The fade covers the whole canvas and would otherwise catch clicks meant for the controls
  // beneath it. It starts transparent and inactive, and the dice action switches it on for the
  // reveal.
  fade->raycastTarget = false;
  tag("BackgroundFade", fade);
  fade->gameObject()->SetActive(false);

  if (auto* store = platform::FindObjectOfType<ADResultPartInfoStoring>(true))
    store->multiplierSpine = platform::SkeletonDataAsset::Load("ADMultiplier");
  GameObject* myText = GameObject::Create("ADMyWinLoseMoneyText", scene.world);
  // Under the chip buttons, on the table's rim: the own result reads clear of them.
  myText->transform()->SetPosition({0, -27.5f, 0});
  tag("ADMyWinLoseMoneyText", myText);

  // The history panel's current dice are the icons the result drops in.
  if (ADHistoryPopup* history = platform::FindObjectOfType<ADHistoryPopup>(true))
    for (int i = 0; i < 3; ++i) {
      platform::Image* icon = history->currentDice[static_cast<std::size_t>(i)].get();
      if (!icon) continue;
      tag("PreviousDice" + std::to_string(i + 1), icon);
      // The anchor shares the icon's parent, so their local positions can be compared directly,
      // and it records where the icon rests before a drop has moved it. Ids count from 1 while the
      // array counts from 0.
      GameObject* stay = GameObject::Create("PreviousDiceStayPos" + std::to_string(i + 1),
                                            icon->transform()->parent() ? icon->transform()->parent()->gameObject() : nullptr);
      stay->transform()->SetLocalPosition(icon->transform()->localPosition());
      tag("PreviousDiceStayPos" + std::to_string(i + 1), stay);
    }
}
