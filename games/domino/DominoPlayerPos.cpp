/*
 * Keeps one seat of the Domino table: its bones and their slots, its signs and effects, and the
 * score, heart and money shown when the round ends. Bones come in through AddCard, and
 * RearrangeBones works out a grid for the current count and moves each bone to its slot. At the
 * end BoneOpenRoutine adds up the pips into score, ResultHeartMoveRoutine multiplies it, and the
 * money methods count on from resultMoney, so these have to run in that order. Clear resets the
 * seat for the next round, and Build creates the objects, some of which are optional and therefore
 * tested before use.
 */
#include "games/domino/DominoPlayerPos.h"

#include <algorithm>

#include "core/Config.h"
#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/domino/DominoBoard.h"
#include "games/domino/DominoCard.h"
#include "games/domino/DominoMission.h"
#include "games/domino/DominoTimer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/tween/CC.h"
#include "shell/tween/CommonCurve.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

using platform::Vector3;

namespace {

// The result texts' places in the seat's UI canvas units (0.08 world units
// each, 0.72 screen pixels at 1280 x 720): the seat view's photo centre lies
// 3.3 world units above the view's centre, the money 2.7 below the photo's
// centre, clear of the risen count above it and of the nick below.
constexpr float kPhotoCentreY = 41.25f;
constexpr float kMoneyTextY = -34.0f;

// The slot grids of a hand: the anchor, the steps, rows and slots per row.
struct Grid {
  int anchor;
  float stepX, stepY;
  int rows, perRow;
  bool centred;
};

// Picks the layout for n bones. The own row keeps its width as it fills: 9 bones span 8 * 0.938 =
// 7.5 units and 11 span 10 * 0.755 = 7.55. From 12 on, a second row takes what exceeds 11.
Grid GridFor(bool own, int n) {
  if (own) {
    if (n <= 8) return {0, 1.03f, 0, 1, n, true};
    if (n == 9) return {1, 0.938f, 0, 1, 9, true};
    if (n == 10) return {1, 0.833f, 0, 1, 10, true};
    if (n == 11) return {1, 0.755f, 0, 1, 11, true};
    return {2, 0.75f, 1.0f, 2, 11, true};
  }
  // Other seats get fixed grids filled from the left: 2 x 7 up to 14 bones, 2 x 10 up to 20, then
  // 3 x 10.
  if (n <= 14) return {0, 0.3f, 0.55f, 2, 7, false};
  if (n <= 20) return {1, 0.215f, 0.38f, 2, 10, false};
  return {2, 0.215f, 0.38f, 3, 10, false};
}

// The plate under a result text: shown while the text shows digits, at its
// place and scale, a little larger than the digits, as opaque as the text
// allows.
constexpr float kPlateAlpha = 0.6f;
constexpr float kPlatePadX = 14.0f;

// Copies the text's state to its plate, so code that moves, scales or fades a text need not know
// about the plate. An empty text hides it, which is why clearing the string is enough.
void FollowText(platform::Image* plate, const platform::Text* text) {
  if (!plate) return;
  const bool shown = text && text->gameObject()->activeInHierarchy() && !text->text.empty();
  if (plate->gameObject()->activeSelf() != shown) plate->gameObject()->SetActive(shown);
  if (!shown) return;
  const platform::Transform* t = text->transform();
  plate->transform()->SetLocalPosition(t->localPosition());
  plate->transform()->SetLocalScale(t->localScale());
  // Digits 100 wide at font size 30 get a plate of 128 by 39.
  if (auto* rect = plate->GetComponent<platform::RectTransform>())
    rect->SetSizeDelta({text->preferredWidth() + 2 * kPlatePadX, static_cast<float>(text->fontSize) * 1.3f});
  // The text's opacity scales the plate's, so both fade together: a text at 0.5 gives a plate at
  // 0.3.
  plate->color = platform::Color(0, 0, 0, kPlateAlpha * text->color.a);
}

void SetShown(platform::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

GamePlayer* PlayerAt(int position) { return ResourcePool::FindPlayer<GamePlayer>(position); }

}  // namespace

// The key has to match the id Build gives the seat, for example "Player0" for the own one.
Domino_PlayerPos* Domino_PlayerPos::At(int position) {
  return ResourceContainer::Get<Domino_PlayerPos>("Player" + std::to_string(position));
}

void Domino_PlayerPos::Start() {
  ResourceItemBase::Start();
  // The seat anchors register when the scene starts, after the seat views
  // were built: coin flights and result hearts start and end at the anchor.
  if (!userPos.get()) userPos = GameUserPosition::At(index);
}

// While the warning sign is up, its colour is written anew each frame from padWarningAlpha, so a
// colour set on the sprite elsewhere does not last.
void Domino_PlayerPos::Update() {
  if (platform::SpriteRenderer* warning = padWarning.get(); warning && warning->gameObject()->activeSelf())
    warning->color = platform::Color(1, 1, 1, padWarningAlpha);
}

// LateUpdate follows the frame's Update calls, so the plates take up changes made to the texts
// there without lagging a frame behind.
void Domino_PlayerPos::LateUpdate() {
  FollowText(scorePlate.get(), scoreText.get());
  FollowText(multiPlate.get(), multiText.get());
  FollowText(moneyPlate.get(), moneyText.get());
}

// ---- Layout -------------------------------------------------------------------

void Domino_PlayerPos::AddCard(Domino_Card* card) {
  if (!card) return;
  cardList.emplace_back(card);
  // Keeping the world position lets the bone stay where it is on the screen. It goes to its slot
  // only when the hand is rearranged.
  card->transform()->SetParent(cardTrans.get(), true);
}

// With Divide the slots are laid out for nBoneCount, whatever the seat holds at the moment.
// Without it the argument is ignored and the held bones are counted.
void Domino_PlayerPos::PlayerBoneVecterSet(int nBoneCount, bool Divide) {
  const int n = Divide ? nBoneCount : static_cast<int>(cardList.size());
  const Grid g = GridFor(index == 0, n);
  // The second row count matters to the own hand only: 14 bones leave 14 - 11 = 3 for it. Grids
  // that are not centred ignore it.
  BoneSet(g.anchor, g.stepX, g.stepY, g.rows, g.perRow, std::max(0, n - 11), g.centred);
}

void Domino_PlayerPos::BoneSet(int anchor, float stepX, float stepY, int rows, int perRow, int secondRowCount,
                               bool centred) {
  platform::Transform* pivot = m_objBonePivot[static_cast<std::size_t>(anchor)].get();
  Vector3 at = pivot ? pivot->localPosition() : Vector3{0, 0, 0};
  // Two own rows stand half a step above and below the anchor.
  const bool lifted = index == 0 && rows == 2;
  if (lifted) at.y += 0.5f;
  // The grid is filled row by row at its full size, so another seat with 3 bones still has 14
  // slots. Slot r * perRow + c belongs to row r, column c.
  m_v3PlayerBoneVector.assign(static_cast<std::size_t>(rows * perRow), Vector3{0, 0, 0});
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < perRow; ++c)
      m_v3PlayerBoneVector[static_cast<std::size_t>(r * perRow + c)] = {at.x + static_cast<float>(c) * stepX,
                                                                       at.y - static_cast<float>(r) * stepY, 0};
  if (!centred) return;
  // Shifts the first row left by half its width: 8 bones at 1.03 span 7.21, so x runs from -3.605
  // to 3.605 around the anchor.
  const float a = static_cast<float>(perRow - 1) * stepX;
  for (int c = 0; c < perRow; ++c) m_v3PlayerBoneVector[static_cast<std::size_t>(c)].x = at.x - a / 2 + c * stepX;
  if (rows < 2) return;
  // The second row is centred by its own count, not by the row above: 3 bones at 0.75 stand at
  // -0.75, 0 and 0.75.
  const float b = static_cast<float>(secondRowCount - 1) * stepX;
  for (int c = 0; c < secondRowCount && c < perRow; ++c)
    m_v3PlayerBoneVector[static_cast<std::size_t>(perRow + c)].x = at.x - b / 2 + c * stepX;
}

