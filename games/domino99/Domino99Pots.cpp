/*
 * Turns stakes into chips and keeps the pot total. A bet message becomes a Betting action, which
 * updates the bettor's seat, pops a stack priced at the bet, puts it at the seat and lets the pot
 * area scatter its chips. The same stack class serves as the central pot, where isPot reduces it
 * to an amount and a label. Order matters inside the action: the stake is recorded before the side
 * tracker fixes the all-in amount, and the pot label is counted up last. The parts find each other
 * as named resources, which BuildDomino99Pots sets up.
 */
#include "games/domino99/Domino99Pots.h"

#include <algorithm>
#include <array>

#include "comm/socket/SubGameSocket.h"
#include "core/MoneyMath.h"
#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "core/cGlobalInfos.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Handlers.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Room.h"
#include "platform/engine/Chain.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"
#include "wire/room/CommonIdReplies.h"

namespace Domino99 {

namespace {

using platform::RichTextLabel;
using platform::SpriteRenderer;
using platform::Vector3;

// The fallback curve is static because callers receive a reference that must outlive this call. It
// is used when no control variable is found.
const TweenCurve& ChipCurve() {
  static const TweenCurve none;
  const Domino99_ControlVariable* v = Domino99_ControlVariable::Find();
  return v ? v->chipMoveCurve : none;
}

// The short K/M/B amount of a face or a stake: three digits, not rounded down, zeros removed.
std::string Short(std::int64_t amount) { return NumberUtil::ToStringWithKMB(amount, false, 3, true, false); }

}  // namespace

// ---- Domino99_PotGold --------------------------------------------------------------

void Domino99_PotGold::Awake() {
  // The amount may arrive as a 64-bit or a plain int; a value of another type counts as 0.
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    OnPop(v.is<std::int64_t>() ? v.as<std::int64_t>() : v.is<int>() ? v.as<int>() : 0);
  });
  // Clear is virtual, so on a Domino99_SideMoney this message resets the betting data too.
  RegisterMessage("Clear", [this](const platform::Value&) { Clear(); });
}

std::int64_t Domino99_PotGold::Ante() {
  const auto& ok = cGlobalInfos::GetIntoRoomInfo_ID();
  return ok ? ok->stANTE.ToInt64() : 0;
}

// Halving one of these antes leaves a power of ten (20,000 / 2 = 10,000), so the decimal digits of
// a halved stake can be read as chip counts. SetCoinMoney and GetSpriteCoin must both use this
// factor, or amounts and thresholds would be on different scales.
std::int64_t Domino99_PotGold::Factor(std::int64_t ante) {
  return ante == 20000 || ante == 200000 || ante == 2000000 ? 2 : 1;
}

RichTextLabel* Domino99_PotGold::LabelOf(SpriteRenderer* slot) {
  // Relies on the face label being the slot's first child, as MakeTemplate builds it. A child
  // inserted before it would make the label unreachable from here.
  if (!slot || slot->transform()->childCount() == 0) return nullptr;
  return slot->transform()->GetChild(0)->gameObject()->GetComponent<RichTextLabel>();
}

void Domino99_PotGold::OnPop(std::int64_t amount) {
  if (!isPot) SetMoney(amount, false);
  const Domino99_ControlVariable* v = Domino99_ControlVariable::Find();
  const float lo = v ? v->CoinRotationMin : -120.0f;
  const float hi = v ? v->CoinRotationMax : 120.0f;
  for (const auto& ref : render) {
    SpriteRenderer* slot = ref.get();
    // Slots fill from index 0 without gaps, so the first inactive one ends the stack.
    if (!slot || !slot->gameObject()->activeSelf()) break;
    slot->transform()->SetLocalEulerAngles({0, 0, platform::Random::Range(lo, hi)});
  }
}

void Domino99_PotGold::SetMoney(std::int64_t amount, bool onlyMoneySet) {
  // An unchanged amount ends here, so a reused stack has to be cleared to 0 first. Popping 5,000
  // onto a leftover 5,000 would skip the rebuild and keep the faded chips.
  if (amount == money_) return;
  money_ = amount;
  // A pot only stores the amount. Its label is not touched here, so callers write the text
  // themselves or go through SetMoneyText.
  if (isPot) return;
  // Every slot the new amount does not fill is hidden; the filled ones are
  // rebuilt in place rather than hidden and shown again in the same call.
  filled_.assign(render.size(), false);
  // With onlyMoneySet nothing gets marked as filled, so the loop below hides the whole column.
  if (!onlyMoneySet) SetCoinMoney(amount, 0);
  for (std::size_t i = 0; i < render.size(); ++i)
    if (SpriteRenderer* slot = render[i].get(); slot && !filled_[i]) slot->gameObject()->SetActive(false);
}

