/*
 * Carries bets in both directions. A tap on a board is checked against the bet limit, the selected
 * chip button and the player's money and goes out as a request; the tap itself books nothing.
 * Booking and chip throws follow when the server's bet list arrives, where own bets also raise the
 * totals and labels. Chip values are taken from a button list while none are set, and until then
 * they read as -1, which tapping, splitting and the all-in check allow for. Clearing for a new
 * game resets the totals, depths and all-in marks that these steps share.
 */
#include "games/animaldice/ADChipBetting.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "comm/socket/SubGameSocket.h"
#include "core/MoneyMath.h"
#include "core/Config.h"
#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "core/TimeContainer.h"
#include "core/cGlobalInfos.h"
#include "games/animaldice/ADBettingTimeCounter.h"
#include "games/animaldice/ADResult.h"
#include "games/animaldice/ADStep.h"
#include "games/animaldice/AnimalDiceGameMain.h"
#include "games/animaldice/AnimalDiceSeats.h"
#include "games/animaldice/chips/ADChipEntities.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/sound/Sound.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"
#include "wire/room/CommonIdReplies.h"

using platform::Vector3;

namespace {

// Only the exception for a missing entry becomes null; any other one passes through to the caller.
template <class T>
T* FirstRegistered() {
  try {
    return ResourceContainer::Get<T>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

const platform::Color kButtonOn(1, 1, 1, 1);
const platform::Color kButtonOff(1, 1, 1, 0.8f);
constexpr float kSelectedScale = 1.2f;

void ScaleTo(platform::Component* c, float s) {
  if (c) c->transform()->SetLocalScale(Vector3(s, s, s));
}

}  // namespace

// ---- ADAnteDependSetting ------------------------------------------------------------

ADAnteDependSetting* ADAnteDependSetting::Find() { return FirstRegistered<ADAnteDependSetting>(); }

// Builds the lookup from amount to picture. It has to run before the chip values arrive, because
// SetSmallChipAndButtons searches these maps.
void ADAnteDependSetting::Start() {
  ResourceItemBase::Start();
  // For an amount listed twice the first record wins.
  for (const ADSmallChipDataStore& d : smallChipDatas) smallChipSpritesDic.try_emplace(d.buttonMoney, d.smallChipSprite);
  for (const ADBetButtonDataStore& d : chipButtonDatas) chipButtonSpritesDic.try_emplace(d.buttonMoney, d.chipButtonSprite);
}

// A button without an entry gives -1, so callers must test the result before dividing by it or
// adding it up.
std::int64_t ADAnteDependSetting::ValueOf(eAD_BUTTONLIST button) const {
  for (const auto& [b, v] : chipValueInThisRoom)
    if (b == button) return v;
  return -1;
}

// Overwrites an existing entry in place, which keeps one value per button.
void ADAnteDependSetting::SetValue(eAD_BUTTONLIST button, std::int64_t value) {
  for (auto& [b, v] : chipValueInThisRoom)
    if (b == button) {
      v = value;
      return;
    }
  chipValueInThisRoom.emplace_back(button, value);
}

// Expects the amounts in button order. The first four may bring pictures, while every amount is
// stored as a value: amounts[0] goes to button 22 and a fifth one, amounts[4], to button 26.
void ADAnteDependSetting::SetSmallChipAndButtons(const std::vector<std::int64_t>& amounts) {
  static const char* const kButtonImages[4] = {"BettingChipButtonX1", "BettingChipButtonX2", "BettingChipButtonX10",
                                               "BettingChipButtonX20"};
  const std::size_t four = std::min<std::size_t>(4, amounts.size());
  for (std::size_t i = 0; i < four; ++i) {
    // An amount without a picture keeps the picture the scene gave.
    if (auto pic = chipButtonSpritesDic.find(amounts[i]); pic != chipButtonSpritesDic.end()) {
      platform::GameObject* go = table::RegisteredObject(kButtonImages[i]);
      if (auto* image = go ? go->GetComponent<platform::Image>() : nullptr) image->sprite = pic->second;
    }
    auto chip = smallChipSpritesDic.find(amounts[i]);
    if (i < smallChipSprites.size()) {
      if (chip != smallChipSpritesDic.end()) smallChipSprites[i] = chip->second;
    } else {
      // An amount without a picture still takes its slot, so that index i keeps meaning chip
      // button 22 + i.
      smallChipSprites.push_back(chip != smallChipSpritesDic.end() ? chip->second : std::string());
    }
  }
  for (std::size_t k = 0; k < amounts.size(); ++k)
    SetValue(static_cast<eAD_BUTTONLIST>(22 + static_cast<int>(k)), amounts[k]);
}

// ---- ADBettingBoardTag ---------------------------------------------------------------

void ADBettingBoardTag::Awake() {
  ResourceTag::Awake();
  EnableTextObject(false);
  AlphaSetHighlightObject(0);
  bettingButton = GetComponent<platform::Button>();
  // Boards start out closed to taps; SetEnableBettingBoards opens them.
  if (platform::Button* b = bettingButton.get()) b->SetInteractable(false);
}

// Whatever the flag says, the label's alpha goes to 0. Activating the object therefore does not
// show the label yet; EnableMyBettingMoneyLabel fades it in.
void ADBettingBoardTag::EnableTextObject(bool flag) {
  if (platform::GameObject* o = myBetTotalTextObject.get()) o->SetActive(flag);
  TimeContainer::ContainClear(kAlphaList, false);
  UGUIUtil::SetAlpha(myBettingLabel.get(), 0, true);
}

void ADBettingBoardTag::AlphaSetHighlightObject(float alpha) { UGUIUtil::SetAlpha(highlightBettingBoard.get(), alpha); }

void ADBettingBoardTag::SetText(const std::string& text) {
  if (platform::Text* t = myBettingTotalText.get()) t->text = text;
}

// ---- ADButtonIndexTag ----------------------------------------------------------------

void ADButtonIndexTag::OnChipSelecting() {
  if (ADChipBettingManager* m = ADChipBettingManager::Find()) m->OnChipSelecting(buttonIndex);
}

void ADButtonIndexTag::OnPrevButtonTapped() {
  if (ADChipBettingManager* m = ADChipBettingManager::Find()) m->OnPrevButtonTapped(buttonIndex);
}

// ---- ADBetForbiddenEffect --------------------------------------------------------------

void ADBetForbiddenEffect::Start() {
  // Remembers the resting place in world coordinates, to which each shake returns at its end.
  if (platform::Image* s = forbiddenSprite.get()) originVector = s->transform()->position();
}

void ADBetForbiddenEffect::DisplayForbiddenEffect() { StartCoroutine(DisplayForbiddenEffectRoutine()); }

// Fades the sign in, shakes it 2 units to either side in steps of 0.02 s, holds it for a second
// and fades it out.
platform::Routine ADBetForbiddenEffect::DisplayForbiddenEffectRoutine() {
  platform::Image* sign = forbiddenSprite.get();
  if (!sign) co_return;
  // Tweens of an earlier showing are ended first, so that two shakes do not pull at the sign
  // together.
  TimeContainer::ContainClear(kAlphaList, false);
  TimeContainer::ContainClear(kMoveList, false);
  const Vector3 p = sign->transform()->position();
  co_await platform::NextFrame();
  TimeContainer::Stack alpha(2, 0.15f, kAlphaList);
  // Six entries, as three moves and the three waits beside them each take one.
  TimeContainer::Stack move(6, 0.02f, kMoveList);
  TimeContainer shortWait(kAlphaList, 0.075f, false);
  TimeContainer longWait(kAlphaList, 1.0f, false);
  sign->SetAlpha(0);
  CC::AlphaTween(sign, 1.0f, alpha.Pop());
  // Half of the 0.15 s fade-in: the shake starts while the sign is still appearing.
  co_await CC::Wait(this, shortWait);
  CC::Move(sign, p + Vector3(2, 0, 0), move.Pop());
  co_await CC::Wait(this, move.Pop());
  CC::Move(sign, p - Vector3(2, 0, 0), move.Pop());
  co_await CC::Wait(this, move.Pop());
  // Goes to the remembered place and not to p. If this showing interrupted another, p may lie off
  // centre, and returning to it would let the sign drift.
  CC::Move(sign, originVector, move.Pop());
  co_await CC::Wait(this, move.Pop());
  co_await CC::Wait(this, longWait);
  CC::AlphaTween(sign, 0.0f, alpha.Pop());
}

// ---- ADAllInSpineEffectItem ------------------------------------------------------------

void ADAllInSpineEffectItem::Awake() {
  // A pop without effect data still runs OnPop, with a default EffectData, so values from an
  // earlier use do not stay behind.
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    OnPop(v.is<EffectData>() ? v.as<EffectData>() : EffectData{});
  });
  if (!spine) spine = GetComponent<platform::SkeletonAnimation>();
}

