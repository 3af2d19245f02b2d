/*
 * Rebuilds a running round's table from one snapshot message. The handler passes the message's
 * step to the game main and hands an action to the action player, whose Rebuild does all the work
 * without waiting. Rebuild first filters and counts the bones of seats and chain, because the
 * boneyard's size and both bone budgets depend on those counts. Then it fills the boneyard, the
 * die, the seats and finally the chain. It has no step that empties hands, board or open places,
 * so these should be empty beforehand.
 */
#include "games/domino/DominoReentry.h"

#include <algorithm>
#include <stdexcept>

#include "comm/socket/SubGameSocket.h"
#include "core/ResourceContainer.h"
#include "core/ResourcePool.h"
#include "core/cGlobalInfos.h"
#include "games/domino/DominoBoard.h"
#include "games/domino/DominoCard.h"
#include "games/domino/DominoDivide.h"
#include "games/domino/DominoGameMain.h"
#include "games/domino/DominoMission.h"
#include "games/domino/DominoPlayerPos.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"
#include "platform/ui/Camera.h"
#include "table/GamePlayer.h"
#include "wire/room/CommonIdReplies.h"

using platform::Vector3;

namespace {

constexpr int kBones = 28;

bool KnownFace(const st37_BONE& bone) { return DominoCardUtil::KnownFace(bone); }
// A hand bone may also be a back (-1, -2), whose halves are in range as well.
bool KnownHandBone(const st37_BONE& bone) {
  return KnownFace(bone) || ((bone.nIDX == -1 || bone.nIDX == -2) && DominoCardUtil::PipsInRange(bone));
}

// A lookup that finds no die throws out_of_range; turning that into null lets Rebuild leave the
// die out and still lay the seats and the chain.
Domino_Mission* Die() {
  try {
    return ResourceContainer::Get<Domino_Mission>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// The screen position of a snapshot entry that has a seat view; -1, with a
// logged warning, for a serial that maps to no seat.
int SeatPosition(const st37_STATE_PLAYER& entry) {
  const int position = domino::PositionOf(entry.stUSER.nSERIAL, "the game state");
  if (position < 0) return -1;
  if (!Domino_PlayerPos::At(position)) {
    platform::Log::Warning("domino: the game state names position " + std::to_string(position) +
                           ", which has no seat view; skipped");
    return -1;
  }
  return position;
}

// Bone views for a part of the snapshot: the set has 28 bones, and the pool
// never grows, so a snapshot that asks for more is cut short with a warning
// rather than ending the rebuild half-way.
class BoneViews {
 public:
  BoneViews(int limit, const char* what) : left_(limit), what_(what) {}
  // Null means that this part's limit or the shared pool is used up, and the calling loop then
  // stops. A null info asks for a face-down view, as the boneyard does.
  Domino_Card* Take(const st37_BONE* info) {
    if (left_ <= 0 || ResourcePool::PooledCount(platform::TypeNameOf<Domino_Card>()) == 0) {
      if (!warned_)
        platform::Log::Warning(std::string("domino: the game state's ") + what_ +
                               " hold more bones than the set has left; the rest is skipped");
      warned_ = true;
      return nullptr;
    }
    --left_;
    return DominoCardUtil::GetCard(info);
  }

 private:
  int left_;
  const char* what_;
  bool warned_ = false;
};

}  // namespace

// ---- Domino_GameState -------------------------------------------------------------

void Domino_GameState::Func() {
  if (auto pk = wire::TryRead<R_37_GAMESTATE>(SubGameSocket::m_bytebuffer)) Handle(*pk);
}

void Domino_GameState::Handle(const R_37_GAMESTATE& pk) {
  if (Domino_GameMain* main = Domino_GameMain::Instance()) main->SetStep(pk.nSTEP);
  Kelvane::ActionPlayer::Play(std::make_shared<GameState>(pk));
}

Domino_GameState::GameState::GameState(R_37_GAMESTATE info) : _info(std::move(info)) {
  _tcStackOpen = TimeContainer::Stack(16, 0.0f, "BONEPASS_");
}

platform::Routine Domino_GameState::GameState::ActionRoutine() {
  Rebuild();
  co_await platform::NextFrame{};
}

void Domino_GameState::GameState::Rebuild() {
  Domino_GameMain* main = Domino_GameMain::Instance();
  Domino_Board* board = Domino_Board::Instance();
  // Where each seat entry goes, and the bones it and the chain may place.
  std::vector<int> positions;
  // hands[e] and positions[e] belong to lUSERSTATE[e]. An entry without a seat keeps position -1
  // and an empty hand, so that the seat loop can use one index for all three.
  std::vector<std::vector<st37_BONE>> hands;
  int placeable = 0;
  for (const st37_STATE_PLAYER& entry : _info.lUSERSTATE) {
    positions.push_back(SeatPosition(entry));
    std::vector<st37_BONE>& hand = hands.emplace_back();
    if (positions.back() < 0) continue;
    // Unknown bones drop out before anything is counted, so the budget, the slots, the scale and
    // the pips all work from the same filtered hand.
    for (const st37_BONE& bone : entry.lBONES) {
      if (KnownHandBone(bone)) hand.push_back(bone);
      else
        platform::Log::Warning("domino: the game state holds the unknown bone " + DominoCardUtil::ToCardString(bone) +
                               "; skipped");
    }
    placeable += static_cast<int>(hand.size());
  }
  const std::vector<st37_BONE>& chainBones = _info.stREG_BONE_INFO.lREG_BONES;
  // One view is reserved for each known face of the chain, up to the full set. A bone listed twice
  // counts twice although it is placed once, so this is an upper bound.
  const int chained =
      std::min(kBones, static_cast<int>(std::count_if(chainBones.begin(), chainBones.end(), KnownFace)));
  placeable += chained;
  // The chain, which every seat shares, keeps its bones first.
  BoneViews chainViews(chained, "chain");
  BoneViews views(kBones - chained, "hands");

  // The boneyard: invisible face-down views, as many as the set has left.
  const int deck = std::clamp(_info.nDECKCOUNT, 0, std::max(0, kBones - placeable));
  if (deck != _info.nDECKCOUNT)
    platform::Log::Warning("domino: the game state's boneyard of " + std::to_string(_info.nDECKCOUNT) +
                           " bones does not fit the set; " + std::to_string(deck) + " are kept");
  Domino_BoneCountSet* pile = Domino_BoneCountSet::Get();
  for (int i = 0; i < deck && pile; ++i) {
    Domino_Card* card = views.Take(nullptr);
    if (!card) break;
    if (platform::SpriteRenderer* s = card->spr.get()) s->color = platform::Color(1, 1, 1, 0);
    if (platform::SpriteRenderer* p = card->pad.get()) p->color = platform::Color(1, 1, 1, 0);
    pile->AddCard(card);
    card->transform()->SetLocalScale({0.5f, 0.5f, 1});
    card->transform()->SetLocalPosition({0, 0, 0});
  }

  // The mission die; 0 means no mission drawn yet.
  if (Domino_Mission* die = Die()) {
    const int faces = static_cast<int>(die->diceSprites.size());
    // With six sprites, 0 to 6 are passed on, while 7 or -1 is logged and leaves the die as it
    // was.
    if (_info.nMISSION_NUMBER != 0 && (_info.nMISSION_NUMBER < 1 || _info.nMISSION_NUMBER > faces))
      platform::Log::Warning("domino: mission number " + std::to_string(_info.nMISSION_NUMBER) +
                             " of the game state is not a face of the die; not shown");
    else
      die->SetDice(_info.nMISSION_NUMBER);
  }

  // The seats.
  const auto& ok = cGlobalInfos::_g_pacIntoRoomOK_ID;
  // Relies on the order of the step values. Before this step a seat not marked as winner gets no
  // loser look, as the round is still running.
  const bool resultShown = _info.nSTEP >= static_cast<int>(Domino::GAME_STEP_37_NEW::IS_PRE_RESULT_WAIT);
  bool seated = false;
  for (std::size_t e = 0; e < _info.lUSERSTATE.size(); ++e) {
    const st37_STATE_PLAYER& entry = _info.lUSERSTATE[e];
    // Tested before the seat view is looked up, so the own entry counts even when its position is
    // skipped. Without a room entry reply nothing can match, and the wait picture shows.
    if (ok && entry.stUSER.nSERIAL == ok->nSERIAL) seated = true;
    const int position = positions[e];
    Domino_PlayerPos* seat = position >= 0 ? Domino_PlayerPos::At(position) : nullptr;
    if (!seat) continue;

    // A seat no chair state filled has no player view to update.
    if (GamePlayer* player = ResourcePool::FindPlayer<GamePlayer>(position)) {
      player->SetHave(entry.stHAVEMONEY.ToInt64());
      if (entry.nEXITBOOKING == 1)
        if (platform::GameObject* mark = player->exit.get()) mark->SetActive(true);
    }
    if (entry.nISWINNER == 1) {
      seat->PlayWinEff();
      seat->StartCoroutine(seat->WinAniStart());
    } else if (resultShown) {
      seat->PlayLoseEff();
    }

    const std::vector<st37_BONE>& hand = hands[e];
    const int count = static_cast<int>(hand.size());
    // True asks for slots for count bones. The bones are added only in the loop below, so slots
    // for the bones held would not fit the new hand.
    seat->PlayerBoneVecterSet(count, true);
    const float s = Domino_CardManager::BoneSizeCheck(position, count);
    int pips = 0;
    for (std::size_t k = 0; k < hand.size(); ++k) {
      Domino_Card* card = views.Take(&hand[k]);
      if (!card) break;
      seat->AddCard(card);
      card->SetCardSprite();
      card->transform()->SetLocalScale({s, s, 1});
      // Bone k matches slot k only if the seat held no bones before. A missing slot puts the bone
      // at its parent's origin instead of reading past the vector.
      card->transform()->SetLocalPosition(k < seat->m_v3PlayerBoneVector.size() ? seat->m_v3PlayerBoneVector[k]
                                                                                : Vector3{0, 0, 0});
      pips += DominoCardUtil::GetSum(hand[k]);
    }
    if (position == 0)
      if (Domino_MyScore* score = Domino_MyScore::Get()) score->SetScore(pips);
    if (entry.nMISSION_MULTI >= 2)
      if (Domino_MissionHeart* heart = seat->heart.get()) heart->SetInfo(entry.nMISSION_MULTI, false);
    if (seat->cardList.size() == 1) seat->PadWarningEff();
  }
  if (!seated && main) main->DisplayWaitMessageAlphaPing(1.0f);

  if (!board) return;
  const st37_STATE_BONECHAIN& chain = _info.stREG_BONE_INFO;
  board->regPlaceList.insert(board->regPlaceList.end(), chain.lREG_PLACE_INFOS.begin(),
                             chain.lREG_PLACE_INFOS.end());

  // The chain, bone by bone with the live layout; each bone after the first
  // follows the placed bone its links join it to.
  for (std::size_t i = 0; i < chain.lREG_BONES.size(); ++i) {
    const st37_BONE& bone = chain.lREG_BONES[i];
    if (!KnownFace(bone)) {
      platform::Log::Warning("domino: the game state's chain holds the unknown bone " +
                             DominoCardUtil::ToCardString(bone) + "; skipped");
      continue;
    }
    if (board->FindCard(bone)) {
      platform::Log::Warning("domino: the game state's chain holds " + DominoCardUtil::ToCardString(bone) +
                             " twice; skipped");
      continue;
    }
    // Judged by the board, not by i: if the bone at index 0 is skipped, the next usable one
    // becomes the start and needs no links. i still advances, because it also selects the links in
    // lCHAIN_INFOS.
    const bool first = board->cardList.empty();
    Domino_Card* toCard = nullptr;
    st37_REGPLACE target, opened;
    if (!first) {
      if (i >= chain.lCHAIN_INFOS.size()) {
        platform::Log::Warning("domino: the game state's chain has no links for " +
                               DominoCardUtil::ToCardString(bone) + "; skipped");
        continue;
      }
      const st37_BONECHAIN_NODE& links = chain.lCHAIN_INFOS[i];
      // Looks for a placed bone that either link names; a link with sequence 0 joins nothing, so
      // its index is ignored. There is no second pass, so a bone listed before all its neighbours
      // is skipped.
      for (const auto& ref : board->cardList) {
        Domino_Card* c = ref.get();
        if (!c) continue;
        if ((c->info.nIDX == links.nFIRSTIDX && links.nFIRSTSEQ != 0) ||
            (c->info.nIDX == links.nSECONDIDX && links.nSECONDSEQ != 0)) {
          toCard = c;
          break;
        }
      }
      if (!toCard) {
        platform::Log::Warning("domino: the game state's chain joins " + DominoCardUtil::ToCardString(bone) +
                               " to no bone placed before it; skipped");
        continue;
      }
      const int toId = toCard->info.nIDX;
      target.nBONEIDX = toId;
      // The sequence beside an index is the joined end of the bone with that index. A first link
      // of 5 with sequence 0 and a second of 9 with sequence 2 give, once bone 9 is placed, bone
      // 9, end 2 as the target.
      target.nBONESEQ = links.nFIRSTIDX == toId && links.nFIRSTSEQ != 0    ? links.nFIRSTSEQ
                        : links.nSECONDIDX == toId && links.nSECONDSEQ != 0 ? links.nSECONDSEQ
                                                                             : 0;
      opened.nBONEIDX = links.nMYIDX;
      // The neighbour's own node names the new bone and its joined end; the free end is 3 minus
      // that. If the node joins bone 12 at sequence 1, opened becomes bone 12, sequence 2. The
      // search goes by nMYIDX because skipped bones make board positions differ from chain
      // positions.
      const auto node = std::find_if(chain.lCHAIN_INFOS.begin(), chain.lCHAIN_INFOS.end(),
                                     [toId](const st37_BONECHAIN_NODE& n) { return n.nMYIDX == toId; });
      if (node != chain.lCHAIN_INFOS.end()) {
        if (node->nFIRSTIDX == bone.nIDX && node->nFIRSTSEQ != 0) opened.nBONESEQ = 3 - node->nFIRSTSEQ;
        if (node->nSECONDIDX == bone.nIDX && node->nSECONDSEQ != 0) opened.nBONESEQ = 3 - node->nSECONDSEQ;
      }
    }

    // Taken after all the checks, so that a skipped bone uses up no view.
    Domino_Card* card = chainViews.Take(&bone);
    if (!card) break;
    Vector3 pos{0, 0, 0};
    Vector3 rot{0, 0, card->CheckDouble() ? 0.0f : 90.0f};
    card->transform()->SetParent(board->cardTrans.get(), false);
    // Zero-length containers: a bone re-placed as a corner jumps there at once.
    if (!first)
      board->GetBonePosAndRot(card, toCard, target, opened, pos, rot,
                              TimeContainer("GAMESTATE_BOARD_BONE", 0.0f, false),
                              TimeContainer("GAMESTATE_BOARD_BONE", 0.0f, false));
    card->SetPadPos(rot.z);
    board->cardList.emplace_back(card);
    // As on the live chain: a placed bone takes no touch, a tap on it reaches the board.
    card->EnableCollider(false);
    card->SetCardSprite();
    card->SetSortingOrder(10, "World");
    card->transform()->SetLocalEulerAngles(rot);
    card->transform()->SetLocalScale({0.45f, 0.45f, 1});
    card->transform()->SetLocalPosition(pos);
  }

  board->MoveBoard(0.3f);
  for (const st37_REGPLACE& place : chain.lREG_PLACE_INFOS) board->PlayHeartLoopEff(place);
  // Looked up after the loop, since each placed bone may have become a new end of the chain.
  board->leftLastCard = board->GetLastBone(-1);
  board->rightLastCard = board->GetLastBone(1);
}

void AddDominoReentryHandlers(platform::GameObject* host) {
  if (host) host->AddComponent<Domino_GameState>();
}