// Lays one digit of the amount at a time, as at most one five-chip plus up to four single chips.
// At ante 1,000, 17,000 gives a chip of 10 antes for the 1, then for the 7 one chip of 5 antes and
// two of 1 ante: four slots, with faces 10K, 5K, 1K and 1K.
void Domino99_PotGold::SetCoinMoney(std::int64_t amount, int renderIdx) {
  const std::int64_t ante = Ante();
  const std::int64_t k = Factor(ante);
  // The digits of the amount (of half of it for the doubled antes), most significant first.
  std::array<char, 24> digits{};
  int length = 0;
  // An amount of 0 yields no digits and so no chips. 24 places are enough for any 64-bit value,
  // which has at most 19 digits.
  for (std::int64_t v = amount / k; v > 0 && length < static_cast<int>(digits.size()); v /= 10)
    digits[static_cast<std::size_t>(length++)] = static_cast<char>('0' + v % 10);
  std::reverse(digits.begin(), digits.begin() + length);

  const int slots = static_cast<int>(render.size());
  std::int64_t rest = amount;
  int filled = 0;
  const auto fill = [&](int at, std::int64_t chipFor) {
    if (SpriteRenderer* slot = render[static_cast<std::size_t>(at)].get())
      SetSprite(slot, GetSpriteCoin(chipFor / k, at, LabelOf(slot), 0));
  };
  for (int i = 0; i < length; ++i) {
    int d = digits[static_cast<std::size_t>(i)] - '0';
    if (d <= 0 || d > 9) continue;
    if (renderIdx + i >= slots) return;
    // The place value of this digit: the third digit from the right gets 100.
    std::int64_t place = 1;
    for (int e = 0; e < length - 1 - i; ++e) place = money::Mul(place, 10);
    // Laying a digit puts the stack's sorting order back to 0, so a caller must set the real order
    // after the pop, not before it.
    SortingOrderCoin(0);
    if (d >= 5) {
      // When the slots run out, the smaller digits are left off the column, while money_ still
      // holds the full amount.
      if (renderIdx + filled >= slots) return;
      fill(renderIdx + filled, rest);
      ++filled;
      // The remainder stays in undivided money, hence the factor. At ante 20,000 a stake of
      // 140,000 has the leading digit 7: the five-chip takes 5 * 2 * 10,000 = 100,000 and leaves
      // 40,000 for two single chips.
      rest = money::Sub(rest, money::Mul(5 * k, place));
      d -= 5;
    }
    // Every chip of the remaining units shows the face chosen for the remainder before them.
    for (int u = 0; u < d; ++u) {
      if (renderIdx + filled + u >= slots) return;
      fill(renderIdx + filled + u, rest);
    }
    filled += d;
    rest = money::Sub(rest, money::Mul(k * d, place));
  }
}