void ADAllInSpineEffectItem::OnPop(const EffectData& effect) {
  data = effect;
  transform()->SetLocalScale(transform()->localScale() * data.scaleFactor);
  if (platform::SkeletonAnimation* s = spine.get()) {
    s->skeletonDataAsset = data.asset;
    // The skeleton has to be rebuilt for the newly assigned asset before an animation of it can
    // play.
    s->Initialize(true);
    s->ClearState();
  }
}

void ADAllInSpineEffectItem::Back() { ResourcePool::Push(this); }

void ADAllInSpineEffectItem::SetSortingLayer(const std::string& layerName, int order) {
  if (platform::SkeletonAnimation* s = spine.get()) {
    s->meshRenderer().sortingLayerName = layerName;
    s->meshRenderer().sortingOrder = order;
  }
}

// Leaves the item standing after its animation. It goes away when the pool clears its kind, as
// ClearForNewGame does.
void ADAllInSpineEffectItem::PlaySpineStaying() {
  if (platform::SkeletonAnimation* s = spine.get()) SpineUtil::Play(s, data.animationName, false, 0);
}

void ADAllInSpineEffectItem::Play() { StartCoroutine(SpinePlayRoutine()); }

// Returns the item to the pool when the animation has ended, or at once if there is no skeleton to
// wait for.
platform::Routine ADAllInSpineEffectItem::SpinePlayRoutine() {
  if (platform::SkeletonAnimation* s = spine.get()) co_await SpineUtil::Play(s, data.animationName, false, 0);
  Back();
}

platform::Template ADAllInSpineEffectItem::MakeTemplate() {
  return platform::Template("ADAllInSpineEffectItem", [](platform::Transform* parent) {
    auto* go = platform::GameObject::Create("ADAllInSpineEffectItem", table::ParentObject(parent));
    auto* item = go->AddComponent<ADAllInSpineEffectItem>();
    item->spine = go->AddComponent<platform::SkeletonAnimation>();
    return go;
  });
}

// ---- ADChipBettingManager: buttons and values -------------------------------------------

ADChipBettingManager* ADChipBettingManager::Find() { return FirstRegistered<ADChipBettingManager>(); }

void ADChipBettingManager::Start() {
  ResourceItemBase::Start();
  if (platform::Button* b = forbiddenButton.get()) b->gameObject()->SetActive(false);
  StartCoroutine(SelectFirstChip());
}

// Selecting changes highlights and scales on other objects, so it happens 0.01 s after the start
// and not inside Start.
platform::Routine ADChipBettingManager::SelectFirstChip() {
  co_await platform::WaitForSeconds{0.01f};
  OnChipSelecting(eAD_BUTTONLIST::_BTN_BETTING_1);
}

// Takes the position in the bar, not the button number: button 22 is position 0. A position out of
// range or an empty slot counts as not clickable.
bool ADChipBettingManager::IsButtonClickable(int position) const {
  if (position < 0 || position >= static_cast<int>(bettingChipButtons.size())) return false;
  platform::Button* b = bettingChipButtons[static_cast<std::size_t>(position)].get();
  return b && b->interactable();
}

