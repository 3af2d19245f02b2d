/*
 * Plays the deal: a box fades in and opens, its 28 bones fly one by one to the seats, the rest go
 * to the pile, and the box fades out. The message becomes an action whose constructor filters the
 * hands and reserves the timers; the box then runs the show from those. Bones pass from the box's
 * cardList to a seat or to the pile's, and each list is emptied from the front. The own pip
 * counter is set during the deal. The number of timers reserved has to match what the routines
 * take, so the two must be changed together.
 */
#include "games/domino/DominoDivide.h"

#include <algorithm>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/domino/DominoCard.h"
#include "games/domino/DominoGameMain.h"
#include "games/domino/DominoPlayerPos.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "shell/tween/CommonCurve.h"
#include "shell/ui/UGUIUtil.h"
#include "table/GamePlayer.h"
#include "table/TableSupport.h"

using platform::SpriteRenderer;
using platform::Vector3;

namespace {

using Key = Domino::EM_TIME_37;
using domino::TimeOf;

// Replaces just the alpha and keeps the sprite's tint; a null sprite is ignored.
void SetAlpha(SpriteRenderer* s, float a) {
  if (!s) return;
  platform::Color c = s->color;
  c.a = a;
  s->color = c;
}

SpriteRenderer* Picture(platform::GameObject* parent, const std::string& name, const std::string& sprite, int order,
                        platform::Vector2 size) {
  return table::WorldSprite(parent, name, sprite, "World", order, size);
}

// The deal as the box can play it: seats that a peer named without a seat
// view, and own bones the face table does not know, are left out with a warning;
// at most the 28 bones of the set are dealt.
std::vector<st37_DIVIDEDATA> Playable(const std::vector<st37_DIVIDEDATA>& users) {
  std::vector<st37_DIVIDEDATA> out;
  // Counts across all seats, not per hand, as the box holds a single set: four hands of 7 use up
  // exactly 28.
  std::size_t dealt = 0;
  for (const st37_DIVIDEDATA& entry : users) {
    const int position = domino::PositionOf(entry.stUSER.nSERIAL, "the deal");
    if (position < 0) continue;
    if (!Domino_PlayerPos::At(position)) {
      platform::Log::Warning("domino: the deal names position " + std::to_string(position) +
                             ", which has no seat view; skipped");
      continue;
    }
    // The entry is copied for its user data and its hand refilled bone by bone, so the message's
    // order is kept among the bones that pass.
    st37_DIVIDEDATA kept = entry;
    kept.lBONES.clear();
    for (const st37_BONE& bone : entry.lBONES) {
      // Other seats' bones are dealt face down (the room may send them as
      // backs): only the own faces must be known.
      if (position == 0 && !DominoCardUtil::KnownFace(bone)) {
        platform::Log::Warning("domino: the deal holds the unknown bone " + DominoCardUtil::ToCardString(bone) +
                               "; skipped");
        continue;
      }
      if (dealt == static_cast<std::size_t>(Domino_BoneBox::kBones)) {
        platform::Log::Warning("domino: the deal hands out more than 28 bones; the rest is skipped");
        // Leaves this hand only. Later seats are still visited and stay in the list, with empty
        // hands once the set is used up.
        break;
      }
      kept.lBONES.push_back(bone);
      ++dealt;
    }
    out.push_back(std::move(kept));
  }
  return out;
}

}  // namespace

// ---- Domino_BoneBox ----------------------------------------------------------------

Domino_BoneBox* Domino_BoneBox::Get() { return ResourceContainer::Get<Domino_BoneBox>(); }

