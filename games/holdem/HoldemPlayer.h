#pragma once
// The Hold'em chair parts beside the common seat view: the marks on the seat
// view (HoldemPlayer: fold, all-in, dealer button, last action, win effect),
// the card anchor of a screen position (HoldemPos: the hole-card slots, the
// open places at the showdown, the bet place), the layout points of the 5-
// and 9-chair tables (HoldemPlayerPos) and the layout itself
// (Holdem_ChairState::SetupPlayer).

#include <functional>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "wire/room/CommonIdPk.h"
#include "games/holdem/HoldemBetItem.h"
#include "games/holdem/HoldemUtil.h"
#include "platform/engine/Routine.h"

namespace platform {
class Canvas;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace platform

class GamePlayer;
class SpineEffectItem;

struct R_ID_CHAIRSTATE;

namespace Holdem_UGUI {

class HoldemCard;

class HoldemPlayer : public platform::Behaviour, public IHoldemGameClear {
 public:
  platform::Ref<platform::Image> fold;
  platform::Ref<platform::SkeletonGraphic> allin;
  platform::Ref<platform::Image> dealer;
  platform::Ref<platform::Image> betType;
  platform::Ref<platform::Text> betTypeText;
  std::string typeRaise = "holdem_type_raise", typeCall = "holdem_type_call", typeCheck = "holdem_type_check",
              typeFold = "holdem_type_fold";
  platform::Ref<platform::Canvas> canvas;
  platform::Ref<GamePlayer> _gamePlayer;
  bool bFold = false;
  bool bPlaying = false;
  bool isDealer = false;
  // The all-in voice of this seat's last all-in raise has played.
  bool bAllinSoundPlayed = false;
  platform::Vector3 offset;
  // The win effects attached to the seat.
  std::vector<platform::Ref<SpineEffectItem>> winEffects;

  int roomIdx() const;
  void Fold();
  // The all-in voice plays on every call.
  void Allin();
  void OnBetType(const BetInfo& info);
  void OffBetType();
  void DealerOn();
  void DealerOff();
  void WinEffect();
  void RemoveWinEffect();
  void GameClear() override;
  void Clear();

  void Awake() override;
};

class HoldemPos : public ResourceItemBase, public IHoldemGameClear {
 public:
  platform::Ref<platform::Transform> bet;
  std::vector<platform::Ref<platform::Transform>> cards;
  int _roomIdx = 0;
  std::vector<platform::Ref<HoldemCard>> currentCard;
  bool isPut = false;
  float cardWidth = 4;
  float openScale = 7;
  // How far above the seat point the opened cards lie (scene-set): over the
  // photo, so that the nick and money below them stay readable.
  float openLift = 0;

  // A seat view of this position is in the pool's use.
  bool isThere() const;
  // The player has looked: the cards go to their slots over 0.5 s. None when
  // put already or when the seat does not hold exactly two cards.
  platform::Coroutine PutCard(bool rotation);
  void PutCardInstant(bool rotation);
  platform::Coroutine OpenCard(const stCARD& card1d, const stCARD& card2d, TimeContainer::Stack move2,
                               TimeContainer::Stack flip4);
  // Where card idx of this seat lies opened at the showdown.
  platform::Vector3 GetCardPos(int idx) const;
  // Where the seat's hand-rank label stands: 6 units below the opened cards.
  platform::Vector3 RankLabelPos() const;
  void ClearAllCard();
  void GameClear() override;

 private:
  bool HoldsTwo() const;
  // The middle of the two opened cards.
  platform::Vector3 OpenCentre() const;
};

class HoldemPlayerPos : public ResourceItemBase {
 public:
  std::vector<platform::Ref<platform::Transform>> myCardsPos;
  platform::Ref<platform::Transform> bettingPos;

  static std::string IdOf(int maxPlayer, int position) {
    return std::to_string(maxPlayer) + "_PlayerPos_" + std::to_string(position);
  }
  static std::string NpcIdOf(int maxPlayer) { return std::to_string(maxPlayer) + "_PlayerPos_npc"; }
};

// The chair snapshot of the room (107): the layout for its chair count, the
// own serial, a seat view for every other seated chair, and a spectator's
// sit-down buttons (HoldemSeating.cpp).
class Holdem_ChairState : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE); }
  void Func() override;
  static void Handle(const R_ID_CHAIRSTATE& pk);
  // Runs after the seat count is set, for the chat's layout (when set).
  static inline std::function<void()> chatLayout;
  // Arranges the nine chairs of the scene for a 5- or a 9-chair room; any
  // other count raises.
  static void SetupPlayer(int maxPlayer);
};

}  // namespace Holdem_UGUI