// Applies the server's button states by position. If the two lists differ in length, only the
// positions present in both change.
void ADChipBettingManager::ButtonSet(const std::vector<stBUTTONSET>& buttons) {
  const std::size_t n = std::min(buttons.size(), bettingChipButtons.size());
  for (std::size_t i = 0; i < n; ++i) {
    platform::Button* b = bettingChipButtons[i].get();
    if (!b) continue;
    platform::Image* image = b->image();
    if (buttons[i].nSTATE == static_cast<int>(AnimalDice::eAD_BTN_STATE::_BTN_ENABLE)) {
      b->SetInteractable(true);
      if (image) image->color = kButtonOn;
    } else {
      b->SetInteractable(false);
      // A button that is switched off loses its highlight, but currentButtonIndex keeps it as the
      // player's choice.
      SetButtonHighlight(static_cast<int>(i), false);
      ScaleTo(chipButtonHighlights[i].get() ? chipButtonHighlights[i]->transform() : nullptr, 1);
      ScaleTo(b, 1);
      if (image) image->color = kButtonOff;
    }
  }
  // A highlight that is still active means the selection stands. Otherwise the remembered button
  // is lit again as soon as it is clickable: if 24 was disabled by one list and enabled by the
  // next, it comes back without a tap. A remembered button outside 22 to 25 falls back to 22.
  for (const auto& h : chipButtonHighlights)
    if (h && h->activeSelf()) return;
  if (currentButtonIndex < eAD_BUTTONLIST::_BTN_BETTING_1 || currentButtonIndex > eAD_BUTTONLIST::_BTN_BETTING_4)
    currentButtonIndex = eAD_BUTTONLIST::_BTN_BETTING_1;
  const int position = animaldice::ButtonPosition(currentButtonIndex);
  if (IsButtonClickable(position)) SetButtonHighlight(position, true);
}

void ADChipBettingManager::SetButtonHighlight(int position, bool enable) {
  if (position < 0 || position >= static_cast<int>(chipButtonHighlights.size())) return;
  const auto i = static_cast<std::size_t>(position);
  const float scale = enable ? kSelectedScale : 1.0f;
  if (platform::GameObject* h = chipButtonHighlights[i].get()) {
    h->SetActive(enable);
    ScaleTo(h->transform(), scale);
  }
  ScaleTo(bettingChipButtons[i].get(), scale);
}

// At most one highlight remains. A button without a highlight of its own, such as 21 at position
// -1, turns them all off and is still remembered.
void ADChipBettingManager::OnChipSelecting(eAD_BUTTONLIST button) {
  currentButtonIndex = button;
  const int selected = animaldice::ButtonPosition(button);
  for (int p = 0; p < static_cast<int>(chipButtonHighlights.size()); ++p) SetButtonHighlight(p, p == selected);
}

std::int64_t ADChipBettingManager::GetMoneyFromChip(eAD_BUTTONLIST kind) const {
  ADAnteDependSetting* ante = ADAnteDependSetting::Find();
  return ante ? ante->ValueOf(kind) : -1;
}

// Splits an amount greedily from button 25 down to 22, which relies on the values falling in that
// order. With values 1000, 2000, 10000 and 20000, an amount of 35000 gives one 20000, one 10000,
// two 2000 and one 1000. A rest below the smallest value appears in no count.
ADChipBettingManager::ChipSplit ADChipBettingManager::GetChipsFromMoney(std::int64_t money) const {
  ChipSplit out{{{eAD_BUTTONLIST::_BTN_BETTING_4, 0},
                 {eAD_BUTTONLIST::_BTN_BETTING_3, 0},
                 {eAD_BUTTONLIST::_BTN_BETTING_2, 0},
                 {eAD_BUTTONLIST::_BTN_BETTING_1, 0}}};
  for (auto& [kind, count] : out) {
    const std::int64_t v = GetMoneyFromChip(kind);
    // A value still unset (-1) or a 0 from the server makes no chip and divides nothing.
    if (v <= 0 || money < v) continue;
    const std::int64_t n = money / v;
    count = static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
    // Subtracts the full n even where the stored count was capped, so the next smaller kind only
    // sees the true remainder.
    money -= n * v;
  }
  return out;
}

int ADChipBettingManager::ChipCount(const ChipSplit& split) {
  // Summed in 64 bits, since four counts of up to the int maximum would overflow an int.
  std::int64_t n = 0;
  for (const auto& [kind, count] : split) n += count;
  return static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
}

// Looks at every stored value, so the fifth slot counts here too, although GetChipsFromMoney
// splits into the four kinds only.
bool ADChipBettingManager::CheckIsSingleChip(std::int64_t money) const {
  ADAnteDependSetting* ante = ADAnteDependSetting::Find();
  if (!ante) return false;
  for (const auto& [b, v] : ante->chipValueInThisRoom)
    if (v != -1 && money == v) return true;
  return false;
}

// Throws for a place that is not in the list. HasBetPlace answers the same question without an
// exception.
eAD_BettingPlaceSize ADChipBettingManager::CategorizeBetPlace(eADBetPlace place) const {
  for (const BetPlaceSizeDataStore& d : betPlaceSizeList)
    if (d.betPlace == place) return d.bettingPlaceSize;
  throw std::out_of_range("ADChipBettingManager: place " + std::to_string(static_cast<int>(place)) +
                          " has no board");
}

bool ADChipBettingManager::HasBetPlace(eADBetPlace place) const {
  return std::any_of(betPlaceSizeList.begin(), betPlaceSizeList.end(),
                     [place](const BetPlaceSizeDataStore& d) { return d.betPlace == place; });
}