// Expects the amount already divided by the factor and compares it with multiples of the equally
// divided ante. The result refers to a member string, so it stays valid only as long as this
// object and follows later changes to the sprite names.
const std::string& Domino99_PotGold::GetSpriteCoin(std::int64_t amount, int /*count*/, RichTextLabel* label,
                                                   int /*isStartTwo*/) {
  struct Row {
    std::int64_t multiple;
    const std::string Domino99_PotGold::*sprite;
    const char* colour;
  };
  static const Row kRows[] = {
      {500000, &Domino99_PotGold::card_6, "<color=#0f2a37>"}, {100000, &Domino99_PotGold::card_5, "<color=#4c007d>"},
      {50000, &Domino99_PotGold::card_4, "<color=#810000>"},  {10000, &Domino99_PotGold::card_3, "<color=#b15c00>"},
      {5000, &Domino99_PotGold::card_2, "<color=#004294>"},   {1000, &Domino99_PotGold::card_1, "<color=#017a2c>"},
      {500, &Domino99_PotGold::chip_6, "<color=#0f2a37>"},    {100, &Domino99_PotGold::chip_5, "<color=#4c007d>"},
      {50, &Domino99_PotGold::chip_4, "<color=#810000>"},     {10, &Domino99_PotGold::chip_3, "<color=#b15c00>"},
      {5, &Domino99_PotGold::chip_2, "<color=#004294>"},
  };
  const std::int64_t ante = Ante();
  const std::int64_t base = ante / Factor(ante);
  const Row* row = nullptr;
  // The rows run from the largest multiple down, so the first that fits is the largest. An amount
  // of 60 antes skips 100 and takes the 50 row. Below 5 antes no row fits and the one-ante chip is
  // used.
  for (const Row& r : kRows)
    if (money::Mul(r.multiple, base) <= amount) {
      row = &r;
      break;
    }
  // The printed face uses the full ante, not the divided one: at ante 20,000 the five-chip reads
  // 100K.
  const std::int64_t face = money::Mul(ante, row ? row->multiple : 1);
  if (label) {
    label->text.assign(row ? row->colour : "<color=#017a2c>");
    label->text.append(Short(face));
    label->text.append("</color>");
  }
  return row ? this->*(row->sprite) : chip_1;
}

void Domino99_PotGold::SetSprite(SpriteRenderer* slot, const std::string& sprite) {
  if (!slot) return;
  // Marking the slot keeps SetMoney from hiding it afterwards. The second bound matters because
  // filled_ is empty until SetMoney has sized it.
  for (std::size_t i = 0; i < render.size() && i < filled_.size(); ++i)
    if (render[i].get() == slot) filled_[i] = true;
  slot->gameObject()->SetActive(true);
  slot->sprite = sprite;
  // Back and Clear leave chips transparent, so white with full alpha has to be restored for a
  // reused slot to be seen.
  slot->color = platform::Color::white();
  if (RichTextLabel* label = LabelOf(slot)) label->color = platform::Color::white();
}

// Callers pass a rising order so that a later stack draws over the earlier ones.
void Domino99_PotGold::SortingOrderCoin(int sort) {
  if (platform::SortingGroup* g = sortingGroup.get()) g->sortingOrder = sort;
  // A chip's face sorts with its stack, right after its chip.
  for (const auto& ref : render)
    if (RichTextLabel* label = LabelOf(ref.get())) label->sortingOrder = sort;
}

void Domino99_PotGold::SetMoneyText(std::int64_t amount) {
  const std::int64_t from = money_;
  // Stored before the label is checked, so the total stays right without a label, and the next
  // count starts from this amount even if the current one has not finished.
  money_ = amount;
  RichTextLabel* label = moneyText.get();
  if (!label) return;
  CC::NumberTween(label, from, amount, [](std::int64_t v) { return NumberUtil::ToNumberString(v); },
                  TimeContainer(GameUtils::st_globalTweenTime));
}

// Brings the stack back to its unused state: amount 0, chips at the stack's own origin, no
// sprites, alpha 0. Slots keep their active flag and thisBettingSort is not reset.
void Domino99_PotGold::Clear() {
  money_ = 0;
  transform()->SetLocalPosition({0, 0, 0});
  for (const auto& ref : render)
    if (SpriteRenderer* slot = ref.get()) {
      slot->transform()->SetLocalPosition({0, 0, 0});
      slot->sprite.clear();
      slot->color = platform::Color(1, 1, 1, 0);
    }
  if (RichTextLabel* label = moneyText.get()) label->text = "0";
}

// Fades the visible chips and their faces, then returns the stack to the pool once the same time
// has passed.
void Domino99_PotGold::Back(float time) {
  for (const auto& ref : render) {
    SpriteRenderer* slot = ref.get();
    if (!slot || !slot->gameObject()->activeInHierarchy()) continue;
    CC::AlphaTween(slot, 0.0f, TimeContainer(time));
    if (RichTextLabel* label = LabelOf(slot)) CC::AlphaTween(label, 0.0f, time);
  }
  // The stack may be destroyed during the wait, so the call goes through a Ref and checks it.
  // Clearing before the push brings money_ to 0, which lets the next pop rebuild the chips even
  // for the same amount.
  platform::Ref<Domino99_PotGold> self(this);
  platform::StartChain(this).Wait(time).Call([self] {
    if (Domino99_PotGold* s = self.get()) {
      s->Clear();
      ResourcePool::Push(s);
    }
  }).Run();
}

