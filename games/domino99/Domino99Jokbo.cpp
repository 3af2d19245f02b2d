/*
 * Shows a seat's special hand and carries out the server's order for a seat's bones. A JOKBO value
 * picks an entry and idle animation, a run of sprite frames or a voice key, and the two displays
 * play theirs as coroutines on their own objects. The bone order runs as an action: it finds the
 * seat's view, matches the named bones to the card views held there, sends them to the seat's
 * anchors, stores the new order on the player and then has the player rebuild its scores or
 * special hand from it.
 */
#include "games/domino99/Domino99Jokbo.h"
#include <algorithm>

#include "games/domino99/Domino99Card.h"
#include "games/domino99/Domino99Player.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/Graphic.h"
#include "shell/skeletal/SpineUtil.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

namespace Domino99 {

namespace {
const char* KindName(JOKBO jokbo) {
  switch (jokbo) {
    case JOKBO::DOUBLE: return "DOUBLE";
    case JOKBO::BIG: return "BIG";
    case JOKBO::SMALL: return "SMALL";
    case JOKBO::TWIN: return "TWIN";
    case JOKBO::SIXDEVIL: return "SIXDEVIL";
    default: return nullptr;
  }
}
}  // namespace

std::optional<std::string> GetJokboKey(JOKBO jokbo, bool isMale) {
  const char* kind = KindName(jokbo);
  // The null has to be caught before the concatenation below. BIG with isMale set gives
  // JOKBO_BIG_M, without it JOKBO_BIG_W.
  if (!kind) return std::nullopt;
  return std::string("JOKBO_") + kind + (isMale ? "_M" : "_W");
}

// ---- Domino99_JokboSpineAni ------------------------------------------------------

const char* Domino99_JokboSpineAni::IdleName(JOKBO jokbo) {
  switch (jokbo) {
    case JOKBO::DOUBLE: return "jokbo_mini_double_idle";
    case JOKBO::BIG: return "jokbo_mini_big_idle";
    case JOKBO::SMALL: return "jokbo_mini_small_idle";
    case JOKBO::TWIN: return "jokbo_mini_twin_idle";
    case JOKBO::SIXDEVIL: return "jokbo_mini_six_devil_idle";
    default: return nullptr;
  }
}

platform::Coroutine Domino99_JokboSpineAni::PlayJokboAni(JOKBO jokbo, bool isIdle) {
  gameObject()->SetActive(true);
  return StartCoroutine(PlayRoutine(jokbo, isIdle));
}

void Domino99_JokboSpineAni::Clear() { gameObject()->SetActive(false); }

platform::Routine Domino99_JokboSpineAni::PlayRoutine(JOKBO jokbo, bool isIdle) {
  if (jokbo == JOKBO::NONE) {
    Clear();
    co_return;
  }
  const char* idle = IdleName(jokbo);
  // The idle name doubles as the range check: it is null outside the five kinds, so the index into
  // entries stays within 1 to 5 and past the null slot of NONE.
  if (!idle) co_return;
  const std::string* entries[] = {nullptr, &s_doubleSeries, &s_bigSeries, &s_smallSeries, &s_twinSeries,
                                  &s_sixDevilSeries};
  const std::string entry = *entries[static_cast<std::size_t>(jokbo)];
  if (entry.empty()) co_return;
  SpineUtil::Play(m_SpineAni.get(), entry, false, 0);
  if (!isIdle) co_return;
  co_await platform::WaitForSeconds{2.567f};
  SpineUtil::Play(m_SpineAni.get(), idle, true, 0);
}

// ---- Domino99_JokboAni -----------------------------------------------------------

platform::Coroutine Domino99_JokboAni::PlayJokboAni(JOKBO jokbo) {
  gameObject()->SetActive(true);
  return StartCoroutine(FrameRoutine(jokbo));
}

void Domino99_JokboAni::Clear() {
  if (platform::Image* image = render.get()) image->sprite.clear();
  gameObject()->SetActive(false);
}

platform::Routine Domino99_JokboAni::FrameRoutine(JOKBO jokbo) {
  const std::vector<std::string>* frames = nullptr;
  switch (jokbo) {
    case JOKBO::NONE: Clear(); co_return;
    case JOKBO::DOUBLE: frames = &doubleSeries; break;
    case JOKBO::BIG: frames = &bigSeries; break;
    case JOKBO::SMALL: frames = &smallSeries; break;
    case JOKBO::TWIN: frames = &twinSeries; break;
    case JOKBO::SIXDEVIL: frames = &sixDevilSeries; break;
    default: co_return;
  }
  // A copy, so that a change to the series during one of the waits cannot upset the loop. Twelve
  // frames at 0.1 s take 1.2 s, and the last one stays on screen until Clear.
  const std::vector<std::string> list = *frames;
  for (const std::string& frame : list) {
    // Fetched again for each frame, because the image may be gone after a wait.
    platform::Image* image = render.get();
    if (!image) co_return;
    image->sprite = frame;
    image->SetNativeSize();
    co_await CC::Wait(this, TimeContainer(0.1f));
  }
}

// ---- BoneReMod -------------------------------------------------------------------

BoneReMod::BoneReMod(const R_39_BONEREMOD& rec)
    : _serial(rec.stUSER.nSERIAL), _jokbo(static_cast<JOKBO>(rec.nJOKBO)), _bones(rec.lBONES) {
  // Each stack is sized for one entry per bone, matching the one Pop per bone in ActionRoutine.
  // The sum is built last, once the three stacks hold their times.
  const int n = static_cast<int>(_bones.size());
  _tcMove = TimeContainer::Stack("BONEREMOD_CARD_MOVE", 0.2f, n);
  _tcRotate = TimeContainer::Stack("BONEREMOD_CARD_ROTATE", 0.2f, n);
  _tcScale = TimeContainer::Stack("BONEREMOD_CARD_SCALE", 0.2f, n);
  _tcSum = TimeContainer::StackSum{_tcMove, _tcRotate, _tcScale};
}

platform::Routine BoneReMod::ActionRoutine() {
  const int roomIdx = GameUtils::ConvertToRoomIdx(_serial);
  GamePlayer* view = roomIdx >= 0 ? ResourcePool::FindPlayer<GamePlayer>(roomIdx) : nullptr;
  Domino99_Player* player = view ? view->gameObject()->GetComponent<Domino99_Player>() : nullptr;
  Domino99_PlayerPos* pos = Domino99_PlayerPos::At(roomIdx);
  if (!player || !pos) {
    platform::Log::Warning("domino99: the bone order for serial " + std::to_string(_serial) +
                           " names no seat view; skipped");
    co_return;
  }
  std::vector<Domino99_Card*> laid;
  // A snapshot of the hand before it is replaced: it serves the matching here and, after the loop,
  // finds the views the server did not name.
  const std::vector<Domino99_Card*> held = player->Cards();
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    Domino99_Card* card = nullptr;
    // A view already laid is passed over, so a bone named twice needs two views. The halves must
    // match in order: 2-5 does not match 5-2.
    for (Domino99_Card* c : held)
      if (CheckSameCard(c->GetCardInfo(), _bones[i]) &&
          std::find(laid.begin(), laid.end(), c) == laid.end()) {
        card = c;
        break;
      }
    if (!card) {
      platform::Log::Warning("domino99: the bone order names a bone the seat does not hold; skipped");
      continue;
    }
    // The anchor follows the position in the server's list, not the count laid so far: if the
    // second of four bones is skipped, the third still goes to anchor 2.
    platform::Transform* anchor = i < pos->bonePos.size() ? pos->bonePos[i].get() : nullptr;
    if (anchor) {
      card->MoveCard(anchor->position(), _tcMove.Pop(), true);
      card->RotateCard(anchor->eulerAngles().z, _tcRotate.Pop(), true);
      CC::Scale(card, anchor->localScale(), _tcScale.Pop());
    } else {
      platform::Log::Warning("domino99: the own pad has no anchor for bone " + std::to_string(i) + "; left in place");
    }
    laid.push_back(card);
  }
  table::PlayEffect("CARD_SUFFLE", 1.0f);
  // The server's list is the hand: a view it does not name goes back to its
  // pool rather than staying on the table outside every hand.
  for (Domino99_Card* c : held)
    if (std::find(laid.begin(), laid.end(), c) == laid.end()) c->Back();
  // Must come before SetJokbo, which computes the pair scores from the order in cards.
  player->cards.assign(laid.begin(), laid.end());
  player->SetJokbo(_jokbo, pos, false, false);
  // One frame only; the moves started above go on by themselves.
  co_await platform::NextFrame{};
}

}  // namespace Domino99