// Can fail in two ways: null for a place whose id is empty, and the container's exception when no
// board is registered under the id. ActionMethod therefore asks HasBetPlace before it books a bet
// or throws its chips.
ADBettingBoardTag* ADChipBettingManager::GetBetBoard(eADBetPlace place) const {
  const std::string id = animaldice::BoardId(place);
  if (id.empty()) return nullptr;
  return ResourceContainer::Get<ADBettingBoardTag>(id);
}

Vector3 ADChipBettingManager::GetTablePositionFromBetPlace(eADBetPlace place) const {
  ADBettingBoardTag* board = GetBetBoard(place);
  return board ? board->transform()->position() : Vector3::zero();
}

// Reading does not create an entry; a place without chips reports the first depth.
int ADChipBettingManager::GetDepthCount(eADBetPlace place) const {
  auto it = bettingChipDepths.find(place);
  return it == bettingChipDepths.end() ? kFirstDepth : it->second;
}

// The first call only creates the entry at kFirstDepth and the second one raises it by 1.
// GetDepthCount thus gives the same number before and after the first call.
void ADChipBettingManager::AddDepthCount(eADBetPlace place) {
  auto [it, made] = bettingChipDepths.try_emplace(place, kFirstDepth);
  if (!made) ++it->second;
}

// An unknown place counts as empty. Seats must be numbered without gaps for the scan to see them:
// with seats 0 and 2 stored, it ends at the missing 1 and does not look at seat 2.
bool ADChipBettingManager::CheckIsEmpty(const std::map<eADBetPlace, std::map<int, std::int64_t>>& dic,
                                        eADBetPlace place) {
  auto it = dic.find(place);
  if (it == dic.end()) return true;
  // Seats 0, 1, 2 ... in key order, up to the first missing one.
  int expected = 0;
  for (auto seat = it->second.lower_bound(0); seat != it->second.end(); ++seat, ++expected) {
    if (seat->first != expected) break;
    if (seat->second != 0) return false;
  }
  return true;
}

// Here a missing key is not empty, unlike a missing place in the overload above: only a stored 0
// counts.
bool ADChipBettingManager::CheckIsEmpty(const std::map<int, std::int64_t>& dic, int key) {
  auto it = dic.find(key);
  return it != dic.end() && it->second == 0;
}

// ---- Taps and requests ------------------------------------------------------------------

std::int64_t ADChipBettingManager::MaxBetMoney() {
  // Before the room data is there the result is -1, which callers read as no limit by testing for
  // 0 or more. A limit of 0 is a real one and stops every bet.
  const auto& ok = cGlobalInfos::_g_pacIntoRoomOK_ID;
  return ok ? ok->stMAX_BETMONEY.ToInt64() : -1;
}

// Runs the local checks in order: board, bet limit, button, money. The first three end silently,
// and only the last one shows the forbidden sign.
void ADChipBettingManager::OnBetting(const std::string& boardId) {
  ADBettingBoardTag* board = nullptr;
  try {
    board = ResourceContainer::Get<ADBettingBoardTag>(boardId);
  } catch (const std::out_of_range&) {
  }
  // A board id that names no board is no bet.
  if (!board) return;
  const std::int64_t max = MaxBetMoney();
  if (max >= 0 && myTotalBettingMoney >= max) return;
  const int button = static_cast<int>(currentButtonIndex);
  // Accepts positions 0 to 4, so the fifth value slot, 26, can be used for a bet as well.
  if (button < 22 || button > 26 || !IsButtonClickable(button - 22)) return;
  const std::int64_t smallest = GetMoneyFromChip(eAD_BUTTONLIST::_BTN_BETTING_1);
  ADMyInfoTag* info = ADMyInfoTag::Find();
  // The money is held against the smallest chip; the server decides the rest.
  if (smallest != -1 && info && info->haveMoney() >= smallest) {
    Req_Betting(board->bettingPlace, currentButtonIndex);
    return;
  }
  // Reached when the chip values are not known yet, when there is no own info, or when the money
  // is below the smallest chip.
  PlayForbiddenSpine();
}

// Only sends. The player's totals and labels change when the bet comes back in the server's list
// and reaches Rec_MyBetting.
void ADChipBettingManager::Req_Betting(eADBetPlace place, eAD_BUTTONLIST button) {
  S_42_REQ_BET pk;
  pk.stGAME_IDX = stINT64::FromInt64(currentGameIndex);
  pk.nBETPOS = static_cast<std::int32_t>(place);
  pk.nBTNIDX = static_cast<std::int32_t>(button);
  pk.send();
}

void ADChipBettingManager::OnPrevButtonTapped(eAD_BUTTONLIST button) {
  Req_Betting(eADBetPlace::_BET_MAX, button);
  // The repeat stays off until the next button states come.
  if (platform::Button* b = bettingChipButtons[4].get()) {
    b->SetInteractable(false);
    if (platform::Image* image = b->image()) image->color = kButtonOff;
  }
}

// The button is there whenever the boards are closed, also outside betting, so the step is checked
// before the sign is shown.
void ADChipBettingManager::OnForbiddenButtonPressed() {
  if (ADGameStepHandle::STEP == static_cast<int>(eAD_STEP::_IS_AD_BET)) PlayForbiddenSpine();
}

void ADChipBettingManager::PlayForbiddenSpine() {
  if (ADBetForbiddenEffect* sign = bettingForbiddenEffect.get()) sign->DisplayForbiddenEffect();
}

// Boards and forbidden button are switched in opposite directions: while the boards are closed, a
// tap meets the button that explains the refusal.
void ADChipBettingManager::SetEnableBettingBoards(bool flag) {
  for (const BetPlaceSizeDataStore& d : betPlaceSizeList)
    if (ADBettingBoardTag* board = GetBetBoard(d.betPlace))
      if (platform::Button* b = board->bettingButton.get()) b->SetInteractable(flag);
  if (platform::Button* f = forbiddenButton.get()) f->gameObject()->SetActive(!flag);
}