void Domino_PlayerPos::RearrangeBones(TimeContainer::Stack tcStack) { StartCoroutine(RearrangeBonesRoutine(tcStack)); }

platform::Routine Domino_PlayerPos::RearrangeBonesRoutine(TimeContainer::Stack tcStack) {
  // The slots are computed first, from the bones held now, so a bone added or removed before this
  // call already counts.
  PlayerBoneVecterSet(0, false);
  const int count = static_cast<int>(cardList.size());
  const float scale = Domino_CardManager::BoneSizeCheck(index, count);
  platform::Coroutine last;
  for (int i = 0; i < count; ++i) {
    platform::Ref<Domino_Card> card = cardList[static_cast<std::size_t>(i)];
    if (!card.get()) continue;
    // Bones beyond the grid share the last slot: in an own grid of 22, the bone with i = 22 goes
    // to slot 21.
    const std::size_t slot = std::min(static_cast<std::size_t>(i), m_v3PlayerBoneVector.size() - 1);
    if (m_v3PlayerBoneVector.empty()) break;
    // Each bone takes two timers, scale and then move, so the stack should hold two per bone.
    // Empty references take none.
    TimeContainer tcScale = tcStack.Pop();
    TimeContainer tcMove = tcStack.Pop();
    last = StartCoroutine(MoveBoneRoutine(card, scale, m_v3PlayerBoneVector[slot], tcScale, tcMove));
  }
  // Only the last move is awaited. The timers should therefore not let an earlier bone travel
  // longer than the last one. With no bones the routine ends at once.
  if (last.running()) co_await last;
}

