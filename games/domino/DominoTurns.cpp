/*
 * Turns three server messages into what the table shows: whose turn it is, a bone joining the
 * chain, and a refused request. For the first two, Func reads the message, Handle sets the step
 * and checks the seat, and an action handed to the ActionPlayer does the visible work over time; a
 * refusal is handled at once. The actions fix their durations in the constructor, before the
 * routine runs. They work on shared state: the board's open places, chain and selected bone, and
 * the seats' hands. Seats and board are held by reference and checked again after a wait.
 */
#include "games/domino/DominoTurns.h"

#include <algorithm>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourcePool.h"
#include "games/domino/DominoBoard.h"
#include "games/domino/DominoCard.h"
#include "games/domino/DominoDivide.h"
#include "games/domino/DominoGameMain.h"
#include "games/domino/DominoMission.h"
#include "games/domino/DominoPlayerPos.h"
#include "games/domino/DominoTimer.h"
#include "platform/engine/Log.h"
#include "table/TableSupport.h"

namespace {

using Key = Domino::EM_TIME_37;
using domino::TimeOf;
using table::Show;
using table::Shown;
using domino::SeatPosition;

// Screen positions run from 0 to 3, and position 0 is the own seat throughout.
constexpr int kSeats = 4;

// The view of the registered bone: the own one by its id, another seat's
// last face-down one. When the hand holds none (the hand and the server
// disagree) a bone from the pool stands in at the hand, so that the chain
// still matches the server.
Domino_Card* TakeBoneView(Domino_PlayerPos* seat, bool own, const st37_BONE& bone) {
  // Stays null until a view is found. The own hand must match by nIDX, since its bones are known;
  // for another seat the last non-empty entry will do, because its bones lie face down.
  Domino_Card* card = nullptr;
  if (own) {
    const auto at = std::find_if(seat->cardList.begin(), seat->cardList.end(), [&](const auto& c) {
      return c.get() && c->info.nIDX == bone.nIDX;
    });
    if (at != seat->cardList.end()) card = at->get();
  } else {
    for (auto it = seat->cardList.rbegin(); it != seat->cardList.rend() && !card; ++it) card = it->get();
  }
  if (!card) {
    platform::Log::Warning("domino: the registered bone " + DominoCardUtil::ToCardString(bone) +
                           " is not in the hand of position " + std::to_string(seat->index) +
                           "; a spare bone is placed instead");
    card = DominoCardUtil::GetCard(nullptr);
    if (!card) return nullptr;
    card->transform()->SetParent(seat->cardTrans.get(), false);
    card->transform()->SetLocalPosition({0, 0, 0});
    seat->AddCard(card);
  }
  // The message's bone is written into the view in every case: a face-down bone or a spare one
  // gets its identity only here.
  card->SetCard(&bone);
  card->SetCardSprite();
  return card;
}

}  // namespace

// ---- Domino_CurrentTurn -----------------------------------------------------------

