/*
 * Plays the deal and the fourth bone as timed table animations. A handler reads its packet,
 * filters the lists through Playable and gives an action to the ActionPlayer. The action takes
 * face-down views from the pool, sends them from the Divide point to the seat anchors and adds
 * them to the players' hands. CardAdd expects the three-bone hands that Divide leaves and gives
 * the own hand a short time to reach that size. Time containers are stacked in the constructors
 * and popped as the tweens start. Views that no seat took go back to the pool at the end.
 */
#include "games/domino99/Domino99Deal.h"

#include <algorithm>
#include <deque>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/domino99/Domino99Card.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Handlers.h"
#include "games/domino99/Domino99Jokbo.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Room.h"
#include "games/domino99/Domino99Shuffle.h"
#include "platform/engine/Chain.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Camera.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableScene.h"
#include "table/TableSupport.h"

namespace Domino99 {

namespace {

using platform::Ref;
using platform::Transform;
using platform::Vector3;

Vector3 DividePoint() {
  // Without a registered "Divide" object the pile lies at the origin.
  if (Transform* t = ResourceContainer::Get<Transform>("Divide")) return t->position();
  return Vector3{0, 0, 0};
}

// The seat view of a serial and its hand; none when the seat has no view.
Domino99_Player* PlayerOf(int serial) {
  const int roomIdx = GameUtils::ConvertToRoomIdx(serial);
  if (roomIdx < 0) return nullptr;
  GamePlayer* view = ResourcePool::FindPlayer<GamePlayer>(roomIdx);
  return view ? view->gameObject()->GetComponent<Domino99_Player>() : nullptr;
}

bool InPool() { return ResourcePool::PooledCount(platform::TypeNameOf<Domino99_Card>()) > 0; }

// A free bone view with an empty record, transparent white; none (with a
// warning) when the pool is spent.
Domino99_Card* TakeBone(const std::vector<Domino99_Card*>& taken) {
  while (InPool()) {
    Domino99_Card* card = ResourcePool::Pop<Domino99_Card>(stBONE{});
    // A view already in the caller's list is passed over, so one view can't stand for two bones of
    // the same deal.
    if (std::find(taken.begin(), taken.end(), card) != taken.end()) continue;
    if (platform::SpriteRenderer* r = card->render.get()) r->color = platform::Color(1, 1, 1, 0);
    return card;
  }
  platform::Log::Warning("domino99: no bone view is left in the pool; the deal shows fewer bones");
  return nullptr;
}

// Makes a bone visible. TakeBone hands views out with alpha 0, and they stay so until their flight
// to a seat is about to start.
void White(Domino99_Card* card) {
  if (platform::SpriteRenderer* r = card->render.get()) r->color = platform::Color::white();
}

Domino99_PlayerPad* OwnPad() { return ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad"); }

bool IsPip(const stBONE& b) {
  // 10 passes as a half because it marks an unrevealed one: 10-10 is kept and later shows its
  // back, while 7-2 is dropped.
  const auto half = [](int h) { return (h >= 0 && h <= 6) || h == 10; };
  return half(b.nFIRST) && half(b.nSECOND);
}

// The deal lists as this table can show them: seats without a seat position
// and bones that are no bone are left out with a warning.
std::vector<st39_DIVIDEDATA> Playable(std::vector<st39_DIVIDEDATA> list, const char* what) {
  std::vector<st39_DIVIDEDATA> out;
  for (st39_DIVIDEDATA& entry : list) {
    if (SeatPositionOf(entry.stUSER.nSERIAL, what) < 0) continue;
    // Erasing closes the gap, so later bones move up: of 1-2, 7-2, 3-3 two remain, the second pass
    // deals 3-3 and the third skips this seat.
    std::erase_if(entry.lBONES, [what](const stBONE& b) {
      if (IsPip(b)) return false;
      platform::Log::Warning(std::string("domino99: ") + what + " names the bone " + std::to_string(b.nFIRST) + "-" +
                             std::to_string(b.nSECOND) + ", which is no bone; skipped");
      return true;
    });
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace

// ---- Divide ------------------------------------------------------------------------

Divide::Divide(std::vector<st39_DIVIDEDATA> data) : _data(std::move(data)) {
  // One container per bone for the stacks sized by n: five seats make 5 * 3 = 15.
  const int n = static_cast<int>(_data.size()) * _divideAmount;
  _tcMove = TimeContainer::Stack("DIVIDE_CARD_MOVE", 0.3f, n);
  _tcRotate = TimeContainer::Stack("DIVIDE_CARD_ROTATE", 0.3f, n);
  _tcScale = TimeContainer::Stack("DIVIDE_CARD_SCALE", 0.1f, n);
  _tcDelay = TimeContainer::Stack("DIVIDE_CARD_DELAY", 0.1f, n);
  _tcMoveOldCard = TimeContainer::Stack("DIVIDE_OLDCARD_MOVE", 0.3f, n);
  _tcRotateOldCard = TimeContainer::Stack("DIVIDE_OLDCARD_ROTATE", 0.3f, n);
  _tcOpen = TimeContainer::Stack("GAMERESULT_CARD_OPEN", 0.5f, static_cast<int>(_data.size()) * 4);
  _tcSum = TimeContainer::StackSum{_tcMove, _tcRotate, _tcScale, _tcDelay, _tcMoveOldCard, _tcRotateOldCard, _tcOpen};
}

platform::Routine Divide::ActionRoutine() {
  if (Domino99_UserShuffle* shuffle = Domino99_UserShuffle::Find()) shuffle->Clear();

  // The pile: the last bone laid lies lowest and is dealt first.
  const Vector3 at = DividePoint();
  std::vector<Domino99_Card*> pile;
  const int n = static_cast<int>(_data.size());
  // Each view lies 0.1 lower and sorts one higher than the one before. With two seats k runs from
  // 0 to 5, so the last view lies 0.5 below the point, on top of the others, and pop_back deals it
  // first. When the pool runs dry the pile is simply shorter.
  for (int k = 0; k < _divideAmount * n; ++k) {
    Domino99_Card* card = TakeBone(pile);
    if (!card) break;
    card->transform()->SetPosition(at - Vector3{0, 0.1f * static_cast<float>(k), 0});
    card->SetSorting(k);
    pile.push_back(card);
  }
  co_await platform::NextFrame{};

  Domino99_Player* own = nullptr;
  Domino99_PlayerPos* ownPos = nullptr;
  JOKBO ownJokbo = JOKBO::NONE;
  // The outer loop is the pass and the inner one the seat, so seats A and B receive A, B, A, B, A,
  // B.
  for (int r = 0; r < _divideAmount; ++r) {
    for (const st39_DIVIDEDATA& entry : _data) {
      Domino99_Player* player = PlayerOf(entry.stUSER.nSERIAL);
      if (!player || !player->isPlay) continue;
      // A seat skipped here takes nothing from the pile; its share is still there at the end and
      // is returned.
      if (static_cast<std::size_t>(r) >= entry.lBONES.size() || pile.empty()) continue;
      Domino99_Card* card = pile.back();
      pile.pop_back();
      Domino99_PlayerPos* pos = Domino99_PlayerPos::At(GameUtils::ConvertToRoomIdx(entry.stUSER.nSERIAL));
      const bool mine = GameUtils::CheckMySerial(entry.stUSER.nSERIAL);
      // Remembered for after the loops, where the own hand gets its jokbo. For a spectator own
      // stays null and that step is skipped.
      if (mine) {
        own = player;
        ownPos = pos;
        ownJokbo = static_cast<JOKBO>(entry.nJOKBO);
      }
      card->SetCardIdx(entry.lBONES[static_cast<std::size_t>(r)]);
      // Later bones of a hand cover earlier ones: the three passes give orders 26, 27 and 28 with
      // the default base.
      card->SetSorting(r);
      card->Open(false);
      // The bone counts as part of the hand before its flight ends. The size checks below and the
      // wait in OwnLayout rely on this count.
      player->cards.emplace_back(card);
      table::PlayEffect("CARD_SPREAD", 1.0f);

      Domino99_PlayerPad* pad = player->pad.get();
      Transform* anchor = nullptr;
      if (pos) {
        // The own pad uses its own anchor list, the others the list for three-bone hands. Without
        // an anchor for this pass the bone stays at the pile, though it is in the hand.
        const auto& anchors = pad && pad->isPlayer ? pos->bonePos : pos->bonePos_P3;
        if (static_cast<std::size_t>(r) < anchors.size()) anchor = anchors[static_cast<std::size_t>(r)].get();
      }
      White(card);
      if (anchor) {
        // Not awaited: the flight goes on while the loop pauses 0.1 s and deals the next bone, so
        // several bones can be in the air together.
        CC::Move(card, anchor->position(), _tcMove.Pop());
        const Vector3 scale = anchor->localScale();
        // The delayed calls hold a Ref because the view may be gone when they fire; a raw pointer
        // would then dangle.
        Ref<Domino99_Card> held(card);
        if (mine) {
          CC::Scale(card, scale, _tcScale.Pop());
          // Popped here and captured by value, so the callback needs nothing from this action,
          // which may have ended by then.
          TimeContainer open = _tcOpen.Pop();
          platform::StartChain(card).Wait(0.3f).Call([held, open] {
            if (Domino99_Card* c = held.get()) c->Open(true, open);
          }).Run();
        } else {
          TimeContainer grow = _tcScale.Pop();
          platform::StartChain(card).Wait(0.15f).Call([held, scale, grow] {
            Domino99_Card* c = held.get();
            if (c && c->gameObject()->activeInHierarchy()) CC::Scale(c, scale, grow);
          }).Run();
        }
      } else {
        platform::Log::Warning("domino99: the deal's seat has no anchor for bone " + std::to_string(r));
      }
      co_await platform::WaitForSeconds{0.1f};
    }
  }

  for (const st39_DIVIDEDATA& entry : _data) {
    Domino99_Player* player = PlayerOf(entry.stUSER.nSERIAL);
    // Only other players' complete hands are rearranged. The own bones already flew to their own
    // anchors, and a hand of fewer than three is left as it lies.
    if (player && !player->isFold() && !GameUtils::CheckMySerial(entry.stUSER.nSERIAL) && player->cards.size() == 3)
      player->CardMovePhase3pos();
  }
  co_await platform::NextFrame{};

  if (own) {
    own->SetJokbo(ownJokbo, ownPos, false, false);
    Ref<Domino99_PlayerPad> pad(own->pad.get());
    // With the times given here a flip ends 0.8 s after its bone set off, 0.3 of waiting and 0.5
    // of turning, so the own bones lie open before this fires. The pad is held by a Ref because
    // the chain outlasts this routine.
    platform::StartChain().Wait(1.5f).Call([pad] {
      if (Domino99_PlayerPad* p = pad.get()) p->SetActiveMix(true);
    }).Run();
  }
  // What is left belongs to seats that were skipped or had too few bones; without this the views
  // would stay out of the pool.
  for (Domino99_Card* card : pile) card->Back();
}

// ---- CardAdd -----------------------------------------------------------------------

CardAdd::CardAdd(std::vector<st39_DIVIDEDATA> data) : _data(std::move(data)) {
  // Four containers per seat although each seat gets one bone; the rotation stack is popped twice
  // for that bone.
  const int n = static_cast<int>(_data.size()) * _divideAmount;
  _tcMove = TimeContainer::Stack("CARDADD_CARD_MOVE", 0.3f, n);
  _tcRotate = TimeContainer::Stack("CARDADD_CARD_ROTATE", 0.3f, n);
  _tcScale = TimeContainer::Stack("CARDADD_CARD_SCALE", 0.3f, n);
  _tcDelay = TimeContainer::Stack("CARDADD_CARD_DELAY", 0.1f, n);
  _tcMoveOldCard = TimeContainer::Stack("CARDADD_OLDCARD_MOVE", 0.3f, n);
  _tcRotateOldCard = TimeContainer::Stack("CARDADD_OLDCARD_ROTATE", 0.3f, n);
  _tcOpen = TimeContainer::Stack("CARDADD_CARD_OPEN", 0.5f, 4);
  _tcSum = TimeContainer::StackSum{_tcMove, _tcRotate, _tcScale, _tcDelay, _tcMoveOldCard, _tcRotateOldCard};
}

// Awaited by ActionRoutine, whose local endAnchor is filled through the reference; that local
// outlives this routine because the caller is suspended meanwhile. If endAnchor stays null, the
// caller makes the bone visible but starts no flight.
platform::Routine CardAdd::OwnLayout(Domino99_Player* player, Domino99_Card* card, const st39_DIVIDEDATA& entry,
                                     Transform*& endAnchor) {
  // The deal leaves three bones before the fourth arrives; a hand still
  // being dealt gets the move time to settle, and is then left as it is.
  Ref<Domino99_Player> held(player);
  float waited = 0;
  // The wait lasts as long as one move, or 0.3 s when the stack is empty.
  const float bound = _tcMove.List().empty() ? 0.3f : _tcMove.List().front()->time;
  // The player is asked for again after each frame, since it can disappear while this routine is
  // suspended.
  while (held.get() && held->cards.size() != 3 && waited < bound) {
    co_await platform::NextFrame{};
    waited += platform::Time::deltaTime();
  }
  if (!held.get()) co_return;
  Domino99_PlayerPos* pos = Domino99_PlayerPos::At(GameUtils::ConvertToRoomIdx(entry.stUSER.nSERIAL));
  if (held->cards.size() != 3) {
    platform::Log::Warning("domino99: the own hand holds " + std::to_string(held->cards.size()) +
                           " bones when the fourth arrives; its layout is skipped");
    // The new bone still joins the hand at the fourth anchor, showing the
    // first record the hand does not hold (its back when there is none).
    const std::vector<Domino99_Card*> hand = held->Cards();
    for (const stBONE& record : entry.lBONES)
      if (std::none_of(hand.begin(), hand.end(), [&](Domino99_Card* c) { return CheckSameCard(c->GetCardInfo(), record); })) {
        card->SetCardIdx(record);
        break;
      }
    if (pos && pos->bonePos.size() > 3) endAnchor = pos->bonePos[3].get();
    held->cards.emplace_back(card);
    co_return;
  }
  const std::vector<Domino99_Card*> hand = held->Cards();
  std::vector<Domino99_Card*> newList;
  // Rebuilds the hand in the order of the records. With 1-2, 3-3, 0-5 in hand and 0-5, 1-2, 4-4,
  // 3-3 sent, the old bones go to anchors 0, 1 and 3, and 4-4 matches none of them, so the new
  // view takes it and ends at anchor 2.
  for (std::size_t i = 0; i < entry.lBONES.size(); ++i) {
    Domino99_Card* bone = nullptr;
    for (Domino99_Card* c : hand)
      if (CheckSameCard(c->GetCardInfo(), entry.lBONES[i]) &&
          std::find(newList.begin(), newList.end(), c) == newList.end()) {
        bone = c;
        break;
      }
    if (!bone) {
      bone = card;
      // The new bone first flies to the fourth anchor, whatever its rank, and slides to its final
      // place with the others afterwards.
      if (pos && pos->bonePos.size() > 3) endAnchor = pos->bonePos[3].get();
      bone->SetCardIdx(entry.lBONES[i]);
    }
    if (std::find(newList.begin(), newList.end(), bone) != newList.end()) continue;  // a second unmatched record
    newList.push_back(bone);
    if (pos && i < pos->bonePos.size()) {
      Ref<Domino99_Card> b(bone);
      const Vector3 to = pos->bonePos[i]->position();
      // The 0.5 s pause outlasts the 0.3 s flight of the new bone, so the sorting slide starts
      // once it has landed.
      platform::StartChain(bone).Wait(0.5f).Call([b, to] {
        if (Domino99_Card* c = b.get()) c->MoveCard(to, TimeContainer(0.3f), true);
      }).Run();
    }
  }
  // A bone the server's order leaves out goes back to its pool rather than
  // staying on the table outside every hand.
  for (Domino99_Card* c : hand)
    if (std::find(newList.begin(), newList.end(), c) == newList.end()) c->Back();
  // If every record matched an old bone, the new view has no place yet; it joins last so that it
  // still belongs to the hand.
  if (std::find(newList.begin(), newList.end(), card) == newList.end()) newList.push_back(card);
  held->AddCard(newList);
}

platform::Routine CardAdd::ActionRoutine() {
  if (Domino99_GameUi* bar = Domino99_GameUi::Find()) bar->SetDisableAllButton(true);

  const Vector3 start = DividePoint();
  std::vector<Domino99_Card*> taken;
  std::deque<Domino99_Card*> queue;
  // Takes one view for each seat still in the hand and puts it at the start point before the frame
  // passes. The views are interchangeable while face down, so the queue is not tied to seats: if a
  // player folds before the second loop, the next seat takes the front view and one is left over.
  for (const st39_DIVIDEDATA& entry : _data) {
    Domino99_Player* player = PlayerOf(entry.stUSER.nSERIAL);
    if (!player || player->isFold()) continue;
    Domino99_Card* card = TakeBone(taken);
    if (!card) break;
    taken.push_back(card);
    queue.push_back(card);
    card->transform()->SetPosition(start);
  }
  co_await platform::NextFrame{};
  Domino99_PlayerPad* ownPad = OwnPad();
  // Switched off while the fourth bone arrives; the end of the routine turns it on again only when
  // the hand has no jokbo.
  if (ownPad && ownPad->gameObject()->activeInHierarchy()) ownPad->SetActiveMix(false);

  const Domino99_ControlVariable* variable = Domino99_ControlVariable::Find();
  const TweenCurve curve = variable ? variable->cardMoveCurve : TweenCurve{};
  Domino99_Player* own = nullptr;
  Domino99_PlayerPos* ownPos = nullptr;
  JOKBO ownJokbo = JOKBO::NONE;
  bool ownMale = false;
  for (const st39_DIVIDEDATA& entry : _data) {
    Domino99_Player* player = PlayerOf(entry.stUSER.nSERIAL);
    if (!player || player->isFold() || queue.empty()) continue;
    const int roomIdx = GameUtils::ConvertToRoomIdx(entry.stUSER.nSERIAL);
    Domino99_PlayerPos* pos = Domino99_PlayerPos::At(roomIdx);
    Domino99_Card* card = queue.front();
    queue.pop_front();
    card->Open(false);
    table::PlayEffect("CARD_SPREAD", 1.0f);

    const bool mine = GameUtils::CheckMySerial(entry.stUSER.nSERIAL);
    Transform* endAnchor = nullptr;
    Ref<Domino99_Player> held(player);
    if (mine) {
      own = player;
      ownPos = pos;
      ownJokbo = static_cast<JOKBO>(entry.nJOKBO);
      GamePlayer* view = player->View();
      ownMale = view && view->isMale;
      // This can take several frames, in which the player may leave or fold. That is why the check
      // after the branch asks the Ref and the fold state again.
      co_await OwnLayout(player, card, entry, endAnchor);
    } else {
      if (pos && pos->bonePos_P4.size() > 3) endAnchor = pos->bonePos_P4[3].get();
      player->cards.emplace_back(card);
      // Drawn above the three dealt bones, which have orders 0 to 2 over the base.
      card->SetSorting(3);
    }
    if (!held.get() || held->isFold()) continue;

    White(card);
    if (endAnchor) {
      const float z = endAnchor->eulerAngles().z;
      card->RotateCard(z, _tcRotate.Pop(), false);
      card->RotateCard(z, _tcRotate.Pop(), false, {}, true, true);
      CC::Move(card, start, endAnchor->position(), _tcMove.Pop(), curve);
      const Vector3 scale = endAnchor->localScale();
      Ref<Domino99_Card> bone(card);
      if (mine) {
        CC::Scale(card, scale, _tcScale.Pop());
        TimeContainer open = _tcOpen.Pop();
        platform::StartChain(card).Wait(0.3f).Call([bone, open] {
          if (Domino99_Card* c = bone.get()) c->Open(true, open);
        }).Run();
      } else {
        TimeContainer grow = _tcScale.Pop();
        platform::StartChain(card).Wait(0.15f).Call([bone, scale, grow] {
          if (Domino99_Card* c = bone.get()) CC::Scale(c, scale, grow);
        }).Run();
      }
    }
    co_await platform::WaitForSeconds{0.1f};
  }

  for (const st39_DIVIDEDATA& entry : _data) {
    Domino99_Player* player = PlayerOf(entry.stUSER.nSERIAL);
    // Runs after all fourth bones have set off, and only for other players' hands that really hold
    // four; the own hand was laid out by OwnLayout.
    if (player && !player->isFold() && !GameUtils::CheckMySerial(entry.stUSER.nSERIAL) && player->cards.size() == 4)
      player->CardMovePhase4Pos();
  }
  co_await platform::NextFrame{};

  if (own) {
    own->SetJokbo(ownJokbo, ownPos, false, false);
    // Without a jokbo the mix display returns after 0.5 s. With one, a voice is played instead,
    // chosen by jokbo and gender, and nothing sounds when there is no key for it.
    if (ownJokbo == JOKBO::NONE) {
      Ref<Domino99_PlayerPad> pad(own->pad.get());
      platform::StartChain().Wait(0.5f).Call([pad] {
        if (Domino99_PlayerPad* p = pad.get()) p->SetActiveMix(true);
      }).Run();
    } else if (auto key = GetJokboKey(ownJokbo, ownMale)) {
      table::PlayVoice(*key, 1.0f);
    }
  }
  // Views whose seat folded or left between the two loops return to the pool.
  for (Domino99_Card* card : queue) card->Back();
}

// ---- Handlers ----------------------------------------------------------------------

void Domino99_Divide::Func() {
  // A packet that can't be read gives no value, and then no action is played.
  if (auto pk = wire::TryRead<R_39_DIVIDE>(SubGameSocket::m_bytebuffer)) Handle(std::move(*pk));
}

void Domino99_Divide::Handle(R_39_DIVIDE pk) {
  Kelvane::ActionPlayer::Play(std::make_shared<Divide>(Playable(std::move(pk.lUSERS), "the deal")));
}

void Domino99_CardAdd::Func() {
  if (auto pk = wire::TryRead<R_39_CARDADD>(SubGameSocket::m_bytebuffer)) Handle(std::move(*pk));
}

void Domino99_CardAdd::Handle(R_39_CARDADD pk) {
  Kelvane::ActionPlayer::Play(std::make_shared<CardAdd>(Playable(std::move(pk.lUSER), "the fourth bone")));
}

void AddDomino99DealHandlers(platform::GameObject* on) {
  on->AddComponent<Domino99_Divide>();
  on->AddComponent<Domino99_CardAdd>();
}

// Creates the point that DividePoint looks up by the id "Divide". It has to exist before the first
// deal, or the bones start from the origin instead of height 14.
void BuildDomino99Deal(TableScene& scene) {
  platform::GameObject* go = platform::GameObject::Create("Divide", scene.world);
  go->transform()->SetPosition({0, 14, 0});
  auto* tag = go->AddComponent<ResourceTag>();
  tag->id = "Divide";
  tag->childs.push_back(go->transform());
}

}  // namespace Domino99
