#pragma once
// The Domino deal: the handler of the deal message and its action, the bone
// box that shows, opens and hands out the 28 bones, the boneyard pile that
// keeps the undealt bones for later draws (or lets them fade where the room
// has no drawing), and the own pip counter.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "dispatch/PacketHandler.h"
#include "games/domino/DominoMessages.h"
#include "platform/engine/Routine.h"

namespace platform {
class Image;
class SpriteRenderer;
class Text;
}  // namespace platform

class Domino_Card;

class Domino_BoneBox : public ResourceItemBase {
 public:
  static constexpr int kBones = 28;

  platform::Ref<platform::SpriteRenderer> box, boxFront, boxCover, boxLight;
  platform::Ref<platform::Transform> cardTrans;
  platform::Ref<platform::SpriteRenderer> centerBone;
  std::vector<platform::Ref<Domino_Card>> cardList;  // the bones still in the box
  float boxCoverMoveDist = 8.0f;
  platform::Vector2 boneSpacing{1.5f, 2.8f};

  static Domino_BoneBox* Get();

  platform::Routine BoxOpenAndDivide(std::vector<st37_DIVIDEDATA> divideList, TimeContainer::Stack tcStackBoxEnable,
                                     TimeContainer tcDelay, TimeContainer::Stack tcStackBoxOpen,
                                     TimeContainer::Stack tcStackBoxLight, TimeContainer::Stack tcStackCard,
                                     TimeContainer::Stack tcStackCardDelay);
  // The 28 bones laid out face down in the box, 4 rows of 7.
  void DominoBoneCreate(const std::vector<st37_DIVIDEDATA>& divideList);
  platform::Routine Divide(std::vector<st37_DIVIDEDATA> divideList, TimeContainer::Stack tcStackCard,
                           TimeContainer::Stack tcStackCardDelay);
  // The flight of one bone to slot endPos of a seat (playerIdx its screen position).
  platform::Routine BoneDivide(platform::Ref<Domino_Card> card, int playerIdx, int endPos,
                               TimeContainer::Stack tcStackCard, int count, int boneHandSize);
  // The flight of one undealt bone to the pile (or, without drawing, where it lies).
  platform::Routine BoneToPile(platform::Ref<Domino_Card> card, platform::Vector3 target,
                               TimeContainer::Stack tcStackCard);
  // The cover back over the box.
  void Clear();

  static Domino_BoneBox* Build(platform::GameObject* parent);

 private:
  Domino_Card* TakeFirst();
};

class Domino_BoneCountSet : public ResourceItemBase {
 public:
  platform::Ref<platform::Image> bg;
  platform::Ref<platform::Text> countText;
  platform::Ref<platform::Transform> cardTrans;
  std::vector<platform::Ref<Domino_Card>> cardList;

  static Domino_BoneCountSet* Get();

  // Block and pass-pay rooms show no pile.
  void Start() override;
  void AddCard(Domino_Card* card);
  // The first bone of the pile; none, with a logged warning, from an empty pile.
  Domino_Card* SubtractCard();
  void Clear();

  static Domino_BoneCountSet* Build(platform::GameObject* parent, platform::GameObject* uiParent);

 private:
  void ShowCount();
};

class Domino_MyScore : public ResourceItemBase {
 public:
  platform::Ref<platform::Text> text;
  int score = 0;

  static Domino_MyScore* Get();

  void SetScore(int s);
  void AddScore(int s);
  void SubtractScore(int s);
  // The own hand holds only the double blank: it shows "1" and counts 0.
  void SetSingleZero();
  void Clear();

  static Domino_MyScore* Build(platform::GameObject* uiParent);

 private:
  void Show();
};

class Domino_Divide : public PacketHandler {
 public:
  std::int32_t GetNumber() override { return static_cast<std::int32_t>(DOMINO_PK::R_37_DIVIDE); }
  void Func() override;
  void Handle(const R_37_DIVIDE& pk);

  class Divide : public Kelvane::IAction {
   public:
    explicit Divide(R_37_DIVIDE pk);
    platform::Routine ActionRoutine() override;
    std::string Log() override { return "domino deal"; }
    std::optional<std::string> ID() override { return std::string("Card"); }
    std::optional<std::vector<std::string>> CancelID() override { return std::vector<std::string>{"Card"}; }
    TimeSequence GetAllTimeContainerList() override;

    R_37_DIVIDE pk;
    TimeContainer::Stack tcStackBoxEnable;
    TimeContainer tcBoxOpenDelay;
    TimeContainer::Stack tcStackBoxOpen;
    TimeContainer::Stack tcStackBoxLight;
    TimeContainer::Stack tcStackCard;
    TimeContainer::Stack tcStackCardDelay;
  };
};
