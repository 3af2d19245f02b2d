/*
 * Turns three server messages into queued table animations: bones drawn from the boneyard, a pass,
 * and the money paid for a pass. Each handler reads its message from the socket buffer, maps the
 * seat serials to screen positions (0 is the own seat) and hands an action to the ActionPlayer. An
 * action's constructor runs while the message is handled, where it reports the animation time to
 * the game main and makes its time containers; its routine runs when the player gets to it. Views
 * can disappear while a routine is suspended, so the routines hold them through Ref and fetch them
 * again after waits.
 */
#include "games/domino/DominoRound.h"

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/domino/DominoBoard.h"
#include "games/domino/DominoCard.h"
#include "games/domino/DominoDivide.h"
#include "games/domino/DominoGameMain.h"
#include "games/domino/DominoPlayerPos.h"
#include "games/domino/DominoTimer.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "shell/coins/CoinEffManager.h"
#include "shell/tween/CC.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"
#include "table/TableSupport.h"

using platform::Vector3;

namespace {

using Key = Domino::EM_TIME_37;
using domino::TimeOf;
using table::Show;
using domino::SeatPosition;
using domino::PanelAt;
using domino::AnchorOf;
using domino::EnsureCount;

constexpr int kBones = 28;

// The next bone of the boneyard. A boneyard that has run out, or whose bone
// went back to the pool, yields a spare bone from the pool at the boneyard,
// so that the hand still holds what the server dealt it; none when the pool
// is empty too.
Domino_Card* TakeFromBoneyard() {
  // The pile is asked first even if its bone turns out unusable. An inactive object marks a bone
  // that is already back in the pool, so it must not be dealt from here.
  Domino_BoneCountSet* pile = Domino_BoneCountSet::Get();
  Domino_Card* card = pile ? pile->SubtractCard() : nullptr;
  if (card && card->gameObject()->activeSelf()) return card;
  // The pool is counted before GetCard is called, so a spare is requested only while one is
  // pooled. The caller must cope with the null returned otherwise.
  if (ResourcePool::PooledCount(platform::TypeNameOf<Domino_Card>()) == 0) {
    platform::Log::Warning("domino: a drawn bone has no view left in the pool; it is not shown");
    return nullptr;
  }
  platform::Log::Warning("domino: the boneyard holds no bone for a draw; a spare bone stands in");
  card = DominoCardUtil::GetCard(nullptr);
  if (pile && pile->cardTrans.get()) card->transform()->SetPosition(pile->cardTrans->position());
  return card;
}

}  // namespace

// ---- Domino_GetBoneFromDeck ------------------------------------------------------------