float Domino99_PotGold::TestRandom() const { return ChipCurve().Evaluate(platform::Random::Range(0.0f, 1.0f)); }

void Domino99_PotGold::CombineCoin(platform::Component* potChip, int xPosControl, int yPosControl, float xDensity,
                                   float yDensity, bool isGiveMoney) {
  Domino99_ChipMove* area = Domino99_ChipMove::Find();
  if (!potChip || !area || !area->pos1.get() || !area->pos2.get()) return;
  const Vector3 p1 = area->pos1->position();
  const Vector3 p2 = area->pos2->position();
  const float x1 = p1.x;
  const float w = p2.x - x1;
  // The band begins one area width to the right of pos1. With corners at x -24 and 24 and an
  // xDensity of 2 it spans 26 to 70, before xPosControl shifts it.
  const float left = x1 + w + xDensity;
  const float right = x1 + 2 * w - xDensity;
  const Vector3 target{platform::Mathf::Lerp(left, right, 0.8f * TestRandom()) + static_cast<float>(xPosControl),
                       platform::Mathf::Lerp(p1.y + yDensity, p2.y - yDensity, TestRandom()) +
                           static_cast<float>(yPosControl),
                       100};
  platform::Transform* chip = potChip->transform();
  // Giving money sets the chip down at once; gathering animates it, and only when it lies outside
  // the band.
  if (isGiveMoney) {
    chip->SetPosition(target);
    return;
  }
  const Vector3 at = chip->position();
  const bool outside = at.x < left + static_cast<float>(xPosControl) || at.x > right + static_cast<float>(xPosControl) ||
                       at.y > p1.y + yDensity + static_cast<float>(yPosControl);
  if (!outside) return;
  const Domino99_ControlVariable* v = Domino99_ControlVariable::Find();
  // CC::Move is called with a sprite or another behaviour. The sprite is tried first, and a
  // component that is neither stays where it is.
  auto* host = dynamic_cast<platform::Behaviour*>(potChip);
  if (auto* sprite = dynamic_cast<SpriteRenderer*>(potChip))
    CC::Move(sprite, target, TimeContainer(v ? v->winCoinCombineMoveTime : 0.5f), ChipCurve());
  else if (host)
    CC::Move(host, target, TimeContainer(v ? v->winCoinCombineMoveTime : 0.5f), ChipCurve());
}

platform::Template Domino99_PotGold::MakeTemplate(int slots) {
  return platform::Template("Domino99_PotGold", [slots](platform::Transform* parent) {
    auto* root = platform::GameObject::Create("Domino99PotGold", parent);
    auto* group = root->AddComponent<platform::SortingGroup>();
    group->sortingLayerName = "World";
    auto* stack = root->AddComponent<Domino99_PotGold>();
    stack->sortingGroup = group;
    // The order of render is the order of filling, and loops over a stack stop at the first
    // inactive slot. Slots therefore start inactive and transparent, and SetSprite turns on the
    // ones an amount needs.
    for (int i = 0; i < slots; ++i) {
      SpriteRenderer* slot = table::WorldSprite(root, "Chip" + std::to_string(i), "", "World", i);
      slot->color = platform::Color(1, 1, 1, 0);
      // Each chip's face value is written on it: sorted with the stack's
      // group, as its chips are, it draws right after its chip.
      auto* labelObject = platform::GameObject::Create("Face", slot->gameObject());
      auto* label = labelObject->AddComponent<platform::WorldRichTextLabel>();
      label->sortingLayerName = "World";
      label->sortingOrder = 0;
      label->fontSize = 2;
      label->horizontalAlignment = platform::HorizontalAlign::Center;
      label->verticalAlignment = platform::VerticalAlign::Middle;
      slot->gameObject()->SetActive(false);
      stack->render.emplace_back(slot);
    }
    return root;
  });
}

// ---- Domino99_SideMoney ------------------------------------------------------------

void Domino99_SideMoney::Clear() {
  Domino99_PotGold::Clear();
  isSideActive = false;
  playUserCount = 0;
  myAllinMoney = 0;
  betData.clear();
}