// Only ever closes the boards. Opening them again is left to an explicit
// SetEnableBettingBoards(true).
void ADChipBettingManager::CheckAndSetEnableBoards() {
  const std::int64_t max = MaxBetMoney();
  if (max >= 0 && myTotalBettingMoney >= max) SetEnableBettingBoards(false);
}

// ---- Showing booked bets ----------------------------------------------------------------

Vector3 ADChipBettingManager::ButtonPositionOf(eAD_BUTTONLIST button) const {
  // Everything outside the four chip kinds maps to position 4, so a bet booked with button 26
  // starts from the fifth button.
  const int position = animaldice::IsChipKind(button) ? animaldice::ButtonPosition(button) : 4;
  platform::Button* b = bettingChipButtons[static_cast<std::size_t>(position)].get();
  return b ? b->transform()->position() : Vector3::zero();
}

// Books an own bet and throws its chips. The button only decides where the chips start; which
// chips fly follows from the amount. An amount of 35000 flies as its split even if it was placed
// with a single button.
void ADChipBettingManager::Rec_MyBetting(eADBetPlace place, eAD_BUTTONLIST button, std::int64_t amount) {
  SetMyBettingMoney(place, amount);
  money::AddTo(myTotalBettingMoney, amount);
  // Has to follow the addition, so that the bet which reaches the limit closes the boards itself.
  CheckAndSetEnableBoards();
  ADChipSpawner* spawner = ADChipSpawner::Find();
  // The money is booked by now, so without a spawner only the flying chips are left out.
  if (!spawner) return;
  const Vector3 start = ButtonPositionOf(button);
  const Vector3 target = GetTablePositionFromBetPlace(place);
  std::int64_t dropped = 0;
  for (const auto& [kind, count] : GetChipsFromMoney(amount))
    if (count > 0) dropped += spawner->SpawnChipsToSpawnPos(start, target, kind, place, count, -1);
  ADChipSpawner::WarnDropped("R_42_BET", amount, place, dropped);
}

// Throws another player's chips from the given point. Nothing is booked, because the totals and
// labels here hold the own bets only.
void ADChipBettingManager::Rec_BettingFromOthers(Vector3 start, eADBetPlace place, eAD_BUTTONLIST, std::int64_t amount,
                                                 int) {
  ADChipSpawner* spawner = ADChipSpawner::Find();
  if (!spawner) return;
  const Vector3 target = GetTablePositionFromBetPlace(place);
  std::int64_t dropped = 0;
  for (const auto& [kind, count] : GetChipsFromMoney(amount))
    if (count > 0) dropped += spawner->SpawnChipsToSpawnPos(start, target, kind, place, count, -1);
  ADChipSpawner::WarnDropped("R_42_BET", amount, place, dropped);
}

void ADChipBettingManager::SetMyBettingMoney(eADBetPlace place, std::int64_t amount) {
  // Adds to what already lies on this place, so the label shows the sum of all own bets there and
  // not the last one.
  const std::int64_t total = money::AddTo(myBettingMoney[place], amount);
  if (ADBettingBoardTag* board = GetBetBoard(place)) board->SetText(NumberUtil::ToStringWithKMB(total, false, 3, false, false));
  if (total > 0) EnableMyBettingMoneyLabel(place, true);
}

void ADChipBettingManager::EnableMyBettingMoneyLabel(eADBetPlace place, bool flag, float seconds) {
  ADBettingBoardTag* board = GetBetBoard(place);
  if (!board) return;
  TimeContainer::ContainClear(ADBettingBoardTag::kAlphaList, false);
  // Awake leaves this object inactive, so a fade of the label would not be visible without this
  // line.
  if (platform::GameObject* o = board->myBetTotalTextObject.get()) o->SetActive(true);
  TimeContainer fade(ADBettingBoardTag::kAlphaList, seconds, false);
  platform::Image* label = board->myBettingLabel.get();
  const float alpha = flag ? 1.0f : 0.0f;
  // A label already at the wanted alpha gets no tween, so repeated bets on one place do not make
  // it flicker.
  if (label && label->color.a != alpha) CC::AlphaTween(label, alpha, fade, true);
}

// Besides hiding the labels it forgets the sums per place, so the next bet on a place counts from
// 0 again. The map is cleared after the loop, since the loop walks over it.
void ADChipBettingManager::DisableAllMyBettingMoneyLabel(float seconds) {
  for (const auto& [place, money] : myBettingMoney) EnableMyBettingMoneyLabel(place, false, seconds);
  myBettingMoney.clear();
}

void ADChipBettingManager::DisableAllBettingBoardHighlight() {
  // Highlight tweens under these names are stopped first, or they would go on changing the alpha
  // that the fade below brings to 0.
  for (const char* list : {"allMyBettingBoardHighLight", "TABLE_HIGHLIGHT_ON", "TABLE_HIGHLIGHT_OFF"})
    TimeContainer::Clear(list, false);
  for (const BetPlaceSizeDataStore& d : betPlaceSizeList)
    if (ADBettingBoardTag* board = GetBetBoard(d.betPlace))
      if (platform::Image* h = board->highlightBettingBoard.get())
        CC::AlphaTween(h, 0.0f, TimeContainer(kHighlightList, 0.5f, false), false);
}

// Raises the overall total alone, without a sum per place, a label or chips, and closes the boards
// if that reaches the limit.
void ADChipBettingManager::IncrementMyTotalBettingChip(std::int64_t amount) {
  money::AddTo(myTotalBettingMoney, amount);
  CheckAndSetEnableBoards();
}

void ADChipBettingManager::IncrementMyTotalBettingChip(eAD_BUTTONLIST button) {
  IncrementMyTotalBettingChip(GetMoneyFromChip(button));
}

void ADChipBettingManager::IncrementMyTotalBettingChip(eAD_BUTTONLIST button, int count) {
  IncrementMyTotalBettingChip(GetMoneyFromChip(button) * count);
}

// ---- The round ------------------------------------------------------------------------

