/*
 * Runs the choice of the starting player: a row of bones is shown, picks are marked as they
 * arrive, and the result is played. The start and the result become actions for ActionPlayer,
 * while a pick changes the panel at once. Accepted picks gather in choiceInfoList, which the
 * result action counts when it is built and the result routine then walks, so they must be in
 * before the result is handled. A player who joined midway and got no choice message sees just the
 * starting player's blink. Clear puts bones, colliders and list back for the next round.
 */
#include "games/domino/DominoChoice.h"

#include <algorithm>
#include <stdexcept>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "games/domino/DominoCard.h"
#include "games/domino/DominoGameMain.h"
#include "games/domino/DominoMissionActions.h"
#include "games/domino/DominoPlayerPos.h"
#include "games/domino/DominoScene.h"
#include "games/domino/DominoTimer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Physics.h"
#include "shell/tween/CC.h"
#include "shell/tween/CommonCurve.h"
#include "table/TableSupport.h"

using platform::SpriteRenderer;
using platform::Vector3;

namespace {

using Key = Domino::EM_TIME_37;
using domino::TimeOf;

// Two sprites of each of the row's bones fade on a container of their own.
constexpr int kRowSprites = 2 * Domino_SunChoicePanel::kBones;
// Shared by the face sprite and its collider, so the area that takes a tap matches the picture.
const platform::Vector2 kBoneSize{1.2f, 2.4f};
// Scaled by 2.2 a bone is 2.64 wide and 5.28 high, so with a spacing of 4 a gap of 1.36 stays
// between neighbours.
constexpr float kRowScale = 2.2f;
constexpr float kRowSpacing = 4.0f;
// How far from the middle towards its hand a seat's picked bone lands.
constexpr float kLandingShare = 0.6f;

// True only with a controller present, the mid-join flag set and no choice message handled yet.
// Without a controller it is false, so a caller that got true may use the controller without
// testing it again.
bool ShouldSkip() {
  const Domino_GameMain* main = Domino_GameMain::Instance();
  return main && !main->bSunChoiceReceived && main->bMidJoinForSunChoiceSkipping;
}

void EndLogoSparkle() { TimeContainer::ContainClear("DOMINO_LOGO_TIME", false); }

void ShowSprite(SpriteRenderer* s, bool shown) {
  if (s) s->gameObject()->SetActive(shown);
}

void Tint(SpriteRenderer* s, platform::Color c) {
  if (s) s->color = c;
}

// A bone with index -1 stands for the back; SetCardSprite uses the same convention when a card has
// no info.
const std::string& BackPicture() {
  st37_BONE back;
  back.nIDX = -1;
  return DominoCardUtil::GetCardImage(back);
}

// The sprite is created first and then switched on or off, so the marks can exist from the start
// and ShowSprite merely has to toggle them.
SpriteRenderer* Picture(platform::GameObject* parent, const std::string& name, const std::string& sprite,
                        int order, bool active) {
  SpriteRenderer* s = table::WorldSprite(parent, name, sprite, "World", order, kBoneSize);
  s->gameObject()->SetActive(active);
  return s;
}

}  // namespace

// ---- Domino_SunChoiceCard ---------------------------------------------------------

void Domino_SunChoiceCard::SetCardSprite() {
  // Without info the back is drawn, so SetCard has to come before this call for a bone to turn
  // face up.
  if (SpriteRenderer* s = spr.get()) {
    st37_BONE back;
    back.nIDX = -1;
    s->sprite = DominoCardUtil::GetCardImage(info ? *info : back);
  }
}

// Sends the request and changes nothing on screen. The mark, the grey tint and the locked row
// follow when the pick comes back as R_37_CHOICE_BONE. A player who joined in the middle of the
// round sends nothing.
void Domino_SunChoiceCard::OnSelect() {
  const Domino_GameMain* main = Domino_GameMain::Instance();
  if (main && main->bMiddleJoin) return;
  S_37_CHOICE_BONE pick;
  // Build creates the bones in row order under one parent, so the sibling index equals the index
  // in the panel's cards: the third bone sends 2. Another child put among them, or a reordering,
  // would make the pick name the wrong bone.
  pick.nCHOICE = transform()->GetSiblingIndex();
  pick.send();
}