// Fixes what the own player has at stake, the ante plus the recorded bets: ante 1,000 and bets of
// 5,000 give 6,000. The own bet must already be in betData, otherwise only the ante counts.
void Domino99_SideMoney::SetAllinMoney() {
  const auto own = betData.find(GameUtils::st_mySerial);
  myAllinMoney = money::Add(Ante(), own == betData.end() ? 0 : own->second);
}

// Takes what other seats staked beyond the own all-in amount off the total. With myAllinMoney
// 6,000 and rival stakes of 10,000 and 4,000, the excess is 4,000, so a total of 30,000 shows as
// 26,000.
void Domino99_SideMoney::SetMoneyFromBetting(std::int64_t amount) {
  std::int64_t excess = 0;
  for (const auto& [serial, stake] : betData)
    if (serial != GameUtils::st_mySerial && stake > myAllinMoney) money::AddTo(excess, money::Sub(stake, myAllinMoney));
  Domino99_PotGold* pot = ResourceContainer::Get<Domino99_PotGold>("PotGold");
  const std::int64_t shown = money::Sub(amount, excess);
  // An unchanged figure is not counted again, which avoids restarting the label's tween for
  // nothing.
  if (pot && pot->money() != shown) pot->SetMoneyText(shown);
}

// ---- Domino99_ChipMove -------------------------------------------------------------

Domino99_ChipMove* Domino99_ChipMove::Find() { return ResourceContainer::Get<Domino99_ChipMove>(); }

// With the built point (0, 0) and radius 2, x falls between -22 and 22 and y between 1 and 9. The
// clamp matters for larger radii and needs pos1 to be below and left of pos2, since std::clamp is
// undefined for reversed bounds.
Vector3 Domino99_ChipMove::GetPosToChip() const {
  float x = point.x + platform::Random::Range(-20 - radius, radius + 20);
  float y = point.y + platform::Random::Range(3 - radius, radius + 7);
  if (pos1.get() && pos2.get()) {
    x = std::clamp(x, pos1->position().x, pos2->position().x);
    y = std::clamp(y, pos1->position().y, pos2->position().y);
  }
  return {x, y, 100};
}

void Domino99_ChipMove::MoveCoin(Domino99_PotGold* obj, bool /*DisConnect*/) {
  if (!obj) return;
  const Domino99_ControlVariable* v = Domino99_ControlVariable::Find();
  const float lo = v ? v->betCoinMoveTimeMin : 0.5f;
  const float hi = v ? v->betCoinMoveTimeMax : 1.0f;
  for (const auto& ref : obj->render) {
    SpriteRenderer* chip = ref.get();
    if (!chip || !chip->gameObject()->activeSelf()) break;
    const float time = platform::Random::Range(lo, hi);
    // The flight starts from the stack's own position, so the stack must be placed at the seat
    // before MoveCoin runs. Each chip draws its own time, so they land one by one.
    chip->transform()->SetLocalPosition({0, 0, 0});
    CC::Move(chip, GetPosToChip(), TimeContainer(time), ChipCurve());
  }
}

// ---- Betting -----------------------------------------------------------------------