void ADChipBettingManager::ClearForNewGame() {
  myTotalBettingMoney = 0;
  bDestroyingAllChipEntitiesWithAlpha = true;
  DisableAllBettingBoardHighlight();
  DisableAllMyBettingMoneyLabel();
  bettingChipDepths.clear();
  ADSpineMultiplierEffectItem::ReturnAll();
  // The pool throws if it does not know this kind of item. Caught here, so that the all-in marks
  // and the time flags below are still reset.
  try {
    ResourcePool::ClearAll<ADAllInSpineEffectItem>();
  } catch (const std::out_of_range&) {
  }
  // The marks allow one all-in effect per player and round; emptying them lets the effect play
  // again.
  AllInActiveDic.clear();
  // Also ends the sound window, whose loop runs only while this flag is set.
  bIsBettingTime = false;
  bHasBoardEnabledFromSec = false;
}

// Plays the alarm sound even if there is no banner to show. The first name is used for language
// setting 1 and the second for any other value.
void ADChipBettingManager::PlayBanner(const char* korean, const char* english) {
  if (Sound* sound = Sound::Instance()) sound->EffPlay("AD_TurnAlarm", 1);
  platform::SkeletonGraphic* banner = bettingOpenEndSpine.get();
  if (!banner || !banner->skeletonDataAsset) return;
  // The banner is seen while it plays: its animation ends out of sight.
  banner->gameObject()->SetActive(true);
  // Drops a banner animation that is still on the track, so opening and ending do not blend into
  // each other.
  banner->AnimationState().ClearTrack(0);
  auto entry = banner->AnimationState().SetAnimation(0, Config::getInt(CONFIGIDX::LANGUAGE) == 1 ? korean : english, false);
  if (entry)
    entry->Complete.Add([ref = platform::Ref<platform::SkeletonGraphic>(banner)](platform::TrackEntry*) {
      if (ref) ref->gameObject()->SetActive(false);
    });
}

void ADChipBettingManager::PlayBettingOpening() { PlayBanner("start_in", "start_eng"); }
void ADChipBettingManager::PlayBettingEnding() { PlayBanner("end_in", "end_eng"); }

// n is a number of chips. Own bets are always let through to the sound, while those of others may
// be skipped and are then only counted.
void ADChipBettingManager::PlayBettingSound(int n, bool isMine) {
  if (!isMine && IsBettingSoundSkipping()) {
    ++soundSkipCount;
    return;
  }
  Sound* sound = Sound::Instance();
  if (!sound) return;
  // Several chips choose a sound by size: 2 to 5, 6 to 40, 41 to 80, and 81 or more.
  if (n > 1) {
    // Each size class has its own channel, so a burst never stacks sounds.
    if (n <= 5) sound->EffPlayWithForce("e_chip2", 0, 1);
    else if (n <= 40) sound->EffPlayWithForce("e_chip3", 1, 1);
    else if (n <= 80) sound->EffPlayWithForce("e_chip4", 2, 1);
    else sound->EffPlayWithForce("e_chip5", 3, 1);
    ++totalSoundCount;
    return;
  }
  // A single chip counts towards the window only if the sound reports that it really played.
  if (sound->EffPlayWithFlag("e_chip1", 1)) ++totalSoundCount;
}

// Thins out the sounds of other players. With a count of 5 and a skip limit of 3, skipping begins
// once five sounds have played in the window; four are then dropped, as the skip count passes 0,
// 1, 2 and 3, and later ones play until the window restarts.
bool ADChipBettingManager::IsBettingSoundSkipping() const {
  return totalSoundCount >= soundDemcimateCount && soundSkipCount <= soundSkipLimitCount;
}

void ADChipBettingManager::StartSoundWindow() { StartCoroutine(OtherBettingSoundSkipRoutine()); }

// Resets both sound counters each time soundDecimateTime has passed, until betting time ends.
// bIsSoundRoutineOff is false while it runs, which ActionMethod checks so that a second window is
// not started beside it.
platform::Routine ADChipBettingManager::OtherBettingSoundSkipRoutine() {
  bIsSoundRoutineOff = false;
  co_await platform::NextFrame();
  totalSoundCount = 0;
  soundSkipCount = 0;
  float window = 0;
  while (bIsBettingTime) {
    // Measures the window as a fraction: with a soundDecimateTime of 0.5 s, a frame of 0.1 s adds
    // 0.2, and passing 1 starts a new window.
    window += platform::Time::deltaTime() / soundDecimateTime;
    if (window > 1) {
      window = 0;
      totalSoundCount = 0;
      soundSkipCount = 0;
    }
    co_await platform::NextFrame();
  }
  totalSoundCount = 0;
  soundSkipCount = 0;
  // Allows the next bet list to start a window again.
  bIsSoundRoutineOff = true;
}

// ---- Tools --------------------------------------------------------------------------

bool ADChipBettingManager::IsBettingSkipping() const {
  // The same rule as for the sounds, kept on counters of its own.
  return totalBettingCount >= bettingDemcimateCount && bettingSkipCount <= bettingSkipLimitCount;
}

platform::Routine ADChipBettingManager::OthersBettingSkipRoutine() {
  co_await platform::NextFrame();
  totalBettingCount = 0;
  bettingSkipCount = 0;
  float window = 0;
  while (bIsBettingTime) {
    window += platform::Time::deltaTime() / bettingDecimateTime;
    if (window > 1) {
      window = 0;
      totalBettingCount = 0;
      bettingSkipCount = 0;
    }
    co_await platform::NextFrame();
  }
  totalBettingCount = 0;
  bettingSkipCount = 0;
}

// Sends one request per board with the selected button and leaves out the checks that OnBetting
// makes for a tap.
void ADChipBettingManager::BettingAllBoard() {
  for (const BetPlaceSizeDataStore& d : betPlaceSizeList) Req_Betting(d.betPlace, currentButtonIndex);
}