// Five box timers are spent here: three to fade in front, cover and box, two to fade out front and
// box. The cover needs none at the end because it has already faded while sliding away. Bones are
// created only after the box is visible, and the box goes only after Divide has finished.
platform::Routine Domino_BoneBox::BoxOpenAndDivide(std::vector<st37_DIVIDEDATA> divideList,
                                                   TimeContainer::Stack tcStackBoxEnable, TimeContainer /*tcDelay*/,
                                                   TimeContainer::Stack tcStackBoxOpen,
                                                   TimeContainer::Stack tcStackBoxLight,
                                                   TimeContainer::Stack tcStackCard,
                                                   TimeContainer::Stack tcStackCardDelay) {
  table::PlayEffect("E_GameStart", 1.0f);
  // The voice clip follows the player's own setting: 0 plays M_Start, any other value W_Start.
  table::PlayVoice(std::string(GameUtils::st_mySex == 0 ? "M" : "W") + "_Start", 1.0f);
  if (boxFront.get()) CC::AlphaTween(boxFront.get(), 1.0f, tcStackBoxEnable.Pop());
  if (boxCover.get()) CC::AlphaTween(boxCover.get(), 1.0f, tcStackBoxEnable.Pop());
  // Taken before the null test, so the timer is used up whether or not the box sprite exists.
  // Front and cover fade over the same length, so awaiting the box covers all three.
  TimeContainer boxFade = tcStackBoxEnable.Pop();
  if (box.get()) co_await CC::AlphaTween(box.get(), 1.0f, boxFade);

  DominoBoneCreate(divideList);
  table::PlayEffect("E_BoxOpen", 1.0f);
  if (SpriteRenderer* cover = boxCover.get()) {
    // The slide is relative to where the cover lies now. Clear has to bring it back between deals,
    // or each deal would push it further by boxCoverMoveDist.
    const Vector3 at = cover->transform()->localPosition();
    CC::MoveLocal(cover, Vector3{at.x + boxCoverMoveDist, at.y, 0}, tcStackBoxOpen.Pop());
    CC::AlphaTween(cover, 1.0f, 0.0f, tcStackBoxOpen.Pop());
  }
  if (SpriteRenderer* light = boxLight.get()) {
    CC::AlphaTween(light, 1.0f, tcStackBoxLight.Pop());
    // Dealing waits for the light to reach full size; its fade-out then runs alongside the first
    // bones. Fade-in, growth and fade-out take the three light timers.
    co_await CC::Scale(light, Vector3{1.5f, 4, 1}, tcStackBoxLight.Pop());
  }

  if (SpriteRenderer* light = boxLight.get()) CC::AlphaTween(light, 0.0f, tcStackBoxLight.Pop());
  co_await Divide(std::move(divideList), tcStackCard, tcStackCardDelay);

  if (boxFront.get()) CC::AlphaTween(boxFront.get(), 0.0f, tcStackBoxEnable.Pop());
  TimeContainer boxHide = tcStackBoxEnable.Pop();
  if (box.get()) co_await CC::AlphaTween(box.get(), 0.0f, boxHide);
}

// Lays out a fresh set of 28 blank bones as 4 rows of 7. The hands are not needed for this,
// because faces are given to the own bones later, when they are dealt.
void Domino_BoneBox::DominoBoneCreate(const std::vector<st37_DIVIDEDATA>&) {
  cardList.clear();
  const Vector3 centre = centerBone.get() ? centerBone->transform()->localPosition() : Vector3{0, 0, 0};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 7; ++c) {
      // Runs from 0 to 27 in reading order, which is also the order in which TakeFirst hands the
      // bones out.
      const int k = 7 * r + c;
      Domino_Card* card = DominoCardUtil::GetCard(nullptr);
      card->transform()->SetParent(cardTrans.get(), false);
      card->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
      // Column 3 lies on the centre bone, so columns 0 and 6 are three spacings to either side.
      // Rows run downwards from it.
      card->transform()->SetLocalPosition({centre.x + boneSpacing.x * static_cast<float>(c - 3),
                                           centre.y - boneSpacing.y * static_cast<float>(r), centre.z});
      // Orders fall from 60 for the first bone to 6 for the last, so a bone dealt earlier lies
      // above those still waiting. The step of two leaves a free order between neighbours.
      card->SetSortingOrder(60 - 2 * k, "World");
      // Face and pad are set to full alpha whatever the card wore before; BoneToPile leaves both
      // at 0.
      if (SpriteRenderer* s = card->spr.get()) s->color = platform::Color::white();
      if (SpriteRenderer* p = card->pad.get()) p->color = platform::Color::white();
      cardList.emplace_back(card);
    }
  }
}