platform::Routine Domino_PlayerPos::MoveBoneRoutine(platform::Ref<Domino_Card> card, float scale, Vector3 slot,
                                                    TimeContainer tcScale, TimeContainer tcMove) {
  if (!card.get()) co_return;
  // The scale runs beside the move, and only the move is awaited.
  CC::Scale(card.get(), Vector3{scale, scale, 0}, tcScale);
  co_await CC::MoveLocal(card.get(), slot, tcMove, TweenCurve(CommonCurve::EaseIO()));
  // The bone gets its resting order only after it has arrived, and keeps the order it came with on
  // the way.
  if (Domino_Card* c = card.get()) c->SetSortingOrder(50, "World");
}

void Domino_PlayerPos::EnableCardColliders(bool b) {
  for (const auto& card : cardList)
    if (Domino_Card* c = card.get()) c->EnableCollider(b);
}

// Adds marks and takes none away, so marks from an earlier turn stay until
// UnmarkMyRegisterableBones is called.
void Domino_PlayerPos::MarkMyRegisterableBones(int boardCardCount) {
  // On an empty board there is no end to match, so the whole hand is marked.
  if (boardCardCount == 0) {
    for (const auto& card : cardList)
      if (Domino_Card* c = card.get()) c->RegisterBoneMark(true);
    return;
  }
  Domino_Board* board = Domino_Board::Instance();
  if (!board) return;
  for (const st37_REGPLACE& place : board->regPlaceList) {
    st37_BONE key;
    key.nIDX = place.nBONEIDX;
    const Domino_Card* carrier = board->FindCard(key);
    if (!carrier) {
      platform::Log::Warning("domino: open place " + std::to_string(place.nREGPLACE_NO) +
                             " lies on no bone of the board; it marks nothing");
      continue;
    }
    // The place tells which half of the board's bone is open. If a 3-5 has its second half open,
    // pips is 5, so a held 5-1 or 0-5 is marked and a 3-3 is not.
    const int pips = place.nBONESEQ == 1 ? carrier->info.nFIRST : carrier->info.nSECOND;
    for (const auto& card : cardList)
      if (Domino_Card* c = card.get(); c && (c->info.nFIRST == pips || c->info.nSECOND == pips))
        c->RegisterBoneMark(true);
  }
}

void Domino_PlayerPos::UnmarkMyRegisterableBones() {
  for (const auto& card : cardList)
    if (Domino_Card* c = card.get()) c->RegisterBoneMark(false);
}

// Turns the hand over by giving each bone a record with index -1 and redrawing it. BoneOpenRoutine
// brings the faces back one by one from the data it is given.
void Domino_PlayerPos::BoneClose() {
  for (const auto& card : cardList) {
    Domino_Card* c = card.get();
    if (!c) continue;
    st37_BONE back;
    back.nIDX = -1;
    c->SetCard(&back);
    c->SetCardSprite();
  }
}