void ADChipBettingManager::BettingAsMany(eADBetPlace, int count) {
  for (int i = 0; i < count; ++i) {
    IncrementMyTotalBettingChip(currentButtonIndex);
    Req_Betting(eADBetPlace::_BET_ANIMAL_BAK, currentButtonIndex);
  }
}

void ADChipBettingManager::TestDistributeChipInRandom(int count) {
  // These chips are only shown: no request is sent and no total changes.
  ADChipSpawner* spawner = ADChipSpawner::Find();
  if (!spawner || betPlaceSizeList.empty()) return;
  for (int i = 0; i < count; ++i) {
    const auto kind = static_cast<eAD_BUTTONLIST>(platform::Random::Range(22, 25));
    const auto from = static_cast<eAD_BUTTONLIST>(22 + platform::Random::Range(0, 4));
    const eADBetPlace place =
        betPlaceSizeList[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(betPlaceSizeList.size())))]
            .betPlace;
    spawner->SpawnChipsToSpawnPos(ButtonPositionOf(from), GetTablePositionFromBetPlace(place), kind, place, 1, -1);
  }
}

void ADChipBettingManager::TestDistributeChipInMultiple(int count, int repetitions) {
  for (int r = 0; r < repetitions; ++r) TestDistributeChipInRandom(count);
}

// ---- ADBettingListMethod ----------------------------------------------------------------

void ADBettingListMethod::ActionMethod() {
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  if (!manager) return;
  // Set before the empty-list check, so even a list without bets opens betting time. It must also
  // precede StartSoundWindow, whose loop would end at once without the flag.
  manager->bIsBettingTime = true;
  if (manager->bIsSoundRoutineOff) manager->StartSoundWindow();
  if (betList.empty()) return;
  const auto& ok = cGlobalInfos::_g_pacIntoRoomOK_ID;
  const int own = ok ? ok->nSERIAL : -1;
  // Negative money in the first record drops the whole list, before anything is booked or shown.
  if (betList.front().stHAVEMONEY.stHAVEMONEY.ToInt64() < 0) return;

  int position = -1;
  GamePlayer* view = nullptr;
  std::int64_t money = 0;
  std::int64_t gap = 0;
  std::int64_t betTotal = 0;
  int chips = 0;
  for (const st42_BET_DATA& bet : betList) {
    // Seat and view are looked up until found and then kept, so a list is treated as the bets of
    // one player.
    if (position == -1) position = GameUtils::ConvertSerialToPosition(bet.stUSER.nSERIAL);
    if (!view) view = animaldice::SeatViewAt(position);
    const auto place = static_cast<eADBetPlace>(bet.nTABLEPOS);
    const auto button = static_cast<eAD_BUTTONLIST>(bet.nBTNIDX);
    const std::int64_t amount = bet.stBETMONEY.ToInt64();
    // Overwritten by each record, so after the loop the values of the last one remain.
    money = bet.stHAVEMONEY.stHAVEMONEY.ToInt64();
    gap = bet.stHAVEMONEY.stGAPMONEY.ToInt64();
    money::AddTo(betTotal, amount);
    chips = money::CappedCount(std::int64_t{chips} + ADChipBettingManager::ChipCount(manager->GetChipsFromMoney(amount)),
                               std::numeric_limits<int>::max());
    // Comes after the sums above: a bet on a place without a board still counts for the sound and
    // the player's money. Going on with it would make the board lookups below throw.
    if (!manager->HasBetPlace(place)) {
      platform::Log::Warning("animal dice: a bet on place " + std::to_string(bet.nTABLEPOS) +
                             ", which has no board; its chips are not shown");
      continue;
    }
    if (bet.stUSER.nSERIAL == own) {
      manager->Rec_MyBetting(place, button, amount);
      ++manager->totalBettingCount;
    } else {
      // A bettor without a seat view throws from the seat's anchor, or from the dealer.
      Vector3 start = Vector3::zero();
      if (view) {
        start = view->transform()->position();
      } else if (GameUserPosition* anchor = GameUserPosition::At(position); anchor && anchor->userPos) {
        start = anchor->userPos->position();
      } else if (platform::GameObject* npc = table::RegisteredObject("NPC")) {
        start = npc->transform()->position();
      }
      manager->Rec_BettingFromOthers(start, place, button, amount, position);
    }
  }

  const st42_BET_DATA& first = betList.front();
  const bool mine = first.stUSER.nSERIAL == own;
  // A list with one record sounds like a single chip however many chips its amount makes. From two
  // records on, the chips of all of them are added up.
  manager->PlayBettingSound(betList.size() >= 2 ? chips : 1, mine);

  // Each record's money is the player's money after that record's bet, as the
  // server sent it, so the last record holds the money after the whole list:
  // it is shown whatever button the list starts with (the first record's
  // money would leave the later bets of a mixed list off the display), and
  // the bet total is not taken off again.
  if (mine) {
    if (ADMyInfoTag* info = ADMyInfoTag::Find()) {
      info->SetHave(money);
      info->SetGapMoney(gap);
    }
  } else if (view) {
    view->SetHave(money);
    if (ADGameMain* main = ADGameMain::Find()) {
      main->gapMoneysDic.try_emplace(view, 0);
      main->SetPlayerGapMoney(view, 0);
    }
    // Makes the money text at another player's seat fully transparent after the amount has been
    // set.
    if (platform::Text* have = view->lbHave.get()) have->color = platform::Color(0, 0, 0, 0);
  }
  CheckAndPlayAllInEffect(static_cast<int>(betList.size()), view, money, betTotal);
}

