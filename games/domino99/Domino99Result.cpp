/*
 * Plays the end of a hand: Func reads the result message and queues a GameResult built from it.
 * FirstPass stores the rank and money of each seat it can find and starts a reveal chain on the
 * other seats' known bones. ActionRoutine then walks the same rows again to show the hands, while
 * the chains run on their own. The chains take their times from the stacks filled in the
 * constructor and report back through the shared turned_ flag, which the voice at the end depends
 * on.
 */
#include "games/domino99/Domino99Result.h"

#include <algorithm>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourcePool.h"
#include "games/domino99/Domino99Card.h"
#include "games/domino99/Domino99Extras.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Player.h"
#include "platform/engine/Chain.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

namespace Domino99 {

namespace {

// A 10 in either half marks a bone whose face was not given, since real halves run from 0 to 6.
bool Unknown(const stBONE& b) { return b.nFIRST == 10 || b.nSECOND == 10; }

// Null while the table size, the own serial or the pool is not set up, so the serial is not
// converted before then. Callers must check the result.
GamePlayer* ViewOf(int serial) {
  if (GameUtils::st_maxPlayer <= 0 || GameUtils::st_mySerial < 0 || !ResourcePool::Instance()) return nullptr;
  const int position = GameUtils::ConvertToRoomIdx(serial);
  if (position < 0) return nullptr;
  return ResourcePool::FindPlayer<GamePlayer>(position);
}

Domino99_Player* PlayerOf(GamePlayer* view) {
  return view ? view->gameObject()->GetComponent<Domino99_Player>() : nullptr;
}

}  // namespace

// Only lRESULT is moved out of rec, so stPOTMONEY can still be read after it. Each stack gets four
// times per row, one for each bone of a hand: 3 rows give 12.
GameResult::GameResult(R_39_GAMERESULT rec) : _data(std::move(rec.lRESULT)), _potMoney(rec.stPOTMONEY) {
  const int n = 4 * static_cast<int>(_data.size());
  _tcOpen = TimeContainer::Stack(n, 0.1f, "GAMERESULT_CARD_OPEN");
  _tcMovePosZero = TimeContainer::Stack(n, 0.1f, "GAMERESULT_CARD_MOVE_POS_ZERO");
  _tcMoveBoneTrs = TimeContainer::Stack(n, 0.1f, "GAMERESULT_CARD_MOVE_BONE_TRS");
  _tcSum = TimeContainer::StackSum{_tcOpen, _tcMovePosZero, _tcMoveBoneTrs};
}

void GameResult::FirstPass() {
  if (Domino99_GameUi* bar = Domino99_GameUi::Find()) bar->SetDisableAllButton(true);
  for (const st39_RESULTDATA& row : _data) {
    GamePlayer* view = ViewOf(row.stUSER.nSERIAL);
    Domino99_Player* player = PlayerOf(view);
    if (!player) {
      platform::Log::Warning("domino99: the result names serial " + std::to_string(row.stUSER.nSERIAL) +
                             ", which has no seat view; skipped");
      continue;
    }
    // Stored ahead of the checks below, so the own seat and a seat whose bones are not revealed
    // still get their rank and money.
    player->winType = row.nRANK;
    player->resultMoney = row.stRESULTMONEY.ToInt64();
    player->resultHaveMoney = row.stHAVEMONEY.stHAVEMONEY.ToInt64();
    const std::vector<Domino99_Card*> bones = player->Cards();
    // The counts must match because i indexes both lists in the loop.
    if (GameUtils::CheckMySerial(row.stUSER.nSERIAL) || row.stOPENDATA.lBONES.size() != bones.size()) continue;
    Domino99_PlayerPos* pos = Domino99_PlayerPos::At(view->roomIdx);
    if (!pos || pos->bonePos.empty()) continue;
    table::PlayEffect("CARD_TURN", 1.0f);
    std::vector<Domino99_Card*> list;
    for (std::size_t i = 0; i < bones.size(); ++i) {
      Domino99_Card* card = bones[i];
      const stBONE& bone = row.stOPENDATA.lBONES[i];
      card->SetCardIdx(bone);
      list.push_back(card);
      if (Unknown(bone)) continue;
      // Each known bone goes to the first slot upright, then turns face up
      // into its own slot.
      const std::size_t k = std::min(i, std::min<std::size_t>(3, pos->bonePos.size() - 1));
      // The slot index k is capped by the anchors present: with two anchors, bones 0 to 3 get
      // slots 0, 1, 1 and 1. The later chain step runs after this loop has moved on, so card and
      // anchors are held by Ref and tested again before use.
      platform::Ref<Domino99_Card> held(card);
      platform::Ref<platform::Transform> first = pos->bonePos[0], slot = pos->bonePos[k];
      TimeContainer zero = _tcMovePosZero.Pop(), open = _tcOpen.Pop(), trs = _tcMoveBoneTrs.Pop();
      platform::StartChain(card)
          .Call([held, first, zero] {
            Domino99_Card* c = held.get();
            if (!c) return;
            if (first) c->MoveCard(first->position(), zero, false);
            c->RotateCard(0, TimeContainer(0.2f), false, {}, true, true);
          })
          .Wait(0.3f)
          .Call([turned = turned_, held, slot, open, trs] {
            Domino99_Card* c = held.get();
            if (!c || !c->gameObject()->activeInHierarchy()) return;
            c->Open(true, open);
            *turned = true;
            // The flag is set before this check, so a bone without a slot still counts as turned.
            if (!slot) return;
            CC::Scale(c, slot->localScale(), TimeContainer(0.1f));
            c->MoveCard(slot->position(), trs, false);
          });
    }
    player->AddCard(list);
  }
}

platform::Routine GameResult::ActionRoutine() {
  FirstPass();
  for (const st39_RESULTDATA& row : _data) {
    GamePlayer* view = ViewOf(row.stUSER.nSERIAL);
    Domino99_Player* player = PlayerOf(view);
    // A row without a seat view is skipped; the seats after it still show.
    if (!player) continue;
    // The seat's player may be destroyed while the routine is suspended, so the raw pointer is
    // fetched anew from this Ref after the waits.
    platform::Ref<Domino99_Player> held(player);
    co_await platform::WaitForEndOfFrame{};
    const JOKBO code = static_cast<JOKBO>(row.stOPENDATA.nJOKBO);
    co_await platform::WaitForEndOfFrame{};
    co_await platform::NextFrame{};
    player = held.get();
    if (!player) continue;
    const std::vector<Domino99_Card*> bones = player->Cards();
    // One unknown bone is enough to keep the hand display off. An empty hand counts as known.
    const bool known = std::none_of(bones.begin(), bones.end(), [](Domino99_Card* c) { return Unknown(c->GetCardInfo()); });
    bool voiced = false;
    if (known) {
      GamePlayer* v = player->View();
      player->SetJokbo(code, Domino99_PlayerPos::At(v ? v->roomIdx : -1), false, true);
      voiced = code != JOKBO::NONE;  // the hand display played the special hand's voice
    }
    // A special hand's voice plays once for the seat.
    if (static_cast<int>(code) > 0 && *turned_ && !voiced) {
      GamePlayer* v = player->View();
      if (auto key = SoundKey::GetJokboKey(code, v && v->isMale)) table::PlayVoice(*key, 1.0f);
    }
  }
}

void Domino99_GameResultHandler::Func() {
  // A message that cannot be read queues nothing.
  if (auto pk = wire::TryRead<R_39_GAMERESULT>(SubGameSocket::m_bytebuffer))
    Kelvane::ActionPlayer::Play(std::make_shared<GameResult>(std::move(*pk)));
}

void AddDomino99ResultHandlers(platform::GameObject* on) { on->AddComponent<Domino99_GameResultHandler>(); }

}  // namespace Domino99