// Hands over the first live bone and drops entries whose Ref has become null on the way. The
// caller must put the bone into a seat or the pile, as the box no longer lists it. Returns nullptr
// when nothing is left.
Domino_Card* Domino_BoneBox::TakeFirst() {
  while (!cardList.empty()) {
    Domino_Card* card = cardList.front().get();
    cardList.erase(cardList.begin());
    if (card) return card;
  }
  return nullptr;
}

// Deals seat after seat, then moves the rest to the pile. Flights overlap: each bone starts after
// a short delay, and just the last flight is awaited. Two hands of 7 leave 14 bones for the pile;
// four hands leave none.
platform::Routine Domino_BoneBox::Divide(std::vector<st37_DIVIDEDATA> divideList, TimeContainer::Stack tcStackCard,
                                         TimeContainer::Stack tcStackCardDelay) {
  // The first hand sets the layout and scale for every seat. An empty deal gives 0, and then all
  // bones go to the pile.
  const int handSize = divideList.empty() ? 0 : static_cast<int>(divideList.front().lBONES.size());
  int left = static_cast<int>(cardList.size());
  platform::Coroutine last;
  for (const st37_DIVIDEDATA& entry : divideList) {
    // Looked up again although Playable has checked it: that happened when the action was built,
    // and the seating may have changed before it plays.
    const int position = domino::PositionOf(entry.stUSER.nSERIAL, "the deal");
    Domino_PlayerPos* seat = Domino_PlayerPos::At(position);
    if (!seat) continue;
    const bool own = position == 0;
    if (own)
      if (Domino_MyScore* counter = Domino_MyScore::Get()) {
        // The counter shows the full hand at once, before the first own bone has landed.
        int pips = 0;
        for (const st37_BONE& bone : entry.lBONES) pips += DominoCardUtil::GetSum(bone);
        counter->SetScore(pips);
      }
    // Slots must be laid out before the first flight, because BoneDivide reads its target from
    // them.
    seat->PlayerBoneVecterSet(handSize, true);
    for (std::size_t i = 0; i < entry.lBONES.size(); ++i) {
      Domino_Card* card = TakeFirst();
      if (!card) break;
      --left;
      // Only own bones learn their face. The other seats' bones stay blank, so nothing on them
      // could be shown by mistake.
      if (own) card->SetCard(&entry.lBONES[i]);
      card->SetSortingOrder(50, "World");
      // Read before AddCard, so the size is the index the new bone will get: a hand of 3 gives
      // slot 3.
      const int slot = static_cast<int>(seat->cardList.size());
      seat->AddCard(card);
      last = StartCoroutine(BoneDivide(card, position, slot, tcStackCard, static_cast<int>(i), handSize));
      co_await CC::Wait(this, tcStackCardDelay.Pop());
    }
  }
  if (last.running()) co_await last;

  Domino_BoneCountSet* pile = Domino_BoneCountSet::Get();
  const int rule = domino::RoomRule();
  // Under rules 1 and 3 the leftover bones travel to the pile. Otherwise each keeps its own
  // position as target and just fades where it lies.
  const bool drawing = rule == 1 || rule == 3;
  last = {};
  while (left > 0) {
    // TakeFirst may skip dead entries, so left can be higher than the number of live bones; the
    // null test ends the loop then.
    Domino_Card* card = TakeFirst();
    if (!card) break;
    --left;
    // The target must be read before AddCard puts the bone under the pile's parent.
    const Vector3 target = drawing && pile && pile->cardTrans.get() ? pile->cardTrans->position()
                                                                    : card->transform()->position();
    if (pile) pile->AddCard(card);
    last = StartCoroutine(BoneToPile(card, target, tcStackCard));
    co_await CC::Wait(this, tcStackCardDelay.Pop());
  }
  if (last.running()) co_await last;
}

