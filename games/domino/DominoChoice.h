#pragma once
// The Domino first-player choice: the row of face-down bones every seated
// player picks one of (Domino_SunChoicePanel with its Domino_SunChoiceCard
// bones), the tap that sends the pick, the marks of the picks received, the
// result show in which the picked bones fly to their pickers and turn face up
// while the starting player's ring blinks, and the four handlers of the
// choice messages with the actions of the two round messages.

#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/domino/DominoMessages.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"

namespace platform {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace platform

// One bone of the choice row; a tap on it sends the pick.
class Domino_SunChoiceCard : public platform::Behaviour, public platform::IPointerDownHandler {
 public:
  platform::Ref<platform::SpriteRenderer> spr;  // the back until the result reveals the bone
  platform::Ref<platform::SpriteRenderer> pad;
  platform::Ref<platform::SpriteRenderer> mySelect;
  platform::Ref<platform::SpriteRenderer> otherSelect;
  platform::Ref<platform::BoxCollider2D> col;
  std::optional<st37_BONE> info;  // the revealed bone; none until the result

  void SetCard(const st37_BONE& i) { info = i; }
  void SetCardSprite();
  // Sends the pick: the bone's place among its parent's children.
  void OnSelect();
  // Face down again: collider on, the back, no marks, white and transparent.
  void Clear();
  void OnPointerDown(platform::PointerEventData& eventData) override;
};

class Domino_SunChoicePanel : public ResourceItemBase {
 public:
  static constexpr int kBones = 8;

  R_37_CHOICE_SUN R_Sun;
  platform::Ref<platform::SpriteRenderer> choiceText;
  platform::Ref<platform::Transform> cardParent;
  std::vector<platform::Ref<Domino_SunChoiceCard>> cards;
  std::vector<platform::Ref<platform::Transform>> playerChoicedCardTrans;  // by screen position
  std::vector<platform::Vector3> cardOrgPoss;
  std::vector<R_37_CHOICE_BONE> choiceInfoList;

  static Domino_SunChoicePanel* Get();

  platform::Routine Show(R_37_CHOICE_SUN sun, TimeContainer::Stack tcStackShow);
  platform::Routine EnableCards(bool b, TimeContainer::Stack tcStack);
  platform::Routine HideRoutine(TimeContainer::Stack tcStackClose);
  // Marks a pick; a bone index outside the row is ignored with a warning.
  void ChoiceBoneSelect(int nPlayer, int boneIdx, const R_37_CHOICE_BONE& BoneInfo);
  platform::Routine ChoiceResult(R_37_CHOICERESULT result, TimeContainer::Stack tcStackCardClear,
                                 TimeContainer::Stack tcStackCardMove, TimeContainer tcAniDelay,
                                 TimeContainer tcSunEff, TimeContainer::Stack tcStackHide);
  // The result for a player who did not see the choice: only the blink.
  platform::Routine PlaySkippedResultRoutine(R_37_CHOICERESULT result, TimeContainer tcSunEff);
  void PlaySkippedResult(const R_37_CHOICERESULT& result, TimeContainer tcSunEff);
  int GetChoicedBoneCount() const { return static_cast<int>(choiceInfoList.size()); }
  void SetBoneColliders(bool bEnabled);
  void Clear();
  void OnBoneColorChanged();

  // The row of 8 bones in the middle of the table, hidden, and the landing
  // points by the seats; fills the controller's clean-up and colour hooks.
  static Domino_SunChoicePanel* Build(platform::GameObject* parent);

 private:
  // The starting player's ring blink over tc.
  platform::Routine SunEff(int serial, TimeContainer tc);
};

class Domino_ChoiceSun : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO_PK::R_37_CHOICE_SUN); }
  void Func() override;
  void Handle(const R_37_CHOICE_SUN& pk);

  class ChoiceSun : public Kelvane::IAction {
   public:
    explicit ChoiceSun(R_37_CHOICE_SUN info);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "domino choice shown"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override;

    R_37_CHOICE_SUN _info;
    TimeContainer::Stack _tcStackOpen;
    TimeContainer _tcTimer;  // none for a player who joined mid-round
  };
};

class Domino_ChoiceBone : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO_PK::R_37_CHOICE_BONE); }
  void Func() override;
  void Handle(const R_37_CHOICE_BONE& pk);
};

// A refused pick: read and dropped.
class Domino_ChoiceError : public PacketHandler {
 public:
  DOMINO_PK key = DOMINO_PK::R_37_CHOICE_ERROR;
  void Awake() override { pkNumber = static_cast<std::int32_t>(key); }
  void Func() override;
};

class Domino_ChoiceResult : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO_PK::R_37_CHOICERESULT); }
  void Func() override;
  void Handle(const R_37_CHOICERESULT& pk);

  class ChoiceResult : public Kelvane::IAction {
   public:
    explicit ChoiceResult(R_37_CHOICERESULT info);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "domino choice result"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override;

    R_37_CHOICERESULT _info;
    TimeContainer::Stack _tcStackCardClear;
    TimeContainer::Stack _tcStackCardMove;
    TimeContainer _tcAniDelay;
    TimeContainer _tcSunEff;
    TimeContainer::Stack _tcStackHide;
    TimeContainer::StackSum _tcStackSum;
  };
};

// The handlers of the choice and of the mission messages.
void AddDominoChoiceHandlers(platform::GameObject* host);
