#pragma once
// The developer's test panel of the Domino99 table, never part of the table:
// bet buttons that slide between an enabled and a disabled position, a
// second handler of message 114 that drives them by the same state rule as
// the bet bar (3 shown as 0), and a chip area that scatters enlarged coin
// copies between two anchors. The app binds it into the scene only in a
// developer-tools build; it sits outside the room dispatcher's tree, so the
// table's own handler keeps message 114 and the panel is driven by hand.

#include <map>
#include <optional>
#include <vector>

#include "dispatch/PacketHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "table/CommonHandlers.h"
#include "wire/room/CommonIdMessages.h"

namespace platform {
class Button;
}
struct TableSceneParts;

// Slides its object between the enabled and the disabled position: 0.3 s,
// rising first 10 units above the enabled position and settling back on it
// when enabled.
class D9Test_ButtonAction : public platform::Behaviour {
 public:
  static constexpr float kDisabledY = -100.0f;

  float moveTime = 0.3f;
  float bounceHeight = 10.0f;
  // The share of the move spent rising to the bounce point.
  float bounceRatio = 2.0f / 3.0f;
  // Local positions: the enabled one is where the object stands when it
  // wakes; the disabled one, unless the scene sets one, lies at local y -100.
  platform::Vector3 enablePos;
  std::optional<platform::Vector3> disablePos;
  bool isEnable = true;
  platform::Coroutine co;

  void Awake() override;
  platform::Vector3 DisablePos() const;
  // Slides to the enabled or the disabled position; at once when instant.
  void SetEnable(bool enable, bool instant = false);

 private:
  platform::Routine Slide(platform::Vector3 from, std::vector<platform::Vector3> stops, std::vector<float> times);
};

// A bet button of the panel: the server state shows as a slide (0 out, 1 in
// and usable, 2 in and not usable; any other value leaves it as it is).
class D9Test_BettingButton : public platform::Behaviour {
 public:
  platform::Ref<platform::Button> button;
  platform::Ref<D9Test_ButtonAction> action;
  int state = 0;

  void SetState(int value);
};

namespace D9Test {

struct ButtonSetInfo {
  int index = 0;
  platform::Ref<D9Test_BettingButton> button;
};

// The panel's handler of message 114.
class D9Test_ButtonSet : public FixedHandler<COMMON_ID_PK::R_ID_BUTTONSET> {
 public:
  std::vector<ButtonSetInfo> buttonList;
  std::map<int, platform::Ref<D9Test_BettingButton>> _buttonDictionary;
  std::map<int, int> _buttonStateDictionary;

  void Awake() override;
  void Func() override;
  void Handle(R_ID_BUTTONSET pk);
  // The last state stored for a button number; -1 when none was received.
  int GetButtonState(int index) const;
};

}  // namespace D9Test

// Scatters coin copies, enlarged, to random points between two anchors.
class D9Test_ChipArea : public platform::Behaviour {
 public:
  platform::Template coin;
  platform::Ref<platform::Transform> startPos;  // one corner of the area
  platform::Ref<platform::Transform> endPos;    // the opposite corner
  int coinCount = 10;
  float coinScale = 1.5f;
  float scatterTime = 1.0f;
  std::vector<platform::Ref<platform::GameObject>> coins;

  // Removes the coins of the last scatter and scatters new ones from the
  // area's own position.
  void Scatter();
  void Clear();

 private:
  platform::Routine Move(platform::Ref<platform::Transform> coinTrans, platform::Vector3 from, platform::Vector3 to);
};

// Adds the panel to the Domino99 scene built from these parts (after the
// scene's own parts).
void BindDomino99DevTools(TableSceneParts& parts);
