/*
 * Runs a seat of the table: its bones, scores, special hand, turn timer, bet balloon, fold and win
 * effects, together with the pad the seat lies on. SetPad ties a player to a pad, and from then on
 * the player drives the pad's guides, timer and animation through that link. The cards list holds
 * the hand in playing order, and its positions decide the pair scores, the request for a new order
 * and the anchors. Effects run as coroutines, while GameClear puts a seat back for the next round.
 * The templates at the end build the objects these methods expect, and leave out some parts on
 * other players' pads, hence the null checks.
 */
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Pots.h"

#include <algorithm>
#include <utility>

#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "games/domino99/Domino99Card.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Jokbo.h"
#include "games/domino99/Domino99Room.h"
#include "games/domino99/Domino99Score.h"
#include "games/domino99/Domino99Sender.h"
#include "games/domino99/Domino99Timer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/tween/CC.h"
#include "shell/ui/UGUIUtil.h"
#include "shell/ui/UiBuild.h"
#include "table/ClickTrigger.h"
#include "table/GamePlayer.h"
#include "table/GameStepHandler.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

namespace Domino99 {

using platform::Vector3;

namespace {

const platform::Color kGrey(0.5f, 0.5f, 0.5f, 1);
// The balloon's word and, under it, its amount, in world units from the
// balloon's centre; the balloon's picture is drawn 18 by 6.3 units round it
// (its stand-in a frame of 1.5 units, scaled), holding both and no more, so
// that its edges keep off the neighbouring seats' money; its labels keep
// their own size.
constexpr float kBalloonWordY = 1.45f;
// Below the centre. Both heights are divided by the balloon's scale when the labels are placed,
// since the labels are its children.
constexpr float kBalloonAmountY = -1.75f;
const Vector3 kBalloonScale{12, 4.2f, 1};
// Undoes the parent's scale: 12 times 1/12 and 4.2 times 1/4.2 both give 1, so the text is not
// stretched with the balloon.
const Vector3 kBalloonLabelScale{1 / kBalloonScale.x, 1 / kBalloonScale.y, 1};

// Reads one timing from the scene's control object through a pointer to member, or gives the
// fallback when the scene has none.
float ControlTime(float Domino99_ControlVariable::*field, float fallback) {
  Domino99_ControlVariable* v = Domino99_ControlVariable::Find();
  return v ? v->*field : fallback;
}

void SetSkeletonAlpha(platform::SkeletonRendererBase* s, float a) {
  if (s) s->Skeleton().SetA(a);
}

void Show(platform::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

// ---- Domino99_PlayerPos ------------------------------------------------------------

Domino99_PlayerPos* Domino99_PlayerPos::At(int roomIdx) { return ResourceContainer::Get<Domino99_PlayerPos>(roomIdx); }

// Copies the references to the anchors and the wall flags; the anchors themselves do not move. The
// copy goes member by member, so a new field of the class has to be added here too.
void Domino99_PlayerPos::SendData(Domino99_PlayerPos* target) const {
  if (!target || target == this) return;
  target->playerItemPos = playerItemPos;
  target->userPos = userPos;
  target->hideUserPos = hideUserPos;
  target->bonePos = bonePos;
  target->bonePos_P3 = bonePos_P3;
  target->bonePos_P4 = bonePos_P4;
  target->scorePos = scorePos;
  target->scoreBGPos = scoreBGPos;
  target->jokboPos = jokboPos;
  target->bornJokboPos = bornJokboPos;
  target->jokboSparklePos = jokboSparklePos;
  target->bettingPos = bettingPos;
  target->goldPos = goldPos;
  target->foldCardPosL = foldCardPosL;
  target->foldCardPosR = foldCardPosR;
  target->betChatL = betChatL;
  target->betChatR = betChatR;
  target->isRightSide = isRightSide;
  target->isNearWall = isNearWall;
  target->isSecondNearWall = isSecondNearWall;
  // GameUserPosition on the same object holds its own copy of these two, which would otherwise
  // still name the old places.
  if (auto* anchor = target->gameObject()->GetComponent<GameUserPosition>()) {
    anchor->userPos = userPos;
    anchor->hideUserPos = hideUserPos;
  }
}

// ---- Domino99_PlayerPad ------------------------------------------------------------

void Domino99_PlayerPad::Awake() {
  // The pad's world canvas takes taps through the table's camera.
  for (platform::Canvas* canvas : gameObject()->GetComponentsInChildren<platform::Canvas>(true))
    if (!canvas->worldCamera) canvas->worldCamera = platform::Camera::main();
  // The message carries an untyped value, so a payload that is not a player is ignored.
  RegisterMessage("OnPop", [this](const platform::Value& v) {
    if (v.is<Domino99_Player*>()) OnPop(v.as<Domino99_Player*>());
  });
}

// Puts a seat view on this pad and links the two. The own pad enlarges and moves the photo, labels
// and ring; another pad puts them back to the places recorded when the view was built, since the
// view may have lain on the own pad before.
void Domino99_PlayerPad::SetPad(Domino99_Player* player) {
  if (!player) return;
  platform::Transform* seat = player->transform();
  seat->SetParent(transform());
  if (platform::Transform* at = playerPos.get()) seat->SetPosition(at->position());
  player->pad = this;
  if (isPlayer) {
    // The own pad's larger photo and its labels below it. A part that
    // stretches over its parent (the picture over its mask) already takes
    // the mask's size; a size of its own would grow it past the mask.
    if (auto* r = player->photoZoneCircle.get()) {
      r->SetLocalPosition({-177.9f, 19, 0});
      r->SetSizeDelta({180, 178});
    }
    for (auto* r : {player->photoMask.get(), player->photo.get()})
      if (r && r->anchorMin() == r->anchorMax()) r->SetSizeDelta({104, 104});
    // Nick and money under the photo, left of the raise pad's column and
    // inside the pad's bottom edge.
    if (auto* r = player->nickName.get()) r->SetLocalPosition({-177.9f, -50, 0});
    if (auto* r = player->haveMoney.get()) r->SetLocalPosition({-177.9f, -76, 0});
    // The turn ring around the photo in its new place, a little larger.
    if (auto* ring = player->ring.get(); ring && player->photoZoneCircle) {
      // Has to follow the photo's move above, because the ring takes over its new position.
      ring->SetAnchoredPosition(player->photoZoneCircle->anchoredPosition());
      ring->SetSizeDelta({120, 120});
    }
  } else {
    // An empty size marks a part that was not recorded, and such a part keeps its present layout
    // instead of shrinking to nothing.
    auto restore = [](platform::RectTransform* r, const Domino99_Player::Place& place) {
      if (!r || place.size == platform::Vector2{}) return;
      r->SetAnchoredPosition(place.at);
      r->SetSizeDelta(place.size);
    };
    restore(player->photoZoneCircle.get(), player->photoPlace);
    restore(player->ring.get(), player->ringPlace);
    restore(player->nickName.get(), player->nickPlace);
    restore(player->haveMoney.get(), player->moneyPlace);
  }
  if (platform::Image* frame = player->frame.get()) frame->color.a = isPlayer ? 0.0f : 1.0f;
  if (ClickTrigger* trigger = eventTrigger.get()) {
    // Cleared first, so that calling SetPad again does not leave two handlers and send two
    // requests for one tap. The handler holds a Ref and does nothing once the player is gone.
    trigger->Clear();
    platform::Ref<Domino99_Player> held(player);
    trigger->Add([held] {
      if (Domino99_Player* p = held.get()) p->ClickCardMix();
    });
  }
}

// Takes off what belongs to the present player before the pad goes to its pool: the timer picture
// and the tap handler, which would otherwise still call that player on the pad's next use.
void Domino99_PlayerPad::Back() {
  SetActiveTimer(false);
  if (ClickTrigger* trigger = eventTrigger.get()) trigger->Clear();
  ResourcePool::Push(this);
}

// Fades the pad in or out over tc, or sets its alpha at once when tc is empty. The returned
// coroutine covers the pad's own fade and is empty when nothing was tweened.
platform::Coroutine Domino99_PlayerPad::SetActiveAlpha(bool active, TimeContainer tc, Domino99_Player* player) {
  platform::Coroutine fade;
  if (platform::CanvasGroup* group = cg.get()) {
    const float from = active ? 0.0f : 1.0f;
    const float to = active ? 1.0f : 0.0f;
    if (tc)
      fade = CC::AlphaTween(group, from, to, tc);
    else
      group->alpha = to;
    // Input switches at once, not at the end of the fade, so a pad on its way out takes no more
    // taps.
    group->interactable = active;
    group->blocksRaycasts = active;
  }
  // With a player given, its bones and a visible bet balloon fade out over one second, whichever
  // way the pad goes. The returned coroutine does not wait for these fades.
  if (player) {
    for (Domino99_Card* card : player->Cards())
      if (platform::SpriteRenderer* r = card->render.get()) CC::AlphaTween(r, 0.0f, TimeContainer(1.0f));
    if (platform::SkeletonAnimation* balloon = player->betType.get(); balloon && balloon->gameObject()->activeSelf())
      CC::AlphaTween(balloon, 0.0f, TimeContainer(1.0f));
  }
  return fade;
}

// Switches tapping for a new bone order. The guide is dimmed to half rather than hidden, and a pad
// without a trigger, such as another player's, is left alone.
void Domino99_PlayerPad::SetActiveMix(bool isActive) {
  ClickTrigger* trigger = eventTrigger.get();
  if (!trigger) return;
  UGUIUtil::SetAlpha(mixGuide.get(), isActive ? 1.0f : 0.5f);
  trigger->gameObject()->SetActive(isActive);
}

void Domino99_PlayerPad::SetActiveWait(bool isActive) { Show(waitGuide.get(), isActive); }

void Domino99_PlayerPad::SetActiveShuffleButton(bool isActive) {
  if (platform::GameObject* button = shuffleButton.get()) button->SetActive(isActive);
}

void Domino99_PlayerPad::SetActiveTimer(bool isActive) {
  if (platform::Image* bg = background.get()) bg->sprite = isActive ? timerSprite : bgSprite;
}

// The button goes away with the first press, so a second request needs the button to be shown
// again.
void Domino99_PlayerPad::ClickShuffle() {
  Domino99_Sender::Req_DoShuffle();
  SetActiveShuffleButton(false);
}

// ---- Domino99_Player ------------------------------------------------------------------

GamePlayer* Domino99_Player::View() const { return gameObject()->GetComponent<GamePlayer>(); }

// Gives -1 without a view, and also after PlayerClear; callers then have to expect no seat
// position.
int Domino99_Player::RoomIdx() const {
  const GamePlayer* view = View();
  return view ? view->roomIdx : -1;
}

// Leaves out references whose card is gone, so an index into the result can differ from the index
// into cards.
std::vector<Domino99_Card*> Domino99_Player::Cards() const {
  std::vector<Domino99_Card*> out;
  for (const auto& c : cards)
    if (Domino99_Card* card = c.get()) out.push_back(card);
  return out;
}

// The last digit of the two bones' sum: values 7 and 8 make 15 and so 5. A negative second index
// scores one bone alone, and a position without a card counts as 0.
int Domino99_Player::PairValue(int first, int second) const {
  auto value = [&](int i) {
    const Domino99_Card* card = i >= 0 && i < static_cast<int>(cards.size()) ? cards[static_cast<std::size_t>(i)].get() : nullptr;
    return card ? card->GetCardValue() : 0;
  };
  return (value(first) + (second >= 0 ? value(second) : 0)) % 10;
}

void Domino99_Player::DealerOn() {
  isDealer = true;
  Show(dealerMark.get(), true);
}

void Domino99_Player::DealerOff() {
  isDealer = false;
  Show(dealerMark.get(), false);
}

// Empties the chair. The bones, scores and running effects are not touched here; GameClear deals
// with those.
void Domino99_Player::PlayerClear() {
  if (GamePlayer* view = View()) {
    view->Clear();
    view->roomIdx = -1;
  }
  isPlay = false;
  isSit = false;
  DealerOff();
}

// Returns the seat to its state before a deal: round flags and money go back to their defaults,
// cards and scores to their pools, and balloon, timer and win effect are switched off. The player
// stays seated.
void Domino99_Player::GameClear() {
  GamePlayer* view = View();
  if (view && view->userPhoto) view->userPhoto->color = platform::Color::white();
  isFold_ = false;
  isAddCard = false;
  isPlay = false;
  _mixPattern = MIXPATTERN::MIX_3CARD_1ST;
  Show(s_winAni.get(), false);
  Show(winGold.get(), false);
  Show(s_winAniCircle.get(), false);
  Show(s_AllIn.get(), false);
  // The win effect moves this object up by 9 and shrinks it by 0.2, so its starting place and
  // scale have to be restored. The place is the one given in MakeSeatView.
  if (platform::SkeletonAnimation* win = s_winAni.get()) {
    win->transform()->SetLocalPosition({0, -10, 0});
    win->transform()->SetLocalScale(Vector3::one());
  }
  movePotGold.reset();
  firstBetMoney = 0;
  thisBetMoney = 0;
  winType = -1;
  resultMoney = 0;
  resultHaveMoney = 0;
  // The views go back before the list is emptied, as the list is what finds them.
  for (Domino99_Card* card : Cards()) card->Back();
  cards.clear();
  ClearJokbo();
  OffBetType();
  OffTimer();
  PlayWinEffect(false);
  if (Domino99_PlayerPad* p = pad.get()) {
    p->SetActiveMix(false);
    if (Domino99_JokboSpineAni* spine = p->jokboSpine.get()) spine->Clear();
  }
}

// Marks the seat as folded. The own bones turn grey where they lie and stay readable, with scores,
// re-arranging and the button bar switched off; another seat's bones also slide together to its
// fold anchor. GameClear gives the photo its colour back.
void Domino99_Player::Fold() {
  isFold_ = true;
  GamePlayer* view = View();
  const bool own = view && GameUtils::CheckMySerial(view->roomSerial);
  const std::vector<Domino99_Card*> bones = Cards();
  if (own) {
    for (Domino99_Card* card : bones)
      if (platform::SpriteRenderer* r = card->render.get()) r->color = kGrey;
    for (Domino99_Score* s : {score1.get(), score2.get()})
      if (s) s->OnFold(true);
  } else if (Domino99_PlayerPos* pos = Domino99_PlayerPos::At(RoomIdx())) {
    // A seat on the right folds to its left anchor and a seat on the left to its right one.
    platform::Transform* target = pos->isRightSide ? pos->foldCardPosL.get() : pos->foldCardPosR.get();
    const float seconds = ControlTime(&Domino99_ControlVariable::foldMoveTime, 0.3f);
    const int n = static_cast<int>(bones.size());
    for (int k = 0; k < n; ++k) {
      Domino99_Card* card = bones[static_cast<std::size_t>(k)];
      if (platform::SpriteRenderer* r = card->render.get()) r->color = kGrey;
      if (target) CC::Move(card, target->position(), TimeContainer("FOLD_CARD_MOVE", seconds, false));
      // Fans the bones by 5 degrees, the last one straight: three bones get 10, 5 and 0. They turn
      // even when the seat has no fold anchor.
      card->RotateCard(5.0f * static_cast<float>(n - 1 - k), TimeContainer("FOLD_CARD_ROTATE", seconds, false), false);
    }
  }
  if (view && view->userPhoto) view->userPhoto->color = kGrey;
  if (own) {
    if (Domino99_PlayerPad* p = pad.get()) p->SetActiveMix(false);
    if (Domino99_GameUi* bar = Domino99_GameUi::Find()) bar->SetDisableAllButton(false);
  }
}

// Takes the whole new hand, not just the bone that was added. The flag makes the second score
// count two bones, and the pattern starts the four-bone cycle of re-arranging.
void Domino99_Player::AddCard(std::vector<Domino99_Card*> newList) {
  cards.assign(newList.begin(), newList.end());
  _mixPattern = MIXPATTERN::MIX_4CARD_1ST;
  isAddCard = true;
}

// Needs at least three bones. GetMixList re-orders cards at once, ahead of the server's answer;
// the views move when that answer arrives as BoneReMod, which then replaces the list with the
// accepted order.
void Domino99_Player::ClickCardMix() {
  if (cards.size() > 2) Domino99_Sender::Req_BoneMod(GetMixList());
}

// Swaps places in the list without moving the views. An index outside the hand makes it do
// nothing, so a pattern meant for more bones than are held is harmless.
void Domino99_Player::ChangeCardIdx(int first, int second) {
  const int n = static_cast<int>(cards.size());
  if (first < 0 || second < 0 || first >= n || second >= n) return;
  std::swap(cards[static_cast<std::size_t>(first)], cards[static_cast<std::size_t>(second)]);
}

// Steps to the next arrangement and returns it as the bones to propose. Calling it has a lasting
// effect: both the order in cards and the pattern advance.
std::vector<stBONE> Domino99_Player::GetMixList() {
  bool fourBones = false;
  switch (_mixPattern) {
    // With three bones the two patterns alternate and bring another bone to the single third place
    // on each tap: a b c becomes c b a, then c a b, then b a c.
    case MIXPATTERN::MIX_3CARD_1ST: ChangeCardIdx(0, 2); _mixPattern = MIXPATTERN::MIX_3CARD_2ND; break;
    case MIXPATTERN::MIX_3CARD_2ND: ChangeCardIdx(1, 2); _mixPattern = MIXPATTERN::MIX_3CARD_1ST; break;
    // With four bones a tap re-pairs the hand: a b c d becomes d b c a, which pairs d with b and c
    // with a.
    case MIXPATTERN::MIX_4CARD_1ST: ChangeCardIdx(0, 3); _mixPattern = MIXPATTERN::MIX_4CARD_2ND; fourBones = true; break;
    case MIXPATTERN::MIX_4CARD_2ND: ChangeCardIdx(0, 2); _mixPattern = MIXPATTERN::MIX_4CARD_3RD; fourBones = true; break;
    case MIXPATTERN::MIX_4CARD_3RD: ChangeCardIdx(1, 3); _mixPattern = MIXPATTERN::MIX_4CARD_1ST; fourBones = true; break;
  }
  // The higher pair goes first; equal pairs keep their order.
  if (fourBones && cards.size() >= 4 && PairValue(0, 1) < PairValue(2, 3)) {
    // Two swaps exchange the pairs whole: with pairs worth 3 and 8, a b c d becomes c d a b and
    // the 8 leads. Neither pair is split.
    ChangeCardIdx(0, 2);
    ChangeCardIdx(1, 3);
  }
  std::vector<stBONE> out;
  for (Domino99_Card* card : Cards()) out.push_back(card->GetCardInfo());
  return out;
}

// Takes down whatever shows the hand's value, on the seat and on its pad. It runs at the start of
// SetJokbo, at the end of the win effect and in GameClear.
void Domino99_Player::ClearJokbo() {
  myJokbo = JOKBO::NONE;
  if (Domino99_Score* s = score1.get()) s->Back();
  if (Domino99_Score* s = score2.get()) s->Back();
  if (Domino99_ScoreBG* s = scoreBG.get()) s->Back();
  // The references are dropped along with the return to the pool, so this seat does not go on
  // changing views that another seat may take.
  score1.reset();
  score2.reset();
  scoreBG.reset();
  if (Domino99_JokboSpineAni* spine = jokboSpineAni.get()) spine->Clear();
  Show(bornJokboLight.get(), false);
  Show(jokboSparkle.get(), false);
  if (Domino99_PlayerPad* p = pad.get())
    if (Domino99_JokboSpineAni* spine = p->jokboSpine.get()) spine->Clear();
}

// Replaces the display of the hand's value in one of three ways: pair scores for an ordinary hand,
// voice and animation at the seat for a special hand at the showdown, or the looping animation on
// the pad for a special hand before it. The order in cards must be final by now, because the
// scores are read from it.
void Domino99_Player::SetJokbo(JOKBO jokbo, Domino99_PlayerPos* pos, bool gameState, bool gameResult) {
  Domino99_PlayerPad* p = pad.get();
  const bool ownPad = p && p->isPlayer;
  if (ownPad) {
    if (auto* light = bornJokboLight.get()) light->transform()->SetLocalScale({0.95f, 0.95f, 0.95f});
  } else {
    if (auto* spine = jokboSpineAni.get()) spine->transform()->SetLocalScale({0.65f, 0.65f, 0.65f});
    if (auto* sparkle = jokboSparkle.get()) sparkle->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    if (auto* light = bornJokboLight.get()) light->transform()->SetLocalScale({0.55f, 0.5f, 0.5f});
  }
  // ClearJokbo resets the members, but the last branch still has to blank the old score views, so
  // they are remembered here.
  platform::Ref<Domino99_Score> kept1 = score1, kept2 = score2;
  platform::Ref<Domino99_ScoreBG> keptBG = scoreBG;
  ClearJokbo();
  myJokbo = jokbo;

  if (jokbo == JOKBO::NONE) {
    // Fewer than three bones make no pair and single to score; the old display is already cleared
    // and nothing replaces it.
    if (cards.size() < 3 || !pos) return;
    auto place = [](platform::Component* c, const platform::Ref<platform::Transform>& at) {
      if (c && at) c->transform()->SetPosition(at->position());
    };
    score1 = ResourcePool::Pop<Domino99_Score>(PairValue(0, 1));
    // Before the fourth bone the third is scored alone: values 4, 9 and 6 show 3 and 6. With a
    // fourth of value 5 the second score becomes 1.
    score2 = ResourcePool::Pop<Domino99_Score>(isAddCard ? PairValue(2, 3) : PairValue(2, -1));
    scoreBG = ResourcePool::Pop<Domino99_ScoreBG>();
    if (pos->scorePos.size() >= 2) {
      place(score1.get(), pos->scorePos[0]);
      place(score2.get(), pos->scorePos[1]);
    }
    place(scoreBG.get(), pos->scoreBGPos);
    if (Domino99_ScoreBG* bg = scoreBG.get()) SetSkeletonAlpha(bg->spineScoreBG.get(), 1);
    return;
  }

  // gameResult forces the showdown display whatever step the table is in.
  if (GameStepHandler::CurrentStep() > 14 || gameResult) {
    GamePlayer* view = View();
    // Without a view the key falls to the female voice. A kind without a key plays no voice.
    if (auto key = GetJokboKey(myJokbo, view && view->isMale)) table::PlayVoice(*key, 1.0f);
    Domino99_JokboSpineAni* spine = jokboSpineAni.get();
    if (spine && pos) {
      struct Offsets {
        float nearWall, secondNearWall;
      };
      // Sideways offsets in the order of the JOKBO values, so a change to that enum has to be
      // matched here. The first row is for NONE, which has returned above.
      static const Offsets kX[] = {{0, 0}, {37.5f, 21}, {3, 3}, {24.3f, 6.62f}, {19.4f, 19.4f}, {59.25f, 38}};
      const auto k = static_cast<std::size_t>(myJokbo);
      // A seat at the wall is placed by offset, so that the animation keeps clear of the edge;
      // TWIN there gets x 24.3, and 6.62 one seat further in. Other seats, and a kind beyond the
      // table, use the seat's anchor.
      if (pos->isNearWall && k < std::size(kX))
        JokboPosControl(pos, kX[k].nearWall, 45);
      else if (pos->isSecondNearWall && k < std::size(kX))
        JokboPosControl(pos, kX[k].secondNearWall, 45);
      else if (pos->jokboPos)
        spine->transform()->SetPosition(pos->jokboPos->position());
    }
    if (spine) spine->PlayJokboAni(myJokbo, false);
    if (pos && pos->bornJokboPos && bornJokboLight) bornJokboLight->transform()->SetPosition(pos->bornJokboPos->position());
    if (pos && pos->jokboSparklePos && jokboSparkle) jokboSparkle->transform()->SetPosition(pos->jokboSparklePos->position());
    bornJokboPlay();
    // An earlier fade leaves the alpha near 0, so it is set back to 1 before the new fade is
    // started. That one begins after 5.5 s.
    if (spine) SetSkeletonAlpha(spine->m_SpineAni.get(), 1);
    SetSkeletonAlpha(bornJokboLight.get(), 1);
    if (spine) fadeoutJokbo = StartCoroutine(S_FadeOut(5.5f, spine->m_SpineAni.get(), nullptr));
    fadeoutJokboLight = StartCoroutine(S_FadeOut(5.5f, bornJokboLight.get(), nullptr));
    return;
  }

  // A special hand before the showdown: the pad's animation, and no more re-arrangement.
  if (p) {
    if (Domino99_JokboSpineAni* spine = p->jokboSpine.get()) {
      if (pos && pos->jokboPos) {
        Vector3 at = pos->jokboPos->position();
        // The animation sits 3 below the anchor, or 10 above it with gameState: an anchor at y 20
        // gives 17 or 30.
        at.y -= 3;
        if (gameState) at.y += 13;
        spine->transform()->SetPosition(at);
      }
      spine->PlayJokboAni(myJokbo, true);
    }
  }
  // These views are already back in their pool, so they are reached through the kept references.
  // Their digits are made transparent and isStart is dropped.
  for (Domino99_Score* s : {kept1.get(), kept2.get()})
    if (s) {
      s->SetNumberColor(platform::Color(1, 1, 1, 0));
      s->isStart = false;
    }
  if (Domino99_ScoreBG* bg = keptBG.get()) bg->isStart = false;
  if (p)
    if (ClickTrigger* trigger = p->eventTrigger.get()) trigger->gameObject()->SetActive(false);
}

// Places the animation relative to its parent and mirrors x on the right side, so one offset
// serves both walls: 37.5 becomes -37.5 there.
void Domino99_Player::JokboPosControl(Domino99_PlayerPos* pos, float x, float y) {
  Domino99_JokboSpineAni* spine = jokboSpineAni.get();
  if (!spine || !pos) return;
  spine->transform()->SetLocalPosition({pos->isRightSide ? -x : x, y, 0});
}

// The light loops until something hides it, while the sparkle plays once. Position both before the
// call, as SetJokbo does, or they show at their old places.
void Domino99_Player::bornJokboPlay() {
  if (platform::SkeletonAnimation* light = bornJokboLight.get()) {
    light->gameObject()->SetActive(true);
    SpineUtil::Play(light, "jokbo_card_light", true, 0);
  }
  if (platform::SkeletonAnimation* sparkle = jokboSparkle.get()) {
    sparkle->gameObject()->SetActive(true);
    SpineUtil::Play(sparkle, "jokbo_result_effect", false, 0);
  }
}

void Domino99_Player::ScoreIsStartControl(bool isStart) {
  if (Domino99_Score* s = score1.get()) s->isStart = isStart;
  if (Domino99_Score* s = score2.get()) s->isStart = isStart;
  if (Domino99_ScoreBG* s = scoreBG.get()) s->isStart = isStart;
}

// Starts the gauge and swaps the pad's picture together; OffTimer undoes both.
void Domino99_Player::OnTimer(TimeContainer tc) {
  if (Domino99_Timer* t = timer.get()) t->StartTimer(std::move(tc));
  if (Domino99_PlayerPad* p = pad.get()) p->SetActiveTimer(true);
}

void Domino99_Player::OffTimer() {
  if (Domino99_Timer* t = timer.get()) t->StopTimer();
  if (Domino99_PlayerPad* p = pad.get()) p->SetActiveTimer(false);
}

// Shows the balloon for a bet on the side facing the table. It switches a word on but does not
// switch the earlier one off, so OffBetType has to run between two bets. The amount's text is not
// written here; money only tells a call from a check.
void Domino99_Player::OnBetType(int btnIdx, std::int64_t money) {
  platform::SkeletonAnimation* balloon = betType.get();
  if (!balloon) return;
  const Domino99_PlayerPos* pos = Domino99_PlayerPos::At(RoomIdx());
  const bool right = pos && pos->isRightSide;
  balloon->gameObject()->SetActive(true);
  SetSkeletonAlpha(balloon, 1);
  if (pos) {
    const auto& at = right ? pos->betChatL : pos->betChatR;
    if (at) balloon->transform()->SetPosition(at->position());
  }
  const std::string side = right ? "right" : "left";
  // An index into chatText, in the order of the words in MakeSeatView: three raises, check, call,
  // fold. It stays -1 for an unknown button, which shows the raise animation without a word.
  int label = -1;
  std::string animation = "chat_raise";
  bool hideAmount = false;
  // A call that costs nothing reads as a check. This has to come before the switch, which picks
  // word, animation and amount by the button.
  if (btnIdx == BtnNo(BTN_IDX_DOMINO99::_BTN_CALL) && money == 0) btnIdx = BtnNo(BTN_IDX_DOMINO99::_BTN_CHECK);
  switch (static_cast<BTN_IDX_DOMINO99>(btnIdx)) {
    case BTN_IDX_DOMINO99::_BTN_FOLD: label = 5; animation = "chat_fold_" + side; hideAmount = true; break;
    case BTN_IDX_DOMINO99::_BTN_CHECK: label = 3; animation = "chat_check_" + side; hideAmount = true; break;
    case BTN_IDX_DOMINO99::_BTN_CALL: label = 4; animation = "chat_call_" + side; break;
    case BTN_IDX_DOMINO99::_BTN_RAISE:
    case BTN_IDX_DOMINO99::_BTN_RAISE_POT: label = 0; break;
    case BTN_IDX_DOMINO99::_BTN_RAISE_X3: label = 1; break;
    case BTN_IDX_DOMINO99::_BTN_RAISE_X5: label = 2; break;
    default: break;
  }
  if (label >= 0 && static_cast<std::size_t>(label) < chatText.size())
    if (platform::GameObject* shown = chatText[static_cast<std::size_t>(label)].get()) shown->SetActive(true);
  if (hideAmount) Show(chatGoldText.get(), false);
  SpineUtil::Play(balloon, animation, false, 0);
}

void Domino99_Player::OffBetType() {
  for (auto& label : chatText)
    if (platform::GameObject* go = label.get(); go && go->activeSelf()) go->SetActive(false);
  // A fold or check hides the amount by itself, so it is switched on again here for the next bet
  // that has one.
  if (platform::RichTextLabel* gold = chatGoldText.get(); gold && !gold->gameObject()->activeSelf())
    gold->gameObject()->SetActive(true);
  Show(betType.get(), false);
}

// Starts the win effect or stops it. The effect is four coroutines: the sequence itself and one
// fade each for the picture, the circle and the amount. With the default 6 s the fades begin after
// the sequence has ended at about 5.55 s.
void Domino99_Player::PlayWinEffect(bool isActive) {
  if (isActive) {
    const float fadeAfter = ControlTime(&Domino99_ControlVariable::startFadeTime, 6.0f);
    _winCor = StartCoroutine(PlayWinEffectRoutine());
    _winFadeCor = StartCoroutine(S_FadeOut(fadeAfter, s_winAni.get(), nullptr));
    _winFadeCorCir = StartCoroutine(S_FadeOut(fadeAfter, s_winAniCircle.get(), nullptr));
    _winFadeCorText = StartCoroutine(S_FadeOut(fadeAfter, nullptr, winGold.get()));
    return;
  }
  // Back to the place from MakeSeatView, since the sequence raises the amount by 25 and a second
  // win would start from there.
  if (platform::Text* gold = winGold.get())
    if (auto* rect = gold->gameObject()->GetComponent<platform::RectTransform>()) rect->SetAnchoredPosition({0, -30});
  // The four are started together, so the first one tells whether there is something to stop.
  if (_winCor) {
    for (const platform::Coroutine& c : {_winCor, _winFadeCor, _winFadeCorCir, _winFadeCorText})
      if (c) StopCoroutine(c);
  }
}

platform::Routine Domino99_Player::PlayWinEffectRoutine() {
  const float moveTime = ControlTime(&Domino99_ControlVariable::s_winAniMoveTime, 0.3f);
  platform::SkeletonAnimation* win = s_winAni.get();
  if (win) {
    win->gameObject()->SetActive(true);
    SetSkeletonAlpha(win, 1);
    SpineUtil::Play(win, "win", false, 0);
  }
  co_await platform::WaitForSeconds{3.5f};
  if (Domino99_JokboSpineAni* spine = jokboSpineAni.get(); spine && spine->gameObject()->activeInHierarchy())
    if (platform::SkeletonAnimation* s = spine->m_SpineAni.get())
      CC::AlphaTween(s, 0.0f, TimeContainer("WIN_JOKBO_FADE", moveTime, false));
  // Read again after the wait, because the object may have gone in the meantime.
  if ((win = s_winAni.get())) {
    Vector3 up = win->transform()->position();
    up.y += 9;
    CC::Move(win, up, TimeContainer("WIN_ANI_MOVE", moveTime, false));
    Vector3 scale = win->transform()->localScale();
    scale.x -= 0.2f;
    scale.y -= 0.2f;
    CC::Scale(win, scale, TimeContainer("WIN_ANI_SCALE", 0.18f, false));
  }
  co_await platform::WaitForSeconds{0.05f};
  if (platform::SkeletonAnimation* circle = s_winAniCircle.get()) {
    circle->gameObject()->SetActive(true);
    SetSkeletonAlpha(circle, 1);
  }
  if (platform::Text* gold = winGold.get()) {
    gold->gameObject()->SetActive(true);
    // The amount is read here, about 3.55 s into the effect, so resultMoney must be set by then
    // and not be reset earlier.
    gold->text = "+" + NumberUtil::ToStringWithKMB(resultMoney, false, 3, true, false);
    gold->SetAlpha(1);
    if (auto* rect = gold->gameObject()->GetComponent<platform::RectTransform>()) {
      platform::Vector2 at = rect->anchoredPosition();
      // From the resting height of -30 this ends at -5.
      at.y += 25;
      CC::MoveUI(gold, at, TimeContainer("WIN_GOLD_MOVE", 0.295f, false));
    }
  }
  if (platform::SkeletonAnimation* circle = s_winAniCircle.get()) SpineUtil::Play(circle, "effect_top", false, 0);
  co_await platform::WaitForSeconds{2.0f};
  ClearJokbo();
}

// Waits startTime seconds, fades one object out and then hides it. A skeleton takes precedence
// when both are given, and with neither the routine ends at once.
platform::Routine Domino99_Player::S_FadeOut(float startTime, platform::SkeletonRendererBase* skeletonAni,
                                             platform::Text* text) {
  // Made before the first wait, so that an object destroyed meanwhile reads as null. After the
  // wait the raw pointer is just compared with null, not followed.
  platform::Ref<platform::SkeletonRendererBase> skeleton(skeletonAni);
  platform::Ref<platform::Text> label(text);
  if (!skeletonAni && !text) co_return;
  co_await platform::WaitForSeconds{startTime};
  if (skeletonAni) {
    while (skeleton && skeleton->Skeleton().A() > 0.1f) {
      // Alpha falls by 3 a second whatever the frame rate, so going from 1 to the 0.1 limit takes
      // about 0.3 s.
      skeleton->Skeleton().SetA(skeleton->Skeleton().A() - 3 * platform::Time::deltaTime());
      co_await platform::NextFrame{};
    }
    if (skeleton) skeleton->gameObject()->SetActive(false);
    co_return;
  }
  while (winGold && winGold->color.a > 0.1f) {
    winGold->SetAlpha(winGold->color.a - 3 * platform::Time::deltaTime());
    co_await platform::NextFrame{};
  }
  if (label) label->gameObject()->SetActive(false);
}

// Tells whether a bone has a half this client was not told, which arrives as 10. An empty hand
// gives false.
bool Domino99_Player::CheckMyCardEmpty() const {
  for (const Domino99_Card* card : Cards()) {
    const stBONE b = card->GetCardInfo();
    if (b.nFIRST == 10 || b.nSECOND == 10) return true;
  }
  return false;
}

// Moves and turns the first bones of the hand to the given anchors, in list order.
void Domino99_Player::CardMovePhase(const std::vector<platform::Ref<platform::Transform>>& anchors, std::size_t count) {
  const float seconds = ControlTime(&Domino99_ControlVariable::move4PhaseCardsTime, 0.2f);
  const std::vector<Domino99_Card*> bones = Cards();
  // The shortest of count, hand and anchors sets the end: three bones with a count of 4 move
  // three. A missing anchor leaves its bone in place without shifting the others.
  for (std::size_t k = 0; k < count && k < bones.size() && k < anchors.size(); ++k) {
    platform::Transform* at = anchors[k].get();
    if (!at) continue;
    bones[k]->RotateCard(at->eulerAngles().z, TimeContainer("PHASE_CARD_ROTATE", seconds, false), false, {}, true, true);
    CC::Move(bones[k], at->position(), TimeContainer("PHASE_CARD_MOVE", seconds, false));
  }
}

void Domino99_Player::CardMovePhase3pos() {
  if (Domino99_PlayerPos* pos = Domino99_PlayerPos::At(RoomIdx())) CardMovePhase(pos->bonePos_P3, 3);
}

void Domino99_Player::CardMovePhase4Pos() {
  if (Domino99_PlayerPos* pos = Domino99_PlayerPos::At(RoomIdx())) CardMovePhase(pos->bonePos_P4, 4);
}

}  // namespace Domino99

// ---- Templates ----------------------------------------------------------------------

namespace Domino99 {

namespace {

// Builds a skeleton object under parent, hidden unless active is set. The order settles what
// covers what on the shared layer: on a seat the balloon is 50, the special hand 55 between its
// light at 54 and sparkle at 56, and the win picture 60 on top.
platform::SkeletonAnimation* WorldSkeleton(platform::GameObject* parent, const std::string& name,
                                           const std::string& asset, Vector3 at, int order, bool active = false) {
  platform::GameObject* go = platform::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* spine = go->AddComponent<platform::SkeletonAnimation>();
  spine->skeletonDataAsset = platform::SkeletonDataAsset::Load(asset);
  spine->meshRenderer().sortingLayerName = "WorldForward";
  spine->meshRenderer().sortingOrder = order;
  go->SetActive(active);
  return spine;
}

platform::RectTransform* RectOf(platform::Component* c) {
  return c ? c->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
}

}  // namespace

// Extends the general seat view with the Domino99 parts. The base template is captured by value,
// because the builder runs long after this function has returned.
platform::Template Domino99_Player::MakeSeatView() {
  const platform::Template base = GamePlayer::MakeTemplate();
  return platform::Template("GamePlayer", [base](platform::Transform* parent) {
    platform::GameObject* seat = base.builder()(parent);
    auto* view = seat->GetComponent<GamePlayer>();
    auto* player = seat->AddComponent<Domino99_Player>();
    // The flat parts go beside the nickname so that they share its canvas; without a nickname they
    // hang on the seat itself.
    platform::GameObject* ui = view && view->lbNickname ? view->lbNickname->gameObject()->parent() : seat;

    player->dealerMark = ui::ImageNode("Dealer", ui, ui::At(0, 1, 20, -20, 40, 40), "domino99_dealer");
    player->dealerMark->gameObject()->SetActive(false);

    platform::GameObject* gauge = ui::Node("TurnGauge", ui, ui::At(0.5f, 0, 0, 4, 150, 12));
    auto* timer = gauge->AddComponent<Domino99_Timer>();
    timer->timerBar = ui::FillNode("Bar", gauge, ui::Fill(), "domino99_turn_gauge", 1);
    timer->bOnWarningSound = true;
    timer->bChangeColor = true;
    gauge->SetActive(false);
    player->timer = timer;

    player->betType = WorldSkeleton(seat, "BetType", "Domino99BetChat", {0, 12, 0}, 50);
    player->betType->transform()->SetLocalScale(kBalloonScale);
    for (int i = 0; i < 6; ++i) {
      platform::GameObject* label = platform::GameObject::Create("ChatText" + std::to_string(i), player->betType->gameObject());
      // The parent's scale multiplies this again: 1.45 / 4.2 is about 0.345, which ends up 1.45
      // units above the centre.
      label->transform()->SetLocalPosition({0, kBalloonWordY / kBalloonScale.y, 0});
      // The words below are in the order OnBetType counts on; moving one means changing its label
      // numbers too.
      label->transform()->SetLocalScale(kBalloonLabelScale);
      // Centred on the balloon and drawn over it, one line.
      label->AddComponent<platform::RectTransform>()->SetSizeDelta({16, 4});
      auto* text = label->AddComponent<platform::WorldRichTextLabel>();
      static const char* const kWords[] = {"RAISE", "RAISE x3", "RAISE x5", "CHECK", "CALL", "FOLD"};
      text->text = kWords[i];
      text->fontSize = 3;
      text->horizontalAlignment = platform::HorizontalAlign::Center;
      text->verticalAlignment = platform::VerticalAlign::Middle;
      text->enableWordWrapping = false;
      text->sortingLayerName = "WorldForward";
      text->sortingOrder = 51;
      label->SetActive(false);
      player->chatText.emplace_back(label);
    }
    {
      platform::GameObject* gold = platform::GameObject::Create("ChatGold", player->betType->gameObject());
      gold->transform()->SetLocalPosition({0, kBalloonAmountY / kBalloonScale.y, 0});
      gold->transform()->SetLocalScale(kBalloonLabelScale);
      gold->AddComponent<platform::RectTransform>()->SetSizeDelta({16, 3});
      auto* text = gold->AddComponent<platform::WorldRichTextLabel>();
      text->fontSize = 2.4f;
      text->color = platform::Color(1, 0.9f, 0.3f, 1);
      text->horizontalAlignment = platform::HorizontalAlign::Center;
      text->verticalAlignment = platform::VerticalAlign::Middle;
      text->enableWordWrapping = false;
      text->sortingLayerName = "WorldForward";
      text->sortingOrder = 51;
      player->chatGoldText = text;
    }

    // GameClear restores this height of -10 by its own number, so the two have to be changed
    // together.
    player->s_winAni = WorldSkeleton(seat, "WinAni", "Domino99Win", {0, -10, 0}, 60);
    player->s_winAniCircle = WorldSkeleton(seat, "WinAniCircle", "Domino99WinCircle", {0, 0, 0}, 59);
    player->s_AllIn = WorldSkeleton(seat, "AllIn", "Domino99AllIn", {0, 4, 0}, 58);
    player->winGold = ui::TextNode("WinGold", ui, ui::At(0.5f, 0.5f, 0, -30, 200, 36), 28, platform::Color(1, 0.85f, 0.2f, 1));
    player->winGold->gameObject()->SetActive(false);

    platform::GameObject* jokbo = platform::GameObject::Create("JokboSpineAni", seat);
    auto* jokboSpine = jokbo->AddComponent<Domino99_JokboSpineAni>();
    jokboSpine->m_SpineAni = jokbo->AddComponent<platform::SkeletonAnimation>();
    jokboSpine->m_SpineAni->skeletonDataAsset = platform::SkeletonDataAsset::Load("Domino99Jokbo");
    jokboSpine->m_SpineAni->meshRenderer().sortingLayerName = "WorldForward";
    jokboSpine->m_SpineAni->meshRenderer().sortingOrder = 55;
    jokbo->SetActive(false);
    player->jokboSpineAni = jokboSpine;
    player->bornJokboLight = WorldSkeleton(seat, "BornJokboLight", "Domino99JokboLight", {0, 0, 0}, 54);
    player->jokboSparkle = WorldSkeleton(seat, "JokboSparkle", "Domino99JokboSparkle", {0, 0, 0}, 56);

    if (view) {
      // Zone and mask are the same rect in this view, so the one recorded photoPlace stands for
      // both.
      player->photoZoneCircle = RectOf(view->photoUnder.get());
      player->photoMask = RectOf(view->photoUnder.get());
      player->photo = RectOf(view->userPhoto.get());
      player->nickName = RectOf(view->lbNickname.get());
      player->haveMoney = RectOf(view->lbHave.get());
      player->ring = RectOf(view->timer.get());
      if (platform::GameObject* root = view->lbNickname ? view->lbNickname->gameObject()->parent() : nullptr)
        player->frame = root->GetComponent<platform::Image>();
      // A part the view lacks gives an empty place, which SetPad takes as nothing to restore.
      auto place = [](platform::RectTransform* r) {
        return r ? Domino99_Player::Place{r->anchoredPosition(), r->sizeDelta()} : Domino99_Player::Place{};
      };
      // Recorded while the view is still as built; after the own pad has laid it out, these values
      // could no longer be read from it.
      player->photoPlace = place(player->photoZoneCircle.get());
      player->ringPlace = place(player->ring.get());
      player->nickPlace = place(player->nickName.get());
      player->moneyPlace = place(player->haveMoney.get());
    }
    return seat;
  });
}

// Builds either pad from one recipe. The guides, hand trigger, shuffle button and pad animation
// exist on the own pad alone, so code that uses them has to allow for null on the others.
platform::Template Domino99_Player::MakePad(bool isPlayer) {
  return platform::Template(isPlayer ? "MyPlayerPad" : "Domino99_PlayerPad", [isPlayer](platform::Transform* parent) {
    platform::GameObject* root = platform::GameObject::Create(isPlayer ? "MyPlayerPad" : "PlayerPad",
                                                              parent ? parent->gameObject() : nullptr);
    // The pad is UI drawn in the world: its picture in pixels below, and the
    // seat view it holds, which is laid out in world units.
    root->AddComponent<platform::RectTransform>()->SetSizeDelta({isPlayer ? 56.0f : 20.0f, 23});
    auto* canvas = root->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::WorldSpace;
    canvas->sortingLayerName = "World";
    canvas->sortingOrder = -5;
    root->AddComponent<platform::GraphicRaycaster>();
    auto* pad = root->AddComponent<Domino99_PlayerPad>();
    pad->isPlayer = isPlayer;
    pad->cg = root->AddComponent<platform::CanvasGroup>();
    // Laid out in pixels and scaled by 0.1 into the world: 560 by 230 becomes the 56 by 23 of the
    // own pad, 200 by 230 the 20 by 23 of the others.
    platform::GameObject* ui = ui::Node("PadUI", root, ui::At(0.5f, 0.5f, 0, 0, isPlayer ? 560 : 200, 230));
    ui->transform()->SetLocalScale({0.1f, 0.1f, 1});
    pad->background = ui::ImageNode("Background", ui, ui::Fill(), pad->bgSprite);
    // The picture covers the whole pad and would otherwise catch taps itself.
    pad->background->raycastTarget = false;
    platform::GameObject* at = platform::GameObject::Create("PlayerPos", root);
    // At the pad's centre: the own pad lays the seat view's photo out to the
    // left of it, in the pad's photo place, and its nick and money below.
    at->transform()->SetLocalPosition({0, 0, 0});
    pad->playerPos = at->transform();
    if (isPlayer) {
      pad->mixGuide = ui::ImageNode("MixGuide", ui, ui::At(0.5f, 0, 90, 20, 240, 30), "domino99_mix_guide");
      pad->mixGuide->raycastTarget = false;
      // Taps on the own hand re-arrange it.
      auto* hand = ui::ImageNode("HandTrigger", ui, ui::At(0.5f, 0.5f, 90, 0, 330, 190), "", platform::Color(1, 1, 1, 0));
      // The image is fully transparent and serves as the area to tap. It starts switched off until
      // SetActiveMix enables it, and its handler is added by SetPad once a player is known.
      pad->eventTrigger = hand->gameObject()->AddComponent<ClickTrigger>();
      hand->gameObject()->SetActive(false);
      pad->waitGuide = ui::TextNode("WaitGuide", ui, ui::At(0.5f, 0.5f, 90, 0, 330, 40), 24);
      pad->waitGuide->gameObject()->SetActive(false);
      auto* shuffle = ui::ButtonNode("Shuffle", ui, ui::At(1, 1, -50, -30, 90, 44), "domino99_btn_shuffle");
      // The button's handler can outlast the pad, so it holds a Ref and checks it on the press.
      platform::Ref<Domino99_PlayerPad> held(pad);
      shuffle->onClick.Add([held] {
        if (Domino99_PlayerPad* p = held.get()) p->ClickShuffle();
      });
      shuffle->gameObject()->SetActive(false);
      pad->shuffleButton = shuffle->gameObject();
      platform::GameObject* jokbo = platform::GameObject::Create("PadJokbo", root);
      auto* spine = jokbo->AddComponent<Domino99_JokboSpineAni>();
      spine->m_SpineAni = jokbo->AddComponent<platform::SkeletonAnimation>();
      spine->m_SpineAni->skeletonDataAsset = platform::SkeletonDataAsset::Load("Domino99Jokbo");
      spine->m_SpineAni->meshRenderer().sortingLayerName = "WorldForward";
      spine->m_SpineAni->meshRenderer().sortingOrder = 55;
      jokbo->SetActive(false);
      pad->jokboSpine = spine;
    }
    return root;
  });
}

}  // namespace Domino99