// Starts the all-in effect for a bettor who can no longer afford the smallest chip. With 700 left
// and a smallest chip of 1000 it starts; with exactly 1000 it does not.
void ADBettingListMethod::CheckAndPlayAllInEffect(int, GamePlayer* player, std::int64_t money, std::int64_t) {
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  if (!manager || betList.empty()) return;
  // money is the bettor's money after the bets, as the server sent it.
  if (money >= manager->GetMoneyFromChip(eAD_BUTTONLIST::_BTN_BETTING_1)) return;
  const int serial = betList.front().stUSER.nSERIAL;
  // Tests and marks in one step: try_emplace reports false for a serial already in the map, which
  // covers marks set by a tip too. The mark is set even if there is no view to play the effect at.
  if (!manager->AllInActiveDic.try_emplace(serial, true).second) return;
  if (player)
    if (ADGameMain* main = ADGameMain::Find()) main->PlayAllInEffect(player->roomIdx, true, false);
  // Independent of the view, so the own boards close even where no effect could be shown.
  if (animaldice::IsOwnEntrySerial(serial)) manager->SetEnableBettingBoards(false);
}

// ---- Handlers ------------------------------------------------------------------------

void ADBetting::Func() {
  // While the seat count or the own serial is still -1, the list is dropped without being read.
  if (GameUtils::st_maxPlayer == -1 || GameUtils::st_mySerial == -1) return;
  auto pk = wire::TryRead<R_42_BET>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  // Created with the first bet list and used again for the later ones.
  if (!method) method = std::make_unique<ADBettingListMethod>();
  method->SetBetlist(std::move(pk->lBET));
  method->ActionMethod();
}

// Places the effect at a seat directly, without money or all-in marks. With staying set it remains
// until TestClearAllInEffect or the next clearing of the pool.
void ADBetting::TestAllInEffect(int seatIndex, bool staying) {
  GameUserPosition* anchor = GameUserPosition::At(seatIndex);
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  if (!anchor || !anchor->userPos || !manager) return;
  const Vector3 at = anchor->userPos->position();
  auto* item = ResourcePool::Pop<ADAllInSpineEffectItem>(EffectData(manager->AllInSpine, "start", 6.0f, "ADAllIn"));
  if (!item) return;
  item->transform()->SetPosition({at.x - 4, at.y + 5, 100});
  item->SetSortingLayer("WorldForward", 5057);
  if (staying)
    item->PlaySpineStaying();
  else
    item->Play();
}

void ADBetting::TestClearAllInEffect() { ResourcePool::ClearAll<ADAllInSpineEffectItem>(); }

void ADBetButtonSet::Func() {
  auto pk = wire::TryRead<R_42_BETBTN>(SubGameSocket::m_bytebuffer);
  if (!pk) return;
  ADAnteDependSetting* ante = ADAnteDependSetting::Find();
  ADChipBettingManager* manager = ADChipBettingManager::Find();
  // The chip values are taken only while none have been set; later lists change nothing but the
  // button states.
  if (ante && !ante->bHasBeenSet) {
    // Too short a list leaves bHasBeenSet false, so the next list gets another try.
    if (pk->lBTNS.size() < 4) {
      platform::Log::Warning("animal dice: a chip-button list of " + std::to_string(pk->lBTNS.size()) +
                             " entries names no four chip values; the values wait for the next one");
    } else {
      std::vector<std::int64_t> amounts;
      amounts.reserve(5);
      // Takes five entries at most, matching buttons 22 to 26; of a list of seven, the last two
      // are left out.
      for (std::size_t i = 0; i < pk->lBTNS.size() && i < 5; ++i) amounts.push_back(pk->lBTNS[i].stMONEY.ToInt64());
      ante->SetSmallChipAndButtons(amounts);
      ante->bHasBeenSet = true;
      // Has to follow SetSmallChipAndButtons, which fills the sprites these templates are built
      // from.
      if (ADChipSpawner* spawner = ADChipSpawner::Find()) spawner->BuildChipTemplates(ante->smallChipSprites);
      ADMyInfoTag* info = ADMyInfoTag::Find();
      ADBettingTimeCounter* counter = ADBettingTimeCounter::Find();
      // Covers values that arrive while betting is already running: the boards open if the player
      // can pay the smallest chip and the counter shows more than 1.
      if (manager && info && counter && info->haveMoney() >= ante->ValueOf(eAD_BUTTONLIST::_BTN_BETTING_1) &&
          counter->GetNumber() > 1)
        manager->SetEnableBettingBoards(true);
    }
  }
  // The states are applied even if the list was too short for the values. They come after them, so
  // the buttons already have their pictures.
  if (manager) manager->ButtonSet(pk->lBTNS);
}

// ---- ADBettingManager -------------------------------------------------------------------

void ADBettingManager::OnChipButtonSelect(eAD_BUTTONLIST button) {
  // Switches highlights only. Unlike ADChipBettingManager, this manager neither scales the buttons
  // nor looks at whether they are clickable.
  currentButtonIndex = button;
  const int selected = animaldice::ButtonPosition(button);
  for (int p = 0; p < static_cast<int>(chipButtonHighlights.size()); ++p)
    if (platform::GameObject* h = chipButtonHighlights[static_cast<std::size_t>(p)].get()) h->SetActive(p == selected);
}

void ADBettingManager::ClearAllButtons() {
  for (auto& h : chipButtonHighlights)
    if (h) h->SetActive(false);
  // Clears the highlights but leaves the first chip selected, so a bet made without a new choice
  // still has a valid button.
  currentButtonIndex = eAD_BUTTONLIST::_BTN_BETTING_1;
}

void ADBettingManager::OnBetting(eADBetPlace place) {
  // A button number below 1 is replaced by the first chip; any other number is sent as it is.
  Req_Betting(place, static_cast<int>(currentButtonIndex) < 1 ? eAD_BUTTONLIST::_BTN_BETTING_1 : currentButtonIndex);
}

void ADBettingManager::Req_Betting(eADBetPlace place, eAD_BUTTONLIST button) {
  S_42_REQ_BET pk;
  // The game index is a fixed 0 here, whereas ADChipBettingManager sends its currentGameIndex.
  pk.stGAME_IDX = stINT64::FromInt64(0);
  pk.nBETPOS = static_cast<std::int32_t>(place);
  pk.nBTNIDX = static_cast<std::int32_t>(button);
  pk.send();
}
