/*
 * Lays both players' final cards out as rows, counts the deadwood into a sum per row and carries
 * the round's point to a seat. SetResultCards does this with animation, taking cards from the seat
 * and the hand and starting one flight per card; SetResultCardsInstant lays the finished row with
 * cards from the pool. CombinePointRoutine then stores the point that MovePointToPP hands to the
 * seat, so it has to run first. A card's index under its row anchor selects its effect and its
 * label, which ties the row's parts together. Clear resets sums, counts and marks but leaves the
 * cards alone.
 */
#include "games/gin/GinResult.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ResourcePool.h"
#include "games/gin/GinCard.h"
#include "games/gin/GinCardGroup.h"
#include "games/gin/GinMyHand.h"
#include "games/gin/GinPlayerPos.h"
#include "games/gin/GinTable.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/tween/CC.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"

using platform::Color;
using platform::Vector3;
using Gin::E_CARD_SIZE;
using Gin::E_GROUP;

namespace {

// Cards, spines and labels share this layer, so their sorting orders can be compared directly.
constexpr const char* kLayer = "World";

// Waits out one container inside the calling routine, advancing it.
platform::Routine WaitFor(TimeContainer tc) {
  return CC::TweenRoutine<std::nullptr_t, std::nullptr_t>(nullptr, {}, {}, {}, {}, std::move(tc));
}

void Show(platform::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

// Reads the object's own flag, not that of its parents: a label under a hidden panel can still
// count as shown.
bool Shown(const platform::Component* c) { return c && c->gameObject()->activeSelf(); }

// The cards outside a meld come as a group of type NONE. The sums below look for it at the end of
// the list only, so it has to be the last group.
bool IsDeadwood(const st43_GROUP& g) { return g.nTYPE == static_cast<int>(E_GROUP::NONE); }

// The gap between cards of one meld and the gap after a meld, by the number
// of groups in the row.
struct Gaps {
  float card;
  float group;
};

// The deadwood group counts as a group too. A single group is spread over the full width: with a
// left edge of -9 the gap is 2, so ten cards with nine gaps end exactly at 9. No groups, or more
// than four, use the default.
Gaps GapsFor(std::size_t groups, float leftCardXPos, float disBtnCards) {
  switch (groups) {
    case 1: return {std::fabs(leftCardXPos) * 2.0f / 9.0f, 1.5f};
    case 2: return {disBtnCards, 2.7f};
    case 3: return {disBtnCards, 1.65f};
    case 4: return {disBtnCards, 1.35f};
    default: return {disBtnCards, 1.5f};
  }
}

// A card's point as a sum counts it.
int SumPoint(int point) { return std::clamp(point, 0, 10); }

int SortingOrderOf(const GinCard* card) {
  const platform::SpriteRenderer* body = card->spr.get();
  return body ? body->sortingOrder : 0;
}

// Takes out each occurrence of the card and does nothing when it is absent. The card object itself
// is not touched.
void RemoveFrom(std::vector<GinCard*>& list, const GinCard* card) {
  list.erase(std::remove(list.begin(), list.end(), card), list.end());
}

// Switches the object on before it starts the animation. Nothing here hides it afterwards; that is
// left to the caller or to Clear.
void PlayOnce(platform::SkeletonAnimation* spine, const char* animation) {
  if (!spine) return;
  Show(spine, true);
  spine->AnimationState().SetAnimation(0, animation, false);
}

// Pose and tracks are reset before hiding, so the next showing does not begin with the end of the
// last animation.
void ResetSpine(platform::SkeletonAnimation* spine) {
  if (!spine) return;
  spine->Skeleton().SetToSetupPose();
  spine->AnimationState().ClearTracks();
  Show(spine, false);
}

}  // namespace

// ---- Row slots --------------------------------------------------------------------------------

platform::SkeletonAnimation* GinResult::SlotEffect(bool bMine, int slot) {
  // The slot is the card's index under the row anchor. Past the built slots the answer is null,
  // and callers then leave out the effect but still finish the card's flight.
  auto& list = bMine ? myCardEffSpines : otherCardEffSpines;
  if (slot < 0 || slot >= static_cast<int>(list.size())) {
    platform::Log::Warning("gin result: row position " + std::to_string(slot) + " has no card effect; skipped");
    return nullptr;
  }
  return list[static_cast<std::size_t>(slot)].get();
}

platform::Text* GinResult::SlotLabel(bool bMine, int slot) {
  auto& list = bMine ? myDeadWoodPointTexts : otherDeadWoodPointTexts;
  if (slot < 0 || slot >= static_cast<int>(list.size())) {
    platform::Log::Warning("gin result: row position " + std::to_string(slot) + " has no point label; skipped");
    return nullptr;
  }
  return list[static_cast<std::size_t>(slot)].get();
}

platform::Routine GinResult::HideWhenComplete(platform::SkeletonAnimation* spine, platform::TrackEntryRef entry) {
  // Held by reference because the spine can go away during the wait; Show ignores null. Without a
  // track entry there is nothing to wait for and the spine is hidden at once.
  platform::Ref<platform::SkeletonAnimation> held(spine);
  if (entry) co_await platform::WaitForSpineAnimationComplete(entry);
  Show(held.get(), false);
}

// ---- The animated row ---------------------------------------------------------------------------

platform::Routine GinResult::SetResultCards(GinPlayerPos* pp, bool bGin, std::vector<st43_GROUP> gInfoList,
                                            TimeContainer::Stack tcStackCardMoveUp,
                                            TimeContainer::Stack tcStackCardMoveDown,
                                            TimeContainer::Stack tcStackCardMoveDelay,
                                            TimeContainer::Stack tcStackDeadWood10CardEffDelay,
                                            TimeContainer::Stack tcStackGroupMoveDelay,
                                            TimeContainer::Stack tcStackCardEff, TimeContainer::Stack tcStackPointMove,
                                            TimeContainer::Stack tcStackPointDelay,
                                            TimeContainer::Stack tcStackPointEff) {
  if (!pp) co_return;
  // The seat can go away during the waits of this routine, so it is asked for again at each group
  // and each own card.
  platform::Ref<GinPlayerPos> seatRef(pp);
  const bool bMine = pp->index == 0;
  platform::Transform* rowTrans = bMine ? myCardTrans.get() : otherCardTrans.get();
  const Gaps gaps = GapsFor(gInfoList.size(), leftCardXPos, disBtnCards);
  const float right = std::fabs(leftCardXPos);
  float x = leftCardXPos;
  int count = 0;
  platform::Coroutine last;

  for (std::size_t gi = 0; gi < gInfoList.size(); ++gi) {
    const st43_GROUP& g = gInfoList[gi];
    GinPlayerPos* seat = seatRef.get();
    if (!seat) co_return;
    Gin::GroupInfo working;
    working.groupNum = g.nGROUP_NO;
    working.type = static_cast<E_GROUP>(g.nTYPE);

    if (bMine && !IsDeadwood(g) && hand) {
      // The hand's own marker of this meld, or a new one over the hand's first cards.
      GinCardGroup* group = nullptr;
      // The search runs to the end, so of several markers with the same number the last one is
      // taken.
      for (GinCardGroup* candidate : hand->groupList)
        if (candidate && candidate->info.groupNum == g.nGROUP_NO) group = candidate;
      if (!group) {
        group = Gin::GinUtil::GetCardGroup(g);
        // The cards are picked before the loop that disbands groups, so changes made to the hand
        // there cannot shift the choice. For a meld of 3, the hand's cards 0 to 2 are re-faced as
        // the meld's cards.
        std::vector<GinCard*> cards;
        for (std::size_t k = 0; k < g.lCARDS.size() && k < hand->cardList.size(); ++k)
          cards.push_back(hand->cardList[k]);
        if (cards.size() < g.lCARDS.size())
          platform::Log::Warning("gin result: meld " + std::to_string(g.nGROUP_NO) + " lists " +
                                 std::to_string(g.lCARDS.size()) + " cards, the hand holds " +
                                 std::to_string(cards.size()));
        for (std::size_t k = 0; k < cards.size(); ++k) {
          // A picked card may still belong to another meld of the hand; it leaves that one before
          // it gets its new face and joins this marker.
          hand->DisbandGroupContainsCard(cards[k]);
          cards[k]->SetCard(g.lCARDS[k], true);
        }
        Gin::GroupInfo info = group->info;
        info.cards = cards;
        group->SetGroup(info);
      }
      group->info.type = working.type;
      group->bOnResult = true;
      // The marker is only taken off the hand's list and cut loose from the hand, not destroyed:
      // its info is read right after, and it goes on as a marker of the result.
      hand->groupList.erase(std::remove(hand->groupList.begin(), hand->groupList.end(), group),
                            hand->groupList.end());
      group->hand = nullptr;
      working = group->info;
    } else {
      for (const stCARD& c : g.lCARDS) {
        GinCard* card = nullptr;
        if (bMine) {
          card = seat->GetCard(c);
          // Removed at once, because GetCard falls back to the seat's last card when it finds no
          // match. A card left in the list could be handed out twice.
          if (card) RemoveFrom(seat->cardList, card);
          // The hand's own record of the card carries no point: the result's
          // record names it, and the deadwood count reads it from the card.
          if (card) card->info.nHIGHLIGHT = c.nHIGHLIGHT;
        } else {
          // The opponent's cards are face down and interchangeable, so the first one is taken off
          // the list and given the face the result names.
          card = seat->GetFirstCardAndSet(c);
          if (card) card->transform()->SetLocalPosition({0, otherCardMoveStartYPos, 0});
        }
        if (card) working.cards.push_back(card);
      }
    }

    const bool deadwood = IsDeadwood(g);
    if (deadwood) {
      table::PlayEffect("E_FIRSTDEADWOODCARDMOVE");
      // A deadwood group overrides the caller's flag: the row then shows a counted sum instead of
      // the gin mark.
      bGin = false;
    }

    for (std::size_t ci = 0; ci < working.cards.size(); ++ci) {
      GinCard* card = working.cards[ci];
      if (!card) continue;
      card->EnableCollider(false);
      card->transform()->SetLocalEulerAngles(Vector3::zero());
      // The count runs on across the groups, so each card is drawn above the one to its left. The
      // third card of the own row gets 2 * cardSortingOrderDiff + 301, the opponent's third 2 *
      // cardSortingOrderDiff + 151.
      card->SetSortingOrder(count * Gin::GinUtil::cardSortingOrderDiff + (bMine ? 301 : 151), kLayer);
      card->SetGroupCard(working.type);
      if (bMine) {
        if (GinPlayerPos* s = seatRef.get()) RemoveFrom(s->cardList, card);
        if (hand) RemoveFrom(hand->cardList, card);
        card->hand = nullptr;
        // Keeps the world position, so the card flies from where it lay in the hand. The order of
        // these calls gives the card its index in the row. The opponent's cards change parent
        // later, inside their move routines.
        card->transform()->SetParent(rowTrans, true);
        card->SetShadowSprite(false);
        card->SetShadowCast(true);
      }
      table::PlayEffect("E_RESULTCARDMOVE");
      const Vector3 pos{x, 0, 0};
      if (deadwood)
        last = card->StartCoroutine(
            MoveDeadWoodCardToBoard(bMine, card, pos, tcStackCardMoveUp, tcStackCardMoveDown, tcStackCardEff));
      else
        last = card->StartCoroutine(MoveGroupCardToBoard(bMine, card, working, pos, tcStackCardMoveUp,
                                                         tcStackCardMoveDown, tcStackCardEff));
      const bool lastOfGroup = ci + 1 == working.cards.size();
      // If disBtnCards is 1 and there are three groups, a first meld of three starting at -9
      // stands at -9, -8 and -7, and the next group starts at -5.35. The right edge caps x, so a
      // row that is too long piles up there instead of running on.
      x = std::min(x + (lastOfGroup ? gaps.group : gaps.card), right);
      ++count;
      (bMine ? myRowCount_ : otherRowCount_) = count;
      // The last card of a group uses no card delay, since the group delay follows it. A meld of 4
      // takes 3 containers, and three groups take 2 group delays.
      if (!lastOfGroup) co_await WaitFor(tcStackCardMoveDelay.Pop());
      // Deadwood cards numbered 10 or higher hold the row back a little longer, with a container
      // of their own.
      if (deadwood && card->info.nNO >= 10) co_await WaitFor(tcStackDeadWood10CardEffDelay.Pop());
    }
    if (gi + 1 < gInfoList.size()) co_await WaitFor(tcStackGroupMoveDelay.Pop());
  }

  // Only the flight started last is waited for. If it has already ended, or no card was laid, one
  // frame passes instead.
  if (last.running())
    co_await last;
  else
    co_await platform::NextFrame{};

  ShowSumPanel(bMine, bGin);
  // A gin row has no points to count, so the routine ends with the mark that ShowSumPanel has just
  // started.
  if (bGin) co_return;
  platform::Text* sumText = bMine ? myDeadWoodPointSumText.get() : otherDeadWoodPointSumText.get();
  platform::SkeletonAnimation* sumEff = bMine ? myDeadWoodPointSumEffSpine.get() : otherDeadWoodPointSumEffSpine.get();
  // A row that ends with a meld keeps the sum of 0 that ShowSumPanel wrote.
  if (!gInfoList.empty() && IsDeadwood(gInfoList.back()))
    co_await MoveAllDeadWoodPointToSum(bMine, static_cast<int>(gInfoList.back().lCARDS.size()), sumEff, sumText,
                                       tcStackPointMove, tcStackPointDelay);
  PlayOnce(sumEff, "num_pad_effect");
  // The label is looked up again before each of the two scalings, because it can go away while the
  // first one runs.
  platform::Ref<platform::Text> label(sumText);
  if (platform::Text* t = label.get())
    if (auto c = CC::Scale(t, pointSumTextBigScale, tcStackPointEff.Pop())) co_await c;
  if (platform::Text* t = label.get())
    if (auto c = CC::Scale(t, Vector3::one(), tcStackPointEff.Pop())) co_await c;
}

// Prepares a row's sum: a white panel with "0", or, for gin, an empty text and the gin mark. The
// panel is made transparent for gin, not hidden, because the mark is its child and would vanish
// with it.
void GinResult::ShowSumPanel(bool bMine, bool bGin) {
  platform::Text* sumText = bMine ? myDeadWoodPointSumText.get() : otherDeadWoodPointSumText.get();
  platform::SkeletonAnimation* panel = bMine ? myDeadWoodPointSumBGSpine.get() : otherDeadWoodPointSumBGSpine.get();
  platform::SkeletonAnimation* ginMark = bMine ? myGinPointSpine.get() : otherGinPointSpine.get();
  if (sumText) {
    sumText->text = std::string(bGin ? "" : "0");
    sumText->transform()->SetLocalScale(Vector3::one());
  }
  if (panel) {
    Show(panel, true);
    panel->Skeleton().SetColor(bGin ? Color(1, 1, 1, 0) : Color::white());
  }
  if (bGin) PlayOnce(ginMark, "1");
}

// Flies one meld card in two legs, up to a waiting place and then down into its slot, followed by
// a short flash. The down leg takes three containers, for size, turn and move in that order, and
// only the move is waited for.
platform::Routine GinResult::MoveGroupCardToBoard(bool bMine, GinCard* card, Gin::GroupInfo groupInfo,
                                                  Vector3 pos, TimeContainer::Stack tcStackCardMoveUp,
                                                  TimeContainer::Stack tcStackCardMoveDown,
                                                  TimeContainer::Stack) {
  if (!card) co_return;
  platform::Ref<GinCard> held(card);
  Vector3 up;
  if (bMine) {
    up = {pos.x, pos.y, card->transform()->localPosition().z};
  } else {
    const auto it = std::find(groupInfo.cards.begin(), groupInfo.cards.end(), card);
    const int i = static_cast<int>(it - groupInfo.cards.begin());
    const int n = static_cast<int>(groupInfo.cards.size());
    // An opponent's meld first spreads out around the seat's anchor. The division is a
    // whole-number one: with a distance of 1, three cards go to -1, 0 and 1, and four cards to -2,
    // -1, 0 and 1.
    up = {disBtnCards * static_cast<float>(i) - disBtnCards * static_cast<float>(n / 2), 0, 0};
  }
  if (auto c = card->CardMove(up, tcStackCardMoveUp.Pop(), true, resultCardMoveUpCurve)) co_await c;
  // After each wait the card is fetched from its reference again, because it can be gone by then.
  if (!(card = held.get())) co_return;
  // The opponent's card joins the row only here, after the first leg. From now on its local
  // position is measured in the row, as pos is, and it has an index that selects its slot.
  if (!bMine) card->transform()->SetParent(otherCardTrans.get(), true);
  card->ScaleRoutine(E_CARD_SIZE::RESULT, tcStackCardMoveDown.Pop());
  // A full turn about x, so the card ends facing as it began.
  CC::RotationLocal(card, Vector3{360, 0, 0}, tcStackCardMoveDown.Pop(), resultCardMoveDownCurve);
  if (auto c = card->CardMove(pos, tcStackCardMoveDown.Pop(), true, resultCardMoveDownCurve)) co_await c;
  if (!(card = held.get())) co_return;
  card->SetShadowCast(false);
  if (platform::SkeletonAnimation* eff = SlotEffect(bMine, card->transform()->GetSiblingIndex())) {
    eff->meshRenderer().sortingOrder = SortingOrderOf(card) + 3;
    // Cards and marks hang under two anchors with the same place and scale, so a card's local
    // position can be used for its effect unchanged.
    eff->transform()->SetLocalPosition(card->transform()->localPosition());
    Show(eff, true);
    // Started on the result, not on the card, so hiding the effect does not depend on the card's
    // own routines.
    StartCoroutine(HideWhenComplete(eff, eff->AnimationState().SetAnimation(0, "card_effect", false)));
  }
}

// The same two legs as for a meld card, except that an opponent's card passes through the seat's
// centre instead of a spread. After landing the card takes its deadwood colour and its point is
// shown. The effect stack gives its first container to the colour; the rest serve the point.
platform::Routine GinResult::MoveDeadWoodCardToBoard(bool bMine, GinCard* card, Vector3 pos,
                                                     TimeContainer::Stack tcStackCardMoveUp,
                                                     TimeContainer::Stack tcStackCardMoveDown,
                                                     TimeContainer::Stack tcStackCardEff) {
  if (!card) co_return;
  platform::Ref<GinCard> held(card);
  const Vector3 up = bMine ? Vector3{pos.x, pos.y, card->transform()->localPosition().z} : Vector3::zero();
  if (auto c = card->CardMove(up, tcStackCardMoveUp.Pop(), true, resultCardMoveUpCurve)) co_await c;
  if (!(card = held.get())) co_return;
  if (!bMine) card->transform()->SetParent(otherCardTrans.get(), true);
  card->ScaleRoutine(E_CARD_SIZE::RESULT, tcStackCardMoveDown.Pop());
  CC::RotationLocal(card, Vector3{360, 0, 0}, tcStackCardMoveDown.Pop(), resultCardMoveDownCurve);
  if (auto c = card->CardMove(pos, tcStackCardMoveDown.Pop(), true, resultCardMoveDownCurve)) co_await c;
  if (!(card = held.get())) co_return;
  card->SetShadowCast(false);
  card->deadwoodEffing = true;
  card->SetDeadWoodColorRoutine(tcStackCardEff.Pop());
  co_await PlayDeadWoodPointEff(bMine, card, pos, tcStackCardEff);
}

platform::Routine GinResult::PlayDeadWoodPointEff(bool bMine, GinCard* card, Vector3, TimeContainer::Stack tcStack) {
  if (!card) co_return;
  platform::Ref<GinCard> held(card);
  card->DeadWoodTick(tcStack);
  const Vector3 p = card->transform()->localPosition() + deadwoodPointPos;
  // Read once before the wait, so the effect and the label use the same slot even if the row's
  // children change in between.
  const int slot = card->transform()->GetSiblingIndex();
  if (platform::SkeletonAnimation* eff = SlotEffect(bMine, slot)) {
    eff->meshRenderer().sortingOrder = SortingOrderOf(card) + 3;
    eff->transform()->SetLocalPosition(p);
    Show(eff, true);
    eff->AnimationState().SetAnimation(0, "deadwood_effect", false);
  }
  co_await WaitFor(tcStack.Pop());
  if (!(card = held.get())) co_return;
  // Numbers from 10 up get a sound of their own at 1.1; the lower ones play at 0.9.
  const bool ten = card->info.nNO >= 10;
  table::PlayEffect(std::string("E_DEADWOODSHOT") + (ten ? "10" : ""), ten ? 1.1f : 0.9f);
  platform::Text* label = SlotLabel(bMine, slot);
  if (!label) {
    // The label's container is taken even when there is no label to move, so both ways use up the
    // same number.
    tcStack.Pop();
    co_return;
  }
  // The label carries the value as well as showing it: MoveDeadWoodPointToSum parses this text to
  // add to the total, so it has to stay a plain number. The limit of 10 is applied there, not
  // here.
  label->text = std::to_string(card->info.nHIGHLIGHT);
  label->transform()->SetLocalPosition(p);
  Show(label, true);
  if (auto c = CC::MoveLocal(label, Vector3{p.x, deadwoodPointYPos, p.z}, tcStack.Pop())) co_await c;
}

// Sends the deadwood labels to the row's sum one after another, with a delay between the starts,
// and ends when the last one has arrived.
platform::Routine GinResult::MoveAllDeadWoodPointToSum(bool bMine, int deadWoodCardCount,
                                                       platform::SkeletonAnimation*, platform::Text* sumText,
                                                       TimeContainer::Stack tcStack,
                                                       TimeContainer::Stack tcStackDelay) {
  table::PlayEffect("E_SCOREROLLING");
  // The deadwood closes the row: its labels sit in the row's last positions.
  const int rowCount = std::min(bMine ? myRowCount_ : otherRowCount_, kRowSlots);
  // With 10 cards in the row, 3 of them deadwood, the labels 7, 8 and 9 are sent. The lower bound
  // of 0 covers a row that holds fewer cards than the deadwood group lists.
  const int first = std::max(rowCount - deadWoodCardCount, 0);
  platform::Coroutine lastMove;
  for (int i = first; i < rowCount; ++i) {
    platform::Text* label = SlotLabel(bMine, i);
    // The first label that is absent or not shown ends the run, and the labels after it are not
    // sent either.
    if (!Shown(label)) break;
    // Stops a rise that is still running, so that two moves do not pull at the same label.
    label->StopAllCoroutines();
    lastMove = StartCoroutine(MoveDeadWoodPointToSum(bMine, label, sumText, tcStack.Pop()));
    if (i + 1 < rowCount) co_await WaitFor(tcStackDelay.Pop());
  }
  if (lastMove.running()) co_await lastMove;
}

// Moves one label onto the sum and adds its value on arrival, so the total grows label by label.
// Without a sum text the label stays in place for the same time, and its value still counts.
platform::Routine GinResult::MoveDeadWoodPointToSum(bool bMine, platform::Text* pointText, platform::Text* sumText,
                                                    TimeContainer tc) {
  if (!pointText) co_return;
  platform::Ref<platform::Text> label(pointText);
  platform::Ref<platform::Text> sum(sumText);
  const Vector3 to = sumText ? sumText->transform()->position() : pointText->transform()->position();
  if (auto c = CC::Move(pointText, to, std::move(tc))) co_await c;
  platform::Text* l = label.get();
  if (!l) co_return;
  int& total = bMine ? myDeadWoodPoint : otherDeadWoodPoint;
  // With a total of 10, a label reading "7" makes 17; one reading "13" would add 10.
  total += SumPoint(static_cast<int>(CC::LongParse(l)));
  if (platform::Text* s = sum.get()) s->text = std::to_string(total);
  Show(l, false);
}

// ---- The result ---------------------------------------------------------------------------------

platform::Routine GinResult::CombinePointRoutine(bool bMyWin, bool bKnockLose, int combineResultPoint,
                                                 TimeContainer::Stack tcStackCombine,
                                                 TimeContainer::Stack tcStackPointEff) {
  // Slides both sum panels onto the central place and replaces them there with the central panel.
  // The number shown is the one passed in, not worked out from the two row totals.
  platform::SkeletonAnimation* winPanel = bMyWin ? myDeadWoodPointSumBGSpine.get() : otherDeadWoodPointSumBGSpine.get();
  platform::SkeletonAnimation* losePanel =
      bMyWin ? otherDeadWoodPointSumBGSpine.get() : myDeadWoodPointSumBGSpine.get();
  platform::Ref<platform::SkeletonAnimation> winGin(bMyWin ? myGinPointSpine.get() : otherGinPointSpine.get());
  platform::SkeletonAnimation* central = deadWoodPointSumBGSpine.get();
  Vector3 target = transform()->position();
  if (central) {
    central->transform()->SetLocalPosition({deadWoodPointSumBGDefaultXPos, 0, 0});
    // The panels hang under different anchors, so the goal is taken as a world position, after the
    // central panel is back at its default place. Without a central panel, the result's own
    // position serves.
    target = central->transform()->position();
  }
  // Both moves run side by side, and the routine waits for the loser's. A container is taken for
  // an absent panel too, so the first stays the winner's and the second the loser's.
  if (winPanel) CC::Move(winPanel, target, tcStackCombine.Pop());
  else tcStackCombine.Pop();
  if (losePanel) {
    if (auto c = CC::Move(losePanel, target, tcStackCombine.Pop())) co_await c;
  } else {
    co_await WaitFor(tcStackCombine.Pop());
  }

  table::PlayEffect("E_DEADWOODPOINTSUM");
  // The winner's gin mark is a child of the panel hidden next. Left switched on, it would reappear
  // as soon as that panel is shown again.
  if (platform::SkeletonAnimation* g = winGin.get(); Shown(g)) ResetSpine(g);
  Show(myDeadWoodPointSumBGSpine.get(), false);
  Show(otherDeadWoodPointSumBGSpine.get(), false);
  // Kept in the member because MovePointToPP reads it from there as the seat's score.
  pointSum = combineResultPoint;
  if (platform::SkeletonAnimation* c = deadWoodPointSumBGSpine.get()) {
    Show(c, true);
    // MovePointToPP fades this panel and its text out, so both get their full colour back before
    // they are shown.
    c->Skeleton().SetColor(Color::white());
    c->AnimationState().SetAnimation(0, bKnockLose ? "num_pad_bonus" : "num_pad_start", false);
  }
  platform::Ref<platform::Text> label(deadWoodPointSumText.get());
  if (platform::Text* t = label.get()) {
    Show(t, true);
    t->text = std::to_string(pointSum);
    t->color = Color::white();
    if (auto c = CC::Scale(t, pointSumTextBigScale, tcStackPointEff.Pop())) co_await c;
  }
  if (platform::Text* t = label.get())
    if (auto c = CC::Scale(t, Vector3::one(), tcStackPointEff.Pop())) co_await c;
}

// Plays the gin animation in the row's sum and on the seat together. The length is set by the
// container, not by the animations; without a seat, just the time passes.
platform::Routine GinResult::GinEff(GinPlayerPos* pp, TimeContainer tcGinEff) {
  if (pp) {
    PlayOnce(pp->index != 0 ? otherGinPointSpine.get() : myGinPointSpine.get(), "2");
    if (platform::SkeletonAnimation* s = pp->ginSpine.get()) {
      Show(s, true);
      s->AnimationState().SetAnimation(0, "gin_effect", false);
    }
  }
  co_await WaitFor(std::move(tcGinEff));
}

// Carries the central point to a seat: panel and text fade while the panel travels to the world
// position pos, then the seat shows the score. The first two containers go to the fades and the
// third to the move, and an absent panel or text still uses up its own.
platform::Routine GinResult::MovePointToPP(GinPlayerPos* pp, bool bKnockLose, Vector3 pos,
                                           TimeContainer::Stack tcStack, TimeContainer::Stack tcStackPointEff,
                                           TimeContainer tcPointEffDelay, TimeContainer::Stack tcStackPointEffDown,
                                           TimeContainer::Stack tcStackPointEffCoil) {
  platform::Ref<GinPlayerPos> seat(pp);
  platform::SkeletonAnimation* panel = deadWoodPointSumBGSpine.get();
  if (panel) CC::AlphaTween(panel, 0.0f, tcStack.Pop());
  else tcStack.Pop();
  if (platform::Text* t = deadWoodPointSumText.get()) CC::AlphaTween(t, 0.0f, tcStack.Pop());
  else tcStack.Pop();
  if (panel) {
    if (auto c = CC::Move(panel, pos, tcStack.Pop())) co_await c;
  } else {
    co_await WaitFor(tcStack.Pop());
  }

  table::PlayEffect("E_SCOREMOVE", 1.5f);
  GinPlayerPos* s = seat.get();
  if (!s) co_return;
  if (bKnockLose) PlayOnce(s->undercutSpine.get(), "animation");
  // The score routine runs on the seat and is waited for. The following rise of the score is only
  // started, so this routine can end while it still runs.
  co_await s->StartCoroutine(
      s->SetScoreText(pointSum, tcStackPointEff, std::move(tcPointEffDelay), tcStackPointEffDown, tcStackPointEffCoil));
  if ((s = seat.get())) s->StartCoroutine(s->MoveScoreUpRoutine(tcStackPointEff));
}

// ---- The instant row ------------------------------------------------------------------------------

void GinResult::SetResultCardsInstant(GinPlayerPos* pp, const std::vector<st43_GROUP>& gInfoList, bool bGin) {
  // Builds the end state of a row without waits, for a table entered in the result phase. It does
  // not use the cards of the seat or the hand: each one comes from the pool, and the sum is added
  // up from the records, not from labels.
  if (!pp) return;
  const bool bMine = pp->index == 0;
  platform::Transform* rowTrans = bMine ? myCardTrans.get() : otherCardTrans.get();
  const Gaps gaps = GapsFor(gInfoList.size(), leftCardXPos, disBtnCards);
  const float right = std::fabs(leftCardXPos);
  float x = leftCardXPos;
  int count = 0;
  int sum = 0;
  for (const st43_GROUP& g : gInfoList) {
    const bool deadwood = IsDeadwood(g);
    for (std::size_t ci = 0; ci < g.lCARDS.size(); ++ci) {
      const stCARD& rec = g.lCARDS[ci];
      if (ResourcePool::PooledCount(platform::TypeNameOf<GinCard>()) == 0) {
        platform::Log::Warning("gin result: the card pool is empty; a result card is skipped");
        // A skipped card advances neither x nor the count and adds nothing to the sum.
        continue;
      }
      GinCard* card = Gin::GinUtil::GetCard(rec);
      card->SetCard(rec, true);
      card->EnableCollider(false);
      card->SetSortingOrder(count * Gin::GinUtil::cardSortingOrderDiff + 151, kLayer);
      // Parented without keeping the world position, since the card has no earlier place to fly
      // from; angles, size and slot are then set in row units.
      card->transform()->SetParent(rowTrans, false);
      card->transform()->SetLocalEulerAngles(Vector3::zero());
      card->SetGroupCard(deadwood ? E_GROUP::DEADWOOD : static_cast<E_GROUP>(g.nTYPE));
      card->SetScale(E_CARD_SIZE::RESULT);
      card->transform()->SetLocalPosition({x, 0, 0});
      if (deadwood) {
        card->deadwoodEffing = true;
        if (platform::SkeletonAnimation* eff = SlotEffect(bMine, card->transform()->GetSiblingIndex())) {
          eff->meshRenderer().sortingOrder = SortingOrderOf(card) + 3;
          eff->transform()->SetLocalPosition(card->transform()->localPosition() + deadwoodPointPos);
          Show(eff, true);
          eff->AnimationState().SetAnimation(0, "deadwood_effect", false);
        }
        // Points of 4, 13 and 2 give 16, because the 13 counts as 10, the same limit as in the
        // animated count.
        sum += SumPoint(rec.nHIGHLIGHT);
      }
      x = std::min(x + (ci + 1 == g.lCARDS.size() ? gaps.group : gaps.card), right);
      ++count;
    }
  }
  (bMine ? myRowCount_ : otherRowCount_) = count;
  platform::SkeletonAnimation* panel = bMine ? myDeadWoodPointSumBGSpine.get() : otherDeadWoodPointSumBGSpine.get();
  platform::Text* sumText = bMine ? myDeadWoodPointSumText.get() : otherDeadWoodPointSumText.get();
  // Gin leaves before the sum is written, so the text stays empty and the total is not changed.
  if (bGin) {
    ShowSumPanel(bMine, true);
    return;
  }
  // CombinePointRoutine may have moved the panel to the centre, so it is put back beside its row.
  if (panel) panel->transform()->SetLocalPosition({deadWoodPointSumBGDefaultXPos, 0, 0});
  // Has to come before the sum is written, because it sets the text to "0". That 0 remains when
  // the row does not end with deadwood.
  ShowSumPanel(bMine, false);
  if (!gInfoList.empty() && IsDeadwood(gInfoList.back())) {
    if (sumText) {
      sumText->text = std::to_string(sum);
      sumText->transform()->SetLocalScale(Vector3::one());
    }
    (bMine ? myDeadWoodPoint : otherDeadWoodPoint) = sum;
  }
}

// ---- Clear ----------------------------------------------------------------------------------------

void GinResult::Clear() {
  // Brings sums, row counts, panels, labels and effects back to their state before a result. The
  // totals have to start at 0 again, since the animated count adds to them.
  myDeadWoodPoint = 0;
  otherDeadWoodPoint = 0;
  myRowCount_ = 0;
  otherRowCount_ = 0;
  const Vector3 rest{deadWoodPointSumBGDefaultXPos, 0, 0};
  for (platform::SkeletonAnimation* panel : {myDeadWoodPointSumBGSpine.get(), otherDeadWoodPointSumBGSpine.get()}) {
    if (!panel) continue;
    // Stopped before the place is reset, so that a move still running on the panel cannot carry it
    // away again.
    panel->StopAllCoroutines();
    Show(panel, false);
    panel->transform()->SetLocalPosition(rest);
  }
  if (platform::SkeletonAnimation* central = deadWoodPointSumBGSpine.get()) {
    central->StopAllCoroutines();
    if (Shown(central)) ResetSpine(central);
    // Undoes the fade of MovePointToPP, which leaves the panel transparent.
    central->Skeleton().SetColor(Color::white());
    Show(central, false);
    central->transform()->SetLocalPosition(rest);
  }
  if (platform::Text* t = deadWoodPointSumText.get()) {
    t->StopAllCoroutines();
    t->color = Color::white();
    // A scaling stopped halfway would otherwise leave the text enlarged. The text is not hidden
    // here: it is a child of the central panel and disappears with it.
    t->transform()->SetLocalScale(Vector3::one());
  }
  Show(myGinPointSpine.get(), false);
  Show(otherGinPointSpine.get(), false);
  for (auto* list : {&myCardEffSpines, &otherCardEffSpines})
    for (auto& ref : *list) ResetSpine(ref.get());
  for (auto* list : {&myDeadWoodPointTexts, &otherDeadWoodPointTexts})
    for (auto& ref : *list)
      if (platform::Text* t = ref.get()) {
        // Ends a rise or a flight to the sum before the label is hidden.
        t->StopAllCoroutines();
        Show(t, false);
      }
}

// ---- Build ----------------------------------------------------------------------------------------

namespace {

// Creates a spine that is hidden until some routine shows it.
platform::SkeletonAnimation* Spine(platform::Transform* parent, const std::string& name, const char* asset,
                                   int order) {
  platform::GameObject* go = platform::GameObject::Create(name, parent);
  auto* s = go->AddComponent<platform::SkeletonAnimation>();
  s->skeletonDataAsset = platform::SkeletonDataAsset::Load(asset);
  s->meshRenderer().sortingLayerName = kLayer;
  s->meshRenderer().sortingOrder = order;
  go->SetActive(false);
  return s;
}

// The rows' points and sums: large bold digits centred on their place, drawn
// on "World" above the rows and their panels (and so above the dimming).
constexpr int kLabelFontSize = 30;
// The panels and their marks use the orders 600 to 611, so the digits stay above them.
constexpr int kLabelSortingOrder = 620;

platform::Text* Label(platform::Transform* parent, const std::string& name) {
  platform::GameObject* go = platform::GameObject::Create(name, parent);
  auto* t = go->AddComponent<platform::Text>();
  t->color = Color::white();
  t->fontSize = kLabelFontSize;
  t->fontStyle = platform::FontStyle::Bold;
  t->alignment = platform::TextAnchor::MiddleCenter;
  // The text gets its layer and order from this group beside it.
  auto* order = go->AddComponent<platform::SortingGroup>();
  order->sortingLayerName = kLayer;
  order->sortingOrder = kLabelSortingOrder;
  go->SetActive(false);
  return t;
}

}  // namespace

// Creates the result object with both rows and the central point, everything hidden at first. The
// hand and the board are looked up in the scene, inactive ones included, so they have to be built
// before it; without a hand, the own melds are laid from the seat's cards.
GinResult* GinResult::Build(TableScene& scene, Gin_Step* steps) {
  using platform::GameObject;
  GameObject* root = GameObject::Create("GinResult", scene.world);
  root->transform()->SetLocalPosition({8, 2, 0});
  auto* result = root->AddComponent<GinResult>();
  result->id = kId;
  result->hand = platform::FindObjectOfType<GinMyHand>(true);
  result->board = platform::FindObjectOfType<GinBoard>(true);
  // Each row: the cards' anchor, and beside it (at the same place) the row's
  // effects, point labels and sum panel, so that a card's index among the
  // anchor's children is its row position.
  struct Row {
    const char* name;
    float y;
    bool mine;
  };
  // Rows, their marks and the result point are laid in row units; what they
  // hold keeps its own drawn size.
  const Vector3 rowScale{Gin::kResultRowScale, Gin::kResultRowScale, 1};
  // Cancels the row scale for what hangs in a row: at a scale of 0.5 the factor is 2, and 0.5 * 2
  // gives the drawn size of 1 again.
  const Vector3 ownSize{1 / Gin::kResultRowScale, 1 / Gin::kResultRowScale, 1};
  for (const Row& row : {Row{"My", -10, true}, Row{"Other", 12, false}}) {
    platform::Transform* cards = GameObject::Create(std::string(row.name) + "Cards", root)->transform();
    cards->SetLocalPosition({0, row.y, 0});
    cards->SetLocalScale(rowScale);
    platform::Transform* marks = GameObject::Create(std::string(row.name) + "Marks", root)->transform();
    marks->SetLocalPosition({0, row.y, 0});
    marks->SetLocalScale(rowScale);
    auto& effects = row.mine ? result->myCardEffSpines : result->otherCardEffSpines;
    auto& labels = row.mine ? result->myDeadWoodPointTexts : result->otherDeadWoodPointTexts;
    // One effect and one label per row position, both at the index the card will have under its
    // anchor.
    for (int i = 0; i < kRowSlots; ++i) {
      effects.emplace_back(Spine(marks, "CardEff" + std::to_string(i), "GinResultCardEff", 0));
      effects.back()->transform()->SetLocalScale(ownSize);
      labels.emplace_back(Label(marks, "Point" + std::to_string(i)));
      labels.back()->transform()->SetLocalScale(ownSize);
    }
    platform::SkeletonAnimation* panel = Spine(marks, "SumPanel", "GinResultSumPanel", 600);
    panel->transform()->SetLocalScale(ownSize);
    panel->transform()->SetLocalPosition({result->deadWoodPointSumBGDefaultXPos, 0, 0});
    panel->gameObject()->SetActive(false);
    // The effect, mark and sum are children of the panel, which has already cancelled the row
    // scale, so they need no factor. They also move and disappear with it.
    platform::SkeletonAnimation* eff = Spine(panel->transform(), "SumEff", "GinResultSumEff", 601);
    platform::SkeletonAnimation* gin = Spine(panel->transform(), "GinMark", "GinResultGinMark", 602);
    platform::Text* sum = Label(panel->transform(), "Sum");
    // Label creates its object hidden. This one is switched on for good, so that showing the panel
    // shows the sum as well.
    sum->gameObject()->SetActive(true);
    (row.mine ? result->myCardTrans : result->otherCardTrans) = cards;
    (row.mine ? result->myDeadWoodPointSumBGSpine : result->otherDeadWoodPointSumBGSpine) = panel;
    (row.mine ? result->myDeadWoodPointSumEffSpine : result->otherDeadWoodPointSumEffSpine) = eff;
    (row.mine ? result->myGinPointSpine : result->otherGinPointSpine) = gin;
    (row.mine ? result->myDeadWoodPointSumText : result->otherDeadWoodPointSumText) = sum;
  }
  // The result point sits between the rows, below the turn timer.
  platform::Transform* centre = GameObject::Create("PointSumAnchor", root)->transform();
  centre->SetLocalPosition({0, -4, 0});
  // The same scale as the rows, so the default x position means the same distance here as beside a
  // row.
  centre->SetLocalScale(rowScale);
  platform::SkeletonAnimation* central = Spine(centre, "PointSum", "GinResultSumPanel", 610);
  central->transform()->SetLocalScale(ownSize);
  central->transform()->SetLocalPosition({result->deadWoodPointSumBGDefaultXPos, 0, 0});
  result->deadWoodPointSumBGSpine = central;
  result->deadWoodPointSumEffSpine = Spine(central->transform(), "PointSumEff", "GinResultSumEff", 611);
  platform::Text* centralText = Label(central->transform(), "PointSumText");
  centralText->gameObject()->SetActive(true);
  result->deadWoodPointSumText = centralText;
  // Holds the result by reference, so a call after the result is gone does nothing.
  if (steps) steps->clearResult = [held = platform::Ref<GinResult>(result)] {
      if (GinResult* r = held.get()) r->Clear();
    };
  return result;
}