// ---- The open at the end of a round ----------------------------------------------

platform::Routine Domino_PlayerPos::BoneOpenRoutine(st37_OPENDATA data, TimeContainer::Stack tcStackOpen,
                                                   TimeContainer::Stack tcStackDelay) {
  // The own bones lie open to the player already, so they are turned over first and then open one
  // by one like the others.
  if (idx == 0) BoneClose();
  if (platform::Text* t = scoreText.get()) {
    t->text.clear();
    t->color = platform::Color::white();
    SetShown(t, true);
  }
  int total = 0;
  for (std::size_t k = 0; k < data.lBONES.size(); ++k) {
    const st37_BONE& bone = data.lBONES[k];
    table::PlayEffect("E_ROLLINGMONEY_SHORT", 1.0f);
    // A bone the seat does not hold cannot be turned, but its pips are still added below, so the
    // score follows the message.
    if (k < cardList.size() && cardList[k].get()) {
      cardList[k]->SetCard(&bone);
      cardList[k]->SetCardSprite();
    } else {
      platform::Log::Warning("domino: seat " + std::to_string(index) + " holds fewer bones than it opens");
    }
    const int pips = DominoCardUtil::GetSum(bone);
    // The count runs beside the loop, whose pace comes from the delay stack. Bones of 10 and 3
    // pips count from 0 to 10 and then from 10 to 13. A delay shorter than a count would let two
    // counts write to the same text.
    StartCoroutine(ScoreTextRoutine(total, total + pips, tcStackOpen.Pop()));
    total += pips;
    co_await CC::Wait(this, tcStackDelay.Pop());
  }
  // A last bone of no pips still counts one.
  if (data.lBONES.size() == 1 && total == 0) {
    // A heart multiplies the score later, and 0 would stay 0, while 1 becomes 3 with a multiplier
    // of 3.
    total = 1;
    if (platform::Text* t = scoreText.get()) t->text = "x1";
  }
  // The score is set only after the last bone's delay, so whatever multiplies it has to wait for
  // this routine.
  score = total;
}

// Counts the text up from one sum to the next. The last value is written directly, so the text
// ends on the exact sum even if the timer is missing or was already full.
platform::Routine Domino_PlayerPos::ScoreTextRoutine(int prevScore, int nextScore, TimeContainer tc) {
  platform::Ref<platform::Text> text = scoreText;
  while (true) {
    platform::Text* t = text.get();
    if (!tc || tc->t >= 1) {
      if (t) t->text = "x" + std::to_string(nextScore);
      if (tc) tc.Complete();
      co_return;
    }
    tc->t += tc->time > 0 ? platform::Time::deltaTime() / tc->time : 1.0f;
    // The cast drops fractions: from 10 to 13 at t = 0.5 it adds 1 of 1.5 and shows x11. The limit
    // of 1 keeps a long frame from overshooting.
    if (t)
      t->text = "x" + std::to_string(prevScore + static_cast<int>(std::min(tc->t, 1.0f) *
                                                                 static_cast<float>(nextScore - prevScore)));
    co_await platform::NextFrame{};
  }
}

// ---- Signs and effects --------------------------------------------------------------

void Domino_PlayerPos::PadWarningEff() { SetShown(padWarning.get(), true); }

void Domino_PlayerPos::StopPadWarningEff() { SetShown(padWarning.get(), false); }

void Domino_PlayerPos::SetHeart(int multi) {
  Domino_MissionHeart* h = heart.get();
  if (!h) return;
  // A multiplier of 1 changes nothing in the score, so the heart is hidden rather than shown with
  // it.
  if (multi <= 1) {
    h->gameObject()->SetActive(false);
    return;
  }
  h->SetInfo(multi, true);
}

void Domino_PlayerPos::PlayWinEff() {
  platform::SkeletonGraphic* spine = winSpine.get();
  if (!spine) return;
  spine->gameObject()->SetActive(true);
  // The effect loops, so it stays until StopWinEff.
  SpineUtil::Play(spine, "effect_top", true, 0);
}

