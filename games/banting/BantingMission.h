#pragma once
// The mission panel of the Big Two table: the room's ante, the table title,
// the round's mission (text, and a heart with its multiplier) and the twos
// marker that tells whether the twos rank highest or lowest. BantingLogo fades
// the table logo in.

#include <cstdint>
#include <string>
#include <vector>

#include "core/ResourceItemBase.h"
#include "core/TimeContainer.h"
#include "games/banting/BantingMessages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

class BantingHeart;

namespace platform {
class RichTextLabel;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace platform

class BantingMission : public ResourceItemBase {
 public:
  platform::Ref<platform::RichTextLabel> roomInfoText;
  platform::Ref<platform::SpriteRenderer> title;
  // English normal, English option room, Indonesian normal, Indonesian option room.
  std::vector<std::string> titleSprites;
  platform::Ref<platform::RichTextLabel> missionText;
  // The twos marker, with the clips "2card_up" and "2card_down".
  platform::Ref<platform::SkeletonAnimation> no2Spine;
  // Twos state: -1 cleared, 0 twos high, any other value twos low.
  int no2 = -1;
  platform::Ref<BantingHeart> heart;
  Banting::E_MISSION_TYPE type = Banting::E_MISSION_TYPE::M_T_IDLE;
  int multi = 0;

  // Fills the room caption and the title, then registers.
  void Start() override;

  // The mission start: type stored, multiplier set, the heart's entrance
  // started on the panel, the text faded in with a timer of tcStackEff.
  platform::Routine SetMission(Banting::E_MISSION_TYPE type, TimeContainer::Stack tcStackHeartAni,
                               TimeContainer::Stack tcStackEff);
  // The mission shown at once (re-entry): full heart, text at alpha 1.
  void SetMission(Banting::E_MISSION_TYPE type);
  // Shows the marker; a changed value plays "2card_down" (not 0, looping
  // for 1) or "2card_up" (0).
  void SetNo2(int no);
  // no2 = -1 and the marker hidden.
  void Clear();
  // The heart and the mission text faded out with timers of tcStack.
  void ClearWithAlpha(TimeContainer::Stack tcStack);

  // The multiplier of a mission kind; `previous` for a value outside 1..9.
  static int MultiOf(Banting::E_MISSION_TYPE type, int previous);
  // The text of a mission kind: the string-table entry named after its
  // enumerator; empty for a value outside the enumeration.
  static std::string MissionText(Banting::E_MISSION_TYPE type);
  // The room caption: "T_ANTI" text and the ante as a short amount in colour.
  static std::string RoomInfo(std::int64_t ante);
  // Which title picture: 2 for any language but English, plus 1 for an option room.
  static int TitleIndex(int language, int optionIdx);

  // The panel under parent with its heart, texts, title and twos marker;
  // registered as "BantingMission".
  static BantingMission* Build(platform::GameObject* parent);

 private:
  void SetMultiFor(Banting::E_MISSION_TYPE type);
  platform::Routine FadeText(TimeContainer tc);
};

class BantingLogo : public ResourceItemBase {
 public:
  platform::Ref<platform::SpriteRenderer> logo;
  platform::Ref<platform::SpriteRenderer> logoOver;

  void Start() override;
  // Fades logoOver to alpha 1 (or 0) over 1 s.
  void EnableLogoOver(bool b);
  // Stops the fade and hides logoOver.
  void DisableLogo();

  static BantingLogo* Build(platform::GameObject* parent);
};
