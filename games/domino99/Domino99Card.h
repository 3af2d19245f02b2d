#pragma once
// One bone on the Domino99 table: a pooled sprite that shows the bone's face
// or its back, keeps the bone's record and its value, and runs three timed
// motions (flip, move, turn). A new flip, or a move or turn with isBreak,
// first retires the container of the previous motion of its kind and waits
// to the end of the frame.

#include <optional>
#include <string>

#include "core/ResourcePool.h"
#include "core/TimeContainer.h"
#include "games/domino99/Domino99Messages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "shell/tween/CommonCurve.h"

namespace platform {
class SpriteRenderer;
}

namespace Domino99 {

class Domino99_Card : public PoolItemBase {
 public:
  platform::Ref<platform::SpriteRenderer> render;
  std::optional<stBONE> _cardInfo;  // none while the view holds no bone
  int _cardIdx = -1;                // face 1 to 28; -1 without a bone or a face
  int _defaultSort = 26;
  TimeContainer _openTc;
  TimeContainer _moveTc;
  TimeContainer _rotateTc;

  // The face of a bone, 1 (0-0) to 28 (6-6), halves taken in either order;
  // -1 when a half is not a pip (10: not revealed to this client).
  static int FaceIndex(const stBONE& bone);
  // (nFIRST + nSECOND) % 10.
  static int BoneValue(const stBONE& bone) { return (bone.nFIRST + bone.nSECOND) % 10; }

  bool isOpen() const { return isOpen_; }

  void Awake() override;
  void OnPop(const stBONE& cardInfo) { SetCardIdx(cardInfo); }
  // Keeps the record and its face index, shows the back, not open.
  void SetCardIdx(const stBONE& cardInfo);
  stBONE GetCardInfo() const { return _cardInfo.value_or(stBONE{}); }
  int GetCardValue() const { return BoneValue(GetCardInfo()); }
  // Back shown, transparent white, default order, no record; back to the pool.
  void Back() override;
  void Test(int first, int second);
  void SetSorting(int order);
  // The face when asked and there is one to show; else the back.
  void Open(bool open);

  platform::Coroutine Open(bool open, TimeContainer tc);
  platform::Coroutine MoveCard(platform::Vector3 end, TimeContainer tc, bool isBreak, TweenCurve curve = {});
  platform::Coroutine RotateCard(float z, TimeContainer tc, bool isBreak, TweenCurve curve = {}, bool beyond360 = false,
                                 bool isNearRotate = false);

  // The pooled bone view.
  static platform::Template MakeTemplate();

 private:
  platform::Routine OpenRoutine(bool open, TimeContainer tc);
  platform::Routine MoveCardRoutine(platform::Vector3 end, TimeContainer tc, bool isBreak, TweenCurve curve);
  platform::Routine RotateCardRoutine(float z, TimeContainer tc, bool isBreak, TweenCurve curve, bool beyond360,
                                      bool isNearRotate);
  const std::string& BackSprite() const;
  std::string FaceSprite() const;

  bool isOpen_ = false;
};

}  // namespace Domino99