void Domino_PlayerPos::StopWinEff() {
  platform::SkeletonGraphic* spine = winSpine.get();
  // Clear calls this every round, so a seat whose effect is not showing leaves without starting
  // the fade.
  if (!spine || !spine->gameObject()->activeInHierarchy()) return;
  StartCoroutine(StopWinRoutine());
}

platform::Routine Domino_PlayerPos::StopWinRoutine() {
  if (platform::SkeletonGraphic* spine = winSpine.get())
    CC::AlphaTween(spine, 0.0f, TimeContainer("DOMINO_WIN_EFF", 0.3f, false));
  // As long as the fade above, so the effect is gone from sight before it is reset.
  co_await platform::WaitForSeconds{0.3f};
  platform::SkeletonGraphic* spine = winSpine.get();
  if (!spine) co_return;
  // PlayWinEff does not touch the colour, so the opacity has to be put back here or the next win
  // would be invisible.
  spine->color.a = 1;
  spine->Initialize(true);
  spine->gameObject()->SetActive(false);
}

// The photo belongs to the player's seat view, not to this object, so the tint stays until
// StopLoseEff sets it back to white.
void Domino_PlayerPos::PlayLoseEff() {
  GamePlayer* player = PlayerAt(index);
  platform::RawImage* photo = player ? player->userPhoto.get() : nullptr;
  if (photo) CC::ColorTween(photo, loseUserPhotoColor, TimeContainer("DOMINO_LOSE_EFF", 0.3f, false));
}

void Domino_PlayerPos::StopLoseEff() {
  GamePlayer* player = PlayerAt(index);
  if (platform::RawImage* photo = player ? player->userPhoto.get() : nullptr) photo->color = platform::Color::white();
}

// Plays the animation once from its start and returns when it has ended, with the object hidden
// again.
platform::Routine Domino_PlayerPos::WinAniStart() {
  platform::SkeletonAnimation* ani = m_DominoAni.get();
  if (!ani) co_return;
  ani->gameObject()->SetActive(true);
  table::PlayEffect("E_Domino", 1.0f);
  ani->Initialize(true);
  co_await SpineUtil::Play(ani, "animation", false, 0);
  if (platform::SkeletonAnimation* again = m_DominoAni.get()) again->gameObject()->SetActive(false);
}

bool Domino_PlayerPos::IsMale() const {
  const GamePlayer* player = PlayerAt(idx);
  // A seat without a player counts as male, so there is always a voice to choose.
  return !player || player->isMale;
}

// Leaves the sign standing after its animation. TurnPassOffRoutine takes it away.
platform::Routine Domino_PlayerPos::TurnPassOnRoutine() {
  table::PlayVoice(std::string(IsMale() ? "M" : "W") + "_Pass", 1.0f);
  platform::SkeletonAnimation* sign = m_SpinePass.get();
  if (!sign) co_return;
  sign->gameObject()->SetActive(true);
  co_await SpineUtil::Play(sign, Config::getInt(CONFIGIDX::LANGUAGE) == 1 ? "indo" : "eng", false, 0);
}

platform::Routine Domino_PlayerPos::TurnPassOffRoutine() {
  platform::SkeletonAnimation* sign = m_SpinePass.get();
  // A sign that is not up has nothing to take away, so Clear can start this routine whether or not
  // the seat has passed.
  if (!sign || !sign->gameObject()->activeSelf()) co_return;
  co_await SpineUtil::Play(sign, Config::getInt(CONFIGIDX::LANGUAGE) == 1 ? "indo_disappear2" : "eng_disappear",
                           false, 0);
  if (platform::SkeletonAnimation* again = m_SpinePass.get()) again->gameObject()->SetActive(false);
}

// ---- The result -----------------------------------------------------------------------

