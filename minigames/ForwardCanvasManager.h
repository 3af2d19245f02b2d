#pragma once
// The front canvas the high-low game draws over the lobby: its cameras, shown
// while the high-low popup is open, and the floating win or loss gold of a
// round's result.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/MonoSingleton.h"
#include "lobby/shop/Rewards.h"
#include "minigames/highlow/HighLowMessages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Curves.h"
#include "platform/ui/RichText.h"

class ForwardCanvasManager : public MonoSingleton<ForwardCanvasManager> {
 public:
  std::vector<platform::Ref<platform::GameObject>> view;  // the cameras' objects, shown and hidden together
  platform::Ref<platform::Text> lb_ResultGold;
  std::string plus = "font_plus";    // font of a gain (0 or more)
  std::string minus = "font_minus";  // font of a loss
  float moveDistance = 1;
  float moveUpTime = 0.5f;
  float waitTime = 1;
  float clearTime = 0.4f;
  platform::AnimationCurve clearAlphaCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
  platform::Ref<platform::Transform> plusPos;
  platform::Ref<platform::Transform> lowPos;
  platform::Ref<platform::Transform> highPos;
  platform::Ref<platform::Transform> myGoldPos;
  std::int32_t m_Betpos = 0;  // the player's side this round: 0 none, 1 low, 2 high
  // A reward shown above the mini-game popups; its confirmation keeps the front canvas.
  platform::Ref<PanelReward> rewardPanel;

  void Show(bool isShow);
  // Hides the floating gold; at each new round.
  void Clear();
  void SetBetPos(std::int32_t pos) { m_Betpos = pos; }
  // The player's win or loss over the lobby; none when nWINLOSE is neither 1 nor 2.
  std::optional<platform::Coroutine> ShowResult(const R_00_DS_RESULT_MONEY& rec);
  platform::Coroutine ShowResultGold(std::int64_t gold, platform::Vector3 start, platform::Vector3 mygold);

 private:
  platform::Routine ShowResultRoutine(std::int64_t gold, platform::Vector3 start, platform::Vector3 end);
};