// Flies one bone to its slot while scaling it to the size for that seat and hand, which takes two
// card timers. The own bone turns face up on landing.
platform::Routine Domino_BoneBox::BoneDivide(platform::Ref<Domino_Card> card, int playerIdx, int endPos,
                                             TimeContainer::Stack tcStackCard, int /*count*/, int boneHandSize) {
  Domino_PlayerPos* seat = Domino_PlayerPos::At(playerIdx);
  if (!card.get() || !seat) co_return;
  table::PlayEffect("E_BoneMove", 1.0f);
  const float s = Domino_CardManager::BoneSizeCheck(playerIdx, boneHandSize);
  CC::Scale(card.get(), Vector3{s, s, s}, tcStackCard.Pop());
  // A slot outside the seat's layout falls back to the seat's origin instead of reading past the
  // list.
  const Vector3 slot = endPos >= 0 && endPos < static_cast<int>(seat->m_v3PlayerBoneVector.size())
                           ? seat->m_v3PlayerBoneVector[static_cast<std::size_t>(endPos)]
                           : Vector3{0, 0, 0};
  co_await CC::MoveLocal(card.get(), slot, tcStackCard.Pop(), TweenCurve(CommonCurve::EaseIO()));
  // The bone may have gone while the move was awaited, so the Ref is read again before it is used.
  Domino_Card* c = card.get();
  if (!c || playerIdx != 0) co_return;
  // Puts the bone exactly on its slot, whatever remainder the tween left.
  c->transform()->SetLocalPosition(slot);
  c->SetCardSprite();
}

// Fades one leftover bone out while moving it to the target, using three card timers: face, pad
// and move.
platform::Routine Domino_BoneBox::BoneToPile(platform::Ref<Domino_Card> card, Vector3 target,
                                             TimeContainer::Stack tcStackCard) {
  if (!card.get()) co_return;
  table::PlayEffect("E_BoneMove", 1.0f);
  // Re-parenting into the pile may leave a rounding step: only a real
  // distance counts as a move.
  const Vector3 from = card->transform()->position();
  const float dx = target.x - from.x, dy = target.y - from.y, dz = target.z - from.z;
  // Compares squared lengths, so 1e-6 means a distance of 0.001. It has to be worked out before
  // the move, since afterwards the bone lies on the target in either case.
  const bool moves = dx * dx + dy * dy + dz * dz > 1e-6f;
  if (card->spr.get()) CC::AlphaTween(card->spr.get(), 0.0f, tcStackCard.Pop());
  if (card->pad.get()) CC::AlphaTween(card->pad.get(), 0.0f, tcStackCard.Pop());
  // Runs even when the target is the bone's own place; the wait then gives the fades their time.
  co_await CC::Move(card.get(), target, tcStackCard.Pop(), TweenCurve(CommonCurve::EaseIO()));
  // Without drawing the bones only fade; they stay counted in the pile.
  if (Domino_Card* c = card.get(); c && !moves) c->Back();
}

// Undoes the slide made when the box opened. The parts' alpha needs no reset here, because the
// deal itself fades them out.
void Domino_BoneBox::Clear() {
  if (SpriteRenderer* cover = boxCover.get()) cover->transform()->SetLocalPosition({0, 0, 0});
}

Domino_BoneBox* Domino_BoneBox::Build(platform::GameObject* parent) {
  auto* root = platform::GameObject::Create("DominoBoneBox", parent);
  auto* boneBox = root->AddComponent<Domino_BoneBox>();
  boneBox->id = "DominoBoneBox";
  // The box shows only while it deals: every part starts transparent.
  auto hidden = [&](const std::string& name, const std::string& sprite, int order, platform::Vector2 size) {
    SpriteRenderer* s = Picture(root, name, sprite, order, size);
    SetAlpha(s, 0);
    return s;
  };
  // The sorting orders build the box in depth: back 10, light 11, front 70 and cover 72, with
  // front and cover above the highest bone at 60.
  boneBox->box = hidden("Box", "domino_box", 10, {13.5f, 14});
  boneBox->boxLight = hidden("BoxLight", "domino_box_light", 11, {10, 3});
  auto* bones = platform::GameObject::Create("Bones", root);
  boneBox->cardTrans = bones->transform();
  // A marker of size zero: its local position is where DominoBoneCreate starts the grid. Moving it
  // shifts all 28 bones.
  boneBox->centerBone = Picture(bones, "CenterBone", "", 0, {0, 0});
  boneBox->centerBone->transform()->SetLocalPosition({0, 4.2f, 0});
  boneBox->boxFront = hidden("BoxFront", "domino_box_front", 70, {13.5f, 3});
  boneBox->boxFront->transform()->SetLocalPosition({0, -6, 0});
  boneBox->boxCover = hidden("BoxCover", "domino_box_cover", 72, {13.5f, 14});
  return boneBox;
}

