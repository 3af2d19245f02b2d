/*
 * Declares the seat part and the actions and packet handlers that change who sits there. The card
 * methods share one rule: list indexes 0-4, 5-9 and 10-12 are the rows opened as results 1, 2 and
 * 3. Scene parts are held through Ref, whose get() can give null, so the methods test a part
 * before using it. Both actions report the same moveTime they animate with, so the announced
 * length and the real one stay together.
 */
#pragma once
// The Capsa Darez seats: the table's own chair-state (107) and chair-change
// (108) handlers, the seat actions "UserIn" and "UserOut", and the seat part
// DarezPlayerPos with the seat's cards, card slots, done, waiting and auto
// marks and the invite button of an empty seat.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/darez/DarezMessages.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"
#include "table/GameUtils.h"
#include "table/TableWidgets.h"
#include "wire/room/CommonIdMessages.h"
#include "wire/room/CommonIdPk.h"

class DarezGameCard;

// One seat on the screen, found with At by screen position rather than by server serial; position
// 0 is the own player.
class DarezPlayerPos : public ResourceItemBase, public IAutoSet {
 public:
  // Draw order by list index. The first row (10-14) lies over the second (5-9), and that over the
  // third (2-4): index 4 gets 14, index 5 gets 5 and index 12 gets 4.
  static constexpr std::array<int, 13> depth = {10, 11, 12, 13, 14, 5, 6, 7, 8, 9, 2, 3, 4};

  // Slot transforms in the same index order as the cards; entries may be empty.
  std::vector<platform::Ref<platform::Transform>> TcardPos;
  platform::Ref<platform::SpriteRenderer> EndImage;
  platform::Ref<platform::SpriteRenderer> WaitImage;
  // References in slot order. The position in this list decides the row a card belongs to, so
  // sorting or removing entries would open the wrong cards.
  std::vector<platform::Ref<DarezGameCard>> _cards;
  platform::Ref<platform::GameObject> inviteButton;
  platform::Ref<platform::SpriteRenderer> inviteButtonSpriteObj;
  std::string inviteButtonOnImage = "invite_on";
  std::string inviteButtonNormalImage = "invite";
  // The last arguments given by a chair event, kept so that a button set arriving later can decide
  // again without a new chair packet.
  bool bCurrentEnableInviteButton = false;
  int currentInviteRoomIndex = 0;
  platform::Ref<platform::GameObject> autoGuide;

  void Start() override;

  platform::Vector3 GetCardPosition(int idx) const;
  const std::vector<platform::Ref<DarezGameCard>>& GetChildCards() const { return _cards; }
  void AddCard(DarezGameCard* card);
  void SetupCard(const std::vector<DarezGameCard*>& cards);
  // Takes over the list alone: unlike SetupCard, it leaves each card's parent and draw order
  // untouched.
  void ResultSetCard(const std::vector<DarezGameCard*>& cards);
  void Clear();

  // Pops one container for each card found, or two when isLose is set, the flip before the loss:
  // five losing cards use ten. The stack must be filled to match.
  platform::Routine OpenCards(std::vector<st36_BCARD> cardsInfo, bool isLose, int resultCount,
                              TimeContainer::Stack open);
  platform::Routine MyOpenCards(int cardCount, bool isLose, int resultCount, TimeContainer::Stack five);
  platform::Routine MySetFailed(TimeContainer::Stack five);
  platform::Routine WiatImageRoutine();
  void EndIamgeFalse();

  void OnAuto(bool isAuto) override;

  void SetUpInviteButtonArgumnets(bool bEnable, int paramRoomIndex);
  void SetEnableInviteButton();
  void OnInviteButtonClicked();
  void OnInviteButtonEnter();
  void OnInviteButtonExit();

  static DarezPlayerPos* At(int position);

 private:
  DarezGameCard* CardAt(int listPosition) const;
};

// The touch trigger of a seat's invite button.
class DarezInviteTrigger : public platform::Behaviour,
                           public platform::IPointerClickHandler,
                           public platform::IPointerEnterHandler,
                           public platform::IPointerExitHandler {
 public:
  platform::Ref<DarezPlayerPos> seat;
  void OnPointerClick(platform::PointerEventData&) override;
  void OnPointerEnter(platform::PointerEventData&) override;
  void OnPointerExit(platform::PointerEventData&) override;
};

class DarezUserIn : public Kelvane::IAction {
 public:
  explicit DarezUserIn(GamePlayerInitData data);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "darez user in " + std::to_string(_idx); }
  std::optional<std::string> ID() override { return std::string("UserIn"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(moveTime); }

  // Must stay declared before _data: members are initialised in declaration order, and the
  // constructor reads roomIdx before it moves the argument away.
  int _idx;
  GamePlayerInitData _data;
  TimeContainer moveTime;
};

class DarezUserOut : public Kelvane::IAction {
 public:
  explicit DarezUserOut(int idx);
  platform::Routine ActionRoutine() override;
  std::string Log() override { return "darez user out " + std::to_string(_idx); }
  std::optional<std::string> ID() override { return std::string("UserOut"); }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return TimeSequence(moveTime); }

  int _idx;
  TimeContainer moveTime;
};

class DarezChairState : public PacketHandler {
 public:
  // The per-seat win/lose of the hand, -1 for none; sized by the chair count.
  static inline std::vector<int> st_winLose;
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRSTATE); }
  void Func() override;
  void Handle(const R_ID_CHAIRSTATE& pk);
};

class DarezChairMod : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(COMMON_ID_PK::R_ID_CHAIRMOD); }
  void Func() override;
  void Handle(const R_ID_CHAIRMOD& pk);
};
