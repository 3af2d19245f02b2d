/*
 * Rebuilds a running round from a snapshot and keeps the dealer mark and shuffle button in step
 * with their messages. The snapshot handler goes seat by seat, replacing the shown hand, then
 * restoring all-in, combination and fold state, and finally sets up the pot as one stack plus a
 * label. Server serials become table positions first, and a serial without a seat view is passed
 * over. The steps are compared by number, so the logic depends on the order of the step
 * enumeration.
 */
#include "games/domino99/Domino99Reentry.h"

#include <string>

#include "comm/socket/SubGameSocket.h"
#include "core/NumberUtil.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "games/domino99/Domino99Card.h"
#include "games/domino99/Domino99GameUi.h"
#include "games/domino99/Domino99Player.h"
#include "games/domino99/Domino99Pots.h"
#include "games/domino99/Domino99Score.h"
#include "games/domino99/Domino99Step.h"
#include "platform/engine/Chain.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/media/Skeleton.h"
#include "platform/ui/RichText.h"
#include "shell/skeletal/SpineUtil.h"
#include "table/GamePlayer.h"
#include "table/GameUtils.h"

namespace Domino99 {

namespace {

Domino99_PlayerPad* OwnPad() { return ResourceContainer::Get<Domino99_PlayerPad>("MyPlayerPad"); }

// Converting a serial needs the seat count and the own serial, so nothing is converted until both
// are set and the pool exists.
bool SeatsKnown() { return GameUtils::st_maxPlayer > 0 && GameUtils::st_mySerial >= 0 && ResourcePool::Instance(); }

GamePlayer* ViewAt(int position) {
  return position < 0 || !ResourcePool::Instance() ? nullptr : ResourcePool::FindPlayer<GamePlayer>(position);
}

// Valid halves are 0 to 6, plus 10 for a half that is not known. So 3-6 and 10-10 pass, while 7-2
// is refused.
bool IsBone(const stBONE& b) {
  const auto half = [](int h) { return (h >= 0 && h <= 6) || h == 10; };
  return half(b.nFIRST) && half(b.nSECOND);
}

// Copies the anchor's placement without making the bone its child, so later moves of the anchor do
// not carry the bone along.
void PlaceAt(platform::Transform* bone, const platform::Ref<platform::Transform>& anchor) {
  platform::Transform* at = anchor.get();
  if (!at) return;
  bone->SetPosition(at->position());
  bone->SetRotation(at->rotation());
  bone->SetLocalScale(at->localScale());
}

}  // namespace

// ---- the round's snapshot -------------------------------------------------------------------

void Domino99_GameState::Func() {
  if (auto pk = wire::TryRead<R_39_GAMESTATE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino99_GameState::Handle(const R_39_GAMESTATE& pk) {
  Domino99_PotGold* pot = ResourceContainer::Get<Domino99_PotGold>("PotGold");
  Domino99_GameUi* bar = Domino99_GameUi::Find();
  const std::int64_t M = pk.stPOTMONEY.ToInt64();
  const int step = pk.nSTEP;
  // Set before the step check below, which would otherwise return without it if this step came
  // after the limit.
  if (step == StepNo(GAME_STEP_DOMINO99::IS_TURN_BET_2ND_END) && bar) bar->isCardSetGameState = true;
  if (step > StepNo(GAME_STEP_DOMINO99::IS_RESULT_JACKPOT_PREVIEW)) return;

  Domino99_PlayerPad* own = OwnPad();
  bool ownFound = false;
  for (const st39_STATE_PLAYER& state : pk.lUSERSTATE) {
    const int serial = state.stUSER.nSERIAL;
    const int position = SeatsKnown() && serial >= 0 && serial < GameUtils::st_maxPlayer
                             ? GameUtils::ConvertToRoomIdx(serial)
                             : -1;
    GamePlayer* view = ViewAt(position);
    Domino99_Player* player = view ? view->gameObject()->GetComponent<Domino99_Player>() : nullptr;
    if (!player) {
      platform::Log::Warning("domino99: the round's snapshot names serial " + std::to_string(serial) +
                             ", which has no seat view; skipped");
      continue;
    }
    Domino99_PlayerPos* pos = Domino99_PlayerPos::At(position);
    // During the deal an empty hand gives nothing to rebuild, so the seat is left as it is. An own
    // entry skipped here also leaves ownFound false.
    if (state.lBONES.empty() && step == StepNo(GAME_STEP_DOMINO99::IS_DIVIDE)) continue;
    if (player->winType > 1 && step >= StepNo(GAME_STEP_DOMINO99::IS_GAMEEND)) continue;

    player->isPlay = true;
    // A seat with nothing left is shown as all-in again, but only up to the opening of the bones.
    if (state.stCURBET.stHAVEMONEY.stHAVEMONEY.ToInt64() < 1 && step <= StepNo(GAME_STEP_DOMINO99::IS_BONE_OPEN))
      if (platform::SkeletonAnimation* allIn = player->s_AllIn.get()) {
        allIn->gameObject()->SetActive(true);
        SpineUtil::Play(allIn, "all_in", false, 0);
      }
    if (player->score1)
      for (Domino99_Score* s : {player->score1.get(), player->score2.get()})
        if (s) s->SetNumberColor(platform::Color::white());

    // The snapshot gives the whole hand: bones the seat still showed go back first.
    for (Domino99_Card* old : player->Cards()) old->Back();
    // The returned bones may be handed out again by the pops below, so the seat must not keep
    // references to them.
    player->cards.clear();
    Domino99_PlayerPad* pad = player->pad.get();
    const bool ownPad = pad && pad->isPlayer;
    const std::size_t count = state.lBONES.size();
    for (std::size_t i = 0; i < count; ++i) {
      const stBONE& bone = state.lBONES[i];
      if (!IsBone(bone) || i >= 4) {
        platform::Log::Warning("domino99: the round's snapshot gives serial " + std::to_string(serial) +
                               " the bone " + std::to_string(bone.nFIRST) + "-" + std::to_string(bone.nSECOND) +
                               (i >= 4 ? " past its fourth place" : ", which is no bone") + "; skipped");
        continue;
      }
      Domino99_Card* card = ResourcePool::Pop<Domino99_Card>(bone);
      const bool known = bone.nFIRST != 10 && bone.nSECOND != 10;
      // Own bones are always open. Others open only from the bone-opening step on, if both halves
      // are known and the player has not folded; a 10-10 stays closed.
      const bool revealed =
          ownPad || (step >= StepNo(GAME_STEP_DOMINO99::IS_BONE_OPEN) && known && state.nDIE != 1);
      if (pos) {
        // Closed hands of three bones have their own layout; other counts use the four-bone one.
        // The index check covers an anchor list shorter than the hand.
        const auto& anchors = revealed ? pos->bonePos : (count == 3 ? pos->bonePos_P3 : pos->bonePos_P4);
        if (i < anchors.size()) PlaceAt(card->transform(), anchors[i]);
      }
      card->Open(revealed);
      card->SetSorting(static_cast<int>(i));
      player->cards.emplace_back(card);
    }

    // The snapshot's money replaces the seat's figure only in the two betting turns and only once
    // the player has bet.
    if ((step == StepNo(GAME_STEP_DOMINO99::IS_TURN_BET_1ST) || step == StepNo(GAME_STEP_DOMINO99::IS_TURN_BET_2ND)) &&
        state.stCURBET.stTOTALBETMONEY.ToInt64() != 0)
      view->SetHave(state.stCURBET.stHAVEMONEY.stHAVEMONEY.ToInt64());
    // Counts the bones actually placed, not the entries received, so a hand with a refused bone
    // does not count as complete.
    if (player->cards.size() == 4) {
      player->_mixPattern = MIXPATTERN::MIX_4CARD_1ST;
      player->isAddCard = true;
    }
    if (GameUtils::CheckMySerial(serial)) {
      ownFound = true;
      if (own) own->SetActiveMix(false);
      player->SetJokbo(static_cast<JOKBO>(state.nJOKBO), pos, true, false);
      // Without a combination, the mix display that was just hidden comes back after 1.5 seconds.
      // The pad is held through a Ref because it may be gone by then.
      if (state.nJOKBO == 0 && own) {
        platform::Ref<Domino99_PlayerPad> heldPad(own);
        platform::StartChain(this).Wait(1.5f).Call([heldPad] {
          if (Domino99_PlayerPad* p = heldPad.get()) p->SetActiveMix(true);
        });
      }
      if (bar) bar->SetBlind(false);
    }
    // Comes last so that the fold applies to the rebuilt hand.
    if (state.nDIE == 1) player->Fold();
  }

  // An own player who is not among the restored seats is shown as waiting while the round runs.
  if (!ownFound && step >= StepNo(GAME_STEP_DOMINO99::IS_BLIND_BETTING) &&
      step <= StepNo(GAME_STEP_DOMINO99::IS_LAST_ANI) && own)
    own->SetActiveWait(true);

  if (!pot) return;
  // The bets made so far are shown as a single stack worth the whole pot, in the middle of the
  // table. Its order is set after the pop, which resets it.
  Domino99_PotGold* pile = ResourcePool::Pop<Domino99_PotGold>(M);
  pile->SortingOrderCoin(++pot->thisBettingSort);
  pile->transform()->SetPosition({0, 0, 100});
  if (M == 0) return;
  // Clear zeroes the stored amount and the label, so it has to precede both writes below. The text
  // is set directly, without counting up, and SetMoney stores M so that the next bet counts on
  // from there.
  pot->Clear();
  pot->gameObject()->SetActive(true);
  if (platform::RichTextLabel* label = pot->moneyText.get()) label->text = NumberUtil::ToNumberString(M);
  pot->SetMoney(M, true);
  if (bar) bar->SetRaiseMoney(M);
}

// ---- the dealer mark --------------------------------------------------------------------------

void Domino99_CurrentSun::Func() {
  if (auto pk = wire::TryRead<R_ID_CURRENTSUN>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino99_CurrentSun::Handle(const R_ID_CURRENTSUN& pk) {
  if (!ResourcePool::Instance()) return;
  const int serial = pk.stUSER.nSERIAL;
  const int position =
      SeatsKnown() && serial >= 0 && serial < GameUtils::st_maxPlayer ? GameUtils::ConvertToRoomIdx(serial) : -1;
  GamePlayer* view = ViewAt(position);
  // The old mark is removed even if the new serial has no seat, in which case no dealer is shown.
  // The search stops at the first marked seat, as there should be one at a time.
  for (GamePlayer* seat : ResourcePool::FindAll<GamePlayer>())
    if (auto* dealer = seat->gameObject()->GetComponent<Domino99_Player>(); dealer && dealer->isDealer) {
      dealer->DealerOff();
      break;
    }
  if (Domino99_Player* player = view ? view->gameObject()->GetComponent<Domino99_Player>() : nullptr)
    player->DealerOn();
}

// ---- thin handlers ----------------------------------------------------------------------------

void Domino99_ShuffleBtn::Func() {
  if (auto pk = wire::TryRead<R_39_SHUFFLEBTN>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino99_ShuffleBtn::Handle(const R_39_SHUFFLEBTN& pk) {
  // Only the value 1 shows the button; any other hides it.
  if (Domino99_PlayerPad* pad = OwnPad()) pad->SetActiveShuffleButton(pk.nVISIBLE == 1);
}

// The message is decoded and its result dropped, so nothing on the table changes.
void Domino99_StandupBooking::Func() { (void)wire::TryRead<R_39_STANDUPBOOKING>(SubGameSocket::m_bytebuffer); }

void Domino99_GiveUp::Func() { (void)wire::TryRead<R_39_GIVEUP>(SubGameSocket::m_bytebuffer); }

void AddDomino99ReentryHandlers(platform::GameObject* on) {
  on->AddComponent<Domino99_GameState>();
  on->AddComponent<Domino99_CurrentSun>();
  on->AddComponent<Domino99_ShuffleBtn>();
  on->AddComponent<Domino99_StandupBooking>();
  on->AddComponent<Domino99_GiveUp>();
}

}  // namespace Domino99