// ---- Domino_BoneCountSet ------------------------------------------------------------

Domino_BoneCountSet* Domino_BoneCountSet::Get() { return ResourceContainer::Get<Domino_BoneCountSet>(); }

void Domino_BoneCountSet::Start() {
  ResourceItemBase::Start();
  const int rule = domino::RoomRule();
  // Rules 2 and 4 have no drawing, so the background of the count is made transparent. Divide
  // tests for the opposite pair, 1 and 3; a new rule has to be sorted into both places.
  if (rule == 2 || rule == 4)
    if (platform::Image* back = bg.get()) UGUIUtil::SetAlpha(back, 0, true);
}

void Domino_BoneCountSet::ShowCount() {
  if (platform::Text* t = countText.get()) t->text = std::to_string(cardList.size());
}

// Takes a bone into the pile and updates the count.
void Domino_BoneCountSet::AddCard(Domino_Card* card) {
  if (!card) return;
  cardList.emplace_back(card);
  // Keeping the world position means the bone does not jump on joining the pile, and BoneToPile
  // can animate it from where it lay.
  card->transform()->SetParent(cardTrans.get(), true);
  // An invisible bone of the pile takes no tap; a draw gives it back its touch.
  card->EnableCollider(false);
  ShowCount();
}

// Takes the oldest bone and makes it respond to taps again. The result can be nullptr, for an
// empty pile or for an entry whose bone is gone, so callers must test it.
Domino_Card* Domino_BoneCountSet::SubtractCard() {
  if (cardList.empty()) {
    platform::Log::Warning("domino: a bone was asked of the empty boneyard");
    return nullptr;
  }
  Domino_Card* card = cardList.front().get();
  cardList.erase(cardList.begin());
  if (card) card->EnableCollider(true);
  ShowCount();
  return card;
}

// Forgets the bones without handing them back or hiding them; that has to be done by whoever owns
// the cards.
void Domino_BoneCountSet::Clear() {
  cardList.clear();
  if (platform::Text* t = countText.get()) t->text = "0";
}

Domino_BoneCountSet* Domino_BoneCountSet::Build(platform::GameObject* parent, platform::GameObject* uiParent) {
  auto* root = platform::GameObject::Create("DominoBoneCountSet", parent);
  auto* pile = root->AddComponent<Domino_BoneCountSet>();
  pile->id = "DominoBoneCountSet";
  pile->cardTrans = root->transform();
  // Without a UI parent the pile works with no visible count, which is why bg and countText are
  // tested before use.
  if (uiParent) {
    auto* back = platform::GameObject::Create("BoneCountBg", uiParent);
    back->AddComponent<platform::RectTransform>()->SetSizeDelta({90, 40});
    pile->bg = back->AddComponent<platform::Image>();
    pile->bg->sprite = "domino_count_bg";
    // The background lets taps through to whatever lies behind it.
    pile->bg->raycastTarget = false;
    auto* count = platform::GameObject::Create("Count", back);
    count->AddComponent<platform::RectTransform>()->SetSizeDelta({90, 40});
    pile->countText = count->AddComponent<platform::Text>();
    pile->countText->fontSize = 24;
    pile->countText->alignment = platform::TextAnchor::MiddleCenter;
    pile->countText->text = "0";
  }
  return pile;
}

// ---- Domino_MyScore --------------------------------------------------------------------

Domino_MyScore* Domino_MyScore::Get() { return ResourceContainer::Get<Domino_MyScore>(); }

void Domino_MyScore::Show() {
  if (platform::Text* t = text.get()) t->text = std::to_string(score);
}

void Domino_MyScore::SetScore(int s) {
  score = s;
  Show();
}

// Changes the stored number and redraws, with no limits applied; the text always comes from score
// here.
void Domino_MyScore::AddScore(int s) {
  score += s;
  Show();
}