namespace Domino99_UGUI {

// Copies the message into plain values, so the action does not depend on the packet when it runs.
// _isActiveSide is set only when the own player has no money left after this bet.
Betting::Betting(const R_39_BETTING& data)
    : _serial(data.stUSER.nSERIAL),
      _roomIdx(GameUtils::ConvertToRoomIdx(data.stUSER.nSERIAL)),
      _btnIdx(data.nBTNIDX),
      _isDie(data.nISDIE == 1),
      _isActiveSide(data.stMONEY.ToInt64() == 0 && GameUtils::CheckMySerial(data.stUSER.nSERIAL)),
      _money(data.stMONEY.ToInt64()),
      _gapMoney(data.stGAP_MONEY.ToInt64()),
      _betMoney(data.stBETMONEY.ToInt64()),
      _totalBetMoney(data.stTOTALBETMONEY.ToInt64()),
      _potMoney(data.stPOTMONEY.ToInt64()) {}

platform::Routine Betting::ActionRoutine() {
  Domino99_ChipMove* area = Domino99_ChipMove::Find();
  // The seat is looked up when the action runs, not when it is created, because the view may be
  // gone by then.
  GamePlayer* view = _roomIdx >= 0 ? ResourcePool::FindPlayer<GamePlayer>(_roomIdx) : nullptr;
  Domino99_Player* player = view ? view->gameObject()->GetComponent<Domino99_Player>() : nullptr;
  if (!player) {
    platform::Log::Warning("domino99: the bet of serial " + std::to_string(_serial) + " has no seat view; skipped");
    co_return;
  }
  view->SetHave(_money);
  view->SetGap(_gapMoney);
  if (platform::RichTextLabel* gold = player->chatGoldText.get()) gold->text = "0";
  player->OnBetType(_btnIdx, _betMoney);
  player->OffTimer();

  // No money left means the bet was an all-in, which replaces the voice of the bet kind with its
  // own voice and animation.
  if (_money != 0) {
    if (st_bettingKey)
      if (auto key = st_bettingKey(_btnIdx, view->isMale)) table::PlayVoice(*key, 1.0f);
  } else {
    table::PlayVoice(std::string("BET_ALLIN_") + (view->isMale ? "M" : "W"), 1.0f);
    if (platform::SkeletonAnimation* allIn = player->s_AllIn.get()) {
      allIn->gameObject()->SetActive(true);
      allIn->AnimationState().SetAnimation(0, "all_in", false);
    }
  }
  const bool mine = GameUtils::CheckMySerial(_serial);
  Domino99_GameUi* bar = Domino99_GameUi::Find();
  if (mine && bar) bar->SetActiveBetBooking(0, false);
  // A fold stops here: the seat's money, bet kind and timer are already updated, but no chips are
  // thrown.
  if (_isDie) {
    player->Fold();
    co_return;
  }
  // A bet of nothing, such as a check, adds no stack and leaves the pot label alone.
  if (_betMoney == 0) co_return;

  auto* pot = ResourceContainer::Get<Domino99_PotGold>("PotGold");
  auto* side = ResourceContainer::Get<Domino99_SideMoney>("SideGold");
  const ButtonInfo* bookingCall = nullptr;
  if (bar)
    for (const ButtonInfo& info : bar->btnList)
      if (info.idx == BtnNo(BTN_IDX_DOMINO99::_BTN_BOOKINGCALL)) bookingCall = &info;

  Domino99_PotGold* stack = ResourcePool::Pop<Domino99_PotGold>(_betMoney);
  std::string callBefore;
  // The text is copied because SetCallMoney below may rewrite it; the comparison afterwards tells
  // whether the booked call's price changed.
  if (bookingCall && bookingCall->callMoney.get()) callBefore = bookingCall->callMoney->text;
  // Must follow the pop, which resets the order to 0. Counting up from 24 gives the first stack 25
  // and each later one a higher order.
  if (pot) stack->SortingOrderCoin(++pot->thisBettingSort);

  // The own bet passes its total with true. Another player's total is passed only for the raise
  // kinds, a range test that relies on those button numbers being contiguous.
  if (bar) {
    if (mine)
      bar->SetCallMoney(_totalBetMoney, true);
    else if (_btnIdx >= BtnNo(BTN_IDX_DOMINO99::_BTN_RAISE) && _btnIdx <= BtnNo(BTN_IDX_DOMINO99::_BTN_RAISE_X5))
      bar->SetCallMoney(_totalBetMoney, false);
    bar->SetRaiseMoney(_potMoney);
  }
  if (bookingCall && bookingCall->callMoney.get() && bookingCall->callMoney->text != callBefore)
    if (platform::Button* button = bookingCall->button.get(); button && button->gameObject()->activeInHierarchy())
      button->gameObject()->SendMessage("OnChangeEffect", platform::SendMessageOptions::DontRequireReceiver);

  player->thisBetMoney = _totalBetMoney;
  if (platform::RichTextLabel* gold = player->chatGoldText.get(); gold && gold->gameObject()->activeInHierarchy())
    gold->text = Short(_totalBetMoney);
  // Assigned rather than added, since the message carries the round's running total. A first round
  // of 3,000 and a current total of 5,000 record 8,000, and a later bet replaces that figure.
  if (side) side->betData[_serial] = money::Add(player->firstBetMoney, player->thisBetMoney);

  if (Domino99_PlayerPos* pos = Domino99_PlayerPos::At(_roomIdx); pos && pos->bettingPos.get())
    stack->transform()->SetPosition(pos->bettingPos->position());
  // Runs once per all-in and after the stake above is recorded, so this last bet is part of
  // myAllinMoney.
  if (_isActiveSide && side && !side->isSideActive) {
    side->isSideActive = true;
    side->SetAllinMoney();
  }
  table::PlayEffect("GAME_BET", 1.0f);
  if (area) area->MoveCoin(stack, false);
  // Only one of the two writes the central label: the tracker with the reduced total once the side
  // is active, otherwise the pot with the full one.
  if (side && side->isSideActive)
    side->SetMoneyFromBetting(_potMoney);
  else if (pot)
    pot->SetMoneyText(_potMoney);
  // The action ends a frame later and does not wait for the chips, whose tweens run on by
  // themselves.
  co_await platform::NextFrame{};
}

// Changes nothing and takes up one frame.
platform::Routine GiveUp::ActionRoutine() { co_await platform::NextFrame{}; }

}  // namespace Domino99_UGUI