void Domino_SunChoiceCard::Clear() {
  if (platform::BoxCollider2D* c = col.get()) c->SetEnabled(true);
  info.reset();
  if (SpriteRenderer* s = spr.get()) {
    s->sprite = BackPicture();
    // Alpha 0 is where the next fade-in starts. The full red channel matters too: ChoiceResult
    // takes a bone with red 1 as not picked.
    s->color = platform::Color(1, 1, 1, 0);
  }
  ShowSprite(mySelect.get(), false);
  ShowSprite(otherSelect.get(), false);
}

void Domino_SunChoiceCard::OnPointerDown(platform::PointerEventData&) { OnSelect(); }

// ---- Domino_SunChoicePanel --------------------------------------------------------

Domino_SunChoicePanel* Domino_SunChoicePanel::Get() {
  // The container's out_of_range becomes nullptr here, so a message that arrives while no panel is
  // registered is passed over by the callers' null tests instead of throwing through a handler.
  try {
    return ResourceContainer::Get<Domino_SunChoicePanel>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// Switches the row on before any fade starts, then brings in the caption and the bones together.
// The caption has a fixed half second of its own and takes nothing from the stack.
platform::Routine Domino_SunChoicePanel::Show(R_37_CHOICE_SUN sun, TimeContainer::Stack tcStackShow) {
  if (platform::Transform* parent = cardParent.get()) parent->gameObject()->SetActive(true);
  const Domino_GameMain* main = Domino_GameMain::Instance();
  if (SpriteRenderer* caption = choiceText.get()) {
    // Someone who joined midway cannot pick, as OnSelect returns early for them, so the caption is
    // kept hidden.
    if (main && main->bMiddleJoin) {
      ShowSprite(caption, false);
    } else {
      ShowSprite(caption, true);
      CC::AlphaTween(caption, 1.0f, TimeContainer(0.5f));
    }
  }
  R_Sun = std::move(sun);
  co_await EnableCards(true, tcStackShow);
}

// Fades the whole row in or out, taking one timer for the face and one for the pad of each bone: 8
// bones use 16, which is kRowSprites. The tweens are started without being awaited; the routine
// itself only lets one frame pass.
platform::Routine Domino_SunChoicePanel::EnableCards(bool b, TimeContainer::Stack tcStack) {
  const float alpha = b ? 1.0f : 0.0f;
  for (const auto& ref : cards) {
    Domino_SunChoiceCard* card = ref.get();
    if (!card) continue;
    if (SpriteRenderer* s = card->spr.get()) CC::AlphaTween(s, alpha, tcStack.Pop());
    if (SpriteRenderer* p = card->pad.get()) CC::AlphaTween(p, alpha, tcStack.Pop());
  }
  co_await platform::NextFrame{};
}

platform::Routine Domino_SunChoicePanel::HideRoutine(TimeContainer::Stack tcStackClose) {
  co_await EnableCards(false, tcStackClose);
  // An inactive row also makes OnBoneColorChanged return early.
  if (platform::Transform* parent = cardParent.get()) parent->gameObject()->SetActive(false);
}

// Screen position 0 is the own seat; any other value is another player's pick. The index test at
// the top is what lets ChoiceResult later use nCHOICE as an index into cards without a test of its
// own, so a pick must not enter the list by another way.
void Domino_SunChoicePanel::ChoiceBoneSelect(int nPlayer, int boneIdx, const R_37_CHOICE_BONE& BoneInfo) {
  if (boneIdx < 0 || boneIdx >= static_cast<int>(cards.size()) || !cards[static_cast<std::size_t>(boneIdx)].get()) {
    platform::Log::Warning("domino: a choice pick names bone " + std::to_string(boneIdx) +
                           ", which the row does not hold; skipped");
    return;
  }
  Domino_SunChoiceCard* card = cards[static_cast<std::size_t>(boneIdx)].get();
  // The length of this list decides how many timers the result action reserves for fading and for
  // moving bones.
  choiceInfoList.push_back(BoneInfo);
  table::PlayEffect("E_BoneClick", 1.0f);
  // Grey does more than mark the bone: its red of 0.5 keeps the bone out of the fade for unpicked
  // ones in ChoiceResult. A tint with red 1 would make a picked bone vanish there.
  const platform::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
  Tint(card->spr.get(), grey);
  Tint(card->pad.get(), grey);
  if (nPlayer != 0) {
    ShowSprite(card->otherSelect.get(), true);
    // Another player's pick blocks just this bone; the rest of the row stays open for the own
    // pick.
    if (platform::BoxCollider2D* c = card->col.get()) c->SetEnabled(false);
    return;
  }
  // The own pick ends the own countdown and locks the whole row.
  TimeContainer::Clear("CHOICESUN_TIMER", false);
  ShowSprite(card->mySelect.get(), true);
  SetBoneColliders(false);
}

// Plays the result in fixed steps: unpicked bones fade while picked ones fly to their seats, a
// pause follows, the picked bones turn face up, the starting player's ring blinks, and the row is
// hidden. The turn waits for the flight, and hiding waits for the blink.
platform::Routine Domino_SunChoicePanel::ChoiceResult(R_37_CHOICERESULT result, TimeContainer::Stack tcStackCardClear,
                                                      TimeContainer::Stack tcStackCardMove, TimeContainer tcAniDelay,
                                                      TimeContainer tcSunEff, TimeContainer::Stack tcStackHide) {
  table::PlayEffect("E_BoneMove", 1.0f);
  if (SpriteRenderer* caption = choiceText.get()) CC::AlphaTween(caption, 0.0f, TimeContainer(0.5f));
  // Bones nobody picked are still white: they fade out.
  for (const auto& ref : cards) {
    Domino_SunChoiceCard* card = ref.get();
    // The exact comparison works because red is set to exactly 1 by Build and Clear and to 0.5 by
    // a pick; it is not a computed value.
    if (!card || !card->spr.get() || card->spr->color.r != 1.0f) continue;
    CC::AlphaTween(card->spr.get(), 0.0f, tcStackCardClear.Pop());
    if (SpriteRenderer* p = card->pad.get()) CC::AlphaTween(p, 0.0f, tcStackCardClear.Pop());
  }

  // Picks kept in the list name a bone of the row; their pickers may have
  // left meanwhile, and then their bone stays where it lies.
  platform::Coroutine last;
  for (const R_37_CHOICE_BONE& entry : choiceInfoList) {
    Domino_SunChoiceCard* card = cards[static_cast<std::size_t>(entry.nCHOICE)].get();
    // The seat is looked up now and not when the pick came in, since the seating may have changed
    // since then. A negative position means the serial has no seat.
    const int position = domino::PositionOf(entry.stUSER.nSERIAL, "a choice pick");
    if (!card || position < 0) continue;
    platform::Transform* landing = position < static_cast<int>(playerChoicedCardTrans.size())
                                       ? playerChoicedCardTrans[static_cast<std::size_t>(position)].get()
                                       : nullptr;
    if (!landing) continue;
    // The moves start in the same frame and share one length, so awaiting the last one is enough
    // for the whole group.
    last = CC::Move(card, landing->position(), tcStackCardMove.Pop(), TweenCurve(CommonCurve::EaseIO()));
  }
  // With no picks, or no landing point found, no move was started and there is nothing to wait
  // for.
  if (last.running()) co_await last;
  co_await CC::Wait(this, tcAniDelay);

  table::PlayEffect("E_BoneClick", 1.0f);
  // A second pass over the same picks reveals them. The grey has to be replaced by white, or the
  // faces would show darkened, and info has to be set before the sprite is chosen. A bone whose
  // picker has left is turned as well, in its place in the row.
  for (const R_37_CHOICE_BONE& entry : choiceInfoList) {
    Domino_SunChoiceCard* card = cards[static_cast<std::size_t>(entry.nCHOICE)].get();
    if (!card) continue;
    ShowSprite(card->mySelect.get(), false);
    ShowSprite(card->otherSelect.get(), false);
    Tint(card->pad.get(), platform::Color::white());
    Tint(card->spr.get(), platform::Color::white());
    card->SetCard(entry.stBONE);
    card->SetCardSprite();
  }
  co_await SunEff(result.stSUN.nSERIAL, tcSunEff);
  co_await HideRoutine(tcStackHide);
}

// Finds the starting player's seat timer and waits for its blink. If the serial has no position,
// or the seat has no timer, it returns at once, so the result goes straight on to hiding the row.
platform::Routine Domino_SunChoicePanel::SunEff(int serial, TimeContainer tc) {
  const int position = domino::PositionOf(serial, "the first player");
  Domino_GameMain* main = Domino_GameMain::Instance();
  Domino_PlayerPos* seat = main && position >= 0 ? main->Player(position) : nullptr;
  Domino_Timer* timer = seat ? seat->timer.get() : nullptr;
  if (!timer) {
    if (position >= 0)
      platform::Log::Warning("domino: the first player's position " + std::to_string(position) +
                             " has no seat timer; it does not blink");
    co_return;
  }
  // The blink is started on the timer component, not on the panel, and merely awaited from here.
  co_await timer->StartCoroutine(timer->SunPlayerEff(std::move(tc)));
}

platform::Routine Domino_SunChoicePanel::PlaySkippedResultRoutine(R_37_CHOICERESULT result, TimeContainer tcSunEff) {
  co_await SunEff(result.stSUN.nSERIAL, std::move(tcSunEff));
}

// Lets the message handler, which is no coroutine, start the blink and return at once; the panel
// hosts the routine.
void Domino_SunChoicePanel::PlaySkippedResult(const R_37_CHOICERESULT& result, TimeContainer tcSunEff) {
  StartCoroutine(PlaySkippedResultRoutine(result, std::move(tcSunEff)));
}

// Called with false after the own pick and when the choice opens while bIsWaitPlaying is set. The
// colliders come back on through each card's Clear.
void Domino_SunChoicePanel::SetBoneColliders(bool bEnabled) {
  for (const auto& ref : cards)
    if (Domino_SunChoiceCard* card = ref.get())
      if (platform::BoxCollider2D* c = card->col.get()) c->SetEnabled(bEnabled);
}

// Picked bones have been moved to the seats, so each is put back to the place Build recorded under
// the same index. The list must be emptied too, or the next result would count and move last
// round's picks.
void Domino_SunChoicePanel::Clear() {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Domino_SunChoiceCard* card = cards[i].get();
    if (!card) continue;
    if (i < cardOrgPoss.size()) card->transform()->SetPosition(cardOrgPoss[i]);
    card->Clear();
  }
  choiceInfoList.clear();
}

// Redraws the revealed bones while the row is on show. Cards without info are passed over, and
// SetCardSprite asks for the picture afresh.
void Domino_SunChoicePanel::OnBoneColorChanged() {
  platform::Transform* parent = cardParent.get();
  if (!parent || !parent->gameObject()->activeSelf()) return;
  const std::string& back = BackPicture();
  for (const auto& ref : cards) {
    Domino_SunChoiceCard* card = ref.get();
    if (!card || !card->gameObject()->activeSelf() || !card->info || !card->spr.get()) continue;
    if (card->spr->sprite != back) card->SetCardSprite();
  }
}

// The controller has to exist before this runs, because its two hooks are filled here and not
// later.
Domino_SunChoicePanel* Domino_SunChoicePanel::Build(platform::GameObject* parent) {
  auto* root = platform::GameObject::Create("DominoSunChoice", parent);
  auto* panel = root->AddComponent<Domino_SunChoicePanel>();
  panel->id = "DominoSunChoice";

  auto* caption = platform::GameObject::Create("ChoiceText", root);
  caption->transform()->SetPosition({0, 9, 0});
  auto* text = caption->AddComponent<SpriteRenderer>();
  text->sprite = "domino_choice_text";
  text->sortingLayerName = "World";
  text->sortingOrder = 70;
  text->drawMode = platform::SpriteDrawMode::Sliced;
  text->size = {30, 4};
  // The caption starts transparent and inactive; Show switches it on and then fades it up.
  text->color = platform::Color(1, 1, 1, 0);
  caption->SetActive(false);
  panel->choiceText = text;

  auto* row = platform::GameObject::Create("Cards", root);
  panel->cardParent = row->transform();
  for (int i = 0; i < kBones; ++i) {
    auto* go = platform::GameObject::Create("ChoiceCard" + std::to_string(i), row);
    // The scale sits on the bone's object, so its pad, marks and collider grow with it.
    go->transform()->SetLocalScale({kRowScale, kRowScale, 1});
    // Subtracting 3.5 centres eight bones on x = 0: bone 0 lies at -14, bone 7 at 14. Another
    // value of kBones would need another offset.
    go->transform()->SetPosition({kRowSpacing * (static_cast<float>(i) - 3.5f), 0, 0});
    auto* face = go->AddComponent<SpriteRenderer>();
    face->sprite = BackPicture();
    face->sortingLayerName = "World";
    face->sortingOrder = 72;
    face->drawMode = platform::SpriteDrawMode::Sliced;
    face->size = kBoneSize;
    face->color = platform::Color(1, 1, 1, 0);
    auto* collider = go->AddComponent<platform::BoxCollider2D>();
    collider->size = kBoneSize;
    auto* card = go->AddComponent<Domino_SunChoiceCard>();
    card->spr = face;
    card->col = collider;
    // The sorting orders stack the parts: pad 71 under the face 72, and both marks 73 on top.
    card->pad = Picture(go, "Pad", "domino_pad", 71, true);
    card->pad->transform()->SetLocalPosition({0, -0.1f, 0});
    card->pad->color = platform::Color(1, 1, 1, 0);
    card->mySelect = Picture(go, "MySelect", "domino_choice_my", 73, false);
    card->otherSelect = Picture(go, "OtherSelect", "domino_choice_other", 73, false);
    panel->cards.emplace_back(card);
    // Read back after placing, in the same order as cards, so that one index serves both lists in
    // Clear.
    panel->cardOrgPoss.push_back(go->transform()->position());
  }
  row->SetActive(false);

  // One landing point per seat, in order of screen position, since ChoiceResult indexes this list
  // with what PositionOf returns. A hand at y = -10 would give a landing at y = -6.
  for (int p = 0; p < DominoWiring::kSeats; ++p) {
    auto* landing = platform::GameObject::Create("PlayerChoicedCard" + std::to_string(p), root);
    const Vector3 hand = DominoWiring::HandAt(p);
    landing->transform()->SetPosition({hand.x * kLandingShare, hand.y * kLandingShare, 0});
    panel->playerChoicedCardTrans.emplace_back(landing->transform());
  }

  if (Domino_GameMain* main = Domino_GameMain::Instance()) {
    // The hooks keep a Ref and test it on each call instead of holding the bare pointer, so they
    // do nothing once it yields null.
    platform::Ref<Domino_SunChoicePanel> held(panel);
    main->clearChoicePanel = [held] {
      if (Domino_SunChoicePanel* p = held.get()) p->Clear();
    };
    main->choicePanelColorChanged = [held] {
      if (Domino_SunChoicePanel* p = held.get()) p->OnBoneColorChanged();
    };
  }
  return panel;
}

// ---- Domino_ChoiceSun ---------------------------------------------------------------

void Domino_ChoiceSun::Func() {
  // A message that cannot be read yields nothing and is dropped, leaving step and panel as they
  // were.
  if (auto pk = wire::TryRead<R_37_CHOICE_SUN>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino_ChoiceSun::Handle(const R_37_CHOICE_SUN& pk) {
  Domino_GameMain* main = Domino_GameMain::Instance();
  if (main) main->SetStep(pk.nSTEP);
  Kelvane::ActionPlayer::Play(std::make_shared<ChoiceSun>(pk));
  // From here on ShouldSkip is false, so later picks and the full result are shown even to a
  // player who joined midway.
  if (main) main->bSunChoiceReceived = true;
  EndLogoSparkle();
}

// The message's own times go to the controller before TimeOf is asked for a length. nSTEPTIME is
// in milliseconds: 15000 gives a countdown of 15 seconds.
Domino_ChoiceSun::ChoiceSun::ChoiceSun(R_37_CHOICE_SUN info) : _info(std::move(info)) {
  Domino_GameMain* main = Domino_GameMain::Instance();
  if (main) main->AddTimes(_info.lANITIME);
  _tcStackOpen = TimeContainer::Stack(kRowSprites, TimeOf(Key::CHOICE_SUN_SHOW_BONE_TIME), "CHOICESUN_SHOW");
  // Only the own countdown plays this length; the action just holds it so
  // that a later "Card" action can end it.
  if (!main || !main->bMiddleJoin)
    _tcTimer = TimeContainer("CHOICESUN_TIMER", static_cast<float>(_info.nSTEPTIME) / 1000.0f, false);
}

platform::Routine Domino_ChoiceSun::ChoiceSun::ActionRoutine() {
  Domino_SunChoicePanel* panel = Domino_SunChoicePanel::Get();
  if (!panel) co_return;
  const Domino_GameMain* main = Domino_GameMain::Instance();
  // While bIsWaitPlaying is set the row is shown but takes no taps.
  if (main && main->bIsWaitPlaying) panel->SetBoneColliders(false);
  co_await panel->StartCoroutine(panel->Show(_info, _tcStackOpen));
}

TimeSequence Domino_ChoiceSun::ChoiceSun::GetAllTimeContainerList() {
  // With no countdown, as for a player who joined midway, just the fade-in timers are reported.
  if (!_tcTimer) return TimeSequence(_tcStackOpen);
  return TimeContainer::StackSum{TimeSequence(_tcStackOpen), TimeSequence(_tcTimer)};
}

// ---- Domino_ChoiceBone --------------------------------------------------------------

void Domino_ChoiceBone::Func() {
  if (auto pk = wire::TryRead<R_37_CHOICE_BONE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino_ChoiceBone::Handle(const R_37_CHOICE_BONE& pk) {
  // A player who came in after the choice began does not see the picks.
  if (ShouldSkip()) {
    EndLogoSparkle();
    return;
  }
  // A pick from a serial without a seat is dropped. The others are applied right away rather than
  // queued as actions, so the list is current when the result action counts it.
  const int position = domino::PositionOf(pk.stUSER.nSERIAL, "a choice pick");
  if (position < 0) return;
  if (Domino_SunChoicePanel* panel = Domino_SunChoicePanel::Get()) panel->ChoiceBoneSelect(position, pk.nCHOICE, pk);
}

// ---- Domino_ChoiceError -------------------------------------------------------------

void Domino_ChoiceError::Func() { (void)wire::TryRead<R_37_CHOICE_ERROR>(SubGameSocket::m_bytebuffer); }

// ---- Domino_ChoiceResult ------------------------------------------------------------

void Domino_ChoiceResult::Func() {
  if (auto pk = wire::TryRead<R_37_CHOICERESULT>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino_ChoiceResult::Handle(const R_37_CHOICERESULT& pk) {
  Domino_GameMain* main = Domino_GameMain::Instance();
  if (main) main->SetStep(pk.nSTEP);
  // The normal path queues the whole show. Past this branch ShouldSkip was true, which proves main
  // is not null and allows its use below.
  if (!ShouldSkip()) {
    Kelvane::ActionPlayer::Play(std::make_shared<ChoiceResult>(pk));
    return;
  }
  // Only the starting player's blink, with the table's own length for it
  // when it has one; the message's times are not taken on this path.
  EndLogoSparkle();
  const float seconds = main->CheckTimeExist(Key::CHOICE_SUN_SHOW_SUN) ? main->GetTime(Key::CHOICE_SUN_SHOW_SUN)
                                                                        : Domino_GameMain::SUN_RESULT_SHOW_TIME;
  if (Domino_SunChoicePanel* panel = Domino_SunChoicePanel::Get())
    panel->PlaySkippedResult(pk, TimeContainer("CHOICERESULT_SUN_EFF", seconds, false));
}

// Counts the picks at the moment the message is handled. With 4 picks, 16 - 8 = 8 timers serve the
// 4 untouched bones, two each, and the moves get 8.
Domino_ChoiceResult::ChoiceResult::ChoiceResult(R_37_CHOICERESULT info) : _info(std::move(info)) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->AddTimes(_info.lANITIME);
  const Domino_SunChoicePanel* panel = Domino_SunChoicePanel::Get();
  const int n = panel ? panel->GetChoicedBoneCount() : 0;
  const float tMove = TimeOf(Key::CHOICE_SUN_BONE_MOVE);
  // The lower bound of 0 keeps the size from turning negative if the list holds more than 8 picks:
  // 9 would give -2.
  _tcStackCardClear = TimeContainer::Stack(std::max(0, kRowSprites - 2 * n), tMove, "CHOICERESULT_CARD_CLEAR");
  _tcStackCardMove = TimeContainer::Stack(2 * n, tMove, "CHOICERESULT_CARD_MOVE");
  _tcAniDelay = TimeContainer("CHOICERESULT_ANI_DELAY", TimeOf(Key::CHOICE_SUN_OPEN_BONE), false);
  _tcSunEff = TimeContainer("CHOICERESULT_SUN_EFF", TimeOf(Key::CHOICE_SUN_SHOW_SUN), false);
  _tcStackHide = TimeContainer::Stack(kRowSprites, TimeOf(Key::CHOICE_SUN_SHOW_BONE_TIME), "CHOICERESULT_HIDE");
  // Joins the three stacks into one sum; GetAllTimeContainerList adds the pause and the blink to
  // it.
  _tcStackSum = TimeContainer::StackSum{_tcStackCardClear, _tcStackCardMove, _tcStackHide};
}

platform::Routine Domino_ChoiceResult::ChoiceResult::ActionRoutine() {
  Domino_SunChoicePanel* panel = Domino_SunChoicePanel::Get();
  if (!panel) co_return;
  co_await panel->StartCoroutine(panel->ChoiceResult(_info, _tcStackCardClear, _tcStackCardMove, _tcAniDelay,
                                                     _tcSunEff, _tcStackHide));
}

TimeSequence Domino_ChoiceResult::ChoiceResult::GetAllTimeContainerList() {
  return TimeContainer::StackSum{TimeSequence(_tcAniDelay), TimeSequence(_tcSunEff), TimeSequence(_tcStackSum)};
}

// ---- Wiring ---------------------------------------------------------------------------

void AddDominoChoiceHandlers(platform::GameObject* host) {
  host->AddComponent<Domino_ChoiceSun>();
  host->AddComponent<Domino_ChoiceBone>();
  host->AddComponent<Domino_ChoiceError>();
  host->AddComponent<Domino_ChoiceResult>();
  host->AddComponent<Domino_SetMission>();
  host->AddComponent<Domino_MissionState>();
}