void Domino_MyScore::SubtractScore(int s) {
  score -= s;
  Show();
}

// Here text and value differ on purpose of the code: the counter reads 1 while score is 0. The
// next AddScore or SubtractScore counts from 0 and overwrites the text.
void Domino_MyScore::SetSingleZero() {
  score = 0;
  if (platform::Text* t = text.get()) t->text = "1";
}

void Domino_MyScore::Clear() { SetScore(0); }

Domino_MyScore* Domino_MyScore::Build(platform::GameObject* uiParent) {
  auto* root = platform::GameObject::Create("DominoMyScore", uiParent);
  root->AddComponent<platform::RectTransform>()->SetSizeDelta({80, 40});
  auto* counter = root->AddComponent<Domino_MyScore>();
  counter->id = "DominoMyScore";
  counter->text = root->AddComponent<platform::Text>();
  counter->text->fontSize = 26;
  counter->text->alignment = platform::TextAnchor::MiddleCenter;
  counter->text->text = "0";
  return counter;
}

// ---- Domino_Divide --------------------------------------------------------------------

void Domino_Divide::Func() {
  if (auto pk = wire::TryRead<R_37_DIVIDE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

// The step changes on arrival, while the animation is left to ActionPlayer and may start later.
void Domino_Divide::Handle(const R_37_DIVIDE& pk) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->SetStep(pk.nSTEP);
  Kelvane::ActionPlayer::Play(std::make_shared<Divide>(pk));
}

// Takes the message's times first, so that the lengths read below can include them, and replaces
// the hands by the playable ones. ActionRoutine therefore never sees the raw deal.
Domino_Divide::Divide::Divide(R_37_DIVIDE message) : pk(std::move(message)) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->AddTimes(pk.lANITIME);
  pk.lUSERS = Playable(pk.lUSERS);
  const float t6 = TimeOf(Key::SHOW_BONE_BOX);
  const float t7 = TimeOf(Key::BONE_BOX_OPEN_DELAY);
  const float t8 = TimeOf(Key::BONE_BOX_OPEN);
  // Card timers are reserved for the worst case: if all 28 bones went to the pile they would need
  // 84, which the 112 below covers.
  const float t9 = TimeOf(Key::DIVIDE_BONE_MOVE);
  const float t10 = TimeOf(Key::DIVIDE_BONE_MOVE_DELAY);
  // Three timers for fading in and two for fading out, as BoxOpenAndDivide takes them.
  tcStackBoxEnable = TimeContainer::Stack(5, t6, "DIVIDE_BOX_ENABLE");
  tcBoxOpenDelay = TimeContainer("DIVIDE_BOX_ENABLE", t7, false);
  tcStackBoxOpen = TimeContainer::Stack(2, t8, "DIVIDE_BOX_OPEN");
  // The light runs at 0.6 of the opening time: an opening of 1 second gives each of its three
  // steps 0.6 seconds.
  tcStackBoxLight = TimeContainer::Stack(3, 0.6f * t8, "DIVIDE_BOX_LIGHT");
  // A dealt bone takes two timers and a pile bone three.
  tcStackCard = TimeContainer::Stack(112, t9, "DIVIDE_CARD");
  // One delay per bone, dealt or sent to the pile, so 28 is enough for any split.
  tcStackCardDelay = TimeContainer::Stack(28, t10, "DIVIDE_CARD_DELAY");
}

platform::Routine Domino_Divide::Divide::ActionRoutine() {
  Domino_BoneBox* box = Domino_BoneBox::Get();
  // Without a box the action ends at once and no bones are dealt.
  if (!box) co_return;
  co_await box->StartCoroutine(box->BoxOpenAndDivide(pk.lUSERS, tcStackBoxEnable, tcBoxOpenDelay, tcStackBoxOpen,
                                                     tcStackBoxLight, tcStackCard, tcStackCardDelay));
}

TimeSequence Domino_Divide::Divide::GetAllTimeContainerList() {
  return TimeContainer::StackSum{TimeSequence(tcBoxOpenDelay), tcStackBoxEnable, tcStackBoxOpen, tcStackBoxLight,
                                 tcStackCard, tcStackCardDelay};
}