void Domino_CurrentTurn::Func() {
  if (auto pk = wire::TryRead<R_37_CURRENTTURN>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

// The step is taken over before the seat is looked up, so it follows the server even when the
// serial belongs to no seat and no action is played.
void Domino_CurrentTurn::Handle(const R_37_CURRENTTURN& pk) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->SetStep(pk.nSTEP);
  const int position = SeatPosition(pk.stUSER.nSERIAL, "the turn");
  if (position < 0) return;
  Kelvane::ActionPlayer::Play(std::make_shared<CurrentTurn>(pk, position));
}

Domino_CurrentTurn::CurrentTurn::CurrentTurn(R_37_CURRENTTURN pk, int position)
    : _info(std::move(pk)), _position(position) {
  // A negative time from the peer counts as a turn already over.
  _info.nTIME = std::max(0, _info.nTIME);
  if (Domino_GameMain* main = Domino_GameMain::Instance()) {
    main->AddTimes(_info.lANITIME);
    stTIME turn;
    turn.nINDEX = static_cast<int>(Key::REG_TURN_TIME);
    turn.nTIME = _info.nTIME;
    main->AddTime(turn);
  }
  // The message counts in milliseconds: 12500 becomes 12.5 seconds.
  const float seconds = static_cast<float>(_info.nTIME) / 1000.0f;
  _tcTurn = TimeContainer("CURRENTTURN_TIMER", seconds, false);
  if (_position == 0) _tcStackCardLight = TimeContainer::Stack(4, seconds, "CURRENTTURN_CARD_LIGHT");
}

// The light stack exists only for the own seat, so for the others the turn's gauge is the whole
// sequence.
TimeSequence Domino_CurrentTurn::CurrentTurn::GetAllTimeContainerList() {
  if (!_tcStackCardLight) return TimeSequence(_tcTurn);
  return TimeContainer::StackSum{TimeSequence(_tcTurn), _tcStackCardLight};
}

// Shows the seat's turn mark, opens the own hand for play, and keeps the mark up until the ring's
// countdown has ended. A seat without a ring has nothing to wait for, so its mark goes off again
// at once.
platform::Routine Domino_CurrentTurn::CurrentTurn::ActionRoutine() {
  // The pass gauge of the previous seat ends.
  TimeContainer::ContainClear("BONEPASS_TIMER", false);
  const bool own = _position == 0;
  Domino_Board* board = Domino_Board::Instance();
  if (own && board) board->PlayLightEffOnLastBones(_tcStackCardLight);
  platform::Ref<Domino_PlayerPos> seat(Domino_PlayerPos::At(_position));
  if (!seat.get()) co_return;
  Show(seat->padOver.get(), true);
  if (own) {
    seat->MarkMyRegisterableBones(board ? static_cast<int>(board->cardList.size()) : 0);
    seat->EnableCardColliders(true);
  }

  // The gauge runs against the full turn length: a turn joined late starts
  // partly elapsed and empties in the time that is left.
  Domino_GameMain* main = Domino_GameMain::Instance();
  // A total that is already set is kept; otherwise this message's time becomes the total for later
  // ones.
  float total = main ? main->currentUserTotalTime : 0.0f;
  if (total <= 0) {
    total = _tcTurn->time;
    if (main) main->currentUserTotalTime = total;
  }
  // With a total of 20 s and 15 s left, t becomes 0.25 and the time 20, so the ring starts a
  // quarter elapsed. The check also keeps a turn of zero length from dividing by zero.
  if (total > 0) {
    _tcTurn->t = (total - _tcTurn->time) / total;
    _tcTurn->time = total;
  }
  if (Domino_Timer* timer = seat->timer.get()) co_await timer->StartCoroutine(timer->SetTimer(_tcTurn));
  if (Domino_PlayerPos* s = seat.get()) Show(s->padOver.get(), false);
}

// ---- Domino_BoneReg -------------------------------------------------------------------

void Domino_BoneReg::Func() {
  if (auto pk = wire::TryRead<R_37_BONEREG>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

// The step is set first here too. An unknown seat or face then ends the handling before an action
// exists, so neither the chain nor a hand changes.
void Domino_BoneReg::Handle(const R_37_BONEREG& pk) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->SetStep(pk.nSTEP);
  const int position = SeatPosition(pk.stREG.stUSER.nSERIAL, "the bone registration");
  if (position < 0) return;
  const st37_BONE& bone = pk.stREG.stREG_BONE;
  if (!DominoCardUtil::KnownFace(bone)) {
    platform::Log::Warning("domino: the bone registration names the unknown bone " +
                           DominoCardUtil::ToCardString(bone) + "; skipped");
    return;
  }
  Kelvane::ActionPlayer::Play(std::make_shared<BoneReg>(pk, position));
}

// The message's times are handed over before TimeOf is asked for the raise and move times; keep
// this order. Only the own bone has a raise, so its stack enters the sum only when it was created.
Domino_BoneReg::BoneReg::BoneReg(R_37_BONEREG pk, int position) : _info(std::move(pk)), _position(position) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->AddTimes(_info.lANITIME);
  const float raise = TimeOf(Key::REG_BONE_RAISE_TIME);
  const float move = TimeOf(Key::REG_BONE_MOVE_TIME);
  if (_position == 0) _tcStackBoneRaise = TimeContainer::Stack(2, raise, "BONEREG_BONE_RAISE");
  _tcStackRearrangeBones = TimeContainer::Stack(40, 0.3f, "BONEPASS_");
  _tcStackRotation = TimeContainer::Stack(2, 0.1f, "BONEREG_ROTATION");
  _tcStackMove = TimeContainer::Stack(3, move, "BONEREG_MOVE");
  _tcStackClearHearts = TimeContainer::Stack(9, 0.5f, "BONEREG_CLEAR_HEARTS");
  std::vector<TimeSequence> sum;
  if (_tcStackBoneRaise) sum.emplace_back(_tcStackBoneRaise);
  for (const TimeContainer::Stack& s : {_tcStackRearrangeBones, _tcStackRotation, _tcStackMove, _tcStackClearHearts})
    sum.emplace_back(s);
  _tcStackSum = TimeContainer::StackSum(std::move(sum));
}

// Brings the board's open places up to date, takes the bone out of its hand, waits while the board
// places it, and then shows what the hand's new size means.
platform::Routine Domino_BoneReg::BoneReg::ActionRoutine() {
  platform::Ref<Domino_PlayerPos> pp(Domino_PlayerPos::At(_position));
  platform::Ref<Domino_Board> board(Domino_Board::Instance());
  if (!pp.get() || !board.get()) co_return;
  const bool own = _position == 0;
  const st37_UPDATE_BONECHAIN& update = _info.stUPDATE_INFO;

  for (int p = 0; p < kSeats; ++p)
    if (Domino_PlayerPos* seat = Domino_PlayerPos::At(p)) seat->StartCoroutine(seat->TurnPassOffRoutine());
  board->TurnOffLightEffOnLastBones();

  // The open places: the new ones join, then every place carrying the closed
  // place's number leaves (a new one with that number too).
  std::vector<st37_REGPLACE>& places = board->regPlaceList;
  // Example: with places 3 and 5 open, new places 6 and 7 and closed place 5, the list ends as 3,
  // 6, 7.
  places.insert(places.end(), update.lNEW_PLACE_INFOS.begin(), update.lNEW_PLACE_INFOS.end());
  const int closed = update.stTARGET_PLACE_INFO.nREGPLACE_NO;
  places.erase(std::remove_if(places.begin(), places.end(),
                              [closed](const st37_REGPLACE& p) { return p.nREGPLACE_NO == closed; }),
               places.end());

  // The own hand is locked before the bone moves, so no second bone can be played from it
  // meanwhile.
  if (own) {
    pp->UnmarkMyRegisterableBones();
    pp->EnableCardColliders(false);
    TimeContainer::Clear("CARD_DRAG", false);
  }

  // The open places are already updated at this point, so they match the server even if no view
  // can be had and the routine ends here.
  platform::Ref<Domino_Card> card(TakeBoneView(pp.get(), own, _info.stREG.stREG_BONE));
  if (!card.get()) co_return;
  platform::Ref<Domino_Card> toCard;
  // The first bone of a chain has no neighbour, so toCard stays empty. Later ones look up the
  // target by nIDX alone.
  if (!board->cardList.empty()) {
    st37_BONE key;
    key.nIDX = update.stTARGET_PLACE_INFO.nBONEIDX;
    toCard = board->FindCard(key);
  }

  if (own) {
    card->Release(nullptr);
    // The bone the server registered need not be the one the player had selected; that other bone
    // is deselected and stops taking the pointer.
    if (Domino_Card* other = board->selectedCard.get(); other && other != card.get()) {
      other->Release(nullptr);
      other->UnSelect(true);
      other->pointerEnabled = false;
    }
    board->selectedCard = platform::Ref<Domino_Card>();
    card->pointerEnabled = false;
  }

  auto& hand = pp->cardList;
  // The bone must leave the hand before the rest is rearranged, and before the size checks below,
  // which count only the bones left.
  hand.erase(std::remove_if(hand.begin(), hand.end(), [&](const auto& c) { return c.get() == card.get(); }),
             hand.end());
  pp->RearrangeBones(_tcStackRearrangeBones);

  if (own)
    if (Domino_MyScore* score = Domino_MyScore::Get()) {
      const int sum = DominoCardUtil::GetSum(card->info);
      // Playing a bone with a sum of 8 subtracts 8, unless exactly one bone is left and its sum is
      // 0: that case has its own display and subtracts nothing.
      if (hand.size() == 1 && hand.front().get() && hand.front()->GetSum() == 0) score->SetSingleZero();
      else score->SubtractScore(sum);
    }

  const bool handEmptied = hand.empty();
  co_await board->StartCoroutine(board->BoneRegRoutine(card, toCard, update.stTARGET_PLACE_INFO, own, handEmptied,
                                                       _tcStackBoneRaise, _tcStackRotation, _tcStackMove));

  // The seat may be gone after the wait, so it is fetched again; the hand reference from above
  // points into it and must not be used from here on.
  Domino_PlayerPos* seat = pp.get();
  if (!seat) co_return;
  Show(seat->padOver.get(), false);
  Show(seat->padWarning.get(), false);
  if (seat->cardList.empty()) {
    // The round is over for everybody else.
    for (int p = 0; p < kSeats; ++p) {
      Domino_PlayerPos* other = Domino_PlayerPos::At(p);
      // Seats whose pad is hidden are passed over. The winner only has its warning stopped;
      // hearts, the losing effect and, at position 0, BoneClose are for the others.
      if (!other || !Shown(other->pad.get())) continue;
      other->StopPadWarningEff();
      if (other == seat) continue;
      if (Domino_MissionHeart* heart = other->heart.get(); heart && Shown(heart))
        heart->ClearWithAlpha(_tcStackClearHearts);
      other->PlayLoseEff();
      if (p == 0) other->BoneClose();
    }
  } else if (seat->cardList.size() == 1) {
    seat->PadWarningEff();
  }
  // Runs only after the flight, whether or not the hand was emptied.
  if (Domino_Board* b = board.get())
    for (const st37_REGPLACE& place : update.lNEW_PLACE_INFOS) b->PlayHeartLoopEff(place);
}

// ---- Domino_BoneRegError ----------------------------------------------------------------

void Domino_BoneRegError::Func() {
  // Only a successful read matters; the message's content is not used.
  if (wire::TryRead<R_37_BONEREGERROR>(SubGameSocket::m_bytebuffer)) Handle();
}

void Domino_BoneRegError::Handle() {
  platform::Log::Warning("domino: the server refused the bone registration; the bone goes back to the hand");
  Domino_PlayerPos* own = Domino_PlayerPos::At(0);
  Domino_Board* board = Domino_Board::Instance();
  // The selection is cleared even when there is no own seat, so the board does not keep pointing
  // at the refused bone.
  if (board)
    if (Domino_Card* dropped = board->selectedCard.get()) {
      dropped->UnSelect(false);
      board->selectedCard = platform::Ref<Domino_Card>();
    }
  if (!own) return;
  // Two time containers per bone: a hand of 7 asks for 14.
  own->RearrangeBones(TimeContainer::Stack(2 * static_cast<int>(own->cardList.size()), 0.3f, "BONEREG_ERROR"));
  // During the own turn (its mark shows) the hand is playable again.
  if (Shown(own->padOver.get())) {
    // A missing board counts as a chain without bones, as at the start of the own turn.
    own->MarkMyRegisterableBones(board ? static_cast<int>(board->cardList.size()) : 0);
    own->EnableCardColliders(true);
  }
}

void AddDominoTurnHandlers(platform::GameObject* host) {
  if (!host) return;
  host->AddComponent<Domino_CurrentTurn>();
  host->AddComponent<Domino_BoneReg>();
  host->AddComponent<Domino_BoneRegError>();
}