void Domino_GetBoneFromDeck::Func() {
  // A message that cannot be read gives an empty result and is dropped without touching the game.
  if (auto pk = wire::TryRead<R_37_GETBONEFROMDECK>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino_GetBoneFromDeck::Handle(const R_37_GETBONEFROMDECK& pk) {
  // The step is taken over before the seat is looked up, so it advances even when the draw itself
  // is skipped.
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->SetStep(pk.nSTEP);
  const int position = SeatPosition(pk.stUSER.nSERIAL, "the boneyard draw");
  if (position < 0) return;
  // Filtering works on a copy whose bone list is rebuilt, leaving the other fields as received. If
  // no bone survives, the action is still played with an empty list.
  R_37_GETBONEFROMDECK kept = pk;
  kept.lBONES.clear();
  for (const st37_BONE& bone : pk.lBONES) {
    // Other seats' bones stay face down: only the own faces must be known.
    if (position == 0 && !DominoCardUtil::KnownFace(bone)) {
      platform::Log::Warning("domino: the boneyard draw holds the unknown bone " + DominoCardUtil::ToCardString(bone) +
                             "; skipped");
      continue;
    }
    // Tested before the push: 28 bones are kept and the next acceptable one ends the loop. Unknown
    // bones skipped above do not count towards the limit.
    if (static_cast<int>(kept.lBONES.size()) == kBones) {
      platform::Log::Warning("domino: the boneyard draw hands out more than 28 bones; the rest is skipped");
      break;
    }
    kept.lBONES.push_back(bone);
  }
  Kelvane::ActionPlayer::Play(std::make_shared<GetBoneFromDeck>(std::move(kept), position));
}

Domino_GetBoneFromDeck::GetBoneFromDeck::GetBoneFromDeck(R_37_GETBONEFROMDECK info, int position)
    : _info(std::move(info)), _position(position) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->AddTimes(_info.lANITIME);
  const int n = static_cast<int>(_info.lBONES.size());
  // Room for 40 containers per drawn bone. A hand of 7 drawing 3 is laid out anew at 8, 9 and 10
  // bones and needs 16 + 18 + 20 = 54 of the 120; larger hands are covered by EnsureCount in the
  // routine.
  _tcStackRearrangeBones = TimeContainer::Stack(40 * n, TimeOf(Key::RECV_BONE_MOVE), "GETBONEFROMDECK_DRAW");
  _tcStackDrawDelay = TimeContainer::Stack(n, TimeOf(Key::RECV_BONE_MOVE_DELAY), "GETBONEFROMDECK_DRAW_DELAY");
  _tcStackSum = TimeContainer::StackSum{_tcStackRearrangeBones, _tcStackDrawDelay};
}

platform::Routine Domino_GetBoneFromDeck::GetBoneFromDeck::ActionRoutine() {
  platform::Ref<Domino_PlayerPos> seat(Domino_PlayerPos::At(_position));
  if (!seat.get()) co_return;
  seat->StopPadWarningEff();
  const bool own = _position == 0;
  const float relay = TimeOf(Key::RECV_BONE_MOVE);
  // Holds the newest re-laying only. Each drawn bone starts its own, and the loop goes on after
  // the short draw delay without waiting for it to finish.
  platform::Coroutine last;
  for (std::size_t i = 0; i < _info.lBONES.size(); ++i) {
    Domino_PlayerPos* pp = seat.get();
    if (!pp) co_return;
    const st37_BONE bone = _info.lBONES[i];
    table::PlayEffect("E_BoneMove", 1.0f);
    // Without a view only the visible part is left out; the delay and the own score below still
    // run, so the counter follows the server's bones.
    if (Domino_Card* card = TakeFromBoneyard()) {
      card->gameObject()->SetActive(true);
      if (platform::SpriteRenderer* p = card->pad.get()) p->color = platform::Color::white();
      if (platform::SpriteRenderer* s = card->spr.get()) s->color = platform::Color::white();
      // The face is set on the own seat alone. Other seats' bones may be unknown here, because
      // Handle lets them through unchecked.
      if (own) {
        card->SetCard(&bone);
        card->SetCardSprite();
      }
      card->SetSortingOrder(10, "GameUI");
      pp->AddCard(card);
      // Must follow AddCard, so that the hand size already includes the new bone when the
      // containers are counted.
      EnsureCount(_tcStackRearrangeBones, 2 * static_cast<int>(pp->cardList.size()), relay, "GETBONEFROMDECK_DRAW");
      last = pp->StartCoroutine(pp->RearrangeBonesRoutine(_tcStackRearrangeBones));
    }
    TimeContainer delay = _tcStackDrawDelay.Pop();
    co_await CC::Wait(pp, delay);
    if (own)
      if (Domino_MyScore* score = Domino_MyScore::Get()) score->AddScore(DominoCardUtil::GetSum(bone));
  }
  // Keeps the action alive until the final re-laying is done, so the next "Card" action does not
  // start on a moving hand. With no bone shown there is nothing to wait for.
  if (last.running()) co_await last;
}

// ---- Domino_BonePass ----------------------------------------------------------------------

void Domino_BonePass::Func() {
  if (auto pk = wire::TryRead<R_37_BONEPASS>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino_BonePass::Handle(const R_37_BONEPASS& pk) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->SetStep(pk.nSTEP);
  const int position = SeatPosition(pk.stUSER.nSERIAL, "the pass");
  if (position < 0) return;
  Kelvane::ActionPlayer::Play(std::make_shared<BonePass>(pk, position));
}

Domino_BonePass::BonePass::BonePass(R_37_BONEPASS info, int position) : _info(std::move(info)), _position(position) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->AddTimes(_info.lANITIME);
  TimeContainer::ContainClear("CURRENTTURN_TIMER", false);
  // The gauge is given the length of a full turn but runs only for PASS_DELAY: the routine clears
  // it by this name, so the two names must stay equal.
  _tcTimer = TimeContainer("BONEPASS_TIMER", TimeOf(Key::REG_TURN_TIME), false);
  _tcDelay = TimeContainer("BONEPASS_DELAY", TimeOf(Key::PASS_DELAY), false);
}

platform::Routine Domino_BonePass::BonePass::ActionRoutine() {
  platform::Ref<Domino_PlayerPos> seat(Domino_PlayerPos::At(_position));
  if (!seat.get()) co_return;
  Show(seat->padOver.get(), true);
  if (_position == 0) seat->UnmarkMyRegisterableBones();
  if (Domino_Timer* timer = seat->timer.get()) timer->StartCoroutine(timer->SetTimer(_tcTimer));
  co_await CC::Wait(seat.get(), _tcDelay);
  // Cleared before the seat is checked, so the gauge's container does not outlive the pass if the
  // seat vanished during the wait.
  TimeContainer::ContainClear("BONEPASS_TIMER", false);
  Domino_PlayerPos* pp = seat.get();
  if (!pp) co_return;
  co_await pp->StartCoroutine(pp->TurnPassOnRoutine());
}

// ---- Domino_PassPanalty -------------------------------------------------------------------

void Domino_PassPanalty::Func() {
  if (auto pk = wire::TryRead<R_37_PASSPANALTY>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino_PassPanalty::Handle(const R_37_PASSPANALTY& pk) {
  const int get = SeatPosition(pk.stGET.nSERIAL, "the pass penalty's receiver");
  const int lost = SeatPosition(pk.stLOST.nSERIAL, "the pass penalty's payer");
  // One missing side is accepted and stays -1; the routine then leaves out that side's steps.
  if (get < 0 && lost < 0) return;
  Kelvane::ActionPlayer::Play(std::make_shared<PassPanalty>(pk, get, lost));
}

Domino_PassPanalty::PassPanalty::PassPanalty(R_37_PASSPANALTY info, int get, int lost)
    : _info(std::move(info)), _get(get), _lost(lost) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->AddTimes(_info.lANITIME);
  const float t26 = TimeOf(Key::PANALTYFADETIME);
  const float t27 = TimeOf(Key::PANALTYMOVETIME);
  const float t28 = TimeOf(Key::PANALTYSHOWTIME);
  _tcDelay = TimeContainer("PASSPANALTY_FADE", t26, false);
  _tcStackMoneyShow = TimeContainer::Stack(2, t26, "PASSPANALTY_MONEY_SHOW");
  const bool none = _info.stGET_PENALTY.ToInt64() == 0;
  _tcDelayClear = TimeContainer("PASSPANALTY_DELAY_CLEAR", none ? t26 + t28 : t26, false);
  _tcLastWait = TimeContainer("PASSPANALTY_DELAY_CLEAR", t26 + t28, false);
  _tcStackMoneyHide = TimeContainer::Stack(2, t26, "PASSPANALTY_MONEY_HIDE");
  // With a PANALTYMOVETIME of 1 s, a coin moves for 0.5 s, the delay is 0.05 s and the scaling
  // takes 0.1 s. Ten delays, matching the coinCount of 10 set in the routine, add up to one move
  // time.
  coinMoveTime = t27 * 0.5f;
  coinDelayTime = coinMoveTime / 10;
  coinScaleTime = coinMoveTime * 0.2f;
}

TimeSequence Domino_PassPanalty::PassPanalty::GetAllTimeContainerList() {
  // The hide fades are not listed, so a cancel that completes these containers leaves the fades
  // their own time.
  return TimeContainer::StackSum{TimeSequence(_tcDelay), _tcStackMoneyShow, TimeSequence(_tcDelayClear),
                                 TimeSequence(_tcLastWait)};
}

platform::Routine Domino_PassPanalty::PassPanalty::ActionRoutine() {
  // Handle has already dropped the case of two missing seats, so equal positions mean one seat on
  // both sides, and nothing is shown.
  if (_get == _lost) co_return;
  Domino_GameMain* main = Domino_GameMain::Instance();
  if (!main) co_return;
  platform::Ref<Domino_GameMain> runner(main);
  platform::Ref<Domino_PlayerPos> receiver(Domino_PlayerPos::At(_get));
  platform::Ref<Domino_PlayerPos> payer(Domino_PlayerPos::At(_lost));
  platform::Ref<Domino_Board> board(Domino_Board::Instance());

  // The multiplier over the half of the last bone that shows it.
  if (Domino_Board* b = board.get())
    if (const Domino_Card* last = b->FindCard(_info.stLAST_BONE)) {
      // For a last bone 2-5 and a multiplier of 5 the first half does not match, so the second
      // light is used; a double 5-5 takes the first. Without a light the bone's own position
      // serves.
      const platform::SpriteRenderer* light =
          last->info.nFIRST == _info.nMULTI ? last->firstLight.get() : last->secondLight.get();
      Vector3 at = light ? light->transform()->position() : last->transform()->position();
      at.y += 1;
      co_await b->StartCoroutine(b->PassPanaltyMultiRoutine(at, _info.nMULTI));
    }

  // A penalty of zero skips money texts and coins, yet the multiplier above and the last wait
  // below still play.
  if (_info.stGET_PENALTY.ToInt64() != 0) {
    CoinEffManager* coins = ResourceContainer::Get<CoinEffManager>();
    if (coins) coins->coinCount = 10;
    if (Domino_PlayerPos* pp = payer.get()) {
      if (GamePlayer* panel = PanelAt(_lost)) {
        panel->SetGap(_info.stLOSE_HAVEMONEY.stGAPMONEY.ToInt64());
        panel->SetHave(_info.stLOSE_HAVEMONEY.stHAVEMONEY.ToInt64());
      }
      // Takes one of the two show containers; the receiver takes the other.
      pp->SetResultMoney(_info.stLOSE_PENALTY.ToInt64(), _tcStackMoneyShow.Pop());
    }
    if (Domino_PlayerPos* pp = receiver.get()) {
      if (GamePlayer* panel = PanelAt(_get)) {
        panel->SetGap(_info.stGET_HAVEMONEY.stGAPMONEY.ToInt64());
        panel->SetHave(_info.stGET_HAVEMONEY.stHAVEMONEY.ToInt64());
      }
      pp->SetResultMoney(_info.stGET_PENALTY.ToInt64(), _tcStackMoneyShow.Pop());
    }
    // Coins fly from the payer's seat to the receiver's money.
    Domino_PlayerPos* from = payer.get();
    Domino_PlayerPos* to = receiver.get();
    // The flight needs both seats. With one missing, the other side's money has already been set
    // above.
    if (coins && from && to) {
      GamePlayer* panel = PanelAt(_get);
      const platform::Text* label = panel ? panel->lbHave.get() : nullptr;
      // Coins aim at the receiver's money label, or at the seat's anchor if there is no panel or
      // label.
      const Vector3 end = label ? label->transform()->position() : AnchorOf(to);
      co_await coins->CoinMoveEff_NOTC(AnchorOf(from), end, coinMoveTime, coinDelayTime, coinScaleTime, false,
                                       coins->coinCount, true);
    }
  }
  if (Domino_GameMain* m = runner.get()) co_await CC::Wait(m, _tcLastWait);

  // The fades are started but not awaited, so the routine finishes while the texts are still
  // fading.
  for (const platform::Ref<Domino_PlayerPos>& seat : {payer, receiver})
    if (Domino_PlayerPos* pp = seat.get())
      if (platform::Text* money = pp->moneyText.get()) CC::AlphaTween(money, 0.0f, _tcStackMoneyHide.Pop());
  if (Domino_Board* b = board.get())
    if (platform::GameObject* mark = b->passPanaltyMulti.get()) mark->SetActive(false);
  // Takes down the mark that the pass action switched on at the payer's seat.
  if (Domino_PlayerPos* pp = payer.get()) Show(pp->padOver.get(), false);
}

void AddDominoRoundHandlers(platform::GameObject* host) {
  if (!host) return;
  host->AddComponent<Domino_GetBoneFromDeck>();
  host->AddComponent<Domino_BonePass>();
  host->AddComponent<Domino_PassPanalty>();
}