platform::Routine Domino_PlayerPos::ResultHeartMoveRoutine(int multi, Vector3 startPos, TimeContainer tcScoreHide,
                                                          TimeContainer::Stack tcHeartMove,
                                                          TimeContainer::Stack /*tcStackHeartHide*/,
                                                          TimeContainer tcMultiHide, TimeContainer tcScoreShow) {
  if (platform::Text* t = scoreText.get(); t && t->gameObject()->activeSelf()) CC::AlphaTween(t, 0.0f, tcScoreHide);
  Domino_MissionHeart* h = heart.get();
  if (!h) co_return;
  // This has to come before the flight, since it switches the heart on and makes it opaque. It
  // asks for no burst, because the heart bursts on arrival.
  h->SetInfo(multi, false);
  h->transform()->SetPosition(startPos);
  CC::Scale(h, Vector3{0.5f, 0.5f, 1}, tcHeartMove.Pop());
  GameUserPosition* anchor = userPos.get();
  // Without an anchor the flight ends where it began, at startPos.
  const Vector3 end =
      anchor && anchor->userPos.get() ? anchor->userPos->position() : h->transform()->position();
  co_await CC::MoveBezier(h, h->transform()->position(), Vector3{0, 0, 100}, end, tcHeartMove.Pop());
  if (!heart.get()) co_return;
  // The heart is hidden by colour only, because its burst is a child and would vanish with the
  // object. The scale is put back first, so the burst plays at full size and not at half.
  heart->SetVisiable(false);
  heart->transform()->SetLocalScale(Vector3::one());
  heart->PlayHeartSpine();
  if (platform::Text* m = multiText.get()) {
    m->color = platform::Color::white();
    m->text = "x" + std::to_string(multi);
    SetShown(m, true);
    // The multiplier fades out before the count comes back, since both texts stand at the same
    // place.
    co_await CC::AlphaTween(m, 0.0f, tcMultiHide);
  }
  // Multiplies in place: 13 pips with a multiplier of 3 become 39. A second run in the same round
  // would multiply again.
  score *= multi;
  if (platform::Text* t = scoreText.get()) {
    t->text = "x" + std::to_string(score);
    co_await CC::AlphaTween(t, 1.0f, tcScoreShow);
  }
}

// Takes two timers, scale and then move, and waits for the move. Clear puts both the scale and the
// place back.
platform::Routine Domino_PlayerPos::MoveScoreUpRoutine(TimeContainer::Stack tcStack) {
  platform::Text* t = scoreText.get();
  if (!t) co_return;
  CC::Scale(t, Vector3{scoreTextUpScale, scoreTextUpScale, 1}, tcStack.Pop());
  co_await CC::MoveLocal(t, Vector3{0, scoreTextUpHeight, 0}, tcStack.Pop());
}

void Domino_PlayerPos::SetResultMoney(std::int64_t money, TimeContainer tc) {
  // Kept even when there is no text, because MoneyTextRoutine counts on from this value.
  resultMoney = money;
  platform::Text* t = moneyText.get();
  if (!t) return;
  SetShown(t, true);
  // An amount of zero takes the winner's font.
  t->font = money < 0 ? loseMoneyFont : winMoneyFont;
  t->text = NumberUtil::ToStringWithKMB(money, false, 3, false, true);
  CC::AlphaTween(t, 1.0f, tc);
}

// Counts from the amount last shown to the new one: from 1000 to 3000, t = 0.5 shows 2000.
platform::Routine Domino_PlayerPos::MoneyTextRoutine(std::int64_t money, TimeContainer tc) {
  auto written = [](std::int64_t n) {
    const std::string amount = NumberUtil::ToStringWithKMB(n, false, 3, true, false);
    return n > 0 ? "+" + amount : amount;
  };
  while (tc && tc->t < 1) {
    tc->t += tc->time > 0 ? platform::Time::deltaTime() / tc->time : 1.0f;
    const float t = std::min(tc->t, 1.0f);
    const auto n = resultMoney + static_cast<std::int64_t>(t * static_cast<float>(money - resultMoney));
    if (platform::Text* text = moneyText.get()) text->text = written(n);
    co_await platform::NextFrame{};
  }
  // The end value is written from money itself, because the float arithmetic above can round large
  // amounts.
  if (platform::Text* text = moneyText.get()) text->text = written(money);
  // Stored only now, since the loop needs the old amount as its start for as long as it runs.
  resultMoney = money;
}