// ---- Handler and scene parts -------------------------------------------------------

void Domino99_Betting::Func() {
  if (auto pk = wire::TryRead<R_39_BETTING>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino99_Betting::Handle(const R_39_BETTING& pk) {
  // Bets without a seat are dropped before an action is created; the action checks for the seat's
  // view again when it runs.
  if (SeatPositionOf(pk.stUSER.nSERIAL, "the bet") < 0) return;
  Kelvane::ActionPlayer::Play(std::make_shared<Domino99_UGUI::Betting>(pk));
}

void AddDomino99PotHandlers(platform::GameObject* on) { on->AddComponent<Domino99_Betting>(); }

void BuildDomino99Pots(TableScene& scene) {
  // The pot area in the table's middle, where the chips land.
  platform::GameObject* areaObject = platform::GameObject::Create("ChipMove", scene.world);
  auto* area = areaObject->AddComponent<Domino99_ChipMove>();
  auto corner = [&](const char* name, Vector3 at) {
    platform::GameObject* go = platform::GameObject::Create(name, areaObject);
    go->transform()->SetPosition(at);
    return platform::Ref<platform::Transform>(go->transform());
  };
  area->pos1 = corner("Pos1", {-24, -6, 0});
  area->pos2 = corner("Pos2", {24, 12, 0});
  area->point = {0, 0, 100};
  area->radius = 2;

  // The central pot with its total, and the side-money tracker beside it.
  // Each pot sits at local 0 under an anchor at its point, since Clear resets the
  // pot's local position: the anchor keeps the label there through every reset.
  const auto anchor = [&](const char* name, Vector3 at) {
    platform::GameObject* go = platform::GameObject::Create(name, scene.world);
    go->transform()->SetPosition(at);
    return go;
  };
  // Setting isPot makes the object store its amount instead of laying chips; it has no chip slots.
  // The id is needed to tell the two apart, as the side tracker is a Domino99_PotGold as well, and
  // it must match the names used in the lookups.
  const auto place = [&](platform::GameObject* go, Domino99_PotGold* gold, const std::string& id) {
    gold->isPot = true;
    auto* labelObject = platform::GameObject::Create("MoneyText", go);
    auto* label = labelObject->AddComponent<platform::WorldRichTextLabel>();
    label->fontSize = 3;
    label->horizontalAlignment = platform::HorizontalAlign::Center;
    label->verticalAlignment = platform::VerticalAlign::Middle;
    label->sortingLayerName = "World";
    label->sortingOrder = 60;
    label->text = "0";
    gold->moneyText = label;
    auto* tag = go->AddComponent<ResourceTag>();
    tag->id = id;
    tag->childs.push_back(gold);
  };
  platform::GameObject* potObject = platform::GameObject::Create("PotGold", anchor("PotGoldAt", {0, 16, 0}));
  place(potObject, potObject->AddComponent<Domino99_PotGold>(), "PotGold");
  platform::GameObject* sideObject = platform::GameObject::Create("SideGold", anchor("SideGoldAt", {0, 12, 0}));
  auto* side = sideObject->AddComponent<Domino99_SideMoney>();
  place(sideObject, side, "SideGold");
  // The tracker writes its reduced total to the central pot's label instead.
  side->moneyText->gameObject()->SetActive(false);  // its own label is not shown
}

}  // namespace Domino99
