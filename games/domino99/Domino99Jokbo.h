#pragma once
// The special hands of a Domino99 seat, as the server names them: the
// skeletal display (on the seats and on the own pad), the sprite-frame
// variant, the voice key of a hand, and the action that lays a seat's bones
// in the order the server accepted.

#include <optional>
#include <string>
#include <vector>

#include "core/ActionPlayer.h"
#include "core/TimeContainer.h"
#include "games/domino99/Domino99Messages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace platform {
class Image;
class SkeletonAnimation;
}  // namespace platform

namespace Domino99 {

class Domino99_JokboSpineAni : public platform::Behaviour {
 public:
  // The entry animation of each kind (scene data).
  std::string s_doubleSeries = "jokbo_mini_double";
  std::string s_bigSeries = "jokbo_mini_big";
  std::string s_smallSeries = "jokbo_mini_small";
  std::string s_twinSeries = "jokbo_mini_twin";
  std::string s_sixDevilSeries = "jokbo_mini_six_devil";
  platform::Ref<platform::SkeletonAnimation> m_SpineAni;

  static const char* IdleName(JOKBO jokbo);

  // Shows the object and plays the kind's entry, then with isIdle its idle loop 2.567 s later.
  platform::Coroutine PlayJokboAni(JOKBO jokbo, bool isIdle);
  void Clear();

 private:
  platform::Routine PlayRoutine(JOKBO jokbo, bool isIdle);
};

class Domino99_JokboAni : public platform::Behaviour {
 public:
  std::vector<std::string> doubleSeries, bigSeries, smallSeries, twinSeries, sixDevilSeries;
  platform::Ref<platform::Image> render;

  platform::Coroutine PlayJokboAni(JOKBO jokbo);
  void Clear();

 private:
  platform::Routine FrameRoutine(JOKBO jokbo);
};

// "JOKBO_" + the kind + "_M" or "_W"; none for NONE or an unknown kind.
std::optional<std::string> GetJokboKey(JOKBO jokbo, bool isMale);

// The server's accepted order of a seat's bones: each named bone moves, turns
// and scales to its anchor, then the hand display is refreshed.
class BoneReMod : public Kelvane::IAction {
 public:
  explicit BoneReMod(const R_39_BONEREMOD& rec);

  platform::Routine ActionRoutine() override;
  std::string Log() override { return "BoneReMod"; }
  std::optional<std::string> ID() override { return "BoneReMod"; }
  std::optional<std::vector<std::string>> CancelID() override { return std::nullopt; }
  TimeSequence GetAllTimeContainerList() override { return _tcSum; }

  static bool CheckSameCard(const stBONE& target1, const stBONE& target2) {
    return target1.nFIRST == target2.nFIRST && target1.nSECOND == target2.nSECOND;
  }

  int _serial = 0;
  JOKBO _jokbo = JOKBO::NONE;
  std::vector<stBONE> _bones;
  TimeContainer::Stack _tcMove;
  TimeContainer::Stack _tcRotate;
  TimeContainer::Stack _tcScale;
  TimeContainer::StackSum _tcSum;
};

}  // namespace Domino99