void Domino_PlayerPos::Clear() {
  StopLoseEff();
  SetShown(padOver.get(), false);
  SetShown(padWarning.get(), false);
  // Drops the seat's references only; the bone objects are not destroyed here.
  cardList.clear();
  if (Domino_MissionHeart* h = heart.get()) h->Clear();
  // The sign leaves with its own animation, which goes on after Clear has returned. The win effect
  // below fades out in the same way.
  StartCoroutine(TurnPassOffRoutine());
  score = 0;
  if (platform::Text* t = scoreText.get()) {
    t->text.clear();
    t->transform()->SetLocalScale(Vector3::one());
    t->transform()->SetLocalPosition({0, 0, 0});
    SetShown(t, false);
  }
  if (platform::Text* m = multiText.get()) {
    m->text.clear();
    SetShown(m, false);
  }
  if (platform::Text* money = moneyText.get()) {
    // Left transparent, so the fade in SetResultMoney starts from nothing.
    money->color = platform::Color(1, 1, 1, 0);
    money->text.clear();
    SetShown(money, false);
  }
  resultMoney = 0;
  StopWinEff();
  StopLoseEff();
}

// ---- Scene ------------------------------------------------------------------------------

Domino_PlayerPos* Domino_PlayerPos::Build(platform::GameObject* parent, platform::GameObject* uiParent, int position) {
  auto* root = platform::GameObject::Create("DominoSeat" + std::to_string(position), parent);
  auto* seat = root->AddComponent<Domino_PlayerPos>();
  seat->id = "Player" + std::to_string(position);
  seat->idx = position;
  seat->index = position;
  auto sprite = [&](const std::string& name, const std::string& picture, int order, bool active) {
    auto* go = platform::GameObject::Create(name, root);
    auto* s = go->AddComponent<platform::SpriteRenderer>();
    s->sprite = picture;
    s->sortingLayerName = "World";
    s->sortingOrder = order;
    s->drawMode = platform::SpriteDrawMode::Sliced;
    // The own pad is wide enough for its single row: 8 bones span 7.21 slot units, which at the
    // hand's scale of 5 is about 36 of the 56.
    s->size = position == 0 ? platform::Vector2{56, 14} : platform::Vector2{18, 10};
    go->SetActive(active);
    return s;
  };
  seat->pad = sprite("Pad", "domino_pad_bg", 1, true);
  seat->padOver = sprite("PadOver", "domino_pad_turn", 2, false);
  seat->padWarning = sprite("PadWarning", "domino_pad_warning", 3, false);
  auto* hand = platform::GameObject::Create("Hand", root);
  // Slot steps are in the hand's own units; the scale sizes them to the table.
  const float handScale = position == 0 ? 5.0f : 6.0f;
  hand->transform()->SetLocalScale({handScale, handScale, 1});
  seat->cardTrans = hand->transform();
  // The own pivots are all at the centre, because BoneSet centres those rows itself. The others
  // mark the top left slot of a grid that is then centred by its numbers: seven columns run from
  // -0.9 to -0.9 + 6 * 0.3 = 0.9, and three rows stand at 0.38, 0 and -0.38.
  const Vector3 pivots[2][3] = {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
                                {{-0.9f, 0.27f, 0}, {-0.97f, 0.19f, 0}, {-0.97f, 0.38f, 0}}};
  for (int a = 0; a < 3; ++a) {
    auto* pivot = platform::GameObject::Create("Pivot" + std::to_string(a), hand);
    pivot->transform()->SetLocalPosition(pivots[position == 0 ? 0 : 1][a]);
    seat->m_objBonePivot[static_cast<std::size_t>(a)] = pivot->transform();
  }
  auto spine = [&](const std::string& name, const std::string& asset) {
    auto* go = platform::GameObject::Create(name, root);
    auto* s = go->AddComponent<platform::SkeletonAnimation>();
    s->skeletonDataAsset = platform::SkeletonDataAsset::Load(asset);
    s->meshRenderer().sortingLayerName = "GameUI";
    // Over the heart and its bursts, which use 60 to 62.
    s->meshRenderer().sortingOrder = 70;
    go->SetActive(false);
    return s;
  };
  seat->m_DominoAni = spine("DominoAni", "DominoWinAni");
  seat->m_SpinePass = spine("PassSign", "DominoPassSign");
  // The mission heart (6 units wide) rests beside the seat's hand, clear of
  // the seat view and its result texts and inside the screen: right of the
  // own hand's pad, below another hand (above a side hand its seat view
  // stands, above the top one the screen's edge).
  auto* heartAnchor = platform::GameObject::Create("HeartAnchor", root);
  // The own pad reaches 28 to the right, and a heart 6 wide centred at 34 begins at 31. Another
  // pad reaches 5 down, and a heart at -9 begins at -6.
  heartAnchor->transform()->SetLocalPosition(position == 0 ? Vector3{34, 0, 0} : Vector3{0, -9, 0});
  seat->heartTrans = heartAnchor->transform();
  Domino_MissionHeart* heart = Domino_MissionHeart::Build(heartAnchor);
  seat->heart = heart;
  seat->userPos = GameUserPosition::At(position);
  // Without a UI parent the seat has no result texts, plates, win effect or turn ring, and their
  // references stay empty.
  if (uiParent) {
    // The result texts sit on the seat view's photo (their parent's origin
    // is its centre): the pip count there while the hand opens, rising to the
    // photo's top at the result, with the money below it; the multiplier
    // shows at the centre while the count is hidden.
    auto* texts = platform::GameObject::Create("ResultTexts" + std::to_string(position), uiParent);
    texts->AddComponent<platform::RectTransform>()->SetSizeDelta({0, 0});
    texts->transform()->SetLocalPosition({0, kPhotoCentreY, 0});
    auto text = [&](const std::string& name, int size, float y) {
      auto* go = platform::GameObject::Create(name + std::to_string(position), texts);
      go->AddComponent<platform::RectTransform>()->SetSizeDelta({160, 40});
      go->transform()->SetLocalPosition({0, y, 0});
      auto* t = go->AddComponent<platform::Text>();
      t->fontSize = size;
      t->alignment = platform::TextAnchor::MiddleCenter;
      // A long amount runs over the 160 units of its box instead of being wrapped.
      t->horizontalOverflow = platform::HorizontalWrapMode::Overflow;
      go->SetActive(false);
      return t;
    };
    // Each plate is built before its text, so that it draws beneath it.
    auto plate = [&](const std::string& name) {
      auto* go = platform::GameObject::Create(name + std::to_string(position), texts);
      go->AddComponent<platform::RectTransform>()->SetSizeDelta({0, 0});
      auto* image = go->AddComponent<platform::Image>();
      // Transparent until FollowText gives the plate its first colour.
      image->color = platform::Color(0, 0, 0, 0);
      // The plate is only a backdrop and must not catch touches meant for the seat view beneath
      // it.
      image->raycastTarget = false;
      go->SetActive(false);
      return image;
    };
    seat->scorePlate = plate("ScorePlate");
    seat->scoreText = text("ScoreText", 28, 0);
    seat->multiPlate = plate("MultiPlate");
    seat->multiText = text("MultiText", 30, 0);
    seat->moneyPlate = plate("MoneyPlate");
    seat->moneyText = text("MoneyText", 30, kMoneyTextY);
    auto* win = platform::GameObject::Create("WinSpine" + std::to_string(position), uiParent);
    win->AddComponent<platform::RectTransform>()->SetSizeDelta({220, 220});
    seat->winSpine = win->AddComponent<platform::SkeletonGraphic>();
    seat->winSpine->skeletonDataAsset = platform::SkeletonDataAsset::Load("DominoWinEffect");
    win->SetActive(false);
    // The turn ring around the seat view's photo, a little larger than it,
    // on an anchor at the view's centre (the place the chair state moves the
    // ring's registered transform to).
    auto* timerPos = platform::GameObject::Create("TimerPos", uiParent);
    timerPos->AddComponent<platform::RectTransform>()->SetSizeDelta({0, 0});
    seat->timer = Domino_Timer::Build(timerPos, position);
    if (auto* ring = seat->timer->GetComponent<platform::RectTransform>()) {
      // The ring is moved up to the photo while its anchor stays at the view's centre.
      ring->SetAnchoredPosition({0, kPhotoCentreY});
      ring->SetSizeDelta({160, 160});
    }
  }
  return seat;
}
